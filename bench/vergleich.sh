#!/usr/bin/env bash
# The comparison with a sample solution, whole process: the reference pocket
# against a variant 1 mm deeper, beside one simulate of the pocket, at sizes
# large and xxl (wall time, CPU time, peak memory); then the class report of
# 30 programs (pocket and deeper pocket by turns) with the pocket as sample
# solution at size medium, one worker per core.
# Usage: bench/vergleich.sh [BUILD_DIR]   (default build); REFERENZTASCHE
# names the generator of the pocket program.
set -euo pipefail
cd "$(dirname "$0")/.."
bau=$(realpath "${1:-build}")
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
python3 "${REFERENZTASCHE:-/work/shared/bench/reference_pocket.py}" "$ordner/TASCHE.NC5" >/dev/null
# The last level 1 mm deeper: the floor of the pocket.
sed 's/Z-10\.000/Z-11.000/' "$ordner/TASCHE.NC5" >"$ordner/TIEF.NC5"
messen() {
  /usr/bin/time -f "$1: %e s Wandzeit, %U s + %S s Rechenzeit, %M KB" "${@:2}" >/dev/null 2>"$ordner/zeit" || true
  tail -1 "$ordner/zeit"
}
for groesse in large xxl; do
  for lauf in 1 2 3; do
    messen "$groesse simulate lauf $lauf" "$bau/tessaro5-cli" simulate --size "$groesse" \
      --png "$ordner/s.png" "$ordner/TASCHE.NC5"
    messen "$groesse compare  lauf $lauf" "$bau/tessaro5-cli" compare --size "$groesse" \
      --png "$ordner/c.png" "$ordner/TASCHE.NC5" "$ordner/TIEF.NC5"
  done
done
mkdir "$ordner/klasse"
for n in $(seq -w 1 30); do
  if ((10#$n % 2)); then cp "$ordner/TASCHE.NC5" "$ordner/klasse/S$n.NC5"; else cp "$ordner/TIEF.NC5" "$ordner/klasse/S$n.NC5"; fi
done
echo "$(nproc) Kerne, 30 Programme"
for lauf in 1 2 3; do
  rm -rf "$ordner/klasse/bericht"
  messen "report --reference lauf $lauf" "$bau/tessaro5-cli" report --size medium \
    --reference "$ordner/TASCHE.NC5" "$ordner/klasse"
done
