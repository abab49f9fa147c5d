/*
 * Builds a Programmquelle with the main program as TEST.NC5, then one UP<nummer>.NC6 per
 * subprogram with its number as the setup block. A Steuerung is then created on that source.
 * Pruefen starts the syntax check, Elemente pulls path elements from Konturschlange, and Ergebnis
 * turns what the source recorded into one line.
 */
#include "Lauf.h"

#include "controller/language/FehlerKatalog.h"

namespace tessaro::test {

Lauf::Lauf(std::vector<std::string> haupt, std::vector<Unterprogramm> ups, bool streng) {
  OffenesProgramm h;
  h.pfad = "TEST.NC5";
  h.zeilen = std::move(haupt);
  quelle.programme.push_back(std::move(h));
  for (auto& u : ups) {
    OffenesProgramm p;
    p.pfad = "UP" + u.nummer + ".NC6";
    p.zeilen = std::move(u.zeilen);
    p.hauptprogramm = false;
    p.upNummer = u.nummer;
    // The setup block holds just the subprogram number, as a subprogram file's marker block does.
    p.einrichtblock = {u.nummer};
    quelle.programme.push_back(std::move(p));
  }
  st = std::make_unique<Steuerung>(quelle);
  // Strict PAL is set after construction, on the controller's setup.
  st->einrichtung.dialekt.StrengPAL = streng;
}

void Lauf::Pruefen() { st->pruefung.SpeedBtn_SyntaxPrClick(); }

std::vector<TBahnElement> Lauf::Elemente(bool simulation) {
  std::vector<TBahnElement> e;
  // If StartPruefen fails, the result is empty.
  if (!st->pruefung.StartPruefen()) return e;
  // A simulation run enters the simulation phase; a plain run resets errors, starts, and empties
  // the queues first.
  if (simulation) {
    st->pruefung.PHASESimulation_Ein();
  } else {
    st->meldungen.FehlerZuruecksetzen();
    st->LaufStart();
    st->bahn.SchlangenLeeren();
  }
  Bahn& b = st->bahn;
  // Each element is taken from the queue head until NaechstesElement is false or a block error is
  // set.
  while (!st->meldungen.SatzFehlerGesetzt() && b.NaechstesElement()) {
    e.push_back(b.Konturschlange.Kopf());
    b.Konturschlange.KopfEntfernen();
  }
  if (simulation) st->pruefung.PHASESimulation_Aus();
  return e;
}

std::string Lauf::Ergebnis() const {
  auto text = [](const Bericht& b) {
    std::string t = b.meldung;
    for (char& c : t)
      if (c == '\r') c = '|';
    // zeile counts from 0, so the line is shown one higher.
    return t + " @" + std::to_string(b.zeile + 1);
  };
  // An error wins over a warning and a warning over ok; if nothing was recorded the result is
  // "nichts".
  if (quelle.fehler) return "error: " + text(*quelle.fehler);
  if (quelle.hinweis) return "warning: " + text(*quelle.hinweis);
  if (quelle.ergebnis) return "ok";
  return "nichts";
}

std::string K(int n) {
  std::string t = Katalog(n);
  for (char& c : t)
    if (c == '\r') c = '|';
  return t;
}

std::string Pruefe(std::vector<std::string> haupt, bool streng) {
  Lauf l(std::move(haupt), {}, streng);
  l.Pruefen();
  return l.Ergebnis();
}

}  // namespace tessaro::test
