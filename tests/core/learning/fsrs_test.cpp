#include "learning/fsrs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using fsrs::Grade;
using fsrs::MemoryState;

// One line of the reference table written by fixtures/generer_fsrs.mjs with ts-fsrs.
struct ReferenceCase {
    int line;
    std::string kind;
    std::vector<std::string> fields;
};

std::vector<ReferenceCase> ReadReference() {
    std::ifstream file(CONJER_FSRS_FIXTURE);
    std::vector<ReferenceCase> cases;
    std::string text;
    for (int line = 1; std::getline(file, text); ++line) {
        if (text.empty() || text[0] == '#') continue;
        std::istringstream fields(text);
        ReferenceCase c{line, {}, {}};
        std::getline(fields, c.kind, '\t');
        for (std::string field; std::getline(fields, field, '\t');) c.fields.push_back(field);
        cases.push_back(c);
    }
    return cases;
}

double Number(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    EXPECT_TRUE(!text.empty() && *end == '\0') << "not a number: " << text;
    return value;
}

std::optional<MemoryState> State(const std::string& stability, const std::string& difficulty) {
    if (stability == "-") return std::nullopt;
    return MemoryState{Number(stability), Number(difficulty)};
}

Grade GradeOf(const std::string& text) { return static_cast<Grade>(Number(text)); }

// Relative, but with a denominator of at least 0.01: the reference rounds to 8 decimals, and one
// unit of the 8th decimal on a tiny value must stay within the tolerance.
double Deviation(double actual, double expected) {
    return std::abs(actual - expected) / (std::abs(expected) + 1e-2);
}
constexpr double kTolerance = 1e-6;

TEST(Fsrs, MatchesTheReferenceImplementation) {
    const std::vector<ReferenceCase> cases = ReadReference();
    std::map<std::string, int> counts;
    std::map<std::string, double> maxDeviation;
    const auto check = [&](const ReferenceCase& c, const char* what, double actual,
                           const std::string& expected) {
        const double deviation = Deviation(actual, Number(expected));
        maxDeviation[c.kind] = std::max(maxDeviation[c.kind], deviation);
        EXPECT_LE(deviation, kTolerance) << "line " << c.line << " (" << c.kind << "), " << what
                                         << ": " << actual << " instead of " << expected;
    };
    for (const ReferenceCase& c : cases) {
        const auto& f = c.fields;
        ++counts[c.kind];
        if (c.kind == "etat" && f.size() == 6) {
            const MemoryState next =
                fsrs::NextState(State(f[0], f[1]), Number(f[2]), GradeOf(f[3]));
            check(c, "stability", next.stability, f[4]);
            check(c, "difficulty", next.difficulty, f[5]);
        } else if (c.kind == "rappel" && f.size() == 3) {
            check(c, "retrievability", fsrs::Retrievability({Number(f[0]), 5.0}, Number(f[1])),
                  f[2]);
        } else if (c.kind == "intervalle" && f.size() == 3) {
            check(c, "interval", fsrs::NextIntervalDays(Number(f[0]), Number(f[1])), f[2]);
        } else if (c.kind == "planifie" && f.size() == 6) {
            check(c, "scheduled days",
                  fsrs::ScheduledDays(State(f[0], f[1]), Number(f[2]), GradeOf(f[3]), Number(f[4])),
                  f[5]);
        } else {
            ADD_FAILURE() << "line " << c.line << ": unexpected " << c.kind << " with " << f.size()
                          << " fields";
        }
    }
    // A missing or truncated table must not pass as an empty one.
    EXPECT_GE(counts["etat"], 500);
    EXPECT_GE(counts["rappel"], 60);
    EXPECT_GE(counts["intervalle"], 60);
    EXPECT_GE(counts["planifie"], 200);
    for (const auto& [kind, deviation] : maxDeviation) {
        RecordProperty("max_deviation_" + kind, std::to_string(deviation));
        std::printf("max deviation %s: %.3g\n", kind.c_str(), deviation);
    }
}

TEST(Fsrs, RetrievabilityIsNinetyPercentAfterOneStability) {
    for (const double s : {0.5, 2.3065, 40.0, 3650.0}) {
        EXPECT_NEAR(fsrs::Retrievability({s, 5.0}, s), 0.9, 1e-8) << s;
        EXPECT_DOUBLE_EQ(fsrs::Retrievability({s, 5.0}, 0.0), 1.0) << s;
        EXPECT_DOUBLE_EQ(fsrs::NextIntervalDays(std::max(s, 1.0), 0.9),
                         std::round(std::max(s, 1.0)))
            << s;
    }
}

