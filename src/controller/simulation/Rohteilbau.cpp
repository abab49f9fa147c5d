/*
 * Fills the voxel grid with the blank. A box gets a colour on each of its six outer planes. A tube
 * is built from Querschnitt cross-sections: each sequence of paint and clear operations is
 * recorded once and then copied into a range of layers by Anwenden. The steps run in a fixed
 * order: mantle (plain or following the outer contour table), bore, end faces, then the odd
 * trailing column. The form picks which grid axis carries the layers, and the strides map (layer,
 * p, q) to the voxel bytes r, g, b.
 */
#include "Rohteilbau.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Werkstueck.h"
#include "controller/Steuerung.h"
#include "controller/language/FehlerKatalog.h"

namespace tessaro {

namespace {
// Loop bounds for the angle steps: a quarter turn, and a little more than a full turn.
constexpr double Pi = 3.14159265358979323846;
constexpr double Viertelkreis = 1.5708;
constexpr double Vollkreis = 6.29;

int Runde(double v) { return static_cast<int>(std::nearbyint(v)); }
// Keeps the low 8 bits only, so 300 becomes 44.
std::uint8_t Byte(int v) { return static_cast<std::uint8_t>(v & 0xFF); }
std::uint8_t Flaeche(int v) { return Oberflaeche(Byte(v)); }
}  // namespace

Farbe MantelFarbe(int toenung, double winkel) {
  // Angles past about half a turn are measured back from a full turn, e.g. 5.0 becomes 1.283, so
  // the shading is mirrored.
  const double w = winkel <= 3.1416 ? winkel : std::fabs(winkel - 6.283);
  const int b = Runde(40 * w) + 10;
  return {Flaeche(Runde(20 * w) + 30 - toenung), Flaeche(230 - b + toenung), Byte(245 - b)};
}

Farbe BohrungsFarbe(double winkel) {
  // Over the quarter turn swept by Bohrung, b runs from 50 to about 129.
  const int b = Runde(50 * winkel) + 50;
  return {Flaeche(b / 2 + 75), Flaeche(250 - b / 2), Byte(210 - b)};
}

Rohteilbau::Rohteilbau(Steuerung& st, Werkstueck& ws)
    : st_(st), ws_(ws), f_(st.voxelfeld), roh_(st.einrichtung.rohteil), form_(roh_.RohForm) {
  // A stride of 3 means one voxel step along z, so z is the contiguous direction in memory.
  const int sx = f_.StrideX, sy = f_.StrideY;
  switch (form_) {
    case 1:  // layers along z, cross-section x (p) and y (q)
      extL_ = f_.MaxZ, extP_ = f_.MaxX, extQ_ = f_.MaxY, c_ = f_.MaxX / 2;
      strideL_ = 3, strideP_ = sx, strideQ_ = sy;
      break;
    case 2:  // layers along x, cross-section z (p) and y (q)
      extL_ = f_.MaxX, extP_ = f_.MaxZ, extQ_ = f_.MaxY, c_ = f_.MaxZ / 2;
      strideL_ = sx, strideP_ = 3, strideQ_ = sy;
      break;
    case 3:  // layers along y, cross-section x (p) and z (q)
      extL_ = f_.MaxY, extP_ = f_.MaxX, extQ_ = f_.MaxZ, c_ = f_.MaxZ / 2;
      strideL_ = sy, strideP_ = sx, strideQ_ = 3;
      break;
    default:
      break;
  }
}

void Rohteilbau::Bauen() {
  if (Rohr())
    RohrBauen();
  else
    Quader();
}

std::uint8_t* Rohteilbau::V(int l, int p, int q) {
  // Sizes are widened before multiplying so large grids do not overflow int.
  return f_.Daten() + static_cast<std::size_t>(l) * strideL_ + static_cast<std::size_t>(p) * strideP_ +
         static_cast<std::size_t>(q) * strideQ_;
}

void Rohteilbau::Setze(std::uint8_t* v, Farbe f) {
  v[0] = f.r;
  v[1] = f.g;
  v[2] = f.b;
}

void Rohteilbau::LeereQ(int l, int p, int qVon, int qBis) {
  // Clears only q within 0..extQ_, writing three zero bytes per voxel.
  for (int q = std::max(qVon, 0); q <= std::min(qBis, extQ_); ++q) std::memset(V(l, p, q), 0, 3);
}

void Rohteilbau::Quader() {
  const int mx = f_.MaxX, my = f_.MaxY, mz = f_.MaxZ;
  auto ebeneX = [&](int x, Farbe c) {
    for (int y = 1; y <= my; ++y)
      for (int z = 1; z <= mz; ++z) f_.SetzeVoxel(x, y, z, c.r, c.g, c.b);
  };
  auto ebeneY = [&](int y, Farbe c) {
    for (int x = 1; x <= mx; ++x)
      for (int z = 1; z <= mz; ++z) f_.SetzeVoxel(x, y, z, c.r, c.g, c.b);
  };
  auto ebeneZ = [&](int z, Farbe c) {
    for (int x = 1; x <= mx; ++x)
      for (int y = 1; y <= my; ++y) f_.SetzeVoxel(x, y, z, c.r, c.g, c.b);
  };
  // Edge voxels lie on two or three planes and keep the colour painted last, so voxel (1,1,1) ends
  // with the z = 1 colour.
  ebeneX(mx, {75, 205, 70});
  ebeneX(1, {175, 155, 40});
  ebeneY(1, {238, 183, 180});
  ebeneY(my, {188, 238, 180});
  ebeneZ(mz, {168, 204, 245});
  ebeneZ(1, {204, 168, 245});
}

void Rohteilbau::RohrBauen() {
  if (roh_.MitAussenkontur) {
    MantelMitKontur();
  } else {
    // The contour table is emptied so no layer diameters from an earlier build remain.
    ws_.kontur_.clear();
    Mantel();
  }
  // The bore must follow the mantle it cuts into. Stirnflaechen recolours only voxels whose green
  // byte is InnenFarbe, so it runs after both.
  Bohrung();
  Stirnflaechen();
  UngeradeEbene();
}

void Querschnitt::Anfangen(int extP, int extQ) {
  extP_ = extP, extQ_ = extQ;
  // Cells start Unberuehrt, which Anwenden skips, so a cross-section changes only the cells it
  // paints or clears.
  art_.assign(static_cast<std::size_t>(extP + 1) * static_cast<std::size_t>(extQ + 1), Unberuehrt);
  farbe_.resize(art_.size());
}

void Querschnitt::Faerben(int p, int q, Farbe f) {
  // The last operation on a cell wins: painting overrides an earlier clear, and clearing overrides
  // an earlier paint.
  art_[Stelle(p, q)] = Gefaerbt;
  farbe_[Stelle(p, q)] = f;
}

void Querschnitt::LeereQ(int p, int qVon, int qBis) {
  qVon = std::max(qVon, 0);
  qBis = std::min(qBis, extQ_);
  for (int q = qVon; q <= qBis; ++q) art_[Stelle(p, q)] = Geleert;
}

// Every layer of a tube sees the same sequence of operations on its cross-
// section, so the sequence is worked off once and its outcome written into
// the layers, in the order of the voxel memory.
void Rohteilbau::Anwenden(const Querschnitt& s, int lVon, int lBis) {
  const Farbe leer{};
  auto tun = [&](int l, int p, int q) {
    const std::size_t i = s.Stelle(p, q);
    if (s.art_[i] != Querschnitt::Unberuehrt)
      Setze(V(l, p, q), s.art_[i] == Querschnitt::Geleert ? leer : s.farbe_[i]);
  };
  // Each loop order puts the memory-contiguous z direction innermost. For form 1 that is the
  // layer, so untouched cells are skipped once, before the layer loop.
  if (form_ == 1) {
    for (int p = 0; p <= extP_; ++p)
      for (int q = 0; q <= extQ_; ++q)
        if (s.art_[s.Stelle(p, q)] != Querschnitt::Unberuehrt)
          for (int l = lVon; l <= lBis; ++l) tun(l, p, q);
  } else if (form_ == 2) {
    for (int l = lVon; l <= lBis; ++l)
      for (int q = 0; q <= extQ_; ++q)
        for (int p = 0; p <= extP_; ++p) tun(l, p, q);
  } else {
    for (int p = 0; p <= extP_; ++p)
      for (int l = lVon; l <= lBis; ++l)
        for (int q = 0; q <= extQ_; ++q) tun(l, p, q);
  }
}

// The circle of the given radius, shaded with the tint, and everything beyond
// it along q cleared.
void Rohteilbau::MantelBogen(Querschnitt& s, int radius, int toenung) {
  // The angle step keeps neighbouring points on an arc of radius c_ under one voxel apart; with c_
  // = 50 that is about 80 steps per quarter turn.
  const double schritt = 1.0 / (c_ + 1);
  for (double th = 0; th < Viertelkreis; th += schritt) {
    const int dp = static_cast<int>(radius * std::cos(th));
    const int dq = static_cast<int>(radius * std::sin(th));
    double winkel[4];
    if (form_ == 1) {
      winkel[0] = th + 1.571, winkel[1] = 4.712 - th, winkel[2] = th + 4.712, winkel[3] = 7.854 - th;
    } else {
      winkel[0] = th, winkel[1] = Pi - th, winkel[2] = th + Pi, winkel[3] = 6.293 - th;
    }
    // The four mirror images of one quarter-arc point, one in each quadrant around (c_, c_).
    const int ps[4] = {c_ + dp, c_ - dp, c_ - dp, c_ + dp};
    const int qs[4] = {c_ + dq, c_ + dq, c_ - dq, c_ - dq};
    for (int i = 0; i < 4; ++i) {
      // Clamped to at least 1, so a circle larger than the grid lands on the border.
      const int p = std::clamp(ps[i], 1, std::max(extP_, 1));
      const int q = std::clamp(qs[i], 1, std::max(extQ_, 1));
      s.Faerben(p, q, MantelFarbe(toenung, winkel[i]));
      // Upper quadrant points clear everything above them along q and lower ones everything below,
      // leaving only the disc.
      if (i < 2)
        s.LeereQ(p, q + 1, extQ_);
      else
        s.LeereQ(p, 0, q - 1);
    }
  }
}

void Rohteilbau::Mantel() {
  Querschnitt s;
  s.Anfangen(extP_, extQ_);
  MantelBogen(s, c_, 0);
  Anwenden(s, 0, extL_);
}

void Rohteilbau::MantelMitKontur() {
  KonturschichtBauen();
  const auto& k = ws_.kontur_;
  const int oben = static_cast<int>(k.size()) - 1;
  Querschnitt s;
  for (int l = 1; l <= oben;) {
    int ende = l;
    while (ende < oben && k[ende + 1].durchmesser == k[l].durchmesser) ++ende;
    const int r = k[l].durchmesser / 2;
    const int toenung = k[(l + ende) / 2].toenung;
    s.Anfangen(extP_, extQ_);
    for (int p = 0; p <= extP_; ++p)
      if (p <= c_ - r || p >= c_ + r) s.LeereQ(p, 0, extQ_);
    MantelBogen(s, r, toenung);
    Anwenden(s, l, ende);
    // Entry 0 of the layer table holds the top layer's number in its diameter.
    const int r0 = (l == 1 ? oben : k[l - 1].durchmesser) / 2;
    // A radius step of more than one voxel gets a shoulder filled in on the run's first layer.
    if (std::abs(r - r0) > 1) Schulter(l, r0, r, toenung);
    l = ende + 1;
  }
}

void Rohteilbau::Schulter(int lage, int r0, int r, int toenung) {
  const bool breiter = r > r0;
  const int diff = std::abs(r - r0);
  // Widening by more than 4 voxels or narrowing by more than 12 draws the shoulder in the marker
  // colour; smaller steps use the mantle shading.
  const bool markiert = breiter ? diff > 4 : diff > 12;
  const Farbe mark{Byte(200 - lage), static_cast<std::uint8_t>(breiter ? 170 : 70), Byte(lage)};
  const double schritt = 1.0 / (c_ + 1);
  for (int rho = std::min(r0, r) + 1; rho < std::max(r0, r); ++rho)
    for (double th = 0; th < Vollkreis; th += schritt) {
      const int p = c_ + static_cast<int>(rho * std::cos(th));
      const int q = c_ + static_cast<int>(rho * std::sin(th));
      if (p < 0 || p > extP_ || q < 0 || q > extQ_) continue;
      Setze(V(lage, p, q), markiert ? mark : MantelFarbe(toenung, th + 1.571));
    }
}

void Rohteilbau::KonturschichtBauen() {
  auto& k = ws_.kontur_;
  const double ppm = f_.PixelProMm;
  const auto& tabelle = roh_.Aussenkontur;  // row 0: titles
  const int grenze = form_ == 1 ? f_.MaxX : f_.MaxZ;
  const double hoehe = roh_.KonturHoehe * ppm;
  // A non-finite height gives no layers, and any other height is clamped to 0..extL_.
  const int oben = std::isfinite(hoehe) ? static_cast<int>(std::clamp(hoehe, 0.0, double(extL_))) : 0;
  k.assign(static_cast<std::size_t>(oben) + 1, {});
  const int zeilen = static_cast<int>(tabelle.size()) - 1;
  if (zeilen < 1) return;
  auto wert = [&](int zeile, int spalte) {
    const double v = Zellwert(tabelle[zeile][spalte]);
    return std::isfinite(v) ? v : 0.0;
  };
  int r = zeilen;
  double h0 = 0, d0 = 0, dh = 0, dd = 0;
  int toenung = 0;
  bool fehler = false;
  for (int i = 1; i <= oben; ++i) {
    const double t = i / ppm;
    // Rows are read from the last upward, and the diameter is interpolated between rows. With rows
    // (h, d) = (10, 40) then (0, 20) and ppm 1, t = 5 gives 20 + 5/10 · 20 = 30. At t = 10 the
    // first row is reached, the message appears, and 40 is kept.
    while (!fehler && wert(r, 1) <= t) {
      h0 = wert(r, 1);
      d0 = wert(r, 2);
      if (r == 1) {
        st_.ui.Nachricht("Fehler in der Tabelle der Außenkontur:\rZylinderhöhen fehlerhaft!");
        fehler = true;  // above the first row the contour keeps its last diameter
        dh = 0;
        break;
      }
      --r;
      dh = wert(r, 1) - h0;
      dd = wert(r, 2) - d0;
      // The tint cycles with the row number through -20, -5, 10 and 25.
      toenung = 15 * (r % 4) - 20;
    }
    const double d = ppm * (dh > 0 ? d0 + (t - h0) / dh * dd : d0);
    k[i].durchmesser = std::isfinite(d) ? Runde(std::clamp(d, 0.0, double(grenze))) : 0;
    k[i].toenung = toenung;
  }
}

void Rohteilbau::Bohrung() {
  const auto& m = ws_.mass_;
  std::int64_t aussen = form_ == 2 ? m[1] : m[0];
  std::int64_t innen = form_ == 1 ? m[1] : m[2];
  if (innen <= 0 || aussen <= 0) return;
  if (innen >= aussen) {
    st_.ui.Nachricht(Katalog(128));
    innen = aussen / 2;
  }
  const std::int64_t e = form_ == 1 ? f_.MaxY : f_.MaxZ;
  // Bore radius in voxels, computed in 64 bits: e = 100, innen = 40, aussen = 80 gives 25.
  const int h = static_cast<int>(e * innen / (2 * aussen));
  // The bore as points with the wall between them cleared, and as whole
  // chords where the outer contour is no wider than the bore.
  Querschnitt bohrung, sehnen;
  bohrung.Anfangen(extP_, extQ_);
  sehnen.Anfangen(extP_, extQ_);
  const double schritt = 1.0 / (h + 1);
  for (double th = 0; th < Viertelkreis; th += schritt) {
    const int dp = static_cast<int>(h * std::cos(th));
    const int dq = static_cast<int>(h * std::sin(th));
    const Farbe farbe = BohrungsFarbe(th);
    for (int q : {c_ + dq, c_ - dq}) {
      if (q < 0 || q > extQ_) continue;
      // A chord clears the whole width of the bore row plus one voxel on each side.
      for (int p = std::max(c_ - dp - 1, 1); p <= std::min(c_ + dp + 1, extP_); ++p) sehnen.LeereQ(p, q, q);
      for (int p : {c_ + dp, c_ - dp})
        if (p >= 0 && p <= extP_) bohrung.Faerben(p, q, farbe);
      // Bohrung paints the two ends of each row and clears between them, so the wall stays as
      // single points.
      for (int p = std::max(c_ - dp + 1, 0); p < std::min(c_ + dp, extP_ + 1); ++p) bohrung.LeereQ(p, q, q);
    }
  }
  const auto& k = ws_.kontur_;
  auto durchSehnen = [&](int l) {
    const int lageD = l < static_cast<int>(k.size()) ? k[l].durchmesser : 0;
    // Layers whose contour is no wider than the bore get the open chords.
    return roh_.MitAussenkontur && 2 * h >= lageD;
  };
  for (int l = 1; l <= extL_;) {
    const bool art = durchSehnen(l);
    int ende = l;
    while (ende < extL_ && durchSehnen(ende + 1) == art) ++ende;
    Anwenden(art ? sehnen : bohrung, l, ende);
    l = ende + 1;
  }
}

void Rohteilbau::Stirnflaechen() {
  struct Stirn {
    int lage;
    Farbe farbe;
  };
  const Farbe erste{82, 175, 145};
  const Stirn stirn[2] = {
      {form_ == 1 ? extL_ : 1, erste},
      {form_ == 1 ? 1 : extL_, form_ == 2 ? Farbe{130, 163, 201} : Farbe{111, 185, 185}},
  };
  for (const Stirn& s : stirn)
    for (int p = 1; p <= extP_; ++p)
      for (int q = 1; q <= extQ_; ++q) {
        std::uint8_t* v = V(s.lage, p, q);
        // Only voxels whose green byte equals InnenFarbe are recoloured.
        if (v[1] == InnenFarbe) Setze(v, s.farbe);
      }
}

void Rohteilbau::UngeradeEbene() {
  // When the extent exceeds 2·c_, e.g. extP_ = 101 with c_ = 50, the last p column is cleared on
  // every layer.
  if (2 * c_ >= extP_) return;
  for (int l = 0; l <= extL_; ++l) LeereQ(l, extP_, 0, extQ_);
}

}  // namespace tessaro
