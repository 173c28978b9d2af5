#include "drill/exercice.h"

#include <array>
#include <chrono>
#include <limits>
#include <vector>

#include "engine/conjengine.h"

// --- Random generator --------------------------------------------------------------------------

Aleatoire::Aleatoire() { Randomize(); }

void Aleatoire::Randomize() {
    const auto horloge = std::chrono::steady_clock::now().time_since_epoch().count();
    const auto date = std::chrono::system_clock::now().time_since_epoch().count();
    Semer(static_cast<std::uint64_t>(horloge) * 0x9E3779B97F4A7C15ull ^
          static_cast<std::uint64_t>(date));
}

int Aleatoire::Random(int n) {
    if (n < 1) return 0;
    // Rejection of the top remainder keeps every value equally likely.
    const std::uint64_t borne = static_cast<std::uint64_t>(n);
    const std::uint64_t limite = std::numeric_limits<std::uint64_t>::max() -
                                 std::numeric_limits<std::uint64_t>::max() % borne;
    std::uint64_t x;
    do {
        x = moteur_();
    } while (x >= limite);
    return static_cast<int>(x % borne);
}

// --- Type codes and eligibility ---------------------------------------------------------------

std::string ConstruireTypeExercice(const CasesVerbes& c) {
    const bool allIrr = c.cbAller && c.cbEnvoyer;
    const bool noIrr = !c.cbAller && !c.cbEnvoyer;
    const bool allSpec = c.cbCER && c.cbE_ER && c.cbGER && c.cbELER && c.cbAYER;
    const bool noSpec = !c.cbCER && !c.cbE_ER && !c.cbGER && !c.cbELER && !c.cbAYER;

    std::string code;
    if (c.cbRegular && allIrr && allSpec) {
        code = "er_all";
    } else {
        code = c.cbRegular ? "er_allreg" : "er_noreg";
        code += allIrr ? "+allirr" : noIrr ? "+noirr" : "+someirr";
        code += allSpec ? "+allspec" : noSpec ? "+nospec" : "+somespec";
    }
    if (!c.cbRegular && noSpec) {
        if (c.cbAller && !c.cbEnvoyer) code = "aller";
        if (c.cbEnvoyer && !c.cbAller) code = "envoyer";
    }
    return code;
}

namespace {

bool FinitPar(std::string_view texte, std::string_view fin) {
    return texte.size() >= fin.size() && texte.substr(texte.size() - fin.size()) == fin;
}

// The characters (code points) of a UTF-8 text.
std::vector<std::string_view> Caracteres(std::string_view texte) {
    std::vector<std::string_view> resultat;
    size_t i = 0;
    while (i < texte.size()) {
        size_t j = i + 1;
        while (j < texte.size() && (static_cast<unsigned char>(texte[j]) & 0xC0) == 0x80) ++j;
        resultat.push_back(texte.substr(i, j - i));
        i = j;
    }
    return resultat;
}

bool EstEnvoyer(std::string_view infinitif) {
    return infinitif == "envoyer" || infinitif == "renvoyer";
}

bool EstAller(std::string_view infinitif) {
    return infinitif == "aller" || infinitif == "en aller" || infinitif == "y aller";
}

}  // namespace

// Suffixes of whole UTF-8 texts compare the same byte by byte as character by character.
bool FamilleCER(std::string_view inf) { return FinitPar(inf, "cer"); }
bool FamilleGER(std::string_view inf) { return FinitPar(inf, "ger"); }
bool FamilleELER(std::string_view inf) { return FinitPar(inf, "eler") || FinitPar(inf, "eter"); }
bool FamilleAYER(std::string_view inf) {
    return (FinitPar(inf, "ayer") || FinitPar(inf, "oyer") || FinitPar(inf, "uyer")) &&
           !EstEnvoyer(inf);
}
bool FamilleE_ER(std::string_view inf) {
    const auto car = Caracteres(inf);
    if (car.size() < 4) return false;
    const auto quatrieme = car[car.size() - 4];
    if (quatrieme != "e" && quatrieme != "é") return false;
    return !FinitPar(inf, "cer") && !FinitPar(inf, "ger") && !FinitPar(inf, "ler") &&
           !FinitPar(inf, "ter");
}

