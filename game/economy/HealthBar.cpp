/*
 * Drives a slider from a health count that all bars share. Damage is taken from that shared count
 * and shown on the slider of the bar that was called, not on the others.
 */
#include "game/economy/HealthBar.h"

#include "engine/log/Log.h"
#include "engine/ui/Slider.h"

namespace zq {

int HealthBar::maxHealth = 100;
int HealthBar::currentHealth = 100;

// Refills the count for every bar, since it is shared; the slider is not moved here.
void HealthBar::start() { currentHealth = maxHealth; }

void HealthBar::SetMaxHealth(int health) {
  if (Slider* s = slider.get()) {
    s->maxValue = static_cast<float>(health);
    s->setValue(static_cast<float>(health));
  }
}

void HealthBar::SetHealth(int health) {
  if (Slider* s = slider.get()) s->setValue(static_cast<float>(health));
}

void HealthBar::TakeDamaging(int damage) {
  // Subtracts from the shared count, not from the slider's value: 100 less 30 sets the slider to
  // 70.
  currentHealth -= damage;
  Slider* s = slider.get();
  Log::info("{} {} damage occuring", currentHealth, s ? s->value() : 0.0f);
  if (s) s->setValue(static_cast<float>(currentHealth));
}

void HealthBar::describe(Describer<HealthBar>& d) {
  d.field("slider", &HealthBar::slider)
      .operation("SetMaxHealth", &HealthBar::SetMaxHealth)
      .operation("SetHealth", &HealthBar::SetHealth)
      .operation("TakeDamaging", &HealthBar::TakeDamaging);
}

}  // namespace zq
