// The look of immediate-mode screens: one style each for boxes, buttons and labels. A skin is
// scene data on the component that draws the screen:
//
//   "settingSkin": {"box": {"fontSize": 24, "textColor": [1, 1, 1], "background": [0, 0, 0, 0.6],
//                           "sprite": "panel"},
//                   "button": {...}, "label": {...}}
//
// Every key may be left out; "alignment" takes a TextAnchor number.
#pragma once

#include <glm/glm.hpp>

#include <string>

#include "engine/core/FieldCodec.h"
#include "engine/ui/Text.h"

namespace zq {

struct GuiStyle {
  int fontSize = 14;
  glm::vec4 textColor{1.0f, 1.0f, 1.0f, 1.0f};
  glm::vec4 background{0.0f, 0.0f, 0.0f, 0.0f};  // alpha 0: no background
  std::string sprite;                            // background texture, empty for a plain fill
  TextAnchor alignment = TextAnchor::MiddleCenter;
};

struct GuiSkin {
  GuiStyle box{14, {1, 1, 1, 1}, {0.1f, 0.1f, 0.1f, 0.8f}, "", TextAnchor::UpperCenter};
  GuiStyle button{14, {1, 1, 1, 1}, {0.3f, 0.3f, 0.3f, 0.9f}, "", TextAnchor::MiddleCenter};
  GuiStyle label{14, {1, 1, 1, 1}, {0, 0, 0, 0}, "", TextAnchor::UpperLeft};
};

std::string readGuiStyle(const nlohmann::json& v, GuiStyle& out, FieldContext& ctx);
nlohmann::json writeGuiStyle(const GuiStyle& s);

template <>
struct FieldCodec<GuiSkin> {
  static const char* typeName() { return "gui skin"; }
  static std::string read(const nlohmann::json& v, GuiSkin& out, FieldContext& ctx);
  static nlohmann::json write(const GuiSkin& v);
};

}  // namespace zq
