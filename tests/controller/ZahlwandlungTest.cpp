/*
 * Checks that the cbibliothek forms in Zahlwandlung, built on the C library, match std::to_chars
 * and std::from_chars exactly. Zahlen builds a large set of doubles. The first test compares
 * shortest texts, and texts with set digit counts in general, scientific and fixed form, against
 * Std. The second compares the parsing of hand-picked strings by error code, stop position and bit
 * pattern, then reads back the shortest text of every value from Zahlen.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "controller/Zahlwandlung.h"

namespace tessaro {
namespace {

// The C library's forms serve where std::to_chars and std::from_chars lack
// doubles (WebAssembly): they must give the very same texts and values.

std::vector<double> Zahlen() {
  // Signed zeros, the smallest subnormal and normal values, the largest finite double and several
  // powers of ten sit alongside ordinary fractions.
  std::vector<double> z = {0.0,
                           -0.0,
                           1,
                           -1,
                           0.1,
                           0.5,
                           100,
                           1e-5,
                           1e-4,
                           123456.789,
                           1e15,
                           1e16,
                           1e21,
                           1e22,
                           1e23,
                           9.999999999999999e22,
                           0.16695886862260972,
                           0.0653321221156237,
                           2.4913420775357205,
                           5e-324,
                           2.2250738585072014e-308,
                           std::numeric_limits<double>::max(),
                           1.0 / 3,
                           2.0 / 3,
                           1234.56,
                           0.12345};
  // Powers of two and their neighbours, where the rounding interval is lopsided.
  for (int k = -1074; k <= 1023; k += 7) {
    // k runs from -1074, the exponent of the smallest subnormal, up to 1023, the largest finite
    // power of two, in steps of 7; the power and both its neighbours are added.
    const double p = std::ldexp(1.0, k);
    z.insert(z.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, INFINITY)});
  }
  // The fixed seed 5 gives the same set on every run, so a failing value can be reproduced.
  std::mt19937_64 zufall(5);
  for (int i = 0; i < 100000; ++i) {
    // Random 64-bit patterns read as doubles reach every exponent; patterns for infinity and NaN
    // are dropped, so only finite values are added here.
    const double bits = std::bit_cast<double>(zufall());
    if (std::isfinite(bits)) z.push_back(bits);
    // The second draw gives coordinates from -1000 to 1000 in steps of 0.001: a draw of 0 gives
    // -1000 and a draw of 2000000 gives 1000.
    z.push_back(static_cast<double>(zufall() % 2000001) / 1000.0 - 1000.0);  // coordinates
  }
  return z;
}

// With stellen 0 the call without a precision writes the shortest text that reads back exactly;
// otherwise the given format and precision apply.
std::string Std(double v, int stellen = 0, std::chars_format format = std::chars_format::general) {
  char p[400];
  const auto r = stellen ? std::to_chars(p, p + sizeof p, v, format, stellen)
                         : std::to_chars(p, p + sizeof p, v);
  return std::string(p, r.ptr);
}

TEST(ZahlwandlungTest, CLibraryTextsEqualToChars) {
  for (const double v : Zahlen()) {
    ASSERT_EQ(cbibliothek::KuerzesterText(v), Std(v)) << std::hexfloat << v;
    ASSERT_EQ(cbibliothek::StellenText(v, 15, std::chars_format::general), Std(v, 15))
        << std::hexfloat << v;
    // The forms of the number texts: the digits with an exponent, rounded to decimals.
    for (const int stellen : {3, 14})
      for (const auto format : {std::chars_format::scientific, std::chars_format::fixed})
        ASSERT_EQ(cbibliothek::StellenText(v, stellen, format), Std(v, stellen, format))
            << std::hexfloat << v << " " << stellen;
  }
  // The standard library's forms, up to the longest text a double can need.
  EXPECT_EQ(StellenText(-1234.5678, 2, std::chars_format::fixed), "-1234.57");
  EXPECT_EQ(StellenText(0.000123456, 2, std::chars_format::scientific), "1.23e-04");
  // The largest double has 309 digits before the point; the point and three decimals bring the
  // text to 313 characters, which the 400-character buffer in Std also holds.
  EXPECT_EQ(StellenText(std::numeric_limits<double>::max(), 3, std::chars_format::fixed).size(),
            309u + 4u);
  EXPECT_EQ(cbibliothek::KuerzesterText(INFINITY), Std(INFINITY));
  EXPECT_EQ(cbibliothek::KuerzesterText(-INFINITY), Std(-INFINITY));
}

TEST(ZahlwandlungTest, CLibraryReadsWhatFromCharsReads) {
  const char* const texte[] = {"1",
                               "-1.5",
                               "+1",
                               " 1",
                               ".5",
                               "5.",
                               "1e5",
                               "1e",
                               "1e+",
                               "1E-3x",
                               "inf",
                               "-INF",
                               "infinity",
                               "nan",
                               "nan(abc)",
                               "nan(",
                               "0x1A",
                               "abc",
                               "",
                               "-",
                               "1e400",
                               "-1e400",
                               "1e-400",
                               "1e-310",
                               "12.5mm",
                               "007",
                               "1.2.3",
                               "-.e1",
                               "2.4913420775357205"};
  for (const std::string t : texte) {
    // Both results start at 42, and the values are compared only when parsing succeeds.
    double a = 42, b = 42;
    const auto s = std::from_chars(t.data(), t.data() + t.size(), a);
    const auto c = cbibliothek::GleitzahlLesen(t.data(), t.data() + t.size(), b);
    EXPECT_EQ(c.ec, s.ec) << t;
    // Stop positions are compared as offsets from the start of the text: for "12.5mm" both must
    // stop after four characters.
    EXPECT_EQ(c.ptr - t.data(), s.ptr - t.data()) << t;
    if (s.ec != std::errc()) continue;
    if (std::isnan(a))
      EXPECT_TRUE(std::isnan(b)) << t;
    else
      EXPECT_EQ(std::bit_cast<std::uint64_t>(b), std::bit_cast<std::uint64_t>(a)) << t;
  }
  // The shortest text of each value, as to_chars writes it, must read back to the identical
  // double.
  for (const double v : Zahlen()) {
    const std::string t = Std(v);
    double w = 0;
    const auto c = cbibliothek::GleitzahlLesen(t.data(), t.data() + t.size(), w);
    ASSERT_EQ(c.ec, std::errc()) << t;
    ASSERT_EQ(std::bit_cast<std::uint64_t>(w), std::bit_cast<std::uint64_t>(v)) << t;
  }
}

}  // namespace
}  // namespace tessaro
