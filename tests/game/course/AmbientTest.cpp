// Hazards and ambient effects: the wandering storm, lightning, the nuclear blast, water
// sounds, slow motion, fog colour and the components that hide or remove effect objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "game/course/AnimationScript1.h"
#include "game/course/FogChange.h"
#include "game/course/Lightning.h"
#include "game/course/Nuclear_bomb.h"
#include "game/course/ShockWave.h"
#include "game/course/TimeSlow.h"
#include "game/course/selfDeactivate.h"
#include "game/course/thunderstorm.h"
#include "game/course/waterSound.h"
#include "game/course/waterSoundSource.h"
#include "game/flow/PrefKeys.h"
#include "tests/game/course/CourseFixture.h"

namespace zq {
namespace {

class Ambient : public test::CourseFixture {
 protected:
  // The world's find passes over inactive objects, so a hidden object counts as absent just like a
  // destroyed one. Tests that need to tell the two apart have to keep a reference.
  bool present(const char* name) { return t.world.find(name) != nullptr; }
};

TEST_F(Ambient, TheStormMovesEvery151FramesWhateverTheFrameTime) {
  t.load(R"({"objects": [{"name": "Storm", "position": [0, 30, 0], "components": [{"type": "thunderstorm",
    "fields": {"minimumX": 10, "maximumX": 20, "minimumZ": -5, "maximumZ": 5}}]}]})");
  const float frameTimes[] = {1.0f / 60.0f, 1.0f / 30.0f};
  // The storm is not reloaded for the second frame time, so its frame count carries over from the
  // first pass. For that reason the gaps between moves are compared and not the frame of the first
  // move.
  for (float dt : frameTimes) {
    std::vector<int> moves;
    glm::vec3 last = t.object("Storm").transform().position();
    // Three periods are 453 frames, so 460 frames are enough for three moves.
    for (int frame = 1; frame <= 460; ++frame) {
      t.step(1, dt);
      const glm::vec3 now = t.object("Storm").transform().position();
      // A move is recognised by a changed position, which relies on two random places in a row not
      // being identical.
      if (now != last) moves.push_back(frame);
      last = now;
      ASSERT_EQ(now.y, 30.0f);
    }
    ASSERT_EQ(moves.size(), 3u) << dt;
    EXPECT_EQ(moves[1] - moves[0], 151) << dt;
    EXPECT_EQ(moves[2] - moves[1], 151) << dt;
    EXPECT_GE(last.x, 10.0f);
    EXPECT_LE(last.x, 20.0f);
    EXPECT_GE(last.z, -5.0f);
    EXPECT_LE(last.z, 5.0f);
  }
}

TEST_F(Ambient, LightningFlashesThenThundersAndStopsWhenDisabled) {
  // The fixed seed makes the random choices the same on each run, so the waiting limits below
  // cannot fail by chance.
  t.world.random().seed(7);
  // Equal minimum and maximum values leave no room for chance in these two delays: 1 s of darkness
  // and 0.1 s of light after the thunder.
  t.load(R"({"objects": [
    {"id": "flash", "name": "Flash", "active": false},
    {"name": "Storm", "components": [{"type": "AudioSource"}, {"type": "Lightning", "fields": {
      "offMin": 1, "offMax": 1, "onMin": 0.1, "onMax": 0.1, "lightning": {"ref": "flash"}, "Thunder": ["thunder1", "thunder2"]}}]}]})");
  auto flashShown = [&] { return present("Flash"); };
  auto thunders = [&] { return t.component<AudioSource>("Storm").playCount(); };
  // The two runs bracket the delay: at 0.98 s the flash must still be dark, and at 1.02 s it must
  // show.
  t.run(0.98f);
  EXPECT_FALSE(flashShown()) << "dark for offMin..offMax first";
  t.run(0.04f);
  EXPECT_TRUE(flashShown());
  // The time between flash and thunder is not set by a field in this scene, so the test waits for
  // it, with a limit of 200 frames to keep a silent storm from hanging the test.
  int frames = 0;
  while (thunders() == 0 && frames++ < 200) t.step();
  EXPECT_TRUE(flashShown()) << "the flash still shows as the thunder starts";
  // The 0.1 s counts from the thunder and not from the start of the flash, so 0.12 s after the
  // thunder is enough.
  t.run(0.12f);
  EXPECT_FALSE(flashShown()) << "and goes 0.1 s later";
  t.run(3.0f);
  EXPECT_GE(thunders(), 2) << "it loops";

  // Disabling the component has to end the cycle already in progress. Ten seconds would otherwise
  // hold several more thunders.
  t.component<Lightning>("Storm").setEnabled(false);
  const int heard = thunders();
  t.run(10.0f);
  EXPECT_EQ(thunders(), heard);
  // This storm has clips, so the warning that the next test looks for must not appear here.
  EXPECT_FALSE(t.logs.contains("no Thunder clips"));
}

