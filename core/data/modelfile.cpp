#include "data/modelfile.h"

#include <ini.h>

#include <algorithm>
#include <fstream>

#include "data/lignes.h"
#include "text/chemins.h"
#include "text/marks.h"
#include "text/utf8.h"
#include "vocabulary/conversions.h"

namespace {

// inih reads lines into a 200-byte buffer; a longer line would be split into bogus lines.
constexpr std::size_t LongueurMaxLigne = 198;
// inih cuts a value at " ;" (inline comment); semicolons travel under this byte instead.
constexpr char PointVirguleMasque = '\x01';

bool EstCommentaire(std::string_view ligne) {
    return ligne.starts_with(';') || ligne.starts_with('#');
}

// Lines longer than this are skipped without being held; they are far past inih's limit anyway.
constexpr std::size_t LongueurMaxLigneLue = 4096;
// Generous bounds for a file of a few dozen keys: what lies beyond is skipped and reported.
constexpr std::size_t OctetsMaxModele = 1024 * 1024;
constexpr std::size_t ClesMax = 10000;

// Prepares one line of a model file for inih and appends it to `texte`: the line loses its
// leading blanks, so that it is not taken as the continuation of the previous value; semicolons
// inside entries are masked so that values are read whole. A line too long for inih, or holding
// a NUL or the semicolon mask, is dropped (its key then reads as missing instead of as a
// fragment). Returns false when the line was dropped for its length.
bool AjouterLigne(std::string& texte, std::string_view ligne) {
    const auto debut = ligne.find_first_not_of(" \t");
    ligne = debut == std::string_view::npos ? std::string_view{} : ligne.substr(debut);
    if (ligne.size() > LongueurMaxLigne) return false;
    if (ligne.find('\0') != std::string_view::npos) return true;
    if (ligne.find(PointVirguleMasque) != std::string_view::npos) return true;
    const std::size_t debutLigne = texte.size();
    texte.append(ligne);
    if (!EstCommentaire(ligne)) {
        for (std::size_t i = debutLigne; i < texte.size(); ++i)
            if (texte[i] == ';') texte[i] = PointVirguleMasque;
    }
    texte.push_back('\n');
    return true;
}

std::string Pluriel(std::size_t n, std::string_view singulier, std::string_view pluriel) {
    return std::to_string(n) + " " + std::string(n == 1 ? singulier : pluriel);
}

std::string Demasquer(const char* texte) {
    std::string resultat(texte);
    for (char& c : resultat)
        if (c == PointVirguleMasque) c = ';';
    return resultat;
}

}  // namespace

std::string NomSection(std::string_view mode, std::string_view temps) {
    std::string nom;
    nom.reserve(mode.size() + 1 + temps.size());
    nom.append(mode);
    nom.push_back('_');
    const std::size_t blanc = temps.find(' ');
    nom.append(temps);
    if (blanc != std::string_view::npos) nom[mode.size() + 1 + blanc] = '-';
    return nom;
}

std::string NomCle(int codeNombre, int codePersonne) {
    std::string cle = "P";
    cle.append(std::to_string(codeNombre)).append(std::to_string(codePersonne));
    return cle;
}

TIniFile::TIniFile(const TIniFile& autre)
    : existe_(autre.existe_),
      nom_(autre.nom_),
      sections_(autre.sections_),
      problemes_(autre.problemes_) {
    indexer();
}

TIniFile& TIniFile::operator=(const TIniFile& autre) {
    if (this != &autre) {
        existe_ = autre.existe_;
        nom_ = autre.nom_;
        sections_ = autre.sections_;
        problemes_ = autre.problemes_;
        indexer();
    }
    return *this;
}

std::shared_ptr<const TIniFile> TIniFile::Ouvrir(const std::filesystem::path& fichier) {
    std::ifstream flux;
    if (!OuvrirFichierDonnees(flux, fichier)) return Absent();
    auto lu = std::const_pointer_cast<TIniFile>(Lire(flux));
    lu->nom_ = TexteUtf8(fichier.filename());
    return lu;
}

std::shared_ptr<const TIniFile> TIniFile::DepuisTexte(std::string_view contenu) {
    FluxMemoire flux(contenu);
    return Lire(flux);
}

