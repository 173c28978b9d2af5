// Form assembly: one verb word from the model files, and whole forms with their auxiliaries,
// voices and pronouns.
#include "engine/conjengine.h"

#include "engine/pronoms.h"
#include "engine/regles.h"
#include "text/utf8.h"

namespace {

constexpr std::string_view Infinitif = Modes[1];
constexpr std::string_view Participe = Modes[2];
constexpr std::string_view Imperatif = Modes[3];
constexpr std::string_view Indicatif = Modes[4];
constexpr std::string_view Subjonctif = Modes[5];
constexpr std::string_view Passe = TempsSimples(2, 2);
constexpr std::string_view Singulier = Nombres[1];
constexpr std::string_view Pluriel = Nombres[2];
constexpr std::string_view NonDisponible = "n/a";
constexpr std::string_view EnAller = "en aller";
constexpr std::string_view YAller = "y aller";
constexpr std::string_view Renvoyer = "renvoyer";
constexpr std::string_view PasDAccord = "-";

constexpr int ModeInfinitif = 1;
constexpr int ModeParticipe = 2;
constexpr int ModeImperatif = 3;
constexpr int ModeIndicatif = 4;
constexpr int ModeSubjonctif = 5;
constexpr int TempsPasse = 2;  // the participe passé

// The index of a mood label in Modes, 0 for any other text.
int IndexMode(std::string_view mode) {
    for (int m = 1; m <= Modes.taille(); ++m)
        if (mode == Modes[m]) return m;
    return 0;
}

// The index of a simple tense label within a mood of the table, 0 for any other text.
int IndexTempsSimple(int mode, std::string_view temps) {
    if (mode < 1 || mode > Modes.taille()) return 0;
    for (int t = 1; t <= NbTemps(mode); ++t)
        if (temps == TempsSimples(mode, t)) return t;
    return 0;
}

// A mood and a simple tense as labels, with their table indexes when they have some (else 0).
struct Temps {
    std::string_view mode;
    std::string_view temps;
    int m = 0;
    int t = 0;

