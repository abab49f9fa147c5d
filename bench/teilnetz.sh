#!/usr/bin/env bash
# The reference pocket simulated headless with and without `--stl`, whole
# process: wall and CPU time (median of five runs) and the size of the STL
# file, at the window sizes large and xxl.
# Usage: bench/teilnetz.sh [BUILD_DIR]   (default build); REFERENZTASCHE
# names the generator of the pocket program.
set -euo pipefail
cd "$(dirname "$0")/.."
bau=${1:-build}
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
python3 "${REFERENZTASCHE:-/work/shared/bench/reference_pocket.py}" "$ordner/TASCHE.NC5" >/dev/null
median() { sort -n | sed -n 3p; }
for groesse in large xxl; do
  for art in ohne stl; do
    stl=()
    [ "$art" = stl ] && stl=(--stl "$ordner/TASCHE.stl")
    : >"$ordner/zeiten"
    for lauf in 1 2 3 4 5; do
      /usr/bin/time -a -o "$ordner/zeiten" -f "%e %U %S" \
        "$bau/tessaro5-cli" simulate --size "$groesse" "${stl[@]}" "$ordner/TASCHE.NC5" >/dev/null
    done
    wand=$(awk '{print $1}' "$ordner/zeiten" | median)
    cpu=$(awk '{print $2 + $3}' "$ordner/zeiten" | median)
    echo "$groesse $art: wall ${wand} s, cpu ${cpu} s"
  done
  echo "$groesse STL: $(stat -c %s "$ordner/TASCHE.stl") bytes"
done
