#!/usr/bin/env bash
# Installs what is missing, builds the program if anything changed, then starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh conjer
exec build/gui/conjer "$@"
