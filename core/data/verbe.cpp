#include "data/verbe.h"

#include <fstream>

#include "data/lignes.h"
#include "text/chemins.h"
#include "text/utf8.h"

const TVerbe VerbeAvoir{
    "avoir", false, false, VerbNature::Auxiliary, Auxiliary::Avoir, VerbClass::Irregular};
const TVerbe VerbeEtre{
    "être", false, false, VerbNature::Auxiliary, Auxiliary::Avoir, VerbClass::Irregular};

bool EstAuxiliaire(const TVerbe& verbe) {
    return verbe.Infinitif == VerbeAvoir.Infinitif || verbe.Infinitif == VerbeEtre.Infinitif;
}

TVerbe VerbeInconnu(std::string_view infinitif) {
    TVerbe verbe{std::string(infinitif), false, false, VerbNature::Unknown, Auxiliary::Unknown,
                 VerbClass::Unknown};
    if (infinitif.ends_with("ir")) {
        verbe.Modele = ModeleDeuxiemeGroupe;
        verbe.Groupe = GroupeVerbe::Deuxieme;
    }
    return verbe;
}

bool HasVoice(const TVerbe& verbe, Voice voix) {
    const bool pronominal = verbe.Nature == VerbNature::Pronominal;
    switch (voix) {
        case Voice::Active:
            return !pronominal;
        case Voice::Passive:
            return verbe.Passif;
        case Voice::Pronominal:
            return verbe.Pronominal || pronominal;
    }
    return false;
}

bool HasGender(const TVerbe& verbe, Gender genre) {
    return genre == Gender::Masculine || verbe.Nature != VerbNature::Impersonal;
}

