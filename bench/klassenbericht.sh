#!/usr/bin/env bash
# The class report of 30 learners, each handing in a copy of every example,
# at size medium with one worker per core: wall time of the whole command.
# Usage: bench/klassenbericht.sh [BUILD_DIR]   (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
bau=$(realpath "${1:-build}")
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
for n in $(seq -w 1 30); do
  mkdir "$ordner/schueler$n"
  cp examples/*.NC5 examples/*.NC6 "$ordner/schueler$n/"
done
echo "$(nproc) Kerne, $(ls "$ordner"/*/*.NC5 | wc -l) Hauptprogramme"
for lauf in 1 2 3; do
  rm -rf "$ordner/bericht"
  /usr/bin/time -f "lauf $lauf: %e s Wandzeit, %U s + %S s Rechenzeit" "$bau/tessaro5-cli" report --size medium "$ordner" | tail -1
done
