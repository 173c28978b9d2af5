// The learner's own export of their answers: one CSV line (RFC 4180, UTF-8) per answer recorded,
// under the header "date,question,attendue,donnee,juste,indice".
//
//   date      local date and time of the answer, ISO 8601 without a zone: 2026-12-18T09:30:00
//   question  the question rebuilt from the recorded form, as the lists of mistakes write it:
//             "aimer, indicatif présent, 1ère pers sg"
//   attendue  the expected answer
//   donnee    the answer given
//   juste     "oui" for a right answer given without a hint, "non" otherwise: a right answer
//             after a hint does not count as right, as in the rest of the progress
//   indice    "oui" when a hint was shown before the answer, "non" otherwise
//
// Text from the record is written as it is when it is printable UTF-8; control characters other
// than line ends and bytes that are not UTF-8 (a record changed by another program) are written
// as escapes (text/echappement.h), so that the file stays UTF-8 and cannot drive a terminal.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "learning/progression.h"

inline constexpr std::string_view EnTeteCsvReponses = "date,question,attendue,donnee,juste,indice";

// The line of one answer, ended by CR LF.
std::string LigneCsvReponse(const ReponseEnregistree& reponse);

// The header line and the line of each answer, in their order.
std::string CsvReponses(const std::vector<ReponseEnregistree>& reponses);

// The CSV of every answer of `profil`, in the order they were recorded. Throws ErreurProgres
// when the record cannot be read.
std::string CsvReponsesDuProfil(const Progression& progression, std::int64_t profil);
