// The readers of the data files on hostile files: they read within bounds, keep what a sound
// part of the file holds and report, in French, what they skipped.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/donneesdemarrage.h"
#include "data/modelfile.h"
#include "data/verbe.h"
#include "fichiershostiles.h"

namespace {

using hostiles::DossierTemporaire;
using hostiles::LigneVerbe;

const std::filesystem::path Fixtures = CONJER_FIXTURES_DIR;
// The readers stop at one megabyte, so the tests size their files in multiples of this to pass
// that bound.
constexpr std::size_t Mio = 1024 * 1024;

// True when at least one message holds the part; used where the other messages do not matter to
// the case.
bool Contient(const std::vector<std::string>& textes, const std::string& partie) {
    for (const std::string& t : textes)
        if (t.find(partie) != std::string::npos) return true;
    return false;
}

// One message per line, printed when a check fails so that the unexpected ones can be read.
std::string Joindre(const std::vector<std::string>& textes) {
    std::string tout;
    for (const std::string& t : textes) tout += t + "\n";
    return tout;
}

// --- The verb list ----------------------------------------------------------------------------

TEST(ListeHostile, AnOverlongLineIsSkippedAndTheNextOnesRead) {
    const std::string suite = LigneVerbe("aimer", "-TAPP") + "\n" + LigneVerbe("chanter", "--A");
    // The first line has 25 bytes of verb and 1020 of filler, 1045 in all, over the limit of 1024.
    // It is dropped whole, although its beginning alone would be a valid verb.
    const ChargementVerbes chargement =
        ChargerVerbesTexte(LigneVerbe("laver", "--APP") + std::string(1020, 'x') + "\n" + suite);
    ASSERT_EQ(chargement.verbes.count(), 2);
    EXPECT_EQ(chargement.verbes[1].Infinitif, "aimer");
    EXPECT_EQ(
        chargement.problemes,
        std::vector<std::string>{"Ligne 1 de verbesER.txt ignorée : ligne de plus de 1024 octets"});
}

TEST(ListeHostile, ALineOfTheLimitIsStillAVerbWithItsNotes) {
    const std::string ligne = LigneVerbe("aimer", "-TAPP");
    // The filler is 1024 - 25 = 999 bytes, so the line has exactly 1024; the line end is not
    // counted. Text after the columns does not harm the verb.
    const ChargementVerbes chargement =
        ChargerVerbesTexte(ligne + std::string(1024 - ligne.size(), 'x') + "\n");
    ASSERT_EQ(chargement.verbes.count(), 1);
    EXPECT_TRUE(chargement.problemes.empty()) << Joindre(chargement.problemes);
}

TEST(ListeHostile, AGiantLineStopsReadingAfterTheFirstMegabyte) {
    DossierTemporaire dossier;
    // The verb aimer comes after three megabytes of letters, beyond the point where reading stops,
    // so it must not appear in the list.
    hostiles::EcrireLigneGeante(dossier / "verbesER.txt", 3 * Mio,
                                LigneVerbe("aimer", "-TAPP") + "\n");
    const ChargementVerbes chargement = ChargerVerbes(dossier / "verbesER.txt");
    // The file was opened and read, though no verb came out of it: fichierLu tells a useless file
    // from a missing one.
    EXPECT_TRUE(chargement.fichierLu);
    EXPECT_EQ(chargement.verbes.count(), 0);
    // One cause gives three messages, in this order: the line skipped, the file cut, then the lack
    // of a model verb that follows from them.
    EXPECT_EQ(chargement.problemes,
              (std::vector<std::string>{
                  "Ligne 1 de verbesER.txt ignorée : ligne de plus de 1024 octets",
                  "verbesER.txt est trop grand : la lecture s'arrête au premier Mo, après la "
                  "ligne 1, et la suite est ignorée",
                  "Aucun verbe modèle (classe T) dans verbesER.txt : les verbes réguliers ne "
                  "peuvent pas être conjugués"}));
}

TEST(ListeHostile, AVeryLongListIsReadToItsThreeHundredthLine) {
    DossierTemporaire dossier;
    // At 26 bytes a line the file is over five megabytes, but 300 lines take only 7800 bytes. The
    // line limit is reached long before the byte budget, so it alone is reported.
    hostiles::EcrireListeLongue(dossier / "verbesER.txt", 200000);
    const ChargementVerbes chargement = ChargerVerbes(dossier / "verbesER.txt");
    EXPECT_EQ(chargement.verbes.count(), 300);
    EXPECT_EQ(chargement.problemes,
              std::vector<std::string>{
                  "verbesER.txt a plus de 300 lignes : les lignes après la 300e sont ignorées"});
}

TEST(ListeHostile, BlankLinesAfterTheThreeHundredthAreNoProblemUnlessEndless) {
    // Builds exactly 300 lines, the most the list accepts; what follows decides whether a problem
    // is reported.
    std::string liste = LigneVerbe("aimer", "-TAPP") + "\n";
    for (int i = 2; i <= 300; ++i) liste += LigneVerbe("chanter", "--A") + "\n";
    // Spaces, tabs and carriage returns count as blank, so an editor's trailing lines do not raise
    // a warning.
    EXPECT_TRUE(ChargerVerbesTexte(liste + "\n  \r\n\t\n").problemes.empty());
    // Past the budget, blanks are no longer looked at: the file is reported as too long.
    EXPECT_EQ(ChargerVerbesTexte(liste + std::string(2 * Mio, ' ')).problemes.size(), 1u);
}

// --- Model files ------------------------------------------------------------------------------

TEST(ModeleHostile, AnOverlongLineIsSkippedAndReported) {
    // The two long lines have 10004 and 304 bytes with their keys. Neither leaves a shortened
    // value behind, they share one message with their count, and the key after them is still read.
    const auto ini = TIniFile::DepuisTexte("[s]\nP11=" + std::string(10000, 'a') +
                                           "\nP12=" + std::string(300, 'b') + "\nP13=court\n");
    EXPECT_EQ(ini->ReadString("s", "P11"), "");
    EXPECT_EQ(ini->ReadString("s", "P12"), "");
    EXPECT_EQ(ini->ReadString("s", "P13"), "court");
    EXPECT_EQ(ini->Problemes(),
              std::vector<std::string>{"2 lignes de plus de 198 octets ignorées"});
}

TEST(ModeleHostile, KeysPastTheTenThousandthAreSkippedAndReported) {
    DossierTemporaire dossier;
    // The filler gives keys K0 to K9998, which makes 9999; P11 is then the 10000th and last one
    // kept, and P12 the first one skipped. Section lines do not count as keys.
    hostiles::EcrireModeleACles(dossier / "m.txt", 9999, "[s]\nP11=dernière\nP12=de trop\n");
    const auto ini = TIniFile::Ouvrir(dossier / "m.txt");
    EXPECT_EQ(ini->ReadString("bourrage", "K9998"), "v");
    EXPECT_EQ(ini->ReadString("s", "P11"), "dernière");
    EXPECT_EQ(ini->ReadString("s", "P12"), "");
    EXPECT_EQ(ini->Problemes(),
              std::vector<std::string>{"1 clé au-delà des 10000 premières ignorée"});
}

TEST(ModeleHostile, AFileOverOneMegabyteIsReadToItsFirstMegabyte) {
    DossierTemporaire dossier;
    std::string debut = "[indicatif_présent]\nP11=ai\n;";
    // The comment line alone carries the file past its first megabyte, so P12 lies in the part
    // that is not read.
    debut.append(Mio, 'c').append("\nP12=as\n");
    hostiles::Ecrire(dossier / "m.txt", debut);
    const auto ini = TIniFile::Ouvrir(dossier / "m.txt");
    // Valeur reaches the same entry as section "indicatif_présent" with key P11; the second person
    // is P12, which was cut off.
    EXPECT_EQ(ini->Valeur(SimpleTense::IndicativePresent, Number::Singular, Person::First), "ai");
    EXPECT_EQ(ini->Valeur(SimpleTense::IndicativePresent, Number::Singular, Person::Second), "");
    // The comment line counts as an overlong line too: the length limit applies before the content
    // matters.
    EXPECT_EQ(
        ini->Problemes(),
        (std::vector<std::string>{"le fichier dépasse 1 Mo : ce qui suit le premier Mo est ignoré",
                                  "1 ligne de plus de 198 octets ignorée"}));
}

TEST(ModeleHostile, ASoundFileHasNoProblem) {
    EXPECT_TRUE(TIniFile::Ouvrir(Fixtures / "aimer.txt")->Problemes().empty());
    // The reader does not treat absence as a problem of its own; the start-up check reports
    // missing files.
    EXPECT_TRUE(TIniFile::Ouvrir(Fixtures / "absent.txt")->Problemes().empty());
}

// --- Endless files --------------------------------------------------------------------------

// A device that never ends, or a pipe nobody writes, named like a data file: not a regular file,
// it is refused as a file that cannot be read, without waiting.
TEST(FichierSansFin, IsRefusedWithoutBeingRead) {
    DossierTemporaire dossier;
    const std::filesystem::path tube = dossier / "verbesER.txt";
    // Opening a pipe to read it normally waits until some process opens it to write. A reader that
    // opened the file before looking at its kind would hang here instead of failing.
    ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);
    // The device gives zero bytes without end and no line end, so waiting for the end of the file
    // or of a line would not finish.
    for (const std::filesystem::path& fichier : {std::filesystem::path("/dev/zero"), tube}) {
        SCOPED_TRACE(fichier.string());
        const ChargementVerbes chargement = ChargerVerbes(fichier);
        EXPECT_EQ(chargement.verbes.count(), 0);
        EXPECT_TRUE(Contient(chargement.problemes, "Impossible de lire le fichier"))
            << Joindre(chargement.problemes);
        // Ouvrir still returns an object that can be used, with no problems, as it does for a
        // missing file.
        EXPECT_TRUE(TIniFile::Ouvrir(fichier)->Problemes().empty());
    }
}

