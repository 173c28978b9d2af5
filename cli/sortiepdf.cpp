#include "sortiepdf.h"

#include <limits>

#include "drill/aleatoire.h"
#include "drill/ecrituredocument.h"
#include "drill/ecrituresure.h"
#include "text/echappement.h"

#ifdef CONJER_PDF
#include "application.h"
#include "aujourdhui.h"
#include "documentpdf.h"
#endif

namespace {

#ifdef CONJER_PDF
Papier PapierDemande(const DemandePdf& demande) {
    if (!demande.lettre) return PapierDuLieu();
    return *demande.lettre ? Papier::Lettre : Papier::A4;
}
#endif

}  // namespace

void AjouterOptionsPdf(std::vector<OptionLigne>& options, DemandePdf& demande) {
    options.push_back({"pdf", true, [&demande](std::string_view v) {
#ifndef CONJER_PDF
                           throw ErreurUsage("--pdf : ce conjer-cli a été construit sans Qt");
#endif
                           if (v.empty()) throw ErreurUsage("--pdf demande un nom de fichier");
                           demande.fichier = std::filesystem::path(std::string(v));
                       }});
    options.push_back({"papier", true, [&demande](std::string_view v) {
                           demande.lettre = ValeurParmi("papier", v, {"a4", "lettre"}) == "lettre";
                       }});
}

std::uint64_t GraineDeFeuille() {
    Aleatoire alea;
    return static_cast<std::uint64_t>(alea.Random(std::numeric_limits<std::int32_t>::max()));
}

std::chrono::year_month_day DateDuJour() {
#ifdef CONJER_PDF
    return Aujourdhui();
#else
    return std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
#endif
}

void VerifierPdfDistinct(const std::filesystem::path& pdf,
                         const std::vector<std::filesystem::path>& autres) {
    ecriture::Cible document;
    document.Preparer(pdf);
    for (const std::filesystem::path& autre : autres) {
        bool meme = autre == pdf;
        if (!meme) {
            ecriture::Cible fichier;
            try {
                fichier.Preparer(autre);
                meme = ecriture::MemeFichier(document, fichier);
            } catch (const ErreurEcriture&) {
                // That file's own writer reports it.
            }
        }
        if (meme)
            throw ErreurEcriture("Impossible de créer le fichier \"" + Echapper(pdf.string()) +
                                     "\" : la même commande écrit déjà ce fichier sous le nom \"" +
                                     Echapper(autre.string()) + "\".",
                                 pdf);
    }
}

std::string FeuilleEnPdf([[maybe_unused]] const DemandePdf& demande,
                         [[maybe_unused]] const FeuilleExercices& feuille) {
#ifdef CONJER_PDF
    const auto application = AssurerApplicationGraphique();
    return FeuillePdf(feuille, PapierDemande(demande));
#else
    return {};
#endif
}

std::string TableauEnPdf([[maybe_unused]] const DemandePdf& demande,
                         [[maybe_unused]] const Tableau& tableau) {
#ifdef CONJER_PDF
    const auto application = AssurerApplicationGraphique();
    return TableauPdf(tableau, PapierDemande(demande));
#else
    return {};
#endif
}

void EcrirePdf(const std::filesystem::path& fichier, std::string_view octets,
               const std::vector<std::filesystem::path>& autres) {
    EcrireDocument(fichier, octets, autres);
}
