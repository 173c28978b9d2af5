// The data the windows share, loaded once at start-up from the folder found: the verb list, the
// model verb, the model files, and what went wrong with them.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "data/datadir.h"
#include "data/modelfile.h"
#include "data/verbe.h"

class DonneesProgramme {
  public:
    // Loads the data; an error is reported, and the program goes on with what was loaded.
    explicit DonneesProgramme(EmplacementDonnees emplacement);

    const EmplacementDonnees& Emplacement() const { return emplacement_; }
    const TVerbes& Verbes() const { return verbes_; }
    const TVerbe& Modele() const { return modele_; }
    // The model files, whose current one changes with the verb shown or drilled.
    FichiersModeles& Modeles() const { return *modeles_; }
    // French descriptions of what went wrong with the data files at start-up.
    const std::vector<std::string>& Problemes() const { return problemes_; }
    // What was skipped of the model files opened since the last call: they are only read when
    // a table or a drill needs them.
    std::vector<std::string> NouveauxProblemesModeles();

  private:
    EmplacementDonnees emplacement_;
    TVerbes verbes_;
    TVerbe modele_;
    std::unique_ptr<FichiersModeles> modeles_ = std::make_unique<FichiersModeles>();
    std::vector<std::string> problemes_;
    std::size_t problemesModelesSignales_ = 0;
};
