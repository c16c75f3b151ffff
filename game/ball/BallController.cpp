/*
 * Drives the player's ball through a level: steering, traps, water, wind, health, shield, pausing,
 * and the win and game over endings. Button operations and keys set direction flags that the
 * physics step turns into forces, while update() refreshes the icons, time scale, shield clock and
 * death check. Contacts don't end the level themselves: traps schedule ballDestroy(), water marks
 * the ball for Respawn(), and a win waits in LevelDone(). Health links these paths, since each
 * loss lowers it and update() starts the game over at 0 or below. start() has to run first,
 * because it finds the renderer and body and stores the first respawn point in the preferences.
 */
#include "game/ball/BallController.h"

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/input/InputState.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneTemplate.h"
#include "game/economy/SkinChange.h"
#include "game/economy/Wallet.h"
#include "game/flow/PrefKeys.h"
#include "game/flow/Show.h"
#include "game/services/AdCallRefScene2.h"
#include "game/services/AdsHandler.h"

namespace zq {

// These belong to the class, not to one ball, so they outlive a scene reload. start() leaves all
// five alone; a new value that must begin fresh in each level needs its own reset there.
bool BallController::waterDestroy = false;
bool BallController::reachEnd = false;
bool BallController::vib = false;
bool BallController::shieldON = false;
float BallController::shieldTime = BallController::kShieldClock;

namespace {

constexpr float kStep = 0.02f;  // the counters add this per physics step, whatever the step length
// SpeedControl() ends by writing this into ballSpeed, so after the first Respawn() the ball uses 7
// whatever value the scene gave the field.
constexpr float kRestoredSpeed = 7.0f;
constexpr float kWindRise = 2.0f;       // (m / s) upward speed inside wind
constexpr float kWindSlowdown = 1.2f;   // horizontal speed divisor per step with nothing held
constexpr float kFallSpeed = 6.0f;      // (m / s) a fallen ball sinks at this speed
constexpr float kFallHeight = -1.0f;    // (m) below this the ball has fallen off
constexpr float kRespawnWait = 3.0f;    // (s) from the fall to the respawn
constexpr float kResetWindow = 0.4f;    // (s) course objects return while deathTime is below
constexpr glm::vec4 kTransparent{1.0f, 1.0f, 1.0f, 0.0f};
constexpr glm::vec4 kOpaque{1.0f, 1.0f, 1.0f, 1.0f};

// One row per trap kind: the effect and sound the hit plays, and when ballDestroy follows.
struct Trap {
  std::string_view tag;
  // Pointers to members let one static table serve any ball: trapHit() applies them to `this` and
  // so reaches that ball's own effect and sound.
  Ref<ParticleEffect> BallController::*effect;
  Ref<EffectsAudio> BallController::*sound;
  void (EffectsAudio::*play)();
  float delay;  // (s) of game time
  std::string_view logLine;
};

const std::array<Trap, 7> kTraps{{
    {"Hammer", &BallController::hammerEffect, &BallController::fireBlastSound, &EffectsAudio::FireSound, 0.2f,
     "Hammer touched"},
    {"Spear", &BallController::spearEffect, &BallController::trapsound, &EffectsAudio::TrapSound, 0.2f,
     "Spear touched"},
    {"Eaters", &BallController::eatersEffect, &BallController::fireBlastSound, &EffectsAudio::FireSound, 0.02f,
     "Eaters touched"},
    {"Axe", &BallController::axeEffect, &BallController::flatBlastSound, &EffectsAudio::FlatSound, 0.2f,
     "Axe touched"},
    {"SawBlade", &BallController::sawbladeEffect, &BallController::trapsound, &EffectsAudio::TrapSound, 0.2f,
     "SawBlade touched"},
    {"TrapCutting", &BallController::CuttingEffect, &BallController::trapsound, &EffectsAudio::TrapSound, 0.02f,
     "TrapCutting touched"},
    {"Shock", &BallController::electricEffect, &BallController::lightningSound, &EffectsAudio::Lighting, 0.2f,
     "Shock touched"},
}};

// A null reference plays nothing, so callers can pass any sound field without testing it first.
void play(const Ref<EffectsAudio>& sound, void (EffectsAudio::*op)()) {
  if (EffectsAudio* s = sound.get()) (s->*op)();
}

// The rotation that turns +Y onto `normal` along the shortest arc.
glm::quat upAlong(const glm::vec3& normal) {
  const float len = glm::length(normal);
  // Written as a negated comparison so that a NaN length also takes this exit; a zero or broken
  // normal gives the identity rotation instead of a division by zero.
  if (!(len > 1e-6f)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  const glm::vec3 n = normal / len;
  const glm::vec3 up(0.0f, 1.0f, 0.0f);
  const float d = glm::dot(up, n);
  // For a normal pointing straight down, the cross product and 1 + d both approach 0 and
  // normalizing would divide by almost nothing. Any horizontal axis gives a valid half turn, so X
  // is used.
  if (d < -0.99999f) return glm::angleAxis(glm::pi<float>(), glm::vec3(1.0f, 0.0f, 0.0f));
  const glm::vec3 axis = glm::cross(up, n);
  // A quaternion of (1 + dot, cross) has the direction of the half-angle rotation, so normalizing
  // it is enough and no trigonometry is needed. For n = (1, 0, 0), d is 0 and the axis is (0, 0,
  // -1), which gives a turn of -90 degrees about Z and carries +Y onto +X.
  return glm::normalize(glm::quat(1.0f + d, axis.x, axis.y, axis.z));
}

}  // namespace

// ---------------------------------------------------------------- start-up

void BallController::awake() { popupscript = std::make_unique<PopUpScript>(world()); }

// The order matters for the look of the ball: the renderer is fetched first, the skin panel's
// material is applied, and the SelectedBall switch further down may replace it. The rest resets
// the values a level run starts from, both in members and in the preferences.
void BallController::start() {
  PreferenceStore& prefs = world().prefs();

  // The skin chosen in the skin panel.
  renderer = object().getComponent<MeshRenderer>();
  const int skin = prefs.readInt(prefkey::Ball_mat);
  if (MeshRenderer* r = renderer.get()) {
    if (skin == prefkey::Ball_matDefaultSkin) {
      r->setMaterial(defalt);
    } else if (skin >= 0 && static_cast<std::size_t>(skin) < materials.size()) {
      // The stored number indexes this scene's own list, which may be shorter than another
      // scene's; a number outside it keeps the current material and logs a warning.
      r->setMaterial(materials[static_cast<std::size_t>(skin)]);
    } else {
      Log::warning("BallController: no skin material {} (the scene lists {})", skin, materials.size());
    }
  }

  if (prefs.readInt(prefkey::RewardedAd) == 0) {
    if (AdsHandler* ads = AdsHandler::instance.get()) ads->CreateAndLoadRewardedAd();
    prefs.writeInt(prefkey::RewardedAd, prefkey::RewardedAdOn);
  }

  setShown(ballBreak, false);
  ren = renderer;
  ball = object().getComponent<RigidBody>();
  if (!ball) Log::warning("BallController on '{}': no RigidBody, the ball cannot move", object().path());
  Shieldbool = true;
  damaged = false;

  // The starting position is the first respawn point. moveToRespawnPoint() reads these three keys
  // back, so any later write to them moves the place the ball returns to.
  const glm::vec3 p = transform().position();
  prefs.writeFloat(prefkey::ResXPos, p.x);
  prefs.writeFloat(prefkey::ResYPos, p.y);
  prefs.writeFloat(prefkey::ResZPos, p.z);

  health = 4;
  paused = false;
  // Battery is the health that batteryRestore() hands back, so it starts equal to full health.
  prefs.writeInt(prefkey::Battery, 4);

  prefs.writeString(prefkey::NextLevel, nextLevel);

  const std::string firstPlay = prefkey::ft(world().scenes().currentName());
  // The test for an earlier visit comes before the first-visit branch on purpose. The other way
  // round, the value just written would match here and hide the level name in the same call that
  // showed it.
  if (prefs.readInt(firstPlay) == prefkey::ftOn) setShown(firstTimeLevelName, false);
  if (prefs.readInt(firstPlay) == 0) {
    prefs.writeInt(firstPlay, prefkey::ftOn);
    setShown(firstTimeLevelName, true);
  }

  prefs.writeInt(prefkey::FinishReached, 0);

  // A ball bought in the ball shop wins over the skin panel's choice.
  switch (prefs.readInt(prefkey::SelectedBall)) {
    case 1: setSkin(ball1); break;
    case 2: setSkin(ball2); break;
    case 3: setSkin(ball3); break;
    case 4: setSkin(ball4); break;
    default: break;
  }

  startCounting = false;
  QualitySettings::of(world()).setLevel(prefs.readInt(prefkey::GameQuality));
  prefs.writeInt(prefkey::healthPopped, 0);
  prefs.writeInt(prefkey::shieldPopped, 0);
}

// ---------------------------------------------------------------- every frame

void BallController::update() {
  PreferenceStore& prefs = world().prefs();
  showDiamonds(prefs.readInt(prefkey::Diamond));
  // physicsStep() uses this copy to turn buttons into world directions, so steering follows the
  // camera angle as of the last frame.
  cameraAng = prefs.readInt(prefkey::CamAngle);

  const InputState* input = world().service<InputState>();
  // healthOver is set by LevelWin(), so Escape does nothing after a win. Once NextLevel() has set
  // startCounting, Escape still opens the menu but leaves time running.
  if (!paused && input && input->keyDown(Key::Escape) && !healthOver) {
    if (!startCounting) paused = true;
    setShown(pauseMenu, true);
    setShown(pauseUI, false);
  }
  // Every frame, so nothing else in the level keeps the game paused or running.
  world().time().setTimeScale(paused ? 0.0f : 1.0f);

  updateHealthIcons();
  batteryRestore();
  deathCheck();

  if (input) readKeyboard(*input);
  // wind() reads this in the physics steps: with no direction held it also slows the ball
  // sideways.
  flyStable = !(upButton || downButton || leftButton || rightButton);
  shieldTimer();
}

// A flag changes only on a key's down or up event. A direction therefore stays held in between,
// and a value set elsewhere, such as Respawn() clearing all four, stands until the next event.
void BallController::readKeyboard(const InputState& input) {
  if (input.keyDown(Key::P)) Device::of(world()).saveScreenshot("Screenshot.png");
  if (input.keyDown(Key::W)) upButton = true;
  if (input.keyUp(Key::W)) upButton = false;
  if (input.keyDown(Key::S)) downButton = true;
  if (input.keyUp(Key::S)) downButton = false;
  if (input.keyDown(Key::A)) LeftButtonStay();
  if (input.keyUp(Key::A)) leftButton = false;
  if (input.keyDown(Key::D)) RightButtonStay();
  if (input.keyUp(Key::D)) rightButton = false;
}

void BallController::showDiamonds(int diamonds) { diamondLabel_.show(scoreText.get(), diamonds); }

// Hiding is cumulative, but showing touches only the icon whose number equals the health. At
// health 2, for example, h4 and h3 go off and h2 goes on, while h1 is left as it is.
void BallController::updateHealthIcons() {
  if (health <= 3) setShown(h4, false);
  if (health <= 2) setShown(h3, false);
  if (health <= 1) setShown(h2, false);
  if (health <= 0) setShown(h1, false);
  if (health == 2) setShown(h2, true);
  if (health == 3) setShown(h3, true);
  if (health == 4) setShown(h4, true);
}

// Runs on every frame while health is 0 or below. Repeating the color and velocity keeps the ball
// transparent and still even though the last ballDestroy() made it opaque again; startGameOver()
// guards itself against the repeats.
void BallController::deathCheck() {
  if (health > 0) return;
  setBallColor(kTransparent);
  setVelocity(glm::vec3(0.0f));
  setShown(ballBreak, true);
  play(crackSound, &EffectsAudio::BallCrack);
  startGameOver();
}

void BallController::startGameOver() {
  // One waiting routine stands for the new one each frame would start: the first to end
  // hides the ball and so would cancel the rest. Once the panel is open it stays the only one.
  if (gameOverPending_ || gameOverShown_) return;
  gameOverPending_ = true;
  startRoutine(GameOver());
}

Routine BallController::GameOver() {
  co_await waitSeconds(0.2f);
  gameOverPending_ = false;
  setShown(ballPlayer, false);
  // Called directly after the ball is hidden, not scheduled: hiding the ball's object stops its
  // routines, so a wait placed between these two lines could keep the panel from ever opening.
  delayGameOver();
}

void BallController::delayGameOver() {
  gameOverShown_ = true;
  setShown(gameOver, true);
  PreferenceStore& prefs = world().prefs();
  // The count lives in the preferences, so it survives Retry(). The first game over makes it 1 and
  // shows only the panel; the second makes it 2 and adds the SkipLevel object.
  const int count = prefs.readInt(prefkey::gameoverPan) + 1;
  prefs.writeInt(prefkey::gameoverPan, count);
  if (count > 1) setShown(SkipLevel, true);
}

// Asks the panel itself, unlike gameOverShown_, which stays set once the panel has been opened. A
// missing panel, or one under an inactive parent, counts as not shown.
bool BallController::gameOverShown() const {
  const SceneObject* panel = gameOver.get();
  return panel && panel->activeInHierarchy();
}

void BallController::onDisable() {
  // Routines stop with the object; a GameOver cut short no longer waits.
  gameOverPending_ = false;
}

// ---------------------------------------------------------------- every physics step

void BallController::physicsStep() {
  applyDirectionForces();
  fallAndRespawn();
}

void BallController::applyDirectionForces() {
  RigidBody* body = ball.get();
  if (!body) return;
  // Up pushes along the camera pivot's forward axis, Right along its right-hand axis.
  glm::vec3 forward;
  glm::vec3 right;
  // The angle has to match a quarter turn exactly. At 90, for example, Up pushes toward +X and
  // Right toward -Z. Opposite buttons held together cancel out, since each adds its own force.
  switch (cameraAng) {
    case 0: forward = {0, 0, 1}, right = {1, 0, 0}; break;
    case 90: forward = {1, 0, 0}, right = {0, 0, -1}; break;
    case 180: forward = {0, 0, -1}, right = {-1, 0, 0}; break;
    case 270: forward = {-1, 0, 0}, right = {0, 0, 1}; break;
    default: return;  // between quarter turns: no push
  }
  if (upButton) body->addForce(forward * ballSpeed, ForceMode::Force);
  if (downButton) body->addForce(-forward * ballSpeed, ForceMode::Force);
  if (leftButton) body->addForce(-right * ballSpeed, ForceMode::Force);
  if (rightButton) body->addForce(right * ballSpeed, ForceMode::Force);
}

void BallController::fallAndRespawn() {
  // The height is read afresh at each test: a respawn in between moves the ball.
  damagedTime += kStep;
  // Setting the velocity in each step overrides what steering and gravity built up: a damaged ball
  // is stopped while above height 0 and sinks at a fixed speed while below it.
  if (damaged) {
    if (transform().position().y > 0.0f) setVelocity(glm::vec3(0.0f));
    if (transform().position().y < 0.0f) setVelocity(glm::vec3(0.0f, -kFallSpeed, 0.0f));
  }
  if (damagedTime > kRespawnWait && damaged) Respawn();
  // Starts the fall clock once. Without the damaged test, each further step below the limit would
  // set damagedTime back to 0 and the respawn would never come. At 0.02 per step the 3 second wait
  // takes about 150 steps.
  if (transform().position().y < kFallHeight && !damaged) {
    damagedTime = 0.0f;
    damaged = true;
  }

  PreferenceStore& prefs = world().prefs();
  // ballDestroy() and Respawn() set deathTime to 0, which opens the reset window again. At 0.02
  // per step the ResetObject flag is written for about the first 20 steps and then cleared once;
  // the read in the second branch avoids writing 0 on every later step. Counting stops at about 1,
  // well past the window.
  if (deathTime < 1.0f) deathTime += kStep;
  if (deathTime < kResetWindow) {
    prefs.writeInt(prefkey::ResetObject, prefkey::ResetObjectOn);
  } else if (deathTime > kResetWindow && prefs.readInt(prefkey::ResetObject) == prefkey::ResetObjectOn) {
    prefs.writeInt(prefkey::ResetObject, 0);
  }
}

// Brings back a ball that fell into water, once fallAndRespawn() has waited out the fall. The
// health point is taken here and not at the moment of contact; water() only sets waterDestroy,
// which this consumes.
void BallController::Respawn() {
  startRoutine(SpeedControl());
  if (health == 0) {
    play(crackSound, &EffectsAudio::BallCrack);
    vib = false;
    startGameOver();
    setShown(ballBreak, true);
  }
  if (health >= 1 && waterDestroy) {
    // Directions held during the fall are dropped, so the ball doesn't roll off the respawn point
    // by itself; a key has to be pressed again.
    upButton = downButton = leftButton = rightButton = false;
    damaged = false;
    // At health 1 the ball isn't moved: the point taken below brings health to 0, and deathCheck()
    // ends the run where the ball lies. At health 2 it is moved and goes on with 1.
    if (health >= 2) moveToRespawnPoint();
    setVelocity(glm::vec3(0.0f));
    deathTime = 0.0f;
    health -= 1;
    setBallColor(kOpaque);
    waterDestroy = false;
    ++respawnCount_;
  }
  // Has to follow the health loss, because the offer is made only when exactly one point is left.
  healthOfferA();
}

Routine BallController::SpeedControl() {
  ballSpeed = 0.0f;
  co_await waitSeconds(1.2f);
  ballSpeed = kRestoredSpeed;
}

// ---------------------------------------------------------------- contacts

void BallController::onCollisionEnter(const Collision& collision) {
  // Set before the trap rows are tried, because trapHit() calls vibrate(), which does nothing
  // while this is false.
  vib = true;
  const std::string& tag = collision.tag();
  if (tag == "WaterSplash") {
    water();
    // A collision can arrive without contact points. The water still counts then, but there is no
    // place to put the splash, so none is made.
    if (collision.contactCount > 0) {
      const ContactPoint& contact = collision.contacts[0];
      const glm::quat rotation = upAlong(contact.normal);
      if (splash.target) {
        world().instantiate(*splash.target, contact.point, rotation);
      } else if (!splash.name.empty()) {
        world().instantiate(splash.name, contact.point, rotation);
      }
    }
  }
  if (tag == "Splash") water();
  // The shield blocks traps only; both water tags are handled above, whether it is up or not. The
  // tags in kTraps are all different, so one collision sets off at most one row.
  if (!shieldON) {
    for (std::size_t i = 0; i < kTraps.size(); ++i) {
      if (tag == kTraps[i].tag) trapHit(i);
    }
  }
  if (tag == "Win") {
    reachEnd = true;
    play(levelCompSound, &EffectsAudio::LevelSound);
    startRoutine(LevelDone());
  }
}

void BallController::water() {
  if (shieldON) setShown(shieldEffect, false);  // the shield itself stays up
  waterDestroy = true;
  setBallColor(kTransparent);
}

// The shield is tested when the trap is touched, not when the delayed call runs, so a shield
// raised during the delay doesn't undo the hit.
void BallController::trapHit(std::size_t index) {
  const Trap& trap = kTraps[index];
  if (ParticleEffect* effect = (this->*trap.effect).get()) effect->play();
  play(this->*trap.sound, trap.play);
  vibrate();
  Log::write(LogLevel::Info, trap.logLine);
  // Each hit costs its own health point; scheduled calls are never cancelled.
  invokeAfter(trap.delay, [this] { ballDestroy(); });
}

void BallController::vibrate() {
  if (vib) Device::of(world()).vibrate();
}

void BallController::onTriggerEnter(Collider& other) {
  // The engine reports the step a volume is entered as an entry, not a stay; that step is
  // already one inside the wind.
  if (other.object().compareTag("Wind")) wind();
  if (!other.object().compareTag("Diamond")) return;
  PreferenceStore& prefs = world().prefs();
  const int diamonds = prefs.readInt(prefkey::Diamond) + 5;
  prefs.writeInt(prefkey::Diamond, diamonds);
  if (AudioSource* s = diamondCollectible.get()) s->play();
  // Switching the object off keeps the same diamond from being collected again. The label is then
  // updated straight away instead of waiting for the next update().
  other.object().setActive(false);
  showDiamonds(diamonds);
  prefs.flush();  // a pickup is saved at once
}

void BallController::onTriggerStay(Collider& other) {
  if (other.object().compareTag("Wind")) wind();
}

void BallController::wind() {
  RigidBody* body = ball.get();
  if (!body) return;
  const glm::vec3 v = body->velocity();
  if (!flyStable) {
    body->setVelocity(glm::vec3(v.x, kWindRise, v.z));
  } else {
    // The vertical speed is set, not added to, so the rise stays constant however long the ball is
    // inside. The sideways division repeats in every step: 6 m/s becomes 5 after one step and
    // about 2.9 after four.
    body->setVelocity(glm::vec3(v.x / kWindSlowdown, kWindRise, v.z / kWindSlowdown));
  }
}

// ---------------------------------------------------------------- respawn after a trap

void BallController::ballDestroy() {
  // Cancels a fall in progress; otherwise fallAndRespawn() would keep overriding the velocity and
  // later call Respawn() for the same ball.
  damaged = false;
  // At the last health point the ball stays where it was hit; the death check takes over.
  if (health >= 2) moveToRespawnPoint();
  setVelocity(glm::vec3(0.0f));
  deathTime = 0.0f;
  // There is no floor here. Two hits scheduled at health 1 leave it at -1, which is why
  // deathCheck() tests for 0 or below and not for 0 alone.
  health -= 1;
  setBallColor(kOpaque);
  ++respawnCount_;
  healthOfferB();
}

void BallController::moveToRespawnPoint() {
  PreferenceStore& prefs = world().prefs();
  Transform& t = transform();
  t.setParent(nullptr, true);  // off any moving platform it rode on
  t.setPosition(glm::vec3(prefs.readFloat(prefkey::ResXPos), prefs.readFloat(prefkey::ResYPos),
                          prefs.readFloat(prefkey::ResZPos)));
  // Comes after the detach: without a parent the local scale is also the world scale, so 1 gives
  // the ball its plain size whatever platform it was on.
  t.setLocalScale(glm::vec3(1.0f));
  if (SceneObject* pivot = yCamera.get()) {
    // AngleToSpawn sets the yaw only; the pivot's pitch and roll go back to 0.
    pivot->transform().setEulerAngles(glm::vec3(0.0f, static_cast<float>(prefs.readInt(prefkey::AngleToSpawn)), 0.0f));
  }
}

// ---------------------------------------------------------------- level end

Routine BallController::LevelDone() {
  co_await waitSeconds(1.2f);
  LevelWin();
}

void BallController::LevelWin() {
  // Clearing reachEnd at the end makes this work once per win. If the ball touches the goal twice
  // during the wait, two LevelDone() routines run, and the second finds the flag false and
  // returns.
  if (health < 0 || !reachEnd) return;
  healthOver = true;
  PreferenceStore& prefs = world().prefs();
  const int levelId = prefs.readInt(prefkey::LevelID);
  // Only winning the newest open level opens the next one.
  if (levelId + 1 == prefs.readInt(prefkey::LevelNum)) {
    // With LevelID 3 and LevelNum 4, a win raises LevelNum to 5 and counts one more passed level.
    // Winning LevelID 2 again compares 3 with 4 and changes neither.
    prefs.writeInt(prefkey::LevelNum, prefs.readInt(prefkey::LevelNum) + 1);
    prefs.writeInt(prefkey::PassedLevels, prefs.readInt(prefkey::PassedLevels) + 1);
  }
  if (levelId == 4) Log::info("Acheivement Unlocked");
  setShown(LevelComplete, true);
  setShown(pauseUI, false);
  if (SceneObject* menu = pauseMenu.get()) world().destroy(*menu);
  reachEnd = false;
}

// The target scene's name travels through the SceneToLoad preference, because ChangeScene() loads
// the scene "StartNewScene" and not the level itself. Setting startCounting keeps
// pauseInBackground() from pausing during the change.
void BallController::NextLevel() {
  world().prefs().writeString(prefkey::SceneToLoad, nextLevel);
  startCounting = true;
  startRoutine(ChangeScene());
  setShown(fade, true);
  setShown(loadingText, true);
}

Routine BallController::ChangeScene() {
  co_await waitSeconds(1.25f);
  world().scenes().loadScene("StartNewScene");
}

void BallController::Retry() { world().scenes().reload(); }

void BallController::MainMenu() {
  if (AdCallRefScene2* flow = AdCallRefScene2::instance.get()) {
    flow->ButtonPauseToHome();
  } else {
    Log::warning("MainMenu: the scene has no AdCallRefScene2");
  }
}

void BallController::popUpBattery() { Log::info("{}", health); }

// ---------------------------------------------------------------- shield and health refill

bool BallController::online() const { return Device::of(world()).networkReachable(); }

void BallController::setShieldButtonLive(bool live) {
  if (Button* button = shieldBtn.get()) button->setInteractable(live);
}

// Acts only at the last health point and only after AdCallRefScene2 has been flagged; clearing
// both flags makes each grant count once. h2 is shown here because updateHealthIcons() turns it on
// only at health 2, which a larger refill skips.
void BallController::batteryRestore() {
  if (health != 1 || !AdCallRefScene2::batteryLife2) return;
  health = world().prefs().readInt(prefkey::Battery);
  setShown(h2, true);
  Log::info("{}{}", health, "Battery");
  AdCallRefScene2::batteryLife = false;
  AdCallRefScene2::batteryLife2 = false;
}

void BallController::healthOfferA() {
  if (health != 1 || !online()) return;
  Log::info("11111");
  PreferenceStore& prefs = world().prefs();
  // Two limits share countBattery. Up to LevelID 4, the first offer sets healthPopped, so later
  // calls take this branch, which allows offers while the count is 2 or less. Levels above 4 use
  // it from the start.
  if (prefs.readInt(prefkey::healthPopped) != 0 || prefs.readInt(prefkey::LevelID) > 4) {
    if (countBattery <= 2) {
      popupscript->RewardedInit();
      ++countBattery;
    }
  } else if (countBattery <= 1) {
    // An early level makes its offer once.
    popupscript->RewardedInit();
    prefs.writeInt(prefkey::healthPopped, prefkey::healthPoppedOn);
    ++countBattery;
  }
  if (countBattery >= 3) Log::info("You have Reached");
}

// The offer after a trap hit, drawing on the same countBattery as healthOfferA() but with a lower
// limit. Both warning paths return before the count rises, so only an offer that was really made
// uses up a chance.
void BallController::healthOfferB() {
  if (health != 1 || !online()) return;
  if (countBattery <= 1) {
    AdsHandler* ads = AdsHandler::instance.get();
    if (!ads) {
      Log::warning("BallController: no AdsHandler in the scene; no health refill offer");
      return;
    }
    if (!ads->IsRewardInitAvailable()) {
      popupscript->HealthShowPopup();
    } else if (PopUpScript* popups = PopUpScript::instance.get()) {
      // This goes to the shared instance, whereas popupscript is the object this ball created in
      // awake(); the shared one may be null, so it is tested.
      popups->RewardedInit();
    } else {
      Log::warning("BallController: no PopUpScript in the scene; no health refill offer");
      return;
    }
    ++countBattery;
  }
  if (countBattery >= 3) Log::info("You have Reached Enough Chances");
}

void BallController::Shield() {
  PreferenceStore& prefs = world().prefs();
  // With enough diamonds the function ends inside this block, either charging for a shield or
  // ignoring the press. Everything below is the case of too few diamonds: offline it only logs,
  // online it makes offers until kDiamondOffers is reached.
  if (prefs.readInt(prefkey::Diamond) >= kShieldPrice) {
    // A running shield is neither charged for again nor extended.
    if (shieldON) return;
    showDiamonds(Wallet::add(prefs, prefkey::Diamond, -kShieldPrice));
    shieldON = true;
    setShown(shieldEffect, true);
    play(shieldSound, &EffectsAudio::Shields);
    setShieldButtonLive(false);
    return;
  }
  if (!online()) {
    Log::info(" No Internet Connection");
    return;
  }
  if (countDiamond < kDiamondOffers) {
    Log::info(" Internet Connection");
    popupscript->RefillHealthShowPopup();
    ++countDiamond;
    Log::info("{}", countDiamond);
    if (countDiamond < kDiamondOffers) return;
  }
  // Reached by the last offer and by every press after it. From then on shieldTimer() decides in
  // each frame whether the button works.
  Shieldbool = false;
}

void BallController::SheildAD() { Wallet::add(world().prefs(), prefkey::Diamond, 5); }

void BallController::shieldTimer() {
  if (shieldON) {
    shieldTime -= world().time().deltaTime();
    // The shield ends when the whole seconds reach 0, so at 1.0 it still holds and at 0.99 it is
    // gone. The remainder by 60 also limits kShieldClock: a start value such as 60.5 would read as
    // 0 seconds in the first frame and end the shield at once.
    const int s = static_cast<int>(std::fmod(shieldTime, 60.0f));
    if (Log::writes(LogLevel::Info)) {
      std::array<char, 16> line{};
      const auto written = fmt::format_to_n(line.data(), line.size(), "{}", s);
      // format_to_n reports the full length the text needs, even when it was cut to fit, so the
      // smaller of the two sizes keeps the view inside the buffer.
      Log::write(LogLevel::Info, std::string_view(line.data(), std::min(written.size, line.size())));
    }
    if (s <= 0) {
      setShown(shieldEffect, false);
      shieldTime = kShieldClock;
      shieldON = false;
      setShieldButtonLive(true);
    }
  }
  // Runs after the expiry code, so once Shieldbool is false the balance has the last word on the
  // button: 2 diamonds enable it, 1 disables it.
  if (!Shieldbool) setShieldButtonLive(world().prefs().readInt(prefkey::Diamond) > 1);
}

// ---------------------------------------------------------------- pause and skins

void BallController::PauseButtonPressed() {
  // Only records the pause; update() turns it into a time scale of 0 on its next run. Pressing
  // again sets the same state, so a loss of focus followed by an app pause does no harm.
  paused = true;
  setShown(pauseMenu, true);
  setShown(pauseUI, false);
}

void BallController::onAppPause(bool appPaused) {
  if (appPaused) pauseInBackground();
}

void BallController::onAppFocus(bool focused) {
  if (!focused) pauseInBackground();
}

void BallController::pauseInBackground() {
  // As a phone game does: the level waits behind the pause menu until the player resumes. A
  // level already won or lost has no pause.
  if (healthOver || gameOverShown_ || startCounting) return;
  PauseButtonPressed();
}

void BallController::ResumeBtn_Pressed() {
  paused = false;
  setShown(pauseMenu, false);
  setShown(pauseUI, true);
}

void BallController::setSkin(const std::string& material) {
  if (MeshRenderer* r = renderer.get()) r->setMaterial(material);
}

// Used when a skin is picked in play: besides the material it clears SkinChange::isOpen, which
// start() leaves alone by calling setSkin() directly.
void BallController::applySkin(const std::string& material) {
  setSkin(material);
  SkinChange::isOpen = false;
}

void BallController::setBallColor(const glm::vec4& color) {
  if (MeshRenderer* r = ren.get()) r->setColor("_Color", color);
}

void BallController::setVelocity(const glm::vec3& v) {
  if (RigidBody* body = ball.get()) body->setVelocity(v);
}

// ---------------------------------------------------------------- description

void BallController::describe(Describer<BallController>& d) {
  // The chain order counts for required(), which applies to the field named just before it,
  // yCamera. Run-time state such as health, deathTime and the direction flags is left out, so it
  // can't be set by name through this description.
  d.field("ballSpeed", &BallController::ballSpeed)
      .field("yCamera", &BallController::yCamera)
      .required()
      .field("pauseMenu", &BallController::pauseMenu)
      .field("pauseUI", &BallController::pauseUI)
      .field("scoreText", &BallController::scoreText)
      .field("materials", &BallController::materials)
      .field("defalt", &BallController::defalt)
      .field("ball1", &BallController::ball1)
      .field("ball2", &BallController::ball2)
      .field("ball3", &BallController::ball3)
      .field("ball4", &BallController::ball4)
      .field("ball5", &BallController::ball5)
      .field("ball6", &BallController::ball6)
      .field("firstTimeLevelName", &BallController::firstTimeLevelName)
      .field("nextLevel", &BallController::nextLevel)
      .field("h1", &BallController::h1)
      .field("h2", &BallController::h2)
      .field("h3", &BallController::h3)
      .field("h4", &BallController::h4)
      .field("ballBreak", &BallController::ballBreak)
      .field("ballPlayer", &BallController::ballPlayer)
      .field("trapsound", &BallController::trapsound)
      .field("crackSound", &BallController::crackSound)
      .field("shieldSound", &BallController::shieldSound)
      .field("lightningSound", &BallController::lightningSound)
      .field("flatBlastSound", &BallController::flatBlastSound)
      .field("fireBlastSound", &BallController::fireBlastSound)
      .field("levelCompSound", &BallController::levelCompSound)
      .field("diamondCollectible", &BallController::diamondCollectible)
      .field("hammerEffect", &BallController::hammerEffect)
      .field("spearEffect", &BallController::spearEffect)
      .field("sawbladeEffect", &BallController::sawbladeEffect)
      .field("CuttingEffect", &BallController::CuttingEffect)
      .field("axeEffect", &BallController::axeEffect)
      .field("eatersEffect", &BallController::eatersEffect)
      .field("electricEffect", &BallController::electricEffect)
      .field("splash", &BallController::splash)
      .field("gameOver", &BallController::gameOver)
      .field("SkipLevel", &BallController::SkipLevel)
      .field("LevelComplete", &BallController::LevelComplete)
      .field("fade", &BallController::fade)
      .field("loadingText", &BallController::loadingText)
      .field("shieldEffect", &BallController::shieldEffect)
      .field("shieldBtn", &BallController::shieldBtn)
      .operation("UpButtonStay", &BallController::UpButtonStay)
      .operation("UpButtonEscape", &BallController::UpButtonEscape)
      .operation("DownButtonStay", &BallController::DownButtonStay)
      .operation("DownButtonEscape", &BallController::DownButtonEscape)
      .operation("LeftButtonStay", &BallController::LeftButtonStay)
      .operation("LeftButtonEscape", &BallController::LeftButtonEscape)
      .operation("RightButtonStay", &BallController::RightButtonStay)
      .operation("RightButtonEscape", &BallController::RightButtonEscape)
      .operation("PauseButtonPressed", &BallController::PauseButtonPressed)
      .operation("ResumeBtn_Pressed", &BallController::ResumeBtn_Pressed)
      .operation("ContinueBtn", &BallController::ContinueBtn)
      .operation("Skin1", &BallController::Skin1)
      .operation("Skin2", &BallController::Skin2)
      .operation("Skin3", &BallController::Skin3)
      .operation("Skin4", &BallController::Skin4)
      .operation("Skin5", &BallController::Skin5)
      .operation("Skin6", &BallController::Skin6)
      .operation("NextLevel", &BallController::NextLevel)
      .operation("Retry", &BallController::Retry)
      .operation("Restart", &BallController::Restart)
      .operation("MainMenu", &BallController::MainMenu)
      .operation("popUpBattery", &BallController::popUpBattery)
      .operation("Shield", &BallController::Shield)
      .operation("SheildAD", &BallController::SheildAD)
      .operation("ballDestroy", &BallController::ballDestroy)
      .operation("LevelWin", &BallController::LevelWin)
      .operation("delayGameOver", &BallController::delayGameOver)
      .operation("vibrate", &BallController::vibrate);
}

}  // namespace zq
