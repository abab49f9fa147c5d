#pragma once
// The pictures of the simulation and how the window puts them together: the
// oblique workpiece with the tool and the axis symbol, the view from below,
// and the orthographic views with a section plane. The core draws them into
// its own pixel buffers; a window only wraps and shows them.
//
// Pictures are drawn only when someone looks: during a run at the pace the
// speed setting asks for when the window is visible; otherwise the work
// waits until a picture is asked for (Aktualisieren), and is the same then.

#include <array>
#include <optional>
#include <vector>

#include "Achsensymbol.h"
#include "Pixelpuffer.h"
#include "Schnittansicht.h"
#include "Schraegansicht.h"
#include "Werkzeugbild.h"

namespace tessaro {

class Steuerung;

// The screen columns (x + y div 2) and heights (z + y div 2) the tool has
// had since the last redraw.
struct Werkzeugspur {
  int spalteMin = 1, spalteMax = 0, hoeheMin = 1, hoeheMax = 0;
  bool Leer() const { return spalteMin > spalteMax; }
  void Setzen(const std::array<int, 3>& pos);
  void Erweitern(const std::array<int, 3>& pos);
};

// One picture of the view shown and its top left corner in the drawing area.
struct Bildebene {
  const Pixelpuffer* bild;
  int links, oben;
  bool deckend;  // replaces what lies below instead of blending by alpha
};

class Bildaufbau {
 public:
  explicit Bildaufbau(Steuerung& st);

  // A new blank: caches reset, pictures sized for it and the window; the front picture is due.
  void NachWerkstueckbau();
  // Material was put back into the field (the comparison picture): the caches
  // start again and the full picture is due.
  void NachVergleich();
  // Every step of the tool widens the rectangle the next redraw covers.
  void Schritt(const std::array<int, 3>& pos) { Schmutzrechteck.Erweitern(pos); }
  // During a run: the swept rectangle and the tool, then the window repaints.
  void Neuzeichnen();
  // At the end of a run: the full redraw, the oblique picture with the tool.
  void NeuzeichnenGanz();
  // Does the drawing that is due, so that the buffers show the present state.
  void Aktualisieren();
  // A blank is built and the pictures have its size (a failed build may have
  // changed the extents since).
  bool Bereit() const;

  // A view button (without section) or a section scroll bar at position p
  // (0..Schnittansicht::SchnittMax). Ansicht::Schraeg is the oblique picture without the tool.
  void ZeigeAnsicht(Ansicht ansicht, std::optional<int> schnitt = std::nullopt);
  Ansicht GezeigteAnsicht() const { return ansicht_; }
  // The pictures of the view shown, bottom first, over the background of the
  // drawing area; the window paints them as they stand.
  std::vector<Bildebene> Ebenen();
  // The drawing area as the window paints it for the view shown.
  void Zusammensetzen(Pixelpuffer& ziel);

  Schraegansicht schraeg;
  Schnittansicht schnitt;
  Werkzeugbild werkzeug;
  Achsensymbol achsen;
  // The drawing area (window minus right column and bottom bar); the
  // orthographic views are drawn into it. The window shows it at (Rand, Rand).
  Pixelpuffer ZeichenBild;
  static constexpr int Rand = 2;
  Werkzeugspur Schmutzrechteck;

 private:
  enum class Stand { Aktuell, VornFaellig, GanzFaellig };
  Bildbereich Neuzeichenbereich() const;
  void WerkzeugZeigen();

  Steuerung& st_;
  Stand stand_ = Stand::Aktuell;
  Ansicht ansicht_ = Ansicht::Schraeg;
  bool mitWerkzeug_ = true;
};

}  // namespace tessaro
