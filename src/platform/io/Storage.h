#pragma once
// The app's private folder: where the save file, the preference store, the log and the
// other files the player would miss are kept.
#include <string>

namespace platform {

class Storage {
 public:
  // $XDG_DATA_HOME/detective, else $HOME/.local/share/detective (a relative or empty
  // XDG_DATA_HOME is ignored, as the desktop convention says).
  static std::string DefaultPrivateFolder();
  // Uses this folder from now on and creates it (with its parents) when missing; false and a
  // log line when it cannot be created (the folder in use stays). An empty path goes back to
  // the default folder.
  static bool SetPrivateFolder(const std::string& path);
  // The folder in use; the default one (created on first use) until SetPrivateFolder is called.
  static std::string PrivateFolder();
  // The path of a file kept in the private folder.
  static std::string PathInPrivateFolder(const std::string& name);
};

}  // namespace platform
