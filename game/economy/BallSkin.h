// The skin holder on the preview ball "Ball_Custom": shows the skin "Ball_mat" names from its
// material list, or its default material for 100 (the default-skin mark). A number outside the
// list warns and shows the default.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class MeshRenderer;

class BallSkin : public Component {
 public:
  /// The holder that woke last.
  static Ref<BallSkin> instance;
  /// The object the skin panel and the advert trial refresh.
  static constexpr const char* kPreviewBall = "Ball_Custom";

  /// Skin materials by skin number.
  std::vector<std::string> materials;
  /// The renderer being skinned; the object's own when not set.
  Ref<MeshRenderer> renderer;
  /// The default look.
  std::string defalt;

  void awake() override;
  void start() override;

  /// Applies the stored skin.
  void callback();
  /// Back to the default look; stores the default-skin mark.
  void defaultSkin();

  /// The skin holder on "Ball_Custom", if that object is there.
  static BallSkin* onPreviewBall(World& world);

  static void describe(Describer<BallSkin>& d);

 private:
  MeshRenderer* target();
};

}  // namespace zq
