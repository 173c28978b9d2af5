#include "learning/exportcsv.h"

#include "text/csv.h"
#include "text/echappement.h"

namespace {

std::string_view OuiNon(bool vrai) { return vrai ? "oui" : "non"; }

}  // namespace

std::string LigneCsvReponse(const ReponseEnregistree& r) {
    const std::string question = DecrireQuestionManquee({r.verbe, r.forme, r.attendue, 0});
    return LigneCsv({EchapperSaufFinsDeLigne(r.date), EchapperSaufFinsDeLigne(question),
                     EchapperSaufFinsDeLigne(r.attendue), EchapperSaufFinsDeLigne(r.donnee),
                     OuiNon(r.juste && !r.indice), OuiNon(r.indice)});
}

std::string CsvReponses(const std::vector<ReponseEnregistree>& reponses) {
    std::string csv = std::string(EnTeteCsvReponses) + "\r\n";
    for (const ReponseEnregistree& r : reponses) csv += LigneCsvReponse(r);
    return csv;
}

std::string CsvReponsesDuProfil(const Progression& progression, std::int64_t profil) {
    return CsvReponses(progression.Reponses(profil));
}
