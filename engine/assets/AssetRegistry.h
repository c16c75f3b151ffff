// The asset types, each registered once with the fields its files may set. One field may be
// marked as the asset's identity (`id()`): the content checker reports two files of the type
// that give it the same value.
//
//   static void describe(AssetDescriber<Weapon>& d) {
//     d.field("id", &Weapon::id).id().field("drop", &Weapon::drop);
//   }
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/FieldCodec.h"

namespace zq {

struct AssetFieldInfo {
  std::string name;
  std::string typeName;
  std::function<std::string(Asset&, const nlohmann::json&, FieldContext&)> read;
  /// The field's value as file data; empty when its type has no writer.
  std::function<nlohmann::json(const Asset&)> write;
};

struct AssetTypeDescription {
  std::string name;
  const void* typeKey = nullptr;
  std::function<std::unique_ptr<Asset>()> create;
  std::vector<AssetFieldInfo> fields;
  /// The field whose value must be unique among the type's files, or empty.
  std::string idField;

  const AssetFieldInfo* field(std::string_view n) const;
};

template <class T>
class AssetDescriber {
 public:
  explicit AssetDescriber(AssetTypeDescription& d) : d_(d) {}

  template <class F>
  AssetDescriber& field(const char* name, F T::*member) {
    AssetFieldInfo& f = d_.fields.emplace_back();
    f.name = name;
    f.typeName = FieldCodec<F>::typeName();
    f.read = [member](Asset& a, const nlohmann::json& v, FieldContext& ctx) {
      return FieldCodec<F>::read(v, static_cast<T&>(a).*member, ctx);
    };
    if constexpr (requires(const F& value) { FieldCodec<F>::write(value); }) {
      f.write = [member](const Asset& a) -> nlohmann::json {
        return FieldCodec<F>::write(static_cast<const T&>(a).*member);
      };
    }
    return *this;
  }

  /// Marks the field described last as the asset's identity.
  AssetDescriber& id() {
    if (!d_.fields.empty()) d_.idField = d_.fields.back().name;
    return *this;
  }

 private:
  AssetTypeDescription& d_;
};

template <class T>
concept AssetType = std::is_base_of_v<Asset, T> && requires {
  { T::kAssetType } -> std::convertible_to<std::string_view>;
};

class AssetRegistry {
 public:
  static AssetRegistry& global();

  /// Registers T under T::kAssetType; registering it again returns the first description.
  template <AssetType T>
  const AssetTypeDescription& add() {
    const std::string_view name = T::kAssetType;
    if (const AssetTypeDescription* existing = find(name)) {
      if (existing->typeKey != typeKey<T>()) reportDuplicate(name);
      return *existing;
    }
    auto d = std::make_unique<AssetTypeDescription>();
    d->name = std::string(name);
    d->typeKey = typeKey<T>();
    d->create = [] { return std::unique_ptr<Asset>(new T()); };
    if constexpr (requires(AssetDescriber<T>& describer) { T::describe(describer); }) {
      AssetDescriber<T> describer(*d);
      T::describe(describer);
    }
    const AssetTypeDescription& ref = *d;
    types_.emplace(ref.name, std::move(d));
    return ref;
  }

  const AssetTypeDescription* find(std::string_view name) const;

 private:
  template <class T>
  static const void* typeKey() {
    static const char key = 0;
    return &key;
  }
  static void reportDuplicate(std::string_view name);

  std::map<std::string, std::unique_ptr<AssetTypeDescription>, std::less<>> types_;
};

}  // namespace zq
