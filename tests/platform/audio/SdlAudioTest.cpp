// Sound output recorded through SDL's disk audio driver (a file instead of a speaker, written at
// the speed of real playback) and measured.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "game/RegisterComponents.h"
#include "game/flow/PrefKeys.h"
#include "game/settings/SoundManager.h"
#include "platform/sdl/audio/SdlAudio.h"
#include "tools/synth/Wav.h"

namespace zq {
namespace {

namespace fs = std::filesystem;

constexpr int kRate = 44100;  // the backend's output rate
// Low enough that two tones at full volume add up to at most 0.8 and do not clip.
constexpr double kToneLevel = 0.4;

// A sine clip; 440 Hz over 0.5 s is a whole number of cycles, so it also loops cleanly.
void writeTone(const fs::path& file, double hz, double seconds) {
  synth::Samples s(static_cast<std::size_t>(seconds * synth::kRate));
  for (std::size_t i = 0; i < s.size(); ++i) {
    s[i] = static_cast<float>(kToneLevel * std::sin(2.0 * synth::kPi * hz * static_cast<double>(i) / synth::kRate));
  }
  ASSERT_TRUE(synth::writeWav(file.string(), synth::toPcm16(s)));
}

// Amplitude of the `hz` component in samples [from, to) (a single-bin Fourier transform).
double toneLevel(const std::vector<float>& s, std::size_t from, std::size_t to, double hz) {
  // Correlating with both cosine and sine makes the result independent of the tone's phase, so the
  // exact start does not matter. Other tones cancel when the range holds whole cycles of both: a
  // quarter second has 110 cycles of 440 Hz and 250 of 1000 Hz, a tenth has 44 and 100. The range
  // must not be empty and must lie inside `s`.
  double re = 0.0, im = 0.0;
  for (std::size_t i = from; i < to; ++i) {
    const double phase = 2.0 * synth::kPi * hz * static_cast<double>(i) / kRate;
    re += s[i] * std::cos(phase);
    im += s[i] * std::sin(phase);
  }
  return 2.0 * std::hypot(re, im) / static_cast<double>(to - from);
}

// `to` is cut to the end of the recording, and a range that starts past the end gives 0, the same
// as silence. Tests that look for silence in part of a recording therefore check their indices
// first.
float peak(const std::vector<float>& s, std::size_t from, std::size_t to) {
  float p = 0.0f;
  for (std::size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, std::fabs(s[i]));
  return p;
}

// Each test gets its own temporary folder with two tone clips and an output file. The usual order
// is open(), play, wait for output, then recording(), which closes the device and so ends the use
// of the reference that open() returned.
class DiskAudio : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the XXXXXX in place, so it needs a writable string, which afterwards holds
    // the folder's real path.
    std::string pattern = (fs::path(::testing::TempDir()) / "zq_audio_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    sounds_ = dir_ / "sounds";
    fs::create_directories(sounds_);
    writeTone(sounds_ / "low.wav", 440.0, 0.5);
    writeTone(sounds_ / "high.wav", 1000.0, 0.5);
    output_ = dir_ / "output.raw";
    // Both variables must be set before open(), since SDL reads them when it chooses and opens the
    // device.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
  }
  void TearDown() override {
    // The device goes first, so nothing is writing to the output file when its folder is removed.
    audio_.reset();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    std::error_code ec;
    // With an error code, a failed removal does not throw out of the teardown.
    fs::remove_all(dir_, ec);
  }

  SdlAudio& open(const fs::path& soundsDir) {
    audio_ = std::make_unique<SdlAudio>(soundsDir.string());
    EXPECT_TRUE(audio_->open());
    return *audio_;
  }
  SdlAudio& open() { return open(sounds_); }

