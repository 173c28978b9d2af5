#!/usr/bin/env bash
# Makes the README's screenshots from the real windows: builds the capture program of the window
# tests, runs it on Qt's offscreen platform (a 1920 x 1080 screen, where the windows take their
# design sizes; a fixed seed for the drill; a year of practice drawn from that seed for the
# progress window) and writes docs/tableau.png, docs/exercice.png, docs/diagnostic.png,
# docs/exercice_en.png, docs/progres.png, docs/accueil.png (the first start) and docs/bilan.png
# (the summary of a drill); then the drill again on a screen of twice the density, scaled by Qt
# (QT_SCALE_FACTOR=2), as docs/exercice_x2.png.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh captures
mkdir -p docs
CONJER_CAPTURES="$PWD/docs" \
    QT_QPA_PLATFORM="offscreen:configfile=$PWD/tests/gui/ecran_captures.json" \
    build/tests/gui/captures -silent </dev/null
CONJER_CAPTURES="$PWD/docs" QT_SCALE_FACTOR=2 \
    QT_QPA_PLATFORM="offscreen:configfile=$PWD/tests/gui/ecran_captures_x2.json" \
    build/tests/gui/captures -silent </dev/null
echo "docs/tableau.png docs/exercice.png docs/exercice_en.png docs/diagnostic.png docs/progres.png docs/accueil.png docs/bilan.png docs/exercice_x2.png"