// --- The start-up check -----------------------------------------------------------------------

TEST(DemarrageHostile, WhatWasSkippedOfAnAuxiliaryFileIsReportedWithItsFolder) {
    DossierTemporaire dossier;
    for (const char* fichier : {"verbesER.txt", "être.txt", "verbesHAspires.txt"})
        std::filesystem::copy_file(Fixtures / fichier, dossier / fichier);
    // The forms of avoir come after the keys the reader keeps.
    hostiles::EcrireModeleACles(dossier / "avoir.txt", 20000, "[indicatif_présent]\nP11=ai\n");
    const DonneesDemarrage d = ChargerDonnees(dossier.Chemin());
    // There are 20000 filler keys and then P11, so 20001 - 10000 = 10001 are skipped, P11 among
    // them. The skipped keys are reported first, then the missing forms that result.
    const std::vector<std::string> problemes = d.Problemes();
    ASSERT_EQ(problemes.size(), 2u) << Joindre(problemes);
    EXPECT_EQ(problemes[0], "Problèmes dans le fichier \"avoir.txt\" (dossier \"" +
                                dossier.Chemin().string() +
                                "\") :\n- 10001 clés au-delà des 10000 premières ignorées");
    EXPECT_TRUE(
        problemes[1].starts_with("Le fichier \"avoir.txt\" ne contient pas les formes attendues"))
        << problemes[1];
}

