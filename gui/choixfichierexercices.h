// The settings the "Fichier exercices" dialog adds under its file name: the number of questions,
// the sheet's title, what to write and the numbering of the text files. Each is one row of the
// dialog; another output adds its own row with AjouterLigne.
#pragma once

#include <QString>

class QCheckBox;
class QComboBox;
class QFileDialog;
class QGridLayout;
class QLineEdit;
class QSpinBox;
class QWidget;

// What the "Enregistrer" button writes.
enum class ContenuFichierExercices { Texte = 0, Pdf = 1, TexteEtPdf = 2 };

struct ChoixFichierExercices {
    int nombre = 0;
    QString titre;  // as typed; the sheet puts its default title in place of an empty one
    ContenuFichierExercices contenu = ContenuFichierExercices::Texte;
    bool numeros = false;
    bool imprimer = false;  // the same sheet printed after the files are written

    bool Texte() const { return contenu != ContenuFichierExercices::Pdf; }
    bool Pdf() const { return contenu != ContenuFichierExercices::Texte; }
};

class OptionsFichierExercices {
  public:
    // Adds the rows to a dialog that is not the native one: sbNombre (1 to `maximum`, starting
    // at `nombre`), edTitre, cbContenu, cbNumeros and cbImprimer.
    OptionsFichierExercices(QFileDialog& dialogue, int nombre, int maximum);

    ChoixFichierExercices Choix() const;
    // A further row below the others, with its label.
    void AjouterLigne(const QString& libelle, QWidget* champ);

  private:
    QGridLayout* grille_ = nullptr;
    QWidget* parent_ = nullptr;
    QSpinBox* nombre_ = nullptr;
    QLineEdit* titre_ = nullptr;
    QComboBox* contenu_ = nullptr;
    QCheckBox* numeros_ = nullptr;
    QCheckBox* imprimer_ = nullptr;
};
