/*
 * Defines the figure shared by all instances of the component.
 */
#include "game/shooter/levels/ShootingScript.h"

namespace zq::Strikeframe {

int ShootingScript::targetValue = 3;

}  // namespace zq::Strikeframe
