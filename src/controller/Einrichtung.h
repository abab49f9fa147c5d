#pragma once
// The machine setup of the active main program. It exists once; the setup
// block of a program file, the dialogs and the simulation all work on it.

#include <array>
#include <string>
#include <vector>

#include "simulation/Fenstergroessen.h"

namespace tessaro {

struct DialektEinstellungen {
  std::string KommentarZeichen = ";%{";
  std::string ParameterZeichen = "P";
  std::string KlammerAuf = "(";
  std::string KlammerZu = ")";
  bool StrengPAL = true;  // CheckBoxStrengPAL
};

struct Rohteil {
  int RohForm = 0;  // 0 block, 1..3 tube upright, across, along Y
  std::string Mass1 = "120", Mass2 = "100", Mass3 = "80";
  std::vector<std::array<std::string, 3>> Aussenkontur;  // title row included
  bool MitAussenkontur = false;
  // Length along the tube axis when the contour was last edited; not stored in the file.
  double KonturHoehe = 100;
};

struct Maschinenkinematik {
  int KinematikIndex = 3;  // "TBA"
  bool AInvers = false;
  bool BInvers = false;
  bool BCVertauscht = false;
};

constexpr int WerkzeugSpalten = 13;
using Werkzeugzeile = std::array<std::string, WerkzeugSpalten>;
constexpr int NullpunktZellenAnzahl = 40;  // 5 rows x 8 columns, header row first

struct Einrichtung {
  Rohteil rohteil;
  std::array<std::string, 3> Wechselpunkt{"-100", "100", "100"};  // relative to G53, as typed
  std::array<std::string, NullpunktZellenAnzahl> NullpunktZellen;
  DialektEinstellungen dialekt;
  Maschinenkinematik kinematik;
  bool KollisionAn = true;
  int Kollisionsfeinheit = 7;  // 1 "fein" .. 30 "grob": every how many steps a test runs
  Fenstergroesse SimFenster = Fenstergroesse::Gross;
  bool WkzDlgVorSimulation = false;  // open the workpiece dialog before every simulation
  std::vector<Werkzeugzeile> Werkzeugtabelle;  // row = tool number, row 0 = titles

  Einrichtung();  // the dialogs' defaults
};

// Value of a setup text cell as typed ("10,5" or "10.5"); 0 when empty or not a number.
double Zellwert(const std::string& text);

}  // namespace tessaro