bool VerbeAdmis(std::string_view code, const TVerbe& verbe, const CasesVerbes& c) {
    const auto contient = [&](std::string_view jeton) {
        return code.find(jeton) != std::string_view::npos;
    };
    const char classe = verbe.Classe;
    const std::string_view inf = verbe.Infinitif;

    if (code == "er_all") return true;
    if (code.starts_with("er_allreg") && (classe == '-' || classe == 'T')) return true;
    if (contient("allirr") && (classe == 'I' || classe == 'i')) return true;
    if (contient("allspec") && classe == 'S') return true;
    if (contient("someirr") && ((c.cbAller && EstAller(inf)) || (c.cbEnvoyer && EstEnvoyer(inf))))
        return true;
    if (contient("somespec") && ((c.cbCER && FamilleCER(inf)) || (c.cbGER && FamilleGER(inf)) ||
                                 (c.cbELER && FamilleELER(inf)) || (c.cbAYER && FamilleAYER(inf)) ||
                                 (c.cbE_ER && FamilleE_ER(inf))))
        return true;
    return false;
}

std::string DecrirePersonne(std::string_view nombre, std::string_view personne,
                            std::string_view genre) {
    std::string d;
    if (personne != "-" && nombre != "-") {
        d = std::string(personne) + " " + std::string(nombre);
        if (genre == "féminin") d += ", " + std::string(genre);
    } else if (genre == "féminin") {
        d = "féminin";
    }
    const auto remplacer = [&d](std::string_view de, std::string_view par) {
        const auto pos = d.find(de);
        if (pos != std::string::npos) d.replace(pos, de.size(), par);
    };
    remplacer("personne", "pers");
    remplacer("singulier", "sg");
    remplacer("pluriel", "pl");
    remplacer("féminin", "fém");
    return d;
}

// --- Drawing ------------------------------------------------------------------------------------
//
// Every draw below repeats as the rules of the drill say: draw, and draw again while the value
// is refused. A refused draw is retried at most LimiteEssais times; after that, the value is
// drawn once among the values that are accepted, which gives each of them the same probability
// as the repeated draw would, and always ends. VerifierSelection guarantees that accepted values
// exist before the first draw.

