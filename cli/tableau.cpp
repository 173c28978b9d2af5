#include <cstdio>
#include <cstdlib>
#include <optional>

#include "commandes.h"
#include "donnees.h"
#include "options.h"
#include "platform/system.h"
#include "rendutableau.h"
#include "sortie.h"
#include "sortiepdf.h"
#include "text/utf8.h"
#include "verbes.h"
#include "writing/ecrituresure.h"

namespace {

struct Case {
    std::string_view texte;
    CouleurCellule couleur = CouleurCellule::Defaut;
};
using Ligne = std::vector<Case>;

constexpr std::string_view Reinitialiser = "\x1b[0m";
constexpr std::string_view Gras = "\x1b[1m";
constexpr std::string_view Souligne = "\x1b[4m";

// The terminal's background as far as it tells (COLORFGBG "foreground;background", set by some
// terminals): light for the light grey and white of the 16 standard colours, dark otherwise and
// when it does not tell, as most terminals' default is.
Theme ThemeDuTerminal() {
    const char* couleurs = std::getenv("COLORFGBG");
    if (!couleurs) return Theme::Sombre;
    const std::string_view v(couleurs);
    const std::string_view fond = v.substr(v.find_last_of(';') + 1);
    return fond == "7" || fond == "15" ? Theme::Clair : Theme::Sombre;
}

// The terminal's 24-bit colour of a cell colour; nothing for the default colour.
std::string CodeCouleur(CouleurCellule couleur) {
    if (couleur == CouleurCellule::Defaut) return {};
    const CouleurRvb rvb = ValeurCouleur(couleur, ThemeDuTerminal());
    return "\x1b[38;2;" + std::to_string(rvb.rouge) + ";" + std::to_string(rvb.vert) + ";" +
           std::to_string(rvb.bleu) + "m";
}

std::vector<std::size_t> Largeurs(const std::vector<Ligne>& lignes) {
    std::vector<std::size_t> largeurs;
    for (const Ligne& ligne : lignes) {
        if (largeurs.size() < ligne.size()) largeurs.resize(ligne.size(), 0);
        for (std::size_t i = 0; i < ligne.size(); ++i)
            largeurs[i] = std::max(largeurs[i], utf8::CharacterCount(ligne[i].texte));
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
            const std::string code = couleurs ? CodeCouleur(c.couleur) : std::string{};
            sortie.append(code);
            sortie.append(c.texte);
            if (!code.empty()) sortie.append(Reinitialiser);
            if (i + 1 < derniere) {
                sortie.append(largeurs[i] - utf8::CharacterCount(c.texte), ' ');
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

// Infinitive, participles and imperative: the labels, then the cells before the indicative.
// Returns the number of those cells.
std::size_t EcrireHaut(std::string& sortie, const Tableau& tableau, bool couleurs) {
    const LibellesTableau& l = tableau.libelles;
    const auto& cellules = tableau.cellules;
    std::size_t n = 0;
    while (n < cellules.size() && cellules[n].position.mode() != Mood::Indicative) ++n;
    Ligne libelles{{l.infinitive}, {l.participle}};
    if (l.participles == ParticipleLayout::PresentAndPast) libelles.push_back({l.pastParticiple});
    libelles.push_back({l.imperative});
    Ligne formes;
    for (std::size_t i = 0; i < n; ++i) formes.push_back(CaseDe(cellules[i]));
    const std::vector<Ligne> haut{libelles, formes};
    EcrireLignes(sortie, haut, Largeurs(haut), couleurs);
    return n;
}

// The indicative and the subjunctive from the cell `debut` on, six persons a tense; they share
// their column widths, as in the window.
void EcrireModesPersonnels(std::string& sortie, const Tableau& tableau, std::size_t debut,
                           bool couleurs) {
    const LibellesTableau& l = tableau.libelles;
    const auto& cellules = tableau.cellules;
    std::vector<Ligne> indicatif{Ligne(l.indicative.begin(), l.indicative.end())};
    std::vector<Ligne> subjonctif{Ligne(l.subjunctive.begin(), l.subjunctive.end())};
    for (std::size_t personne = 0; personne < 6; ++personne) {
        Ligne ind;
        Ligne subj;
        for (std::size_t i = debut; i < cellules.size(); ++i) {
            const CelluleTableau& c = cellules[i];
            if ((i - debut) % 6 != personne) continue;
            (c.position.mode() == Mood::Indicative ? ind : subj).push_back(CaseDe(c));
        }
        indicatif.push_back(std::move(ind));
        subjonctif.push_back(std::move(subj));
    }
    std::vector<Ligne> tous = indicatif;
    tous.insert(tous.end(), subjonctif.begin(), subjonctif.end());
    const std::vector<std::size_t> largeurs = Largeurs(tous);

    sortie.push_back('\n');
    EcrireEnTete(sortie, "Indicatif", Souligne, couleurs);
    EcrireLignes(sortie, indicatif, largeurs, couleurs);
    sortie.push_back('\n');
    EcrireEnTete(sortie, "Subjonctif", Souligne, couleurs);
    EcrireLignes(sortie, subjonctif, largeurs, couleurs);
}

}  // namespace

std::string TexteTableau(const Tableau& tableau, bool couleurs) {
    std::string sortie;
    EcrireEnTete(sortie, tableau.titre, Gras, couleurs);
    sortie.push_back('\n');
    const std::size_t debut = EcrireHaut(sortie, tableau, couleurs);
    EcrireModesPersonnels(sortie, tableau, debut, couleurs);
    return sortie;
}

namespace {

// The table asked for on the command line, with the window's start values.
struct ChoixTableau {
    Voice voix = Voice::Active;
    SentenceForm forme = SentenceForm::Affirmative;
    TenseKind temps = TenseKind::Simple;
    Gender genre = Gender::Masculine;
    bool separation = true;
    bool racine = true;
    bool marques = false;  // in the PDF, which pupils copy, only when asked for
    DemandePdf pdf;
};

std::vector<OptionLigne> OptionsDuTableau(OptionsCommunes& communes, ChoixTableau& choix) {
    std::vector<OptionLigne> options;
    AjouterOptionsCommunes(options, communes);
    options.push_back(
        {"voix", true, [&](std::string_view v) { choix.voix = LireVoix("voix", v); }});
    options.push_back(
        {"forme", true, [&](std::string_view v) { choix.forme = LireForme("forme", v); }});
    options.push_back(
        {"temps", true, [&](std::string_view v) { choix.temps = LireSorteDeTemps("temps", v); }});
    options.push_back(
        {"genre", true, [&](std::string_view v) { choix.genre = LireGenre("genre", v); }});
    options.push_back(
        {"sans-separation", false, [&](std::string_view) { choix.separation = false; }});
    options.push_back({"sans-racine", false, [&](std::string_view) { choix.racine = false; }});
    AjouterOptionsPdf(options, choix.pdf);
    options.push_back({"marques", false, [&](std::string_view) { choix.marques = true; }});
    return options;
}

// Why the window would not offer the table: it offers only the voices and the genders the verb
// has, and a pronominal verb shows the table of every voice button in the pronominal voice.
std::optional<std::string> TableauAbsent(const TVerbe& verbe, const ChoixTableau& choix) {
    if (choix.genre == Gender::Feminine && !HasGender(verbe, choix.genre))
        return "un verbe impersonnel ne se conjugue pas au féminin";
    if (choix.voix == Voice::Passive && !HasVoice(verbe, choix.voix))
        return "ce programme ne propose pas la voix passive pour ce verbe";
    if (choix.voix == Voice::Pronominal && !HasVoice(verbe, choix.voix))
        return "ce programme ne propose pas la voix pronominale pour ce verbe";
    return std::nullopt;
}

EtatTableau EtatDuTableau(const TVerbe& verbe, const ChoixTableau& choix,
                          const ConjugationOptions& options, DonneesConjugaison& donnees) {
    EtatTableau etat;
    etat.VerbeAffiche = verbe;
    etat.ModeleAffiche = donnees.Modele();
    etat.VoixChoisie = verbe.Nature == VerbNature::Pronominal ? Voice::Active : choix.voix;
    etat.FormeChoisie = choix.forme;
    etat.TempsChoisis = choix.temps;
    etat.GenreChoisi = choix.genre;
    etat.Reforme1990 = options.reforme1990;
    etat.GarderY = options.garderY;
    etat.AvoirDeuxAuxiliaires = options.avoirDeuxAuxiliaires;
    etat.SepTerminaison = choix.separation;
    etat.SepRacine = choix.separation && choix.racine;
    etat.RefIniModele = donnees.ModeleDe(verbe);
    etat.RefIniAvoir = donnees.RefIniAvoir();
    etat.RefIniEtre = donnees.RefIniEtre();
    etat.RefHAspires = donnees.RefHAspires();
    return etat;
}

}  // namespace

int CommandeTableau(const std::vector<std::string>& arguments) {
    OptionsCommunes communes;
    ChoixTableau choix;
    const auto verbes = AnalyserCommande(arguments, OptionsDuTableau(communes, choix), communes);
    if (!verbes) return StatutSucces;
    if (verbes->size() != 1) throw ErreurUsage("tableau : donnez un seul verbe");
    if (choix.marques && !choix.pdf.fichier)
        throw ErreurUsage("tableau : --marques va avec --pdf FICHIER");
    if (choix.pdf.fichier && !choix.marques) choix.separation = false;
    const std::string& saisi = verbes->front();

    DonneesConjugaison donnees = OuvrirDonnees(communes);
    const std::optional<TVerbe> verbe =
        PrendreVerbeOuSignaler(saisi, donnees.Liste(), communes.inconnu);
    if (!verbe) return StatutVerbeRefuse;
    if (const auto absent = TableauAbsent(*verbe, choix)) {
        SignalerErreur(saisi + ": " + *absent);
        return StatutVerbeRefuse;
    }
    const Tableau tableau = RemplirTableau(
        EtatDuTableau(*verbe, choix, communes.Conjugaison(), donnees), LangueDesMessages());
    if (choix.pdf.fichier) {
        try {
            EcrirePdf(*choix.pdf.fichier, TableauEnPdf(choix.pdf, tableau));
        } catch (const ErreurEcriture& e) {
            return SignalerErreurEcriture(e);
        }
        return StatutSucces;
    }
    Sortie sortie;
    sortie.Tampon() = TexteTableau(tableau, platform::IsTerminal(stdout));
    return StatutSucces;
}
