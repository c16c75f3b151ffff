// Level selection: the level list on "LevelNum" with advert unlocks, the play scene's level
// loader and progress dots, chapters and lock overlays on "LevelPassed", the two lock schemes
// nothing writes, and the statistics panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/flow/ChapterActive.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelSelect.h"
#include "game/flow/PrefKeys.h"
#include "tests/support/FlowFixture.h"

namespace zq {
namespace {

using test::FlowTest;

// Both scene builders and the check loops run to this count. The label lists in the play scene
// cases hold five texts each, so they must change with it.
constexpr int kLevels = 5;

// A level list of five levels: per index a lock, an advert button, a number, a selection mark
// and a level button that is closed in the scene.
std::string levelList(int count) {
  std::string objects;
  // One entry per list name, not per level: the index l walks refs, lists and ids in step, so the
  // order of "Locks" to "levelButton" must match "lock" to "lvl" below.
  std::string refs[5];
  const char* lists[] = {"Locks", "AdsButton", "Numbers", "Selected", "levelButton"};
  for (int i = 0; i < kLevels; ++i) {
    const std::string n = std::to_string(i);
    // Each fragment ends with a comma because the fixed objects always follow it. The numbers and
    // marks start inactive and the level buttons closed, so a level found open was opened by the
    // component and not by the scene.
    objects += R"({"id": "lock)" + n + R"(", "name": "Lock)" + n + R"("},
      {"id": "ad)" + n + R"(", "name": "Ad)" + n + R"(", "components": [{"type": "Button"}]},
      {"id": "num)" + n + R"(", "name": "Number)" + n + R"(", "active": false},
      {"id": "sel)" + n + R"(", "name": "Selected)" + n + R"(", "active": false},
      {"id": "lvl)" + n + R"(", "name": "Level)" + n + R"(", "components": [{"type": "Button",
        "fields": {"interactable": false}}]},)";
    const char* ids[] = {"lock", "ad", "num", "sel", "lvl"};
    // The separator goes before each entry except the first, since JSON allows no trailing comma:
    // after two rounds refs[0] holds {"ref": "lock0"}, {"ref": "lock1"}.
    for (int l = 0; l < 5; ++l) refs[l] += std::string(i ? ", " : "") + R"({"ref": ")" + ids[l] + n + R"("})";
  }
  std::string fields;
  for (int l = 0; l < 5; ++l) fields += std::string("\"") + lists[l] + "\": [" + refs[l] + "], ";
  // The notice starts hidden so that a test can see it appear. The count argument sets the advert
  // counter the list starts with, which play later adds to the selected index.
  return objects + R"({"id": "notice", "name": "Notice", "active": false},
    {"name": "Manager", "components": [{"type": "GameManager"}]},
    {"name": "List", "components": [{"type": "LevelSelect", "fields": {)" + fields +
         R"("adPolicyHelperImg": {"ref": "notice"}, "inGarage": true, "count": )" + std::to_string(count) + "}}]}";
}

// Loads the list for a given LevelNum and reads back what the player would see. The helpers look
// objects up again on each call, so they stay valid after a second open() replaces the scene.
class LevelList : public FlowTest {
 protected:
  // The preference has to be written before the load, because the list takes its state from it
  // when it starts; the single step lets that start run. A failed ASSERT here leaves only this
  // helper, not the test that called it.
  void open(int levelNum, int count = 0) {
    prefs().writeInt(prefkey::LevelNum, levelNum);
    ASSERT_TRUE(load(levelList(count), "Garage"));
    t.step();
  }
  LevelSelect& list() { return t.component<LevelSelect>("List"); }
  bool levelOpen(int i) { return t.component<Button>("Level" + std::to_string(i)).interactable; }
  // An advert counts as offered only when its object is shown and its button can be pressed;
  // either one alone would not let the player use it.
  bool adOffered(int i) {
    SceneObject& ad = any("Ad" + std::to_string(i));
    return ad.activeSelf() && ad.getComponent<Button>()->interactable;
  }
  // Plays the current selection and returns the LevelID that play stored. The check is an EXPECT
  // because gtest allows ASSERT only in functions that return void.
  int playSelected() {
    list().SelectLevelNow();
    EXPECT_EQ(framesUntil("Day_Car", 3), 1) << "play opens the play scene after one frame";
    return prefs().readInt(prefkey::LevelID);
  }
};

// With LevelNum 3 the indices 0, 1 and 2 are open, index 3 is locked with an advert, and index 4
// is locked without one.
TEST_F(LevelList, LevelsBelowLevelNumAreOpenAndTheFirstClosedOneOffersTheAdvert) {
  open(3);
  for (int i = 0; i < kLevels; ++i) {
    const std::string n = std::to_string(i);
    EXPECT_EQ(levelOpen(i), i < 3) << i;
    EXPECT_EQ(any("Lock" + n).activeSelf(), i >= 3) << i;
    EXPECT_EQ(any("Number" + n).activeSelf(), i < 3) << i;
    EXPECT_EQ(adOffered(i), i == 3) << i;
  }
}

// LevelID is the selected index plus the advert counter. The first half plays with the counter at
// 0, the second after one advert has raised it to 1.
TEST_F(LevelList, PlayWritesTheSelectedLevelPlusTheAdvertUnlocks) {
  open(3);
  list().SelectLevel(2);
  EXPECT_EQ(GameManager::LevelCount, 2);
  list().SelectLevel(4);  // closed: ignored, but still passed on
  // LevelCount takes the 4 although that level is closed, while the list keeps its own selection
  // at 2. The LevelID of 2 further down shows the difference.
  EXPECT_EQ(GameManager::LevelCount, 4);
  // The notice depends on the network state, so that is set before play is pressed. The notice is
  // checked before any frame runs, because the next frame replaces the scene.
  Device::of(t.world).setNetworkReachable(true);
  list().SelectLevelNow();
  EXPECT_TRUE(any("Notice").activeSelf()) << "the advert notice shows while online";
  EXPECT_EQ(framesUntil("Day_Car", 3), 1);
  EXPECT_EQ(prefs().readInt(prefkey::LevelID), 2);

  // Starts over: LevelNum is written back to 3 and the new list begins with its counter at 0.
  open(3);
  list().SelectLevel(2);
  // One advert raises LevelNum from 3 to 4 and the counter from 0 to 1. The counter, not LevelNum,
  // picks the index that is opened and the advert that is offered next.
  list().AdWatchUnlockLevel();
  EXPECT_EQ(prefs().readInt(prefkey::LevelNum), 4);
  EXPECT_TRUE(levelOpen(1)) << "the advert opened count + 1 = index 1, already open";
  EXPECT_TRUE(any("Ad2").getComponent<Button>()->interactable) << "count + 1 = 2 is the next advert";
  EXPECT_EQ(playSelected(), 3) << "the same selection now plays index 2 + count 1";
}

// Does not use open(), since that would write LevelNum. With nothing stored the list raises the
// number to 1 and saves it, which opens index 0 and moves the advert offer to index 1.
TEST_F(LevelList, AFreshInstallOpensTheFirstLevelForGood) {
  ASSERT_TRUE(load(levelList(0), "Garage"));
  t.step();
  EXPECT_EQ(prefs().readInt(prefkey::LevelNum), 1);
  EXPECT_TRUE(levelOpen(0));
  EXPECT_FALSE(levelOpen(1));
  EXPECT_TRUE(adOffered(1));
}

TEST_F(LevelList, IndicesBeyondTheListsAreSkipped) {
  // LevelNum 9 lies above all five indices, so the whole list is open, and the counter starts at
  // 4, the last valid index.
  open(9, 4);
  for (int i = 0; i < kLevels; ++i) EXPECT_TRUE(levelOpen(i));
  list().AdWatchUnlockLevel();  // count 5 and 6: past every list
  // Index 8 has no button that could be closed, so it is taken as the selection. Play then stores
  // 8 plus the counter of 5, which is 13.
  list().SelectLevel(8);
  EXPECT_EQ(prefs().readInt(prefkey::LevelNum), 10);
  EXPECT_EQ(playSelected(), 8 + 5);
}

// The play scene: five level roots, the loader, and the dots with their labels.
std::string playScene() {
  std::string objects;
  std::string levels, dots, highlights, labels;
  for (int i = 0; i < kLevels; ++i) {
    const std::string n = std::to_string(i);
    // The level roots start active, so the loader has to hide the ones that were not chosen. The
    // dots start with the sprite "dot", which makes a change to "passed" visible to the test.
    objects += R"({"id": "level)" + n + R"(", "name": "Level)" + n + R"("},
      {"id": "dot)" + n + R"(", "name": "Dot)" + n + R"(", "components": [{"type": "Image", "fields": {"sprite": "dot", "color": [0.5, 0.5, 0.5, 1]}}]},
      {"id": "hi)" + n + R"(", "name": "Highlight)" + n + R"(", "components": [{"type": "Image"}]},
      {"id": "label)" + n + R"(", "name": "Label)" + n + R"(", "components": [{"type": "Text"}]},)";
    const std::string sep = i ? ", " : "";
    levels += sep + R"({"ref": "level)" + n + R"("})";
    dots += sep + R"({"ref": "dot)" + n + R"("})";
    highlights += sep + R"({"ref": "hi)" + n + R"("})";
    labels += sep + R"({"ref": "label)" + n + R"("})";
  }
  // Both rate events switch the same object, on and off, so its final state tells whether the
  // popup was asked for. The help object starts hidden in the same way, and only the
  // ControlsTutorial event shows it.
  return objects + R"({"id": "rate", "name": "RatePopup", "active": false},
    {"id": "help", "name": "ControlsHelp", "active": false},
    {"name": "Loader", "components": [{"type": "LevelLoader", "fields": {"Levels": [)" + levels + R"(],
      "RateUsShowPopup": [{"target": "rate", "component": "GameObject", "operation": "SetActive", "argument": true}],
      "RateUsHidePopup": [{"target": "rate", "component": "GameObject", "operation": "SetActive", "argument": false}],
      "ControlsTutorial": [{"target": "help", "component": "GameObject", "operation": "SetActive", "argument": true}]}}]},
    {"name": "Dots", "components": [{"type": "LevelProgression", "fields": {"levels": [)" + dots +
         R"(], "selectedImage": [)" + highlights + R"(], "levelText": [)" + labels + R"(], "previousImage": "passed"}}]})";
}

// The dots show pages of five levels. LevelID 7 falls on the second page, labelled 6 to 10, and 7
// - 5 = 2 is the highlighted dot. LevelID 5 begins that page and highlights dot 0.
TEST_F(FlowTest, ThePlaySceneShowsTheChosenLevelAndItsDots) {
  struct Case {
    int levelId;
    bool rateSubmitted;
    // This is a count and can include the highlighted dot: for LevelID 7 it is 3, so dots 0 to 2
    // carry the passed sprite while dot 2 is also the current one.
    int passedDots;  // dots 0 .. passedDots - 1 show as passed
    int highlighted;
    std::vector<std::string> labels;
    bool ratePopup;
  };
  const Case cases[] = {
      {4, false, 4, 4, {"1", "2", "3", "4", "5"}, true},  // level 5: the fifth dot, rate popup
      {4, true, 4, 4, {"1", "2", "3", "4", "5"}, false},
      {0, false, 1, 0, {"1", "2", "3", "4", "5"}, false},
      {5, false, 1, 0, {"6", "7", "8", "9", "10"}, false},
      {7, false, 3, 2, {"6", "7", "8", "9", "10"}, true},  // level 8
      {9, false, 4, 4, {"6", "7", "8", "9", "10"}, false},
  };
  for (const Case& c : cases) {
    prefs().writeInt(prefkey::LevelID, c.levelId);
    // Both preferences are written in every round, because the store outlives the scene and a
    // submitted rating from one case would otherwise suppress the popup in the next.
    prefs().writeInt(prefkey::RateUsSubmit, c.rateSubmitted ? 1 : 0);
    ASSERT_TRUE(load(playScene(), "Day_Car"));
    t.step();
    const std::string where = "LevelID " + std::to_string(c.levelId);
    for (int i = 0; i < kLevels; ++i) {
      const std::string n = std::to_string(i);
      // The scene has only roots 0 to 4, so for LevelID 5, 7 and 9 this expects every root to be
      // hidden.
      EXPECT_EQ(any("Level" + n).activeSelf(), i == c.levelId) << where << " level " << i;
      const Image& dot = *any("Dot" + n).getComponent<Image>();
      const bool passed = i < c.passedDots && i != c.highlighted;
      // The sprite is checked even on a dot that is switched off. For LevelID 0 the first dot
      // already carries "passed" but stays hidden under its highlight.
      EXPECT_EQ(dot.sprite, i < c.passedDots ? "passed" : "dot") << where << " dot " << i;
      EXPECT_EQ(dot.enabled(), i != c.highlighted) << where << " dot " << i;
      // Highlights stay on for the current dot and for every dot not yet passed. With LevelID 7
      // that means 2, 3 and 4 are on and 0 and 1 are off; with LevelID 4 only the last one is on.
      EXPECT_EQ(any("Highlight" + n).getComponent<Image>()->enabled(), i == c.highlighted || i >= c.passedDots)
          << where << " highlight " << i << (passed ? " (passed)" : "");
      EXPECT_EQ(any("Label" + n).getComponent<Text>()->text, c.labels[static_cast<std::size_t>(i)]) << where;
    }
    EXPECT_EQ(any("RatePopup").activeSelf(), c.ratePopup) << where;
  }
}

// Index 12 is past the five roots, so the loader leaves all of them hidden, yet the controls help
// still opens.
TEST_F(FlowTest, TheControlsHelpOpensOnceAndABadLevelIdShowsNoLevel) {
  prefs().writeInt(prefkey::LevelID, 12);
  ASSERT_TRUE(load(playScene(), "Day_Car"));
  t.step();
  for (int i = 0; i < kLevels; ++i) EXPECT_FALSE(any("Level" + std::to_string(i)).activeSelf());
  EXPECT_TRUE(any("ControlsHelp").activeSelf());
  // The scene text has the help hidden, so finding it hidden after this second load means the
  // event was not raised again; that memory can only come from the preferences.
  ASSERT_TRUE(load(playScene(), "Day_Car"));
  t.step();
  EXPECT_FALSE(any("ControlsHelp").activeSelf()) << "shown once for good";
}

std::string chapterScreen(int lockLevel) {
  // The four chapters start hidden, while the lock and the shop notice start shown. A chapter must
  // therefore be opened by the component, and the other two must be taken away by theirs.
  return R"({"id": "ch1", "name": "Chapter1", "active": false}, {"id": "ch2", "name": "Chapter2", "active": false},
    {"id": "ch3", "name": "Chapter3", "active": false}, {"id": "ch4", "name": "Chapter4", "active": false},
    {"id": "shop", "name": "ShopNotice"},
    {"name": "Lock", "components": [{"type": "destroyLockedBtn", "fields": {"levelToUnlock": )" +
         std::to_string(lockLevel) + R"(}}]},
    {"name": "Chapters", "components": [{"type": "ChapterActive", "fields": {"ch1": {"ref": "ch1"}, "ch2": {"ref": "ch2"},
      "ch3": {"ref": "ch3"}, "ch4": {"ref": "ch4"}, "notificationIcon": {"ref": "shop"}}}]})";
}

TEST_F(FlowTest, TheChapterScreenOpensTheChapterOfTheLastFinishedLevel) {
  struct Case {
    int levelPassed;
    int storedChapter;  // "ActiveChapter" before the screen starts
    int opens;
  };
  // Levels up to 15 belong to chapter 1, 16 begins chapter 2, 45 is still in chapter 3 and 61 is
  // in chapter 4; in these cases the stored chapter is overruled. At 62 the stored chapter
  // decides, and a stored 0 becomes 1.
  for (const Case c : {Case{0, 0, 1}, Case{15, 3, 1}, Case{16, 1, 2}, Case{45, 1, 3}, Case{61, 1, 4},
                       Case{62, 2, 2}, Case{62, 0, 1}}) {
    prefs().writeInt(prefkey::LevelPassed, c.levelPassed);
    prefs().writeInt(prefkey::ActiveChapter, c.storedChapter);
    // A lock for level 100 is out of reach of every case, so the lock overlay plays no part here.
    ASSERT_TRUE(load(chapterScreen(100), "LevelSelector"));
    t.step();
    for (int ch = 1; ch <= 4; ++ch) {
      EXPECT_EQ(any("Chapter" + std::to_string(ch)).activeSelf(), ch == c.opens) << "LevelPassed " << c.levelPassed;
    }
    // The screen also saves the chapter it opened, so a stale value such as the 3 in the second
    // case is replaced by 1.
    EXPECT_EQ(prefs().readInt(prefkey::ActiveChapter), c.opens);
  }
  // Works on the screen left by the last case, where chapter 1 is open.
  t.component<ChapterActive>("Chapters").GoToChapter3();
  EXPECT_TRUE(any("Chapter3").activeSelf());
  EXPECT_FALSE(any("Chapter2").activeSelf());
}

// The lock goes when LevelPassed reaches its own level: 2 is not enough for a lock at 3, but 3 is.
// The shop notice appears in the same way between 9 and 10 diamonds.
TEST_F(FlowTest, LockOverlaysGoOnceTheFinishOpenedTheirLevel) {
  prefs().writeInt(prefkey::LevelPassed, 2);
  prefs().writeInt(prefkey::TotalDiamond, 9);
  ASSERT_TRUE(load(chapterScreen(3)));
  t.step();
  EXPECT_TRUE(active("Lock"));
  EXPECT_FALSE(active("ShopNotice")) << "9 diamonds buy no ball";

  prefs().writeInt(prefkey::LevelPassed, 3);
  prefs().writeInt(prefkey::TotalDiamond, 10);
  ASSERT_TRUE(load(chapterScreen(3)));
  t.step(2);
  EXPECT_FALSE(active("Lock"));
  EXPECT_TRUE(active("ShopNotice"));

  // Space and R together reset the progress; the screen shows it the next time it starts.
  ASSERT_TRUE(load(chapterScreen(4)));
  // Space goes down one frame before R and is held for three, so both keys are down together when
  // R arrives. With LevelPassed at 3, the lock for level 4 is still in place at that moment.
  script.keyPress(t.world.time().frameCount() + 1, Key::Space, 3);
  script.keyPress(t.world.time().frameCount() + 2, Key::R);
  t.step(3);
  EXPECT_EQ(prefs().readInt(prefkey::LevelPassed), 0);
}

// Two independent schemes share one scene. LevelSelector closes buttons by the number in
// levelReached, while level_lock_unlock reads one status text per level and stores its result
// under "level".
TEST_F(FlowTest, TheLockSchemesNothingWritesKeepOnlyTheFirstLevelOpen) {
  std::string buttons, refs, images, imageFields;
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i);
    buttons += R"({"id": "b)" + n + R"(", "name": "Button)" + n + R"(", "components": [{"type": "Button"}]},)";
    refs += std::string(i ? ", " : "") + R"({"ref": "b)" + n + R"("})";
  }
  // The lock images count from 1 and the buttons above from 0, so image 1 and button 0 both stand
  // for the first level.
  for (int i = 1; i <= 10; ++i) {
    const std::string n = std::to_string(i);
    images += R"({"id": "img)" + n + R"(", "name": "LockImage)" + n + R"("},)";
    imageFields += std::string(i > 1 ? ", " : "") + R"("img)" + n + R"(": {"ref": "img)" + n + R"("})";
  }
  const std::string scene = buttons + images + R"({"name": "Lock", "tag": "Lock", "active": true},
    {"name": "Selector", "components": [{"type": "LevelSelector", "fields": {"levelButtons": [)" + refs + R"(]}}]},
    {"name": "Stepper", "components": [{"type": "level_lock_unlock", "fields": {)" + imageFields + "}}]}";

  ASSERT_TRUE(load(scene));
  t.step();
  EXPECT_TRUE(t.component<Button>("Button0").interactable) << "the reached button keeps its scene state";
  for (int i = 1; i < 4; ++i) EXPECT_FALSE(t.component<Button>("Button" + std::to_string(i)).interactable) << i;
  // With no status stored the stepper settles on level 1, and even then all ten lock images stay
  // up.
  EXPECT_EQ(prefs().readInt(prefkey::level), 1);
  for (int i = 1; i <= 10; ++i) EXPECT_TRUE(active("LockImage" + std::to_string(i))) << i;

  // Written by hand: the highest "unlock" decides.
  prefs().writeInt(prefkey::levelReached, 3);
  // Level 3 has no status and level 5 holds another text, yet the "unlock" of level 4 still
  // counts: "level" becomes 4 + 1 = 5, and images 1 to 5 go while 6 to 10 stay.
  prefs().writeString(prefkey::levelStatus(2), "unlock");
  prefs().writeString(prefkey::levelStatus(4), "unlock");
  prefs().writeString(prefkey::levelStatus(5), "locked");
  ASSERT_TRUE(load(scene));
  t.step();
  EXPECT_TRUE(t.component<Button>("Button1").interactable);
  // A levelReached of 3 opens the buttons 0 to 2, so index 3 is the first closed one.
  EXPECT_FALSE(t.component<Button>("Button3").interactable);
  EXPECT_EQ(prefs().readInt(prefkey::level), 5);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(active("LockImage" + std::to_string(i)), i > 5) << i;
}

// TotalFailed is left unwritten on purpose of the check for "0": a missing counter shows as zero
// and not as an empty label.
TEST_F(FlowTest, TheStatisticsPanelShowsTheCounters) {
  prefs().writeInt(prefkey::TotalPassed, 12);
  prefs().writeInt(prefkey::PassedLevels, 4);
  prefs().writeInt(prefkey::Coins, 1300);
  prefs().writeInt(prefkey::LevelXP, 250);
  std::string labels, fields;
  // Each name serves as object id, object name and field name at once, so it must match the field
  // of the Statistics component exactly.
  for (const char* name : {"TotalPassed", "TotalFailed", "PassedLevels", "TotalCollisions", "TotalScores", "levelXpTXT"}) {
    labels += std::string(R"({"id": ")") + name + R"(", "name": ")" + name + R"(", "components": [{"type": "Text"}]},)";
    fields += std::string("\"") + name + R"(": {"ref": ")" + name + R"("}, )";
  }
  ASSERT_TRUE(load(labels + R"({"id": "xp", "name": "Xp", "components": [{"type": "Slider", "fields": {"maxValue": 100}}]},
    {"name": "Stats", "components": [{"type": "Statistics", "fields": {)" + fields + R"("levelXP": {"ref": "xp"}}}]})"));
  t.step();
  EXPECT_EQ(t.component<Text>("TotalPassed").text, "12");
  EXPECT_EQ(t.component<Text>("TotalFailed").text, "0");
  EXPECT_EQ(t.component<Text>("PassedLevels").text, "4");
  // The label called TotalScores shows the Coins preference, with the currency sign added.
  EXPECT_EQ(t.component<Text>("TotalScores").text, "1300 $");
  EXPECT_EQ(t.component<Slider>("Xp").value(), 100.0f) << "clamped to the slider";
  // The text follows the slider and not the preference: the stored 250 is cut to the slider's
  // maximum of 100, and the label repeats that 100.
  EXPECT_EQ(t.component<Text>("levelXpTXT").text, "100");
}

}  // namespace
}  // namespace zq
