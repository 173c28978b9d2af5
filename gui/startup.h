// Start-up of the program: the application object and the six windows kept for the whole run.
#pragma once

#include <QApplication>
#include <cstdint>
#include <memory>
#include <optional>

#include "data/datadir.h"
#include "donneesprogramme.h"
#include "drill/selection.h"

class TfConjER;
class TfConj;
class TfSelectEx;
class TfSelectConj;
class TfUnknown;
class TfHelp;
class Traduction;

// The application object. Its notify is the last resort of the error report: an exception
// that escapes an event handler connected without protection is reported there.
class ApplicationConjER : public QApplication {
  public:
    ApplicationConjER(int& argc, char** argv);
    bool notify(QObject* destinataire, QEvent* evenement) override;
};

// The program's data, its settings and its six windows: the language the user chose is put in
// force and the data is loaded from the folder found, then the windows are created in this order:
// fConj, fSelectEx, fSelectConj, fUnknown, fHelp, and last the main window fConjER, which is given
// the data, the settings and the windows it opens; all are destroyed in the reverse order.
class Fenetres {
  public:
    // `graine` seeds the drill's random generator; without it the clock seeds it.
    explicit Fenetres(const EmplacementDonnees& donnees,
                      std::optional<std::uint64_t> graine = std::nullopt);
    ~Fenetres();
    Fenetres(const Fenetres&) = delete;
    Fenetres& operator=(const Fenetres&) = delete;

    TfConjER& ConjER() const { return *conjER_; }
    TfConj& Conj() const { return *conj_; }
    TfSelectEx& SelectEx() const { return *selectEx_; }
    TfSelectConj& SelectConj() const { return *selectConj_; }
    TfUnknown& Unknown() const { return *unknown_; }
    TfHelp& Help() const { return *help_; }
    // The language of the windows.
    Traduction& Langues() const { return *traduction_; }

    // Shows the main window; problems with the data files are reported in a box once the
    // event loop runs.
    void Montrer();

  private:
    // Declared in the order of creation: members are destroyed in the reverse order.
    std::unique_ptr<Traduction> traduction_;
    DonneesProgramme donnees_;
    SelectionExercice reglages_;
    std::unique_ptr<TfConj> conj_;
    std::unique_ptr<TfSelectEx> selectEx_;
    std::unique_ptr<TfSelectConj> selectConj_;
    std::unique_ptr<TfUnknown> unknown_;
    std::unique_ptr<TfHelp> help_;
    std::unique_ptr<TfConjER> conjER_;
};
