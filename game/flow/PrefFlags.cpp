/*
 * Stores booleans as 1 or 0 and reads them back by comparing with 1, so a stored 3 gives false.
 */
#include "game/flow/PrefFlags.h"

namespace zq {

void PrefFlags::SetBool(PreferenceStore& store, std::string_view key, bool value) {
  store.writeInt(key, value ? 1 : 0);
}

bool PrefFlags::GetBool(const PreferenceStore& store, std::string_view key) { return store.readInt(key, 0) == 1; }

}  // namespace zq
