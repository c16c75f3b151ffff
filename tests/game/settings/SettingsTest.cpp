// The settings screen, the settings loader each scene starts with, and the volume and sound
// components, checked on the state they leave (quality settings, camera effects, store, mixer).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEffects.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/flow/PrefKeys.h"
#include "game/settings/FrameRateDisplay.h"
#include "game/settings/Settings.h"
#include "game/settings/SettingsLoader.h"
#include "game/settings/SoundManager.h"
#include "game/settings/VolumeSettings.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/GameSetup.h"
#include "tests/support/FlowFixture.h"

namespace zq {
namespace {

// The main camera with all three effects on (so the screen visibly turns them off), an ambient
// loop, and the loader.
constexpr const char* kCameraAndLoader = R"(
  {"id": "cam", "name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera"},
    {"type": "SunShafts"}, {"type": "ColorGrading"}, {"type": "Bloom"}]},
  {"id": "ambient", "name": "Ambient", "components": [{"type": "AudioSource", "fields": {"clip": "wind.wav", "loop": true}}]},
  {"name": "Loader", "components": [{"type": "SettingsLoader", "fields": {"AmbiantSound": {"ref": "ambient"}}}]})";

// The id and the name are the same word, so the screen's references and the tests' lookups use one
// name. The trailing comma is there because more objects always follow.
std::string toggle(const char* name) {
  return std::string(R"({"id": ")") + name + R"(", "name": ")" + name + R"(", "components": [{"type": "Toggle"}]},)";
}
// Four options, so the widget's own indexes run from 0 to 3. Tests that need a higher index call
// the screen's methods directly.
std::string dropdown(const char* name) {
  return std::string(R"({"id": ")") + name + R"(", "name": ")" + name +
         R"(", "components": [{"type": "Dropdown", "fields": {"options": ["a", "b", "c", "d"]}}]},)";
}

std::string settingsScreen() {
  std::string s;
  for (const char* t : {"tAmbient", "tShaft", "tGrading", "tBloom", "tFps", "tSync"}) s += toggle(t);
  for (const char* d : {"dRes", "dQuality", "dAa", "dTex"}) s += dropdown(d);
  // The two resolution lists are read in pairs: index 2 means 1024 wide and 768 high. They must
  // stay the same length.
  s += R"({"name": "Screen", "components": [{"type": "Settings", "fields": {
      "AmbientSound": {"ref": "tAmbient"}, "Shaft": {"ref": "tShaft"}, "colorGrading": {"ref": "tGrading"},
      "bloom": {"ref": "tBloom"}, "ShowFPS": {"ref": "tFps"}, "vSync": {"ref": "tSync"},
      "resolutionDrop": {"ref": "dRes"}, "qualityDrop": {"ref": "dQuality"}, "antiAliasing": {"ref": "dAa"},
      "textureSampler": {"ref": "dTex"},
      "resolutionListWidth": [1280, 1920, 1024], "resolutionListHeight": [720, 1080, 768]}}]},)";
  // The camera and loader come last because their text ends without a comma and so closes the
  // object list.
  return s + kCameraAndLoader;
}

class SettingsTest : public test::FlowTest {
 protected:
  // The load result is kept and returned after one more frame, so that the caller sees the screen
  // once its components have started and applied the stored values.
  bool openScreen() {
    const bool ok = load(settingsScreen(), "Settings");
    t.step();
    return ok;
  }
  QualitySettings& quality() { return QualitySettings::of(t.world); }
  Settings& screen() { return t.component<Settings>("Screen"); }
  SceneObject& camera() { return t.object("Cam"); }
  // A component that is absent counts as off. The frame rate display needs this, as the camera in
  // these scenes is not given one.
  template <class T>
  bool on(T* c) {
    return c && c->enabled();
  }
  // Counts all the displays on the camera, so that a second one added by a later switch-on would
  // be noticed even if only one is enabled.
  int displays() {
    std::vector<FrameRateDisplay*> all;
    camera().getComponents(all);
    return static_cast<int>(all.size());
  }
};

TEST_F(SettingsTest, AnEmptyStoreShowsEverythingOffAndOpeningAppliesTheFirstEntries) {
  // Values that differ from the first entries, so that finding 0, 0 and false afterwards proves
  // that opening the screen applied them.
  quality().antiAliasing = 8;
  quality().textureLimit = 2;
  quality().verticalSync = true;
  ASSERT_TRUE(openScreen());
  for (const char* name : {"tAmbient", "tShaft", "tGrading", "tBloom", "tFps", "tSync"}) {
    EXPECT_FALSE(t.component<Toggle>(name).isOn()) << name;
  }
  for (const char* name : {"dRes", "dQuality", "dAa", "dTex"}) EXPECT_EQ(t.component<Dropdown>(name).value(), 0) << name;
  EXPECT_EQ(quality().width, 1280);
  EXPECT_EQ(quality().height, 720);
  EXPECT_TRUE(quality().fullscreen);
  EXPECT_EQ(quality().antiAliasing, 0);
  EXPECT_EQ(quality().textureLimit, 0);
  EXPECT_FALSE(quality().verticalSync);
  EXPECT_FALSE(on(camera().getComponent<SunShafts>()));
  EXPECT_FALSE(on(camera().getComponent<ColorGrading>()));
  EXPECT_FALSE(on(camera().getComponent<Bloom>()));
  EXPECT_FALSE(on(camera().getComponent<FrameRateDisplay>()));
  EXPECT_EQ(t.logs.count(LogLevel::Warning), 0u) << t.logs.text();
}

