#pragma once
// Renders the voices of a clip into samples in -1..1.
#include <vector>

#include "tools/sfxgen/ClipRecipe.h"

namespace sfxgen {

class Synth {
 public:
  explicit Synth(int sampleRate) : m_rate(sampleRate) {}
  std::vector<float> Render(const ClipRecipe& clip) const;

 private:
  void AddVoice(const Voice& voice, bool loop, double clipLength, std::vector<double>& mix) const;

  int m_rate;
};

}  // namespace sfxgen
