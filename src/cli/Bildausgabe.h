#pragma once
// The picture of the finished part that `simulate --png` writes: the view and
// section plane asked for, composed as the window shows it after the run.

#include <optional>
#include <string>

#include "controller/simulation/Pixelpuffer.h"
#include "controller/simulation/Schnittansicht.h"

namespace tessaro {

class Steuerung;

struct Bildwunsch {
  std::string png;  // empty: no picture
  std::optional<Ansicht> ansicht;
  std::optional<double> schnitt;  // mm from the blank's bottom, front or left face
  std::string schnittText;        // as given, for messages
};

// The value of --png, --view (oblique, below, top, front, side) or --section
// (millimetres, decimal point or comma); false with a message when it is unusable.
bool BildoptionLesen(const std::string& option, const std::string& wert, Bildwunsch& w,
                     std::string& fehler);
// The options fit together; else a message.
bool BildwunschPruefen(const Bildwunsch& w, std::string& fehler);
// After the run: draws the view into `bild`. False with a message when the
// section lies outside the part or no blank was built.
bool BildZeichnen(Steuerung& st, const Bildwunsch& w, Pixelpuffer& bild, std::string& fehler);
// Draws the view and writes the file. False with a message as above or when
// the file cannot be written.
bool BildSchreiben(Steuerung& st, const Bildwunsch& w, std::string& fehler);

}  // namespace tessaro
