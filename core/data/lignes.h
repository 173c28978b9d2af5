// Reading a data file line by line within bounds, so that a hostile file (a line of a hundred
// megabytes, millions of lines, a device that never ends) costs bounded time and memory.
#pragma once

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <istream>
#include <streambuf>
#include <string>
#include <string_view>

class LecteurLignes {
  public:
    enum class Lecture {
        Ligne,       // a line, without its "\n" (a final line without "\n" too)
        TropLongue,  // a line longer than the limit, skipped without being held
        Fin,         // the end of the data
        Limite,      // the byte budget is spent: the rest is not read
    };

    // Lines of at most `longueurMax` bytes; at most `octetsMax` bytes read in all.
    LecteurLignes(std::istream& flux, std::size_t longueurMax, std::size_t octetsMax)
        : tampon_(flux.rdbuf()), longueurMax_(longueurMax), octetsMax_(octetsMax) {}

    // The next line into `ligne` (emptied first).
    Lecture Suivante(std::string& ligne);
    // Whether only blanks, tabs and line ends are left, looking at most at the remaining budget;
    // false when the budget runs out first.
    bool ResteBlanc();

    std::size_t OctetsLus() const { return lus_; }

  private:
    // The next byte, or -1 at the end of the data or of the budget. A read error ends the data.
    int Octet();

    std::streambuf* tampon_;
    std::size_t longueurMax_;
    std::size_t octetsMax_;
    std::size_t lus_ = 0;
    bool limiteAtteinte_ = false;
};

// An input stream over text held in memory, without copying it.
class FluxMemoire : private std::streambuf, public std::istream {
  public:
    explicit FluxMemoire(std::string_view texte);
};

// Opens a data file for reading, as bytes. False when it cannot be opened, and when it is not a
// regular file: a folder, which some systems open but none can read as a file, or a pipe or a
// device, which could keep the program waiting for ever.
bool OuvrirFichierDonnees(std::ifstream& flux, const std::filesystem::path& fichier);

// Removes the UTF-8 byte-order mark that some editors put at the start of a text file.
void RetirerMarqueOrdreOctets(std::string_view& debut);