  /// Frames the device has written so far.
  std::size_t written() const {
    std::error_code ec;
    // Until the device has created the file this reports an error, which counts as nothing
    // written.
    const auto bytes = fs::file_size(output_, ec);
    return ec ? 0 : static_cast<std::size_t>(bytes / 4);  // 16-bit stereo
  }
  /// Waits until the device has written `seconds` more of output.
  void waitOutput(double seconds) {
    // The target counts from what is written now: 0.5 s asks for 22050 more frames. Waiting on
    // output instead of the clock keeps the sample positions meaningful on a slow machine.
    const std::size_t target = written() + static_cast<std::size_t>(seconds * kRate);
    // A stalled device fails the test after ten seconds instead of hanging it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (written() < target) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the disk audio device stopped writing";
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  void waitUntilDone(std::uint32_t voice) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (audio_->isPlaying(voice)) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "voice " << voice << " never ended";
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  /// Closes the device and returns what it played: the left channel, in [-1, 1].
  std::vector<float> recording() {
    // Closing the device first makes the file complete before it is read. A later test step needs
    // a new open().
    audio_.reset();
    std::ifstream f(output_, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::vector<float> left(bytes.size() / 4);
    // Each frame is four bytes, left sample then right, so frame i has its left sample at byte 4 *
    // i. Dividing by 32768 maps the lowest value, -32768, to exactly -1.
    for (std::size_t i = 0; i < left.size(); ++i) {
      std::int16_t v;
      std::memcpy(&v, bytes.data() + 4 * i, 2);
      left[i] = static_cast<float>(v) / 32768.0f;
    }
    return left;
  }
  /// Index of the first sample that is not silence.
  static std::size_t onset(const std::vector<float>& s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
      // The threshold is far below the tones' level but above zero, so the index falls a few
      // samples into the tone. An all-silent recording gives its size, which the callers' range
      // checks then reject.
      if (std::fabs(s[i]) > 0.01f) return i;
    }
    return s.size();
  }

  fs::path dir_, sounds_, output_;
  std::unique_ptr<SdlAudio> audio_;
};

TEST_F(DiskAudio, AGameSoundPlaysToTheEndAndIsHeard) {
  SdlAudio& audio = open(fs::path(ZQ_CONTENT_DIR) / "sounds");
  const std::uint32_t voice = audio.play("trap.wav", 1.0f, false, "TrapSound");
  ASSERT_NE(voice, 0u);
  EXPECT_TRUE(audio.isPlaying(voice));
  waitUntilDone(voice);
  const std::vector<float> out = recording();
  EXPECT_GT(peak(out, 0, out.size()), 0.5f);
}

TEST_F(DiskAudio, OverlappingOneShotsBothSound) {
  SdlAudio& audio = open();
  const std::uint32_t low = audio.play("low.wav", 1.0f, false, "A");
  const std::uint32_t high = audio.play("high.wav", 1.0f, false, "B");
  ASSERT_NE(low, high);
  EXPECT_TRUE(audio.isPlaying(low) && audio.isPlaying(high));
  waitUntilDone(low);
  waitUntilDone(high);
  const std::vector<float> out = recording();
  // A quarter second from the first sound lies well inside both half-second clips, even if the
  // second one started slightly later.
  const std::size_t from = onset(out), to = from + kRate / 4;
  ASSERT_LE(to, out.size());
  EXPECT_NEAR(toneLevel(out, from, to, 440.0), kToneLevel, 0.05);
  EXPECT_NEAR(toneLevel(out, from, to, 1000.0), kToneLevel, 0.05);
}

TEST_F(DiskAudio, OneShotsPileUpToTheChannelLimitThenTheOldestGivesWay) {
  SdlAudio& audio = open();
  const std::uint32_t loop = audio.play("low.wav", 0.1f, true, "Machine");
  std::vector<std::uint32_t> shots;
  // With N channels the loop leaves N - 1 free and N shots are started, so exactly one must give
  // way. The loop is older than every shot and still keeps its channel.
  for (int i = 0; i < AudioSettings{}.maxChannels; ++i) shots.push_back(audio.play("high.wav", 0.1f, false, "Shot"));
  // One more than the channels left beside the loop: the oldest one-shot gives up its channel.
  EXPECT_TRUE(audio.isPlaying(loop));
  EXPECT_FALSE(audio.isPlaying(shots[0]));
  for (std::size_t i = 1; i < shots.size(); ++i) EXPECT_TRUE(audio.isPlaying(shots[i])) << i;
  for (std::uint32_t v : shots) waitUntilDone(v);
  // Finished one-shots free their channels for the next ones.
  const std::uint32_t again = audio.play("high.wav", 0.1f, false, "Shot");
  EXPECT_TRUE(audio.isPlaying(again));
  audio.stop(loop);
  EXPECT_FALSE(audio.isPlaying(loop));
}

TEST_F(DiskAudio, SourceAndMasterVolumesScaleTheOutput) {
  struct Case {
    float source, master;
  };
  // Each case opens a new device on the same output file. The silent cases measure the whole file,
  // so they depend on each recording starting afresh, without the louder cases before it.
  for (const Case c : {Case{1.0f, 1.0f}, Case{0.5f, 1.0f}, Case{1.0f, 0.25f}, Case{1.0f, 0.0f}, Case{0.0f, 1.0f}}) {
    SCOPED_TRACE(testing::Message() << "source " << c.source << ", master " << c.master);
    SdlAudio& audio = open();
    audio.setMasterVolume(c.master);
    const std::uint32_t voice = audio.play("low.wav", c.source, false, "Tone");
    waitUntilDone(voice);
    // Lets the device write a little more after the voice has ended, so the end of the tone is in
    // the file before it closes.
    waitOutput(0.05);
    const std::vector<float> out = recording();
    // The two volumes multiply: source 1 and master 0.25 give 0.4 * 0.25 = 0.1.
    const double expected = kToneLevel * c.source * c.master;
    if (expected == 0.0) {
      // Compared with exactly 0: a volume of zero must leave no residue at all.
      EXPECT_EQ(peak(out, 0, out.size()), 0.0f) << "not silent";
    } else {
      const std::size_t from = onset(out);
      ASSERT_LE(from + kRate / 4, out.size());
      EXPECT_NEAR(toneLevel(out, from, from + kRate / 4, 440.0), expected, 0.02);
    }
  }
}

TEST_F(DiskAudio, PauseSilencesEverySoundUntilResumed) {
  SdlAudio& audio = open();
  const std::uint32_t loop = audio.play("low.wav", 1.0f, true, "Hum");
  waitOutput(0.3);
  audio.setPaused(true);
  // Everything before this index was written before or around the pause call, so the window that
  // ends here still holds the loop.
  const std::size_t pausedAt = written();
  // Started during the pause: it waits for the game to resume.
  const std::uint32_t late = audio.play("high.wav", 1.0f, true, "Chime");
  // A paused voice still counts as playing; only its output stops.
  EXPECT_TRUE(audio.isPlaying(loop));
  EXPECT_TRUE(audio.isPlaying(late));
  waitOutput(0.5);
  const std::size_t resumedAt = written();
  audio.setPaused(false);
  waitOutput(0.4);
  const std::vector<float> out = recording();

  const std::size_t slack = kRate / 10;  // what the device had mixed ahead when the call came
  const std::size_t window = kRate / 10;
  ASSERT_GT(pausedAt, window);
  ASSERT_LT(pausedAt + slack, resumedAt);
  // Makes sure the measured windows exist, so the silence check below cannot pass on an empty
  // range.
  ASSERT_LT(resumedAt + slack + window, out.size());
  EXPECT_NEAR(toneLevel(out, pausedAt - window, pausedAt, 440.0), kToneLevel, 0.05) << "before the pause";
  EXPECT_EQ(peak(out, pausedAt + slack, resumedAt), 0.0f) << "during the pause";
  const std::size_t after = resumedAt + slack;
  EXPECT_NEAR(toneLevel(out, after, after + window, 440.0), kToneLevel, 0.05) << "after the pause";
  EXPECT_NEAR(toneLevel(out, after, after + window, 1000.0), kToneLevel, 0.05) << "the sound started in the pause";
}

// A scene as shipped: the settings loader's ambient loop, the start volume and the menu's sound
// button, heard through the game's mixer.
class SettingsSound : public DiskAudio {
 protected:
  /// Starts the scene with these stored settings and records `seconds` of it; `during` runs
  /// halfway through.
  std::vector<float> play(float volume, int ambient, double seconds, const std::function<void(World&)>& during = {}) {
    // The component types must be registered before the scene text that names them is loaded.
    registerAllComponents();
    World world;
    SdlAudio& audio = open();
    AudioMixer::of(world).setBackend(&audio);
    // Stored before the scene loads, because its components take the volume and the ambient choice
    // from the preferences when they start.
    world.prefs().writeFloat(prefkey::GameVolume, volume);
    world.prefs().writeInt(prefkey::AmbientSound, ambient);
    world.scenes().addSceneText("Sound", R"({"objects": [
        {"id": "loader", "name": "Loader", "components": [{"type": "AudioSource", "fields": {"clip": "low.wav", "loop": true}},
          {"type": "SettingsLoader", "fields": {"AmbiantSound": {"ref": "loader"}}}, {"type": "SetVolAtStart"}]},
        {"name": "Menu", "components": [{"type": "SoundManager"}]}]})");
    EXPECT_TRUE(world.scenes().loadNow("Sound"));
    // One frame lets the scene's components start, and with them the loop; after that only the
    // sound device moves on.
    world.frame(0.02f);
    waitOutput(seconds / 2);
    if (during) during(world);
    waitOutput(seconds / 2);
    // The mixer must let go of the backend before recording() destroys it, as the world lives
    // until this function returns.
    AudioMixer::of(world).setBackend(nullptr);
    return recording();
  }
  // The loop's level over the last tenth of a second before `end` (a sample index).
  static double levelBefore(const std::vector<float>& out, std::size_t end) {
    // Needs at least 4410 samples before `end`, or the subtraction wraps around.
    return toneLevel(out, end - kRate / 10, end, 440.0);
  }
};

