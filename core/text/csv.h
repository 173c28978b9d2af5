// Comma-separated values as RFC 4180 writes them: fields joined by commas, each record ended by
// CR LF, a field quoted when it must be.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The field as it is, or between double quotes with its double quotes doubled when it holds a
// comma, a double quote, a line end, or a space at either end (which some readers drop).
std::string ChampCsv(std::string_view texte);

// One record: the fields, each written by ChampCsv, joined by commas and ended by CR LF.
std::string LigneCsv(std::initializer_list<std::string_view> champs);
std::string LigneCsv(const std::vector<std::string>& champs);