namespace {

constexpr std::size_t OctetsNom = 20;
constexpr std::size_t CaracteresObligatoires = 23;
// A verb line needs 25 characters; a longer one only carries notes after them.
constexpr std::size_t LongueurMaxLigneVerbes = 1024;
// Reading stops there whatever the file holds; 300 lines of the longest kept fit in it, so only
// a file whose overlong lines were skipped can reach it.
constexpr std::size_t OctetsMaxVerbes = 1024 * 1024;

// What a list file holds: its name in the messages, its longest length, its group.
struct FormatListe {
    std::string_view nom = NomFichierVerbes;
    int maxLignes = MaxVerbes;
    // Premier: the -er list, without model names; otherwise a model name from column 27.
    GroupeVerbe groupe = GroupeVerbe::Premier;
};

std::string Probleme(const FormatListe& format, int ligne, std::string_view raison) {
    return "Ligne " + std::to_string(ligne) + " de " + std::string(format.nom) +
           " ignorée : " + std::string(raison);
}

bool EstBlanche(std::string_view ligne) {
    return ligne.find_first_not_of(" \t") == std::string_view::npos;
}

std::string_view SansBlancsFinaux(std::string_view texte) {
    const auto fin = texte.find_last_not_of(' ');
    return fin == std::string_view::npos ? std::string_view{} : texte.substr(0, fin + 1);
}

// The infinitive: the first 20 bytes without trailing blanks. A multi-byte letter cut by the
// 20-byte limit is dropped whole rather than left as a broken sequence.
std::string_view NomDeLigne(std::string_view ligne) {
    std::string_view nom = ligne.substr(0, OctetsNom);
    if (nom.size() == OctetsNom && ligne.size() > OctetsNom &&
        utf8::EstSuite(static_cast<unsigned char>(ligne[OctetsNom]))) {
        std::size_t fin = OctetsNom;
        while (fin > 0 && utf8::EstSuite(static_cast<unsigned char>(nom[fin - 1]))) --fin;
        nom = nom.substr(0, fin > 0 ? fin - 1 : 0);
    }
    return SansBlancsFinaux(nom);
}

bool EstMarqueVoix(std::string_view ligne, const std::vector<std::size_t>& debuts,
                   std::size_t colonne) {
    if (debuts.size() < colonne) return false;
    const char c = ligne[debuts[colonne - 1]];
    return c == 'P' || c == 'p';
}

// The model name from column 27 of a line of the 2nd or 3rd group, "" when there is none.
std::string_view NomModele(std::string_view ligne, const std::vector<std::size_t>& debuts) {
    constexpr std::size_t ColonneModele = 27;
    if (debuts.size() < ColonneModele) return {};
    std::string_view nom = ligne.substr(debuts[ColonneModele - 1]);
    const auto fin = nom.find_last_not_of(" \t");
    return fin == std::string_view::npos ? std::string_view{} : nom.substr(0, fin + 1);
}

// The model of a line of the 2nd or 3rd group; false (reported) when the line has none.
bool LireModele(TVerbe& verbe, std::string_view ligne, const std::vector<std::size_t>& debuts,
                int numero, const FormatListe& format, ChargementVerbes& resultat) {
    if (format.groupe == GroupeVerbe::Premier) return true;
    verbe.Groupe = format.groupe;
    verbe.Modele = std::string(NomModele(ligne, debuts));
    if (verbe.Modele.empty() || verbe.Modele.find_first_of("/\\") != std::string::npos) {
        resultat.problemes.push_back(
            Probleme(format, numero, "la colonne 27 ne nomme aucun verbe modèle"));
        return false;
    }
    if (verbe.Classe != VerbClass::Irregular && verbe.Classe != VerbClass::Derived) {
        resultat.problemes.push_back(Probleme(format, numero, "classe autre que I ou i"));
        return false;
    }
    return true;
}

void LireLigne(std::string_view ligne, int numero, const FormatListe& format,
               ChargementVerbes& resultat) {
    if (EstBlanche(ligne)) {
        resultat.problemes.push_back(Probleme(format, numero, "ligne vide"));
        return;
    }
    if (!utf8::Valide(ligne)) {
        resultat.problemes.push_back(Probleme(format, numero, "texte qui n'est pas en UTF-8"));
        return;
    }
    const std::string_view nom = NomDeLigne(ligne);
    if (nom.empty()) {
        resultat.problemes.push_back(
            Probleme(format, numero, "les colonnes 1 à 20 ne portent aucun verbe"));
        return;
    }
    const std::vector<std::size_t> debuts = utf8::CharacterStarts(ligne);
    if (debuts.size() < CaracteresObligatoires) {
        resultat.problemes.push_back(Probleme(
            format, numero, "moins de 23 caractères (nature, classe et auxiliaire manquent)"));
        return;
    }
    const std::string_view colonneNom = ligne.substr(0, debuts[OctetsNom]);
    const bool coupe = SansBlancsFinaux(colonneNom).size() > nom.size();
    TVerbe verbe;
    verbe.Infinitif = std::string(nom);
    verbe.Nature = VerbNature{ligne[debuts[20]]};
    verbe.Classe = VerbClass{ligne[debuts[21]]};
    verbe.Auxiliaire = Auxiliary{ligne[debuts[22]]};
    verbe.Passif = EstMarqueVoix(ligne, debuts, 24);
    verbe.Pronominal = EstMarqueVoix(ligne, debuts, 25);
    if (!LireModele(verbe, ligne, debuts, numero, format, resultat)) return;
    if (coupe) {
        resultat.problemes.push_back("Ligne " + std::to_string(numero) + " de " +
                                     std::string(format.nom) + " : nom coupé à 20 octets (« " +
                                     verbe.Infinitif + " »)");
    }
    if (format.groupe == GroupeVerbe::Premier)
        resultat.verbes.add(std::move(verbe));
    else
        resultat.verbes.AjouterAutreGroupe(std::move(verbe));
}

ChargementVerbes Lire(std::istream& flux, const FormatListe& format = {}) {
    ChargementVerbes resultat;
    resultat.fichierLu = true;
    LecteurLignes lecteur(flux, LongueurMaxLigneVerbes, OctetsMaxVerbes);
    std::string ligne;
    int numero = 0;
    while (true) {
        if (numero == format.maxLignes) {
            if (!lecteur.ResteBlanc()) {
                const std::string n = std::to_string(format.maxLignes);
                resultat.problemes.push_back(std::string(format.nom) + " a plus de " + n +
                                             " lignes : les lignes après la " + n +
                                             "e sont ignorées");
            }
            break;
        }
        const LecteurLignes::Lecture lecture = lecteur.Suivante(ligne);
        if (lecture == LecteurLignes::Lecture::Fin) break;
        if (lecture == LecteurLignes::Lecture::Limite) {
            resultat.problemes.push_back(std::string(format.nom) +
                                         " est trop grand : la lecture s'arrête au premier Mo, "
                                         "après la ligne " +
                                         std::to_string(numero) + ", et la suite est ignorée");
            break;
        }
        ++numero;
        if (lecture == LecteurLignes::Lecture::TropLongue) {
            resultat.problemes.push_back(
                Probleme(format, numero,
                         "ligne de plus de " + std::to_string(LongueurMaxLigneVerbes) + " octets"));
            continue;
        }
        std::string_view vue = ligne;
        if (numero == 1) RetirerMarqueOrdreOctets(vue);
        if (vue.ends_with('\r')) vue.remove_suffix(1);
        LireLigne(vue, numero, format, resultat);
    }
    if (format.groupe != GroupeVerbe::Premier) return resultat;
    bool modeleTrouve = false;
    for (const TVerbe& v : resultat.verbes)
        modeleTrouve = modeleTrouve || v.Classe == VerbClass::Model;
    if (!modeleTrouve) {
        resultat.problemes.push_back(std::string("Aucun verbe modèle (classe T) dans ") +
                                     NomFichierVerbes +
                                     " : les verbes réguliers ne peuvent pas être conjugués");
    }
    return resultat;
}

}  // namespace

