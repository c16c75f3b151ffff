/*
 * Adds the render components to the global registry under the names scene files give as "type".
 */
#include "engine/render/RegisterRender.h"

#include "engine/render/Camera.h"
#include "engine/render/CameraEffects.h"
#include "engine/render/Decal.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SceneFog.h"

namespace zq {

// Must run before a scene using them loads, as the loader rejects unknown type names.
void registerRenderComponents() {
  auto& r = ComponentRegistry::global();
  r.add<MeshRenderer>("MeshRenderer");
  r.add<Camera>("Camera");
  r.add<Light>("Light");
  r.add<ParticleEffect>("ParticleEffect");
  r.add<Decal>("Decal");
  r.add<SceneFog>("SceneFog");
  r.add<SunShafts>("SunShafts");
  r.add<ColorGrading>("ColorGrading");
  r.add<Bloom>("Bloom");
}

}  // namespace zq