TEST(DemarrageHostile, AGiantVerbListIsReportedAndTheRestLoads) {
    DossierTemporaire dossier;
    for (const char* fichier : {"avoir.txt", "être.txt", "verbesHAspires.txt"})
        std::filesystem::copy_file(Fixtures / fichier, dossier / fichier);
    hostiles::EcrireLigneGeante(dossier / "verbesER.txt", 2 * Mio, "");
    const DonneesDemarrage d = ChargerDonnees(dossier.Chemin());
    const std::vector<std::string> problemes = d.Problemes();
    // All that is wrong inside the list goes into a single message, unlike a missing list, which
    // gives two.
    ASSERT_EQ(problemes.size(), 1u) << Joindre(problemes);
    EXPECT_TRUE(problemes[0].starts_with("Problèmes dans le fichier \"verbesER.txt\""));
    EXPECT_NE(problemes[0].find("ligne de plus de 1024 octets"), std::string::npos);
    // A useless verb list does not stop the files after it from loading.
    EXPECT_TRUE(d.avoir.formesAttendues);
}

TEST(DemarrageHostile, WhatWasSkippedOfAModelFileIsReportedOnceWhenItIsFirstOpened) {
    DossierTemporaire dossier;
    for (const char* fichier : {"avoir.txt", "être.txt", "verbesHAspires.txt", "aller.txt"})
        std::filesystem::copy_file(Fixtures / fichier, dossier / fichier);
    hostiles::EcrireModeleACles(dossier / "aimer.txt", 20000, "[indicatif_présent]\nP11=e\n");
    FichiersModeles modeles(dossier.Chemin());
    std::size_t signales = 0;
    // Creating the set opens no model file, so there is nothing to report before the first choice.
    EXPECT_TRUE(NouveauxProblemesModeles(modeles, signales).empty());
    modeles.ChoisirFichier("aimer.txt");
    // The same counter goes to all three calls: the first gives nothing, this one gives the new
    // report, and the last gives nothing again although ProblemesModeles still holds it.
    const std::vector<std::string> problemes = NouveauxProblemesModeles(modeles, signales);
    EXPECT_EQ(problemes,
              std::vector<std::string>{"Problèmes dans le fichier \"aimer.txt\" (dossier \"" +
                                       dossier.Chemin().string() +
                                       "\") :\n- 10001 clés au-delà des 10000 premières ignorées"});
    // Opened again after a sound file, it is not reported twice.
    modeles.ChoisirFichier("aller.txt");
    modeles.ChoisirFichier("aimer.txt");
    // Coming back to aimer.txt opens it again, which makes three openings. The problem is
    // therefore met twice, and must be kept only once.
    EXPECT_EQ(modeles.Ouvertures(), 3);
    EXPECT_TRUE(NouveauxProblemesModeles(modeles, signales).empty());
    EXPECT_EQ(modeles.ProblemesModeles().size(), 1u);
}

