#pragma once
// The names of the game's sounds. Each name is also the clip's resource path, at the root of
// the resources ("click" is the file click.wav of the asset folder).
#include <array>

class AudioClipPath {
 public:
  static constexpr const char* bgm = "BGM";
  static constexpr const char* buttonClick = "click";
  static constexpr const char* transition = "transition";
  static constexpr const char* scanning = "scanning";
  static constexpr const char* scanSuccess = "scan_success";
  static constexpr const char* stitching = "stitching";
  static constexpr const char* stitchSuccess = "stitch_success";
  static constexpr const char* finish = "finish";
  static constexpr const char* add = "add";
  static constexpr const char* focus = "focus";
  static constexpr const char* focusSuccess = "focus_success";
  static constexpr const char* discover = "discover";
  static constexpr const char* brushing = "brushing";
  static constexpr const char* missionReward = "mission_reward";
  static constexpr const char* upgrade = "upgrade";
  static constexpr const char* congratulation = "congratulation";
  static constexpr const char* match = "match";
  static constexpr const char* fail = "fail";
  static constexpr const char* driping = "driping";
  static constexpr const char* shaking = "shaking";
  static constexpr const char* drawing = "drawing";

  // Every sound of the game, in the order above.
  static constexpr std::array<const char*, 21> all{
      bgm,   buttonClick, transition,   scanning, scanSuccess, stitching,     stitchSuccess, finish,
      add,   focus,       focusSuccess, discover, brushing,    missionReward, upgrade,       congratulation,
      match, fail,        driping,      shaking,  drawing};
};
