/*
 * Turns a finished French message into English by recognising its shape, since the text arrives
 * with its varying parts already filled in. A constant table pairs French patterns with English
 * ones. One function tests a text against a pattern and cuts out the parts that stand in the
 * holes; the translator walks the table from the top, takes the first pattern that fits, sends the
 * parts through the same search and sets the results into the English pattern. Calls share nothing
 * but the table, so what a maintainer must watch is the order of its entries and the holes of each
 * pair.
 */
#include "text/catalogue.h"

#include <array>
#include <optional>
#include <vector>

namespace {

// One line of the table: a pattern to recognise and the pattern to write in its place. Both fields
// are views that own no text; the table fills them from string literals, which live as long as the
// program, so an entry can be copied or kept freely. An entry built from a temporary std::string
// would be left pointing at freed memory.
struct Entree {
    // Serves as the search key. It is compared byte for byte, so an accent encoded another way, a
    // no-break space in place of a plain one or a missing full stop is enough to make the entry
    // miss. There is no escape for the hole mark: a pair of braces is read as a hole wherever it
    // stands, and a message that needs literal braces cannot be written here.
    std::string_view francais;
    // Receives the parts by position: the first part found in the French goes to the first hole
    // here, the second to the second. A translation must therefore have as many holes as the
    // French and name the parts in the same order, even where English would rather turn the
    // sentence round. Holes in excess would stay in the output as plain braces.
    std::string_view anglais;
};

// The messages of the core and of conjer-cli. "{}" stands for a part that varies.
constexpr std::array Entrees = std::to_array<Entree>({
    // Titles of message boxes.
    {"Sélection invalide", "Invalid selection"},
    {"Verbe invalide", "Invalid verb"},
    {"Erreur", "Error"},
    // Why a drill has no question.
    {"par le menu Conjugaison, «\u00a0Exercices \"verbes -er\"\u00a0»",
     "in the Conjugation menu, \"Exercises \"-er verbs\"\""},
    {"Aucun mode n'est choisi pour l'exercice. Choisissez au moins un mode {}.",
     "No mood is chosen for the exercise. Choose at least one mood {}."},
    {"Aucun temps n'est choisi pour l'exercice. Choisissez les temps simples ou composés {}.",
     "No tense is chosen for the exercise. Choose the simple or the compound tenses {}."},
    {"Aucun genre n'est choisi pour l'exercice. Choisissez le masculin ou le féminin {}.",
     "No gender is chosen for the exercise. Choose the masculine or the feminine {}."},
    {"Aucune forme n'est choisie pour l'exercice. Choisissez au moins une forme (affirmative, "
     "négative, interrogative ou interrogative-négative) {}.",
     "No form is chosen for the exercise. Choose at least one form (affirmative, negative, "
     "interrogative or interrogative-negative) {}."},
    {"Les formes interrogative et interrogative-négative n'existent qu'à l'indicatif, et "
     "l'indicatif n'est pas choisi. Choisissez l'indicatif, ou la forme affirmative ou "
     "négative, {}.",
     "The interrogative and interrogative-negative forms exist in the indicative only, and the "
     "indicative is not chosen. Choose the indicative, or the affirmative or negative form, {}."},
    {"Le verbe \"{}\" manque dans la liste des verbes ({}): l'exercice ne peut pas le proposer. "
     "Choisissez d'autres verbes {}.",
     "The verb \"{}\" is missing from the list of verbs ({}): the exercise cannot ask it. Choose "
     "other verbs {}."},
    {"Le verbe \"{}\" ne se conjugue à aucune des voix choisies. Choisissez la voix active {}.",
     "The verb \"{}\" has none of the voices chosen. Choose the active voice {}."},
    {"Aucun verbe de la liste ne correspond à la sélection: la liste ne contient aucun verbe des "
     "sortes cochées. Cochez d'autres sortes de verbes {}.",
     "No verb of the list matches the selection: the list holds no verb of the kinds ticked. "
     "Tick other kinds of verbs {}."},
    {"Aucun verbe de la liste ne correspond à la sélection: aucun des verbes des sortes cochées "
     "ne se conjugue aux voix et aux genres choisis. Cochez d'autres voix (la voix active, par "
     "exemple), le masculin ou d'autres sortes de verbes {}.",
     "No verb of the list matches the selection: none of the verbs of the kinds ticked has the "
     "voices and genders chosen. Tick other voices (the active voice, for example), the "
     "masculine or other kinds of verbs {}."},
    {"Aucune compétence ne correspond à la sélection.", "No skill matches the selection."},
    {"Aucun des verbes choisis n'a de forme aux temps choisis. Choisissez d'autres temps ou "
     "d'autres verbes {}.",
     "None of the verbs chosen has forms in the tenses chosen. Choose other tenses or other "
     "verbs {}."},
    // The unknown-verb dialog.
    {"Le verbe {} n'est pas pronominal. Utilisez le pronom \"se\", s'il vous plaît.",
     "The verb {} is not pronominal. Please use the pronoun \"se\"."},
    {"Les verbes commençant par \"se\" sont forcément pronominaux.",
     "Verbs beginning with \"se\" are always pronominal."},
    {"Les verbes impersonnels n'ont pas de passif! Voix passive désélectionnée.",
     "Impersonal verbs have no passive! Passive voice deselected."},
    {"Les verbes impersonnels ne sont pas pronominaux! Voix pronominale désélectionnée.",
     "Impersonal verbs are not pronominal! Pronominal voice deselected."},
    {"Les verbes pronominaux se conjuguent avec être! Auxiliaire être sélectionné "
     "automatiquement.",
     "Pronominal verbs are conjugated with être! Auxiliary être selected automatically."},
    {"Les verbes pronominaux se conjuguent avec être! Auxiliaire avoir désélectionné.",
     "Pronominal verbs are conjugated with être! Auxiliary avoir deselected."},
    {"Les verbes conjugués avec être n'ont pas de passif! Voix passive désélectionnée.",
     "Verbs conjugated with être have no passive! Passive voice deselected."},
    {"Les verbes conjugués avec être n'ont pas de voix pronominale! Voix pronominale "
     "désélectionnée.",
     "Verbs conjugated with être have no pronominal voice! Pronominal voice deselected."},
    {"Vous devez choisir un auxiliaire!", "You must choose an auxiliary!"},
    // The verb typed.
    {"Ce texte n'est pas un verbe! Tapez un infinitif en lettres, précédé au besoin de se ou de "
     "s'.",
     "This text is not a verb! Type an infinitive in letters, with se or s' before it if need "
     "be."},
    {"Ce programme ne sait conjuguer que les verbes en -er!",
     "This program can only conjugate verbs in -er!"},
    {"Ce verbe n'est pas dans la liste des verbes du programme. Verbes proches : {}.",
     "This verb is not in the program's list of verbs. Nearest verbs: {}."},
    {"Ce programme ne propose pas la forme pronominale du verbe {}.",
     "This program does not offer the pronominal form of the verb {}."},
    // Answers.
    {"Bonne réponse!", "Right answer!"},
    {"Faux! La conjugaison correcte est: {}", "Wrong! The correct conjugation is: {}"},
    // Data files.
    {"Le fichier \"{}\" est introuvable ou illisible dans le dossier \"{}\" : la liste des verbes "
     "est vide. Les exercices et les tableaux des verbes en -er ne sont pas disponibles.",
     "The file \"{}\" is missing or unreadable in the folder \"{}\": the list of verbs is empty. "
     "The exercises and tables of the -er verbs are not available."},
    {"Le fichier \"{}\" est introuvable ou illisible dans le dossier \"{}\" : la liste des verbes "
     "à h aspiré est vide. Le pronom sera élidé devant tous les verbes commençant par h (j'hurle "
     "au lieu de je hurle).",
     "The file \"{}\" is missing or unreadable in the folder \"{}\": the list of the verbs with "
     "an aspirated h is empty. The pronoun will be elided before every verb beginning with h "
     "(j'hurle instead of je hurle)."},
    {"Le fichier \"{}\" est introuvable ou illisible dans le dossier \"{}\" : les formes du verbe "
     "\"{}\" et les temps composés qu'il sert à former ne pourront pas être calculés.",
     "The file \"{}\" is missing or unreadable in the folder \"{}\": the forms of the verb \"{}\" "
     "and the compound tenses it helps to form cannot be computed."},
    {"Le fichier \"{}\" ne contient pas les formes attendues dans le dossier \"{}\" : les formes "
     "du verbe \"{}\" et les temps composés qu'il sert à former ne pourront pas être calculés.",
     "The file \"{}\" does not hold the expected forms in the folder \"{}\": the forms of the "
     "verb \"{}\" and the compound tenses it helps to form cannot be computed."},
    {"Problèmes dans le fichier \"{}\" (dossier \"{}\") :{}",
     "Problems in the file \"{}\" (folder \"{}\"):{}"},
    {"Problèmes dans les fichiers \"{}\" et \"{}\" (dossier \"{}\") :{}",
     "Problems in the files \"{}\" and \"{}\" (folder \"{}\"):{}"},
    {"Dossiers cherchés, dans l'ordre :{}", "Folders searched, in this order:{}"},
    {"Impossible d'ouvrir le fichier \"{}\".", "Cannot open the file \"{}\"."},
    {"Erreur inattendue.", "Unexpected error."},
    {"Une feuille d'exercices compte au plus {} questions.",
     "A worksheet holds at most {} questions."},
    // The diagnosis of a wrong answer: a rule, then the expected form.
    {"Au passif, être se conjugue lui-même avec avoir aux temps composés : {}",
     "In the passive, être itself takes avoir in the compound tenses: {}"},
    {"Le passif {} se forme avec l'auxiliaire être : {}",
     "The passive {} is formed with the auxiliary être: {}"},
    {"{} se conjugue avec être aux temps composés, comme tous les verbes pronominaux : {}",
     "{} takes être in the compound tenses, like every pronominal verb: {}"},
    {"{} se conjugue avec être aux temps composés : {}",
     "{} takes être in the compound tenses: {}"},
    {"{} change le y en i devant un e muet, ou le garde (les deux orthographes sont admises) : {}",
     "{} changes the y to i before a mute e, or keeps it (both spellings are accepted): {}"},
    {"Le participe passé {} ne s'accorde pas si le pronom réfléchi est complément d'objet "
     "indirect, et s'accorde avec le sujet s'il est complément direct : {}",
     "The past participle {} does not agree if the reflexive pronoun is an indirect object, and "
     "agrees with the subject if it is a direct object: {}"},
    {"{} se conjugue avec être ou avec avoir, et le programme le conjugue ici avec être : {}",
     "{} takes être or avoir, and the program conjugates it with être here: {}"},
    {"{} garde son é au futur et au conditionnel en orthographe traditionnelle : {}",
     "{} keeps its é in the future and the conditional in the traditional spelling: {}"},
    {"{} se conjugue avec être ou avec avoir selon le sens, et le programme le conjugue ici avec "
     "être : {}",
     "{} takes être or avoir depending on its meaning, and the program conjugates it with être "
     "here: {}"},
    {"{} se conjugue avec être quand il n'a pas de complément d'objet direct : {}",
     "{} takes être when it has no direct object: {}"},
    {"Avec l'option « avoir » des verbes à deux auxiliaires, {} se conjugue avec avoir aux temps "
     "composés : {}",
     "With the option \"avoir\" for verbs with two auxiliaries, {} takes avoir in the compound "
     "tenses: {}"},
    {"Le pronom réfléchi {} est complément d'objet indirect, donc le participe passé ne "
     "s'accorde pas : {}",
     "The reflexive pronoun {} is an indirect object, so the past participle does not agree: {}"},
    {"{} se conjugue avec avoir aux temps composés : {}",
     "{} takes avoir in the compound tenses: {}"},
    {"Le programme demande le participe passé {} tel qu'il s'écrit avec avoir, sans accord : {}",
     "The program asks for the past participle {} as it is written with avoir, without "
     "agreement: {}"},
    {"Employé seul, le participe passé {} s'accorde ici au {} : {}",
     "Used alone, the past participle {} agrees here in the {}: {}"},
    {"Avec être, le participe passé {} s'accorde ici avec le sujet : {}",
     "With être, the past participle {} agrees here with the subject: {}"},
    {"Avec être, le participe passé {} s'accorde avec le sujet : {}",
     "With être, the past participle {} agrees with the subject: {}"},
    {"Avec avoir, le participe passé {} ne s'accorde pas avec le sujet : {}",
     "With avoir, the past participle {} does not agree with the subject: {}"},
    {"Après l'impératif, t' est le pronom te élidé : il prend une apostrophe, pas un trait "
     "d'union : {}",
     "After the imperative, t' is the pronoun te elided: it takes an apostrophe, not a hyphen: "
     "{}"},
    {"Devant une voyelle ou un h muet, « {} » devient « {} » : {}",
     "Before a vowel or a mute h, \"{}\" becomes \"{}\": {}"},
    {"Le h {} est aspiré, donc « {} » ne s'élide pas : {}",
     "The h {} is aspirated, so \"{}\" is not elided: {}"},
    {"« {} » ne s'élide que devant une voyelle ou un h muet : {}",
     "\"{}\" is elided only before a vowel or a mute h: {}"},
    {"Le pronom qui suit l'impératif s'y lie par un trait d'union : {}",
     "The pronoun after the imperative is joined to it by a hyphen: {}"},
    {"Au futur et au conditionnel, {} ne prend pas de y devant ir- : {}",
     "In the future and the conditional, {} takes no y before ir-: {}"},
    {"{} demande ici le pronom {} : {}", "{} asks here for the pronoun {}: {}"},
    {"{} se conjugue avec un pronom réfléchi : {}",
     "{} is conjugated with a reflexive pronoun: {}"},
    {"{} se conjugue ici sans pronom réfléchi : {}",
     "{} is conjugated here without a reflexive pronoun: {}"},
    {"La question demande la forme {} : {}", "The question asks for the {} form: {}"},
    {"À l'infinitif, « ne pas » se place devant le verbe : {}",
     "In the infinitive, \"ne pas\" comes before the verb: {}"},
    {"À la forme négative, ne et pas encadrent l'auxiliaire : {}",
     "In the negative form, ne and pas surround the auxiliary: {}"},
    {"À la forme négative, ne et pas encadrent le verbe conjugué : {}",
     "In the negative form, ne and pas surround the conjugated verb: {}"},
    {"Entre un verbe terminé par une voyelle et il, elle ou on, on intercale -t- : {}",
     "Between a verb ending in a vowel and il, elle or on, -t- is inserted: {}"},
    {"Le pronom sujet placé après le verbe s'y lie par un trait d'union : {}",
     "The subject pronoun after the verb is joined to it by a hyphen: {}"},
    {"À la forme interrogative, le pronom sujet se place après le verbe, ou après l'auxiliaire "
     "aux temps composés : {}",
     "In the interrogative form, the subject pronoun comes after the verb, or after the "
     "auxiliary in the compound tenses: {}"},
    {"Attention aux accents {} : {}", "Mind the accents {}: {}"},
    {"Les espaces ne sont pas ceux de la forme attendue : {}",
     "The spaces are not those of the expected form: {}"},
    {"Les majuscules ne sont pas celles de la forme attendue : {}",
     "The capitals are not those of the expected form: {}"},
    {"Comparez lettre à lettre avec la forme attendue {} : {}",
     "Compare letter by letter with the expected form {}: {}"},
    // The rules of the verbs not in -er.
    {"Au présent de l'indicatif, {} se termine au singulier par {} : {}",
     "In the present indicative, {} ends in {} in the singular: {}"},
    {"Comme les autres verbes du 2e groupe, {} prend ici -iss- entre le radical et la "
     "terminaison : {}",
     "Like the other verbs of the 2nd group, {} takes -iss- here between the stem and the "
     "ending: {}"},
    {"Le passé simple {} est en {} : {}", "The simple past {} is in {}: {}"},
    {"Le participe passé {} est {} : {}", "The past participle {} is {}: {}"},
    {"Le radical de ce verbe change : {} se forme sur {}- : {}",
     "The stem of this verb changes: {} is built on {}-: {}"},
    {"{} a une forme irrégulière : {}", "{} has an irregular form: {}"},
    // An answer that sounds like the expected one.
    {"La réponse se prononce comme la forme attendue, mais à l'écrit {}, muet, marque ici {} : "
     "{}",
     "The answer sounds like the expected form, but in writing {}, silent, marks here {}: {}"},
    {"La réponse se prononce comme la forme attendue, mais à l'écrit {} marque ici {} : {}",
     "The answer sounds like the expected form, but in writing {} marks here {}: {}"},
    {"La réponse se prononce comme la forme attendue, mais ne s'écrit pas de la même façon : {}",
     "The answer sounds like the expected form, but is not spelt the same way: {}"},
    {"la 1ère personne du singulier", "the 1st person singular"},
    {"la 2e personne du singulier", "the 2nd person singular"},
    {"la 3e personne du singulier", "the 3rd person singular"},
    {"la 1ère personne du pluriel", "the 1st person plural"},
    {"la 2e personne du pluriel", "the 2nd person plural"},
    {"la 3e personne du pluriel", "the 3rd person plural"},
    {"le participe passé", "the past participle"},
    {"l'infinitif", "the infinitive"},
    {"l'accord du participe passé au {}", "the agreement of the past participle in the {}"},
    {"La terminaison ne convient pas : {} donne {}", "The ending does not fit: {} gives {}"},
    {"Cette terminaison est celle d'une autre forme : {} donne {}",
     "This ending belongs to another form: {} gives {}"},
    {"{} prend une cédille sous le c devant a et o : {}",
     "{} takes a cedilla under the c before a and o: {}"},
    {"{} garde un e après le g devant a et o : {}", "{} keeps an e after the g before a and o: {}"},
    {"{} garde son y à toutes les formes avec ces réglages : {}",
     "{} keeps its y in every form with these settings: {}"},
    {"{} change le y en i devant un e muet : {}", "{} changes the y to i before a mute e: {}"},
    {"{} double le l devant un e muet : {}", "{} doubles the l before a mute e: {}"},
    {"{} double le t devant un e muet : {}", "{} doubles the t before a mute e: {}"},
    {"{} change le é en è devant une syllabe muette : {}",
     "{} changes the é to è before a mute syllable: {}"},
    {"{} change le e en è devant une syllabe muette : {}",
     "{} changes the e to è before a mute syllable: {}"},
    {"{} change d'orthographe à cette forme : {}", "{} changes its spelling in this form: {}"},
    {"{} ne prend une cédille sous le c que devant a et o : {}",
     "{} takes a cedilla under the c only before a and o: {}"},
    {"{} change le e en è devant une syllabe muette, sans doubler le l : {}",
     "{} changes the e to è before a mute syllable, without doubling the l: {}"},
    {"{} change le e en è devant une syllabe muette, sans doubler le t : {}",
     "{} changes the e to è before a mute syllable, without doubling the t: {}"},
    {"{} ne double le l que devant un e muet : {}", "{} doubles the l only before a mute e: {}"},
    {"{} ne double le t que devant un e muet : {}", "{} doubles the t only before a mute e: {}"},
    {"{} ne double jamais le l : {}", "{} never doubles the l: {}"},
    {"{} ne double jamais le t : {}", "{} never doubles the t: {}"},
    {"{} change le é en è devant une syllabe muette, au futur et au conditionnel aussi : {}",
     "{} changes the é to è before a mute syllable, in the future and the conditional too: {}"},
    {"{} ne change le é en è que devant une syllabe muette : {}",
     "{} changes the é to è only before a mute syllable: {}"},
    {"{} ne change le e en è que devant une syllabe muette : {}",
     "{} changes the e to è only before a mute syllable: {}"},
    {"En orthographe de 1990, {}", "In the 1990 spelling, {}"},
    {"En orthographe traditionnelle, {}", "In the traditional spelling, {}"},
    {"À l'impératif négatif, le pronom se place devant le verbe : {}",
     "In the negative imperative, the pronoun comes before the verb: {}"},
    // The tense an answer is in: "C'est le passé simple ; chanter à l'imparfait, 3e personne du
    // singulier, donne il chantait."
    {"C'est {} ; {} donne {}", "That is {}; {} gives {}"},
    {"le présent de l'indicatif", "the present indicative"},
    {"l'imparfait", "the imperfect"},
    {"le passé simple", "the simple past"},
    {"le futur simple", "the simple future"},
    {"le conditionnel présent", "the present conditional"},
    {"le passé composé", "the perfect"},
    {"le plus-que-parfait", "the pluperfect"},
    {"le passé antérieur", "the past anterior"},
    {"le futur antérieur", "the future perfect"},
    {"le conditionnel passé", "the past conditional"},
    {"le subjonctif présent", "the present subjunctive"},
    {"le subjonctif imparfait", "the imperfect subjunctive"},
    {"le subjonctif passé", "the past subjunctive"},
    {"le subjonctif plus-que-parfait", "the pluperfect subjunctive"},
    {"l'impératif présent", "the present imperative"},
    {"l'impératif passé", "the past imperative"},
    {"l'infinitif présent", "the present infinitive"},
    {"l'infinitif passé", "the past infinitive"},
    {"le participe présent", "the present participle"},
    {"le participe passé", "the past participle"},
    {"le participe passé composé", "the perfect participle"},
    // The form an ending belongs to: "aimer au présent de l'indicatif, 1ère personne du
    // singulier,".
    {"{} au présent de l'indicatif, {}", "{} in the present indicative, {}"},
    {"{} au présent de l'indicatif", "{} in the present indicative"},
    {"{} à l'imparfait du subjonctif, {}", "{} in the imperfect subjunctive, {}"},
    {"{} à l'imparfait du subjonctif", "{} in the imperfect subjunctive"},
    {"{} au plus-que-parfait du subjonctif, {}", "{} in the pluperfect subjunctive, {}"},
    {"{} au plus-que-parfait du subjonctif", "{} in the pluperfect subjunctive"},
    {"{} au présent du subjonctif, {}", "{} in the present subjunctive, {}"},
    {"{} au présent du subjonctif", "{} in the present subjunctive"},
    {"{} au passé du subjonctif, {}", "{} in the past subjunctive, {}"},
    {"{} au passé du subjonctif", "{} in the past subjunctive"},
    {"{} à l'imparfait, {}", "{} in the imperfect, {}"},
    {"{} à l'imparfait", "{} in the imperfect"},
    {"{} au passé simple, {}", "{} in the simple past, {}"},
    {"{} au passé simple", "{} in the simple past"},
    {"{} au futur simple, {}", "{} in the simple future, {}"},
    {"{} au futur simple", "{} in the simple future"},
    {"{} au conditionnel présent, {}", "{} in the present conditional, {}"},
    {"{} au conditionnel présent", "{} in the present conditional"},
    {"{} au passé composé, {}", "{} in the perfect, {}"},
    {"{} au passé composé", "{} in the perfect"},
    {"{} au plus-que-parfait, {}", "{} in the pluperfect, {}"},
    {"{} au plus-que-parfait", "{} in the pluperfect"},
    {"{} au passé antérieur, {}", "{} in the past anterior, {}"},
    {"{} au passé antérieur", "{} in the past anterior"},
    {"{} au futur antérieur, {}", "{} in the future perfect, {}"},
    {"{} au futur antérieur", "{} in the future perfect"},
    {"{} au conditionnel passé, {}", "{} in the past conditional, {}"},
    {"{} au conditionnel passé", "{} in the past conditional"},
    {"{} à l'impératif présent, {}", "{} in the present imperative, {}"},
    {"{} à l'impératif présent", "{} in the present imperative"},
    {"{} à l'impératif passé, {}", "{} in the past imperative, {}"},
    {"{} à l'impératif passé", "{} in the past imperative"},
    {"{} à l'infinitif présent, {}", "{} in the present infinitive, {}"},
    {"{} à l'infinitif présent", "{} in the present infinitive"},
    {"{} à l'infinitif passé, {}", "{} in the past infinitive, {}"},
    {"{} à l'infinitif passé", "{} in the past infinitive"},
    {"{} au participe présent, {}", "{} in the present participle, {}"},
    {"{} au participe présent", "{} in the present participle"},
    {"{} au participe passé composé, {}", "{} in the perfect participle, {}"},
    {"{} au participe passé composé", "{} in the perfect participle"},
    {"{} au participe passé, {}", "{} in the past participle, {}"},
    {"{} au participe passé", "{} in the past participle"},
    {"1ère personne du singulier,", "1st person singular,"},
    {"1ère personne du pluriel,", "1st person plural,"},
    {"2e personne du singulier,", "2nd person singular,"},
    {"2e personne du pluriel,", "2nd person plural,"},
    {"3e personne du singulier,", "3rd person singular,"},
    {"3e personne du pluriel,", "3rd person plural,"},
    // "d'aimer", "de se laver": the verb a rule speaks of.
    {"d'{}", "of {}"},
    {"de {}", "of {}"},
    {"masculin pluriel", "masculine plural"},
    {"masculin singulier", "masculine singular"},
    {"féminin pluriel", "feminine plural"},
    {"féminin singulier", "feminine singular"},
    {"négative", "negative"},
    {"interrogative", "interrogative"},
    {"interrogative-négative", "interrogative-negative"},
    {"affirmative", "affirmative"},
    // The learner's record.
    {"Le nom du profil est vide.", "The profile's name is empty."},
    {"Le nom du profil est trop long ({} caractères au plus).",
     "The profile's name is too long ({} characters at most)."},
    {"Le nom du profil ne peut contenir ni tabulation ni saut de ligne.",
     "The profile's name can hold neither a tab nor a line break."},
    {"Le nom du profil n'est pas un texte UTF-8 valide.",
     "The profile's name is not valid UTF-8 text."},
    {"Le nom du profil ne peut pas contenir de caractère de contrôle ({}).",
     "The profile's name cannot hold a control character ({})."},
    {"Le nom du profil ne peut pas contenir de caractère invisible de mise en forme ou de sens "
     "d'écriture ({}).",
     "The profile's name cannot hold an invisible formatting or writing-direction character "
     "({})."},
    {"--profil : {}", "--profil: {}"},
    {"La base des progrès n'a pas de place : HOME (« {} ») n'est pas un chemin absolu et "
     "XDG_DATA_HOME n'en donne pas, et les progrès ne peuvent pas être enregistrés.",
     "The progress database has no place: HOME (\"{}\") is not an absolute path and "
     "XDG_DATA_HOME gives none, and progress cannot be recorded."},
    {"Le fichier « {} » est un lien vers « {} », qui n'existe pas : les progrès ne peuvent pas y "
     "être enregistrés.",
     "The file \"{}\" is a link to \"{}\", which does not exist: progress cannot be recorded "
     "in it."},
    {"l'horloge du système donne une date hors des années 1970 à 9999, qui ne peut pas être "
     "celle de la réponse",
     "the system clock gives a date outside the years 1970 to 9999, which cannot be the "
     "answer's"},
    {"Le profil « {} » existe déjà.", "The profile \"{}\" already exists."},
    {"le profil « {} » n'existe pas (profils : {}) ; « conjer-cli profils --creer {} » le crée",
     "the profile \"{}\" does not exist (profiles: {}); \"conjer-cli profils --creer {}\" "
     "creates it"},
    {"profils : --creer, --renommer et --supprimer ne vont pas ensemble",
     "profils: --creer, --renommer and --supprimer do not go together"},
    {"progres : --csv et --json ne vont pas ensemble",
     "progres: --csv and --json do not go together"},
    {"profils : --renommer demande l'ancien nom et le nouveau",
     "profils: --renommer takes the old name and the new one"},
    {"profils : {}", "profils: {}"},
    {"--objectif demande un nombre de 1 à {}", "--objectif takes a number from 1 to {}"},
    {"Le dernier profil ne peut pas être supprimé.", "The last profile cannot be deleted."},
    {"La base des progrès n'a pas de place : ni XDG_DATA_HOME ni HOME ne sont définis, et les "
     "progrès ne peuvent pas être enregistrés.",
     "The progress database has no place: neither XDG_DATA_HOME nor HOME is set, and progress "
     "cannot be recorded."},
    {"Le fichier « {} » n'est pas un fichier ordinaire : les progrès ne peuvent pas y être "
     "enregistrés.",
     "The file \"{}\" is not a regular file: progress cannot be recorded in it."},
    {"Le fichier « {} » n'est pas une base de données SQLite : les progrès ne sont pas "
     "enregistrés, et le fichier est laissé tel quel.",
     "The file \"{}\" is not an SQLite database: progress is not recorded, and the file is left "
     "as it is."},
    {"Le fichier « {} » est une base de données SQLite d'un autre programme : les progrès ne "
     "sont pas enregistrés, et le fichier est laissé tel quel.",
     "The file \"{}\" is an SQLite database of another program: progress is not recorded, and "
     "the file is left as it is."},
    {"La réponse n'a pas pu être enregistrée dans « {} » : {}.",
     "The answer could not be recorded in \"{}\": {}."},
    {"La base des progrès « {} » {}", "The progress database \"{}\" {}"},
    {"est inaccessible : {}.", "cannot be reached: {}."},
    {"ne peut pas être créée : {}.", "cannot be created: {}."},
    {"ne peut pas être lue : accès refusé.", "cannot be read: access denied."},
    {"ne peut pas être lue : {}.", "cannot be read: {}."},
    {"ne peut pas être ouverte : {}.", "cannot be opened: {}."},
    {"ne peut pas être préparée : {}.", "cannot be prepared: {}."},
    {"ne peut pas être écrite : {}.", "cannot be written: {}."},
    {"est en lecture seule : les progrès ne peuvent pas être enregistrés, et le fichier est "
     "laissé tel quel.",
     "is read-only: progress cannot be recorded, and the file is left as it is."},
    {"est endommagée : les progrès ne sont pas enregistrés, et le fichier est laissé tel quel.",
     "is damaged: progress is not recorded, and the file is left as it is."},
    {"vient d'une version plus récente du programme : elle est laissée telle quelle.",
     "comes from a newer version of the program: it is left as it is."},
    // conjer-cli.
    {"avec les options de la commande", "with the command's options"},
    {"Aucune erreur à revoir.", "No mistake to review."},
    {"Rien à revoir pour l'instant.", "Nothing to review for now."},
    {"Score : {}", "Score: {}"},
    {"réponse de plus de {} octets : la suite de la ligne est ignorée.",
     "answer longer than {} bytes: the rest of the line is ignored."},
    {"avertissement : {}", "warning: {}"},
    {"« conjer-cli --help » donne l'aide", "\"conjer-cli --help\" gives the help"},
    {"impossible d'écrire la sortie standard{}", "cannot write the standard output{}"},
    {" : plus de place sur le disque", ": no space left on the disk"},
    {" : fichier trop grand", ": file too large"},
    {" : sortie fermée", ": output closed"},
    {" : erreur d'entrée-sortie", ": input/output error"},
    {"--pdf : le module PDF « {} » est introuvable à côté de conjer-cli",
     "--pdf: the PDF module \"{}\" is not beside conjer-cli"},
    {"impossible de charger le module PDF « {} » : {}", "cannot load the PDF module \"{}\": {}"},
    {"le module PDF « {} » n'est pas celui de ce conjer-cli",
     "the PDF module \"{}\" is not the one of this conjer-cli"},
    {"impossible de composer le PDF : {}", "cannot lay out the PDF: {}"},
    {"aucun verbe modèle (classe T) dans le fichier « {} » du dossier « {} » : les verbes "
     "réguliers ne peuvent pas être conjugués",
     "no model verb (class T) in the file \"{}\" of the folder \"{}\": the regular verbs cannot "
     "be conjugated"},
    // conjer-cli classe: a class's results.
    {"est vide : aucun profil n'y est enregistré.", "is empty: no profile is recorded in it."},
    {"classe : donnez au moins un fichier de progrès", "classe: give at least one progress file"},
    // Whole phrases first: the counted ones below would take a part of them.
    {"Bilan de la classe", "Class report"},
    {"Part des réponses justes", "Share of right answers"},
    {"compétences les plus manquées :", "skills missed most often:"},
    {"aucune compétence manquée", "no skill missed"},
    {"{} réponse", "{} answer"},
    {"{} réponses", "{} answers"},
    {"{} juste", "{} right"},
    {"{} justes", "{} right"},
    {"compétences :", "skills:"},
    {"{} nouvelle", "{} new"},
    {"{} nouvelles", "{} new"},
    {"{} à revoir", "{} to review"},
    {"{} en cours", "{} being learned"},
    {"{} acquise", "{} learned"},
    {"{} acquises", "{} learned"},
    {"{} jour de pratique", "{} day of practice"},
    {"{} jours de pratique", "{} days of practice"},
    {"{} faute", "{} mistake"},
    {"{} fautes", "{} mistakes"},
    {"{} élève", "{} learner"},
    {"{} élèves", "{} learners"},
    // The headings of the report's table, in one text: a single word could be a profile's name.
    {"Élève — fichier\tRéponses\tJustes\tNouvelles\tÀ revoir\tEn cours\tAcquises\tJours",
     "Learner — file\tAnswers\tRight\tNew\tTo review\tBeing learned\tLearned\tDays"},
    {"Fichier illisible :", "Unreadable file:"},
    // The writing of files, and the system's causes of a failure.
    {"Impossible de créer le fichier \"{}\" : {}.", "Cannot create the file \"{}\": {}."},
    {"Impossible de créer le fichier \"{}\".", "Cannot create the file \"{}\"."},
    {"Impossible d'écrire le fichier \"{}\" : {}.", "Cannot write the file \"{}\": {}."},
    {"Impossible d'écrire le fichier \"{}\".", "Cannot write the file \"{}\"."},
    {"la même commande écrit déjà ce fichier sous le nom \"{}\"",
     "the same command already writes this file under the name \"{}\""},
    {"Les questions et les réponses ne peuvent pas aller dans le même fichier \"{}\".",
     "The questions and the answers cannot go to the same file \"{}\"."},
    {"Les questions et les réponses ne peuvent pas aller dans un seul fichier : \"{}\" et \"{}\" "
     "sont le même fichier.",
     "The questions and the answers cannot go to one file: \"{}\" and \"{}\" are the same "
     "file."},
    {"permission refusée", "permission denied"},
    {"opération non permise", "operation not permitted"},
    {"plus de place sur le disque", "no space left on the disk"},
    {"nom trop long", "name too long"},
    {"boucle de liens symboliques", "loop of symbolic links"},
    {"dossier ou fichier inexistant", "no such file or folder"},
    {"une partie du chemin n'est pas un dossier", "a part of the path is not a folder"},
    {"c'est un dossier", "it is a folder"},
    {"système de fichiers en lecture seule", "read-only file system"},
    {"fichier trop grand", "file too large"},
    {"erreur d'entrée-sortie", "input/output error"},
    {"aucun programme ne lit ce tube", "no program reads this pipe"},
    {"le lecteur du tube est parti", "the reader of the pipe has gone"},
    {"sortie fermée", "output closed"},
    {"fichier occupé", "file busy"},
    {"trop de fichiers ouverts", "too many open files"},
    {"nom de fichier invalide", "invalid file name"},
    {"le fichier a changé pendant l'écriture", "the file changed while it was written"},
    {"mémoire insuffisante", "not enough memory"},
    {"le fichier est sur un autre système de fichiers", "the file is on another file system"},
    {"erreur du système n° {}", "system error {}"},
    // conjer-cli's mistakes in the command line and refusals. The prefixes naming a command or an
    // option come last: the whole messages above are matched first.
    {"commande inconnue : « {} » (« conjer-cli --help » donne l'aide)",
     "unknown command: \"{}\" (see \"conjer-cli --help\")"},
    {"option inconnue : --{}", "unknown option: --{}"},
    {"l'option --{} demande une valeur", "the option --{} needs a value"},
    {"l'option --{} ne prend pas de valeur", "the option --{} takes no value"},
    {"l'option --{} est vide", "the option --{} is empty"},
    {"l'option --voix demande au moins une voix", "the option --voix needs at least one voice"},
    {"valeur invalide pour --{} : « {} » (valeurs possibles : {})",
     "invalid value for --{}: \"{}\" (possible values: {})"},
    {"type d'exercice inconnu : « {} »", "unknown kind of exercise: \"{}\""},
    {"argument en trop : « {} »", "unexpected argument: \"{}\""},
    {"aucun argument n'est attendu", "no argument is expected"},
    {"aucun verbe donné", "no verb given"},
    {"donnez un seul verbe", "give one verb only"},
    {"donnez un seul nombre de questions", "give one number of questions only"},
    {"donnez le texte à dire", "give the text to say"},
    {"le nombre de questions va de 1 à {}", "the number of questions must be between 1 and {}"},
    {"--question QUESTION et --reponse RÉPONSE sont requis",
     "--question QUESTION and --reponse ANSWER are required"},
    {"--questions FICHIER et --reponses FICHIER sont requis (ou --pdf FICHIER)",
     "--questions FILE and --reponses FILE are required (or --pdf FILE)"},
    {"--wav FICHIER est requis", "--wav FILE is required"},
    {"--profil demande un nom", "--profil needs a name"},
    {"--pdf demande un nom de fichier", "--pdf needs a file name"},
    {"ce conjer-cli a été construit sans Qt", "this conjer-cli was built without Qt"},
    {"--nombre demande un entier positif", "--nombre needs a positive whole number"},
    {"--retention demande un nombre de 0,5 à 0,99", "--retention needs a number from 0.5 to 0.99"},
    {"--nouvelles demande un entier positif ou nul",
     "--nouvelles needs a whole number, zero or more"},
    {"--graine demande un entier positif ou nul", "--graine needs a whole number, zero or more"},
    {"Tapez un nombre de questions.", "Type a number of questions."},
    {"\"{}\" n'est pas un nombre entier valide.", "\"{}\" is not a valid whole number."},
    {"question illisible : « {} ». Écrivez-la comme les fichiers d'exercices l'écrivent, par "
     "exemple « aimer, indicatif présent, 1ère pers sg ».",
     "unreadable question: \"{}\". Write it as the exercise files write it, for example "
     "\"aimer, indicatif présent, 1ère pers sg\"."},
    {"{}: ce programme ne propose pas la voix passive pour ce verbe",
     "{}: this program does not offer the passive voice for this verb"},
    {"{}: ce programme ne propose pas la voix pronominale pour ce verbe",
     "{}: this program does not offer the pronominal voice for this verb"},
    {"{}: ce verbe ne se conjugue à aucune des voix demandées",
     "{}: this verb has none of the voices asked for"},
    {"{}: un verbe pronominal ne se conjugue qu'à la voix pronominale",
     "{}: a pronominal verb has the pronominal voice only"},
    {"ligne refusée : plus longue que tout verbe ({} caractères au plus)",
     "line refused: longer than any verb ({} characters at most)"},
    {"impossible de lire le fichier de données « {} » dans le dossier « {} »\nDossiers "
     "cherchés, dans l'ordre :{}",
     "cannot read the data file \"{}\" in the folder \"{}\"\nFolders searched, in order:{}"},
    {"impossible de lire le fichier de données « {} » dans le dossier « {} »",
     "cannot read the data file \"{}\" in the folder \"{}\""},
    {"la synthèse vocale espeak-ng est introuvable ; installez le paquet espeak-ng",
     "the espeak-ng speech synthesizer was not found; install the espeak-ng package"},
    {"la synthèse vocale (espeak-ng) a échoué : {}",
     "the speech synthesizer (espeak-ng) failed: {}"},
    {"la synthèse vocale (espeak-ng) n'a pas donné de son WAV",
     "the speech synthesizer (espeak-ng) produced no WAV audio"},
    {"la synthèse vocale (espeak-ng) a changé de format de son",
     "the speech synthesizer (espeak-ng) changed its audio format"},
    {"impossible de la lancer ({})", "cannot start it ({})"},
    {"pas de réponse après {} secondes", "no response after {} seconds"},
    {"réponse trop longue", "output too long"},
    {"arrêtée par un signal", "stopped by a signal"},
    {"statut {} ({})", "status {} ({})"},
    {"statut {}", "status {}"},
    {"texte vide", "empty text"},
    {"texte illisible : ce n'est pas de l'UTF-8", "unreadable text: it is not UTF-8"},
    {"texte trop long : plus de {} caractères", "text too long: more than {} characters"},
    {"erreur : {}", "error: {}"},
    {"corriger : {}", "corriger: {}"},
    {"dire : {}", "dire: {}"},
    {"exercices : {}", "exercices: {}"},
    {"formes : {}", "formes: {}"},
    {"tableau : {}", "tableau: {}"},
    {"profils : {}", "profils: {}"},
    {"progres : {}", "progres: {}"},
    {"classe : {}", "classe: {}"},
    {"revision : {}", "revision: {}"},
    {"--profil : {}", "--profil: {}"},
    {"--pdf : {}", "--pdf: {}"},
});

// The varying parts of `texte` when it has the form of `modele`.
std::optional<std::vector<std::string_view>> Parties(std::string_view modele,
                                                     std::string_view texte) {
    // The fixed pieces of the pattern, in order, as views into `modele`. A pattern with n holes
    // gives n + 1 pieces, some of them empty: "statut {} ({})" gives "statut ", " (" and ")",
    // while "erreur : {}" gives "erreur : " and an empty one. The first and last pieces are then
    // tied to the two ends of the text, and those between them are searched for from left to
    // right.
    std::vector<std::string_view> morceaux;
    // The loop has no condition because the last piece must be stored after the search for a hole
    // has failed; the exit is in the middle of the body. It ends for any pattern, since each turn
    // that goes on moves `debut` at least two bytes forward.
    for (std::size_t debut = 0;;) {
        // The search starts just after the previous hole. When the pattern ends with a hole,
        // `debut` equals the length of the pattern, which is a valid start for find and for
        // substr: the first reports nothing found and the second gives an empty piece.
        const std::size_t trou = modele.find("{}", debut);
        // substr takes a length, not an end position, hence the subtraction; npos as a length
        // means up to the end. In "statut {} ({})" the holes are at 7 and 11: the first piece is 7
        // bytes from 0, the second 2 bytes from 9, and the last runs from 13 to the end.
        morceaux.push_back(
            modele.substr(debut, trou == std::string_view::npos ? trou : trou - debut));
        // Leaving after the push, not before it, keeps the text that follows the last hole. It
        // also means that `morceaux` holds at least one piece, even for an empty pattern, so
        // front() and back() below are valid without a test.
        if (trou == std::string_view::npos) break;
        // Steps over the two bytes of the hole mark.
        debut = trou + 2;
    }
    // The first piece must open the text. This cheap test rejects most patterns that begin with
    // words of their own, but a pattern that begins with a hole has an empty first piece, which
    // every text starts with; for those the decision falls to the pieces that follow.
    if (!texte.starts_with(morceaux.front())) return std::nullopt;
    // A pattern without holes needs its own branch, because its first and last pieces are the same
    // one. The code below would look for that piece a second time after the first, and "Erreur"
    // would fail to match the text "Erreur".
    if (morceaux.size() == 1) {
        // With the beginning already known to agree, equal lengths mean equal texts. Without this
        // test the entry "Erreur" (6 bytes) would take "Erreur inattendue." (18 bytes), which has
        // an entry of its own further down the table.
        if (texte.size() != morceaux.front().size()) return std::nullopt;
        // An empty vector inside the optional says that the text matches and has no varying part.
        // It must stay distinct from nullopt, which says that the pattern does not fit and that
        // the caller should try the next one.
        return std::vector<std::string_view>{};
    }
    // The first piece is cut off before the end is tested, so that the two pieces cannot claim the
    // same bytes. With a pattern "ab{}ba", the text "aba" both starts with "ab" and ends with
    // "ba", yet it does not have that form: once "ab" is removed, only "a" is left and the test
    // fails. An empty last piece, from a pattern that ends with a hole, is accepted at once.
    if (!texte.substr(morceaux.front().size()).ends_with(morceaux.back())) return std::nullopt;
    // What lies between the two ends: the holes and the inner pieces. The lengths are unsigned,
    // and the subtraction cannot wrap below zero because the test above has shown that both ends
    // fit side by side. For "statut 3 (abc)" and "statut {} ({})" it leaves 14 - 7 - 1 = 6 bytes,
    // "3 (abc".
    std::string_view reste = texte.substr(
        morceaux.front().size(), texte.size() - morceaux.front().size() - morceaux.back().size());
    // The parts are views into `texte`, not copies, so they are valid only while the caller's text
    // is. They are stored in the order of the French holes, and the caller relies on that order to
    // fill the English ones.
    std::vector<std::string_view> parties;
    // Goes through the inner pieces only, as the first and the last have been dealt with. Writing
    // i + 1 on the left avoids an unsigned subtraction. A pattern with one hole has two pieces and
    // skips the loop; one with two holes goes through it once.
    for (std::size_t i = 1; i + 1 < morceaux.size(); ++i) {
        // Takes the first occurrence, which gives the hole the shortest part possible and leaves
        // the longest rest for the pieces still to come. That is why no going back is needed: if
        // the text can be cut to fit the pattern at all, this cut succeeds. In return, a part cut
        // here cannot contain the piece that follows it. Two holes side by side would have an
        // empty piece between them, found at 0, and the first would receive nothing.
        const std::size_t fin = reste.find(morceaux[i]);
        // The search is confined to `reste`, so a piece cannot be found in the bytes already given
        // to the last one. For "statut 3)" the ends of "statut {} ({})" agree, but " (" is not in
        // the remaining "3" and the pattern is refused; the plainer "statut {}" then takes the
        // text, with the part "3)".
        if (fin == std::string_view::npos) return std::nullopt;
        // Whatever stands before the piece is accepted as the part, without a look at its content,
        // and it may be empty. A pattern with few fixed words is thus very welcoming: "de {}" fits
        // any text that begins with "de ", provided no earlier entry has taken it.
        parties.push_back(reste.substr(0, fin));
        // Drops the part and the piece that closed it, so the next search starts after both and
        // the pieces are found in their order. From "3 (abc", with the part of 1 byte and the
        // piece of 2, "abc" is left.
        reste.remove_prefix(fin + morceaux[i].size());
    }
    // The last hole takes all that remains without a search, since its right edge was fixed by the
    // test of the last piece. In "Impossible de créer le fichier "{}" : {}." the final full stop
    // belongs to the pattern, so the part is "permission refusée" without it. The causes in the
    // table are written without a full stop for that reason: with one, they would not match.
    parties.push_back(reste);
    // There is now one part for each hole: one for each turn of the loop and the one just added.
    return parties;
}

}  // namespace

