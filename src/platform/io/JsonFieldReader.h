#pragma once
// The one way the game reads JSON that comes from outside the program (the save, the
// preference store, the configuration, the service caches, remote settings, the kept
// reminders). Every reader follows the same convention: a failure answers false (or
// nothing) and a message that says where ("famousLevelDatas[2].RVCount: expected ...");
// the caller adds the file and writes the one log line.
//
// Parse refuses text nested deeper than kMaxNesting before anything walks it: walks of a
// JSON value (printing it, copying it, comparing it) recurse once per level, so a file of
// tens of thousands of "[" would overflow the stack, at every start, since the file stays.
//
// The field reader reads the fields of one object into a record: a field the text lacks
// keeps the value it has; a field of the wrong type stops the reading. After the first
// error every further read does nothing.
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
  // Far deeper than any record of the game (the save record is three levels deep).
  static constexpr int kMaxNesting = 64;

  // The JSON value of the text; nothing and the reason when it is not JSON or is nested
  // deeper than kMaxNesting.
  static std::optional<platform::Json> Parse(std::string_view text, std::string& error);
  // Whether the text opens more than `limit` arrays or objects inside one another (a
  // single pass over the characters, nothing recursive).
  static bool NestedDeeperThan(std::string_view text, int limit);

  // One value read as a type: true when it has that type and fits (integers in range, no
  // fraction; floats finite and within the float range), and `out` then holds it.
  static bool Value(const platform::Json& value, bool& out);
  static bool Value(const platform::Json& value, int32_t& out);
  static bool Value(const platform::Json& value, uint32_t& out);
  static bool Value(const platform::Json& value, int64_t& out);
  static bool Value(const platform::Json& value, uint64_t& out);
  static bool Value(const platform::Json& value, float& out);
  static bool Value(const platform::Json& value, double& out);
  static bool Value(const platform::Json& value, std::string& out);

  // `where` names the object in messages ("game", "dailyMissions[1]"); empty for the top.
  JsonFieldReader(const platform::Json& object, std::string where);

  bool Field(std::string_view key, bool& out);
  bool Field(std::string_view key, int32_t& out);
  bool Field(std::string_view key, uint32_t& out);
  bool Field(std::string_view key, int64_t& out);
  bool Field(std::string_view key, uint64_t& out);
  bool Field(std::string_view key, float& out);
  bool Field(std::string_view key, double& out);
  bool Field(std::string_view key, std::string& out);
  bool Field(std::string_view key, glm::vec3& out);
  bool Field(std::string_view key, std::vector<int32_t>& out);
  bool Field(std::string_view key, std::vector<bool>& out);
  bool Field(std::string_view key, std::vector<std::string>& out);
  // Any JSON value, taken as it is.
  bool Field(std::string_view key, platform::Json& out);

  // A field that must be there: a missing one is an error like a mistyped one.
  template <class T>
  bool Required(std::string_view key, T& out) {
    if (ok() && !Contains(key)) return Fail(key, "missing");
    return Field(key, out);
  }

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