TEST_F(Ambient, LightningWithoutThunderFlashesSilentlyAndWarnsOnce) {
  t.load(R"({"objects": [
    {"id": "flash", "name": "Flash", "active": false},
    {"name": "Storm", "components": [{"type": "Lightning", "fields": {"offMin": 0.5, "offMax": 0.5, "lightning": {"ref": "flash"}}}]}]})");
  bool flashed = false;
  for (int i = 0; i < 1000; ++i) {
    t.step();
    // A flash is short and may be over when the loop ends, so each frame is looked at and a single
    // sighting is remembered.
    flashed = flashed || present("Flash");
  }
  EXPECT_TRUE(flashed);
  // The cycle repeats many times in 1000 frames, so a count of exactly one shows that the warning
  // is not given again with each flash.
  EXPECT_EQ(t.logs.count("Lightning on 'Storm': no Thunder clips"), 1u) << t.logs.text();
}

TEST_F(Ambient, TheBlastFollowsItsCurvesOverItsDurationAndGoesAtFortySeconds) {
  // The curve must be in the library before the scene loads, because the bomb refers to it by
  // name. The other curve is written out as keys, so both ways of giving a curve are covered.
  AnimationLibrary::of(t.world).addCurveText("Fade", "[[0, 0], [1, 1]]");
  t.load(R"({"objects": [
    {"id": "wave", "name": "Wave"},
    {"id": "light", "name": "BlastLight", "components": [{"type": "Light"}]},
    {"name": "Blast", "components": [{"type": "Nuclear_bomb", "fields": {"NukeDuration": 20, "LightRadius": 100,
      "LightPower": 64, "sizeSpeed": 2, "LightPower_curve": [[0, 1], [1, 0]], "LightRadius_curve": "Fade",
      "ShockWaveTransform": {"ref": "wave"}, "BlastLight": {"ref": "light"}}}]}]})");
  Light& light = t.component<Light>("BlastLight");
  // Ten seconds are half of NukeDuration, where both curves stand at 0.5: 64 * 0.5 = 32 for the
  // intensity and 100 * 0.5 = 50 for the range. The wave grows by sizeSpeed each second, so its
  // scale is 2 * 10 = 20.
  t.run(10.0f);
  EXPECT_NEAR(t.component<Nuclear_bomb>("Blast").FinalCurveVaue, 0.5f, 1e-3f);
  EXPECT_NEAR(light.intensity, 32.0f, 0.1f);
  EXPECT_NEAR(light.range, 50.0f, 0.1f);
  EXPECT_NEAR(t.object("Wave").transform().localScale().x, 20.0f, 0.01f);
  t.run(10.1f);
  EXPECT_EQ(light.intensity, 0.0f) << "the curves end at NukeDuration";
  // The radius curve ends at 1, so holding its last key would leave a range of 100. Reading 0
  // shows that the light is switched off once the duration is over.
  EXPECT_EQ(light.range, 0.0f);
  t.run(19.8f);
  EXPECT_TRUE(present("Blast")) << "39.9 s";
  // The steps add up to 40.1 s, just past the limit. The blast lasts beyond its 20 s of curves.
  t.run(0.2f);
  EXPECT_FALSE(present("Blast"));
}

