// Comma-separated values as RFC 4180 writes them, for the tables conjer-cli writes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The field as it is, or between double quotes, its own quotes doubled, when it holds a comma,
// a quote, a line end or begins or ends with a space.
std::string ChampCsv(std::string_view champ);

// The fields separated by commas, ended by CR LF.
std::string LigneCsv(const std::vector<std::string>& champs);
