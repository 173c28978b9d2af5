// Wrong answers heard as the expected one: the homophone finding of the diagnosis, beside the
// rules that name the fault, and the diagnosis without a synthesizer.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "diagnosis/diagnostic.h"
#include "donneesdiagnostic.h"
#include "libelles.h"
#include "speech/homophones.h"

namespace fs = std::filesystem;

namespace {

using namespace libelles;

struct CasEntendu {
    std::string_view verbe, mode, temps, nombre, personne, genre, reponse;
    bool homophone;
    std::string_view codes;   // with an ear that hears like espeak-ng
    std::string_view phrase;  // the homophone sentence, "" when there is none
};

void PrintTo(const CasEntendu& c, std::ostream* os) {
    *os << c.verbe << ", " << c.mode << " " << c.temps << ", " << c.nombre << ", " << c.personne
        << " : « " << c.reponse << " »";
}

Diagnostic DiagnostiquerAvec(const CasEntendu& c, Oreille* oreille) {
    DonneesDiagnostic& d = DonneesDiagnostic::Toutes();
    const TVerbe verbe = d.Verbe(c.verbe);
    const FormRequest demande{.verb = verbe,
                              .model = d.Modele(),
                              .tense = TempsDe(c.mode, c.temps),
                              .number = NombreDe(c.nombre),
                              .person = PersonneDe(c.personne),
                              .gender = GenreDe(c.genre)};
    return Diagnostiquer(demande, d.Lecteurs(verbe), c.reponse, {}, oreille);
}

const Constat* Homophone(const Diagnostic& d) {
    for (const Constat& c : d.constats)
        if (c.code == CodeDiagnostic::Homophone) return &c;
    return nullptr;
}

// Codes of the diagnosis without the homophone finding.
std::string SansHomophone(std::string_view codes) {
    std::string s(codes);
    for (std::string_view fin : {",homophone", "homophone"})
        if (s.ends_with(fin)) s.erase(s.size() - fin.size());
    return s;
}

class Entendus : public ::testing::TestWithParam<CasEntendu> {};

TEST_P(Entendus, AreFoundByTheirPhonemes) {
    Oreille* oreille = OreilleDuSysteme();
    if (!oreille) GTEST_SKIP() << "espeak-ng is not installed (scripts/setup.sh installs it)";
    const CasEntendu& c = GetParam();
    const Diagnostic d = DiagnostiquerAvec(c, oreille);
    EXPECT_FALSE(d.juste);
    EXPECT_EQ(Homophone(d) != nullptr, c.homophone) << Codes(d);
    EXPECT_EQ(Codes(d), c.codes);
    if (const Constat* h = Homophone(d)) {
        EXPECT_EQ(h->phrase, c.phrase);
    }
}

// Without an ear the same answers keep the rules that name their fault.
TEST_P(Entendus, WithoutAnEarKeepTheirRules) {
    const CasEntendu& c = GetParam();
    EXPECT_EQ(Codes(DiagnostiquerAvec(c, nullptr)), SansHomophone(c.codes));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Entendus,
    ::testing::Values(
        CasEntendu{"manger", Ind, "présent", Pl, P3, M, "ils mange", true, "terminaison,homophone",
                   "La réponse se prononce comme la forme attendue, mais à l'écrit -ent, muet, "
                   "marque ici la 3e personne du pluriel : ils mangent."},
        CasEntendu{"chanter", Ind, "imparfait", Sg, P3, M, "il chantais", true,
                   "terminaison,homophone",
                   "La réponse se prononce comme la forme attendue, mais à l'écrit -ait marque "
                   "ici la 3e personne du singulier : il chantait."},
        CasEntendu{"aimer", Ind, "passé composé", Sg, P1, M, "j'ai aimer", true,
                   "terminaison,homophone",
                   "La réponse se prononce comme la forme attendue, mais à l'écrit -é marque ici "
                   "le participe passé : j'ai aimé."},
        // The d of il prend is its stem's: no ending is named for it.
        CasEntendu{"prendre", Ind, "présent", Sg, P3, M, "il prends", true, "terminaison,homophone",
                   "La réponse se prononce comme la forme attendue, mais ne s'écrit pas de la "
                   "même façon : il prend."},
        // Another mood at the same person: the mark is not the person's.
        CasEntendu{"croire", "subjonctif", "présent", Sg, P1, M, "que je crois", true,
                   "temps,homophone",
                   "La réponse se prononce comme la forme attendue, mais ne s'écrit pas de la "
                   "même façon : que je croie."},
        CasEntendu{"parler", Ind, "présent", Pl, P2, M, "vous parlé", true, "terminaison,homophone",
                   "La réponse se prononce comme la forme attendue, mais à l'écrit -ez marque ici "
                   "la 2e personne du pluriel : vous parlez."},
        CasEntendu{"aller", Ind, "passé composé", Pl, P3, F, "elles sont allé", true,
                   "accord,homophone",
                   "La réponse se prononce comme la forme attendue, mais à l'écrit -es, muet, "
                   "marque ici l'accord du participe passé au féminin pluriel : elles sont "
                   "allées."},
        CasEntendu{"finir", Ind, "présent", Sg, P1, M, "je finit", true, "terminaison,homophone",
                   "La réponse se prononce comme la forme attendue, mais à l'écrit -is marque ici "
                   "la 1ère personne du singulier : je finis."},
        CasEntendu{"manger", Ind, "présent", Pl, P1, M, "nous mangons", false, "orthographe", ""},
        CasEntendu{"aimer", Ind, "imparfait", Pl, P1, M, "nous aimons", false, "temps", ""},
        CasEntendu{"prendre", Ind, "présent", Pl, P3, M, "ils prenent", false, "irregulier", ""},
        // Capitals, spaces and accents are named by their own rules.
        CasEntendu{"manger", Ind, "présent", Pl, P3, M, "Ils mangent", false, "majuscules", ""}));

// A synthesizer in a folder of the test's own: a script named espeak-ng.
class SynthetiseurDeTest : public ::testing::Test {
  protected:
    fs::path dossier;

