// The learner's export of their answers: the quoting of the fields, the line of each answer (the
// hint, right or wrong, the date), and the answers read back from the record in their order.
#include "learning/exportcsv.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <ctime>
#include <string>
#include <vector>

#include "dossier_temporaire.h"
#include "learning/progression.h"
#include "text/chemins.h"
#include "text/csv.h"

namespace {

struct CasChamp {
    const char* texte;
    const char* champ;
};

TEST(ChampCsv, QuotesWhatARecordCouldSplit) {
    const std::vector<CasChamp> cas = {
        {"", ""},
        {"j'aime", "j'aime"},
        {"aimer, indicatif présent", "\"aimer, indicatif présent\""},
        {"il dit \"oui\"", "\"il dit \"\"oui\"\"\""},
        {"\"", "\"\"\"\""},
        {"deux\nlignes", "\"deux\nlignes\""},
        {"fin\r\n", "\"fin\r\n\""},
        {" devant", "\" devant\""},
        {"derrière ", "\"derrière \""},
        {"au milieu", "au milieu"},
        {"a;b\tc", "a;b\tc"},
    };
    for (const CasChamp& c : cas) EXPECT_EQ(ChampCsv(c.texte), c.champ) << c.texte;
    EXPECT_EQ(LigneCsv({"a", "b,c", ""}), "a,\"b,c\",\r\n");
}

FormeQuestion PremiereDuPresent() {
    FormeQuestion f;
    f.temps = Tense{SimpleTense::IndicativePresent, TenseKind::Simple};
    f.nombre = Number::Singular;
    f.personne = Person::First;
    return f;
}

struct CasLigne {
    const char* nom;
    ReponseEnregistree reponse;
    const char* ligne;
};

TEST(LigneCsvReponse, WritesTheDateTheQuestionBothAnswersAndTheVerdict) {
    FormeQuestion negative = PremiereDuPresent();
    negative.forme = SentenceForm::Negative;
    FormeQuestion passeCompose = PremiereDuPresent();
    passeCompose.temps = Tense{SimpleTense::IndicativePresent, TenseKind::Compound};
    passeCompose.nombre = Number::Plural;
    passeCompose.personne = Person::Third;
    passeCompose.genre = Gender::Feminine;
    const std::vector<CasLigne> cas = {
        {"juste",
         {"2026-12-18T09:30:00", "aimer", PremiereDuPresent(), "j'aime", "j'aime", true, false},
         "2026-12-18T09:30:00,\"aimer, indicatif présent, 1ère pers sg\",j'aime,j'aime,oui,non"
         "\r\n"},
        {"fausse",
         {"2026-01-02T23:05:09", "aimer", PremiereDuPresent(), "j'aime", "j'aimme", false, false},
         "2026-01-02T23:05:09,\"aimer, indicatif présent, 1ère pers sg\",j'aime,j'aimme,non,non"
         "\r\n"},
        // A right answer after a hint does not count as right.
        {"juste après un indice",
         {"2026-12-18T09:31:00", "aimer", PremiereDuPresent(), "j'aime", "j'aime", true, true},
         "2026-12-18T09:31:00,\"aimer, indicatif présent, 1ère pers sg\",j'aime,j'aime,non,oui"
         "\r\n"},
        {"fausse après un indice",
         {"2026-12-18T09:32:00", "aimer", PremiereDuPresent(), "j'aime", "", false, true},
         "2026-12-18T09:32:00,\"aimer, indicatif présent, 1ère pers sg\",j'aime,,non,oui\r\n"},
        // Commas, quotes and line ends in the answers are quoted.
        {"virgule, guillemets et fin de ligne",
         {"2026-12-18T10:00:00", "aimer", negative, "je n'aime pas", "je, \"n'aime\"\npas", false,
          false},
         "2026-12-18T10:00:00,\"aimer, indicatif présent, 1ère pers sg, forme négative\","
         "je n'aime pas,\"je, \"\"n'aime\"\"\npas\",non,non\r\n"},
        {"passé composé au féminin",
         {"2026-12-18T10:01:00", "arriver", passeCompose, "elles sont arrivées",
          "elles sont arrivés", false, false},
         "2026-12-18T10:01:00,\"arriver, indicatif passé composé, 3e pers pl, fém\","
         "elles sont arrivées,elles sont arrivés,non,non\r\n"},
        // Control bytes and bytes that are not UTF-8, from a record changed by another program.
        {"octets de contrôle",
         {"2026-12-18T10:02:00", "aimer", PremiereDuPresent(), "j'aime", "\x1B[31mj'aime\xFF",
          false, false},
         "2026-12-18T10:02:00,\"aimer, indicatif présent, 1ère pers sg\",j'aime,"
         "\\x1B[31mj'aime\\xFF,non,non\r\n"},
    };
    for (const CasLigne& c : cas) EXPECT_EQ(LigneCsvReponse(c.reponse), c.ligne) << c.nom;
    EXPECT_EQ(CsvReponses({}), "date,question,attendue,donnee,juste,indice\r\n");
    EXPECT_EQ(CsvReponses({cas[0].reponse, cas[1].reponse}),
              std::string("date,question,attendue,donnee,juste,indice\r\n") + cas[0].ligne +
                  cas[1].ligne);
}

// The local date and time of a second, as the system's clock zone gives it.
std::string DateLocale(std::time_t secondes) {
    std::tm tm{};
#ifdef _WIN32
    localtime_s(&tm, &secondes);
#else
    localtime_r(&secondes, &tm);
#endif
    char texte[32];
    std::strftime(texte, sizeof texte, "%Y-%m-%dT%H:%M:%S", &tm);
    return texte;
}

ReponseDonnee Donnee(std::int64_t secondes, std::string donnee, bool juste, bool indice) {
    ReponseDonnee r;
    r.moment = Instant(std::chrono::seconds(secondes));
    r.verbe = "aimer";
    r.sorte = SorteVerbe::Reguliers;
    r.forme = PremiereDuPresent();
    r.attendue = "j'aime";
    r.donnee = std::move(donnee);
    r.juste = juste;
    r.indice = indice;
    return r;
}

TEST(ReponsesDuProfil, AreEveryAnswerOfTheProfileInTheOrderRecordedWithItsLocalDate) {
    DossierTemporaire d;
    Progression p(d.Base());
    const std::int64_t lea = p.CreerProfil("Léa").id;
    const std::int64_t eleve = p.TrouverProfil(ProfilInitial)->id;
    // The clock set back between the second and the third: the order stays the recording's.
    const std::vector<std::int64_t> moments = {1'766'050'200, 1'766'050'260, 1'700'000'000,
                                               1'766'100'000};
    p.Enregistrer(lea, Donnee(moments[0], "j'aimme", false, false));
    p.Enregistrer(eleve, Donnee(moments[0], "autre profil", false, false));
    p.Enregistrer(lea, Donnee(moments[1], "j'aime", true, true));
    p.Enregistrer(lea, Donnee(moments[2], "j'aime, \"oui\"", false, false));
    p.Enregistrer(lea, Donnee(moments[3], "j'aime", true, false));

    const std::vector<ReponseEnregistree> lues = p.Reponses(lea);
    ASSERT_EQ(lues.size(), 4u);
    const std::vector<std::string> donnees = {"j'aimme", "j'aime", "j'aime, \"oui\"", "j'aime"};
    for (std::size_t i = 0; i < lues.size(); ++i) {
        EXPECT_EQ(lues[i].date, DateLocale(static_cast<std::time_t>(moments[i]))) << i;
        EXPECT_EQ(lues[i].verbe, "aimer");
        EXPECT_EQ(lues[i].forme, PremiereDuPresent());
        EXPECT_EQ(lues[i].attendue, "j'aime");
        EXPECT_EQ(lues[i].donnee, donnees[i]);
    }
    EXPECT_FALSE(lues[0].juste);
    EXPECT_TRUE(lues[1].juste);
    EXPECT_TRUE(lues[1].indice);
    EXPECT_FALSE(lues[2].indice);
    EXPECT_TRUE(lues[3].juste);

    const std::string csv = CsvReponsesDuProfil(p, lea);
    const std::string question = ",\"aimer, indicatif présent, 1ère pers sg\",j'aime,";
    EXPECT_EQ(csv, "date,question,attendue,donnee,juste,indice\r\n" + lues[0].date + question +
                       "j'aimme,non,non\r\n" + lues[1].date + question + "j'aime,non,oui\r\n" +
                       lues[2].date + question + "\"j'aime, \"\"oui\"\"\",non,non\r\n" +
                       lues[3].date + question + "j'aime,oui,non\r\n");
    EXPECT_EQ(p.Reponses(eleve).size(), 1u);
    EXPECT_EQ(CsvReponsesDuProfil(p, p.CreerProfil("Zoé").id),
              "date,question,attendue,donnee,juste,indice\r\n");
}

// A row changed by another program with categories out of range is left out; one dated beyond
// what a date can write has an empty date.
TEST(ReponsesDuProfil, LeaveOutRowsOutOfRange) {
    DossierTemporaire d;
    std::int64_t eleve = 0;
    {
        Progression p(d.Base());
        eleve = p.TrouverProfil(ProfilInitial)->id;
        p.Enregistrer(eleve, Donnee(1'766'050'200, "j'aime", true, false));
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(TexteUtf8(d.Base()).c_str(), &db), SQLITE_OK);
    const char* sql =
        "INSERT INTO reponses(profil, moment, verbe, voix, mode, temps, compose, nombre, "
        "personne, genre, forme, attendue, donnee, juste, indice) SELECT profil, moment, verbe, "
        "9, mode, temps, compose, nombre, personne, genre, forme, attendue, donnee, juste, indice "
        "FROM reponses;"
        "INSERT INTO reponses(profil, moment, verbe, voix, mode, temps, compose, nombre, "
        "personne, genre, forme, attendue, donnee, juste, indice) SELECT profil, 999999999999, "
        "verbe, voix, mode, temps, compose, nombre, personne, genre, forme, attendue, 'tard', "
        "juste, indice FROM reponses WHERE voix = 1;";
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    Progression p(d.Base(), {}, AccesProgres::Lecture);
    const auto lues = p.Reponses(eleve);
    ASSERT_EQ(lues.size(), 2u);
    EXPECT_EQ(lues[0].donnee, "j'aime");
    EXPECT_EQ(lues[1].donnee, "tard");
    EXPECT_EQ(lues[1].date, "");
}

}  // namespace
