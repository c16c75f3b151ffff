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

/// IHealth over a component's own `health` and `maxHealth` fields: damage subtracts without
/// bound, and the holder is alive while its health is above 0.
template <class Self>
class HealthFields : public IHealth {
 public:
  void TakeDamage(int damage) override { self().health -= damage; }
  bool IsAlive() const override { return self().health > 0; }
  int Health() const override { return self().health; }
  void Health(int value) override { self().health = value; }
  int MaxHealth() const override { return self().maxHealth; }
  void MaxHealth(int value) override { self().maxHealth = value; }

 private:
  Self& self() { return static_cast<Self&>(*this); }
  const Self& self() const { return static_cast<const Self&>(*this); }
};

}  // namespace zq::Strikeframe
