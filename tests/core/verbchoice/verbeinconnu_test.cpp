#include "verbchoice/verbeinconnu.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using enum CaseVerbeInconnu;
using Cases = std::array<bool, 6>;  // cbVImpersonnel, cbVPronominal, cbPassif, cbPronominal,
                                    // cbAuxAvoir, cbAuxEtre

constexpr Cases Design{false, false, true, true, true, false};

struct Action {
    enum Type { Verbe, Activer, Cocher, OK, Cancel } type;
    CaseVerbeInconnu caseCochee = cbPassif;
    bool coche = false;
    std::string infinitif;
};

// Shows the dialog for a verb: the caller fills VerbeSaisi and empties Resultat, then the
// dialog is activated.
std::vector<Action> Ouvrir(std::string infinitif) {
    return {{Action::Verbe, cbPassif, false, std::move(infinitif)},
            {Action::Activer, cbPassif, false, {}}};
}
Action Met(CaseVerbeInconnu c, bool coche) { return {Action::Cocher, c, coche, {}}; }
const Action Ok{Action::OK, cbPassif, false, {}};
const Action Annuler{Action::Cancel, cbPassif, false, {}};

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
    Erreur("Le verbe chanter n'est pas pronominal. Utilisez le pronom \"se\" svp.");
const Message ForcementPronominal =
    Erreur("Les verbes commençant par \"se\" sont forcément pronominaux.");
const Message SansAuxiliaire = Erreur("Vous devez choisir un auxiliaire!");
const Message ImpersonnelPassif =
    Avert("Les verbes impersonnels n'ont pas de passif! Voix passive dé-sélectionnée.");
const Message ImpersonnelPronominal =
    Avert("Les verbes impersonnels ne sont pas pronominaux! Voix pronominale dé-sélectionnée.");
const Message PronominalEtreAjoute =
    Avert("Les verbes pronominaux se conjuguent avec être! Auxiliaire être auto-sélectionné.");
const Message PronominalAvoirRetire =
    Avert("Les verbes pronominaux se conjuguent avec être! Auxiliaire avoir dé-sélectionné.");
const Message EtrePassif =
    Avert("Les verbes conjugués avec être n'ont pas de passif! Voix passive dé-sélectionnée.");
const Message EtrePronominal = Avert(
    "Les verbes conjugués avec être n'ont pas de voix pronominale! Voix pronominale "
    "dé-sélectionnée.");

struct Cas {
    std::string nom;
    std::vector<Action> actions;
    std::vector<Message> messages;
    Cases cases;
    std::string resultat;
    std::optional<TVerbe> verbe;  // VerbeSaisi at the end, when the choice was accepted
};

Cases Etats(const ModeleVerbeInconnu& m) {
    return {m.Coche(cbVImpersonnel), m.Coche(cbVPronominal), m.Coche(cbPassif),
            m.Coche(cbPronominal),   m.Coche(cbAuxAvoir),    m.Coche(cbAuxEtre)};
}

