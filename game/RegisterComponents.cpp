#include "game/RegisterComponents.h"

namespace zq {

// One registration call per line, engine modules first, then the game's folders.
void registerAllComponents() {
}

}  // namespace zq
