// Feeds arbitrary bytes to the scene loader (strict and collect-all), to the build list
// reader, and as an animation file and a curve file. A scene that loads is woken in a world,
// run for two frames with its events fired and the template "Shared" instantiated (the
// scene's own, when it defines one), so half-built state the loader lets through shows up as a
// crash here. An animation that loads drives an Animator and a ClipPlayer for a few frames
// with every parameter set, every state and clip played; a curve is evaluated around its keys.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/RegisterAnim.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/core/internal/WorldInternals.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/FieldSample.h"

namespace zq {
namespace {

// A second type, so "component" references and bindings can miss; it also holds a curve
// field (inline curves, or a curve file's name).
struct FuzzMarker : Component {
  int value = 0;
  CurveAsset ease;
  static void describe(Describer<FuzzMarker>& d) { d.field("value", &FuzzMarker::value).field("ease", &FuzzMarker::ease); }
};

const std::shared_ptr<SceneTemplate>& theSharedTemplate() {
  static const std::shared_ptr<SceneTemplate> shared = [] {
    std::vector<LoadError> errors;
    return SceneLoader::parseTemplateFile(
        R"({"name": "Shared", "object": {"name": "Shared", "components": [{"type": "FuzzThing"}],
            "children": [{"id": "tip", "name": "Tip", "components": [{"type": "FuzzMarker"}]}]}})",
        "templates/Shared.json", errors);
  }();
  return shared;
}

const SceneTemplate* sharedTemplate(std::string_view name) {
  return name == theSharedTemplate()->name ? theSharedTemplate().get() : nullptr;
}

void runLoadedScene(std::unique_ptr<Scene> scene) {
  World world;
  world.scenes().addSharedTemplate(theSharedTemplate());
  WorldInternals::activateScene(world, std::move(scene));
  world.frame(0.02f);
  world.forEachObject([](SceneObject& o) {
    for (const auto& c : o.components()) {
      if (auto* thing = dynamic_cast<test::FieldSample*>(c.get())) thing->onHit.invoke();
    }
  });
  world.instantiate("Shared", glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  world.frame(0.02f);
}

// The animated object: children with the names clips tend to use, an Animator and a
// ClipPlayer reading the fuzzed animation, and a FuzzThing for clip events to call.
constexpr const char* kRig = R"({"objects": [{"name": "Rig", "components": [
  {"type": "FuzzThing"}, {"type": "Animator", "fields": {"controller": "Fuzz"}},
  {"type": "ClipPlayer", "fields": {"clips": "Fuzz"}}],
  "children": [{"name": "Left"}, {"name": "Right"}, {"name": "Arm", "children": [{"name": "Blade"}]}]}]})";

void runAnimation(std::string_view text) {
  World world;
  AnimationLibrary& library = AnimationLibrary::of(world);
  library.addAnimationText("Fuzz", std::string(text));
  library.addCurveText("Fuzz", std::string(text));
  std::string error;
  if (auto curve = library.curve("Fuzz", error)) {
    const float from = curve->startTime() - 1.0f;
    const float step = (curve->endTime() - curve->startTime() + 2.0f) / 16.0f;
    for (int i = 0; i <= 16; ++i) (void)curve->evaluate(from + step * static_cast<float>(i));
  }
  const std::shared_ptr<const AnimationFile> data = library.animation("Fuzz", error);
  if (!data) return;
  world.scenes().addSceneText("Rig", kRig);
  if (!world.scenes().loadNow("Rig")) return;
  SceneObject* rig = world.find("Rig");
  Animator* animator = rig ? rig->getComponent<Animator>() : nullptr;
  ClipPlayer* player = rig ? rig->getComponent<ClipPlayer>() : nullptr;
  if (!animator || !player) return;
  for (const AnimatorParameter& p : data->parameters) {
    animator->setTrigger(p.name);
    animator->setBool(p.name, true);
    animator->setInteger(p.name, 1);
    animator->setFloat(p.name, 0.5f);
  }
  world.frame(0.02f);
  for (const AnimatorState& s : data->states) {
    animator->play(s.name, 0.5f);
    world.frame(0.3f);
  }
  for (const AnimationClip& c : data->clips) {
    player->setClipSpeed(c.name, -2.0f);
    player->play(c.name);
    world.frame(0.02f);
    player->setClipSpeed(c.name, 50.0f);
    world.frame(0.3f);
  }
}

}  // namespace
}  // namespace zq

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zq::Log::setConsoleLevel(zq::LogLevel::Error);
  zq::ComponentRegistry::global().add<zq::test::FieldSample>("FuzzThing");
  zq::ComponentRegistry::global().add<zq::FuzzMarker>("FuzzMarker");
  zq::registerAnimComponents();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto collected = zq::SceneLoader::build(text, "scenes/Fuzz.json", "Fuzz", 0, zq::sharedTemplate, true);
  auto strict = zq::SceneLoader::build(text, "scenes/Fuzz.json", "Fuzz", 0, zq::sharedTemplate, false);
  // Both modes must agree on whether the scene is sound.
  if (collected.errors.empty() != strict.errors.empty() || (strict.scene == nullptr) == strict.errors.empty()) {
    __builtin_trap();
  }
  if (strict.scene) zq::runLoadedScene(std::move(strict.scene));

  zq::World world;
  world.scenes().setBuildList(text, "build.json");
  zq::runAnimation(text);
  return 0;
}
