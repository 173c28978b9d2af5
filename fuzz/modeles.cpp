// The model-file reader on any bytes, then every value the engine can ask of it, and the forms
// of a verb conjugated with that file standing for all three model files.
#include <filesystem>
#include <fstream>
#include <string>

#include "commun.h"
#include "data/modelfile.h"
#include "platform/system.h"
#include "text/utf8.h"
#include "vocabulary/conversions.h"

namespace {

// The key the engine reads for a number and a person in a tense; "" where it reads none.
std::string Cle(SimpleTense temps, Number nombre, Person personne) {
    const Mood mode = MoodOf(temps);
    if (mode == Mood::Infinitive || mode == Mood::Participle) return "P00";
    if (personne == Person::None) return "";
    return NomCle(nombre == Number::Singular ? 1 : 2, static_cast<int>(personne));
}

// Verbs of every way of reading a model file: the model verb itself, a regular verb, verbs with
// spelling changes, the borrowed files of y aller and renvoyer, the auxiliaries.
const std::array<TVerbe, 8> Verbes{{
    {"aimer", true, true, VerbNature::Ordinary, Auxiliary::Avoir, VerbClass::Model},
    {"chanter", true, true, VerbNature::Ordinary, Auxiliary::Avoir, VerbClass::Regular},
    {"appeler", true, true, VerbNature::Ordinary, Auxiliary::Avoir, VerbClass::Spelling},
    {"céder", true, true, VerbNature::Ordinary, Auxiliary::Avoir, VerbClass::Unknown},
    {"y aller", false, false, VerbNature::Ordinary, Auxiliary::Etre, VerbClass::Derived},
    {"renvoyer", true, false, VerbNature::Ordinary, Auxiliary::Avoir, VerbClass::Derived},
    VerbeAvoir,
    VerbeEtre,
}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
    const auto ini = TIniFile::DepuisTexte(texte);
    VERIFIER(ini->Existe());
    const TIniFile copie = *ini;
    for (SimpleTense temps : AllSimpleTenses) {
        const std::string section = NomSection(Label(MoodOf(temps)), Label(temps));
        for (Number nombre : {Number::None, Number::Singular, Number::Plural})
            for (Person personne : {Person::None, Person::First, Person::Second, Person::Third}) {
                const std::string_view valeur = ini->Valeur(temps, nombre, personne);
                const std::string cle = Cle(temps, nombre, personne);
                VERIFIER(valeur == (cle.empty() ? "" : ini->ReadString(section, cle)));
                VERIFIER(valeur == copie.Valeur(temps, nombre, personne));
                VERIFIER(valeur.find('\n') == std::string_view::npos);
                // A value is part of the text read.
                VERIFIER(valeur.size() <= taille);
            }
    }
    for (const std::string& probleme : ini->Problemes())
        VERIFIER(!probleme.empty() && utf8::Valide(probleme));

    const TVerbe& verbe = Verbes[taille % Verbes.size()];
    const ModelReaders lecteurs{*ini, *ini, *ini, *ListeHAspires::Aucune()};
    const bool valide = utf8::Valide(texte);
    fuzz::PourChaqueDemande(verbe, Verbes[0], {}, false, [&](const FormRequest& demande) {
        const std::string forme = Conjuguer(demande, lecteurs);
        if (valide) VERIFIER(utf8::Valide(forme));
    });

    // The same bytes as a model file on the disk: a form is given whole, or refused with the
    // file and the key named when a value it needs is missing.
    static const std::filesystem::path fichier =
        std::filesystem::temp_directory_path() /
        ("conjer-fuzz-modeles-" + std::to_string(platform::ProcessId()) + ".txt");
    std::ofstream(fichier, std::ios::binary | std::ios::trunc) << texte;
    const auto lu = TIniFile::Ouvrir(fichier);
    std::error_code ignoree;
    std::filesystem::remove(fichier, ignoree);
    VERIFIER(lu->DuDisque());
    const ModelReaders duDisque{*lu, *lu, *lu, *ListeHAspires::Aucune()};
    fuzz::PourChaqueDemande(verbe, Verbes[0], {}, false, [&](const FormRequest& demande) {
        try {
            const std::string forme = Conjuguer(demande, duDisque);
            if (valide) VERIFIER(utf8::Valide(forme));
        } catch (const CleModeleManquante& e) {
            const std::string message = e.what();
            VERIFIER(message.find("« " + fichier.filename().string() + " »") != std::string::npos);
            VERIFIER(message.find("» de la section « [") != std::string::npos);
        }
    });
    return 0;
}
