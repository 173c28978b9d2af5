#include "drill/exercice.h"

#include <algorithm>
#include <array>

#include "drill/textequestion.h"
#include "drill/tirage.h"
#include "engine/conjengine.h"
#include "engine/specialverbs.h"
#include "judge/negationinfinitif.h"
#include "text/marks.h"
#include "vocabulary/conversions.h"

std::string DecrirePersonne(Number nombre, Person personne, Gender genre) {
    std::string d;
    const bool feminin = genre == Gender::Feminine;
    if (personne != Person::None && nombre != Number::None) {
        d = std::string(Label(personne)) + " " + std::string(Label(nombre));
        if (feminin) d += ", " + std::string(Label(genre));
    } else if (feminin) {
        d = Label(genre);
    }
    const auto remplacer = [&d](std::string_view de, std::string_view par) {
        const auto pos = d.find(de);
        if (pos != std::string::npos) d.replace(pos, de.size(), par);
    };
    remplacer("personne", "pers");
    remplacer("singulier", "sg");
    remplacer("pluriel", "pl");
    remplacer("féminin", "fém");
    return d;
}

namespace {

// --- The verb draw ------------------------------------------------------------------------------

// The voices a question may be asked in, for a verb already accepted.
struct VoixPermises {
    bool actif;
    bool passif;
    bool pronominal;
};

VoixPermises VoixDuVerbe(const TVerbe& verbe, const ReglagesExercice& s) {
    return {s.selActif, s.selPassif && verbe.Passif, s.selPron && verbe.Pronominal};
}

// Whether every voice that can be drawn for the verb leaves a form to ask: the voice is drawn
// first and kept.
bool FormesPossibles(const TVerbe& verbe, VoixPermises voix, const ReglagesExercice& s) {
    if (verbe.Nature != VerbNature::Impersonal && !s.selMasc && !s.selFem) return false;
    const std::array<bool, 3> permises{voix.actif, voix.passif, voix.pronominal};
    const std::vector<Mood> modes = ModesPossibles(s, verbe.Nature);
    for (Voice v : AllVoices) {
        const bool possible = verbe.Nature == VerbNature::Pronominal
                                  ? v == Voice::Pronominal
                                  : permises[static_cast<std::size_t>(v) - 1];
        if (!possible) continue;
        bool trouve = false;
        for (Mood mode : modes) trouve = trouve || ModeAvecTempsValide(v, mode, s);
        if (!trouve) return false;
    }
    return true;
}

// The record, when the verb draw accepts it: a question can be asked on it.
std::optional<TVerbe> Accepter(TVerbe verbe, bool nomme, const ContexteExercice& ctx) {
    const auto& s = ctx.reglages;
    // A verb named by the code but missing from the list would be conjugated as a regular verb.
    if (nomme && verbe.Classe == VerbClass::Unknown) return std::nullopt;
    const VoixPermises voix = VoixDuVerbe(verbe, s);
    if (!voix.passif && !voix.actif && !voix.pronominal) return std::nullopt;
    if (verbe.Nature == VerbNature::Pronominal && !voix.pronominal) return std::nullopt;
    if (verbe.Nature == VerbNature::Impersonal && !s.selMasc) return std::nullopt;
    if (!FormesPossibles(verbe, voix, s)) return std::nullopt;
    return verbe;
}

// An attempt is one draw r: Random(count) over the -er list for kinds of verbs, followed by the
// lists of the 2nd and 3rd groups when they are asked, Random(VariantDraw) for the variant of a
// named verb.
std::optional<TVerbe> VerbeDuTirage(const ContexteExercice& ctx, int r) {
    if (ctx.verbes.NommeVerbe())
        return Accepter(ChercherVerbe(VariantOfDraw(ctx.verbes.verbe, r), ctx.liste), true, ctx);
    if (r >= ctx.liste.count()) {
        const TVerbe& autre =
            ctx.liste.AutresGroupes()[static_cast<std::size_t>(r - ctx.liste.count())];
        if (!ctx.verbes.Admet(autre)) return std::nullopt;
        return Accepter(autre, false, ctx);
    }
    const TVerbe& entree = ctx.liste[r + 1];
    if (!ctx.verbes.Admet(entree)) return std::nullopt;
    return Accepter(ChercherVerbe(entree.Infinitif, ctx.liste), false, ctx);
}

int NombreTirages(const ContexteExercice& ctx) {
    if (ctx.verbes.NommeVerbe()) return VariantDraw;
    const int autres =
        ctx.verbes.AutresGroupes() ? static_cast<int>(ctx.liste.AutresGroupes().size()) : 0;
    return ctx.liste.count() + autres;
}

// --- Why no question can be drawn ---------------------------------------------------------------

Message Information(std::string texte) {
    return Message{TypeMessage::Information, "Sélection invalide", std::move(texte)};
}

std::optional<Message> CategorieVide(const ReglagesExercice& s, const std::string& menu) {
    if (!s.selInd && !s.selSubj && !s.selMOthers)
        return Information("Aucun mode n'est choisi pour l'exercice. Choisissez au moins un mode " +
                           menu + ".");
    if (!s.selTSimp && !s.selTComp)
        return Information(
            "Aucun temps n'est choisi pour l'exercice. Choisissez les temps simples ou "
            "composés " +
            menu + ".");
    if (!s.selMasc && !s.selFem)
        return Information(
            "Aucun genre n'est choisi pour l'exercice. Choisissez le masculin ou le féminin " +
            menu + ".");
    if (!s.selFAff && !s.selFNeg && !s.selFInt && !s.selFIntNeg)
        return Information(
            "Aucune forme n'est choisie pour l'exercice. Choisissez au moins une forme "
            "(affirmative, négative, interrogative ou interrogative-négative) " +
            menu + ".");
    if (!s.selFAff && !s.selFNeg && !s.selInd)
        return Information(
            "Les formes interrogative et interrogative-négative n'existent qu'à l'indicatif, et "
            "l'indicatif n'est pas choisi. Choisissez l'indicatif, ou la forme affirmative ou "
            "négative, " +
            menu + ".");
    return std::nullopt;
}

Message VerbeNommeImpossible(const ContexteExercice& ctx, const std::string& menu) {
    const std::string& nom = ctx.verbes.verbe;
    if (ChercherVerbe(nom, ctx.liste).Classe == VerbClass::Unknown)
        return Information(
            "Le verbe \"" + nom + "\" manque dans la liste des verbes (" + NomFichierVerbes +
            "): l'exercice ne peut pas le proposer. Choisissez d'autres verbes " + menu + ".");
    return Information("Le verbe \"" + nom +
                       "\" ne se conjugue à aucune des voix choisies. Choisissez la voix "
                       "active " +
                       menu + ".");
}

Message AucunVerbe(const ContexteExercice& ctx, const std::string& menu) {
    bool unVerbeAdmis = false;
    for (const TVerbe& v : ctx.liste) unVerbeAdmis = unVerbeAdmis || ctx.verbes.Admet(v);
    for (const TVerbe& v : ctx.liste.AutresGroupes())
        unVerbeAdmis = unVerbeAdmis || ctx.verbes.Admet(v);
    if (!unVerbeAdmis)
        return Information(
            "Aucun verbe de la liste ne correspond à la sélection: la liste ne contient aucun "
            "verbe des sortes cochées. Cochez d'autres sortes de verbes " +
            menu + ".");
    return Information(
        "Aucun verbe de la liste ne correspond à la sélection: aucun des verbes des sortes "
        "cochées ne se conjugue aux voix et aux genres choisis. Cochez d'autres voix (la "
        "voix active, par exemple), le masculin ou d'autres sortes de verbes " +
        menu + ".");
}

// --- The question -------------------------------------------------------------------------------

Voice TirerVoix(VerbNature nature, VoixPermises voix, Aleatoire& alea) {
    if (nature == VerbNature::Pronominal) return Voice::Pronominal;
    const std::array<bool, 3> permises{voix.actif, voix.passif, voix.pronominal};
    return static_cast<Voice>(
        TirerParmi(alea, 3, [&](int r) { return permises[static_cast<std::size_t>(r)]; }) + 1);
}

Gender TirerGenre(VerbNature nature, const ReglagesExercice& s, Aleatoire& alea) {
    if (nature == VerbNature::Impersonal) return Gender::Masculine;
    const std::array<bool, 2> permis{s.selMasc, s.selFem};
    return static_cast<Gender>(
        TirerParmi(alea, 2, [&](int r) { return permis[static_cast<std::size_t>(r)]; }) + 1);
}

// Why no verb draw gives a question: the message explaining what to change (`ou`: where).
Message PourquoiAucuneQuestion(const ContexteExercice& ctx, std::string_view ou) {
    const std::string menu(ou);
    if (auto vide = CategorieVide(ctx.reglages, menu)) return *vide;
    if (ctx.verbes.NommeVerbe()) return VerbeNommeImpossible(ctx, menu);
    return AucunVerbe(ctx, menu);
}

QuestionTiree QuestionDeLaForme(const TVerbe& verbe, const TVerbe& modele, const FormeQuestion& f,
                                const ReglagesExercice& s, bool masquerIndicatif,
                                const FichiersModeles& modeles) {
    const FormRequest demande = Demande(verbe, modele, f, s.options);
    QuestionTiree q;
    q.verbe = verbe;
    q.texte = TexteQuestion(verbe, demande, masquerIndicatif, *modeles.HAspires());
    q.reponse = SansMarques(Conjuguer(demande, LecteursDe(modeles)));
    q.alternatives = AutresReponses(demande, LecteursDe(modeles), q.reponse);
    q.forme = f;
    return q;
}

// Draws the form of an accepted verb and builds its question; the voice permissions leave at
// least one voice for the verb.
QuestionTiree ConstruireQuestion(const TVerbe& verbe, const TVerbe& modele, VoixPermises permises,
                                 const ReglagesExercice& s, bool masquerIndicatif,
                                 const FichiersModeles& modeles, Aleatoire& alea) {
    const VerbNature nature = verbe.Nature;
    FormeQuestion f;
    f.voix = TirerVoix(nature, permises, alea);
    const ModeEtTemps forme = TirerModeEtTemps(f.voix, nature, s, alea);
    f.temps = forme.temps;
    const NombreEtPersonne personne = TirerPersonne(forme.mode, nature, alea);
    f.nombre = personne.nombre;
    f.personne = personne.personne;
    f.genre = TirerGenre(nature, s, alea);
    f.forme = TirerForme(forme.temps, s, alea);
    return QuestionDeLaForme(verbe, modele, f, s, masquerIndicatif, modeles);
}

}  // namespace

