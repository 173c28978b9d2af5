// Verb records, the verb list and its file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vocabulary/categories.h"

// The group of a verb: the -er list (and avoir, être and a typed -er verb), the 2nd group
// (finir), the 3rd group.
enum class GroupeVerbe : std::uint8_t { Premier = 1, Deuxieme = 2, Troisieme = 3 };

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
    // The reflexive pronoun may also be a direct object, the participle then agreeing: both
    // forms are right (elles se sont donné rendez-vous, elles se sont données à cette cause).
    bool PronomDirectAussi = false;
    // The model file of a verb of the 2nd or 3rd group (column 27 of its list, without ".txt"),
    // its forms being the model's with the model's root replaced by the verb's; "" for the -er
    // list.
    std::string Modele{};
    GroupeVerbe Groupe = GroupeVerbe::Premier;
    // The traditional spelling of the infinitive where it differs from the listed 1990 one
    // (connaître, asseoir), else "".
    std::string InfinitifTraditionnel{};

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
// The default record of a verb that is not in the list, with its name filled in: a verb in -ir
// is taken as a verb of the 2nd group (model finir), any other as a verb in -er.
TVerbe VerbeInconnu(std::string_view infinitif);
// The model file of the verbs of the 2nd group that are not in its list.
inline constexpr const char* ModeleDeuxiemeGroupe = "finir";

inline constexpr int MaxVerbes = 300;
// The lists of the 2nd and the 3rd group may be longer.
inline constexpr int MaxVerbesGroupe = 1000;

// The verb list, indexed from 1 as the rest of the program counts verbs: the -er list. The verbs
// of the 2nd and 3rd groups are kept beside it (AutresGroupes), found by TrouverVerbe but not
// counted nor iterated with the -er list.
class TVerbes {
  public:
    int count() const { return static_cast<int>(verbes_.size()); }
    const TVerbe& operator[](int i) const { return verbes_.at(static_cast<size_t>(i - 1)); }
    void add(TVerbe v) { verbes_.push_back(std::move(v)); }
    void AjouterAutreGroupe(TVerbe v) { autres_.push_back(std::move(v)); }
    // The verbs of the 2nd and 3rd groups, in the order of their lists.
    std::span<const TVerbe> AutresGroupes() const { return autres_; }
    std::span<TVerbe> AutresGroupes() { return autres_; }
    // Marks the reflexive pronoun of the verbs with that name as an indirect object, or as an
    // object that may also be direct.
    void MarquerPronomIndirect(std::string_view nom, bool aussiDirect = false) {
        for (std::vector<TVerbe>* liste : {&verbes_, &autres_})
            for (TVerbe& v : *liste)
                if (v.Infinitif == nom)
                    (aussiDirect ? v.PronomDirectAussi : v.PronomIndirect) = true;
    }
    auto begin() const { return verbes_.begin(); }
    auto end() const { return verbes_.end(); }

  private:
    std::vector<TVerbe> verbes_;
    std::vector<TVerbe> autres_;
};

struct ChargementVerbes {
    TVerbes verbes;
    bool fichierLu = false;              // false when the file could not be opened
    std::vector<std::string> problemes;  // French messages: skipped lines, missing model verb...
};

inline constexpr const char* NomFichierVerbes = "verbesER.txt";
inline constexpr const char* NomFichierGroupe2 = "verbesGroupe2.txt";
inline constexpr const char* NomFichierGroupe3 = "verbesGroupe3.txt";
// The verbs of the list whose reflexive pronoun is an indirect object (elles se sont parlé),
// one infinitive a line, without pronoun, in the folder of the list.
inline constexpr const char* NomFichierPronomsIndirects = "verbesPronomIndirect.txt";
// Those of them whose reflexive pronoun may also be a direct object, in the same form.
inline constexpr const char* NomFichierPronomsDirectsAussi = "verbesPronomDirectOuIndirect.txt";

// Reads the verb list file (fixed columns), and marks the verbs named by the file
// NomFichierPronomsIndirects beside it, if there is one. Lines that do not fit the format are
// skipped and reported in `problemes`; at most MaxVerbes lines are read. Whatever the file holds,
// reading stays bounded: a line of more than 1024 bytes is skipped unread, and reading stops after
// the first MiB (both reported).
ChargementVerbes ChargerVerbes(const std::filesystem::path& fichier);
// Marks the verbs of the list (all groups) named in that file, one infinitive a line, and those
// of NomFichierPronomsDirectsAussi beside it.
void MarquerPronomsIndirects(TVerbes& verbes, const std::filesystem::path& fichier);
// Parses the same format from memory (one verb per line).
ChargementVerbes ChargerVerbesTexte(std::string_view contenu);

// Reads the list of the 2nd or 3rd group, in the same columns followed by a blank (column 26)
// and the name of the model file from column 27; at most MaxVerbesGroupe lines. A line without
// a model name, or whose class is neither 'I' nor 'i', is skipped and reported. The verbs are
// in `verbes.AutresGroupes()`.
ChargementVerbes ChargerListeGroupe(const std::filesystem::path& fichier, GroupeVerbe groupe);
ChargementVerbes ChargerListeGroupeTexte(std::string_view contenu, GroupeVerbe groupe,
                                         std::string_view nomFichier = NomFichierGroupe3);

// The first record of the list, or of the other groups, with that name, or with that
// traditional infinitive (connaître: connaitre); null when the list has none.
const TVerbe* TrouverVerbe(std::string_view nom, const TVerbes& liste);
// The record of avoir or être, else the record of the list, else VerbeInconnu(nom).
TVerbe ChercherVerbe(std::string_view nom, const TVerbes& liste);
TVerbe VerbeModele(const TVerbes& liste);
