<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>ChoixImpression</name>
    <message>
        <source>Enregistrer en PDF…</source>
        <translation>Save as PDF…</translation>
    </message>
    <message>
        <source>Imprimer…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Écrire aussi la dictée (WAV)</source>
        <translation>Also write the dictation (WAV)</translation>
    </message>
    <message>
        <source>Les réponses dites une à une, numérotées, chacune suivie d&apos;une pause pour l&apos;écrire, dans un fichier « (Dictée).wav »</source>
        <translation>The answers said one by one, numbered, each followed by a pause to write it down, in a file “(Dictée).wav”</translation>
    </message>
</context>
<context>
    <name>ChoixFichierExercices</name>
    <message>
        <source>Questions et réponses (deux fichiers texte)</source>
        <translation>Questions and answers (two text files)</translation>
    </message>
    <message>
        <source>Feuille d&apos;exercices (PDF)</source>
        <translation>Exercise sheet (PDF)</translation>
    </message>
    <message>
        <source>Les deux</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>Numéroter les lignes des fichiers texte</source>
        <translation>Number the lines of the text files</translation>
    </message>
    <message>
        <source>Imprimer aussi la feuille</source>
        <translation>Also print the sheet</translation>
    </message>
    <message>
        <source>Nombre de questions :</source>
        <translation>Number of questions:</translation>
    </message>
    <message>
        <source>Titre de la feuille :</source>
        <translation>Title of the sheet:</translation>
    </message>
    <message>
        <source>Écrire :</source>
        <translation>Write:</translation>
    </message>
</context>
<context>
    <name>GestionProfils</name>
    <message>
        <source>non enregistré</source>
        <translation>not recorded</translation>
    </message>
    <message>
        <source>Progrès non enregistrés</source>
        <translation>Progress not recorded</translation>
    </message>
    <message>
        <source>Les exercices restent possibles, mais leurs réponses ne seront pas enregistrées.</source>
        <translation>You can still do exercises, but their answers will not be recorded.</translation>
    </message>
    <message>
        <source>Sans enregistrement des réponses, « %1 » n&apos;est pas possible.</source>
        <translation>Without the recording of answers, &quot;%1&quot; is not possible.</translation>
    </message>
    <message>
        <source>Nom du profil :</source>
        <translation>Profile name:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Nouveau profil</source>
        <translation>New profile</translation>
    </message>
    <message>
        <source>Renommer le profil</source>
        <translation>Rename profile</translation>
    </message>
    <message>
        <source>Supprimer le profil</source>
        <translation>Delete profile</translation>
    </message>
    <message>
        <source>Supprimer le profil « %1 » avec toutes ses réponses et ses progrès ?</source>
        <translation>Delete the profile &quot;%1&quot; with all its answers and progress?</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>GraphiqueJours</name>
    <message>
        <source>dddd d MMMM yyyy</source>
        <translation>dddd d MMMM yyyy</translation>
    </message>
    <message>
        <source>%1 : aucune réponse</source>
        <translation>%1: no answers</translation>
    </message>
    <message>
        <source>%1 réponses</source>
        <translation>%1 answers</translation>
    </message>
    <message>
        <source>%1 réponse</source>
        <translation>%1 answer</translation>
    </message>
    <message>
        <source>%1 justes</source>
        <translation>%1 right</translation>
    </message>
    <message>
        <source>%1 juste</source>
        <translation>%1 right</translation>
    </message>
    <message>
        <source>%1 : %2, %3 (%4 %)</source>
        <translation>%1: %2, %3 (%4%)</translation>
    </message>
    <message>
        <source>réponses par jour</source>
        <translation>answers per day</translation>
    </message>
    <message>
        <source>part de justes (échelle de droite)</source>
        <translation>share right (right-hand scale)</translation>
    </message>
</context>
<context>
    <name>Impression</name>
    <message>
        <source>Documents PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Parole</name>
    <message>
        <source>&amp;Débit de la parole</source>
        <translation>&amp;Speed of speech</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Lent</source>
        <translation>&amp;Slow</translation>
    </message>
    <message>
        <source>Écoute impossible : la synthèse vocale espeak-ng n&apos;est pas installée.</source>
        <translation>Cannot listen: the espeak-ng speech synthesizer is not installed.</translation>
    </message>
    <message>
        <source>Écoute impossible : aucune sortie audio n&apos;est disponible.</source>
        <translation>Cannot listen: no audio output is available.</translation>
    </message>
    <message>
        <source>Écouter</source>
        <translation>Listen</translation>
    </message>
</context>
<context>
    <name>RapportErreur</name>
    <message>
        <source>Erreur inattendue.</source>
        <translation>Unexpected error.</translation>
    </message>
