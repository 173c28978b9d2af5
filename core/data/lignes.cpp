#include "data/lignes.h"

#include <fstream>
#include <ios>
#include <system_error>

int LecteurLignes::Octet() {
    if (!tampon_) return -1;
    try {
        if (lus_ == octetsMax_) {
            // Only a byte that exists beyond the budget means the budget cut the data.
            if (!limiteAtteinte_)
                limiteAtteinte_ = tampon_->sgetc() != std::streambuf::traits_type::eof();
            return -1;
        }
        const int c = tampon_->sbumpc();
        if (c == std::streambuf::traits_type::eof()) return -1;
        ++lus_;
        return c;
    } catch (const std::ios_base::failure&) {
        // A file buffer throws on a read error (a failing disk, a folder opened as a file): what
        // was read so far is all there is.
        tampon_ = nullptr;
        return -1;
    }
}

LecteurLignes::Lecture LecteurLignes::Suivante(std::string& ligne) {
    ligne.clear();
    int c = Octet();
    if (c < 0) return limiteAtteinte_ ? Lecture::Limite : Lecture::Fin;
    for (; c >= 0 && c != '\n'; c = Octet()) {
        if (ligne.size() == longueurMax_) {
            ligne.clear();
            while (c >= 0 && c != '\n') c = Octet();
            return Lecture::TropLongue;
        }
        ligne.push_back(static_cast<char>(c));
    }
    // A line cut by the budget is not a whole line.
    return limiteAtteinte_ ? Lecture::Limite : Lecture::Ligne;
}

bool LecteurLignes::ResteBlanc() {
    for (int c = Octet(); c >= 0; c = Octet())
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
    return !limiteAtteinte_;
}

FluxMemoire::FluxMemoire(std::string_view texte) : std::istream(this) {
    // The get area is only read: the text is never written through it.
    char* debut = const_cast<char*>(texte.data());
    setg(debut, debut, debut + texte.size());
}

bool OuvrirFichierDonnees(std::ifstream& flux, const std::filesystem::path& fichier) {
    // A pipe or a device could keep the reader waiting for ever: only a regular file is read.
    std::error_code erreur;
    if (!std::filesystem::is_regular_file(fichier, erreur)) return false;
    flux.open(fichier, std::ios::binary);
    return flux.is_open();
}

void RetirerMarqueOrdreOctets(std::string_view& debut) {
    constexpr std::string_view Marque = "\xEF\xBB\xBF";
    if (debut.starts_with(Marque)) debut.remove_prefix(Marque.size());
}
