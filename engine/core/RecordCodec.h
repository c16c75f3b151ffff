// Value records and module objects embedded in a component, as scene fields. A type that lists
// its fields with describeRecord reads from a JSON object, key by key: an unknown key is an
// error as it is for components in the scene loader, and keys left out keep the defaults the
// record is constructed with. Records nest, and a list of records is a JSON array of objects.
//
//   struct FallDamage {
//     float minHeight = 0.0f;
//     int damage = 0;
//     static void describeRecord(RecordDescriber<FallDamage>& d) {
//       d.field("minHeight", &FallDamage::minHeight).field("damage", &FallDamage::damage);
//     }
//   };
//   ... d.field("fallDamages", &PlayerHealth::fallDamages)   // [{"minHeight": 3, "damage": 20}]
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/FieldCodec.h"

namespace zq {

template <class T>
struct RecordField {
  std::string name;
  std::string typeName;
  std::function<std::string(T&, const nlohmann::json&, FieldContext&)> read;
};

template <class T>
class RecordDescriber {
 public:
  explicit RecordDescriber(std::vector<RecordField<T>>& fields) : fields_(fields) {}

  template <class F>
  RecordDescriber& field(const char* name, F T::*member) {
    fields_.push_back(RecordField<T>{name, FieldCodec<F>::typeName(),
                                     [member](T& record, const nlohmann::json& v, FieldContext& ctx) {
                                       return FieldCodec<F>::read(v, record.*member, ctx);
                                     }});
    return *this;
  }

 private:
  std::vector<RecordField<T>>& fields_;
};

template <class T>
concept DescribedRecord = requires(RecordDescriber<T>& d) { T::describeRecord(d); };

/// The fields of record type T, described once.
template <DescribedRecord T>
const std::vector<RecordField<T>>& recordFields() {
  static const std::vector<RecordField<T>> fields = [] {
    std::vector<RecordField<T>> out;
    RecordDescriber<T> d(out);
    T::describeRecord(d);
    return out;
  }();
  return fields;
}

template <class T>
struct FieldCodec<T, std::enable_if_t<DescribedRecord<T>>> {
  static const char* typeName() { return "record"; }
  static std::string read(const nlohmann::json& v, T& out, FieldContext& ctx) {
    if (!v.is_object()) return kindError("an object of field values", v);
    const std::vector<RecordField<T>>& fields = recordFields<T>();
    // Read into a copy so a failed read leaves the record as it was.
    T record = out;
    for (auto it = v.begin(); it != v.end(); ++it) {
      const RecordField<T>* f = nullptr;
      for (const RecordField<T>& candidate : fields) {
        if (candidate.name == it.key()) f = &candidate;
      }
      if (!f) return it.key() + ": unknown field";
      if (std::string err = f->read(record, it.value(), ctx); !err.empty()) return it.key() + ": " + err;
    }
    out = std::move(record);
    return {};
  }
};

}  // namespace zq
