// The player's ball in a course level: turns the four held directions into forces relative to
// the camera's quarter turn, pauses the game, picks the ball's skin and does the level's
// start-up bookkeeping in the preference store. It also owns health and its icons, what trap,
// water, diamond and win contacts do, the fall and the respawn at the last checkpoint, game
// over, the level win and the buttons that leave the level, and its two paid helps: a shield
// bought with 20 diamonds that makes traps harmless for 6 s, and a health refill offered at the
// last health point (an advert brings health back to 3). Both offers need the network.
//
// Needs on its object: the tag "Ball", a RigidBody and a MeshRenderer. Everything else is set
// by the scene and may be left out (a missing sound, effect or panel is skipped).
#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ball/EffectsAudio.h"
#include "game/flow/NumberLabel.h"
#include "game/services/PopUpScript.h"

namespace zq {

class InputState;

class BallController : public Component {
 public:
  // ---- motion and input
  /// The ball's own rigid body, looked up at start.
  Ref<RigidBody> ball;
  /// Force per held direction (N); 0 while a SpeedControl routine waits.
  float ballSpeed = 7.0f;
  bool upButton = false;
  bool downButton = false;
  bool leftButton = false;
  bool rightButton = false;
  /// The camera's quarter turn (degrees: 0, 90, 180, 270), copied from "CamAngle" every frame.
  int cameraAng = 0;
  /// The camera's yaw pivot; a respawn turns it to the checkpoint's yaw.
  Ref<SceneObject> yCamera;
  /// No direction is held this frame.
  bool flyStable = true;
  /// This component holds the game paused (time scale 0).
  bool paused = false;
  Ref<SceneObject> pauseMenu;
  /// The in-game overlay, hidden while the pause menu is open and after the win.
  Ref<SceneObject> pauseUI;
  /// The player chose to go on to the next level.
  bool startCounting = false;
  /// Shows the diamond wallet.
  Ref<Text> scoreText;
  /// The ball's mesh renderer, looked up at start.
  Ref<MeshRenderer> renderer;
  /// The same renderer; the fall and the respawn change its colour.
  Ref<MeshRenderer> ren;
  /// Skin materials addressed by "Ball_mat".
  std::vector<std::string> materials;
  /// The default skin, for "Ball_mat" 100.
  std::string defalt;
  std::string ball1, ball2, ball3, ball4, ball5, ball6;
  /// Banner with the level's name, shown the first time the level is played.
  Ref<SceneObject> firstTimeLevelName;
  /// Scene name of the following level.
  std::string nextLevel;

  // ---- health, hazards and level end
  int health = 4;
  /// Health icons: hN stands for the N-th health point.
  Ref<SceneObject> h1, h2, h3, h4;
  /// Fallen below the course (height below -1), waiting for the respawn.
  bool damaged = false;
  /// Time since the fall was noticed (s), +0.02 per physics step.
  float damagedTime = 0.0f;
  /// Time since the last respawn (s), +0.02 per physics step up to 1.
  float deathTime = 0.0f;
  /// The level was won; the pause key no longer works.
  bool healthOver = false;
  /// The broken-ball effect, shown at death.
  Ref<SceneObject> ballBreak;
  /// The intact ball's object (the ball's own or one containing it), hidden at game over.
  Ref<SceneObject> ballPlayer;
  Ref<EffectsAudio> trapsound, crackSound, shieldSound, lightningSound, flatBlastSound, fireBlastSound,
      levelCompSound;
  Ref<AudioSource> diamondCollectible;
  Ref<ParticleEffect> hammerEffect, spearEffect, sawbladeEffect, CuttingEffect, axeEffect, eatersEffect,
      electricEffect;
  /// Spawned where the ball hits water tagged "WaterSplash", up along the contact normal.
  TemplateRef splash;
  Ref<SceneObject> gameOver;
  /// The skip-level button in the game-over panel, shown from the second game over on.
  Ref<SceneObject> SkipLevel;
  Ref<SceneObject> LevelComplete;
  /// The fade-out cover and the loading label shown when leaving for the next level.
  Ref<SceneObject> fade, loadingText;

  // ---- shield and health refill
  /// The visible shield around the ball; water hides it.
  Ref<SceneObject> shieldEffect;
  /// Its callback is Shield; not interactive while a shield it bought runs.
  Ref<Button> shieldBtn;
  /// False once the diamond offer was made 20 times in this level: the button then follows
  /// the wallet (interactive above 1 diamond).
  bool Shieldbool = true;
  /// Diamond offers made by Shield in this level.
  int countDiamond = 0;
  /// Health refill offers made in this level.
  int countBattery = 0;
  /// A popup service of the ball's own, with the default popup names.
  std::unique_ptr<PopUpScript> popupscript;

