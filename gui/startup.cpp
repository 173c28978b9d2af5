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

void CreerFenetres(const std::filesystem::path& dossierDonnees) {
    CreerFenetres(EmplacementDonnees{dossierDonnees, {dossierDonnees}});
}

void CreerFenetres(const EmplacementDonnees& donnees) {
    fConjER = new TfConjER(donnees.dossier, donnees.cherches);
    fConj = new TfConj;
    fSelectEx = new TfSelectEx;
    fSelectConj = new TfSelectConj;
    fUnknown = new TfUnknown;
    fHelp = new TfHelp;
    fConjER->show();
    fConjER->SignalerProblemesDonnees();
}

namespace {
template <typename Fenetre>
void Detruire(Fenetre*& fenetre) {
    delete fenetre;
    fenetre = nullptr;
}
}  // namespace

void DetruireFenetres() {
    Detruire(fHelp);
    Detruire(fUnknown);
    Detruire(fSelectConj);
    Detruire(fSelectEx);
    Detruire(fConj);
    Detruire(fConjER);
}
