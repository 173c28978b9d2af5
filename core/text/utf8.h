// UTF-8 helpers: code-point-wise operations on byte strings. Text that is not well-formed UTF-8
// is walked one byte at a time where a sequence is broken.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace utf8 {

constexpr bool EstSuite(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length in bytes of the character at `pos`: the length of a well-formed sequence, or 1 for a
// byte that does not begin one (so that invalid text is still walked one byte at a time).
std::size_t LongueurCaractere(std::string_view texte, std::size_t pos);

bool Valide(std::string_view texte);

// The text less its last `n` characters (the whole text is removed when it has fewer).
std::string_view SansDerniers(std::string_view texte, std::size_t n);

// The first character of the text, "" for an empty text.
std::string_view FirstCharacter(std::string_view texte);

// The number of characters of the text: its width in a column of a fixed-width font.
std::size_t CharacterCount(std::string_view texte);

// The first `n` characters of the text, or the whole text when it is shorter.
std::string_view FirstCharacters(std::string_view texte, std::size_t n);

// The byte offsets at which the characters of the text begin.
std::vector<std::size_t> CharacterStarts(std::string_view texte);

}  // namespace utf8
