// Checks the data files shipped with the program: the verb list and the model files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "data/modelfile.h"
#include "data/verbe.h"
#include "text/chemins.h"
#include "vocabulary/labels.h"

namespace {

// Base folder for each file read here. The tests run against the real data rather than copies, so
// adding a verb or editing a form in that folder can call for a change to the counts and sets
// expected below.
const std::filesystem::path Dossier{CONJER_DATA_DIR};

// Binary mode hands over the bytes as they are on disk, which the searches for '\r' rely on. A
// file that cannot be opened gives an empty text, and the encoding tests stop on that first.
std::string LireFichier(const std::filesystem::path& chemin) {
    std::ifstream entree(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(entree), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Lignes(const std::string& texte) {
    std::vector<std::string> lignes;
    // getline drops the '\n', and a final '\n' adds no extra line: "a\nb\n" gives two entries. An
    // empty line inside the text is kept as an empty entry.
    std::istringstream flux(texte);
    for (std::string ligne; std::getline(flux, ligne);) lignes.push_back(ligne);
    return lignes;
}

// The characters (code points) of a UTF-8 text, each as its bytes.
std::vector<std::string> Caracteres(std::string_view texte) {
    std::vector<std::string> caracteres;
    for (std::size_t i = 0; i < texte.size();) {
        // Starting at 1 takes the first byte whatever it is, so the loop always moves on, even
        // over malformed text. Bytes of the form 10xxxxxx are then joined to it: "é" is C3 A9, and
        // A9 & C0 is 80, so both bytes make one entry.
        std::size_t longueur = 1;
        while (i + longueur < texte.size() &&
               (static_cast<unsigned char>(texte[i + longueur]) & 0xC0) == 0x80)
            ++longueur;
        caracteres.emplace_back(texte.substr(i, longueur));
        i += longueur;
    }
    return caracteres;
}

bool FinitPar(std::string_view texte, std::string_view fin) {
    // The size is compared first: with a text shorter than the ending, the subtraction would wrap
    // round and substr would throw.
    return texte.size() >= fin.size() && texte.substr(texte.size() - fin.size()) == fin;
}

// One line of the list with its codes as raw letters. A code is 0 when the line is too short to
// hold it, and the two flags are true for "P" alone.
struct LigneVerbe {
    std::string nom;
    char nature, classe, auxiliaire;
    bool passif, pronominal;
};

// Reads the verb list column by column, independently of the program's reader.
std::vector<LigneVerbe> LireListe() {
    std::vector<LigneVerbe> liste;
    for (const std::string& ligne : Lignes(LireFichier(Dossier / "verbesER.txt"))) {
        const auto car = Caracteres(ligne);
        LigneVerbe v{};
        std::string colonnes;
        // Columns are counted in characters, not bytes, since an accented letter takes two bytes
        // and would shift the codes that follow the name. A short line simply gives a shorter
        // name.
        for (std::size_t i = 0; i < std::min<std::size_t>(20, car.size()); ++i) colonnes += car[i];
        // Cuts the padding but keeps an inner blank, as in "en aller". When the column is all
        // blanks, npos + 1 wraps to 0 and the name comes out empty.
        v.nom = colonnes.substr(0, colonnes.find_last_not_of(' ') + 1);
        // Keeps the first byte of the character only; the column test below compares whole
        // characters, so a multibyte code is caught there.
        v.nature = car.size() > 20 ? car[20][0] : 0;
        v.classe = car.size() > 21 ? car[21][0] : 0;
        v.auxiliaire = car.size() > 22 ? car[22][0] : 0;
        v.passif = car.size() > 23 && car[23] == "P";
        v.pronominal = car.size() > 24 && car[24] == "P";
        liste.push_back(v);
    }
    return liste;
}

// The infinitive endings that bring a verb under the spelling rules.
bool SousReglesOrthographiques(std::string_view infinitif) {
    for (std::string_view fin : {"cer", "ger", "eler", "eter", "ayer", "oyer", "uyer"})
        if (FinitPar(infinitif, fin)) return true;
    const auto car = Caracteres(infinitif);
    // The positions below count back four characters from the end, and a shorter word would make
    // them wrap.
    if (car.size() < 4) return false;
    const std::string& avant = car[car.size() - 4];
    const std::string& consonne = car[car.size() - 3];
    // Catches e or é, one ASCII letter, then "er": "lever" and "céder" match. "rester" does not,
    // because the fourth character from the end is its s.
    return (avant == "e" || avant == "é") && consonne.size() == 1 &&
           std::isalpha(static_cast<unsigned char>(consonne[0])) && car[car.size() - 2] == "e" &&
           car[car.size() - 1] == "r";
}

TEST(FichierVerbes, EncodageEtFinsDeLigne) {
    const std::string texte = LireFichier(Dossier / "verbesER.txt");
    // Must stop here on an empty text, as back() below needs at least one character.
    ASSERT_FALSE(texte.empty());
    EXPECT_NE(texte.substr(0, 3), "\xEF\xBB\xBF") << "pas de marque d'ordre des octets";
    EXPECT_EQ(texte.find('\r'), std::string::npos);
    EXPECT_EQ(texte.back(), '\n');
}

TEST(FichierVerbes, ChaqueLigneRespecteLesColonnes) {
    const auto lignes = Lignes(LireFichier(Dossier / "verbesER.txt"));
    ASSERT_FALSE(lignes.empty());
    EXPECT_LE(lignes.size(), 300u);
    for (const std::string& ligne : lignes) {
        SCOPED_TRACE(ligne);
        const auto car = Caracteres(ligne);
        // Stops the test at the first line of the wrong length, since the codes are then read at
        // positions 20 to 24 without another check.
        ASSERT_EQ(car.size(), 25u) << "20 caractères de nom puis cinq codes";
        std::string nom;
        for (std::size_t i = 0; i < 20; ++i) nom += car[i];
        nom = nom.substr(0, nom.find_last_not_of(' ') + 1);
        EXPECT_FALSE(nom.empty());
        // The name is limited in bytes as well as in characters: "préférer" has 8 characters but
        // counts for 10 here.
        EXPECT_LE(nom.size(), 20u) << "le lecteur coupe le nom après 20 octets";
        EXPECT_EQ(ligne.substr(0, nom.size()), nom) << "le nom commence la ligne";
        // The whole character is searched for, so an accented letter cannot pass for a code. Case
        // matters: in the class column 'I' and 'i' are two different codes.
        EXPECT_NE(std::string("-IP").find(car[20]), std::string::npos) << "nature";
        EXPECT_NE(std::string("T-SIi").find(car[21]), std::string::npos) << "classe";
        EXPECT_NE(std::string("AEX").find(car[22]), std::string::npos) << "auxiliaire";
        EXPECT_TRUE(car[23] == "P" || car[23] == "-") << "passif";
        EXPECT_TRUE(car[24] == "P" || car[24] == "-") << "pronominal";
    }
}

TEST(FichierVerbes, VerbesDistinctsEnEr) {
    std::set<std::string> vus;
    for (const LigneVerbe& v : LireListe()) {
        SCOPED_TRACE(v.nom);
        EXPECT_TRUE(FinitPar(v.nom, "er"));
        // insert gives false in second when the name was already there, which points at the
        // repeated line itself.
        EXPECT_TRUE(vus.insert(v.nom).second) << "verbe en double";
        EXPECT_NE(v.nom, "avoir");
        EXPECT_NE(v.nom, "être");
        // Lower case letters only, apart from the blank of "en aller" and "y aller".
        for (const std::string& c : Caracteres(v.nom))
            EXPECT_TRUE(c.size() == 2 || (c[0] >= 'a' && c[0] <= 'z') || c == " ") << c;
    }
    // Counts distinct names. With the limit of 300 lines above, the list has to stay between 280
    // and 300 verbs.
    EXPECT_GE(vus.size(), 280u);
}

TEST(FichierVerbes, UnSeulVerbeModeleEnTete) {
    const auto liste = LireListe();
    ASSERT_FALSE(liste.empty());
    EXPECT_EQ(liste.front().nom, "aimer");
    EXPECT_EQ(liste.front().classe, 'T');
    // With the first verb already known to be of class 'T', a count of 1 means that no later line
    // may carry it.
    EXPECT_EQ(std::count_if(liste.begin(), liste.end(),
                            [](const LigneVerbe& v) { return v.classe == 'T'; }),
              1);
}

TEST(FichierVerbes, VerbesIrreguliers) {
    std::set<std::string> irreguliers, derives;
    for (const LigneVerbe& v : LireListe()) {
        if (v.classe == 'I') irreguliers.insert(v.nom);
        if (v.classe == 'i') derives.insert(v.nom);
    }
    // The sets are compared exactly, so a new verb of class 'I' or 'i' must be added here too. One
    // of class 'I' also needs a model file bearing its name, as the loop below requires.
    EXPECT_EQ(irreguliers, (std::set<std::string>{"aller", "envoyer"}));
    EXPECT_EQ(derives, (std::set<std::string>{"en aller", "y aller", "renvoyer"}));
    for (const std::string& nom : irreguliers)
        EXPECT_TRUE(std::filesystem::exists(Dossier / (nom + ".txt"))) << nom;
}

TEST(FichierVerbes, ClasseSelonLaTerminaison) {
    // A verb whose ending calls for a spelling change must be of class 'S', and a verb of class
    // 'S' must have such an ending, since class '-' skips the rules.
    for (const LigneVerbe& v : LireListe()) {
        // Classes 'T', 'I' and 'i' are left out: "envoyer" ends in "oyer" and would be expected in
        // class 'S', though it is of class 'I'.
        if (v.classe != '-' && v.classe != 'S') continue;
        EXPECT_EQ(v.classe == 'S', SousReglesOrthographiques(v.nom)) << v.nom;
    }
}

TEST(FichierVerbes, CodesCoherents) {
    for (const LigneVerbe& v : LireListe()) {
        SCOPED_TRACE(v.nom);
        if (v.nature == 'I') {
            EXPECT_EQ(v.auxiliaire, 'A') << "un verbe impersonnel se conjugue avec avoir";
            EXPECT_FALSE(v.passif);
            EXPECT_FALSE(v.pronominal);
        }
        if (v.nature == 'P') {
            EXPECT_TRUE(v.pronominal) << "un verbe pronominal n'a que la voix pronominale";
            EXPECT_FALSE(v.passif);
        }
        if (v.auxiliaire == 'E') {
            EXPECT_FALSE(v.passif) << "verbe intransitif";
        }
        // The first letter decides the elision of je, me, te, se and que: a verb may begin with
        // a consonant or with a letter that the program elides before.
        const std::string premiere = Caracteres(v.nom).front();
        // Accepts a one-byte first character or é. A verb beginning with another accented letter,
        // such as ê, fails here until the elision is known to cover it.
        EXPECT_TRUE(premiere.size() == 1 || premiere == "é") << premiere;
    }
}

TEST(FichierVerbes, ChaqueFamilleEstRepresentee) {
    std::set<std::string> noms;
    int impersonnels = 0, pronominaux = 0, etre = 0, lesDeux = 0;
    for (const LigneVerbe& v : LireListe()) {
        noms.insert(v.nom);
        // Each comparison adds 1 or 0. The totals are checked as minimums, so verbs can be added
        // freely, while removing some may leave a family too small.
        impersonnels += v.nature == 'I';
        pronominaux += v.nature == 'P';
        etre += v.auxiliaire == 'E';
        lesDeux += v.auxiliaire == 'X';
    }
    for (const char* nom : {"commencer", "dépecer", "manger",   "protéger", "appeler",  "rappeler",
                            "geler",     "jeter",   "rejeter",  "projeter", "acheter",  "payer",
                            "nettoyer",  "essuyer", "lever",    "céder",    "préférer", "espérer",
                            "répéter",   "aller",   "en aller", "y aller",  "envoyer",  "renvoyer"})
        EXPECT_TRUE(noms.count(nom)) << nom;
    EXPECT_GE(impersonnels, 3);
    EXPECT_GE(pronominaux, 10);
    EXPECT_GE(etre, 3);
    EXPECT_GE(lesDeux, 3);
}

TEST(FichierVerbes, LeLecteurDuProgrammeLitChaqueLigne) {
    const ChargementVerbes chargement = ChargerVerbes(Dossier / "verbesER.txt");
    ASSERT_TRUE(chargement.fichierLu);
    EXPECT_TRUE(chargement.problemes.empty());
    const auto liste = LireListe();
    // Equal counts are required before the loop, which uses the program's count to index the list
    // read here.
    ASSERT_EQ(chargement.verbes.count(), static_cast<int>(liste.size()));
    for (int i = 1; i <= chargement.verbes.count(); ++i) {
        const TVerbe& lu = chargement.verbes[i];
        // The program's list is numbered from 1 and the one read here from 0, hence the shift by
        // one.
        const LigneVerbe& attendu = liste[static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(lu.Infinitif, attendu.nom);
        // The raw letter from the file is turned into the program's own type, so a code that the
        // reader replaced or misplaced shows up as a difference.
        EXPECT_EQ(lu.Nature, VerbNature{attendu.nature}) << attendu.nom;
        EXPECT_EQ(lu.Classe, VerbClass{attendu.classe}) << attendu.nom;
        EXPECT_EQ(lu.Auxiliaire, Auxiliary{attendu.auxiliaire}) << attendu.nom;
        EXPECT_EQ(lu.Passif, attendu.passif) << attendu.nom;
        EXPECT_EQ(lu.Pronominal, attendu.pronominal) << attendu.nom;
    }
    EXPECT_EQ(VerbeModele(chargement.verbes).Infinitif, "aimer");
}

// Every section and key the engine can ask a model file for.
std::vector<std::pair<std::string, std::string>> ClesDemandees() {
    std::vector<std::pair<std::string, std::string>> cles;
    for (int mode = 1; mode <= 5; ++mode) {
        for (int temps = 1; temps <= NbTemps(mode); ++temps) {
            std::string libelle(TempsSimples(mode, temps));
            // Section names hold no blank: "futur simple" becomes "futur-simple", which gives
            // "indicatif_futur-simple". Only the first blank is replaced, enough for a label of
            // two words.
            if (auto blanc = libelle.find(' '); blanc != std::string::npos) libelle[blanc] = '-';
            const std::string section = std::string(Modes[mode]) + "_" + libelle;
            if (mode <= 2)
                cles.emplace_back(section, "P00");
            else if (mode == 3)
                for (const char* cle : {"P12", "P21", "P22"}) cles.emplace_back(section, cle);
            else
                for (const char* cle : {"P11", "P12", "P13", "P21", "P22", "P23"})
                    cles.emplace_back(section, cle);
        }
    }
    return cles;
}

int NombreDeMarques(std::string_view valeur) {
    // Marks are counted without overlap, as the search resumes after both dashes: "env--oi--e"
    // gives 2, and "---" gives 1.
    int n = 0;
    for (auto pos = valeur.find("--"); pos != std::string_view::npos;
         pos = valeur.find("--", pos + 2))
        ++n;
    return n;
}

// Holds no state of its own. Each TEST_P of this suite runs once for each file name listed in the
// instantiation below, and GetParam() gives that name.
class FichierModele : public testing::TestWithParam<const char*> {};

TEST_P(FichierModele, EncodageEtFinsDeLigne) {
    // The name goes through CheminUtf8 because "être.txt" is not plain ASCII.
    const std::string texte = LireFichier(Dossier / CheminUtf8(GetParam()));
    ASSERT_FALSE(texte.empty());
    EXPECT_NE(texte.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(texte.find('\r'), std::string::npos);
}

TEST_P(FichierModele, ToutesLesFormesDemandeesSontPresentes) {
    const auto fichier = TIniFile::Ouvrir(Dossier / CheminUtf8(GetParam()));
    ASSERT_TRUE(fichier->Existe());
    // The total comes from one key per tense in modes 1 and 2, three in mode 3 and six in modes 4
    // and 5. It keeps the loops over these keys from passing on a shortened list, and must follow
    // any change in the tenses.
    ASSERT_EQ(ClesDemandees().size(), 48u);
    for (const auto& [section, cle] : ClesDemandees()) {
        const std::string_view valeur = fichier->ReadString(section, cle);
        EXPECT_FALSE(valeur.empty()) << section << " " << cle;
        EXPECT_EQ(valeur.find(' '), std::string_view::npos) << "un seul mot: " << valeur;
        EXPECT_NE(valeur, "n/a") << "toutes les formes simples de ces verbes existent";
        // Two marks part a value into three pieces at most. Fewer are accepted here, since the
        // auxiliaries have none and aimer has one; the tests below fix the exact number for those
        // files and for envoyer.
        EXPECT_LE(NombreDeMarques(valeur), 2) << "racine, radical, terminaison: " << valeur;
    }
}

// A model file added to this list goes through both tests above.
INSTANTIATE_TEST_SUITE_P(Donnees, FichierModele,
                         testing::Values("aimer.txt", "aller.txt", "envoyer.txt", "avoir.txt",
                                         "être.txt"));

// The root env- stays in every form; the rest of the stem (oi, oy, err) is marked apart.
TEST(FichierModeleEnvoyer, LaRacineMarqueeAPart) {
    const auto envoyer = TIniFile::Ouvrir(Dossier / "envoyer.txt");
    for (const auto& [section, cle] : ClesDemandees()) {
        const std::string valeur(envoyer->ReadString(section, cle));
        EXPECT_TRUE(valeur.starts_with("env--")) << section << " " << cle << " " << valeur;
        // The first mark closes "env" and the second parts the rest of the stem from the ending,
        // so neither may be dropped, even where the form is short.
        EXPECT_EQ(NombreDeMarques(valeur), 2) << valeur;
    }
}

TEST(FichierModeleAimer, UneMarqueJusteApresLeRadical) {
    const auto aimer = TIniFile::Ouvrir(Dossier / "aimer.txt");
    for (const auto& [section, cle] : ClesDemandees()) {
        const std::string valeur(aimer->ReadString(section, cle));
        EXPECT_EQ(valeur.substr(0, 5), "aim--") << section << " " << cle;
        // As the value already begins with "aim--", a single mark means that all the rest is the
        // ending.
        EXPECT_EQ(NombreDeMarques(valeur), 1) << valeur;
    }
    // The future and the conditional carry the e of -er- in the ending, where the spelling
    // rules look for a mute e.
    EXPECT_EQ(aimer->ReadString("indicatif_futur-simple", "P11"), "aim--erai");
    EXPECT_EQ(aimer->ReadString("indicatif_conditionnel-présent", "P23"), "aim--eraient");
}

TEST(FichierModeleAller, ChaqueValeurPorteUnRadicalDAller) {
    const auto aller = TIniFile::Ouvrir(Dossier / "aller.txt");
    for (const auto& [section, cle] : ClesDemandees()) {
        const std::string_view valeur = aller->ReadString(section, cle);
        // Counts the different stems found in the value, not their occurrences. A stem contained
        // in another would count twice, so the entries of RadicauxAller must not overlap within a
        // form.
        int radicaux = 0;
        for (std::string_view radical : RadicauxAller)
            radicaux += valeur.find(radical) != std::string_view::npos;
        // "en " and "y " go before each stem found: exactly one stem keeps one particle.
        EXPECT_EQ(radicaux, 1) << section << " " << cle << ": " << valeur;
    }
    // "vas-y" is built from the bare "va" of the imperative.
    EXPECT_EQ(aller->ReadString("impératif_présent", "P12"), "va");
}

TEST(FichierModeleEnvoyer, ChaqueValeurCommenceParEnv) {
    const auto envoyer = TIniFile::Ouvrir(Dossier / "envoyer.txt");
    for (const auto& [section, cle] : ClesDemandees()) {
        const std::string_view valeur = envoyer->ReadString(section, cle);
        EXPECT_EQ(valeur.substr(0, 3), "env") << section << " " << cle;
        // Searching from position 1 skips the "env" at the start and makes sure that it does not
        // come back later in the value.
        EXPECT_EQ(valeur.find("env", 1), std::string_view::npos) << valeur;
    }
}

TEST(FichierModeleAuxiliaires, SansMarques) {
    // The auxiliaries stand before a past participle that carries its own mark; a mark of
    // theirs would upset the display of the separations.
    for (const char* nom : {"avoir.txt", "être.txt"}) {
        // An empty value has no marks either; that both files exist and have all their values
        // filled is checked by the FichierModele suite above.
        const auto fichier = TIniFile::Ouvrir(Dossier / CheminUtf8(nom));
        for (const auto& [section, cle] : ClesDemandees())
            EXPECT_EQ(NombreDeMarques(fichier->ReadString(section, cle)), 0) << nom;
    }
}

}  // namespace