std::shared_ptr<const TIniFile> TIniFile::Lire(std::istream& flux) {
    auto fichier = std::make_shared<TIniFile>();
    fichier->existe_ = true;
    LecteurLignes lecteur(flux, LongueurMaxLigneLue, OctetsMaxModele);
    std::string texte;
    std::string ligne;
    std::size_t lignesLongues = 0;
    bool tronque = false;
    for (bool suite = true; suite;) {
        switch (lecteur.Suivante(ligne)) {
            case LecteurLignes::Lecture::Ligne:
                if (!AjouterLigne(texte, ligne)) ++lignesLongues;
                break;
            case LecteurLignes::Lecture::TropLongue:
                ++lignesLongues;
                break;
            case LecteurLignes::Lecture::Limite:
                tronque = true;
                suite = false;
                break;
            case LecteurLignes::Lecture::Fin:
                suite = false;
                break;
        }
    }

    struct Lecture {
        TIniFile& fichier;
        std::size_t cles = 0;
    } lecture{*fichier};
    const auto ajouter = [](void* utilisateur, const char* section, const char* cle,
                            const char* valeur) -> int {
        auto& l = *static_cast<Lecture*>(utilisateur);
        if (++l.cles > ClesMax) return 1;
        // The first of several equal keys wins, as when the file is searched from the top.
        l.fichier.sections_[Demasquer(section)].try_emplace(Demasquer(cle), Demasquer(valeur));
        return 1;
    };
    ini_parse_string(texte.c_str(), ajouter, &lecture);
    fichier->indexer();

    auto& problemes = fichier->problemes_;
    if (tronque)
        problemes.push_back("le fichier dépasse 1 Mo : ce qui suit le premier Mo est ignoré");
    if (lignesLongues > 0)
        problemes.push_back(Pluriel(lignesLongues, "ligne", "lignes") + " de plus de " +
                            std::to_string(LongueurMaxLigne) + " octets " +
                            (lignesLongues == 1 ? "ignorée" : "ignorées"));
    if (lecture.cles > ClesMax)
        problemes.push_back(Pluriel(lecture.cles - ClesMax, "clé", "clés") + " au-delà des " +
                            std::to_string(ClesMax) + " premières " +
                            (lecture.cles - ClesMax == 1 ? "ignorée" : "ignorées"));
    return fichier;
}

const std::shared_ptr<const TIniFile>& TIniFile::Absent() {
    static const std::shared_ptr<const TIniFile> absent = std::make_shared<const TIniFile>();
    return absent;
}

std::string_view TIniFile::ReadString(std::string_view section, std::string_view cle,
                                      std::string_view defaut) const {
    const auto s = sections_.find(section);
    if (s == sections_.end()) return defaut;
    const auto v = s->second.find(cle);
    if (v == s->second.end()) return defaut;
    return v->second;
}

namespace {

// Index of the key of a number and a person among P00, P11..P13, P21..P23; -1 for no key.
int IndexCle(SimpleTense temps, Number nombre, Person personne) {
    const Mood mode = MoodOf(temps);
    if (mode == Mood::Infinitive || mode == Mood::Participle) return 0;
    if (personne == Person::None) return -1;
    return (nombre == Number::Singular ? 0 : 3) + static_cast<int>(personne);
}

}  // namespace

std::string_view TIniFile::Valeur(SimpleTense temps, Number nombre, Person personne) const {
    const int cle = IndexCle(temps, nombre, personne);
    if (cle < 0) return {};
    const std::string* valeur =
        index_[static_cast<std::size_t>(temps)][static_cast<std::size_t>(cle)][0];
    return valeur ? std::string_view(*valeur) : std::string_view{};
}

std::string_view TIniFile::Valeur(SimpleTense temps, Number nombre, Person personne,
                                  bool traditionnelle, bool seconde) const {
    const int cle = IndexCle(temps, nombre, personne);
    if (cle < 0) return {};
    const auto& variantes = index_[static_cast<std::size_t>(temps)][static_cast<std::size_t>(cle)];
    const std::size_t base = seconde ? 2 : 0;
    const std::string* valeur =
        traditionnelle && variantes[base + 1] ? variantes[base + 1] : variantes[base];
    return valeur ? std::string_view(*valeur) : std::string_view{};
}

std::string_view TIniFile::AccordParticipe(bool feminin, bool traditionnelle) const {
    const std::size_t base = feminin ? 0 : 2;
    const std::string* valeur =
        traditionnelle && accords_[base + 1] ? accords_[base + 1] : accords_[base];
    return valeur ? std::string_view(*valeur) : std::string_view{};
}

bool TIniFile::CleAttendue(SimpleTense temps, Number nombre, Person personne) {
    const int cle = IndexCle(temps, nombre, personne);
    if (cle < 0) return false;
    if (MoodOf(temps) != Mood::Imperative) return true;
    // P12, P21, P22
    return cle == 2 || cle == 4 || cle == 5;
}

