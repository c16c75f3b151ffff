// The optional argument of a public component operation, as bound from scene data.
#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace zq {

class SceneObject;

enum class ValueKind { None, Int, Float, Bool, Text, Object };

const char* valueKindName(ValueKind kind);

// A value tagged by `kind`, which tells the reader which field to use; the others keep their
// defaults. Nothing is converted: ofInt(3) leaves floatValue at 0, so check `kind` before reading
// a value.
struct Argument {
  ValueKind kind = ValueKind::None;
  int intValue = 0;
  float floatValue = 0.0f;
  bool boolValue = false;
  std::string text;
  Ref<SceneObject> object;

  static Argument none() { return {}; }
  static Argument ofInt(int v) { Argument a; a.kind = ValueKind::Int; a.intValue = v; return a; }
  static Argument ofFloat(float v) { Argument a; a.kind = ValueKind::Float; a.floatValue = v; return a; }
  static Argument ofBool(bool v) { Argument a; a.kind = ValueKind::Bool; a.boolValue = v; return a; }
  static Argument ofText(std::string v) { Argument a; a.kind = ValueKind::Text; a.text = std::move(v); return a; }
  // The object is held through a Ref, and `kind` is Object even when `o` is null.
  static Argument ofObject(SceneObject* o) { Argument a; a.kind = ValueKind::Object; a.object = o; return a; }
};

}  // namespace zq
