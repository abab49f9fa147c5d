// One element of the simulation queue, executed against the machine state,
// the workpiece and the status display.

#include <string>

#include "Simulationslauf.h"
#include "controller/Steuerung.h"
#include "controller/language/FehlerKatalog.h"

namespace tessaro {

namespace {
// Numbers 76 to 79 are the cycle calls whose defining block GAusfuehren shows in the status text.
bool IstZyklusaufruf(int n) { return n >= 76 && n <= 79; }
}  // namespace

// Returns true when one element was executed and the caller may go on. It returns false for a
// pending block error, which is first moved over to a run error, for a run error, for program end,
// or when the queue is empty and the correction produces no further element.
bool Simulationslauf::ElementAusfuehren() {
  Meldungen& m = st_.meldungen;
  if (m.SatzFehlerGesetzt()) {
    m.UebernimmSatzFehler();
    return false;
  }
  if (m.LaufFehlerGesetzt() || ProgEnde) return false;
  st_.ui.EreignisseVerarbeiten();
  Bahn& b = st_.bahn;
  // An empty queue is refilled through the correction first; only when that yields nothing does
  // the run stop here.
  if (b.Simulationsschlange.Leer() && !st_.korrektur.NaechstesMaschinenElement()) {
    // Producing the element can itself set a block error, so it is taken over as a run error
    // unless the program has already ended.
    if (!ProgEnde && m.SatzFehlerGesetzt()) m.UebernimmSatzFehler();
    return false;
  }
  // The head is taken out of the queue inside Ausfuehren, after it has run.
  Ausfuehren(b.Simulationsschlange.Kopf());
  return true;
}

void Simulationslauf::Ausfuehren(const TMaschinenElement& e) {
  if (beiElement) beiElement(e);
  // A stop ended by the person belongs to the line shown while waiting.
  ZeileAnzeigen(e);
  // The location is set before dispatching, so an error raised while executing names this
  // element's program and line.
  st_.meldungen.SetzeLaufOrt(e.Programm, e.Zeile);
  Statusanzeige& s = st_.status;
  // Only G numbers below 4, including the negative position and move numbers, show a target.
  if (e.Art == 'G' && e.Nummer < 4)
    s.ZeigeZiel(e);
  else
    s.ZeigeZielLeer();
  switch (e.Art) {
    case 'G':
      GAusfuehren(e);
      break;
    case 'M':
      MAusfuehren(e.Nummer);
      break;
    case 'T':
      Werkzeugwechsel(e.Nummer);
      break;
    case 'F':
    case 'S':
      st_.technologie.Ausfuehren(e);
      s.ZeigeTechnik();
      break;
    default:
      break;
  }
  letzteArt_ = e.Art;
  letzteNummer_ = e.Nummer;
  // The workpiece coordinates 1 to 3 of this element become the start point for the next removal.
  st_.abtrag.WkstStart = {e.WkstKoord[1], e.WkstKoord[2], e.WkstKoord[3]};
  s.Melden();
  st_.ui.EreignisseVerarbeiten();
  // An element that ended the program stays at the head of the queue.
  if (!ProgEnde) st_.bahn.Simulationsschlange.KopfEntfernen();
}

void Simulationslauf::GAusfuehren(const TMaschinenElement& e) {
  Statusanzeige& s = st_.status;
  Abtrag& a = st_.abtrag;
  const bool bewegen = !OhneWerkstueck;
  switch (e.Nummer) {
    // A position step changes no status text.
    case -1:
      if (bewegen) a.Position(e);
      return;
    case 0:
    case -2:
      s.daten.Bewegung = "  G0 ";
      if (bewegen) a.Gerade(e);
      return;
    case 1:
    case -3:
    case 2:
    case 3:
      // Without a workpiece, or when the feed check fails, a feed move changes neither the time
      // nor the status text, whereas G0 still shows its text.
      if (!bewegen || !st_.technologie.Vorschubpruefung()) return;
      s.ZeigeZeit();
      // Example: number -3 shows "  G1 " and runs as a straight line.
      s.daten.Bewegung = e.Nummer == 2 ? "  G2 " : e.Nummer == 3 ? "  G3 " : "  G1 ";
      if (e.Nummer == 2 || e.Nummer == 3)
        a.Bogen(e);
      else
        a.Gerade(e);
      return;
    case 4:
      // Adds the element's value to the machining time without moving the tool.
      a.Bearbeitungszeit += e.Wert;
      return;
    case 7:
      s.daten.Zyklus.clear();
      return;
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
      // When G53DrehungPruefen returns true, none of the following updates happen.
      if (st_.schwenken.G53DrehungPruefen(e)) return;
      // WkstKoord[1..3] become Verschiebung[4..6], the values Abtrag::Gerade compares with its
      // recorded swivel angles.
      if (e.Nummer == 15)
        for (int i = 1; i <= 3; ++i) st_.nullpunkte.Verschiebung[i + 3] = e.WkstKoord[i];
      if (e.Nummer <= 17) s.ZeigeKinematik();
      if (e.Nummer >= 18) a.Eilgang = e.Nummer == 19;
      // Makes the next straight move take the swivel path even when nothing else changed; Gerade
      // clears the flag again.
      a.SchwenkFolgt = true;
      return;
    case 40:
    case 41:
    case 42:
      s.daten.Korrektur = e.Nummer;
      return;
    case 90:
    case 91:
      s.daten.Inkremental = e.Nummer == 91;
      return;
    case 94:
    case 95:
    case 96:
    case 97:
      st_.technologie.Ausfuehren(e);
      s.ZeigeTechnik();
      return;
    default:
      break;
  }
  if (e.Nummer >= 50 && e.Nummer <= 59) s.ZeigeKinematik();
  if (IstZyklusaufruf(e.Nummer)) {
    // The call's marker names the block that defined the cycle.
    const int p = static_cast<int>(e.WkstKoord[4]), z = static_cast<int>(e.WkstKoord[5]);
    std::string text;
    // An index out of range leaves the text empty, so only the prefix is shown.
    if (p >= 0 && p < st_.ui.ProgrammAnzahl() && z >= 0 && z < st_.ui.ZeilenAnzahl(p))
      text = st_.ui.Zeile(p, z);
    s.daten.Zyklus = "Zyklus:   " + text;
  }
}

void Simulationslauf::MAusfuehren(int nummer) {
  switch (nummer) {
    case 0:
      if (!st_.ui.SimSichtbar()) return;  // nobody there to release the stop
      // Clears the single-step release, marks the stop as an M0 stop, halts the run and plays a
      // sound.
      EinzelFreigabe = false;
      M0Stop = true;
      BitBtn_HaltClick();
      st_.ui.Klang("Sounds\\bbppp.wav");
      return;
    case 2:
    case 30:
      ProgEnde = true;
      return;
    default:
      st_.technologie.MFunktion(nummer);
      st_.status.ZeigeTechnik();
  }
}

void Simulationslauf::Werkzeugwechsel(int nummer) {
  Technologie& t = st_.technologie;
  Statusanzeige& s = st_.status;
  s.ZeigeWerkzeugwechsel(true);
  if (!OhneWerkstueck) st_.abtrag.Werkzeugwechselfahrt();
  // The spindle is held at 0 and coolant switched off during the change; afterwards only the
  // spindle value is restored.
  const int spindel = t.Spindel;
  t.Spindel = 0;
  t.Kuehlung = false;
  s.daten.Werkzeug = " T" + std::to_string(nummer) + " ";
  if (t.Werkzeugwechsel(nummer)) {
    // Only a change that Technologie accepts adds time, rebuilds the tool and plays the sound.
    st_.abtrag.Bearbeitungszeit += 0.06;
    s.ZeigeTechnik();
    if (!OhneWerkstueck) st_.abtrag.WerkzeugBauen();
    // The sound plays only while the tempo slider is below 105.
    if (st_.tempo.Schieberposition < 105) st_.ui.Klang("Sounds\\klack.wav");
    s.ZeigeKinematik();
  }
  t.Spindel = spindel;
  s.ZeigeWerkzeugwechsel(false);
}

}  // namespace tessaro
