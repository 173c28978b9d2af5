// Verb records, the verb list and its file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "vocabulary/categories.h"

// An entry past the count of the list is empty: its three codes are zero.
struct TVerbe {
    std::string Infinitif;
    bool Passif = false;
    bool Pronominal = false;
    VerbNature Nature{};
    Auxiliary Auxiliaire{};
    VerbClass Classe{};
    // The h of a typed verb is aspirated (the listed ones are in verbesHAspires.txt).
    bool HAspire = false;
    // The reflexive pronoun is an indirect object: no agreement (elles se sont parlé).
    bool PronomIndirect = false;

    bool operator==(const TVerbe&) const = default;
};

// Whether the verb is conjugated in the voice: the active voice unless it is a pronominal verb;
// the passive and the pronominal voices when its record says so, a pronominal verb always
// having its pronominal voice.
bool HasVoice(const TVerbe& verbe, Voice voix);
// Whether the verb has forms of the gender: an impersonal verb has no feminine.
bool HasGender(const TVerbe& verbe, Gender genre);

extern const TVerbe VerbeAvoir;
extern const TVerbe VerbeEtre;
// Whether the verb is avoir or être, which have model files of their own.
bool EstAuxiliaire(const TVerbe& verbe);
// The default record of a verb that is not in the list, with its name filled in.
TVerbe VerbeInconnu(std::string_view infinitif);

inline constexpr int MaxVerbes = 300;

// The verb list, indexed from 1 as the rest of the program counts verbs.
class TVerbes {
  public:
    int count() const { return static_cast<int>(verbes_.size()); }
    const TVerbe& operator[](int i) const { return verbes_.at(static_cast<size_t>(i - 1)); }
    void add(TVerbe v) { verbes_.push_back(std::move(v)); }
    // Marks the reflexive pronoun of the verbs with that name as an indirect object.
    void MarquerPronomIndirect(std::string_view nom) {
        for (TVerbe& v : verbes_)
            if (v.Infinitif == nom) v.PronomIndirect = true;
    }
    auto begin() const { return verbes_.begin(); }
    auto end() const { return verbes_.end(); }

  private:
    std::vector<TVerbe> verbes_;
};

struct ChargementVerbes {
    TVerbes verbes;
    bool fichierLu = false;              // false when the file could not be opened
    std::vector<std::string> problemes;  // French messages: skipped lines, missing model verb...
};

inline constexpr const char* NomFichierVerbes = "verbesER.txt";
// The verbs of the list whose reflexive pronoun is an indirect object (elles se sont parlé),
// one infinitive a line, without pronoun, in the folder of the list.
inline constexpr const char* NomFichierPronomsIndirects = "verbesPronomIndirect.txt";

// Reads the verb list file (fixed columns), and marks the verbs named by the file
// NomFichierPronomsIndirects beside it, if there is one. Lines that do not fit the format are
// skipped and reported in `problemes`; at most MaxVerbes lines are read. Whatever the file holds,
// reading stays bounded: a line of more than 1024 bytes is skipped unread, and reading stops after
// the first MiB (both reported).
ChargementVerbes ChargerVerbes(const std::filesystem::path& fichier);
// Parses the same format from memory (one verb per line).
ChargementVerbes ChargerVerbesTexte(std::string_view contenu);

// The first record of the list with that name; null when the list has none.
const TVerbe* TrouverVerbe(std::string_view nom, const TVerbes& liste);
// The record of avoir or être, else the record of the list, else VerbeInconnu(nom).
TVerbe ChercherVerbe(std::string_view nom, const TVerbes& liste);
TVerbe VerbeModele(const TVerbes& liste);
