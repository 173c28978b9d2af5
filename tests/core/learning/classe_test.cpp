// A class's results read from the learners' files: the files are consulted without a change,
// an older schema is read as its migration would read it, and each profile is summed up.
#include "learning/classe.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "dossier_temporaire.h"
#include "text/chemins.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const Instant Maintenant = DeSecondes(1'800'000'000);

std::string Contenu(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> Fichiers(const fs::path& dossier) {
    std::vector<std::string> noms;
    for (const auto& e : fs::directory_iterator(dossier))
        noms.push_back(TexteUtf8(e.path().filename()));
    std::sort(noms.begin(), noms.end());
    return noms;
}

ReponseDonnee Reponse(SorteVerbe sorte, SimpleTense temps, bool juste, bool indice,
                      Instant moment) {
    ReponseDonnee r;
    r.moment = moment;
    r.verbe = sorte == SorteVerbe::Cer ? "lancer" : "chanter";
    r.sorte = sorte;
    r.forme.temps = Tense{temps, TenseKind::Simple};
    r.forme.nombre = Number::Singular;
    r.forme.personne = Person::First;
    r.attendue = "je chante";
    r.donnee = juste ? r.attendue : "je chantes";
    r.juste = juste;
    r.indice = indice;
    return r;
}

const Competence Present{SorteVerbe::Reguliers, Voice::Active,
                         Tense{SimpleTense::IndicativePresent, TenseKind::Simple},
                         SentenceForm::Affirmative};
const Competence ImparfaitCer{SorteVerbe::Cer, Voice::Active,
                              Tense{SimpleTense::IndicativeImperfect, TenseKind::Simple},
                              SentenceForm::Affirmative};

// Léa: three answers on the present over two days (two right), two on the imperfect of the
// -cer verbs (one wrong, one right after a hint); and a profile with no answer.
void Remplir(const fs::path& base) {
    Progression p(base);
    const auto lea = p.ProfilNomme("Léa");
    p.Enregistrer(lea.id, Reponse(SorteVerbe::Reguliers, SimpleTense::IndicativePresent, false,
                                  false, Maintenant - 49h));
    p.Enregistrer(lea.id, Reponse(SorteVerbe::Reguliers, SimpleTense::IndicativePresent, true,
                                  false, Maintenant - 49h + 1min));
    p.Enregistrer(lea.id, Reponse(SorteVerbe::Cer, SimpleTense::IndicativeImperfect, false, false,
                                  Maintenant - 61min));
    p.Enregistrer(lea.id, Reponse(SorteVerbe::Cer, SimpleTense::IndicativeImperfect, true, true,
                                  Maintenant - 1h));
    p.Enregistrer(lea.id, Reponse(SorteVerbe::Reguliers, SimpleTense::IndicativePresent, true,
                                  false, Maintenant - 1h));
}

TEST(Classe, SumsUpEachProfileOfAFile) {
    DossierTemporaire d;
    Remplir(d.Base());
    const Progression p(d.Base(), {}, AccesProgres::Consultation);
    const Competence jamais{SorteVerbe::Ger, Voice::Active,
                            Tense{SimpleTense::IndicativeFuture, TenseKind::Simple},
                            SentenceForm::Affirmative};
    const auto bilans = BilansDesProfils(p, {Present, ImparfaitCer, jamais}, Maintenant);
    ASSERT_EQ(bilans.size(), 2u);
    EXPECT_EQ(bilans[0].profil, "Élève");
    EXPECT_EQ(bilans[0].reponses, 0);
    EXPECT_EQ(bilans[0].etats, (std::array<int, 4>{3, 0, 0, 0}));
    EXPECT_TRUE(bilans[0].manquees.empty());
    const BilanEleve& lea = bilans[1];
    EXPECT_EQ(lea.profil, "Léa");
    EXPECT_EQ(lea.reponses, 5);
    EXPECT_EQ(lea.justes, 2);
    EXPECT_EQ(lea.jours, 2);
    EXPECT_EQ(lea.etats[0], 1);  // the skill never practised
    // The imperfect's last answer came after a hint: to review.
    EXPECT_GE(lea.etats[1], 1);
    EXPECT_EQ(lea.etats[1] + lea.etats[2] + lea.etats[3], 2);
    EXPECT_EQ(lea.manquees, (std::vector<CompetenceManquee>{{ImparfaitCer, 2}, {Present, 1}}));
}

TEST(Classe, KeepsTheThreeSkillsMissedMostOften) {
    DossierTemporaire d;
    {
        Progression p(d.Base());
        const auto id = p.ProfilNomme("Élève").id;
        const std::array temps{SimpleTense::IndicativePresent, SimpleTense::IndicativeImperfect,
                               SimpleTense::IndicativeFuture, SimpleTense::SubjunctivePresent};
        for (std::size_t t = 0; t < temps.size(); ++t)
            for (std::size_t k = 0; k <= t; ++k)
                p.Enregistrer(
                    id, Reponse(SorteVerbe::Reguliers, temps[t], false, false, Maintenant - 1h));
    }
    const Progression p(d.Base(), {}, AccesProgres::Consultation);
    const auto bilans = BilansDesProfils(p, {}, Maintenant);
    ASSERT_EQ(bilans.size(), 1u);
    ASSERT_EQ(bilans[0].manquees.size(), CompetencesManqueesMontrees);
    EXPECT_EQ(bilans[0].manquees[0].fautes, 4);
    EXPECT_EQ(bilans[0].manquees[0].competence.temps.simple, SimpleTense::SubjunctivePresent);
    EXPECT_EQ(bilans[0].manquees[2].fautes, 2);
}

// An older file is read as it is, with the states its migration would give, and stays as it was.
TEST(Classe, ReadsAnOlderSchemaWithoutMigratingIt) {
    DossierTemporaire d;
    Remplir(d.Base());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(TexteUtf8(d.Base()).c_str(), &db), SQLITE_OK);
    for (const char* sql : {"ALTER TABLE competences DROP COLUMN derniere_juste",
                            "PRAGMA user_version=1", "PRAGMA journal_mode=DELETE"})
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
    const std::string avant = Contenu(d.Base());
    const auto dossier = Fichiers(d.Base().parent_path());
    std::vector<EtatCompetence> lues;
    {
        const Progression p(d.Base(), {}, AccesProgres::Consultation);
        lues = p.Competences(p.TrouverProfil("Léa")->id);
    }
    EXPECT_EQ(Contenu(d.Base()), avant);
    EXPECT_EQ(Fichiers(d.Base().parent_path()), dossier);
    const fs::path copie = d.Chemin() / "copie.sqlite";
    fs::copy_file(d.Base(), copie);
    const Progression migree(copie);
    const auto attendues = migree.Competences(migree.TrouverProfil("Léa")->id);
    ASSERT_EQ(lues.size(), attendues.size());
    ASSERT_EQ(lues.size(), 2u);
    for (std::size_t i = 0; i < lues.size(); ++i) {
        EXPECT_EQ(lues[i].derniereJuste, attendues[i].derniereJuste) << i;
        EXPECT_EQ(EtatDe(lues[i], Maintenant), EtatDe(attendues[i], Maintenant)) << i;
    }
    EXPECT_EQ(lues[1].derniereJuste, false);  // the imperfect: right after a hint
}

