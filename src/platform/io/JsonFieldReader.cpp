#include "platform/io/JsonFieldReader.h"

#include <cmath>
#include <limits>

namespace {

using platform::Json;

// One converter per field type: true when `value` has that type and fits.
bool Convert(const Json& value, bool& out) {
  if (!value.is_boolean()) return false;
  out = value.get<bool>();
  return true;
}

template <class I>
bool ConvertInteger(const Json& value, I& out) {
  if (value.is_number_unsigned()) {
    const auto v = value.get<uint64_t>();
    if (v > static_cast<uint64_t>(std::numeric_limits<I>::max())) return false;
    out = static_cast<I>(v);
    return true;
  }
  if (value.is_number_integer()) {
    const auto v = value.get<int64_t>();
    if (v < static_cast<int64_t>(std::numeric_limits<I>::min())) return false;
    if (v > 0 && static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<I>::max())) return false;
    out = static_cast<I>(v);
    return true;
  }
  return false;
}

bool Convert(const Json& value, int32_t& out) { return ConvertInteger(value, out); }
bool Convert(const Json& value, uint32_t& out) { return ConvertInteger(value, out); }
bool Convert(const Json& value, uint64_t& out) { return ConvertInteger(value, out); }

bool Convert(const Json& value, int64_t& out) { return ConvertInteger(value, out); }

bool Convert(const Json& value, double& out) {
  if (!value.is_number()) return false;
  const double v = value.get<double>();
  if (!std::isfinite(v)) return false;
  out = v;
  return true;
}

// A number past the float range would turn into infinity (or worse) on the way.
bool Convert(const Json& value, float& out) {
  double v = 0;
  if (!Convert(value, v) || std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) return false;
  out = static_cast<float>(v);
  return true;
}

bool Convert(const Json& value, Json& out) {
  out = value;
  return true;
}

bool Convert(const Json& value, std::string& out) {
  if (!value.is_string()) return false;
  out = value.get<std::string>();
  return true;
}

const char* TypeName(bool) { return "true or false"; }
const char* TypeName(int32_t) { return "a 32-bit integer"; }
const char* TypeName(uint32_t) { return "an unsigned 32-bit integer"; }
const char* TypeName(int64_t) { return "a 64-bit integer"; }
const char* TypeName(uint64_t) { return "an unsigned 64-bit integer"; }
const char* TypeName(float) { return "a number"; }
const char* TypeName(double) { return "a number"; }
const char* TypeName(const std::string&) { return "a text"; }
const char* TypeName(const Json&) { return "a JSON value"; }

}  // namespace

