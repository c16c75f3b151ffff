/*
 * Runs the built game as a child process and judges it by its exit code and by what it prints. The
 * tests hand their flags to one helper, which starts the game headless through the shell and
 * returns both results. A flag that makes no sense must stop the game before it prints a summary,
 * while a bad advert file must not stop it. Tests that need files work in a temporary folder and
 * remove it after their checks.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace zq {
namespace {

struct GameRun {
  int exitCode;
  std::string output;
};

// The arguments reach the shell as written, so quotes in them are the shell's: '' arrives as an
// empty argument. 2>&1 puts error messages into the same output as the summary.
GameRun runGame(const std::string& args) {
  const std::string command = std::string(ZQ_APP_EXE) + " --headless --content " ZQ_CONTENT_DIR " " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  GameRun run{-1, {}};
  if (!pipe) return run;
  std::array<char, 512> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
  // The loop has read to the end of the output, so the child can't be stuck on a full pipe while
  // pclose waits for it. An end by signal has no exit code and becomes -1.
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

struct BadFlag {
  const char* args;
  const char* says;  // the message names the flag and what it wants
};

class RefusedFlags : public ::testing::TestWithParam<BadFlag> {};

// Nothing runs on a flag that makes no sense: one plain line naming it, and a failing exit.
TEST_P(RefusedFlags, NameTheFlagAndRunNothing) {
  const GameRun run = runGame(GetParam().args);
  EXPECT_NE(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find(GetParam().says), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("\"scene\""), std::string::npos) << "a summary means it ran: " << run.output;
  // The largest double has 309 digits in fixed notation, so a message that spelled it out could
  // not stay under 300 characters.
  EXPECT_LT(run.output.size(), 300u) << run.output;  // no 309-digit bounds
}

// 1e40 is a finite double but lies past the largest float, about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, RefusedFlags,
    ::testing::Values(BadFlag{"--dt nan", "--dt: must be a number of seconds"}, BadFlag{"--dt 1e40", "--dt: must be"},
                      BadFlag{"--dt inf", "--dt: must be"}, BadFlag{"--dt 0", "--dt: must be"},
                      BadFlag{"--dt 0.02x", "--dt: must be"}, BadFlag{"--scene ''", "--scene: must not be empty"},
                      BadFlag{"--save-dir ''", "--save-dir: must not be empty"},
                      BadFlag{"--frames -1", "--frames"}, BadFlag{"--pref Coins", "--pref: must be KEY=VALUE"},
                      BadFlag{"--seed -3", "--seed"}, BadFlag{"--bench-frames 0", "--bench-frames"},
                      // Not regular files: an endless device and a folder are refused, not read.
                      BadFlag{"--input /dev/zero", "/dev/zero: cannot be read"},
                      BadFlag{"--input /tmp", "/tmp: cannot be read"}));

TEST(CommandLine, AGoodRunPrintsItsSummary) {
  const GameRun run = runGame("--scene TestCourse --frames 3 --dt 0.01 --save-dir /nonexistent-zq/never");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("\"frames\":3"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace zq

namespace zq {
namespace {

// A bad services file says which file and field, the run goes on, and adverts stay off.
TEST(CommandLine, ABadAdNetworkFileIsOneErrorAndTheRunGoesOn) {
  // mkdtemp writes the folder's real name over the X's, so this must be a writable array.
  char pattern[] = "/tmp/zq_ads_XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const std::string file = std::string(pattern) + "/ads.json";
  std::FILE* f = std::fopen(file.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fputs(R"({"interstitial": {"fill": "yes"}})", f);
  std::fclose(f);
  const GameRun run = runGame("--scene TestCourse --frames 80 --save-dir " + std::string(pattern) + " --ad-network " + file);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find(file + ": interstitial.fill: must be a list"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("\"errors\":1"), std::string::npos) << run.output;
  // A failed EXPECT doesn't return, so the folder goes even when a check above fails.
  std::system(("rm -rf " + std::string(pattern)).c_str());
}

TEST(CommandLine, SendPushPutsOneMessageInTheInboxAndRefusesABadOne) {
  char pattern[] = "/tmp/zq_push_XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const std::string folder = pattern;
  // The single quotes keep the JSON, with its spaces and double quotes, one argument.
  GameRun run = runGame("--save-dir " + folder + R"( --send-push '{"from": "console", "body": "Hello"}')");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find(folder + "/push/inbox/"), std::string::npos) << run.output;
  run = runGame("--save-dir " + folder + R"( --send-push '{"body": "no sender"}')");
  EXPECT_NE(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("from: the sender is required"), std::string::npos) << run.output;
  std::system(("rm -rf " + folder).c_str());
}

}  // namespace
}  // namespace zq
