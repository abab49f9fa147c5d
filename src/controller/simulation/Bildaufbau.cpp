/*
 * Keeps the simulation pictures in step with the voxel field. A state records whether the front or
 * the full oblique picture is due. Werkzeugspur collects the screen extent the tool swept since
 * the last redraw, so a run redraws only that rectangle. NachWerkstueckbau and NachVergleich mark
 * work as due, Neuzeichnen and Aktualisieren do it, and Ebenen and Zusammensetzen hand the chosen
 * view's layers to the window. Drawing calls first check Bereit, so nothing is drawn while the
 * picture sizes do not match the field.
 */
#include "Bildaufbau.h"

#include <algorithm>

#include "controller/Steuerung.h"

namespace tessaro {

namespace {
// Removal and edge colouring reach a voxel beyond the tool's own projection.
constexpr int Saum = 2;
}  // namespace

void Werkzeugspur::Setzen(const std::array<int, 3>& pos) {
  // Integer division truncates towards zero, so the position (10, 6, 4) gives column 13 and height
  // 7.
  spalteMin = spalteMax = pos[0] + pos[1] / 2;
  hoeheMin = hoeheMax = pos[2] + pos[1] / 2;
}

void Werkzeugspur::Erweitern(const std::array<int, 3>& pos) {
  // An empty trace starts at this point instead of widening empty bounds.
  if (Leer()) return Setzen(pos);
  const int spalte = pos[0] + pos[1] / 2, hoehe = pos[2] + pos[1] / 2;
  spalteMin = std::min(spalteMin, spalte);
  spalteMax = std::max(spalteMax, spalte);
  hoeheMin = std::min(hoeheMin, hoehe);
  hoeheMax = std::max(hoeheMax, hoehe);
}

Bildaufbau::Bildaufbau(Steuerung& st) : schraeg(st.voxelfeld), schnitt(st.voxelfeld), st_(st) {}

void Bildaufbau::NachWerkstueckbau() {
  schraeg.Neu();
  const Fensterlayout& l = st_.werkstueck.Fenster();
  ZeichenBild.Anlegen(l.ZeichenBreite(), l.ZeichenHoehe(), Hintergrund);
  Schmutzrechteck = {};
  stand_ = Stand::VornFaellig;
  ansicht_ = Ansicht::Schraeg;
  mitWerkzeug_ = true;
}

void Bildaufbau::NachVergleich() {
  schraeg.Neu();
  Schmutzrechteck = {};
  stand_ = Stand::GanzFaellig;
}

bool Bildaufbau::Bereit() const {
  const Voxelfeld& f = st_.voxelfeld;
  const Pixelpuffer& b = schraeg.WerkstueckBild;
  // The workpiece picture has to be exactly two pixels wider and higher than BildBreite ×
  // BildHoehe.
  return f.Angelegt() && b.Breite() == f.BildBreite + 2 && b.Hoehe() == f.BildHoehe + 2;
}

Bildbereich Bildaufbau::Neuzeichenbereich() const {
  const KartenRahmen& r = st_.werkzeugraster.SchneidenKarten.karten[0].rahmen;
  const int aMin = r.Leer() ? 0 : r.minX, aMax = r.Leer() ? 0 : r.maxX;
  const int bMin = r.Leer() ? 0 : r.minY, bMax = r.Leer() ? 0 : r.maxY;
  const Werkzeugspur& s = Schmutzrechteck;
  const int h = st_.voxelfeld.BildHoehe;
  // Heights become rows counted from the top, so the maxima give the top row. BildHoehe 200,
  // heights 50..60 and frame Y −5..10 give rows 128 to 157, with Saum already included.
  return {s.spalteMin + aMin - Saum, s.spalteMax + aMax + Saum, h - s.hoeheMax - bMax - Saum,
          h - s.hoeheMin - bMin + Saum};
}

void Bildaufbau::WerkzeugZeigen() {
  werkzeug.Aufbauen(st_.werkzeugraster.SchneidenKarten.karten[0], st_.abtrag.WkzPos, st_.voxelfeld,
                    schraeg.TiefeVorn);
  achsen.Aktualisieren();
}

void Bildaufbau::Neuzeichnen() {
  if (!Bereit()) return;
  // A partial redraw happens only when the pictures are current and the tool moved; otherwise the
  // due work runs.
  if (stand_ == Stand::Aktuell && !Schmutzrechteck.Leer())
    schraeg.BildNeuTeil(Neuzeichenbereich());
  else
    Aktualisieren();
  stand_ = Stand::Aktuell;
  // The next swept rectangle starts at the present tool position.
  Schmutzrechteck.Setzen(st_.abtrag.WkzPos);
  WerkzeugZeigen();
  st_.ui.SimNeuzeichnen(false);
}

void Bildaufbau::NeuzeichnenGanz() {
  if (Bereit()) {
    stand_ = Stand::GanzFaellig;
    ansicht_ = Ansicht::Schraeg;
    mitWerkzeug_ = true;
    // A hidden window keeps the full picture due for the next Aktualisieren, and the repaint is
    // requested either way.
    if (st_.ui.SimSichtbar()) Aktualisieren();
  }
  st_.ui.SimNeuzeichnen(true);
}

void Bildaufbau::Aktualisieren() {
  if (!Bereit()) return;
  if (stand_ == Stand::VornFaellig) schraeg.BildVorn();
  if (stand_ == Stand::GanzFaellig) schraeg.BildNeuGanz();
  stand_ = Stand::Aktuell;
  Schmutzrechteck.Setzen(st_.abtrag.WkzPos);
  WerkzeugZeigen();
}

void Bildaufbau::ZeigeAnsicht(Ansicht ansicht, std::optional<int> p) {
  if (!Bereit()) return;
  Aktualisieren();
  ansicht_ = ansicht;
  mitWerkzeug_ = false;
  if (ansicht == Ansicht::Schraeg) {
    schraeg.BildNeuGanz();
  } else if (ansicht == Ansicht::Unten) {
    schraeg.BildHinten();
  } else {
    // The section position is clamped to 0..SchnittMax, and a negative maximum gives 0.
    if (p) p = std::clamp(*p, 0, std::max(schnitt.SchnittMax(ansicht), 0));
    schnitt.Zeichnen(ansicht, p ? &*p : nullptr, st_.werkstueck.Fenster(), ZeichenBild);
  }
}

std::vector<Bildebene> Bildaufbau::Ebenen() {
  Aktualisieren();
  const Voxelfeld& f = st_.voxelfeld;
  // The window shows the drawing area at (Rand, Rand), so Rand is subtracted from the window
  // positions.
  const int links = f.BildLinks - Rand, oben = f.BildOben - Rand;
  switch (ansicht_) {
    case Ansicht::Schraeg:
      if (!mitWerkzeug_) return {{&schraeg.WerkstueckBild, links, oben, false}};
      return {{&schraeg.WerkstueckBild, links, oben, false},
              {&werkzeug.WerkzeugBild, werkzeug.Links - Rand, werkzeug.Oben - Rand, false},
              {&achsen.AchsenBild, Achsensymbol::Links(f) - Rand, Achsensymbol::Oben(f) - Rand,
               false}};
    case Ansicht::Unten:
      return {{&schraeg.HintenBild, links, oben, false}};
    default:
      return {{&ZeichenBild, 0, 0, true}};
  }
}

void Bildaufbau::Zusammensetzen(Pixelpuffer& ziel) {
  const std::vector<Bildebene> ebenen = Ebenen();
  // Layers go on bottom first over the background, opaque ones copied and the others blended by
  // alpha.
  ziel.Anlegen(ZeichenBild.Breite(), ZeichenBild.Hoehe(), Hintergrund);
  for (const Bildebene& e : ebenen) {
    if (e.deckend)
      ziel.Deckend(*e.bild, e.links, e.oben);
    else
      ziel.Mischen(*e.bild, e.links, e.oben);
  }
}

}  // namespace tessaro
