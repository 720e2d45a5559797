#pragma once
// The settings record, kept as separate entries of the preference store.
struct PlayerPrefDatas {
  bool soundActive = true;
  bool vibrationActive = true;
  float sfxVolume = 1.0f;    // 0..1
  float musicVolume = 1.0f;  // 0..1
  bool enableOENotifications = false;
  bool firstTimeOEPopup = true;

  // Takes every stored key that is read at load; absent keys keep their values.
  void ReadFromPlayerPrefs();
  // Writes the keys that are written at save (bools as 0 or 1). The notifications switch is
  // read but never written.
  void WriteToPlayerPrefs() const;
};
