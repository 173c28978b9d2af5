// The main window: drill window, menus, options and accent-letter buttons.
#pragma once

#include <QMainWindow>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "activation.h"
#include "data/modelfile.h"
#include "data/verbe.h"
#include "donneesprogramme.h"
#include "drill/aleatoire.h"
#include "drill/preselections.h"
#include "drill/reussite.h"
#include "drill/seance.h"
#include "drill/selection.h"
#include "langue.h"
#include "learning/parcours.h"

namespace Ui {
class TfConjER;
}
struct ChoixFichierExercices;
struct FeuilleExercices;
class Fenetres;
class GestionProfils;
class QLabel;
class QWindow;
class TfConj;
class TfHelp;
class TfSelectConj;
class TfSelectEx;
class TfUnknown;

// The letters typed by the buttons btLetter1 ... btLetter11, in this order.
inline constexpr std::array<std::string_view, 11> LettresAccentuees = {"à", "â", "é", "è", "ê", "ë",
                                                                       "î", "ô", "ù", "û", "ç"};

// The windows the main window opens: the table, its dialogs and the help.
struct FenetresOuvertes {
    TfConj& tableau;
    TfSelectEx& selectionExercice;
    TfSelectConj& choixVerbe;
    TfUnknown& verbeInconnu;
    TfHelp& aide;
};

class TfConjER : public QMainWindow {
    Q_OBJECT

  public:
    // Drills and shows tables of the verbs of `donnees` with the settings `reglages` (the drill
    // selection and the conjugation options, which it sets), opening `fenetres`, in the language
    // of `langues` (which its Options menu chooses); `graine` seeds the drill's generator, which
    // the clock seeds otherwise.
    TfConjER(DonneesProgramme& donnees, SelectionExercice& reglages, FenetresOuvertes fenetres,
             Traduction& langues, std::optional<std::uint64_t> graine = std::nullopt);
    ~TfConjER() override;

    // The drill or review under way (no question of a drill is asked before the first click on
    // "Question"), and the séance of its round.
    const Parcours& ParcoursEnCours() const { return parcours_; }
    // A drill or a review is under way: a question was asked and the course has not ended.
    bool CoursEnCours() const;
    const Seance& SeanceEnCours() const { return parcours_.SeanceDuTour(); }
    const SelectionExercice& Selection() const { return selection_; }
    const ReglagesExercice& Reglages() const { return selection_.reglages; }
    // The verb of the last question drawn, or of the last table asked for.
    const TVerbe& VerbeCourant() const { return verbeCourant_; }
    // Called after each answer of every drill started from now on.
    void ObserverReponses(std::function<void(const ReponseEvaluee&)> observateur) {
        observateurReponses_ = std::move(observateur);
    }
    const TVerbes& ListeVerbes() const { return donnees_.Verbes(); }
    const TVerbe& ModelVerb() const { return donnees_.Modele(); }
    FichiersModeles& Modeles() const { return donnees_.Modeles(); }
    // French descriptions of what went wrong with the data files at start-up.
    const std::vector<std::string>& ProblemesDonnees() const { return donnees_.Problemes(); }

    // Sets the drill's start values and the generator's seed.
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
    // A new palette (the desktop's theme changed): the coloured texts take its shades. A new
    // language: the texts of the window in it.
    void changeEvent(QEvent* evenement) override;
    // The letter buttons: whether Shift was held when one was clicked or pressed.
    bool eventFilter(QObject* objet, QEvent* evenement) override;

  private:
    // One box for these texts, once the event loop runs.
    void MontrerProblemesFichiers(const std::vector<std::string>& textes);
    void ConnecterGestionnaires();
    void ConnecterMenus();
    void FormActivate();
    // The texts of the window in the language now in force.
    void Retraduire();
    void AjusterLargeurReussite();
    QAction* ActionDuChoix(ChoixLangue choix) const;
    void ChoisirLangue(ChoixLangue choix);
    // Follows the activation among the program's windows (nullptr: another application).
    void FenetreActiveChangee(QWindow* fenetre);

    // Before what would end the drill or review under way: asks the learner (object name
    // "dlgAbandon"); true when nothing is under way or the learner answers "Oui".
    bool ConfirmerAbandon();
    // The streak and the answers of the day against the goal, in the small label.
    void AfficherAssiduite();
    void mOptionsObjectifClick();