TEST_F(SettingsSound, TheAmbientLoopFollowsTheStoredVolume) {
  const std::vector<float> full = play(1.0f, 3, 0.4);
  const std::vector<float> low = play(0.3f, 3, 0.4);
  // Dividing by the full-volume run cancels the clip's own level, leaving just the stored volume
  // of 0.3.
  const double ratio = levelBefore(low, low.size()) / levelBefore(full, full.size());
  EXPECT_NEAR(ratio, 0.3, 0.02);
  const std::vector<float> off = play(1.0f, 0, 0.4);
  EXPECT_EQ(peak(off, 0, off.size()), 0.0f) << "ambient sound off";
}

TEST_F(SettingsSound, TheSoundButtonMutesAndUnmutes) {
  std::size_t mutedAt = 0;
  std::size_t unmutedAt = 0;
  // Of the 1.2 s, the first 0.6 s play before this runs and the last 0.6 s after it, so there is
  // sound to measure on both sides of the 0.4 s of mute.
  const std::vector<float> out = play(1.0f, 3, 1.2, [&](World& world) {
    SoundManager* sound = world.find("Menu")->getComponent<SoundManager>();
    sound->SoundControl();
    mutedAt = written();
    waitOutput(0.4);
    unmutedAt = written();
    sound->SoundControl();
  });
  const std::size_t slack = kRate / 10;
  ASSERT_LT(mutedAt + slack, unmutedAt);
  EXPECT_NEAR(levelBefore(out, mutedAt), kToneLevel, 0.05) << "before muting";
  EXPECT_EQ(peak(out, mutedAt + slack, unmutedAt), 0.0f) << "muted";
  EXPECT_NEAR(levelBefore(out, out.size()), kToneLevel, 0.05) << "unmuted";
}

