/*
 * Feeds JSON text to MaterialLibrary and checks both what the library then holds and the messages
 * it collects. A bad entry is dropped with a message while the good ones still load; text that is
 * no JSON object makes parse itself fail.
 */
#include <gtest/gtest.h>

#include "platform/sdl/render/MaterialLibrary.h"

namespace zq {
namespace {

TEST(MaterialLibrary, ReadsEntriesAndNamesEachBadOne) {
  MaterialLibrary library;
  std::vector<std::string> errors;
  // Returns true in spite of the bad entries, which show only in errors.
  ASSERT_TRUE(library.parse(R"({
      "materials": {
        "Good": {"color": [0.5, 0.25, 1], "texture": "t.png", "emission": [0.1, 0, 0], "specular": 0.5},
        "Typo": {"colour": [1, 0, 0, 1]},
        "NoColour": {"specular": 0.2},
        "ShortColour": {"color": [1, 0]},
        "Shiny": {"color": [1, 1, 1, 1], "specular": 2}
      },
      "skies": {"Flat": {"horizon": [0.2, 0.3, 0.4]}},
      "particles": {"Puff": {"color": [1, 1, 1, 0.5], "additive": 1}, "Glow": {"color": [1, 1, 0], "additive": true}},
      "shaders": {}
    })", "materials.json", errors));

  const Material* good = library.material("Good");
  ASSERT_NE(good, nullptr);
  EXPECT_EQ(good->color, glm::vec4(0.5f, 0.25f, 1.0f, 1.0f));  // alpha left out: opaque
  EXPECT_EQ(good->texture, "t.png");
  EXPECT_FLOAT_EQ(good->emission.r, 0.1f);
  ASSERT_NE(library.sky("Flat"), nullptr);
  EXPECT_EQ(library.sky("Flat")->top, library.sky("Flat")->horizon);  // one colour: a flat sky
  // Of the five materials only Good is kept.
  EXPECT_EQ(library.materialCount(), 1u);
  EXPECT_EQ(library.particles("Puff"), nullptr);
  ASSERT_NE(library.particles("Glow"), nullptr);
  EXPECT_TRUE(library.particles("Glow")->additive);

  // The order counts: the unknown top-level key, then materials, then particles, with names sorted
  // within each, so Shiny comes before ShortColour whatever their order in the text.
  const std::vector<std::string> expected = {
      "materials.json: unknown key 'shaders'",
      "materials.json: materials 'NoColour' has no 'color'",
      "materials.json: materials 'Shiny' 'specular' is not a number from 0 to 1",
      "materials.json: materials 'ShortColour' 'color' is not a colour of 4 numbers",
      "materials.json: materials 'Typo' has an unknown key 'colour'",
      "materials.json: particles 'Puff' 'additive' is not true or false",
  };
  EXPECT_EQ(errors, expected);
}

TEST(MaterialLibrary, TextThatIsNotAnObjectFails) {
  MaterialLibrary library;
  std::vector<std::string> errors;
  // The text is both an unclosed array and no object, and gives one message.
  EXPECT_FALSE(library.parse("[1, 2", "materials.json", errors));
  EXPECT_EQ(errors, std::vector<std::string>{"materials.json: not a JSON object"});
}

}  // namespace
}  // namespace zq