</context>
<context>
    <name>TfConj</name>
    <message>
        <source>Conjugaison des verbes en -er</source>
        <translation>Conjugation of French -er verbs</translation>
    </message>
    <message>
        <source>Conjugaison</source>
        <translation>Conjugation</translation>
    </message>
    <message>
        <source>infinitif présent</source>
        <translation>present infinitive</translation>
    </message>
    <message>
        <source>participe présent</source>
        <translation>present participle</translation>
    </message>
    <message>
        <source>participe passé</source>
        <translation>past participle</translation>
    </message>
    <message>
        <source>impératif présent</source>
        <translation>present imperative</translation>
    </message>
    <message>
        <source>Indicatif</source>
        <translation>Indicative</translation>
    </message>
    <message>
        <source>présent</source>
        <translation>present</translation>
    </message>
    <message>
        <source>imparfait</source>
        <translation>imperfect</translation>
    </message>
    <message>
        <source>passé simple</source>
        <translation>simple past</translation>
    </message>
    <message>
        <source>futur simple</source>
        <translation>simple future</translation>
    </message>
    <message>
        <source>conditionnel présent</source>
        <translation>present conditional</translation>
    </message>
    <message>
        <source>Subjonctif</source>
        <translation>Subjunctive</translation>
    </message>
    <message>
        <source>Choisissez la voix:</source>
        <translation>Choose the voice:</translation>
    </message>
    <message>
        <source>Choisissez la forme:</source>
        <translation>Choose the form:</translation>
    </message>
    <message>
        <source>Choisissez les temps:</source>
        <translation>Choose the tenses:</translation>
    </message>
    <message>
        <source>Choisissez le genre:</source>
        <translation>Choose the gender:</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Voix &amp;active</source>
        <translation>&amp;Active voice</translation>
    </message>
    <message>
        <source>Voix &amp;passive</source>
        <translation>&amp;Passive voice</translation>
    </message>
    <message>
        <source>Voix p&amp;ronominale</source>
        <translation>P&amp;ronominal voice</translation>
    </message>
    <message>
        <source>F&amp;orme affirmative</source>
        <translation>Affirmative f&amp;orm</translation>
    </message>
    <message>
        <source>Forme &amp;négative</source>
        <translation>&amp;Negative form</translation>
    </message>
    <message>
        <source>Forme &amp;interrogative</source>
        <translation>&amp;Interrogative form</translation>
    </message>
    <message>
        <source>Forme in&amp;t-négative</source>
        <translation>In&amp;terr.-negative form</translation>
    </message>
    <message>
        <source>Temps &amp;simples</source>
        <translation>&amp;Simple tenses</translation>
    </message>
    <message>
        <source>Temps &amp;composés</source>
        <translation>&amp;Compound tenses</translation>
    </message>
    <message>
        <source>&amp;Masculin</source>
        <translation>&amp;Masculine</translation>
    </message>
    <message>
        <source>&amp;Féminin</source>
        <translation>&amp;Feminine</translation>
    </message>
    <message>
        <source>Imprimer…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Enregistrer en PDF…</source>
        <translation>Save as PDF…</translation>
    </message>
    <message>
        <source>Imprimer le tableau</source>
        <translation>Print the table</translation>
    </message>
    <message>
        <source>Enregistrer le tableau en PDF</source>
        <translation>Save the table as PDF</translation>
    </message>
    <message>
        <source>Écouter</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>Écouter la forme choisie (%1)</source>
        <translation>Listen to the chosen form (%1)</translation>
    </message>
</context>
<context>
    <name>TfBilanExercice</name>
    <message>
        <source>Exercice terminé</source>
        <translation>Exercise finished</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Réponse attendue</source>
        <translation>Expected answer</translation>
    </message>
    <message>
        <source>Votre réponse</source>
        <translation>Your answer</translation>
    </message>
    <message>
        <source>Règle</source>
        <translation>Rule</translation>
    </message>
    <message>
        <source>Utilisez le menu « Conjugaison » ou « Exercices prêts » pour en commencer un autre.</source>
        <translation>Use the &quot;Conjugation&quot; or &quot;Ready-made exercises&quot; menu to start another one.</translation>
    </message>
    <message>
        <source>&amp;Revoir ces erreurs maintenant</source>
        <translation>&amp;Ask these mistakes again now</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Questions : %1 — Correct : %2 — Faux : %3 — Réussite : %4</source>
        <translation>Questions: %1 — Correct: %2 — Wrong: %3 — Success: %4</translation>
    </message>
    <message>
        <source>Aucune faute : toutes les réponses sont justes.</source>
        <translation>No mistake: every answer is right.</translation>
    </message>
    <message>
        <source>Les questions à revoir, avec la règle de chaque faute :</source>
        <translation>The questions to go over, with the rule of each mistake:</translation>
    </message>
    <message>
        <source>Question laissée sans réponse.</source>
        <translation>Question left without an answer.</translation>
    </message>
    <message>
        <source>Réponse donnée après l&apos;indice : elle compte comme fausse.</source>
        <translation>Answer given after the hint: it counts as wrong.</translation>
    </message>
    <message>
        <source>(aucune)</source>
        <translation>(none)</translation>
    </message>
