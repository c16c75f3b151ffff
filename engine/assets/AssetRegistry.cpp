/*
 * Looks up asset types by name, and fields by name within a type, giving null for an unknown one.
 */
#include "engine/assets/AssetRegistry.h"

#include "engine/log/Log.h"

namespace zq {

const AssetFieldInfo* AssetTypeDescription::field(std::string_view n) const {
  for (const AssetFieldInfo& f : fields) {
    if (f.name == n) return &f;
  }
  return nullptr;
}

AssetRegistry& AssetRegistry::global() {
  // Built on the first call, so code registering types during static initialisation finds it
  // ready.
  static AssetRegistry registry;
  return registry;
}

const AssetTypeDescription* AssetRegistry::find(std::string_view name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : it->second.get();
}

void AssetRegistry::reportDuplicate(std::string_view name) {
  Log::error("asset type '{}' is registered by two types; keeping the first", name);
}

}  // namespace zq