TEST_F(Ambient, SlowMotionRecoversOverRealTime) {
  t.load(R"({"objects": [{"name": "Slow", "components": [{"type": "TimeSlow"}]}]})");
  t.step();
  // The call halves the time scale and sets the physics step to 0.01, the usual 0.02 scaled by the
  // same half.
  t.component<TimeSlow>("Slow").SlowTime();
  Time& time = t.world.time();
  EXPECT_FLOAT_EQ(time.timeScale(), 0.5f);
  EXPECT_FLOAT_EQ(time.physicsStep(), 0.01f);
  // The scale regains 0.5 per second of real time, so half a second brings it from 0.5 to 0.75.
  // Measured in slowed game time it would be lower here.
  t.run(0.5f);
  EXPECT_NEAR(time.timeScale(), 0.75f, 1e-3f);
  t.run(0.5f);
  EXPECT_NEAR(time.timeScale(), 1.0f, 1e-3f);
  t.run(0.5f);
  // The comparison is exact because the recovery has to be cut off at 1. Without the limit another
  // half second would give 1.25.
  EXPECT_EQ(time.timeScale(), 1.0f) << "held at 1";
  EXPECT_FLOAT_EQ(time.physicsStep(), 0.01f) << "the step is not restored";
}

TEST_F(Ambient, TimeOutDestroyGoesInThe51stPhysicsStepOfASecond) {
  t.load(R"({"objects": [{"name": "Spark", "components": [{"type": "timeOutDestroy", "fields": {"time": 1}}]}]})");
  // Fifty steps of 0.02 s make up the full second, and the object has to survive them. The step
  // after that removes it.
  t.step(50);
  EXPECT_TRUE(present("Spark"));
  t.step();
  EXPECT_FALSE(present("Spark"));
}

TEST_F(Ambient, TheDecorationFloatsOnePeriodOneWayThenTwoPeriodsEachWay) {
  t.load(R"({"objects": [{"name": "Deco", "rotation": [0, 90, 0], "components": [{"type": "AnimationScript1", "fields": {
    "isAnimated": true, "isFloating": true, "floatSpeed": 0.1, "floatRate": 0.5}}]}]})");
  // Its own Z is the world's X after the quarter turn.
  std::vector<int> runs;
  // Neighbouring frames are grouped into runs with the same direction of travel, so each entry of
  // `runs` is the length of one leg in frames.
  float last = 0.0f;
  // Zero matches neither direction, so the first frame opens the first run.
  int sign = 0;
  for (int frame = 0; frame < 250; ++frame) {
    t.step();
    const float x = t.object("Deco").transform().position().x;
    // A frame without movement counts as going back, so a pause at a turning point would lengthen
    // or split a run and fail the lengths below.
    const int s = x > last ? 1 : -1;
    if (s != sign) runs.push_back(0);
    ++runs.back();
    sign = s;
    last = x;
  }
  // The fourth run must exist because its start is what proves that the third one is complete.
  ASSERT_GE(runs.size(), 4u);
  // The first leg is half as long as the others, so the decoration swings to both sides of its
  // starting place and does not drift away: 25 frames out, 50 back through the start, 50 out
  // again.
  EXPECT_EQ(runs[0], 25) << "one period of 0.5 s one way";
  EXPECT_EQ(runs[1], 50) << "two periods back";
  EXPECT_EQ(runs[2], 50) << "two periods forth";
  EXPECT_NEAR(t.object("Deco").transform().position().z, 0.0f, 1e-4f);
}

