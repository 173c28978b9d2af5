// Verbs typed by the user that are not in the list, checked against forms written from French
// grammar (fixtures/verbes_tapes.tsv), and texts that are or are not verbs
// (fixtures/verbes_refuses.txt).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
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

// The six fields that name a form, tab-separated as in the output: voice, mood, tense, number,
// person, gender; and the form.
struct LigneForme {
    std::string_view cle;
    std::string_view forme;
};

LigneForme Couper(std::string_view ligne, std::size_t champsCle) {
    std::size_t fin = 0;
    for (std::size_t n = 0; n < champsCle && fin != std::string_view::npos; ++n)
        fin = ligne.find('\t', n == 0 ? 0 : fin + 1);
    if (fin == std::string_view::npos) return {ligne, {}};
    return {ligne.substr(0, fin), ligne.substr(fin + 1)};
}

// The output of "formes" for several verbs in a row, cut at each verb; the views point into
// `sortie`. Within a verb the tables follow each other by voice, then simple before compound
// tenses, then masculine before feminine; a table that does not come after the one before
// begins the next verb.
std::vector<std::map<std::string_view, std::string_view>> DecouperParVerbe(
    std::string_view sortie) {
    std::vector<std::map<std::string_view, std::string_view>> verbes;
    int precedent = -1;
    for (std::size_t fin; (fin = sortie.find('\n')) != std::string_view::npos;
         sortie.remove_prefix(fin + 1)) {
        const std::string_view ligne = sortie.substr(0, fin);
        const LigneForme l = Couper(ligne, 6);
        if (l.forme.find('\t') != std::string_view::npos || l.cle.size() == ligne.size()) {
            ADD_FAILURE() << "not a line of 7 fields: " << ligne;
            continue;
        }
        if (Couper(Couper(ligne, 1).forme, 1).cle == "infinitif") {
            const Ligne champs = Champs(std::string(l.cle)).front();
            const int voix = champs[0] == "actif" ? 0 : champs[0] == "passif" ? 1 : 2;
            const int composes = champs[2] == "présent" ? 0 : 1;
            const int feminin = champs[5] == "féminin" ? 1 : 0;
            const int rang = voix * 4 + composes * 2 + feminin;
            if (rang <= precedent || verbes.empty()) verbes.emplace_back();
            precedent = rang;
        }
        verbes.back().emplace(l.cle, l.forme);
    }
    return verbes;
}

TEST(VerbesTapes, EveryFormOfTheFixture) {
    // verb, voice, mood, tense, number, person, gender, form; the rows of a verb are together
    std::vector<std::string> verbes;
    std::vector<std::vector<std::pair<std::string, std::string>>> attendues;
    const std::vector<std::string> fixture = Lignes(LireFichier(Fixtures + "/verbes_tapes.tsv"));
    ASSERT_GT(fixture.size(), 1u);
    for (auto it = fixture.begin() + 1; it != fixture.end(); ++it) {
        const LigneForme verbe = Couper(*it, 1);
        const LigneForme l = Couper(verbe.forme, 6);
        ASSERT_FALSE(l.forme.empty()) << *it;
        if (verbes.empty() || verbes.back() != verbe.cle) {
            verbes.emplace_back(verbe.cle);
            attendues.emplace_back();
        }
        attendues.back().emplace_back(l.cle, l.forme);
    }
    ASSERT_GT(verbes.size(), 600u);

    std::string entree;
    for (const std::string& v : verbes) entree += v + "\n";
    const Execution e = Executer({"formes", "-"}, entree);
    ASSERT_EQ(e.statut, 0) << e.erreurs;
    EXPECT_EQ(e.erreurs, "");
    const auto obtenues = DecouperParVerbe(e.sortie);
    ASSERT_EQ(obtenues.size(), verbes.size());

    for (std::size_t i = 0; i < verbes.size(); ++i) {
        std::string fautes;
        for (const auto& [cle, forme] : attendues[i]) {
            const auto trouvee = obtenues[i].find(cle);
            const std::string obtenue(trouvee == obtenues[i].end() ? "(absente)" : trouvee->second);
            if (obtenue != forme) fautes += "\n  " + cle + ": " + obtenue + " au lieu de " + forme;
        }
        EXPECT_TRUE(fautes.empty()) << verbes[i] << fautes;
    }
}

// Refused texts exit with status 2, each told "Verbe invalide", and write nothing; accepted
// texts are conjugated as the verbs they stand for (blanks around them removed). The texts come
// on standard input, where "-" is a text like any other.
TEST(VerbesTapes, TextsThatAreOrAreNotVerbs) {
    // expected, text, verb kept, remark
    std::string refuses;
    std::string acceptes;
    std::string retenus;
    std::vector<std::string> textesRefuses;
    for (const Ligne& c : LignesFixture("verbes_refuses.txt")) {
        ASSERT_EQ(c.size(), 4u);
        if (c[0] == "refusé") {
            refuses += c[1] + "\n";
            textesRefuses.push_back(c[1]);
        } else {
            ASSERT_EQ(c[0], "accepté");
            acceptes += c[1] + "\n";
            retenus += c[2] + "\n";
        }
    }
    ASSERT_GT(textesRefuses.size(), 30u);
    ASSERT_GT(retenus.size(), 20u);

    const std::vector<std::string> simples{"formes", "--temps", "simples", "-"};
    const Execution refus = Executer(simples, refuses);
    EXPECT_EQ(refus.statut, 2);
    EXPECT_EQ(refus.sortie, "");
    for (const std::string& texte : textesRefuses)
        EXPECT_NE(refus.erreurs.find("conjer-cli: " + texte + ": Verbe invalide : "),
                  std::string::npos)
            << "«" << texte << "» is not refused";
    EXPECT_EQ(Lignes(refus.erreurs).size(), textesRefuses.size()) << refus.erreurs;

    const Execution acceptation = Executer(simples, acceptes);
    EXPECT_EQ(acceptation.statut, 0) << acceptation.erreurs;
    EXPECT_EQ(acceptation.erreurs, "");
    const Execution reference = Executer(simples, retenus);
    ASSERT_EQ(reference.statut, 0) << reference.erreurs;
    EXPECT_EQ(acceptation.sortie, reference.sortie);
}

}  // namespace
