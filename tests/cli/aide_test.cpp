// The help of conjer-cli follows the language of the locale, as its messages do: the texts are
// English under an English locale, with the option names, the command names and the values the
// user types left French; they are French otherwise.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "executer.h"

namespace {

const std::vector<std::string> Anglais{"LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LANG=en_US.UTF-8"};
const std::vector<std::string> Francais{"LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LANG=fr_FR.UTF-8"};

const std::vector<std::string> NomsCommandes{"formes",  "tableau",  "exercices", "profils",
                                             "progres", "revision", "corriger",  "classe"};

// Words of the French help that only an untranslated text would show in English.
const std::vector<std::string> MotsFrancais{
    "Utilisation", "Commandes",  "verbe ",         "fichier", "FICHIER",
    "LISTE",       "par défaut", "Statut",         "sortie",  "Autres options",
    "l'élève",     " les ",      " des ",          " une ",   "options de sélection",
    "DOSSIER",     "RÉPONSE",    "Verbes absents", "au plus", "tirage"};

// What the user types, which stays as it is in both languages.
const std::vector<std::string> ValeursSaisies{"--voix actif|passif|pronominal",
                                              "reguliers,aller,envoyer,cer,e_er,ger,eler,ayer",
                                              "--orthographe 1990|traditionnelle",
                                              "--nature impersonnel|pronominal|ordinaire",
                                              "indicatif,subjonctif,autres",
                                              "j'épelle, je céderai",
                                              "elles se sont parlé",
                                              "conjer-cli exercices N [options] --questions "};

std::string Aide(const std::vector<std::string>& environnement,
                 const std::vector<std::string>& arguments) {
    const Execution e = ExecuterDans(environnement, false, arguments, "", "");
    EXPECT_EQ(e.statut, 0) << e.erreurs;
    EXPECT_EQ(e.erreurs, "");
    return e.sortie;
}

std::set<std::string> Options(const std::string& texte) {
    static const std::regex option("--[a-z][a-z-]*");
    return {std::sregex_token_iterator(texte.begin(), texte.end(), option),
            std::sregex_token_iterator()};
}

TEST(ConjerCliAide, EnglishUnderAnEnglishLocale) {
    const std::string francais = Aide(Francais, {"--help"});
    const std::string anglais = Aide(Anglais, {"--help"});
    EXPECT_NE(anglais.find("Usage: conjer-cli COMMAND [options] ARGUMENTS\n"), std::string::npos);
    EXPECT_NE(anglais.find("\nCommands:\n"), std::string::npos);
    for (const std::string& mot : MotsFrancais) {
        EXPECT_NE(francais.find(mot), std::string::npos) << mot;
        EXPECT_EQ(anglais.find(mot), std::string::npos) << mot;
    }
    for (const std::string& valeur : ValeursSaisies) {
        EXPECT_NE(francais.find(valeur), std::string::npos) << valeur;
        EXPECT_NE(anglais.find(valeur), std::string::npos) << valeur;
    }
    EXPECT_EQ(Options(anglais), Options(francais));
    EXPECT_GE(Options(anglais).size(), 20u);
    for (const std::string& commande : NomsCommandes) {
        EXPECT_NE(anglais.find("\nconjer-cli " + commande + " "), std::string::npos) << commande;
        EXPECT_EQ(Aide(Anglais, {commande, "--help"}), anglais) << commande;
    }
}

TEST(ConjerCliAide, FrenchOtherwise) {
    const std::string francais = Aide(Francais, {"--help"});
    EXPECT_NE(francais.find("Utilisation : conjer-cli COMMANDE [options] ARGUMENTS\n"),
              std::string::npos);
    EXPECT_NE(francais.find("\nStatut de sortie : 0 si tous les verbes ont été conjugués"),
              std::string::npos);
    // The C locale, a language the program does not have, or no locale at all: French.
    EXPECT_EQ(Aide({"LANGUAGE=en", "LC_ALL=C", "LANG=en_US.UTF-8"}, {"--help"}), francais);
    EXPECT_EQ(Aide({"LANGUAGE=", "LC_ALL=de_DE.UTF-8"}, {"--help"}), francais);
    EXPECT_EQ(
        Aide({"-u", "LANGUAGE", "-u", "LC_ALL", "-u", "LC_MESSAGES", "-u", "LANG"}, {"--help"}),
        francais);
    for (const std::string& commande : NomsCommandes)
        EXPECT_EQ(Aide(Francais, {commande, "--help"}), francais) << commande;
}

}  // namespace