TEST_F(Ambient, TheWaterIsLoudWhileTheBallFallsFast) {
  // The flag is set to 1 before loading, so reading 0 afterwards shows that the component cleared
  // it.
  t.world.prefs().writeInt(prefkey::playWater, 1);
  t.load(R"({"objects": [
    {"id": "ball", "name": "Ball", "tag": "Ball", "components": [{"type": "SphereCollider"}, {"type": "RigidBody", "fields": {"useGravity": false}}]},
    {"id": "water", "name": "Water", "components": [{"type": "AudioSource", "fields": {"clip": "water", "loop": true, "playOnAwake": true}},
      {"type": "waterSoundSource", "fields": {"ball": {"ref": "ball"}, "aud": {"ref": "water"}}}]}]})");
  t.step();
  EXPECT_EQ(t.world.prefs().readInt(prefkey::playWater, -1), 0);
  auto& water = t.component<AudioSource>("Water");
  EXPECT_FLOAT_EQ(water.volume, waterSoundSource::kQuiet);
  // The two speeds, 3.5 and 2.5 downwards, lie on either side of the limit. Gravity is off, so the
  // velocity is still the one set here when the component reads it.
  t.component<RigidBody>("Ball").setVelocity({0, -3.5f, 0});
  t.step();
  EXPECT_FLOAT_EQ(water.volume, waterSoundSource::kLoud);
  t.component<RigidBody>("Ball").setVelocity({0, -2.5f, 0});
  t.step();
  EXPECT_FLOAT_EQ(water.volume, waterSoundSource::kQuiet);
  EXPECT_TRUE(t.logs.contains("-2.5")) << "the vertical speed goes to the log";
}

TEST_F(Ambient, SplashesAndShockWavesAnswerTheirTags) {
  // The ball and the player stand far away from both triggers, so physics reports no contacts and
  // the direct calls below are the only ones counted.
  t.load(R"({"objects": [
    {"name": "Ball", "tag": "Ball", "position": [50, 0, 0], "components": [{"type": "SphereCollider"}]},
    {"name": "Player", "tag": "Player", "position": [60, 0, 0], "components": [{"type": "SphereCollider"}]},
    {"id": "boom", "name": "Boom", "components": [{"type": "AudioSource", "fields": {"clip": "boom"}}]},
    {"name": "Lake", "components": [{"type": "BoxCollider", "fields": {"isTrigger": true}},
      {"type": "AudioSource", "fields": {"clip": "splash"}}, {"type": "waterSound"}]},
    {"name": "Wave", "components": [{"type": "SphereCollider", "fields": {"isTrigger": true}},
      {"type": "ShockWave", "fields": {"shockwaveSound": {"ref": "boom"}}}]}]})");
  t.step();
  auto& lake = t.component<waterSound>("Lake");
  auto& wave = t.component<ShockWave>("Wave");
  // Each trigger first gets the tag it has to ignore, then the one it answers: the lake reacts to
  // the ball and the wave to the player. The wave plays on the source it refers to, the lake on
  // its own.
  lake.onTriggerEnter(collider("Player"));
  wave.onTriggerEnter(collider("Ball"));
  EXPECT_EQ(t.component<AudioSource>("Lake").playCount(), 0);
  EXPECT_EQ(t.component<AudioSource>("Boom").playCount(), 0);
  lake.onTriggerEnter(collider("Ball"));
  wave.onTriggerEnter(collider("Player"));
  EXPECT_EQ(t.component<AudioSource>("Lake").playCount(), 1);
  EXPECT_EQ(t.component<AudioSource>("Boom").playCount(), 1);
}

TEST_F(Ambient, AClickDropsABlastAtTheBomb) {
  InputSystem& input = InputSystem::install(t.world);
  t.load(R"({"templates": [{"name": "Nuke", "object": {"name": "Nuke"}}], "objects": [
    {"name": "Bomb", "position": [4, 5, 6], "components": [{"type": "NukeBomb", "fields": {"blast": "Nuke"}}]}]})");
  t.step(3);
  EXPECT_FALSE(present("Nuke"));
  input.queue(InputEvent::mouseButtonDown(0));
  t.step(3);  // held: only the frame it went down counts
  // Blasts share one name, so they are counted. A lookup by name could not tell one blast from
  // several.
  int blasts = 0;
  t.world.forEachObject([&](SceneObject& o) { blasts += o.name() == "Nuke"; });
  EXPECT_EQ(blasts, 1);
  EXPECT_EQ(t.object("Nuke").transform().position(), glm::vec3(4, 5, 6));
  // The release and the touch arrive in the same frame. Two blasts in total show that the touch
  // fired and the release did not.
  input.queue(InputEvent::mouseButtonUp(0));
  input.queue(InputEvent::touchDown(0, {10, 10}));
  t.step();
  blasts = 0;
  t.world.forEachObject([&](SceneObject& o) { blasts += o.name() == "Nuke"; });
  EXPECT_EQ(blasts, 2) << "a touch fires too";
}

