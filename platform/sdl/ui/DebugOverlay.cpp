/*
 * Draws an ImGui window for inspecting and changing a running world. draw() records the frame
 * time, then shows statistics, the object tree and the selected object in that order; a click in
 * the tree sets selected_, which the object pane reads in the same frame. Field edits travel as
 * JSON: the field's write function gives the current value, a widget chosen by type name changes
 * it, and setField() passes the result to the field's read function. A failure's text stays in
 * errors_, keyed by component and field, and is shown under the widget. While visible, draw() must
 * run inside an ImGui frame.
 */
#include "platform/sdl/ui/DebugOverlay.h"

#include <imgui.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"

namespace zq {
namespace {

using nlohmann::json;

// What the loader's FieldContext does for a scene file, for a running world: references name
// objects by path, templates by name.
class LiveFieldContext final : public FieldContext {
 public:
  explicit LiveFieldContext(World& world) : world_(world) {}

  SceneObject* resolveObject(const std::string& path, std::string& error) override {
    SceneObject* found = nullptr;
    world_.forEachObject([&](SceneObject& o) {
      // Paths need not be unique: the first object visited wins, and the walk goes on without
      // changing it.
      if (!found && o.path() == path) found = &o;
    });
    if (!found) error = "no object at '" + path + "'";
    return found;
  }

  const SceneTemplate* resolveTemplate(const std::string& name, std::string& error) override {
    // The active scene's own template takes precedence over a shared one of the same name.
    if (const SceneTemplate* t = world_.activeScene().findTemplate(name)) return t;
    if (const SceneTemplate* t = world_.scenes().sharedTemplate(name)) return t;
    error = "no template named '" + name + "'";
    return nullptr;
  }

  std::string readBinding(const json&, EventBinding&) override {
    return "event bindings are changed in the scene file";
  }

