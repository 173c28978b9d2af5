// Conversion of the texts that the user types into numbers.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// The text is not a decimal integer that fits in 32 bits; the message is for the user.
class ErreurConversion : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A decimal integer with an optional sign, nothing else around it (no blank). The number the
// user types is the number of questions of a drill: an empty text asks for it.
std::int32_t StrToInt(std::string_view texte);
