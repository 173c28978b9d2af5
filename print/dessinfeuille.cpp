#include "dessinfeuille.h"

#include <QPainter>
#include <algorithm>
#include <vector>

#include "mise_en_page.h"

namespace {

// The pupils' pages hold the questions in two columns of this many rows.
constexpr int LignesParColonne = QuestionsParPage / 2;

// Lays the sheet out, and draws it when a painter is given; returns the number of pages. The
// same walk counts the pages for the footer, then draws them.
class Mise {
  public:
    Mise(QPagedPaintDevice& appareil, QPainter* peintre, int pages)
        : appareil_(appareil),
          peintre_(peintre),
          pages_(pages),
          mm_(Millimetres(appareil, 1)),
          largeur_(appareil.width()),
          bas_(appareil.height() - Millimetres(appareil, 10)) {}

    int Dessiner(const FeuilleExercices& f) {
        const bool questions = f.parties != PartiesFeuille::CorrigeSeul;
        const bool corrige = f.parties != PartiesFeuille::SansCorrige;
        if (questions) PagesEleves(f);
        if (corrige) {
            if (questions) NouvellePage();
            Corrige(f);
        }
        Pied();
        return page_;
    }

  private:
    qreal Hauteur(const QFont& police, const QString& texte, qreal largeur) const {
        return QFontMetricsF(police, &appareil_)
            .boundingRect(QRectF(0, 0, largeur, 1e6), Qt::TextWordWrap, texte)
            .height();
    }

    // A paragraph across the page, wrapped; moves down past it.
    void Paragraphe(const QFont& police, const std::string& texte, qreal apres) {
        const QString t = Texte(texte);
        const qreal h = Hauteur(police, t, largeur_);
        if (peintre_) {
            peintre_->setFont(police);
            peintre_->drawText(QRectF(0, y_, largeur_, h), Qt::AlignLeft | Qt::TextWordWrap, t);
        }
        y_ += h + apres * mm_;
    }

    // The font that keeps `texte` on one line of `largeur`, down to `plusPetite` points.
    QFont PoliceSurUneLigne(qreal points, qreal plusPetite, const QString& texte,
                            qreal largeur) const {
        QFont police = PoliceDocument(points);
        const qreal besoin = QFontMetricsF(police, &appareil_).horizontalAdvance(texte);
        if (besoin > largeur)
            police.setPointSizeF(std::max(plusPetite, points * largeur / besoin * 0.98));
        return police;
    }

    void Trait(qreal x1, qreal x2, qreal y) {
        if (!peintre_) return;
        peintre_->save();
        peintre_->setPen(QPen(Qt::gray, 0.25 * mm_));
        peintre_->drawLine(QPointF(x1, y), QPointF(x2, y));
        peintre_->restore();
    }

    // "Nom : ____  Classe : ____  Date : ____", the name taking half the width.
    void LigneEleve(const std::vector<std::string>& libelles) {
        const QFont police = PoliceDocument(10.5);
        const QFontMetricsF mesure(police, &appareil_);
        const qreal h = mesure.height();
        const std::vector<qreal> parts{0.5, 0.25, 0.25};
        qreal x = 0;
        for (std::size_t i = 0; i < libelles.size(); ++i) {
            const qreal part = i < parts.size() ? parts[i] : 0.25;
            const QString texte = Texte(libelles[i] + "\u00a0:");
            const qreal fin = std::min(largeur_, x + part * largeur_);
            if (peintre_) {
                peintre_->setFont(police);
                peintre_->drawText(QRectF(x, y_, fin - x, h), Qt::AlignLeft | Qt::AlignBottom,
                                   texte);
            }
            const qreal debutTrait = x + mesure.horizontalAdvance(texte) + 1.5 * mm_;
            Trait(debutTrait, fin - 4 * mm_, y_ + h);
            x = fin;
        }
        y_ += h + 5 * mm_;
    }

