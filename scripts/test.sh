#!/usr/bin/env bash
# Sets up and builds the project, then runs the whole test suite headless: every test of the
# main build, then the core and command-line tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
# Both builds treat warnings as errors; the set-up script's build reads this from the environment.
export CONJER_WERROR=ON
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)" </dev/null

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCONJER_GUI=OFF -DCONJER_BENCHMARKS=OFF \
    -DCONJER_SANITIZE=ON -DCONJER_WERROR=ON >/dev/null
cmake --build build-sanitize -j"$(nproc)"
ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)" </dev/null