    bool EstParticipePasse() const { return mode == Participe && temps == Passe; }
};

Temps TempsDesLibelles(std::string_view mode, std::string_view temps) {
    const int m = IndexMode(mode);
    return {mode, temps, m, IndexTempsSimple(m, temps)};
}

constexpr Temps ParticipePasse{Participe, Passe, ModeParticipe, TempsPasse};

// The person and number of a form, with their codes computed once.
struct Personne {
    std::string_view nombre;
    std::string_view personne;
    std::string_view genre;
    int codeNombre;
    int codePersonne;
};

Personne PersonneDesLibelles(std::string_view nombre, std::string_view personne,
                             std::string_view genre) {
    return {nombre, personne, genre, CodeNombre(nombre), CodePersonne(personne)};
}

struct Fichiers {
    const TIniFile& avoir;
    const TIniFile& etre;
    const TIniFile& modele;
};

struct Options {
    bool reforme1990;
    bool garderY;
};

std::string_view LireValeur(const TVerbe& verbe, const Temps& temps, const Personne& p,
                            const Fichiers& fichiers) {
    const TIniFile& ini = verbe.Infinitif == VerbeAvoir.Infinitif  ? fichiers.avoir
                          : verbe.Infinitif == VerbeEtre.Infinitif ? fichiers.etre
                                                                   : fichiers.modele;
    const bool sansPersonne = temps.mode == Infinitif || temps.mode == Participe;
    const int nombre = sansPersonne ? 0 : p.codeNombre;
    const int personne = sansPersonne ? 0 : p.codePersonne;
    // A person label without its digit names no form.
    if (!sansPersonne && personne == 0) return {};
    int cle = -1;
    if (sansPersonne)
        cle = 0;
    else if (personne <= 3)
        cle = (nombre - 1) * 3 + personne;
    if (temps.m > 0 && temps.t > 0 && cle >= 0) return ini.Valeur(temps.m, temps.t, cle);
    return ini.ReadString(NomSection(temps.mode, temps.temps), NomCle(nombre, personne));
}

constexpr std::string_view RadicalFutur = "ir";

// Puts the particle before the first occurrence of each stem of "aller", in turn.
void PlacerParticule(std::string& mot, std::string_view particule, bool saufFutur = false) {
    for (std::string_view radical : RadicauxAller) {
        if (saufFutur && radical == RadicalFutur) continue;
        const std::size_t pos = mot.find(radical);
        if (pos != std::string::npos) mot.insert(pos, particule);
    }
}

void PorterVerbeDerive(std::string& mot, const TVerbe& verbe, const Temps& temps,
                       const Personne& p) {
    if (verbe.Infinitif == EnAller) {
        if (!temps.EstParticipePasse()) PlacerParticule(mot, "en ");
    } else if (verbe.Infinitif == YAller) {
        if (temps.mode == Imperatif)
            mot.append(p.nombre == Pluriel ? "-y" : "s-y");
        else if (!temps.EstParticipePasse())
            // French drops "y" before irai, irais...: j'irai, not j'y irai.
            PlacerParticule(mot, "y ", true);
    } else if (verbe.Infinitif == Renvoyer) {
        const std::size_t pos = mot.find("env");
        if (pos != std::string::npos) mot.insert(pos, 1, 'r');
    }
}

// Writes into `mot` the model value carried over to the verb.
void PorterValeur(std::string& mot, std::string_view valeur, const TVerbe& verbe,
                  const TVerbe& modele, const Temps& temps, const Personne& p,
                  const Options& options) {
    if (verbe.Classe == 'i') {
        mot.assign(valeur);
        PorterVerbeDerive(mot, verbe, temps, p);
        return;
    }
    const std::string_view radicalModele = utf8::SansDerniers(modele.Infinitif, 2);
    const std::size_t pos =
        radicalModele.empty() ? std::string_view::npos : valeur.find(radicalModele);
    if (pos == std::string_view::npos) {
        mot.assign(valeur);
    } else {
        const std::string_view radicalVerbe = utf8::SansDerniers(verbe.Infinitif, 2);
        mot.reserve(valeur.size() - radicalModele.size() + radicalVerbe.size() + 4);
        mot.assign(valeur.substr(0, pos));
        mot.append(radicalVerbe);
        mot.append(valeur.substr(pos + radicalModele.size()));
    }
    if (verbe.Classe == 'S' || verbe.Classe == '?')
        regles::Exceptions(verbe.Infinitif, mot, options.reforme1990, options.garderY);
}

// One verb word, into `mot`.
void Mot(std::string& mot, const TVerbe& verbe, const TVerbe& modele, const Temps& temps,
         const Personne& p, std::string_view auxiliaireAccord, const Options& options,
         const Fichiers& fichiers) {
    const std::string_view valeur = LireValeur(verbe, temps, p, fichiers);
    // A missing or non-existent form is not carried over: there is nothing to change in it.
    const bool existe = !valeur.empty() && valeur != NonDisponible;
    if (existe && verbe.Infinitif.ends_with("er") && verbe.Classe != 'I' &&
        verbe.Infinitif != modele.Infinitif)
        PorterValeur(mot, valeur, verbe, modele, temps, p, options);
    else
        mot.assign(valeur);
    if (existe && temps.EstParticipePasse())
        pronoms::AjouterAccord(mot, auxiliaireAccord, p.nombre, p.genre);
}

bool FormeInexistantePourImpersonnel(std::string_view mode, const Personne& p) {
    if (mode == Imperatif) return true;
    if (mode == Indicatif || mode == Subjonctif)
        return p.nombre == Pluriel || p.personne != Personnes[3] || p.genre == Genres[2];
    return false;
}

int NumeroMode(std::string_view mode) {
    if (mode == Indicatif) return ModeIndicatif;
    if (mode == Subjonctif) return ModeSubjonctif;
    if (mode == Infinitif) return ModeInfinitif;
    if (mode == Participe) return ModeParticipe;
    return ModeImperatif;
}

void Joindre(std::string& resultat, std::string_view mot1, std::string_view mot2) {
    resultat.append(mot1);
    resultat.push_back(' ');
    resultat.append(mot2);
}

void ConjuguerDans(std::string& resultat, const TVerbe& verbe, const TVerbe& modele,
                   std::string_view voix, std::string_view mode, std::string_view temps,
                   const Personne& p, const Options& options, const Fichiers& fichiers) {
    if (verbe.Nature == 'I' && FormeInexistantePourImpersonnel(mode, p)) {
        resultat.assign(NonDisponible);
        return;
    }
    const int numeroMode = NumeroMode(mode);
    const int indexMode = IndexMode(mode);
    bool compose = false;
    Temps simple{mode, temps, indexMode, 0};
    for (int t = 1; t <= NbTemps(numeroMode); ++t) {
        if (temps == TempsComposes(numeroMode, t)) {
            simple.temps = TempsSimples(numeroMode, t);
            simple.t = indexMode > 0 ? t : 0;
            compose = true;
            break;
        }
    }
    if (!compose) simple.t = IndexTempsSimple(indexMode, temps);
    const bool imperatif = numeroMode == ModeImperatif;

    const TVerbe& auxiliaire = ChoisirAuxiliaire(verbe);
    std::string mot1, mot2;
    if (voix == Voix[1]) {
        if (compose) {
            Mot(mot1, auxiliaire, modele, simple, p, PasDAccord, options, fichiers);
            if (verbe.Infinitif == YAller) {
                if (imperatif)
                    mot1.append("-y");
                else
                    mot1.insert(0, "y ");
            }
            Mot(mot2, verbe, modele, ParticipePasse, p, auxiliaire.Infinitif, options, fichiers);
            Joindre(resultat, mot1, mot2);
        } else {
            Mot(resultat, verbe, modele, simple, p, auxiliaire.Infinitif, options, fichiers);
        }
    } else if (voix == Voix[2]) {
        if (simple.EstParticipePasse()) {
            Mot(resultat, verbe, modele, ParticipePasse, p, VerbeEtre.Infinitif, options, fichiers);
        } else if (compose && imperatif) {
            resultat.assign(NonDisponible);
        } else {
            if (compose) {
                Mot(mot1, VerbeAvoir, VerbeAvoir, simple, p, PasDAccord, options, fichiers);
                Mot(mot2, VerbeEtre, VerbeEtre, ParticipePasse, p, VerbeAvoir.Infinitif, options,
                    fichiers);
                Joindre(resultat, mot1, mot2);
            } else {
                Mot(resultat, VerbeEtre, VerbeEtre, simple, p, PasDAccord, options, fichiers);
            }
            if (resultat != NonDisponible) {
                Mot(mot2, verbe, modele, ParticipePasse, p, VerbeEtre.Infinitif, options, fichiers);
                resultat.push_back(' ');
                resultat.append(mot2);
            }
        }
    } else {
        if (simple.EstParticipePasse() || (compose && imperatif)) {
            resultat.assign(NonDisponible);
            return;
        }
        if (compose) {
            Mot(mot1, VerbeEtre, modele, simple, p, PasDAccord, options, fichiers);
            Mot(mot2, verbe, modele, ParticipePasse, p, VerbeEtre.Infinitif, options, fichiers);
            if (verbe.Infinitif == EnAller) resultat.append("en ");
            Joindre(resultat, mot1, mot2);
        } else {
            Mot(resultat, verbe, modele, simple, p, PasDAccord, options, fichiers);
        }
        if (resultat == NonDisponible) return;
        if (imperatif) {
            const std::string_view pronom =
                pronoms::Imperatif(verbe.Infinitif, p.nombre, p.personne);
            if (verbe.Infinitif == EnAller) {
                const std::size_t en = resultat.find("en ");
                if (en != std::string::npos) resultat.erase(en, 3);
                if (p.nombre == Singulier) {
                    resultat.append("-t'en");
                } else {
                    resultat.push_back('-');
                    resultat.append(pronom);
                    resultat.append("-en");
                }
            } else {
                resultat.push_back('-');
                resultat.append(pronom);
            }
        } else {
            pronoms::PrefixerAvecElision(resultat, pronoms::Reflechi(p.nombre, p.personne),
                                         pronoms::EstAHAspire(verbe.Infinitif));
        }
    }

    if (resultat == NonDisponible) return;
    if (numeroMode == ModeIndicatif || numeroMode == ModeSubjonctif) {
        const std::string_view sujet =
            pronoms::Sujet(p.codeNombre, p.codePersonne, p.genre == Genres[2]);
        if (sujet == "elle")
            resultat.insert(0, "elle ");
        else
            pronoms::PrefixerAvecElision(resultat, sujet, pronoms::EstAHAspire(verbe.Infinitif));
        if (numeroMode == ModeSubjonctif) pronoms::PrefixerAvecElision(resultat, "que");
    }
}

}  // namespace

