// The JavaScript interface of the web edition (build-web/tessaro5.mjs) in node:
// the same results and pictures as the native tessaro5-cli, and the run of the
// simulation window in slices with its buttons and keys.
//   TESSARO_WEB=build-web TESSARO_CLI=build/tessaro5-cli node --test tests/web/
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, dirname, join, resolve } from 'node:path';
import { after, test } from 'node:test';

import { pixel } from './pixel.mjs';

const quellen = resolve(new URL('../..', import.meta.url).pathname);
const web = resolve(quellen, process.env.TESSARO_WEB ?? 'build-web');
const nativeCli = resolve(quellen, process.env.TESSARO_CLI ?? 'build/tessaro5-cli');
const faelle = join(quellen, 'tests/cases');
const tmp = mkdtempSync(join(tmpdir(), 'tessaro5_js_'));
after(() => rmSync(tmp, { recursive: true, force: true }));

const { ladeTessaro } = await import(join(web, 'tessaro5.mjs'));
const wasmBinary = readFileSync(join(web, 'tessaro5-kern.wasm'));
// A core of its own for every test, so a run left waiting by one does not block the next.
const neu = () => ladeTessaro({ wasmBinary });

// The files as a page has them open: the named ones, then the folder's other subprograms.
function programme(ordner, dateien) {
  const p = dateien.map((d) => ({ name: d, bytes: readFileSync(join(ordner, d)) }));
  const haupt = dirname(join(ordner, dateien[0]));
  for (const d of readdirSync(haupt).filter((n) => n.endsWith('.NC6')).sort())
    if (!p.some((q) => basename(q.name) === d)) p.push({ name: join(dirname(dateien[0]), d), bytes: readFileSync(join(haupt, d)) });
  return p;
}

function nativJson(ordner, argumente) {
  const r = spawnSync(nativeCli, argumente, { cwd: ordner, encoding: 'utf8' });
  return r.stdout.split('\n').filter(Boolean).map((z) => JSON.parse(z));
}

// The options of a golden case's call as the interface takes them.
function optionen(woerter) {
  const o = { dateien: [] };
  for (let i = 0; i < woerter.length; ++i) {
    const w = woerter[i];
    if (w === '--json') continue;
    else if (w === '--no-strict') o.nichtStreng = true;
    else if (w === '--max-blocks') o.maxBlocks = Number(woerter[++i]);
    else if (w === '--size') o.size = woerter[++i];
    else if (w.startsWith('--')) return null;
    else o.dateien.push(w);
  }
  return o.dateien.length ? o : null;
}

function ohneStatus({ status, ...rest }) {
  assert.equal(typeof status, 'object');
  return rest;
}

// Numbers from sines and cosines may differ in their last bit: glibc's libm
// computes them natively, musl's in WebAssembly. Texts and whole numbers must be equal.
function gleich(ist, soll, text) {
  if (typeof soll === 'number' && typeof ist === 'number' && !Number.isInteger(soll))
    return assert.ok(Math.abs(ist - soll) <= 1e-12 * Math.max(1, Math.abs(soll)), `${text}: ${ist} statt ${soll}`);
  if (typeof soll !== 'object' || soll === null) return assert.equal(ist, soll, text);
  assert.deepEqual(Object.keys(ist ?? {}), Object.keys(soll), text);
  for (const k of Object.keys(soll)) gleich(ist[k], soll[k], `${text}.${k}`);
}

test('check, elements and simulate give what tessaro5-cli --json gives', async () => {
  const t = await neu();
  let verglichen = 0;
  for (const befehl of ['check', 'elements', 'simulate']) {
    for (const fall of readdirSync(join(faelle, befehl)).sort()) {
      const ordner = join(faelle, befehl, fall);
      const woerter = readFileSync(join(ordner, 'aufruf'), 'utf8').trim().split(/\s+/);
      const o = optionen(woerter);
      if (!o || Number(readFileSync(join(ordner, 'exit'), 'utf8')) > 1) continue;
      const soll = nativJson(ordner, [befehl, '--json', ...woerter.filter((w) => w !== '--json')]);
      const p = programme(ordner, o.dateien);
      if (befehl === 'check') gleich([t.check(p, o)], soll, fall);
      if (befehl === 'simulate') gleich([ohneStatus(t.simulate(p, o))], soll, fall);
      if (befehl === 'elements') {
        const { elemente, ergebnis } = t.elements(p, o);
        gleich([...elemente, ergebnis], soll, fall);
      }
      ++verglichen;
    }
  }
  assert.ok(verglichen >= 20, `nur ${verglichen} Fälle verglichen`);
});