namespace {

constexpr int LimiteEssais = 1000;

std::string_view LibelleVoix(int voix) { return Voix[voix + 1]; }

// Mood number given by a draw r in 1..20, or 0 when the draw gives no mood.
int ModeDuTirage(int r, const ReglagesExercice& s, char nature) {
    int mode = 0;
    if (r <= 3) {
        if (s.selMOthers) mode = r;
    } else if (r <= 12) {
        if (s.selInd) mode = 4;
    } else if (s.selSubj) {
        mode = 5;
    }
    if (nature == 'I' && mode == 3) mode = 0;
    return mode;
}

// Number of values of the tense-number draw of a mood (1: no draw).
int TiragesNumeroTemps(int mode) { return mode == 4 ? 8 : (mode == 2 || mode == 5) ? 2 : 1; }

int NumeroTemps(int mode, int a) {
    if (mode == 4) {
        const int k = a + 1;
        return k <= 2 ? k : (k + 3) / 2;
    }
    return a + 1;
}

// Tense label given by the tense-number draw a and the draw r in 0..3, or "" when refused.
std::string_view TempsDuTirage(int mode, int a, int r, const ReglagesExercice& s) {
    const int t = NumeroTemps(mode, a);
    std::string_view temps;
    if (r == 0) {
        if (s.selTComp) temps = TempsComposes(mode, t);
    } else if (s.selTSimp) {
        temps = TempsSimples(mode, t);
    }
    return temps == "-" ? std::string_view{} : temps;
}

bool CombinaisonValide(std::string_view voix, int mode, std::string_view temps) {
    if (voix != "actif" && mode == 3 && temps == "passé") return false;
    if (voix == "pronominal" && mode == 2 && temps == "passé") return false;
    return true;
}

bool ModeAvecTempsValide(std::string_view voix, int mode, const ReglagesExercice& s) {
    for (int a = 0; a < TiragesNumeroTemps(mode); ++a)
        for (int r = 0; r < 4; ++r) {
            const auto temps = TempsDuTirage(mode, a, r, s);
            if (!temps.empty() && CombinaisonValide(voix, mode, temps)) return true;
        }
    return false;
}

// Draws r := Random(n) until `admis(r)`; bounded as explained above. Requires an admitted value.
template <class Admis>
int TirerParmi(Aleatoire& alea, int n, Admis admis) {
    for (int essai = 0; essai < LimiteEssais; ++essai) {
        const int r = alea.Random(n);
        if (admis(r)) return r;
    }
    std::vector<int> admises;
    for (int r = 0; r < n; ++r)
        if (admis(r)) admises.push_back(r);
    if (admises.empty()) throw std::logic_error("tirage sans valeur admise");
    return admises[static_cast<size_t>(alea.Random(static_cast<int>(admises.size())))];
}

struct FormeTiree {
    int mode;
    std::string_view temps;
};

// Mood and tense, drawn again while the combination is refused for the voice.
FormeTiree TirerModeEtTemps(std::string_view voix, char nature, const ReglagesExercice& s,
                            Aleatoire& alea) {
    const auto tirerTemps = [&](int mode, bool seulementValides) {
        const int na = TiragesNumeroTemps(mode);
        const auto admis = [&](int a, int r) {
            const auto temps = TempsDuTirage(mode, a, r, s);
            return !temps.empty() && (!seulementValides || CombinaisonValide(voix, mode, temps));
        };
        for (int essai = 0; essai < LimiteEssais; ++essai) {
            const int a = na > 1 ? alea.Random(na) : 0;
            const int r = alea.Random(4);
            if (admis(a, r)) return TempsDuTirage(mode, a, r, s);
        }
        std::vector<std::pair<int, int>> admises;
        for (int a = 0; a < na; ++a)
            for (int r = 0; r < 4; ++r)
                if (admis(a, r)) admises.emplace_back(a, r);
        if (admises.empty()) throw std::logic_error("temps sans valeur admise");
        const auto [a, r] =
            admises[static_cast<size_t>(alea.Random(static_cast<int>(admises.size())))];
        return TempsDuTirage(mode, a, r, s);
    };

    for (int passe = 0; passe < LimiteEssais; ++passe) {
        const int r =
            TirerParmi(alea, 20, [&](int x) { return ModeDuTirage(x + 1, s, nature) != 0; });
        const int mode = ModeDuTirage(r + 1, s, nature);
        const auto temps = tirerTemps(mode, false);
        if (CombinaisonValide(voix, mode, temps)) return {mode, temps};
    }
    // Only reached after a long run of refused combinations: keep to the valid ones.
    const int r = TirerParmi(alea, 20, [&](int x) {
        const int mode = ModeDuTirage(x + 1, s, nature);
        return mode != 0 && ModeAvecTempsValide(voix, mode, s);
    });
    const int mode = ModeDuTirage(r + 1, s, nature);
    return {mode, tirerTemps(mode, true)};
}

// What the verb draw makes of a name: the record and the voices left to it.
struct Candidat {
    bool accepte = false;
    TVerbe verbe;
};

bool FormesPossibles(const TVerbe& verbe, bool actif, bool passif, bool pronominal,
                     const ReglagesExercice& s) {
    if (verbe.Nature != 'I' && !s.selMasc && !s.selFem) return false;
    const std::array<bool, 3> permises{actif, passif, pronominal};
    for (int v = 0; v < 3; ++v) {
        if (verbe.Nature == 'P' ? v != 2 : !permises[static_cast<size_t>(v)]) continue;
        // The voice is drawn first and kept, so every voice that can be drawn needs a form.
        bool trouve = false;
        // Draws 1, 2, 3, 4 and 13 give the five moods when they are selected.
        for (int r : {1, 2, 3, 4, 13}) {
            const int mode = ModeDuTirage(r, s, verbe.Nature);
            if (mode != 0 && ModeAvecTempsValide(LibelleVoix(v), mode, s)) trouve = true;
        }
        if (!trouve) return false;
    }
    return true;
}

Candidat Accepter(std::string_view nom, bool nomme, const ContexteExercice& ctx) {
    const auto& s = ctx.reglages;
    Candidat c;
    c.verbe = ChercherVerbe(nom, ctx.liste);
    // A verb named by the code but missing from the list would be conjugated as a regular verb.
    if (nomme && c.verbe.Classe == '?') return c;
    const bool passif = s.selPassif && c.verbe.Passif;
    const bool pronominal = s.selPron && c.verbe.Pronominal;
    if (!passif && !s.selActif && !pronominal) return c;
    if (c.verbe.Nature == 'P' && !pronominal) return c;
    if (c.verbe.Nature == 'I' && !s.selMasc) return c;
    c.accepte = FormesPossibles(c.verbe, s.selActif, passif, pronominal, s);
    return c;
}

bool CodeNommeVerbe(std::string_view code) { return !code.starts_with("er_"); }

// The name a code that names its verb gives for the draw r in 0..4.
std::string NomTire(std::string_view code, int r) {
    std::string nom(code);
    if (r == 2 || r == 3) {
        if (nom == "aller") nom = "en aller";
        if (nom == "envoyer") nom = "renvoyer";
    }
    if (r == 4 && nom == "aller") nom = "y aller";
    return nom;
}

Candidat CandidatDuTirage(const ContexteExercice& ctx, int r) {
    if (CodeNommeVerbe(ctx.typeExercice)) return Accepter(NomTire(ctx.typeExercice, r), true, ctx);
    const TVerbe& entree = ctx.liste[r + 1];
    if (!VerbeAdmis(ctx.typeExercice, entree, ctx.cases)) return {};
    return Accepter(entree.Infinitif, false, ctx);
}

int NombreTirages(const ContexteExercice& ctx) {
    return CodeNommeVerbe(ctx.typeExercice) ? 5 : ctx.liste.count();
}

}  // namespace

