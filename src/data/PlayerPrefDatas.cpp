#include "data/PlayerPrefDatas.h"

#include "data/PlayerPrefKey.h"
#include "platform/io/PlayerPrefs.h"

using platform::PlayerPrefs;

namespace {

void ReadFlag(const char* key, bool& out) {
  if (PlayerPrefs::HasKey(key)) out = PlayerPrefs::GetInt(key) != 0;
}

void ReadVolume(const char* key, float& out) {
  if (PlayerPrefs::HasKey(key)) out = PlayerPrefs::GetFloat(key);
}

}  // namespace

void PlayerPrefDatas::ReadFromPlayerPrefs() {
  ReadFlag(PlayerPrefKey::SoundActive, soundActive);
  ReadFlag(PlayerPrefKey::VibrationActive, vibrationActive);
  ReadVolume(PlayerPrefKey::MusicVolume, musicVolume);
  ReadVolume(PlayerPrefKey::SfxVolume, sfxVolume);
  ReadFlag(PlayerPrefKey::EnableOENotifications, enableOENotifications);
  ReadFlag(PlayerPrefKey::FirstTimeOEPopup, firstTimeOEPopup);
}

void PlayerPrefDatas::WriteToPlayerPrefs() const {
  PlayerPrefs::SetInt(PlayerPrefKey::SoundActive, soundActive ? 1 : 0);
  PlayerPrefs::SetInt(PlayerPrefKey::VibrationActive, vibrationActive ? 1 : 0);
  PlayerPrefs::SetFloat(PlayerPrefKey::MusicVolume, musicVolume);
  PlayerPrefs::SetFloat(PlayerPrefKey::SfxVolume, sfxVolume);
  PlayerPrefs::SetInt(PlayerPrefKey::FirstTimeOEPopup, firstTimeOEPopup ? 1 : 0);
}