// Translates a complete message, or a part of one, since it calls itself on the parts it finds.
// "C'est le passé simple ; chanter à l'imparfait, 3e personne du singulier, donne il chantait" is
// cut into three parts; the second is cut again by "{} à l'imparfait, {}", and the result is "That
// is the simple past; chanter in the imperfect, 3rd person singular, gives il chantait". The
// string returned owns its text and does not depend on the argument.
std::string Traduire(std::string_view francais, Langue langue) {
    // French is the language the messages are written in, so it needs no search. Any other value
    // of `langue` leads to English, the one translation the table holds; a third language would
    // need a field in the table and a choice here.
    if (langue == Langue::Francais) return std::string(francais);
    // The first entry that fits wins, so an entry must stand before any looser one that would
    // accept the same text. "Avec l'option « avoir » des verbes à deux auxiliaires, {} se conjugue
    // avec avoir aux temps composés : {}" comes before "{} se conjugue avec avoir aux temps
    // composés : {}"; in the other order, the opening words would be taken as a part of the text
    // and stay in French. The same holds for "statut {} ({})" and "statut {}".
    for (const Entree& e : Entrees) {
        // The pattern goes first and the text second. Both are string views, so the compiler would
        // accept them the other way round, and the braces would then be looked for in the message.
        // Each call cuts the pattern anew, and the search starts from the top of the table for
        // each part too: the cost grows with the number of entries and of parts.
        const auto parties = Parties(e.francais, francais);
        // This tests whether the optional holds a value, not whether the vector is empty. A
        // message without a varying part gives an empty vector and must go on to the lines below.
        if (!parties) continue;
        // The result is put together in a new string, while `e.anglais` is only read. The two stay
        // separate so that positions in the pattern keep their meaning as the result grows.
        std::string anglais;
        // Position in the English pattern, in bytes, of the first character not yet copied.
        std::size_t debut = 0;
        // Parts are translated too, because a message may contain others: the reason for a
        // failure, a tense, a person. It also lets an introduction join a rule. "En orthographe de
        // 1990, appeler double le l devant un e muet : il appelle" is taken by "{} double le l
        // devant un e muet : {}", and its first part by "En orthographe de 1990, {}", which gives
        // "In the 1990 spelling, appeler doubles the l before a mute e: il appelle". A part that
        // equals an entry is translated even when it is a name, so short entries need care.
        for (const std::string_view partie : *parties) {
            // The hole is looked for in the pattern, not in the text built so far. A file name or
            // an answer that contains a pair of braces is therefore copied as it is and not taken
            // for a hole. The code counts on finding a hole for each part, so an entry whose
            // English has fewer holes than its French would break the positions computed below.
            const std::size_t trou = e.anglais.find("{}", debut);
            // Copies the fixed words between the previous hole and this one; nothing when the
            // pattern begins with the hole. For "12 réponses" the English is "{} answers": the
            // hole is at 0, no word is copied, "12" is added, and " answers" is left for the end.
            anglais.append(e.anglais.substr(debut, trou - debut));
            // A part as long as the whole would be the message itself: kept as it is.
            anglais.append(partie.size() < francais.size() ? Traduire(partie, langue)
                                                           : std::string(partie));
            // Moves past the two bytes of the hole just filled, so that the next search finds the
            // following one and the braces are not copied.
            debut = trou + 2;
        }
        // Adds the words after the last hole. For an entry without holes the loop has not run and
        // `debut` is still 0, so this line copies the whole translation. When the pattern ends
        // with a hole, `debut` equals its length and substr gives an empty text.
        anglais.append(e.anglais.substr(debut));
        // The search stops here even if some part came back unchanged: no later entry is tried for
        // a better result.
        return anglais;
    }
    // No entry fits, and the text comes back as it was. This is the usual end for verbs, numbers,
    // file names and conjugated forms, which reach this function as parts and must not change. A
    // message that lacks an entry, or whose French wording no longer agrees with its entry, also
    // ends here and is shown in French, so a change to a message has to be made in the table as
    // well.
    return std::string(francais);
}
