// Runs the built conjer-cli on the program's data files and checks its output, messages and
// exit statuses; the table layout is also checked through the rendering function itself.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "executer.h"
#include "rendutableau.h"
#include "text/utf8.h"

namespace {

namespace fs = std::filesystem;

// The form of the line with these six first fields, or "?" when there is none.
std::string Forme(const std::vector<Ligne>& lignes, const Ligne& cle) {
    for (const Ligne& l : lignes) {
        if (l.size() == 7 && std::equal(cle.begin(), cle.end(), l.begin())) return l[6];
    }
    return "?";
}

// A copy of the program's data in a temporary folder of the test's own, removed at the end.
struct CopieDonnees {
    fs::path chemin;
    explicit CopieDonnees(const std::string& nom)
        : chemin(fs::temp_directory_path() / (nom + "_" + std::to_string(::getpid()))) {
        fs::remove_all(chemin);
        fs::copy(CONJER_DATA_DIR, chemin);
    }
    ~CopieDonnees() { fs::remove_all(chemin); }
    // Appends a line too long for the model-file reader.
    void AllongerFichier(const std::string& fichier) const {
        std::ofstream(chemin / fichier, std::ios::binary | std::ios::app)
            << "\nP99=" << std::string(5000, 'x') << "\n";
    }
};

TEST(ConjerCli, FormesLinesAndLabels) {
    Execution e = Executer(
        {"formes", "--voix", "actif", "--temps", "simples", "--genre", "masculin", "aimer"});
    ASSERT_EQ(e.statut, 0) << e.erreurs;
    EXPECT_EQ(e.erreurs, "");
    auto lignes = Champs(e.sortie);
    ASSERT_EQ(lignes.size(), 48u);
    for (const Ligne& l : lignes) EXPECT_EQ(l.size(), 7u);
    EXPECT_EQ(lignes[0], (Ligne{"actif", "infinitif", "présent", "-", "-", "masculin", "aimer"}));
    EXPECT_EQ(lignes[1], (Ligne{"actif", "participe", "présent", "-", "-", "masculin", "aimant"}));
    EXPECT_EQ(lignes[2], (Ligne{"actif", "participe", "passé", "-", "-", "masculin", "aimé"}));
    EXPECT_EQ(lignes[3], (Ligne{"actif", "impératif", "présent", "singulier", "2e personne",
                                "masculin", "aime"}));
    EXPECT_EQ(lignes[4][6], "aimons");
    EXPECT_EQ(lignes[5][6], "aimez");
    EXPECT_EQ(lignes[6], (Ligne{"actif", "indicatif", "présent", "singulier", "1ère personne",
                                "masculin", "j'aime"}));
    EXPECT_EQ(Forme(lignes,
                    {"actif", "indicatif", "passé simple", "pluriel", "1ère personne", "masculin"}),
              "nous aimâmes");
    EXPECT_EQ(Forme(lignes, {"actif", "indicatif", "conditionnel présent", "pluriel", "3e personne",
                             "masculin"}),
              "ils aimeraient");
    EXPECT_EQ(lignes.back(), (Ligne{"actif", "subjonctif", "imparfait", "pluriel", "3e personne",
                                    "masculin", "qu'ils aimassent"}));
}

TEST(ConjerCli, FormesEveryVoiceTenseAndGender) {
    Execution e = Executer({"formes", "aimer"});
    ASSERT_EQ(e.statut, 0) << e.erreurs;
    auto lignes = Champs(e.sortie);
    // three voices, each with 48 simple and 47 compound cells in both genders
    EXPECT_EQ(lignes.size(), 3u * 2u * (48u + 47u));
    EXPECT_EQ(Forme(lignes, {"actif", "infinitif", "passé", "-", "-", "masculin"}), "avoir aimé");
    EXPECT_EQ(Forme(lignes, {"actif", "participe", "passé composé", "-", "-", "masculin"}),
              "ayant aimé");
    EXPECT_EQ(Forme(lignes, {"passif", "indicatif", "futur antérieur", "singulier", "2e personne",
                             "féminin"}),
              "tu auras été aimée");
    EXPECT_EQ(Forme(lignes, {"pronominal", "infinitif", "présent", "-", "-", "masculin"}),
              "s'aimer");
    EXPECT_EQ(Forme(lignes,
                    {"pronominal", "impératif", "présent", "singulier", "2e personne", "masculin"}),
              "aime-toi");
    EXPECT_EQ(Forme(lignes, {"pronominal", "participe", "passé", "-", "-", "masculin"}), "n/a");
    for (const Ligne& l : lignes) EXPECT_NE(l[2], "-") << "the compound participle cell \"-\"";
    // voice, tenses and gender in the window's order
    EXPECT_EQ(lignes[0][0], "actif");
    EXPECT_EQ(lignes[48][5], "féminin");
    EXPECT_EQ(lignes[96][2], "passé");
    EXPECT_EQ(lignes.back()[0], "pronominal");
}

TEST(ConjerCli, FormesFiltersAndMarks) {
    Execution e = Executer({"formes", "--voix=passif,pronominal", "--temps", "composés", "--genre",
                            "féminin", "--marques", "laver"});
    ASSERT_EQ(e.statut, 0) << e.erreurs;
    auto lignes = Champs(e.sortie);
    EXPECT_EQ(lignes.size(), 2u * 47u);
    for (const Ligne& l : lignes) {
        EXPECT_NE(l[0], "actif");
        EXPECT_EQ(l[5], "féminin");
    }
    EXPECT_EQ(Forme(lignes, {"pronominal", "indicatif", "passé composé", "singulier",
                             "1ère personne", "féminin"}),
              "je me suis lav--ée");
    EXPECT_EQ(
        Forme(lignes, {"passif", "impératif", "passé", "singulier", "2e personne", "féminin"}),
        "aie été lav--ée");
    EXPECT_EQ(
        Forme(lignes, {"pronominal", "impératif", "passé", "singulier", "2e personne", "féminin"}),
        "n/a");
}

// --forme gives the same lines in the sentence form asked for; "n/a" where it does not exist.
TEST(ConjerCli, FormesInEachSentenceForm) {
    const std::vector<std::string> filtres{"formes",  "--voix",  "actif,pronominal", "--temps",
                                           "simples", "--genre", "masculin"};
    const auto formes = [&](const std::string& forme, const std::string& verbe) {
        std::vector<std::string> arguments = filtres;
        if (!forme.empty()) arguments.insert(arguments.end(), {"--forme", forme});
        arguments.push_back(verbe);
        const Execution e = Executer(arguments);
        EXPECT_EQ(e.statut, 0) << e.erreurs;
        return Champs(e.sortie);
    };
    const auto affirmative = formes("", "aimer");
    EXPECT_EQ(formes("affirmative", "aimer"), affirmative);
    const auto negative = formes("négative", "aimer");
    ASSERT_EQ(negative.size(), affirmative.size());
    for (std::size_t i = 0; i < negative.size(); ++i)
        EXPECT_TRUE(
            std::equal(negative[i].begin(), negative[i].begin() + 6, affirmative[i].begin()));
    EXPECT_EQ(Forme(negative, {"actif", "infinitif", "présent", "-", "-", "masculin"}),
              "ne pas aimer");
    EXPECT_EQ(Forme(negative, {"actif", "participe", "passé", "-", "-", "masculin"}), "aimé");
    EXPECT_EQ(Forme(negative,
                    {"pronominal", "impératif", "présent", "singulier", "2e personne", "masculin"}),
              "ne t'aime pas");
    const auto interrogative = formes("interrogative", "aimer");
    EXPECT_EQ(Forme(interrogative,
                    {"actif", "indicatif", "présent", "singulier", "3e personne", "masculin"}),
              "aime-t-il ?");
    EXPECT_EQ(Forme(interrogative, {"pronominal", "indicatif", "présent", "singulier",
                                    "1ère personne", "masculin"}),
              "est-ce que je m'aime ?");
    EXPECT_EQ(Forme(interrogative,
                    {"actif", "subjonctif", "présent", "singulier", "1ère personne", "masculin"}),
              "n/a");
    EXPECT_EQ(Forme(formes("interrogative-négative", "s'en aller"),
                    {"pronominal", "indicatif", "présent", "singulier", "2e personne", "masculin"}),
              "ne t'en vas-tu pas ?");
}

TEST(ConjerCli, TableauInASentenceForm) {
    const Execution e = Executer(
        {"tableau", "--forme", "interrogative-négative", "--genre", "féminin", "se laver"});
    ASSERT_EQ(e.statut, 0) << e.erreurs;
    const auto lignes = Lignes(e.sortie);
    EXPECT_EQ(lignes[0],
              "Conjugaison du verbe \"se laver\" (forme interrogative-négative; féminin)");
    EXPECT_NE(e.sortie.find("ne te lav-es-tu pas ?"), std::string::npos) << e.sortie;
    EXPECT_NE(e.sortie.find("ne se lav-e-t-elle pas ?"), std::string::npos) << e.sortie;
    EXPECT_NE(e.sortie.find("-----"), std::string::npos) << e.sortie;

    const Execution n =
        Executer({"tableau", "--forme", "négative", "--temps", "composés", "aimer"});
    ASSERT_EQ(n.statut, 0) << n.erreurs;
    EXPECT_EQ(Lignes(n.sortie)[0], "Conjugaison du verbe \"aimer\" (forme négative)");
    EXPECT_NE(n.sortie.find("ne pas avoir aim-é"), std::string::npos) << n.sortie;
    EXPECT_NE(n.sortie.find("n'ayant pas aim-é"), std::string::npos) << n.sortie;
    EXPECT_NE(n.sortie.find("je n'ai pas aim-é"), std::string::npos) << n.sortie;
}

// The list of the verbs with an aspirated h decides every elision, the title's "se" included.
TEST(ConjerCli, AspiratedHFromTheDataFile) {
    const Execution e = Executer({"tableau", "se hisser"});
    ASSERT_EQ(e.statut, 0) << e.erreurs;
    EXPECT_EQ(Lignes(e.sortie)[0], "Conjugaison du verbe \"se hisser\"");
    EXPECT_NE(e.sortie.find("je me hiss-e"), std::string::npos) << e.sortie;
    const auto lignes = Champs(Executer({"formes", "--forme", "négative", "--voix", "actif",
                                         "--genre", "masculin", "--temps", "simples", "herser"})
                                   .sortie);
    EXPECT_EQ(
        Forme(lignes, {"actif", "indicatif", "présent", "singulier", "1ère personne", "masculin"}),
        "je ne herse pas");
}

TEST(ConjerCli, AMissingAspiratedHListIsAWarning) {
    const CopieDonnees copie("conjer_cli_sans_h");
    const fs::path& dossier = copie.chemin;
    fs::remove(dossier / "verbesHAspires.txt");
    const Execution e = Executer(
        {"formes", "--voix", "actif", "--temps", "simples", "--genre", "masculin", "hurler"}, "",
        dossier.string());
    ASSERT_EQ(e.statut, 0) << e.erreurs;
    EXPECT_NE(e.erreurs.find("avertissement : Le fichier \"verbesHAspires.txt\" est introuvable "
                             "ou illisible dans le dossier \"" +
                             dossier.string() + "\""),
              std::string::npos)
        << e.erreurs;
    EXPECT_EQ(Forme(Champs(e.sortie),
                    {"actif", "indicatif", "présent", "singulier", "1ère personne", "masculin"}),
              "j'hurle");
}

TEST(ConjerCli, WhatWasSkippedOfAModelFileIsAWarningGivenOnce) {
    const CopieDonnees copie("conjer_cli_modele");
    const fs::path& dossier = copie.chemin;
    copie.AllongerFichier("aimer.txt");
    const std::string q = (dossier / "q.txt").string(), r = (dossier / "r.txt").string();
    const std::vector<std::vector<std::string>> commandes = {
        {"formes", "--voix", "actif", "--temps", "simples", "aimer", "chanter"},
        {"exercices", "20", "--graine", "3", "--verbes", "reguliers", "--questions", q,
         "--reponses", r},
    };
    const std::string avertissement =
        "conjer-cli: avertissement : Problèmes dans le fichier "
        "\"aimer.txt\" (dossier \"" +
        dossier.string() + "\") :\n- 1 ligne de plus de 198 octets ignorée\n";
    for (const auto& commande : commandes) {
        const Execution e = Executer(commande, "", dossier.string());
        EXPECT_EQ(e.statut, 0) << e.erreurs;
        EXPECT_EQ(e.erreurs, avertissement) << commande.front();
    }
}

TEST(ConjerCli, AnAuxiliaryFileReadInPartOrWithoutItsFormsIsAWarning) {
    const CopieDonnees copie("conjer_cli_auxiliaires");
    const fs::path& dossier = copie.chemin;
    std::ofstream(dossier / "avoir.txt", std::ios::binary) << "[autre]\nP11=x\n";
    copie.AllongerFichier("être.txt");
    const Execution e = Executer({"formes", "--voix", "actif", "--temps", "simples", "aimer"}, "",
                                 dossier.string());
    EXPECT_EQ(e.statut, 0) << e.erreurs;
    EXPECT_NE(e.erreurs.find("conjer-cli: avertissement : Le fichier \"avoir.txt\" ne contient "
                             "pas les formes attendues dans le dossier \"" +
                             dossier.string() + "\""),
              std::string::npos)
        << e.erreurs;
    EXPECT_NE(e.erreurs.find("conjer-cli: avertissement : Problèmes dans le fichier \"être.txt\" "
                             "(dossier \"" +
                             dossier.string() + "\") :\n- 1 ligne de plus de 198 octets ignorée\n"),
              std::string::npos)
        << e.erreurs;
    EXPECT_EQ(Forme(Champs(e.sortie),
                    {"actif", "indicatif", "présent", "singulier", "1ère personne", "masculin"}),
              "j'aime");
}

TEST(ConjerCli, ImpersonalVerbIsMasculineOnly) {
    Execution e = Executer({"formes", "neiger"});
    ASSERT_EQ(e.statut, 0) << e.erreurs;
    auto lignes = Champs(e.sortie);
    EXPECT_EQ(lignes.size(), 48u + 47u);
    EXPECT_EQ(
        Forme(lignes, {"actif", "indicatif", "présent", "singulier", "3e personne", "masculin"}),
        "il neige");
    EXPECT_EQ(
        Forme(lignes, {"actif", "indicatif", "présent", "singulier", "1ère personne", "masculin"}),
        "n/a");
}

TEST(ConjerCli, VerbsFromStandardInput) {
    std::vector<std::string> filtres{"formes",  "--voix",  "actif",   "--temps",
                                     "simples", "--genre", "masculin"};
    auto avec = [&](std::string verbe) {
        auto a = filtres;
        a.push_back(std::move(verbe));
        return a;
    };
    Execution e = Executer(avec("-"), "aimer\r\nchanter\n\nse laver\n");
    // "se laver" has no active voice: it is told so, and the command fails.
    ASSERT_EQ(e.statut, 2) << e.erreurs;
    EXPECT_EQ(e.erreurs,
              "conjer-cli: se laver: un verbe pronominal ne se conjugue qu'à la voix "
              "pronominale\n");
    auto lignes = Champs(e.sortie);
    ASSERT_EQ(lignes.size(), 48u * 2u);
    EXPECT_EQ(lignes[0][6], "aimer");
    EXPECT_EQ(lignes[48][6], "chanter");
    EXPECT_EQ(Executer(avec("aimer")).sortie + Executer(avec("chanter")).sortie, e.sortie);
}

// The messages follow the locale; the forms stay French.
TEST(ConjerCli, MessagesFollowTheLocaleFormsStayFrench) {
    const std::vector<std::string> arguments{"formes",   "--voix",   "actif",
                                             "--temps",  "simples",  "--genre",
                                             "masculin", "prendres", "aimer"};
    const Execution anglais = ExecuterDans(
        {"LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LANG=en_GB.UTF-8"}, false, arguments);
    EXPECT_EQ(anglais.statut, 2);
    EXPECT_NE(anglais.erreurs.find("conjer-cli: prendres: Invalid verb: This verb is not in the "
                                   "program's list of verbs. Nearest verbs: prendre, pendre, "
                                   "rendre."),
              std::string::npos)
        << anglais.erreurs;
    const Execution francais = ExecuterDans(
        {"LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LANG=fr_FR.UTF-8"}, false, arguments);
    EXPECT_NE(francais.erreurs.find("prendres: Verbe invalide : Ce verbe n'est pas dans la liste "
                                    "des verbes du programme. Verbes proches : prendre, pendre, "
                                    "rendre."),
              std::string::npos)
        << francais.erreurs;
    // The C locale, or one of another language: French.
    const Execution c =
        ExecuterDans({"LANGUAGE=en", "LC_ALL=C", "LANG=en_GB.UTF-8"}, false, arguments);
    EXPECT_EQ(c.erreurs, francais.erreurs);
    const Execution allemand = ExecuterDans({"LANGUAGE=", "LC_ALL=de_DE.UTF-8"}, false, arguments);
    EXPECT_EQ(allemand.erreurs, francais.erreurs);
    EXPECT_EQ(anglais.sortie, francais.sortie);
    EXPECT_NE(anglais.sortie.find("j'aime"), std::string::npos);
}

TEST(ConjerCli, RefusedVerbsExitTwoAndTheOthersArePrinted) {
    Execution e = Executer({"formes", "--voix", "actif", "--temps", "simples", "--genre",
                            "masculin", "prendres", "aimer", "se arriver"});
    EXPECT_EQ(e.statut, 2);
    EXPECT_EQ(Champs(e.sortie).size(), 48u);
    EXPECT_NE(e.erreurs.find("prendres: Verbe invalide : Ce verbe n'est pas dans la liste des "
                             "verbes du programme. Verbes proches : prendre, pendre, rendre."),
              std::string::npos)
        << e.erreurs;
    EXPECT_NE(e.erreurs.find("se arriver: Verbe invalide : Ce programme ne propose pas la forme "
                             "pronominale du verbe arriver."),
              std::string::npos)
        << e.erreurs;
}

TEST(ConjerCli, PronominalForm) {
    Execution e = Executer({"formes", "--temps", "composés", "--genre", "masculin", "se laver"});
    ASSERT_EQ(e.statut, 0) << e.erreurs;
    auto lignes = Champs(e.sortie);
    EXPECT_EQ(lignes.size(), 47u);
    EXPECT_EQ(Forme(lignes, {"pronominal", "indicatif", "passé composé", "singulier",
                             "1ère personne", "masculin"}),
              "je me suis lavé");
}

// A verb that is not in the list gets what the unknown-verb dialog gives for the options: its
// warnings on standard error, in order, then the forms.
struct CasVerbeInconnu {
    const char* nom;
    std::vector<std::string> arguments;
    std::vector<std::string> avertissements;  // in this order; none at all when empty
    std::size_t lignes;
    Ligne cle;
    std::string forme;
};

TEST(ConjerCli, UnknownVerbGetsTheDialogsAttributes) {
    const std::vector<CasVerbeInconnu> cas{
        {"first state of the dialog: ordinary verb with avoir and both voices",
         {"--temps", "composés", "--genre", "masculin", "zozoter"},
         {},
         3 * 47,
         {"actif", "indicatif", "passé composé", "singulier", "1ère personne", "masculin"},
         "j'ai zozoté"},
        {"être alone: the dialog takes both voices away, with its two warnings in order",
         {"--auxiliaire", "être", "--temps", "composés", "--genre", "féminin", "zozoter"},
         {"avertissement : Sélection invalide : Les verbes conjugués avec être n'ont pas de "
          "passif! Voix passive désélectionnée.",
          "avertissement : Sélection invalide : Les verbes conjugués avec être n'ont pas de voix "
          "pronominale! Voix pronominale désélectionnée."},
         47,
         {"actif", "indicatif", "passé composé", "pluriel", "3e personne", "féminin"},
         "elles sont zozotées"},
        {"impersonal",
         {"--nature", "impersonnel", "--sans-passif", "--sans-pronominal", "--temps", "simples",
          "bruinoter"},
         {},
         48,
         {"actif", "indicatif", "présent", "singulier", "3e personne", "masculin"},
         "il bruinote"},
        {"a pronoun before an unknown verb makes it a pronominal verb",
         {"--temps", "simples", "--genre", "masculin", "se zozoter"},
         {},
         48,
         {"pronominal", "indicatif", "présent", "singulier", "1ère personne", "masculin"},
         "je me zozote"},
        {"a pronominal nature without the pronoun is refused by the dialog's rule",
         {"--nature", "pronominal", "--temps", "simples", "--genre", "masculin", "zozoter"},
         {"Le verbe zozoter n'est pas pronominal. Utilisez le pronom \"se\", s'il vous plaît."},
         3 * 48,
         {"actif", "indicatif", "présent", "singulier", "1ère personne", "masculin"},
         "je zozote"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        std::vector<std::string> arguments{"formes"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const Execution e = Executer(arguments);
        ASSERT_EQ(e.statut, 0) << e.erreurs;
        std::size_t depuis = 0;
        for (const std::string& avertissement : c.avertissements) {
            const std::size_t pos = e.erreurs.find(avertissement, depuis);
            ASSERT_NE(pos, std::string::npos) << avertissement << "\n" << e.erreurs;
            depuis = pos + avertissement.size();
        }
        if (c.avertissements.empty()) {
            EXPECT_EQ(e.erreurs, "");
        }
        const auto lignes = Champs(e.sortie);
        EXPECT_EQ(lignes.size(), c.lignes);
        EXPECT_EQ(Forme(lignes, c.cle), c.forme);
    }
}

TEST(ConjerCli, MissingDataIsADataError) {
    fs::path absent = fs::temp_directory_path() / "conjer_cli_absent_dossier";
    Execution e = Executer({"formes", "aimer"}, "", absent.string());
    EXPECT_EQ(e.statut, 1);
    EXPECT_NE(e.erreurs.find("verbesER.txt"), std::string::npos) << e.erreurs;
    EXPECT_NE(e.erreurs.find(absent.string()), std::string::npos) << e.erreurs;

    std::string sansModele = std::string(CONJER_CLI_FIXTURES) + "/sans_modele";
    e = Executer({"formes", "chanter"}, "", sansModele);
    EXPECT_EQ(e.statut, 1);
    EXPECT_NE(e.erreurs.find("aimer.txt"), std::string::npos) << e.erreurs;

    // avoir needs no model file
    e = Executer({"formes", "--temps", "simples", "avoir"}, "", sansModele);
    EXPECT_EQ(e.statut, 0) << e.erreurs;
}

TEST(ConjerCli, WithoutDataOptionTheDataAreFoundBesideOrInShareConjer) {
    struct Prefixe {
        fs::path chemin =
            fs::temp_directory_path() / ("conjer_cli_prefixe_" + std::to_string(::getpid()));
        Prefixe() { fs::remove_all(chemin); }
        ~Prefixe() { fs::remove_all(chemin); }
    } prefixe;
    const fs::path bin = prefixe.chemin / "bin";
    const fs::path share = prefixe.chemin / "share" / "conjer";
    fs::create_directories(bin);
    fs::copy_file(CONJER_CLI, bin / "conjer-cli");
    const std::string programme = (bin / "conjer-cli").string();

    Execution e = Executer({"tableau", "appeler"}, "", "", programme);
    EXPECT_EQ(e.statut, 1);
    const std::string cherches =
        "Dossiers cherchés, dans l'ordre :\n- " + bin.string() + "\n- " + share.string() + "\n";
    EXPECT_NE(e.erreurs.find(cherches), std::string::npos) << e.erreurs;

    fs::create_directories(share);
    fs::copy(CONJER_DATA_DIR, share, fs::copy_options::recursive);
    e = Executer({"tableau", "appeler"}, "", "", programme);
    EXPECT_EQ(e.statut, 0) << e.erreurs;
    EXPECT_EQ(e.sortie, Executer({"tableau", "appeler"}).sortie);
}

TEST(ConjerCli, UsageErrors) {
    EXPECT_EQ(Executer({"formes", "--voix", "moyen", "aimer"}).statut, 64);
    EXPECT_EQ(Executer({"formes", "--inconnue", "aimer"}).statut, 64);
    EXPECT_EQ(Executer({"conjuguer", "aimer"}).statut, 64);
    EXPECT_EQ(Executer({"tableau", "aimer", "chanter"}).statut, 64);
    EXPECT_EQ(Executer({"tableau", "--forme", "intérogative", "aimer"}).statut, 64);
    EXPECT_EQ(Executer({"formes", "--forme", "négative,interrogative", "aimer"}).statut, 64);
    Execution aide = Executer({"--help"}, "", "");
    EXPECT_EQ(aide.statut, 0);
    EXPECT_NE(aide.sortie.find("conjer-cli formes"), std::string::npos);
    for (const char* option :
         {"--forme affirmative|négative|interrogative|interrogative-négative", "--formes LISTE"})
        EXPECT_NE(aide.sortie.find(option), std::string::npos) << option;
}

// The character offset at which a text starts in a line.
std::size_t Colonne(const std::string& ligne, const std::string& texte) {
    auto pos = ligne.find(texte);
    if (pos == std::string::npos) return std::string::npos;
    return utf8::CharacterCount(std::string_view(ligne).substr(0, pos));
}

TEST(ConjerCli, TableauColumnsAlignOnCharacters) {
    Execution e = Executer({"tableau", "espérer"});
    ASSERT_EQ(e.statut, 0) << e.erreurs;
    EXPECT_EQ(e.sortie.find('\x1b'), std::string::npos) << "no colours into a pipe";
    auto lignes = Lignes(e.sortie);
    ASSERT_GT(lignes.size(), 20u);
    EXPECT_EQ(lignes[0], "Conjugaison du verbe \"espérer\"");
    auto ind = std::find(lignes.begin(), lignes.end(), "Indicatif");
    ASSERT_NE(ind, lignes.end());
    const std::string& libelles = *(ind + 1);
    std::size_t imparfait = Colonne(libelles, "imparfait");
    std::size_t passeSimple = Colonne(libelles, "passé simple");
    EXPECT_EQ(Colonne(*(ind + 2), "j'espér-ais"), imparfait);
    EXPECT_EQ(Colonne(*(ind + 2), "j'espér-ai "), passeSimple);
    EXPECT_EQ(Colonne(*(ind + 4), "il espér-ait"), imparfait);
    EXPECT_EQ(Colonne(*(ind + 7), "ils espèr-ent"), 0u);
    EXPECT_EQ(Colonne(*(ind + 7), "ils espér-aient"), imparfait);
    EXPECT_EQ(Colonne(*(ind + 7), "ils espér-èrent"), passeSimple);
    auto subj = std::find(lignes.begin(), lignes.end(), "Subjonctif");
    ASSERT_NE(subj, lignes.end());
    EXPECT_EQ(Colonne(*(subj + 1), "imparfait"), imparfait);
    EXPECT_EQ(Colonne(*(subj + 2), "que j'espér-asse"), imparfait);
    EXPECT_NE(e.sortie.find("espér-er"), std::string::npos);
    EXPECT_NE(e.sortie.find("j'espèr-e"), std::string::npos);

    Execution sans = Executer({"tableau", "--sans-separation", "espérer"});
    EXPECT_NE(sans.sortie.find("j'espère "), std::string::npos);
    EXPECT_EQ(sans.sortie.find("espér-"), std::string::npos);
}

TEST(ConjerCli, TableauVoiceAndGender) {
    Execution e = Executer(
        {"tableau", "--voix", "passif", "--temps", "composés", "--genre", "féminin", "aimer"});
    ASSERT_EQ(e.statut, 0) << e.erreurs;
    EXPECT_EQ(Lignes(e.sortie)[0], "Conjugaison du verbe \"aimer\" au passif (féminin)");
    EXPECT_NE(e.sortie.find("infinitif passé"), std::string::npos);
    EXPECT_EQ(e.sortie.find("participe passé  "), std::string::npos);
    EXPECT_NE(e.sortie.find("elle a été aim-ée"), std::string::npos);

    // The list gives arriver neither the passive nor the pronominal voice.
    for (const std::string voix : {"passive", "pronominale"}) {
        const Execution absente =
            Executer({"tableau", "--voix", voix == "passive" ? "passif" : "pronominal", "arriver"});
        EXPECT_EQ(absente.statut, 2);
        EXPECT_EQ(absente.erreurs, "conjer-cli: arriver: ce programme ne propose pas la voix " +
                                       voix + " pour ce verbe\n");
    }
    EXPECT_EQ(Executer({"tableau", "--genre", "féminin", "neiger"}).statut, 2);
    Execution pron = Executer({"tableau", "s'aimer"});
    ASSERT_EQ(pron.statut, 0) << pron.erreurs;
    EXPECT_EQ(Lignes(pron.sortie)[0], "Conjugaison du verbe \"s'aimer\"");
    EXPECT_NE(pron.sortie.find("je m'aim-e"), std::string::npos);
}

TEST(TexteTableau, TerminalColoursAndCharacterAlignment) {
    Tableau t;
    t.titre = "Conjugaison du verbe \"manger\"";
    t.libelles = LibellesTemps(TenseKind::Simple);
    auto positions = PositionsCellules(TenseKind::Simple);
    for (const auto& p : positions) {
        CelluleTableau c;
        c.position = p;
        c.texte = "x";
        t.cellules.push_back(c);
    }
    // indicative présent, first person plural; imparfait, first person singular
    t.cellules[6 + 3].texte = "nous mange-ons";
    t.cellules[6 + 3].couleur = CouleurCellule::Orange;
    t.cellules[6 + 6].texte = "je mange-ais";
    t.cellules[6 + 6].couleur = CouleurCellule::Orange;
    t.cellules[6 + 0].texte = "j'élève";
    t.cellules[6 + 1].couleur = CouleurCellule::Rouge;

    // Without a word from the terminal, the shades for a dark background; the light ones when
    // it says its background is white.
    unsetenv("COLORFGBG");
    std::string couleurs = TexteTableau(t, true);
    EXPECT_NE(couleurs.find("\x1b[38;2;255;166;87mnous mange-ons\x1b[0m"), std::string::npos);
    EXPECT_NE(couleurs.find("\x1b[38;2;255;123;114mx\x1b[0m"), std::string::npos);
    setenv("COLORFGBG", "0;15", 1);
    const std::string clair = TexteTableau(t, true);
    unsetenv("COLORFGBG");
    EXPECT_NE(clair.find("\x1b[38;2;163;82;0mnous mange-ons\x1b[0m"), std::string::npos);
    EXPECT_NE(clair.find("\x1b[38;2;192;0;0mx\x1b[0m"), std::string::npos);

    auto lignes = Lignes(TexteTableau(t, false));
    auto ind = std::find(lignes.begin(), lignes.end(), "Indicatif");
    ASSERT_NE(ind, lignes.end());
    // "nous mange-ons" is the widest text of the first column: 14 characters and 2 blanks
    EXPECT_EQ(Colonne(*(ind + 1), "imparfait"), 16u);
    EXPECT_EQ(Colonne(*(ind + 2), "je mange-ais"), 16u);
    // "j'élève" takes 7 characters but 9 bytes: the next column starts 2 bytes further
    EXPECT_TRUE((ind + 2)->starts_with("j'élève"));
    EXPECT_EQ((ind + 2)->find("je mange-ais"), 18u);
}

}  // namespace

// Under an English locale every mistake in the command line is told in English: the first line
// of the standard error for a table of wrong command lines.
TEST(ConjerCli, MistakesAreToldInEnglishUnderAnEnglishLocale) {
    const std::vector<std::string> anglais{
        "LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LANG=en_US.UTF-8"};
    const std::vector<std::pair<std::vector<std::string>, std::string>> cas{
        {{"foo"}, "unknown command: \"foo\" (see \"conjer-cli --help\")"},
        {{"formes"}, "formes: no verb given"},
        {{"formes", "--bidule"}, "unknown option: --bidule"},
        {{"formes", "--orthographe", "x", "aimer"},
         "invalid value for --orthographe: \"x\" (possible values: 1990, traditionnelle)"},
        {{"formes", "--voix", "passif", "venir"},
         "venir: this program does not offer the passive voice for this verb"},
        {{"tableau", "aimer", "chanter"}, "tableau: give one verb only"},
        {{"corriger"}, "corriger: --question QUESTION and --reponse ANSWER are required"},
        {{"corriger", "--question", "x", "--reponse", "y"},
         "unreadable question: \"x\". Write it as the exercise files write it, for example "
         "\"aimer, indicatif présent, 1ère pers sg\"."},
        {{"exercices", "x"}, "exercices: \"x\" is not a valid whole number."},
        {{"exercices", "0", "--questions", "q", "--reponses", "r"},
         "exercices: the number of questions must be between 1 and 1000000"},
        {{"exercices", "3"},
         "exercices: --questions FILE and --reponses FILE are required (or "
         "--pdf FILE)"},
        {{"exercices", "3", "--type", "zz"}, "unknown kind of exercise: \"zz\""},
        {{"exercices", "3", "--modes", ""}, "the option --modes is empty"},
        {{"revision", "--retention", "2"}, "--retention needs a number from 0.5 to 0.99"},
        {{"revision", "--profil", ""}, "--profil needs a name"},
        {{"profils", "x"}, "profils: no argument is expected"},
        {{"dire"}, "dire: give the text to say"},
        {{"dire", "bonjour"}, "dire: --wav FILE is required"},
    };
    for (const auto& [arguments, message] : cas) {
        const Execution e = ExecuterDans(anglais, false, arguments);
        EXPECT_NE(e.statut, 0);
        EXPECT_EQ(Lignes(e.erreurs).empty() ? "" : Lignes(e.erreurs).front(),
                  "conjer-cli: " + message)
            << arguments.front();
    }
}