  // Shared by every level for as long as the app runs.
  /// The ball touched water since the last respawn.
  static bool waterDestroy;
  /// The ball touched the win object and the win is not yet processed.
  static bool reachEnd;
  /// Vibration allowed; every collision of the ball sets it.
  static bool vib;
  /// The shield is up: traps do no harm.
  static bool shieldON;
  /// Seconds on the shield's clock; the shield drops once less than 1 is left.
  static float shieldTime;
  static constexpr float kShieldClock = 7.0f;
  static constexpr int kShieldPrice = 20;
  /// Diamond offers per level before the button follows the wallet.
  static constexpr int kDiamondOffers = 20;

  // ---- direction buttons (pointer down: Stay, released or left: Escape)
  void UpButtonStay() { upButton = true; }
  void UpButtonEscape() { upButton = false; }
  void DownButtonStay() { downButton = true; }
  void DownButtonEscape() { downButton = false; }
  /// Left also releases Right and Down; Up keeps its state.
  void LeftButtonStay() {
    leftButton = true;
    rightButton = false;
    downButton = false;
  }
  void LeftButtonEscape() { leftButton = false; }
  /// Right also releases Left and Down; Up keeps its state.
  void RightButtonStay() {
    rightButton = true;
    leftButton = false;
    downButton = false;
  }
  void RightButtonEscape() { rightButton = false; }

  // ---- buttons
  void PauseButtonPressed();
  void ResumeBtn_Pressed();
  void ContinueBtn() { ResumeBtn_Pressed(); }
  void Skin1() { applySkin(ball1); }
  void Skin2() { applySkin(ball2); }
  void Skin3() { applySkin(ball3); }
  void Skin4() { applySkin(ball4); }
  void Skin5() { applySkin(ball5); }
  void Skin6() { applySkin(ball6); }
  /// Leaves for the next level through the loader scene, 1.25 s after a fade.
  void NextLevel();
  /// Reloads the current scene.
  void Retry();
  void Restart() { Retry(); }
  /// Home through the level scene's advert flow.
  void MainMenu();
  /// Writes the health to the log.
  void popUpBattery();
  /// Buys the shield for 20 diamonds; short of diamonds and online, offers diamonds instead.
  void Shield();
  /// "Diamond" + 5.
  void SheildAD();

  // ---- called by timers
  /// A trap hit, after its delay: one health point less and back to the respawn point.
  void ballDestroy();
  /// Processes a win once (LevelDone, 1.2 s after the win contact).
  void LevelWin();
  /// Opens the game-over panel.
  void delayGameOver();
  /// One vibration pulse, if vibration is allowed.
  void vibrate();

  // ---- read back (tests, the headless summary)
  /// The level was won.
  bool levelWon() const { return healthOver; }
  /// Respawns that cost a health point: every trap respawn and every water respawn.
  int respawnCount() const { return respawnCount_; }
  /// The game-over panel is open.
  bool gameOverShown() const;

  void awake() override;
  void start() override;
  void update() override;
  void physicsStep() override;
  void onDisable() override;
  void onCollisionEnter(const Collision& collision) override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerStay(Collider& other) override;
  /// Going to the background or losing focus pauses the level.
  void onAppPause(bool appPaused) override;
  void onAppFocus(bool focused) override;

  static void describe(Describer<BallController>& d);

 private:
  Routine SpeedControl();
  Routine GameOver();
  Routine LevelDone();
  Routine ChangeScene();

  void readKeyboard(const InputState& input);
  void pauseInBackground();
  void applyDirectionForces();
  void fallAndRespawn();
  void Respawn();
  void updateHealthIcons();
  void deathCheck();
  void startGameOver();
  void water();
  /// One physics step inside a wind volume: rise, and slow down unless a direction is held.
  void wind();
  void trapHit(std::size_t trap);
  void moveToRespawnPoint();
  void setSkin(const std::string& material);
  /// Sets the skin and closes the skin panel.
  void applySkin(const std::string& material);
  void setBallColor(const glm::vec4& color);
  void setVelocity(const glm::vec3& v);
  void showDiamonds(int diamonds);

  // The shield and the health refill.
  void batteryRestore();  // a battery reward waiting at 1 health point
  void healthOfferA();    // refill offer after a water respawn
  void healthOfferB();    // refill offer after a trap respawn
  void shieldTimer();     // the shield clock and button
  bool online() const;
  void setShieldButtonLive(bool live);

  int respawnCount_ = 0;
  NumberLabel diamondLabel_;
  bool gameOverPending_ = false;  // a GameOver routine waits
  bool gameOverShown_ = false;    // the panel opened for this death
};

}  // namespace zq
