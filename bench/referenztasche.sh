#!/usr/bin/env bash
# The reference pocket simulated headless at full speed with its picture
# written as PNG, whole process:
# wall time and peak memory per window size; then at the sizes large and xxl
# without and with `--stl` (median wall and CPU time of five runs) and the
# size of the STL file.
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
median() { sort -n | sed -n 3p; }
for groesse in large xxl; do
  for art in ohne mit; do
    stl=()
    [ "$art" = mit ] && stl=(--stl "$ordner/TASCHE.stl")
    : >"$ordner/zeiten"
    for lauf in 1 2 3 4 5; do
      /usr/bin/time -a -o "$ordner/zeiten" -f "%e %U %S" \
        "$bau/tessaro5-cli" simulate --size "$groesse" "${stl[@]}" "$ordner/TASCHE.NC5" >/dev/null
    done
    echo "$groesse $art --stl: wall $(awk '{print $1}' "$ordner/zeiten" | median) s," \
      "cpu $(awk '{print $2 + $3}' "$ordner/zeiten" | median) s"
  done
  echo "$groesse STL: $(stat -c %s "$ordner/TASCHE.stl") bytes"
done
