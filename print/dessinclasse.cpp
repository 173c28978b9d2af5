#include "dessinclasse.h"

#include <QPainter>
#include <algorithm>

#include "drill/reussite.h"
#include "mise_en_page.h"

namespace {

QColor CouleurBarre(double taux) {
    switch (CouleurDuTaux(taux)) {
        case CouleurReussite::Rouge:
            return QColor(200, 60, 50);
        case CouleurReussite::Jaune:
            return QColor(225, 175, 30);
        case CouleurReussite::Vert:
            return QColor(60, 150, 70);
    }
    return Qt::gray;
}

QString Elide(const QFont& police, const QPaintDevice& appareil, const QString& texte,
              qreal largeur) {
    return QFontMetricsF(police, &appareil).elidedText(texte, Qt::ElideRight, largeur);
}

class Page {
  public:
    Page(QPagedPaintDevice& appareil, QPainter& peintre)
        : appareil_(appareil),
          peintre_(peintre),
          mm_(Millimetres(appareil, 1)),
          largeur_(appareil.width()) {}

    void Dessiner(const RapportClasse& r) {
        Ligne(PoliceDocument(16, true), r.titre, 8);
        Ligne(PoliceDocument(10), r.sousTitre, 6);
        const std::size_t n = std::max<std::size_t>(r.lignes.size(), 1);
        const qreal notes = static_cast<qreal>(r.notes.size()) * 5 * mm_;
        // The chart takes at most a third of what is left, the table the rest.
        const qreal reste = appareil_.height() - y_ - notes - 12 * mm_;
        const qreal barre = std::min(6 * mm_, reste / 3 / static_cast<qreal>(n + 1));
        Graphique(r, barre);
        const qreal rangee = std::min(
            5 * mm_, (appareil_.height() - y_ - notes - 4 * mm_) / static_cast<qreal>(2 * n + 2));
        Tableau(r, rangee);
        y_ += 3 * mm_;
        for (const std::string& note : r.notes) Ligne(PoliceDocument(8.5), note, 1);
    }

  private:
    void Ligne(const QFont& police, const std::string& texte, qreal apres) {
        const QFontMetricsF mesure(police, &appareil_);
        peintre_.setFont(police);
        peintre_.setPen(Qt::black);
        peintre_.drawText(QPointF(0, y_ + mesure.ascent()),
                          Elide(police, appareil_, Texte(texte), largeur_));
        y_ += mesure.height() + apres * mm_ / 4;
    }

    // Points for a line of text `hauteur` high.
    qreal Points(qreal hauteur) const { return std::clamp(hauteur / mm_ * 1.6, 4.0, 8.5); }

    void Graphique(const RapportClasse& r, qreal barre) {
        Ligne(PoliceDocument(11, true), r.titreGraphique, 2);
        const QFont police = PoliceDocument(Points(barre));
        const QFontMetricsF mesure(police, &appareil_);
        const qreal etiquette = largeur_ * 0.3;
        const qreal pourcent = 16 * mm_;
        const qreal zone = largeur_ - etiquette - pourcent - 2 * mm_;
        peintre_.setFont(police);
        const qreal haut = y_;
        for (const RapportClasse::Ligne& l : r.lignes) {
            const qreal base = y_ + (barre + mesure.ascent() - mesure.descent()) / 2;
            peintre_.setPen(Qt::black);
            peintre_.drawText(QPointF(0, base),
                              Elide(police, appareil_, Texte(l.eleve), etiquette - 2 * mm_));
            if (l.reussite >= 0) {
                const QRectF rect(etiquette, y_ + barre * 0.15, zone * l.reussite / 100,
                                  barre * 0.7);
                peintre_.fillRect(rect, CouleurBarre(l.reussite));
            }
            peintre_.drawText(QPointF(etiquette + zone + 2 * mm_, base), Texte(l.texteReussite));
            y_ += barre;
        }
        // The axis at 0 and the marks at 50 and 100 %.
        peintre_.setPen(QPen(Qt::gray, 0.2 * mm_));
        for (int p : {0, 50, 100}) {
            const qreal x = etiquette + zone * p / 100;
            peintre_.drawLine(QPointF(x, haut), QPointF(x, y_));
        }
        y_ += 5 * mm_;
    }

    void Tableau(const RapportClasse& r, qreal rangee) {
        const QFont police = PoliceDocument(Points(rangee));
        const QFont gras = PoliceDocument(Points(rangee) * 0.9, true);
        QFont petite = PoliceDocument(Points(rangee) * 0.9);
        petite.setItalic(true);
        const qreal eleve = largeur_ * 0.28;
        const qreal colonne =
            (largeur_ - eleve) / static_cast<qreal>(std::max<std::size_t>(r.entetes.size(), 1));
        const auto rangeeDe = [&](const QFont& f, const std::string& premier,
                                  const std::vector<std::string>& cases) {
            const QFontMetricsF mesure(f, &appareil_);
            const qreal base = y_ + (rangee + mesure.ascent() - mesure.descent()) / 2;
            peintre_.setFont(f);
            peintre_.setPen(Qt::black);
            peintre_.drawText(QPointF(0, base),
                              Elide(f, appareil_, Texte(premier), eleve - 2 * mm_));
            for (std::size_t i = 0; i < cases.size(); ++i) {
                const QString t = Elide(f, appareil_, Texte(cases[i]), colonne - mm_);
                const qreal x = eleve + colonne * static_cast<qreal>(i + 1) - mm_;
                peintre_.drawText(QPointF(x - mesure.horizontalAdvance(t), base), t);
            }
            y_ += rangee;
        };
        rangeeDe(gras, r.enteteEleve, r.entetes);
        Trait();
        for (const RapportClasse::Ligne& l : r.lignes) {
            rangeeDe(police, l.eleve, l.cases);
            const QFontMetricsF mesure(petite, &appareil_);
            peintre_.setFont(petite);
            peintre_.setPen(QColor(70, 70, 70));
            peintre_.drawText(
                QPointF(4 * mm_, y_ + (rangee + mesure.ascent() - mesure.descent()) / 2),
                Elide(petite, appareil_, Texte(l.manquees), largeur_ - 4 * mm_));
            y_ += rangee;
            Trait();
        }
    }

    void Trait() {
        peintre_.save();
        peintre_.setPen(QPen(QColor(190, 190, 190), 0.15 * mm_));
        peintre_.drawLine(QPointF(0, y_), QPointF(largeur_, y_));
        peintre_.restore();
    }

    QPagedPaintDevice& appareil_;
    QPainter& peintre_;
    qreal mm_;
    qreal largeur_;
    qreal y_ = 0;
};

}  // namespace

void DessinerClasse(const RapportClasse& rapport, QPagedPaintDevice& appareil) {
    PreparerPage(appareil, appareil.pageLayout().pageSize(), QPageLayout::Portrait);
    QPainter peintre(&appareil);
    peintre.setRenderHint(QPainter::Antialiasing);
    Page(appareil, peintre).Dessiner(rapport);
}
