// The popup kit: building by name, the show and hide animations on real time, pointer
// blocking, and the alert overlay.
#include <gtest/gtest.h>

#include "engine/core/MainThreadQueue.h"
#include "engine/device/Device.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/popups/AlertOverlay.h"
#include "engine/ui/popups/Popup.h"
#include "engine/ui/popups/PopupKit.h"
#include "engine/ui/popups/PopupView.h"
#include "tests/engine/ui/UiFixture.h"

namespace zq::test {
namespace {

// Loads a small scene with a pinging full-screen button, a view page and a kit on a higher canvas,
// then drives it with scripted taps and fixed frames. The tests ask the kit for a popup or view,
// show or hide it, step the world and read back the active flag, alpha, scale or the probe's
// calls. Frames are 0.02 s, so ten of them cover one show or hide. Input is scheduled by frame
// number and takes effect only when the world is stepped.
class PopupTest : public UiTest {
 public:
  PopupTest() {
    std::vector<LoadError> errors;
    // The root starts inactive, and its stretched half-black image is the shade that catches taps
    // beside the close button. The button's onClick targets "root", so closing goes through scene
    // data and not through test code.
    t.world.scenes().addSharedTemplate(SceneLoader::parseTemplateFile(R"({"name": "popups/Note", "object": {
      "id": "root", "name": "Note", "active": false, "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"type": "Image", "fields": {"color": [0, 0, 0, 0.5]}}, {"type": "Popup"}],
      "children": [{"id": "close", "name": "NoteClose", "components": [)" +
                                                                          rect(600, 300, 80, 80) + R"(,
        {"type": "Image"}, {"type": "Button", "fields": {"onClick": [
          {"target": "root", "component": "Popup", "operation": "Hide"}]}}]}]}})",
                                                                      "Note.json", errors));
    EXPECT_TRUE(errors.empty());
    // "Under" fills the 1280 x 720 screen and pings the probe, so a tap that gets past a popup
    // leaves a trace. The kit's canvas has sortOrder 100 to lie above it.
    EXPECT_TRUE(t.load(R"({"objects": [
      {"id": "probe", "name": "Probe", "components": [{"type": "UiProbe"}]},
      {"id": "canvas", "name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"id": "under", "name": "Under", "components": [)" +
                       rect(0, 0, 1280, 720) + R"(, {"type": "Image"}, {"type": "Button", "fields": {"onClick": [
          {"target": "probe", "component": "UiProbe", "operation": "Ping"}]}}]},
        {"id": "levels", "name": "LevelsPage", "components": [{"type": "PopupView"}]}]},
      {"id": "kit", "name": "Popups", "components": [{"type": "Canvas", "fields": {"sortOrder": 100}},
        {"type": "PopupKit", "fields": {"popups": ["popups/Note"]}}]}]})"));
  }
  PopupKit& kit() { return t.component<PopupKit>("Popups"); }
  // The press is set relative to the current frame count, so a test can tap repeatedly at whatever
  // point it has reached. The three steps carry the world past the press and its release.
  void tap(glm::vec2 p) {
    script.tap(t.world.time().frameCount() + 1, 0, p, 1);
    t.step(3);
  }
};

TEST_F(PopupTest, APopupIsBuiltOnceOnFirstGetAndAnUnknownNameWarnsOnce) {
  Popup* note = kit().get("Note");
  ASSERT_NE(note, nullptr);
  EXPECT_FALSE(note->object().activeSelf()) << "built hidden";
  EXPECT_EQ(note->object().parent(), &t.object("Popups")) << "drawn on the kit's canvas";
  EXPECT_EQ(kit().get("Note"), note);
  // Cleared so that the count below covers the unknown name alone.
  t.logs.clear();
  EXPECT_EQ(kit().get("Nope"), nullptr);
  EXPECT_EQ(t.logs.count(LogLevel::Warning), 1u) << t.logs.text();
  EXPECT_TRUE(t.logs.contains("no popup named 'Nope'"));
}

