// conjer-cli profils, progres and revision on a progress database of the test's own.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "executer.h"
#include "learning/progression.h"
#include "lirecsv.h"

namespace fs = std::filesystem;

namespace {

// A home and a data folder of the test's own, removed at the end.
class Maison {
  public:
    // The process id keeps test programs running side by side apart, and the counter keeps apart
    // the homes of one process, such as the four that the long-line test makes in its loop.
    Maison() {
        static std::atomic<int> compteur = 0;
        racine_ =
            fs::temp_directory_path() / ("conjer_revision_test_" + std::to_string(::getpid()) +
                                         "_" + std::to_string(++compteur));
        // Clears what an earlier process with the same id may have left, so the program starts
        // without a database. Only "donnees" is made here: the "conjer" folder below it is left to
        // the program, or to a test that needs it sooner.
        fs::remove_all(racine_);
        fs::create_directories(racine_ / "donnees");
    }
    ~Maison() {
        // The overload taking an error_code reports a failure there instead of throwing, which a
        // destructor must not do; the error itself is dropped.
        std::error_code e;
        fs::remove_all(racine_, e);
    }
    // A copy would hold the same path, and the first of the two destroyed would delete the folder
    // under the other.
    Maison(const Maison&) = delete;
    Maison& operator=(const Maison&) = delete;

    // Entries have the NAME=value form, so a test can append its own, as the CSV test does with
    // TZ.
    std::vector<std::string> Environnement() const {
        return {"XDG_DATA_HOME=" + (racine_ / "donnees").string(), "HOME=" + racine_.string()};
    }
    // Has to match the place the program derives from XDG_DATA_HOME: the tests look at this file,
    // fill it or damage it directly.
    fs::path Base() const { return racine_ / "donnees" / "conjer" / "progres.sqlite"; }
    const fs::path& Racine() const { return racine_; }

    // Runs share nothing through this object except the folder, so what a later run knows of an
    // earlier one comes from the files there.
    Execution Lancer(const std::vector<std::string>& arguments, const std::string& entree = "",
                     bool sansPrivileges = false) const {
        return ExecuterDans(Environnement(), sansPrivileges, arguments, entree);
    }

