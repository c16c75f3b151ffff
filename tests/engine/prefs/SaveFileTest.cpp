// The save file on disk: damaged copies, unwritable folders, failing file calls and a writer
// killed mid-save. Every reload must give a whole state the store once saved.
#include "engine/prefs/PreferenceStore.h"

#include "FailingFileOps.h"
#include "TempFolder.h"
#include "engine/log/Log.h"
#include "engine/prefs/SaveFileCodec.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <thread>

namespace zq {
namespace {

using test::FailingFileOps;
using test::FileOp;
using test::TempFolder;
using State = std::vector<std::pair<std::string, PrefValue>>;

// Writes state number `gen` over whatever the store holds: every kind, and one key whose name
// depends on `gen`, so that a mix of two states cannot pass for either.
void putState(PreferenceStore& store, int gen) {
  store.clear();
  store.writeInt("Diamond", gen * 10);
  store.writeInt("LevelNum", gen);
  store.writeFloat("GameVolume", 0.25f * static_cast<float>(gen));
  store.writeString("SceneToLoad", fmt::format("Level{}", gen));
  store.writeInt(fmt::format("ftLevel{}", gen), 1);
}

State stateOf(int gen) {
  PreferenceStore store;
  putState(store, gen);
  return store.snapshot();
}

State reload(const TempFolder& dir) { return PreferenceStore(dir.path()).snapshot(); }

std::string mainPath(const TempFolder& dir) { return dir.file("prefs.txt"); }
std::string backupPath(const TempFolder& dir) { return dir.file("prefs.txt.bak"); }

std::filesystem::file_type typeAt(const std::string& path) { return std::filesystem::symlink_status(path).type(); }

// For a check inside a child process (EXPECT_EXIT): names the failed check and ends the child.
void childCheck(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "failed in the child: %s\n", what);
  std::_Exit(1);
}

// A folder whose save holds state `current` and whose backup holds state `previous`.
void saveTwice(const TempFolder& dir, int previous, int current) {
  PreferenceStore store(dir.path());
  putState(store, previous);
  ASSERT_TRUE(store.flush());
  putState(store, current);
  ASSERT_TRUE(store.flush());
}

TEST(SaveFile, FirstSaveCreatesTheFolderAndTheFile) {
  TempFolder dir;
  const std::string folder = dir.file("a/b/zarnquill");
  {
    LogCapture log;
    PreferenceStore store(folder);
    EXPECT_TRUE(log.contains("starting empty")) << log.text();
    store.writeInt("GameOpen", 1);
    EXPECT_TRUE(store.flush());
  }
  EXPECT_TRUE(std::filesystem::exists(folder + "/prefs.txt"));
  EXPECT_FALSE(std::filesystem::exists(folder + "/prefs.txt.bak"));
  EXPECT_EQ(PreferenceStore(folder).readInt("GameOpen"), 1);
}

TEST(SaveFile, DamagedSaveIsSetAsideAndTheBackupLoads) {
  // Replaces the body of a good file with `body`, with a correct header.
  const auto resealed = [](std::string_view body) {
    return fmt::format("zqprefs version=1 length={} crc32={:08x}\n{}", body.size(), SaveFileCodec::crc32(body), body);
  };
  struct Case {
    const char* name;
    std::function<std::string(const std::string&)> damage;
    const char* reason;
  };
  const Case cases[] = {
      {"truncated halfway", [](const std::string& t) { return t.substr(0, t.size() / 2); }, "length mismatch"},
      {"wrong checksum",
       [](const std::string& t) {
         std::string d = t;
         d[d.find("Level2")] = 'X';  // same length, one byte changed
         return d;
       },
       "checksum mismatch"},
      {"value of the wrong kind",
       [&](const std::string& t) {
         std::string body = t.substr(t.find('\n') + 1);
         const std::size_t at = body.find("int \"Diamond\" 20");
         body.replace(at, 16, "int \"Diamond\" 2.5");
         return resealed(body);
       },
       "line 2: bad int value"},
      {"empty", [](const std::string&) { return std::string(); }, "empty file"},
      {"from a newer version",
       [](const std::string& t) { return "zqprefs version=7" + t.substr(t.find(' ', 8)); }, "unsupported version 7"},
  };
  for (const Case& c : cases) {
    for (const bool withBackup : {true, false}) {
      SCOPED_TRACE(fmt::format("{}, {}", c.name, withBackup ? "with backup" : "no backup"));
      TempFolder dir;
      saveTwice(dir, 1, 2);
      if (!withBackup) std::filesystem::remove(backupPath(dir));
      const std::string damaged = c.damage(test::readBytes(mainPath(dir)));
      test::writeBytes(mainPath(dir), damaged);

      LogCapture log;
      {
        PreferenceStore store(dir.path());
        EXPECT_EQ(store.snapshot(), withBackup ? stateOf(1) : State{});
        // One warning, with the path and the reason.
        ASSERT_EQ(log.count(LogLevel::Warning), 1u) << log.text();
        EXPECT_EQ(log.count(fmt::format("{} are damaged ({}", mainPath(dir), c.reason)), 1u) << log.text();
        // The damaged copy is kept, byte for byte, under another name.
        EXPECT_EQ(test::readBytes(mainPath(dir) + ".damaged"), damaged);
        EXPECT_FALSE(std::filesystem::exists(mainPath(dir)));

        // The store works on, and its next save keeps the copy it loaded as the backup.
        store.writeInt("Diamond", 99);
        EXPECT_TRUE(store.flush());
      }
      EXPECT_EQ(PreferenceStore(dir.path()).readInt("Diamond"), 99);
      if (withBackup) {
        State backup;
        SaveFileCodec::Entries entries;
        std::string error;
        ASSERT_TRUE(SaveFileCodec::decode(test::readBytes(backupPath(dir)), entries, error)) << error;
        EXPECT_EQ(State(entries.begin(), entries.end()), stateOf(1));
      }
    }
  }
}

// A save that is not a regular file is not read (a FIFO would hang start-up, a link to /dev/zero
// would read until memory runs out) but set aside like a damaged one, whatever it is.
TEST(SaveFile, SaveThatIsNotARegularFileOrTooLargeIsSetAside) {
  namespace fs = std::filesystem;
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;
    fs::file_type type;
    std::string reason;
  };
  const Case cases[] = {
      {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, fs::file_type::fifo,
       "not a regular file"},
      {"a link to /dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }, fs::file_type::symlink,
       "not a regular file"},
      {"a folder",
       [](const std::string& p) {
         fs::create_directory(p);
         test::writeBytes(p + "/inside", "x");
       },
       fs::file_type::directory, "not a regular file"},
      {"over the size cap", [](const std::string& p) {
         test::writeBytes(p, "zqprefs");
         fs::resize_file(p, SaveFile::kMaxBytes + 1);  // sparse: takes no room on disk
       },
       fs::file_type::regular, fmt::format("larger than {} bytes", SaveFile::kMaxBytes)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    saveTwice(dir, 1, 2);
    fs::remove(mainPath(dir));
    c.make(mainPath(dir));
    ::alarm(60);  // a hang ends the test run instead of stalling it
    LogCapture log;
    PreferenceStore store(dir.path());
    ::alarm(0);
    EXPECT_EQ(store.snapshot(), stateOf(1));
    ASSERT_EQ(log.count(LogLevel::Warning), 1u) << log.text();
    EXPECT_EQ(log.count(fmt::format("{} are damaged ({})", mainPath(dir), c.reason)), 1u) << log.text();
    EXPECT_EQ(typeAt(mainPath(dir) + ".damaged"), c.type);
    EXPECT_EQ(typeAt(mainPath(dir)), fs::file_type::not_found);
    store.writeInt("Diamond", 99);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(reload(dir), [] {
      PreferenceStore expected;
      putState(expected, 1);
      expected.writeInt("Diamond", 99);
      return expected.snapshot();
    }());
  }
}

TEST(SaveFile, BackupThatIsAFolderIsSetAsideAndDoesNotBlockSaves) {
  TempFolder dir;
  saveTwice(dir, 1, 2);
  std::filesystem::remove(backupPath(dir));
  std::filesystem::create_directory(backupPath(dir));
  test::writeBytes(backupPath(dir) + "/kept", "x");
  LogCapture log;
  {
    PreferenceStore store(dir.path());
    putState(store, 3);
    EXPECT_TRUE(store.flush());
  }
  EXPECT_EQ(reload(dir), stateOf(3));
  EXPECT_EQ(log.count(LogLevel::Error), 0u) << log.text();
  EXPECT_EQ(log.count(fmt::format("{} are damaged (a folder); kept as {}.damaged", backupPath(dir), backupPath(dir))), 1u)
      << log.text();
  EXPECT_EQ(test::readBytes(backupPath(dir) + ".damaged/kept"), "x");
  EXPECT_EQ(typeAt(backupPath(dir)), std::filesystem::file_type::regular);
}

// A save someone linked elsewhere is read through the link, and a save that would cut the link
// fails with a message instead; the file it points to stays as it was.
TEST(SaveFile, LinkedSaveIsReadButNeverReplaced) {
  TempFolder dir;
  TempFolder elsewhere;
  saveTwice(elsewhere, 0, 1);
  const std::string target = elsewhere.file("prefs.txt");
  const std::string before = test::readBytes(target);
  std::filesystem::create_directory(dir.file("saves"));
  const std::string link = dir.file("saves/prefs.txt");
  std::filesystem::create_symlink(target, link);
  LogCapture log;
  PreferenceStore store(dir.file("saves"));
  EXPECT_EQ(store.snapshot(), stateOf(1));
  putState(store, 2);
  EXPECT_FALSE(store.flush());
  EXPECT_FALSE(store.flush());
  EXPECT_EQ(log.count(LogLevel::Error), 1u) << log.text();
  EXPECT_EQ(log.count(fmt::format("Cannot save over {} (a symbolic link", link)), 1u) << log.text();
  EXPECT_TRUE(store.hasUnsavedChanges());
  EXPECT_EQ(typeAt(link), std::filesystem::file_type::symlink);
  EXPECT_EQ(test::readBytes(target), before);
  EXPECT_FALSE(std::filesystem::exists(dir.file("saves/prefs.txt.tmp")));
}

TEST(SaveFile, BothCopiesDamagedStartsEmptyAndKeepsBoth) {
  TempFolder dir;
  saveTwice(dir, 1, 2);
  test::writeBytes(mainPath(dir), "garbage\n");
  test::writeBytes(backupPath(dir), "zqprefs version=1 length=99 crc32=00000000\nint");
  LogCapture log;
  PreferenceStore store(dir.path());
  EXPECT_EQ(store.size(), 0u);
  EXPECT_TRUE(log.contains("not a preference file")) << log.text();
  EXPECT_TRUE(log.contains("length mismatch")) << log.text();
  EXPECT_TRUE(std::filesystem::exists(mainPath(dir) + ".damaged"));
  EXPECT_TRUE(std::filesystem::exists(backupPath(dir) + ".damaged"));
}

TEST(SaveFile, SetAsideNamesDoNotOverwriteEarlierOnes) {
  TempFolder dir;
  for (int round = 0; round < 3; ++round) {
    test::writeBytes(mainPath(dir), fmt::format("damage {}\n", round));
    PreferenceStore store(dir.path());
  }
  EXPECT_EQ(test::readBytes(mainPath(dir) + ".damaged"), "damage 0\n");
  EXPECT_EQ(test::readBytes(mainPath(dir) + ".damaged.2"), "damage 1\n");
  EXPECT_EQ(test::readBytes(mainPath(dir) + ".damaged.3"), "damage 2\n");
  // However many there are already.
  for (int n = 4; n <= 100; ++n) test::writeBytes(fmt::format("{}.damaged.{}", mainPath(dir), n), "older\n");
  test::writeBytes(mainPath(dir), "damage 101\n");
  PreferenceStore store(dir.path());
  EXPECT_EQ(test::readBytes(mainPath(dir) + ".damaged.100"), "older\n");
  EXPECT_EQ(test::readBytes(mainPath(dir) + ".damaged.101"), "damage 101\n");
}

TEST(SaveFile, UnreadableSaveFallsBackToTheBackup) {
  TempFolder dir;
  saveTwice(dir, 1, 2);
  FailingFileOps files;
  files.failAt(FileOp::Read, 1, false, EIO);
  LogCapture log;
  PreferenceStore store(dir.path(), files);
  EXPECT_EQ(store.snapshot(), stateOf(1));
  ASSERT_EQ(log.count(LogLevel::Warning), 1u) << log.text();
  EXPECT_EQ(log.count(mainPath(dir) + " are damaged (Input/output error)"), 1u) << log.text();
  EXPECT_TRUE(std::filesystem::exists(mainPath(dir) + ".damaged"));
}

TEST(SaveFile, StaleTemporaryFileIsRemovedAtStart) {
  TempFolder dir;
  saveTwice(dir, 1, 2);
  test::writeBytes(dir.file("prefs.txt.tmp"), "zqprefs version=1 length=500 crc32=0");
  LogCapture log;
  EXPECT_EQ(reload(dir), stateOf(2));
  EXPECT_EQ(log.count(LogLevel::Warning), 0u) << log.text();
  EXPECT_FALSE(std::filesystem::exists(dir.file("prefs.txt.tmp")));
}

// Over the file-size limit a write would raise SIGXFSZ, which ends the process without a word;
// instead the save fails and says so, as on a full disk. So does a save too large to read back.
TEST(SaveFile, SaveOverTheFileSizeLimitFailsLikeAFullDisk) {
  TempFolder dir;
  saveTwice(dir, 0, 1);
  EXPECT_EXIT(
      {
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 1024;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        LogCapture log;
        PreferenceStore store(dir.path());
        store.writeString("RewardData", std::string(8192, 'x'));
        childCheck(!store.flush(), "the save fails");
        childCheck(log.count(dir.file("prefs.txt.tmp") + " (File too large)") == 1, "the failure is reported");
        childCheck(reload(dir) == stateOf(1), "the last save stays");
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");

  LogCapture log;
  PreferenceStore store(dir.path());
  store.writeString("RewardData", std::string(SaveFile::kMaxBytes, 'x'));
  EXPECT_FALSE(store.flush());
  EXPECT_EQ(log.count(dir.file("prefs.txt.tmp") + " (File too large)"), 1u) << log.text();
  EXPECT_EQ(PreferenceStore(dir.path()).snapshot(), stateOf(1));
}

// Two copies of the game on one save folder: the second reads what the first saved and plays on,
// once told, without writing, renaming or removing anything there.
TEST(SaveFile, SecondCopyOfTheGameOnTheFolderPlaysWithoutSaving) {
  TempFolder dir;
  {
    PreferenceStore first(dir.path());
    putState(first, 1);
    ASSERT_TRUE(first.flush());
    test::writeBytes(dir.file("prefs.txt.tmp"), "a save the first copy is writing");
    const std::string saved = test::readBytes(mainPath(dir));
    EXPECT_EXIT(
        {
          LogCapture log;
          PreferenceStore second(dir.path());
          childCheck(second.snapshot() == stateOf(1), "it loads the first copy's save");
          putState(second, 2);
          childCheck(second.flush(), "its saves are in memory");
          second.onQuit();
          childCheck(second.readInt("LevelNum") == 2, "it plays on");
          childCheck(log.count("Another copy of the game is using the save folder " + dir.path()) == 1, "it says so");
          childCheck(log.count(LogLevel::Warning) == 1 && log.count(LogLevel::Error) == 0, "once");
          childCheck(test::readBytes(mainPath(dir)) == saved, "the save is untouched");
          childCheck(test::readBytes(dir.file("prefs.txt.tmp")) == "a save the first copy is writing",
                     "the first copy's temporary file stays");
          childCheck(!std::filesystem::exists(backupPath(dir)), "no backup is made");
          std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    putState(first, 3);
    EXPECT_TRUE(first.flush());
  }
  // Once the first copy has quit, the next one owns the folder.
  LogCapture log;
  PreferenceStore next(dir.path());
  EXPECT_EQ(log.count(LogLevel::Warning), 0u) << log.text();
  EXPECT_EQ(next.snapshot(), stateOf(3));
  putState(next, 4);
  EXPECT_TRUE(next.flush());
  EXPECT_NE(next.saveFile(), nullptr);
}

TEST(SaveFile, UnwritableFolderIsReportedOnceAndTheStoreWorksInMemory) {
  TempFolder dir;
  test::writeBytes(dir.file("plainfile"), "x");
  LogCapture log;
  PreferenceStore store(dir.file("plainfile/saves"));  // a folder under a file cannot exist
  store.writeInt("Diamond", 5);
  EXPECT_EQ(store.readInt("Diamond"), 5);
  EXPECT_FALSE(store.flush());
  store.writeInt("Diamond", 6);
  store.onAppPause();
  store.onQuit();
  EXPECT_EQ(store.readInt("Diamond"), 6);
  EXPECT_EQ(log.count(LogLevel::Error), 1u) << log.text();
  EXPECT_TRUE(log.contains(dir.file("plainfile/saves"))) << log.text();
}

// Every file call of a save, failing as its first, second or third call, once or for good: after
// each save a reload gives the last state saved or the new one, whole, and never an empty store.
TEST(SaveFile, FailingFileCallsNeverLoseOrMixStates) {
  const FileOp ops[] = {FileOp::Open, FileOp::Write, FileOp::Sync, FileOp::Close, FileOp::Rename, FileOp::SyncFolder};
  for (const FileOp op : ops) {
    for (const bool forGood : {false, true}) {
      for (int nth = 1; nth <= 3; ++nth) {
        SCOPED_TRACE(fmt::format("{} call {} fails {}", test::fileOpName(op), nth, forGood ? "for good" : "once"));
        TempFolder dir;
        saveTwice(dir, 0, 1);
        FailingFileOps files;
        LogCapture log;
        PreferenceStore store(dir.path(), files);
        files.failAt(op, nth, forGood, op == FileOp::Write ? ENOSPC : EIO);

        State saved = stateOf(1);
        int failedFlushes = 0;
        for (int gen = 2; gen <= 4; ++gen) {
          const std::string mainBefore = test::readBytes(mainPath(dir));
          putState(store, gen);
          const bool ok = store.flush();
          const State now = reload(dir);
          if (ok) {
            EXPECT_EQ(now, stateOf(gen)) << "after save " << gen;
            saved = now;
          } else {
            ++failedFlushes;
            EXPECT_TRUE(now == saved || now == stateOf(gen)) << "after failed save " << gen;
            EXPECT_TRUE(store.hasUnsavedChanges());
            // Before the renames the current save is not touched at all.
            if (op != FileOp::Rename && op != FileOp::SyncFolder) {
              EXPECT_EQ(test::readBytes(mainPath(dir)), mainBefore);
            }
            if (now == stateOf(gen)) saved = now;
          }
        }
        EXPECT_GT(failedFlushes, 0);
        EXPECT_EQ(log.count(LogLevel::Error), 1u) << log.text();  // reported once
        EXPECT_EQ(log.count(".damaged"), 0u) << log.text();
        EXPECT_FALSE(std::filesystem::exists(dir.file("prefs.txt.tmp")));

        putState(store, 5);
        if (forGood) {
          EXPECT_FALSE(store.flush());
          const State now = reload(dir);
          EXPECT_TRUE(now == saved || now == stateOf(5));
        } else {
          EXPECT_TRUE(store.flush());
          EXPECT_EQ(reload(dir), stateOf(5));
          EXPECT_TRUE(log.contains("saved to")) << log.text();  // recovery is noted
        }
      }
    }
  }
}

// A child process saves over and over with changing values and is killed at random moments;
// every reload must be one whole state, never older than the one before, never a damaged file.
TEST(SaveFile, WriterKilledDuringSavesNeverLeavesABadFile) {
  TempFolder dir;
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> delayUs(0, 20000);
  int lastGen = 0;
  int roundsWithProgress = 0;
  for (int round = 0; round < 12; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      PreferenceStore store(dir.path());
      int gen = store.readInt("LevelNum");
      const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (std::chrono::steady_clock::now() < end) {
        putState(store, ++gen);
        store.flush();
      }
      ::_exit(0);
    }
    // Let the first round get going so later rounds start from a saved state.
    std::this_thread::sleep_for(std::chrono::microseconds(round == 0 ? 20000 : delayUs(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended before it was killed";

    LogCapture log;
    const PreferenceStore loaded(dir.path());
    EXPECT_EQ(log.count(LogLevel::Warning) + log.count(LogLevel::Error), 0u) << log.text();
    const State now = loaded.snapshot();
    const int gen = loaded.readInt("LevelNum");
    ASSERT_EQ(now, gen == 0 ? State{} : stateOf(gen)) << "round " << round;
    EXPECT_GE(gen, lastGen) << "round " << round;
    if (gen > lastGen) ++roundsWithProgress;
    lastGen = gen;
  }
  EXPECT_GT(roundsWithProgress, 0);
}

}  // namespace
}  // namespace zq
