#pragma once
// The kinds of case a screen starts, rewards or lists, passed with the case's index.
enum class CaseType {
  NormalCase = 0,  // a regular case offered on the main panel
  ColdCase = 1,
  FamousCase = 2,
  VIPCase = 3,
  SecretCase = 4,
};
