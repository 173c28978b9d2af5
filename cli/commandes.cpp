#include "commandes.h"

#include <array>

#include "verbes.h"

namespace {

constexpr std::string_view AideFormes =
    "  --voix LISTE       voix à écrire, séparées par des virgules (actif,passif,pronominal)\n"
    "  --forme affirmative|négative|interrogative|interrogative-négative\n"
    "                     forme de la phrase (affirmative par défaut) ; « n/a » là où elle\n"
    "                     n'existe pas (l'interrogative hors de l'indicatif)\n"
    "  --temps simples|composés   seulement les temps simples ou composés\n"
    "  --genre masculin|féminin   seulement ce genre\n"
    "  --marques          garder les marques « -- » entre racine, radical et terminaison\n"
    "  Une ligne par forme : voix, mode, temps, nombre, personne, genre, forme, séparés par\n"
    "  des tabulations. Le verbe « - » lit les verbes sur l'entrée standard, un par ligne.\n";

constexpr std::string_view AideTableau =
    "  --voix actif|passif|pronominal   voix du tableau (actif par défaut)\n"
    "  --forme affirmative|négative|interrogative|interrogative-négative\n"
    "                     forme du tableau (affirmative par défaut)\n"
    "  --temps simples|composés         temps du tableau (simples par défaut)\n"
    "  --genre masculin|féminin         genre du tableau (masculin par défaut)\n"
    "  --sans-separation  ne pas séparer le radical et la terminaison\n"
    "  --sans-racine      ne pas séparer la racine et le reste du radical\n"
    "  --pdf FICHIER      écrire le tableau dans un PDF d'une page plutôt que sur la sortie\n"
    "  --papier a4|lettre format du papier (par défaut, celui de la langue du système)\n"
    "  Les irrégularités sont en rouge et les exceptions orthographiques en orange lorsque\n"
    "  la sortie est un terminal.\n";

constexpr std::string_view AideExercices =
    "  N                  le nombre de questions, de 1 à 1000000\n"
    "  --questions FICHIER, --reponses FICHIER   les deux fichiers écrits (« - » : sortie\n"
    "                     standard) ; une ligne par question, terminée par CR LF ; deux\n"
    "                     fichiers différents (un lien est suivi, un tube est écrit tel quel)\n"
    "  --verbes LISTE     sortes de verbes : reguliers,aller,envoyer,cer,e_er,ger,eler,ayer\n"
    "                     (toutes par défaut)\n"
    "  --type CODE        type d'exercice (er_all, aller, envoyer, avoir, être,\n"
    "                     er_allreg+noirr+somespec...) ; par défaut, celui des sortes de verbes\n"
    "  --voix LISTE       actif,passif,pronominal (actif par défaut)\n"
    "  --modes LISTE      indicatif,subjonctif,autres (tous par défaut)\n"
    "  --temps LISTE      simples,composés (les deux par défaut)\n"
    "  --genres LISTE     masculin,féminin (les deux par défaut)\n"
    "  --formes LISTE     affirmative,négative,interrogative,interrogative-négative\n"
    "                     (affirmative par défaut) ; les formes interrogatives n'existent\n"
    "                     qu'à l'indicatif\n"
    "  --afficher-indicatif   nommer l'indicatif dans toutes les questions\n"
    "  --graine N         tirage reproductible\n"
    "  --pdf FICHIER      écrire aussi (ou seulement) une feuille d'exercices en PDF : titre,\n"
    "                     date, sélection, graine, questions numérotées puis corrigé sur une\n"
    "                     nouvelle page ; les mêmes questions que les fichiers texte ;\n"
    "                     1000 questions au plus\n"
    "  --papier a4|lettre format du papier (par défaut, celui de la langue du système)\n"
    "  Statut 2 si la sélection ne permet aucune question (rien n'est écrit).\n"
    "  Les deux fichiers sont remplacés ensemble : un lecteur trouve l'ancienne paire ou la\n"
    "  nouvelle, chaque fichier complet, jamais les questions d'un exercice avec les réponses\n"
    "  d'un autre (deux commandes sur la même paire passent l'une après l'autre). Tout est\n"
    "  vérifié avant d'écrire ; en cas d'erreur ou d'interruption, les anciens fichiers restent\n"
    "  intacts et aucun fichier temporaire ne reste. Un fichier garde ses droits, son\n"
    "  propriétaire et ses autres noms ; un tube sans lecteur est refusé après deux secondes.\n";

constexpr std::string_view AideProfils =
    "  Un nom par ligne. Les progrès sont dans $XDG_DATA_HOME/conjer/progres.sqlite\n"
    "  (~/.local/share/conjer/progres.sqlite si la variable n'est pas définie).\n";

constexpr std::string_view AideProgres =
    "  --profil NOM       profil de l'élève (« Élève » par défaut), créé au premier usage\n"
    "  --json             en JSON : profil, reponses, justes, competences (verbes, voix,\n"
    "                     mode, temps, forme, reponses, justes, stabilite, difficulte,\n"
    "                     derniere, echeance), jours (date, reponses, justes) et erreurs\n"
    "  Statut 1 si la base des progrès ne peut pas être lue.\n";

constexpr std::string_view AideRevision =
    "  --profil NOM       profil de l'élève (« Élève » par défaut), créé au premier usage\n"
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
    "  progrès ne peut pas être utilisée, 2 si la sélection ne permet aucune question.\n";

constexpr std::string_view AideCorriger =
    "  --question QUESTION   une question telle que les exercices l'écrivent (« aimer,\n"
    "                     indicatif présent, 1ère pers sg »)\n"
    "  --reponse RÉPONSE  la réponse à corriger, comparée octet par octet comme dans\n"
    "                     l'exercice (seul le « ? » final peut manquer)\n"
    "  Écrit « juste » ou « faux » ; si la réponse est fausse, une ligne « correction: »\n"
    "  avec la réponse attendue, une ligne « diagnostic: » avec les règles enfreintes\n"
    "  (accents, orthographe, terminaison, auxiliaire, accord, elision, pronom, negation,\n"
    "  inversion, espaces, majuscules, autre) et une phrase d'explication par règle.\n"
    "  Statut 0, que la réponse soit juste ou fausse ; 2 si la question est illisible.\n";

// New subcommands are added to this table.
constexpr std::array ListeCommandes{
    Commande{"formes", "[options] VERBE...", "écrit toutes les formes des verbes, une par ligne",
             AideFormes, CommandeFormes},
    Commande{"tableau", "[options] VERBE", "affiche le tableau de conjugaison d'un verbe",
             AideTableau, CommandeTableau},
    Commande{"exercices", "N [options] --questions FICHIER --reponses FICHIER | --pdf FICHIER",
             "écrit un exercice de N questions et ses réponses", AideExercices, CommandeExercices},
    Commande{"profils", "", "liste les profils des élèves", AideProfils, CommandeProfils},
    Commande{"progres", "[--profil NOM] [--json]",
             "montre les progrès d'un élève : réponses par jour, compétences, erreurs", AideProgres,
             CommandeProgres},
    Commande{"revision", "[--profil NOM] [--nombre N] [--erreurs] [options de sélection]",
             "révision dans le terminal : les compétences à revoir, ou les erreurs", AideRevision,
             CommandeRevision},
    Commande{"corriger", "--question QUESTION --reponse RÉPONSE [options]",
             "corrige une réponse à une question d'exercice et explique les erreurs", AideCorriger,
             CommandeCorriger},
};

}  // namespace

