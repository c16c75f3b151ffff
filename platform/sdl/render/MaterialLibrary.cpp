/*
 * Turns the JSON text into three name-to-look maps. parse hands each known section to readSection,
 * which wraps every entry in an EntryReader and lets readMaterial, readSky or readParticles pull
 * out the fields. The reader keeps the first problem of its entry and its later calls then do
 * nothing; readSection turns that problem into an error line, or stores the finished look if there
 * is none. One bad entry therefore costs only itself, and an unknown section doesn't stop the
 * known ones.
 */
#include "platform/sdl/render/MaterialLibrary.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <initializer_list>

namespace zq {
namespace {

using nlohmann::json;

// Reads one entry's fields; the first problem is kept in `problem`.
class EntryReader {
 public:
  // Holds the entry by reference, so the JSON tree must outlive the reader; `known` is needed only
  // during this check.
  EntryReader(const json& entry, std::initializer_list<std::string_view> known) : entry_(entry) {
    if (!entry.is_object()) {
      problem = "is not an object";
      return;
    }
    for (const auto& [key, value] : entry.items()) {
      if (std::find(known.begin(), known.end(), key) == known.end()) {
        problem = "has an unknown key '" + key + "'";
        return;
      }
    }
  }

  // A colour of N numbers (0 to 1); a four-part colour may leave out its alpha, which is then 1.
  template <int N>
  void colour(const char* key, glm::vec<N, float>& out, bool required) {
    if (!problem.empty()) return;
    const auto it = entry_.find(key);
    if (it == entry_.end()) {
      if (required) problem = std::string("has no '") + key + "'";
      return;
    }
    // `out` is written only after every part has passed, so a bad colour leaves the default whole.
    // With N = 4, [0.5, 0.5, 0.55] passes as size 3 and the loop below leaves the alpha as it was.
    const bool sized = it->is_array() && (it->size() == N || (N == 4 && it->size() == 3));
    if (!sized || !std::all_of(it->begin(), it->end(), [](const json& v) { return v.is_number(); })) {
      problem = std::string("'") + key + "' is not a colour of " + std::to_string(N) + " numbers";
      return;
    }
    for (std::size_t i = 0; i < it->size(); ++i) out[static_cast<int>(i)] = (*it)[i].get<float>();
  }

  // An absent key is no problem: `out` keeps its default. Both limits are allowed, so a specular
  // of 0 or 1 passes and 1.5 is reported.
  void number(const char* key, float& out, float lo, float hi) {
    if (!problem.empty()) return;
    const auto it = entry_.find(key);
    if (it == entry_.end()) return;
    if (!it->is_number() || it->get<float>() < lo || it->get<float>() > hi) {
      problem = std::string("'") + key + "' is not a number from " + fmtNumber(lo) + " to " + fmtNumber(hi);
      return;
    }
    out = it->get<float>();
  }

  void flag(const char* key, bool& out) {
    if (!problem.empty()) return;
    const auto it = entry_.find(key);
    if (it == entry_.end()) return;
    if (!it->is_boolean()) {
      problem = std::string("'") + key + "' is not true or false";
      return;
    }
    out = it->get<bool>();
  }

  void text(const char* key, std::string& out) {
    if (!problem.empty()) return;
    const auto it = entry_.find(key);
    if (it == entry_.end()) return;
    if (!it->is_string()) {
      problem = std::string("'") + key + "' is not text";
      return;
    }
    out = it->get<std::string>();
  }

  // Empty while the entry is good. Worded to follow the entry's name, as in "materials 'Track' has
  // no 'color'".
  std::string problem;

 private:
  // Trims the six decimals of std::to_string: 1 goes from "1.000000" to "1." to "1", and 0.5 ends
  // as "0.5".
  static std::string fmtNumber(float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
  }

  const json& entry_;
};

Material readMaterial(EntryReader& r) {
  Material m;
  r.colour<4>("color", m.color, true);
  r.text("texture", m.texture);
  r.colour<3>("emission", m.emission, false);
  r.number("specular", m.specular, 0.0f, 1.0f);
  return m;
}

SkyLook readSky(EntryReader& r) {
  SkyLook s;
  r.colour<3>("horizon", s.horizon, true);
  // Must stay between the reads: top and bottom start as the horizon's colour, so a sky that names
  // only its horizon is one flat colour.
  s.top = s.bottom = s.horizon;
  r.colour<3>("top", s.top, false);
  r.colour<3>("bottom", s.bottom, false);
  return s;
}

ParticleLook readParticles(EntryReader& r) {
  ParticleLook p;
  r.colour<4>("color", p.color, true);
  r.flag("additive", p.additive);
  return p;
}

template <class T, class Read>
void readSection(const json& root, const char* section, std::initializer_list<std::string_view> known, Read read,
                 std::map<std::string, T, std::less<>>& out, const std::string& path, std::vector<std::string>& errors) {
  const auto it = root.find(section);
  if (it == root.end()) return;
  if (!it->is_object()) {
    errors.push_back(path + ": '" + section + "' is not an object");
    return;
  }
  for (const auto& [name, entry] : it->items()) {
    EntryReader reader(entry, known);
    T value = read(reader);
    if (!reader.problem.empty()) {
      errors.push_back(path + ": " + section + " '" + name + "' " + reader.problem);
      continue;
    }
    out[name] = std::move(value);
  }
}

}  // namespace

bool MaterialLibrary::parse(std::string_view text, const std::string& path, std::vector<std::string>& errors) {
  // The false argument turns exceptions off, so broken JSON comes back as a discarded value that
  // can be tested.
  const json root = json::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    errors.push_back(path + ": not a JSON object");
    return false;
  }
  for (const auto& [key, value] : root.items()) {
    if (key != "materials" && key != "skies" && key != "particles") errors.push_back(path + ": unknown key '" + key + "'");
  }
  readSection(root, "materials", {"color", "texture", "emission", "specular"}, readMaterial, materials_, path, errors);
  readSection(root, "skies", {"top", "horizon", "bottom"}, readSky, skies_, path, errors);
  readSection(root, "particles", {"color", "additive"}, readParticles, particles_, path, errors);
  return true;
}

}  // namespace zq
