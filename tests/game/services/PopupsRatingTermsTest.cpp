// The popup service over the shipped popups, the rate prompt, the terms alert and push
// messaging's log lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/device/Device.h"
#include "engine/online/PushService.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/popups/Popup.h"
#include "engine/ui/popups/PopupKit.h"
#include "game/GameSetup.h"
#include "game/flow/PrefKeys.h"
#include "game/services/AdCallRefScene2.h"
#include "game/services/PopUpScript.h"
#include "game/services/RateScript.h"
#include "game/services/TermsAndServicesPopup.h"
#include "tests/engine/prefs/TempFolder.h"
#include "tests/support/TestWorld.h"

namespace zq {
namespace {

// Opens the shipped popups through PopUpScript and checks the popup service, the rate prompt, the
// terms alert and push messages by what reaches the screen, the device, the preferences or the
// log. Each name here serves twice, as the content path after "popups/" and as the name of the
// object in the scene. Showing and hiding are animated, so the tests step some frames before they
// look, except where the animation itself is checked.
const char* const kPopupNames[] = {"Pause", "RefillHealth", "GetNewGun", "Welcome", "Tutorial", "QuitGame",
                                   "Health", "IntroVideo", "RewardInitPopUp", "BatteryLife", "RefillCongPopUp",
                                   "RateUsPopUp"};

class GameSceneTest : public ::testing::Test {
 public:
  GameSceneTest() { setup.loadContent(ZQ_CONTENT_DIR); }
  /// A scene with the popup kit of every shipped popup and a popup service, plus `objects`.
  void loadPopupScene(const std::string& objects = "") {
    // Joins the names into a JSON list of paths. The extra objects are passed without a leading
    // comma, which is added only when there are any, since an empty entry would break the scene's
    // JSON.
    std::string popups;
    for (const char* name : kPopupNames) popups += std::string(popups.empty() ? "" : ", ") + "\"popups/" + name + "\"";
    t.load(R"({"objects": [{"name": "Popups", "components": [{"type": "Canvas"},
      {"type": "PopupKit", "fields": {"popups": [)" + popups + R"(]}}, {"type": "PopUpScript"}]})" +
           (objects.empty() ? "" : ", " + objects) + "]}");
    t.step();
  }
  PopUpScript& service() { return t.component<PopUpScript>("Popups"); }
  /// The shown popup of that name, or null.
  Popup* shown(const std::string& name) {
    // Null covers three cases alike: no such object, an object without a Popup, and a popup that
    // is hidden.
    SceneObject* o = t.world.find(name);
    Popup* p = o ? o->getComponent<Popup>() : nullptr;
    return p && p->visible() ? p : nullptr;
  }

  test::TestWorld t;
  GameSetup setup{t.world};
};

TEST_F(GameSceneTest, EachShowOperationOpensItsPopup) {
  loadPopupScene(R"({"name": "Level", "components": [{"type": "AdCallRefScene2"}]})");
  using Op = void (PopUpScript::*)();
  // Pairs each operation with the popup it must open, since the names do not always match:
  // DialoguePopUp opens "GetNewGun" and CloseGame opens "QuitGame".
  const std::vector<std::pair<Op, const char*>> cases = {
      {&PopUpScript::PauseShowPopup, "Pause"},          {&PopUpScript::RefillHealthShowPopup, "RefillHealth"},
      {&PopUpScript::DialoguePopUp, "GetNewGun"},       {&PopUpScript::Welcome, "Welcome"},
      {&PopUpScript::ControlsTutorial, "Tutorial"},     {&PopUpScript::CloseGame, "QuitGame"},
      {&PopUpScript::HealthShowPopup, "Health"},        {&PopUpScript::IntroVideo, "IntroVideo"},
      {&PopUpScript::RewardedInit, "RewardInitPopUp"},  {&PopUpScript::BatteryLifePopUp, "BatteryLife"},
      {&PopUpScript::RefillCongoShowPopup, "RefillCongPopUp"}, {&PopUpScript::RateUsShowPopup, "RateUsPopUp"}};
  for (const auto& [op, name] : cases) {
    (service().*op)();
    // Fifteen frames give the popup time to come up, and the same number below lets it go away
    // before the next one is opened.
    t.step(15);
    ASSERT_NE(shown(name), nullptr) << name;
    EXPECT_EQ(service().m_popup.get(), shown(name));
    // Every popup closes with its own uniquely named close button.
    ASSERT_NE(t.world.find(std::string(name) + "Close"), nullptr) << name;
    service().TerminatePopUp();
    t.step(15);
    EXPECT_EQ(shown(name), nullptr) << name;
  }
  EXPECT_EQ(t.logs.count(LogLevel::Warning), 0u) << t.logs.text();
  // Opening the revive offer also hands it to the level's AdCallRefScene2, which is why the scene
  // carries that component.
  ASSERT_NE(AdCallRefScene2::instance->rewardInit.get(), nullptr);
  EXPECT_EQ(AdCallRefScene2::instance->rewardInit->object().name(), "RewardInitPopUp") << "the revive offer";
}

