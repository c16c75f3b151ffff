/*
 * Fills the global component registry with the settings components, pairing each type with a
 * string name.
 */
#include "game/settings/RegisterSettings.h"

#include "engine/core/TypeRegistry.h"
#include "game/settings/FrameRateDisplay.h"
#include "game/settings/Settings.h"
#include "game/settings/SettingsLoader.h"
#include "game/settings/SoundManager.h"
#include "game/settings/VolumeSettings.h"

namespace zq {

void registerSettingsComponents() {
  auto& r = ComponentRegistry::global();
  // The string is what identifies the type to scene files, so renaming the class must not change
  // it.
  r.add<Settings>("Settings");
  r.add<SettingsLoader>("SettingsLoader");
  r.add<FrameRateDisplay>("FrameRateDisplay");
  r.add<SetVolume>("SetVolume");
  r.add<SetVolAtStart>("SetVolAtStart");
  r.add<soundLevel>("soundLevel");
  r.add<SoundManager>("SoundManager");
}

}  // namespace zq
