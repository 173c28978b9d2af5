#include "choixfichierexercices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "drill/feuille.h"

namespace {

QString Tr(const char* texte) {
    return QCoreApplication::translate("ChoixFichierExercices", texte);
}

template <class Champ>
Champ* Nomme(Champ* champ, const char* nom) {
    champ->setObjectName(QString::fromLatin1(nom));
    return champ;
}

}  // namespace

OptionsFichierExercices::OptionsFichierExercices(QFileDialog& dialogue, int nombre, int maximum)
    : grille_(qobject_cast<QGridLayout*>(dialogue.layout())), parent_(&dialogue) {
    nombre_ = Nomme(new QSpinBox(&dialogue), "sbNombre");
    nombre_->setRange(1, maximum);
    nombre_->setValue(std::clamp(nombre, 1, maximum));
    titre_ = Nomme(new QLineEdit(&dialogue), "edTitre");
    titre_->setPlaceholderText(QString::fromUtf8(
        TitreFeuilleParDefaut.data(), static_cast<qsizetype>(TitreFeuilleParDefaut.size())));
    titre_->setMaxLength(120);
    contenu_ = Nomme(new QComboBox(&dialogue), "cbContenu");
    contenu_->addItem(Tr("Questions et réponses (deux fichiers texte)"));
    contenu_->addItem(Tr("Feuille d'exercices (PDF)"));
    contenu_->addItem(Tr("Les deux"));
    numeros_ =
        Nomme(new QCheckBox(Tr("Numéroter les lignes des fichiers texte"), &dialogue), "cbNumeros");
    imprimer_ = Nomme(new QCheckBox(Tr("Imprimer aussi la feuille"), &dialogue), "cbImprimer");
    AjouterLigne(Tr("Nombre de questions\u00a0:"), nombre_);
    AjouterLigne(Tr("Titre de la feuille\u00a0:"), titre_);
    AjouterLigne(Tr("Écrire\u00a0:"), contenu_);
    AjouterLigne(QString(), numeros_);
    AjouterLigne(QString(), imprimer_);
    const auto accorder = [this] { numeros_->setEnabled(Choix().Texte()); };
    QObject::connect(contenu_, &QComboBox::currentIndexChanged, numeros_, accorder);
}

void OptionsFichierExercices::AjouterLigne(const QString& libelle, QWidget* champ) {
    champ->setParent(parent_);
    if (grille_ == nullptr) return;
    const int rangee = grille_->rowCount();
    if (!libelle.isEmpty()) {
        auto* etiquette = new QLabel(libelle, parent_);
        etiquette->setBuddy(champ);
        grille_->addWidget(etiquette, rangee, 0);
    }
    grille_->addWidget(champ, rangee, 1, 1, grille_->columnCount() - 1);
}

ChoixFichierExercices OptionsFichierExercices::Choix() const {
    ChoixFichierExercices choix;
    choix.nombre = nombre_->value();
    choix.titre = titre_->text();
    choix.contenu = static_cast<ContenuFichierExercices>(contenu_->currentIndex());
    choix.numeros = numeros_->isChecked();
    choix.imprimer = imprimer_->isChecked();
    return choix;
}
