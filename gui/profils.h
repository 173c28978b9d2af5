// The learner's record as the main window uses it: the database opened at start-up, the
// current profile (remembered between runs), the "Profil" menu that chooses, creates, renames
// and deletes profiles, and the recording of each answer.
//
// A database that cannot be used leaves the drills running unrecorded: its message is shown
// once, the title says so, and what needs the record (reviews, progress) says why it cannot
// run. The file is then never touched again.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "learning/enregistreur.h"
#include "learning/progression.h"

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

class GestionProfils : public QObject {
    Q_OBJECT

  public:
    // The items of the "Profil" menu this object fills and answers; dialogs open on `fenetre`.
    struct Menu {
        QMenu* choisir;  // one checkable item per profile
        QAction* creer;
        QAction* renommer;
        QAction* supprimer;
    };

    // Opens the database at its usual place (Progression::CheminParDefaut).
    GestionProfils(QWidget* fenetre, Menu menu);
    ~GestionProfils() override;

    // The record, or nullptr when answers are not recorded.
    Progression* Progres() const { return progression_.get(); }
    // The current profile (meaningful only while answers are recorded).
    const Profil& Courant() const { return courant_; }
    // What follows the program's name in the title: the profile, or that nothing is recorded.
    QString TexteTitre() const;

    // The recorder of the answers of a course of the current profile: a failure is reported
    // once, and answers are no longer recorded. Records nothing while answers are not recorded.
    Enregistreur NouvelEnregistreur();
    // The record can no longer be written: answers are no longer recorded, and the message is
    // shown.
    void Abandonner(const ErreurProgres& erreur);
    // Shows, once the event loop runs, why the database was refused (nothing if it was not).
    void SignalerRefus();
    // Whether the record can be used by `action` ("Révision"...); otherwise says why in a box.
    bool Disponible(const QString& action);
    // Asked before another profile is chosen; false keeps the current one.
    void AvantChangement(std::function<bool()> confirmer) { confirmer_ = std::move(confirmer); }
    // Shows the refusal's box through `autour`, which the main window uses to keep a drill under
    // way when the box closes.
    void AutourDuRefus(std::function<void(const std::function<void()>& boite)> autour) {
        autourDuRefus_ = std::move(autour);
    }
    // The answers a day the learner aims at, kept in the settings.
    int Objectif() const;
    void FixerObjectif(int objectif);

  signals:
    // The current profile changed, or the recording stopped: the title is to be updated.
    void Change();
    // Another profile was chosen (or the current one renamed): a course under way belongs to
    // the one it started with.
    void ProfilChoisi();

  private:
    void Refuser(const ErreurProgres& erreur);
    void RemplirChoix();
    void Choisir(std::int64_t id);
    void Creer();
    void Renommer();
    void Supprimer();
    // The name typed in a small dialog; none when cancelled.
    std::optional<std::string> DemanderNom(const QString& titre, const QString& initial);
    void Erreur(const QString& titre, const std::exception& e);
    void MemoriserCourant() const;

    QWidget* fenetre_;
    Menu menu_;
    QActionGroup* groupe_;
    std::unique_ptr<Progression> progression_;
    Profil courant_;
    std::string refus_;  // why answers are not recorded, in French
    std::function<bool()> confirmer_;
    std::function<void(const std::function<void()>&)> autourDuRefus_;
};
