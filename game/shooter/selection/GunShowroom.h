// What the gun panels share: ownership of the guns of the list (index 0-13 the plain guns and
// the sniper, 14-17 the special guns), the first-run defaults, the lock-state widgets, the
// price label, the preview on the showroom point and the purchase.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace zq {
class PreferenceStore;
class SceneObject;
class World;
}  // namespace zq

namespace zq::Strikeframe {

class T_Money;

namespace gunlist {

inline constexpr int kLastPlain = 13;
inline constexpr int kFirstSpecial = 14;
inline constexpr int kLast = 17;
inline constexpr int kCount = 18;

bool owned(const PreferenceStore& prefs, int gun);
/// A fresh save owns gun 0.
void writeFirstRunDefaults(PreferenceStore& prefs);
/// Entry `index` of a list, or null outside it.
const TemplateRef* entry(const std::vector<TemplateRef>& list, int index);
/// Entry `index` of a list of values, or the fallback outside it.
int valueAt(const std::vector<int>& list, int index);
const std::string& nameAt(const std::vector<std::string>& list, int index);

}  // namespace gunlist

/// Shows an owned gun as owned (its mark and the continue button) and any other as for sale
/// (the lock and the buy button).
void showLockState(bool owned, const Ref<SceneObject>& lock, const Ref<SceneObject>& unlock,
                   const Ref<SceneObject>& buy, const Ref<SceneObject>& next);
/// "<price> $".
void showPrice(Text* label, int price);
void showText(Text* label, const std::string& text);

/// Buys `gun` at `price` from the wallet: false, and nothing changes, when it is owned already
/// or the wallet holds too little.
bool buyGun(World& world, T_Money* wallet, int gun, int price);

/// A gun on show is a model only: its player neither looks nor walks (nor takes the cursor),
/// its weapons do not fire, and its cameras and screens stay dark under the panel's.
void keepStill(SceneObject& preview);

/// The gun on show. Every spawn first takes every gun out of play (the previews of all panels,
/// whatever their tags, and a gun spawned before), so a scene holds one gun at a time.
class GunPreview {
 public:
  SceneObject* spawn(World& world, const TemplateRef* gun, const glm::vec3& position, const glm::quat& rotation);
  /// Takes the gun on show and every gun-tagged object out of play.
  void clear(World& world);
  SceneObject* shown() const { return shown_.get(); }

 private:
  Ref<SceneObject> shown_;
};

}  // namespace zq::Strikeframe
