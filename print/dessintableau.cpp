#include "dessintableau.h"

#include <QPainter>
#include <algorithm>
#include <vector>

#include "mise_en_page.h"

namespace {

struct Case {
    QString texte;
    QColor couleur = Qt::black;
};

// A group of columns under a heading: a label at the head of each column, then its cells.
struct Groupe {
    QString titre;
    std::vector<QString> libelles;
    std::vector<std::vector<Case>> colonnes;
};

Case CaseDe(const CelluleTableau& c) {
    if (c.couleur == CouleurCellule::Defaut) return {Texte(c.texte)};
    // Paper is white: the shades made for a light background.
    const CouleurRvb rvb = ValeurCouleur(c.couleur, Theme::Clair);
    return {Texte(c.texte), QColor(rvb.rouge, rvb.vert, rvb.bleu)};
}

// The infinitive, the participles and the imperative (its three persons in one column), then
// the indicative and the subjunctive, six persons a tense.
std::vector<Groupe> Groupes(const Tableau& t) {
    const LibellesTableau& l = t.libelles;
    std::size_t n = 0;
    while (n < t.cellules.size() && t.cellules[n].position.mode() != Mood::Indicative) ++n;
    Groupe haut;
    haut.libelles = {Texte(l.infinitive), Texte(l.participle)};
    if (l.participles == ParticipleLayout::PresentAndPast)
        haut.libelles.push_back(Texte(l.pastParticiple));
    haut.libelles.push_back(Texte(l.imperative));
    haut.colonnes.resize(haut.libelles.size());
    std::size_t colonne = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (t.cellules[i].position.mode() == Mood::Imperative)
            haut.colonnes.back().push_back(CaseDe(t.cellules[i]));
        else if (colonne + 1 < haut.colonnes.size())
            haut.colonnes[colonne++].push_back(CaseDe(t.cellules[i]));
    }
    Groupe indicatif{QStringLiteral("Indicatif"), {}, {}};
    Groupe subjonctif{QStringLiteral("Subjonctif"), {}, {}};
    for (const std::string& s : l.indicative) indicatif.libelles.push_back(Texte(s));
    for (const std::string& s : l.subjunctive) subjonctif.libelles.push_back(Texte(s));
    indicatif.colonnes.resize(indicatif.libelles.size());
    subjonctif.colonnes.resize(subjonctif.libelles.size());
    for (std::size_t i = n; i < t.cellules.size(); ++i) {
        const CelluleTableau& c = t.cellules[i];
        Groupe& g = c.position.mode() == Mood::Indicative ? indicatif : subjonctif;
        const std::size_t debut =
            c.position.mode() == Mood::Indicative ? n : n + 6 * indicatif.colonnes.size();
        const std::size_t colonne = (i - debut) / 6;
        if (colonne < g.colonnes.size()) g.colonnes[colonne].push_back(CaseDe(c));
    }
    return {haut, indicatif, subjonctif};
}

struct Polices {
    QFont titre, entete, libelle, cellule;
};

Polices PolicesA(qreal echelle) {
    return {PoliceDocument(15 * echelle, true), PoliceDocument(11 * echelle, true),
            PoliceDocument(9 * echelle, true), PoliceDocument(10.5 * echelle)};
}

// The width of each column of a group, the widest of its label and its cells.
std::vector<qreal> Largeurs(const Groupe& g, const Polices& p, const QPaintDevice& appareil) {
    const QFontMetricsF libelle(p.libelle, &appareil);
    const QFontMetricsF cellule(p.cellule, &appareil);
    std::vector<qreal> largeurs;
    for (std::size_t c = 0; c < g.libelles.size(); ++c) {
        qreal l = libelle.horizontalAdvance(g.libelles[c]);
        for (const Case& k : g.colonnes[c]) l = std::max(l, cellule.horizontalAdvance(k.texte));
        largeurs.push_back(l);
    }
    return largeurs;
}

