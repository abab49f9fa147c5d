// Tessaro5's controller in WebAssembly for the page (and for node): the
// check, the element list and the simulation as tessaro5-cli gives them, the
// pictures of every view as RGBA pixels, and the run of the simulation
// window in slices, with its buttons, keys, status and changed picture.
//
//   import { ladeTessaro } from './tessaro5.mjs';
//   const t = await ladeTessaro();            // node: ladeTessaro({ wasmBinary })
//   const programme = [{ name: 'TEIL.NC5', text }, { name: 'UP1.NC6', bytes }];
//   t.check(programme)                         // {result, message, file, line, source}
//   t.simulate(programme, { size: 'medium' })  // ... machining_time_min, volumes, status
//   t.bild({ ansicht: 'top', schnitt: '12,5' })   // {breite, hoehe, rgba}
//   const lauf = t.lauf(programme);            // the window's run, a slice per frame:
//   lauf.scheibe({ ms: 12 }); lauf.bild(); lauf.leertaste(); ...
import TessaroKern from './tessaro5-kern.mjs';

const Groessen = ['tiny', 'medium', 'large', 'xxl'];
const Befehle = { check: 0, elements: 1, simulate: 2 };
// The order of Bedienaktion in Sitzung.h.
const Aktion = { leertaste: 0, enter: 1, esc: 2, m0Aufheben: 3, einzelsatz: 4, freigabe: 5, schieber: 6,
  schieberBereich: 7 };
const Standardgrenze = 10_000_000;  // interpreted blocks, as tessaro5-cli --max-blocks

export async function ladeTessaro(optionen = {}) {
  return new Tessaro(await TessaroKern(optionen));
}

// Without a size, the one the main program's setup block chose (large without a block).
function groesse(name) {
  if (name === undefined) return -1;
  const i = Groessen.indexOf(name);
  if (i < 0) throw new RangeError(`size: ${Groessen.join(', ')}`);
  return i;
}

export class Tessaro {
  constructor(kern) {
    this.kern = kern;
    this.sitzung = kern._tessaro_neu();
    this.laufend = null;
  }

  // The programs as texts or file bytes (Uint8Array); the first is the main program.
  check(programme, { nichtStreng = false } = {}) {
    return this.#befehl('check', programme, nichtStreng, 0)[0];
  }

  // Every element reaching the simulation, then the result object.
  elements(programme, { nichtStreng = false, maxBlocks = Standardgrenze } = {}) {
    const zeilen = this.#befehl('elements', programme, nichtStreng, maxBlocks);
    return { elemente: zeilen.slice(0, -1), ergebnis: zeilen[zeilen.length - 1] };
  }

  // At full speed; the result object of simulate --json (with the machining time and
  // the volumes of the part) and the status fields, the pictures from bild().
  simulate(programme, { nichtStreng = false, maxBlocks = Standardgrenze, size } = {}) {
    return this.#befehl('simulate', programme, nichtStreng, maxBlocks, size)[0];
  }

