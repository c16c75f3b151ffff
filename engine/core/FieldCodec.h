// Reading component field values from scene data, and writing them back as scene data (what
// the inspector shows and edits). One codec per field type; a failed read returns a short
// error text that the loader prefixes with the file, object path and field. `write` gives what
// `read` accepts, except that references name objects by path ("Root/Child") instead of by id,
// which a running world no longer knows.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace zq {

class SceneObject;
struct SceneTemplate;

/// A field naming a template to instantiate at run time.
struct TemplateRef {
  std::string name;
  const SceneTemplate* target = nullptr;
  explicit operator bool() const { return target != nullptr; }
};

/// What a codec needs from the loader: object references by id, templates by name, bindings.
class FieldContext {
 public:
  virtual ~FieldContext() = default;
  /// The object with this id in the scene being built, or nullptr with `error` set.
  virtual SceneObject* resolveObject(const std::string& id, std::string& error) = 0;
  virtual const SceneTemplate* resolveTemplate(const std::string& name, std::string& error) = 0;
  /// Reads one event binding ({"target", "component", "operation", "argument"}).
  virtual std::string readBinding(const nlohmann::json& value, EventBinding& out) = 0;
};

std::string kindError(const char* expected, const nlohmann::json& got);

/// An integer that an int holds as it is (a larger one would wrap around silently).
inline bool isIntValue(const nlohmann::json& v) {
  if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
  if (!v.is_number_integer()) return false;
  const std::int64_t i = v.get<std::int64_t>();
  return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max();
}

/// A number that a float holds (narrowing a larger double is undefined behaviour).
inline bool isFloatValue(const nlohmann::json& v) {
  if (!v.is_number()) return false;
  const double d = v.get<double>();
  return d >= -static_cast<double>(std::numeric_limits<float>::max()) &&
         d <= static_cast<double>(std::numeric_limits<float>::max());
}

template <class T, class Enable = void>
struct FieldCodec;

template <>
struct FieldCodec<int> {
  static const char* typeName() { return "int"; }
  static std::string read(const nlohmann::json& v, int& out, FieldContext&) {
    if (!isIntValue(v)) return kindError("an integer", v);
    out = v.get<int>();
    return {};
  }
  static nlohmann::json write(int v) { return v; }
};

template <>
struct FieldCodec<float> {
  static const char* typeName() { return "float"; }
  static std::string read(const nlohmann::json& v, float& out, FieldContext&) {
    if (!isFloatValue(v)) return kindError("a number", v);
    out = v.get<float>();
    return {};
  }
  static nlohmann::json write(float v) { return v; }
};

template <>
struct FieldCodec<bool> {
  static const char* typeName() { return "bool"; }
  static std::string read(const nlohmann::json& v, bool& out, FieldContext&) {
    if (!v.is_boolean()) return kindError("true or false", v);
    out = v.get<bool>();
    return {};
  }
  static nlohmann::json write(bool v) { return v; }
};

template <>
struct FieldCodec<std::string> {
  static const char* typeName() { return "text"; }
  static std::string read(const nlohmann::json& v, std::string& out, FieldContext&) {
    if (!v.is_string()) return kindError("a text", v);
    out = v.get<std::string>();
    return {};
  }
  static nlohmann::json write(const std::string& v) { return v; }
};

template <int N>
std::string readFloats(const nlohmann::json& v, float* out, int minCount, const char* expected) {
  if (!v.is_array() || static_cast<int>(v.size()) < minCount || static_cast<int>(v.size()) > N) {
    return kindError(expected, v);
  }
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (!isFloatValue(v[i])) return kindError(expected, v);
    out[i] = v[i].get<float>();
  }
  return {};
}

template <>
struct FieldCodec<glm::vec2> {
  static const char* typeName() { return "vec2"; }
  static std::string read(const nlohmann::json& v, glm::vec2& out, FieldContext&) {
    return readFloats<2>(v, &out.x, 2, "[x, y]");
  }
  static nlohmann::json write(const glm::vec2& v) { return {v.x, v.y}; }
};

template <>
struct FieldCodec<glm::vec3> {
  static const char* typeName() { return "vec3"; }
  static std::string read(const nlohmann::json& v, glm::vec3& out, FieldContext&) {
    return readFloats<3>(v, &out.x, 3, "[x, y, z]");
  }
  static nlohmann::json write(const glm::vec3& v) { return {v.x, v.y, v.z}; }
};

/// Colours and other 4-vectors; a colour may leave out alpha (1).
template <>
struct FieldCodec<glm::vec4> {
  static const char* typeName() { return "vec4"; }
  static std::string read(const nlohmann::json& v, glm::vec4& out, FieldContext&) {
    glm::vec4 tmp(0, 0, 0, 1);
    std::string err = readFloats<4>(v, &tmp.x, 3, "[r, g, b] or [r, g, b, a]");
    if (err.empty()) out = tmp;
    return err;
  }
  static nlohmann::json write(const glm::vec4& v) { return {v.x, v.y, v.z, v.w}; }
};

