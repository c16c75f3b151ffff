// Every component type registers once with a describe function listing its fields and public
// operations. The one description serves the scene loader, event bindings, the content checker
// and the debug inspector.
//
//   static void describe(Describer<BallController>& d) {
//     d.field("ballSpeed", &BallController::ballSpeed)
//      .operation("LeftButtonStay", &BallController::LeftButtonStay);
//   }
//   ComponentRegistry::global().add<BallController>("BallController");
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Argument.h"
#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Hooks.h"

namespace zq {

struct FieldInfo {
  std::string name;
  std::string typeName;
  /// The scene must set it (a reference the component cannot work without); the content
  /// checker reports it when left out.
  bool required = false;
  /// Reads the value into the component's field; an error text on failure, else empty.
  std::function<std::string(Component&, const nlohmann::json&, FieldContext&)> read;
  /// The field's current value as scene data (FieldCodec.h); empty when its type has no writer.
  std::function<nlohmann::json(const Component&)> write;
};

struct OperationInfo {
  std::string name;
  ValueKind argument = ValueKind::None;
  std::function<void(Component&, const Argument&)> call;
};

struct TypeDescription {
  std::string name;
  /// Tells the registering C++ types apart (one address per type).
  const void* typeKey = nullptr;
  std::uint32_t hookMask = 0;
  std::function<std::unique_ptr<Component>()> create;
  std::function<bool(const Component&)> isInstance;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;

  const FieldInfo* field(std::string_view n) const;
  const OperationInfo* operation(std::string_view n) const;
};

template <class T>
class Describer {
 public:
  explicit Describer(TypeDescription& d) : d_(d) {}

  template <class F>
  Describer& field(const char* name, F T::*member) {
    FieldInfo& f = d_.fields.emplace_back();
    f.name = name;
    f.typeName = FieldCodec<F>::typeName();
    f.read = [member](Component& c, const nlohmann::json& v, FieldContext& ctx) {
      return FieldCodec<F>::read(v, static_cast<T&>(c).*member, ctx);
    };
    if constexpr (requires(const F& value) { FieldCodec<F>::write(value); }) {
      f.write = [member](const Component& c) -> nlohmann::json {
        return FieldCodec<F>::write(static_cast<const T&>(c).*member);
      };
    }
    return *this;
  }

  /// Marks the field described last as one the scene must set.
  Describer& required() {
    if (!d_.fields.empty()) d_.fields.back().required = true;
    return *this;
  }

  Describer& operation(const char* name, void (T::*fn)()) {
    d_.operations.push_back(
        OperationInfo{name, ValueKind::None, [fn](Component& c, const Argument&) { (static_cast<T&>(c).*fn)(); }});
    return *this;
  }
  Describer& operation(const char* name, void (T::*fn)(int)) {
    d_.operations.push_back(OperationInfo{
        name, ValueKind::Int, [fn](Component& c, const Argument& a) { (static_cast<T&>(c).*fn)(a.intValue); }});
    return *this;
  }
  Describer& operation(const char* name, void (T::*fn)(float)) {
    d_.operations.push_back(OperationInfo{
        name, ValueKind::Float, [fn](Component& c, const Argument& a) { (static_cast<T&>(c).*fn)(a.floatValue); }});
    return *this;
  }
  Describer& operation(const char* name, void (T::*fn)(bool)) {
    d_.operations.push_back(OperationInfo{
        name, ValueKind::Bool, [fn](Component& c, const Argument& a) { (static_cast<T&>(c).*fn)(a.boolValue); }});
    return *this;
  }
  Describer& operation(const char* name, void (T::*fn)(const std::string&)) {
    d_.operations.push_back(OperationInfo{
        name, ValueKind::Text, [fn](Component& c, const Argument& a) { (static_cast<T&>(c).*fn)(a.text); }});
    return *this;
  }
  Describer& operation(const char* name, void (T::*fn)(SceneObject*)) {
    d_.operations.push_back(OperationInfo{
        name, ValueKind::Object, [fn](Component& c, const Argument& a) { (static_cast<T&>(c).*fn)(a.object.get()); }});
    return *this;
  }

 private:
  TypeDescription& d_;
};

template <class T>
concept Describable = requires(Describer<T>& d) { T::describe(d); };

class ComponentRegistry {
 public:
  static ComponentRegistry& global();

  /// Registers T under `name`. Registering T again returns the first description; a second
  /// type under a name already taken is an error (logged) and keeps the first.
  template <class T>
  const TypeDescription& add(std::string name) {
    if (const TypeDescription* existing = find(name)) {
      if (existing->typeKey != typeKey<T>()) reportDuplicate(name);
      return *existing;
    }
    auto d = std::make_unique<TypeDescription>();
    d->name = std::move(name);
    d->typeKey = typeKey<T>();
    d->hookMask = hookMaskOf<T>();
    d->create = [] { return std::unique_ptr<Component>(new T()); };
    d->isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    if constexpr (Describable<T>) {
      Describer<T> describer(*d);
      T::describe(describer);
    }
    const TypeDescription& ref = *d;
    types_.emplace(ref.name, std::move(d));
    return ref;
  }

  const TypeDescription* find(std::string_view name) const;
  std::vector<const TypeDescription*> all() const;

 private:
  template <class T>
  static const void* typeKey() {
    static const char key = 0;
    return &key;
  }
  static void reportDuplicate(const std::string& name);

  std::map<std::string, std::unique_ptr<TypeDescription>, std::less<>> types_;
};

}  // namespace zq
