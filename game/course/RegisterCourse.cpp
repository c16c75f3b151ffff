/*
 * Binds course component types to the names that scene files use for them. One function fetches
 * the shared registry and adds type after type, and no call uses the result of another. Each
 * string repeats its class name letter for letter, odd spellings and lowercase initials included,
 * so renaming a class means deciding what happens to the name already used in scenes.
 */
#include "game/course/RegisterCourse.h"

#include "engine/core/TypeRegistry.h"
#include "game/course/AnimationClipSpeed.h"
#include "game/course/AnimationScript1.h"
#include "game/course/Axe_Collider.h"
#include "game/course/BallTrigger.h"
#include "game/course/Barrel.h"
#include "game/course/Checkpoint.h"
#include "game/course/DestroyCrate.h"
#include "game/course/Destroy_Bricks.h"
#include "game/course/DiamondPickup.h"
#include "game/course/DiamondSound.h"
#include "game/course/ExplodeSkull.h"
#include "game/course/FinishPoint.h"
#include "game/course/FogChange.h"
#include "game/course/GroupCounters.h"
#include "game/course/GroupSwitches.h"
#include "game/course/LiftTrigger.h"
#include "game/course/Lightning.h"
#include "game/course/MoveAndRotate.h"
#include "game/course/NukeBomb.h"
#include "game/course/Nuclear_bomb.h"
#include "game/course/ParticalDestroy.h"
#include "game/course/PlayformMove.h"
#include "game/course/RotationSpin.h"
#include "game/course/ShockWave.h"
#include "game/course/SingleButton_Ball.h"
#include "game/course/SingleButton_CollapseBridze.h"
#include "game/course/SingleButton_OpenGate.h"
#include "game/course/TimeSlow.h"
#include "game/course/ToggelMove.h"
#include "game/course/experimentSc.h"
#include "game/course/resetObject.h"
#include "game/course/selfDeactivate.h"
#include "game/course/thunderstorm.h"
#include "game/course/timeOutDestroy.h"
#include "game/course/waterSound.h"
#include "game/course/waterSoundSource.h"
#include "game/course/woodCollision.h"

namespace zq {

void registerCourseComponents() {
  // Held by reference, so the additions land in the shared registry and not in a copy.
  ComponentRegistry& r = ComponentRegistry::global();
  // Checkpoints, the finish, pickups.
  r.add<Checkpoint>("Checkpoint");
  // The lowercase initial matters: "ResetObject" with a capital is the preference this component
  // reads, not its type name.
  r.add<resetObject>("resetObject");
  r.add<FinishPoint>("FinishPoint");
  r.add<DiamondPickup>("DiamondPickup");
  r.add<DiamondSound>("DiamondSound");
  // Switches, gates, bridges and moving platforms.
  r.add<SingleButton_Ball>("SingleButton_Ball");
  r.add<SingleButton_OpenGate>("SingleButton_OpenGate");
  r.add<SingleButton_CollapseBridze>("SingleButton_CollapseBridze");
  // The TwoButton types have no header named after them in the list above; they arrive through an
  // include with another name.
  r.add<TwoButton_OpenGate>("TwoButton_OpenGate");
  r.add<TwoButton_OpenGate1>("TwoButton_OpenGate1");
  r.add<TwoButton_StopWheel>("TwoButton_StopWheel");
  r.add<TwoButton_OpenGate_Parent>("TwoButton_OpenGate_Parent");
  r.add<TwoButton_OpenGate_Parent1>("TwoButton_OpenGate_Parent1");
  r.add<TwoButton_StopWheel_Parent>("TwoButton_StopWheel_Parent");
  r.add<MoveAndRotate>("MoveAndRotate");
  // Correcting the spelling in the string alone would break the match with scenes that use this
  // one.
  r.add<PlayformMove>("PlayformMove");
  r.add<ToggelMove>("ToggelMove");
  r.add<LiftTrigger>("LiftTrigger");
  r.add<BallTrigger>("BallTrigger");
  // Traps and breakables.
  r.add<AnimationClipSpeed>("AnimationClipSpeed");
  // Each numbered variant needs its own entry, since one add covers one type.
  r.add<AnimationClipSpeed1>("AnimationClipSpeed1");
  r.add<AnimationClipSpeed2>("AnimationClipSpeed2");
  r.add<RotationSpin>("RotationSpin");
  r.add<Axe_Collider>("Axe_Collider");
  r.add<Destroy_Bricks>("Destroy_Bricks");
  r.add<Barrel>("Barrel");
  r.add<DestroyCrate>("DestroyCrate");
  r.add<woodCollision>("woodCollision");
  r.add<ExplodeSkull>("ExplodeSkull");
  // Hazards and ambient effects.
  r.add<thunderstorm>("thunderstorm");
  r.add<Lightning>("Lightning");
  r.add<Nuclear_bomb>("Nuclear_bomb");
  // Its template is an object with a Nuclear_bomb, so the two entries belong together.
  r.add<NukeBomb>("NukeBomb");
  r.add<ShockWave>("ShockWave");
  r.add<waterSound>("waterSound");
  // Not a variant of waterSound: that one plays a splash on entry, this one sets a volume from the
  // ball's fall speed.
  r.add<waterSoundSource>("waterSoundSource");
  r.add<TimeSlow>("TimeSlow");
  r.add<FogChange>("FogChange");
  r.add<selfDeactivate>("selfDeactivate");
  r.add<timeOutDestroy>("timeOutDestroy");
  // Like timeOutDestroy it removes its object after `time`, but it does not count physics steps
  // itself.
  r.add<ParticalDestroy>("ParticalDestroy");
  r.add<experimentSc>("experimentSc");
  r.add<AnimationScript1>("AnimationScript1");
}

}  // namespace zq