// The stored toggles use 3 for on. Any test that prepares a toggle must write 3, since a 1 reads
// as off.
TEST_F(SettingsTest, TogglesAreWrittenAtTheEndOfTheFrameAndOnlyThreeReadsOn) {
  prefs().writeInt(prefkey::Bloom, 1);
  prefs().writeInt(prefkey::Shaft, 3);
  ASSERT_TRUE(openScreen());
  EXPECT_FALSE(t.component<Toggle>("tBloom").isOn()) << "stored 1 is off";
  EXPECT_TRUE(t.component<Toggle>("tShaft").isOn());
  EXPECT_TRUE(on(camera().getComponent<SunShafts>()));

  // The widget is changed silently and the setter is called by hand, so the setter is tested apart
  // from any binding. It works from the toggle's state, so the toggle must be changed first.
  t.component<Toggle>("tBloom").setIsOnWithoutNotify(true);
  screen().Set_bloom();
  EXPECT_EQ(prefs().readInt(prefkey::Bloom), 1) << "not before the frame ends";
  t.step();
  EXPECT_EQ(prefs().readInt(prefkey::Bloom), 3);
  EXPECT_TRUE(on(camera().getComponent<Bloom>()));
}

TEST_F(SettingsTest, TheFrameRateDisplayOnOffOnLeavesOne) {
  ASSERT_TRUE(openScreen());
  Toggle& fps = t.component<Toggle>("tFps");
  // Switching on twice is the point: the second time must reuse the display made the first time,
  // so that one remains.
  for (bool state : {true, false, true}) {
    fps.setIsOnWithoutNotify(state);
    screen().Set_ShowFPS();
    t.step();
    EXPECT_EQ(on(camera().getComponent<FrameRateDisplay>()), state);
  }
  EXPECT_EQ(displays(), 1);
  // Frames of 0.02 seconds are 50 a second. The run lasts a little over a second so that the
  // display has measured these frames and not only the earlier ones.
  t.run(1.1f, 0.02f);
  EXPECT_NEAR(camera().getComponent<FrameRateDisplay>()->shown(), 50.0f, 1.0f);
  EXPECT_EQ(camera().getComponent<FrameRateDisplay>()->label(), "50 FPS");
}

TEST_F(SettingsTest, DropdownsStoreAndApplyTheirEntry) {
  ASSERT_TRUE(openScreen());
  struct Case {
    int aa, samples;
  };
  // Index to samples: 1 gives 2, 2 gives 4, 3 gives 8, while 0 turns it off. The last case goes
  // back to 0 to show that a set value can be switched off again.
  for (const Case c : {Case{1, 2}, Case{2, 4}, Case{3, 8}, Case{0, 0}}) {
    screen().SetAntiAliasing(c.aa);
    EXPECT_EQ(quality().antiAliasing, c.samples) << c.aa;
  }
  screen().SetAntiAliasing(2);
  // An index beyond the list is stored as given but not applied: the samples stay at the 4 that
  // index 2 set, and the log mentions the value once.
  screen().SetAntiAliasing(7);
  EXPECT_EQ(quality().antiAliasing, 4) << "an index outside the list leaves it";
  EXPECT_EQ(prefs().readInt(prefkey::AntiAliasing), 7);
  EXPECT_EQ(t.logs.count("'AntiAliasing' 7"), 1u) << t.logs.text();

  screen().SetTextureSampler(1);
  EXPECT_EQ(quality().textureLimit, 1);
  // Unlike anti-aliasing, a texture index that is too high is limited and not ignored: 9 gives 3.
  // The store still holds the 9.
  screen().SetTextureSampler(9);
  EXPECT_EQ(quality().textureLimit, 3);
  EXPECT_EQ(prefs().readInt(prefkey::TextureSampler), 9) << "the key is not rewritten";

  screen().SetResolution(2);
  EXPECT_EQ(quality().width, 1024);
  EXPECT_EQ(quality().height, 768);
  // The camera's aspect follows the chosen entry, 1024 / 768 or about 1.33, so the picture keeps
  // its proportions.
  EXPECT_FLOAT_EQ(camera().getComponent<Camera>()->aspect, 1024.0f / 768.0f) << "a 4:3 entry is not stretched";
  screen().SetResolution(5);
  EXPECT_EQ(quality().width, 1024) << "an entry outside the lists is ignored";
  EXPECT_EQ(t.logs.count("'Resolution' 5"), 1u);

  // Set to a known value just before the level changes, so the last check shows that the level
  // left it alone.
  quality().antiAliasing = 4;
  screen().SetQualityLevel(1);
  EXPECT_EQ(quality().level(), 1);
  EXPECT_EQ(prefs().readInt(prefkey::Quality), 1);
  EXPECT_EQ(quality().antiAliasing, 4) << "a level switch leaves the expensive options";
}

