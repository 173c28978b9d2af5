#include "verbchoice/verbeinconnu.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "libelles.h"

namespace {

using libelles::Verbe;

using enum UnknownVerbChoice;
// Impersonal, PronominalVerb, PassiveVoice, PronominalVoice, AuxAvoir, AuxEtre
using Cases = std::array<bool, 6>;

constexpr Cases Design{false, false, true, true, true, false};

struct Action {
    enum Type { Verbe, Activer, Cocher, OK, Cancel } type;
    UnknownVerbChoice caseCochee = PassiveVoice;
    bool coche = false;
    std::string infinitif;
};

// Shows the dialog for a verb: the caller fills VerbeSaisi and empties Resultat, then the
// dialog is activated.
std::vector<Action> Ouvrir(std::string infinitif) {
    return {{Action::Verbe, PassiveVoice, false, std::move(infinitif)},
            {Action::Activer, PassiveVoice, false, {}}};
}
Action Met(UnknownVerbChoice c, bool coche) { return {Action::Cocher, c, coche, {}}; }
const Action Ok{Action::OK, PassiveVoice, false, {}};
const Action Annuler{Action::Cancel, PassiveVoice, false, {}};

std::vector<Action> Suite(std::vector<Action> a, const std::vector<Action>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Message Erreur(std::string texte) {
    return {TypeMessage::Erreur, "Sélection invalide", std::move(texte)};
}
Message Avert(std::string texte) {
    return {TypeMessage::Avertissement, "Sélection invalide", std::move(texte)};
}

const Message PasPronominal =
    Erreur("Le verbe chanter n'est pas pronominal. Utilisez le pronom \"se\", s'il vous plaît.");
const Message ForcementPronominal =
    Erreur("Les verbes commençant par \"se\" sont forcément pronominaux.");
const Message SansAuxiliaire = Erreur("Vous devez choisir un auxiliaire!");
const Message ImpersonnelPassif =
    Avert("Les verbes impersonnels n'ont pas de passif! Voix passive désélectionnée.");
const Message ImpersonnelPronominal =
    Avert("Les verbes impersonnels ne sont pas pronominaux! Voix pronominale désélectionnée.");
const Message PronominalEtreAjoute = Avert(
    "Les verbes pronominaux se conjuguent avec être! Auxiliaire être sélectionné automatiquement.");
const Message PronominalAvoirRetire =
    Avert("Les verbes pronominaux se conjuguent avec être! Auxiliaire avoir désélectionné.");
const Message EtrePassif =
    Avert("Les verbes conjugués avec être n'ont pas de passif! Voix passive désélectionnée.");
const Message EtrePronominal = Avert(
    "Les verbes conjugués avec être n'ont pas de voix pronominale! Voix pronominale "
    "désélectionnée.");

struct Cas {
    std::string nom;
    std::vector<Action> actions;
    std::vector<Message> messages;
    Cases cases;
    std::string resultat;
    std::optional<TVerbe> verbe;  // VerbeSaisi at the end, when the choice was accepted
};

Cases Etats(const ModeleVerbeInconnu& m) {
    return {m.IsSet(Impersonal),      m.IsSet(PronominalVerb), m.IsSet(PassiveVoice),
            m.IsSet(PronominalVoice), m.IsSet(AuxAvoir),       m.IsSet(AuxEtre)};
}

TEST(ModeleVerbeInconnu, BoxesRulesAndButtons) {
    const std::vector<Cas> cas{
        {"pronominal infinitive, OK at once",
         Suite(Ouvrir("se laver"), {Ok}),
         {},
         {false, true, false, true, false, true},
         "ok",
         Verbe("se laver", false, true, 'P', 'E', '?')},
        {"ordinary verb with the design boxes",
         Suite(Ouvrir("chanter"), {Ok}),
         {},
         Design,
         "ok",
         Verbe("chanter", true, true, '-', 'A', '?')},
        {"checking verbe pronominal without a pronoun",
         Suite(Ouvrir("chanter"), {Met(PronominalVerb, true)}),
         {PasPronominal},
         Design,
         "",
         {}},
        {"unchecking verbe pronominal with a pronoun",
         Suite(Ouvrir("se laver"), {Met(PronominalVerb, false)}),
         {ForcementPronominal},
         {false, true, false, true, false, true},
         "",
         {}},
        {"a capital S is not a pronoun",
         Suite(Ouvrir("Se laver"), {Met(PronominalVerb, true)}),
         {Erreur("Le verbe Se laver n'est pas pronominal. Utilisez le pronom \"se\", s'il vous "
                 "plaît.")},
         Design,
         "",
         {}},
        {"impersonal unchecks pronominal",
         Suite(Ouvrir("chanter"), {Met(Impersonal, true)}),
         {},
         {true, false, true, true, true, false},
         "",
         {}},
        {"impersonal on a pronominal infinitive is undone",
         Suite(Ouvrir("se laver"), {Met(Impersonal, true)}),
         {ForcementPronominal},
         {false, true, false, true, false, true},
         "",
         {}},
        {"no auxiliary: one message, no other rule",
         Suite(Ouvrir("chanter"), {Met(Impersonal, true), Met(AuxAvoir, false), Ok}),
         {SansAuxiliaire},
         {true, false, true, true, false, false},
         "",
         {}},
        {"impersonal with both voices, then OK again",
         Suite(Ouvrir("chanter"), {Met(Impersonal, true), Ok, Ok}),
         {ImpersonnelPassif, ImpersonnelPronominal},
         {true, false, false, false, true, false},
         "ok",
         Verbe("chanter", false, false, 'I', 'A', '?')},
        {"both auxiliaries with both voices",
         Suite(Ouvrir("chanter"), {Met(AuxEtre, true), Ok}),
         {},
         {false, false, true, true, true, true},
         "ok",
         Verbe("chanter", true, true, '-', 'X', '?')},
        {"pronominal with avoir loses avoir, then its passive",
         Suite(Ouvrir("se laver"), {Met(AuxAvoir, true), Met(PassiveVoice, true), Ok}),
         {PronominalAvoirRetire, EtrePassif},
         {false, true, false, true, false, true},
         "",
         {}},
        {"pronominal with avoir alone gets être",
         Suite(Ouvrir("se laver"), {Met(AuxEtre, false), Met(AuxAvoir, true), Ok, Ok}),
         {PronominalEtreAjoute},
         {false, true, false, true, false, true},
         "ok",
         Verbe("se laver", false, true, 'P', 'E', '?')},
        {"être alone loses both voices",
         Suite(Ouvrir("chanter"), {Met(AuxAvoir, false), Met(AuxEtre, true), Ok, Ok}),
         {EtrePassif, EtrePronominal},
         {false, false, false, false, false, true},
         "ok",
         Verbe("chanter", false, false, '-', 'E', '?')},
        {"pronominal voice box follows verbe pronominal on OK",
         Suite(Ouvrir("se laver"), {Met(PronominalVoice, false), Ok}),
         {},
         {false, true, false, true, false, true},
         "ok",
         Verbe("se laver", false, true, 'P', 'E', '?')},
        {"cancel restores the boxes silently",
         Suite(Ouvrir("chanter"),
               {Met(Impersonal, true), Met(AuxEtre, true), Met(PassiveVoice, false), Ok, Annuler}),
         {ImpersonnelPronominal},
         Design,
         "cancel",
         {}},
        {"cancel on a pronominal infinitive keeps verbe pronominal checked",
         Suite(Ouvrir("se laver"), {Met(PronominalVerb, false), Annuler}),
         {ForcementPronominal},
         {false, true, true, true, true, false},
         "cancel",
         {}},
        {"boxes are kept from one use to the next",
         Suite(Suite(Ouvrir("se laver"), {Ok}), Suite(Ouvrir("chanter"), {Ok, Ok})),
         {EtrePronominal},
         {false, false, false, false, false, true},
         "ok",
         Verbe("chanter", false, false, '-', 'E', '?')},
        {"a pronominal nature saved for an ordinary infinitive is undone by cancel",
         Suite(Suite(Ouvrir("se laver"), {Ok}), Suite(Ouvrir("chanter"), {Annuler})),
         {},
         {false, false, false, true, false, true},
         "cancel",
         {}},
    };

    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        std::vector<Message> recus;
        ModeleVerbeInconnu m([&](const Message& msg) { recus.push_back(msg); });
        for (const auto& a : c.actions) {
            switch (a.type) {
                case Action::Verbe:
                    m.VerbeSaisi = VerbeInconnu(a.infinitif);
                    m.Resultat.clear();
                    break;
                case Action::Activer:
                    m.Open();
                    break;
                case Action::Cocher:
                    m.Set(a.caseCochee, a.coche);
                    break;
                case Action::OK:
                    m.Confirm();
                    break;
                case Action::Cancel:
                    m.Cancel();
                    break;
            }
        }
        EXPECT_EQ(recus, c.messages);
        EXPECT_EQ(Etats(m), c.cases);
        EXPECT_EQ(m.Resultat, c.resultat);
        if (c.verbe) {
            EXPECT_EQ(m.VerbeSaisi, *c.verbe);
        }
    }
}

TEST(ModeleVerbeInconnu, ActivationSavesStatesAndExplains) {
    ModeleVerbeInconnu m;
    EXPECT_EQ(m.AuxiliaireInitial, Auxiliary{});
    m.Set(AuxAvoir, false);
    m.VerbeSaisi = VerbeInconnu("chanter");
    m.Open();
    EXPECT_EQ(m.NatureInitiale, VerbNature::Ordinary);
    EXPECT_EQ(m.AuxiliaireInitial, Auxiliary{});  // no auxiliary set
    EXPECT_TRUE(m.PassifInitial);
    EXPECT_TRUE(m.PronominalInitial);
    EXPECT_EQ(m.TexteExplication(),
              "Le verbe \"chanter\" n'est pas connu du programme. Pour assurer une "
              "conjugaison correcte, vérifiez et modifiez s'il y a lieu les paramètres "
              "ci-dessous. Le programme détecte lui-même les changements d'orthographe, comme "
              "ceux des verbes en -ger ou en -eler/-eter.");

    m.Set(AuxEtre, true);
    m.Set(AuxAvoir, true);
    m.VerbeSaisi.Infinitif = "s'écrier";
    m.Open();
    EXPECT_EQ(m.AuxiliaireInitial, Auxiliary::Either);
    EXPECT_TRUE(m.IsSet(PronominalVerb));
    EXPECT_FALSE(m.IsSet(AuxAvoir));
}

TEST(ModeleVerbeInconnu, ObserverSeesEveryChange) {
    ModeleVerbeInconnu m;
    std::vector<std::pair<UnknownVerbChoice, bool>> changements;
    m.DefinirObservateur([&](UnknownVerbChoice c, bool v) { changements.emplace_back(c, v); });
    m.VerbeSaisi.Infinitif = "chanter";
    m.Set(PronominalVerb, true);
    std::vector<std::pair<UnknownVerbChoice, bool>> attendus{{PronominalVerb, true},
                                                             {PronominalVerb, false}};
    EXPECT_EQ(changements, attendus);
}

// Completing a verb from answers gives what the dialog gives when the same answers are set and
// OK is pressed until it is accepted: the same record and the same messages in the same order.
TEST(ModeleVerbeInconnu, CompletingFromAnswersIsTheDialogAnsweredAndConfirmed) {
    const std::vector<std::optional<VerbNature>> natures{
        std::nullopt, VerbNature::Impersonal, VerbNature::Pronominal, VerbNature::Ordinary};
    const std::vector<std::optional<Auxiliary>> auxiliaires{std::nullopt, Auxiliary::Avoir,
                                                            Auxiliary::Etre, Auxiliary::Either};
    const std::vector<std::optional<bool>> oui{std::nullopt, true, false};
    int cas = 0;
    for (const char* infinitif : {"chanter", "se laver"})
        for (const auto& nature : natures)
            for (const auto& auxiliaire : auxiliaires)
                for (const auto& passif : oui)
                    for (const auto& pronominal : oui) {
                        const UnknownVerbAnswers r{nature, auxiliaire, passif, pronominal};
                        std::vector<Message> direct, dialogue;
                        const std::optional<TVerbe> complete = ModeleVerbeInconnu::Completer(
                            VerbeInconnu(infinitif), r,
                            [&](const Message& msg) { direct.push_back(msg); });

                        ModeleVerbeInconnu m([&](const Message& msg) { dialogue.push_back(msg); });
                        m.VerbeSaisi = VerbeInconnu(infinitif);
                        m.Open();
                        m.Answer(r);
                        const bool accepte = m.Confirm() || m.Confirm();
                        SCOPED_TRACE(std::string(infinitif) + " cas " + std::to_string(++cas));
                        ASSERT_TRUE(accepte);
                        ASSERT_TRUE(complete.has_value());
                        EXPECT_EQ(*complete, m.VerbeSaisi);
                        EXPECT_EQ(direct, dialogue);
                    }
    EXPECT_EQ(cas, 2 * 4 * 4 * 3 * 3);
}

TEST(ModeleVerbeInconnu, CompletedRecords) {
    std::vector<Message> recus;
    const auto completer = [&](const char* infinitif, const UnknownVerbAnswers& r) {
        recus.clear();
        return ModeleVerbeInconnu::Completer(VerbeInconnu(infinitif), r,
                                             [&](const Message& msg) { recus.push_back(msg); });
    };
    EXPECT_EQ(completer("zozoter", {}), Verbe("zozoter", true, true, '-', 'A', '?'));
    EXPECT_TRUE(recus.empty());
    EXPECT_EQ(completer("zozoter", {.auxiliary = Auxiliary::Etre}),
              Verbe("zozoter", false, false, '-', 'E', '?'));
    EXPECT_EQ(recus, (std::vector<Message>{EtrePassif, EtrePronominal}));
    EXPECT_EQ(completer("se zozoter", {}), Verbe("se zozoter", false, true, 'P', 'E', '?'));
    EXPECT_EQ(completer("chanter", {.nature = VerbNature::Pronominal}),
              Verbe("chanter", true, true, '-', 'A', '?'));
    EXPECT_EQ(recus, std::vector<Message>{PasPronominal});
    // Every answer that leaves no auxiliary is refused, with the dialog's message.
    EXPECT_EQ(completer("chanter", {.auxiliary = Auxiliary::Unknown}), std::nullopt);
    EXPECT_EQ(recus, std::vector<Message>{SansAuxiliaire});
}

}  // namespace

