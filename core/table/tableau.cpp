#include "table/tableau.h"

#include "engine/conjengine.h"

namespace {

bool EstDebutCaractere(unsigned char octet) { return (octet & 0xC0) != 0x80; }

std::size_t LongueurCaracteres(std::string_view texte) {
    std::size_t n = 0;
    for (unsigned char c : texte) n += EstDebutCaractere(c) ? 1 : 0;
    return n;
}

// The first n characters (code points) of a UTF-8 text, or the whole text when it is shorter.
std::string_view PremiersCaracteres(std::string_view texte, std::size_t n) {
    std::size_t vus = 0;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (EstDebutCaractere(static_cast<unsigned char>(texte[i]))) {
            if (vus == n) return texte.substr(0, i);
            ++vus;
        }
    }
    return texte;
}

// The text without its last n characters (code points).
std::string_view SansDerniersCaracteres(std::string_view texte, std::size_t n) {
    std::size_t longueur = LongueurCaracteres(texte);
    return PremiersCaracteres(texte, longueur > n ? longueur - n : 0);
}

std::string RemplacerTout(std::string_view texte, std::string_view cherche, std::string_view par) {
    std::string resultat;
    resultat.reserve(texte.size());
    std::size_t debut = 0;
    for (std::size_t pos; (pos = texte.find(cherche, debut)) != std::string_view::npos;
         debut = pos + cherche.size()) {
        resultat.append(texte.substr(debut, pos - debut));
        resultat.append(par);
    }
    resultat.append(texte.substr(debut));
    return resultat;
}

void RetirerPremier(std::string& texte, std::string_view cherche) {
    if (auto pos = texte.find(cherche); pos != std::string::npos) texte.erase(pos, cherche.size());
}

// The stem of a form as the colouring compares it with the stem of the infinitive.
std::string RadicalForme(std::string_view infinitif, std::string_view resultat) {
    std::string texte(resultat);
    RetirerPremier(texte, "-t'en");
    RetirerPremier(texte, "-nous-en");
    RetirerPremier(texte, "-vous-en");
    std::size_t debut = texte.find_last_of(" '");
    std::string radical = debut == std::string::npos ? texte : texte.substr(debut + 1);
    if (auto marque = radical.find("--"); marque != std::string::npos) radical.resize(marque);
    if (infinitif == "en aller") radical.insert(0, "en ");
    if (infinitif == "y aller") radical.insert(0, "y ");
    return radical;
}

bool TempsSimplesChoisis(std::string_view tempsChoisis) { return tempsChoisis == "simples"; }

const TTemps& TableTemps(std::string_view tempsChoisis) {
    return TempsSimplesChoisis(tempsChoisis) ? TempsSimples : TempsComposes;
}

// Names of the edits of the indicative and subjunctive slots.
constexpr std::array<std::string_view, 5> NomsIndicatif{"edIndPres", "edIndImpf", "edIndPass",
                                                        "edIndFut", "edIndCond"};
constexpr std::array<std::string_view, 2> NomsSubjonctif{"edSubjPres", "edSubjImpf"};

struct Positions {
    std::vector<std::string> noms;  // storage of the composed edit names
    std::vector<PositionCellule> cellules;
};

Positions ConstruirePositions(const TTemps& temps) {
    Positions p;
    p.noms.reserve(42);
    for (int mode = 1; mode <= 5; ++mode) {
        for (int t = 1; t <= NbTemps(mode); ++t) {
            std::string_view m = Modes[mode];
            std::string_view nomTemps = temps(mode, t);
            switch (mode) {
                case 1:
                    p.cellules.push_back({"edInfinitif", m, nomTemps, "-", "-"});
                    break;
                case 2:
                    if (nomTemps == "présent" || nomTemps == "passé composé")
                        p.cellules.push_back({"edParticipe", m, nomTemps, "-", "-"});
                    else if (nomTemps == "passé")
                        p.cellules.push_back({"edParticipePasse", m, nomTemps, "-", "-"});
                    break;
                case 3:
                    p.cellules.push_back({"edImperatif12", m, nomTemps, Nombres[1], Personnes[2]});
                    p.cellules.push_back({"edImperatif21", m, nomTemps, Nombres[2], Personnes[1]});
                    p.cellules.push_back({"edImperatif22", m, nomTemps, Nombres[2], Personnes[2]});
                    break;
                default: {
                    std::string_view base = mode == 4
                                                ? NomsIndicatif[static_cast<std::size_t>(t - 1)]
                                                : NomsSubjonctif[static_cast<std::size_t>(t - 1)];
                    for (int n = 1; n <= 2; ++n) {
                        for (int pers = 1; pers <= 3; ++pers) {
                            p.noms.push_back(std::string(base) + std::to_string(n) +
                                             std::to_string(pers));
                            p.cellules.push_back(
                                {p.noms.back(), m, nomTemps, Nombres[n], Personnes[pers]});
                        }
                    }
                }
            }
        }
    }
    return p;
}

const TIniFile& Lecteur(const LecteurModele& lecteur) {
    return lecteur ? *lecteur : TIniFile::Vide();
}

}  // namespace

CouleurRvb ValeurCouleur(CouleurCellule couleur) {
    switch (couleur) {
        case CouleurCellule::Rouge:
            return {255, 0, 0};
        case CouleurCellule::Orange:
            return {255, 128, 0};
        case CouleurCellule::Defaut:
            break;
    }
    return {};
}