const TVerbe& ChoisirAuxiliaire(const TVerbe& verbe) {
    return verbe.Auxiliaire == 'A' ? VerbeAvoir : VerbeEtre;
}

std::string FormeVerbale(const TVerbe& verbe, const TVerbe& modele, std::string_view mode,
                         std::string_view temps, std::string_view nombre, std::string_view personne,
                         std::string_view genre, std::string_view auxiliaireAccord,
                         bool reforme1990, bool garderY, const TIniFile& IniAvoir,
                         const TIniFile& IniEtre, const TIniFile& IniModele) {
    std::string mot;
    Mot(mot, verbe, modele, TempsDesLibelles(mode, temps),
        PersonneDesLibelles(nombre, personne, genre), auxiliaireAccord,
        Options{reforme1990, garderY}, Fichiers{IniAvoir, IniEtre, IniModele});
    return mot;
}

std::string Conjuguer(const TVerbe& verbe, const TVerbe& modele, std::string_view voix,
                      std::string_view mode, std::string_view temps, std::string_view /*forme*/,
                      std::string_view nombre, std::string_view personne, std::string_view genre,
                      bool reforme1990, bool garderY, const TIniFile& IniAvoir,
                      const TIniFile& IniEtre, const TIniFile& IniModele) {
    std::string resultat;
    resultat.reserve(48);
    ConjuguerDans(resultat, verbe, modele, voix, mode, temps,
                  PersonneDesLibelles(nombre, personne, genre), Options{reforme1990, garderY},
                  Fichiers{IniAvoir, IniEtre, IniModele});
    return resultat;
}
