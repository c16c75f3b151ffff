// Logs the level id the level list last selected, as it stood when this manager was made.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"

namespace zq {

class LevelManager : public Component {
 public:
  LevelManager() : levelCount_(GameManager::LevelCount) {}

  void LevelManage();

  static void describe(Describer<LevelManager>& d) { d.operation("LevelManage", &LevelManager::LevelManage); }

 private:
  int levelCount_;
};

}  // namespace zq
