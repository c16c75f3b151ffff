/*
 * Looks popups up by name and builds them on demand. get() first tries the popups already built,
 * then the registered templates, and keeps a reference to what it instantiates, so later calls
 * return the same object. Views are not built but searched for in the world on each call. The show
 * counts live in a service of the world, not in the kit, so they outlast a scene's kit.
 */
#include "engine/ui/popups/PopupKit.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneTemplate.h"
#include "engine/ui/popups/Popup.h"
#include "engine/ui/popups/PopupView.h"

namespace zq {
namespace {

// A template's popup name: the name of its root object.
std::string_view popupName(const TemplateRef& t) {
  // The result points into the template's own strings and is valid only as long as the template.
  if (!t.target) return {};
  const auto name = t.target->object.find("name");
  return name != t.target->object.end() && name->is_string() ? std::string_view(name->get_ref<const std::string&>())
                                                             : std::string_view(t.name);
}

}  // namespace

PopupKit* PopupKit::of(World& world) { return world.findObjectOfType<PopupKit>(); }

const TemplateRef* PopupKit::registered(std::string_view name) const {
  // With two templates of the same name, the first in the list wins.
  for (const TemplateRef& t : popups) {
    if (popupName(t) == name) return &t;
  }
  return nullptr;
}

bool PopupKit::has(std::string_view name) const { return registered(name) != nullptr; }

Popup* PopupKit::get(std::string_view name) {
  for (const Built& b : built_) {
    if (b.name == name) {
      // The reference is empty once the popup has been destroyed; the search then falls through
      // and builds it anew.
      if (Popup* p = b.popup.get()) return p;
    }
  }
  const TemplateRef* t = registered(name);
  if (!t) {
    Log::warning("popup kit: no popup named '{}'", name);
    return nullptr;
  }
  // Built under the kit, so popups draw on the kit's canvas.
  SceneObject* root = world().instantiate(*t->target, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &object());
  Popup* popup = root ? root->getComponent<Popup>() : nullptr;
  // A template without a Popup on its root gets one, so a plain panel works too.
  if (!popup && root) popup = &root->addComponent<Popup>();
  if (!popup) return nullptr;  // the instantiate logged why
  // Starts out inactive and at fraction 0, so the caller's show() plays the whole animation.
  popup->hide(true);
  // Drops the entry of a destroyed popup, which keeps one entry per name.
  std::erase_if(built_, [&](const Built& b) { return b.name == name; });
  built_.push_back(Built{std::string(name), popup});
  return popup;
}

PopupView* PopupKit::view(std::string_view name) {
  // Passing true includes inactive objects; a hidden view is inactive and must still be found to
  // be shown.
  for (PopupView* v : world().findObjectsOfType<PopupView>(true)) {
    if (v->object().name() == name) return v;
  }
  Log::warning("popup kit: no view named '{}'", name);
  return nullptr;
}

void PopupKit::describe(Describer<PopupKit>& d) { d.field("popups", &PopupKit::popups); }

PopupHistory& PopupHistory::of(World& world) {
  if (PopupHistory* h = world.service<PopupHistory>()) return *h;
  return world.ownService(std::make_unique<PopupHistory>());
}

}  // namespace zq
