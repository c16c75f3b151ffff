/*
 * Checks what the store answers, when it writes to disk and which folder it picks. Cases about
 * values alone use a store built without a folder. Cases about persistence let one store go out of
 * scope and build another on the same temporary folder, so that the second knows only what reached
 * the file. FailingFileOps serves here as a counter of file calls, and LogCapture has to exist
 * before the store does something it should log.
 */
#include "engine/prefs/PreferenceStore.h"

#include "FailingFileOps.h"
#include "TempFolder.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace zq {
namespace {

using test::FailingFileOps;
using test::FileOp;
using test::TempFolder;

TEST(PreferenceStore, AbsentKeysReadAsTheReadersDefault) {
  PreferenceStore store;
  EXPECT_EQ(store.readInt("levelReached"), 0);
  // The default belongs to the call, not to the key: the read above gave 0 for the same absent key
  // and left nothing behind.
  EXPECT_EQ(store.readInt("levelReached", 1), 1);
  EXPECT_EQ(store.readFloat("GameVolume"), 0.0f);
  EXPECT_EQ(store.readFloat("GameVolume", 0.75f), 0.75f);
  EXPECT_EQ(store.readString("SceneToLoad"), "");
  EXPECT_EQ(store.readString("SceneToLoad", "StartMenu"), "StartMenu");
  EXPECT_FALSE(store.contains("Spin"));
}

TEST(PreferenceStore, WritesAreVisibleAtOnceAndKeysAreCaseSensitive) {
  PreferenceStore store;
  store.writeInt("Diamond", 25);
  store.writeFloat("ResXPos", -3.5f);
  store.writeString("SceneToLoad", "LevelSelector");
  EXPECT_EQ(store.readInt("Diamond", 7), 25);
  EXPECT_EQ(store.readFloat("ResXPos"), -3.5f);
  EXPECT_EQ(store.readString("SceneToLoad"), "LevelSelector");
  EXPECT_FALSE(store.contains("diamond"));

  store.writeInt("Diamond", 30);
  EXPECT_EQ(store.readInt("Diamond"), 30);
  store.remove("Diamond");
  EXPECT_FALSE(store.contains("Diamond"));
  EXPECT_EQ(store.readInt("Diamond", 4), 4);
  store.remove("Diamond");  // absent: nothing happens

  store.clear();
  EXPECT_EQ(store.size(), 0u);
  EXPECT_FALSE(store.contains("ResXPos"));
  EXPECT_EQ(store.readString("SceneToLoad", "x"), "x");
}

TEST(PreferenceStore, ReadOfAnotherKindGivesTheDefaultAndWarnsOncePerKey) {
  PreferenceStore store;
  store.writeInt("CamAngle", 90);
  LogCapture log;
  // Six wrong reads, three as float and three as text, give one warning in all. It is counted per
  // key, not per kind asked for, so its text names float, the kind of the first read.
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(store.readFloat("CamAngle", 1.5f), 1.5f);
    EXPECT_EQ(store.readString("CamAngle", "d"), "d");
  }
  EXPECT_EQ(log.count(LogLevel::Warning), 1u) << log.text();
  EXPECT_TRUE(log.contains("\"CamAngle\" holds int but was read as float")) << log.text();
  EXPECT_EQ(store.readInt("CamAngle"), 90);  // the stored value is untouched
  EXPECT_TRUE(store.contains("CamAngle"));

  // A write of another kind replaces the value; a wrong read of the new kind warns afresh.
  store.writeString("CamAngle", "north");
  EXPECT_EQ(store.readString("CamAngle"), "north");
  EXPECT_EQ(store.readInt("CamAngle", -1), -1);
  // The same capture is still running, so 2 is the earlier warning plus the one for the new kind.
  EXPECT_EQ(log.count(LogLevel::Warning), 2u) << log.text();
  EXPECT_TRUE(log.contains("holds text but was read as int")) << log.text();
}

