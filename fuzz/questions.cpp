// Drill questions on a small verb list and a selection, both drawn from the input: when the
// selection check accepts, every question drawn stays inside the selection and has a real
// answer; when it refuses, the generator refuses to draw.
//
// Input: two bytes of settings, one of verb kinds, one for the type code and the indicative
// option, eight for the seed, one for the number of verbs, then four per verb (name, nature,
// class, auxiliary and voices).
#include <algorithm>
#include <string>

#include "commun.h"
#include "data/verbe.h"
#include "drill/exercice.h"
#include "drill/typeexercice.h"
#include "engine/specialverbs.h"
#include "text/utf8.h"

namespace {

constexpr int Questions = 20;
constexpr std::size_t VerbesMax = 12;

// Names of every kind the drill treats apart: model, regular, the five families of spelling
// changes, the irregular verbs and their variants, the auxiliaries, an impersonal and pronominal
// verbs, an aspirated h, verbs missing from the data, and names too short to have a stem.
constexpr std::array<std::string_view, 32> Noms{
    "aimer",   "chanter",  "laver",    "appeler",  "jeter",     "acheter",  "céder", "lever",
    "peser",   "manger",   "protéger", "placer",   "dépecer",   "nettoyer", "payer", "essuyer",
    "envoyer", "renvoyer", "aller",    "en aller", "y aller",   "avoir",    "être",  "neiger",
    "arriver", "écrier",   "hurler",   "hâter",    "blablater", "er",       "e",     "éééééééééer"};

char Code(std::uint8_t octet, std::string_view usuels) {
    // Mostly the codes of the format, sometimes any printable character a file could hold.
    if (octet < 224) return usuels[octet % usuels.size()];
    return static_cast<char>('!' + octet % 94);
}

// A verb-list line in fixed columns, from four bytes.
std::string LigneVerbe(fuzz::Octets& o) {
    std::string ligne(Noms[o.Parmi(Noms.size())]);
    ligne.resize(ligne.size() + 20 - utf8::CharacterCount(ligne), ' ');
    ligne.push_back(Code(o.Octet(), "IP---"));
    ligne.push_back(Code(o.Octet(), "T-SIi?"));
    const std::uint8_t voix = o.Octet();
    ligne.push_back("AEXA"[voix & 3u]);
    ligne.push_back(voix & 4u ? 'P' : '-');
    ligne.push_back(voix & 8u ? 'P' : '-');
    return ligne;
}

VerbesExercice VerbesDuCode(std::uint8_t octet, const VerbKinds& sortes) {
    constexpr std::array<std::string_view, 8> Codes{"er_all",
                                                    "aller",
                                                    "envoyer",
                                                    "avoir",
                                                    "être",
                                                    "er_noreg+noirr+nospec",
                                                    "er_allreg+allirr+allspec",
                                                    "er_noreg+someirr+somespec"};
    const unsigned choix = octet % 16u;
    if (choix < 7) return VerbesExercice::DesSortes(sortes);
    // A verb named but missing from the list.
    if (choix == 15) return VerbesExercice::Verbe("blablater");
    return *LireTypeExercice(Codes[choix - 7], sortes);
}

bool MoodSelectionne(Mood mode, const ReglagesExercice& s) {
    switch (mode) {
        case Mood::Indicative:
            return s.selInd;
        case Mood::Subjunctive:
            return s.selSubj;
        case Mood::Infinitive:
        case Mood::Participle:
        case Mood::Imperative:
            break;
    }
    return s.selMOthers;
}

bool VoixSelectionnee(Voice voix, const TVerbe& v, const ReglagesExercice& s) {
    if (v.Nature == VerbNature::Pronominal) return voix == Voice::Pronominal && s.selPron;
    switch (voix) {
        case Voice::Active:
            return s.selActif;
        case Voice::Passive:
            return s.selPassif && v.Passif;
        case Voice::Pronominal:
            break;
    }
    return s.selPron && v.Pronominal;
}

// The verb is one the selection admits: a listed entry of that name for kinds of verbs, a
// variant of the verb named.
bool VerbeDeLaSelection(const TVerbe& v, const ContexteExercice& ctx) {
    if (ctx.verbes.NommeVerbe()) {
        for (int r = 0; r < VariantDraw; ++r)
            if (VariantOfDraw(ctx.verbes.verbe, r) == v.Infinitif) return true;
        return false;
    }
    return std::any_of(ctx.liste.begin(), ctx.liste.end(), [&](const TVerbe& e) {
        return e.Infinitif == v.Infinitif && ctx.verbes.Admet(e);
    });
}

void VerifierQuestion(const QuestionTiree& q, const ContexteExercice& ctx) {
    const ReglagesExercice& s = ctx.reglages;
    const TVerbe& v = q.verbe;
    const FormeQuestion& f = q.forme;
    const Mood mode = f.temps.mood();
    VERIFIER(VerbeDeLaSelection(v, ctx));
    VERIFIER(VoixSelectionnee(f.voix, v, s));
    VERIFIER(MoodSelectionne(mode, s));
    VERIFIER(f.temps.compound() ? s.selTComp : s.selTSimp);
    VERIFIER(!IsUnnamed(f.temps));
    VERIFIER(s.temps.Retient(f.temps));
    VERIFIER(f.genre == Gender::Masculine ? s.selMasc : s.selFem);
    VERIFIER(s.FormeCochee(f.forme) && FormeExiste(f.forme, f.temps));
    // The combinations the engine answers "n/a" by construction are never drawn.
    VERIFIER(!(f.voix != Voice::Active && mode == Mood::Imperative && f.temps.compound()));
    VERIFIER(!(f.voix == Voice::Pronominal && f.temps == Tense{SimpleTense::ParticiplePast}));
    if (v.Nature == VerbNature::Impersonal) {
        VERIFIER(mode != Mood::Imperative && f.genre == Gender::Masculine);
        if (mode == Mood::Indicative || mode == Mood::Subjunctive)
            VERIFIER(f.nombre == Number::Singular && f.personne == Person::Third);
    }
    const bool personnel = mode != Mood::Infinitive && mode != Mood::Participle;
    VERIFIER(personnel == (f.personne != Person::None && f.nombre != Number::None));
    if (mode == Mood::Imperative)
        VERIFIER(f.personne == Person::Second ||
                 (f.personne == Person::First && f.nombre == Number::Plural));
    VERIFIER(q.reponse != "n/a");
    VERIFIER(q.reponse.find("--") == std::string::npos);
    VERIFIER(!q.texte.empty() && utf8::Valide(q.texte) && utf8::Valide(q.reponse));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const DonneesDemarrage& programme = fuzz::DonneesDuProgramme();
    static FichiersModeles fichiers(programme.dossier);

    fuzz::Octets o(donnees, taille);
    const std::uint16_t bits = static_cast<std::uint16_t>(o.Octet() << 8 | o.Octet());
    const auto bit = [bits](int i) { return (bits >> i & 1u) != 0; };
    ReglagesExercice reglages{bit(0), bit(1), bit(2), bit(3), bit(4),
                              bit(5), bit(6), bit(7), bit(8), bit(9)};
    reglages.options = {bit(10), bit(11), bit(12)};
    reglages.selFAff = bit(13);
    reglages.selFNeg = bit(14);
    reglages.selFInt = bit(15);
    const std::uint8_t k = o.Octet();
    const VerbKinds sortes{(k & 1u) != 0,  (k & 2u) != 0,  (k & 4u) != 0,  (k & 8u) != 0,
                           (k & 16u) != 0, (k & 32u) != 0, (k & 64u) != 0, (k & 128u) != 0,
                           false,          false};
    const std::uint8_t code = o.Octet();
    const std::uint64_t graine = o.Entier64();
    const std::size_t nombreVerbes = o.Parmi(VerbesMax) + 1;
    std::string liste;
    for (std::size_t i = 0; i < nombreVerbes; ++i) liste += LigneVerbe(o) + "\n";

    const ChargementVerbes chargement = ChargerVerbesTexte(liste);
    const ContexteExercice ctx(chargement.verbes, VerbesDuCode(code, sortes),
                               VerbeModele(chargement.verbes), reglages, (code & 16u) != 0);
    if (const auto refus = VerifierSelection(ctx)) {
        VERIFIER(!refus->texte.empty());
        bool refuse = false;
        try {
            GenerateurQuestions generateur(ctx);
        } catch (const SelectionImpossible&) {
            refuse = true;
        }
        VERIFIER(refuse);
        return 0;
    }
    const GenerateurQuestions generateur(ctx);
    Aleatoire alea(graine);
    for (int i = 0; i < Questions; ++i) VerifierQuestion(generateur.Tirer(fichiers, alea), ctx);
    return 0;
}
