#include <gtest/gtest.h>

#include "controller/simulation/Statusanzeige.h"

namespace tessaro {
namespace {

TEST(StatusanzeigeTest, CoordinatesShowThreeDecimalsWithComma) {
  const std::pair<double, const char*> faelle[] = {
      {0.0000004, "0.000"}, {12.5, "12,500"}, {-3.14159, "-3,142"}, {100, "100,000"}};
  for (const auto& [wert, text] : faelle) EXPECT_EQ(Koordinatentext(wert), text) << wert;
}

TEST(StatusanzeigeTest, TechnologyValuesAreCutNotRounded) {
  struct Fall {
    double wert;
    int stellen;
    const char* text;
  };
  const Fall faelle[] = {{1234.56, 1, "1234,5"}, {0.12345, 3, "0,123"}, {0.0000001, 1, "0.000"},
                         {2000, 1, "2000"},      {-0.001, 1, "-0,0"},   {59.99, 0, "59"},
                         {-100000, 1, "-100000"}};
  for (const Fall& f : faelle) EXPECT_EQ(Technikwert(f.wert, f.stellen), f.text) << f.wert;
}

}  // namespace
}  // namespace tessaro