TEST(Fsrs, SameDayAnswersAreReviewsAtFullRecall) {
    const MemoryState state{12.5, 4.0};
    for (const Grade g : {Grade::Hard, Grade::Good, Grade::Easy}) {
        EXPECT_DOUBLE_EQ(fsrs::NextState(state, 0.0, g).stability, state.stability);
    }
    EXPECT_LT(fsrs::NextState(state, 0.0, Grade::Again).stability, state.stability);
}

struct BadInput {
    const char* what;
    std::optional<MemoryState> state;
    double elapsed;
    std::optional<MemoryState> sameAs;
    double sameElapsed;
};

TEST(Fsrs, BadInputsAreMendedNotPropagated) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    const MemoryState ok{7.0, 5.0};
    const BadInput cases[] = {
        {"negative elapsed days", ok, -3.0, ok, 0.0},
        {"NaN elapsed days", ok, nan, ok, 0.0},
        {"NaN stability", MemoryState{nan, 5.0}, 4.0, std::nullopt, 0.0},
        {"infinite difficulty", MemoryState{7.0, inf}, 4.0, std::nullopt, 0.0},
        {"zero state", MemoryState{0.0, 0.0}, 4.0, std::nullopt, 0.0},
        {"stability too small", MemoryState{-1.0, 5.0}, 4.0, MemoryState{fsrs::kMinStability, 5.0},
         4.0},
        {"stability too large", MemoryState{1e9, 5.0}, 4.0, MemoryState{fsrs::kMaxStability, 5.0},
         4.0},
        {"difficulty too small", MemoryState{7.0, 0.2}, 4.0, MemoryState{7.0, 1.0}, 4.0},
        {"difficulty too large", MemoryState{7.0, 11.0}, 4.0, MemoryState{7.0, 10.0}, 4.0},
    };
    for (const BadInput& c : cases) {
        for (const Grade g : {Grade::Again, Grade::Hard, Grade::Good, Grade::Easy}) {
            const MemoryState got = fsrs::NextState(c.state, c.elapsed, g);
            const MemoryState want = fsrs::NextState(c.sameAs, c.sameElapsed, g);
            EXPECT_EQ(got.stability, want.stability) << c.what;
            EXPECT_EQ(got.difficulty, want.difficulty) << c.what;
            EXPECT_TRUE(std::isfinite(got.stability) && std::isfinite(got.difficulty)) << c.what;
        }
    }
    EXPECT_EQ(fsrs::NextIntervalDays(nan, 0.9), 1.0);
    EXPECT_EQ(fsrs::NextIntervalDays(inf, 0.9), fsrs::kMaxIntervalDays);
    EXPECT_EQ(fsrs::NextIntervalDays(-5.0, 0.9), 1.0);
    EXPECT_EQ(fsrs::NextIntervalDays(100.0, nan), fsrs::NextIntervalDays(100.0, 0.9));
    EXPECT_EQ(fsrs::NextIntervalDays(100.0, 2.0), fsrs::NextIntervalDays(100.0, 1.0));
    EXPECT_EQ(fsrs::NextIntervalDays(100.0, 1.0), 1.0);
    EXPECT_EQ(fsrs::NextIntervalDays(100.0, -1.0), fsrs::NextIntervalDays(100.0, 0.01));
    EXPECT_EQ(fsrs::NextIntervalDays(1.0, 0.01), fsrs::kMaxIntervalDays);
    EXPECT_EQ(fsrs::Retrievability({nan, 5.0}, 1.0),
              fsrs::Retrievability({fsrs::kMinStability, 5.0}, 1.0));
    EXPECT_EQ(fsrs::Retrievability({0.0, 5.0}, 0.0), 1.0);
    EXPECT_EQ(fsrs::Retrievability({7.0, 5.0}, nan), 1.0);
    EXPECT_EQ(fsrs::ScheduledDays(ok, 3.0, static_cast<Grade>(9), 0.9),
              fsrs::ScheduledDays(ok, 3.0, Grade::Easy, 0.9));
}

}  // namespace
