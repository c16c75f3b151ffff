// Every key the game reads or writes in the preference store. Game code names keys through this
// header only, never as string literals of its own.
//
// Next to each boolean key stands its "on" value (<Key>On): 1 for most flags and every PrefFlags
// flag, 3 for the settings toggles and the gun-ownership and first-run marks of the gun
// selection. Any other value, absent included, is off. Where a reader passes a default other
// than 0 for an absent key, <Key>Default names it; the store itself returns whatever the reader
// passes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zq::prefkey {

using Key = std::string_view;

// --- First launch, scene hand-over and one-time notices ---------------------------------------

inline constexpr Key FirstTime = "FirstTime";  // int
inline constexpr std::int32_t FirstTimeOn = 1;
inline constexpr Key GameOpen = "GameOpen";                  // int: launch count
inline constexpr Key FirstTimeQuality = "FirstTimeQuality";  // int
inline constexpr std::int32_t FirstTimeQualityOn = 1;
inline constexpr Key GameQuality = "GameQuality";  // int: 1 low, 2 high, 0 not chosen
inline constexpr Key SceneToLoad = "SceneToLoad";  // text: scene a fade or loader opens next
inline constexpr Key NextLevel = "NextLevel";      // text: course scene after the current one
inline constexpr Key TutorialCompleted = "TutorialCompleted";  // int
inline constexpr std::int32_t TutorialCompletedOn = 1;
inline constexpr Key TutorialAlreadyShown = "TutorialAlreadyShown";  // PrefFlags flag
inline constexpr std::int32_t TutorialAlreadyShownOn = 1;
inline constexpr Key DialogueAlreadyShown = "DialogueAlreadyShown";  // PrefFlags flag
inline constexpr std::int32_t DialogueAlreadyShownOn = 1;
/// Default key of the terms popup; each popup instance may set its own in the scene.
inline constexpr Key policy = "policy";  // int
inline constexpr std::int32_t policyOn = 1;
inline constexpr Key RateUsSubmit = "RateUsSubmit";  // int
inline constexpr std::int32_t RateUsSubmitOn = 1;

// --- Level progress, level-list scheme ----------------------------------------------------------

inline constexpr Key LevelID = "LevelID";            // int: zero-based level being played
inline constexpr Key LevelNum = "LevelNum";          // int: levels below it are open
inline constexpr Key PassedLevels = "PassedLevels";  // int
inline constexpr Key gameoverPan = "gameoverPan";    // int: game-overs in a row
/// Which game the level-list play scene opens (PlayMode): 1 the target levels, else the ball levels.
inline constexpr Key PlayMode = "PlayMode";  // int

// --- Level progress, course-scene scheme --------------------------------------------------------

inline constexpr Key LevelPassed = "LevelPassed";      // int: highest level opened by a finish
inline constexpr Key ActiveChapter = "ActiveChapter";  // int: chapter panel 1-4
inline constexpr Key FinishReached = "FinishReached";  // int
inline constexpr std::int32_t FinishReachedOn = 1;

// --- Level progress, lock schemes with no writer ------------------------------------------------

inline constexpr Key levelReached = "levelReached";  // int
inline constexpr std::int32_t levelReachedDefault = 1;
/// "level1Status" ... "level9Status" (text).
inline std::string levelStatus(int level) { return "level" + std::to_string(level) + "Status"; }
inline constexpr std::string_view levelStatusUnlock = "unlock";  // the value that marks a level passed
inline constexpr Key level = "level";                            // int: highest open level 1-10

// --- Statistics ---------------------------------------------------------------------------------

inline constexpr Key TotalPassed = "TotalPassed";          // int
inline constexpr Key TotalFailed = "TotalFailed";          // int
inline constexpr Key TotalCollisions = "TotalCollisions";  // int
inline constexpr Key LevelXP = "LevelXP";                  // int
inline constexpr Key Coins = "Coins";                      // int: shooter earnings

// --- Course run state of the ball mode ----------------------------------------------------------

