#pragma once
// "AnalyseDNAScene": a DNA sample analysed by the built-in player, for looking at the kind
// on its own (`detective --scene AnalyseDNAScene`).
namespace content {

class AnalyseDNAScene {
 public:
  static constexpr const char* kName = "AnalyseDNAScene";

  static void Build();
};

}  // namespace content
