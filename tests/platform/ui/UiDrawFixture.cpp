#include "tests/platform/ui/UiDrawFixture.h"

#include "platform/sdl/render/Screenshot.h"

namespace zq::test {

void UiDrawTest::save(const std::string& name) const {
  // GL rows run bottom to top, PNG rows top to bottom.
  const std::size_t row = static_cast<std::size_t>(width_) * 4;
  std::vector<std::uint8_t> flipped(pixels_.size());
  for (int y = 0; y < height_; ++y) {
    std::copy_n(pixels_.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(height_ - 1 - y) * row),
                row, flipped.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row));
  }
  for (std::size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;  // the window has no alpha to keep
  EXPECT_TRUE(writePng(std::string(ZQ_BUILD_DIR) + "/" + name + ".png", flipped, {width_, height_}));
}

}  // namespace zq::test
