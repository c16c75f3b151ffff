// The test course loaded for play in memory, with helpers that put the ball where an event
// happens (a diamond, a checkpoint, open water) and count the objects in the scene. Header
// only: it needs the game, which the test support library does not link.
#pragma once

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <cstddef>

#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneManager.h"
#include "game/GameSetup.h"
#include "game/ball/BallController.h"

namespace zq::test {

class CoursePlay {
 public:
  // Where things are on the course (tools/course/make_test_course.py), at the ball's height.
  static constexpr glm::vec3 kDiamondA{0.0f, 0.5f, 8.0f};
  static constexpr glm::vec3 kDiamondB{30.0f, 0.5f, 66.0f};
  static constexpr glm::vec3 kCheckpoint1{0.0f, 0.5f, 20.0f};
  static constexpr glm::vec3 kCheckpoint2{20.0f, 0.5f, 66.0f};
  static constexpr glm::vec3 kGem1{0.0f, 0.5f, 32.0f};
  static constexpr glm::vec3 kGem2{54.0f, 0.5f, 38.0f};
  /// Between run 1 and run 3, over the lake tagged "WaterSplash".
  static constexpr glm::vec3 kOverLake{10.0f, 0.5f, 20.0f};
  /// From a fall until the respawn has settled: the 3 s wait, and the speed hold after it.
  static constexpr int kFallFrames = 300;

  CoursePlay() : setup_(world) {
    const bool loaded = setup_.loadContent(ZQ_CONTENT_DIR) && world.scenes().loadNow("TestCourse");
    EXPECT_TRUE(loaded) << "TestCourse did not load";
    ball_ = loaded ? world.findObjectOfType<BallController>() : nullptr;
    frames(30);  // past start-up and the reset window
  }

  BallController& ball() { return *ball_; }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.frame(0.02f);
  }
  /// Puts the ball at `position`, at rest, and runs `n` frames.
  void visit(glm::vec3 position, int n = 10) {
    ball_->transform().setPosition(position);
    ball_->ball->setVelocity(glm::vec3(0.0f));
    frames(n);
  }
  /// A fall into the lake, through to the respawn, with health topped up first so falls can go on.
  void fallIntoTheLake() {
    ball_->health = 4;
    visit(kOverLake, kFallFrames);
  }
  std::size_t objectCount() const {
    std::size_t n = 0;
    world.forEachObject([&n](SceneObject&) { ++n; });
    return n;
  }

  World world;

 private:
  GameSetup setup_;
  BallController* ball_ = nullptr;
};

}  // namespace zq::test
