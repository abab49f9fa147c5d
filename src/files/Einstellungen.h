#pragma once
// The per-user settings: editor font, window rectangles and the recent files.

#include <array>
#include <string>

namespace tessaro {

inline constexpr const char* EinstellungenDateiName = "Tessaro5.tsr";
inline constexpr const char* EinstellungenAbschnitt = "Editor_Font";
inline constexpr int LetzteDateienAnzahl = 6;

struct Fensterlage {
  int Top, Height, Left, Width;
};

struct Einstellungen {
  // Editor font; Color and Style as the form stored them (colour 0x00BBGGRR,
  // style bits bold 1, italic 2, underline 4, strike-out 8).
  std::string Name = "Arial";
  int CharSet = 1;
  int Color = 0;
  int Size = 12;
  int Style = 0;
  Fensterlage haupt{50, 500, 20, 820};
  Fensterlage simulation{121, 800, 200, 1030};
  std::array<std::string, LetzteDateienAnzahl> lFile;  // slot 1 first, most recent

  // Puts the path in slot 1; an older entry of the same path is dropped.
  void LetzteDateiHinzufuegen(const std::string& pfad);
  // Removes slot k (1 to 6); the later slots move up.
  void LetzteDateiEntfernen(int k);
};

// Applies the keys found in the text; a missing key or a value that is not a
// sensible number keeps the value held.
void EinstellungenLesen(const std::string& text, Einstellungen& e);

// All keys in their fixed order, lines ended by CR LF.
std::string EinstellungenSchreiben(Einstellungen e);

}  // namespace tessaro
