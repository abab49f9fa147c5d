/*
 * Tests TQuaternion with Euler angles in degrees (heading, attitude, bank): angles to rotation
 * matrix, matrix to quaternion, quaternion back to angles, and Slerp between orientations. Aus
 * builds each test quaternion by calling FromEuler and then FromMatrix. Also covered are the angle
 * helpers WinkelBegrenzen, which brings angles into range, and Zehntelwinkel, which rounds to
 * tenths.
 */
#include "quaternions/Quaternions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tessaro {
namespace {

TQuaternion Aus(double h, double a, double b) {
  TQuaternion q;
  q.FromEuler(h, a, b);
  q.FromMatrix();
  return q;
}

void ErwarteWinkel(const Eulerwinkel& e, double h, double a, double b) {
  EXPECT_NEAR(e.heading, h, 1e-9);
  EXPECT_NEAR(e.attitude, a, 1e-9);
  EXPECT_NEAR(e.bank, b, 1e-9);
}

TEST(Quaternion, NullwinkelIstEinheit) {
  const TQuaternion q = Aus(0, 0, 0);
  EXPECT_EQ(q.w, 1);
  EXPECT_EQ(q.x, 0);
  EXPECT_EQ(q.y, 0);
  EXPECT_EQ(q.z, 0);
  ErwarteWinkel(q.ToEuler(), 0, 0, 0);
}

TEST(Quaternion, MatrixIstRyRzRx) {
  TQuaternion q;
  q.FromEuler(30, 20, 10);
  // Column 1 of Ry(30)·Rz(20)·Rx(10) is Ry(30)·(cos20, sin20, 0).
  const double c20 = std::cos(20 * M_PI / 180), s20 = std::sin(20 * M_PI / 180);
  EXPECT_NEAR(q.m11, std::cos(30 * M_PI / 180) * c20, 1e-15);
  // Ry leaves the y row alone, so m21 is just sin 20.
  EXPECT_NEAR(q.m21, s20, 1e-15);
  // Ry(30) turns the x part into -sin 30 times that part on z.
  EXPECT_NEAR(q.m31, -std::sin(30 * M_PI / 180) * c20, 1e-15);
}

TEST(Quaternion, HinUndZurueck) {
  struct Fall {
    double h, a, b;
  };
  // Every branch of FromMatrix: trace positive, and each diagonal largest.
  for (const Fall f : {Fall{30, 20, 10}, Fall{-45, 10, 170}, Fall{170, 10, 5}, Fall{5, 10, 175},
                       Fall{100, -30, -60}}) {
    const TQuaternion q = Aus(f.h, f.a, f.b);
    EXPECT_NEAR(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z, 1, 1e-12);
    const TQuaternion r = Aus(q.ToEuler().heading, q.ToEuler().attitude, q.ToEuler().bank);
    // Same rotation: same matrix, whatever angles it was written in.
    EXPECT_NEAR(std::fabs(q.w * r.w + q.x * r.x + q.y * r.y + q.z * r.z), 1, 1e-9)
        << f.h << " " << f.a << " " << f.b;
  }
}

TEST(Quaternion, PolGibtAttitude90UndBank0) {
  const TQuaternion q = Aus(0, 90, 0);
  // At attitude 90 m21 is exactly 1, and x*y+z*w near 0.5 marks the pole; ToEuler then gives bank
  // 0.
  EXPECT_EQ(q.m21, 1);
  EXPECT_GT(q.x * q.y + q.z * q.w, 0.49999);
  ErwarteWinkel(q.ToEuler(), 0, 90, 0);
  const TQuaternion s = Aus(0, -90, 0);
  ErwarteWinkel(s.ToEuler(), 0, -90, 0);
}

TEST(Quaternion, SlerpGleicherOrientierungGibtSieZurueck) {
  const TQuaternion start = Aus(30, 20, 10);
  TQuaternion ziel = start, zwischen;
  // With start equal to target, every t gives back the same angles.
  for (float t : {0.1f, 0.5f, 1.0f}) ErwarteWinkel(zwischen.Slerp(start, ziel, t), 30, 20, 10);
}

TEST(Quaternion, SlerpHalbiertDenWinkel) {
  const TQuaternion start = Aus(0, 0, 0);
  TQuaternion ziel = Aus(80, 0, 0), zwischen;
  // Half of the way from heading 0 to heading 80 is heading 40.
  ErwarteWinkel(zwischen.Slerp(start, ziel, 0.5f), 40, 0, 0);
  ErwarteWinkel(zwischen.Slerp(start, ziel, 1.0f), 80, 0, 0);
}

TEST(Quaternion, SlerpNimmtDenKurzenWeg) {
  const TQuaternion start = Aus(10, 0, 0);
  TQuaternion ziel = Aus(30, 0, 0), zwischen;
  // Negating every component gives the same rotation written the long way round; Slerp still lands
  // at the halfway heading 20.
  ziel.w = -ziel.w, ziel.x = -ziel.x, ziel.y = -ziel.y, ziel.z = -ziel.z;
  ErwarteWinkel(zwischen.Slerp(start, ziel, 0.5f), 20, 0, 0);
  EXPECT_GT(ziel.w, 0);  // the target itself was turned round
}

TEST(Quaternion, WinkelBegrenzen) {
  struct Fall {
    double ein, aus;
  };
  // Results stay within ±179.9999: 180 and 540 give 179.9999, -190 wraps to 170, and 725 to 5.
  for (const Fall f : {Fall{540, 179.9999}, Fall{-190, 170}, Fall{180, 179.9999}, Fall{-180, -179.9999},
                       Fall{725, 5}, Fall{-30, -30}}) {
    EXPECT_NEAR(WinkelBegrenzen(f.ein), f.aus, 1e-9) << f.ein;
  }
  // A huge input still lands in range, and 360e6+30 keeps 30 to within 1e-6.
  const double riesig = WinkelBegrenzen(1e300);
  EXPECT_TRUE(riesig >= -179.9999 && riesig <= 179.9999);
  EXPECT_NEAR(WinkelBegrenzen(360e6 + 30), 30, 1e-6);
}

TEST(Quaternion, Zehntelwinkel) {
  struct Fall {
    double ein, aus;
  };
  // Rounds to tenths, but exact multiples of 90 gain half a degree: -90 gives -89.5. Halves go
  // down: 0.25 gives 0.2 and -0.25 gives -0.3.
  for (const Fall f : {Fall{45.26, 45.3}, Fall{-45.26, -45.3}, Fall{0.25, 0.2}, Fall{-0.25, -0.3},
                       Fall{90, 90.5}, Fall{-90, -89.5}, Fall{180, 180.5}, Fall{-180, -179.5},
                       Fall{12.34, 12.3}}) {
    EXPECT_DOUBLE_EQ(Zehntelwinkel(f.ein), f.aus) << f.ein;
  }
}

}  // namespace
}  // namespace tessaro
