#pragma once
// The four sizes of the simulation window and the layout numbers that decide
// its drawing area. The window and the headless front end both take them from
// here, so a picture made headless has the scale the window shows.

#include <string>

namespace tessaro {

enum class Fenstergroesse { Winzig, Mittel, Gross, XXL };

struct Fensterlayout {
  int breite = 1030, hoehe = 768;  // client area
  int rechtsBreite = 0;            // right status column
  int untenHoehe = 0;              // bottom bar
  bool kompakt = false;            // the compact arrangement of small windows

  int ZeichenBreite() const { return breite - rechtsBreite - 5; }
  int ZeichenHoehe() const { return hoehe - untenHoehe - 5; }
  // The space the oblique image of the blank may take.
  int FlaecheBreite() const { return ZeichenBreite() / 2; }
  int FlaecheHoehe() const { return 3 * ZeichenHoehe() / 4; }
};

// The screen size only matters for XXL; headless runs pass 1920 x 1080.
Fensterlayout LayoutFuer(Fenstergroesse groesse, int bildschirmBreite = 1920,
                         int bildschirmHoehe = 1080);
// The arrangement for a client area of the given size.
Fensterlayout LayoutAusMass(int breite, int hoehe);
// The window before any size has been chosen.
Fensterlayout StandardLayout();

// The captions of the size choice, and the command-line names tiny, medium, large, xxl.
const std::string& GroessenText(Fenstergroesse groesse);
bool GroesseAusName(const std::string& name, Fenstergroesse& groesse);
const char* GroessenName(Fenstergroesse groesse);

}  // namespace tessaro