/// Rotations are written as Euler angles in degrees.
template <>
struct FieldCodec<glm::quat> {
  static const char* typeName() { return "rotation"; }
  static std::string read(const nlohmann::json& v, glm::quat& out, FieldContext& ctx) {
    glm::vec3 e;
    std::string err = FieldCodec<glm::vec3>::read(v, e, ctx);
    if (err.empty()) out = quatFromEuler(e);
    return err;
  }
  static nlohmann::json write(const glm::quat& q) { return FieldCodec<glm::vec3>::write(eulerFromQuat(q)); }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static const char* typeName() { return "enum"; }
  static std::string read(const nlohmann::json& v, E& out, FieldContext&) {
    if (!isIntValue(v)) return kindError("an integer (enum value)", v);
    out = static_cast<E>(v.get<int>());
    return {};
  }
  static nlohmann::json write(E v) { return static_cast<int>(v); }
};

std::string readReferenceId(const nlohmann::json& v, std::string& id, bool& isNull);
/// {"ref": "Root/Child"} naming `o` by its path, or null.
nlohmann::json writeReference(const SceneObject* o);
/// One binding as scene data; `withArgument` false leaves the argument out (a binding that
/// receives its event's value).
nlohmann::json writeBinding(const EventBinding& b, bool withArgument = true);

template <>
struct FieldCodec<Ref<SceneObject>> {
  static const char* typeName() { return "object"; }
  static std::string read(const nlohmann::json& v, Ref<SceneObject>& out, FieldContext& ctx) {
    std::string id;
    bool isNull = false;
    if (std::string err = readReferenceId(v, id, isNull); !err.empty()) return err;
    if (isNull) {
      out = nullptr;
      return {};
    }
    std::string err;
    SceneObject* o = ctx.resolveObject(id, err);
    if (!o) return err;
    out = o;
    return {};
  }
  static nlohmann::json write(const Ref<SceneObject>& v) { return writeReference(v.get()); }
};

template <class C>
C* firstComponentOn(SceneObject& o);

template <class C>
struct FieldCodec<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
  static const char* typeName() { return "component"; }
  static std::string read(const nlohmann::json& v, Ref<C>& out, FieldContext& ctx) {
    std::string id;
    bool isNull = false;
    if (std::string err = readReferenceId(v, id, isNull); !err.empty()) return err;
    if (isNull) {
      out = nullptr;
      return {};
    }
    std::string err;
    SceneObject* o = ctx.resolveObject(id, err);
    if (!o) return err;
    C* c = firstComponentOn<C>(*o);
    if (!c) return "object '" + id + "' has no component of the referenced type";
    out = c;
    return {};
  }
  static nlohmann::json write(const Ref<C>& v) {
    const C* c = v.get();
    return writeReference(c ? &c->object() : nullptr);
  }
};

template <>
struct FieldCodec<TemplateRef> {
  static const char* typeName() { return "template"; }
  static std::string read(const nlohmann::json& v, TemplateRef& out, FieldContext& ctx) {
    if (v.is_null()) {
      out = {};
      return {};
    }
    if (!v.is_string()) return kindError("a template name", v);
    std::string err;
    const SceneTemplate* t = ctx.resolveTemplate(v.get<std::string>(), err);
    if (!t) return err;
    out = TemplateRef{v.get<std::string>(), t};
    return {};
  }
  static nlohmann::json write(const TemplateRef& v) { return v.name.empty() ? nlohmann::json() : nlohmann::json(v.name); }
};

template <>
struct FieldCodec<EventList> {
  static const char* typeName() { return "event"; }
  static std::string read(const nlohmann::json& v, EventList& out, FieldContext& ctx) {
    if (!v.is_array()) return kindError("a list of bindings", v);
    EventList list;
    for (std::size_t i = 0; i < v.size(); ++i) {
      EventBinding b;
      if (std::string err = ctx.readBinding(v[i], b); !err.empty()) {
        return "binding " + std::to_string(i) + ": " + err;
      }
      list.addBinding(std::move(b));
    }
    out = std::move(list);
    return {};
  }
  static nlohmann::json write(const EventList& v) {
    nlohmann::json out = nlohmann::json::array();
    for (const EventBinding& b : v.bindings()) out.push_back(writeBinding(b));
    return out;
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static const char* typeName() { return "list"; }
  static std::string read(const nlohmann::json& v, std::vector<T>& out, FieldContext& ctx) {
    if (!v.is_array()) return kindError("a list", v);
    std::vector<T> items(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (std::string err = FieldCodec<T>::read(v[i], items[i], ctx); !err.empty()) {
        return "item " + std::to_string(i) + ": " + err;
      }
    }
    out = std::move(items);
    return {};
  }
  static nlohmann::json write(const std::vector<T>& v)
    requires requires(const T& item) { FieldCodec<T>::write(item); }
  {
    nlohmann::json out = nlohmann::json::array();
    for (const T& item : v) out.push_back(FieldCodec<T>::write(item));
    return out;
  }
};

}  // namespace zq

#include "engine/core/SceneObject.h"

namespace zq {
template <class C>
C* firstComponentOn(SceneObject& o) {
  return o.getComponent<C>();
}
}  // namespace zq