  private:
    fs::path racine_;
};

// Takes the first match in the text and gives -1 when the field is missing or its value does not
// start with a digit. Exactly one space must follow the colon. The quotes on both sides stop a
// name from matching as part of a longer one. Only the leading digits are read: 0.85 would give 0.
int Nombre(const std::string& json, const std::string& champ) {
    std::smatch m;
    if (!std::regex_search(json, m, std::regex("\"" + champ + "\": ([0-9]+)"))) return -1;
    return std::stoi(m[1]);
}

// The fixed --graine keeps the draw of questions the same from run to run; the filters keep it to
// a few skills whose labels the tests can name.
const std::vector<std::string> Selection{"--verbes", "eler",    "--modes",  "indicatif",
                                         "--temps",  "simples", "--graine", "5"};

// The first list is taken by value, so the caller's own stays as it was. The command goes in that
// first list, since its words must come before the options added from the second.
std::vector<std::string> Avec(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(CliRevision, PipedAnswersAreCheckedRecordedAndShownInTheProgress) {
    Maison m;
    // The first run on an empty home already lists one profile, and the database must exist once
    // it has ended.
    const Execution profils = m.Lancer({"profils"});
    EXPECT_EQ(profils.statut, 0);
    EXPECT_EQ(profils.sortie, "Élève\n");
    struct stat s {};
    ASSERT_EQ(::stat(m.Base().c_str(), &s), 0);
    // The mask drops the file type bits that st_mode also carries; what remains must be read and
    // write for the owner and nothing for others.
    EXPECT_EQ(s.st_mode & 0777, 0600u);

    ASSERT_EQ(m.Lancer({"profils", "--creer", "Léa"}).statut, 0);

    // The first review asks one question per skill: answer the first one wrong, then stop.
    const Execution premiere =
        m.Lancer(Avec({"revision", "--profil", "Léa", "--nombre", "2"}, Selection), "faux\n");
    ASSERT_EQ(premiere.statut, 0) << premiere.erreurs;
    // The count is asserted, not just expected, because the checks below index up to lignes[5].
    const auto lignes = Lignes(premiere.sortie);
    // The question, "Faux!…", the diagnosis ("diagnostic: autre" and its sentence), the next
    // question left unanswered, the score.
    ASSERT_EQ(lignes.size(), 6u) << premiere.sortie;
    EXPECT_NE(lignes[0].find("indicatif présent"), std::string::npos) << lignes[0];
    // rfind with position 0 can match only at the start, so this is a prefix test; the conjugation
    // after it is not fixed here.
    EXPECT_EQ(lignes[1].rfind("Faux! La conjugaison correcte est: ", 0), 0u) << lignes[1];
    EXPECT_EQ(lignes[2], "diagnostic: autre");
    EXPECT_FALSE(lignes[3].empty());
    // The question left without an answer is not counted: the total is 1, though two were shown.
    EXPECT_EQ(lignes[5], "Score : 0 / 1 (0%)");
    // The first ": " of the line is the one closing the fixed prefix, so two characters further on
    // begins the right answer, ready to be fed back.
    const std::string attendue = lignes[1].substr(lignes[1].find(": ") + 2);

    // The review of mistakes asks the same question; answered right, it is done.
    const Execution erreurs =
        m.Lancer({"revision", "--profil", "Léa", "--erreurs"}, attendue + "\n");
    ASSERT_EQ(erreurs.statut, 0) << erreurs.erreurs;
    // Comparing with lignes[0] shows that the question is the very one missed before, down to its
    // wording.
    EXPECT_EQ(Lignes(erreurs.sortie),
              (std::vector<std::string>{lignes[0], "Bonne réponse!", "Score : 1 / 1 (100%)"}));
    EXPECT_EQ(m.Lancer({"revision", "--profil", "Léa", "--erreurs"}).sortie,
              "Aucune erreur à revoir.\n");

    EXPECT_EQ(m.Lancer({"profils"}).sortie, "Élève\nLéa\n");
    const Execution progres = m.Lancer({"progres", "--profil", "Léa", "--json"});
    ASSERT_EQ(progres.statut, 0) << progres.erreurs;
    const std::string& j = progres.sortie;
    EXPECT_NE(j.find("\"profil\": \"Léa\""), std::string::npos) << j;
    // Each of the two reviews recorded one answer, first the wrong one, then its right repeat: 2
    // given, 1 right, both today.
    EXPECT_EQ(Nombre(j, "reponses"), 2);
    EXPECT_EQ(Nombre(j, "justes"), 1);
    EXPECT_EQ(Nombre(j, "serie"), 1);
    EXPECT_EQ(Nombre(j, "aujourdhui"), 2);
    EXPECT_EQ(Nombre(j, "objectif"), 20);
    // The one skill answered: its last answer was right, so it is being learned.
    EXPECT_NE(j.find("\"etat\": \"en_cours\""), std::string::npos) << j;
    for (const char* champ :
         {"\"verbes\": ", "\"voix\": ", "\"mode\": ", "\"temps\": ", "\"forme\": ",
          "\"stabilite\": ", "\"difficulte\": ", "\"derniere\": ", "\"echeance\": ", "\"date\": "})
        EXPECT_NE(j.find(champ), std::string::npos) << champ;
    EXPECT_NE(j.find("\"verbes\": \"verbes en -eler/-eter\""), std::string::npos) << j;
    EXPECT_NE(j.find("\"temps\": \"présent\""), std::string::npos) << j;
    // Only the shape of the date is checked, a UTC time ending in Z, since its value depends on
    // when the test runs.
    EXPECT_TRUE(std::regex_search(j, std::regex("\"echeance\": \"[0-9]{4}-[0-9]{2}-[0-9]{2}T"
                                                "[0-9]{2}:[0-9]{2}:[0-9]{2}Z\"")))
        << j;
    // The other profile has nothing.
    EXPECT_EQ(Nombre(m.Lancer({"progres", "--json"}).sortie, "reponses"), 0);
}

// The verb, the form and the expected text stay the same, so that answers differ only by time,
// text given, result and hint. The time is in seconds since the Unix epoch, in UTC.
ReponseDonnee Reponse(std::int64_t secondes, const char* donnee, bool juste, bool indice) {
    FormeQuestion forme;
    forme.nombre = Number::Plural;
    forme.personne = Person::Third;
    forme.genre = Gender::Feminine;
    // The present tense marked as compound is what the export calls "indicatif passé composé".
    forme.temps = Tense{SimpleTense::IndicativePresent, TenseKind::Compound};
    return {Instant(std::chrono::seconds(secondes)),
            "arriver",
            SorteVerbe::Reguliers,
            forme,
            "elles sont arrivées",
            donnee,
            juste,
            indice};
}

// Every answer of the profile, in the order given, with the local date of the zone TZ names.
TEST(CliProgresCsv, GivesEveryAnswerOfTheProfileReadBackAsCsv) {
    Maison m;
    ASSERT_EQ(m.Lancer({"profils", "--creer", "Léa"}).statut, 0);
    {
        // The block destroys p before the program is started on the same file.
        Progression p(m.Base());
        // The result is used without a test: Léa was created just above, and Élève is there from
        // the program's first run.
        const std::int64_t lea = p.TrouverProfil("Léa")->id;
        // A comma, quotes and a line break in one answer: each of them forces the field to be
        // quoted in CSV, and the quotes to be doubled.
        p.Enregistrer(lea,
                      Reponse(1'766'050'200, "elles sont arrivés, \"non\"\nbis", false, false));
        // Placed between two answers of Léa, so an export that ignored the profile would show an
        // extra row.
        p.Enregistrer(p.TrouverProfil("Élève")->id,
                      Reponse(1'766'050'300, "autre profil", false, false));
        // Right, but given with a hint: the export must show it as "non" under juste and "oui"
        // under indice, unlike the next answer, right without help.
        p.Enregistrer(lea, Reponse(1'766'100'000, "elles sont arrivées", true, true));
        p.Enregistrer(lea, Reponse(1'766'100'060, "elles sont arrivées", true, false));
    }
    auto environnement = m.Environnement();
    // In a TZ value of this kind the number is what must be added to local time to reach UTC,
    // hence the minus sign for a zone ahead of it. The answer at 1'766'100'000 falls at 23:20 UTC
    // on the 18th and must come out as 00:20 on the 19th, so the day changes along with the hour.
    environnement.push_back("TZ=CET-1");  // one hour ahead of UTC, all year
    const Execution e = ExecuterDans(environnement, false, {"progres", "--profil", "Léa", "--csv"});
    ASSERT_EQ(e.statut, 0) << e.erreurs;
    EXPECT_EQ(e.erreurs, "");
    // Reading the CSV back compares the values of the fields rather than the way they were quoted.
    const auto lignes = LireCsv(e.sortie);
    ASSERT_TRUE(lignes) << e.sortie;
    const std::string question = "arriver, indicatif passé composé, 3e pers pl, fém";
    EXPECT_EQ(*lignes, (std::vector<Ligne>{
                           {"date", "question", "attendue", "donnee", "juste", "indice"},
                           {"2025-12-18T10:30:00", question, "elles sont arrivées",
                            "elles sont arrivés, \"non\"\nbis", "non", "non"},
                           {"2025-12-19T00:20:00", question, "elles sont arrivées",
                            "elles sont arrivées", "non", "oui"},
                           {"2025-12-19T00:21:00", question, "elles sont arrivées",
                            "elles sont arrivées", "oui", "non"},
                       }));
    // The other profile's answer is in its own export only; a profile without answers has the
    // header alone.
    const auto eleve = LireCsv(m.Lancer({"progres", "--csv"}).sortie);
    ASSERT_TRUE(eleve);
    ASSERT_EQ(eleve->size(), 2u);
    // Row 0 is the header and column 3 is "donnee".
    EXPECT_EQ((*eleve)[1][3], "autre profil");
    ASSERT_EQ(m.Lancer({"profils", "--creer", "Zoé"}).statut, 0);
    // Compared as raw text, which also fixes the CR LF at the end of the line.
    EXPECT_EQ(m.Lancer({"progres", "--profil", "Zoé", "--csv"}).sortie,
              "date,question,attendue,donnee,juste,indice\r\n");
}

TEST(CliProgresCsv, GoesNeitherWithJsonNorWithAnUnknownProfile) {
    Maison m;
    // Two statuses are told apart: 64, the usage error of sysexits.h, for options that cannot go
    // together, and 2 for a correct command naming a profile that does not exist. In both cases
    // standard output stays empty, so a redirected export holds no error text.
    const Execution deux = m.Lancer({"progres", "--csv", "--json"});
    EXPECT_EQ(deux.statut, 64);
    EXPECT_NE(deux.erreurs.find("--csv et --json ne vont pas ensemble"), std::string::npos)
        << deux.erreurs;
    EXPECT_EQ(deux.sortie, "");
    const Execution inconnu = m.Lancer({"progres", "--csv", "--profil", "Personne"});
    EXPECT_EQ(inconnu.statut, 2);
    EXPECT_EQ(inconnu.sortie, "");
}

TEST(CliRevision, AReviewOfTheThirdGroupAsksItsFamiliesAndTheProgressNamesThem) {
    Maison m;
    const std::vector<std::string> groupe3{"--verbes", "groupe3", "--modes",  "indicatif",
                                           "--temps",  "simples", "--graine", "3"};
    ASSERT_EQ(m.Lancer({"profils", "--creer", "Léa"}).statut, 0);
    const Execution revue =
        m.Lancer(Avec({"revision", "--profil", "Léa", "--nombre", "1"}, groupe3), "faux\n");
    ASSERT_EQ(revue.statut, 0) << revue.erreurs;
    const auto lignes = Lignes(revue.sortie);
    // Only the first two lines are read below, so the rest of the output is left open.
    ASSERT_GE(lignes.size(), 2u) << revue.sortie;
    EXPECT_NE(lignes[0].find("indicatif présent"), std::string::npos) << lignes[0];
    EXPECT_EQ(lignes[1].rfind("Faux! La conjugaison correcte est: ", 0), 0u) << lignes[1];
    const Execution progres = m.Lancer({"progres", "--profil", "Léa"});
    ASSERT_EQ(progres.statut, 0) << progres.erreurs;
    // The model verb is not fixed, only the shape of its label. std::regex compares bytes here:
    // the accented letters of the class count as their separate UTF-8 bytes, and the + lets them
    // match one after another. The line break and two spaces tie the match to the start of an
    // indented line.
    EXPECT_TRUE(std::regex_search(progres.sortie,
                                  std::regex("\n  verbes comme [a-zéèêïîô]+, indicatif présent")))
        << progres.sortie;
}

TEST(CliRevision, NewSkillsPerDayAndRetentionAreOptions) {
    Maison m;
    // Four answers are offered but the limit of two new skills ends the review after two, so "c"
    // and "d" go unused.
    const Execution deux =
        m.Lancer(Avec({"revision", "--nouvelles", "2"}, Selection), "a\nb\nc\nd\n");
    ASSERT_EQ(deux.statut, 0) << deux.erreurs;
    // 2 questions, 2 evaluations each followed by its diagnosis (a code and a sentence), the score.
    EXPECT_EQ(Lignes(deux.sortie).size(), 9u) << deux.sortie;
    // The two skills started today count: none is left for today.
    EXPECT_EQ(m.Lancer(Avec({"revision", "--nouvelles", "2"}, Selection), "a\n").sortie,
              "Rien à revoir pour l'instant.\n");
    // A decimal comma is accepted as well as a point, and input that ends before any answer is
    // still a normal end.
    EXPECT_EQ(m.Lancer(Avec({"revision", "--retention", "0,85"}, Selection), "").statut, 0);
    // One value above the range, one below it, one that is no number and one with a letter after
    // the number. Since the comma is accepted, "0,3" is refused for its value and not for its
    // writing.
    for (const char* mauvaise : {"1.5", "0,3", "abc", "0.9x"})
        EXPECT_EQ(m.Lancer({"revision", "--retention", mauvaise}).statut, 64) << mauvaise;
    EXPECT_EQ(m.Lancer({"revision", "--nouvelles", "-1"}).statut, 64);
}

// An answer line is read up to a few KB: the rest of a longer one is skipped with a warning, and
// the next line answers the next question.
TEST(CliRevision, AnOverLongAnswerLineIsCutAndTheNextLineIsTheNextAnswer) {
    struct Cas {
        const char* nom;
        std::string ligne;
        // Whether the warning is expected for this line.
        bool coupee;
    };
    const std::string e = "\xc3\xa9";  // é: a cut in its middle is moved before it
    // The leading "a" shifts each é to an odd offset: the first byte of one is at 4095 and its
    // second at 4096. A plain cut after 4096 bytes would therefore split it. The loop stops at
    // 5001 bytes, well past the limit.
    std::string accents = "a";
    while (accents.size() < 5000) accents += e;
    // The second and third cases stand on either side of the limit: 4096 bytes pass, with the CR
    // LF not counted, and 4097 are cut.
    const std::vector<Cas> cas = {
        {"20 Mo", std::string(20 << 20, 'x') + "\n", true},
        {"4096 octets et CR LF", std::string(4096, 'x') + "\r\n", false},
        {"4097 octets", std::string(4097, 'x') + "\n", true},
        {"accents", accents + "\n", true},
    };
    for (const Cas& c : cas) {
        Maison m;
        const Execution r =
            m.Lancer(Avec({"revision", "--nombre", "2"}, Selection), c.ligne + "faux\n");
        // Messages are shortened because a failure could otherwise print the 20 MB line.
        ASSERT_EQ(r.statut, 0) << c.nom << r.erreurs.substr(0, 500);
        const auto lignes = Lignes(r.sortie);
        // Two questions, each with its evaluation and diagnosis, then the score.
        ASSERT_EQ(lignes.size(), 9u) << c.nom << r.sortie.substr(0, 500);
        // A total of 2 shows that "faux" answered the second question; had the rest of the long
        // line been taken as an answer, "faux" would have come too late.
        EXPECT_EQ(lignes[8], "Score : 0 / 2 (0%)") << c.nom;
        // The long answer must not be echoed back in full.
        EXPECT_LT(r.sortie.size(), 2000u) << c.nom;
        // Both sides are compared as booleans, so the warning must be present when the line is cut
        // and absent when it is not.
        EXPECT_EQ(r.erreurs.find("réponse de plus de 4096 octets : la suite de la ligne est "
                                 "ignorée.") != std::string::npos,
                  c.coupee)
            << c.nom << r.erreurs.substr(0, 500);
        EXPECT_LT(r.erreurs.size(), 2000u) << c.nom;
    }
}

TEST(CliRevision, WithoutAHomeTheProgressIsRefused) {
    // These entries are options in the style of the env command, removing the variables instead of
    // setting them, so that those of the user running the tests do not show through.
    const Execution e = ExecuterDans({"-u", "HOME", "-u", "XDG_DATA_HOME"}, false, {"progres"});
    EXPECT_EQ(e.statut, 1);
    EXPECT_NE(e.erreurs.find("ni XDG_DATA_HOME ni HOME"), std::string::npos) << e.erreurs;
}

// Reads from `fd` until `texte` holds `lignes` lines, for at most five seconds.
bool LireLignes(int fd, std::string& texte, std::size_t lignes) {
    // One deadline for the whole call, not one per read, on a clock that changes of the system
    // time do not move.
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The text is kept from call to call, so the count runs from the start of the output; lines
    // that arrived early with a previous read are already counted, and the call may return without
    // reading.
    while (static_cast<std::size_t>(std::count(texte.begin(), texte.end(), '\n')) < lignes) {
        const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(
            fin - std::chrono::steady_clock::now());
        // Must come before poll, for which a negative timeout means waiting without limit.
        if (reste.count() <= 0) return false;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(reste.count())) <= 0) return false;
        char tampon[4096];
        const ssize_t n = ::read(fd, tampon, sizeof tampon);
        // Zero is the end of the stream, as when the program has ended: the missing lines will not
        // come.
        if (n <= 0) return false;
        texte.append(tampon, static_cast<std::size_t>(n));
    }
    return true;
}

TEST(CliRevision, AProcessKilledMidReviewKeepsEveryAnswerGiven) {
    Maison m;
    // In each pair, index 0 is the end read from and 1 the end written to. Each process closes the
    // ends it does not use; if the parent kept its copy of sortie[1], it would not see the end of
    // the output when the child dies.
    int entree[2], sortie[2];
    ASSERT_EQ(::pipe(entree), 0);
    ASSERT_EQ(::pipe(sortie), 0);
    // The program is started by hand here because the test must answer one question at a time and
    // kill it while it waits, which a run given all its input at once does not allow.
    std::vector<std::string> args =
        Avec({CONJER_CLI, "revision", "--data", CONJER_DATA_DIR}, Selection);
    const std::vector<std::string> env = m.Environnement();
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::dup2(entree[0], 0);
        ::dup2(sortie[1], 1);
        ::close(entree[1]);
        ::close(sortie[0]);
        // putenv keeps the pointer itself and not a copy, so the strings have to outlive the loop;
        // env lasts until execv replaces the process.
        for (const auto& v : env) ::putenv(const_cast<char*>(v.c_str()));
        std::vector<char*> argv;
        // The pointers lead into the strings of args, which must not be changed or moved before
        // execv. The null added after them marks the end of the list.
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(entree[0]);
    ::close(sortie[1]);
    std::string texte;
    constexpr int Donnees = 3;
    // Each round: the question, then its evaluation, "diagnostic: autre" and its sentence.
    for (int k = 0; k < Donnees; ++k) {
        ASSERT_TRUE(LireLignes(sortie[0], texte, 4 * k + 1)) << texte;  // the question
        const std::string reponse = k % 2 == 0 ? "faux\n" : "encore faux\n";
        ASSERT_EQ(::write(entree[1], reponse.data(), reponse.size()),
                  static_cast<ssize_t>(reponse.size()));
        ASSERT_TRUE(LireLignes(sortie[0], texte, 4 * k + 4)) << texte;  // its evaluation
    }
    // The fourth question is on display, waiting for its answer.
    ASSERT_TRUE(LireLignes(sortie[0], texte, 4 * Donnees + 1)) << texte;
    ::kill(pid, SIGKILL);
    int statut = 0;
    ::waitpid(pid, &statut, 0);
    ::close(entree[1]);
    ::close(sortie[0]);
    // Shows that the program was ended by the signal and had not already finished by itself.
    EXPECT_TRUE(WIFSIGNALED(statut));

    const Execution progres = m.Lancer({"progres", "--json"});
    ASSERT_EQ(progres.statut, 0) << progres.erreurs;
    // Read by a new process from what the killed one left: the three answers are there, and the
    // question still on display adds none.
    EXPECT_EQ(Nombre(progres.sortie, "reponses"), Donnees) << progres.sortie;
    EXPECT_EQ(Nombre(progres.sortie, "justes"), 0);
}

// A database the program cannot use: its message, status 1, and the file as it was.
struct CasBase {
    // Chooses the preparation in the test body and also ends the test's name, where GoogleTest
    // accepts only ASCII letters, digits and underscores; hence no accents.
    const char* nom;
    // A part of the expected error text, searched for anywhere in it.
    const char* message;
};

class BaseRefusee : public testing::TestWithParam<CasBase> {};

std::string Contenu(const fs::path& f) { return LireFichier(f); }

TEST_P(BaseRefusee, EachCommandEndsWithItsMessageAndLeavesTheFile) {
    const std::string cas = GetParam().nom;
    Maison m;
    bool sansPrivileges = false;
    if (cas == "etrangere") {
        // No run has come before in this case, so the folder has to be made by hand.
        fs::create_directories(m.Base().parent_path());
        std::ofstream(m.Base(), std::ios::binary) << "PK\x03\x04 une archive, pas une base";
    } else {
        // The two other cases start from a real database with one answer in it, made by the
        // program itself.
        ASSERT_EQ(m.Lancer(Avec({"revision", "--nombre", "1"}, Selection), "faux\n").statut, 0);
        if (cas == "endommagee") {
            // Opening for both reading and writing keeps the contents; writing alone would empty
            // the file.
            std::fstream f(m.Base(), std::ios::binary | std::ios::in | std::ios::out);
            // Starts at byte 4104, so SQLite's header at the beginning of the file stays intact:
            // the file is still recognised as a database, and the damage is found further in.
            f.seekp(4096 + 8);
            f << std::string(2000, '\x5A');
        } else {  // lecture seule, for a user who is not root
            fs::permissions(m.Base(),
                            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
            // Goes up from the "conjer" folder to the home's root, included, and stops at the
            // parent. Each folder becomes readable and passable by others, so that a run under
            // another user can still reach the file, and only the file's own mode stands in the
            // way.
            for (fs::path d = m.Base().parent_path(); d != m.Racine().parent_path();
                 d = d.parent_path())
                fs::permissions(d, fs::perms::owner_all | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read |
                                       fs::perms::others_exec);
            // Permission bits do not hold root back, so as root the program has to run without its
            // privileges for the file to be read-only to it.
            sansPrivileges = ::geteuid() == 0;
        }
    }
    // Taken after the preparation, so the comparison at the end covers only what the commands did.
    const std::string avant = Contenu(m.Base());
    for (const auto& commande : {Avec({"revision"}, Selection), std::vector<std::string>{"progres"},
                                 std::vector<std::string>{"progres", "--json"}}) {
        const Execution e = m.Lancer(commande, "faux\n", sansPrivileges);
        if (cas == "lecture_seule" && commande[0] == "progres") {
            // Viewing needs no writing.
            EXPECT_EQ(e.statut, 0) << e.erreurs;
            EXPECT_NE(e.sortie.find("Élève"), std::string::npos) << e.sortie;
            continue;
        }
        EXPECT_EQ(e.statut, 1) << commande[0] << ": " << e.sortie << e.erreurs;
        EXPECT_NE(e.erreurs.find("« " + m.Base().string() + " »"), std::string::npos) << e.erreurs;
        EXPECT_NE(e.erreurs.find(GetParam().message), std::string::npos) << e.erreurs;
        // The review is refused before it shows a first question.
        EXPECT_EQ(e.sortie, "");
    }
    EXPECT_EQ(Contenu(m.Base()), avant);
    // SQLite can keep a journal, or -wal and -shm files, beside a database. A single entry in the
    // folder means that only the database is left.
    const auto dossier = fs::directory_iterator(m.Base().parent_path());
    EXPECT_EQ(std::distance(begin(dossier), end(dossier)), 1) << "a file was left beside it";
}

// The last argument names each test after its case instead of its index.
INSTANTIATE_TEST_SUITE_P(CliRevision, BaseRefusee,
                         testing::Values(CasBase{"endommagee", "est endommagée"},
                                         CasBase{"etrangere",
                                                 "n'est pas une base de données SQLite"},
                                         CasBase{"lecture_seule", "est en lecture seule"}),
                         [](const auto& info) { return std::string(info.param.nom); });

// Profiles are created, renamed and deleted by name; a name that does not exist is refused
// (status 2) with the profiles and how to create one, and never created behind the learner.
TEST(CliProfils, AreChangedByNameAndNeverCreatedByAccident) {
    Maison m;
    // Only Élève exists at this point, so the message lists that profile alone; the list read
    // after the two refusals shows that neither created "Lea".
    const Execution inconnu = m.Lancer({"revision", "--profil", "Lea", "--nombre", "1"}, "x\n");
    EXPECT_EQ(inconnu.statut, 2);
    EXPECT_NE(inconnu.erreurs.find("le profil « Lea » n'existe pas (profils : Élève) ; "
                                   "« conjer-cli profils --creer Lea » le crée"),
              std::string::npos)
        << inconnu.erreurs;
    EXPECT_EQ(m.Lancer({"progres", "--profil", "Lea"}).statut, 2);
    EXPECT_EQ(m.Lancer({"profils"}).sortie, "Élève\n");

    EXPECT_EQ(m.Lancer({"profils", "--creer", "Léa"}).statut, 0);
    // Status 2 again where the command is well formed but the profiles do not allow it: a name
    // already taken, by creation or by renaming, or an unknown one to rename.
    EXPECT_EQ(m.Lancer({"profils", "--creer", "Léa"}).statut, 2);
    EXPECT_EQ(m.Lancer({"profils", "--renommer", "Léa", "Élève"}).statut, 2);
    EXPECT_EQ(m.Lancer({"profils", "--renommer", "Lou", "Zoé"}).statut, 2);
    // Status 64 where the command itself is wrong: the new name missing, two actions at once, or a
    // name with a control character, here an escape sequence that a terminal would obey when
    // listing profiles.
    EXPECT_EQ(m.Lancer({"profils", "--renommer", "Léa"}).statut, 64);
    EXPECT_EQ(m.Lancer({"profils", "--creer", "A", "--supprimer", "B"}).statut, 64);
    EXPECT_EQ(m.Lancer({"profils", "--creer", "a\x1B[2J"}).statut, 64);
    const Execution renomme = m.Lancer({"profils", "--renommer", "Léa", "Zoé"});
    EXPECT_EQ(renomme.statut, 0) << renomme.erreurs;
    // Also shows that the refused commands above changed nothing: no A, no Lou, and Zoé only from
    // the renaming that succeeded.
    EXPECT_EQ(m.Lancer({"profils"}).sortie, "Élève\nZoé\n");
    EXPECT_EQ(m.Lancer({"progres", "--profil", "Zoé"}).statut, 0);
    // Deleting the profile present from the start is allowed as long as another remains.
    EXPECT_EQ(m.Lancer({"profils", "--supprimer", "Élève"}).statut, 0);
    const Execution dernier = m.Lancer({"profils", "--supprimer", "Zoé"});
    EXPECT_EQ(dernier.statut, 2);
    EXPECT_NE(dernier.erreurs.find("Le dernier profil ne peut pas être supprimé."),
              std::string::npos)
        << dernier.erreurs;
    EXPECT_EQ(m.Lancer({"profils"}).sortie, "Zoé\n");

    // In English, on a record of its own.
    const Execution enAnglais =
        ExecuterDans({"LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LANG=en_US.UTF-8"}, false,
                     {"progres", "--profil", "Lea"}, "", "");
    // The status is the same in both languages. LANGUAGE, LC_ALL and LC_MESSAGES are emptied
    // because they would take precedence over LANG.
    EXPECT_EQ(enAnglais.statut, 2);
    EXPECT_NE(enAnglais.erreurs.find("the profile \"Lea\" does not exist (profiles: Élève); "
                                     "\"conjer-cli profils --creer Lea\" creates it"),
              std::string::npos)
        << enAnglais.erreurs;
}

}  // namespace
