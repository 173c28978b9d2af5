#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) in
# ./build-fuzz and runs each for a bounded time, starting from its seed corpus and the inputs
# that once failed. Any finding fails the script; the input is left in build-fuzz/trouvailles/
# and belongs in fuzz/regressions/<target>/ once fixed.
#
#   scripts/fuzz.sh [seconds per target (45)] [targets...]
set -euo pipefail
cd "$(dirname "$0")/.."

secondes="${1:-45}"
shift || true
cibles=("$@")
((${#cibles[@]})) || cibles=(verbes modeles verbe_saisi questions echappement)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCONJER_FUZZ=ON \
    -DCONJER_WERROR="${CONJER_WERROR:-OFF}" >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${cibles[@]/#/fuzz_}"

trouvailles="$PWD/build-fuzz/trouvailles"
mkdir -p "$trouvailles"

# One target: a working corpus of its own (the seeds in the repository stay as they are), a
# bounded time, memory and time per input. A typed verb may be a name of 10,000 letters.
lancer() {
    local cible=$1
    local travail="build-fuzz/corpus/$cible"
    mkdir -p "$travail"
    cp -f "fuzz/corpus/$cible"/* "$travail"/
    if compgen -G "fuzz/regressions/$cible/*" >/dev/null; then
        cp -f "fuzz/regressions/$cible"/* "$travail"/
    fi
    "build-fuzz/fuzz/fuzz_$cible" -max_total_time="$secondes" -rss_limit_mb=2048 -timeout=10 \
        -max_len=12000 -print_final_stats=1 -artifact_prefix="$trouvailles/$cible-" \
        "$travail" >"build-fuzz/$cible.log" 2>&1
}

# As many targets at once as there are cores.
echec=0
pids=()
noms=()
for cible in "${cibles[@]}"; do
    lancer "$cible" &
    pids+=($!)
    noms+=("$cible")
    if ((${#pids[@]} >= $(nproc))); then
        wait "${pids[0]}" || echec=1
        pids=("${pids[@]:1}")
    fi
done
for pid in "${pids[@]}"; do wait "$pid" || echec=1; done

for cible in "${noms[@]}"; do
    journal="build-fuzz/$cible.log"
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$journal" | tail -1)
    echo "fuzz_$cible: ${executions:-?} entrées en ${secondes} s"
    if grep -qE '^(==[0-9]+== ?ERROR|SUMMARY: )' "$journal"; then
        echo "fuzz_$cible: TROUVAILLE" >&2
        grep -E 'Invariant violé|ERROR|SUMMARY|Test unit written' "$journal" >&2 || true
        echec=1
    fi
done
if ((echec)); then
    echo "Le fuzzing a trouvé des fautes : entrées dans $trouvailles" >&2
    exit 1
fi
echo "Fuzzing : aucune trouvaille (${noms[*]})"
