// Small UTF-8 helpers for code-point-wise operations on byte strings.
#pragma once

#include <cstddef>
#include <string_view>

namespace utf8 {

constexpr bool EstSuite(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length in bytes of the character at `pos`: the length of a well-formed sequence, or 1 for a
// byte that does not begin one (so that invalid text is still walked one byte at a time).
std::size_t LongueurCaractere(std::string_view texte, std::size_t pos);

bool Valide(std::string_view texte);

// The text less its last `n` characters (the whole text is removed when it has fewer).
std::string_view SansDerniers(std::string_view texte, std::size_t n);

}  // namespace utf8
