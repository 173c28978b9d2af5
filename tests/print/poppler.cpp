/*
 * Runs the poppler command-line tools through a shell and turns what they print into text, pages,
 * lines or font data. Each command is built as a string with the path quoted, and its error output
 * is merged into the result, so a tool's complaint comes back as ordinary text. The splitting is
 * done afterwards on the complete output.
 */
#include "poppler.h"

#include <array>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

std::string Executer(const std::string& commande) {
    // The deleter runs pclose on every way out, including the throw in the loop below.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> flux(::popen(commande.c_str(), "r"), ::pclose);
    if (!flux) throw std::runtime_error("popen: " + commande);
    std::string sortie;
    std::array<char, 4096> tampon{};
    std::size_t lus = 0;
    while ((lus = std::fread(tampon.data(), 1, tampon.size(), flux.get())) > 0) {
        sortie.append(tampon.data(), lus);
        if (sortie.size() > (64u << 20)) throw std::runtime_error("sortie trop longue");
    }
    return sortie;
}

std::string Guillemets(const std::filesystem::path& chemin) {
    std::string texte = "'";
    // Inside single quotes only the quote itself is special to the shell: a'b becomes 'a'\''b'.
    for (char c : chemin.string()) texte += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return texte + "'";
}

}  // namespace

std::string TextePdf(const std::filesystem::path& pdf, int premiere, int derniere,
                     bool disposition) {
    std::string commande = "timeout 60 pdftotext -enc UTF-8";
    if (premiere > 0) commande += " -f " + std::to_string(premiere);
    if (derniere > 0) commande += " -l " + std::to_string(derniere);
    if (disposition) commande += " -layout";
    return Executer(commande + " " + Guillemets(pdf) + " - 2>&1");
}

std::vector<std::string> PagesPdf(const std::filesystem::path& pdf) {
    const std::string texte = TextePdf(pdf);
    std::vector<std::string> pages;
    std::size_t debut = 0;
    // A page counts only once its form feed is found: "a\fb\f" gives "a" and "b", and text after
    // the last one is dropped.
    for (std::size_t fin; (fin = texte.find('\f', debut)) != std::string::npos; debut = fin + 1)
        pages.push_back(texte.substr(debut, fin - debut));
    return pages;
}

PolicesPdf Polices(const std::filesystem::path& pdf) {
    const std::vector<std::string> lignes =
        LignesPdf(Executer("timeout 60 pdffonts " + Guillemets(pdf) + " 2>&1"));
    PolicesPdf polices;
    // Without both heading lines there is no table; the output is kept for the caller and
    // toutesIncluses stays false.
    if (lignes.size() < 2) {
        polices.lignes = lignes;
        return polices;
    }
    // The match starts on the space before "emb", hence the + 1 below: found at 54, the value is
    // read at 55.
    const std::size_t colonne = lignes[0].find(" emb ");
    polices.toutesIncluses = colonne != std::string::npos && lignes.size() > 2;
    for (std::size_t i = 2; i < lignes.size(); ++i) {
        polices.lignes.push_back(lignes[i]);
        if (colonne == std::string::npos || lignes[i].compare(colonne + 1, 3, "yes") != 0)
            polices.toutesIncluses = false;
    }
    return polices;
}

std::vector<std::string> LignesPdf(const std::string& texte) {
    std::vector<std::string> lignes;
    std::size_t debut = 0;
    while (debut < texte.size()) {
        std::size_t fin = texte.find_first_of("\n\f", debut);
        if (fin == std::string::npos) fin = texte.size();
        std::string ligne = texte.substr(debut, fin - debut);
        while (!ligne.empty() && (ligne.back() == ' ' || ligne.back() == '\r')) ligne.pop_back();
        lignes.push_back(ligne);
        debut = fin + 1;
    }
    return lignes;
}

std::string InfoPdf(const std::filesystem::path& pdf) {
    return Executer("timeout 60 pdfinfo " + Guillemets(pdf) + " 2>&1");
}

std::string CommePdftotext(const std::string& texte) {
    std::string resultat;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        // U+00A0 takes two bytes in UTF-8, so the extra ++i skips the second.
        if (texte.compare(i, 2, "\u00a0") == 0) {
            resultat.push_back(' ');
            ++i;
        } else {
            resultat.push_back(texte[i]);
        }
    }
    return resultat;
}