TEST_F(DiskAudio, AClipWithoutAFileWarnsOnceAndStaysSilent) {
  LogCapture logs;
  SdlAudio& audio = open();
  EXPECT_EQ(audio.play("bell.wav", 1.0f, false, "Tower"), 0u);
  // The second request differs in its loop flag and still must not warn again, as the warning is
  // counted per clip here.
  EXPECT_EQ(audio.play("bell.wav", 1.0f, true, "Tower"), 0u);
  EXPECT_FALSE(audio.isPlaying(0));
  EXPECT_EQ(logs.count("bell.wav"), 1u) << logs.text();
  EXPECT_TRUE(logs.contains((sounds_ / "bell.wav").string() + " for clip 'bell.wav' of 'Tower'")) << logs.text();
  waitOutput(0.1);
  const std::vector<float> out = recording();
  EXPECT_EQ(peak(out, 0, out.size()), 0.0f);
}

TEST_F(DiskAudio, WithoutADeviceNothingOpensAndNothingPlays) {
  // Replaces the disk driver that SetUp chose; TearDown clears the variable again.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  LogCapture logs;
  SdlAudio audio(sounds_.string());
  EXPECT_FALSE(audio.open());
  EXPECT_EQ(logs.count(LogLevel::Warning), 1u) << logs.text();
  EXPECT_TRUE(logs.contains("no sound device")) << logs.text();
  // Playing on a device that never opened is allowed and gives 0, the value for no voice.
  EXPECT_EQ(audio.play("low.wav", 1.0f, false, "A"), 0u);
}

}  // namespace
}  // namespace zq
