#include "sortiepdf.h"

#include <limits>

#include "donnees.h"
#include "drill/aleatoire.h"
#include "modulepdf.h"
#include "platform/system.h"
#include "text/chemins.h"
#include "text/echappement.h"
#include "writing/ecrituredocument.h"
#include "writing/ecrituresure.h"

namespace {

PapierDemande Papier(const DemandePdf& demande) {
    if (!demande.lettre) return PapierDemande::DuLieu;
    return *demande.lettre ? PapierDemande::Lettre : PapierDemande::A4;
}

// The PDF module, loaded on the first PDF: beside the executable, as built, or in the program's
// library folder, as installed.
struct ModulePdf {
    FonctionFeuillePdf feuille = nullptr;
    FonctionTableauPdf tableau = nullptr;
    FonctionClassePdf classe = nullptr;
};

void* ChargerModule() {
    const std::filesystem::path dossier = platform::ExecutablePath().parent_path();
    std::string raison;
    for (const std::filesystem::path& fichier :
         {dossier / CONJER_MODULE_PDF, dossier / CONJER_MODULE_DIR / CONJER_MODULE_PDF}) {
        std::error_code erreur;
        if (!std::filesystem::exists(fichier, erreur)) continue;
        if (void* module = platform::LoadModule(fichier, raison)) return module;
        throw ErreurDonnees("impossible de charger le module PDF « " +
                            Echapper(TexteUtf8(fichier)) + " » : " + Echapper(raison));
    }
    throw ErreurDonnees(std::string("--pdf : le module PDF « ") + CONJER_MODULE_PDF +
                        " » est introuvable à côté de conjer-cli");
}

const ModulePdf& Module() {
    static const ModulePdf module = [] {
        void* charge = ChargerModule();
        const auto version =
            reinterpret_cast<FonctionVersionPdf>(platform::ModuleFunction(charge, NomVersionPdf));
        ModulePdf m;
        m.feuille =
            reinterpret_cast<FonctionFeuillePdf>(platform::ModuleFunction(charge, NomFeuillePdf));
        m.tableau =
            reinterpret_cast<FonctionTableauPdf>(platform::ModuleFunction(charge, NomTableauPdf));
        m.classe =
            reinterpret_cast<FonctionClassePdf>(platform::ModuleFunction(charge, NomClassePdf));
        if (version == nullptr || version() != VersionModulePdf || m.feuille == nullptr ||
            m.tableau == nullptr || m.classe == nullptr)
            throw ErreurDonnees("le module PDF « " CONJER_MODULE_PDF
                                " » n'est pas celui de ce conjer-cli");
        return m;
    }();
    return module;
}

std::string Resultat(bool reussi, std::string pdf, const std::string& erreur) {
    if (!reussi) throw ErreurDonnees("impossible de composer le PDF : " + erreur);
    return pdf;
}

}  // namespace

void AjouterOptionsPdf(std::vector<OptionLigne>& options, DemandePdf& demande) {
    options.push_back({"pdf", true, [&demande](std::string_view v) {
#ifndef CONJER_PDF
                           throw ErreurUsage("--pdf : ce conjer-cli a été construit sans Qt");
#endif
                           if (v.empty()) throw ErreurUsage("--pdf demande un nom de fichier");
                           demande.fichier = CheminUtf8(v);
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
    const platform::LocalDate jour = platform::Today();
    return {std::chrono::year(jour.year), std::chrono::month(jour.month),
            std::chrono::day(jour.day)};
}

std::string FeuilleEnPdf(const DemandePdf& demande, const FeuilleExercices& feuille) {
    std::string pdf, erreur;
    const bool reussi = Module().feuille(feuille, Papier(demande), pdf, erreur);
    return Resultat(reussi, std::move(pdf), erreur);
}

std::string TableauEnPdf(const DemandePdf& demande, const Tableau& tableau) {
    std::string pdf, erreur;
    const bool reussi = Module().tableau(tableau, Papier(demande), pdf, erreur);
    return Resultat(reussi, std::move(pdf), erreur);
}

std::string ClasseEnPdf(const DemandePdf& demande, const RapportClasse& rapport) {
    std::string pdf, erreur;
    const bool reussi = Module().classe(rapport, Papier(demande), pdf, erreur);
    return Resultat(reussi, std::move(pdf), erreur);
}

void EcrirePdf(const std::filesystem::path& fichier, std::string_view octets,
               const std::vector<std::filesystem::path>& autres) {
    EcrireDocument(fichier, octets, autres);
}
