// Full conjugation tables of one verb of each family, as the table window shows them, compared
// with forms written from French grammar; and a sweep over every verb of the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "data/modelfile.h"
#include "data/verbe.h"
#include "engine/specialverbs.h"
#include "libelles.h"
#include "table/tableau.h"
#include "text/marks.h"
#include "vocabulary/conversions.h"

namespace {

using namespace libelles;

// ---------------------------------------------------------------------------------------------
// The simple forms of a verb, bare words without pronouns, written from grammar. Each row of six
// holds je, tu, il, nous, vous, ils; the imperative holds the 2nd singular, 1st and 2nd plural.
// The 1990 spelling is used where it differs (cèderai, protègerai), as the program always
// follows it. A "-" stands for a form that the verb does not have (impersonal verbs).
struct Mots {
    const char* infinitif;
    // Mot returns this for temps 1 of the participle mood and participePasse for the other rank.
    // Both are single words, so they are returned whole and not split.
    const char* participePresent;
    // Masculine singular, because Accord adds "e" and "s" to the end of it. An entry that already
    // agreed would come out with doubled endings.
    const char* participePasse;
    const char* imperatif;
    // The rows run présent, imparfait, passé simple, futur simple, conditionnel présent. Mot picks
    // the row by temps - 1, so the conditional counts as the fifth tense of the indicative, and
    // two rows swapped here would be compared with each other's cells.
    std::array<const char*, 5> indicatif;
    // Présent in row 0 and imparfait in row 1, so a subjunctive tense rank must be 1 or 2.
    std::array<const char*, 2> subjonctif;
};

// Serves twice: as the expected table of avoir itself, and as the source of the auxiliary in
// compound tenses. A wrong word here therefore fails the compound cells of other verbs too, for
// example "ayant" in "ayant aimé".
const Mots AVOIR{"avoir",
                 "ayant",
                 "eu",
                 "aie ayons ayez",
                 {"ai as a avons avez ont", "avais avais avait avions aviez avaient",
                  "eus eus eut eûmes eûtes eurent", "aurai auras aura aurons aurez auront",
                  "aurais aurais aurait aurions auriez auraient"},
                 {"aie aies ait ayons ayez aient", "eusse eusses eût eussions eussiez eussent"}};

// Besides its own family, this table supplies the first word of the simple passive, of the
// pronominal compound tenses and of the active compounds of verbs that take être.
const Mots ETRE{
    "être",
    "étant",
    "été",
    "sois soyons soyez",
    {"suis es est sommes êtes sont", "étais étais était étions étiez étaient",
     "fus fus fut fûmes fûtes furent", "serai seras sera serons serez seront",
     "serais serais serait serions seriez seraient"},
    {"sois sois soit soyons soyez soient", "fusse fusses fût fussions fussiez fussent"}};

const Mots AIMER{
    "aimer",
    "aimant",
    "aimé",
    "aime aimons aimez",
    {"aime aimes aime aimons aimez aiment", "aimais aimais aimait aimions aimiez aimaient",
     "aimai aimas aima aimâmes aimâtes aimèrent",
     "aimerai aimeras aimera aimerons aimerez aimeront",
     "aimerais aimerais aimerait aimerions aimeriez aimeraient"},
    {"aime aimes aime aimions aimiez aiment",
     "aimasse aimasses aimât aimassions aimassiez aimassent"}};

// The stem ends in i and keeps it before -ions and -iez, hence the double i of étudiions and
// étudiiez in the imparfait and the subjonctif présent.
const Mots ETUDIER{"étudier",
                   "étudiant",
                   "étudié",
                   "étudie étudions étudiez",
                   {"étudie étudies étudie étudions étudiez étudient",
                    "étudiais étudiais étudiait étudiions étudiiez étudiaient",
                    "étudiai étudias étudia étudiâmes étudiâtes étudièrent",
                    "étudierai étudieras étudiera étudierons étudierez étudieront",
                    "étudierais étudierais étudierait étudierions étudieriez étudieraient"},
                   {"étudie étudies étudie étudiions étudiiez étudient",
                    "étudiasse étudiasses étudiât étudiassions étudiassiez étudiassent"}};

// The stem takes ç before a, â and o (commençons, commençâmes) and plain c before e, è and i
// (commencent, commencèrent, commencions).
const Mots COMMENCER{
    "commencer",
    "commençant",
    "commencé",
    "commence commençons commencez",
    {"commence commences commence commençons commencez commencent",
     "commençais commençais commençait commencions commenciez commençaient",
     "commençai commenças commença commençâmes commençâtes commencèrent",
     "commencerai commenceras commencera commencerons commencerez commenceront",
     "commencerais commencerais commencerait commencerions commenceriez commenceraient"},
    {"commence commences commence commencions commenciez commencent",
     "commençasse commençasses commençât commençassions commençassiez commençassent"}};

// Two changes act independently here: ç before a, â and o, and è where the next syllable has a
// mute e. So dépeçons has only the first, dépècerai only the second, and dépecions neither.
const Mots DEPECER{"dépecer",
                   "dépeçant",
                   "dépecé",
                   "dépèce dépeçons dépecez",
                   {"dépèce dépèces dépèce dépeçons dépecez dépècent",
                    "dépeçais dépeçais dépeçait dépecions dépeciez dépeçaient",
                    "dépeçai dépeças dépeça dépeçâmes dépeçâtes dépecèrent",
                    "dépècerai dépèceras dépècera dépècerons dépècerez dépèceront",
                    "dépècerais dépècerais dépècerait dépècerions dépèceriez dépèceraient"},
                   {"dépèce dépèces dépèce dépecions dépeciez dépècent",
                    "dépeçasse dépeçasses dépeçât dépeçassions dépeçassiez dépeçassent"}};

// An e stays between g and a, â or o to keep the sound (mangeons, mangeâmes). It is absent before
// i and è, as in mangions and mangèrent.
const Mots MANGER{"manger",
                  "mangeant",
                  "mangé",
                  "mange mangeons mangez",
                  {"mange manges mange mangeons mangez mangent",
                   "mangeais mangeais mangeait mangions mangiez mangeaient",
                   "mangeai mangeas mangea mangeâmes mangeâtes mangèrent",
                   "mangerai mangeras mangera mangerons mangerez mangeront",
                   "mangerais mangerais mangerait mangerions mangeriez mangeraient"},
                  {"mange manges mange mangions mangiez mangent",
                   "mangeasse mangeasses mangeât mangeassions mangeassiez mangeassent"}};

// Combines the e kept after g before a, â and o (protégeons) with é turning to è before a mute e
// (protège). The future and the conditional have è as well, which is the 1990 spelling.
const Mots PROTEGER{
    "protéger",
    "protégeant",
    "protégé",
    "protège protégeons protégez",
    {"protège protèges protège protégeons protégez protègent",
     "protégeais protégeais protégeait protégions protégiez protégeaient",
     "protégeai protégeas protégea protégeâmes protégeâtes protégèrent",
     "protègerai protègeras protègera protègerons protègerez protègeront",
     "protègerais protègerais protègerait protègerions protègeriez protègeraient"},
    {"protège protèges protège protégions protégiez protègent",
     "protégeasse protégeasses protégeât protégeassions protégeassiez protégeassent"}};

// The l is doubled before a mute e, through the whole future and conditional too, while appelons
// and appelez keep a single l. Compare geler below, which has the same ending and takes è instead.
const Mots APPELER{"appeler",
                   "appelant",
                   "appelé",
                   "appelle appelons appelez",
                   {"appelle appelles appelle appelons appelez appellent",
                    "appelais appelais appelait appelions appeliez appelaient",
                    "appelai appelas appela appelâmes appelâtes appelèrent",
                    "appellerai appelleras appellera appellerons appellerez appelleront",
                    "appellerais appellerais appellerait appellerions appelleriez appelleraient"},
                   {"appelle appelles appelle appelions appeliez appellent",
                    "appelasse appelasses appelât appelassions appelassiez appelassent"}};

const Mots GELER{
    "geler",
    "gelant",
    "gelé",
    "gèle gelons gelez",
    {"gèle gèles gèle gelons gelez gèlent", "gelais gelais gelait gelions geliez gelaient",
     "gelai gelas gela gelâmes gelâtes gelèrent",
     "gèlerai gèleras gèlera gèlerons gèlerez gèleront",
     "gèlerais gèlerais gèlerait gèlerions gèleriez gèleraient"},
    {"gèle gèles gèle gelions geliez gèlent",
     "gelasse gelasses gelât gelassions gelassiez gelassent"}};

// Doubles the t where acheter, with the same -eter ending, takes è: jette but achète. Both are
// needed, since the ending alone does not tell which change applies.
const Mots JETER{
    "jeter",
    "jetant",
    "jeté",
    "jette jetons jetez",
    {"jette jettes jette jetons jetez jettent", "jetais jetais jetait jetions jetiez jetaient",
     "jetai jetas jeta jetâmes jetâtes jetèrent",
     "jetterai jetteras jettera jetterons jetterez jetteront",
     "jetterais jetterais jetterait jetterions jetteriez jetteraient"},
    {"jette jettes jette jetions jetiez jettent",
     "jetasse jetasses jetât jetassions jetassiez jetassent"}};

const Mots ACHETER{"acheter",
                   "achetant",
                   "acheté",
                   "achète achetons achetez",
                   {"achète achètes achète achetons achetez achètent",
                    "achetais achetais achetait achetions achetiez achetaient",
                    "achetai achetas acheta achetâmes achetâtes achetèrent",
                    "achèterai achèteras achètera achèterons achèterez achèteront",
                    "achèterais achèterais achèterait achèterions achèteriez achèteraient"},
                   {"achète achètes achète achetions achetiez achètent",
                    "achetasse achetasses achetât achetassions achetassiez achetassent"}};

const Mots PAYER_I{
    "payer",
    "payant",
    "payé",
    "paie payons payez",
    {"paie paies paie payons payez paient", "payais payais payait payions payiez payaient",
     "payai payas paya payâmes payâtes payèrent",
     "paierai paieras paiera paierons paierez paieront",
     "paierais paierais paierait paierions paieriez paieraient"},
    {"paie paies paie payions payiez paient",
     "payasse payasses payât payassions payassiez payassent"}};

// The same verb with y kept before a mute e (paye, payerai). It differs from PAYER_I only in those
// forms; the imparfait, the passé simple, the participles and the subjonctif imparfait are equal
// in both tables.
const Mots PAYER_Y{
    "payer",
    "payant",
    "payé",
    "paye payons payez",
    {"paye payes paye payons payez payent", "payais payais payait payions payiez payaient",
     "payai payas paya payâmes payâtes payèrent",
     "payerai payeras payera payerons payerez payeront",
     "payerais payerais payerait payerions payeriez payeraient"},
    {"paye payes paye payions payiez payent",
     "payasse payasses payât payassions payassiez payassent"}};

// Here y becomes i before a mute e with no second spelling, so the test does not ask for a
// y-keeping variant as it does for payer.
const Mots NETTOYER{"nettoyer",
                    "nettoyant",
                    "nettoyé",
                    "nettoie nettoyons nettoyez",
                    {"nettoie nettoies nettoie nettoyons nettoyez nettoient",
                     "nettoyais nettoyais nettoyait nettoyions nettoyiez nettoyaient",
                     "nettoyai nettoyas nettoya nettoyâmes nettoyâtes nettoyèrent",
                     "nettoierai nettoieras nettoiera nettoierons nettoierez nettoieront",
                     "nettoierais nettoierais nettoierait nettoierions nettoieriez nettoieraient"},
                    {"nettoie nettoies nettoie nettoyions nettoyiez nettoient",
                     "nettoyasse nettoyasses nettoyât nettoyassions nettoyassiez nettoyassent"}};

const Mots ESSUYER{"essuyer",
                   "essuyant",
                   "essuyé",
                   "essuie essuyons essuyez",
                   {"essuie essuies essuie essuyons essuyez essuient",
                    "essuyais essuyais essuyait essuyions essuyiez essuyaient",
                    "essuyai essuyas essuya essuyâmes essuyâtes essuyèrent",
                    "essuierai essuieras essuiera essuierons essuierez essuieront",
                    "essuierais essuierais essuierait essuierions essuieriez essuieraient"},
                   {"essuie essuies essuie essuyions essuyiez essuient",
                    "essuyasse essuyasses essuyât essuyassions essuyassiez essuyassent"}};

const Mots LEVER{
    "lever",
    "levant",
    "levé",
    "lève levons levez",
    {"lève lèves lève levons levez lèvent", "levais levais levait levions leviez levaient",
     "levai levas leva levâmes levâtes levèrent",
     "lèverai lèveras lèvera lèverons lèverez lèveront",
     "lèverais lèverais lèverait lèverions lèveriez lèveraient"},
    {"lève lèves lève levions leviez lèvent",
     "levasse levasses levât levassions levassiez levassent"}};

const Mots CEDER{
    "céder",
    "cédant",
    "cédé",
    "cède cédons cédez",
    {"cède cèdes cède cédons cédez cèdent", "cédais cédais cédait cédions cédiez cédaient",
     "cédai cédas céda cédâmes cédâtes cédèrent",
     "cèderai cèderas cèdera cèderons cèderez cèderont",
     "cèderais cèderais cèderait cèderions cèderiez cèderaient"},
    {"cède cèdes cède cédions cédiez cèdent",
     "cédasse cédasses cédât cédassions cédassiez cédassent"}};

// Shared by aller, en aller and y aller. It holds no particle: "en", "y" and the s of vas-y are
// added by the grammar functions, which recognise the future and the conditional by their first
// letters "ir".
const Mots ALLER{"aller",
                 "allant",
                 "allé",
                 "va allons allez",
                 {"vais vas va allons allez vont", "allais allais allait allions alliez allaient",
                  "allai allas alla allâmes allâtes allèrent", "irai iras ira irons irez iront",
                  "irais irais irait irions iriez iraient"},
                 {"aille ailles aille allions alliez aillent",
                  "allasse allasses allât allassions allassiez allassent"}};

// Two kinds of change meet here: the spelling change of y to i (envoie) and the irregular stem
// enverr- of the future and the conditional. The colour test further down expects them in
// different colours.
const Mots ENVOYER{"envoyer",
                   "envoyant",
                   "envoyé",
                   "envoie envoyons envoyez",
                   {"envoie envoies envoie envoyons envoyez envoient",
                    "envoyais envoyais envoyait envoyions envoyiez envoyaient",
                    "envoyai envoyas envoya envoyâmes envoyâtes envoyèrent",
                    "enverrai enverras enverra enverrons enverrez enverront",
                    "enverrais enverrais enverrait enverrions enverriez enverraient"},
                   {"envoie envoies envoie envoyions envoyiez envoient",
                    "envoyasse envoyasses envoyât envoyassions envoyassiez envoyassent"}};

const Mots RENVOYER{"renvoyer",
                    "renvoyant",
                    "renvoyé",
                    "renvoie renvoyons renvoyez",
                    {"renvoie renvoies renvoie renvoyons renvoyez renvoient",
                     "renvoyais renvoyais renvoyait renvoyions renvoyiez renvoyaient",
                     "renvoyai renvoyas renvoya renvoyâmes renvoyâtes renvoyèrent",
                     "renverrai renverras renverra renverrons renverrez renverront",
                     "renverrais renverrais renverrait renverrions renverriez renverraient"},
                    {"renvoie renvoies renvoie renvoyions renvoyiez renvoient",
                     "renvoyasse renvoyasses renvoyât renvoyassions renvoyassiez renvoyassent"}};

// The dashes hold the places of the absent persons, so that "neige" stays at index 2, where Mot
// looks for the third person singular: (1 - 1) * 3 + 3 - 1 = 2. Attendu answers "n/a" for the
// other persons before a dash could be read.
const Mots NEIGER{"neiger",
                  "neigeant",
                  "neigé",
                  "- - -",
                  {"- - neige - - -", "- - neigeait - - -", "- - neigea - - -", "- - neigera - - -",
                   "- - neigerait - - -"},
                  {"- - neige - - -", "- - neigeât - - -"}};

// The verb is used with a reflexive pronoun, yet the words are bare like those of the other
// tables. The pronoun is added by the pronominal branch of the grammar, giving "nous nous
// efforçons".
const Mots EFFORCER{"efforcer",
                    "efforçant",
                    "efforcé",
                    "efforce efforçons efforcez",
                    {"efforce efforces efforce efforçons efforcez efforcent",
                     "efforçais efforçais efforçait efforcions efforciez efforçaient",
                     "efforçai efforças efforça efforçâmes efforçâtes efforcèrent",
                     "efforcerai efforceras efforcera efforcerons efforcerez efforceront",
                     "efforcerais efforcerais efforcerait efforcerions efforceriez efforceraient"},
                    {"efforce efforces efforce efforcions efforciez efforcent",
                     "efforçasse efforçasses efforçât efforçassions efforçassiez efforçassent"}};

const Mots ARRIVER{"arriver",
                   "arrivant",
                   "arrivé",
                   "arrive arrivons arrivez",
                   {"arrive arrives arrive arrivons arrivez arrivent",
                    "arrivais arrivais arrivait arrivions arriviez arrivaient",
                    "arrivai arrivas arriva arrivâmes arrivâtes arrivèrent",
                    "arriverai arriveras arrivera arriverons arriverez arriveront",
                    "arriverais arriverais arriverait arriverions arriveriez arriveraient"},
                   {"arrive arrives arrive arrivions arriviez arrivent",
                    "arrivasse arrivasses arrivât arrivassions arrivassiez arrivassent"}};

const Mots PASSER{"passer",
                  "passant",
                  "passé",
                  "passe passons passez",
                  {"passe passes passe passons passez passent",
                   "passais passais passait passions passiez passaient",
                   "passai passas passa passâmes passâtes passèrent",
                   "passerai passeras passera passerons passerez passeront",
                   "passerais passerais passerait passerions passeriez passeraient"},
                  {"passe passes passe passions passiez passent",
                   "passasse passasses passât passassions passassiez passassent"}};

// Splits on whitespace, so each form in a row must be one word and a run of spaces counts as one
// separator. The sweep also uses it to look at the words of a cell one by one.
std::vector<std::string> Decouper(std::string_view ligne) {
    std::vector<std::string> mots;
    std::istringstream flux{std::string(ligne)};
    for (std::string mot; flux >> mot;) mots.push_back(mot);
    return mots;
}

// mode 1..5, temps 1..5 (simple tense rank), n 1..2, p 1..3.
std::string Mot(const Mots& m, int mode, int temps, int n, int p) {
    switch (mode) {
        case 1:
            return m.infinitif;
        case 2:
            // Number and person play no part in the participles. In a compound table this is
            // called for an auxiliary with temps 1, which gives "ayant" or "étant".
            return temps == 1 ? m.participePresent : m.participePasse;
        case 3:
            // The imperative has no third person, so its index differs from the other moods: 0 for
            // the singular, then p itself for the plural. With "aime aimons aimez", n = 2 and p =
            // 2 give index 2, "aimez".
            return Decouper(m.imperatif).at(n == 1 ? 0 : static_cast<std::size_t>(p));
        case 4:
            // Singular persons fill indexes 0 to 2 and plural ones 3 to 5: n = 2, p = 3 gives 5,
            // "aiment". at() throws on a row with too few words, so a badly typed table fails the
            // test instead of reading past the end.
            return Decouper(m.indicatif[static_cast<std::size_t>(temps - 1)])
                .at(static_cast<std::size_t>((n - 1) * 3 + p - 1));
        default:
            return Decouper(m.subjonctif[static_cast<std::size_t>(temps - 1)])
                .at(static_cast<std::size_t>((n - 1) * 3 + p - 1));
    }
}

// ---------------------------------------------------------------------------------------------
// French grammar for the words around the verb: pronouns, elision, auxiliaries, agreement.

bool CommenceParVoyelleOuHMuet(std::string_view texte) {
    // Prefixes are compared as strings, not characters, because é and ê take two bytes in UTF-8.
    // An empty text matches none of them and gives false.
    for (std::string_view lettre : {"a", "e", "é", "ê", "i", "o", "u", "y", "h"})
        if (texte.substr(0, lettre.size()) == lettre) return true;
    return false;
}

// je, me, te, se, que lose their e before a vowel or a mute h.
std::string Devant(std::string_view mot, std::string_view suite) {
    // Only the last byte is dropped, which is enough for a plain e: "je" and "aime" give "j'aime".
    // Words such as "tu" or "nous" do not end in e and fall through to the space. The word must
    // not be empty, since back() is read first.
    if (mot.back() == 'e' && CommenceParVoyelleOuHMuet(suite))
        return std::string(mot.substr(0, mot.size() - 1)) + "'" + std::string(suite);
    return std::string(mot) + " " + std::string(suite);
}

// Gender matters in the third person alone; je, tu, nous and vous serve both. n is 1 or 2 and p is
// 1 to 3, used as array indexes without a check.
std::string Sujet(int n, int p, bool feminin) {
    static const char* const pronoms[2][3] = {{"je", "tu", "il"}, {"nous", "vous", "ils"}};
    std::string pronom = pronoms[n - 1][p - 1];
    if (feminin && p == 3) pronom = n == 1 ? "elle" : "elles";
    return pronom;
}

// The third person is "se" in both numbers. The full forms are returned here, and Devant shortens
// me, te and se when the next word calls for it.
std::string Reflechi(int n, int p) {
    static const char* const pronoms[2][3] = {{"me", "te", "se"}, {"nous", "vous", "se"}};
    return pronoms[n - 1][p - 1];
}

// The e comes before the s: "allé" becomes "allée", "allés" or "allées".
std::string Accord(bool feminin, bool pluriel) {
    return std::string(feminin ? "e" : "") + (pluriel ? "s" : "");
}

struct Demande {
    // This and the word table are held by reference, so both must outlive the request. The tests
    // build it inside the loops from a local verb and a constant table.
    const TVerbe& verbe;
    const Mots& mots;
    Voice voix;
    // When set, a tense rank names the tense of the auxiliary: rank 2 of the indicative is the
    // plus-que-parfait, built on the imparfait "avait".
    bool composes;
    bool feminin;
};

// What the grammar reads of a cell: mood and tense ranks (1..5), number and person codes, and
// the facts of the verb that decide its words.
struct Lieu {
    // The members are unpacked by position in Attendu and MorceauxAttendus. Adding or moving one
    // means changing both lists of names, and a swap between two neighbouring bools would still
    // compile.
    int mode, temps;
    bool personnel;
    int n, p;
    bool pluriel, participePasse, enAller, yAller, avecEtre;
    std::string participe;  // the past participle agreeing with the subject
};

Lieu LieuDe(const Demande& d, const PositionCellule& pos) {
    Lieu l;
    // Relies on the mood values being 1 to 5 in the order infinitive, participle, imperative,
    // indicative, subjunctive, which is the order Mot switches on.
    l.mode = static_cast<int>(pos.mode());
    l.temps = pos.temps.rank();
    l.personnel = l.mode >= 3;
    // The infinitive and the participles have no number or person, so they are treated as third
    // person singular. That keeps the plural s off their participle: "s'en être allé".
    l.n = l.personnel ? (pos.nombre == Number::Singular ? 1 : 2) : 1;
    l.p = l.personnel ? static_cast<int>(pos.personne) : 3;
    l.pluriel = l.personnel && l.n == 2;
    // True for the past participle standing alone, such as "aimé". The compound participle "ayant
    // aimé" is excluded by composes, because it is built from an auxiliary.
    l.participePasse = l.mode == 2 && l.temps == 2 && !d.composes;
    // The particle is part of the listed infinitive, so these two verbs are recognised by their
    // exact name while their words come from the table of aller.
    l.enAller = d.verbe.Infinitif == "en aller";
    l.yAller = d.verbe.Infinitif == "y aller";
    // Each value other than Avoir counts as être, so such a verb gets être and an agreeing
    // participle in its active compound tenses.
    l.avecEtre = d.verbe.Auxiliaire != Auxiliary::Avoir;
    l.participe = d.mots.participePasse + Accord(d.feminin, l.pluriel);
    return l;
}

// The past participle of the pronominal voice: it agrees with the subject, unless the reflexive
// pronoun is an indirect object (nous nous sommes acheté, elles se sont envoyé).
std::string ParticipePronominal(const Demande& d, const std::string& participe) {
    // With an indirect reflexive the bare masculine singular is kept whatever the subject, so
    // "elles se sont envoyé" has neither e nor s.
    return d.verbe.PronomIndirect ? d.mots.participePasse : participe;
}

// The expected text of one cell of the table window.
std::string Attendu(const Demande& d, const PositionCellule& pos) {
    // The phrase is built from the verb outwards: particle, reflexive pronoun, subject, then
    // "que". Each word is joined by looking at the start of what already stands to its right, so
    // changing the order of the steps would put elisions in the wrong places.
    const auto [mode, temps, personnel, n, p, pluriel, participePasse, enAller, yAller, avecEtre,
                participe] = LieuDe(d, pos);
    // An impersonal verb has "il" as its one subject, so the imperative, the other persons and the
    // feminine "elle" are absent. The infinitive and the participles pass both tests and are built
    // as usual.
    if (d.verbe.Nature == VerbNature::Impersonal) {
        if (mode == 3) return "n/a";
        if (mode >= 4 && !(n == 1 && p == 3 && !d.feminin)) return "n/a";
    }
    std::string forme;
    if (d.voix == Voice::Active) {
        if (!d.composes) {
            // A lone past participle agrees only if the verb takes être: the feminine table has
            // "allée" but "aimé". The plural never applies here, as pluriel is false outside the
            // personal moods.
            forme = participePasse
                        ? d.mots.participePasse + (avecEtre ? Accord(d.feminin, pluriel) : "")
                        : Mot(d.mots, mode, temps, n, p);
            // The s missing from the imperative "va" comes back before y, giving "vas-y". The
            // plural forms need no change: "allons-y", "allez-y".
            if (yAller && mode == 3) forme = (forme == "va" ? "vas" : forme) + "-y";
            // y is left out before the future and the conditional of aller: j'irai.
            else if (yAller && !participePasse && forme.substr(0, 2) != "ir")
                forme = "y " + forme;
        } else {
            // A compound tense takes the auxiliary in the simple tense of the same rank, in the
            // same mood and person. For arriver in the feminine plural, passé composé, that is
            // "sont" and then "arrivées".
            const std::string aux = Mot(avecEtre ? ETRE : AVOIR, mode, temps, n, p);
            const std::string pp = avecEtre ? participe : d.mots.participePasse;
            // The imperative puts y after the auxiliary with a hyphen, "soyez-y allées"; elsewhere
            // it goes in front, where it later makes "je" elide: "j'y suis allé".
            if (yAller)
                forme = mode == 3 ? aux + "-y " + pp : "y " + aux + " " + pp;
            else
                forme = aux + " " + pp;
        }
    } else if (d.voix == Voice::Passive) {
        if (participePasse) return participe;
        // In the passive the participle agrees with the subject even after avoir, because the
        // auxiliary of the verb itself is être: "vous aurez été passées". "été" stays unchanged.
        forme = d.composes ? Mot(AVOIR, mode, temps, n, p) + " été " + participe
                           : Mot(ETRE, mode, temps, n, p) + " " + participe;
    } else {
        // The pronominal voice has neither a past participle standing alone nor a compound
        // imperative, so both cells are expected as "n/a".
        if (participePasse || (d.composes && mode == 3)) return "n/a";
        // Pronominal compounds take être whatever auxiliary the verb has in the active: "a passé"
        // but "s'est passé".
        forme = d.composes ? Mot(ETRE, mode, temps, n, p) + " " + ParticipePronominal(d, participe)
                           : Mot(d.mots, mode, temps, n, p);
        // The affirmative imperative puts its pronoun behind the verb and has no subject, so it
        // returns here, before the steps that add words in front. For en aller the results are
        // "va-t'en", "allons-nous-en" and "allez-vous-en".
        if (mode == 3) {
            if (enAller) return forme + (n == 1 ? "-t'en" : p == 1 ? "-nous-en" : "-vous-en");
            return forme + (n == 1 ? "-toi" : p == 1 ? "-nous" : "-vous");
        }
        // "en" must be in place before the reflexive pronoun is joined, because it is the word
        // that decides the elision: "en vais" gives "m'en vais", not "me en vais".
        if (enAller) forme = "en " + forme;
        forme = Devant(personnel ? Reflechi(n, p) : "se", forme);
    }
    if (mode >= 4) {
        const std::string sujet = Sujet(n, p, d.feminin);
        // "elle" ends in e but is never elided, so it must not go through Devant, which would turn
        // "elle aime" into "ell'aime". The plural "elles" ends in s and needs no such care.
        forme = sujet == "elle" ? "elle " + forme : Devant(sujet, forme);
        // Added last because its elision depends on the subject: "que je" but "qu'il" and
        // "qu'elle".
        if (mode == 5) forme = Devant("que", forme);
    }
    return forme;
}

// The pieces of a cell's form, for the other sentence forms: the subject, the reflexive pronoun,
// the particle of en aller or y aller, the first verb word and the words after it.
struct Morceaux {
    std::string sujet, reflechi, particule, verbe, reste;
    // Set when words follow the first verb word. Negative and the questions need the split, since
    // "pas" and the inverted subject go between the two parts: "n'a-t-il pas aimé ?".
    bool avecReste = false;
};

// Call this only for a cell whose affirmative form exists. It has no "n/a" of its own, and for an
// impersonal verb it would read the dashes of the table as words.
Morceaux MorceauxAttendus(const Demande& d, const PositionCellule& pos) {
    const auto [mode, temps, personnel, n, p, pluriel, participePasse, enAller, yAller, avecEtre,
                participe] = LieuDe(d, pos);
    Morceaux m;
    if (mode >= 4) m.sujet = Sujet(n, p, d.feminin);
    if (d.voix == Voice::Active) {
        if (!d.composes) {
            m.verbe = participePasse
                          ? d.mots.participePasse + (avecEtre ? Accord(d.feminin, pluriel) : "")
                          : Mot(d.mots, mode, temps, n, p);
            // No y before the future and the conditional: j'irai.
            if (yAller && !participePasse && !m.verbe.starts_with("ir")) m.particule = "y";
        } else {
            m.verbe = Mot(avecEtre ? ETRE : AVOIR, mode, temps, n, p);
            m.reste = avecEtre ? participe : d.mots.participePasse;
            m.avecReste = true;
            // The particle stays in front of the auxiliary in each compound tense. The exception
            // for forms in "ir" concerns the words of aller itself, not those of être.
            if (yAller) m.particule = "y";
        }
    } else if (d.voix == Voice::Passive) {
        if (participePasse) {
            m.verbe = participe;
        } else {
            m.verbe = Mot(d.composes ? AVOIR : ETRE, mode, temps, n, p);
            // "été" belongs to the words after the first verb, so that "pas" comes before it:
            // "n'ai pas été passé".
            m.reste = d.composes ? "été " + participe : participe;
            m.avecReste = true;
        }
    } else {
        m.verbe = d.composes ? Mot(ETRE, mode, temps, n, p) : Mot(d.mots, mode, temps, n, p);
        if (d.composes) {
            m.reste = ParticipePronominal(d, participe);
            m.avecReste = true;
        }
        // The weak pronoun is stored for the imperative too. In the negative the pronoun goes back
        // in front of the verb, so "va-t'en" becomes "ne t'en va pas".
        m.reflechi = personnel ? Reflechi(n, p) : "se";
        if (enAller) m.particule = "en";
    }
    return m;
}

// "ne" and "pas" around the first verb word, with the pronouns before: je ne m'en vais pas.
std::string Negative(const Morceaux& m, int mode) {
    // For s'en aller the steps give "vais pas", "en vais pas", "m'en vais pas", "ne m'en vais pas"
    // and "je ne m'en vais pas". As in Attendu, each join looks at the word already placed to its
    // right.
    std::string forme = m.verbe + " pas" + (m.avecReste ? " " + m.reste : "");
    if (!m.particule.empty()) forme = m.particule + " " + forme;
    // Must come after the particle and before "ne": the pronoun elides before "en" or a vowel, and
    // then "ne" sees the pronoun and not the verb.
    if (!m.reflechi.empty()) forme = Devant(m.reflechi, forme);
    forme = Devant("ne", forme);
    if (!m.sujet.empty()) forme = m.sujet == "elle" ? "elle " + forme : Devant(m.sujet, forme);
    // The subject is already in front at this point, so "que" elides before il and elle: "qu'il
    // n'aime pas".
    if (mode == 5) forme = Devant("que", forme);
    return forme;
}

// The expected text of one cell in a sentence form other than the affirmative.
std::string AttenduDansLaForme(const Demande& d, const PositionCellule& pos, SentenceForm forme) {
    // The affirmative text is computed first for two uses: a cell absent there is absent in the
    // other sentence forms as well, and several results below are that text with words added
    // around it.
    const std::string affirmative = Attendu(d, pos);
    if (affirmative == "n/a") return affirmative;
    const int mode = static_cast<int>(pos.mode());
    const bool participePasse = pos.temps == Tense{SimpleTense::ParticiplePast};
    const Morceaux m = MorceauxAttendus(d, pos);
    if (forme == SentenceForm::Negative) {
        if (participePasse) return affirmative;  // the past participle alone has no negative
        // Both parts of the negation stand together before an infinitive, ahead of any pronoun or
        // auxiliary: "ne pas s'en être allé". That is why the infinitive does not go through
        // Negative.
        if (mode == 1) return "ne pas " + affirmative;
        return Negative(m, mode);
    }
    if (mode != 4) return "n/a";  // the interrogative exists in the indicative only
    const bool negative = forme == SentenceForm::InterrogativeNegative;
    const bool premierePersonne = pos.nombre == Number::Singular && pos.personne == Person::First;
    // In the first person of rank 1 the verb is not inverted but asked with "est-ce que", except
    // for ai, suis and vais. The first verb word is tested, so the passé composé inverts through
    // its auxiliary, "ai-je aimé ?", while the présent gives "est-ce que j'aime ?".
    if (premierePersonne && pos.temps.rank() == 1 && m.verbe != "ai" && m.verbe != "suis" &&
        m.verbe != "vais")
        return "est-ce que " + (negative ? Negative(m, mode) : affirmative) + " ?";
    // A t is inserted before il or elle when the verb ends in a or e: "aime-t-il", "va-t-elle",
    // but "est-il". It is not needed in the plural, where the verb already ends in t.
    const bool t = (m.sujet == "il" || m.sujet == "elle") &&
                   std::string_view("ae").find(m.verbe.back()) != std::string_view::npos;
    // The inverted subject is tied to the first verb word, then come "pas" and the participle:
    // "a-t-il pas aimé ?". The pronouns and "ne" are put in front afterwards, from the nearest to
    // the farthest.
    std::string texte = m.verbe + (t ? "-t-" : "-") + m.sujet + (negative ? " pas" : "") +
                        (m.avecReste ? " " + m.reste : "") + " ?";
    if (!m.particule.empty()) texte = m.particule + " " + texte;
    if (!m.reflechi.empty()) texte = Devant(m.reflechi, texte);
    if (negative) texte = Devant("ne", texte);
    return texte;
}

// ---------------------------------------------------------------------------------------------
// The program's side: the real verb list and model files, and the table window's content.

class Donnees {
  public:
    // The directory comes from the build as CONJER_DATA_DIR, so the tests read real data files.
    // The list is loaded before VerbeModele is called, since the starting model verb is taken from
    // it.
    Donnees() : fichiers_(CONJER_DATA_DIR) {
        chargement_ = ChargerVerbes(std::filesystem::path(CONJER_DATA_DIR) / "verbesER.txt");
        modele_ = VerbeModele(chargement_.verbes);
    }
    const TVerbes& Liste() const { return chargement_.verbes; }
    TVerbe Verbe(std::string_view nom) const { return ChercherVerbe(nom, chargement_.verbes); }

