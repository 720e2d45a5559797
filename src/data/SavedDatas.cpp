#include "data/SavedDatas.h"

#include "platform/io/JsonFieldReader.h"

using platform::Json;

namespace {

// Writes each visited field under its key.
class FieldWriter {
 public:
  explicit FieldWriter(Json& object) : m_object(object) {}

  template <class T>
  void operator()(const char* key, const T& value) {
    m_object[key] = value;
  }

  void operator()(const char* key, const std::vector<FamousLevelData>& famous) {
    Json list = Json::array();
    for (const FamousLevelData& entry : famous) {
      Json object = Json::object();
      FieldWriter writer(object);
      FamousLevelData::Serialise(entry, writer);
      list.push_back(std::move(object));
    }
    m_object[key] = std::move(list);
  }

  // An absent array is written as an empty list.
  void operator()(const char* key, const std::optional<SavedDatas::DailyFlags>& flags) {
    Json list = Json::array();
    if (flags) {
      for (bool flag : *flags) list.push_back(flag);
    }
    m_object[key] = std::move(list);
  }

 private:
  Json& m_object;
};

// Reads each visited field the text has; the first field of the wrong shape stops the reader.
class FieldReader {
 public:
  explicit FieldReader(JsonFieldReader& reader) : m_reader(reader) {}

  template <class T>
  void operator()(const char* key, T& value) {
    m_reader.Field(key, value);
  }

  void operator()(const char* key, std::vector<FamousLevelData>& famous) {
    m_reader.Objects<FamousLevelData>(key, famous, [](JsonFieldReader& element, FamousLevelData& entry) {
      FieldReader reader(element);
      FamousLevelData::Serialise(entry, reader);
    });
  }

  // The daily flags are a fixed array of three: an empty list is how an absent array is
  // written; any other length cannot be used by the missions.
  void operator()(const char* key, std::optional<SavedDatas::DailyFlags>& out) {
    if (!m_reader.Contains(key)) return;
    std::vector<bool> flags;
    if (!m_reader.Field(key, flags)) return;
    if (flags.empty()) {
      out.reset();
    } else if (flags.size() != SavedDatas::kDailyMissionCount) {
      m_reader.Fail(key, "expected 3 entries, got " + std::to_string(flags.size()));
    } else {
      out = SavedDatas::DailyFlags{flags[0], flags[1], flags[2]};
    }
  }

 private:
  JsonFieldReader& m_reader;
};

template <class T>
void PadTo(std::vector<T>& list, size_t count, const T& filler) {
  while (list.size() < count) list.push_back(filler);
}

}  // namespace

Json SavedDatas::ToJson() const {
  Json json = Json::object();
  FieldWriter writer(json);
  Serialise(*this, writer);
  return json;
}

bool SavedDatas::FromJson(const Json& json, std::string& error) {
  SavedDatas read = *this;
  JsonFieldReader reader(json, "");
  FieldReader fields(reader);
  Serialise(read, fields);
  if (!reader.ok()) {
    error = reader.error();
    return false;
  }
  *this = std::move(read);
  return true;
}

void SavedDatas::Upgrade() {
  // finishedCases and the three case lists always exist here (possibly empty); only the
  // daily arrays can be absent.
  if (!dailyMissionClaimeds) dailyMissionClaimeds = DailyFlags{};
  if (!dailyMissionCompleteds) dailyMissionCompleteds = DailyFlags{};
  PadTo(famousLevelDatas, kFamousLevelCount, FamousLevelData{});
  PadTo(vipLevelDones, kVIPLevelCount, false);
  PadTo(dailySessionMinigameCounts, kDailyMissionCount, 0);
  PadTo(secretLevelDones, kSecretLevelCount, false);
}
