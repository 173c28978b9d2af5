#include "dessinfeuille.h"

#include <QPainter>
#include <vector>

#include "mise_en_page.h"

namespace {

enum class Sorte { Titre, Date, Selection, Question, TitreCorrige, Corrige };

// One block of the sheet, drawn at the top of its rectangle.
struct Bloc {
    Sorte sorte;
    QString texte;
    qreal hauteur = 0;
    bool nouvellePage = false;
    int page = 0;
    qreal y = 0;
};

QFont PoliceDe(Sorte sorte) {
    switch (sorte) {
        case Sorte::Titre:
        case Sorte::TitreCorrige:
            return PoliceDocument(16, true);
        case Sorte::Date:
        case Sorte::Selection:
            return PoliceDocument(9.5);
        case Sorte::Question:
        case Sorte::Corrige:
            return PoliceDocument(11);
    }
    return PoliceDocument(11);
}

// A question or an answer stays one line of text: a line too long for the page is set smaller.
QFont PoliceLigne(Sorte sorte, const QString& texte, const QPaintDevice& appareil) {
    QFont police = PoliceDe(sorte);
    const qreal largeur = QFontMetricsF(police, &appareil).horizontalAdvance(texte);
    if (largeur > appareil.width())
        police.setPointSizeF(
            std::max(5.0, police.pointSizeF() * appareil.width() / largeur * 0.98));
    return police;
}

bool SurUneLigne(Sorte sorte) { return sorte == Sorte::Question || sorte == Sorte::Corrige; }

qreal HauteurTexte(const Bloc& b, const QPaintDevice& appareil) {
    const QFontMetricsF mesure(PoliceDe(b.sorte), &appareil);
    if (SurUneLigne(b.sorte)) return mesure.height();
    return mesure.boundingRect(QRectF(0, 0, appareil.width(), 1e6), Qt::TextWordWrap, b.texte)
        .height();
}

std::vector<Bloc> Blocs(const FeuilleExercices& f, const QPaintDevice& appareil) {
    const qreal mm = Millimetres(appareil, 1);
    std::vector<Bloc> blocs;
    const auto ajouter = [&](Sorte sorte, std::string_view texte, qreal apres) {
        Bloc b{sorte, Texte(texte)};
        b.hauteur = HauteurTexte(b, appareil) + apres;
        blocs.push_back(std::move(b));
    };
    ajouter(Sorte::Titre, f.titre, 2 * mm);
    ajouter(Sorte::Date, f.date, 3 * mm);
    for (const std::string& ligne : f.selection) ajouter(Sorte::Selection, ligne, 0.5 * mm);
    ajouter(Sorte::Selection, f.graine, 6 * mm);
    for (std::size_t k = 0; k < f.questions.size(); ++k)
        ajouter(Sorte::Question, LigneQuestionFeuille(k + 1, f.questions[k]), 11 * mm);
    ajouter(Sorte::TitreCorrige, f.titreCorrige, 5 * mm);
    blocs.back().nouvellePage = true;
    for (std::size_t k = 0; k < f.questions.size(); ++k)
        ajouter(Sorte::Corrige, LigneCorrigeFeuille(k + 1, f.questions[k]), 2.5 * mm);
    return blocs;
}

// Places the blocks on pages above the footer; returns the number of pages.
int Paginer(std::vector<Bloc>& blocs, const QPaintDevice& appareil) {
    const qreal bas = appareil.height() - Millimetres(appareil, 10);
    int page = 1;
    qreal y = 0;
    for (Bloc& b : blocs) {
        if ((b.nouvellePage || y + b.hauteur > bas) && y > 0) {
            ++page;
            y = 0;
        }
        b.page = page;
        b.y = y;
        y += b.hauteur;
    }
    return page;
}

void DessinerBloc(QPainter& peintre, const Bloc& b, const QPaintDevice& appareil) {
    const qreal largeur = appareil.width();
    if (SurUneLigne(b.sorte)) {
        peintre.setFont(PoliceLigne(b.sorte, b.texte, appareil));
        peintre.drawText(QRectF(0, b.y, largeur, b.hauteur), Qt::AlignLeft | Qt::AlignTop, b.texte);
    } else {
        peintre.setFont(PoliceDe(b.sorte));
        peintre.drawText(QRectF(0, b.y, largeur, b.hauteur), Qt::AlignLeft | Qt::TextWordWrap,
                         b.texte);
    }
    if (b.sorte == Sorte::Question) {
        // The line to write on, under the question and indented like its text.
        const qreal mm = Millimetres(appareil, 1);
        const qreal y = b.y + b.hauteur - 2.5 * mm;
        peintre.save();
        peintre.setPen(QPen(Qt::gray, 0.25 * mm));
        peintre.drawLine(QPointF(6 * mm, y), QPointF(largeur, y));
        peintre.restore();
    }
}

}  // namespace

void DessinerFeuille(const FeuilleExercices& feuille, QPagedPaintDevice& appareil) {
    PreparerPage(appareil, appareil.pageLayout().pageSize(), QPageLayout::Portrait);
    std::vector<Bloc> blocs = Blocs(feuille, appareil);
    const int pages = Paginer(blocs, appareil);
    QPainter peintre(&appareil);
    peintre.setPen(Qt::black);
    int page = 1;
    for (const Bloc& b : blocs) {
        if (b.page != page) {
            DessinerNumeroPage(peintre, appareil, page, pages);
            appareil.newPage();
            page = b.page;
        }
        DessinerBloc(peintre, b, appareil);
    }
    DessinerNumeroPage(peintre, appareil, page, pages);
}
