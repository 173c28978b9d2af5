#include "text/echappement.h"

#include <gtest/gtest.h>

#include <string>
#include <system_error>

#include "text/causes.h"

namespace {

TEST(Echapper, ControlsAndInvalidBytesAreShownAsEscapes) {
    const std::pair<std::string, std::string> cas[] = {
        {"exo.txt", "exo.txt"},
        {"Réponses été", "Réponses été"},
        {"\x1B]0;titre\x07", "\\x1B]0;titre\\x07"},
        {"\x1B[2J", "\\x1B[2J"},
        {"a\nb\tc\rd", "a\\nb\\tc\\rd"},
        {"\x7F", "\\x7F"},
        {"caf\xE9", "caf\\xE9"},              // Latin-1, not UTF-8
        {"\xC3", "\\xC3"},                    // cut short
        {"\xC0\xAF", "\\xC0\\xAF"},           // overlong
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},  // surrogate
        {"\xC2\x9B"
         "2J",
         "\\u{009B}2J"},  // C1 control sequence introducer
        {"abc\xE2\x80\xAE"
         "txt.exe",
         "abc\\u{202E}txt.exe"},  // right-to-left override
        {"C:\\dossier", "C:\\dossier"},
    };
    for (const auto& [texte, attendu] : cas) {
        EXPECT_EQ(Echapper(texte), attendu) << attendu;
        EXPECT_EQ(Echapper(Echapper(texte)), attendu) << attendu;
    }
    EXPECT_EQ(EchapperSaufFinsDeLigne("ligne 1\nligne\x1B 2"), "ligne 1\nligne\\x1B 2");
}

TEST(CauseEnFrancais, NamesTheCommonCauses) {
    const std::pair<std::errc, std::string> cas[] = {
        {std::errc::permission_denied, "permission refusée"},
        {std::errc::no_space_on_device, "plus de place sur le disque"},
        {std::errc::filename_too_long, "nom trop long"},
        {std::errc::too_many_symbolic_link_levels, "boucle de liens symboliques"},
        {std::errc::read_only_file_system, "système de fichiers en lecture seule"},
        {std::errc::is_a_directory, "c'est un dossier"},
        {std::errc::no_such_device_or_address, "aucun programme ne lit ce tube"},
    };
    for (const auto& [cause, attendu] : cas)
        EXPECT_EQ(CauseEnFrancais(std::make_error_code(cause)), attendu);
    EXPECT_EQ(CauseEnFrancais(std::error_code(9999, std::generic_category())),
              "erreur du système n° 9999");
}

}  // namespace