  // A view of the last run: ansicht oblique, below, top, front or side; schnitt
  // the section in mm from the blank's bottom, front or left face (top, front,
  // side only), as tessaro5-cli simulate --view/--section. {breite, hoehe, rgba}.
  bild({ ansicht = '', schnitt = '' } = {}) {
    const k = this.kern;
    const kopf = this.#mitTexten([String(ansicht), String(schnitt)],
      (a, s) => k._tessaro_ansicht(this.sitzung, a, s));
    if (!kopf) throw new RangeError(k.UTF8ToString(k._tessaro_meldung(this.sitzung)));
    return lesenBild(k, kopf);
  }

  // The run of the simulation window on the programs: a Lauf, or the result
  // object when it could not start (no blank, a block error at the start).
  lauf(programme, { nichtStreng = false, maxBlocks = 0, size } = {}) {
    this.#programme(programme);
    const k = this.kern;
    const antwort = JSON.parse(k.UTF8ToString(
      k._tessaro_lauf_beginnen(this.sitzung, nichtStreng ? 1 : 0, maxBlocks, groesse(size))));
    if (!antwort.gestartet) return antwort.ergebnis;
    this.laufend = new Lauf(this);
    return this.laufend;
  }

  #befehl(befehl, programme, nichtStreng, maxBlocks, size) {
    this.#programme(programme);
    const k = this.kern;
    const text = k.UTF8ToString(k._tessaro_befehl(this.sitzung, Befehle[befehl], nichtStreng ? 1 : 0,
      maxBlocks, groesse(size)));
    return text.split('\n').filter(Boolean).map((z) => JSON.parse(z));
  }

  #programme(programme) {
    const k = this.kern;
    k._tessaro_programme_leeren(this.sitzung);
    for (const { name, text, bytes } of programme) {
      const inhalt = bytes ?? new TextEncoder().encode(text);
      this.#mitBytes([new TextEncoder().encode(name), inhalt], (n, nl, b, bl) =>
        k._tessaro_programm(this.sitzung, n, nl, b, bl));
    }
  }

  // Calls fn(address, length, ...) with the byte arrays copied into the core's memory.
  #mitBytes(felder, fn) {
    const k = this.kern;
    const adressen = felder.map((f) => {
      const a = k._malloc(f.length + 1);
      k.HEAPU8.set(f, a);
      k.HEAPU8[a + f.length] = 0;
      return a;
    });
    try {
      return fn(...adressen.flatMap((a, i) => [a, felder[i].length]));
    } finally {
      adressen.forEach((a) => k._free(a));
    }
  }

  #mitTexten(texte, fn) {
    const felder = texte.map((t) => new TextEncoder().encode(t));
    return this.#mitBytes(felder, (...a) => fn(...a.filter((_, i) => i % 2 === 0)));
  }
}

function lesenBild(k, kopf) {
  const [breite, hoehe, x, y, w, h, adresse, laenge] = k.HEAP32.subarray(kopf >> 2, (kopf >> 2) + 8);
  return { breite, hoehe, x, y, w, h, rgba: new Uint8ClampedArray(k.HEAPU8.slice(adresse, adresse + laenge).buffer) };
}

// The run in the window: the page calls scheibe() (e.g. once per animation
// frame) until zustand().laeuft is false; in between it reads the status and
// the changed picture and passes on the person's buttons and keys.
export class Lauf {
  #tessaro;
  #begonnen = false;

  constructor(tessaro) {
    this.#tessaro = tessaro;
  }

  // Runs until `ms` milliseconds or `schritte` steps of the tool are used
  // (0: no bound), the run waits for the person, or it ends; then the state.
  scheibe({ ms = 12, schritte = 0 } = {}) {
    const k = this.#tessaro.kern, s = this.#tessaro.sitzung;
    if (k._tessaro_laeuft(s)) {
      k._tessaro_scheibe(s, ms, schritte);
      if (!this.#begonnen) {
        this.#begonnen = true;
        k._tessaro_lauf(s);
      } else {
        const wecken = k.wecken;
        k.wecken = null;
        wecken();
      }
    }
    return this.zustand();
  }

  // {laeuft, status, klaenge, schieber, bereich, ergebnis (at the end)}; the
  // sounds to play are handed out once.
  zustand() {
    const k = this.#tessaro.kern;
    return JSON.parse(k.UTF8ToString(k._tessaro_zustand(this.#tessaro.sitzung)));
  }

  // The drawing area as the window shows it; x, y, w, h and rgba are the part
  // changed since the last call (all of it the first time, w = 0 when nothing changed).
  bild() {
    const k = this.#tessaro.kern;
    return lesenBild(k, k._tessaro_laufbild(this.#tessaro.sitzung));
  }

  // ESC and the slices that finish the run (ESC again should the run not have begun yet).
  abbrechen() {
    let z = this.zustand();
    while (z.laeuft) {
      this.esc();
      z = this.scheibe({ ms: 1000 });
    }
    return z;
  }

  leertaste() { this.#bedienen('leertaste'); }
  enter() { this.#bedienen('enter'); }
  esc() { this.#bedienen('esc'); }
  m0Aufheben() { this.#bedienen('m0Aufheben'); }
  einzelsatz(an) { this.#bedienen('einzelsatz', an ? 1 : 0); }
  freigabe(an = true) { this.#bedienen('freigabe', an ? 1 : 0); }
  schieber(position) { this.#bedienen('schieber', position); }
  schieberBereich(pixel) { this.#bedienen('schieberBereich', pixel); }

  #bedienen(aktion, wert = 0) {
    const t = this.#tessaro;
    t.kern._tessaro_bedienen(t.sitzung, Aktion[aktion], wert);
  }
}