std::span<const Commande> Commandes() { return ListeCommandes; }

std::string TexteAide() {
    std::string aide =
        "Utilisation : conjer-cli COMMANDE [options] ARGUMENTS\n"
        "Conjugaison des verbes en -er, de « avoir » et de « être ».\n\n"
        "Les verbes sont pris comme dans la fenêtre « Affichage conjugaison » : « avoir »,\n"
        "« être » ou un verbe en -er, éventuellement précédé de « se » ou « s' ».\n\n"
        "Commandes :\n";
    for (const Commande& c : Commandes()) {
        aide += "\nconjer-cli " + std::string(c.nom) + " " + std::string(c.syntaxe) + "\n  " +
                std::string(c.resume) + "\n" + std::string(c.aide);
    }
    aide += "\n";
    aide += AideOptionsCommunes();
    aide +=
        "\nStatut de sortie : 0 si tous les verbes ont été conjugués, 2 si un verbe a été\n"
        "refusé ou n'a aucune des voix demandées (les autres sont écrits), 1 si un fichier\n"
        "de données manque ou est illisible ou si un fichier ou la sortie ne peut être écrit,\n"
        "64 si la ligne de commande est incorrecte. Un lecteur qui ferme la sortie\n"
        "(« | head ») arrête le programme sans message, comme les autres commandes.\n";
    return aide;
}