ChargementVerbes ChargerVerbesTexte(std::string_view contenu) {
    FluxMemoire flux(contenu);
    return Lire(flux);
}

namespace {

// No verb is that long, and the file holds a few verbs: a larger file is not ours.
constexpr std::size_t LongueurMaxPronomIndirect = 256;
constexpr std::size_t OctetsMaxPronomsIndirects = 64 * 1024;

}  // namespace

namespace {

void MarquerPronoms(TVerbes& verbes, const std::filesystem::path& fichier, bool aussiDirect) {
    std::ifstream flux;
    if (!OuvrirFichierDonnees(flux, fichier)) return;
    LecteurLignes lecteur(flux, LongueurMaxPronomIndirect, OctetsMaxPronomsIndirects);
    std::string ligne;
    for (bool premiere = true;; premiere = false) {
        const auto lu = lecteur.Suivante(ligne);
        if (lu == LecteurLignes::Lecture::Fin || lu == LecteurLignes::Lecture::Limite) break;
        if (lu == LecteurLignes::Lecture::TropLongue) continue;
        std::string_view verbe = ligne;
        if (premiere) RetirerMarqueOrdreOctets(verbe);
        const auto debut = verbe.find_first_not_of(" \t\r");
        if (debut == std::string_view::npos) continue;
        verbe = verbe.substr(debut, verbe.find_last_not_of(" \t\r") + 1 - debut);
        verbes.MarquerPronomIndirect(verbe, aussiDirect);
    }
}

}  // namespace

void MarquerPronomsIndirects(TVerbes& verbes, const std::filesystem::path& fichier) {
    MarquerPronoms(verbes, fichier, false);
    MarquerPronoms(verbes, fichier.parent_path() / CheminUtf8(NomFichierPronomsDirectsAussi), true);
}

ChargementVerbes ChargerVerbes(const std::filesystem::path& fichier) {
    std::ifstream flux;
    if (!OuvrirFichierDonnees(flux, fichier)) {
        ChargementVerbes resultat;
        resultat.problemes.push_back("Impossible de lire le fichier " +
                                     TexteUtf8(fichier.filename()) +
                                     " : la liste des verbes est vide");
        return resultat;
    }
    ChargementVerbes resultat = Lire(flux);
    MarquerPronomsIndirects(resultat.verbes,
                            fichier.parent_path() / CheminUtf8(NomFichierPronomsIndirects));
    return resultat;
}

ChargementVerbes ChargerListeGroupeTexte(std::string_view contenu, GroupeVerbe groupe,
                                         std::string_view nomFichier) {
    FluxMemoire flux(contenu);
    return Lire(flux, FormatListe{nomFichier, MaxVerbesGroupe, groupe});
}

ChargementVerbes ChargerListeGroupe(const std::filesystem::path& fichier, GroupeVerbe groupe) {
    std::ifstream flux;
    if (!OuvrirFichierDonnees(flux, fichier)) return {};
    const std::string nom = TexteUtf8(fichier.filename());
    return Lire(flux, FormatListe{nom, MaxVerbesGroupe, groupe});
}

const TVerbe* TrouverVerbe(std::string_view nom, const TVerbes& liste) {
    for (const TVerbe& v : liste)
        if (v.Infinitif == nom) return &v;
    for (const TVerbe& v : liste.AutresGroupes())
        if (v.Infinitif == nom) return &v;
    if (nom.empty()) return nullptr;
    for (const TVerbe& v : liste.AutresGroupes())
        if (v.InfinitifTraditionnel == nom) return &v;
    return nullptr;
}

TVerbe ChercherVerbe(std::string_view nom, const TVerbes& liste) {
    if (nom == VerbeAvoir.Infinitif) return VerbeAvoir;
    if (nom == VerbeEtre.Infinitif) return VerbeEtre;
    if (const TVerbe* v = TrouverVerbe(nom, liste)) return *v;
    return VerbeInconnu(nom);
}

TVerbe VerbeModele(const TVerbes& liste) {
    for (const TVerbe& v : liste)
        if (v.Classe == VerbClass::Model) return ChercherVerbe(v.Infinitif, liste);
    // No model verb: a record that conjugates nothing rather than a made-up model.
    return VerbeInconnu("");
}
