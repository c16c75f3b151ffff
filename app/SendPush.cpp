/*
 * Chooses the save folder, passes the message to PushService for its inbox, and returns either
 * what was written or an error object, so a caller checks the keys.
 */
#include "app/SendPush.h"

#include "engine/online/PushService.h"
#include "engine/prefs/PreferenceStore.h"

namespace zq {

nlohmann::ordered_json sendPush(const std::string& saveDirOption, const std::string& message) {
  const std::string folder = PreferenceStore::chooseSaveFolder(saveDirOption);
  if (folder.empty()) return {{"error", "no save folder: give --save-dir or set $ZQ_SAVE_DIR"}};
  std::string written, error;
  if (!PushService::sendToInbox(folder, message, written, error)) return {{"error", "push message not sent: " + error}};
  return {{"push", written}};
}

}  // namespace zq
