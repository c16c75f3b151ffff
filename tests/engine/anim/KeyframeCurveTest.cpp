// Curve evaluation over the three key kinds, and the data forms curves are read from.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/KeyframeCurve.h"

namespace zq {
namespace {

KeyframeCurve parse(const char* text) {
  KeyframeCurve curve;
  const std::string err = KeyframeCurve::read(nlohmann::json::parse(text), curve);
  EXPECT_EQ(err, "") << text;
  return curve;
}

struct CurveCase {
  const char* curve;
  float time;
  float value;
};

class CurveValues : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveValues, EvaluateAsTheirKeysSay) {
  const CurveCase c = GetParam();
  EXPECT_NEAR(parse(c.curve).evaluate(c.time), c.value, 1e-5f) << c.curve << " at " << c.time;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CurveValues,
    ::testing::Values(CurveCase{"[[0, 0], [2, 4]]", 0.5f, 1.0f},                // linear
                      CurveCase{"[[0, 0], [2, 4]]", -1.0f, 0.0f},               // held before the first key
                      CurveCase{"[[0, 0], [2, 4]]", 9.0f, 4.0f},                // and after the last
                      CurveCase{"[[2, 4], [0, 0]]", 1.0f, 2.0f},                // keys in any order
                      CurveCase{"[[0, 0], [1, 10], [3, 0]]", 2.0f, 5.0f},       // the right segment
                      CurveCase{R"({"interpolation": "stepped", "keys": [[0, 1], [1, 5]]})", 0.99f, 1.0f},
                      CurveCase{R"({"interpolation": "stepped", "keys": [[0, 1], [1, 5]]})", 1.0f, 5.0f},
                      CurveCase{"[[0, 0], [1, 0], [1, 3], [2, 3]]", 1.0f, 3.0f},  // equal times: a jump
                      // smooth: flat tangents ease in and out (value 0.5 at the middle, 0.104 at a quarter)
                      CurveCase{R"({"interpolation": "smooth", "keys": [[0, 0], [1, 1]]})", 0.25f, 0.15625f},
                      // Hermite with tangents 3 and 0 over [0, 1]: h10(0.5) * 3 + h01(0.5) = 0.375 + 0.5
                      CurveCase{"[[0, 0, 0, 3], [1, 1, 0, 0]]", 0.5f, 0.875f},
                      // a linear key after a smooth one ends the smooth segment with its in-tangent 0
                      CurveCase{"[[0, 0, 0, 0], [1, 1]]", 0.5f, 0.5f}));

TEST(KeyframeCurve, WithoutKeysItIsZeroAndHelpersBuildTheObviousCurves) {
  EXPECT_EQ(KeyframeCurve().evaluate(1.0f), 0.0f);
  EXPECT_EQ(KeyframeCurve::constant(3.0f).evaluate(-5.0f), 3.0f);
  EXPECT_FLOAT_EQ(KeyframeCurve::linear(1, 10, 3, 20).evaluate(2.0f), 15.0f);
}

TEST(KeyframeCurve, MalformedDataIsRefusedWithAReason) {
  const char* bad[] = {
      "[]",                                          // no keys
      "[[0]]",                                       // a key needs a value
      "[[0, 1, 2]]",                                 // three numbers: neither form
      R"([[0, "one"]])",                             // not a number
      R"({"keys": [[0, 1]], "interpolation": "cubic"})",
      R"({"keys": [[0, 1]], "wrap": "loop"})",       // unknown key
      R"({"interpolation": "linear"})",              // no keys
      "[[0, 1e300]]",                                // beyond a float
      "5",
  };
  for (const char* text : bad) {
    KeyframeCurve curve = KeyframeCurve::constant(7.0f);
    EXPECT_NE(KeyframeCurve::read(nlohmann::json::parse(text), curve), "") << text;
    EXPECT_EQ(curve.evaluate(0.0f), 7.0f) << "a refused read leaves the curve as it was: " << text;
  }
}

}  // namespace
}  // namespace zq