test('the views and sections are the native pictures pixel for pixel', async () => {
  const t = await neu();
  for (const fall of readdirSync(join(faelle, 'bilder')).sort()) {
    const ordner = join(faelle, 'bilder', fall);
    for (const zeile of readFileSync(join(ordner, 'bilder'), 'utf8').split('\n').filter(Boolean)) {
      const [name, ...w] = zeile.split(' ');
      const wert = (o) => (w.includes(o) ? w[w.indexOf(o) + 1] : '');
      const png = join(tmp, `${fall}_${name}`);
      assert.equal(spawnSync(nativeCli, ['simulate', ...w, '--png', png, 'MAIN.NC5'], { cwd: ordner }).status, 0);
      assert.equal(t.simulate(programme(ordner, ['MAIN.NC5']), { size: wert('--size') }).result, 'ok');
      const b = t.bild({ ansicht: wert('--view'), schnitt: wert('--section') });
      assert.ok(Buffer.from(b.rgba.buffer).equals(pixel(png)), `${fall} ${name}`);
    }
  }
  assert.throws(() => t.bild({ ansicht: 'top', schnitt: '500' }), /außerhalb des Werkstücks/);
  assert.throws(() => t.bild({ ansicht: 'vorn' }), /--view braucht/);
});

const beispiel = (name) => programme(join(quellen, 'examples'), [name]);
const grenzenlos = { ms: 1e9 };

// Runs slices of n steps until the run ends; every changed part of the
// picture is put into `flaeche`, which then shows what the page shows.
function bisZumEnde(lauf, n = 500) {
  let z, flaeche = null, scheiben = 0;
  do {
    z = lauf.scheibe({ ...grenzenlos, schritte: n });
    const b = lauf.bild();
    flaeche ??= new Uint8Array(b.breite * b.hoehe * 4);
    for (let r = 0; r < b.h; ++r)
      flaeche.set(b.rgba.subarray(r * b.w * 4, (r + 1) * b.w * 4), ((b.y + r) * b.breite + b.x) * 4);
    ++scheiben;
  } while (z.laeuft);
  return { z, flaeche, scheiben };
}

test('a run in slices ends as the simulation does, its pictures add up to the native one', async () => {
  const t = await neu();
  const png = join(tmp, 'kontur.png');
  assert.equal(spawnSync(nativeCli, ['simulate', '--size', 'medium', '--png', png, 'KONTUR.NC5'],
    { cwd: join(quellen, 'examples') }).status, 0);
  const soll = ohneStatus(t.simulate(beispiel('KONTUR.NC5'), { size: 'medium' }));
  const lauf = t.lauf(beispiel('KONTUR.NC5'), { size: 'medium' });
  lauf.schieberBereich(267);
  lauf.schieber(89);  // "optimal" less 4: a picture after every step
  const { z, flaeche, scheiben } = bisZumEnde(lauf, 100);
  assert.ok(scheiben > 5, `${scheiben} Scheiben`);
  assert.deepEqual(z.ergebnis, soll);
  assert.equal(z.status.Ende, 'fertig');
  assert.deepEqual(z.klaenge.slice(-1), ['Sounds\\Ding1.wav']);
  assert.ok(Buffer.from(flaeche).equals(pixel(png)), 'das Bild am Ende');
  assert.equal(lauf.bild().w, 0, 'nichts mehr geändert');
});

// The run hands control back wherever the core handles events (tool steps,
// jumps, look-ahead of the compensation, cycles): slices of a few steps
// through every example end as the run at once does.
test('every example run in slices of seven steps ends as the run at once', async () => {
  const t = await neu();
  const beispiele = readdirSync(join(quellen, 'examples')).filter((n) => n.endsWith('.NC5')).sort();
  assert.ok(beispiele.length >= 7);
  for (const name of beispiele) {
    const soll = ohneStatus(t.simulate(beispiel(name), { size: 'tiny' }));
    const lauf = t.lauf(beispiel(name), { size: 'tiny' });
    lauf.schieber(267);  // maximum speed: the steps are what is counted
    let z, scheiben = 0;
    do {
      z = lauf.scheibe({ ...grenzenlos, schritte: 7 });
      ++scheiben;
    } while (z.laeuft);
    gleich(z.ergebnis, soll, name);
    assert.ok(scheiben > 20, `${name}: ${scheiben} Scheiben`);
  }
});

test('space pauses the run until pressed again, and nothing moves meanwhile', async () => {
  const t = await neu();
  const lauf = t.lauf(beispiel('TASCHE.NC5'), { size: 'medium' });
  lauf.scheibe({ ...grenzenlos, schritte: 300 });
  lauf.bild();
  lauf.leertaste();
  const angehalten = lauf.scheibe({ ...grenzenlos, schritte: 300 });
  assert.equal(angehalten.laeuft, true);
  assert.equal(angehalten.status.Pausiert, true);
  lauf.bild();
  for (let i = 0; i < 3; ++i) {
    assert.deepEqual(lauf.scheibe({ ...grenzenlos, schritte: 300 }).status, angehalten.status);
    assert.equal(lauf.bild().w, 0);
  }
  lauf.leertaste();
  const weiter = lauf.scheibe({ ...grenzenlos, schritte: 300 });
  assert.equal(weiter.status.Pausiert, false);
  assert.ok(lauf.bild().w > 0, 'das Werkzeug fährt weiter');
  assert.equal(bisZumEnde(lauf).z.ergebnis.result, 'ok');
});

