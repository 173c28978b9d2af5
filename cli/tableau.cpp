#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <optional>

#include "commandes.h"
#include "engine/conjengine.h"
#include "donnees.h"
#include "rendutableau.h"
#include "sortie.h"
#include "verbes.h"

namespace {

struct Case {
    std::string_view texte;
    CouleurCellule couleur = CouleurCellule::Defaut;
};
using Ligne = std::vector<Case>;

constexpr std::string_view Reinitialiser = "\x1b[0m";
constexpr std::string_view Gras = "\x1b[1m";
constexpr std::string_view Souligne = "\x1b[4m";

std::string_view CodeCouleur(CouleurCellule couleur) {
    switch (couleur) {
        case CouleurCellule::Rouge:
            return "\x1b[38;2;255;0;0m";
        case CouleurCellule::Orange:
            return "\x1b[38;2;255;128;0m";
        case CouleurCellule::Defaut:
            break;
    }
    return {};
}

std::vector<std::size_t> Largeurs(const std::vector<Ligne>& lignes) {
    std::vector<std::size_t> largeurs;
    for (const Ligne& ligne : lignes) {
        if (largeurs.size() < ligne.size()) largeurs.resize(ligne.size(), 0);
        for (std::size_t i = 0; i < ligne.size(); ++i)
            largeurs[i] = std::max(largeurs[i], LargeurTexte(ligne[i].texte));
    }
    return largeurs;
}

void EcrireLignes(std::string& sortie, const std::vector<Ligne>& lignes,
                  const std::vector<std::size_t>& largeurs, bool couleurs) {
    constexpr std::string_view Ecart = "  ";
    for (const Ligne& ligne : lignes) {
        std::size_t derniere = ligne.size();
        while (derniere > 0 && ligne[derniere - 1].texte.empty()) --derniere;
        for (std::size_t i = 0; i < derniere; ++i) {
            const Case& c = ligne[i];
            std::string_view code = couleurs ? CodeCouleur(c.couleur) : std::string_view{};
            sortie.append(code);
            sortie.append(c.texte);
            if (!code.empty()) sortie.append(Reinitialiser);
            if (i + 1 < derniere) {
                sortie.append(largeurs[i] - LargeurTexte(c.texte), ' ');
                sortie.append(Ecart);
            }
        }
        sortie.push_back('\n');
    }
}

void EcrireEnTete(std::string& sortie, std::string_view texte, std::string_view style,
                  bool couleurs) {
    if (couleurs) sortie.append(style);
    sortie.append(texte);
    if (couleurs) sortie.append(Reinitialiser);
    sortie.push_back('\n');
}

Case CaseDe(const CelluleTableau& c) { return {c.texte, c.couleur}; }

}  // namespace

