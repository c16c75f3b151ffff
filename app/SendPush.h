// zarnquill --send-push MESSAGE: drops one push message into the save folder's inbox, where a
// running game (or the next one) picks it up.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace zq {

/// Writes `message` (JSON, docs/services.md) into the inbox of the save folder chosen from
/// `saveDirOption` as the game would; {"push": FILE} or {"error": ...}.
nlohmann::ordered_json sendPush(const std::string& saveDirOption, const std::string& message);

}  // namespace zq
