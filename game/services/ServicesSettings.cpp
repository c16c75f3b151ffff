/*
 * Reads the settings file as JSON and passes each value to where it is kept: the advert key in
 * this object, the package id in Device. The object is a service of the world, made on the first
 * call of of(). load() checks readability, form, key names and then the two values, and stops at
 * the first error. What was applied before an error stays, so a bad storePackageId leaves a good
 * adAppKey in place.
 */
#include "game/services/ServicesSettings.h"

#include <nlohmann/json.hpp>

#include "engine/ads/LocalAdNetwork.h"
#include "engine/core/TextFile.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"

namespace zq {
namespace {

// The package id goes into a store link: letters, digits, dots and underscores only.
bool isPackageId(const std::string& id) {
  // An empty id would pass the loop below untested, so it is refused here.
  if (id.empty() || id.size() > 255) return false;
  for (char c : id) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

ServicesSettings& ServicesSettings::of(World& world) {
  if (ServicesSettings* s = world.service<ServicesSettings>()) return *s;
  return world.ownService(std::make_unique<ServicesSettings>());
}

bool ServicesSettings::load(World& world, const std::string& file) {
  std::string text;
  if (!readTextFile(file, text)) {
    Log::error("services: {}: cannot be read; adverts stay off", file);
    LocalAdNetwork::install(world).switchOff();
    return false;
  }
  // The false turns exceptions off: malformed text gives a discarded value, tested on the next
  // line.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    Log::error("services: {}: not a JSON object; adverts stay off", file);
    LocalAdNetwork::install(world).switchOff();
    return false;
  }
  for (const auto& [key, value] : root.items()) {
    // Runs before either value is applied, so a misspelt key rejects the file with no setting
    // changed.
    if (key != "adAppKey" && key != "storePackageId") {
      Log::error("services: {}: {}: is not a service setting (adAppKey, storePackageId)", file, key);
      return false;
    }
  }
  // Both settings are optional: an empty object loads as good and changes nothing.
  if (auto key = root.find("adAppKey"); key != root.end()) {
    // The type test must come first, since get<std::string>() throws on a value that is not a
    // string.
    if (!key->is_string() || !LocalAdNetwork::isValidAppKey(key->get<std::string>())) {
      Log::error("services: {}: adAppKey: must be 9 lower-case hexadecimal characters; adverts stay off", file);
      LocalAdNetwork::install(world).switchOff();
      return false;
    }
    adAppKey = key->get<std::string>();
  }
  if (auto id = root.find("storePackageId"); id != root.end()) {
    if (!id->is_string() || !isPackageId(id->get<std::string>())) {
      Log::error("services: {}: storePackageId: must be a package name (letters, digits, dots, underscores)", file);
      return false;
    }
    Device::of(world).storePackageId = id->get<std::string>();
  }
  return true;
}

}  // namespace zq
