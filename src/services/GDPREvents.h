#pragma once
// The analytics events of the data-protection consent popup.
#include <string>

#include "services/CONSENT_TYPE.h"

class GDPREvents {
 public:
  // "GDPR popup show" with "custom" and "location".
  static void GDPRPopupShow(bool isCustom, const std::string& location);
  // "GDPR popup consent" with "consent", "custom" and "location".
  static void GDPRStatusChanged(CONSENT_TYPE type, bool isCustom, const std::string& location);
};
