#include "verbchoice/verbeinconnu.h"

namespace {

constexpr std::string_view TitreSelectionInvalide = "Sélection invalide";

using enum CaseVerbeInconnu;

}  // namespace

ModeleVerbeInconnu::ModeleVerbeInconnu(Rapporteur rapporteur)
    : rapporteur_(std::move(rapporteur)) {}

void ModeleVerbeInconnu::signaler(TypeMessage type, std::string texte) {
    if (rapporteur_)
        rapporteur_(Message{type, std::string(TitreSelectionInvalide), std::move(texte)});
}

void ModeleVerbeInconnu::Cocher(CaseVerbeInconnu c, bool coche) {
    if (etats_[indice(c)] == coche) return;
    etats_[indice(c)] = coche;
    if (observateur_) observateur_(c, coche);
    if (c == cbVImpersonnel) cbVImpersonnelChange();
    if (c == cbVPronominal) cbVPronominalChange();
}

bool ModeleVerbeInconnu::InfinitifPronominal() const {
    const std::string& infinitif = VerbeSaisi.Infinitif;
    return infinitif.starts_with("se ") || infinitif.starts_with("s'");
}

std::string ModeleVerbeInconnu::TexteExplication() const {
    return "Le verbe \"" + VerbeSaisi.Infinitif +
           "\" n'est pas connu par le programme. Pour assurer une conjugaison correcte, "
           "revoyez (et modifier, s'il y a lieu) les paramètres ci-dessous. A noter, que le "
           "programme détectera de par lui-même les exceptions de conjugaisons tels les verbes "
           "en -ger, -eler/eter, etc.";
}

void ModeleVerbeInconnu::cbVImpersonnelChange() {
    if (Coche(cbVImpersonnel)) Cocher(cbVPronominal, false);
}

void ModeleVerbeInconnu::cbVPronominalChange() {
    bool pronominal = InfinitifPronominal();
    bool silencieux = Resultat == "cancel";
    if (Coche(cbVPronominal) && !pronominal) {
        if (!silencieux)
            signaler(TypeMessage::Erreur,
                     "Le verbe " + VerbeSaisi.Infinitif +
                         " n'est pas pronominal. Utilisez le pronom \"se\" svp.");
        Cocher(cbVPronominal, false);
    }
    if (!Coche(cbVPronominal) && pronominal) {
        if (!silencieux)
            signaler(TypeMessage::Erreur,
                     "Les verbes commençant par \"se\" sont forcément pronominaux.");
        Cocher(cbVPronominal, true);
    }
    if (Coche(cbVPronominal)) Cocher(cbVImpersonnel, false);
}

void ModeleVerbeInconnu::FormActivate() {
    NatureInitiale = Coche(cbVImpersonnel) ? 'I' : Coche(cbVPronominal) ? 'P' : '-';
    if (Coche(cbAuxAvoir) && Coche(cbAuxEtre))
        AuxiliaireInitial = 'X';
    else if (Coche(cbAuxAvoir))
        AuxiliaireInitial = 'A';
    else if (Coche(cbAuxEtre))
        AuxiliaireInitial = 'E';
    PassifInitial = Coche(cbPassif);
    PronominalInitial = Coche(cbPronominal);

    if (InfinitifPronominal()) {
        Cocher(cbVPronominal, true);
        Cocher(cbAuxEtre, true);
        Cocher(cbAuxAvoir, false);
        Cocher(cbPronominal, true);
        Cocher(cbPassif, false);
    } else {
        Cocher(cbVPronominal, false);
    }
}

bool ModeleVerbeInconnu::btOKClick() {
    Resultat = "ok";
    bool valide = true;
    if (!Coche(cbAuxAvoir) && !Coche(cbAuxEtre)) {
        signaler(TypeMessage::Erreur, "Vous devez choisir un auxiliaire!");
        valide = false;
    } else {
        if (Coche(cbVImpersonnel) && (Coche(cbPassif) || Coche(cbPronominal))) {
            if (Coche(cbPassif)) {
                signaler(
                    TypeMessage::Avertissement,
                    "Les verbes impersonnels n'ont pas de passif! Voix passive dé-sélectionnée.");
                Cocher(cbPassif, false);
            }
            if (Coche(cbPronominal)) {
                signaler(TypeMessage::Avertissement,
                         "Les verbes impersonnels ne sont pas pronominaux! Voix pronominale "
                         "dé-sélectionnée.");
                Cocher(cbPronominal, false);
            }
            valide = false;
        }
        if (Coche(cbVPronominal) && (Coche(cbAuxAvoir) || !Coche(cbAuxEtre))) {
            signaler(TypeMessage::Avertissement,
                     !Coche(cbAuxEtre) ? "Les verbes pronominaux se conjuguent avec être! "
                                         "Auxiliaire être auto-sélectionné."
                                       : "Les verbes pronominaux se conjuguent avec être! "
                                         "Auxiliaire avoir dé-sélectionné.");
            Cocher(cbAuxEtre, true);
            Cocher(cbAuxAvoir, false);
            valide = false;
        }
        bool etreSeul = Coche(cbAuxEtre) && !Coche(cbAuxAvoir);
        if (etreSeul && Coche(cbPassif)) {
            signaler(TypeMessage::Avertissement,
                     "Les verbes conjugués avec être n'ont pas de passif! Voix passive "
                     "dé-sélectionnée.");
            Cocher(cbPassif, false);
            valide = false;
        }
        if (etreSeul && !Coche(cbVPronominal) && Coche(cbPronominal)) {
            signaler(TypeMessage::Avertissement,
                     "Les verbes conjugués avec être n'ont pas de voix pronominale! Voix "
                     "pronominale dé-sélectionnée.");
            Cocher(cbPronominal, false);
            valide = false;
        }
    }
    if (Coche(cbVPronominal)) Cocher(cbPronominal, true);
    if (!valide) {
        Resultat.clear();
        return false;
    }
    VerbeSaisi.Nature = Coche(cbVImpersonnel) ? 'I' : Coche(cbVPronominal) ? 'P' : '-';
    VerbeSaisi.Auxiliaire = Coche(cbAuxAvoir) && Coche(cbAuxEtre) ? 'X'
                            : Coche(cbAuxAvoir)                   ? 'A'
                                                                  : 'E';
    VerbeSaisi.Passif = Coche(cbPassif);
    VerbeSaisi.Pronominal = Coche(cbPronominal);
    VerbeSaisi.Classe = '?';
    return true;
}

void ModeleVerbeInconnu::btCancelClick() {
    Resultat = "cancel";
    switch (NatureInitiale) {
        case '-':
            Cocher(cbVImpersonnel, false);
            Cocher(cbVPronominal, false);
            break;
        case 'I':
            Cocher(cbVImpersonnel, true);
            Cocher(cbVPronominal, false);
            break;
        case 'P':
            Cocher(cbVImpersonnel, false);
            Cocher(cbVPronominal, true);
            break;
        default:
            break;
    }
    switch (AuxiliaireInitial) {
        case 'A':
            Cocher(cbAuxAvoir, true);
            Cocher(cbAuxEtre, false);
            break;
        case 'E':
            Cocher(cbAuxAvoir, false);
            Cocher(cbAuxEtre, true);
            break;
        case 'X':
            Cocher(cbAuxAvoir, true);
            Cocher(cbAuxEtre, true);
            break;
        default:
            break;
    }
    Cocher(cbPassif, PassifInitial);
    Cocher(cbPronominal, PronominalInitial);
}