// --- A folder under the name of a data file ---------------------------------------------------

struct DossierAuNomDUnFichier {
    const char* fichier;  // made a folder; the other files are sound
    // This field and the two after it are the flags expected once loading is done; a false one
    // goes with the file replaced by a folder.
    bool verbesLus;
    bool avoirExiste;
    bool etreExiste;
    bool modeleExiste;  // aimer.txt, once chosen
};

// Holds no state: each case makes its own temporary folder in the test body.
class DonneesAvecUnDossier : public ::testing::TestWithParam<DossierAuNomDUnFichier> {};

// A folder cannot be read as a file: it is reported as a missing file, never as a stream error.
TEST_P(DonneesAvecUnDossier, TheFolderIsReportedAsAMissingFile) {
    const DossierAuNomDUnFichier& cas = GetParam();
    DossierTemporaire dossier;
    for (const char* fichier :
         {"verbesER.txt", "avoir.txt", "être.txt", "verbesHAspires.txt", "aimer.txt"})
        if (std::string_view(fichier) != cas.fichier)
            std::filesystem::copy_file(Fixtures / fichier, dossier / fichier);
    std::filesystem::create_directory(dossier / cas.fichier);

    // An optional lets the data be built inside the assertion below and still be used after it; a
    // variable declared within the macro would end with it.
    std::optional<DonneesDemarrage> d;
    // On Linux a file stream can open a folder and fail only at the first read, so a successful
    // opening is no proof that the file can be read.
    ASSERT_NO_THROW(d.emplace(ChargerDonnees(dossier.Chemin())));
    ASSERT_NO_THROW(d->modeles.ChoisirFichier("aimer.txt"));
    EXPECT_EQ(d->verbes.fichierLu, cas.verbesLus);
    EXPECT_EQ(d->avoir.existe, cas.avoirExiste);
    EXPECT_EQ(d->etre.existe, cas.etreExiste);
    EXPECT_EQ(d->modeles.IniModele()->Existe(), cas.modeleExiste);
    // The shared absent object must stand in for the model exactly when the file cannot be used,
    // so the comparison is checked in both directions.
    EXPECT_EQ(d->modeles.IniModele() == TIniFile::Absent(), !cas.modeleExiste);

    // A model file is only read when a verb needs it: start-up does not look at it.
    const std::vector<std::string> problemes = d->Problemes();
    if (std::string_view(cas.fichier) != "aimer.txt") {
        // Only the first message is compared, because a missing verb list adds a second one about
        // its content.
        ASSERT_FALSE(problemes.empty());
        EXPECT_TRUE(problemes[0].starts_with(std::string("Le fichier \"") + cas.fichier +
                                             "\" est introuvable ou illisible dans le dossier"))
            << problemes[0];
    } else {
        // Stays empty although aimer.txt was chosen above: problems of model files do not go
        // through Problemes.
        EXPECT_TRUE(problemes.empty()) << Joindre(problemes);
    }
}

// Each row has one false flag, in the column of the file made a folder: one bad file must not
// affect how the others load.
INSTANTIATE_TEST_SUITE_P(
    Fichiers, DonneesAvecUnDossier,
    ::testing::Values(DossierAuNomDUnFichier{"verbesER.txt", false, true, true, true},
                      DossierAuNomDUnFichier{"avoir.txt", true, false, true, true},
                      DossierAuNomDUnFichier{"être.txt", true, true, false, true},
                      DossierAuNomDUnFichier{"aimer.txt", true, true, true, false}));

}  // namespace