inline constexpr Key ResXPos = "ResXPos";            // float: respawn position, world units
inline constexpr Key ResYPos = "ResYPos";            // float
inline constexpr Key ResZPos = "ResZPos";            // float
inline constexpr Key AngleToSpawn = "AngleToSpawn";  // int: camera pivot yaw on respawn, degrees
inline constexpr Key CamAngle = "CamAngle";          // int: camera yaw, degrees, every frame
inline constexpr Key ChangeCamera = "ChangeCamera";  // int: 1 requests a yaw snap
inline constexpr std::int32_t ChangeCameraOn = 1;
inline constexpr Key ReSpawnAngle = "ReSpawnAngle";  // int: yaw for that snap, degrees
inline constexpr Key PointToAngle = "PointToAngle";  // float: auto-rotate look angle
inline constexpr Key ResetObject = "ResetObject";    // int: course objects return to start
inline constexpr std::int32_t ResetObjectOn = 1;
inline constexpr Key Battery = "Battery";  // int: health the battery reward gives back
inline constexpr Key healthPopped = "healthPopped";  // int
inline constexpr std::int32_t healthPoppedOn = 1;
inline constexpr Key shieldPopped = "shieldPopped";  // int: reset to 0 at level start
inline constexpr Key playWater = "playWater";        // int: 1 asks for a splash sound
inline constexpr std::int32_t playWaterOn = 1;
/// "ft" + scene name (int): the course scene of that name was started once.
inline std::string ft(std::string_view sceneName) { return std::string("ft").append(sceneName); }
inline constexpr std::int32_t ftOn = 1;
/// Default key of a diamond pickup; each pickup may set its own in the scene.
inline constexpr Key Diamond1 = "Diamond1";  // int: 1 once collected
inline constexpr std::int32_t DiamondPickupOn = 1;
inline constexpr Key InputOpt = "InputOpt";  // int: 1 buttons, 2 joystick
inline constexpr Key InvertTheControls = "InvertTheControls";  // int
inline constexpr std::int32_t InvertTheControlsOn = 1;

// --- Wallet, shop and ball skins ----------------------------------------------------------------

inline constexpr Key Diamond = "Diamond";            // int: main diamond wallet
inline constexpr Key TotalDiamond = "TotalDiamond";  // int: course-scene diamond counter
/// A shop entry's key is its ball name, set in the scene (int: 1 once bought).
inline constexpr std::int32_t ShopBallOn = 1;
inline constexpr Key SelectedBall = "SelectedBall";  // int: 0 default, 1-4 shop balls
inline constexpr Key Ball_mat = "Ball_mat";          // int: skin material index
inline constexpr std::int32_t Ball_matDefaultSkin = 100;
inline constexpr Key Last_Txt = "Last_Txt";            // int
inline constexpr Key ActivatedGame = "ActivatedGame";  // int
inline constexpr std::int32_t ActivatedGameOn = 1;
/// "Material" + skin number (int: 1 once bought).
inline std::string Material(int skin) { return "Material" + std::to_string(skin); }
inline constexpr std::int32_t MaterialOn = 1;
inline constexpr Key TRY_ONCE = "TRY_ONCE";  // int: a skin is lent
inline constexpr std::int32_t TRY_ONCEOn = 1;

// --- Timers and timed rewards -------------------------------------------------------------------

inline constexpr Key LastChestOpen = "LastChestOpen";  // text: tick stamp
inline constexpr Key LastEnergyBar = "LastEnergyBar";  // text: tick stamp
inline constexpr Key LastSpinOpen = "LastSpinOpen";    // text: tick stamp
inline constexpr Key Spin = "Spin";                    // int: 1 a free spin is ready
inline constexpr std::int32_t SpinOn = 1;
inline constexpr std::int32_t SpinDefault = 1;  // the reader tests for the key first
inline constexpr Key CountBattery = "CountBattery";  // int
inline constexpr std::int32_t CountBatteryOn = 1;
inline constexpr Key DiamondsCheck = "DiamondsCheck";  // int
inline constexpr std::int32_t DiamondsCheckOn = 1;
inline constexpr Key HealthBar = "HealthBar";            // float: energy, 100 full
inline constexpr Key LastRewardTime = "LastRewardTime";  // int: day of year; tested for presence
inline constexpr Key RewardData = "RewardData";          // text: reward table as JSON
inline constexpr Key DateOfExit = "DateOfExit";          // int
inline constexpr Key TotalDays = "TotalDays";            // int
inline constexpr Key ConsistentDays = "ConsistentDays";  // int
inline constexpr Key DayValue = "DayValue";              // int

