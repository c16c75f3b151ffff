// The economy simulator's player files and start dates: what is read, and what is refused with
// the file, the field and the reason.
#include <gtest/gtest.h>

#include "app/EconomySim.h"
#include "app/SimPlayer.h"

namespace zq {
namespace {

// Reads economy-simulator player files from JSON text and start dates from strings, and checks
// both the values read and the refusals. The helper hands the text to the reader under the fixed
// path "players/p.json", which turns up in the error messages and is also the folder that relative
// paths start from. A refusal comes back as an empty optional with the reason in the error string,
// while a refused date is just an empty optional. The helper's own JSON parse throws on malformed
// text, so the cases here are all valid JSON.
std::optional<SimPlayer> parse(const char* text, std::string& error) {
  return SimPlayer::parse(nlohmann::json::parse(text), "players/p.json", error);
}

TEST(SimPlayer, AFullPlayerFileIsRead) {
  std::string error;
  const std::optional<SimPlayer> p = parse(R"({"name": "grinder", "hub": "Garage", "prefs": {"Diamond": 5000, "Volume": 0.5, "Who": "me"},
      "visits": {"gap_days": [2, 9], "at": ["08:00", "21:30"], "linger_seconds": 3},
      "actions": {"free_spin": true, "paid_spins": {"while_diamond_at_least": 400, "at_most": 10}, "claim_daily": true,
                  "open_chest": true, "refill_energy": true, "buy_cheapest_skin": true,
                  "play_levels": {"count": 2, "scene": "Day_Car", "input": "../inputs/Level1-win.json"}}})",
                                           error);
  ASSERT_TRUE(p) << error;
  EXPECT_EQ(p->name, "grinder");
  EXPECT_EQ(p->gapMin, 2);
  EXPECT_EQ(p->gapMax, 9);
  // Visit times are held as minutes after midnight: 08:00 is 480 and 21:30 is 1290.
  EXPECT_EQ(p->visitMinutes, (std::vector<int>{8 * 60, 21 * 60 + 30}));
  EXPECT_EQ(p->paidSpinsWhileAtLeast, 400);
  EXPECT_EQ(p->paidSpinsPerVisit, 10);
  EXPECT_TRUE(p->freeSpin && p->claimDaily && p->openChest && p->refillEnergy && p->buyCheapestSkin);
  EXPECT_EQ(p->levels, 2);
  // The ".." climbs out of "players/", which leaves "inputs/Level1-win.json".
  EXPECT_EQ(p->levelInput, "inputs/Level1-win.json") << "from the player file's folder";
  EXPECT_EQ(p->prefs["Diamond"], 5000);

  // A name alone is enough, as every other field may be left out.
  ASSERT_TRUE(parse(R"({"name": "idle"})", error)) << error;
}

TEST(SimPlayer, ABadFileIsRefusedNamingTheFileTheFieldAndTheReason) {
  // The second member need only occur somewhere in the error, so some rows leave out the file
  // name.
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      {R"([])", "players/p.json: must be an object"},
      {R"({})", "players/p.json: name: is needed"},
      {R"({"name": "x", "colour": 1})", "players/p.json: colour: unknown field"},
      {R"({"name": "x", "prefs": {"Diamond": true}})", "prefs.Diamond: must be a 32-bit whole number"},
      {R"({"name": "x", "prefs": {"Diamond": 3000000000}})", "prefs.Diamond: must be a 32-bit whole number"},
      {R"({"name": "x", "visits": {"gap_days": [3, 2]}})", "visits.gap_days: must be [least, most]"},
      {R"({"name": "x", "visits": {"gap_days": [0, 2]}})", "visits.gap_days: must be [least, most]"},
      {R"({"name": "x", "visits": {"at": ["25:00"]}})", "visits.at[0]: must be a time"},
      {R"({"name": "x", "visits": {"at": ["09:00", "08:00"]}})", "visits.at[1]: must come after"},
      {R"({"name": "x", "visits": {"linger_seconds": -1}})", "visits.linger_seconds: must be a number from 0"},
      {R"({"name": "x", "actions": {"free_spin": 1}})", "actions.free_spin: must be true or false"},
      {R"({"name": "x", "actions": {"paid_spins": {"while_diamond_at_least": -5}}})",
       "actions.paid_spins.while_diamond_at_least: must be a whole number"},
      {R"({"name": "x", "actions": {"play_levels": {"count": 1}}})", "actions.play_levels.input: is needed"},
      {R"({"name": "x", "actions": {"dance": true}})", "actions.dance: unknown field"},
  };
  for (const auto& c : cases) {
    // A fresh string for each row keeps an earlier row's message from satisfying this one.
    std::string error;
    EXPECT_FALSE(parse(c.text, error)) << c.text;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.text << "\n  said: " << error;
  }
  std::string error;
  EXPECT_FALSE(SimPlayer::load("/nonexistent/p.json", error));
  EXPECT_EQ(error, "/nonexistent/p.json: cannot be read");
}

TEST(SimDate, StartDatesAreRealDates) {
  // A date without a time means midnight at its start.
  EXPECT_EQ(parseSimDate("2025-12-31"), LocalDateTime::toTicks(2025, 12, 31));
  EXPECT_EQ(parseSimDate("2024-02-29T23:45"), LocalDateTime::toTicks(2024, 2, 29, 23, 45));
  // 2025 is no leap year, and 24:00 is refused rather than rolled over to the next day. Trailing
  // text after a valid time is refused too.
  for (const char* bad : {"2025-02-29", "2025-13-01", "2025-12-31T24:00", "2025-12-3", "31.12.2025", "2025-12-31 09:00",
                          "2025-12-31T09:00x"}) {
    EXPECT_EQ(parseSimDate(bad), std::nullopt) << bad;
  }
}

}  // namespace
}  // namespace zq