    void PagesEleves(const FeuilleExercices& f) {
        Paragraphe(PoliceDocument(16, true), f.titre, 4);
        if (!f.eleve.empty()) LigneEleve(f.eleve);
        for (const std::string& ligne : f.consignes) Paragraphe(PoliceDocument(9.5), ligne, 0.8);
        y_ += 3 * mm_;
        // Every page of questions has the rows of the first, whose heading took its share.
        const qreal hauteurRangee = std::max(8 * mm_, (bas_ - y_) / LignesParColonne);
        const qreal gouttiere = 8 * mm_;
        const qreal largeurColonne = (largeur_ - gouttiere) / 2;
        // One size for all the questions of the sheet: the longest on one line, if it can be
        // read; a question longer still goes on two lines.
        qreal points = 9.5;
        for (std::size_t k = 0; k < f.questions.size(); ++k)
            points = std::min(
                points,
                PoliceSurUneLigne(9.5, 7, Texte(LigneQuestionFeuille(k + 1, f.questions[k])),
                                  largeurColonne)
                    .pointSizeF());
        const QFont police = PoliceDocument(points);
        qreal haut = y_;
        for (std::size_t k = 0; k < f.questions.size(); ++k) {
            const std::size_t surLaPage = k % QuestionsParPage;
            if (k > 0 && surLaPage == 0) {
                NouvellePage();
                haut = 0;
            }
            // Across, then down: the numbers follow each other as the lines are read.
            const qreal x = static_cast<qreal>(surLaPage % 2) * (largeurColonne + gouttiere);
            const qreal y = haut + static_cast<qreal>(surLaPage / 2) * hauteurRangee;
            Question(LigneQuestionFeuille(k + 1, f.questions[k]), police, x, y, largeurColonne,
                     hauteurRangee);
        }
    }

    // A question at the top of its row, on one line or, when very long, two; the line to write
    // the answer on at the foot of the row.
    void Question(const std::string& texte, const QFont& police, qreal x, qreal y, qreal largeur,
                  qreal hauteur) {
        const QString t = Texte(texte);
        if (peintre_) {
            peintre_->setFont(police);
            peintre_->drawText(QRectF(x, y, largeur, hauteur - 2 * mm_),
                               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, t);
        }
        Trait(x + 5 * mm_, x + largeur, y + hauteur - 1.5 * mm_);
    }

    void Corrige(const FeuilleExercices& f) {
        Paragraphe(PoliceDocument(16, true), f.titreCorrige, 2);
        const QFont petite = PoliceDocument(9.5);
        Paragraphe(petite, f.titre, 0.8);
        Paragraphe(petite, f.date, 0.8);
        for (const std::string& ligne : f.selection) Paragraphe(petite, ligne, 0.5);
        Paragraphe(petite, f.graine, 5);
        for (std::size_t k = 0; k < f.questions.size(); ++k) {
            const QString t = Texte(LigneCorrigeFeuille(k + 1, f.questions[k]));
            const QFont police = PoliceSurUneLigne(10, 5, t, largeur_);
            const qreal h = QFontMetricsF(PoliceDocument(10), &appareil_).height();
            if (y_ + h > bas_ && y_ > 0) NouvellePage();
            if (peintre_) {
                peintre_->setFont(police);
                peintre_->drawText(QRectF(0, y_, largeur_, h), Qt::AlignLeft | Qt::AlignTop, t);
            }
            y_ += h + 1.8 * mm_;
        }
    }

    void Pied() {
        if (peintre_) DessinerNumeroPage(*peintre_, appareil_, page_, pages_);
    }

    void NouvellePage() {
        Pied();
        if (peintre_) appareil_.newPage();
        ++page_;
        y_ = 0;
    }

    QPagedPaintDevice& appareil_;
    QPainter* peintre_;
    int pages_;
    qreal mm_, largeur_, bas_;
    int page_ = 1;
    qreal y_ = 0;
};

}  // namespace

void DessinerFeuille(const FeuilleExercices& feuille, QPagedPaintDevice& appareil) {
    PreparerPage(appareil, appareil.pageLayout().pageSize(), QPageLayout::Portrait);
    const int pages = Mise(appareil, nullptr, 0).Dessiner(feuille);
    QPainter peintre(&appareil);
    peintre.setPen(Qt::black);
    Mise(appareil, &peintre, pages).Dessiner(feuille);
}
