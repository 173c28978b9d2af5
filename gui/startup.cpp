#include "startup.h"

#include "conj.h"
#include "conjER.h"
#include "errorreport.h"
#include "help.h"
#include "selectconj.h"
#include "selectex.h"
#include "unknownconj.h"

ApplicationConjER::ApplicationConjER(int& argc, char** argv) : QApplication(argc, argv) {}

bool ApplicationConjER::notify(QObject* destinataire, QEvent* evenement) {
    bool traite = false;
    ExecuterProtege([&] { traite = QApplication::notify(destinataire, evenement); });
    return traite;
}

Fenetres::Fenetres(const EmplacementDonnees& donnees, std::optional<std::uint64_t> graine)
    : donnees_(donnees),
      conj_(std::make_unique<TfConj>()),
      selectEx_(std::make_unique<TfSelectEx>()),
      selectConj_(std::make_unique<TfSelectConj>()),
      unknown_(std::make_unique<TfUnknown>()),
      help_(std::make_unique<TfHelp>()),
      conjER_(std::make_unique<TfConjER>(
          donnees_, reglages_,
          FenetresOuvertes{*conj_, *selectEx_, *selectConj_, *unknown_, *help_}, graine)) {}

Fenetres::~Fenetres() = default;

void Fenetres::Montrer() {
    conjER_->show();
    conjER_->SignalerProblemesDonnees();
}
