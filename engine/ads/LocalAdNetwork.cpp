/*
 * Plays an ad network inside the app: loads are answered after a delay from a configured pattern,
 * and adverts are panels instantiated from templates. A unit goes from Empty through Loading to
 * Ready; interstitials and rewarded videos go on to Showing and back to Empty on close, while a
 * banner stays Ready until destroyed. Events are raised from tasks on the MainThreadQueue, so a
 * caller never gets one inside its own call. Each unit's serial number is raised when its
 * situation changes, and a delayed task that finds another number does nothing.
 */
#include "engine/ads/LocalAdNetwork.h"

#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TextFile.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace zq {
namespace {

const AdInfo kInterstitialInfo{"interstitial", "local"};
const AdInfo kRewardedInfo{"rewarded", "local"};
const AdInfo kBannerInfo{"banner", "local"};
const AdPlacement kRewardedPlacement{"DefaultRewardedVideo", "Reward", 1};

Button* findButton(SceneObject& root, std::string_view name) {
  std::vector<Button*> buttons;
  root.getComponentsInChildren<Button>(buttons, true);
  for (Button* b : buttons) {
    if (b->object().name() == name) return b;
  }
  return nullptr;
}

}  // namespace

LocalAdNetwork& LocalAdNetwork::install(World& world) {
  // A second install hands back the first network, so its loads, panels and event listeners stay
  // in use.
  if (LocalAdNetwork* existing = world.service<LocalAdNetwork>()) return *existing;
  LocalAdNetwork& network = world.ownService(std::make_unique<LocalAdNetwork>(world));
  // Registered under the interface as well, so code that asks the world for AdMediationSdk reaches
  // this same object.
  world.setService<AdMediationSdk>(&network);
  return network;
}

bool LocalAdNetwork::loadSettings(const std::string& file) {
  std::string text, error;
  std::optional<AdNetworkSettings> parsed;
  if (!readTextFile(file, text)) {
    error = file + ": cannot be read";
  } else {
    parsed = AdNetworkSettings::parse(text, file, error);
  }
  if (!parsed) {
    Log::error("ad network: {}; adverts stay off", error);
    // settings_ keeps its earlier values here; the flag stands until setSettings puts in a good
    // set.
    settingsBad_ = true;
    return false;
  }
  setSettings(*parsed);
  return true;
}

void LocalAdNetwork::setSettings(const AdNetworkSettings& settings) {
  settings_ = settings;
  settingsBad_ = false;
}

