/*
 * Holds the program's subcommands in a compile-time table and builds the full help text from it.
 * Each row joins a name, a syntax line, a summary, a block of option help and a function, with the
 * texts in French and then English. Commandes() lends the table out as a read-only span, and
 * TexteAide() walks that same span, so a new row reaches both without further edits here. The help
 * texts are plain strings: the defaults, limits and status codes in them are not read from the
 * functions they describe, and have to be kept in step by hand, in both languages.
 */
#include "commandes.h"

#include <array>

namespace {

// Adjacent literals are joined by the compiler, so the single comma between them is what separates
// the French text from the English one; without it both would run together into one string.
// Options are indented by two spaces and their explanations start after 21 columns, counted in
// characters as seen on screen, since an accented letter takes one column but more than one byte
// in UTF-8. The text fixes seven tab-separated fields per line, in a set order that scripts can
// depend on, and "n/a" stands where a form does not exist so that the line is still present.
constexpr Bilingue AideFormes{
    "  --voix LISTE       voix à écrire, séparées par des virgules (actif,passif,pronominal)\n"
    "  --forme affirmative|négative|interrogative|interrogative-négative\n"
    "                     forme de la phrase (affirmative par défaut) ; « n/a » là où elle\n"
    "                     n'existe pas (l'interrogative hors de l'indicatif)\n"
    "  --temps simples|composés   seulement les temps simples ou composés\n"
    "  --genre masculin|féminin   seulement ce genre\n"
    "  --marques          garder les marques « -- » entre racine, radical et terminaison\n"
    "  Une ligne par forme : voix, mode, temps, nombre, personne, genre, forme, séparés par\n"
    "  des tabulations. Le verbe « - » lit les verbes sur l'entrée standard, un par ligne.\n",

    "  --voix LIST        voices to write, separated by commas (actif,passif,pronominal)\n"
    "  --forme affirmative|négative|interrogative|interrogative-négative\n"
    "                     form of the sentence (affirmative by default); \"n/a\" where it\n"
    "                     does not exist (the interrogative outside the indicative)\n"
    "  --temps simples|composés   only the simple or the compound tenses\n"
    "  --genre masculin|féminin   only this gender\n"
    "  --marques          keep the \"--\" marks between root, stem and ending\n"
    "  One line per form: voice, mood, tense, number, person, gender, form, separated by\n"
    "  tabs. The verb \"-\" reads the verbs from the standard input, one per line.\n"};

// Several options share a name with those of "formes" but not their meaning. Leaving out --genre
// there restricts nothing, while here it gives the masculine, since a table shows one voice, form,
// gender and set of tenses at a time. Likewise --marques concerns the PDF here, which drops the
// stem marks by default, whereas the text table separates root, stem and ending unless
// --sans-racine or --sans-separation is given. The option values (actif, simples, masculin) stay
// French in the English half because they are typed as they stand.
constexpr Bilingue AideTableau{
    "  --voix actif|passif|pronominal   voix du tableau (actif par défaut)\n"
    "  --forme affirmative|négative|interrogative|interrogative-négative\n"
    "                     forme du tableau (affirmative par défaut)\n"
    "  --temps simples|composés         temps du tableau (simples par défaut)\n"
    "  --genre masculin|féminin         genre du tableau (masculin par défaut)\n"
    "  --sans-separation  ne pas séparer le radical et la terminaison\n"
    "  --sans-racine      ne pas séparer la racine et le reste du radical\n"
    "  --pdf FICHIER      écrire le tableau dans un PDF d'une page plutôt que sur la sortie,\n"
    "                     sans les marques du radical, les irrégularités en couleur\n"
    "  --marques          garder dans le PDF les marques du radical et de la terminaison\n"
    "  --papier a4|lettre format du papier (par défaut, celui de la langue du système)\n"
    "  Les irrégularités sont en rouge et les exceptions orthographiques en orange lorsque\n"
    "  la sortie est un terminal.\n",

    "  --voix actif|passif|pronominal   voice of the table (actif by default)\n"
    "  --forme affirmative|négative|interrogative|interrogative-négative\n"
    "                     form of the table (affirmative by default)\n"
    "  --temps simples|composés         tenses of the table (simples by default)\n"
    "  --genre masculin|féminin         gender of the table (masculin by default)\n"
    "  --sans-separation  do not separate the stem and the ending\n"
    "  --sans-racine      do not separate the root and the rest of the stem\n"
    "  --pdf FILE         write the table to a one-page PDF instead of the output, without\n"
    "                     the stem marks, the irregular forms in colour\n"
    "  --marques          keep the stem and ending marks in the PDF\n"
    "  --papier a4|lettre paper size (by default, that of the system's language)\n"
    "  Irregularities are in red and spelling exceptions in orange when the output is a\n"
    "  terminal.\n"};

// The limits differ by output: 1000000 questions for the text files, 1000 for the PDF and 100 for
// the dictation. At 40 questions a page, 1000 questions fill 25 pages before the answers, and 100
// dictated questions with 7 seconds each make 700 seconds of pauses alone. A sheet made with
// --sans-corrige and no --graine reports the seed it drew, because the same seed and selection are
// needed later for --corrige-seul to give matching answers. Status 2 means here that nothing was
// written, unlike "formes", where the other verbs still come out.
constexpr Bilingue AideExercices{
    "  N                  le nombre de questions, de 1 à 1000000\n"
    "  --questions FICHIER, --reponses FICHIER   les deux fichiers écrits (« - » : sortie\n"
    "                     standard) ; une ligne par question, terminée par CR LF ; deux\n"
    "                     fichiers différents (un lien est suivi, un tube est écrit tel quel)\n"
    "  --verbes LISTE     sortes de verbes : reguliers,aller,envoyer,cer,e_er,ger,eler,ayer\n"
    "                     (les verbes en -er, toutes par défaut), groupe2 (les verbes du\n"
    "                     2e groupe : finir), groupe3 (les verbes du 3e groupe : prendre,\n"
    "                     venir, faire...) ; ex. --verbes groupe2,groupe3\n"
    "  --type CODE        type d'exercice (er_all, aller, envoyer, avoir, être,\n"
    "                     er_allreg+noirr+somespec..., suivi ou non de +groupe2 et\n"
    "                     +groupe3 ; groupe2, groupe3, groupe2+groupe3) ; par défaut,\n"
    "                     celui des sortes de verbes\n"
    "  --voix LISTE       actif,passif,pronominal (actif par défaut)\n"
    "  --modes LISTE      indicatif,subjonctif,autres (tous par défaut)\n"
    "  --temps LISTE      simples,composés (les deux par défaut)\n"
    "  --genres LISTE     masculin,féminin (les deux par défaut)\n"
    "  --formes LISTE     affirmative,négative,interrogative,interrogative-négative\n"
    "                     (affirmative par défaut) ; les formes interrogatives n'existent\n"
    "                     qu'à l'indicatif\n"
    "  --afficher-indicatif   nommer l'indicatif dans toutes les questions\n"
    "  --graine N         tirage reproductible\n"
    "  --numeros          numéroter les lignes des fichiers texte (« 12. »)\n"
    "  --pdf FICHIER      écrire aussi (ou seulement) une feuille d'exercices en PDF : titre,\n"
    "                     ligne « Nom, Classe, Date », ce que demandent les questions, les\n"
    "                     questions numérotées sur deux colonnes (40 par page), puis le\n"
    "                     corrigé sur une nouvelle page avec la date, la sélection et la\n"
    "                     graine ; les mêmes questions que les fichiers texte ;\n"
    "                     1000 questions au plus\n"
    "  --titre TEXTE      titre de la feuille (« Exercices de conjugaison » par défaut)\n"
    "  --sans-corrige     la feuille sans son corrigé ; sans --graine, la graine tirée est\n"
    "                     écrite sur la sortie, pour faire le corrigé avec --corrige-seul\n"
    "  --corrige-seul     le corrigé seul\n"
    "  --papier a4|lettre format du papier (par défaut, celui de la langue du système)\n"
    "  --dictee FICHIER   écrire aussi (ou seulement) une dictée en WAV des mêmes questions :\n"
    "                     « Un. Ils mangeaient. », puis 7 secondes pour écrire, et ainsi de\n"
    "                     suite ; son corrigé est le fichier des réponses ; 100 questions au\n"
    "                     plus ; voix française de la synthèse vocale espeak-ng\n"
    "  --lent             dictée lente\n"
    "  Statut 2 si la sélection ne permet aucune question (rien n'est écrit).\n"
    "  Les deux fichiers sont remplacés ensemble : un lecteur trouve l'ancienne paire ou la\n"
    "  nouvelle, chaque fichier complet, jamais les questions d'un exercice avec les réponses\n"
    "  d'un autre (deux commandes sur la même paire passent l'une après l'autre). Tout est\n"
    "  vérifié avant d'écrire ; en cas d'erreur ou d'interruption, les anciens fichiers restent\n"
    "  intacts et aucun fichier temporaire ne reste. Un fichier garde ses droits, son\n"
    "  propriétaire et ses autres noms ; un tube sans lecteur est refusé après deux secondes.\n",

    "  N                  the number of questions, from 1 to 1000000\n"
    "  --questions FILE, --reponses FILE   the two files written (\"-\": standard output);\n"
    "                     one line per question, ended by CR LF; two different files (a\n"
    "                     link is followed, a pipe is written to directly)\n"
    "  --verbes LIST      kinds of verbs: reguliers,aller,envoyer,cer,e_er,ger,eler,ayer\n"
    "                     (the -er verbs, all by default), groupe2 (the verbs of the 2nd\n"
    "                     group: finir), groupe3 (the verbs of the 3rd group: prendre,\n"
    "                     venir, faire...); e.g. --verbes groupe2,groupe3\n"
    "  --type CODE        type of exercise (er_all, aller, envoyer, avoir, être,\n"
    "                     er_allreg+noirr+somespec..., possibly followed by +groupe2 and\n"
    "                     +groupe3; groupe2, groupe3, groupe2+groupe3); by default, that of\n"
    "                     the kinds of verbs\n"
    "  --voix LIST        actif,passif,pronominal (actif by default)\n"
    "  --modes LIST       indicatif,subjonctif,autres (all by default)\n"
    "  --temps LIST       simples,composés (both by default)\n"
    "  --genres LIST      masculin,féminin (both by default)\n"
    "  --formes LIST      affirmative,négative,interrogative,interrogative-négative\n"
    "                     (affirmative by default); the interrogative forms exist in the\n"
    "                     indicative only\n"
    "  --afficher-indicatif   name the indicative in every question\n"
    "  --graine N         reproducible draw\n"
    "  --numeros          number the lines of the text files (\"12. \")\n"
    "  --pdf FILE         also (or only) write an exercise sheet as a PDF: title, a line\n"
    "                     \"Nom, Classe, Date\", what the questions ask, the questions\n"
    "                     numbered in two columns (40 a page), then the answers on a new\n"
    "                     page with the date, the selection and the seed; the same\n"
    "                     questions as the text files; 1000 questions at most\n"
    "  --titre TEXT       title of the sheet (\"Exercices de conjugaison\" by default)\n"
    "  --sans-corrige     the sheet without its answers; without --graine, the seed drawn\n"
    "                     is written to the output, to make the answers with --corrige-seul\n"
    "  --corrige-seul     the answers alone\n"
    "  --papier a4|lettre paper size (by default, that of the system's language)\n"
    "  --dictee FILE      also (or only) write a WAV dictation of the same questions:\n"
    "                     \"Un. Ils mangeaient.\", then 7 seconds to write, and so on; its key\n"
    "                     is the answers file; 100 questions at most; French voice of the\n"
    "                     espeak-ng speech synthesizer\n"
    "  --lent             slow dictation\n"
    "  Status 2 if the selection allows no question (nothing is written).\n"
    "  The two files are replaced together: a reader finds the old pair or the new one, each\n"
    "  file complete, never the questions of one exercise with the answers of another (two\n"
    "  commands on the same pair run one after the other). Everything is checked before\n"
    "  writing; on an error or an interruption, the old files stay intact and no temporary\n"
    "  file is left behind. A file keeps its permissions, its owner and its other names; a\n"
    "  pipe without a reader is refused after two seconds.\n"};

// The three options exclude one another, as the syntax line in the table shows with its bars, and
// --renommer is the one that takes two values, the old name first. Status 2 covers three refusals:
// an unknown profile, a name already taken, and the last remaining profile, so that at least one
// is left. The path is spelled out with its fallback because a user may need to find the file, for
// instance to hand it to "classe", whose help names the same progres.sqlite.
constexpr Bilingue AideProfils{
    "  Sans option, un nom par ligne. Les progrès sont dans\n"
    "  $XDG_DATA_HOME/conjer/progres.sqlite (~/.local/share/conjer/progres.sqlite si la\n"
    "  variable n'est pas définie).\n"
    "  --creer NOM        crée le profil NOM\n"
    "  --renommer ANCIEN NOUVEAU   renomme le profil ANCIEN en NOUVEAU\n"
    "  --supprimer NOM    supprime le profil NOM avec ses réponses\n"
    "  Statut 2 si le profil n'existe pas, si le nom est déjà pris ou s'il s'agit du\n"
    "  dernier profil.\n",

    "  Without an option, one name per line. The progress is kept in\n"
    "  $XDG_DATA_HOME/conjer/progres.sqlite (~/.local/share/conjer/progres.sqlite if the\n"
    "  variable is not set).\n"
    "  --creer NAME       creates the profile NAME\n"
    "  --renommer OLD NEW renames the profile OLD to NEW\n"
    "  --supprimer NAME   deletes the profile NAME with its answers\n"
    "  Status 2 if the profile does not exist, if the name is taken or if it is the last\n"
    "  profile.\n"};

// JSON keys, CSV column names and the values oui and non are the same in both languages, because
// scripts read them; translating them in the English half would describe an output that does not
// exist. A right answer given after a hint counts as wrong in both formats, so a CSV row with
// indice "oui" has juste "non" whatever was typed. Status 1 is for a database that cannot be read
// and status 2 for a profile that does not exist, which lets a script tell a broken file from a
// misspelt name.
constexpr Bilingue AideProgres{
    "  --profil NOM       profil de l'élève (« Élève » par défaut), qui doit exister\n"
    "  --objectif N       réponses par jour visées (20 par défaut)\n"
    "  --json             en JSON : profil, reponses, justes, serie, aujourdhui, objectif,\n"
    "                     competences (verbes, voix, mode, temps, forme, reponses, justes,\n"
    "                     stabilite, difficulte, derniere, echeance, etat : nouvelle,\n"
    "                     a_revoir, en_cours ou acquise), jours (date, reponses, justes)\n"
    "                     et erreurs ; une réponse juste après un indice compte comme fausse\n"
    "  --csv              chaque réponse enregistrée, en CSV (RFC 4180, UTF-8) : une ligne\n"
    "                     d'en-tête date,question,attendue,donnee,juste,indice, puis une\n"
    "                     ligne par réponse, dans l'ordre où les réponses ont été données ;\n"
    "                     date locale ISO 8601 (2026-12-18T09:30:00) ; juste et indice\n"
    "                     valent oui ou non ; juste vaut non pour une réponse juste donnée\n"
    "                     après un indice\n"
    "  Statut 1 si la base des progrès ne peut pas être lue, 2 si le profil n'existe pas.\n",

    "  --profil NAME      the learner's profile (\"Élève\" by default), which must exist\n"
    "  --objectif N       the answers aimed at each day (20 by default)\n"
    "  --json             as JSON: profil, reponses, justes, serie, aujourdhui, objectif,\n"
    "                     competences (verbes, voix, mode, temps, forme, reponses, justes,\n"
    "                     stabilite, difficulte, derniere, echeance, etat: nouvelle,\n"
    "                     a_revoir, en_cours or acquise), jours (date, reponses, justes)\n"
    "                     and erreurs; a right answer after a hint counts as wrong\n"
    "  --csv              every answer recorded, as CSV (RFC 4180, UTF-8): a header line\n"
    "                     date,question,attendue,donnee,juste,indice, then one line per\n"
    "                     answer, in the order they were given; local ISO 8601 date\n"
    "                     (2026-12-18T09:30:00); juste and indice are oui or non, and a\n"
    "                     right answer after a hint is not juste\n"
    "  Status 1 if the progress database cannot be read, 2 if the profile does not exist.\n"};

// The selection options are listed by name and left to the help of "exercices", so a change to
// their values is described there, while an added or removed option has to be changed in this list
// too. The retention bounds are written 0,5 and 0,99 in French but 0.5 and 0.99 in English,
// following each language's decimal sign. Since answers are recorded one by one as they are given,
// ending the input early finishes the review and keeps what was already answered. Due skills come
// before new ones, and --nouvelles caps the new ones per day.
constexpr Bilingue AideRevision{
    "  --profil NOM       profil de l'élève (« Élève » par défaut), qui doit exister\n"
    "  --nombre N         au plus N questions\n"
    "  --erreurs          reposer les questions manquées ces 30 derniers jours, jusqu'à ce\n"
    "                     que chacune ait reçu une bonne réponse\n"
    "  --verbes, --type, --voix, --modes, --temps, --genres, --formes,\n"
    "  --afficher-indicatif   la sélection, comme pour « exercices »\n"
    "  --graine N         tirage reproductible\n"
    "  --retention R      probabilité de se souvenir à laquelle une compétence est à revoir\n"
    "                     (de 0,5 à 0,99 ; 0,9 par défaut)\n"
    "  --nouvelles N      compétences nouvelles par jour au plus (20 par défaut)\n"
    "  Une question par ligne, une réponse lue par ligne ; chaque réponse est enregistrée\n"
    "  dès qu'elle est donnée. Les compétences dues passent d'abord, puis les\n"
    "  nouvelles. La fin de l'entrée termine la révision. Statut 1 si la base des\n"
    "  progrès ne peut pas être utilisée, 2 si la sélection ne permet aucune question\n"
    "  ou si le profil n'existe pas.\n",

    "  --profil NAME      the learner's profile (\"Élève\" by default), which must exist\n"
    "  --nombre N         at most N questions\n"
    "  --erreurs          ask again the questions missed in the last 30 days, until each\n"
    "                     has been answered correctly\n"
    "  --verbes, --type, --voix, --modes, --temps, --genres, --formes,\n"
    "  --afficher-indicatif   the selection, as for \"exercices\"\n"
    "  --graine N         reproducible draw\n"
    "  --retention R      probability of recall at which a skill is due for review\n"
    "                     (from 0.5 to 0.99; 0.9 by default)\n"
    "  --nouvelles N      at most N new skills per day (20 by default)\n"
    "  One question per line, one answer read per line; each answer is recorded as soon as\n"
    "  it is given. The skills due come first, then the new ones. The end of the input ends\n"
    "  the review. Status 1 if the progress database cannot be used, 2 if the selection\n"
    "  allows no question or the profile does not exist.\n"};

// The words after "diagnostic:" are fixed codes without accents (irregulier, elision, negation),
// identical in both halves, while the sentences that follow explain them. A wrong answer still
// gives status 0, so a script has to read the first line, "juste" or "faux", and not the status; 2
// is kept for a question that cannot be read. In the English half the literal ending in "sounds
// like " has no newline, so it joins the next one, "the", into a single printed line: a line break
// in the source is not one in the output.
constexpr Bilingue AideCorriger{
    "  --question QUESTION   une question telle que les exercices l'écrivent (« aimer,\n"
    "                     indicatif présent, 1ère pers sg »)\n"
    "  --reponse RÉPONSE  la réponse à corriger, comparée octet par octet comme dans\n"
    "                     l'exercice (seul le « ? » final peut manquer)\n"
    "  Écrit « juste » ou « faux » ; si la réponse est fausse, une ligne « correction: »\n"
    "  avec la réponse attendue, une ligne « diagnostic: » avec les règles enfreintes\n"
    "  (accents, orthographe, terminaison, irregulier, auxiliaire, accord, elision, pronom,\n"
    "  negation, inversion, espaces, majuscules, temps, autre, et homophone quand la réponse se\n"
    "  prononce comme la forme attendue, si espeak-ng est installé) et une phrase\n"
    "  d'explication par règle.\n"
    "  Statut 0, que la réponse soit juste ou fausse ; 2 si la question est illisible.\n",

    "  --question QUESTION   a question as the exercises write it (\"aimer, indicatif\n"
    "                     présent, 1ère pers sg\")\n"
    "  --reponse ANSWER   the answer to check, compared byte for byte as in the exercise\n"
    "                     (only the final \"?\" may be missing)\n"
    "  Writes \"juste\" (right) or \"faux\" (wrong); if the answer is wrong, a \"correction:\"\n"
    "  line with the expected answer, a \"diagnostic:\" line with the rules broken (accents,\n"
    "  orthographe, terminaison, irregulier, auxiliaire, accord, elision, pronom, negation,\n"
    "  inversion, espaces, majuscules, temps, autre, and homophone when the answer sounds like "
    "the\n"
    "  expected form, if espeak-ng is installed) and one sentence of explanation per rule.\n"
    "  Status 0 whether the answer is right or wrong; 2 if the question cannot be read.\n"};

// The "--" rule matters for a text such as "-toi", which would otherwise look like an option; the
// text then goes after "--" on the command line. "-" on its own has another role here, as the
// value of --wav, where it means standard output. The limit of 1000 applies to the text formed by
// all the words given, not to each word. Status 1 also covers a missing espeak-ng, so it does not
// by itself point to a problem with the output file.
constexpr Bilingue AideDire{
    "  --wav FICHIER      le fichier WAV écrit (« - » : sortie standard), comme les autres\n"
    "                     fichiers : remplacé entier, droits et liens gardés\n"
    "  --lent             parler lentement\n"
    "  Les mots donnés forment un texte de 1000 caractères au plus ; un texte qui commence par\n"
    "  « - » suit « -- ». La voix française du synthétiseur espeak-ng (paquet espeak-ng) ;\n"
    "  statut 1 s'il est absent ou échoue.\n",

    "  --wav FILE         the WAV file written (\"-\": standard output), as the other files\n"
    "                     are: replaced whole, permissions and links kept\n"
    "  --lent             speak slowly\n"
    "  The words given make a text of at most 1000 characters; a text that begins with\n"
    "  \"-\" follows \"--\". The French voice of the espeak-ng synthesizer (package\n"
    "  espeak-ng); status 1 if it is missing or fails.\n"};

// A skipped file does not stop the report: with three files of which one is damaged, the other two
// are written, the bad one is named on standard error and the status is 2. A caller should
// therefore not throw the output away on status 2. One file can give several lines, since there is
// one per profile. The French half lists the CSV columns by name and the English half sums them
// up, so a new column changes the first and perhaps not the second.
constexpr Bilingue AideClasse{
    "  FICHIER...         les fichiers de progrès des élèves (progres.sqlite), lus sans être\n"
    "                     modifiés ; une ligne par fichier et par profil : le fichier, le\n"
    "                     profil, les réponses et les réponses justes (part en %), les\n"
    "                     compétences nouvelles (celles du premier exercice, verbes en -er,\n"
    "                     jamais travaillées), à revoir, en cours et acquises, les jours de\n"
    "                     pratique et les trois compétences les plus souvent manquées\n"
    "  --csv              en CSV (UTF-8, RFC 4180) : fichier, profil, reponses, justes,\n"
    "                     reussite, nouvelles, a_revoir, en_cours, acquises, jours,\n"
    "                     competences_manquees ; une ligne d'en-tête\n"
    "  --pdf FICHIER      écrire le bilan dans un PDF d'une page plutôt que sur la sortie :\n"
    "                     une barre par élève pour la part de réponses justes, puis le tableau\n"
    "  --papier a4|lettre format du papier (par défaut, celui de la langue du système)\n"
    "  Un fichier absent, endommagé, d'un autre programme ou d'une version plus récente est\n"
    "  nommé sur la sortie d'erreur et ignoré ; statut 2 si un fichier a été ignoré (les\n"
    "  autres figurent dans le bilan).\n",

    "  FILE...            the learners' progress files (progres.sqlite), read without being\n"
    "                     changed; one line per file and profile: the file, the profile, the\n"
    "                     answers and the right answers (share in %), the skills new (those\n"
    "                     of the first drill, -er verbs, never practised), to review, being\n"
    "                     learned and learned, the days of practice and the three skills\n"
    "                     missed most often\n"
    "  --csv              as CSV (UTF-8, RFC 4180): a header line naming the columns,\n"
    "                     then one row per file and profile with the figures above\n"
    "  --pdf FILE         write the report to a one-page PDF instead of the output: a bar\n"
    "                     per learner for the share of right answers, then the table\n"
    "  --papier a4|lettre paper size (by default, that of the system's language)\n"
    "  A file that is missing, damaged, of another program or of a newer version is named on\n"
    "  the standard error and skipped; status 2 if a file was skipped (the others are\n"
    "  written).\n"};

// New subcommands are added to this table.
constexpr std::array ListeCommandes{
    Commande{"formes",
             {"[options] VERBE...", "[options] VERB..."},
             {"écrit toutes les formes des verbes, une par ligne",
              "writes every form of the verbs, one per line"},
             AideFormes,
             CommandeFormes},
    Commande{
        "tableau",
        {"[options] VERBE", "[options] VERB"},
        {"affiche le tableau de conjugaison d'un verbe", "shows the conjugation table of a verb"},
        AideTableau,
        CommandeTableau},
    Commande{
        "exercices",
        {"N [options] --questions FICHIER --reponses FICHIER | --pdf FICHIER | --dictee FICHIER",
         "N [options] --questions FILE --reponses FILE | --pdf FILE | --dictee FILE"},
        {"écrit un exercice de N questions et ses réponses",
         "writes an exercise of N questions and its answers"},
        AideExercices,
        CommandeExercices},
    Commande{"profils",
             {"[--creer NOM | --renommer ANCIEN NOUVEAU | --supprimer NOM]",
              "[--creer NAME | --renommer OLD NEW | --supprimer NAME]"},
             {"liste, crée, renomme ou supprime les profils des élèves",
              "lists, creates, renames or deletes the learners' profiles"},
             AideProfils,
             CommandeProfils},
    Commande{"progres",
             {"[--profil NOM] [--objectif N] [--json | --csv]",
              "[--profil NAME] [--objectif N] [--json | --csv]"},
             {"montre les progrès d'un élève : réponses par jour, compétences, erreurs",
              "shows a learner's progress: answers per day, skills, errors"},
             AideProgres,
             CommandeProgres},
    Commande{"classe",
             {"FICHIER... [--csv] [--pdf FICHIER] [--papier a4|lettre]",
              "FILE... [--csv] [--pdf FILE] [--papier a4|lettre]"},
             {"bilan d'une classe, lu dans les fichiers de progrès des élèves",
              "a class's results, read from the learners' progress files"},
             AideClasse,
             CommandeClasse},
    Commande{"revision",
             {"[--profil NOM] [--nombre N] [--erreurs] [options de sélection]",
              "[--profil NAME] [--nombre N] [--erreurs] [selection options]"},
             {"révision dans le terminal : les compétences à revoir, ou les erreurs",
              "review in the terminal: the skills due for review, or the errors"},
             AideRevision,
             CommandeRevision},
    Commande{"corriger",
             {"--question QUESTION --reponse RÉPONSE [options]",
              "--question QUESTION --reponse ANSWER [options]"},
             {"corrige une réponse à une question d'exercice et explique les erreurs",
              "checks an answer to an exercise question and explains the errors"},
             AideCorriger,
             CommandeCorriger},
    Commande{"dire",
             {"TEXTE --wav FICHIER [--lent]", "TEXT --wav FILE [--lent]"},
             {"écrit la prononciation française d'un texte dans un fichier WAV",
              "writes the French speech of a text to a WAV file"},
             AideDire,
             CommandeDire},
};

// The options every command takes.
constexpr Bilingue AideCommunes{
    "Verbes absents de la liste (réponses au dialogue « Verbe inconnu », dont les règles\n"
    "s'appliquent avec leurs avertissements) :\n"
    "  --nature impersonnel|pronominal|ordinaire   type de verbe (I, P ou - aussi)\n"
    "  --auxiliaire avoir|être|avoir,être          auxiliaire (A, E ou X aussi)\n"
    "  --passif, --sans-passif                     la voix passive existe ou non\n"
    "  --pronominal, --sans-pronominal             la voix pronominale existe ou non\n"
    "  --h-aspire          le h initial est aspiré (je hacke) ; « se » devant un verbe\n"
    "                      en h le dit aussi (se hacker)\n"
    "  --pronom-indirect   le pronom réfléchi est complément indirect : le participe\n"
    "                      ne s'accorde pas (elles se sont parlé)\n"
    "  Sans ces options : verbe ordinaire, auxiliaire avoir, voix passive et pronominale,\n"
    "  h muet, pronom réfléchi complément direct.\n"
    "Autres options :\n"
    "  --garder-y      verbes en -ayer : garder le y dans tous les cas\n"
    "  --orthographe 1990|traditionnelle\n"
    "                  orthographe des verbes en -eler/-eter et du é de céder au futur\n"
    "                  et au conditionnel (1990 par défaut : j'épèle, je cèderai ;\n"
    "                  traditionnelle : j'épelle, je céderai)\n"
    "  --auxiliaire-avoir\n"
    "                  verbes à deux auxiliaires (monter, passer...) : avoir aux temps\n"
    "                  composés de la voix active (il a monté) au lieu d'être\n"
    "  --data DOSSIER  dossier des fichiers de données (par défaut, le dossier du programme\n"
    "                  ou, à défaut, ../share/conjer relatif à celui-ci)\n",

    "Verbs missing from the list (answers to the \"Unknown verb\" dialog, whose rules apply\n"
    "with their warnings):\n"
    "  --nature impersonnel|pronominal|ordinaire   kind of verb (I, P or - too)\n"
    "  --auxiliaire avoir|être|avoir,être          auxiliary (A, E or X too)\n"
    "  --passif, --sans-passif                     whether the passive voice exists\n"
    "  --pronominal, --sans-pronominal             whether the pronominal voice exists\n"
    "  --h-aspire          the initial h is aspirated (je hacke); \"se\" before a verb in h\n"
    "                      says so too (se hacker)\n"
    "  --pronom-indirect   the reflexive pronoun is an indirect object: the participle\n"
    "                      does not agree (elles se sont parlé)\n"
    "  Without these options: ordinary verb, auxiliary avoir, passive and pronominal voices,\n"
    "  mute h, reflexive pronoun as a direct object.\n"
    "Other options:\n"
    "  --garder-y      -ayer verbs: keep the y in every case\n"
    "  --orthographe 1990|traditionnelle\n"
    "                  spelling of the -eler/-eter verbs and of the é of céder in the\n"
    "                  future and the conditional (1990 by default: j'épèle, je cèderai;\n"
    "                  traditionnelle: j'épelle, je céderai)\n"
    "  --auxiliaire-avoir\n"
    "                  verbs with two auxiliaries (monter, passer...): avoir in the\n"
    "                  compound tenses of the active voice (il a monté) instead of être\n"
    "  --data FOLDER   folder of the data files (by default, the program's folder or,\n"
    "                  failing that, ../share/conjer relative to it)\n"};

// Opens the help, before the first command. It ends with a single newline after the "Commands:"
// heading, because each command's entry begins with a newline of its own; together they leave one
// blank line. Adding a newline here would double that gap. The rules on which verbs are accepted
// are given once at this point, so the blocks of the separate commands can simply write VERB in
// their syntax lines.
constexpr Bilingue AideDebut{
    "Utilisation : conjer-cli COMMANDE [options] ARGUMENTS\n"
    "Conjugaison des verbes en -er, de « avoir » et de « être », et des verbes du 2e\n"
    "groupe (finir) et du 3e groupe (prendre, venir, faire...).\n\n"
    "Les verbes sont pris comme dans la fenêtre « Affichage conjugaison » : « avoir »,\n"
    "« être », un verbe en -er ou un verbe des listes du 2e et du 3e groupe, éventuellement\n"
    "précédé de « se » ou « s' ».\n\n"
    "Commandes :\n",

    "Usage: conjer-cli COMMAND [options] ARGUMENTS\n"
    "Conjugation of the -er verbs, of \"avoir\" and of \"être\", and of the verbs of the 2nd\n"
    "group (finir) and of the 3rd group (prendre, venir, faire...).\n\n"
    "Verbs are taken as in the \"Conjugation table\" window: \"avoir\", \"être\", an -er\n"
    "verb or a verb of the lists of the 2nd and 3rd groups, possibly preceded by \"se\" or\n"
    "\"s'\".\n\n"
    "Commands:\n"};

// Closes the help with the meaning of the statuses across commands, while the finer cases stay in
// each command's own block. For example, "formes" given three verbs, one of them refused, writes
// the other two and ends with 2, whereas a missing data file gives 1 and a mistyped option gives
// 64. The leading newline in both halves makes the blank line before this section, which is why
// the code that appends it adds none.
constexpr Bilingue AideStatut{
    "\nStatut de sortie : 0 si tous les verbes ont été conjugués, 2 si un verbe a été\n"
    "refusé ou n'a aucune des voix demandées (les autres sont écrits) ou si la commande\n"
    "classe a ignoré un fichier de progrès illisible, 1 si un fichier de données manque\n"
    "ou est illisible ou si un fichier ou la sortie ne peut être écrit, 64 si la ligne de\n"
    "commande est incorrecte. Un lecteur qui ferme la sortie (« | head ») arrête le\n"
    "programme sans message, comme les autres commandes.\n",

    "\nExit status: 0 if every verb was conjugated, 2 if a verb was refused or has none of\n"
    "the voices asked for (the others are written) or if classe skipped an unreadable\n"
    "progress file, 1 if a data file is missing or unreadable or if a file or the output\n"
    "cannot be written, 64 if the command line is wrong. A reader that closes the output\n"
    "(\"| head\") stops the program without a message, as other commands do.\n"};

}  // namespace

