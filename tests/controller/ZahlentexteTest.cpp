/*
 * Checks four number-to-text functions that write a decimal comma. Dezimaltext takes a count of
 * significant digits, Koordinatentext always writes three decimals, Technikwert cuts to a count of
 * decimals and Gerundet rounds. Each test runs a table of inputs and expected texts, and streams
 * the value on failure so the failing row can be found.
 */
#include <gtest/gtest.h>

#include <limits>

#include "controller/Zahlentexte.h"

namespace tessaro {
namespace {

// One row shared by three of the tests: the input value, the digit count passed to the function
// under test, and the exact text it must return.
struct Fall {
  double wert;
  int stellen;
  const char* text;
};

TEST(ZahlentexteTest, DecimalTextIsShortestWithCommaAndNoExponent) {
  const Fall faelle[] = {
      {2.0 / 3, 15, "0,666666666666667"},
      {-2.5132741228718e-05, 15, "-0,000025132741228718"},
      {1e-7, 10, "0,0000001"},
      {1.5e20, 15, "150000000000000000000"},
      {123456789.123456789, 10, "123456789,1"},
      {-12.5, 15, "-12,5"},
      {100, 15, "100"},
      {-0.0, 15, "0"},
      {0, 10, "0"},
      {0.1 + 0.2, 15, "0,3"},
      {9.9999999999999999e5, 15, "1000000"},
      {std::numeric_limits<double>::infinity(), 15, "inf"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(Dezimaltext(f.wert, f.stellen), f.text) << f.wert;
}

TEST(ZahlentexteTest, CoordinatesAreRoundedToThreeDecimals) {
  const std::pair<double, const char*> faelle[] = {
      {0.0000004, "0,000"}, {12.5, "12,500"},   {-3.14159, "-3,142"},
      {100, "100,000"},     {-0.0004, "0,000"}, {1e20, "100000000000000000000,000"}};
  for (const auto& [wert, text] : faelle) EXPECT_EQ(Koordinatentext(wert), text) << wert;
}

TEST(ZahlentexteTest, TechnologyValuesAreCutNotRounded) {
  const Fall faelle[] = {
      {1234.56, 1, "1234,5"},   {0.12345, 3, "0,123"}, {0.0000001, 1, "0,000"},
      {2000, 1, "2000"},        {59.99, 0, "59"},      {0.0000001, 0, "0"},
      {-83.3333, 3, "-83,333"}, {2.5e-5, 1, "0,0"},    {1e16, 1, "10000000000000000"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(Technikwert(f.wert, f.stellen), f.text) << f.wert;
}

// -0.04 rounds to zero at one decimal and must print without a sign, while -0.05001 rounds away
// from zero to -0,1; 2.5 at zero decimals gives 2, not 3.
TEST(ZahlentexteTest, RoundedTextsHaveNoNegativeZero) {
  const Fall faelle[] = {
      {-0.04, 1, "0,0"}, {-0.05001, 1, "-0,1"}, {30.04, 1, "30,0"}, {-0.4, 0, "0"}, {2.5, 0, "2"}};
  for (const Fall& f : faelle) EXPECT_EQ(Gerundet(f.wert, f.stellen), f.text) << f.wert;
}

}  // namespace
}  // namespace tessaro
