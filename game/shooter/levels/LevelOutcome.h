// What the target level being played came to. The first outcome stands: a won level no
// longer fails when its countdown ends or the gun runs dry, and a failed one can no longer be
// won. The outcome belongs to the scene: a reload (retry) or any other scene starts open.
//
// Whatever ends a level (the last target, the countdown, a gun running dry) claims the
// outcome first and goes on with its sequence only when the claim succeeds.
#pragma once

namespace zq {
class World;
}

namespace zq::Strikeframe {

class LevelOutcome {
 public:
  enum class Result { Open, Won, Failed };

  /// The world's outcome, created on first use.
  static LevelOutcome& of(World& world);

  Result result() const;
  bool won() const { return result() == Result::Won; }
  bool failed() const { return result() == Result::Failed; }
  /// Decides the level; false, and nothing changes, when it was decided already.
  bool claimWin() { return claim(Result::Won); }
  bool claimFail() { return claim(Result::Failed); }
  /// The finished or failed panel went up (what the headless summary reports as won or failed).
  void panelShown();
  bool resultPanelShown() const;

  explicit LevelOutcome(World& world) : world_(world) {}

 private:
  bool claim(Result r);
  bool current() const;

  World& world_;
  Result result_ = Result::Open;
  bool panelShown_ = false;
  int sceneLoad_ = -1;  // the scene change the outcome belongs to
};

}  // namespace zq::Strikeframe
