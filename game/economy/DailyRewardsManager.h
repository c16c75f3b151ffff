// The daily card reward of the home menu. Once per local calendar day the player turns one of
// the face-down cards: it shows a coin amount drawn from the reward table ("RewardData"), and
// the claim button adds it to "Diamond" (twice after the doubling advert) while coins fly to
// the wallet. "LastRewardTime" keeps the day of the year of the last claim.
#pragma once

#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Routine.h"
#include "game/economy/DailyReward.h"

namespace zq {

class Button;
class DailyRewardUI;
class Image;
class Text;

class DailyRewardsManager : public Component {
 public:
  /// The first manager that woke while there was none.
  static Ref<DailyRewardsManager> instance;

  /// Configured rewards; the first is the one given.
  std::vector<DailyReward> dailyRewards;
  /// 1 when a card may be turned today.
  int availableReward = 0;
  DailyReward currReward;
  Ref<Text> dueTime;
  std::vector<Ref<DailyRewardUI>> randButtons;
  std::vector<int> coinAmounts;
  std::vector<int> hintAmounts;
  /// The reward table as stored.
  std::string rewardData;
  Ref<SceneObject> claimBtn, adBtn;
  /// Shown exactly when nothing is available.
  Ref<SceneObject> dueTimeBg;
  Ref<Text> infoText;
  Ref<Text> DeltaCoinsText;
  Ref<Image> DeltaIcon;
  /// The face of a turned card.
  std::string iOverrideQuesMark;
  Ref<Button> backBtn;
  Ref<SceneObject> DailyRewardsPopup, InfoTxtGameObj, UiContainer;
  bool is_Initialized = false;
  /// Applied to the next claim (2 after the doubling advert).
  int multiplier = 1;
  Ref<SceneObject> x2Button;
  TemplateRef coinTemplate;
  TemplateRef hintTemplate;
  Ref<SceneObject> startPoint, endPointCoin, endPointHint;
  glm::vec2 endPoint{0.0f};

  void awake() override;
  void start() override;
  void update() override;

  /// Turns card `index` when a reward is available, then opens the claim popup after 3 s.
  void ClaimPrize(int index);
  /// Pays the turned card, once.
  void OnClaimClicked();
  /// The doubling advert was watched.
  void DoubleDiamonds();
  void CheckRewards();
  void CheckFun();
  void ActivateDueTimer();
  void UpdateButtons();
  void Initialize() { is_Initialized = true; }
  /// Developer: forgets the last claim.
  void Reset();

  /// A card was turned and its reward not yet claimed.
  bool claimPending() const { return claimPending_; }

  static void describe(Describer<DailyRewardsManager>& d);

 private:
  void loadTable();
  void setCardsInteractable();
  void flyRewards(bool coins, float rate);
  Routine showResult();
  Routine hideAfterClaim();
  Routine refreshLabels(bool coins);
  Routine spawnItems(TemplateRef item, float rate);
  Routine flyItem(Ref<SceneObject> item);

  bool claimPending_ = false;
  int checkedDay_ = 0;  // day of the year of the last availability check
};

}  // namespace zq
