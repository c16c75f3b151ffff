#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "tools/synth/Sounds.h"

namespace zq::synth {
namespace {

double rms(const Samples& s) {
  double sum = 0.0;
  for (float v : s) sum += static_cast<double>(v) * v;
  return std::sqrt(sum / static_cast<double>(s.size()));
}

// What makes a sound usable in the game: it is heard, it does not clip, it is short (a loop, such
// as the menu's music, a few seconds), and it starts and ends without a click (or, for a loop,
// joins itself without one).
TEST(Synth, EverySoundIsAudibleShortAndClickFree) {
  std::set<std::string> files;
  for (const SoundRecipe& r : soundRecipes()) {
    SCOPED_TRACE(std::string(r.file));
    EXPECT_TRUE(files.insert(std::string(r.file)).second) << "two recipes write one file";
    const Samples s = r.render();
    ASSERT_GT(s.size(), 100u);
    const double seconds = static_cast<double>(s.size()) / kRate;
    EXPECT_GE(seconds, 0.05);
    EXPECT_LE(seconds, r.loop ? 10.0 : 3.0);
    float peak = 0.0f;
    double step = 0.0;  // mean change between neighbouring samples
    for (std::size_t i = 0; i < s.size(); ++i) {
      peak = std::max(peak, std::fabs(s[i]));
      if (i) step += std::fabs(s[i] - s[i - 1]);
    }
    step /= static_cast<double>(s.size() - 1);
    EXPECT_GT(peak, 0.4f);
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(rms(s), 0.03) << "too quiet to hear over the game";
    if (r.loop) {
      EXPECT_LT(std::fabs(s.back() - s.front()), 5.0 * step) << "the loop's seam clicks";
    } else {
      EXPECT_LT(std::fabs(s.front()), 1e-3f);
      EXPECT_LT(std::fabs(s.back()), 1e-3f);
    }
  }
}

}  // namespace
}  // namespace zq::synth