namespace {

struct CasQuestions {
    std::string infinitif;
    UnknownVerbAnswers reponses;
    bool demandeH;                 // the dialog asks about the h
    bool demandeIndirect;          // the dialog asks about the reflexive pronoun
    bool hAspire, pronomIndirect;  // the completed record
};

}  // namespace

// The aspirated h is asked for a verb beginning with h that no list knows and no pronoun decides
// ("se hacker": aspirated, "s'harmoniser": mute); the indirect reflexive for a verb with the
// pronominal voice. Each verb starts with a mute h and a direct reflexive.
TEST(ModeleVerbeInconnu, AspiratedHAndIndirectReflexive) {
    const auto hAspires = ListeHAspires::DepuisTexte("hurler\nhisser\n");
    UnknownVerbAnswers h;
    h.hAspire = true;
    UnknownVerbAnswers indirect;
    indirect.pronomIndirect = true;
    UnknownVerbAnswers indirectSansPronominal = indirect;
    indirectSansPronominal.pronominal = false;
    const std::vector<CasQuestions> cas{
        {"hacker", {}, true, true, false, false},
        {"hacker", h, true, true, true, false},
        {"se hacker", {}, false, true, true, false},
        {"s'harmoniser", {}, false, true, false, false},
        {"s'harmoniser", h, false, true, true, false},  // an answer given wins
        {"hurler", {}, false, true, false, false},
        {"chanter", h, false, true, false, false},  // no h: nothing to mark
        {"se parlementer", indirect, false, true, false, true},
        {"bavarder", indirectSansPronominal, false, false, false, false},
    };
    for (const CasQuestions& c : cas) {
        SCOPED_TRACE(c.infinitif);
        ModeleVerbeInconnu m;
        m.VerbeSaisi = VerbeInconnu(c.infinitif);
        m.Open();
        m.Answer(c.reponses);
        EXPECT_EQ(m.DemandeHAspire(*hAspires), c.demandeH);
        EXPECT_EQ(m.DemandePronomIndirect(), c.demandeIndirect);
        const std::optional<TVerbe> v =
            ModeleVerbeInconnu::Completer(VerbeInconnu(c.infinitif), c.reponses, {});
        ASSERT_TRUE(v.has_value());
        EXPECT_EQ(v->HAspire, c.hAspire);
        EXPECT_EQ(v->PronomIndirect, c.pronomIndirect);
    }
    // A second verb in the same dialog is asked afresh.
    ModeleVerbeInconnu m;
    m.VerbeSaisi = VerbeInconnu("hacker");
    m.Open();
    m.Set(UnknownVerbChoice::AspiratedH, true);
    m.Set(UnknownVerbChoice::IndirectReflexive, true);
    ASSERT_TRUE(m.Confirm());
    EXPECT_TRUE(m.VerbeSaisi.HAspire);
    m.VerbeSaisi = VerbeInconnu("hocher");
    m.Open();
    EXPECT_FALSE(m.IsSet(UnknownVerbChoice::AspiratedH));
    EXPECT_FALSE(m.IsSet(UnknownVerbChoice::IndirectReflexive));
}
