/*
 * Walks the objects of a scene once and collects a LoadError for each economy setting that breaks
 * a rule. One checker serves the whole pass: it notes the path of the object at hand, tests the
 * economy components found on it, and appends failures to the caller's list. Nothing is changed or
 * stopped by a failure, so one object can give several errors and one run shows them together.
 */
#include "game/economy/EconomyContentCheck.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/economy/Chest.h"
#include "game/economy/CoinAnimation.h"
#include "game/economy/Customize_Ball.h"
#include "game/economy/EnergyTimer.h"
#include "game/economy/FortuneWheelManager.h"
#include "game/economy/FrameCountdown.h"
#include "game/economy/shopmanager.h"

namespace zq {
namespace {

// Holds references to the file name and the result list, so both must outlive it. path_ is state
// shared with report(), which is why object() sets it before any test.
class Checker {
 public:
  Checker(const std::string& file, std::vector<LoadError>& out) : file_(file), out_(out) {}

  void object(const SceneObject& o) {
    path_ = o.path();
    if (const auto* c = o.getComponent<Customize_Ball>()) {
      atLeast(c->BuyAmount, 0, "Customize_Ball.BuyAmount", "a negative price");
      for (const char* child : {"Lock", "Icon", "BuyAmount"}) {
        if (!o.findChild(child)) report("Customize_Ball", std::string("the skin entry has no child named ") + child);
      }
    }
    if (const auto* c = o.getComponent<FortuneWheelManager>()) {
      // A price of 0 passes, so a free turn is allowed; -1 is reported.
      atLeast(c->TurnCost, 0, "FortuneWheelManager.TurnCost", "a negative price");
      positive(c->MstoWait, "FortuneWheelManager.MstoWait");
    }
    if (const auto* c = o.getComponent<EnergyTimer>()) positive(c->msToWait, "EnergyTimer.msToWait");
    if (const auto* c = o.getComponent<Chest>()) positive(c->msToWait, "Chest.msToWait");
    if (const auto* c = o.getComponent<CountDownBattery>()) positive(c->timecount, "CountDownBattery.timecount");
    if (const auto* c = o.getComponent<CountDownTimer>()) positive(c->timecount, "CountDownTimer.timecount");
    if (const auto* c = o.getComponent<CoinAnimation>()) {
      // Equal bounds pass and give a fixed flight time. A minimum of 3 with a maximum of 2 is
      // reported as running from 3.000000 down to 2.000000 s.
      if (c->minAnimDuration > c->maxAnimDuration) {
        report("CoinAnimation.minAnimDuration", "the flight time runs from " + std::to_string(c->minAnimDuration) +
                                                    " down to " + std::to_string(c->maxAnimDuration) + " s");
      }
      // Together with the order test above, a positive minimum means the maximum is positive too,
      // so only the minimum is tested here.
      positive(c->minAnimDuration, "CoinAnimation.minAnimDuration");
    }
    if (const auto* c = o.getComponent<shopmanager>(); c && c->ballName.empty()) {
      report("shopmanager.ballName", "no key to record the purchase in");
    }
  }

 private:
  void report(const std::string& field, std::string message) {
    out_.push_back(LoadError{file_, path_, field, std::move(message)});
  }
  void atLeast(int value, int least, const char* field, const char* what) {
    if (value < least) report(field, std::string(what) + " (" + std::to_string(value) + ")");
  }
  void positive(float value, const char* field) {
    // Written as a negated comparison so that NaN, for which every ordering test is false, is
    // reported along with 0 and negative waits.
    if (!(value > 0.0f)) report(field, "a wait of " + std::to_string(value) + ", not above 0");
  }

  const std::string& file_;
  std::vector<LoadError>& out_;
  std::string path_;
};

}  // namespace

std::vector<LoadError> economyContentProblems(const Scene& scene, const std::string& file) {
  std::vector<LoadError> problems;
  Checker check(file, problems);
  for (const auto& object : scene.objects()) check.object(*object);
  return problems;
}

}  // namespace zq