    Tableau Table(const TVerbe& verbe, Voice voix, TenseKind temps, Gender genre,
                  bool garderY = false, SentenceForm forme = SentenceForm::Affirmative) {
        // Has to come before the state is filled, because ModeleAffiche and the Ini references
        // below are read from modele_ and fichiers_, the two objects passed here. They are
        // members, so they carry over from one verb to the next.
        ChoisirFichierModele(fichiers_, verbe, modele_);
        EtatTableau etat;
        etat.VerbeAffiche = verbe;
        etat.ModeleAffiche = modele_;
        etat.VoixChoisie = voix;
        etat.FormeChoisie = forme;
        etat.TempsChoisis = temps;
        etat.GenreChoisi = genre;
        etat.GarderY = garderY;
        etat.RefIniAvoir = fichiers_.IniAvoir();
        etat.RefIniEtre = fichiers_.IniEtre();
        etat.RefIniModele = fichiers_.IniModele();
        etat.RefHAspires = fichiers_.HAspires();
        return RemplirTableau(etat);
    }
    Tableau Table(const TVerbe& verbe, std::string_view voix, std::string_view temps,
                  std::string_view genre) {
        // Turns the written labels into their values and leaves the other choices at their
        // defaults: y not kept, affirmative sentence.
        return Table(verbe, VoixDe(voix), SorteDe(temps), GenreDe(genre));
    }

