/*
 * Turns the rest offsets of four bars into one set of targets per parameter entry at start, then
 * moves the bars each frame towards the set whose entry matches the held weapon's animation state.
 * The parameter list and the target list run in parallel by index. The last state reached is
 * remembered and stops the movement while it stays current. Nothing moves, shows or hides on
 * frames without a held weapon that has an animation system.
 */
#include "game/shooter/ui/Crosshair.h"

#include <glm/gtx/norm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/shooter/animation/WeaponAnimationSystem.h"
#include "game/shooter/input/UInput.h"
#include "game/shooter/inventory/PlayerInventory.h"

namespace zq::Strikeframe::UI {
namespace {

// A bar's local position is its rectangle's anchored position (z stays 0).
glm::vec3 positionOf(const Ref<Image>& bar) {
  const Image* image = bar.get();
  const RectTransform* rect = image ? image->rectTransform() : nullptr;
  return rect ? glm::vec3(rect->anchoredPosition, 0.0f) : glm::vec3(0.0f);
}

/// Moves the bar straight towards `target` by at most `step`; true once it is there.
bool moveTowards(const Ref<Image>& bar, const glm::vec3& target, float step) {
  const Image* image = bar.get();
  RectTransform* rect = image ? image->rectTransform() : nullptr;
  if (!rect) return false;
  const glm::vec3 from(rect->anchoredPosition, 0.0f);
  const glm::vec3 offset = target - from;
  const float distance = glm::length(offset);
  // With 10 units to go and a step of 4 the bar moves 4; with 3 to go it lands exactly on the
  // target instead of overshooting. The test for 0 keeps the division from running on a zero
  // length.
  const glm::vec3 to = distance <= step || distance == 0.0f ? target : from + offset / distance * step;
  rect->anchoredPosition = glm::vec2(to);
  return glm::distance2(to, target) < 1e-10f;
}

}  // namespace

void Crosshair::start() {
  crosshairVectors.clear();
  crosshairVectors.reserve(crosshairParam.size());
  for (const CrosshairParam& p : crosshairParam) {
    // A bar resting at (0, 20) with force 1.5 gets the target (0, 30). A missing bar counts as
    // resting at the origin.
    crosshairVectors.push_back(CrosshairVectors{positionOf(up) * p.force, positionOf(down) * p.force,
                                                positionOf(left) * p.force, positionOf(right) * p.force});
  }
}

void Crosshair::update() {
  const PlayerInventory* inv = inventory.get();
  const Transform* held = inv ? inv->GetActiveWeapon() : nullptr;
  if (!held) return;
  // The animation system is cached between frames; dropping the handle here makes the next line
  // fetch it from the weapon now held.
  if (inv->IsSelect()) weaponAnimationSystem.reset();
  if (!weaponAnimationSystem) weaponAnimationSystem = held->object().getComponent<WeaponAnimationSystem>();
  const WeaponAnimationSystem* animation = weaponAnimationSystem.get();
  if (!animation) return;
  StateHandler(animation->ActiveState());
  ShowBars(!UInput::GetButton("Sight"));
}

void Crosshair::StateHandler(const std::string& state) {
  if (state == lastState) return;
  const float step = world().time().deltaTime();
  for (std::size_t i = 0; i < crosshairParam.size() && i < crosshairVectors.size(); ++i) {
    const CrosshairParam& p = crosshairParam[i];
    // A state without an entry moves nothing and leaves lastState alone, so coming straight back
    // to the recorded state needs no movement either.
    if (p.state != state) continue;
    const CrosshairVectors& v = crosshairVectors[i];
    const bool upThere = moveTowards(up, v.up, p.speed * step);
    moveTowards(down, v.down, p.speed * step);
    moveTowards(left, v.left, p.speed * step);
    moveTowards(right, v.right, p.speed * step);
    // The up bar alone decides arrival. If it is missing, the state is never recorded and the
    // other bars are driven every frame.
    if (upThere) lastState = state;
  }
}

void Crosshair::ShowBars(bool show) {
  for (const Ref<Image>* bar : {&up, &down, &left, &right}) {
    if (Image* image = bar->get()) image->setEnabled(show);
  }
}

void Crosshair::describe(Describer<Crosshair>& d) {
  d.field("inventory", &Crosshair::inventory)
      .field("up", &Crosshair::up)
      .field("down", &Crosshair::down)
      .field("left", &Crosshair::left)
      .field("right", &Crosshair::right)
      .field("crosshairParam", &Crosshair::crosshairParam);
}

}  // namespace zq::Strikeframe::UI
