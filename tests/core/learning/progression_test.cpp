#include "learning/progression.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "dossier_temporaire.h"

namespace {

using namespace std::chrono_literals;

const Instant Debut = Instant(std::chrono::seconds(1'765'000'000));

std::string Contenu(const std::filesystem::path& f) {
    std::ifstream in(f, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

ReponseDonnee Reponse(std::string verbe, SorteVerbe sorte, Tense temps, bool juste, Instant moment,
                      bool indice = false) {
    ReponseDonnee r;
    r.moment = moment;
    r.verbe = std::move(verbe);
    r.sorte = sorte;
    r.forme = {Voice::Active,     temps,
               Number::Singular,  Person::First,
               Gender::Masculine, SentenceForm::Affirmative};
    r.attendue = "j'appellerai";
    r.donnee = juste ? r.attendue : "j'apelerai";
    r.juste = juste;
    r.indice = indice;
    return r;
}

constexpr Tense Futur{SimpleTense::IndicativeFuture, TenseKind::Simple};
constexpr Tense Present{SimpleTense::IndicativePresent, TenseKind::Simple};

TEST(Progression, CreatedForItsOwnerOnlyWithTheFirstProfile) {
    DossierTemporaire d;
    Progression p(d.Base());
    struct stat s {};
    ASSERT_EQ(::stat(d.Base().c_str(), &s), 0);
    EXPECT_EQ(s.st_mode & 0777, 0600u);
    ASSERT_EQ(p.Profils().size(), 1u);
    EXPECT_EQ(p.Profils()[0].nom, ProfilInitial);
}

TEST(Progression, ProfilesAreCreatedRenamedAndDeleted) {
    DossierTemporaire d;
    Progression p(d.Base());
    const Profil marie = p.CreerProfil("  Marie ");
    EXPECT_EQ(marie.nom, "Marie");
    EXPECT_THROW(p.CreerProfil("Marie"), ErreurProgres);
    for (const std::string& refuse :
         std::vector<std::string>{"  ", "Marie\nPaul", "Tab\tulation", std::string(101, 'a')})
        EXPECT_THROW(p.CreerProfil(refuse), ErreurProgres) << refuse;
    EXPECT_EQ(p.ProfilNomme("Marie"), marie);
    p.RenommerProfil(marie.id, "Marie-Claire");
    EXPECT_FALSE(p.TrouverProfil("Marie"));
    EXPECT_THROW(p.RenommerProfil(marie.id, std::string(ProfilInitial)), ErreurProgres);
    p.Enregistrer(marie.id, Reponse("appeler", SorteVerbe::Eler, Futur, true, Debut));
    p.SupprimerProfil(marie.id);
    EXPECT_EQ(p.TotalReponses(marie.id).reponses, 0);
    // An answer for a profile deleted meanwhile (by another program) is refused.
    EXPECT_THROW(p.Enregistrer(marie.id, Reponse("appeler", SorteVerbe::Eler, Futur, true, Debut)),
                 ErreurProgres);
    ASSERT_EQ(p.Profils().size(), 1u);
    EXPECT_THROW(p.SupprimerProfil(p.Profils()[0].id), ErreurProgres);
}

TEST(Progression, EachAnswerUpdatesItsSkillAndIsKeptAfterReopening) {
    DossierTemporaire d;
    std::int64_t eleve = 0;
    {
        Progression p(d.Base());
        eleve = p.Profils()[0].id;
        p.Enregistrer(eleve, Reponse("appeler", SorteVerbe::Eler, Futur, true, Debut));
        p.Enregistrer(eleve, Reponse("jeter", SorteVerbe::Eler, Futur, false, Debut + 3 * 24h));
        p.Enregistrer(eleve, Reponse("aimer", SorteVerbe::Reguliers, Present, true, Debut));
    }
    Progression p(d.Base());
    EXPECT_EQ(p.TotalReponses(eleve).reponses, 3);
    EXPECT_EQ(p.TotalReponses(eleve).justes, 2);
    const auto etats = p.Competences(eleve);
    ASSERT_EQ(etats.size(), 2u);
    const EtatCompetence& eler = etats[1];
    EXPECT_EQ(eler.competence.sorte, SorteVerbe::Eler);
    EXPECT_EQ(eler.reponses, 2);
    EXPECT_EQ(eler.justes, 1);
    EXPECT_EQ(eler.derniere, Debut + 3 * 24h);
    // A Good answer then an Again one three days later, as the memory model computes them.
    const EtatMemoire attendu = EtatApres(EtatApres(std::nullopt, 0, Note::Bien), 3, Note::Oubli);
    EXPECT_DOUBLE_EQ(eler.memoire.stabilite, attendu.stabilite);
    EXPECT_DOUBLE_EQ(eler.memoire.difficulte, attendu.difficulte);
    EXPECT_GT(eler.echeance, eler.derniere);
}

TEST(Progression, MistakesAreListedUntilAnsweredRight) {
    DossierTemporaire d;
    Progression p(d.Base());
    const std::int64_t id = p.Profils()[0].id;
    p.Enregistrer(id, Reponse("appeler", SorteVerbe::Eler, Futur, false, Debut - 40 * 24h));
    p.Enregistrer(id, Reponse("jeter", SorteVerbe::Eler, Futur, false, Debut - 2 * 24h));
    p.Enregistrer(id, Reponse("aimer", SorteVerbe::Reguliers, Present, false, Debut - 24h));
    p.Enregistrer(id, Reponse("jeter", SorteVerbe::Eler, Futur, false, Debut - 1h));
    p.Enregistrer(id, Reponse("aimer", SorteVerbe::Reguliers, Present, true, Debut));
    const auto erreurs = p.ErreursARevoir(id, Debut);
    ASSERT_EQ(erreurs.size(), 1u);  // appeler is too old, aimer was answered right since
    EXPECT_EQ(erreurs[0].verbe, "jeter");
    EXPECT_EQ(erreurs[0].fois, 2);
    const auto frequentes = p.ErreursFrequentes(id, 2);
    ASSERT_EQ(frequentes.size(), 2u);
    EXPECT_EQ(frequentes[0].verbe, "jeter");
    EXPECT_EQ(frequentes[0].fois, 2);
}

TEST(Progression, AnswersByDayOverThePeriod) {
    DossierTemporaire d;
    Progression p(d.Base());
    const std::int64_t id = p.Profils()[0].id;
    p.Enregistrer(id, Reponse("aimer", SorteVerbe::Reguliers, Present, true, Debut - 40 * 24h));
    p.Enregistrer(id, Reponse("aimer", SorteVerbe::Reguliers, Present, true, Debut - 5 * 24h));
    p.Enregistrer(id, Reponse("aimer", SorteVerbe::Reguliers, Present, false, Debut - 5 * 24h));
    p.Enregistrer(id, Reponse("aimer", SorteVerbe::Reguliers, Present, true, Debut));
    const auto mois = p.Jours(id, Debut, 30);
    ASSERT_EQ(mois.size(), 2u);
    EXPECT_EQ(mois[0].reponses, 2);
    EXPECT_EQ(mois[0].justes, 1);
    EXPECT_EQ(p.Jours(id, Debut, 365).size(), 3u);
}

TEST(Progression, TwoWritersAtOnceLoseNothing) {
    DossierTemporaire d;
    std::int64_t id = 0;
    { id = Progression(d.Base()).Profils()[0].id; }
    constexpr int ParEcrivain = 150;
    const auto ecrire = [&](const char* verbe) {
        Progression p(d.Base());
        for (int k = 0; k < ParEcrivain; ++k)
            p.Enregistrer(id, Reponse(verbe, SorteVerbe::Eler, Futur, k % 2 == 0,
                                      Debut + std::chrono::seconds(k)));
    };
    std::thread a(ecrire, "appeler");
    std::thread b(ecrire, "jeter");
    a.join();
    b.join();
    Progression p(d.Base());
    EXPECT_EQ(p.TotalReponses(id).reponses, 2 * ParEcrivain);
    ASSERT_EQ(p.Competences(id).size(), 1u);
    EXPECT_EQ(p.Competences(id)[0].reponses, 2 * ParEcrivain);
}

// A file the program cannot use is refused with a message naming it, and left byte for byte,
// whether it is opened to write or only to view.
struct CasRefuse {
    const char* nom;
    std::string contenu;  // written over a fresh database at `decalage`, or the whole file
    long decalage;  // -1: the whole file; -2: another program's database; -3: a fresh database
                    // whose user_version is set to `contenu`; -4: a link to nothing
    const char* message;
};

class FichierRefuse : public testing::TestWithParam<std::tuple<CasRefuse, AccesProgres>> {};

TEST_P(FichierRefuse, GetsItsMessageAndStaysUnchanged) {
    const auto& [cas, acces] = GetParam();
    DossierTemporaire d;
    if (cas.decalage == -4) {
        std::filesystem::create_directories(d.Base().parent_path());
        std::filesystem::create_symlink(d.Chemin() / "ailleurs.sqlite", d.Base());
    } else if (cas.decalage == -3) {
        { Progression p(d.Base()); }
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(d.Base().c_str(), &db), SQLITE_OK);
        const std::string pragma = "PRAGMA user_version=" + cas.contenu;
        ASSERT_EQ(sqlite3_exec(db, pragma.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    } else if (cas.decalage == -2) {
        std::filesystem::create_directories(d.Base().parent_path());
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(d.Base().c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE notes(x)", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    } else if (cas.decalage < 0) {
        std::filesystem::create_directories(d.Base().parent_path());
        std::ofstream(d.Base(), std::ios::binary) << cas.contenu;
    } else {
        {
            Progression p(d.Base());
            p.Enregistrer(p.Profils()[0].id,
                          Reponse("appeler", SorteVerbe::Eler, Futur, true, Debut));
        }
        std::fstream f(d.Base(), std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(cas.decalage);
        f << cas.contenu;
    }
    const std::string avant = Contenu(d.Base());
    try {
        Progression p(d.Base(), {}, acces);
        FAIL() << "accepted";
    } catch (const ErreurProgres& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find(d.Base().string()), std::string::npos) << m;
        EXPECT_NE(m.find(cas.message), std::string::npos) << m;
    }
    EXPECT_EQ(Contenu(d.Base()), avant);
    const auto dossier = std::filesystem::directory_iterator(d.Base().parent_path());
    EXPECT_EQ(std::distance(begin(dossier), end(dossier)), 1) << "a file was left beside it";
    EXPECT_FALSE(std::filesystem::exists(d.Chemin() / "ailleurs.sqlite")) << "created through";
}

INSTANTIATE_TEST_SUITE_P(
    Progression, FichierRefuse,
    testing::Combine(
        testing::Values(
            CasRefuse{"texte", "Ceci n'est pas une base.\n", -1,
                      "n'est pas une base de données SQLite"},
            CasRefuse{"endommagee", std::string(3000, '\xA5'), 4096 + 8, "est endommagée"},
            CasRefuse{"entete", std::string(4, '\x07'), 16, "est endommagée"},
            CasRefuse{"autre", "", -2, "d'un autre programme"},
            CasRefuse{"version_moins_un", "-1", -3, "est endommagée"},
            CasRefuse{"version_moins_mille", "-1000", -3, "est endommagée"},
            CasRefuse{"version_minimale", "-2147483648", -3, "est endommagée"},
            CasRefuse{"version_suivante", "3", -3, "vient d'une version plus récente"},
            CasRefuse{"version_maximale", "2147483647", -3, "vient d'une version plus récente"},
            CasRefuse{"lien_mort", "", -4, "est un lien vers"}),
        testing::Values(AccesProgres::Ecriture, AccesProgres::Lecture)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).nom) +
               (std::get<1>(info.param) == AccesProgres::Lecture ? "_lecture" : "_ecriture");
    });

}  // namespace
