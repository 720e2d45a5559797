#include "tools/sfxgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace sfxgen {
namespace {

constexpr double kTwoPi = 2 * M_PI;

// A rate that repeats a whole number of times over the length, so a looped clip has no seam.
double WholeCycles(double rate, double length) {
  if (rate <= 0 || length <= 0) return rate;
  return std::max(1.0, std::round(rate * length)) / length;
}

double WaveAt(const std::string& wave, double phase, uint32_t& noise) {
  const double frac = phase - std::floor(phase);
  if (wave == "square") return frac < 0.5 ? 1.0 : -1.0;
  if (wave == "triangle") return 4.0 * std::abs(frac - 0.5) - 1.0;
  if (wave == "saw") return 2.0 * frac - 1.0;
  if (wave == "noise") {
    noise ^= noise << 13;
    noise ^= noise >> 17;
    noise ^= noise << 5;
    return static_cast<double>(noise) / 2147483648.0 - 1.0;
  }
  return std::sin(kTwoPi * phase);
}

// One-pole filter step: the low part of x; x minus it is the high part.
double OnePole(double& state, double x, double cutoff, int rate) {
  const double a = 1.0 - std::exp(-kTwoPi * cutoff / rate);
  state += a * (x - state);
  return state;
}

}  // namespace

void Synth::AddVoice(const Voice& v, bool loop, double clipLength, std::vector<double>& mix) const {
  const long first = std::lround(v.start * m_rate);
  const long count = std::lround(v.length * m_rate);
  if (count <= 0 || v.freqFrom <= 0 || v.freqTo <= 0) return;
  double from = v.freqFrom, to = v.freqTo, tremolo = v.tremoloRate, vibrato = v.vibratoRate;
  double attack = v.attack, release = v.release;
  // A voice that fills a looped clip runs on without a fade, in whole cycles.
  const bool fillsLoop = loop && v.start <= 0 && v.length >= clipLength;
  if (fillsLoop) {
    attack = release = 0;
    if (from == to) from = to = WholeCycles(from, clipLength);
    tremolo = WholeCycles(tremolo, clipLength);
    vibrato = WholeCycles(vibrato, clipLength);
  }
  uint32_t noise = 2463534242u ^ (v.seed * 2654435761u);
  double phase = 0, low = 0, highLow = 0;
  // A voice that fills a loop runs once round before it is heard, so that its filters
  // have settled when the clip comes back to its start.
  for (long i = fillsLoop ? -count : 0; i < count; ++i) {
    const long at = first + i;
    const long k = i < 0 ? i + count : i;  // the place within the voice
    const double t = static_cast<double>(k) / m_rate;
    const double progress = count > 1 ? static_cast<double>(k) / (count - 1) : 0;
    double freq = from * std::pow(to / from, progress);
    if (vibrato > 0) freq *= std::pow(2.0, v.vibratoDepth * std::sin(kTwoPi * vibrato * t) / 12.0);
    double x = WaveAt(v.wave, phase, noise);
    phase += freq / m_rate;
    if (v.lowpass > 0) x = OnePole(low, x, v.lowpass, m_rate);
    if (v.highpass > 0) x -= OnePole(highLow, x, v.highpass, m_rate);
    double envelope = 1.0;
    if (attack > 0 && t < attack) envelope = t / attack;
    const double left = v.length - t;
    if (release > 0 && left < release) envelope = std::min(envelope, std::max(0.0, left / release));
    if (tremolo > 0) envelope *= 1.0 - v.tremoloDepth * 0.5 * (1.0 - std::cos(kTwoPi * tremolo * t));
    if (at < 0 || at >= static_cast<long>(mix.size())) continue;
    mix[static_cast<size_t>(at)] += x * envelope * v.gain;
  }
}

std::vector<float> Synth::Render(const ClipRecipe& clip) const {
  std::vector<double> mix(static_cast<size_t>(std::lround(clip.length * m_rate)), 0.0);
  for (const Voice& voice : clip.voices) AddVoice(voice, clip.loop, clip.length, mix);
  std::vector<float> samples(mix.size());
  // A soft limit instead of hard clipping where voices pile up.
  std::transform(mix.begin(), mix.end(), samples.begin(), [](double x) { return static_cast<float>(std::tanh(x)); });
  return samples;
}

}  // namespace sfxgen
