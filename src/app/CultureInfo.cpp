#include "app/CultureInfo.h"

#include "platform/core/Engine.h"
#include "platform/device/SystemLanguage.h"
#include "platform/setup/DeviceServices.h"

const std::vector<CultureInfo>& CultureInfo::GetSpecificCultures() {
  static const std::vector<CultureInfo> cultures = {
      {"zh-CN", "Chinese (Simplified, China)", ".", ","},
      {"zh-TW", "Chinese (Traditional, Taiwan)", ".", ","},
      {"de-DE", "German (Germany)", ",", "."},
      {"en-US", "English (United States)", ".", ","},
      {"en-GB", "English (United Kingdom)", ".", ","},
      {"es-MX", "Spanish (Mexico)", ".", ","},
      {"es-ES", "Spanish (Spain)", ",", "."},
      {"fr-FR", "French (France)", ",", "\u202f"},
      {"it-IT", "Italian (Italy)", ",", "."},
      {"ja-JP", "Japanese (Japan)", ".", ","},
      {"ko-KR", "Korean (Korea)", ".", ","},
      {"pt-BR", "Portuguese (Brazil)", ",", "."},
      {"ru-RU", "Russian (Russia)", ",", "\u00a0"},
  };
  return cultures;
}

const CultureInfo* CultureInfo::FindByEnglishName(const std::string& languageName) {
  for (const CultureInfo& culture : GetSpecificCultures()) {
    if (culture.englishName.find(languageName) != std::string::npos) return &culture;
  }
  return nullptr;
}

std::string CultureInfo::SystemLanguageName() {
  // The device's own language, not the one the texts are shown in: a French phone writes
  // "1,23K" even though the game has no French texts.
  const auto* devices = platform::Engine::Find<platform::DeviceServices>();
  return devices ? devices->systemLanguage : platform::SystemLanguage::Unknown;
}
