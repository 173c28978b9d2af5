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
    "  Statut 2 si la sélection ne permet aucune question (rien n'est écrit).\n"
    "  Les deux fichiers sont remplacés ensemble : un lecteur trouve l'ancienne paire ou la\n"
    "  nouvelle, chaque fichier complet, jamais les questions d'un exercice avec les réponses\n"
    "  d'un autre (deux commandes sur la même paire passent l'une après l'autre). Tout est\n"
    "  vérifié avant d'écrire ; en cas d'erreur ou d'interruption, les anciens fichiers restent\n"
    "  intacts et aucun fichier temporaire ne reste. Un fichier garde ses droits, son\n"
    "  propriétaire et ses autres noms ; un tube sans lecteur est refusé après deux secondes.\n";

// New subcommands are added to this table.
constexpr std::array ListeCommandes{
    Commande{"formes", "[options] VERBE...", "écrit toutes les formes des verbes, une par ligne",
             AideFormes, CommandeFormes},
    Commande{"tableau", "[options] VERBE", "affiche le tableau de conjugaison d'un verbe",
             AideTableau, CommandeTableau},
    Commande{"exercices", "N [options] --questions FICHIER --reponses FICHIER",
             "écrit un exercice de N questions et ses réponses", AideExercices, CommandeExercices},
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
        "refusé (les autres sont écrits), 1 si un fichier de données manque ou est illisible\n"
        "ou si un fichier ou la sortie ne peut être écrit, 64 si la ligne de commande est\n"
        "incorrecte. Un lecteur qui ferme la sortie (« | head ») arrête le programme sans\n"
        "message, comme les autres commandes.\n";
    return aide;
}
