// The device's language from the locale settings: the language part of the locale that writes
// numbers, named as the device's list names it.
#include "platform/device/SystemLanguage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::SystemLanguage;

TEST(SystemLanguage, IsTheLanguagePartOfTheLocale) {
  const std::pair<const char*, const char*> cases[] = {
      {"fr_FR.UTF-8", "French"},  {"fr_CA", "French"},      {"es_ES.UTF-8", "Spanish"},
      {"es_MX", "Spanish"},       {"de_DE@euro", "German"}, {"pt_BR.utf8", "Portuguese"},
      {"zh_CN.UTF-8", "Chinese"}, {"zh-Hans", "Chinese"},   {"en_US.UTF-8", "English"},
      {"en", "English"},          {"RU_ru", "Russian"},     {"ja_JP.eucJP", "Japanese"},
      {"nl_NL", "Dutch"},         {"C", "Unknown"},         {"C.UTF-8", "Unknown"},
      {"POSIX", "Unknown"},       {"", "Unknown"},          {"xx_YY", "Unknown"},
      {"french", "Unknown"},      {"f", "Unknown"},
  };
  for (const auto& [locale, language] : cases) {
    SCOPED_TRACE(locale);
    EXPECT_EQ(SystemLanguage::FromLocale(locale), language);
  }
}

TEST(SystemLanguage, TheSettingThatWritesNumbersDecides) {
  struct Case {
    const char* lcAll;
    const char* lcNumeric;
    const char* lang;
    const char* language;
  };
  const Case cases[] = {
      {"fr_FR.UTF-8", "de_DE.UTF-8", "es_ES.UTF-8", "French"},  // LC_ALL overrides everything
      {nullptr, "de_DE.UTF-8", "es_ES.UTF-8", "German"},        // then the number format's own setting
      {"", "de_DE.UTF-8", "es_ES.UTF-8", "German"},             // an empty setting counts as unset
      {nullptr, nullptr, "es_ES.UTF-8", "Spanish"},             // then the default locale
      {nullptr, "", "es_ES.UTF-8", "Spanish"},
      {nullptr, nullptr, nullptr, "Unknown"},
      {"C", "de_DE.UTF-8", "es_ES.UTF-8", "Unknown"},  // a neutral LC_ALL still overrides
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lcAll ? c.lcAll : "(unset)") + " / " + (c.lcNumeric ? c.lcNumeric : "(unset)") + " / " +
                 (c.lang ? c.lang : "(unset)"));
    EXPECT_EQ(SystemLanguage::FromLocaleSettings(c.lcAll, c.lcNumeric, c.lang), c.language);
  }
}

}  // namespace
