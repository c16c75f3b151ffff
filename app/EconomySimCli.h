// The economy simulator's command-line options, for main: --econ-sim --days N [--player FILE]
// [--seed S] [--start DATE] [--per-day]; --content and --dt are the game's own.
#pragma once

#include <CLI/CLI.hpp>

#include <iostream>

#include "app/EconomySim.h"

namespace zq {

inline void addEconomySimOptions(CLI::App& cli, bool& run, EconomySimOptions& sim) {
  cli.add_flag("--econ-sim", run, "Simulate a player's days in the hub and print the economy's figures");
  cli.add_option("--days", sim.days, "Econ sim: days to simulate (default 30)")->check(CLI::Range(1, 3660));
  cli.add_option("--player", sim.playerFile, "Econ sim: player file (default content/players/daily.json)");
  cli.add_option("--seed", sim.seed,
                 "Seed of the world's random numbers, and in the econ sim of the player's draws too (default 1: "
                 "the same every run)");
  cli.add_option("--start", sim.start, "Econ sim: first day, YYYY-MM-DD or YYYY-MM-DDTHH:MM (default 2025-12-20)");
  cli.add_flag("--per-day", sim.perDay, "Econ sim: print a JSON line after every day");
}

/// Runs the simulation with the game's content folder and frame delta (0: 0.02 s); prints the
/// lines and the summary; 1 when it could not run.
inline int runEconomySimCommand(EconomySimOptions sim, const std::string& contentDir, float dt) {
  sim.contentDir = contentDir;
  if (dt > 0.0f) sim.dt = dt;
  const nlohmann::ordered_json summary = runEconomySim(sim, std::cout);
  std::cout << summary.dump() << std::endl;
  return summary.contains("error") ? 1 : 0;
}

}  // namespace zq
