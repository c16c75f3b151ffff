/*
 * Reads and writes skins as JSON, with a skin's parts going through the shared style functions.
 * Reading returns an empty string on success and an error message otherwise, and works on a copy
 * that replaces the output only at the end.
 */
#include "engine/ui/GuiSkin.h"

namespace zq {

std::string readGuiStyle(const nlohmann::json& v, GuiStyle& out, FieldContext& ctx) {
  if (!v.is_object()) return kindError("a style object", v);
  // Starting from the current style lets keys that are left out keep their values, and an early
  // return on an error leaves out untouched.
  GuiStyle s = out;
  for (auto it = v.begin(); it != v.end(); ++it) {
    const std::string& key = it.key();
    std::string err;
    if (key == "fontSize") {
      err = FieldCodec<int>::read(*it, s.fontSize, ctx);
    } else if (key == "textColor") {
      err = FieldCodec<glm::vec4>::read(*it, s.textColor, ctx);
    } else if (key == "background") {
      err = FieldCodec<glm::vec4>::read(*it, s.background, ctx);
    } else if (key == "sprite") {
      err = FieldCodec<std::string>::read(*it, s.sprite, ctx);
    } else if (key == "alignment") {
      err = FieldCodec<TextAnchor>::read(*it, s.alignment, ctx);
    } else {
      // Unknown keys are errors, so a misspelt one is reported instead of being silently ignored.
      return "unknown style key '" + key + "'";
    }
    if (!err.empty()) return key + ": " + err;
  }
  out = std::move(s);
  return {};
}

nlohmann::json writeGuiStyle(const GuiStyle& s) {
  return {{"fontSize", s.fontSize},
          {"textColor", FieldCodec<glm::vec4>::write(s.textColor)},
          {"background", FieldCodec<glm::vec4>::write(s.background)},
          {"sprite", s.sprite},
          {"alignment", static_cast<int>(s.alignment)}};
}

nlohmann::json FieldCodec<GuiSkin>::write(const GuiSkin& v) {
  return {{"box", writeGuiStyle(v.box)}, {"button", writeGuiStyle(v.button)}, {"label", writeGuiStyle(v.label)}};
}

std::string FieldCodec<GuiSkin>::read(const nlohmann::json& v, GuiSkin& out, FieldContext& ctx) {
  if (!v.is_object()) return kindError("a skin object with box, button and label", v);
  GuiSkin skin = out;
  for (auto it = v.begin(); it != v.end(); ++it) {
    GuiStyle* style = it.key() == "box" ? &skin.box : it.key() == "button" ? &skin.button
                                                     : it.key() == "label"  ? &skin.label
                                                                            : nullptr;
    if (!style) return "unknown skin part '" + it.key() + "'";
    // Each level puts its key in front, so a bad font size in the button style reads "button:
    // fontSize: " and then the codec's message.
    if (std::string err = readGuiStyle(*it, *style, ctx); !err.empty()) return it.key() + ": " + err;
  }
  out = std::move(skin);
  return {};
}

}  // namespace zq
