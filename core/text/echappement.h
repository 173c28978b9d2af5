// Text from outside (a file name, a typed verb) shown in a message: control characters and
// bytes that are not UTF-8 are written as escapes, so that they cannot drive the terminal.
#pragma once

#include <string>
#include <string_view>

// "\n", "\t" and "\r" for those; "\xHH" for other control bytes and for each byte
// of invalid UTF-8; "\u{HHHH}" for the other control characters (C1, line separators,
// bidirectional controls). Well-formed printable UTF-8 is kept as it is, and so is a backslash:
// escaping twice changes nothing.
std::string Echapper(std::string_view texte);
// The same, but a line end stays one: for a message of several lines whose parts from outside
// were escaped with Echapper.
std::string EchapperSaufFinsDeLigne(std::string_view texte);