TEST_F(SettingsTest, TheLoaderAppliesEveryEffectAndStoredDisplayOptionsAtLaunch) {
  prefs().writeInt(prefkey::colorGrading, 3);
  prefs().writeInt(prefkey::ShowFPS, 3);
  prefs().writeInt(prefkey::AmbientSound, 3);
  prefs().writeInt(prefkey::AntiAliasing, 2);
  // No TextureSampler or vSync key is stored, so these two values must survive. This is where the
  // loader differs from the settings screen, which applies the first entry for an absent key.
  quality().textureLimit = 2;
  quality().verticalSync = true;
  ASSERT_TRUE(load(kCameraAndLoader));
  t.step();
  EXPECT_TRUE(on(camera().getComponent<ColorGrading>()));
  EXPECT_TRUE(on(camera().getComponent<FrameRateDisplay>()));
  // The scene starts with bloom and sun shafts enabled and no key stored for them. An absent
  // effect key therefore means off, while an absent display option means unchanged.
  EXPECT_FALSE(on(camera().getComponent<Bloom>()));
  EXPECT_FALSE(on(camera().getComponent<SunShafts>()));
  EXPECT_TRUE(t.component<AudioSource>("Ambient").isPlaying());
  EXPECT_EQ(quality().antiAliasing, 4);
  EXPECT_EQ(quality().textureLimit, 2) << "absent keys keep the engine's defaults";
  EXPECT_TRUE(quality().verticalSync);
}

TEST_F(SettingsTest, ASceneWithoutAMainCameraWarnsOnce) {
  ASSERT_TRUE(load(R"({"name": "Loader", "components": [{"type": "SettingsLoader"}]})"));
  // Three frames, so a warning repeated on each frame would be counted more than once.
  t.step(3);
  EXPECT_EQ(t.logs.count("MainCamera"), 1u) << t.logs.text();
}

TEST_F(SettingsTest, TheVolumeIsStoredAtOnceAndHeardFromTheNextScene) {
  // Two components read the stored volume in this scene, SetVolume for the slider and
  // SetVolAtStart for the mixer. The count at the end of the test depends on there being two.
  constexpr const char* kVolumeScene = R"(
    {"id": "slider", "name": "Slider", "components": [{"type": "Slider"}]},
    {"name": "Volume", "components": [{"type": "SetVolume", "fields": {"mainSld": {"ref": "slider"}}}, {"type": "SetVolAtStart"}]})";
  ASSERT_TRUE(load(kVolumeScene));
  t.step();
  AudioMixer& mixer = AudioMixer::of(t.world);
  EXPECT_FLOAT_EQ(mixer.masterVolume(), 1.0f) << "an absent volume is full, not silence";
  t.component<SetVolume>("Volume").OnVolumeChange(0.3f);
  EXPECT_FLOAT_EQ(prefs().readFloat(prefkey::GameVolume), 0.3f);
  // Even a full frame later the mixer still plays at 1.0. The new volume is in the store, and only
  // the start of the next scene brings it to the mixer and the slider.
  t.step();
  EXPECT_FLOAT_EQ(mixer.masterVolume(), 1.0f);
  ASSERT_TRUE(load(kVolumeScene, "Again"));
  t.step();
  EXPECT_FLOAT_EQ(mixer.masterVolume(), 0.3f);
  EXPECT_FLOAT_EQ(t.component<Slider>("Slider").value(), 0.3f);

  for (const float bad : {std::numeric_limits<float>::quiet_NaN(), 2.0f, -1.0f}) {
    prefs().writeFloat(prefkey::GameVolume, bad);
    ASSERT_TRUE(load(kVolumeScene, "Bad"));
    t.step();
    const float v = mixer.masterVolume();
    // Comparisons with NaN are false, so a NaN that reached the mixer would fail here as well. The
    // test asks only for a usable volume, not for a particular one.
    EXPECT_TRUE(v >= 0.0f && v <= 1.0f) << bad;
  }
  // Three bad values, each reported once by both readers, make 3 x 2 = 6 lines.
  EXPECT_EQ(t.logs.count("'GameVolume'"), 6u) << "one from each reader: " << t.logs.text();
}

