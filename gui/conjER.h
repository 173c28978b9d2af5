// The main window: drill window, menus, options and accent-letter buttons.
#pragma once

#include <QMainWindow>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "activation.h"
#include "data/datadir.h"
#include "data/modelfile.h"
#include "data/verbe.h"
#include "drill/aleatoire.h"
#include "drill/seance.h"
#include "drill/selection.h"

namespace Ui {
class TfConjER;
}
class Fenetres;
class GestionProfils;
class QWindow;
class Revision;

// The letters typed by the buttons btLetter1 ... btLetter11, in this order.
inline constexpr std::array<std::string_view, 11> LettresAccentuees = {"à", "â", "é", "è", "ê", "ë",
                                                                       "î", "ô", "ù", "û", "ç"};

class TfConjER : public QMainWindow {
    Q_OBJECT

  public:
    // Loads the verb list and the model files from the folder found (FormCreate). `fenetres`
    // gives the other windows, which exist once the owner is built; `graine` seeds the drill's
    // generator, which the clock seeds otherwise.
    TfConjER(EmplacementDonnees donnees, Fenetres& fenetres,
             std::optional<std::uint64_t> graine = std::nullopt);
    ~TfConjER() override;

    // The drill or review under way (no question of a drill is asked before the first click on
    // "Question").
    const Seance& SeanceEnCours() const;
    // The review under way, if any.
    const Revision* RevisionEnCours() const { return revision_.get(); }
    const SelectionExercice& Selection() const { return selection_; }
    const ReglagesExercice& Reglages() const { return selection_.reglages; }
    // The verb of the last question drawn, or of the last table asked for.
    const TVerbe& VerbeCourant() const { return verbeCourant_; }
    const TVerbes& ListeVerbes() const { return ListeVerbes_; }
    const TVerbe& ModelVerb() const { return modelVerb_; }
    FichiersModeles& Modeles() const { return *modeles_; }
    // French descriptions of what went wrong with the data files at start-up.
    const std::vector<std::string>& ProblemesDonnees() const { return problemesDonnees_; }

    // Loads the data and sets the drill's start values and the generator's seed.
    void FormCreate();
    // Zeroes the counters and clears the drill display; the kind of drill stays.
    void ReinitialiserExercice();
    void AfficherReussite(int questions, int correct);
    // Shows the problems met with the data files, if any, once the event loop runs.
    void SignalerProblemesDonnees();
    // The same for what was skipped of the model files opened since the last report: they are
    // only read when a table or a drill needs them.
    void SignalerProblemesModeles();

    // Title of the help window for a help file's base name.
    static QString TitreAide(const std::string& Nom);
    // The four lines of the About message, separated by "\r".
    static QString TexteAPropos();

  signals:
    // The main window was closed: the program ends.
    void Fermee();

  protected:
    void closeEvent(QCloseEvent* evenement) override;

  private:
    // One box for these texts, once the event loop runs.
    void MontrerProblemesFichiers(const std::vector<std::string>& textes);
    void ConnecterGestionnaires();
    void ConnecterMenus();
    void FormActivate();
    // Follows the activation among the program's windows (nullptr: another application).
    void FenetreActiveChangee(QWindow* fenetre);

    void mConjAvoirClick();
    void mConjEtreClick();
    void DemarrerExerciceAuxiliaire(const char* verbe, const QString& titre);
    void mConjERClick();
    void mConjFileClick();
    void mConjRevisionClick();
    void mConjErreursClick();
    void DemarrerRevision(bool erreurs);
    void mProgresClick();
    void AfficherTitre();
    void mConjConjClick();
    void mConjExitClick();

    void mOptionsDisplaySepClick(bool coche);
    void mOptionsConjReformeClick(bool coche);
    void mOptionsConjKeepYClick(bool coche);

    void AfficherAide(const std::string& Nom);
    void mHelpConjClick();
    void mHelpConjERClick();
    void mHelpHelpClick();
    void mHelpAboutClick();

    Seance& SeanceActive();
    void PoserQuestionSuivante();
    void VerifierReponse();
    // Enter in the answer box: the answer while a question waits for it, else the next question.
    void edAnswerReturnPressed();
    void AjouterLettre(int n);
    void AfficherComptes();
    void FinExercice();

    // The selection and the options in force.
    ContexteExercice Contexte() const;
    // A séance of `nombre` questions of the selection in force; none, after showing why, when
    // questions are asked and the selection admits none.
    std::optional<Seance> NouvelleSeance(int nombre);
    // Writes the questions of the séance.
    void EcrireFichiersExercice(const std::filesystem::path& dossier, const std::string& choisi,
                                Seance seance);

    std::unique_ptr<Ui::TfConjER> ui;
    Fenetres& fenetres_;
    EmplacementDonnees emplacement_;
    std::optional<std::uint64_t> graine_;

    // Program data, loaded by FormCreate.
    TVerbes ListeVerbes_;
    TVerbe modelVerb_;
    std::unique_ptr<FichiersModeles> modeles_;
    std::vector<std::string> problemesDonnees_;
    std::size_t problemesModelesSignales_ = 0;

    SelectionExercice selection_;
    Seance seance_;
    // A review replaces the drill's séance with its own while it runs.
    std::unique_ptr<Revision> revision_;
    TVerbe verbeCourant_;
    // The program's one random generator, used by every drill draw.
    Aleatoire aleatoire_;
    SuiviActivation suiviActivation_{this};
    // The learner's record: the database, the current profile, the "Profil" menu (a child).
    GestionProfils* profils_ = nullptr;
};
