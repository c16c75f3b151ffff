// A component with a field of every kind the scene loader reads and operations for bindings to
// call, shared by the loader's tests, its fuzzer and its benchmark. Each registers it under a
// name of its own. Header only: the fuzzer links no test library.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"

namespace zq::test {

enum class SampleMode { Idle, Run, Stop };

struct FieldSample : Component {
  int count = 0;
  float speed = 0.0f;
  bool on = false;
  std::string label;
  glm::vec2 size{0.0f};
  glm::vec3 offset{0.0f};
  glm::vec4 colour{1.0f};
  glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
  SampleMode mode = SampleMode::Idle;
  Ref<SceneObject> target;
  Ref<FieldSample> partner;
  std::vector<Ref<SceneObject>> targets;
  std::vector<float> weights;
  std::vector<std::vector<int>> grid;
  TemplateRef spawn;
  EventList onHit;

  // What the operations were called with.
  int hits = 0;
  int lastTimes = -1;
  int updates = 0;

  void Hit() { ++hits; }
  void HitTimes(int n) { lastTimes = n; }
  void SetSpeed(float s) { speed = s; }
  void SetOn(bool b) { on = b; }
  void Say(const std::string& s) { label = s; }
  void Follow(SceneObject* o) { target = o; }
  void update() override { ++updates; }

  static void describe(Describer<FieldSample>& d) {
    d.field("count", &FieldSample::count)
        .field("speed", &FieldSample::speed)
        .field("on", &FieldSample::on)
        .field("label", &FieldSample::label)
        .field("size", &FieldSample::size)
        .field("offset", &FieldSample::offset)
        .field("colour", &FieldSample::colour)
        .field("turn", &FieldSample::turn)
        .field("mode", &FieldSample::mode)
        .field("target", &FieldSample::target)
        .field("partner", &FieldSample::partner)
        .field("targets", &FieldSample::targets)
        .field("weights", &FieldSample::weights)
        .field("grid", &FieldSample::grid)
        .field("spawn", &FieldSample::spawn)
        .field("onHit", &FieldSample::onHit)
        .operation("Hit", &FieldSample::Hit)
        .operation("HitTimes", &FieldSample::HitTimes)
        .operation("SetSpeed", &FieldSample::SetSpeed)
        .operation("SetOn", &FieldSample::SetOn)
        .operation("Say", &FieldSample::Say)
        .operation("Follow", &FieldSample::Follow);
  }
};

}  // namespace zq::test
