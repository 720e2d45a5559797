#pragma once
// The progress file: the record's JSON text inside a binary object stream. Writes replace
// the file atomically, so a crash during a save leaves the old file or the new one.
#include <cstdint>
#include <string>
#include <string_view>

#include "data/SavedDatas.h"

class SaveFile {
 public:
  explicit SaveFile(std::string path) : m_path(std::move(path)) {}
  // The progress file of a data folder.
  static SaveFile InFolder(const std::string& folder);

  const std::string& path() const { return m_path; }
  bool Exists() const;

  // Reads the file over `record`: fields the file has overwrite it, the others stay. False
  // and a reason (record untouched) when the file cannot be read or is not a record.
  bool Read(SavedDatas& record, std::string& error) const;
  // False (and a log line; the reason in `error` when given) when the file could not be
  // replaced; it is then untouched.
  bool Write(const SavedDatas& record, std::string* error = nullptr) const;

  // Renames the file to "<path>.<tag>-<utcSeconds>" (with "-2", "-3", ... when taken);
  // answers the new path, or empty when the rename failed.
  std::string MoveAside(const std::string& tag, uint32_t utcSeconds) const;
  // Copies the file beside itself under that kind of name, atomically; empty on failure.
  std::string CopyAside(const std::string& tag, uint32_t utcSeconds) const;

  // The bytes of the file that holds `record`.
  static std::string Encode(const SavedDatas& record);
  // Reads such bytes over `record`, as Read does.
  static bool Decode(std::string_view bytes, SavedDatas& record, std::string& error);

 private:
  std::string m_path;
};
