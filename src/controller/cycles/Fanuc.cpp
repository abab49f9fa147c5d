// The HAAS/Fanuc drilling cycles outside strict PAL: G74, G81, G83 and G84
// drill at once and again after every motion block until G80.

#include "Zyklen.h"
#include "Zyklusrahmen.h"
#include "controller/Steuerung.h"
#include "controller/language/FehlerKatalog.h"
#include "controller/simulation/Werkzeugtabelle.h"

namespace tessaro {

void Zyklen::FanucBohren() {
  Bahn& b = st_.bahn;
  Meldungen& m = st_.meldungen;
  std::string& satz = st_.interpreter.SatzText;
  Zyklusleser p(st_, satz);
  const int g = st_.interpreter.AktG;
  FanucZyklus& f = fanuc_;
  f.aktiv = true;
  f.programm = st_.speicher.AktProgramm();
  f.zeile = st_.speicher.AktZeile();
  f.start = b.Zielwerte[3];
  double r = 0.0;
  if (p.Reell("R", r))
    f.r = b.AbsolutModus ? r : f.start + r;
  else
    f.r = f.start + 1.0;
  f.vorschub = b.Vorschub;
  // The hole is drilled where the tool stands; positions belong to the next blocks.
  const bool wegbefehle = p.Da("X") || p.Da("Y") || p.Da("L");
  b.Zielbehandlung();
  f.tiefe = b.Zielwerte[3];
  double ohneWirkung = 0.0;
  p.Reell("Q", ohneWirkung);
  p.Reell("I", ohneWirkung);
  if (wegbefehle) m.MeldeFehler(Katalog(161));
  if (f.r < f.tiefe) m.MeldeFehler(Katalog(162));

  const double x = b.Zielwerte[1], y = b.Zielwerte[2];
  double vorschub = 0.0;
  zyklus::Bewegung(b, 0, x, y, f.r);
  if (p.Reell("F", vorschub)) zyklus::Vorschubwert(b, vorschub);
  zyklus::Bewegung(b, 1, x, y, f.tiefe);
  zyklus::Vorschubwert(b, f.vorschub);
  if (g == 84 && st_.pruefung.SimPhase &&
      WerkzeugTypName(st_.technologie.werkzeug.WkzTypIndex) != "Gewindebohrer")
    m.MeldeFehler(Katalog(113));
  zyklus::Bewegung(b, 0, x, y, f.start);
  b.Zielwerte[3] = f.start;
  p.Reell("S", ohneWirkung);
  // Words left over are reported by the interpreter; the hint explains why.
  if (satz.size() > 1 && !m.SatzFehlerGesetzt()) m.Vormerken(Katalog(154));
}

void Zyklen::FanucNachBewegung(const std::string& satzVorher) {
  std::string& satz = st_.interpreter.SatzText;
  if (!st_.scanner.HatAdresse("L", satz)) {
    // The defining block runs once more where this block ended.
    st_.speicher.RahmenAnlegen(fanuc_.programm, 1, fanuc_.zeile, fanuc_.zeile);
    return;
  }
  int l = 0;
  Zyklusleser(st_, satz).Ganz("L", l);
  std::string kopie = satzVorher;
  Zyklusleser p(st_, kopie);
  double dx = 0.0, dy = 0.0, dz = 0.0;
  p.Reell("X", dx);
  p.Reell("Y", dy);
  p.Reell("Z", dz);
  ablauf_ = FanucWiederholung(dx, dy, dz, l);
  ablauf_.Weiter();
}

Zyklusablauf Zyklen::FanucWiederholung(double dx, double dy, double dz, int l) {
  Bahn& b = st_.bahn;
  auto& ziel = b.Zielwerte;
  const double x0 = ziel[1], y0 = ziel[2], z0 = ziel[3];
  const FanucZyklus f = fanuc_;
  for (std::int64_t k = 1; k <= l; k = NaechsterSchritt(k, l)) {
    const double n = static_cast<double>(k);
    ziel[1] = x0 + n * dx;
    ziel[2] = y0 + n * dy;
    ziel[3] = z0 + n * dz;
    zyklus::Bewegung(b, 0, ziel[1], ziel[2], ziel[3]);
    zyklus::Bewegung(b, 0, ziel[1], ziel[2], f.r);
    zyklus::Bewegung(b, 1, ziel[1], ziel[2], f.tiefe);
    zyklus::Bewegung(b, 0, ziel[1], ziel[2], f.start);
    co_await Pause;
  }
}

}  // namespace tessaro