TEST(PreferenceStore, InMemoryStoreFlushesNothing) {
  PreferenceStore store;
  store.writeInt("a", 1);
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(store.saveFile(), nullptr);

  // No save folder found: in memory too, never a file at the root.
  LogCapture log;
  // An explicit empty path is what chooseSaveFolder returns when it finds no folder. Unlike the
  // default constructor, it is expected to log a message.
  PreferenceStore unplaced{std::string()};
  EXPECT_EQ(unplaced.saveFile(), nullptr);
  EXPECT_TRUE(log.contains("No save folder")) << log.text();
}

TEST(PreferenceStore, EveryKindSurvivesARestart) {
  TempFolder dir;
  const std::string longText(5000, 'z');
  {
    PreferenceStore store(dir.path());
    store.writeInt("min", std::numeric_limits<std::int32_t>::min());
    store.writeInt("max", std::numeric_limits<std::int32_t>::max());
    store.writeInt("zero", 0);
    store.writeFloat("ResXPos", -1234.5678f);
    // The smallest positive float is lost if the text form has too few digits or the parser rounds
    // to zero.
    store.writeFloat("tiny", std::numeric_limits<float>::denorm_min());
    store.writeFloat("huge", std::numeric_limits<float>::max());
    store.writeFloat("inf", -std::numeric_limits<float>::infinity());
    store.writeFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store.writeFloat("negzero", -0.0f);
    // Quotes, a line feed and control bytes must be escaped in the file, where each entry takes
    // one line.
    store.writeString("RewardData", "{\"days\":[1,2],\n\t\"note\":\"a \\\"b\\\"\"}\r\x01\x7f");
    store.writeString("empty", "");
    store.writeString("long", longText);
    // A hex escape takes in every hex digit that follows. Here a space and a `t` end the escapes;
    // a letter from a to f in their place would change the bytes.
    store.writeString("utf8 key \xe2\x9c\x93 with \"quotes\"", "\xc3\xa9t\xc3\xa9");
    store.writeInt("", 5);  // even an empty key
    store.writeInt("ftLevel 1\nbis", 1);
    EXPECT_TRUE(store.flush());
  }
  // Loading happens in the constructor, so the capture has to come first to see its warnings.
  LogCapture log;
  PreferenceStore store(dir.path());
  EXPECT_EQ(log.count(LogLevel::Warning), 0u) << log.text();
  EXPECT_EQ(store.size(), 15u);
  EXPECT_EQ(store.readInt("min"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(store.readInt("max"), std::numeric_limits<std::int32_t>::max());
  // A read would give 0 for an absent key too, so only contains proves that the zero was stored.
  EXPECT_TRUE(store.contains("zero"));
  EXPECT_EQ(store.readFloat("ResXPos"), -1234.5678f);
  EXPECT_EQ(store.readFloat("tiny"), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(store.readFloat("huge"), std::numeric_limits<float>::max());
  EXPECT_EQ(store.readFloat("inf"), -std::numeric_limits<float>::infinity());
  // NaN is unequal even to itself, so EXPECT_EQ could not pass here.
  EXPECT_TRUE(std::isnan(store.readFloat("nan")));
  // -0.0f equals 0.0f, so the sign bit is checked. The positive default makes an absent key fail
  // as well.
  EXPECT_TRUE(std::signbit(store.readFloat("negzero", 1.0f)));
  EXPECT_EQ(store.readString("RewardData"), "{\"days\":[1,2],\n\t\"note\":\"a \\\"b\\\"\"}\r\x01\x7f");
  EXPECT_TRUE(store.contains("empty"));
  EXPECT_EQ(store.readString("empty", "x"), "");
  EXPECT_EQ(store.readString("long"), longText);
  EXPECT_EQ(store.readString("utf8 key \xe2\x9c\x93 with \"quotes\""), "\xc3\xa9t\xc3\xa9");
  EXPECT_EQ(store.readInt(""), 5);
  EXPECT_EQ(store.readInt("ftLevel 1\nbis"), 1);
}

TEST(PreferenceStore, ClearAndRemoveReachTheFile) {
  TempFolder dir;
  {
    PreferenceStore store(dir.path());
    store.writeInt("keep", 1);
    store.writeInt("drop", 2);
    store.flush();
    store.remove("drop");
    store.flush();
  }
  {
    PreferenceStore store(dir.path());
    // The whole content is compared, so a leftover "drop" from the first flush would show.
    EXPECT_EQ(store.snapshot(), (std::vector<std::pair<std::string, PrefValue>>{{"keep", std::int32_t{1}}}));
    store.clear();
    EXPECT_TRUE(store.hasUnsavedChanges());
    // No flush follows the clear: onQuit has to save it by itself.
    store.onQuit();
  }
  PreferenceStore store(dir.path());
  EXPECT_EQ(store.size(), 0u);  // a cleared store stays empty, not the backup's content
}

TEST(PreferenceStore, FlushWritesOnlyWhenSomethingChanged) {
  TempFolder dir;
  {
    PreferenceStore store(dir.path());
    store.writeInt("CamAngle", 90);
    store.writeFloat("PointToAngle", 1.0f);
    store.writeString("SceneToLoad", "Settings");
    store.flush();
  }
  // Without failAt it only counts. It is declared before the store so that it outlives it.
  FailingFileOps files;
  PreferenceStore store(dir.path(), files);
  EXPECT_FALSE(store.hasUnsavedChanges());
  store.flush();
  store.onAppPause();
  // Writing the values already held is no change.
  store.writeInt("CamAngle", 90);
  store.writeFloat("PointToAngle", 1.0f);
  store.writeString("SceneToLoad", "Settings");
  store.remove("absent");
  store.onFocusLost();
  // The load does not count as Open, so 0 means that none of the calls above started a save.
  EXPECT_EQ(files.calls(FileOp::Open), 0);

  store.writeInt("CamAngle", 180);
  store.flush();
  store.flush();
  store.onQuit();
  EXPECT_EQ(files.calls(FileOp::Open), 1);
  // One save makes both renames: the existing file becomes the backup, then the temporary file
  // takes its place. The second flush and onQuit find nothing unsaved.
  EXPECT_EQ(files.calls(FileOp::Rename), 2);
  EXPECT_EQ(files.calls(FileOp::SyncFolder), 1);
}

// Sets an environment variable, or unsets it when `value` is empty, until the end of the scope.
// The name is kept as a pointer and must outlive the object, as a literal does.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    // Copied at once, because setenv may invalidate the pointer getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    // No old value means the variable was unset, which is not the same as set to "".
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(PreferenceStore, ChoosesTheSaveFolder) {
  using Env = std::optional<std::string>;
  struct Case {
    std::string override;
    Env zqSaveDir, xdgDataHome, home;
    std::string expected;
  };
  // The first usable entry wins, from left to right. An empty ZQ_SAVE_DIR counts as unset, and a
  // relative XDG_DATA_HOME is skipped in favour of HOME. Only the last two get a subfolder added.
  const Case cases[] = {
      {"/opt/saves", "/env/saves", "/xdg", "/home/u", "/opt/saves"},
      {"", "/env/saves", "/xdg", "/home/u", "/env/saves"},
      {"", "", "/xdg", "/home/u", "/xdg/zarnquill"},
      {"", std::nullopt, "/xdg", "/home/u", "/xdg/zarnquill"},
      {"", std::nullopt, "relative/xdg", "/home/u", "/home/u/.local/share/zarnquill"},
      {"", std::nullopt, std::nullopt, "/home/u", "/home/u/.local/share/zarnquill"},
      {"", std::nullopt, std::nullopt, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // Each row sets or unsets all three, so the machine's own environment cannot decide a result.
    ScopedEnv a("ZQ_SAVE_DIR", c.zqSaveDir), b("XDG_DATA_HOME", c.xdgDataHome), d("HOME", c.home);
    EXPECT_EQ(PreferenceStore::chooseSaveFolder(c.override), c.expected);
  }
}

}  // namespace
}  // namespace zq