void TIniFile::SignalerCleManquante(SimpleTense temps, Number nombre, Person personne) const {
    const int cle = IndexCle(temps, nombre, personne);
    const std::string nomCle =
        cle <= 0 ? NomCle(0, 0) : NomCle(cle <= 3 ? 1 : 2, (cle - 1) % 3 + 1);
    const std::string section = NomSection(Label(MoodOf(temps)), Label(temps));
    throw CleModeleManquante("le fichier « " + (nom_.empty() ? std::string("modèle") : nom_) +
                             " » n'a pas de valeur pour la clé « " + nomCle +
                             " » de la section « [" + section +
                             "] » : la forme ne peut pas être donnée");
}

void TIniFile::indexer() {
    static constexpr std::array<std::string_view, NombreVariantes> Suffixes{"", "T", "A", "AT"};
    static constexpr std::array<std::string_view, 4> SuffixesAccords{"F", "FT", "MP", "MPT"};
    index_ = {};
    accords_ = {};
    const auto trouver = [](const auto& section, const std::string& cle) -> const std::string* {
        const auto v = section.find(cle);
        return v == section.end() ? nullptr : &v->second;
    };
    for (int t = 0; t < SimpleTenseCount; ++t) {
        const auto temps = static_cast<SimpleTense>(t);
        const auto s = sections_.find(NomSection(Label(MoodOf(temps)), Label(temps)));
        if (s == sections_.end()) continue;
        for (std::size_t k = 0; k < NombreCles; ++k) {
            const int nombre = k == 0 ? 0 : (k <= 3 ? 1 : 2);
            const int personne = k == 0 ? 0 : static_cast<int>(k - 1) % 3 + 1;
            const std::string cle = NomCle(nombre, personne);
            for (std::size_t v = 0; v < NombreVariantes; ++v)
                index_[static_cast<std::size_t>(t)][k][v] =
                    trouver(s->second, cle + std::string(Suffixes[v]));
        }
        if (temps != SimpleTense::ParticiplePast) continue;
        for (std::size_t a = 0; a < SuffixesAccords.size(); ++a)
            accords_[a] = trouver(s->second, "P00" + std::string(SuffixesAccords[a]));
    }
    calculerRacine();
}

void TIniFile::calculerRacine() {
    racine_.clear();
    queue_.clear();
    queueTraditionnelle_.clear();
    bool premiere = true;
    for (const auto& [section, cles] : sections_) {
        for (const auto& [cle, valeur] : cles) {
            if (valeur == NonDisponible || valeur.empty()) continue;
            const std::string mot = SansMarques(valeur);
            if (premiere) {
                racine_ = mot;
                premiere = false;
                continue;
            }
            const auto [fin, autre] = std::ranges::mismatch(racine_, mot);
            racine_.erase(static_cast<std::size_t>(fin - racine_.begin()));
        }
    }
    // A root cut inside a letter keeps none of its bytes (é and è begin alike).
    std::size_t debut = racine_.size();
    while (debut > 0 && utf8::EstSuite(static_cast<unsigned char>(racine_[debut - 1]))) --debut;
    if (debut > 0) {
        const auto tete = static_cast<unsigned char>(racine_[debut - 1]);
        const std::size_t attendus = tete >= 0xF0 ? 3 : tete >= 0xE0 ? 2 : tete >= 0xC0 ? 1 : 0;
        if (racine_.size() - debut < attendus) racine_.erase(debut - 1);
    }
    const auto queue = [this](std::string_view infinitif) {
        const std::string mot = SansMarques(infinitif);
        return mot.starts_with(racine_) ? mot.substr(racine_.size()) : std::string();
    };
    queue_ = queue(ReadString("infinitif_présent", "P00"));
    queueTraditionnelle_ =
        queue(ReadString("infinitif_présent", "P00T", ReadString("infinitif_présent", "P00")));
}

FichiersModeles::FichiersModeles(std::filesystem::path dossier)
    : dossier_(std::move(dossier)),
      iniAvoir_(TIniFile::Ouvrir(dossier_ / CheminUtf8(NomFichierAvoir))),
      iniEtre_(TIniFile::Ouvrir(dossier_ / CheminUtf8(NomFichierEtre))),
      hAspires_(ListeHAspires::Lire(dossier_ / CheminUtf8(NomFichierHAspires))) {}

void FichiersModeles::ChoisirFichier(const std::string& nomFichier) {
    if (nomFichier == fichierModele_) return;
    // The previous reader is only released here; a window holding a copy keeps reading it.
    iniModele_ = TIniFile::Ouvrir(dossier_ / CheminUtf8(nomFichier));
    fichierModele_ = nomFichier;
    ++ouvertures_;
    if (iniModele_->Problemes().empty()) return;
    const bool dejaNote = std::ranges::any_of(
        problemesModeles_, [&](const ProblemesFichier& p) { return p.fichier == nomFichier; });
    if (!dejaNote) problemesModeles_.push_back({nomFichier, iniModele_->Problemes()});
}
