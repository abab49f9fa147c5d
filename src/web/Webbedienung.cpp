#include "Webbedienung.h"

#include <cmath>
#include <limits>

// The page's side of a slice's end (abgabe.js): the run unwinds to the page
// and is rewound where it stopped when the page asks for the next slice.
extern "C" void tessaro_abgeben();

namespace tessaro {

void Webbedienung::BerichteLeeren() {
  fehler.reset();
  hinweis.reset();
  ergebnis.reset();
  nachrichten.clear();
  fragen.clear();
  klaenge.clear();
}

void Webbedienung::Scheibenweise(bool an) {
  sichtbar = an;
}

void Webbedienung::ScheibeBeginnen(double ms, std::int64_t schritte) {
  const auto dauer = std::chrono::duration<double, std::milli>(std::isfinite(ms) ? ms : 0.0);
  frist_ = std::chrono::steady_clock::now() +
           std::chrono::duration_cast<std::chrono::steady_clock::duration>(dauer);
  schritteUebrig_ = schritte > 0 ? schritte : std::numeric_limits<std::int64_t>::max();
}

void Webbedienung::Abgeben() {
  tessaro_abgeben();
}

void Webbedienung::EreignisseVerarbeiten() {
  if (!sichtbar) return;
  if (--schritteUebrig_ <= 0 || std::chrono::steady_clock::now() >= frist_) Abgeben();
}

void Webbedienung::Warten() {
  if (sichtbar)
    Abgeben();
  else
    Programmquelle::Warten();
}

}  // namespace tessaro