TEST(ModeleVerbeInconnu, BoxesRulesAndButtons) {
    const std::vector<Cas> cas{
        {"pronominal infinitive, OK at once",
         Suite(Ouvrir("se laver"), {Ok}),
         {},
         {false, true, false, true, false, true},
         "ok",
         TVerbe{"se laver", false, true, 'P', 'E', '?'}},
        {"ordinary verb with the design boxes",
         Suite(Ouvrir("chanter"), {Ok}),
         {},
         Design,
         "ok",
         TVerbe{"chanter", true, true, '-', 'A', '?'}},
        {"checking verbe pronominal without a pronoun",
         Suite(Ouvrir("chanter"), {Met(cbVPronominal, true)}),
         {PasPronominal},
         Design,
         "",
         {}},
        {"unchecking verbe pronominal with a pronoun",
         Suite(Ouvrir("se laver"), {Met(cbVPronominal, false)}),
         {ForcementPronominal},
         {false, true, false, true, false, true},
         "",
         {}},
        {"a capital S is not a pronoun",
         Suite(Ouvrir("Se laver"), {Met(cbVPronominal, true)}),
         {Erreur("Le verbe Se laver n'est pas pronominal. Utilisez le pronom \"se\" svp.")},
         Design,
         "",
         {}},
        {"impersonal unchecks pronominal",
         Suite(Ouvrir("chanter"), {Met(cbVImpersonnel, true)}),
         {},
         {true, false, true, true, true, false},
         "",
         {}},
        {"impersonal on a pronominal infinitive is undone",
         Suite(Ouvrir("se laver"), {Met(cbVImpersonnel, true)}),
         {ForcementPronominal},
         {false, true, false, true, false, true},
         "",
         {}},
        {"no auxiliary: one message, no other rule",
         Suite(Ouvrir("chanter"), {Met(cbVImpersonnel, true), Met(cbAuxAvoir, false), Ok}),
         {SansAuxiliaire},
         {true, false, true, true, false, false},
         "",
         {}},
        {"impersonal with both voices, then OK again",
         Suite(Ouvrir("chanter"), {Met(cbVImpersonnel, true), Ok, Ok}),
         {ImpersonnelPassif, ImpersonnelPronominal},
         {true, false, false, false, true, false},
         "ok",
         TVerbe{"chanter", false, false, 'I', 'A', '?'}},
        {"both auxiliaries with both voices",
         Suite(Ouvrir("chanter"), {Met(cbAuxEtre, true), Ok}),
         {},
         {false, false, true, true, true, true},
         "ok",
         TVerbe{"chanter", true, true, '-', 'X', '?'}},
        {"pronominal with avoir loses avoir, then its passive",
         Suite(Ouvrir("se laver"), {Met(cbAuxAvoir, true), Met(cbPassif, true), Ok}),
         {PronominalAvoirRetire, EtrePassif},
         {false, true, false, true, false, true},
         "",
         {}},
        {"pronominal with avoir alone gets être",
         Suite(Ouvrir("se laver"), {Met(cbAuxEtre, false), Met(cbAuxAvoir, true), Ok, Ok}),
         {PronominalEtreAjoute},
         {false, true, false, true, false, true},
         "ok",
         TVerbe{"se laver", false, true, 'P', 'E', '?'}},
        {"être alone loses both voices",
         Suite(Ouvrir("chanter"), {Met(cbAuxAvoir, false), Met(cbAuxEtre, true), Ok, Ok}),
         {EtrePassif, EtrePronominal},
         {false, false, false, false, false, true},
         "ok",
         TVerbe{"chanter", false, false, '-', 'E', '?'}},
        {"pronominal voice box follows verbe pronominal on OK",
         Suite(Ouvrir("se laver"), {Met(cbPronominal, false), Ok}),
         {},
         {false, true, false, true, false, true},
         "ok",
         TVerbe{"se laver", false, true, 'P', 'E', '?'}},
        {"cancel restores the boxes silently",
         Suite(Ouvrir("chanter"), {Met(cbVImpersonnel, true), Met(cbAuxEtre, true),
                                   Met(cbPassif, false), Ok, Annuler}),
         {ImpersonnelPronominal},
         Design,
         "cancel",
         {}},
        {"cancel on a pronominal infinitive keeps verbe pronominal checked",
         Suite(Ouvrir("se laver"), {Met(cbVPronominal, false), Annuler}),
         {ForcementPronominal},
         {false, true, true, true, true, false},
         "cancel",
         {}},
        {"boxes are kept from one use to the next",
         Suite(Suite(Ouvrir("se laver"), {Ok}), Suite(Ouvrir("chanter"), {Ok, Ok})),
         {EtrePronominal},
         {false, false, false, false, false, true},
         "ok",
         TVerbe{"chanter", false, false, '-', 'E', '?'}},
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
                    m.VerbeSaisi = TVerbe{a.infinitif, false, false, ' ', ' ', '?'};
                    m.Resultat.clear();
                    break;
                case Action::Activer:
                    m.FormActivate();
                    break;
                case Action::Cocher:
                    m.Cocher(a.caseCochee, a.coche);
                    break;
                case Action::OK:
                    m.btOKClick();
                    break;
                case Action::Cancel:
                    m.btCancelClick();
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
    EXPECT_EQ(m.AuxiliaireInitial, 0);
    m.Cocher(cbAuxAvoir, false);
    m.VerbeSaisi = TVerbe{"chanter", false, false, ' ', ' ', '?'};
    m.FormActivate();
    EXPECT_EQ(m.NatureInitiale, '-');
    EXPECT_EQ(m.AuxiliaireInitial, 0);  // no auxiliary box checked
    EXPECT_TRUE(m.PassifInitial);
    EXPECT_TRUE(m.PronominalInitial);
    EXPECT_EQ(m.TexteExplication(),
              "Le verbe \"chanter\" n'est pas connu par le programme. Pour assurer une "
              "conjugaison correcte, revoyez (et modifier, s'il y a lieu) les paramètres "
              "ci-dessous. A noter, que le programme détectera de par lui-même les exceptions "
              "de conjugaisons tels les verbes en -ger, -eler/eter, etc.");

    m.Cocher(cbAuxEtre, true);
    m.Cocher(cbAuxAvoir, true);
    m.VerbeSaisi.Infinitif = "s'écrier";
    m.FormActivate();
    EXPECT_EQ(m.AuxiliaireInitial, 'X');
    EXPECT_TRUE(m.Coche(cbVPronominal));
    EXPECT_FALSE(m.Coche(cbAuxAvoir));
}

TEST(ModeleVerbeInconnu, ObserverSeesEveryChange) {
    ModeleVerbeInconnu m;
    std::vector<std::pair<CaseVerbeInconnu, bool>> changements;
    m.DefinirObservateur([&](CaseVerbeInconnu c, bool v) { changements.emplace_back(c, v); });
    m.VerbeSaisi.Infinitif = "chanter";
    m.Cocher(cbVPronominal, true);
    std::vector<std::pair<CaseVerbeInconnu, bool>> attendus{{cbVPronominal, true},
                                                            {cbVPronominal, false}};
    EXPECT_EQ(changements, attendus);
}

}  // namespace
