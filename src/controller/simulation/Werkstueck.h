#pragma once
// Builds the voxel blank from the setup's Rohteil: the scale and the image
// extents for the drawing area, then the block or tube with its coloured faces.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Fenstergroessen.h"
#include "Materialbits.h"
#include "Teilnetz.h"

namespace tessaro {

class Steuerung;

// Volumes in cubic millimetres.
struct Teilvolumen {
  double teil = 0;        // the material left
  double abgetragen = 0;  // what the run took off the blank
};

// One layer of a tube's outer contour: diameter in voxels and a tint.
struct Konturlage {
  int durchmesser = 0;
  int toenung = 0;
};

class Werkstueck {
 public:
  explicit Werkstueck(Steuerung& st) : st_(st) {}

  // The window's layout decides the drawing area and so the scale.
  void SetzeFenster(const Fensterlayout& layout);
  const Fensterlayout& Fenster() const { return fenster_; }

  // Scale, extents, the blank. Returns false when no blank could be built (or
  // the tool change point is no number); the reason is then set as a run error.
  bool BaueWerkstueck();

  // The material of the part as it stands now: the blank's, with the columns
  // cleared since read back from the grid.
  Materialbits Teilbits() const;
  Teilvolumen Volumen() const;
  // The surface of the part (Teilnetz.h).
  Teilnetz Netz(bool mitFarben) const;

  // Konturschicht of the last tube build with a contour: entry i = layer i (1..top).
  const std::vector<Konturlage>& Konturschicht() const { return kontur_; }

 private:
  friend class Rohteilbau;
  bool Abmessungen(std::int64_t& x, std::int64_t& y, std::int64_t& z);
  std::int64_t Zehntel(const std::string& mass);

  Steuerung& st_;
  Fensterlayout fenster_ = StandardLayout();
  std::vector<Konturlage> kontur_;
  std::int64_t mass_[3] = {0, 0, 0};  // the three dimensions in tenths of a millimetre
  Materialbits rohteil_;              // the material of the blank as built
  double rohteilVolumen_ = 0;
};

}  // namespace tessaro
