// The golden cases of tests/cases through tessaro5-cli on node, compared as
// the native test suite compares them; the pictures pixel for pixel with
// those of the native tessaro5-cli.
//   TESSARO_WEB=build-web TESSARO_CLI=build/tessaro5-cli node --test tests/web/
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { after, test } from 'node:test';

import { groesse, pixel } from './pixel.mjs';

const quellen = resolve(new URL('../..', import.meta.url).pathname);
const web = resolve(quellen, process.env.TESSARO_WEB ?? 'build-web');
const nodeCli = join(web, 'tessaro5-cli.mjs');
const nativeCli = resolve(quellen, process.env.TESSARO_CLI ?? 'build/tessaro5-cli');
const faelle = join(quellen, 'tests/cases');
const tmp = mkdtempSync(join(tmpdir(), 'tessaro5_web_'));
after(() => rmSync(tmp, { recursive: true, force: true }));

// As a teacher's script calls it: in the case's folder, the shell splitting the arguments.
function aufrufen(ordner, programm, argumente) {
  const r = spawnSync('sh', ['-c', `${programm} ${argumente} 2>&1`], { cwd: ordner, encoding: 'utf8' });
  return { text: r.stdout, exitcode: r.status };
}

const lesen = (datei) => readFileSync(datei, 'utf8');

for (const befehl of ['check', 'elements', 'simulate', 'compare']) {
  for (const fall of readdirSync(join(faelle, befehl)).sort()) {
    test(`${befehl} ${fall}`, () => {
      const ordner = join(faelle, befehl, fall);
      const a = aufrufen(ordner, `node '${nodeCli}'`, `${befehl} ${lesen(join(ordner, 'aufruf'))}`);
      assert.equal(a.text, lesen(join(ordner, 'erwartet')));
      assert.equal(a.exitcode, Number(lesen(join(ordner, 'exit'))));
    });
  }
}

for (const fall of readdirSync(join(faelle, 'bilder')).sort()) {
  const ordner = join(faelle, 'bilder', fall);
  for (const zeile of lesen(join(ordner, 'bilder')).split('\n').filter(Boolean)) {
    const [name, ...optionen] = zeile.split(' ');
    test(`bild ${fall} ${name}`, () => {
      const nativ = join(tmp, `${fall}_nativ_${name}`), wasm = join(tmp, `${fall}_wasm_${name}`);
      const argumente = (png) => `simulate ${optionen.join(' ')} --png '${png}' MAIN.NC5`;
      assert.equal(aufrufen(ordner, `'${nativeCli}'`, argumente(nativ)).exitcode, 0);
      const a = aufrufen(ordner, `node '${nodeCli}'`, argumente(wasm));
      assert.equal(a.exitcode, 0, a.text);
      assert.equal(groesse(wasm), groesse(nativ));
      assert.ok(pixel(wasm).equals(pixel(nativ)), `${name}: die Pixel weichen ab`);
    });
  }
}

// The part is made of voxel coordinates and their sizes, with no sines in between.
test('simulate --stl writes the native file byte for byte', () => {
  const ordner = join(quellen, 'examples');
  for (const name of readdirSync(ordner).filter((n) => n.endsWith('.NC5')).sort()) {
    const nativ = join(tmp, `${name}_nativ.stl`), wasm = join(tmp, `${name}_wasm.stl`);
    const argumente = (stl) => `simulate --size tiny --stl '${stl}' ${name}`;
    assert.equal(aufrufen(ordner, `'${nativeCli}'`, argumente(nativ)).exitcode, 0);
    const a = aufrufen(ordner, `node '${nodeCli}'`, argumente(wasm));
    assert.equal(a.exitcode, 0, a.text);
    assert.ok(readFileSync(wasm).equals(readFileSync(nativ)), `${name}: die STL-Dateien weichen ab`);
  }
});

test('the picture of compare --png is the native one pixel for pixel', () => {
  const ordner = join(faelle, 'compare', 'nacharbeit');
  for (const ansicht of ['oblique', 'top']) {
    const nativ = join(tmp, `vergleich_nativ_${ansicht}.png`), wasm = join(tmp, `vergleich_wasm_${ansicht}.png`);
    const argumente = (png) => `compare --size tiny --view ${ansicht} --png '${png}' MUSTER.NC5 OHNELOCH.NC5`;
    const n = aufrufen(ordner, `'${nativeCli}'`, argumente(nativ));
    const a = aufrufen(ordner, `node '${nodeCli}'`, argumente(wasm));
    assert.deepEqual(a, n);
    assert.equal(groesse(wasm), groesse(nativ));
    assert.ok(pixel(wasm).equals(pixel(nativ)), `${ansicht}: die Pixel weichen ab`);
  }
});

// Emscripten's C library starts with the umask 777: the careful writer would
// give new files no rights, and a second picture could not replace the first.
test('pictures are written with the rights native ones get, also over an older one', () => {
  const ordner = join(faelle, 'bilder', 'ringnut');
  const nativ = join(tmp, 'rechte_nativ.png'), wasm = join(tmp, 'rechte_wasm.png');
  for (const png of [wasm, wasm]) {
    const a = aufrufen(ordner, `node '${nodeCli}'`, `simulate --size tiny --png '${png}' MAIN.NC5`);
    assert.equal(a.exitcode, 0, a.text);
  }
  assert.equal(aufrufen(ordner, `'${nativeCli}'`, `simulate --size tiny --png '${nativ}' MAIN.NC5`).exitcode, 0);
  assert.equal(statSync(wasm).mode, statSync(nativ).mode);
  assert.ok(pixel(wasm).equals(pixel(nativ)));
});

test('report is left to the native program, with a usage error', () => {
  const a = aufrufen(join(quellen, 'examples'), `node '${nodeCli}'`, 'report --out /nonexistent .');
  assert.equal(a.exitcode, 2);
  assert.match(a.text, /nur im nativen tessaro5-cli/);
});
