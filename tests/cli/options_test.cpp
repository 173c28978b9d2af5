// The conjugation options and the unknown-verb answers of conjer-cli: --auxiliaire-avoir,
// --orthographe, --h-aspire, --pronom-indirect, and a voice the verb does not have.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "executer.h"

namespace {

// The form of the line with these six first fields, or "?" when there is none.
std::string Forme(const std::string& sortie, const Ligne& cle) {
    for (const Ligne& l : Champs(sortie))
        if (l.size() == 7 && std::equal(cle.begin(), cle.end(), l.begin())) return l[6];
    return "?";
}

struct CasOption {
    std::vector<std::string> arguments;  // after "formes"
    Ligne cle;
    std::string attendue;
};

TEST(OptionsCli, FormesFollowTheOptions) {
    const Ligne PasseComposeElle{"actif",     "indicatif",   "passé composé",
                                 "singulier", "3e personne", "féminin"};
    const Ligne Present1{"actif", "indicatif", "présent", "singulier", "1ère personne", "masculin"};
    const Ligne Futur1{"actif",     "indicatif",     "futur simple",
                       "singulier", "1ère personne", "masculin"};
    const Ligne PronominalPasseElles{"pronominal", "indicatif",   "passé composé",
                                     "pluriel",    "3e personne", "féminin"};
    const std::vector<CasOption> cas{
        {{"monter"}, PasseComposeElle, "elle est montée"},
        {{"--auxiliaire-avoir", "monter"}, PasseComposeElle, "elle a monté"},
        {{"--auxiliaire-avoir", "arriver"}, PasseComposeElle, "elle est arrivée"},
        {{"céder"}, Futur1, "je cèderai"},
        {{"--orthographe", "1990", "céder"}, Futur1, "je cèderai"},
        {{"--orthographe", "traditionnelle", "céder"}, Futur1, "je céderai"},
        {{"épeler"}, Present1, "j'épèle"},
        {{"--orthographe", "traditionnelle", "épeler"}, Present1, "j'épelle"},
        {{"--orthographe", "traditionnelle", "geler"}, Present1, "je gèle"},
        {{"hacker"}, Present1, "j'hacke"},
        {{"--h-aspire", "hacker"}, Present1, "je hacke"},
        {{"se textoter"}, PronominalPasseElles, "elles se sont textotées"},
        {{"--pronom-indirect", "se textoter"}, PronominalPasseElles, "elles se sont textoté"},
        {{"se ressembler"}, PronominalPasseElles, "elles se sont ressemblé"},
        {{"se parler"}, PronominalPasseElles, "elles se sont parlé"},
        {{"Aimer"}, Present1, "j'aime"},
    };
    for (const CasOption& c : cas) {
        std::vector<std::string> arguments{"formes"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const Execution e = Executer(arguments);
        SCOPED_TRACE(arguments.back());
        ASSERT_EQ(e.statut, 0) << e.erreurs;
        EXPECT_EQ(Forme(e.sortie, c.cle), c.attendue);
    }
}

TEST(OptionsCli, TableauFollowsTheOptions) {
    const Execution avoir = Executer(
        {"tableau", "--temps", "composés", "--genre", "féminin", "--auxiliaire-avoir", "monter"});
    ASSERT_EQ(avoir.statut, 0) << avoir.erreurs;
    EXPECT_NE(avoir.sortie.find("elle a mont"), std::string::npos) << avoir.sortie;
    EXPECT_EQ(avoir.sortie.find("elle est mont"), std::string::npos) << avoir.sortie;
    const Execution traditionnelle =
        Executer({"tableau", "--orthographe", "traditionnelle", "--sans-separation", "céder"});
    ASSERT_EQ(traditionnelle.statut, 0) << traditionnelle.erreurs;
    EXPECT_NE(traditionnelle.sortie.find("je céderai"), std::string::npos);
    EXPECT_EQ(traditionnelle.sortie.find("je cèderai"), std::string::npos);
}

// The drill files give the form the options choose as the answer; the questions stay the same.
TEST(OptionsCli, ExercicesAnswerAsTheOptionsChoose) {
    const std::vector<std::string> base{"exercices",   "300",       "--graine",   "3",
                                        "--verbes",    "reguliers", "--temps",    "composés",
                                        "--questions", "-",         "--reponses", "-"};
    std::vector<std::string> avecAvoir = base;
    avecAvoir.push_back("--auxiliaire-avoir");
    const Execution etre = Executer(base);
    const Execution avoir = Executer(avecAvoir);
    ASSERT_EQ(etre.statut, 0) << etre.erreurs;
    ASSERT_EQ(avoir.statut, 0) << avoir.erreurs;
    const std::vector<std::string> lignesEtre = Lignes(etre.sortie);
    const std::vector<std::string> lignesAvoir = Lignes(avoir.sortie);
    ASSERT_EQ(lignesEtre.size(), lignesAvoir.size());
    int changees = 0;
    for (std::size_t i = 0; i < lignesEtre.size(); ++i) {
        const std::string& e = lignesEtre[i];
        const std::string& a = lignesAvoir[i];
        const std::size_t fin = e.find(": ");
        // The question is the same; only the answers of the verbs with two auxiliaries change.
        ASSERT_EQ(e.substr(0, fin), a.substr(0, a.find(": ")));
        if (e == a) continue;
        ++changees;
        EXPECT_TRUE(e.starts_with("monter") || e.starts_with("remonter") ||
                    e.starts_with("passer") || e.starts_with("repasser") ||
                    e.starts_with("rentrer") || e.starts_with("retourner") ||
                    e.starts_with("entrer") || e.starts_with("demeurer"))
            << e;
        EXPECT_EQ(a.find("ée"), std::string::npos) << a;
        EXPECT_EQ(a.find("és"), std::string::npos) << a;
    }
    EXPECT_GT(changees, 0);
}

TEST(OptionsCli, AWrongSpellingValueIsAUsageError) {
    const Execution e = Executer({"formes", "--orthographe", "ancienne", "céder"});
    EXPECT_EQ(e.statut, 64);
    EXPECT_NE(e.erreurs.find("orthographe"), std::string::npos) << e.erreurs;
    EXPECT_EQ(e.sortie, "");
}

// A voice the verb does not have is said, and the command fails; the verbs that have it are
// still written.
TEST(OptionsCli, AVoiceTheVerbDoesNotHave) {
    struct Cas {
        std::vector<std::string> arguments;
        std::string message;
    };
    const std::vector<Cas> cas{
        {{"--voix", "actif", "se laver"},
         "conjer-cli: se laver: un verbe pronominal ne se conjugue qu'à la voix pronominale\n"},
        {{"--voix", "passif", "arriver"},
         "conjer-cli: arriver: ce programme ne propose pas la voix passive pour ce verbe\n"},
        {{"--voix", "pronominal", "arriver"},
         "conjer-cli: arriver: ce programme ne propose pas la voix pronominale pour ce verbe\n"},
        {{"--voix", "passif,pronominal", "arriver"},
         "conjer-cli: arriver: ce verbe ne se conjugue à aucune des voix demandées\n"},
    };
    for (const Cas& c : cas) {
        std::vector<std::string> arguments{"formes"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const Execution e = Executer(arguments);
        SCOPED_TRACE(arguments.back());
        EXPECT_EQ(e.statut, 2);
        EXPECT_EQ(e.erreurs, c.message);
        EXPECT_EQ(e.sortie, "");
    }
    const Execution deux = Executer({"formes", "--voix", "passif", "aimer", "arriver"});
    EXPECT_EQ(deux.statut, 2);
    EXPECT_FALSE(deux.sortie.empty());
}

}  // namespace
