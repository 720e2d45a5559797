#pragma once
// The service layer's settings made with the content (content/config/services.json): the A/B
// tests of the scene, the attribution service's API key and the default privacy page.
//
//   {"abTests": [...], "attributionApiKey": "", "privacyAddress": "https://..."}
//
// The API key is a secret of the release build: it is checked, handed to the attribution
// provider and never written to a log. An empty key leaves the attribution service unkeyed.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "services/ABTestingConfig.h"

class ServicesConfig {
 public:
  static constexpr const char* kFile = "services.json";

  std::vector<ABTestingConfig> abTests;
  std::string attributionApiKey;
  std::string privacyAddress;

  // Nothing, and what is wrong (file and field), when the file cannot be used.
  static std::optional<ServicesConfig> Load(const std::string& path, std::string& error);
  static std::optional<ServicesConfig> FromJson(const platform::Json& json, std::string& error);
  // Empty, or 32 upper-case letters and digits.
  static bool IsValidAttributionKey(const std::string& key);

  // Hands the key to the attribution provider and the address to the consent popup.
  void Apply() const;
};