  private:
    ChargementVerbes chargement_;
    TVerbe modele_;
    FichiersModeles fichiers_;
};

// The voices and the genders the verb has.
std::vector<Voice> VoixDuVerbe(const TVerbe& v) {
    // The voices come out in the order of AllVoices. The family test compares this vector as a
    // whole, so the lists it expects must use that order.
    std::vector<Voice> voix;
    for (Voice x : AllVoices)
        if (HasVoice(v, x)) voix.push_back(x);
    return voix;
}

std::vector<Gender> GenresDuVerbe(const TVerbe& v) {
    std::vector<Gender> genres;
    for (Gender g : AllGenders)
        if (HasGender(v, g)) genres.push_back(g);
    return genres;
}

constexpr std::array TenseKinds{TenseKind::Simple, TenseKind::Compound};

struct Famille {
    const char* nom;  // the infinitive as listed, or avoir / être
    const Mots* mots;
    // Compared with what the verb list gives, so a voice wrongly added to or missing from a verb
    // is reported, rather than just changing which tables are run.
    std::vector<Voice> voix;  // the voices the verb must have
    // Asks the table for the spelling with y, paye instead of paie. It must match the word table
    // given in mots.
    bool garderY = false;
};

std::ostream& operator<<(std::ostream& os, const Famille& f) {
    // GoogleTest finds this operator through the namespace of Famille and uses it to name the
    // parameter in its reports; otherwise it would print the raw bytes of the struct.
    return os << f.nom << (f.garderY ? " (y gardé)" : "");
}

class TableComplete : public testing::TestWithParam<Famille> {
  protected:
    // GoogleTest builds a new fixture for each test and parameter, so the verb list is read afresh
    // and the model file chosen for one family does not carry over to the next.
    Donnees donnees_;
};

// Where a cell stands, for the failure messages.
std::string Ou(Voice voix, TenseKind temps, Gender genre, const PositionCellule& p) {
    // Voice, kind of tense and gender are passed separately because the position of a cell holds
    // just its tense, number and person, with the mood taken from the tense.
    return std::string(Label(voix)) + ", temps " + std::string(Label(temps)) + ", " +
           std::string(Label(genre)) + ": " + std::string(Label(p.mode())) + " " +
           std::string(Label(p.temps)) + " " + std::string(Label(p.nombre)) + " " +
           std::string(Label(p.personne));
}

TEST_P(TableComplete, ChaqueCelluleDeChaqueVoixEtDeChaqueGenre) {
    const Famille& famille = GetParam();
    const TVerbe verbe = donnees_.Verbe(famille.nom);
    // A name that is not in the list comes back with the class Unknown. The test stops there,
    // since the cells of such a verb would fail one by one and hide the cause.
    ASSERT_NE(verbe.Classe, VerbClass::Unknown) << famille.nom << " manque dans la liste";
    EXPECT_EQ(VoixDuVerbe(verbe), famille.voix);
    int cellules = 0;
    for (Voice voix : VoixDuVerbe(verbe)) {
        for (Gender genre : GenresDuVerbe(verbe)) {
            for (TenseKind temps : TenseKinds) {
                const Tableau table = donnees_.Table(verbe, voix, temps, genre, famille.garderY);
                const Demande demande{verbe, *famille.mots, voix, temps == TenseKind::Compound,
                                      genre == Gender::Feminine};
                for (const CelluleTableau& cellule : table.cellules) {
                    ++cellules;
                    // The raw text may carry marks from the model files, which the grammar knows
                    // nothing about, so they are removed before the comparison.
                    EXPECT_EQ(SansMarques(cellule.brut), Attendu(demande, cellule.position))
                        << Ou(voix, temps, genre, cellule.position);
                }
            }
        }
    }
    // Guards against a test that passes because its loops ran on nothing. One voice in one gender
    // already gives 48 simple and 47 compound cells, 95 in all.
    EXPECT_GE(cellules, 90);
}

TEST_P(TableComplete, ChaqueFormeDePhrase) {
    const Famille& famille = GetParam();
    const TVerbe verbe = donnees_.Verbe(famille.nom);
    ASSERT_NE(verbe.Classe, VerbClass::Unknown) << famille.nom << " manque dans la liste";
    int cellules = 0;
    // The affirmative is left out because the test above covers it cell by cell.
    for (SentenceForm forme : {SentenceForm::Negative, SentenceForm::Interrogative,
                               SentenceForm::InterrogativeNegative}) {
        for (Voice voix : VoixDuVerbe(verbe)) {
            for (Gender genre : GenresDuVerbe(verbe)) {
                for (TenseKind temps : TenseKinds) {
                    const Tableau table =
                        donnees_.Table(verbe, voix, temps, genre, famille.garderY, forme);
                    const Demande demande{verbe, *famille.mots, voix, temps == TenseKind::Compound,
                                          genre == Gender::Feminine};
                    for (const CelluleTableau& cellule : table.cellules) {
                        ++cellules;
                        // Compares the full text again, with the question mark, so spacing and
                        // hyphens count. Moods without a question form must show "n/a".
                        EXPECT_EQ(SansMarques(cellule.brut),
                                  AttenduDansLaForme(demande, cellule.position, forme))
                            << Label(forme) << ", " << Ou(voix, temps, genre, cellule.position);
                    }
                }
            }
        }
    }
    // Three sentence forms of at least 95 cells make 285, above the 270 asked for.
    EXPECT_GE(cellules, 3 * 90);
}

// These lists follow the order in which VoixDuVerbe returns the voices, because vectors are
// compared element by element.
const std::vector<Voice> Actif{Voice::Active};
const std::vector<Voice> ActifPassif{Voice::Active, Voice::Passive};
const std::vector<Voice> TroisVoix{Voice::Active, Voice::Passive, Voice::Pronominal};
const std::vector<Voice> Pronominal{Voice::Pronominal};

INSTANTIATE_TEST_SUITE_P(
    Familles, TableComplete,
    testing::Values(Famille{"aimer", &AIMER, TroisVoix},            // the model verb
                    Famille{"étudier", &ETUDIER, ActifPassif},      // regular, stem in i
                    Famille{"commencer", &COMMENCER, ActifPassif},  // -cer
                    Famille{"dépecer", &DEPECER, ActifPassif},      // -ecer: ç and è
                    Famille{"manger", &MANGER, ActifPassif},        // -ger
                    Famille{"protéger", &PROTEGER, TroisVoix},      // -éger
                    Famille{"appeler", &APPELER, TroisVoix},        // -eler, doubled l
                    Famille{"geler", &GELER, ActifPassif},          // -eler, è
                    Famille{"jeter", &JETER, TroisVoix},            // -eter, doubled t
                    Famille{"acheter", &ACHETER, TroisVoix},        // -eter, è; indirect reflexive
                    Famille{"payer", &PAYER_I, ActifPassif},        // -ayer, i
                    Famille{"payer", &PAYER_Y, ActifPassif, true},  // -ayer, y kept
                    Famille{"nettoyer", &NETTOYER, ActifPassif},    // -oyer
                    Famille{"essuyer", &ESSUYER, TroisVoix},        // -uyer
                    Famille{"lever", &LEVER, TroisVoix},            // e before the last consonant
                    Famille{"céder", &CEDER, ActifPassif},          // é before the last consonant
                    Famille{"aller", &ALLER, Actif},                // irregular, with être
                    Famille{"en aller", &ALLER, Pronominal},        // s'en aller
                    Famille{"y aller", &ALLER, Actif},              // vas-y, j'y vais
                    Famille{"envoyer", &ENVOYER,
                            TroisVoix},  // irregular future; indirect reflexive
                    Famille{"renvoyer", &RENVOYER, ActifPassif},  // from the file of envoyer
                    Famille{"avoir", &AVOIR, Actif},              // auxiliary
                    Famille{"être", &ETRE, Actif},                // auxiliary
                    Famille{"neiger", &NEIGER, Actif},            // impersonal
                    Famille{"efforcer", &EFFORCER, Pronominal},   // pronominal verb, -cer
                    Famille{"arriver", &ARRIVER, Actif},          // with être
                    Famille{"passer", &PASSER, TroisVoix}),       // with either auxiliary
    [](const testing::TestParamInfo<Famille>& info) {
        // GoogleTest wants test names of plain ASCII letters, digits and underscores, all
        // different. The first byte of é and ê matches no branch and is dropped, the second
        // becomes e: "étudier" gives "etudier" and "en aller" gives "en_aller".
        std::string nom;
        for (const char c : std::string_view(info.param.nom)) {
            if (c >= 'a' && c <= 'z')
                nom += c;
            else if (c == ' ')
                nom += '_';
            else if (c == '\xA9' || c == '\xAA')
                nom += 'e';  // second byte of é, ê
        }
        // payer appears twice in the list, so the suffix is what keeps the two names distinct.
        return nom + (info.param.garderY ? "_garderY" : "");
    });

// A few cells written out in full, as a check of the grammar above: verb, voice, tenses of the
// table, gender, then the cell's mood, tense, number and person ("-" for none).
struct CelluleEcrite {
    // The moods and tenses are given as labels. The mood is needed beside the tense, since
    // "présent" and "passé" occur in more than one mood.
    std::string_view verbe, voix, temps, genre, mode, libelle, nombre, personne, attendu;
};

TEST(TableCompleteExemples, FormesEcritesEnEntier) {
    // These texts do not go through Attendu, so an error shared by the grammar functions and the
    // program would still show. Note efforcer, which is asked for in the active and must still
    // appear with its reflexive pronoun.
    const std::vector<CelluleEcrite> cas{
        {"en aller", "pronominal", "simples", M, Ind, "présent", Sg, P1, "je m'en vais"},
        {"en aller", "pronominal", "simples", M, Imp, "présent", Sg, P2, "va-t'en"},
        {"en aller", "pronominal", "simples", M, Imp, "présent", Pl, P1, "allons-nous-en"},
        {"en aller", "pronominal", "composés", F, Ind, "passé composé", Pl, P3,
         "elles s'en sont allées"},
        {"en aller", "pronominal", "simples", F, Sub, "présent", Sg, P3, "qu'elle s'en aille"},
        {"en aller", "pronominal", "composés", M, Inf, "passé", "-", "-", "s'en être allé"},
        {"y aller", "actif", "simples", M, Imp, "présent", Sg, P2, "vas-y"},
        {"y aller", "actif", "simples", M, Ind, "présent", Sg, P1, "j'y vais"},
        // No "y" before the future and the conditional of aller, for the sound: j'irai.
        {"y aller", "actif", "simples", M, Ind, "futur simple", Sg, P1, "j'irai"},
        {"y aller", "actif", "simples", M, Ind, "conditionnel présent", Pl, P2, "vous iriez"},
        {"y aller", "actif", "composés", F, Imp, "passé", Pl, P2, "soyez-y allées"},
        {"y aller", "actif", "simples", M, Sub, "présent", Pl, P3, "qu'ils y aillent"},
        {"y aller", "actif", "simples", M, Part, "passé", "-", "-", "allé"},
        {"passer", "pronominal", "composés", F, Sub, "plus-que-parfait", Sg, P3,
         "qu'elle se fût passée"},
        {"passer", "passif", "composés", F, Ind, "futur antérieur", Pl, P2,
         "vous aurez été passées"},
        {"efforcer", "actif", "simples", M, Ind, "présent", Pl, P1, "nous nous efforçons"},
        {"neiger", "actif", "composés", M, Ind, "plus-que-parfait", Sg, P3, "il avait neigé"},
        {"neiger", "actif", "simples", M, Ind, "présent", Sg, P1, "n/a"},
        {"être", "actif", "composés", M, Sub, "plus-que-parfait", Sg, P1, "que j'eusse été"},
    };
    Donnees donnees;
    for (const CelluleEcrite& c : cas) {
        const Tableau table = donnees.Table(donnees.Verbe(c.verbe), c.voix, c.temps, c.genre);
        const PositionCellule position{TempsDe(c.mode, c.libelle), NombreDe(c.nombre),
                                       PersonneDe(c.personne)};
        // The cell is searched by position and not by a fixed index, so these examples do not
        // depend on the order of cells in the table.
        const auto cellule =
            std::find_if(table.cellules.begin(), table.cellules.end(),
                         [&](const CelluleTableau& t) { return t.position == position; });
        // Must stop the test here, because the next line dereferences the iterator.
        ASSERT_NE(cellule, table.cellules.end()) << c.attendu;
        EXPECT_EQ(SansMarques(cellule->brut), c.attendu);
    }
}

// ---------------------------------------------------------------------------------------------
// Colours of the irregular verbs, which come from the marks of their model files.

// One letter per cell of the simple table: D default, R red, O orange.
std::string Couleurs(const Tableau& table) {
    // The letters follow the order of table.cellules, so the strings compared with this one also
    // check that order.
    std::string lettres;
    for (const CelluleTableau& c : table.cellules)
        lettres += c.couleur == CouleurCellule::Rouge    ? 'R'
                   : c.couleur == CouleurCellule::Orange ? 'O'
                                                         : 'D';
    return lettres;
}

TEST(CouleursIrregulieres, AllerEtEnvoyer) {
    Donnees donnees;
    // infinitive, participles, imperative, then présent, imparfait, passé simple, futur,
    // conditionnel, subjonctif présent and imparfait, six persons each.
    const std::string aller =
        "DDD"
        "RDD"
        "RRRDDR"
        "DDDDDD"
        "DDDDDD"
        "RRRRRR"
        "RRRRRR"
        "RRRDDR"
        "DDDDDD";
    // Same layout as the string for aller: 3 letters, 3 for the imperative and 7 rows of 6, which
    // makes the 48 cells of a simple table. Orange falls where y becomes i (envoie, envoient) and
    // red on the stem enverr-.
    const std::string envoyer =
        "DDD"
        "ODD"
        "OOODDO"
        "DDDDDD"
        "DDDDDD"
        "RRRRRR"
        "RRRRRR"
        "OOODDO"
        "DDDDDD";
    // The particle y does not alter the expected colours: both verbs must show the same pattern.
    for (const char* nom : {"aller", "y aller"})
        EXPECT_EQ(Couleurs(donnees.Table(donnees.Verbe(nom), "actif", "simples", "masculin")),
                  aller)
            << nom;
    // s'en aller: va-t'en, je m'en vais... are irregular; allons-nous-en is not.
    EXPECT_EQ(
        Couleurs(donnees.Table(donnees.Verbe("en aller"), "pronominal", "simples", "féminin")),
        aller);
    for (const char* nom : {"envoyer", "renvoyer"})
        EXPECT_EQ(Couleurs(donnees.Table(donnees.Verbe(nom), "actif", "simples", "masculin")),
                  envoyer)
            << nom;
    // Compound tenses show the regular past participle.
    for (const char* nom : {"aller", "envoyer", "y aller"})
        EXPECT_EQ(Couleurs(donnees.Table(donnees.Verbe(nom), "actif", "composés", "masculin")),
                  std::string(47, 'D'))
            << nom;
}

// ---------------------------------------------------------------------------------------------
// Every verb of the list, every cell the table window can show.

bool NonAttendu(const TVerbe& v, Voice voix, Gender genre, const PositionCellule& pos) {
    // Says which cells must be "n/a" from the facts of the verb alone. The sweep has no word
    // tables for the whole list, so it cannot ask Attendu; the rules here must stay in step with
    // those there.
    const Mood mode = pos.mode();
    if (v.Nature == VerbNature::Impersonal) {
        if (mode == Mood::Imperative) return true;
        if ((mode == Mood::Indicative || mode == Mood::Subjunctive) &&
            !(pos.nombre == Number::Singular && pos.personne == Person::Third &&
              genre == Gender::Masculine))
            return true;
    }
    // In this voice the compound imperative and the lone past participle are absent, for each verb
    // and gender.
    if (voix == Voice::Pronominal && pos.temps.compound() && mode == Mood::Imperative) return true;
    return voix == Voice::Pronominal && pos.temps == Tense{SimpleTense::ParticiplePast};
}

TEST(Balayage, ChaqueFormeDeChaqueVerbeEstBienFormee) {
    Donnees donnees;
    // A list that was cut short or not found would otherwise let the sweep pass on few verbs or
    // none.
    ASSERT_GE(donnees.Liste().count(), 280);
    int formes = 0;
    for (const TVerbe& verbe : donnees.Liste()) {
        // Removes the two letters of the ending: "aimer" gives "aim". It is compared further down
        // for regular and model verbs, whose stem does not change.
        const std::string radical = verbe.Infinitif.substr(0, verbe.Infinitif.size() - 2);
        for (Voice voix : VoixDuVerbe(verbe)) {
            for (Gender genre : GenresDuVerbe(verbe)) {
                for (TenseKind temps : TenseKinds) {
                    const bool composes = temps == TenseKind::Compound;
                    const Tableau table = donnees.Table(verbe, voix, temps, genre);
                    // The sizes are checked before the cells, so that a missing cell is reported
                    // as such; the loop below would simply not see it.
                    ASSERT_EQ(table.cellules.size(), composes ? 47u : 48u);
                    for (const CelluleTableau& c : table.cellules) {
                        ++formes;
                        const std::string texte = SansMarques(c.brut);
                        const std::string ou = verbe.Infinitif + ", " +
                                               Ou(voix, temps, genre, c.position) + " = " + c.brut;
                        if (NonAttendu(verbe, voix, genre, c.position)) {
                            // The raw text is compared here, so an absent cell must also be free
                            // of marks. The checks that follow describe real forms and are skipped
                            // for it.
                            EXPECT_EQ(c.brut, "n/a") << ou;
                            continue;
                        }
                        // Has to stop the test when it fails, because front() and back() below may
                        // not be called on an empty string.
                        ASSERT_FALSE(texte.empty()) << ou;
                        EXPECT_NE(texte, "n/a") << ou;
                        // These checks look for traces of a badly joined phrase: a mark left over
                        // after cleaning, a double or outer space from an empty piece, an
                        // apostrophe with no word after it.
                        EXPECT_EQ(texte.find("--"), std::string::npos) << ou;
                        EXPECT_EQ(texte.find("  "), std::string::npos) << ou;
                        EXPECT_NE(texte.front(), ' ') << ou;
                        EXPECT_NE(texte.back(), ' ') << ou;
                        EXPECT_NE(texte.back(), '\'') << ou;
                        EXPECT_EQ(texte.find("' "), std::string::npos) << ou;
                        // No word may stay unelided before a vowel: je, me, te, se, que.
                        for (const char* mot : {"je ", "me ", "te ", "se ", "que "}) {
                            for (auto pos = texte.find(mot); pos != std::string::npos;
                                 pos = texte.find(mot, pos + 1)) {
                                // Skips a match that is the tail of a longer word. In "que j'eusse
                                // été" the letters "se " are found at the end of "eusse" and are
                                // followed by é, which would otherwise be reported as a missing
                                // elision.
                                if (pos > 0 && texte[pos - 1] != ' ') continue;
                                // The text is read from just after the matched word and its space.
                                // At the end of the string it is empty, which counts as no vowel.
                                EXPECT_FALSE(CommenceParVoyelleOuHMuet(
                                    std::string_view(texte).substr(pos + std::string(mot).size())))
                                    << ou;
                            }
                        }
                        // Each verb word carries at most the two marks of the model files.
                        for (const std::string& mot : Decouper(c.brut)) {
                            int marques = 0;
                            // The search goes on two characters after each mark, so marks are
                            // counted without overlap: four hyphens in a row are two marks, not
                            // three.
                            for (auto m = mot.find("--"); m != std::string::npos;
                                 m = mot.find("--", m + 2))
                                ++marques;
                            EXPECT_LE(marques, 2) << ou;
                        }
                        // A regular verb keeps its stem and is never coloured; a verb with
                        // spelling changes is never shown as irregular.
                        if (verbe.Classe == VerbClass::Regular ||
                            verbe.Classe == VerbClass::Model) {
                            // The stem may stand anywhere in the text, since pronouns or an
                            // auxiliary can precede it: "aim" is found in "nous avons aimé".
                            EXPECT_NE(texte.find(radical), std::string::npos) << ou;
                            EXPECT_EQ(c.couleur, CouleurCellule::Defaut) << ou;
                        }
                        if (verbe.Classe == VerbClass::Spelling) {
                            // Red is kept for irregular forms. Orange and the default colour are
                            // both accepted here, because not all the forms of such a verb change
                            // their spelling.
                            EXPECT_NE(c.couleur, CouleurCellule::Rouge) << ou;
                        }
                    }
                }
            }
        }
    }
    // Counts every cell visited, "n/a" included. With 95 cells for one voice in one gender, 280
    // verbs give 26600, so the limit is passed only if they average about two such combinations:
    // 280 * 190 = 53200. It would catch voices or genders lost across the list.
    EXPECT_GT(formes, 50000);
}

}  // namespace
