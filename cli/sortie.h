// Buffered standard output: the text is gathered and written in large blocks.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

class Sortie {
  public:
    explicit Sortie(std::FILE* fichier = stdout) : fichier_(fichier) { tampon_.reserve(Seuil); }
    ~Sortie() { Vider(); }
    Sortie(const Sortie&) = delete;
    Sortie& operator=(const Sortie&) = delete;

    // The text to append to; call Ecrit() afterwards so that a full buffer gets written.
    std::string& Tampon() { return tampon_; }
    void Ecrit() {
        if (tampon_.size() >= Seuil) Vider();
    }
    void Vider() {
        if (!tampon_.empty()) std::fwrite(tampon_.data(), 1, tampon_.size(), fichier_);
        tampon_.clear();
        std::fflush(fichier_);
    }

  private:
    static constexpr std::size_t Seuil = 1 << 20;
    std::FILE* fichier_;
    std::string tampon_;
};