</context>
<context>
    <name>TfConjER</name>
    <message>
        <source>Pour commencer, choisissez un exercice du menu « Exercices prêts », ou cliquez sur « Question » pour un exercice sur tous les verbes en -er.</source>
        <translation>To begin, choose an exercise of the &quot;Ready-made exercises&quot; menu, or click &quot;Question&quot; for an exercise on all the -er verbs.</translation>
    </message>
    <message>
        <source>E&amp;xercices prêts</source>
        <translation>Read&amp;y-made exercises</translation>
    </message>
    <message>
        <source>&amp;Présent</source>
        <translation>&amp;Present</translation>
    </message>
    <message>
        <source>Passé &amp;composé</source>
        <translation>P&amp;erfect</translation>
    </message>
    <message>
        <source>&amp;Imparfait</source>
        <translation>&amp;Imperfect</translation>
    </message>
    <message>
        <source>&amp;Futur simple</source>
        <translation>Simple &amp;future</translation>
    </message>
    <message>
        <source>Les temps de l&apos;école pri&amp;maire (présent, imparfait, futur simple, passé composé)</source>
        <translation>The tenses of pri&amp;mary school (present, imperfect, simple future, perfect)</translation>
    </message>
    <message>
        <source>Les temps du co&amp;llège (ceux de l'école primaire, plus le passé simple, le plus-que-parfait, le conditionnel présent et le subjonctif présent)</source>
        <translation>The tenses of &amp;secondary school (adding the past historic, pluperfect, present conditional and present subjunctive)</translation>
    </message>
    <message>
        <source>&amp;Tous les modes et tous les temps</source>
        <translation>&amp;All moods and tenses</translation>
    </message>
    <message>
        <source>Fichier enregistré dans le dossier « %1 » :</source>
        <translation>File saved in the folder &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Fichiers enregistrés dans le dossier « %1 » :</source>
        <translation>Files saved in the folder &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Conjugaison des verbes en -er</source>
        <translation>Conjugation of French -er verbs</translation>
    </message>
    <message>
        <source>Conjugaison: Verbes  en -er</source>
        <translation>Conjugation: -er verbs</translation>
    </message>
    <message>
        <source>Nombre de questions</source>
        <translation>Number of questions</translation>
    </message>
    <message>
        <source>Exercice</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Correct</translation>
    </message>
    <message>
        <source>Faux</source>
        <translation>Wrong</translation>
    </message>
    <message>
        <source>Réussite</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>&amp;Langue</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Langue du &amp;système</source>
        <translation>&amp;System language</translation>
    </message>
    <message>
        <source>&amp;Conjugaison</source>
        <translation>&amp;Conjugation</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Affichage</source>
        <translation>&amp;Display</translation>
    </message>
    <message>
        <source>&amp;Aide</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Exercices &quot;&amp;avoir&quot;</source>
        <translation>Exercises &quot;&amp;avoir&quot;</translation>
    </message>
    <message>
        <source>Exercices &quot;ê&amp;tre&quot;</source>
        <translation>Exercises &quot;ê&amp;tre&quot;</translation>
    </message>
    <message>
        <source>Exercices &quot;&amp;verbes -er&quot;</source>
        <translation>Exercises &quot;-er &amp;verbs&quot;</translation>
    </message>
    <message>
        <source>&amp;Fichier exercices</source>
        <translation>Exercise &amp;files</translation>
    </message>
    <message>
        <source>Affichage &amp;conjugaison</source>
        <translation>&amp;Conjugation table</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Ne pas afficher &quot;I&amp;ndicatif&quot;</source>
        <translation>Do &amp;not show &quot;Indicative&quot;</translation>
    </message>
    <message>
        <source>&amp;Séparation entre le radical et la terminaison</source>
        <translation>&amp;Separate the stem from the ending</translation>
    </message>
    <message>
        <source>Séparation entre la &amp;racine et le reste du radical</source>
        <translation>Separate the &amp;root from the rest of the stem</translation>
    </message>
    <message>
        <source>Afficher les &amp;irrégularités en couleur</source>
        <translation>Show &amp;irregular forms in colour</translation>
    </message>
    <message>
        <source>Afficher les &amp;exceptions en couleur</source>
        <translation>Show spelling &amp;exceptions in colour</translation>
    </message>
    <message>
        <source>-eler/-eter: selon la &amp;réforme de 1990</source>
        <translation>-eler/-eter: follow the 1990 spelling &amp;reform</translation>
    </message>
    <message>
        <source>-ayer: garder le &amp;y dans tous les cas</source>
        <translation>-ayer: always keep the &amp;y</translation>
    </message>
    <message>
        <source>Utiliser &quot;avoir&quot; pour verbes à &amp;2 auxiliaires</source>
        <translation>Use &quot;avoir&quot; for verbs with &amp;2 auxiliaries</translation>
    </message>
    <message>
        <source>&amp;Verbes en -er</source>
        <translation>-er &amp;verbs</translation>
    </message>
    <message>
        <source>&amp;Aide programme</source>
        <translation>Program &amp;help</translation>
    </message>
    <message>
        <source>&amp;Info programme</source>
        <translation>Program &amp;information</translation>
    </message>
    <message>
        <source>Votre réponse</source>
        <translation>Your answer</translation>
    </message>
    <message>
        <source>Évaluation de la réponse</source>
        <translation>Evaluation of the answer</translation>
    </message>
    <message>
        <source>Questions posées</source>
        <translation>Questions asked</translation>
    </message>
    <message>
        <source>Réponses correctes</source>
        <translation>Correct answers</translation>
    </message>
    <message>
        <source>Réponses fausses</source>
        <translation>Wrong answers</translation>
    </message>
    <message>
        <source>Taux de réussite</source>
        <translation>Success rate</translation>
    </message>
    <message>
        <source>a accent grave</source>
        <translation>a with grave accent</translation>
    </message>
    <message>
        <source>a accent circonflexe</source>
        <translation>a with circumflex</translation>
    </message>
    <message>
        <source>e accent aigu</source>
        <translation>e with acute accent</translation>
    </message>
    <message>
        <source>e accent grave</source>
        <translation>e with grave accent</translation>
    </message>
    <message>
        <source>e accent circonflexe</source>
        <translation>e with circumflex</translation>
    </message>
    <message>
        <source>e tréma</source>
        <translation>e with diaeresis</translation>
    </message>
    <message>
        <source>i accent circonflexe</source>
        <translation>i with circumflex</translation>
    </message>
    <message>
        <source>o accent circonflexe</source>
        <translation>o with circumflex</translation>
    </message>
    <message>
        <source>u accent grave</source>
        <translation>u with grave accent</translation>
    </message>
    <message>
        <source>u accent circonflexe</source>
        <translation>u with circumflex</translation>
    </message>
    <message>
        <source>c cédille</source>
        <translation>c with cedilla</translation>
    </message>
    <message>
        <source>&amp;Question</source>
        <translation>&amp;Question</translation>
    </message>
    <message>
        <source>&amp;Réponse</source>
        <translation>&amp;Answer</translation>
    </message>
    <message>
        <source>Fichiers de données</source>
        <translation>Data files</translation>
    </message>
    <message>
        <source>Grammaire française: Conjugaison.</source>
        <translation>French grammar: Conjugation.</translation>
    </message>
    <message>
        <source>Conjugaison des verbes en -er.</source>
        <translation>Conjugation of French -er verbs.</translation>
    </message>
    <message>
        <source>Talvenor aide programme.</source>
        <translation>Talvenor program help.</translation>
    </message>
    <message>
        <source>Grammaire française</source>
        <translation>French grammar</translation>
    </message>
    <message>
        <source>Conjugaison: Verbes en -ER</source>
        <translation>Conjugation: -ER verbs</translation>
    </message>
    <message>
        <source>Conjugaison: Verbes en -ER, du 2e et du 3e groupe</source>
        <translation>Conjugation: -ER verbs, 2nd and 3rd groups</translation>
    </message>
    <message>
        <source>Conjugaison: Verbes du 2e et du 3e groupe</source>
        <translation>Conjugation: verbs of the 2nd and 3rd groups</translation>
    </message>
    <message>
        <source>Conjugaison: Verbes en -ER et du 2e groupe</source>
        <translation>Conjugation: -ER verbs and 2nd group</translation>
    </message>
    <message>
        <source>Conjugaison: Verbes du 2e groupe</source>
        <translation>Conjugation: verbs of the 2nd group</translation>
    </message>
    <message>
        <source>Conjugaison: Verbes en -ER et du 3e groupe</source>
        <translation>Conjugation: -ER verbs and 3rd group</translation>
    </message>
    <message>
        <source>Conjugaison: Verbes du 3e groupe</source>
        <translation>Conjugation: verbs of the 3rd group</translation>
    </message>
    <message>
        <source>Conjugaison: Verbe %1</source>
        <translation>Conjugation: Verb %1</translation>
    </message>
    <message>
        <source>Exercice %1 / %2</source>
        <translation>Exercise %1 / %2</translation>
    </message>
    <message>
        <source>Bonne réponse!</source>
        <translation>Right answer!</translation>
    </message>
    <message>
        <source>Faux! La conjugaison correcte est: </source>
        <translation>Wrong! The correct conjugation is: </translation>
    </message>
    <message>
        <source>Exercice terminé</source>
        <translation>Exercise finished</translation>
    </message>
    <message>
        <source>Utilisez le menu &quot;Conjugaison&quot; pour en démarrer un autre.</source>
        <translation>Use the &quot;Conjugation&quot; menu to start another one.</translation>
    </message>
    <message>
        <source>Création fichier exercices</source>
        <translation>Creating exercise files</translation>
    </message>
    <message>
        <source>Création des fichiers d&apos;exercices...</source>
        <translation>Creating the exercise files...</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Conjugaison des verbes français:
Conjugaison des verbes en -er.

Version %1 (décembre 2026)</source>
        <translation>Conjugation of French verbs:
Conjugation of French -er verbs.

Version %1 (December 2026)</translation>
    </message>
    <message>
        <source>Feuille d&apos;exercices</source>
        <translation>Exercise sheet</translation>
    </message>
    <message>
        <source>&amp;Indice</source>
        <translation>H&amp;int</translation>
    </message>
    <message>
        <source>Écrit le début de la réponse, sans la terminaison ni la lettre que change une règle d&apos;orthographe ou un radical irrégulier. Un indice fait compter la réponse comme fausse, même exacte.</source>
        <translation>Writes the start of the answer, without the ending or the letter that a spelling rule or an irregular stem changes. A hint makes the answer count as wrong, even when it is right.</translation>
    </message>
    <message>
        <source>Indice donné : la réponse comptera comme fausse.</source>
        <translation>Hint given: the answer will count as wrong.</translation>
    </message>
    <message>
        <source>Bonne réponse, mais après un indice : elle compte comme fausse.</source>
        <translation>Right answer, but after a hint: it counts as wrong.</translation>
    </message>
    <message>
        <source>Forme attendue : </source>
        <translation>Expected form: </translation>
    </message>
    <message>
        <source>Un fichier d&apos;exercices compte de 1 à %1 questions.</source>
        <translation>An exercise file holds from 1 to %1 questions.</translation>
    </message>
    <message>
        <source>&amp;Profil</source>
        <translation>&amp;Profile</translation>
    </message>
    <message>
        <source>&amp;Choisir</source>
        <translation>&amp;Choose</translation>
    </message>
    <message>
        <source>&amp;Révision</source>
        <translation>&amp;Review</translation>
    </message>
    <message>
        <source>Revoir mes &amp;erreurs</source>
        <translation>Review my &amp;mistakes</translation>
    </message>
    <message>
        <source>&amp;Nouveau profil...</source>
        <translation>&amp;New profile...</translation>
    </message>
    <message>
        <source>&amp;Renommer le profil...</source>
        <translation>&amp;Rename profile...</translation>
    </message>
    <message>
        <source>&amp;Supprimer le profil...</source>
        <translation>&amp;Delete profile...</translation>
    </message>
    <message>
        <source>&amp;Progrès</source>
        <translation>&amp;Progress</translation>
    </message>
    <message>
        <source>Conjugaison des verbes en -er — %1</source>
        <translation>Conjugation of French -er verbs — %1</translation>
    </message>
    <message>
        <source>Révision %1 / %2</source>
        <translation>Review %1 / %2</translation>
    </message>
    <message>
        <source>Revoir mes erreurs</source>
        <translation>Review my mistakes</translation>
    </message>
    <message>
        <source>Révision</source>
        <translation>Review</translation>
    </message>
    <message>
        <source>Aucune erreur des 30 derniers jours n&apos;est à revoir.</source>
        <translation>No mistake of the last 30 days is left to review.</translation>
    </message>
    <message>
        <source>Aucune compétence de la sélection n&apos;est à réviser pour l&apos;instant.</source>
        <translation>No skill of the selection is due for review yet.</translation>
    </message>
    <message>
        <source>Progrès</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>&amp;Objectif du jour...</source>
        <translation>Daily &amp;goal...</translation>
    </message>
    <message>
        <source>Exercice en cours</source>
        <translation>Exercise under way</translation>
    </message>
    <message>
        <source>Un exercice ou une révision est en cours. Voulez-vous l&apos;abandonner ?</source>
        <translation>An exercise or a review is under way. Do you want to abandon it?</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Objectif du jour</source>
        <translation>Daily goal</translation>
    </message>
    <message>
        <source>Réponses à donner chaque jour :</source>
        <translation>Answers to give each day:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
        <source>Réécouter</source>
        <translation>Listen again</translation>
    </message>
    <message>
        <source>Écouter la réponse</source>
        <translation>Listen to the answer</translation>
    </message>
    <message>
        <source>&amp;Dictée</source>
        <translation>&amp;Dictation</translation>
    </message>
    <message>
        <source>Dictée</source>
        <translation>Dictation</translation>
    </message>
    <message>
        <source>Écouter encore la forme dictée (%1)</source>
        <translation>Listen again to the dictated form (%1)</translation>
    </message>
    <message>
        <source>Écouter la réponse attendue (%1)</source>
        <translation>Listen to the expected answer (%1)</translation>
    </message>
    <message>
        <source>Dictée %1 / %2</source>
        <translation>Dictation %1 / %2</translation>
    </message>
    <message>
        <source>Une dictée compte au plus %1 questions.</source>
        <translation>A dictation has at most %1 questions.</translation>
    </message>
    <message>
        <source>Création de la dictée...</source>
        <translation>Writing the dictation...</translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>Conjugaison des verbes en -er</source>
        <translation>Conjugation of French -er verbs</translation>
    </message>
    <message>
        <source>Grammaire française: Conjugaison.</source>
        <translation>French grammar: Conjugation.</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TfProgres</name>
    <message>
        <source>Progrès</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Réponses et part de justes par jour</source>
        <translation>Answers and share right per day</translation>
    </message>
    <message>
        <source>Les 30 derniers jours</source>
        <translation>The last 30 days</translation>
    </message>
    <message>
        <source>La dernière année</source>
        <translation>The last year</translation>
    </message>
    <message>
        <source>Erreurs les plus fréquentes</source>
        <translation>Most frequent mistakes</translation>
    </message>
    <message>
        <source>Compétences de la sélection, par état (survolez une case pour voir la chance de s&apos;en souvenir aujourd&apos;hui)</source>
        <translation>Skills of the selection, by state (hover over a cell for the chance of remembering it today)</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Progrès — %1</source>
        <translation>Progress — %1</translation>
    </message>
    <message>
        <source>%1 : aucune réponse enregistrée.</source>
        <translation>%1: no answers recorded.</translation>
    </message>
    <message>
        <source>%1 : %2 réponses, dont %3 justes (%4).</source>
        <translation>%1: %2 answers, %3 of them right (%4).</translation>
    </message>
    <message>
        <source>%1 compétences, %2 pratiquées ; %3 réponses, %4 justes</source>
        <translation>%1 skills, %2 practised; %3 answers, %4 right</translation>
    </message>
    <message>
        <source>Aucune erreur enregistrée.</source>
        <translation>No mistakes recorded.</translation>
    </message>
    <message>
        <source>%1 — %2 : %3 fois</source>
        <translation>%1 — %2: %3 times</translation>
    </message>
    <message>
        <source>verbes réguliers</source>
        <translation>regular verbs</translation>
    </message>
    <message>
        <source>verbes comme %1</source>
        <translation>verbs like %1</translation>
    </message>
    <message>
        <source>verbes en -cer</source>
        <translation>verbs in -cer</translation>
    </message>
    <message>
        <source>verbes en -ger</source>
        <translation>verbs in -ger</translation>
    </message>
    <message>
        <source>verbes en e/é + consonne + er</source>
        <translation>verbs in e/é + consonant + er</translation>
    </message>
    <message>
        <source>verbes en -eler/-eter</source>
        <translation>verbs in -eler/-eter</translation>
    </message>
    <message>
        <source>verbes en -ayer/-oyer/-uyer</source>
        <translation>verbs in -ayer/-oyer/-uyer</translation>
    </message>
    <message>
        <source>infinitif</source>
        <translation>infinitive</translation>
    </message>
    <message>
        <source>participe</source>
        <translation>participle</translation>
    </message>
    <message>
        <source>impératif</source>
        <translation>imperative</translation>
    </message>
    <message>
        <source>indicatif</source>
        <translation>indicative</translation>
    </message>
    <message>
        <source>subjonctif</source>
        <translation>subjunctive</translation>
    </message>
    <message>
        <source>nouvelle</source>
        <translation>new</translation>
    </message>
    <message>
        <source>à revoir</source>
        <translation>to review</translation>
    </message>
    <message>
        <source>en cours</source>
        <translation>learning</translation>
    </message>
    <message>
        <source>acquise</source>
        <translation>learned</translation>
    </message>
    <message>
        <source>Série : %1 jours de suite</source>
        <translation>Streak: %1 days in a row</translation>
    </message>
    <message>
        <source>Série : %1 jour de suite</source>
        <translation>Streak: %1 day in a row</translation>
    </message>
    <message>
        <source> — aujourd&apos;hui : %1 / %2 réponses</source>
        <translation> — today: %1 / %2 answers</translation>
    </message>
    <message>
        <source>Chance de s&apos;en souvenir aujourd&apos;hui : %1</source>
        <translation>Chance of remembering it today: %1</translation>
    </message>
    <message>
        <source>nouvelle : jamais pratiquée</source>
        <translation>new: never practised</translation>
    </message>
    <message>
        <source>à revoir : à réviser, ou dernière réponse fausse</source>
        <translation>to review: due, or last answer wrong</translation>
    </message>
    <message>
        <source>en cours : retenue moins de 3 semaines</source>
        <translation>learning: kept under 3 weeks</translation>
    </message>
    <message>
        <source>acquise : retenue 3 semaines ou plus</source>
        <translation>learned: kept 3 weeks or more</translation>
    </message>
    <message>
        <source>Exporter…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Enregistre toutes les réponses du profil dans un fichier CSV, que lit un tableur</source>
        <translation>Saves every answer of the profile to a CSV file, which a spreadsheet reads</translation>
    </message>
    <message>
        <source>Exporter les réponses</source>
        <translation>Export the answers</translation>
    </message>
    <message>
        <source>Fichiers CSV (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>%1 réponses exportées dans « %2 ».</source>
        <translation>%1 answers exported to &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1 réponse exportée dans « %2 ».</source>
        <translation>%1 answer exported to &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>TfSelectConj</name>
    <message>
        <source>Conjugaison des verbes en -er</source>
        <translation>Conjugation of French -er verbs</translation>
    </message>
    <message>
        <source>Choisissez le verbe à conjuguer:</source>
        <translation>Choose the verb to conjugate:</translation>
    </message>
    <message>
        <source> Verbe AVOIR</source>
        <translation> Verb AVOIR</translation>
    </message>
    <message>
        <source> Verbe ETRE</source>
        <translation> Verb ETRE</translation>
    </message>
    <message>
        <source> Verbe ALLER</source>
        <translation> Verb ALLER</translation>
    </message>
    <message>
        <source> Verbe S&apos;EN ALLER</source>
        <translation> Verb S&apos;EN ALLER</translation>
    </message>
    <message>
        <source> Verbe Y ALLER</source>
        <translation> Verb Y ALLER</translation>
    </message>
    <message>
        <source> Verbe ENVOYER</source>
        <translation> Verb ENVOYER</translation>
    </message>
    <message>
        <source> Autre verbe en -ER</source>
        <translation> Another -ER verb</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sélection invalide</source>
        <translation>Invalid selection</translation>
    </message>
    <message>
        <source>Choisissez un verbe, s&apos;il vous plaît!</source>
        <translation>Please choose a verb!</translation>
    </message>
</context>
<context>
    <name>TfSelectEx</name>
    <message>
        <source>Conjugaison des verbes en -er</source>
        <translation>Conjugation of French -er verbs</translation>
    </message>
    <message>
        <source>Verbes:</source>
        <translation>Verbs:</translation>
    </message>
    <message>
        <source> Verbes réguliers</source>
        <translation> Regular verbs</translation>
    </message>
    <message>
        <source>Verbes irréguliers</source>
        <translation>Irregular verbs</translation>
    </message>
    <message>
        <source> Verbes ALLER/Y ALLER/S&apos;EN ALLER</source>
        <translation> Verbs ALLER/Y ALLER/S&apos;EN ALLER</translation>
    </message>
    <message>
        <source> Verbes ENVOYER/RENVOYER</source>
        <translation> Verbs ENVOYER/RENVOYER</translation>
    </message>
    <message>
        <source>Cas spéciaux:</source>
        <translation>Special cases:</translation>
    </message>
    <message>
        <source> Verbes en -CER</source>
        <translation> Verbs in -CER</translation>
    </message>
    <message>
        <source> Verbes en -E*ER/-É*ER</source>
        <translation> Verbs in -E*ER/-É*ER</translation>
    </message>
    <message>
        <source> Verbes en -GER/-ÉGER</source>
        <translation> Verbs in -GER/-ÉGER</translation>
    </message>
    <message>
        <source> Verbes en -ELER/-ETER</source>
        <translation> Verbs in -ELER/-ETER</translation>
    </message>
    <message>
        <source> Verbes en -AYER/-OYER/-UYER</source>
        <translation> Verbs in -AYER/-OYER/-UYER</translation>
    </message>
    <message>
        <source> Verbes du 2e groupe (finir)</source>
        <translation> Verbs of the 2nd group (finir)</translation>
    </message>
    <message>
        <source> Verbes du 3e groupe (prendre, venir...)</source>
        <translation> Verbs of the 3rd group (prendre, venir...)</translation>
    </message>
    <message>
        <source>Voix:</source>
        <translation>Voices:</translation>
    </message>
    <message>
        <source>Voix active</source>
        <translation>Active voice</translation>
    </message>
    <message>
        <source> Voix passive</source>
        <translation> Passive voice</translation>
    </message>
    <message>
        <source> Voix pronominale</source>
        <translation> Pronominal voice</translation>
    </message>
    <message>
        <source>Modes:</source>
        <translation>Moods:</translation>
    </message>
    <message>
        <source> Indicatif</source>
        <translation> Indicative</translation>
    </message>
    <message>
        <source> Subjonctif</source>
        <translation> Subjunctive</translation>
    </message>
    <message>
        <source>Infinitif, participe, impératif</source>
        <translation>Infinitive, participle, imperative</translation>
    </message>
    <message>
        <source>Temps:</source>
        <translation>Tenses:</translation>
    </message>
    <message>
        <source> Temps simples</source>
        <translation> Simple tenses</translation>
    </message>
    <message>
        <source> Temps composés</source>
        <translation> Compound tenses</translation>
    </message>
    <message>
        <source>Forme:</source>
        <translation>Form:</translation>
    </message>
    <message>
        <source> Forme affirmative</source>
        <translation> Affirmative form</translation>
    </message>
    <message>
        <source> Forme négative</source>
        <translation> Negative form</translation>
    </message>
    <message>
        <source> Forme interrogative</source>
        <translation> Interrogative form</translation>
    </message>
    <message>
        <source> Forme interrogative-négative</source>
        <translation> Interrogative-negative form</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>Gender:</translation>
    </message>
    <message>
        <source> Masculin</source>
        <translation> Masculine</translation>
    </message>
    <message>
        <source> Féminin</source>
        <translation> Feminine</translation>
    </message>
    <message>
        <source>Sélectionnez défauts</source>
        <translation>Select defaults</translation>
    </message>
    <message>
        <source>Sélectionnez tout</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Désélectionnez tout</source>
        <translation>Deselect all</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Vous avez oublié de choisir les verbes!</source>
        <translation>You forgot to choose the verbs!</translation>
    </message>
    <message>
        <source>Vous avez oublié de choisir les voix!</source>
        <translation>You forgot to choose the voices!</translation>
    </message>
    <message>
        <source>Vous avez oublié de choisir les modes!</source>
        <translation>You forgot to choose the moods!</translation>
    </message>
    <message>
        <source>Vous avez oublié de choisir les formes!</source>
        <translation>You forgot to choose the forms!</translation>
    </message>
    <message>
        <source>Vous avez oublié de choisir les temps!</source>
        <translation>You forgot to choose the tenses!</translation>
    </message>
    <message>
        <source>Vous avez oublié de choisir les genres!</source>
        <translation>You forgot to choose the genders!</translation>
    </message>
    <message>
        <source>Sélection invalide</source>
        <translation>Invalid selection</translation>
    </message>
    <message>
        <source>Aller n&apos;a pas de voix passive! Voix passive désélectionnée.</source>
        <translation>Aller has no passive voice! Passive voice deselected.</translation>
    </message>
</context>
<context>
    <name>TfUnknown</name>
    <message>
        <source>Conjugaison des verbes en -er</source>
        <translation>Conjugation of French -er verbs</translation>
    </message>
    <message>
        <source>Verbe inconnu.</source>
        <translation>Unknown verb.</translation>
    </message>
    <message>
        <source>Type de verbe:</source>
        <translation>Type of verb:</translation>
    </message>
    <message>
        <source> verbe impersonnel</source>
        <translation> impersonal verb</translation>
    </message>
    <message>
        <source> verbe pronominal</source>
        <translation> pronominal verb</translation>
    </message>
    <message>
        <source>Voix existantes:</source>
        <translation>Existing voices:</translation>
    </message>
    <message>
        <source> voix passive</source>
        <translation> passive voice</translation>
    </message>
    <message>
        <source> voix pronominale</source>
        <translation> pronominal voice</translation>
    </message>
    <message>
        <source>Auxiliaire:</source>
        <translation>Auxiliary:</translation>
    </message>
    <message>
        <source> avoir</source>
        <translation> avoir</translation>
    </message>
    <message>
        <source> être</source>
        <translation> être</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Prononciation et accord:</source>
        <translation>Pronunciation and agreement:</translation>
    </message>
    <message>
        <source> h aspiré (pas d&apos;élision: je hache, je ne hache pas)</source>
        <translation> aspirated h (no elision: je hache, je ne hache pas)</translation>
    </message>
    <message>
        <source> pronom réfléchi complément indirect (pas d&apos;accord: elles se sont parlé)</source>
        <translation> reflexive pronoun as indirect object (no agreement: elles se sont parlé)</translation>
    </message>
</context>
</TS>
