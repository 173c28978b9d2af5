// What a printed worksheet holds: the pupils' pages (the teacher's title, the line for the pupil's
// name, class and date, what the questions ask in plain words, the numbered questions) and the
// key (the date, the drill settings in full, the seed that draws the sheet again, the numbered
// answers), drawn as the drill files draw them. The layout on the page belongs to the front-ends.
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

// The title of a sheet whose teacher gave none.
inline constexpr std::string_view TitreFeuilleParDefaut = "Exercices de conjugaison";

// What a sheet is printed with: the questions and their key, the questions alone, the key alone.
enum class PartiesFeuille { QuestionsEtCorrige, SansCorrige, CorrigeSeul };

struct FeuilleExercices {
    std::string titre;
    std::vector<std::string> eleve;      // "Nom", "Classe", "Date": what the pupil fills in
    std::vector<std::string> consignes;  // what the questions ask, in the pupils' words
    std::string date;                    // on the key
    std::vector<std::string> selection;  // on the key: one line for each setting
    std::string graine;                  // on the key: "Graine : 7"
    std::string titreCorrige;
    PartiesFeuille parties = PartiesFeuille::QuestionsEtCorrige;
    std::vector<QuestionFeuille> questions;

    void Ajouter(const QuestionTiree& q) { questions.push_back({q.texte, q.reponse}); }
};

// "1er mars 2026", "15 décembre 2026".
std::string DateEnLettres(std::chrono::year_month_day date);

// The settings of the drill in words, one line each: the verbs, voices, moods, tenses, genders
// and sentence forms.
std::vector<std::string> SelectionEnMots(const ContexteExercice& contexte);

// The settings in the pupils' words, one line each, no technical term: the verbs, the tenses
// asked ("Temps : présent, imparfait…"), then the voices and the kinds of sentences only when
// they are not the active voice and the affirmative alone.
std::vector<std::string> SelectionPourEleves(const ContexteExercice& contexte);

// The sheet without its questions, which the caller draws with a generator seeded by `graine`.
// A title empty or made of spaces is the default one; it is kept on one line.
FeuilleExercices PreparerFeuille(const ContexteExercice& contexte, std::uint64_t graine,
                                 std::chrono::year_month_day date, std::string_view titre = {});

// The line of question `numero` (from 1) on the sheet, "3. aimer, …"; the key's line adds the
// answer as the answers file does.
std::string LigneQuestionFeuille(std::size_t numero, const QuestionFeuille& q);
std::string LigneCorrigeFeuille(std::size_t numero, const QuestionFeuille& q);
