// Every sound the game's scenes name, as a recipe. content/sounds holds what these write; the
// synthesiser's check (a test) fails when a recipe and its file drift apart.
#pragma once

#include <string_view>
#include <vector>

#include "tools/synth/Dsp.h"

namespace zq::synth {

struct SoundRecipe {
  std::string_view file;  // under content/sounds
  std::string_view what;  // what it is for in the game
  bool loop;              // made to repeat without a seam
  Samples (*render)();
};

const std::vector<SoundRecipe>& soundRecipes();

}  // namespace zq::synth