// --- Settings and sound -------------------------------------------------------------------------

inline constexpr Key GameVolume = "GameVolume";  // float: master volume 0-1
inline constexpr Key AmbientSound = "AmbientSound";  // int toggle
inline constexpr std::int32_t AmbientSoundOn = 3;
inline constexpr Key Shaft = "Shaft";  // int toggle
inline constexpr std::int32_t ShaftOn = 3;
inline constexpr Key colorGrading = "colorGrading";  // int toggle
inline constexpr std::int32_t colorGradingOn = 3;
inline constexpr Key ShowFPS = "ShowFPS";  // int toggle
inline constexpr std::int32_t ShowFPSOn = 3;
inline constexpr Key Bloom = "Bloom";  // int toggle
inline constexpr std::int32_t BloomOn = 3;
inline constexpr Key vSync = "vSync";  // int toggle
inline constexpr std::int32_t vSyncOn = 3;
inline constexpr Key Quality = "Quality";                // int: dropdown index
inline constexpr Key Resolution = "Resolution";          // int: dropdown index
inline constexpr Key AntiAliasing = "AntiAliasing";      // int: dropdown index
inline constexpr Key TextureSampler = "TextureSampler";  // int: dropdown index

// --- Adverts and services -----------------------------------------------------------------------

inline constexpr Key RewardedAd = "RewardedAd";  // int: 0 asks for a rewarded advert
inline constexpr std::int32_t RewardedAdOn = 1;
inline constexpr Key InterstitialAdCount = "InterstitialAdCount";  // int
inline constexpr Key RewardedCount = "RewardedCount";              // int
inline constexpr Key IsToGet_10_Clicked = "IsToGet_10_Clicked";    // int
inline constexpr std::int32_t IsToGet_10_ClickedOn = 1;
inline constexpr Key IsToGet_LevelReward_Clicked = "IsToGet_LevelReward_Clicked";  // int
inline constexpr std::int32_t IsToGet_LevelReward_ClickedOn = 1;

// --- Shooter mode and gun selection -------------------------------------------------------------

inline constexpr Key CarID = "CarID";  // int: selected gun; 14 the special gun
inline constexpr Key CarHD = "CarHD";  // int: entry of the special gun list
/// "Car" + gun index (int: 3 marks the gun as owned).
inline std::string Car(int gun) { return "Car" + std::to_string(gun); }
inline constexpr Key Car0 = "Car0";
inline constexpr std::int32_t CarOn = 3;
inline constexpr Key FirstRun = "FirstRun";  // int
inline constexpr std::int32_t FirstRunOn = 3;
/// Per-gun upgrade, colour and attachment choices (int).
inline std::string Engine(int gun) { return "Engine" + std::to_string(gun); }
inline std::string Speed(int gun) { return "Speed" + std::to_string(gun); }
inline std::string Brake(int gun) { return "Brake" + std::to_string(gun); }
inline std::string CarColor(int gun) { return "CarColor" + std::to_string(gun); }
/// Gun index + "RoofID" (int).
inline std::string RoofID(int gun) { return std::to_string(gun) + "RoofID"; }
/// "Level2GetGun" ... "Level10GetGun" (PrefFlags flag): the new-gun dialogue of level N was shown.
inline std::string LevelGetGun(int level) { return "Level" + std::to_string(level) + "GetGun"; }
inline constexpr std::int32_t LevelGetGunOn = 1;
// The gun shop's money key is set in the scene (int).
inline constexpr Key ControlType = "ControlType";  // int: 0 wheel, 1 arrow keys, 3 neither

}  // namespace zq::prefkey
