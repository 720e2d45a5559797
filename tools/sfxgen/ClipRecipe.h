#pragma once
// Reads one clip of clips.json into the voices that make it: listed voices (with
// "repeat" and "every" for pulses) or a "music" block of tracks of notes. Header only:
// the checks of the generated sounds read clips the same way.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/sfxgen/Voice.h"

namespace sfxgen {

struct ClipRecipe {
  std::string name;
  double length = 0;  // seconds
  bool loop = false;  // played looped: its pitches are rounded to whole cycles over the length
  std::vector<Voice> voices;

  // Throws std::runtime_error naming the clip and the fault.
  static ClipRecipe FromJson(const std::string& name, const nlohmann::ordered_json& clip);

  // "A4" -> 440, "C#5", "Bb3"; throws on anything else.
  static double NoteFrequency(const std::string& note);

 private:
  static void ReadPair(const nlohmann::ordered_json& v, const char* key, double& rate, double& depth);
  static Voice ReadVoice(const nlohmann::ordered_json& v, unsigned seed);
  void AddMusic(const nlohmann::ordered_json& music);
};

// Two numbers [rate, depth] of an effect, or zeros.
inline void ClipRecipe::ReadPair(const nlohmann::ordered_json& v, const char* key, double& rate, double& depth) {
  if (!v.contains(key)) return;
  rate = v[key].at(0).get<double>();
  depth = v[key].at(1).get<double>();
}

inline double ClipRecipe::NoteFrequency(const std::string& note) {
  static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') throw std::runtime_error("bad note '" + note + "'");
  int semitone = kSemitone[note[0] - 'A'];
  size_t i = 1;
  if (note[i] == '#') {
    ++semitone;
    ++i;
  } else if (note[i] == 'b') {
    --semitone;
    ++i;
  }
  if (i >= note.size() || !std::isdigit(static_cast<unsigned char>(note[i]))) {
    throw std::runtime_error("bad note '" + note + "'");
  }
  const int octave = std::stoi(note.substr(i));
  const int fromA4 = semitone - 9 + (octave - 4) * 12;
  return 440.0 * std::pow(2.0, fromA4 / 12.0);
}

inline Voice ClipRecipe::ReadVoice(const nlohmann::ordered_json& v, unsigned seed) {
  Voice voice;
  voice.wave = v.value("wave", voice.wave);
  voice.start = v.value("start", voice.start);
  voice.length = v.value("length", voice.length);
  if (v.contains("freq")) {
    voice.freqFrom = v["freq"].at(0).get<double>();
    voice.freqTo = v["freq"].at(1).get<double>();
  }
  voice.attack = v.value("attack", voice.attack);
  voice.release = v.value("release", voice.release);
  voice.gain = v.value("gain", voice.gain);
  ReadPair(v, "tremolo", voice.tremoloRate, voice.tremoloDepth);
  ReadPair(v, "vibrato", voice.vibratoRate, voice.vibratoDepth);
  voice.lowpass = v.value("lowpass", 0.0);
  voice.highpass = v.value("highpass", 0.0);
  voice.seed = seed;
  return voice;
}

// Tracks of "note:beats" words ("-" is a rest) at "tempo" beats a minute; each note
// sounds for "legato" of its beats.
inline void ClipRecipe::AddMusic(const nlohmann::ordered_json& music) {
  const double beat = 60.0 / music.at("tempo").get<double>();
  unsigned seed = 100;
  for (const auto& track : music.at("tracks")) {
    const Voice base = ReadVoice(track, seed);
    const double legato = track.value("legato", 0.9);
    std::istringstream words(track.at("notes").get<std::string>());
    std::string word;
    double time = 0;
    while (words >> word) {
      const size_t colon = word.find(':');
      if (colon == std::string::npos) throw std::runtime_error("note without beats '" + word + "'");
      const double beats = std::stod(word.substr(colon + 1));
      const std::string pitch = word.substr(0, colon);
      if (pitch != "-") {
        Voice v = base;
        v.start = time;
        v.length = beats * beat * legato;
        v.freqFrom = v.freqTo = NoteFrequency(pitch);
        v.attack = std::min(0.01, v.length / 4);
        v.release = std::min(track.value("release", 0.12), v.length / 2);
        v.seed = ++seed;
        voices.push_back(v);
      }
      time += beats * beat;
    }
  }
}

inline ClipRecipe ClipRecipe::FromJson(const std::string& name, const nlohmann::ordered_json& clip) {
  ClipRecipe recipe;
  recipe.name = name;
  try {
    recipe.length = clip.at("length").get<double>();
    recipe.loop = clip.value("loop", false);
    if (clip.contains("music")) recipe.AddMusic(clip["music"]);
    unsigned seed = 1;
    for (const auto& v : clip.value("voices", nlohmann::ordered_json::array())) {
      const int repeat = v.value("repeat", 1);
      const double every = v.value("every", 0.0);
      for (int i = 0; i < repeat; ++i) {
        Voice voice = ReadVoice(v, ++seed);
        voice.start += i * every;
        recipe.voices.push_back(voice);
      }
    }
  } catch (const std::exception& e) {
    throw std::runtime_error("clip '" + name + "': " + e.what());
  }
  if (recipe.length <= 0) throw std::runtime_error("clip '" + name + "' has no length");
  // A clip played once lasts until its last voice has faded; a looped one must hold its voices.
  for (const Voice& v : recipe.voices) {
    const double end = v.start + v.length;
    if (!recipe.loop) {
      recipe.length = std::max(recipe.length, end);
    } else if (end > recipe.length + 1e-9) {
      throw std::runtime_error("clip '" + name + "' loops after " + std::to_string(recipe.length) +
                               " s but a voice lasts until " + std::to_string(end) + " s");
    }
  }
  return recipe;
}

}  // namespace sfxgen
