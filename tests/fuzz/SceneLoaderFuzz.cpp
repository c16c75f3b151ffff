// Feeds arbitrary bytes to the scene loader (strict and collect-all), and to the build list
// reader. A scene that loads is woken in a world, run for two frames with its events fired and
// the template "Shared" instantiated (the scene's own, when it defines one), so half-built
// state the loader lets through shows up as a crash here.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/core/internal/WorldInternals.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/FieldSample.h"

namespace zq {
namespace {

// A second type, so "component" references and bindings can miss.
struct FuzzMarker : Component {
  int value = 0;
  static void describe(Describer<FuzzMarker>& d) { d.field("value", &FuzzMarker::value); }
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

}  // namespace
}  // namespace zq

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zq::Log::setConsoleLevel(zq::LogLevel::Error);
  zq::ComponentRegistry::global().add<zq::test::FieldSample>("FuzzThing");
  zq::ComponentRegistry::global().add<zq::FuzzMarker>("FuzzMarker");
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
  return 0;
}
