#include "speech/homophones.h"

#include <memory>
#include <vector>

std::string PhonemesEntendus(std::string_view phonemes) {
    std::string entendus;
    entendus.reserve(phonemes.size());
    for (std::size_t i = 0; i < phonemes.size(); ++i) {
        const char c = phonemes[i];
        if (c == '_') {
            // A pause: "_", "_:" (long) or "_!" (short, before a word spoken apart).
            if (i + 1 < phonemes.size() && (phonemes[i + 1] == ':' || phonemes[i + 1] == '!')) ++i;
            continue;
        }
        if (c == '\'' || c == ',' || c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
        entendus += c;
    }
    return entendus;
}

bool SontHomophones(const Synthetiseur& synthetiseur, const std::string& attendu,
                    const std::string& donne) {
    if (attendu == donne) return true;
    const std::vector<std::string> phonemes = synthetiseur.Phonemes({attendu, donne});
    return PhonemesEntendus(phonemes[0]) == PhonemesEntendus(phonemes[1]);
}

std::optional<std::string> Oreille::Connus(const std::string& texte) {
    const std::lock_guard garde(verrou_);
    const auto it = memoire_.find(texte);
    if (it == memoire_.end()) return std::nullopt;
    return it->second;
}

void Oreille::Retenir(const std::string& texte, const std::string& entendus) {
    const std::lock_guard garde(verrou_);
    if (!memoire_.emplace(texte, entendus).second) return;
    ordre_.push_back(texte);
    if (ordre_.size() > MemoireMax) {
        memoire_.erase(ordre_.front());
        ordre_.pop_front();
    }
}

bool Oreille::SontHomophones(const std::string& attendu, const std::string& donne) {
    if (attendu == donne) return true;
    // The answers given are seldom the same twice: only the expected forms are remembered.
    if (const std::optional<std::string> a = Connus(attendu))
        return *a == PhonemesEntendus(synthetiseur_.Phonemes(donne));
    const std::vector<std::string> phonemes = synthetiseur_.Phonemes({attendu, donne});
    const std::string a = PhonemesEntendus(phonemes[0]);
    Retenir(attendu, a);
    return a == PhonemesEntendus(phonemes[1]);
}

Oreille* OreilleDuSysteme() {
    static const std::unique_ptr<Oreille> oreille = []() -> std::unique_ptr<Oreille> {
        auto synthetiseur = Synthetiseur::Trouver();
        if (!synthetiseur) return nullptr;
        return std::make_unique<Oreille>(std::move(*synthetiseur));
    }();
    return oreille.get();
}
