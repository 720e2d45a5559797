#pragma once
// One sound inside a clip: a wave with a pitch glide, an envelope, optional tremolo,
// vibrato and filters, starting at a time in the clip.
#include <string>

namespace sfxgen {

struct Voice {
  std::string wave = "sine";              // sine, square, triangle, saw, noise
  double start = 0;                       // seconds into the clip
  double length = 0.1;                    // seconds
  double freqFrom = 440, freqTo = 440;    // Hz; the pitch glides from one to the other
  double attack = 0.005, release = 0.05;  // seconds of fade in and out
  double gain = 0.3;
  double tremoloRate = 0, tremoloDepth = 0;  // Hz, 0..1
  double vibratoRate = 0, vibratoDepth = 0;  // Hz, semitones
  double lowpass = 0, highpass = 0;          // Hz, 0 for none
  unsigned seed = 1;                         // of the noise
};

}  // namespace sfxgen
