// The terms-and-policy alert of the home menu: raised at start until the player has answered
// it once ("policy" = 1). Button 0 opens the policy page, button 1 accepts.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class TermsAndServicesPopup : public Component {
 public:
  /// The policy page's address (set in the scene).
  std::string url;
  std::string policykey = "policy";

  void start() override;
  /// The player's answer to the terms alert (button index; the back key gives 2).
  void OnAlertCompleteHandler(int buttonIndex);

  static void describe(Describer<TermsAndServicesPopup>& d);
};

}  // namespace zq
