// The two-bone solver on a leg of child objects, and the animator's IK pass that runs it after
// the animated pose.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorIK.h"
#include "engine/anim/RegisterAnim.h"
#include "engine/anim/TwoBoneIK.h"
#include "engine/core/SceneObject.h"
#include "tests/support/TestWorld.h"

namespace zq {
namespace {

// A hip 1 m up with a 0.5 m thigh and a 0.5 m shin hanging straight down.
constexpr const char* kLeg = R"({"name": "Body", "children": [
    {"name": "Hip", "position": [0, 1, 0], "children": [
      {"name": "Knee", "position": [0, -0.5, 0], "children": [{"name": "Foot", "position": [0, -0.5, 0]}]}]}]})";

// World position, so joints under different parents can be compared and link lengths measured
// directly.
glm::vec3 at(SceneObject& o) { return o.transform().position(); }

class InverseKinematics : public ::testing::Test {
 protected:
  InverseKinematics() { registerAnimComponents(); }
  // The three paths are relative to the body, and solve moves the joints through the pointers the
  // chain holds.
  TwoBoneChain leg(SceneObject& body) { return TwoBoneChain::find(body, "Hip", "Hip/Knee", "Hip/Knee/Foot"); }

  test::TestWorld t;
};

TEST_F(InverseKinematics, TheFootReachesWhatTheLegCanReachAndBendsTheKneeTowardsThePole) {
  struct Case {
    const char* what;
    glm::vec3 target;
    // The leg reaches 0.5 + 0.5 = 1 m from the hip at (0, 1, 0). The first two targets are 0.7 m
    // away and are met exactly; the last two are 3 m away, so the foot ends 1 m along the line to
    // them.
    glm::vec3 expectedFoot;  // where the foot must end
  };
  const Case cases[] = {
      {"a step up and ahead", {0.2f, 0.4f, 0.3f}, {0.2f, 0.4f, 0.3f}},
      {"straight below, knee bent", {0, 0.3f, 0}, {0, 0.3f, 0}},
      {"out of reach: the leg points at it", {0, -2, 0}, {0, 0, 0}},
      {"out of reach sideways", {3, 1, 0}, {1, 1, 0}},
  };
  const glm::vec3 pole(0, 0.5f, 2);  // the knee goes forward (+Z)
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh load per case makes the solve start from the hanging leg instead of the previous
    // case's pose, and the chain is looked up again for the new objects.
    t.load(std::string(R"({"objects": [)") + kLeg + "]}");
    SceneObject& body = t.object("Body");
    const TwoBoneChain chain = leg(body);
    ASSERT_TRUE(chain.valid());
    ASSERT_TRUE(chain.solve(c.target, pole));
    const glm::vec3 hip = at(*chain.upper), knee = at(*chain.middle), foot = at(*chain.end);
    EXPECT_NEAR(glm::length(foot - c.expectedFoot), 0.0f, 2e-3f);
    EXPECT_NEAR(glm::length(knee - hip), 0.5f, 1e-4f) << "the thigh keeps its length";
    EXPECT_NEAR(glm::length(foot - knee), 0.5f, 1e-4f) << "the shin keeps its length";
    EXPECT_NEAR(glm::length(hip - glm::vec3(0, 1, 0)), 0.0f, 1e-5f) << "the hip stays where it is";
    // The knee lies off the hip-foot line on the pole's side.
    const glm::vec3 line = glm::normalize(foot - hip);
    // Subtracting the part along the hip-foot line leaves the knee's sideways offset. With the
    // foot 0.7 m below the hip it is sqrt(0.25 - 0.1225), about 0.36 m. A stretched leg has almost
    // none, and its direction would be rounding noise, so the side is checked above 1 mm only.
    const glm::vec3 off = (knee - hip) - glm::dot(knee - hip, line) * line;
    if (glm::length(off) > 1e-3f) {
      EXPECT_GT(off.z, 0.0f);
    }
  }
}

