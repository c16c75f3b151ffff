/*
 * Builds a modal alert out of ordinary widgets and passes the chosen answer back to the device.
 * The device calls present(), which makes a canvas with a shade, a panel, texts and buttons; a
 * button click or the back key then calls answer(). Both paths share root_, which refers to the
 * alert on screen and is empty when there is none.
 */
#include "engine/ui/popups/AlertOverlay.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace zq {
namespace {

// Equal anchors give a box of the given size around one point of the parent; anchors from 0 to 1
// with a zero size make it cover the parent.
RectTransform& place(SceneObject& o, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 position, glm::vec2 size) {
  RectTransform& r = o.addComponent<RectTransform>();
  r.anchorMin = anchorMin;
  r.anchorMax = anchorMax;
  r.anchoredPosition = position;
  r.sizeDelta = size;
  return r;
}

Text& label(SceneObject& o, const std::string& text, int fontSize) {
  Text& t = o.addComponent<Text>();
  t.text = text;
  t.fontSize = fontSize;
  t.alignment = TextAnchor::MiddleCenter;
  // The pointer passes through the text to the image behind it, so a caption doesn't cover its
  // button.
  t.raycastTarget = false;
  t.richText = false;  // the alert shows its text as given
  return t;
}

}  // namespace

AlertOverlay& AlertOverlay::install(World& world) {
  if (AlertOverlay* existing = world.service<AlertOverlay>()) return *existing;
  AlertOverlay& overlay = world.ownService(std::make_unique<AlertOverlay>(world));
  Device::of(world).setAlertPresenter(&overlay);
  return overlay;
}

void AlertOverlay::present(const AlertRequest& alert) {
  // At most one alert is up: one still on screen is destroyed before the next is built.
  if (SceneObject* old = root_.get()) world_.destroy(*old);
  buttonCount_ = static_cast<int>(alert.buttons.size());

  SceneObject& root = world_.createObject("Alert");
  world_.keepAcrossLoads(root);
  Canvas& canvas = root.addComponent<Canvas>();
  canvas.scaleMode = CanvasScaleMode::ScaleWithScreenSize;
  // All positions and sizes below are in units of this resolution, which the canvas scales to the
  // real screen.
  canvas.referenceResolution = {1280.0f, 720.0f};
  canvas.matchWidthOrHeight = 0.5f;
  canvas.sortOrder = kSortOrder;
  // Made before the panel, so it draws below it and takes only the pointers that miss the panel.
  SceneObject& dim = world_.createObject("AlertShade", &root);
  place(dim, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  dim.addComponent<Image>().color = {0.0f, 0.0f, 0.0f, 0.6f};

  SceneObject& panel = world_.createObject("AlertPanel", &root);
  place(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {720.0f, 360.0f});
  panel.addComponent<Image>().color = {0.16f, 0.18f, 0.24f, 1.0f};
  SceneObject& title = world_.createObject("AlertTitle", &panel);
  place(title, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -50.0f}, {660.0f, 60.0f});
  label(title, alert.title, 34);
  SceneObject& message = world_.createObject("AlertMessage", &panel);
  place(message, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 20.0f}, {660.0f, 150.0f});
  label(message, alert.message, 24);

  // The buttons share the 660 units left between margins of 30. With two, each gets 330: centres
  // at 195 and 525, 310 wide, a gap of 20. The max avoids a division by zero for an alert without
  // buttons.
  const float width = 660.0f / static_cast<float>(std::max(1, buttonCount_));
  for (int i = 0; i < buttonCount_; ++i) {
    SceneObject& b = world_.createObject("AlertButton" + std::to_string(i), &panel);
    place(b, {0.0f, 0.0f}, {0.0f, 0.0f}, {30.0f + width * (static_cast<float>(i) + 0.5f), 60.0f}, {width - 20.0f, 70.0f});
    b.addComponent<Image>().color = {0.93f, 0.93f, 0.96f, 1.0f};
    // The index is captured by value, since each button must keep its own after the loop moves on.
    b.addComponent<Button>().onClick.addListener([this, i] { answer(i); });
    SceneObject& text = world_.createObject("Label", &b);
    place(text, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    label(text, alert.buttons[static_cast<std::size_t>(i)], 26).color = {0.1f, 0.1f, 0.12f, 1.0f};
  }
  AlertBackKey& back = root.addComponent<AlertBackKey>();
  back.overlay = this;
  back.buttonCount = buttonCount_;
  root_ = &root;
}

void AlertOverlay::answer(int index) {
  // The alert goes away before the device hears the answer, so an alert presented in reply is not
  // the one destroyed here.
  if (SceneObject* root = root_.get()) {
    world_.destroy(*root);
    root_.reset();
  }
  Device::of(world_).answerAlert(index);
}

void AlertBackKey::update() {
  const InputState* input = world().service<InputState>();
  if (overlay && input && input->keyDown(Key::Escape)) overlay->answer(buttonCount);
}

}  // namespace zq