// The span points straight into the table and copies nothing. That is valid for as long as the
// program runs, because a constexpr object at namespace scope has static storage; a local array
// here would leave callers with a dangling view. The element type is const, so callers can read
// rows but not change them. The size comes from the array, whose length is deduced from its
// initialisers, so no count has to be updated when a row is added.
std::span<const Commande> Commandes() { return ListeCommandes; }

// Builds the text in four parts: the opening, one entry per row of the table in table order, the
// options shared by the commands, then the exit statuses. The same language is passed to each
// Dans() call, so French and English are not mixed. The function only assembles and returns a
// string, printing nothing itself, which leaves the caller to choose between standard output and
// standard error.
std::string TexteAide(Langue langue) {
    // The opening text is copied into a string that the function owns, since the constant cannot
    // be appended to; the rest is then added to this copy.
    std::string aide(AideDebut.Dans(langue));
    // Going through Commandes() instead of a separate list keeps the help and the table from
    // drifting apart, and the order of the rows is the order in which users see the commands. The
    // reference avoids copying a row on each turn.
    for (const Commande& c : Commandes()) {
        // Each entry is a blank line, the command with its syntax, the summary indented by two
        // spaces, then the option block. For "dire" in English this gives "conjer-cli dire TEXT
        // --wav FILE [--lent]", then "  writes the French speech of a text to a WAV file", then
        // the lines of its help. The explicit std::string conversions give operator+ a string to
        // work with at each step. No newline is added after the option block, because every block
        // in the table already ends with one; a new block must do the same or the next heading
        // loses its blank line.
        aide += "\nconjer-cli " + std::string(c.nom) + " " + std::string(c.syntaxe.Dans(langue)) +
                "\n  " + std::string(c.resume.Dans(langue)) + "\n" +
                std::string(c.aide.Dans(langue));
    }
    // The last command's block has ended its own line, so this extra newline shows as a blank
    // line. It is needed because the shared options text, unlike the command entries and the
    // status section, does not start with a newline.
    aide += "\n";
    // Appended once after the loop instead of in each row, since these options apply to the
    // commands in general; repeating them would add the same long block to each entry.
    aide += AideCommunes.Dans(langue);
    // No separator is added here, as the status text brings its own leading newline and the shared
    // options end with one.
    aide += AideStatut.Dans(langue);
    // The text ends with a newline, so a caller that prints it needs to add none. The local string
    // is moved or built in place on return, not copied.
    return aide;
}