std::vector<std::string> AutresReponses(const FormRequest& demande, const ModelReaders& lecteurs,
                                        std::string_view attendue) {
    const TVerbe& v = demande.verb;
    // Only these options change a form, and only of these verbs: the others are left as asked.
    const bool deuxAuxiliaires = v.Auxiliaire == Auxiliary::Either &&
                                 demande.voice == Voice::Active && demande.tense.compound();
    // The verbs of the 2nd and 3rd groups: both spellings (connait, connaît) and the second form
    // of their model where it has one (je m'assieds, je m'assois).
    const bool autreGroupe = !v.Modele.empty();
    const bool orthographe =
        v.Classe == VerbClass::Spelling || v.Classe == VerbClass::Unknown || autreGroupe;
    const bool ayer = orthographe && v.Infinitif.ends_with("ayer");
    std::vector<std::string> autres;
    // Each other right form once; the expected one and "n/a" are no other answer.
    const auto ajouter = [&](std::string forme) {
        if (forme != attendue && forme != NonDisponible &&
            std::find(autres.begin(), autres.end(), forme) == autres.end())
            autres.push_back(std::move(forme));
    };
    for (const bool aux : {false, true}) {
        if (aux && !deuxAuxiliaires) continue;
        for (const bool reforme : {false, true}) {
            if (reforme && !orthographe) continue;
            for (const bool y : {false, true}) {
                if (y && !ayer) continue;
                // The options as chosen give the expected form, and a second form only.
                if (!aux && !reforme && !y && !autreGroupe) continue;
                FormRequest autre = demande;
                if (aux) autre.options.avoirDeuxAuxiliaires = !autre.options.avoirDeuxAuxiliaires;
                if (reforme) autre.options.reforme1990 = !autre.options.reforme1990;
                if (y) autre.options.garderY = !autre.options.garderY;
                const std::vector<std::string> formes =
                    autreGroupe ? FormesAcceptees(autre, lecteurs)
                                : std::vector<std::string>{Conjuguer(autre, lecteurs)};
                for (const std::string& marquee : formes) ajouter(SansMarques(marquee));
            }
        }
    }
    // A reflexive pronoun that may be a direct object as well as an indirect one: the participle
    // may agree (elles se sont données à cette cause).
    if (demande.voice == Voice::Pronominal && v.PronomIndirect && v.PronomDirectAussi) {
        TVerbe direct = v;
        direct.PronomIndirect = false;
        const FormRequest autre{direct,         demande.model,  demande.voice,
                                demande.tense,  demande.form,   demande.number,
                                demande.person, demande.gender, demande.options};
        ajouter(SansMarques(Conjuguer(autre, lecteurs)));
    }
    // "n'avoir pas aimé" is as right as "ne pas avoir aimé".
    if (demande.tense.mood() == Mood::Infinitive && demande.form == SentenceForm::Negative) {
        const std::size_t n = autres.size();
        for (std::size_t k = 0; k <= n; ++k)
            if (auto autre = PasApresLAuxiliaire(k == n ? attendue : std::string_view(autres[k])))
                ajouter(std::move(*autre));
    }
    return autres;
}

