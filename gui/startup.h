// Start-up of the program: the application object and the six windows kept for the whole run.
#pragma once

#include <QApplication>
#include <filesystem>

#include "data/datadir.h"

// The application object. Its notify is the last resort of the error report: an exception
// that escapes an event handler connected without protection is reported there.
class ApplicationConjER : public QApplication {
  public:
    ApplicationConjER(int& argc, char** argv);
    bool notify(QObject* destinataire, QEvent* evenement) override;
};

// Creates fConjER, fConj, fSelectEx, fSelectConj, fUnknown and fHelp in this order, the main
// window loading its data from `dossierDonnees`, then shows the main window. Problems with the
// data files are reported in a box once the event loop runs.
void CreerFenetres(const std::filesystem::path& dossierDonnees);
// The same with the folder found by the search, whose folders a data problem names.
void CreerFenetres(const EmplacementDonnees& donnees);

// Destroys the six windows in the reverse order and empties their globals.
void DetruireFenetres();