test('single block waits before every new line until Enter releases it', async () => {
  const t = await neu();
  const soll = t.simulate(beispiel('KONTUR.NC5'), { size: 'tiny' });
  const lauf = t.lauf(beispiel('KONTUR.NC5'), { size: 'tiny' });
  lauf.einzelsatz(true);
  const zeilen = [];
  let z = lauf.scheibe(grenzenlos);
  while (z.laeuft) {
    assert.equal(z.status.Einzelsatz, true);
    // Waiting: more slices do not leave the line.
    assert.equal(lauf.scheibe(grenzenlos).status.ZeileNummer, z.status.ZeileNummer);
    zeilen.push(z.status.ZeileNummer);
    lauf.enter();
    z = lauf.scheibe(grenzenlos);
  }
  assert.ok(zeilen.length > 10, `${zeilen.length} Zeilen`);
  assert.equal(new Set(zeilen).size, zeilen.length, 'jede Freigabe eine neue Zeile');
  assert.deepEqual(z.ergebnis, ohneStatus(soll));
});

const mitM0 = () => {
  const text = readFileSync(join(quellen, 'examples', 'KONTUR.NC5'), 'latin1');
  assert.ok(text.includes('\r\nN110 G0 Z50'));
  return [{ name: 'M0.NC5', bytes: Buffer.from(text.replace('\r\nN110 G0 Z50', '\r\nN105 M0\r\nN110 G0 Z50'), 'latin1') }];
};

function bisM0(lauf) {
  let z;
  do z = lauf.scheibe({ ...grenzenlos, schritte: 1000 });
  while (z.laeuft && !z.status.M0Stop);
  return z;
}

test('an M0 stop waits for "aufheben"; ESC there ends the run with message 145', async () => {
  const t = await neu();
  const lauf = t.lauf(mitM0(), { size: 'tiny' });
  assert.equal(bisM0(lauf).status.M0Stop, true);
  assert.equal(lauf.scheibe(grenzenlos).status.M0Stop, true);
  lauf.m0Aufheben();
  assert.equal(bisZumEnde(lauf).z.ergebnis.result, 'ok');

  const abgebrochen = t.lauf(mitM0(), { size: 'tiny' });
  bisM0(abgebrochen);
  abgebrochen.esc();
  const z = bisZumEnde(abgebrochen).z;
  assert.equal(z.ergebnis.result, 'error');
  assert.equal(z.ergebnis.message, 'Simulation mit ESC abgebrochen.');
});

test('ESC while running stops the run, which is reported as no success', async () => {
  const t = await neu();
  const lauf = t.lauf(beispiel('TASCHE.NC5'), { size: 'tiny' });
  lauf.scheibe({ ...grenzenlos, schritte: 200 });
  assert.equal(t.check(beispiel('TASCHE.NC5')).message, 'Eine Simulation läuft: erst beenden (ESC).');
  const z = lauf.abbrechen();
  assert.equal(z.status.Ende, 'abbruch');
  assert.deepEqual([z.ergebnis.result, z.ergebnis.message], ['error', 'Simulation abgebrochen!']);
  assert.ok(z.ergebnis.machining_time_min > 0, 'die Zeit bis zum Abbruch');
  assert.equal(t.check(beispiel('TASCHE.NC5')).result, 'ok');
});

test('the slider sets the speed as in the window, within its range', async () => {
  const t = await neu();
  const lauf = t.lauf(beispiel('TASCHE.NC5'), { size: 'tiny' });
  lauf.schieberBereich(300);
  assert.equal(lauf.zustand().schieber, 0, 'the range alone moves nothing');
  lauf.schieber(1000);
  assert.deepEqual([lauf.zustand().schieber, lauf.zustand().bereich], [300, 300]);
  lauf.schieberBereich(200);
  assert.deepEqual([lauf.zustand().schieber, lauf.zustand().bereich], [200, 200]);
  lauf.schieber(-5);
  assert.equal(lauf.zustand().schieber, 0);
  lauf.abbrechen();
});

test('one session runs small, large and small blanks as fresh command lines do', async () => {
  const t = await neu();
  for (const size of ['tiny', 'large', 'tiny', 'medium']) {
    const soll = nativJson(join(quellen, 'examples'), ['simulate', '--json', '--size', size, 'TASCHEN.NC5']);
    gleich([ohneStatus(t.simulate(beispiel('TASCHEN.NC5'), { size }))], soll, size);
  }
});

test('without a size the setup block chooses it, as tessaro5-cli without --size', async () => {
  const t = await neu();
  const ordner = join(faelle, 'report', 'groessen');  // its setup block asks for size tiny
  const png = join(tmp, 'winzig.png');
  const soll = nativJson(ordner, ['simulate', '--json', '--png', png, 'WINZIG.NC5']);
  gleich([ohneStatus(t.simulate(programme(ordner, ['WINZIG.NC5'])))], soll, 'simulate');
  assert.ok(Buffer.from(t.bild().rgba.buffer).equals(pixel(png)), 'simulate');
  const { z, flaeche } = bisZumEnde(t.lauf(programme(ordner, ['WINZIG.NC5'])));
  gleich([z.ergebnis], soll, 'lauf');
  assert.ok(Buffer.from(flaeche).equals(pixel(png)), 'lauf');
});
