#pragma once
// One entry of the data cache: the stored value (always kept as a JSON array), how long it
// lives and when it was written. Its stored text is {"data": [...], "lifetime": ms, "date": ms}.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Json.h"
#include "services/JSONObjectClass.h"

namespace Brannock::Services::DevTools::Cache {

class CachedData : public Brannock::Libs::JSON::JSONObjectClass {
 public:
  // The stored value; null marks an empty entry.
  platform::Json Data;
  // Milliseconds; negative = never expires.
  int64_t _lifetime = -1;
  // Milliseconds since 1970-01-01 00:00 UTC when the entry was written.
  double _date = 0;
  // Read back from the preference store rather than written in this run.
  bool FromCache = false;

  CachedData() = default;
  CachedData(platform::Json data, int64_t lifetime, double date);

  // Reads the stored form; throws ArgumentException when the JSON is not an entry.
  void Init(const platform::Json& json) override;
  platform::Json ToJSON() const override;

  // Has data, and either never expires or is younger than its lifetime at `now` (ms).
  bool IsValid(double now) const;

  // The stored text read back, its data normalised into an array; nothing (and why) when
  // the text is not JSON or not an entry.
  static std::optional<CachedData> FromText(const std::string& text, std::string& error);

 private:
  // An object becomes a one-element array, an array stays, text holding JSON is read.
  static std::optional<platform::Json> NormaliseData(const platform::Json& data);
};

}  // namespace Brannock::Services::DevTools::Cache