 private:
  World& world_;
};

const ImVec4 kErrorColor(1.0f, 0.42f, 0.38f, 1.0f);
const ImVec4 kInactiveColor(0.55f, 0.57f, 0.62f, 1.0f);

// Elements before a bad one are already written when this returns false, so `out` should hold
// usable defaults beforehand.
bool readFloats(const json& v, float* out, std::size_t n) {
  if (!v.is_array() || v.size() != n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (!v[i].is_number()) return false;
    out[i] = v[i].get<float>();
  }
  return true;
}

json floats(const float* v, std::size_t n) {
  json out = json::array();
  for (std::size_t i = 0; i < n; ++i) out.push_back(v[i]);
  return out;
}

// One percent of the value per pixel, so 250 moves by 2.5; the floor lets a value of 0 be dragged
// at all.
float dragSpeed(float v) { return std::max(std::fabs(v) * 0.01f, 0.01f); }

}  // namespace

// An empty string means success, anything else is the message to show. Uses no ImGui, so it also
// works outside a frame.
std::string DebugOverlay::setField(World& world, Component& component, const FieldInfo& field, const json& value) {
  LiveFieldContext ctx(world);
  return field.read(component, value, ctx);
}

void DebugOverlay::draw(World& world, const OverlayStats& stats) {
  // Recorded even while hidden, so the plot already has its history when the window opens. After
  // the step historyAt_ points at the oldest sample.
  frameHistory_[static_cast<std::size_t>(historyAt_)] = stats.frameMs;
  historyAt_ = (historyAt_ + 1) % static_cast<int>(frameHistory_.size());
  if (!visible_) return;
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  // Position and size apply the first time only; later the user's own placement stands.
  ImGui::SetNextWindowPos(ImVec2(12, 12), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize(ImVec2(std::min(440.0f, display.x * 0.5f), display.y - 24.0f), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowBgAlpha(0.92f);
  if (ImGui::Begin("Debug overlay  (F1)", &visible_)) {
    drawStats(stats);
    ImGui::Separator();
    drawTree(world);
    ImGui::Separator();
    if (SceneObject* o = selected_.get()) {
      drawObject(world, *o);
    } else {
      ImGui::TextDisabled("%s", "Select an object in the tree.");
    }
  }
  // ImGui wants End() even when Begin() returned false for a collapsed window.
  ImGui::End();
}

void DebugOverlay::drawStats(const OverlayStats& stats) {
  ImGui::Text("Frame %.2f ms   Physics %.2f ms   Draw calls %d", static_cast<double>(stats.frameMs),
              static_cast<double>(stats.physicsMs), stats.drawCalls);
  float peak = 0.0f;
  for (float v : frameHistory_) peak = std::max(peak, v);
  // historyAt_ makes the plot start at the oldest sample. The scale reaches at least 20 ms, so
  // small jitter in fast frames does not look like spikes.
  ImGui::PlotLines("##frames", frameHistory_.data(), static_cast<int>(frameHistory_.size()), historyAt_, nullptr, 0.0f,
                   std::max(peak, 20.0f), ImVec2(-1, 36));
}

void DebugOverlay::drawTree(World& world) {
  ImGui::BeginChild("tree", ImVec2(0, ImGui::GetContentRegionAvail().y * 0.38f), false);
  const auto roots = [&](Scene& scene, const char* label) {
    if (scene.objects().empty()) return;
    ImGui::TextDisabled("%s", label);
    for (SceneObject* root : scene.roots()) drawNode(*root);
  };
  roots(world.activeScene(), world.activeScene().name().c_str());
  roots(world.persistentScene(), "Kept across scene loads");
  // Cleared after both scenes are drawn, since the selected object may be in either; left set, it
  // would scroll back to the selection every frame.
  reveal_ = false;
  ImGui::EndChild();
}

void DebugOverlay::drawNode(SceneObject& object) {
  const auto& children = object.transform().children();
  ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
  // A leaf pushes nothing onto ImGui's tree stack, which is why TreePop() below is called just for
  // nodes with children.
  if (children.empty()) flags |= ImGuiTreeNodeFlags_Leaf | ImGuiTreeNodeFlags_NoTreePushOnOpen;
  SceneObject* selected = selected_.get();
  if (selected == &object) {
    flags |= ImGuiTreeNodeFlags_Selected;
    if (reveal_) ImGui::SetScrollHereY();
  }
  if (reveal_ && selected && selected != &object) {
    // Opens the selection's ancestors. Parents are drawn before their children, so one pass
    // unfolds the whole way down; the call has to precede TreeNodeEx().
    for (const SceneObject* o = selected->parent(); o; o = o->parent()) {
      if (o == &object) ImGui::SetNextItemOpen(true);
    }
  }
  const bool inactive = !object.activeInHierarchy();
  if (inactive) ImGui::PushStyleColor(ImGuiCol_Text, kInactiveColor);
  // The object's address is the widget id, so siblings with equal names stay apart.
  const bool open = ImGui::TreeNodeEx(&object, flags, "%s", object.name().c_str());
  if (inactive) ImGui::PopStyleColor();
  // A click on the arrow folds the node without selecting it.
  if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen()) {
    // The messages belong to the previous object's components.
    if (selected_.get() != &object) errors_.clear();
    selected_ = &object;
  }
  if (open && !children.empty()) {
    for (Transform* child : children) drawNode(child->object());
    ImGui::TreePop();
  }
}

void DebugOverlay::drawObject(World& world, SceneObject& object) {
  ImGui::BeginChild("object");
  bool active = object.activeSelf();
  if (ImGui::Checkbox("##active", &active)) object.setActive(active);
  ImGui::SameLine();
  ImGui::Text("%s", object.path().c_str());
  ImGui::TextDisabled("tag %s   layer %d", object.tag().c_str(), object.layer());

  if (ImGui::CollapsingHeader("Transform", ImGuiTreeNodeFlags_DefaultOpen)) {
    Transform& t = object.transform();
    glm::vec3 p = t.localPosition();
    // Each setter runs only on a change, so merely showing the object does not write its values
    // back.
    if (ImGui::DragFloat3("position", &p.x, 0.05f)) t.setLocalPosition(p);
    glm::vec3 r = t.localEulerAngles();
    if (ImGui::DragFloat3("rotation", &r.x, 0.5f)) t.setLocalEulerAngles(r);
    glm::vec3 s = t.localScale();
    if (ImGui::DragFloat3("scale", &s.x, 0.01f)) t.setLocalScale(s);
  }
  int index = 0;
  for (const auto& c : object.components()) drawComponent(world, *c, index++);
  ImGui::EndChild();
}

void DebugOverlay::drawComponent(World& world, Component& component, int index) {
  const TypeDescription* type = component.type();
  // The index keeps the widgets of two components of the same type apart.
  ImGui::PushID(index);
  const bool open =
      ImGui::CollapsingHeader(type ? type->name.c_str() : "(unregistered component)", ImGuiTreeNodeFlags_DefaultOpen);
  if (open) {
    bool enabled = component.enabled();
    if (ImGui::Checkbox("enabled", &enabled)) component.setEnabled(enabled);
    // Without a type description there are no fields to list, but the enabled switch still works.
    if (type) {
      for (const FieldInfo& f : type->fields) drawField(world, component, f);
    }
  }
  ImGui::PopID();
}

void DebugOverlay::drawField(World& world, Component& component, const FieldInfo& field) {
  ImGui::PushID(&field);
  const char* label = field.name.c_str();
  // Without a write function there is no value to show, so just name and type appear. This early
  // return needs its own PopID().
  if (!field.write) {
    ImGui::TextDisabled("%s (%s)", label, field.typeName.c_str());
    ImGui::PopID();
    return;
  }
  const json value = field.write(component);
  const std::string& kind = field.typeName;
  json edited;
  bool changed = false;
  if (kind == "bool" && value.is_boolean()) {
    bool b = value.get<bool>();
    changed = ImGui::Checkbox(label, &b);
    edited = b;
  } else if ((kind == "int" || kind == "enum") && value.is_number_integer()) {
    int i = value.get<int>();
    // An enum is stepped one at a time, as dragging would sweep across its values.
    changed = kind == "int" ? ImGui::DragInt(label, &i, 0.2f) : ImGui::InputInt(label, &i);
    edited = i;
  } else if (kind == "float" && value.is_number()) {
    float x = value.get<float>();
    changed = ImGui::DragFloat(label, &x, dragSpeed(x));
    edited = x;
  } else if (kind == "vec2" || kind == "vec3" || kind == "vec4" || kind == "rotation") {
    float v[4] = {};
    const std::size_t n = kind == "vec2" ? 2 : kind == "vec4" ? 4 : 3;
    readFloats(value, v, n);
    // "olor" matches both "Color" and "color".
    const bool isColor = n == 4 && (field.name.find("olor") != std::string::npos || field.name == "background");
    if (isColor) {
      changed = ImGui::ColorEdit4(label, v, ImGuiColorEditFlags_AlphaBar);
    } else if (n == 2) {
      changed = ImGui::DragFloat2(label, v, dragSpeed(std::max(std::fabs(v[0]), std::fabs(v[1]))));
    } else if (n == 3) {
      changed = ImGui::DragFloat3(label, v, kind == "rotation" ? 0.5f : 0.02f);
    } else {
      changed = ImGui::DragFloat4(label, v, 0.01f);
    }
    edited = floats(v, n);
  } else {
    // Texts, references and everything else are typed; Enter applies.
    std::string shown;
    if (kind == "text" && value.is_string()) {
      shown = value.get<std::string>();
    } else if ((kind == "object" || kind == "component") && (value.is_null() || value.contains("ref"))) {
      shown = value.is_null() ? std::string() : value["ref"].get<std::string>();
    } else {
      shown = value.dump();
    }
    const std::size_t n = std::min(shown.size(), textBuffer_.size() - 1);
    // The one buffer serves all text fields and is refilled from the live value every frame.
    // Typing survives because ImGui keeps its own copy for the box being edited and hands it over
    // on Enter.
    std::memcpy(textBuffer_.data(), shown.data(), n);
    textBuffer_[n] = '\0';
    if (ImGui::InputText(label, textBuffer_.data(), textBuffer_.size(), ImGuiInputTextFlags_EnterReturnsTrue)) {
      const std::string typed(textBuffer_.data());
      changed = true;
      if (kind == "text") {
        edited = typed;
      } else if (kind == "object" || kind == "component") {
        // Clearing the box clears the reference; typing Course/Flag gives {"ref": "Course/Flag"}.
        edited = typed.empty() ? json(nullptr) : json{{"ref", typed}};
      } else {
        // With exceptions off, bad input comes back as a discarded value, which must not reach
        // setField().
        edited = json::parse(typed, nullptr, false);
        if (edited.is_discarded()) {
          errors_[{&component, &field}] = "not valid JSON";
          changed = false;
        }
      }
    }
    if (ImGui::IsItemHovered() && kind != "text") ImGui::SetTooltip("%s", field.typeName.c_str());
  }
  if (changed) {
    std::string err = setField(world, component, field, edited);
    if (err.empty()) {
      errors_.erase({&component, &field});
    } else {
      errors_[{&component, &field}] = std::move(err);
    }
  }
  // Looked up every frame, so a message stays until an edit of this field succeeds or another
  // object is selected.
  if (auto it = errors_.find({&component, &field}); it != errors_.end()) {
    ImGui::TextColored(kErrorColor, "%s", it->second.c_str());
  }
  ImGui::PopID();
}

}  // namespace zq
