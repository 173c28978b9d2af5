#include "verbes.h"

#include <cstdio>

#include "verbchoice/choixverbe.h"
#include "data/datadir.h"
#include "verbchoice/verbeinconnu.h"

namespace {

char CodeNature(std::string_view valeur) {
    if (valeur == "I" || valeur == "impersonnel") return 'I';
    if (valeur == "P" || valeur == "pronominal") return 'P';
    if (valeur == "-" || valeur == "ordinaire") return '-';
    throw ErreurUsage("valeur invalide pour --nature : « " + std::string(valeur) +
                      " » (valeurs possibles : impersonnel, pronominal, ordinaire, I, P, -)");
}

char CodeAuxiliaire(std::string_view valeur) {
    if (valeur == "A" || valeur == "avoir") return 'A';
    if (valeur == "E" || valeur == "être") return 'E';
    if (valeur == "X" || valeur == "avoir,être" || valeur == "être,avoir") return 'X';
    throw ErreurUsage("valeur invalide pour --auxiliaire : « " + std::string(valeur) +
                      " » (valeurs possibles : avoir, être, avoir,être, A, E, X)");
}

// Sets the boxes of the dialog as a user would click them, each change running its rules.
void RepondreDialogue(ModeleVerbeInconnu& dialogue, const OptionsVerbeInconnu& options) {
    using enum CaseVerbeInconnu;
    if (options.nature) {
        switch (*options.nature) {
            case 'I':
                dialogue.Cocher(cbVImpersonnel, true);
                break;
            case 'P':
                dialogue.Cocher(cbVPronominal, true);
                break;
            default:
                dialogue.Cocher(cbVImpersonnel, false);
                dialogue.Cocher(cbVPronominal, false);
                break;
        }
    }
    if (options.auxiliaire) {
        char a = *options.auxiliaire;
        dialogue.Cocher(cbAuxAvoir, a == 'A' || a == 'X');
        dialogue.Cocher(cbAuxEtre, a == 'E' || a == 'X');
    }
    if (options.passif) dialogue.Cocher(cbPassif, *options.passif);
    if (options.pronominal) dialogue.Cocher(cbPronominal, *options.pronominal);
}

}  // namespace

void AjouterOptionsCommunes(std::vector<OptionLigne>& options, OptionsCommunes& c) {
    options.push_back({"data", true, [&c](std::string_view v) { c.dossierDonnees = v; }});
    options.push_back(
        {"nature", true, [&c](std::string_view v) { c.inconnu.nature = CodeNature(v); }});
    options.push_back({"auxiliaire", true,
                       [&c](std::string_view v) { c.inconnu.auxiliaire = CodeAuxiliaire(v); }});
    options.push_back({"passif", false, [&c](std::string_view) { c.inconnu.passif = true; }});
    options.push_back({"sans-passif", false, [&c](std::string_view) { c.inconnu.passif = false; }});
    options.push_back(
        {"pronominal", false, [&c](std::string_view) { c.inconnu.pronominal = true; }});
    options.push_back(
        {"sans-pronominal", false, [&c](std::string_view) { c.inconnu.pronominal = false; }});
    options.push_back({"garder-y", false, [&c](std::string_view) { c.garderY = true; }});
    options.push_back({"help", false, [&c](std::string_view) { c.aide = true; }});
}

std::string_view AideOptionsCommunes() {
    return "Verbes absents de la liste (réponses au dialogue « Verbe inconnu », dont les règles\n"
           "s'appliquent avec leurs avertissements) :\n"
           "  --nature impersonnel|pronominal|ordinaire   type de verbe (I, P ou - aussi)\n"
           "  --auxiliaire avoir|être|avoir,être          auxiliaire (A, E ou X aussi)\n"
           "  --passif, --sans-passif                     la voix passive existe ou non\n"
           "  --pronominal, --sans-pronominal             la voix pronominale existe ou non\n"
           "  Sans ces options : verbe ordinaire, auxiliaire avoir, voix passive et pronominale.\n"
           "Autres options :\n"
           "  --garder-y      verbes en -ayer : garder le y dans tous les cas\n"
           "  --data DOSSIER  dossier des fichiers de données (par défaut, celui du programme)\n";
}

std::filesystem::path DossierDonnees(const OptionsCommunes& communes) {
    return communes.dossierDonnees ? *communes.dossierDonnees : DossierExecutable();
}

VerbePris PrendreVerbe(std::string_view saisi, const TVerbes& liste,
                       const OptionsVerbeInconnu& options,
                       const std::function<void(const Message&)>& avertir) {
    ChoixVerbe choix = ChoisirVerbe(saisi, liste);
    if (!choix.accepte()) return {std::nullopt, choix.refus};
    if (!choix.verbeInconnu) return {choix.verbe, std::nullopt};

    ModeleVerbeInconnu dialogue(avertir);
    dialogue.VerbeSaisi = choix.verbe;
    dialogue.Resultat.clear();
    dialogue.FormActivate();
    RepondreDialogue(dialogue, options);
    // A refused OK leaves the corrected boxes; pressing OK again accepts them.
    bool accepte = false;
    for (int essai = 0; essai < 3 && !accepte; ++essai) accepte = dialogue.btOKClick();
    if (!accepte)
        return {std::nullopt, Message{TypeMessage::Erreur, "Sélection invalide",
                                      "Vous devez choisir un auxiliaire!"}};
    TVerbe verbe = dialogue.VerbeSaisi;
    verbe.Infinitif = RetirerPronom(verbe.Infinitif);
    return {verbe, std::nullopt};
}

void SignalerVerbe(std::string_view saisi, const Message& message, bool avertissement) {
    std::string ligne = "conjer-cli: " + std::string(saisi) + ": ";
    if (avertissement) ligne += "avertissement : ";
    ligne += message.titre + " : " + message.texte + "\n";
    std::fputs(ligne.c_str(), stderr);
}

void SignalerErreur(std::string_view texte) {
    std::string ligne = "conjer-cli: " + std::string(texte) + "\n";
    std::fputs(ligne.c_str(), stderr);
}

void SignalerProblemes(const std::vector<std::string>& problemes) {
    for (const std::string& probleme : problemes) SignalerErreur("avertissement : " + probleme);
}