std::optional<Message> VerifierSelection(const ContexteExercice& ctx, std::string_view ou) {
    const auto& s = ctx.reglages;
    const int n = NombreTirages(ctx);
    for (int r = 0; r < n; ++r)
        if (CandidatDuTirage(ctx, r).accepte) return std::nullopt;

    const auto information = [](std::string texte) {
        return Message{TypeMessage::Information, "Sélection invalide", std::move(texte)};
    };
    const std::string menu(ou);

    if (!s.selInd && !s.selSubj && !s.selMOthers)
        return information("Aucun mode n'est choisi pour l'exercice. Choisissez au moins un mode " +
                           menu + ".");
    if (!s.selTSimp && !s.selTComp)
        return information(
            "Aucun temps n'est choisi pour l'exercice. Choisissez les temps "
            "simples ou composés " +
            menu + ".");

    if (!s.selMasc && !s.selFem)
        return information(
            "Aucun genre n'est choisi pour l'exercice. Choisissez le masculin ou "
            "le féminin " +
            menu + ".");

    if (CodeNommeVerbe(ctx.typeExercice)) {
        const TVerbe verbe = ChercherVerbe(ctx.typeExercice, ctx.liste);
        if (verbe.Classe == '?')
            return information("Le verbe \"" + ctx.typeExercice +
                               "\" manque dans la liste des verbes (" + NomFichierVerbes +
                               "): l'exercice ne peut pas le proposer. Choisissez d'autres "
                               "verbes " +
                               menu + ".");
        return information("Le verbe \"" + ctx.typeExercice +
                           "\" ne se conjugue dans aucune des voix choisies. Choisissez la voix "
                           "active " +
                           menu + ".");
    }

    bool unVerbeAdmis = false;
    for (const TVerbe& v : ctx.liste)
        if (VerbeAdmis(ctx.typeExercice, v, ctx.cases)) unVerbeAdmis = true;
    if (!unVerbeAdmis)
        return information(
            "Aucun verbe de la liste ne correspond à la sélection: la liste ne contient aucun "
            "verbe des sortes cochées. Cochez d'autres sortes de verbes " +
            menu + ".");
    return information(
        "Aucun verbe de la liste ne correspond à la sélection: aucun des verbes des sortes "
        "cochées ne se conjugue dans les voix et les genres choisis. Cochez d'autres voix (la "
        "voix active, par exemple), le masculin ou d'autres sortes de verbes " +
        menu + ".");
}