TEST_F(GameSceneTest, UnknownNamesAndMissingPartsWarnOnceAndTheRestGoesOn) {
  loadPopupScene();
  service().TerminatePopUp();  // nothing fetched yet: nothing happens
  // The name to fetch is a plain field, so a wrong one only shows when the popup is opened: one
  // warning, and m_popup stays null.
  service().health = "NoSuchPopup";
  service().HealthShowPopup();
  EXPECT_EQ(t.logs.count(LogLevel::Warning), 1u) << t.logs.text();
  EXPECT_EQ(service().m_popup.get(), nullptr);
  // Cleared so that the next count belongs to the missing AdCallRefScene2 alone.
  t.logs.clear();
  service().RewardedInit();  // no AdCallRefScene2 in this scene
  t.step(15);
  EXPECT_EQ(t.logs.count(LogLevel::Warning), 1u) << t.logs.text();
  EXPECT_NE(shown("RewardInitPopUp"), nullptr) << "the popup still shows";
}

TEST_F(GameSceneTest, TheIntroVideoSilencesTheGameUntilItsCloseAndRateUsHideAnimatesOut) {
  loadPopupScene();
  service().IntroVideo();
  // The sound stops at once, before the popup has finished opening, and only the close button
  // brings it back.
  EXPECT_TRUE(AudioMixer::of(t.world).paused());
  t.step(15);
  t.world.find("IntroVideoClose")->getComponent<Button>()->press();
  EXPECT_FALSE(AudioMixer::of(t.world).paused());
  service().RateUsShowPopup();
  t.step(15);
  t.world.find("RateUsPopUpRate")->getComponent<Button>()->press();
  EXPECT_EQ(Device::of(t.world).openedUrls(), (std::vector<std::string>{"market://details?id=com.Obrin.Zarnquill"}));
  t.step(15);
  service().RateUsShowPopup();
  t.step(15);
  // Checked without a step in between, since a few frames later the animation would be over and an
  // instant hide could not be told apart.
  service().RateUsHidePopup();
  EXPECT_TRUE(service().m_popup->animating()) << "hidden with its animation";
}

TEST_F(GameSceneTest, TheRatePromptClosesItselfOnEveryFourthLevel) {
  // Multiples of four close the prompt, but 0 does not, though its remainder is 0 as well. A
  // negative level follows the same remainder rule: -4 % 4 is 0, so it closes.
  for (const auto& [level, closes] : std::vector<std::pair<int, bool>>{{4, true}, {8, true}, {12, true}, {0, false},
                                                                        {6, false}, {-4, true}}) {
    t.world.prefs().writeInt(prefkey::LevelID, level);
    t.load(R"({"objects": [{"id": "panel", "name": "RatePanel"},
      {"name": "Complete", "components": [{"type": "RateScript", "fields": {"rateusPanel": {"ref": "panel"}}}]}]})");
    t.step();
    // The prompt is marked as closing after the first frame, but its panel is removed later, so
    // that is looked for only after 1.1 s.
    EXPECT_EQ(t.component<RateScript>("Complete").closing(), closes) << level;
    t.run(1.1f);
    EXPECT_EQ(t.world.find("RatePanel") == nullptr, closes) << level;
  }
}

