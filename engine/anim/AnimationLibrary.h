// The world's animation and curve files, read from the content folder on first use and kept:
// content/animations/NAME.json (AnimationFile.h) and content/curves/NAME.json (one curve in
// the form of KeyframeCurve.h). Tests and tools may add texts under a name instead.
//
// Scene fields name them: an AnimationRef field holds an animation's name; a CurveAsset field
// holds a curve inline or a curve file's name. The content checker checks both.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationFile.h"
#include "engine/anim/KeyframeCurve.h"
#include "engine/core/FieldCodec.h"

namespace zq {

class World;

/// A scene field naming an animation file.
struct AnimationRef {
  std::string name;
  bool empty() const { return name.empty(); }
};

/// A scene field holding a curve: inline, or the name of a curve file resolved on first use.
struct CurveAsset {
  std::string file;  // empty for an inline curve
  KeyframeCurve curve;
};

class AnimationLibrary {
 public:
  /// The world's library, created on first use; it reads the scene manager's content folder.
  static AnimationLibrary& of(World& world);
  explicit AnimationLibrary(World& world) : world_(world) {}

  /// The animation `name`, or null with the reason in `error`. Read once, then shared.
  std::shared_ptr<const AnimationFile> animation(std::string_view name, std::string& error);
  /// The curve file `name`, or null with the reason in `error`.
  std::shared_ptr<const KeyframeCurve> curve(std::string_view name, std::string& error);
  /// Fills an asset's curve from its file (an inline curve is left as it is); false with the
  /// reason in `error`, the curve then left empty.
  bool resolve(CurveAsset& asset, std::string& error);

  /// An animation or curve held in memory under `name` (tests, tools); replaces a cached one.
  void addAnimationText(const std::string& name, std::string text);
  void addCurveText(const std::string& name, std::string text);

  /// Reads a curve file's text (the checker and the library share it).
  static std::string parseCurveFile(std::string_view text, KeyframeCurve& out);

 private:
  template <class T>
  struct Entry {
    std::shared_ptr<const T> data;
    std::string error;
  };
  /// One kind of file: the folder under the content folder, texts held in memory, and what
  /// was read (a failure is kept too, so it is reported once).
  template <class T>
  struct Shelf {
    const char* folder;
    const char* kind;
    std::map<std::string, std::string, std::less<>> texts;
    std::map<std::string, Entry<T>, std::less<>> entries;
  };
  template <class T, class Parse>
  std::shared_ptr<const T> fetch(Shelf<T>& shelf, std::string_view name, std::string& error, Parse parse);

  World& world_;
  Shelf<AnimationFile> animations_{"animations", "animation", {}, {}};
  Shelf<KeyframeCurve> curves_{"curves", "curve", {}, {}};
};

template <>
struct FieldCodec<AnimationRef> {
  static const char* typeName() { return "animation"; }
  static std::string read(const nlohmann::json& v, AnimationRef& out, FieldContext&) {
    if (!v.is_string()) return kindError("an animation name", v);
    out.name = v.get<std::string>();
    return {};
  }
  static nlohmann::json write(const AnimationRef& v) { return v.name; }
};

template <>
struct FieldCodec<CurveAsset> {
  static const char* typeName() { return "curve"; }
  static std::string read(const nlohmann::json& v, CurveAsset& out, FieldContext&) {
    if (v.is_string()) {
      out = CurveAsset{v.get<std::string>(), {}};
      return {};
    }
    KeyframeCurve curve;
    if (std::string err = KeyframeCurve::read(v, curve); !err.empty()) return err;
    out = CurveAsset{{}, std::move(curve)};
    return {};
  }
};

}  // namespace zq