std::optional<Message> VerifierSelection(const ContexteExercice& ctx, std::string_view ou) {
    const int n = NombreTirages(ctx);
    for (int r = 0; r < n; ++r)
        if (VerbeDuTirage(ctx, r)) return std::nullopt;
    return PourquoiAucuneQuestion(ctx, ou);
}

GenerateurQuestions::GenerateurQuestions(ContexteExercice contexte)
    : contexte_(std::move(contexte)) {
    const int n = NombreTirages(contexte_);
    verbesTirables_.reserve(static_cast<std::size_t>(n));
    bool unVerbe = false;
    for (int r = 0; r < n; ++r) {
        verbesTirables_.push_back(VerbeDuTirage(contexte_, r));
        unVerbe = unVerbe || verbesTirables_.back().has_value();
    }
    if (!unVerbe) throw SelectionImpossible(PourquoiAucuneQuestion(contexte_, LieuSelection));
}

QuestionTiree GenerateurQuestions::Tirer(FichiersModeles& modeles, Aleatoire& alea) const {
    // A defective verb of the 2nd or 3rd group (clore, choir, gésir) lacks some forms: the whole
    // question is drawn again. The -er verbs have every form and draw as they always have.
    for (int essai = 0; essai < LimiteEssais; ++essai) {
        QuestionTiree q = TirerUne(modeles, alea);
        if (q.reponse.find(NonDisponible) == std::string::npos) return q;
    }
    throw SelectionImpossible(Information(
        "Aucun des verbes choisis n'a de forme aux temps choisis. Choisissez d'autres temps ou "
        "d'autres verbes " +
        std::string(LieuSelection) + "."));
}

