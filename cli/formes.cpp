#include "formes.h"

#include <algorithm>
#include <array>
#include <iostream>

#include "commandes.h"
#include "engine/conjengine.h"
#include "donnees.h"
#include "sortie.h"
#include "table/tableau.h"
#include "verbes.h"

namespace {

constexpr std::string_view Simples = "simples";
constexpr std::string_view Composes = "composés";

bool Retenu(const std::optional<std::string>& filtre, std::string_view valeur) {
    return !filtre || *filtre == valeur;
}

void AjouterSansMarques(std::string& sortie, std::string_view forme) {
    for (std::size_t pos; (pos = forme.find("--")) != std::string_view::npos;) {
        sortie.append(forme.substr(0, pos));
        forme.remove_prefix(pos + 2);
    }
    sortie.append(forme);
}

// The six first fields of every line, with their tabs, by voice, tense set and gender: they
// are the same for every verb.
struct PrefixesLignes {
    std::array<std::array<std::array<std::vector<std::string>, 2>, 2>, 3> prefixes;

    PrefixesLignes() {
        for (int v = 1; v <= 3; ++v)
            for (int t = 0; t < 2; ++t)
                for (int g = 1; g <= 2; ++g) {
                    auto& liste =
                        prefixes[static_cast<std::size_t>(v - 1)][static_cast<std::size_t>(t)]
                                [static_cast<std::size_t>(g - 1)];
                    for (const PositionCellule& p :
                         PositionsCellules(t == 0 ? Simples : Composes)) {
                        std::string ligne;
                        for (std::string_view champ :
                             {Voix[v], p.mode, p.temps, p.nombre, p.personne, Genres[g]}) {
                            ligne.append(champ);
                            ligne.push_back('\t');
                        }
                        liste.push_back(std::move(ligne));
                    }
                }
    }

    const std::vector<std::string>& De(std::string_view voix, std::string_view temps,
                                       int genre) const {
        std::size_t v = voix == Voix[1] ? 0 : voix == Voix[2] ? 1 : 2;
        std::size_t t = temps == Simples ? 0 : 1;
        return prefixes[v][t][static_cast<std::size_t>(genre - 1)];
    }
};

const PrefixesLignes& Prefixes() {
    static const PrefixesLignes prefixes;
    return prefixes;
}

}  // namespace

std::vector<std::string_view> VoixDuVerbe(const TVerbe& verbe) {
    std::vector<std::string_view> voix;
    if (verbe.Nature != 'P') voix.push_back(Voix[1]);
    if (verbe.Passif) voix.push_back(Voix[2]);
    if (verbe.Pronominal || verbe.Nature == 'P') voix.push_back(Voix[3]);
    return voix;
}

void EcrireFormes(const TVerbe& verbe, const TVerbe& modele, const FiltreFormes& filtre,
                  const TIniFile& iniAvoir, const TIniFile& iniEtre, const TIniFile& iniModele,
                  std::string& sortie) {
    for (std::string_view voix : VoixDuVerbe(verbe)) {
        if (!filtre.voix.empty() &&
            std::find(filtre.voix.begin(), filtre.voix.end(), voix) == filtre.voix.end())
            continue;
        for (std::string_view temps : {Simples, Composes}) {
            if (!Retenu(filtre.temps, temps)) continue;
            for (int g = 1; g <= 2; ++g) {
                std::string_view genre = Genres[g];
                if (!Retenu(filtre.genre, genre) || (g == 2 && verbe.Nature == 'I')) continue;
                auto positions = PositionsCellules(temps);
                const std::vector<std::string>& prefixes = Prefixes().De(voix, temps, g);
                for (std::size_t i = 0; i < positions.size(); ++i) {
                    const PositionCellule& p = positions[i];
                    std::string forme = Conjuguer(verbe, modele, voix, p.mode, p.temps, Formes[1],
                                                  p.nombre, p.personne, genre, true, filtre.garderY,
                                                  iniAvoir, iniEtre, iniModele);
                    sortie.append(prefixes[i]);
                    if (filtre.marques)
                        sortie.append(forme);
                    else
                        AjouterSansMarques(sortie, forme);
                    sortie.push_back('\n');
                }
            }
        }
    }
}

int CommandeFormes(const std::vector<std::string>& arguments) {
    OptionsCommunes communes;
    FiltreFormes filtre;
    std::vector<OptionLigne> options;
    AjouterOptionsCommunes(options, communes);
    options.push_back(
        {"voix", true, [&](std::string_view v) {
             for (const std::string& voix : DecouperListe(v))
                 filtre.voix.push_back(ValeurParmi("voix", voix, {Voix[1], Voix[2], Voix[3]}));
             if (filtre.voix.empty())
                 throw ErreurUsage("l'option --voix demande au moins une voix");
         }});
    options.push_back({"temps", true, [&](std::string_view v) {
                           filtre.temps = ValeurParmi("temps", v, {Simples, Composes});
                       }});
    options.push_back({"genre", true, [&](std::string_view v) {
                           filtre.genre = ValeurParmi("genre", v, {Genres[1], Genres[2]});
                       }});
    options.push_back({"marques", false, [&](std::string_view) { filtre.marques = true; }});
    std::vector<std::string> verbes = AnalyserArguments(arguments, options);
    if (communes.aide) {
        std::cout << TexteAide();
        return StatutSucces;
    }
    if (verbes.empty()) throw ErreurUsage("formes : aucun verbe donné");
    filtre.garderY = communes.garderY;

    DonneesConjugaison donnees(DossierDonnees(communes));
    SignalerProblemes(donnees.Problemes());
    Sortie sortie;
    int statut = StatutSucces;
    auto conjuguer = [&](std::string_view saisi) {
        VerbePris pris = PrendreVerbe(saisi, donnees.Liste(), communes.inconnu,
                                      [&](const Message& m) { SignalerVerbe(saisi, m, true); });
        if (!pris.verbe) {
            SignalerVerbe(saisi, *pris.refus, false);
            statut = StatutVerbeRefuse;
            return;
        }
        const LecteurModele& iniModele = donnees.ModeleDe(*pris.verbe);
        EcrireFormes(*pris.verbe, donnees.Modele(), filtre, donnees.IniAvoir(), donnees.IniEtre(),
                     *iniModele, sortie.Tampon());
        sortie.Ecrit();
    };
    for (const std::string& verbe : verbes) {
        if (verbe != "-") {
            conjuguer(verbe);
            continue;
        }
        std::string ligne;
        while (std::getline(std::cin, ligne)) {
            if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
            if (!ligne.empty()) conjuguer(ligne);
        }
    }
    return statut;
}