// The game is paused while most popups are up: the animation runs on real time.
TEST_F(PopupTest, ShowFadesAndScalesInOverARealTimeFifthOfASecondAndHideReverses) {
  // With a time scale of 0, an animation on game time would stay at alpha 0 for good.
  t.world.time().setTimeScale(0.0f);
  Popup& note = *kit().get("Note");
  note.show();
  EXPECT_TRUE(note.object().activeSelf());
  ASSERT_NE(note.object().getComponent<CanvasGroup>(), nullptr) << "a popup fades through its canvas group";
  CanvasGroup& group = *note.object().getComponent<CanvasGroup>();
  EXPECT_FLOAT_EQ(group.alpha, 0.0f);
  EXPECT_FLOAT_EQ(note.transform().localScale().x, Popup::kHiddenScale);
  t.step(5);  // 0.1 s
  EXPECT_NEAR(group.alpha, 0.5f, 1e-4f);
  EXPECT_NEAR(note.transform().localScale().x, 0.9f, 1e-4f);
  t.step(5);
  EXPECT_FLOAT_EQ(group.alpha, 1.0f);
  EXPECT_FALSE(note.animating());

  note.hide();
  // Halfway through the hide the object must still be active to be drawn, but it has already
  // stopped blocking raycasts.
  t.step(5);
  EXPECT_TRUE(note.object().activeSelf());
  EXPECT_FALSE(group.blocksRaycasts) << "a popup on its way out lets the pointer through";
  t.step(5);
  EXPECT_FALSE(note.object().activeSelf());
  EXPECT_FALSE(note.visible());

  // No frame runs between the two calls, so the object can only be inactive if hide(true) skips
  // the animation.
  note.show();
  note.hide(true);
  EXPECT_FALSE(note.object().activeSelf()) << "an instant hide";
}

TEST_F(PopupTest, AShownPopupTakesThePointerFromTheScreenBelowAndItsCloseHidesIt) {
  tap({100, 100});
  EXPECT_EQ(probe().calls, (std::vector<std::string>{"Ping"}));
  Popup& note = *kit().get("Note");
  note.show();
  // Ten frames finish the fade-in before the shade is tapped.
  t.step(10);
  tap({100, 100});
  EXPECT_EQ(probe().calls.size(), 1u) << "the popup's shade took the tap";
  // The centre of the close button, which spans x 600..680 and y 300..380.
  tap({640, 340});
  t.step(10);
  EXPECT_FALSE(note.object().activeSelf()) << "the close button hid it";
  tap({100, 100});
  EXPECT_EQ(probe().calls.size(), 2u);
  EXPECT_EQ(PopupHistory::of(t.world).shown.at("Note"), 1);
}

TEST_F(PopupTest, AViewShowsAndHidesAtOnce) {
  PopupView* view = kit().view("LevelsPage");
  ASSERT_NE(view, nullptr);
  // Hidden first, so that the show below has a change to make. No frame is stepped in between: a
  // view has to switch within the call.
  view->hide();
  EXPECT_FALSE(view->visible());
  view->show();
  EXPECT_TRUE(view->visible());
  EXPECT_EQ(kit().view("Missing"), nullptr);
}

TEST_F(PopupTest, TheAlertOverlayNamesItsButtonsAndTheBackKeyAnswersTheButtonCount) {
  AlertOverlay::install(t.world);
  Device& device = Device::of(t.world);
  std::vector<int> answers;
  // The second round also proves that the overlay can be raised again after it has been dismissed.
  for (int round = 0; round < 2; ++round) {
    device.showAlert({"Terms", "Read them", {"Policy", "Accept"}}, [&](int a) { answers.push_back(a); });
    t.step();
    ASSERT_NE(t.world.find("AlertButton0"), nullptr);
    ASSERT_NE(t.world.find("AlertButton1"), nullptr);
    EXPECT_EQ(t.world.find("AlertButton2"), nullptr);
    // Escape answers with the number of buttons, here 2, which cannot be mistaken for the indices
    // 0 and 1.
    if (round == 0) {
      script.at(t.world.time().frameCount() + 1, InputEvent::keyDown(Key::Escape));
      script.at(t.world.time().frameCount() + 2, InputEvent::keyUp(Key::Escape));
    } else {
      const std::string widget = "AlertButton1";
      // The touch carries the widget's name in its text and no useful position, so the button is
      // picked by name.
      InputEvent down = InputEvent::touchDown(0, {});
      down.text = widget;
      InputEvent up = InputEvent::touchUp(0, {});
      up.text = widget;
      script.at(t.world.time().frameCount() + 1, down);
      script.at(t.world.time().frameCount() + 2, up);
    }
    t.step(4);
    EXPECT_EQ(t.world.find("AlertButton0"), nullptr) << "the overlay went away";
  }
  EXPECT_EQ(answers, (std::vector<int>{2, 1}));
}

}  // namespace
}  // namespace zq::test
