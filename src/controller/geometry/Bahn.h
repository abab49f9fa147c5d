#pragma once
// Path state of a run: the element under construction, the modal target, the
// four queues and the transfers between them.

#include <array>
#include <cstdint>
#include <string_view>

#include "AlteWegKoor.h"
#include "Bahnelement.h"
#include "Schlange.h"

namespace tessaro {

class Steuerung;

// A value that would reach the simulation as infinite or undefined.
inline constexpr std::string_view NichtBerechenbar =
    "Koordinatenwert ist zu groß oder nicht berechenbar.";

class Bahn {
 public:
  explicit Bahn(Steuerung& st) : st_(st) {}

  void Zuruecksetzen();  // modal state at the start of a run
  void SchlangenLeeren();
  // After a zero-point or swivel block: X and Y a little off the old target.
  void ZielwerteAnheben();

  void ElementAusgeben();
  bool NaechstesElement();
  bool Vorauslesen();
  void Uebergeben(bool entfernen = true);
  // A run error located at the block of an element in a later stage.
  void LaufFehlerAm(const TBahnElement& e, std::string_view text);

  // Target resolution and the motion-type G words.
  void Zielbehandlung();
  void Zielpunkt();
  void Polar();
  void Bogen();

  TBahnElement AktElement;
  std::array<double, 6> Zielwerte{};  // 1 X, 2 Y, 3 Z, 4 D, 5 AS
  T_alteWegKoor alteWegKoor;
  bool AbsolutModus = true;
  bool SpiegelX = false, SpiegelY = false;
  bool MassstabAktiv = false;
  double Massstab = 1.0;
  int MassstabEbene = 1;
  double LaengenKorrektur = 0.0;
  double G60Radius = 0.0;
  double Vorschub = 0.0, Drehzahl = 0.0;  // modal F and S
  bool ProgEnde = false;
  int WinkelZaehler = 0;  // blocks with only an AS address in a row
  std::array<double, 4> LetzterKonturpunkt{};  // KonturStart of the next contour element
  std::array<double, 4> LetzterAusgegebenerPunkt{};  // X, Y, Z of the element emitted last

  // Headless runs cannot be stopped by hand: blocks interpreted before
  // message 53 ends the run; 0 for no limit.
  std::int64_t SatzGrenze = 0;

  Schlange<TBahnElement> Satzschlange, Konturschlange, Korrekturschlange;
  Schlange<TMaschinenElement> Simulationsschlange;

 private:
  void Verweilen();
  void Vollkreis(double cx, double cy);
  void MittelpunktAusRadius(double r, double halb, bool uhrzeiger, bool fall9, double& cx,
                            double& cy);
  bool RadienPruefen(double cx, double cy);
  void Werkzeugwinkel();

  std::int64_t satzZaehler_ = 0;

  Steuerung& st_;
};

}  // namespace tessaro