TEST_F(Ambient, FogTakesARandomSaturatedColourOnce) {
  struct Hsv {
    float h, s, v;
    glm::vec4 rgba;
  };
  // Hue runs from 0 to 1 around the colour circle, so 1 is red again like 0. With full saturation
  // the value is the largest channel: hue 0.5 with value 0.5 gives (0, 0.5, 0.5).
  for (const Hsv& c : {Hsv{0, 1, 1, {1, 0, 0, 1}}, Hsv{1.0f / 3.0f, 1, 1, {0, 1, 0, 1}}, Hsv{0.5f, 1, 0.5f, {0, 0.5f, 0.5f, 1}},
                       Hsv{5.0f / 6.0f, 1, 1, {1, 0, 1, 1}}, Hsv{1, 1, 0.8f, {0.8f, 0, 0, 1}}}) {
    const glm::vec4 got = colourFromHsv(c.h, c.s, c.v);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], c.rgba[i], 1e-5f) << c.h << " channel " << i;
  }
  t.load(R"({"objects": [{"name": "Fog", "components": [{"type": "FogChange"}]}]})");
  // The colour is read without a step in between, so it must already be set while the scene loads.
  const glm::vec4 fog = QualitySettings::of(t.world).fogColor;
  const float top = std::max({fog.r, fog.g, fog.b});
  EXPECT_GE(top, 0.5f);
  EXPECT_LE(top, 1.0f);
  // At full saturation the smallest channel is exactly 0, so no tolerance is needed.
  EXPECT_EQ(std::min({fog.r, fog.g, fog.b}), 0.0f) << "full saturation";
  EXPECT_EQ(fog.a, 1.0f);
  // Further frames must leave the fog alone. A new colour picked in each frame would show up as a
  // difference here.
  t.step(5);
  EXPECT_EQ(QualitySettings::of(t.world).fogColor, fog);
}

TEST_F(Ambient, EffectObjectsHideOrGoOnTheirOwn) {
  t.load(R"({"objects": [
    {"id": "label", "name": "Label", "components": [{"type": "selfDeactivate", "fields": {"timeToDeactive": 1}}]},
    {"name": "Smoke", "components": [{"type": "ParticalDestroy", "fields": {"time": 0.5}}]},
    {"id": "prop", "name": "Prop"},
    {"name": "Hider", "components": [{"type": "experimentSc", "fields": {"obj": {"ref": "prop"}}}]}]})");
  // The reference is taken while the label is visible, because the test goes on using it after the
  // label has been hidden.
  SceneObject& label = t.object("Label");
  t.step();
  EXPECT_FALSE(present("Prop"));
  // With the first step this makes 0.46 s, just short of the smoke's 0.5 s. The next 0.1 s takes
  // it past the limit.
  t.run(0.44f);
  EXPECT_TRUE(present("Smoke"));
  t.run(0.1f);
  EXPECT_FALSE(present("Smoke"));
  t.run(0.5f);
  EXPECT_FALSE(label.activeSelf()) << "hidden 1 s after it showed";

  label.setActive(true);
  t.run(0.5f);
  // The label goes off and on again without a frame in between, so the restart must come from the
  // switching itself and not from a frame spent hidden.
  label.setActive(false);  // hidden by someone else half way
  label.setActive(true);
  // An old countdown would have ended 1 s after the first showing, and 1.4 s have passed since
  // then. The label is still up because 0.9 s is all that counts now.
  t.run(0.9f);
  EXPECT_TRUE(label.activeSelf()) << "a new showing starts a new countdown";
  t.run(0.2f);
  EXPECT_FALSE(label.activeSelf());
}

}  // namespace
}  // namespace zq
