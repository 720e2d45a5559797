#pragma once
// Keys of the settings in the preference store. The texts are scrambled so that the store
// does not read as a list of settings; they must never change, or players lose them.
struct PlayerPrefKey {
  static constexpr const char* SoundActive = "muM46mbgv4674mblh353";
  static constexpr const char* VibrationActive = "kb457hfj343jbj3535l2";
  static constexpr const char* MusicVolume = "387649jvukg3563jv2gvhjkh";
  static constexpr const char* SfxVolume = "35ljnmh3546754jkbj078jh";
  static constexpr const char* EnableOENotifications = "mihsd5fg74df2gh1df5g7h";
  static constexpr const char* FirstTimeOEPopup = "sfg57d3g496z8edf32g1sdhs";
  static constexpr const char* Language = "lhzgr8762lkhgL254386hkkdf";
};
