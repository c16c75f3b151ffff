/*
 * Ties the InputManager type to its scene-file name in the global registry.
 */
#include "engine/input/RegisterInput.h"

#include "engine/core/TypeRegistry.h"
#include "engine/input/InputManager.h"

namespace zq {

void registerInputComponents() { ComponentRegistry::global().add<InputManager>("InputManager"); }

}  // namespace zq
