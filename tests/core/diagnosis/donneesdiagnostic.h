// The program's verb lists (the -er verbs, the 2nd and 3rd groups) and model files, for the tests
// of the diagnosis.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "data/groupes.h"
#include "data/modelfile.h"
#include "data/verbe.h"
#include "diagnosis/diagnostic.h"
#include "engine/conjengine.h"
#include "engine/specialverbs.h"
#include "libelles.h"

// The codes of a diagnosis as conjer-cli writes them: "terminaison,homophone".
inline std::string Codes(const Diagnostic& d) {
    std::string codes;
    for (const Constat& c : d.constats) {
        if (!codes.empty()) codes.push_back(',');
        codes.append(NomCode(c.code));
    }
    return codes;
}

class DonneesDiagnostic {
  public:
    static DonneesDiagnostic& Toutes() {
        static DonneesDiagnostic donnees;
        return donnees;
    }

    // A verb of the list, or hacher, typed by the user, whose h is aspirated.
    TVerbe Verbe(std::string_view nom) const {
        if (nom == "hacher") return libelles::Verbe("hacher", true, false, '-', 'A', '?');
        return ChercherVerbe(nom, liste_);
    }
    const TVerbes& Liste() const { return liste_; }
    const TVerbe& Modele() const { return modele_; }
    FichiersModeles& Fichiers() { return fichiers_; }
    // The readers with the model file of the verb open.
    ModelReaders Lecteurs(const TVerbe& verbe) {
        ChoisirFichierModele(fichiers_, verbe, modele_);
        return LecteursDe(fichiers_);
    }

  private:
    DonneesDiagnostic()
        : liste_(ChargerVerbes(std::filesystem::path(CONJER_DATA_DIR) / NomFichierVerbes).verbes),
          modele_(VerbeModele(liste_)),
          fichiers_(CONJER_DATA_DIR) {
        ChargerGroupes(liste_, CONJER_DATA_DIR);
    }

    TVerbes liste_;
    TVerbe modele_;
    FichiersModeles fichiers_;
};
