#pragma once
// The preference store: int, float and string values by key, kept in one file in the
// private folder and replaced atomically on Save.
#include <string>

namespace platform {

class PlayerPrefs {
 public:
  static void SetInt(const std::string& key, int value);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Writes the store to its file (atomically) when a value changed since it was read or
  // last written; false and a log line when it cannot.
  static bool Save();

  // Opens the store kept in this file (read now, written on Save); an empty path keeps
  // the store in memory only. A missing or unreadable file gives an empty store; an
  // unreadable one is kept aside under a name of its own. Temporary files that an
  // interrupted save left beside the file are removed.
  static void Open(const std::string& path);
  // Opens the store of this file to look at it: nothing in its folder changes (an
  // unreadable file stays where it is) and Save writes nothing.
  static void OpenReadOnly(const std::string& path);
  // Saves if changed, then forgets everything (engine teardown).
  static void Close();

 private:
  static void OpenFile(const std::string& path, bool readOnly);
};

}  // namespace platform
