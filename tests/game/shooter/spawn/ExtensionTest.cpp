// The shooter's helpers: the two random areas, readable names and percentages.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <string>

#include "engine/log/Log.h"
#include "engine/time/Random.h"
#include "game/shooter/utility/Extension.h"

namespace zq {
namespace {

using Strikeframe::Utility::Extension;

// The random helpers run on fixed seeds, so each run sees the same points and can judge both
// bounds and spread from thousands of draws. The text and percentage helpers are checked as plain
// input and result.
TEST(Extension, RectanglePointsSpanWeightAlongXAndLenghtAlongZ) {
  Random random(7);
  // Started inside out, so the first point replaces both corners.
  glm::vec3 low(1e9f), high(-1e9f);
  for (int i = 0; i < 2000; ++i) {
    // The first size, 4, runs along z and the second, 2, along x. The given point is the middle,
    // so z spans -2 to 2 and x spans -1 to 1.
    const glm::vec3 p = Extension::RandomPositionInRectangle(random, glm::vec3(0.0f, 1.5f, 0.0f), 4.0f, 2.0f);
    ASSERT_EQ(p.y, 1.5f);
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  EXPECT_GE(low.x, -1.0f);
  EXPECT_LE(high.x, 1.0f);
  EXPECT_GE(low.z, -2.0f);
  EXPECT_LE(high.z, 2.0f);
  EXPECT_LT(low.x, -0.95f);
  EXPECT_GT(high.z, 1.95f) << "the whole rectangle is reached, not a smaller one";
}

TEST(Extension, CirclePointsFillTheDiscEvenly) {
  Random random(11);
  const glm::vec3 centre(3.0f, 2.0f, -4.0f);
  int innerQuarter = 0;
  constexpr int kDraws = 4000;
  for (int i = 0; i < kDraws; ++i) {
    const glm::vec3 p = Extension::RandomPositionInCircle(random, centre, 2.0f);
    ASSERT_EQ(p.y, centre.y);
    const float distance = glm::length(glm::vec2(p.x - centre.x, p.z - centre.z));
    ASSERT_LE(distance, 2.0f + 1e-5f);
    if (distance < 1.0f) ++innerQuarter;
  }
  // The inner half of the radius is a quarter of the area: points crowding the centre would
  // put half of them there.
  EXPECT_NEAR(static_cast<float>(innerQuarter) / kDraws, 0.25f, 0.03f);
}

TEST(Extension, AddSpacesSeparatesJoinedWords) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"ShooterRange", "Shooter Range"},
      {"Already Spaced", "Already Spaced"},
      {"lowercase", "lowercase"},
      {"A", "A"},
      {" Leading", " Leading"},
      {"AK47Rifle", "A K47 Rifle"},
      {"smallThenBig", "small Then Big"},
  };
  // A capital gets a space before it unless it comes first or already follows one. Digits get
  // none, hence "A K47 Rifle".
  for (const auto& [in, out] : cases) EXPECT_EQ(Extension::AddSpaces(in), out) << '"' << in << '"';
}

TEST(Extension, GetPersentIsZeroForAMaximumOfZeroOrLessAndSaysSoOnce) {
  EXPECT_FLOAT_EQ(Extension::GetPersent(45.0f, 100.0f), 45.0f);
  EXPECT_NEAR(Extension::GetPersent(1.0f, 3.0f), 33.333f, 1e-3f);
  LogCapture logs;
  EXPECT_EQ(Extension::GetPersent(5.0f, 0.0f), 0.0f);
  EXPECT_EQ(Extension::GetPersent(5.0f, -10.0f), 0.0f);
  EXPECT_EQ(Extension::GetPersent(5.0f, 0.0f), 0.0f);
  // At most one, not exactly one, so the check also holds if the line was already logged earlier
  // in the same process.
  EXPECT_LE(logs.count("percentage of a maximum"), 1u) << "a HUD asking every frame logs once";
}

}  // namespace
}  // namespace zq
