#!/usr/bin/env bash
# Sets up and builds the project, checks the format of the sources, then runs the whole test
# suite headless: every test of the main build; the fuzz targets for a bounded time each
# (scripts/fuzz.sh); then the core and command-line tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer (the window tests run once, in the main build).
set -euo pipefail
cd "$(dirname "$0")/.."
# Every build treats warnings as errors; the set-up script's build reads this from the environment.
export CONJER_WERROR=ON
scripts/setup.sh
# Every source in the project's format (.clang-format): an unformatted file fails the run.
find bench cli core fuzz gui print tests \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format --dry-run --Werror
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)" </dev/null

scripts/fuzz.sh "${CONJER_FUZZ_SECONDS:-30}" </dev/null

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCONJER_GUI=OFF -DCONJER_BENCHMARKS=OFF \
    -DCONJER_SANITIZE=ON -DCONJER_WERROR=ON >/dev/null
cmake --build build-sanitize -j"$(nproc)"
# Leaks inside the platform's libraries (fontconfig, glib) are not ours to fix; every entry of
# the file names a library.
export LSAN_OPTIONS="suppressions=$PWD/tests/gui/lsan.supp:print_suppressions=0"
# The sweeps over every form of every verb ran in the main build; under the sanitizers they
# would take most of the run for code the other tests already go through.
balayages='^(Diagnostic\.NoFormOfTheEngineIsFaultedAgainstItself|FautesDesGroupes\.RightFormsStayRightAndWrongOnesAreExplained|LireQuestion\.ReadsBackEveryDrawnQuestion)$'
ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)" -E "$balayages" </dev/null
