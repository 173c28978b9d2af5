// conjer-cli corriger: an answer to a drill question checked and explained.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "executer.h"

namespace {

Execution Corriger(const std::string& question, const std::string& reponse,
                   std::vector<std::string> autres = {}) {
    std::vector<std::string> arguments{"corriger", "--question", question, "--reponse", reponse};
    arguments.insert(arguments.end(), autres.begin(), autres.end());
    return Executer(arguments);
}

TEST(CorrigerCli, RightAnswerIsJuste) {
    for (const auto& [question, reponse] : std::vector<std::pair<std::string, std::string>>{
             {"aimer, indicatif présent, 1ère pers sg", "j'aime"},
             {"aimer, passé composé, 3e pers sg, forme interrogative", "a-t-il aimé?"},
             {"se laver, indicatif passé composé, 3e pers pl, fém, forme négative",
              "elles ne se sont pas lavées"},
             {"payer, indicatif présent, 1ère pers sg", "je paie"},
             // The forms a drill accepts as well: the -ayer verbs keep their y or not, the
             // typographic apostrophe is the straight one, and "1re" reads as "1ère".
             {"payer, indicatif présent, 3e pers sg", "il paye"},
             {"essayer, indicatif futur simple, 1ère pers sg", "j'essayerai"},
             {"balayer, subjonctif présent, 3e pers pl", "qu'ils balayent"},
             {"aimer, subjonctif présent, 1re pers sg", "que j’aime"},
             {"aimer, infinitif passé, forme négative", "n'avoir pas aimé"}}) {
        const Execution r = Corriger(question, reponse);
        EXPECT_EQ(r.statut, 0) << r.erreurs;
        EXPECT_EQ(r.sortie, "juste\n") << question;
    }
}

// The options that change a form change what is right, as they do in a drill; the forms of the
// other spelling and of the other auxiliary stay accepted.
TEST(CorrigerCli, JudgesUnderTheOptionsAsTheDrillsDo) {
    const std::vector<std::tuple<std::string, std::string, std::vector<std::string>, std::string>>
        cas{
            {"céder, indicatif futur simple, 1ère pers sg", "je cèderai", {}, "juste\n"},
            {"céder, indicatif futur simple, 1ère pers sg", "je céderai", {}, "juste\n"},
            {"céder, indicatif futur simple, 1ère pers sg",
             "je céderai",
             {"--orthographe", "traditionnelle"},
             "juste\n"},
            {"protéger, indicatif futur simple, 1ère pers sg", "je protégerai", {}, "juste\n"},
            {"rapiécer, conditionnel présent, 3e pers sg", "il rapiécerait", {}, "juste\n"},
            {"monter, indicatif passé composé, 3e pers pl, fém",
             "elles sont montées",
             {},
             "juste\n"},
            {"monter, indicatif passé composé, 3e pers pl, fém",
             "elles ont monté",
             {"--auxiliaire-avoir"},
             "juste\n"},
        };
    for (const auto& [question, reponse, options, attendu] : cas) {
        const Execution r = Corriger(question, reponse, options);
        EXPECT_EQ(r.statut, 0) << r.erreurs;
        EXPECT_EQ(r.sortie, attendu) << question << " : " << reponse;
    }
    const Execution faux = Corriger("monter, indicatif passé composé, 3e pers pl, fém",
                                    "elles ont montées", {"--auxiliaire-avoir"});
    EXPECT_EQ(faux.sortie.substr(0, faux.sortie.find('\n', 6)),
              "faux\ncorrection: elles ont monté");
}

TEST(CorrigerCli, WrongAnswerGivesCorrectionCodesAndSentences) {
    const Execution r = Corriger("aller, passé composé, 3e pers sg", "il a allé");
    EXPECT_EQ(r.statut, 0) << r.erreurs;
    EXPECT_EQ(r.sortie,
              "faux\n"
              "correction: il est allé\n"
              "diagnostic: auxiliaire\n"
              "aller se conjugue avec être aux temps composés : il est allé.\n");
    const Execution deux = Corriger("manger, indicatif présent, 1ère pers pl", "Nous mangons");
    EXPECT_EQ(deux.statut, 0);
    const std::vector<std::string> lignes = Lignes(deux.sortie);
    ASSERT_EQ(lignes.size(), 5u) << deux.sortie;
    EXPECT_EQ(lignes[0], "faux");
    EXPECT_EQ(lignes[1], "correction: nous mangeons");
    EXPECT_EQ(lignes[2], "diagnostic: orthographe,majuscules");
    EXPECT_EQ(lignes[3], "manger garde un e après le g devant a et o : nous mangeons.");
}

// Both spellings of an -ayer verb are right; the option chooses the one the correction shows.
TEST(CorrigerCli, TheOptionsOfTheDrillChangeTheExpectedAnswer) {
    for (const std::vector<std::string>& options : {std::vector<std::string>{}, {"--garder-y"}})
        EXPECT_EQ(Corriger("payer, indicatif présent, 1ère pers sg", "je paye", options).sortie,
                  "juste\n");
    EXPECT_EQ(Lignes(Corriger("payer, indicatif présent, 3e pers pl", "ils zzz").sortie).at(1),
              "correction: ils paient");
    EXPECT_EQ(
        Lignes(Corriger("payer, indicatif présent, 3e pers pl", "ils zzz", {"--garder-y"}).sortie)
            .at(1),
        "correction: ils payent");
}

TEST(CorrigerCli, BothFormsOfAVerbThatHasTwoAreRight) {
    for (const std::string reponse : {"je m'assieds", "je m'assois"})
        EXPECT_EQ(Corriger("s'assoir, indicatif présent, 1ère pers sg", reponse).sortie, "juste\n")
            << reponse;
    EXPECT_EQ(Corriger("prendre, indicatif présent, 3e pers pl", "ils prennent").sortie, "juste\n");
    EXPECT_EQ(
        Lignes(Corriger("prendre, indicatif présent, 3e pers pl", "ils prendent").sortie).at(0),
        "faux");
}

TEST(CorrigerCli, UnreadableQuestionIsStatusTwoWithAFrenchMessage) {
    for (const std::string question :
         {"", "aimer", "zorglubter, indicatif présent, 1ère pers sg",
          "aimer, subjonctif présent, 1ère pers sg, forme interrogative"}) {
        const Execution r = Corriger(question, "x");
        EXPECT_EQ(r.statut, 2) << question;
        EXPECT_EQ(r.sortie, "");
        EXPECT_NE(r.erreurs.find("question illisible"), std::string::npos) << r.erreurs;
    }
}

TEST(CorrigerCli, MissingQuestionOrAnswerIsAUsageError) {
    EXPECT_EQ(Executer({"corriger", "--question", "aimer, indicatif présent, 1ère pers sg"}).statut,
              64);
    EXPECT_EQ(Executer({"corriger", "--reponse", "j'aime"}).statut, 64);
}

}  // namespace