    void mConjAvoirClick();
    void mConjEtreClick();
    void DemarrerExerciceAuxiliaire(const char* verbe);
    // The drill's title for the verbs it asks, and its "Exercice n / total".
    QString TitreExercice() const;
    QString TexteNumeroExercice() const;
    void mConjERClick();
    // A ready-made selection of tenses (menu "Exercices prêts"): sets the drill's moods and
    // tenses and asks its first question.
    void DemarrerPreselection(Preselection preselection);
    // The questions the course just ended counted wrong, asked again in a new course.
    void ReprendreFautes();
    // A course just started while another window still has the activation: the main window's
    // coming back must not end it.
    void GarderAuRetour();
    // Shows a box over the drill under way, which goes on when the box closes: whether the
    // window manager gives the activation back at once or later, that return does not end it.
    void GarderPendant(const std::function<void()>& boite);
    // Starts a dictation of the selection in force: each form heard, not read.
    void mConjDicteeClick();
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
    void mOptionsAux2Click(bool coche);
    void mOptionsConjKeepYClick(bool coche);

    void AfficherAide(const std::string& Nom);
    void mHelpConjClick();
    void mHelpConjERClick();
    void mHelpHelpClick();
    void mHelpAboutClick();

    void PoserQuestionSuivante();
    void VerifierReponse();
    void DonnerIndice();
    void AfficherDiagnostic(const ReponseEvaluee& reponse);
    // Enter in the answer box: the answer while a question waits for it, else the next question.
    void edAnswerReturnPressed();
    // The accented letter of button n at the end of the answer; its capital with Shift.
    void AjouterLettre(int n);
    void AfficherComptes();
    void FinExercice();
    // The listening buttons: each enabled when it has something to say and speech is
    // available, its tooltip saying why otherwise; "Réécouter" shown in a dictation only.
    void MettreAJourParole();
    void btEcouterQuestionClick();
    void btEcouterReponseClick();
    // Colours the evaluation and the score box in the shades of the window's palette.
    void AppliquerTeintes();

    // The selection and the options in force.
    ContexteExercice Contexte() const;
    // A séance of `nombre` questions of the selection in force; none, after showing why, when
    // questions are asked and the selection admits none.
    std::optional<Seance> NouvelleSeance(int nombre);
    // Starts `parcours`, whose answers are recorded for the current profile.
    void Commencer(Parcours parcours);
    // Writes what the "Fichier exercices" dialog chose (the text pair, the sheet's PDF or both,
    // and the printout), all from the one draw of `graine`, then says where the files went.
    // With `dictee`, their audio dictation is written beside the text files.
    void EcrireFichiersExercice(const std::filesystem::path& dossier, const std::string& choisi,
                                const ChoixFichierExercices& choix, std::uint64_t graine,
                                bool dictee);
    // The worksheet of the dialog's choice, saved as PDF (ChoixPdf) or printed (ChoixImprimer).
    void EcrireFeuilleExercices(int resultat, const ChoixFichierExercices& choix,
                                std::uint64_t graine);
    // Whether a sheet may hold `nombre` questions; if not, says so.
    bool FeuilleAdmise(int nombre);
    FeuilleExercices NouvelleFeuille(const QString& titre, std::uint64_t graine) const;
    void ImprimerFeuille(const FeuilleExercices& feuille);
    // "Fichiers enregistrés dans le dossier « … » :" and their names.
    void SignalerFichiersEcrits(const std::vector<std::filesystem::path>& fichiers);

    std::unique_ptr<Ui::TfConjER> ui;
    DonneesProgramme& donnees_;
    FenetresOuvertes fenetres_;
    Traduction& langues_;
    std::optional<std::uint64_t> graine_;

    SelectionExercice& selection_;
    // The drill or review under way.
    Parcours parcours_;
    std::function<void(const ReponseEvaluee&)> observateurReponses_;
    TVerbe verbeCourant_;
    // How the next drills put their questions: read, or heard in a dictation.
    ModeQuestions modeQuestions_ = ModeQuestions::Lues;
    // Whether a menu chose the drill's verbs (before that, the title is the form's own).
    bool typeChoisi_ = false;
    // What the evaluation and the score box show in colour (none: the palette's own).
    std::optional<bool> evaluationJuste_;
    std::optional<CouleurReussite> couleurReussite_;
    bool majuscule_ = false;  // Shift held on the last letter button used
    // The wrong answer whose diagnosis is shown, drawn again in the shades of a new palette.
    std::optional<ReponseEvaluee> diagnostique_;
    // The program's one random generator, used by every drill draw.
    Aleatoire aleatoire_;
    SuiviActivation suiviActivation_{this};
    // The learner's record: the database, the current profile, the "Profil" menu (a child).
    GestionProfils* profils_ = nullptr;
    QLabel* laAssiduite_ = nullptr;
    bool fermetureConfirmee_ = false;
    // The next activation of the main window leaves the course under way alone.
    bool garderAuRetour_ = false;
};
