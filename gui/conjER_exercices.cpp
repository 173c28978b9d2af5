// Drill handlers of the main window: starting a drill, questions, answers, score, drill files.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLocale>
#include <QProgressDialog>
#include <limits>
#include <optional>

#include "bilanexercice.h"
#include "chemintexte.h"
#include "choixfichierexercices.h"
#include "choiximpression.h"
#include "conjER.h"
#include "diagnosis/diagnostic.h"
#include "documentpdf.h"
#include "drill/feuille.h"
#include "drill/fichiersexercice.h"
#include "drill/reussite.h"
#include "drill/teintes.h"
#include "impression.h"
#include "langue.h"
#include "learning/bilanparcours.h"
#include "messagedlg.h"
#include "papier.h"
#include "parole.h"
#include "profils.h"
#include "selectex.h"
#include "speech/dictee.h"
#include "speech/wav.h"
#include "teintes.h"
#include "text/catalogue.h"
#include "text/conversion.h"
#include "ui_conjER.h"
#include "writing/ecrituredocument.h"

namespace {

// Drill files: the progress is shown, and its Cancel button read, every so many questions...
constexpr int QuestionsParEtape = 512;
// ... once the draw has lasted this long (a short draw shows no progress at all).
constexpr int DelaiProgressionMs = 500;

QString Texte(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

ContexteExercice TfConjER::Contexte() const {
    return ContexteExercice(donnees_.Verbes(), selection_, donnees_.Modele(),
                            ui->mOptionsDisplayIndicatif->isChecked());
}

std::optional<Seance> TfConjER::NouvelleSeance(int nombre) {
    try {
        return Seance(Contexte(), nombre, donnees_.Modeles(), aleatoire_);
    } catch (const SelectionImpossible& e) {
        MessageDlg(e.message(), this);
        return std::nullopt;
    }
}

void TfConjER::Commencer(Parcours parcours) {
    ReinitialiserExercice();
    parcours_ = std::move(parcours);
    parcours_.SurReponse([this](const ReponseEvaluee& r) {
        AfficherAssiduite();
        if (observateurReponses_) observateurReponses_(r);
    });
    ui->edQuestions->setEnabled(false);
}

QString TfConjER::TitreExercice() const {
    // The dialog names aller or envoyer alone; otherwise it admits kinds of -er verbs and the
    // verbs of the 2nd and 3rd groups.
    const VerbesExercice& verbes = selection_.verbes;
    if (!verbes.NommeVerbe()) {
        const bool er = verbes.AdmetListeER();
        if (verbes.groupe2 && verbes.groupe3)
            return er ? tr("Conjugaison: Verbes en -ER, du 2e et du 3e groupe")
                      : tr("Conjugaison: Verbes du 2e et du 3e groupe");
        if (verbes.groupe2)
            return er ? tr("Conjugaison: Verbes en -ER et du 2e groupe")
                      : tr("Conjugaison: Verbes du 2e groupe");
        if (verbes.groupe3)
            return er ? tr("Conjugaison: Verbes en -ER et du 3e groupe")
                      : tr("Conjugaison: Verbes du 3e groupe");
        return tr("Conjugaison: Verbes en -ER");
    }
    // The verb's name in capitals, unaccented as the title has always written ETRE.
    const QString nom =
        verbes.verbe == "être" ? QStringLiteral("ETRE") : Texte(verbes.verbe).toUpper();
    return tr("Conjugaison: Verbe %1").arg(nom);
}

QString TfConjER::TexteNumeroExercice() const {
    // The headings the course gives, for the translation file.
    [[maybe_unused]] static constexpr const char* EnTetes[] = {QT_TR_NOOP("Exercice %1 / %2"),
                                                               QT_TR_NOOP("Dictée %1 / %2"),
                                                               QT_TR_NOOP("Révision %1 / %2")};
    return tr(parcours_.ModeleEnTete()).arg(parcours_.Numero()).arg(parcours_.NombreQuestions());
}

void TfConjER::DemarrerExerciceAuxiliaire(const char* verbe) {
    if (!ConfirmerAbandon()) return;
    selection_.verbes = VerbesExercice::Verbe(verbe);
    selection_.reglages.selActif = true;
    selection_.reglages.selPassif = false;
    selection_.reglages.selPron = false;
    modeQuestions_ = ModeQuestions::Lues;
    typeChoisi_ = true;
    ui->stTitle->setText(TitreExercice());
    ReinitialiserExercice();
}

void TfConjER::mConjAvoirClick() { DemarrerExerciceAuxiliaire("avoir"); }

void TfConjER::mConjEtreClick() { DemarrerExerciceAuxiliaire("être"); }

void TfConjER::mConjERClick() {
    if (!ConfirmerAbandon()) return;
    TfSelectEx& dialogue = fenetres_.selectionExercice;
    dialogue.exec();  // OK or Cancel: the selection that leaves the dialog is valid
    selection_ = dialogue.SelectionCochee(selection_.reglages);
    modeQuestions_ = ModeQuestions::Lues;
    typeChoisi_ = true;
    ui->stTitle->setText(TitreExercice());
    ReinitialiserExercice();
}

void TfConjER::DemarrerPreselection(Preselection preselection) {
    if (!ConfirmerAbandon()) return;
    selection_.reglages = ReglagesDeLaPreselection(preselection, selection_.reglages);
    modeQuestions_ = ModeQuestions::Lues;
    typeChoisi_ = true;
    ui->stTitle->setText(TitreExercice());
    ReinitialiserExercice();
    PoserQuestionSuivante();
    if (parcours_.Question() != nullptr) GarderAuRetour();
}

void TfConjER::ReprendreFautes() {
    Commencer(parcours_.ReprendreFautes(profils_->NouvelEnregistreur()));
    PoserQuestionSuivante();
    GarderAuRetour();
}

void TfConjER::mConjDicteeClick() {
    modeQuestions_ = ModeQuestions::Entendues;
    ReinitialiserExercice();
    PoserQuestionSuivante();
}

void TfConjER::PoserQuestionSuivante() {
    if (ui->edQuestions->isEnabled()) {
        // A selection that admits no question leaves the drill as it was.
        const int nombre = StrToInt(ui->edQuestions->text().toStdString());
        try {
            Commencer(Parcours(Contexte(), nombre, donnees_.Modeles(), aleatoire_,
                               profils_->NouvelEnregistreur(), modeQuestions_));
        } catch (const SelectionImpossible& e) {
            MessageDlg(e.message(), this);
            return;
        }
    }
    parcours_.ChangerOptions(selection_.reglages.options,
                             ui->mOptionsDisplayIndicatif->isChecked());
    const bool commencee = parcours_.Comptees() > 0 || parcours_.Numero() > 0;
    const QuestionTiree* question = nullptr;
    try {
        question = parcours_.QuestionSuivante();
    } catch (const ErreurProgres& e) {
        // A review reads the record for its next question: it cannot go on without it.
        profils_->Abandonner(e);
        ReinitialiserExercice();
        return;
    }
    if (commencee) AfficherComptes();
    if (question == nullptr) {
        FinExercice();
        return;
    }
    ui->laExercice->setText(TexteNumeroExercice());
    ui->laExercice->adjustSize();

    verbeCourant_ = question->verbe;
    SignalerProblemesModeles();
    ui->laConsigne->hide();
    ui->edExercise->setText(Texte(parcours_.TexteAffiche()));
    ui->edAnswer->clear();
    ui->edAnswer->setEnabled(true);
    ui->edEvaluation->clear();
    ui->edEvaluation->setPalette(QPalette());
    ui->laDiagnostic->clear();
    ui->btAnswer->setEnabled(true);
    ui->btIndice->setEnabled(parcours_.IndicePossible());
    ui->edAnswer->setFocus();
    MettreAJourParole();
    if (const auto parle = parcours_.TexteParle()) Dire(this, *parle);
}

void TfConjER::DonnerIndice() {
    const std::optional<std::string> indice = parcours_.DonnerIndice();
    ui->btIndice->setEnabled(false);
    if (!indice) return;
    ui->edAnswer->setText(Texte(*indice));
    ui->edAnswer->setFocus();
    ui->edAnswer->end(false);
    ui->edEvaluation->setText(tr("Indice donné : la réponse comptera comme fausse."));
    evaluationJuste_.reset();
    AppliquerTeintes();
}

void TfConjER::VerifierReponse() {
    if (!parcours_.AttendReponse()) return;
    std::optional<ReponseEvaluee> evaluee;
    try {
        evaluee = parcours_.Repondre(ui->edAnswer->text().toStdString());
    } catch (const ErreurProgres& e) {
        // A review reads the record for its next round: it cannot go on without it.
        profils_->Abandonner(e);
        ReinitialiserExercice();
        return;
    }
    const ReponseEvaluee& reponse = *evaluee;
    ui->btIndice->setEnabled(false);
    if (reponse.juste && reponse.apresIndice) {
        ui->edEvaluation->setText(
            tr("Bonne réponse, mais après un indice : elle compte comme fausse."));
    } else if (reponse.juste) {
        ui->edEvaluation->setText(tr("Bonne réponse!"));
    } else {
        ui->edEvaluation->setText(tr("Faux! La conjugaison correcte est: ") +
                                  Texte(reponse.Attendue()));
        AfficherDiagnostic(reponse);
    }
    evaluationJuste_ = reponse.juste && !reponse.apresIndice;
    AppliquerTeintes();
    AfficherComptes();
    // The course ends with its last answer; a round of mistakes that leaves some still missed
    // goes on with the "Question" button.
    MettreAJourParole();
    if (parcours_.Terminee())
        FinExercice();
    else
        ui->btAnswer->setEnabled(false);
}

// The expected answer with the characters the given one lacks marked, then one line per rule
// broken.
void TfConjER::AfficherDiagnostic(const ReponseEvaluee& reponse) {
    if (!reponse.diagnostic) return;
    diagnostique_ = reponse;
    const Diagnostic& d = *reponse.diagnostic;
    // The marks in the shade for the label's own background.
    const Theme theme =
        ThemeDuFond(VersRvb(ui->laDiagnostic->palette().color(QPalette::Active, QPalette::Window)));
    const QString style = QStringLiteral("color:%1; text-decoration:underline; font-weight:bold")
                              .arg(VersQColor(CouleurMarque(theme)).name());
    QString html = tr("Forme attendue : ");
    std::size_t fin = 0;
    for (const Plage& p : LettresDifferentes(reponse.donnee, d.attendue)) {
        html += Texte(d.attendue.substr(fin, p.debut - fin)).toHtmlEscaped();
        html += QStringLiteral("<span style=\"%1\">").arg(style) +
                Texte(d.attendue.substr(p.debut, p.fin - p.debut)).toHtmlEscaped() +
                QStringLiteral("</span>");
        fin = p.fin;
    }
    html += Texte(d.attendue.substr(fin)).toHtmlEscaped();
    for (const Constat& c : d.constats)
        html +=
            QStringLiteral("<br>") + Texte(Traduire(c.phrase, LangueCourante())).toHtmlEscaped();
    ui->laDiagnostic->setText(html);
}

void TfConjER::edAnswerReturnPressed() {
    if (ui->btAnswer->isEnabled())
        VerifierReponse();
    else if (parcours_.Question() != nullptr && ui->btQuestion->isEnabled())
        PoserQuestionSuivante();
}

void TfConjER::AfficherComptes() {
    // A review of mistakes counts over all its rounds.
    const int comptees = parcours_.Comptees();
    const int justes = parcours_.Justes();
    ui->edQuestion->setText(QString::number(comptees));
    ui->edCorrect->setText(QString::number(justes));
    ui->edFalse->setText(QString::number(comptees - justes));
    AfficherReussite(comptees, justes);
}

void TfConjER::AfficherReussite(int questions, int correct) {
    const double taux = TauxReussite(questions, correct);
    ui->edSuccess->setText(
        Texte(TexteReussite(taux, QLocale::system().decimalPoint().toStdString())));
    couleurReussite_ = CouleurDuTaux(taux);
    AppliquerTeintes();
}

void TfConjER::AppliquerTeintes() {
    const Theme theme = ThemeDe(this);
    if (evaluationJuste_)
        Colorer(ui->edEvaluation,
                {{QPalette::Text, VersQColor(CouleurEvaluation(*evaluationJuste_, theme))}});
    else
        Decolorer(ui->edEvaluation);
    if (couleurReussite_) {
        const TeintesReussite teintes = TeintesDuTaux(*couleurReussite_, theme);
        Colorer(ui->edSuccess, {{QPalette::Base, VersQColor(teintes.fond)},
                                {QPalette::Text, VersQColor(teintes.texte)}});
    } else {
        Decolorer(ui->edSuccess);
    }
    if (diagnostique_ && !ui->laDiagnostic->text().isEmpty()) AfficherDiagnostic(*diagnostique_);
}

void TfConjER::FinExercice() {
    ui->btQuestion->setEnabled(false);
    ui->btAnswer->setEnabled(false);
    ui->btIndice->setEnabled(false);
    ui->edAnswer->setEnabled(false);
    const BilanParcours bilan = BilanDuParcours(parcours_);
    if (bilan.questions == 0) {
        MessageDlg(tr("Exercice terminé"),
                   tr("Utilisez le menu \"Conjugaison\" pour en démarrer un autre."),
                   TypeMessage::Information, this);
        return;
    }
    TfBilanExercice dialogue(bilan, ui->edSuccess->text(), this);
    if (dialogue.exec() == TfBilanExercice::Revoir)
        ReprendreFautes();
    else if (QApplication::activeWindow() == nullptr)
        activateWindow();
}

void TfConjER::mConjFileClick() {
    if (!ConfirmerAbandon()) return;
    const int nombre = StrToInt(ui->edQuestions->text().toStdString());
    if (nombre < 1 || nombre > MaxQuestionsExercice) {
        MessageDlg(
            tr("Création fichier exercices"),
            tr("Un fichier d'exercices compte de 1 à %1 questions.").arg(MaxQuestionsExercice),
            TypeMessage::Erreur, this);
        return;
    }
    // A selection that admits no question opens no dialog.
    if (!NouvelleSeance(nombre)) return;

    const std::filesystem::path dossier = DossierExercices();
    QFileDialog dlgSave(this, tr("Création fichier exercices"),
                        dossier.empty() ? QDir::currentPath() : TexteChemin(dossier));
    dlgSave.setObjectName(QStringLiteral("dlgSave"));
    dlgSave.setAcceptMode(QFileDialog::AcceptSave);
    dlgSave.setDefaultSuffix(QStringLiteral("txt"));
    dlgSave.setOption(QFileDialog::DontConfirmOverwrite, true);
    dlgSave.setOption(QFileDialog::DontUseNativeDialog, true);
    const OptionsFichierExercices options(dlgSave, nombre, MaxQuestionsExercice);
    AjouterChoixImpression(dlgSave);
    const QCheckBox* dictee = AjouterChoixDictee(dlgSave);
    const int resultat = dlgSave.exec();
    const bool fichiers = resultat == QDialog::Accepted && !dlgSave.selectedFiles().isEmpty();
    if (!fichiers && resultat != ChoixPdf && resultat != ChoixImprimer) return;
    const ChoixFichierExercices choix = options.Choix();
    // One draw for everything the dialog writes or prints: the sheet prints its seed, and
    // conjer-cli --graine draws the same questions again.
    const auto graine =
        static_cast<std::uint64_t>(aleatoire_.Random(std::numeric_limits<std::int32_t>::max()));
    if (!fichiers) return EcrireFeuilleExercices(resultat, choix, graine);
    EcrireFichiersExercice(dossier, dlgSave.selectedFiles().constFirst().toStdString(), choix,
                           graine, dictee->isChecked());
}

void TfConjER::EcrireFichiersExercice(const std::filesystem::path& dossier,
                                      const std::string& choisi, const ChoixFichierExercices& choix,
                                      std::uint64_t graine, bool dictee) {
    if ((choix.Pdf() || choix.imprimer) && !FeuilleAdmise(choix.nombre)) return;
    if (dictee && choix.nombre > MaxQuestionsDictee) {
        MessageDlg(tr("Création fichier exercices"),
                   tr("Une dictée compte au plus %1 questions.").arg(MaxQuestionsDictee),
                   TypeMessage::Erreur, this);
        return;
    }
    const NomsFichiersExercice noms = NommerFichiersExercice(dossier, choisi);
    const std::filesystem::path pdf = NommerFeuilleExercice(dossier, choisi);
    std::optional<EcritureFichiersExercice> ecriture;
    if (choix.Texte()) {
        ecriture.emplace(noms.questions, noms.reponses,
                         choix.Pdf() ? std::optional(pdf) : std::nullopt);
        if (choix.numeros) ecriture->Numeroter();
    }
    std::optional<FeuilleExercices> feuille;
    if (choix.Pdf() || choix.imprimer) feuille = NouvelleFeuille(choix.titre, graine);
    std::vector<std::string> reponses;

    // The count is not bounded: a long draw shows its progress and can be cancelled.
    Aleatoire tirage(graine);
    Seance seance(Contexte(), choix.nombre, donnees_.Modeles(), tirage);
    QProgressDialog progression(tr("Création des fichiers d'exercices..."), tr("Annuler"), 0,
                                std::max(seance.NombreQuestions(), 0), this);
    progression.setObjectName(QStringLiteral("progressionFichiers"));
    progression.setWindowTitle(tr("Création fichier exercices"));
    progression.setWindowModality(Qt::WindowModal);
    progression.setMinimumDuration(DelaiProgressionMs);
    progression.setAutoReset(false);
    while (const QuestionTiree* q = seance.QuestionSuivante()) {
        if (ecriture) ecriture->Ajouter(q->texte, q->reponse);
        if (feuille) feuille->Ajouter(*q);
        if (dictee) reponses.push_back(q->reponse);
        verbeCourant_ = q->verbe;
        if (seance.Numero() % QuestionsParEtape != 0) continue;
        progression.setValue(seance.Numero());
        if (progression.wasCanceled()) {
            if (ecriture) ecriture->Abandonner();
            return;
        }
    }
    progression.reset();
    std::vector<std::filesystem::path> ecrits;
    if (ecriture) ecrits = {noms.questions, noms.reponses};
    if (choix.Pdf()) {
        const std::string octets = FeuillePdf(*feuille, PapierDuLieu());
        if (ecriture)
            ecriture->EcrireDocument(octets);
        else
            EcrirePdf(pdf, octets);
        ecrits.push_back(pdf);
    }
    if (ecriture) ecriture->Terminer();
    // The dictation goes beside the pair once the pair is written, as conjer-cli writes it: the
    // pair's writer holds its folders while it lives.
    ecriture.reset();
    if (dictee) {
        const std::filesystem::path wav = NomFichierDictee(noms);
        try {
            const auto& synthetiseur = SynthetiseurInstalle();
            if (!synthetiseur)
                throw ErreurSynthese(
                    "la synthèse vocale espeak-ng est introuvable ; installez le paquet espeak-ng");
            EcrireDocument(wav, EcrireWav(Dictee(*synthetiseur, reponses, DebitChoisi())));
            ecrits.push_back(wav);
        } catch (const ErreurSynthese& e) {
            MessageDlg(tr("Création fichier exercices"),
                       Texte(Traduire(e.what(), LangueCourante())), TypeMessage::Erreur, this);
        } catch (const ErreurEcriture& e) {
            MessageDlg(tr("Création fichier exercices"),
                       Texte(Traduire(e.what(), LangueCourante())), TypeMessage::Erreur, this);
        }
    }
    SignalerProblemesModeles();
    SignalerFichiersEcrits(ecrits);
    if (choix.imprimer) ImprimerFeuille(*feuille);
}
