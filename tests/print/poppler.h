// The poppler-utils programs run on a PDF file, for the tests of the printed documents.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// pdftotext's text of the pages `premiere` to `derniere` (all when 0), in reading order, or with
// the page's layout kept; the pages end in form feeds.
std::string TextePdf(const std::filesystem::path& pdf, int premiere = 0, int derniere = 0,
                     bool disposition = false);

// The text of each page.
std::vector<std::string> PagesPdf(const std::filesystem::path& pdf);

// pdffonts' fonts, one line each, and whether every one is embedded.
struct PolicesPdf {
    std::vector<std::string> lignes;
    bool toutesIncluses = false;
};
PolicesPdf Polices(const std::filesystem::path& pdf);

// The lines of a text, without their ends and trailing spaces; a page break ends a line.
std::vector<std::string> LignesPdf(const std::string& texte);

// The text as pdftotext gives it back: a no-break space becomes a space.
std::string CommePdftotext(const std::string& texte);

// pdfinfo's report (page count, "Page size: 595.276 x 841.89 pts (A4)").
std::string InfoPdf(const std::filesystem::path& pdf);
