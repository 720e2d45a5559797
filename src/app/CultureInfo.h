#pragma once
// A culture the game can format numbers in: its name ("en-US"), its English name
// ("English (United States)") and its number separators.
#include <string>
#include <vector>

struct CultureInfo {
  std::string name;
  std::string englishName;
  std::string numberDecimalSeparator = ".";
  std::string numberGroupSeparator = ",";

  // Every specific (country-bound) culture the game knows, in a fixed order.
  static const std::vector<CultureInfo>& GetSpecificCultures();
  // The first specific culture whose English name contains `languageName`, or null.
  static const CultureInfo* FindByEnglishName(const std::string& languageName);
  // The name of the device's language as the device's list names it ("English", "French");
  // "Unknown" before any device is set up.
  static std::string SystemLanguageName();
};
