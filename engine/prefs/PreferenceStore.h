// The persistent key-value store of the app: integers, floats and texts under case-sensitive
// keys. Reads and writes are served from memory at once; the save file on disk is written only
// by flush() and the app events below. Main thread only.
#pragma once

#include "engine/prefs/FileOps.h"
#include "engine/prefs/PrefValue.h"
#include "engine/prefs/SaveFile.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zq {

class PreferenceStore {
 public:
  /// A store in memory only; flush() writes nothing. For tests and tools.
  PreferenceStore();
  /// A store saved in `folder` (created when missing), loaded from there at once. An empty
  /// `folder` gives an in-memory store and a warning; so does a folder that another copy of the
  /// game is using, after loading what that copy saved.
  explicit PreferenceStore(std::string folder);
  /// As above, with the file calls going through `files`, which must outlive the store.
  PreferenceStore(std::string folder, FileOps& files);
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  /// The folder the app saves in: `overrideFolder` when not empty (the --save-dir option), else
  /// $ZQ_SAVE_DIR, else $XDG_DATA_HOME/zarnquill, else $HOME/.local/share/zarnquill. Empty when
  /// none of these is set.
  static std::string chooseSaveFolder(std::string_view overrideFolder);

  // A read of a key stored as another kind returns `fallback` and logs one warning for that key.
  // Reads and writes of an existing key do not allocate (except writeString of a longer text).

  /// The integer under `key`, or `fallback` when absent.
  std::int32_t readInt(std::string_view key, std::int32_t fallback = 0) const;
  void writeInt(std::string_view key, std::int32_t value);
  /// The float under `key`, or `fallback` when absent.
  float readFloat(std::string_view key, float fallback = 0.0f) const;
  void writeFloat(std::string_view key, float value);
  /// The text under `key`, or `fallback` when absent.
  std::string readString(std::string_view key, std::string_view fallback = {}) const;
  void writeString(std::string_view key, std::string_view value);
  /// True when `key` holds a value of any kind.
  bool contains(std::string_view key) const;
  void remove(std::string_view key);
  /// Deletes every key.
  void clear();

  /// Writes the store to its save file when it changed since the last good save. Returns true
  /// when the file now matches memory (always for an in-memory store); a failure is logged once
  /// and the store goes on in memory, retrying at the next flush.
  bool flush();

  // App events the engine forwards; each saves pending changes.
  void onAppPause() { flush(); }
  void onFocusLost() { flush(); }
  void onQuit() { flush(); }

  /// Number of keys.
  std::size_t size() const { return values_.size(); }
  /// True when memory holds changes that the save file does not.
  bool hasUnsavedChanges() const { return dirty_; }
  /// Every key and value, sorted by key (for tools, tests and debugging).
  std::vector<std::pair<std::string, PrefValue>> snapshot() const;
  /// The save file, or null for an in-memory store.
  const SaveFile* saveFile() const { return file_.get(); }

 private:
  // Transparent, so lookups take a string_view without building a std::string. Deliberately not
  // noexcept: libstdc++ then caches each key's hash in its node, as it does for std::string keys,
  // instead of hashing stored keys again while walking a bucket.
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  struct Slot {
    PrefValue value;
    mutable bool kindWarned = false;  // a read of another kind was reported for this value
  };
  using Map = std::unordered_map<std::string, Slot, KeyHash, std::equal_to<>>;

  template <class T>
  T read(std::string_view key, T fallback, std::size_t wantedIndex) const;
  template <class T, class V>
  void write(std::string_view key, V value);
  void warnKind(std::string_view key, const Slot& slot, std::size_t wantedIndex) const;

  Map values_;
  std::unique_ptr<SaveFile> file_;
  bool dirty_ = false;
  std::string encoded_;  // reused between flushes
};

}  // namespace zq
