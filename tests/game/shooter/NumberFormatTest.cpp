// The custom number patterns of the HUD and the gun list.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "game/shooter/utility/NumberFormat.h"

namespace zq {
namespace {

using Strikeframe::Utility::formatNumber;

struct FormatCase {
  double value;
  const char* pattern;
  const char* shown;
};

TEST(NumberFormat, Table) {
  const FormatCase cases[] = {
      // "#": the nearest whole number, halves away from zero, nothing for zero.
      {45.0, "#", "45"},
      {44.5, "#", "45"},
      {-44.5, "#", "-45"},
      {44.4999, "#", "44"},
      {0.0, "#", ""},
      {0.4, "#", ""},
      {-0.4, "#", ""},
      {0.5, "#", "1"},
      {66.666, "#", "67"},
      {1234567.0, "#", "1234567"},
      // "00": at least two digits.
      {5.0, "00", "05"},
      {0.0, "00", "00"},
      {59.0, "00", "59"},
      {123.0, "00", "123"},
      {-5.0, "00", "-05"},
      {9.5, "00", "10"},
      {3.0, "#0", "3"},
      // Text around the digit places stays.
      {45.0, "#%", "45%"},
      {0.0, "#%", "%"},
      {7.0, "x00 left", "x07 left"},
      // No digit places: the pattern itself.
      {250.0, "FREE", "FREE"},
      {0.0, "", ""},
      // Values no whole number holds show as zero.
      {std::numeric_limits<double>::quiet_NaN(), "00", "00"},
      {1e300, "#", ""},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(formatNumber(c.value, c.pattern), c.shown) << c.value << " in \"" << c.pattern << '"';
  }
}

TEST(NumberFormat, ReusesTheOutputText) {
  std::string out = "something long left over from before";
  formatNumber(7.0, "00", out);
  EXPECT_EQ(out, "07");
}

}  // namespace
}  // namespace zq
