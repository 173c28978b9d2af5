// Time of one complete fill of the conjugation table window: every cell computed by the engine,
// turned into its displayed text and colour, and put into its edit.
#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include "conj.h"
#include "data/verbe.h"

class TableBench : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        const std::filesystem::path dossier = CONJER_DATA_DIR;
        modeles_ = std::make_unique<FichiersModeles>(dossier);
        liste_ = ChargerVerbes(dossier / NomFichierVerbes).verbes;
        fenetre_ = std::make_unique<TfConj>();
    }

    void RemplirTableau_data() {
        QTest::addColumn<QString>("verbe");
        QTest::addColumn<QString>("voix");   // the voice button
        QTest::addColumn<QString>("temps");  // the tense button
        QTest::addRow("aimer actif simples") << "aimer"
                                             << "btActif"
                                             << "btTSimples";
        QTest::addRow("aimer passif composés") << "aimer"
                                               << "btPassif"
                                               << "btTComposes";
        QTest::addRow("appeler pronominal composés") << "appeler"
                                                     << "btPronominal"
                                                     << "btTComposes";
        QTest::addRow("en aller simples") << "en aller"
                                          << "btActif"
                                          << "btTSimples";
    }

    void RemplirTableau() {
        QFETCH(QString, verbe);
        QFETCH(QString, voix);
        QFETCH(QString, temps);
        const TVerbe v = ChercherVerbe(verbe.toStdString(), liste_);
        fenetre_->PreparerVerbe(v, VerbeModele(liste_), OptionsTableau{}, *modeles_);
        fenetre_->findChild<QPushButton*>(voix)->click();
        fenetre_->findChild<QPushButton*>(temps)->click();
        QBENCHMARK { fenetre_->RemplirTableau(); }
    }

    void cleanupTestCase() { fenetre_.reset(); }

  private:
    std::unique_ptr<FichiersModeles> modeles_;
    TVerbes liste_;
    std::unique_ptr<TfConj> fenetre_;
};

QTEST_MAIN(TableBench)
#include "table_bench.moc"
