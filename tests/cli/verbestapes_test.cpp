// Verbs typed by the user that are not in the list, checked against forms written from French
// grammar (fixtures/verbes_tapes.tsv), and texts that are or are not verbs
// (fixtures/verbes_refuses.txt).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "executer.h"

namespace {

const std::string Fixtures = CONJER_CLI_FIXTURES;

// The rows of a tab-separated fixture, without its heading line.
std::vector<Ligne> LignesFixture(const std::string& nom) {
    std::vector<Ligne> lignes = Champs(LireFichier(Fixtures + "/" + nom));
    if (!lignes.empty()) lignes.erase(lignes.begin());
    return lignes;
}

// Verbs whose elision of the pronoun is still wrong: aspirated-h verbs missing from the engine's
// own list (je hâble) and verbs that begin with a consonant y (je yodle). Emptied when the
// elision reads data/verbesHAspires.txt and tells a consonant y from a vowel.
const std::set<std::string> ExceptionsElision{
    "hâbler",  "hameçonner", "hancher",     "hannetonner", "harder",     "haubaner", "haver",
    "hercher", "herser",     "hérissonner", "hongroyer",   "houblonner", "houer",    "hourder",
    "housser", "houssiner",  "hucher",      "yodler",      "youyouter",  "yoyoter"};

using Cle = std::vector<std::string>;  // voice, mood, tense, number, person, gender

// The output of "formes" for several verbs in a row, cut at each verb. Within a verb the tables
// follow each other by voice, then simple before compound tenses, then masculine before
// feminine; a table that does not come after the one before begins the next verb.
std::vector<std::map<Cle, std::string>> DecouperParVerbe(const std::vector<Ligne>& lignes) {
    const std::map<std::string, int> rangVoix{{"actif", 0}, {"passif", 1}, {"pronominal", 2}};
    const std::map<std::string, int> rangGenre{{"masculin", 0}, {"féminin", 1}};
    std::vector<std::map<Cle, std::string>> verbes;
    int precedent = -1;
    for (const Ligne& l : lignes) {
        if (l.size() != 7) {
            ADD_FAILURE() << "line of " << l.size() << " fields";
            continue;
        }
        if (l[1] == "infinitif") {
            const int composes = l[2] == "présent" ? 0 : 1;
            const int rang = rangVoix.at(l[0]) * 4 + composes * 2 + rangGenre.at(l[5]);
            if (rang <= precedent) verbes.emplace_back();
            if (verbes.empty()) verbes.emplace_back();
            precedent = rang;
        }
        verbes.back()[Cle(l.begin(), l.begin() + 6)] = l[6];
    }
    return verbes;
}

TEST(VerbesTapes, EveryFormOfTheFixture) {
    // verb, voice, mood, tense, number, person, gender, form; the rows of a verb are together
    std::vector<std::string> verbes;
    std::vector<std::map<Cle, std::string>> attendues;
    for (const Ligne& l : LignesFixture("verbes_tapes.tsv")) {
        ASSERT_EQ(l.size(), 8u);
        if (verbes.empty() || verbes.back() != l[0]) {
            verbes.push_back(l[0]);
            attendues.emplace_back();
        }
        attendues.back()[Cle(l.begin() + 1, l.begin() + 7)] = l[7];
    }
    ASSERT_GT(verbes.size(), 600u);

    std::string entree;
    for (const std::string& v : verbes) entree += v + "\n";
    const Execution e = Executer({"formes", "-"}, entree);
    ASSERT_EQ(e.statut, 0) << e.erreurs;
    EXPECT_EQ(e.erreurs, "");
    const auto obtenues = DecouperParVerbe(Champs(e.sortie));
    ASSERT_EQ(obtenues.size(), verbes.size());

    std::size_t justes = 0;
    std::size_t lignes = 0;
    for (std::size_t i = 0; i < verbes.size(); ++i) {
        std::string fautes;
        for (const auto& [cle, forme] : attendues[i]) {
            const auto trouvee = obtenues[i].find(cle);
            const std::string obtenue =
                trouvee == obtenues[i].end() ? "(absente)" : trouvee->second;
            ++lignes;
            if (obtenue == forme) {
                ++justes;
                continue;
            }
            fautes += "\n  " + cle[0] + " " + cle[1] + " " + cle[2] + " " + cle[3] + " " + cle[4] +
                      " " + cle[5] + ": " + obtenue + " au lieu de " + forme;
        }
        if (ExceptionsElision.contains(verbes[i]))
            EXPECT_FALSE(fautes.empty()) << verbes[i] << " is right: remove it from the exceptions";
        else
            EXPECT_TRUE(fautes.empty()) << verbes[i] << fautes;
    }
    RecordProperty("rows_right", std::to_string(justes) + "/" + std::to_string(lignes));
}

// A text refused exits with status 2 and "Verbe invalide", writing nothing; a text accepted is
// conjugated as the verb it stands for (blanks around it removed). The texts come on standard
// input, where "-" is a text like any other.
TEST(VerbesTapes, TextsThatAreOrAreNotVerbs) {
    // expected, text, verb kept, remark
    const std::vector<Ligne> cas = LignesFixture("verbes_refuses.txt");
    ASSERT_GT(cas.size(), 50u);
    for (const Ligne& c : cas) {
        ASSERT_EQ(c.size(), 4u);
        const std::string& saisie = c[1];
        SCOPED_TRACE("«" + saisie + "»: " + c[3]);
        const Execution e = Executer({"formes", "--temps", "simples", "-"}, saisie + "\n");
        if (c[0] == "refusé") {
            EXPECT_EQ(e.statut, 2);
            EXPECT_NE(e.erreurs.find(": Verbe invalide : "), std::string::npos) << e.erreurs;
            EXPECT_EQ(e.sortie, "");
        } else {
            ASSERT_EQ(c[0], "accepté");
            EXPECT_EQ(e.statut, 0) << e.erreurs;
            EXPECT_NE(e.sortie, "");
            EXPECT_EQ(e.sortie, Executer({"formes", "--temps", "simples", c[2]}).sortie);
        }
    }
}

}  // namespace
