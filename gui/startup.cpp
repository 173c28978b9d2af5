#include "startup.h"

#include "conj.h"
#include "conjER.h"
#include "errorreport.h"
#include "help.h"
#include "langue.h"
#include "selectconj.h"
#include "selectex.h"
#include "unknownconj.h"

namespace {

// The translation of the language the user chose, in force before the first window is built.
std::unique_ptr<Traduction> TraductionChoisie(const EmplacementDonnees& donnees) {
    auto traduction = std::make_unique<Traduction>(
        std::vector<std::filesystem::path>{donnees.dossier, CheminExecutable().parent_path()});
    traduction->Appliquer(LangueDuChoix(ChoixEnregistre()));
    return traduction;
}

}  // namespace

ApplicationConjER::ApplicationConjER(int& argc, char** argv) : QApplication(argc, argv) {}

bool ApplicationConjER::notify(QObject* destinataire, QEvent* evenement) {
    bool traite = false;
    ExecuterProtege([&] { traite = QApplication::notify(destinataire, evenement); });
    return traite;
}

Fenetres::Fenetres(const EmplacementDonnees& donnees, std::optional<std::uint64_t> graine)
    : traduction_(TraductionChoisie(donnees)),
      donnees_(donnees),
      conj_(std::make_unique<TfConj>()),
      selectEx_(std::make_unique<TfSelectEx>()),
      selectConj_(std::make_unique<TfSelectConj>()),
      unknown_(std::make_unique<TfUnknown>()),
      help_(std::make_unique<TfHelp>()),
      conjER_(std::make_unique<TfConjER>(
          donnees_, reglages_,
          FenetresOuvertes{*conj_, *selectEx_, *selectConj_, *unknown_, *help_}, *traduction_,
          graine)) {}

Fenetres::~Fenetres() = default;

void Fenetres::Montrer() {
    conjER_->show();
    conjER_->SignalerProblemesDonnees();
}
