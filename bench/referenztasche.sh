#!/usr/bin/env bash
# The reference pocket simulated headless at full speed with its picture
# written as PNG, whole process:
# wall time and peak memory per window size.
# Usage: bench/referenztasche.sh [BUILD_DIR]   (default build); REFERENZTASCHE
# names the generator of the pocket program.
set -euo pipefail
cd "$(dirname "$0")/.."
bau=${1:-build}
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
python3 "${REFERENZTASCHE:-/work/shared/bench/reference_pocket.py}" "$ordner/TASCHE.NC5" >/dev/null
for groesse in tiny medium large xxl; do
  for lauf in 1 2 3; do
    /usr/bin/time -f "$groesse lauf $lauf: %e s, %M KB" \
      "$bau/tessaro5-cli" simulate --size "$groesse" --png "$ordner/TASCHE.png" "$ordner/TASCHE.NC5" >/dev/null
  done
done
