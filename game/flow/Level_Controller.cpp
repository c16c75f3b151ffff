/*
 * Copies the scene-set sky, fog and sun values into the world's render settings and the referenced
 * light. This happens once at start, so changing the fields afterwards has no effect.
 */
#include "game/flow/Level_Controller.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/QualitySettings.h"

namespace zq {

void Level_Controller::start() {
  QualitySettings& render = QualitySettings::of(world());
  render.skybox = skyBoxMat;
  render.fogColor = fogColor;
  // The light is optional: without one, the sky and fog above still apply and only the sun values
  // are skipped.
  if (Light* sun = directionLightTransform.get()) {
    Transform& t = sun->object().transform();
    t.setPosition(directionLPos);
    t.setEulerAngles(directionLRotation);
    sun->intensity = intensityValue;
  }
}

void Level_Controller::describe(Describer<Level_Controller>& d) {
  d.field("skyBoxMat", &Level_Controller::skyBoxMat)
      .field("fogColor", &Level_Controller::fogColor)
      .field("directionLPos", &Level_Controller::directionLPos)
      .field("directionLRotation", &Level_Controller::directionLRotation)
      .field("directionLightTransform", &Level_Controller::directionLightTransform)
      .field("intensityValue", &Level_Controller::intensityValue);
}

}  // namespace zq
