/*
 * Checks the audio mixer against a recording backend, and the lookup of sound files on disk. The
 * mixer keeps volume, pause state and play counts itself, so it works with no backend attached and
 * brings a later one up to date.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundFile.h"
#include "tests/support/TestWorld.h"

namespace zq {
namespace {

namespace fs = std::filesystem;

// Records what the mixer hands to the platform.
struct RecordingBackend : AudioBackend {
  std::vector<std::string> plays;  // "clip from source"
  // Starts at a value the test never sets, so reading 0.3 proves that the mixer passed its volume
  // on.
  float master = -1.0f;
  bool paused = false;
  std::uint32_t play(std::string_view clip, float, bool, std::string_view source) override {
    plays.push_back(std::string(clip) + " from " + std::string(source));
    // The list's size after the push serves as the handle, so handles start at 1 and differ from
    // play to play.
    return static_cast<std::uint32_t>(plays.size());
  }
  void stop(std::uint32_t) override {}
  bool isPlaying(std::uint32_t) const override { return false; }
  void setVolume(std::uint32_t, float) override {}
  void setMasterVolume(float v) override { master = v; }
  void setPaused(bool p) override { paused = p; }
};

TEST(AudioMixer, ABackendTakesOverTheVolumeAndPauseSetBeforeIt) {
  // The master volume is applied when a scene starts, which may be before any sound output.
  AudioMixer mixer;
  mixer.setMasterVolume(0.3f);
  mixer.setPaused(true);
  RecordingBackend backend;
  mixer.setBackend(&backend);
  EXPECT_FLOAT_EQ(backend.master, 0.3f);
  EXPECT_TRUE(backend.paused);
}

TEST(AudioMixer, SourcesNameTheirObjectAndPlaysAreStillCounted) {
  registerAudioComponents();
  test::TestWorld t(R"({"objects": [{"name": "Horn", "components": [
      {"type": "AudioSource", "fields": {"clip": "honk.wav", "playOnAwake": true}}]}]})");
  // Attached after the load, so the play on awake has already happened without it. The backend
  // therefore sees two plays, while the mixer's own count for "honk.wav" includes the earlier one.
  RecordingBackend backend;
  AudioMixer::of(t.world).setBackend(&backend);
  AudioSource& horn = t.component<AudioSource>("Horn");
  horn.play();
  horn.playOneShot("beep.wav");
  EXPECT_EQ(backend.plays, (std::vector<std::string>{"honk.wav from Horn", "beep.wav from Horn"}));
  EXPECT_EQ(AudioMixer::of(t.world).playCount("honk.wav"), 2u) << "once on awake (headless), once through the backend";
}

TEST(SoundFile, ClipsAreFoundWithOrWithoutTheirExtension) {
  const fs::path dir = fs::path(::testing::TempDir()) / "zq_sound_files";
  fs::create_directories(dir);
  // The content is a single letter, as the lookup goes by file name and doesn't need playable
  // audio.
  for (const char* name : {"hit.wav", "rain.ogg", "both.wav", "both.ogg"}) std::ofstream(dir / name) << "x";
  const std::string d = dir.string();
  struct Case {
    const char* clip;
    const char* found;  // file name, or "" for none
  };
  // With both files present, a bare name picks the .wav. A name with an extension is taken
  // literally, so "rain.wav" doesn't fall back to rain.ogg, and an empty name finds nothing.
  for (const Case& c : {Case{"hit.wav", "hit.wav"}, Case{"hit", "hit.wav"}, Case{"rain", "rain.ogg"},
                        Case{"both", "both.wav"}, Case{"rain.wav", ""}, Case{"gone", ""}, Case{"", ""}}) {
    const std::string want = *c.found ? (dir / c.found).string() : std::string();
    EXPECT_EQ(findSoundFile(d, c.clip), want) << c.clip;
  }
  EXPECT_EQ(expectedSoundFile(d, "gone"), (dir / "gone").string() + ".wav (or .ogg)");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace zq