    void SetUp() override {
        std::string modele = (fs::temp_directory_path() / "conjer-homophone-XXXXXX").string();
        ASSERT_NE(::mkdtemp(modele.data()), nullptr);
        dossier = modele;
    }
    void TearDown() override { fs::remove_all(dossier); }

    Synthetiseur Script(const std::string& script) {
        const fs::path programme = dossier / "espeak-ng";
        std::ofstream(programme) << "#!/bin/sh\n" << script << "\n";
        fs::permissions(programme, fs::perms::owner_all);
        return Synthetiseur(programme);
    }
};

// An ear that hears every text alike: an answer no rule explains is explained by its sound
// alone, and the answers a rule explains keep it first.
TEST_F(SynthetiseurDeTest, HeardAlikeReplacesAutreAndFollowsTheRules) {
    Oreille sourde(Script("echo 'a'"));
    const CasEntendu autre{"aimer", Ind, "présent", Sg, P1, M, "je chante", true, "", ""};
    const Diagnostic d = DiagnostiquerAvec(autre, &sourde);
    EXPECT_EQ(Codes(d), "homophone");
    ASSERT_EQ(d.constats.size(), 1u);
    EXPECT_EQ(d.constats.front().phrase,
              "La réponse se prononce comme la forme attendue, mais ne s'écrit pas de la même "
              "façon : j'aime.");
    const CasEntendu regle{"aller", Ind, "passé composé", Sg, P3, M, "il a allé", true, "", ""};
    EXPECT_EQ(Codes(DiagnostiquerAvec(regle, &sourde)), "auxiliaire,homophone");
}

// A synthesizer that is missing or fails leaves the diagnosis as it is without one.
TEST_F(SynthetiseurDeTest, AMissingOrFailingSynthesizerChangesNothing) {
    Oreille absente(Synthetiseur(dossier / "absent" / "espeak-ng"));
    Oreille enPanne(Script("echo 'voix inconnue' >&2; exit 3"));
    const CasEntendu cas[] = {
        {"manger", Ind, "présent", Pl, P3, M, "ils mange", false, "", ""},
        {"aimer", Ind, "présent", Sg, P1, M, "je chante", false, "", ""},
        {"prendre", Ind, "présent", Sg, P3, M, "il prent", false, "", ""},
    };
    for (const CasEntendu& c : cas) {
        const std::string sans = Codes(DiagnostiquerAvec(c, nullptr));
        EXPECT_EQ(Codes(DiagnostiquerAvec(c, &absente)), sans) << c.reponse;
        EXPECT_EQ(Codes(DiagnostiquerAvec(c, &enPanne)), sans) << c.reponse;
    }
}

}  // namespace
