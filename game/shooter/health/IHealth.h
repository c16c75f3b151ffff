// What can be hurt in the shooter: the player, dummies, anything a shot, a blast or a fall
// reaches. A component implements it next to Component; hitters find it with
// getComponent<IHealth>() on the root of what they hit.
#pragma once

namespace zq::Strikeframe {

class IHealth {
 public:
  virtual ~IHealth() = default;

  virtual void TakeDamage(int damage) = 0;
  virtual bool IsAlive() const = 0;
  virtual int Health() const = 0;
  virtual void Health(int value) = 0;
  virtual int MaxHealth() const = 0;
  virtual void MaxHealth(int value) = 0;
};

}  // namespace zq::Strikeframe
