/*
 * Traces one level of the slot outline that Nutkontur.h describes, and reads and checks the words
 * the slot cycles share. NutVorbereiten runs before any move: it yields the tool radius rt, the
 * roughing half width hw that the caller turns into the u offsets, and the depth levels that drive
 * the caller's loop.
 */
#include "Nutkontur.h"

#include "Taschenbahn.h"
#include "Zyklusrahmen.h"
#include "controller/Steuerung.h"
#include "controller/language/FehlerKatalog.h"

namespace tessaro {

void Nutkontur::Fraesen(Taschenbahn& tb, int von, double z) const {
  const Punkt e = ende[von], u0 = u[von], f = ende[1 - von], u1 = u[1 - von];
  auto seitlich = [&](int g, double x, double y) {
    if (g == 1)
      tb.Gerade(x, y, z);
    else
      tb.Bogen(g, x, y, z, mitte.x, mitte.y);
  };
  // The entry and exit half circles lie on one circle about halb with radius |u0|/2, so the tool
  // meets the wall at e + u0, leaves it at that same point and ends back at the end's centre.
  const Punkt halb{e.x + u0.x / 2, e.y + u0.y / 2};
  tb.Bogen(sinn, e.x + u0.x, e.y + u0.y, z, halb.x, halb.y);
  tb.Bogen(sinn, e.x - u0.x, e.y - u0.y, z, e.x, e.y);
  seitlich(seite[von], f.x + u1.x, f.y + u1.y);
  tb.Bogen(sinn, f.x - u1.x, f.y - u1.y, z, f.x, f.y);
  seitlich(seite[1 - von], e.x + u0.x, e.y + u0.y);
  tb.Bogen(sinn, e.x, e.y, z, halb.x, halb.y);
}

bool NutVorbereiten(Steuerung& st, Zyklusleser& p, Zyklusrahmen& r, double bp,
                    const char* aufmassZuGross, Nutvorgaben& v) {
  Zyklen& zy = st.zyklen;
  const bool sim = st.pruefung.SimPhase;
  double d = 0.0;
  p.Betrag("D", d);
  v.rt = st.technologie.werkzeug.WkzRadius;
  // Only in the simulation phase is the tool radius checked, with message 65 above 0.45 of the
  // width and 66 below 0.275 of it.
  if (sim && v.rt > 0.45 * bp) zy.AnDefinitionMelden(Katalog(65));
  if (sim && v.rt < 0.275 * bp) zy.AnDefinitionMelden(Katalog(66));
  r.Lesen(p, false);
  // Nothing more is read, and nothing is moved, after a fault so far.
  if (st.meldungen.SatzFehlerGesetzt()) return false;
  v.t.ep = 3;
  TaschenwerteLesen(p, st.bahn.Vorschub, true, v.t);
  if (v.t.ep < 0 || v.t.ep == 2 || v.t.ep > 3) zy.AnDefinitionMelden("Nur EP0, EP1 oder EP3 erlaubt.");
  v.hw = bp / 2 - v.t.ak - v.rt;
  if (sim && v.hw <= 0) zy.AnDefinitionMelden(aufmassZuGross);
  // The depth to machine stops at the floor allowance, zT - zB - AL; false also when the frame has
  // reported a fault.
  return EbenenBerechnen(st, d, r.zT - r.zB - v.t.al, v.eb) && !r.Fehler();
}

}  // namespace tessaro
