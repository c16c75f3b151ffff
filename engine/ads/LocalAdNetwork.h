// A working ad network on this machine, so every advert path can be played, headless or in a
// window. Loads answer after the unit's fill delay: filled when the device is online and the
// unit's fill pattern allows. Shows are full-screen panels built from templates, on a top
// layer that survives scene loads and takes every pointer; the banner is a 320 x 50 strip.
//
//  - Interstitial: the panel's AdClose button works once skipAfter seconds have passed.
//  - Rewarded: AdClose works at once; the reward is paid once, when the video has played for
//    `duration` seconds, and a close before that pays nothing. A new video loads after each close.
//  - A load while one is loading or loaded is ignored.
//
// Everything runs on the main-thread queue's clock: real time, halted while the app is paused.
// Nothing loads until init() took a valid key (9 lower-case hexadecimal characters).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ads/AdMediationSdk.h"
#include "engine/ads/AdNetworkSettings.h"
#include "engine/core/Ref.h"

namespace zq {

class World;
class SceneObject;
class Button;

class LocalAdNetwork : public AdMediationSdk {
 public:
  /// Name of the close button in every panel template.
  static constexpr std::string_view kCloseButton = "AdClose";
  /// Name of the strip inside the banner template, moved to the top or the bottom.
  static constexpr std::string_view kBannerStrip = "Banner";
  /// Canvas sort order of the advert layer (above every scene canvas, below alerts).
  static constexpr int kSortOrder = 32000;

  explicit LocalAdNetwork(World& world) : world_(world) {}

  /// Makes the world's network and sets it as the world's AdMediationSdk, once.
  static LocalAdNetwork& install(World& world);

  /// Reads the settings file; a bad file gives one error naming it and the field, and the
  /// network stays off (every load fails). Returns whether it loaded.
  bool loadSettings(const std::string& file);
  void setSettings(const AdNetworkSettings& settings);
  /// Every load fails from now on, with no more messages (a bad setting already said why).
  void switchOff() { switchedOff_ = true; }
  const AdNetworkSettings& settings() const { return settings_; }
  /// A valid key was given to init() and the settings are good.
  bool ready() const { return initialized_ && !off(); }

  static bool isValidAppKey(std::string_view key);

  void validateIntegration() override;
  void init(const std::string& appKey) override;
  void loadInterstitial() override;
  bool isInterstitialReady() const override { return interstitial_.state == State::Ready; }
  void showInterstitial() override;
  void loadRewardedVideo() override;
  bool isRewardedVideoAvailable() const override { return rewarded_.state == State::Ready; }
  void showRewardedVideo() override;
  void loadBanner(BannerPosition position) override;
  void hideBanner() override;
  void destroyBanner() override;
  /// Nothing to do: the queue's clock stops with the app, which halts every delay here.
  void onApplicationPause(bool) override {}

  /// Closes the advert on show, as its AdClose button does (ignored while it may not close).
  void pressClose();

  // What the player saw, for the run's summary.
  int interstitialsShown() const { return interstitialsShown_; }
  int rewardedShown() const { return rewardedShown_; }
  int rewardsPaid() const { return rewardsPaid_; }
  bool bannerVisible() const;
  /// An interstitial or rewarded panel is up.
  bool showing() const { return showing_ != Kind::None; }

 private:
  enum class State { Empty, Loading, Ready, Showing };
  enum class Kind { None, Interstitial, Rewarded };
  struct Unit {
    State state = State::Empty;
    std::uint64_t fillCount = 0;
    std::uint64_t serial = 0;  // bumped by every load, show and close, so stale timers do nothing
  };

  void load(Unit& unit, const AdUnitSettings& settings, void (LocalAdNetwork::*answer)(bool filled));
  bool fills(Unit& unit, const AdUnitSettings& settings);
  void interstitialAnswered(bool filled);
  void rewardedAnswered(bool filled);
  void bannerAnswered(bool filled);
  SceneObject* buildPanel(const std::string& templateName);
  /// Puts the unit's panel up; its close button (null when the panel has none) closes it.
  Button* beginShow(Unit& unit, Kind kind, const std::string& panel);
  static void placeBanner(SceneObject& panel, BannerPosition position);
  void close();

  World& world_;
  AdNetworkSettings settings_;
  bool off() const { return settingsBad_ || switchedOff_; }

  bool initialized_ = false;
  bool settingsBad_ = false;
  bool switchedOff_ = false;
  Unit interstitial_;
  Unit rewarded_;
  Unit banner_;
  bool bannerHidden_ = false;
  BannerPosition bannerPosition_ = BannerPosition::Top;
  Ref<SceneObject> bannerPanel_;
  Kind showing_ = Kind::None;
  Ref<SceneObject> panel_;
  double shownAt_ = 0.0;
  int interstitialsShown_ = 0;
  int rewardedShown_ = 0;
  int rewardsPaid_ = 0;
};

}  // namespace zq
