// The options that choose a drill's questions (kinds of verbs, type code, categories), shared by
// the commands that draw questions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arguments.h"
#include "drill/reglages.h"
#include "drill/typeexercice.h"

// The selection asked for on the command line; the settings start as the main window's.
struct DemandeSelection {
    std::optional<std::string> type;
    std::optional<VerbKinds> sortes;
    ReglagesExercice reglages;
    bool masquerIndicatif = true;

    VerbKinds Sortes() const { return sortes.value_or(VerbKinds{}); }
    // The code given by --type, else the one of the kinds of verbs.
    std::string Code() const { return type ? *type : ConstruireTypeExercice(Sortes()); }
};

// --type, --verbes, --voix, --modes, --temps, --genres, --formes, --afficher-indicatif.
void AjouterOptionsSelection(std::vector<OptionLigne>& options, DemandeSelection& d);

// The value of --graine: a non-negative integer.
std::uint64_t Graine(std::string_view valeur);
