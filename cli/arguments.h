// Command-line options: a small table-driven parser shared by the subcommands.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A mistake in the command line; the message is in French.
class ErreurUsage : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct OptionLigne {
    std::string nom;  // without the leading "--"
    bool avecValeur;  // "--nom VALEUR" or "--nom=VALEUR"
    std::function<void(std::string_view valeur)> appliquer;
};

// Applies the options in order and returns the other arguments ("-" included). After "--"
// every argument is positional.
std::vector<std::string> AnalyserArguments(const std::vector<std::string>& arguments,
                                           const std::vector<OptionLigne>& options);

// Splits "a,b,c" at the commas; empty items are dropped.
std::vector<std::string> DecouperListe(std::string_view liste);

// Checks that a value is one of the accepted labels, for an option named in the message.
std::string ValeurParmi(std::string_view option, std::string_view valeur,
                        const std::vector<std::string_view>& acceptees);
