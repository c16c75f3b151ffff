// zq_synth: the game's sound synthesiser.
//   zq_synth DIR          writes every sound into DIR (content/sounds)
//   zq_synth --check DIR  lists each sound whose file in DIR is missing or differs from its
//                         recipe; exit code 1 when there is any (a test runs this)
//   zq_synth --list       what each sound is for, and its length
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tools/synth/Sounds.h"
#include "tools/synth/Wav.h"

namespace {

using namespace zq::synth;

int usage() {
  std::fprintf(stderr, "usage: zq_synth DIR | zq_synth --check DIR | zq_synth --list\n");
  return 2;
}

// Equal up to one step of rounding, so a different compiler's last bit does not count.
bool sameSound(const std::vector<std::int16_t>& want, const WavData& have) {
  if (have.rate != kRate || have.channels != 1 || have.pcm.size() != want.size()) return false;
  for (std::size_t i = 0; i < want.size(); ++i) {
    if (std::abs(static_cast<int>(want[i]) - static_cast<int>(have.pcm[i])) > 1) return false;
  }
  return true;
}

int check(const std::filesystem::path& dir) {
  int stale = 0;
  for (const SoundRecipe& r : soundRecipes()) {
    const std::string file = (dir / std::string(r.file)).string();
    WavData have;
    std::string error;
    if (!readWav(file, have, error)) {
      std::printf("%s: %s\n", file.c_str(), error.c_str());
      ++stale;
    } else if (!sameSound(toPcm16(r.render()), have)) {
      std::printf("%s: differs from its recipe\n", file.c_str());
      ++stale;
    }
  }
  if (stale) {
    std::printf("%d of %zu sounds out of date; regenerate with: cmake --build --preset default --target sounds\n", stale,
                soundRecipes().size());
    return 1;
  }
  std::printf("sounds: all %zu up to date in %s\n", soundRecipes().size(), dir.string().c_str());
  return 0;
}

int write(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  for (const SoundRecipe& r : soundRecipes()) {
    const std::string file = (dir / std::string(r.file)).string();
    if (!writeWav(file, toPcm16(r.render()))) {
      std::fprintf(stderr, "zq_synth: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  std::printf("sounds: wrote %zu files to %s\n", soundRecipes().size(), dir.string().c_str());
  return 0;
}

int list() {
  for (const SoundRecipe& r : soundRecipes()) {
    const Samples s = r.render();
    std::printf("%-20s %5.2f s%s  %.*s\n", std::string(r.file).c_str(), static_cast<double>(s.size()) / kRate,
                r.loop ? " loop" : "     ", static_cast<int>(r.what.size()), r.what.data());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--list") return list();
  if (argc == 3 && std::string(argv[1]) == "--check") return check(argv[2]);
  if (argc == 2 && argv[1][0] != '-') return write(argv[1]);
  return usage();
}
