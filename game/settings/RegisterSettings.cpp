#include "game/settings/RegisterSettings.h"

#include "engine/core/TypeRegistry.h"
#include "game/settings/SoundManager.h"

namespace zq {

void registerSettingsComponents() { ComponentRegistry::global().add<SoundManager>("SoundManager"); }

}  // namespace zq
