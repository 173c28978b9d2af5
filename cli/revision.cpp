// conjer-cli revision: a review in the terminal, one question per line and one answer read per
// line; every answer is recorded as soon as it is read.
#include "learning/revision.h"

#include <chrono>
#include <iostream>

#include "commandes.h"
#include "drill/reussite.h"
#include "profil.h"
#include "selection.h"
#include "sortie.h"
#include "text/conversion.h"
#include "verbes.h"

namespace {

struct DemandeRevision {
    DemandeSelection selection;
    std::optional<std::string> profil;
    std::optional<std::int32_t> nombre;
    bool erreurs = false;
    std::optional<std::uint64_t> graine;
};

std::int32_t Nombre(std::string_view valeur) {
    try {
        const std::int32_t n = StrToInt(valeur);
        if (n >= 1) return n;
    } catch (const ErreurConversion&) {
    }
    throw ErreurUsage("--nombre demande un entier positif");
}

Instant Maintenant() { return std::chrono::system_clock::now(); }

// The line typed, without its line end; none at the end of the input.
std::optional<std::string> LireReponse() {
    std::string ligne;
    if (!std::getline(std::cin, ligne)) return std::nullopt;
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    return ligne;
}

int Reviser(Revision& revision, const DemandeRevision& d, Aleatoire& alea) {
    while (!d.nombre || revision.Questions() < *d.nombre) {
        const auto question = revision.Suivante(alea, Maintenant());
        if (!question) break;
        EcrireFlux(stdout, question->question.texte + "\n");
        const auto saisie = LireReponse();
        if (!saisie) break;
        const Evaluation e = revision.Repondre(*question, *saisie, false, Maintenant());
        EcrireFlux(stdout, e.texte + "\n");
    }
    std::string fin;
    if (revision.Questions() == 0) {
        fin = d.erreurs ? "Aucune erreur à revoir.\n" : "Rien à revoir pour l'instant.\n";
    } else {
        fin = "Score : " + std::to_string(revision.Justes()) + " / " +
              std::to_string(revision.Questions()) + " (" +
              TexteReussite(TauxReussite(revision.Questions(), revision.Justes()), ",") + ")\n";
    }
    EcrireFlux(stdout, fin);
    return StatutSucces;
}

}  // namespace

int CommandeRevision(const std::vector<std::string>& arguments) {
    OptionsCommunes communes;
    DemandeRevision d;
    std::vector<OptionLigne> options;
    AjouterOptionsCommunes(options, communes);
    AjouterOptionProfil(options, d.profil);
    AjouterOptionsSelection(options, d.selection);
    options.push_back({"nombre", true, [&d](std::string_view v) { d.nombre = Nombre(v); }});
    options.push_back({"erreurs", false, [&d](std::string_view) { d.erreurs = true; }});
    options.push_back({"graine", true, [&d](std::string_view v) { d.graine = Graine(v); }});
    const auto positionnels = AnalyserCommande(arguments, options, communes);
    if (!positionnels) return StatutSucces;
    if (!positionnels->empty()) throw ErreurUsage("revision : aucun argument n'est attendu");
    d.selection.reglages.optKeepY = communes.garderY;

    DonneesConjugaison donnees = OuvrirDonnees(communes);
    const auto progression = OuvrirProgression();
    const Profil profil = ProfilDemande(*progression, d.profil);
    const SelectionRevision selection{d.selection.Code(), d.selection.Sortes(),
                                      d.selection.reglages};
    const SourceQuestions source{donnees.Liste(), donnees.Modele(), donnees.Modeles(),
                                 d.selection.masquerIndicatif};
    Aleatoire alea;
    if (d.graine) alea.Semer(*d.graine);
    try {
        Revision revision(*progression, profil.id, selection, source,
                          d.erreurs ? Revision::Sorte::Erreurs : Revision::Sorte::Competences,
                          Maintenant());
        const int statut = Reviser(revision, d, alea);
        donnees.SignalerProblemesModeles();
        return statut;
    } catch (const SelectionImpossible& e) {
        SignalerErreur(e.message().texte);
        return StatutVerbeRefuse;
    } catch (const ErreurProgres& e) {
        throw ErreurDonnees(e.what());
    }
}