QuestionTiree GenerateurQuestions::TirerUne(FichiersModeles& modeles, Aleatoire& alea) const {
    const auto& ctx = contexte_;
    const int r = TirerParmi(alea, static_cast<int>(verbesTirables_.size()), [&](int x) {
        return verbesTirables_[static_cast<std::size_t>(x)].has_value();
    });
    const TVerbe& verbe = *verbesTirables_[static_cast<std::size_t>(r)];
    ChoisirFichierModele(modeles, verbe, ctx.modele);
    return ConstruireQuestion(verbe, ctx.modele, VoixDuVerbe(verbe, ctx.reglages), ctx.reglages,
                              ctx.masquerIndicatif, modeles, alea);
}

QuestionTiree GenererQuestion(const ContexteExercice& contexte, FichiersModeles& modeles,
                              Aleatoire& alea) {
    return GenerateurQuestions(contexte).Tirer(modeles, alea);
}

bool VerbeSeConjugue(const TVerbe& verbe, Voice voix, Tense temps, const ReglagesExercice& s) {
    if (!HasVoice(verbe, voix) || !VoixExiste(voix, temps) || IsUnnamed(temps)) return false;
    if (verbe.Nature == VerbNature::Impersonal)
        return s.selMasc && temps.mood() != Mood::Imperative;
    return s.selMasc || s.selFem;
}

QuestionTiree TirerQuestionFixee(const TVerbe& verbe, const TVerbe& modele, Voice voix, Tense temps,
                                 SentenceForm forme, const ReglagesExercice& s,
                                 bool masquerIndicatif, FichiersModeles& modeles, Aleatoire& alea) {
    ChoisirFichierModele(modeles, verbe, modele);
    FormeQuestion f;
    f.voix = voix;
    f.temps = temps;
    f.forme = forme;
    const auto tirer = [&] {
        const NombreEtPersonne personne = TirerPersonne(temps.mood(), verbe.Nature, alea);
        f.nombre = personne.nombre;
        f.personne = personne.personne;
        f.genre = TirerGenre(verbe.Nature, s, alea);
        return QuestionDeLaForme(verbe, modele, f, s, masquerIndicatif, modeles);
    };
    QuestionTiree q = tirer();
    // A defective verb of the 2nd or 3rd group lacks some persons (il gît, but no passé simple):
    // they are drawn again.
    for (int essai = 1; !verbe.Modele.empty() &&
                        q.reponse.find(NonDisponible) != std::string::npos && essai < LimiteEssais;
         ++essai)
        q = tirer();
    return q;
}

QuestionTiree ConstruireQuestionExacte(const TVerbe& verbe, const TVerbe& modele,
                                       const FormeQuestion& forme, const ReglagesExercice& s,
                                       bool masquerIndicatif, FichiersModeles& modeles) {
    ChoisirFichierModele(modeles, verbe, modele);
    return QuestionDeLaForme(verbe, modele, forme, s, masquerIndicatif, modeles);
}
