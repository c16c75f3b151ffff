// Base of everything a canvas draws (images, texts): a colour and whether pointers hit it.
// Hit testing uses the RectTransform on the same object.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class Canvas;
class RectTransform;
class Selectable;

class Graphic : public Component {
 public:
  glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};  // RGBA, 0..1
  /// Pointers hit this graphic (and so the widgets on it and above it).
  bool raycastTarget = true;
  /// Run-time alpha a widget fades this graphic with (a toggle's check mark); not scene data.
  float crossFadeAlpha = 1.0f;

  RectTransform* rectTransform() const;
  /// The root canvas this graphic is drawn on, or nullptr.
  Canvas* canvas() const;
  /// The colour to draw with: `color` times the tint of the widget driving this graphic, the
  /// cross-fade alpha and the alpha of enclosing canvas groups.
  glm::vec4 drawColor() const;

  /// Set by a Selectable that tints this graphic by its state.
  void setTintSource(Selectable* s);

  /// Adds the fields every graphic has to a derived type's description.
  template <class T>
  static void describeGraphic(Describer<T>& d) {
    d.template field<glm::vec4>("color", &T::color).template field<bool>("raycastTarget", &T::raycastTarget);
  }

 private:
  Ref<Selectable> tintSource_;
};

}  // namespace zq