struct CasRefus {
    const char* nom;
    std::string contenu;  // "" : no file
    const char* message;
};

class ClasseRefuse : public testing::TestWithParam<CasRefus> {};

TEST_P(ClasseRefuse, NamesTheFileAndLeavesItAsItWas) {
    DossierTemporaire d;
    const fs::path f = d.Chemin() / "eleve.sqlite";
    if (!GetParam().contenu.empty()) std::ofstream(f, std::ios::binary) << GetParam().contenu;
    const auto avant = Fichiers(d.Chemin());
    try {
        const Progression p(f, {}, AccesProgres::Consultation);
        ADD_FAILURE() << "accepted";
    } catch (const ErreurProgres& e) {
        EXPECT_NE(std::string(e.what()).find("« " + f.string() + " » " + GetParam().message),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(Fichiers(d.Chemin()), avant);
    if (!GetParam().contenu.empty()) {
        EXPECT_EQ(Contenu(f), GetParam().contenu);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fichiers, ClasseRefuse,
    testing::Values(CasRefus{"Absent", "", "est inaccessible : dossier ou fichier inexistant."},
                    CasRefus{"Texte", "pas une base\n", "n'est pas une base de données SQLite"},
                    CasRefus{"Tronque", std::string("SQLite format 3\0\x10\0\x01\x01", 20),
                             "est endommagée"}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(Classe, RefusesAnEmptyDatabaseAnotherProgramsOneAndALaterOne) {
    DossierTemporaire d;
    const fs::path autre = d.Chemin() / "autre.sqlite";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(TexteUtf8(autre).c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE t(x)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    EXPECT_THROW(Progression(autre, {}, AccesProgres::Consultation), ErreurProgres);
    const fs::path vide = d.Chemin() / "vide.sqlite";
    std::ofstream(vide).close();
    try {
        const Progression p(vide, {}, AccesProgres::Consultation);
        ADD_FAILURE() << "accepted";
    } catch (const ErreurProgres& e) {
        EXPECT_NE(std::string(e.what()).find("est vide : aucun profil n'y est enregistré."),
                  std::string::npos);
    }
    EXPECT_EQ(fs::file_size(vide), 0u);
    const fs::path recente = d.Chemin() / "recente.sqlite";
    { Progression p(recente); }
    ASSERT_EQ(sqlite3_open(TexteUtf8(recente).c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA user_version=99", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    try {
        const Progression p(recente, {}, AccesProgres::Consultation);
        ADD_FAILURE() << "accepted";
    } catch (const ErreurProgres& e) {
        EXPECT_NE(std::string(e.what()).find("vient d'une version plus récente"),
                  std::string::npos);
    }
}

TEST(Classe, DescribesASkillInAShortPhrase) {
    EXPECT_EQ(DecrireCompetence(ImparfaitCer), "indicatif imparfait (verbes en -cer)");
    const Competence passif{SorteVerbe::Reguliers, Voice::Passive,
                            Tense{SimpleTense::SubjunctivePresent, TenseKind::Compound},
                            SentenceForm::Negative};
    EXPECT_EQ(DecrireCompetence(passif),
              "subjonctif passé (verbes réguliers, voix passive, forme négative)");
}

}  // namespace