bool LocalAdNetwork::isValidAppKey(std::string_view key) {
  if (key.size() != 9) return false;
  for (char c : key) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

void LocalAdNetwork::validateIntegration() {
  Log::info("ad network: local network, {}", off() ? "off" : "integration complete");
}

void LocalAdNetwork::init(const std::string& appKey) {
  if (off()) return;  // the bad setting already said why
  if (!isValidAppKey(appKey)) {
    // The key itself stays out of the log.
    Log::error("ad network: the application key must be 9 lower-case hexadecimal characters; adverts stay off");
    // A malformed key also undoes an earlier successful init.
    initialized_ = false;
    return;
  }
  initialized_ = true;
  MainThreadQueue::of(world_).post(0.0, [this] { events().sdkInitialized.raise(); });
}

// An unreachable network fails the load without using up a pattern entry. With [true, false],
// counts 0, 1, 2 give true, false, true. The modulo needs a non-empty pattern, which
// AdNetworkSettings::parse ensures for settings read from text.
bool LocalAdNetwork::fills(Unit& unit, const AdUnitSettings& settings) {
  if (!Device::of(world_).networkReachable()) return false;
  return settings.fill[unit.fillCount++ % settings.fill.size()];
}

void LocalAdNetwork::load(Unit& unit, const AdUnitSettings& settings, void (LocalAdNetwork::*answer)(bool)) {
  // A load while the unit is Loading, Ready or Showing is dropped without an event.
  if (unit.state != State::Empty) return;
  MainThreadQueue& queue = MainThreadQueue::of(world_);
  if (!ready()) {
    // This refusal leaves the unit Empty, so a later load can try again.
    queue.post(0.0, [this, answer] { (this->*answer)(false); });
    return;
  }
  unit.state = State::Loading;
  // The task keeps this load's number. If the unit is destroyed meanwhile the numbers differ, and
  // the late answer neither raises an event nor uses up a pattern entry.
  const std::uint64_t serial = ++unit.serial;
  queue.post(settings.fillDelay, [this, &unit, &settings, serial, answer] {
    if (unit.serial == serial) (this->*answer)(fills(unit, settings));
  });
}

void LocalAdNetwork::loadInterstitial() { load(interstitial_, settings_.interstitial, &LocalAdNetwork::interstitialAnswered); }
void LocalAdNetwork::loadRewardedVideo() { load(rewarded_, settings_.rewarded, &LocalAdNetwork::rewardedAnswered); }

void LocalAdNetwork::interstitialAnswered(bool filled) {
  // The state moves only from Loading, since the refusal posted by load() arrives without the unit
  // having entered it.
  if (interstitial_.state == State::Loading) interstitial_.state = filled ? State::Ready : State::Empty;
  if (filled) {
    events().interstitialReady.raise(kInterstitialInfo);
  } else {
    events().interstitialLoadFailed.raise();
  }
}

void LocalAdNetwork::rewardedAnswered(bool filled) {
  if (rewarded_.state == State::Loading) rewarded_.state = filled ? State::Ready : State::Empty;
  if (filled) {
    events().rewardedAvailable.raise(kRewardedInfo);
  } else {
    events().rewardedUnavailable.raise();
  }
}

SceneObject* LocalAdNetwork::buildPanel(const std::string& templateName) {
  SceneObject* root = world_.instantiate(templateName, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (!root) return nullptr;  // the instantiate said why
  // Without this a scene change during an advert would take its panel away.
  world_.keepAcrossLoads(*root);
  if (Canvas* canvas = root->getComponent<Canvas>()) canvas->sortOrder = kSortOrder;
  return root;
}

// The show counts as started even when the panel cannot be built; the result is then null, as it
// is when the panel has no close button.
Button* LocalAdNetwork::beginShow(Unit& unit, Kind kind, const std::string& panel) {
  unit.state = State::Showing;
  ++unit.serial;
  showing_ = kind;
  panel_ = buildPanel(panel);
  Button* closeButton = panel_ ? findButton(*panel_, kCloseButton) : nullptr;
  if (closeButton) closeButton->onClick.addListener([this] { pressClose(); });
  return closeButton;
}

void LocalAdNetwork::showInterstitial() {
  MainThreadQueue& queue = MainThreadQueue::of(world_);
  if (interstitial_.state != State::Ready || showing()) {
    queue.post(0.0, [this] { events().interstitialShowFailed.raise(kInterstitialInfo); });
    return;
  }
  ++interstitialsShown_;
  Button* closeButton = beginShow(interstitial_, Kind::Interstitial, settings_.interstitial.panel);
  if (closeButton) closeButton->interactable = false;
  queue.post(0.0, [this] {
    events().interstitialOpened.raise(kInterstitialInfo);
    events().interstitialShowSucceeded.raise(kInterstitialInfo);
  });
  // The serial is read after beginShow raised it, so it names this show. An advert closed early,
  // or followed by another, fails the test, and the Ref covers a button destroyed in the meantime.
  queue.post(settings_.skipAfter, [this, serial = interstitial_.serial, button = Ref<Button>(closeButton)] {
    if (interstitial_.serial != serial) return;
    if (Button* b = button.get()) b->interactable = true;
  });
}

void LocalAdNetwork::showRewardedVideo() {
  MainThreadQueue& queue = MainThreadQueue::of(world_);
  if (rewarded_.state != State::Ready || showing()) {
    queue.post(0.0, [this] { events().rewardedShowFailed.raise(kRewardedInfo); });
    return;
  }
  ++rewardedShown_;
  beginShow(rewarded_, Kind::Rewarded, settings_.rewarded.panel);
  queue.post(0.0, [this] { events().rewardedOpened.raise(kRewardedInfo); });
  // Paying does not close the panel: the video stays in Showing until the close is pressed.
  // close() raises the serial, so with a duration of 5 a close at 3 seconds pays nothing.
  queue.post(settings_.duration, [this, serial = rewarded_.serial] {
    if (rewarded_.serial != serial) return;  // closed before the end: nothing is paid
    ++rewardsPaid_;
    events().rewardedRewarded.raise(kRewardedPlacement, kRewardedInfo);
  });
}

// Only an interstitial makes the player wait. A rewarded video can be closed at any time, at the
// price of the reward, and an interstitial without a close button is closed directly.
void LocalAdNetwork::pressClose() {
  if (showing_ == Kind::Interstitial) {
    Button* closeButton = panel_ ? findButton(*panel_, kCloseButton) : nullptr;
    if (closeButton && !closeButton->interactable) return;  // not before skipAfter
  }
  if (showing()) close();
}

void LocalAdNetwork::close() {
  // Kept in a local because showing_ is cleared at once, before the posted task needs to know
  // which advert ended.
  const Kind closed = showing_;
  showing_ = Kind::None;
  if (SceneObject* panel = panel_.get()) world_.destroy(*panel);
  panel_.reset();
  Unit& unit = closed == Kind::Interstitial ? interstitial_ : rewarded_;
  unit.state = State::Empty;
  ++unit.serial;
  MainThreadQueue::of(world_).post(0.0, [this, closed] {
    if (closed == Kind::Interstitial) {
      events().interstitialClosed.raise(kInterstitialInfo);
    } else {
      events().rewardedClosed.raise(kRewardedInfo);
    }
  });
  // The next video is requested straight away, which works because the unit is already Empty; an
  // interstitial waits for its own load call.
  if (closed == Kind::Rewarded) loadRewardedVideo();
}

void LocalAdNetwork::placeBanner(SceneObject& panel, BannerPosition position) {
  SceneObject* strip = panel.findChild(kBannerStrip);
  RectTransform* rect = strip ? strip->getComponent<RectTransform>() : nullptr;
  if (!rect) return;
  // Anchors and pivot share one height, so the strip sits flush against the edge: 1 is the top, 0
  // the bottom.
  const float y = position == BannerPosition::Top ? 1.0f : 0.0f;
  rect->anchorMin.y = rect->anchorMax.y = rect->pivot.y = y;
}

void LocalAdNetwork::loadBanner(BannerPosition position) {
  // Set before the load, so that a repeated call while one is pending still updates the position
  // and visibility that bannerAnswered applies.
  bannerHidden_ = false;
  bannerPosition_ = position;
  if (SceneObject* panel = bannerPanel_.get()) {
    // Already loaded: shown again where asked.
    placeBanner(*panel, position);
    panel->setActive(true);
    return;
  }
  load(banner_, settings_.banner, &LocalAdNetwork::bannerAnswered);
}

void LocalAdNetwork::bannerAnswered(bool filled) {
  if (banner_.state == State::Loading) banner_.state = filled ? State::Ready : State::Empty;
  if (!filled) {
    events().bannerLoadFailed.raise();
    return;
  }
  if (SceneObject* panel = buildPanel(settings_.banner.panel)) {
    bannerPanel_ = panel;
    placeBanner(*panel, bannerPosition_);
    // A hideBanner during the load takes effect here: the banner arrives loaded but inactive.
    panel->setActive(!bannerHidden_);
  }
  events().bannerLoaded.raise(kBannerInfo);
}

void LocalAdNetwork::hideBanner() {
  bannerHidden_ = true;
  if (SceneObject* panel = bannerPanel_.get()) panel->setActive(false);
}

void LocalAdNetwork::destroyBanner() {
  if (SceneObject* panel = bannerPanel_.get()) world_.destroy(*panel);
  bannerPanel_.reset();
  banner_.state = State::Empty;
  // Drops the answer of a load still waiting out its fillDelay, which would otherwise bring the
  // banner back.
  ++banner_.serial;
  bannerHidden_ = false;
}

bool LocalAdNetwork::bannerVisible() const {
  const SceneObject* panel = bannerPanel_.get();
  // A panel already marked for destruction may still exist, so it is ruled out explicitly.
  return panel && panel->activeSelf() && !panel->destroyRequested();
}

}  // namespace zq