std::string MarquesAffichage(std::string_view resultat, bool sepTerminaison, bool sepRacine) {
    if (resultat == "n/a") return "-----";
    if (!sepTerminaison) return RemplacerTout(resultat, "--", "");
    if (sepRacine) return RemplacerTout(resultat, "--", "-");
    // Only the ending is separated: the root mark of a two-mark result goes, the next mark
    // becomes one hyphen.
    std::string texte(resultat);
    std::size_t premiere = texte.find("--");
    bool deuxMarques =
        premiere != std::string::npos && texte.find("--", premiere + 2) != std::string::npos;
    if (deuxMarques) texte.erase(premiere, 2);
    if (auto pos = texte.find("--"); pos != std::string::npos) texte.erase(pos, 1);
    return texte;
}

CouleurCellule CouleurForme(const TVerbe& verbe, std::string_view resultat,
                            bool couleurIrregularites, bool couleurExceptions) {
    const std::string& infinitif = verbe.Infinitif;
    if (resultat == "n/a" || !infinitif.ends_with("er") ||
        (!couleurIrregularites && !couleurExceptions))
        return CouleurCellule::Defaut;
    std::string_view radicalInfinitif = SansDerniersCaracteres(infinitif, 2);
    std::string radicalForme = RadicalForme(infinitif, resultat);
    if (radicalForme == radicalInfinitif) return CouleurCellule::Defaut;

    std::size_t plusCourt =
        std::min(LongueurCaracteres(radicalInfinitif), LongueurCaracteres(radicalForme));
    std::size_t k = plusCourt > 3 ? plusCourt - 1 : 2;
    bool irreguliere =
        (verbe.Classe == 'I' || verbe.Classe == 'i') &&
        PremiersCaracteres(radicalInfinitif, k) != PremiersCaracteres(radicalForme, k);
    if (irreguliere) return couleurIrregularites ? CouleurCellule::Rouge : CouleurCellule::Defaut;
    return couleurExceptions ? CouleurCellule::Orange : CouleurCellule::Defaut;
}

LibellesTableau LibellesTemps(std::string_view tempsChoisis) {
    const TTemps& t = TableTemps(tempsChoisis);
    LibellesTableau l;
    l.laInfinitif = std::string(Modes[1]) + " " + std::string(t(1, 1));
    l.laParticipe = std::string(Modes[2]) + " " + std::string(t(2, 1));
    if (TempsSimplesChoisis(tempsChoisis)) {
        l.laParticipePasse = std::string(Modes[2]) + " " + std::string(t(2, 2));
        l.participePasseVisible = true;
        l.largeurParticipe = 150;
    } else {
        l.participePasseVisible = false;
        l.largeurParticipe = 272;
    }
    l.laImperatif = std::string(Modes[3]) + " " + std::string(t(3, 1));
    for (int i = 1; i <= 5; ++i) l.laIndicatif[static_cast<std::size_t>(i - 1)] = t(4, i);
    for (int i = 1; i <= 2; ++i) l.laSubjonctif[static_cast<std::size_t>(i - 1)] = t(5, i);
    return l;
}

std::string TitreTableau(const TVerbe& verbe, std::string_view voixChoisie,
                         std::string_view formeChoisie, std::string_view genreChoisi) {
    std::string infinitif = verbe.Infinitif;
    if (verbe.Nature == 'P') infinitif = Elision("se", PremierCaractere(infinitif)) + infinitif;
    std::string titre = "Conjugaison du verbe \"" + infinitif + "\"";
    if (voixChoisie == "passif")
        titre += " au passif";
    else if (voixChoisie == "pronominal")
        titre += " à la voix pronominale";
    if (formeChoisie != "affirmative") {
        titre += " (forme " + std::string(formeChoisie);
        if (genreChoisi == "masculin") titre += ")";
    }
    if (genreChoisi == "féminin")
        titre += formeChoisie == "affirmative" ? " (féminin)" : "; féminin)";
    return titre;
}

std::string_view VoixEffective(const TVerbe& verbe, std::string_view voixChoisie) {
    return verbe.Nature == 'P' ? Voix[3] : voixChoisie;
}

std::span<const PositionCellule> PositionsCellules(std::string_view tempsChoisis) {
    static const Positions simples = ConstruirePositions(TempsSimples);
    static const Positions composes = ConstruirePositions(TempsComposes);
    return TempsSimplesChoisis(tempsChoisis) ? simples.cellules : composes.cellules;
}

Tableau RemplirTableau(const EtatTableau& etat) {
    Tableau tableau;
    tableau.titre = TitreTableau(etat);
    tableau.libelles = LibellesTemps(etat.TempsChoisis);
    std::string_view voix = VoixEffective(etat.VerbeAffiche, etat.VoixChoisie);
    const TIniFile& iniAvoir = Lecteur(etat.RefIniAvoir);
    const TIniFile& iniEtre = Lecteur(etat.RefIniEtre);
    const TIniFile& iniModele = Lecteur(etat.RefIniModele);
    auto positions = PositionsCellules(etat.TempsChoisis);
    tableau.cellules.reserve(positions.size());
    for (const PositionCellule& position : positions) {
        CelluleTableau cellule;
        cellule.position = position;
        cellule.brut =
            Conjuguer(etat.VerbeAffiche, etat.ModeleAffiche, voix, position.mode, position.temps,
                      etat.FormeChoisie, position.nombre, position.personne, etat.GenreChoisi,
                      etat.Reforme1990, etat.GarderY, iniAvoir, iniEtre, iniModele);
        cellule.texte = MarquesAffichage(cellule.brut, etat.SepTerminaison, etat.SepRacine);
        cellule.couleur = CouleurForme(etat.VerbeAffiche, cellule.brut, etat.CouleurIrregularites,
                                       etat.CouleurExceptions);
        tableau.cellules.push_back(std::move(cellule));
    }
    return tableau;
}
