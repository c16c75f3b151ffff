/*
 * Registers the operations through which scene bindings show and hide a view.
 */
#include "engine/ui/popups/PopupView.h"

#include "engine/core/SceneObject.h"

namespace zq {

void PopupView::describe(Describer<PopupView>& d) { d.operation("Show", &PopupView::Show).operation("Hide", &PopupView::Hide); }

}  // namespace zq
