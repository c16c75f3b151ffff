#include "game/economy/RegisterEconomy.h"

#include "engine/core/TypeRegistry.h"
#include "game/economy/SkinChange.h"

namespace zq {

void registerEconomyComponents() { ComponentRegistry::global().add<SkinChange>("SkinChange"); }

}  // namespace zq
