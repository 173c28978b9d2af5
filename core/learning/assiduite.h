// The learner's regularity: the days in a row with at least one answer (the streak) and the
// answers of the day against a daily goal. Days are local calendar dates, as the record dates its
// answers; the clock is the caller's.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>
#include <vector>

// The answers a day that the daily goal asks for, unless the learner sets another.
inline constexpr int ObjectifParDefaut = 20;
inline constexpr int ObjectifMaximal = 1000;

struct Assiduite {
    int serie = 0;       // days in a row with answers, up to today or, before today's first
                         // answer, up to yesterday
    int aujourdhui = 0;  // answers given today
    bool operator==(const Assiduite&) const = default;
};

// The days in a row among `jours` (the days with answers, in any order, repeats allowed) that
// end on `aujourdhui`, or on the day before when `aujourdhui` has no answer yet. Days after
// `aujourdhui` (a clock that was ahead) are not counted.
int SerieDeJours(std::vector<std::chrono::sys_days> jours, std::chrono::sys_days aujourdhui);

// The day of a "YYYY-MM-DD" date; none for another text or a date that does not exist.
std::optional<std::chrono::sys_days> JourDeLaDate(std::string_view date);
