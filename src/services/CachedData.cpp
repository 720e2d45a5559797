#include "services/CachedData.h"

#include <utility>

#include "platform/io/JsonFieldReader.h"
#include "services/ServiceExceptions.h"

namespace Brannock::Services::DevTools::Cache {

using platform::Json;

CachedData::CachedData(Json data, int64_t lifetime, double date)
    : Data(std::move(data)), _lifetime(lifetime), _date(date) {}

void CachedData::Init(const Json& json) {
  if (!json.is_object()) throw ArgumentException("a cached entry is a JSON object");
  auto data = json.find("data");
  auto lifetime = json.find("lifetime");
  auto date = json.find("date");
  if (data == json.end()) throw ArgumentException("a cached entry has \"data\"");
  int64_t lifetimeValue = 0;
  double dateValue = 0;
  if (lifetime == json.end() || !JsonFieldReader::Value(*lifetime, lifetimeValue)) {
    throw ArgumentException("a cached entry has an integer \"lifetime\"");
  }
  if (date == json.end() || !JsonFieldReader::Value(*date, dateValue)) {
    throw ArgumentException("a cached entry has a numeric \"date\"");
  }
  std::optional<Json> normalised = NormaliseData(*data);
  if (!normalised) throw ArgumentException("the \"data\" of a cached entry is an array or an object");
  Data = std::move(*normalised);
  _lifetime = lifetimeValue;
  _date = dateValue;
}

Json CachedData::ToJSON() const {
  Json json = Json::object();
  json["data"] = Data;
  json["lifetime"] = _lifetime;
  json["date"] = _date;
  return json;
}

bool CachedData::IsValid(double now) const {
  if (Data.is_null()) return false;
  return _lifetime < 0 || (now - _date) < static_cast<double>(_lifetime);
}

std::optional<CachedData> CachedData::FromText(const std::string& text, std::string& error) {
  std::optional<Json> json = JsonFieldReader::Parse(text, error);
  if (!json) return std::nullopt;
  CachedData entry;
  try {
    entry.Init(*json);
  } catch (const ArgumentException& e) {
    error = e.what();
    return std::nullopt;
  }
  entry.FromCache = true;
  return entry;
}

std::optional<Json> CachedData::NormaliseData(const Json& data) {
  if (data.is_array()) return data;
  if (data.is_object()) return Json::array({data});
  if (data.is_string()) {
    std::string error;
    std::optional<Json> inner = JsonFieldReader::Parse(data.get_ref<const std::string&>(), error);
    if (inner && inner->is_array()) return inner;
    if (inner && inner->is_object()) return Json::array({*inner});
  }
  return std::nullopt;
}

}  // namespace Brannock::Services::DevTools::Cache