std::size_t LargeurTexte(std::string_view texte) {
    std::size_t n = 0;
    for (unsigned char c : texte) n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

std::string TexteTableau(const Tableau& tableau, bool couleurs) {
    const LibellesTableau& l = tableau.libelles;
    const auto& cellules = tableau.cellules;
    std::string sortie;
    EcrireEnTete(sortie, tableau.titre, Gras, couleurs);
    sortie.push_back('\n');

    // Infinitive, participles and imperative: the cells before the indicative.
    std::size_t premiereLigne = 0;
    while (premiereLigne < cellules.size() && cellules[premiereLigne].position.mode != "indicatif")
        ++premiereLigne;
    Ligne libelles{{l.laInfinitif}, {l.laParticipe}};
    if (l.participePasseVisible) libelles.push_back({l.laParticipePasse});
    libelles.push_back({l.laImperatif});
    Ligne formes;
    for (std::size_t i = 0; i < premiereLigne; ++i) formes.push_back(CaseDe(cellules[i]));
    std::vector<Ligne> haut{libelles, formes};
    EcrireLignes(sortie, haut, Largeurs(haut), couleurs);

    // Indicative and subjunctive share their column widths, as in the window.
    std::vector<Ligne> indicatif{Ligne(l.laIndicatif.begin(), l.laIndicatif.end())};
    std::vector<Ligne> subjonctif{Ligne(l.laSubjonctif.begin(), l.laSubjonctif.end())};
    for (std::size_t personne = 0; personne < 6; ++personne) {
        Ligne ind;
        Ligne subj;
        for (std::size_t i = premiereLigne; i < cellules.size(); ++i) {
            const CelluleTableau& c = cellules[i];
            if ((i - premiereLigne) % 6 != personne) continue;
            (c.position.mode == "indicatif" ? ind : subj).push_back(CaseDe(c));
        }
        indicatif.push_back(std::move(ind));
        subjonctif.push_back(std::move(subj));
    }
    std::vector<Ligne> tous = indicatif;
    tous.insert(tous.end(), subjonctif.begin(), subjonctif.end());
    std::vector<std::size_t> largeurs = Largeurs(tous);

    sortie.push_back('\n');
    EcrireEnTete(sortie, "Indicatif", Souligne, couleurs);
    EcrireLignes(sortie, indicatif, largeurs, couleurs);
    sortie.push_back('\n');
    EcrireEnTete(sortie, "Subjonctif", Souligne, couleurs);
    EcrireLignes(sortie, subjonctif, largeurs, couleurs);
    return sortie;
}

int CommandeTableau(const std::vector<std::string>& arguments) {
    OptionsCommunes communes;
    std::string voix(Voix[1]);
    std::string temps = "simples";
    std::string genre(Genres[1]);
    bool separation = true;
    bool racine = true;
    std::vector<OptionLigne> options;
    AjouterOptionsCommunes(options, communes);
    options.push_back({"voix", true, [&](std::string_view v) {
                           voix = ValeurParmi("voix", v, {Voix[1], Voix[2], Voix[3]});
                       }});
    options.push_back({"temps", true, [&](std::string_view v) {
                           temps = ValeurParmi("temps", v, {"simples", "composés"});
                       }});
    options.push_back({"genre", true, [&](std::string_view v) {
                           genre = ValeurParmi("genre", v, {Genres[1], Genres[2]});
                       }});
    options.push_back({"sans-separation", false, [&](std::string_view) { separation = false; }});
    options.push_back({"sans-racine", false, [&](std::string_view) { racine = false; }});
    std::vector<std::string> verbes = AnalyserArguments(arguments, options);
    if (communes.aide) {
        std::cout << TexteAide();
        return StatutSucces;
    }
    if (verbes.size() != 1) throw ErreurUsage("tableau : donnez un seul verbe");
    const std::string& saisi = verbes.front();

    DonneesConjugaison donnees(DossierDonnees(communes));
    SignalerProblemes(donnees.Problemes());
    VerbePris pris = PrendreVerbe(saisi, donnees.Liste(), communes.inconnu,
                                  [&](const Message& m) { SignalerVerbe(saisi, m, true); });
    if (!pris.verbe) {
        SignalerVerbe(saisi, *pris.refus, false);
        return StatutVerbeRefuse;
    }
    const TVerbe& verbe = *pris.verbe;
    // The window offers only the voices and genders the verb has; a pronominal verb shows
    // every voice button's table in the pronominal voice.
    std::optional<std::string> absente;
    if (voix == "passif" && !verbe.Passif) absente = "la voix passive n'existe pas pour ce verbe";
    if (voix == "pronominal" && !verbe.Pronominal && verbe.Nature != 'P')
        absente = "la voix pronominale n'existe pas pour ce verbe";
    if (genre == "féminin" && verbe.Nature == 'I')
        absente = "un verbe impersonnel ne se conjugue pas au féminin";
    if (absente) {
        SignalerErreur(saisi + ": " + *absente);
        return StatutVerbeRefuse;
    }

    EtatTableau etat;
    etat.VerbeAffiche = verbe;
    etat.ModeleAffiche = donnees.Modele();
    etat.VoixChoisie = verbe.Nature == 'P' ? std::string(Voix[1]) : voix;
    etat.TempsChoisis = temps;
    etat.GenreChoisi = genre;
    etat.GarderY = communes.garderY;
    etat.SepTerminaison = separation;
    etat.SepRacine = separation && racine;
    etat.RefIniModele = donnees.ModeleDe(verbe);
    etat.RefIniAvoir = donnees.RefIniAvoir();
    etat.RefIniEtre = donnees.RefIniEtre();

    Sortie sortie;
    sortie.Tampon() = TexteTableau(RemplirTableau(etat), isatty(fileno(stdout)) != 0);
    return StatutSucces;
}
