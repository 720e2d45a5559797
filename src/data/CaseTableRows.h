#pragma once
// The rows of the four case tables, one text each: title key; English title; culprit
// picture; offer card picture; term of the culprit's name (fields separated by ';').
#include <string_view>
#include <vector>

class CaseTableRows {
 public:
  static const std::vector<std::string_view>& NewLevelRows();     // 50 regular and cold cases
  static const std::vector<std::string_view>& FamousLevelRows();  // 14
  static const std::vector<std::string_view>& VIPLevelRows();     // 5
  static const std::vector<std::string_view>& SecretLevelRows();  // 7
};
