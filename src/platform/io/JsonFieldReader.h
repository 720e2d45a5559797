#pragma once
// Reads the fields of one JSON object into a record the way the game's records are read:
// a field the text lacks keeps the value it has; a field of the wrong type stops the
// reading, and the message names the field ("famousLevelDatas[2].RVCount: expected ...").
// After the first error every further read does nothing.
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Json.h"

class JsonFieldReader {
 public:
  // `where` names the object in messages ("game", "dailyMissions[1]"); empty for the top.
  JsonFieldReader(const platform::Json& object, std::string where);

  bool Field(std::string_view key, bool& out);
  bool Field(std::string_view key, int32_t& out);
  bool Field(std::string_view key, uint32_t& out);
  bool Field(std::string_view key, uint64_t& out);
  bool Field(std::string_view key, float& out);
  bool Field(std::string_view key, std::string& out);
  bool Field(std::string_view key, glm::vec3& out);
  bool Field(std::string_view key, std::vector<int32_t>& out);
  bool Field(std::string_view key, std::vector<bool>& out);
  bool Field(std::string_view key, std::vector<std::string>& out);

  // An enumeration written as the name of its value.
  template <class E>
  bool Name(std::string_view key, E& out, std::optional<E> (*fromName)(std::string_view), std::string_view what) {
    const platform::Json* value = Take(key);
    if (!value) return ok();
    std::optional<E> parsed;
    if (value->is_string()) parsed = fromName(value->get_ref<const std::string&>());
    if (!parsed) return Fail(key, "expected " + std::string(what) + " name, got " + Describe(*value));
    out = *parsed;
    return true;
  }

  // A nested object, read by `read` with a reader of its own.
  bool Object(std::string_view key, const std::function<void(JsonFieldReader&)>& read);

  // A list of objects; each element starts from a default T and is read by `read`.
  template <class T>
  bool Objects(std::string_view key, std::vector<T>& out, const std::function<void(JsonFieldReader&, T&)>& read) {
    const platform::Json* value = Take(key);
    if (!value) return ok();
    if (!value->is_array()) return Fail(key, "expected a list, got " + Describe(*value));
    std::vector<T> list;
    for (size_t i = 0; i < value->size(); ++i) {
      JsonFieldReader element((*value)[i], PathOf(key) + "[" + std::to_string(i) + "]");
      T item{};
      if (element.ok()) read(element, item);
      if (!element.ok()) return Adopt(element);
      list.push_back(std::move(item));
    }
    out = std::move(list);
    return true;
  }

  // Whether the object has the member `key` (nothing is read).
  bool Contains(std::string_view key) const { return m_object.is_object() && m_object.contains(key); }

  // Content files are written by hand: a key nobody asked for is most likely a typo.
  void RejectUnknownKeys();

  // Records an error found by the caller's own checks (range, count) at `key`.
  bool Fail(std::string_view key, std::string_view message);

  bool ok() const { return m_error.empty(); }
  const std::string& error() const { return m_error; }

  // Short form of a value for messages: the JSON text, cut after 40 characters.
  static std::string Describe(const platform::Json& value);

 private:
  // The member `key` (marked as read), or none when absent or after an error.
  const platform::Json* Take(std::string_view key);
  std::string PathOf(std::string_view key) const;
  bool Adopt(const JsonFieldReader& child);
  template <class T>
  bool Scalar(std::string_view key, T& out);
  template <class T>
  bool List(std::string_view key, std::vector<T>& out);

  const platform::Json& m_object;
  std::string m_where;
  std::string m_error;
  std::set<std::string, std::less<>> m_taken;
};