bool JsonFieldReader::NestedDeeperThan(std::string_view text, int limit) {
  int depth = 0;
  bool inText = false;
  bool escaped = false;
  for (char c : text) {
    if (inText) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inText = false;
    } else if (c == '"') {
      inText = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return true;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return false;
}

std::optional<Json> JsonFieldReader::Parse(std::string_view text, std::string& error) {
  if (NestedDeeperThan(text, kMaxNesting)) {
    error = "nested deeper than " + std::to_string(kMaxNesting) + " levels";
    return std::nullopt;
  }
  try {
    return Json::parse(text);
  } catch (const Json::exception& e) {
    // Not only syntax errors: a number too large for any type is refused the same way.
    error = std::string("not JSON: ") + e.what();
    return std::nullopt;
  }
}

bool JsonFieldReader::Value(const Json& value, bool& out) { return Convert(value, out); }
bool JsonFieldReader::Value(const Json& value, int32_t& out) { return Convert(value, out); }
bool JsonFieldReader::Value(const Json& value, uint32_t& out) { return Convert(value, out); }
bool JsonFieldReader::Value(const Json& value, int64_t& out) { return Convert(value, out); }
bool JsonFieldReader::Value(const Json& value, uint64_t& out) { return Convert(value, out); }
bool JsonFieldReader::Value(const Json& value, float& out) { return Convert(value, out); }
bool JsonFieldReader::Value(const Json& value, double& out) { return Convert(value, out); }
bool JsonFieldReader::Value(const Json& value, std::string& out) { return Convert(value, out); }

JsonFieldReader::JsonFieldReader(const Json& object, std::string where) : m_object(object), m_where(std::move(where)) {
  if (!m_object.is_object()) {
    m_error = (m_where.empty() ? std::string() : m_where + ": ") + "expected an object, got " + Describe(m_object);
  }
}

std::string JsonFieldReader::Describe(const Json& value) {
  std::string text = value.dump();
  if (text.size() > 40) text = text.substr(0, 40) + "...";
  return text;
}

std::string JsonFieldReader::PathOf(std::string_view key) const {
  return m_where.empty() ? std::string(key) : m_where + "." + std::string(key);
}

const Json* JsonFieldReader::Take(std::string_view key) {
  if (!ok()) return nullptr;
  m_taken.emplace(key);
  auto it = m_object.find(key);
  return it == m_object.end() ? nullptr : &*it;
}

bool JsonFieldReader::Fail(std::string_view key, std::string_view message) {
  if (ok()) m_error = PathOf(key) + ": " + std::string(message);
  return false;
}

bool JsonFieldReader::Adopt(const JsonFieldReader& child) {
  if (ok()) m_error = child.m_error;
  return false;
}

template <class T>
bool JsonFieldReader::Scalar(std::string_view key, T& out) {
  const Json* value = Take(key);
  if (!value) return ok();
  T parsed{};
  if (!Convert(*value, parsed))
    return Fail(key, std::string("expected ") + TypeName(parsed) + ", got " + Describe(*value));
  out = std::move(parsed);
  return true;
}

template <class T>
bool JsonFieldReader::List(std::string_view key, std::vector<T>& out) {
  const Json* value = Take(key);
  if (!value) return ok();
  if (!value->is_array()) return Fail(key, "expected a list, got " + Describe(*value));
  std::vector<T> list;
  list.reserve(value->size());
  for (size_t i = 0; i < value->size(); ++i) {
    T item{};
    if (!Convert((*value)[i], item)) {
      return Fail(std::string(key) + "[" + std::to_string(i) + "]",
                  std::string("expected ") + TypeName(item) + ", got " + Describe((*value)[i]));
    }
    list.push_back(std::move(item));
  }
  out = std::move(list);
  return true;
}

bool JsonFieldReader::Field(std::string_view key, bool& out) { return Scalar(key, out); }
bool JsonFieldReader::Field(std::string_view key, int32_t& out) { return Scalar(key, out); }
bool JsonFieldReader::Field(std::string_view key, uint32_t& out) { return Scalar(key, out); }
bool JsonFieldReader::Field(std::string_view key, int64_t& out) { return Scalar(key, out); }
bool JsonFieldReader::Field(std::string_view key, uint64_t& out) { return Scalar(key, out); }
bool JsonFieldReader::Field(std::string_view key, float& out) { return Scalar(key, out); }
bool JsonFieldReader::Field(std::string_view key, double& out) { return Scalar(key, out); }
bool JsonFieldReader::Field(std::string_view key, Json& out) { return Scalar(key, out); }
bool JsonFieldReader::Field(std::string_view key, std::string& out) { return Scalar(key, out); }
bool JsonFieldReader::Field(std::string_view key, std::vector<int32_t>& out) { return List(key, out); }
bool JsonFieldReader::Field(std::string_view key, std::vector<std::string>& out) { return List(key, out); }

bool JsonFieldReader::Field(std::string_view key, std::vector<bool>& out) { return List(key, out); }

bool JsonFieldReader::Field(std::string_view key, glm::vec3& out) {
  const Json* value = Take(key);
  if (!value) return ok();
  if (!value->is_array() || value->size() != 3 || !(*value)[0].is_number() || !(*value)[1].is_number() ||
      !(*value)[2].is_number()) {
    return Fail(key, "expected a list of three numbers, got " + Describe(*value));
  }
  out = glm::vec3((*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>());
  return true;
}

bool JsonFieldReader::Object(std::string_view key, const std::function<void(JsonFieldReader&)>& read) {
  const Json* value = Take(key);
  if (!value) return ok();
  JsonFieldReader child(*value, PathOf(key));
  if (child.ok()) read(child);
  return child.ok() ? true : Adopt(child);
}

void JsonFieldReader::RejectUnknownKeys() {
  if (!ok()) return;
  for (auto it = m_object.begin(); it != m_object.end(); ++it) {
    if (!m_taken.contains(it.key())) {
      Fail(it.key(), "unknown key");
      return;
    }
  }
}