TEST_F(GameSceneTest, TheTermsAlertAsksUntilAnsweredAndEachAnswerDoesItsPart) {
  // One answer and its expected effects. Answer 2 lies beyond the alert's two buttons: it logs no
  // warning and opens no page, yet it still counts as answered.
  struct Case {
    int answer;
    const char* warning;  // null: none
    bool opensPolicy;
  };
  for (const Case& c : {Case{0, "Button 1 was clicked", true}, Case{1, "Button 2 was clicked", false},
                        Case{2, nullptr, false}}) {
    // Each answer gets its own world, because the stored policy value would keep the alert from
    // opening for the next one.
    test::TestWorld w;
    GameSetup s(w.world);
    w.load(R"({"objects": [{"name": "Terms", "components": [
      {"type": "TermsAndServicesPopup", "fields": {"url": "https://example.com/privacy"}}]}]})");
    w.step();
    Device& device = Device::of(w.world);
    ASSERT_NE(device.openAlert(), nullptr) << "policy 0: the alert is up";
    EXPECT_EQ(device.openAlert()->buttons.size(), 2u);
    w.logs.clear();
    device.answerAlert(c.answer);
    w.step();
    EXPECT_EQ(w.world.prefs().readInt("policy"), 1);
    EXPECT_EQ(w.logs.count(LogLevel::Warning), c.warning ? 1u : 0u) << w.logs.text();
    if (c.warning) {
      EXPECT_TRUE(w.logs.contains(c.warning));
    }
    EXPECT_EQ(device.openedUrls().size(), c.opensPolicy ? 1u : 0u);
    EXPECT_EQ(w.world.prefs().readInt(prefkey::DialogueAlreadyShown), 1) << "the first answer";

    w.logs.clear();
    // Calls the handler directly, as no alert is open any more. The first answer has set
    // DialogueAlreadyShown, so this one takes the "Seen" branch.
    w.component<TermsAndServicesPopup>("Terms").OnAlertCompleteHandler(1);
    EXPECT_TRUE(w.logs.contains("Seen")) << "the second answer";

    // The same world and preferences with the scene loaded again: policy is now 1, so no alert may
    // open.
    w.load(R"({"objects": [{"name": "Terms", "components": [{"type": "TermsAndServicesPopup"}]}]})");
    w.step();
    EXPECT_EQ(device.openAlert(), nullptr) << "answered once: not asked again";
  }
}

TEST(PushMessagingComponent, LogsThatATokenCameAndWhoSentEachMessageButNeverTheToken) {
  test::TempFolder folder;
  // The store and the inbox share this folder; the message put there below is found by the push
  // service only because the world's preferences point to the same place.
  PreferenceStore store(folder.path());
  test::TestWorld t;
  t.world.setPrefs(&store);
  GameSetup setup(t.world);
  t.load(R"({"objects": [{"name": "Push", "components": [{"type": "PushMessaging"}]}]})");
  std::string written, error;
  // The message is waiting before the world first runs, and the second of run time that follows
  // gives the service time to pick it up.
  ASSERT_TRUE(PushService::sendToInbox(folder.path(), R"({"from": "console", "topic": "/Zarnquill"})", written, error));
  t.run(1.0f);
  const std::string token = PushService::of(t.world).token();
  // Without this check an empty token would make the later search of the log prove nothing.
  ASSERT_FALSE(token.empty());
  EXPECT_TRUE(t.logs.contains("Received a registration token"));
  EXPECT_TRUE(t.logs.contains("Received a new message from: console")) << t.logs.text();
  EXPECT_FALSE(t.logs.contains(token));
  EXPECT_TRUE(PushService::of(t.world).subscribed("/Zarnquill"));
}

}  // namespace
}  // namespace zq
