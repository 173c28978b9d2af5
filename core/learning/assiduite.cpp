#include "learning/assiduite.h"

#include <algorithm>
#include <charconv>

int SerieDeJours(std::vector<std::chrono::sys_days> jours, std::chrono::sys_days aujourdhui) {
    std::sort(jours.begin(), jours.end());
    jours.erase(std::unique(jours.begin(), jours.end()), jours.end());
    jours.erase(std::upper_bound(jours.begin(), jours.end(), aujourdhui), jours.end());
    if (jours.empty()) return 0;
    std::chrono::sys_days attendu =
        jours.back() == aujourdhui ? aujourdhui : aujourdhui - std::chrono::days{1};
    int serie = 0;
    for (auto j = jours.rbegin(); j != jours.rend() && *j == attendu; ++j) {
        ++serie;
        attendu -= std::chrono::days{1};
    }
    return serie;
}

std::optional<std::chrono::sys_days> JourDeLaDate(std::string_view date) {
    if (date.size() != 10 || date[4] != '-' || date[7] != '-') return std::nullopt;
    int a = 0;
    unsigned m = 0, j = 0;
    const auto lire = [&](std::size_t debut, std::size_t taille, auto& valeur) {
        const char* fin = date.data() + debut + taille;
        const auto r = std::from_chars(date.data() + debut, fin, valeur);
        return r.ec == std::errc() && r.ptr == fin;
    };
    if (!lire(0, 4, a) || !lire(5, 2, m) || !lire(8, 2, j)) return std::nullopt;
    const std::chrono::year_month_day jour{std::chrono::year{a}, std::chrono::month{m},
                                           std::chrono::day{j}};
    if (!jour.ok()) return std::nullopt;
    return std::chrono::sys_days{jour};
}
