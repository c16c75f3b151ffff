// zarnquill: the game's executable. Picks windowed or headless play from the command line.
#include <CLI/CLI.hpp>

#include <iostream>

#include "app/HeadlessRun.h"

int main(int argc, char** argv) {
  CLI::App cli{"Zarnquill"};
  zq::HeadlessOptions options;
  bool headless = false;
  cli.add_flag("--headless", headless, "Run without a window and print a JSON summary at the end");
  cli.add_option("--content", options.contentDir, "Content folder (build list, scenes, templates)");
  cli.add_option("--scene", options.scene, "Scene to start in (default: the build's first scene)");
  cli.add_option("--input", options.inputFile, "Input script to play (see docs/input-scripts.md)");
  cli.add_option("--frames", options.frames, "Frames to run headless")->check(CLI::NonNegativeNumber);
  cli.add_option("--dt", options.dt, "Seconds per headless frame")->check(CLI::PositiveNumber);
  cli.add_option("--save-dir", options.saveDir, "Folder for the save file (default: $ZQ_SAVE_DIR or the per-user data folder)");
  cli.add_option("--trace", options.trace, "Print this object's position to standard error while running");
  cli.add_option("--trace-every", options.traceEvery, "Frames between trace lines")->check(CLI::PositiveNumber);
  cli.add_flag("--print-prefs", options.printPrefs, "Add the whole preference store to the summary");
  CLI11_PARSE(cli, argc, argv);

  if (!headless) {
    std::cerr << "zarnquill: this build plays headless only for now; running with --headless\n";
  }
  const nlohmann::ordered_json summary = zq::runHeadless(options);
  std::cout << summary.dump() << std::endl;
  return summary.contains("error") ? 1 : 0;
}
