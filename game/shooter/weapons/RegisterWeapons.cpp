/*
 * Enters the shooter's weapon types in two global registries: components in ComponentRegistry,
 * data assets in AssetRegistry.
 */
#include "game/shooter/weapons/RegisterWeapons.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/TypeRegistry.h"
#include "game/shooter/ai/AIHealth.h"
#include "game/shooter/utility/AudioHandler.h"
#include "game/shooter/weapons/MeleeWeapon.h"
#include "game/shooter/weapons/PhysicsBullet.h"
#include "game/shooter/weapons/RayBullet.h"
#include "game/shooter/weapons/Weapon.h"
#include "game/shooter/weapons/WeaponAttackSystem.h"
#include "game/shooter/weapons/WeaponIdentifier.h"
#include "game/shooter/weapons/WeaponReloadSystem.h"

namespace zq::Strikeframe {

void registerWeaponComponents() {
  ComponentRegistry& r = ComponentRegistry::global();
  // The string is the name the component is registered under, given apart from the C++ type;
  // AudioHandler and AIHealth are entered without their namespaces.
  r.add<WeaponAttackSystem>("WeaponAttackSystem");
  r.add<WeaponReloadSystem>("WeaponReloadSystem");
  r.add<PhysicsBullet>("PhysicsBullet");
  r.add<MeleeWeapon>("MeleeWeapon");
  r.add<WeaponIdentifier>("WeaponIdentifier");
  r.add<Utility::AudioHandler>("AudioHandler");
  r.add<AI::AIHealth>("AIHealth");
  // Asset types are added without a string here; each declares its own kAssetType.
  AssetRegistry::global().add<Weapon>();
  AssetRegistry::global().add<RayBullet>();
}

}  // namespace zq::Strikeframe