qreal LargeurTotale(const std::vector<Groupe>& groupes, const Polices& p, qreal ecart,
                    const QPaintDevice& appareil) {
    qreal totale = 0;
    for (const Groupe& g : groupes) {
        const std::vector<qreal> l = Largeurs(g, p, appareil);
        qreal somme = 0;
        for (qreal x : l) somme += x;
        totale = std::max(totale, somme + ecart * static_cast<qreal>(l.size() - 1));
    }
    return totale;
}

// Returns the y below the group.
qreal DessinerGroupe(QPainter& peintre, const Groupe& g, const Polices& p, qreal y, qreal ecart,
                     const QPaintDevice& appareil) {
    const qreal mm = Millimetres(appareil, 1);
    if (!g.titre.isEmpty()) {
        peintre.setFont(p.entete);
        peintre.setPen(Qt::black);
        const qreal h = QFontMetricsF(p.entete, &appareil).height();
        peintre.drawText(QRectF(0, y, appareil.width(), h), Qt::AlignLeft, g.titre);
        y += h + 1.5 * mm;
    }
    const std::vector<qreal> largeurs = Largeurs(g, p, appareil);
    const qreal hLibelle = QFontMetricsF(p.libelle, &appareil).height();
    const qreal hCellule = QFontMetricsF(p.cellule, &appareil).height() * 1.25;
    std::size_t lignes = 0;
    qreal x = 0;
    for (std::size_t c = 0; c < largeurs.size(); ++c) {
        peintre.setFont(p.libelle);
        peintre.setPen(Qt::black);
        peintre.drawText(QRectF(x, y, largeurs[c] + ecart, hLibelle), Qt::AlignLeft, g.libelles[c]);
        peintre.setFont(p.cellule);
        qreal yc = y + hLibelle + 1 * mm;
        for (const Case& k : g.colonnes[c]) {
            peintre.setPen(k.couleur);
            peintre.drawText(QRectF(x, yc, largeurs[c] + ecart, hCellule),
                             Qt::AlignLeft | Qt::AlignVCenter, k.texte);
            yc += hCellule;
        }
        lignes = std::max(lignes, g.colonnes[c].size());
        x += largeurs[c] + ecart;
    }
    return y + hLibelle + 1 * mm + static_cast<qreal>(lignes) * hCellule + 6 * mm;
}

}  // namespace

void DessinerTableau(const Tableau& tableau, QPagedPaintDevice& appareil) {
    const std::vector<Groupe> groupes = Groupes(tableau);
    const QPageSize taille = appareil.pageLayout().pageSize();
    PreparerPage(appareil, taille, QPageLayout::Portrait);
    const auto ecartDe = [&appareil](qreal echelle) { return Millimetres(appareil, 4) * echelle; };
    if (LargeurTotale(groupes, PolicesA(1), ecartDe(1), appareil) > appareil.width())
        PreparerPage(appareil, taille, QPageLayout::Landscape);
    // The table fills the width of the page, a little larger than on screen at most, and smaller
    // when its forms are too long for it.
    const qreal largeur = LargeurTotale(groupes, PolicesA(1), ecartDe(1), appareil);
    const qreal echelle = std::min(1.3, appareil.width() / largeur * 0.97);
    const Polices polices = PolicesA(echelle);
    const qreal ecart = ecartDe(echelle);

    QPainter peintre(&appareil);
    peintre.setFont(polices.titre);
    peintre.setPen(Qt::black);
    const qreal hTitre = QFontMetricsF(polices.titre, &appareil).height();
    peintre.drawText(QRectF(0, 0, appareil.width(), hTitre), Qt::AlignLeft, Texte(tableau.titre));
    qreal y = hTitre + Millimetres(appareil, 6);
    for (const Groupe& g : groupes) y = DessinerGroupe(peintre, g, polices, y, ecart, appareil);
}
