// What a printed worksheet holds: its title, its date, the drill settings in words, the seed that
// draws it again, and the numbered questions and answers, drawn as the drill files draw them.
// The layout on the page belongs to the front-ends.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "drill/exercice.h"

// A worksheet is for paper: at most this many questions (some seventy pages and the key).
inline constexpr std::int32_t MaxQuestionsFeuille = 1000;
// "Une feuille d'exercices compte au plus 1000 questions."
std::string MessageTropDeQuestions();

struct QuestionFeuille {
    std::string question;  // as the questions file writes it
    std::string reponse;   // the answer alone
};

struct FeuilleExercices {
    std::string titre;
    std::string date;
    std::vector<std::string> selection;  // one line for each setting
    std::string graine;                  // "Graine : 7"
    std::string titreCorrige;
    std::vector<QuestionFeuille> questions;

    void Ajouter(const QuestionTiree& q) { questions.push_back({q.texte, q.reponse}); }
};

// "1er mars 2026", "15 décembre 2026".
std::string DateEnLettres(std::chrono::year_month_day date);

// The settings of the drill in words, one line each: the verbs, voices, moods, tenses, genders
// and sentence forms.
std::vector<std::string> SelectionEnMots(const ContexteExercice& contexte);

// The sheet without its questions, which the caller draws with a generator seeded by `graine`.
FeuilleExercices PreparerFeuille(const ContexteExercice& contexte, std::uint64_t graine,
                                 std::chrono::year_month_day date);

// The line of question `numero` (from 1) on the sheet, "3. aimer, …"; the key's line adds the
// answer as the answers file does.
std::string LigneQuestionFeuille(std::size_t numero, const QuestionFeuille& q);
std::string LigneCorrigeFeuille(std::size_t numero, const QuestionFeuille& q);
