#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace zq {
namespace {

struct GameRun {
  int exitCode;
  std::string output;
};

GameRun runGame(const std::string& args) {
  const std::string command = std::string(ZQ_APP_EXE) + " --headless --content " ZQ_CONTENT_DIR " " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  GameRun run{-1, {}};
  if (!pipe) return run;
  std::array<char, 512> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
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
  EXPECT_LT(run.output.size(), 300u) << run.output;  // no 309-digit bounds
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, RefusedFlags,
    ::testing::Values(BadFlag{"--dt nan", "--dt: must be a number of seconds"}, BadFlag{"--dt 1e40", "--dt: must be"},
                      BadFlag{"--dt inf", "--dt: must be"}, BadFlag{"--dt 0", "--dt: must be"},
                      BadFlag{"--dt 0.02x", "--dt: must be"}, BadFlag{"--scene ''", "--scene: must not be empty"},
                      BadFlag{"--save-dir ''", "--save-dir: must not be empty"},
                      BadFlag{"--frames -1", "--frames"}, BadFlag{"--bench-frames 0", "--bench-frames"},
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
