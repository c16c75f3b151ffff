// zarnquill: the game's executable. Opens a window at the build's first scene, or plays
// headless with --headless; the same options work in both.
#include <CLI/CLI.hpp>

#include <cmath>
#include <iostream>

#include "app/EconomySimCli.h"
#include "app/HeadlessRun.h"
#include "app/PrefSeed.h"
#include "app/SendPush.h"
#ifdef ZQ_HAS_WINDOW
#include "app/window/WindowedRun.h"
#endif

namespace {

// Validators that name the flag and say what is allowed, in plain words.
CLI::Validator secondsPerFrame() {
  // For CLI11 an empty string from the function means the value is accepted; any other text is the
  // error shown to the user.
  return CLI::Validator(
      [](std::string& text) -> std::string {
        char* end = nullptr;
        const double v = std::strtod(text.c_str(), &end);
        // An unmoved end pointer means no number was read, and leftover characters refuse input
        // such as "0.02s". strtod also accepts "nan", which would slip through both range
        // comparisons because they are false for it, hence the isfinite test.
        if (end == text.c_str() || *end != '\0' || !std::isfinite(v) || v <= 0.0 || v > 1.0) {
          return "must be a number of seconds above 0 and at most 1, got '" + text + "'";
        }
        return {};
      },
      "SECONDS");
}

CLI::Validator notEmpty() {
  // An empty string often stands for "not given" further on, as with pushMessage in main, so an
  // explicit empty value is refused instead of being silently ignored.
  return CLI::Validator([](std::string& text) -> std::string { return text.empty() ? "must not be empty" : std::string(); },
                        "TEXT");
}

// The text is parsed here only to test it: the resulting seed is dropped, and the parser's own
// error becomes the message. A bad pair therefore stops the program before any mode starts.
CLI::Validator prefSeed() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        zq::PrefSeed seed;
        std::string error;
        return zq::parsePrefSeed(text, seed, error) ? std::string() : error;
      },
      "KEY=VALUE");
}

}  // namespace

// Parses the command line, then runs just one of three modes, tested in this order: sending a push
// message, the economy simulation, a play. Sending a push and playing each print one JSON line to
// standard output and exit with 1 if it has an "error" key, else 0.
int main(int argc, char** argv) {
  CLI::App cli{"Zarnquill"};
  zq::HeadlessOptions options;
  bool headless = false;
  cli.add_flag("--headless", headless, "Run without a window and print a JSON summary at the end");
  cli.add_option("--content", options.contentDir, "Content folder (build list, scenes, templates)")->check(notEmpty());
  cli.add_option("--scene", options.scene, "Scene to start in (default: the build's first scene)")->check(notEmpty());
  cli.add_option("--input", options.inputFile, "Input script to play (see docs/input-scripts.md)")->check(notEmpty());
  // Negative counts are refused because the windowed run reads a negative value as "no frame count
  // given".
  cli.add_option("--frames", options.frames, "Frames to run (default: a script's end plus one second; headless 600)")
      ->check(CLI::Range(0, 100000000));
  cli.add_option("--dt", options.dt, "Seconds per frame (default: headless 0.02, a window real time)")
      ->check(secondsPerFrame());
  cli.add_option("--save-dir", options.saveDir, "Folder for the save file (default: $ZQ_SAVE_DIR or the per-user data folder)")
      ->check(notEmpty());
  cli.add_option("--trace", options.trace, "Print this object's position to standard error while running")->check(notEmpty());
  cli.add_option("--trace-every", options.traceEvery, "Frames between trace lines")->check(CLI::Range(1, 1000000));
  cli.add_flag("--print-prefs", options.printPrefs, "Add the whole preference store to the summary");
  cli.add_flag("--offline", options.offline, "The device reports no network (try offline play)");
  cli.add_option("--ad-network", options.adNetworkFile, "What the local ad network serves (default content/services/ad-network.json)")
      ->check(notEmpty());
  cli.add_option("--remote-config", options.remoteConfigFile,
                 "The remote configuration server file (default content/services/remote-config.json)")
      ->check(notEmpty());
  std::string pushMessage;
  cli.add_option("--send-push", pushMessage,
                 "Put this push message (JSON, see docs/services.md) into the save folder's inbox and exit")
      ->check(notEmpty());
  cli.add_option("--pref", options.prefs,
                 "Write KEY=VALUE into the saved state before the first scene (a whole number is an integer, a "
                 "number with a point a float, else text); may be given many times")
      ->check(prefSeed());
  cli.add_flag("--dev", options.dev, "Developer keys act: E adds diamonds in the skin panel, Space resets the energy");
  cli.add_option("--screenshot", options.screenshot, "Window: write a PNG of the last frame, then quit")->check(notEmpty());
  cli.add_option("--record", options.record, "Window: write what the player did as an input script")->check(notEmpty());
  cli.add_option("--bench-frames", options.benchFrames, "Window: run this many frames flat out and print frame times")
      ->check(CLI::Range(1, 1000000));
  bool econSim = false;
  // The options are bound to these variables by reference, so they are declared before parsing and
  // must live until it is done.
  zq::EconomySimOptions sim;
  zq::addEconomySimOptions(cli, econSim, sim);
  // The macro returns from main itself when parsing stops, for a bad argument as well as for
  // --help, so nothing below runs in those cases.
  CLI11_PARSE(cli, argc, argv);
  // This has to follow the parse; earlier it would copy only the default seed.
  options.seed = sim.seed;  // one --seed for a play and the econ sim alike
  // This test comes first, so --send-push wins over --headless and the economy simulation, and no
  // game is started.
  if (!pushMessage.empty()) {
    const nlohmann::ordered_json sent = zq::sendPush(options.saveDir, pushMessage);
    std::cout << sent.dump() << std::endl;
    return sent.contains("error") ? 1 : 0;
  }
  // Apart from its own options the simulation receives only the content folder and the frame step;
  // flags such as --frames or --input have no effect on it.
  if (econSim) return zq::runEconomySimCommand(sim, options.contentDir, options.dt);

  nlohmann::ordered_json summary;
#ifdef ZQ_HAS_WINDOW
  summary = headless ? zq::runHeadless(options) : zq::runWindowed(options);
#else
  // The notice goes to standard error so that standard output carries just the summary, which
  // another program can then parse.
  if (!headless) std::cerr << "zarnquill: this build has no window; playing headless\n";
  summary = zq::runHeadless(options);
#endif
  std::cout << summary.dump() << std::endl;
  return summary.contains("error") ? 1 : 0;
}
