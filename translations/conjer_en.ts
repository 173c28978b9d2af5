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
</context>
<context>
    <name>Impression</name>
    <message>
        <source>Documents PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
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
</context>
<context>
    <name>TfConjER</name>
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
        <source>Exercices "&amp;avoir"</source>
        <translation>Exercises "&amp;avoir"</translation>
    </message>
    <message>
        <source>Exercices "ê&amp;tre"</source>
        <translation>Exercises "ê&amp;tre"</translation>
    </message>
    <message>
        <source>Exercices "&amp;verbes -er"</source>
        <translation>Exercises "-er &amp;verbs"</translation>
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
        <source>Ne pas afficher "I&amp;ndicatif"</source>
        <translation>Do &amp;not show "Indicative"</translation>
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
        <source>Utiliser "avoir" pour verbes à &amp;2 auxiliaires</source>
        <translation>Use "avoir" for verbs with &amp;2 auxiliaries</translation>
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
        <source>Utilisez le menu "Conjugaison" pour en démarrer un autre.</source>
        <translation>Use the "Conjugation" menu to start another one.</translation>
    </message>
    <message>
        <source>Création fichier exercices</source>
        <translation>Creating exercise files</translation>
    </message>
    <message>
        <source>Création des fichiers d'exercices...</source>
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
        <source>Feuille d'exercices</source>
        <translation>Exercise sheet</translation>
    </message>
    <message>
        <source>&amp;Indice</source>
        <translation>H&amp;int</translation>
    </message>
    <message>
        <source>Montre le début de la réponse ; la réponse comptera alors comme fausse</source>
        <translation>Shows the start of the answer; the answer will then count as wrong</translation>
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
        <source>Un fichier d'exercices compte de 1 à %1 questions.</source>
        <translation>An exercise file holds from 1 to %1 questions.</translation>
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
        <source> Verbe S'EN ALLER</source>
        <translation> Verb S'EN ALLER</translation>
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
        <source>Choisissez un verbe, s'il vous plaît!</source>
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
        <source> Verbes ALLER/Y ALLER/S'EN ALLER</source>
        <translation> Verbs ALLER/Y ALLER/S'EN ALLER</translation>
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
        <source>Aller n'a pas de voix passive! Voix passive désélectionnée.</source>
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
        <source> h aspiré (pas d'élision: je hache, je ne hache pas)</source>
        <translation> aspirated h (no elision: je hache, je ne hache pas)</translation>
    </message>
    <message>
        <source> pronom réfléchi complément indirect (pas d'accord: elles se sont parlé)</source>
        <translation> reflexive pronoun as indirect object (no agreement: elles se sont parlé)</translation>
    </message>
</context>
</TS>
