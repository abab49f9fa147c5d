#!/usr/bin/env bash
# The web edition against the native build, whole processes: the reference
# pocket simulated at size large (picture written), the check of a
# 100,000-block program, the pocket as STL and compared with itself as the
# sample solution, each through build/tessaro5-cli and through
# node build-web/tessaro5-cli.mjs; then the JavaScript interface (the
# asyncify build of the page) on the pocket, at once and in 12 ms slices.
# Median wall time and CPU time (user + system) of RUNS runs (default 5).
# Usage: bench/web.sh [BUILD_DIR] [WEB_BUILD_DIR]   (default build, build-web)
set -euo pipefail
cd "$(dirname "$0")/.."
bau=$(realpath "${1:-build}")
web=$(realpath "${2:-build-web}")
laeufe=${RUNS:-5}
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
python3 "${REFERENZTASCHE:-/work/shared/bench/reference_pocket.py}" "$ordner/TASCHE.NC5" >/dev/null
# Straight-line moves with feeds, parameters and formulas, as bench_syntaxpruefung checks them.
python3 - "$ordner/LANG.NC5" <<'PY'
import sys
p = ["N10 G90 G54", "P1=2.5", "P2=10"]
i = 0
while len(p) < 100000 - 1:
    p.append([f"N{20 + i} G0 X{i % 100} Y5 Z2", f"G1 Z-1.5 F{100 + i % 50}",
              f"G1 X=(P1*{i % 7}+P2) Y=P2", "P1=P1+0.5"][i % 4])
    i += 1
p.append("M30")
open(sys.argv[1], "w", newline="").write("\r\n".join(p) + "\r\n")
PY

# Median of the runs' wall and CPU seconds: "wall cpu".
messen() {
  for ((i = 0; i < laeufe; i++)); do
    /usr/bin/time -f "%e %U %S" "$@" 2>&1 >/dev/null | tail -1
  done | python3 -c '
import statistics, sys
r = [[float(x) for x in z.split()] for z in sys.stdin if z.strip()]
print("%.3f %.3f" % (statistics.median(w for w, u, s in r), statistics.median(u + s for w, u, s in r)))'
}

vergleich() {
  local name=$1 ziel=$2
  shift 2
  read -r nw nc < <(messen "$bau/tessaro5-cli" "$@")
  read -r ww wc < <(messen node "$web/tessaro5-cli.mjs" "$@")
  python3 -c '
import sys
n, z, nw, nc, ww, wc = sys.argv[1], sys.argv[2], *map(float, sys.argv[3:])
ziel = f" (Ziel <= {z})" if z != "-" else ""
print(f"{n:30} nativ {nw:6.3f} s (CPU {nc:6.3f} s)   node {ww:6.3f} s (CPU {wc:6.3f} s)   "
      f"{ww / nw:4.1f}x{ziel}, CPU {wc / nc:4.1f}x")' "$name" "$ziel" "$nw" "$nc" "$ww" "$wc"
}

echo "$(nproc) Kerne, Last $(cut -d' ' -f1-3 /proc/loadavg), $laeufe Läufe, node $(node --version)"
read -r bw bc < <(messen node -e 0)
echo "node ohne alles: $bw s (CPU $bc s)"
vergleich "Referenztasche large mit PNG" 2.5 simulate --size large --png "$ordner/t.png" "$ordner/TASCHE.NC5"
vergleich "Prüfung 100.000 Sätze" 2 check "$ordner/LANG.NC5"
vergleich "Referenztasche large als STL" - simulate --size large --stl "$ordner/t.stl" "$ordner/TASCHE.NC5"
vergleich "Vergleich large mit sich selbst" - compare --size large "$ordner/TASCHE.NC5" "$ordner/TASCHE.NC5"
node --input-type=module - "$web" "$ordner/TASCHE.NC5" <<'JS'
import { readFileSync } from 'node:fs';
const [web, datei] = process.argv.slice(2);
const { ladeTessaro } = await import(`${web}/tessaro5.mjs`);
const t = await ladeTessaro({ wasmBinary: readFileSync(`${web}/tessaro5-kern.wasm`) });
const p = [{ name: 'TASCHE.NC5', bytes: readFileSync(datei) }];
const median = (a) => a.sort((x, y) => x - y)[Math.floor(a.length / 2)];
const dauer = (fn) => { const t0 = performance.now(); fn(); return performance.now() - t0; };
const einmal = [], scheiben = [];
let anzahl = 0;
for (let i = 0; i < 5; ++i) {
  einmal.push(dauer(() => t.simulate(p, { size: 'large' })));
  scheiben.push(dauer(() => {
    const lauf = t.lauf(p, { size: 'large' });
    lauf.schieber(lauf.zustand().bereich);  // maximum speed
    anzahl = 0;
    let z;
    do {
      z = lauf.scheibe({ ms: 12 });
      lauf.bild();
      ++anzahl;
    } while (z.laeuft);
  }));
}
console.log(`JS-Schnittstelle (asyncify): Referenztasche large ${median(einmal).toFixed(0)} ms am Stück, ` +
  `${median(scheiben).toFixed(0)} ms in ${anzahl} Scheiben zu höchstens 12 ms, nach jeder das Bild (im selben Prozess, ohne Start)`);
JS
