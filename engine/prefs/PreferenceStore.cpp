/*
 * Keeps typed preferences in a map in memory and, where a folder is usable, carries them to and
 * from a save file. Construction loads the saved entries; after that, reads and writes touch only
 * the map, and a write that changes something sets dirty_. flush() encodes the whole map and
 * clears dirty_ only once the file has been written. The destructor does not call flush(), so the
 * owner must do so to keep late changes.
 */
#include "engine/prefs/PreferenceStore.h"

#include "engine/log/Log.h"
#include "engine/prefs/PosixFileOps.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace zq {
namespace {

// These must match the order of the alternatives in PrefValue, since prefKindName() turns them
// into names.
constexpr std::size_t kIntIndex = 0;
constexpr std::size_t kFloatIndex = 1;
constexpr std::size_t kTextIndex = 2;

// An unset variable and an empty one look the same. The view points into the environment, so
// callers copy it at once.
std::string_view env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string_view(value) : std::string_view();
}

}  // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(std::string folder) : PreferenceStore(std::move(folder), PosixFileOps::instance()) {}

PreferenceStore::PreferenceStore(std::string folder, FileOps& files) {
  // An empty folder would put the save at the root of the file system.
  if (folder.empty()) {
    Log::warning("No save folder; preferences stay in memory");
    return;
  }
  file_ = std::make_unique<SaveFile>(std::move(folder), files);
  SaveFileCodec::Entries entries;
  file_->load(entries);
  // Another copy of the game owns the folder (it said so): play on what it saved, in memory.
  if (!file_->ownsFolder()) file_.reset();
  values_.reserve(entries.size());
  // Filled directly rather than through write(), so that loading does not mark the store as
  // changed.
  for (auto& [key, value] : entries) values_.emplace(std::move(key), Slot{std::move(value)});
}

PreferenceStore::~PreferenceStore() = default;

// The first non-empty choice wins: the override, ZQ_SAVE_DIR, XDG_DATA_HOME, then HOME. With only
// HOME=/root set, the result is /root/.local/share/zarnquill. An empty result makes the
// constructor keep preferences in memory.
std::string PreferenceStore::chooseSaveFolder(std::string_view overrideFolder) {
  if (!overrideFolder.empty()) return std::string(overrideFolder);
  if (const std::string_view dir = env("ZQ_SAVE_DIR"); !dir.empty()) return std::string(dir);
  // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
  if (const std::string_view data = env("XDG_DATA_HOME"); !data.empty() && data.front() == '/') {
    return std::string(data) + "/zarnquill";
  }
  if (const std::string_view home = env("HOME"); !home.empty()) return std::string(home) + "/.local/share/zarnquill";
  return {};
}

// Warns once per slot, so a read repeated every frame does not flood the log; write() re-arms it
// when the kind changes.
void PreferenceStore::warnKind(std::string_view key, const Slot& slot, std::size_t wantedIndex) const {
  if (slot.kindWarned) return;
  slot.kindWarned = true;
  Log::warning("Preference \"{}\" holds {} but was read as {}; returning the reader's default", key,
               prefKindName(slot.value.index()), prefKindName(wantedIndex));
}

// Kinds are never converted: a stored int 3 read as float gives the fallback and a warning. A
// missing key gives the fallback silently.
template <class T>
T PreferenceStore::read(std::string_view key, T fallback, std::size_t wantedIndex) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (const auto* value = std::get_if<T>(&it->second.value)) return *value;
  warnKind(key, it->second, wantedIndex);
  return fallback;
}

std::int32_t PreferenceStore::readInt(std::string_view key, std::int32_t fallback) const {
  return read<std::int32_t>(key, fallback, kIntIndex);
}

float PreferenceStore::readFloat(std::string_view key, float fallback) const {
  return read<float>(key, fallback, kFloatIndex);
}

// Does not use read(), which would need the fallback copied into a string even when the key is
// found.
std::string PreferenceStore::readString(std::string_view key, std::string_view fallback) const {
  const auto it = values_.find(key);
  if (it != values_.end()) {
    if (const auto* value = std::get_if<std::string>(&it->second.value)) return *value;
    warnKind(key, it->second, kTextIndex);
  }
  return std::string(fallback);
}

namespace {
bool sameValue(std::int32_t a, std::int32_t b) { return a == b; }
// Bits, not ==, so that NaN and -0.0 count as the values they are.
bool sameValue(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
bool sameValue(const std::string& a, std::string_view b) { return a == b; }
}  // namespace

// T is the stored kind and V the argument's type; they differ for text, which arrives as a view.
template <class T, class V>
void PreferenceStore::write(std::string_view key, V value) {
  const auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), Slot{T(value)});
    dirty_ = true;
    return;
  }
  Slot& slot = it->second;
  if (auto* current = std::get_if<T>(&slot.value)) {
    // Rewriting an equal value leaves dirty_ alone, so it causes no save.
    if (sameValue(*current, value)) return;
    *current = value;  // a text keeps its buffer
  } else {
    // A change of kind always counts as a change, even from int 1 to float 1.0.
    slot.value = T(value);
    slot.kindWarned = false;
  }
  dirty_ = true;
}

void PreferenceStore::writeInt(std::string_view key, std::int32_t value) { write<std::int32_t>(key, value); }

void PreferenceStore::writeFloat(std::string_view key, float value) { write<float>(key, value); }

void PreferenceStore::writeString(std::string_view key, std::string_view value) { write<std::string>(key, value); }

bool PreferenceStore::contains(std::string_view key) const { return values_.find(key) != values_.end(); }

void PreferenceStore::remove(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
}

void PreferenceStore::clear() {
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
}

// True means nothing is left to write, which includes a store without a file. After a failure
// dirty_ stays set, so the next call tries again.
bool PreferenceStore::flush() {
  if (!file_ || !dirty_) return true;
  std::vector<SaveFileCodec::EntryRef> entries;
  entries.reserve(values_.size());
  // The entries point at values inside the map, which must not change until encode() returns.
  for (const auto& [key, slot] : values_) entries.push_back({key, &slot.value});
  SaveFileCodec::encode(entries, encoded_);
  if (!file_->write(encoded_)) return false;
  dirty_ = false;
  return true;
}

// Returns copies sorted by key, so the result does not depend on the map's own order.
std::vector<std::pair<std::string, PrefValue>> PreferenceStore::snapshot() const {
  std::vector<std::pair<std::string, PrefValue>> out;
  out.reserve(values_.size());
  for (const auto& [key, slot] : values_) out.emplace_back(key, slot.value);
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return out;
}

}  // namespace zq
