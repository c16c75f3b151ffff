/*
 * Enters the economy's component types in the global registry, each under a string equal to its
 * class name. The shared bases EnergyBar and FrameCountdown are left out; only the classes derived
 * from them are entered.
 */
#include "game/economy/RegisterEconomy.h"

#include "engine/core/TypeRegistry.h"
#include "game/economy/BallSkin.h"
#include "game/economy/Chest.h"
#include "game/economy/CoinAnimation.h"
#include "game/economy/Customize_Ball.h"
#include "game/economy/Customize_UI.h"
#include "game/economy/DailyRewardUI.h"
#include "game/economy/DailyRewardsManager.h"
#include "game/economy/EnergyBar.h"
#include "game/economy/EnergyTimer.h"
#include "game/economy/FortuneWheelManager.h"
#include "game/economy/FrameCountdown.h"
#include "game/economy/HealthBar.h"
#include "game/economy/SkinChange.h"
#include "game/economy/shopScript.h"
#include "game/economy/shopmanager.h"
#include "game/economy/showDiamond.h"

namespace zq {

// Must run before anything looks one of these names up in the registry. A new economy component
// needs its header included above and a line here; renaming a class leaves its string as it was,
// so the two can be changed separately.
void registerEconomyComponents() {
  ComponentRegistry& r = ComponentRegistry::global();
  r.add<shopmanager>("shopmanager");
  r.add<shopScript>("shopScript");
  r.add<showDiamond>("showDiamond");
  r.add<Customize_Ball>("Customize_Ball");
  r.add<Customize_UI>("Customize_UI");
  r.add<BallSkin>("BallSkin");
  r.add<SkinChange>("SkinChange");
  r.add<FortuneWheelManager>("FortuneWheelManager");
  r.add<Chest>("Chest");
  r.add<EnergyTimer>("EnergyTimer");
  r.add<U1>("U1");
  r.add<U2>("U2");
  r.add<HealthBar>("HealthBar");
  r.add<CountDownBattery>("CountDownBattery");
  r.add<CountDownTimer>("CountDownTimer");
  r.add<DailyRewardUI>("DailyRewardUI");
  r.add<DailyRewardsManager>("DailyRewardsManager");
  r.add<CoinAnimation>("CoinAnimation");
}

}  // namespace zq
