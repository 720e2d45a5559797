#pragma once
// "LineUpScene", "WitnessScene", "ChoiceScene": a step of each identification kind played
// by its built-in player, for looking at the kinds on their own (`detective --scene
// LineUpScene`).
namespace content {

class IdentificationScenes {
 public:
  static constexpr const char* kLineUp = "LineUpScene";
  static constexpr const char* kWitness = "WitnessScene";
  static constexpr const char* kChoice = "ChoiceScene";

  static void Register();
  static void BuildLineUp();
  static void BuildWitness();
  static void BuildChoice();
};

}  // namespace content
