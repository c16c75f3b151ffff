// Builders for the scene JSON that fixtures write and tests patch before loading: an object
// whose id is its name, a reference to an object's id, a text label.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace zq::test {

struct SceneJson {
  using json = nlohmann::json;

  static json object(const std::string& name, json components = json::array()) {
    return {{"id", name}, {"name", name}, {"components", std::move(components)}};
  }
  static json ref(const std::string& id) { return {{"ref", id}}; }
  static json label(const std::string& name) { return object(name, {{{"type", "Text"}}}); }
};

}  // namespace zq::test