TEST_F(InverseKinematics, WeightMovesPartWayAndABrokenChainMovesNothing) {
  t.load(std::string(R"({"objects": [)") + kLeg + "]}");
  SceneObject& body = t.object("Body");
  const TwoBoneChain chain = leg(body);
  const glm::vec3 target(0, 0.3f, 0.2f);
  // Weight 0 reports false and leaves the foot at the height it hung at.
  EXPECT_FALSE(chain.solve(target, {0, 0, 1}, 0.0f));
  EXPECT_NEAR(at(*chain.end).y, 0.0f, 1e-5f);
  ASSERT_TRUE(chain.solve(target, {0, 0, 1}, 0.5f));
  // The foot starts about 0.36 m from the target. The bounds ask that half weight brings it nearer
  // without arriving; they don't demand exactly half the distance.
  const float half = glm::length(at(*chain.end) - target);
  EXPECT_GT(half, 0.02f);
  EXPECT_LT(half, glm::length(glm::vec3(0, 0, 0) - target));

  // No child is called "Shin". One joint that can't be found makes the whole chain invalid, and
  // solve then returns false even at its default weight.
  const TwoBoneChain broken = TwoBoneChain::find(body, "Hip", "Hip/Shin", "Hip/Knee/Foot");
  EXPECT_FALSE(broken.valid());
  EXPECT_FALSE(broken.solve(target, {0, 0, 1}));
}

// Keeps the foot on a fixed spot, and notes the hip's swing it found when called.
struct FootOnSpot : Component, AnimatorIK {
  TwoBoneChain leg;
  // About 0.84 m from the hip, within the 1 m reach, so the foot can land on it exactly.
  glm::vec3 spot{0.1f, 0.2f, 0.25f};
  int calls = 0;
  float hipSwingSeen = 0.0f;
  void awake() override { leg = TwoBoneChain::find(object(), "Hip", "Hip/Knee", "Hip/Knee/Foot"); }
  void onAnimatorIK(Animator&) override {
    ++calls;
    // Read before solving, because the solve turns the hip and would hide the animated angle.
    hipSwingSeen = leg.upper->transform().localEulerAngles().x;
    leg.solve(spot, object().transform().position() + glm::vec3(0, 0.5f, 2));
  }
};

TEST_F(InverseKinematics, TheAnimatorsPassRunsEachFrameAfterThePoseOnItsObjectsHooks) {
  ComponentRegistry::global().add<FootOnSpot>("FootOnSpot");
  // The walk swings the hip forward over a second, looping.
  AnimationLibrary::of(t.world).addAnimationText("Walk", R"({
    "clips": {"Walk": {"loop": true, "tracks": [
      {"path": "Hip", "property": "rotation", "keys": [[0, [0, 0, 0]], [1, [30, 0, 0]]]}]}},
    "states": [{"name": "Walk", "clip": "Walk"}]})");
  std::string body = kLeg;
  // The first "children" key in the text is the body's own, so inserting there puts both
  // components on Body. The hook has to sit on the same object as the animator that calls it.
  body.insert(body.find("\"children\""), R"("components": [{"type": "FootOnSpot"},
      {"type": "Animator", "fields": {"controller": "Walk"}}], )");
  t.load(R"({"objects": [)" + body + "]}");
  auto& ik = t.component<FootOnSpot>("Body");

  // 25 steps are 0.5 s, half of the 30 degree swing. A pose one frame old would read 14.4 and fall
  // outside the tolerance.
  t.step(25);
  EXPECT_EQ(ik.calls, 25);
  EXPECT_NEAR(ik.hipSwingSeen, 15.0f, 0.1f) << "the hook sees this frame's animated pose";
  EXPECT_NEAR(glm::length(at(*ik.leg.end) - ik.spot), 0.0f, 2e-3f) << "and has the last word";

  ik.setEnabled(false);
  t.step(5);
  EXPECT_EQ(ik.calls, 25) << "a disabled hook is not called";
  // The animator is switched off before the hook comes back on, so the unchanged count is down to
  // the animator alone.
  t.component<Animator>("Body").setEnabled(false);
  ik.setEnabled(true);
  t.step(5);
  EXPECT_EQ(ik.calls, 25) << "nor by a disabled animator";
}

}  // namespace
}  // namespace zq
