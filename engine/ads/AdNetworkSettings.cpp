/*
 * Turns the ad network's JSON text into checked settings. parse accepts the root object and its
 * advert kinds, then readUnit goes through each kind and readSeconds through its times. Both
 * helpers return an empty string on success and the complaint otherwise, while `field` carries the
 * path the complaint is about. Values land in an object that starts from the defaults, so an
 * absent key leaves its default standing, and the first complaint discards the whole object.
 */
#include "engine/ads/AdNetworkSettings.h"

#include <nlohmann/json.hpp>

namespace zq {
namespace {

using nlohmann::json;

// Longest delay or duration accepted (s): an hour is far past any advert.
constexpr double kMaxSeconds = 3600.0;
// readUnit's messages spell this limit out as 1000, so the two change together.
constexpr std::size_t kMaxFillPattern = 1000;

std::string readSeconds(const json& unit, const char* key, double& out, bool zeroAllowed) {
  auto it = unit.find(key);
  if (it == unit.end()) return {};
  // The type test comes first because get<double>() throws on a string or an object.
  if (!it->is_number() || it->get<double>() > kMaxSeconds || it->get<double>() < 0.0 ||
      (!zeroAllowed && it->get<double>() == 0.0)) {
    return std::string(zeroAllowed ? "must be a number of seconds from 0 to 3600"
                                   : "must be a number of seconds above 0 and at most 3600");
  }
  out = it->get<double>();
  return {};
}

std::string readUnit(const json& root, const char* name, const char* extraKey, double* extra, bool extraZeroAllowed,
                     AdUnitSettings& out, std::string& field) {
  auto it = root.find(name);
  if (it == root.end()) return {};
  field = name;
  if (!it->is_object()) return "must be an object";
  // Unknown keys are refused before a value is read, so a misspelt key cannot pass for an absent
  // one. The banner has no extraKey, so "skipAfter" is unknown there.
  for (const auto& [key, value] : it->items()) {
    if (key != "fillDelay" && key != "fill" && key != "panel" && !(extraKey && key == extraKey)) {
      field = std::string(name) + "." + key;
      return "is not a setting of the ad network";
    }
  }
  field = std::string(name) + ".fillDelay";
  if (std::string e = readSeconds(*it, "fillDelay", out.fillDelay, true); !e.empty()) return e;
  if (extraKey) {
    field = std::string(name) + "." + extraKey;
    if (std::string e = readSeconds(*it, extraKey, *extra, extraZeroAllowed); !e.empty()) return e;
  }
  field = std::string(name) + ".fill";
  if (auto fill = it->find("fill"); fill != it->end()) {
    if (!fill->is_array() || fill->empty() || fill->size() > kMaxFillPattern) {
      return "must be a list of 1 to 1000 true or false values";
    }
    // The default already holds {true}: without the clear, [false] in the text would end up as
    // [true, false].
    out.fill.clear();
    for (const json& f : *fill) {
      if (!f.is_boolean()) return "must be a list of 1 to 1000 true or false values";
      out.fill.push_back(f.get<bool>());
    }
  }
  field = std::string(name) + ".panel";
  if (auto panel = it->find("panel"); panel != it->end()) {
    if (!panel->is_string() || panel->get<std::string>().empty()) return "must be a template name";
    out.panel = panel->get<std::string>();
  }
  return {};
}

}  // namespace

std::optional<AdNetworkSettings> AdNetworkSettings::parse(std::string_view text, const std::string& file,
                                                          std::string& error) {
  json root = json::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    error = file + ": not a JSON object";
    return std::nullopt;
  }
  for (const auto& [key, value] : root.items()) {
    if (key != "interstitial" && key != "rewarded" && key != "banner") {
      error = file + ": " + key + ": is not an advert kind (interstitial, rewarded, banner)";
      return std::nullopt;
    }
  }
  AdNetworkSettings s;
  std::string field;
  std::string e = readUnit(root, "interstitial", "skipAfter", &s.skipAfter, true, s.interstitial, field);
  // Later kinds are skipped after a complaint, which leaves `field` at the failing place, such as
  // "rewarded.duration".
  if (e.empty()) e = readUnit(root, "rewarded", "duration", &s.duration, false, s.rewarded, field);
  if (e.empty()) e = readUnit(root, "banner", nullptr, nullptr, false, s.banner, field);
  if (!e.empty()) {
    error = file + ": " + field + ": " + e;
    return std::nullopt;
  }
  return s;
}

}  // namespace zq