QuestionTiree ConstruireQuestion(const TVerbe& verbe, const TVerbe& modele, bool actif, bool passif,
                                 bool pronominal, const ReglagesExercice& s, bool masquerIndicatif,
                                 const FichiersModeles& modeles, Aleatoire& alea) {
    const char nature = verbe.Nature;

    std::string_view voix = "pronominal";
    if (nature != 'P') {
        const std::array<bool, 3> permises{actif, passif, pronominal};
        voix = LibelleVoix(
            TirerParmi(alea, 3, [&](int r) { return permises[static_cast<size_t>(r)]; }));
    }

    const auto [numeroMode, temps] = TirerModeEtTemps(voix, nature, s, alea);
    const std::string_view mode = Modes[numeroMode];

    const std::string_view forme = Formes[1];
    std::string_view nombre = "-";
    std::string_view personne = "-";
    if (numeroMode >= 3) {
        nombre = nature == 'I' ? Nombres[1] : Nombres[alea.Random(2) + 1];
        if (numeroMode == 3)
            personne = nombre == "singulier" ? Personnes[2] : Personnes[alea.Random(2) + 1];
        else
            personne = nature == 'I' ? Personnes[3] : Personnes[alea.Random(3) + 1];
    }
    std::string_view genre = Genres[1];
    if (nature != 'I') {
        const std::array<bool, 2> permis{s.selMasc, s.selFem};
        genre =
            Genres[TirerParmi(alea, 2, [&](int r) { return permis[static_cast<size_t>(r)]; }) + 1];
    }

    QuestionTiree q;
    q.verbe = verbe;
    std::string v = verbe.Infinitif;
    if (voix == "pronominal") v = Elision("se", PremierCaractere(v)) + v;
    q.texte = v + ",";
    if (!(mode == "indicatif" && temps != "présent" && masquerIndicatif))
        q.texte.append(" ").append(mode);
    q.texte.append(" ").append(temps);
    if (voix == "passif") q.texte.append(", ").append(voix);
    const std::string d = DecrirePersonne(nombre, personne, genre);
    if (!d.empty()) q.texte.append(", ").append(d);

    const TIniFile& iniModele = modeles.IniModele() ? *modeles.IniModele() : TIniFile::Vide();
    q.reponse = SansMarques(Conjuguer(verbe, modele, voix, mode, temps, forme, nombre, personne,
                                      genre, s.optReforme, s.optKeepY, *modeles.IniAvoir(),
                                      *modeles.IniEtre(), iniModele));
    return q;
}

GenerateurQuestions::GenerateurQuestions(ContexteExercice contexte)
    : contexte_(std::move(contexte)) {
    if (auto probleme = VerifierSelection(contexte_)) throw SelectionImpossible(*probleme);
}

QuestionTiree GenerateurQuestions::Tirer(FichiersModeles& modeles, Aleatoire& alea) const {
    const auto& ctx = contexte_;
    const auto& s = ctx.reglages;
    const int n = NombreTirages(ctx);

    // An attempt is one draw: Random(count) over the list for the codes beginning with "er_",
    // Random(5) for the variant of the verb that the other codes name.
    const int r = TirerParmi(alea, n, [&](int x) { return CandidatDuTirage(ctx, x).accepte; });
    const TVerbe verbe = CandidatDuTirage(ctx, r).verbe;
    modeles.ChoisirFichierModele(verbe, ctx.modele);
    return ConstruireQuestion(verbe, ctx.modele, s.selActif, s.selPassif && verbe.Passif,
                              s.selPron && verbe.Pronominal, s, ctx.masquerIndicatif, modeles,
                              alea);
}

QuestionTiree GenererQuestion(const ContexteExercice& contexte, FichiersModeles& modeles,
                              Aleatoire& alea) {
    return GenerateurQuestions(contexte).Tirer(modeles, alea);
}
