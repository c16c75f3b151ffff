// The audio handler as a target of animation events: a reload clip's events play their sounds
// on the weapon's own source, and an object without a source stays silent without fault.
#include <gtest/gtest.h>

#include "engine/anim/AnimationLibrary.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/TestWorld.h"
#include "game/GameSetup.h"

namespace zq::test {
namespace {

TEST(AudioHandler, ReloadEventsPlayTheirSoundsOnTheObjectsSourceAndASilentObjectIsSkipped) {
  TestWorld t;
  GameSetup setup(t.world);
  AnimationLibrary::of(t.world).addAnimationText("Reload", R"({"clips": {"Reload": {"length": 1, "events": [
      {"time": 0.2, "component": "AudioHandler", "operation": "PlaySound", "argument": "mag_out.wav"},
      {"time": 0.7, "component": "AudioHandler", "operation": "PlaySound", "argument": "mag_in.wav"}]}},
    "states": [{"name": "Reload", "clip": "Reload"}]})");
  ASSERT_TRUE(t.load(R"({"objects": [
      {"name": "Rifle", "components": [{"type": "AudioSource"}, {"type": "AudioHandler"},
                                       {"type": "Animator", "fields": {"controller": "Reload"}}]},
      {"name": "Silent", "components": [{"type": "AudioHandler"},
                                        {"type": "Animator", "fields": {"controller": "Reload"}}]}]})"));
  AudioMixer& mixer = AudioMixer::of(t.world);
  t.run(0.5f);
  EXPECT_EQ(mixer.playCount("mag_out.wav"), 1u);
  EXPECT_EQ(mixer.playCount("mag_in.wav"), 0u);
  t.run(0.5f);
  EXPECT_EQ(mixer.playCount("mag_in.wav"), 1u);
  EXPECT_EQ(t.component<AudioSource>("Rifle").clip, "mag_in.wav") << "the handler sets the source's clip";
  EXPECT_EQ(t.logs.count(LogLevel::Error), 0u);
}

}  // namespace
}  // namespace zq::test