TEST_F(SettingsTest, TheSoundButtonMutesEverythingAndTwicePressedRestores) {
  ASSERT_TRUE(load(R"(
    {"id": "button", "name": "Button", "components": [{"type": "Image"}]},
    {"id": "loop", "name": "Loop", "components": [{"type": "AudioSource", "fields": {"clip": "wind.wav", "loop": true}},
      {"type": "soundLevel", "fields": {"aud": {"ref": "loop"}}}]},
    {"name": "Menu", "components": [{"type": "SoundManager", "fields": {"soundControlButton": {"ref": "button"},
      "audioOffSprite": "button_grey", "AudioOnSprite": "button_green"}}]})"));
  t.step();
  EXPECT_TRUE(t.component<AudioSource>("Loop").isPlaying()) << "soundLevel plays its source";
  SoundManager& sound = t.component<SoundManager>("Menu");
  Image& image = t.component<Image>("Button");
  AudioMixer& mixer = AudioMixer::of(t.world);
  // The image is given no sprite in the scene, so the green one shows that SoundManager sets the
  // button to match the sound state at start.
  EXPECT_EQ(image.sprite, "button_green");
  sound.SoundControl();
  // The button pauses the mixer as a whole and not single sources, so every sound stops with one
  // press and the second press lifts the pause.
  EXPECT_TRUE(mixer.paused());
  EXPECT_EQ(image.sprite, "button_grey");
  sound.SoundControl();
  EXPECT_FALSE(mixer.paused());
  EXPECT_EQ(image.sprite, "button_green");

  sound.PressRateBtn();
  EXPECT_EQ(prefs().readInt(prefkey::RateUsSubmit), 1);
  // The list must be known to hold an entry before the next line reads element 0.
  ASSERT_EQ(Device::of(t.world).openedUrls().size(), 1u);
  EXPECT_NE(Device::of(t.world).openedUrls()[0].find("com.Obrin.Zarnquill"), std::string::npos);

  prefs().writeInt(prefkey::RewardedAd, 1);
  sound.LoadRewardedAd();
  EXPECT_EQ(prefs().readInt(prefkey::RewardedAd), 0);
}

}  // namespace
}  // namespace zq

namespace zq {
namespace {

// The shipped settings screen: its widgets reach the settings through their bindings.
TEST(SettingsScene, ItsWidgetsSaveAndApplyTheirChoices) {
  // The tests above call the screen's methods themselves. This one only touches the widgets of the
  // shipped scene, so a binding that is missing or names the wrong method fails here.
  test::TestWorld t;
  GameSetup setup(t.world);
  ASSERT_TRUE(setup.loadContent(ZQ_CONTENT_DIR));
  ASSERT_TRUE(t.world.scenes().loadNow("Settings")) << t.logs.text();
  t.step(2);
  EXPECT_EQ(t.logs.count(LogLevel::Warning), 0u) << t.logs.text();
  SceneObject* camera = t.world.findWithTag("MainCamera");
  ASSERT_NE(camera, nullptr);
  // Bloom starts off with nothing stored, so finding it on at the end can only come from the
  // toggle.
  EXPECT_FALSE(camera->getComponent<Bloom>()->enabled());

  Toggle* bloom = nullptr;
  Dropdown* aa = nullptr;
  Slider* volume = nullptr;
  // The widgets are found by object name, so renaming one in the scene leaves its pointer null and
  // stops the test at the assertion below.
  t.world.forEachObject([&](SceneObject& o) {
    if (o.name() == "BloomToggle") bloom = o.getComponent<Toggle>();
    if (o.name() == "Anti-aliasingDropdown") aa = o.getComponent<Dropdown>();
    if (o.name() == "VolumeSlider") volume = o.getComponent<Slider>();
  });
  ASSERT_TRUE(bloom && aa && volume);
  // These setters notify, unlike setIsOnWithoutNotify(), and the notification is what runs the
  // bindings.
  bloom->setIsOn(true);
  aa->setValue(2);
  volume->setValue(0.3f);
  // Toggles are stored only at the end of a frame, so the bloom key cannot be checked before this
  // step.
  t.step();
  PreferenceStore& prefs = t.world.prefs();
  EXPECT_EQ(prefs.readInt(prefkey::Bloom), 3);
  EXPECT_TRUE(camera->getComponent<Bloom>()->enabled());
  // The third dropdown entry, index 2, means 4 samples. The volume is checked in the store only,
  // as the mixer would not take it up before the next scene.
  EXPECT_EQ(QualitySettings::of(t.world).antiAliasing, 4);
  EXPECT_FLOAT_EQ(prefs.readFloat(prefkey::GameVolume), 0.3f);
}

}  // namespace
}  // namespace zq
