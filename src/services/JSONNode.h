#pragma once
// A node of a JSON document that can also hold a record (a JSONBasedClass) in place of a plain
// value. Plain JSON cannot carry a record, so arrays and objects read into a JSONNode are split
// into child nodes; a conversion can then put each record back where its JSON came from, and a
// later pass can take the records out again.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Json.h"

namespace Brannock::Libs::JSON {

class JSONBasedClass;

enum class JSONNodeKind { Null, Object, Array, String, Number, Boolean };

class JSONNode {
 public:
  using Array = std::vector<JSONNode>;
  using Members = std::vector<std::pair<std::string, JSONNode>>;

  JSONNode() = default;
  // Arrays and objects become child nodes, all the way down; other values are kept as they are.
  JSONNode(const platform::Json& json);  // NOLINT(google-explicit-constructor): any JSON is a node
  template <class Record>
  requires std::is_base_of_v<JSONBasedClass, Record> JSONNode(
      std::shared_ptr<Record> record)  // NOLINT(google-explicit-constructor): a record is a node
      : JSONNode(std::shared_ptr<JSONBasedClass>(std::move(record)), RecordTag{}) {}

  // A record is a node of kind object.
  JSONNodeKind Kind() const;
  bool IsNull() const { return Kind() == JSONNodeKind::Null; }

  // The elements of an array node, or none for any other node.
  Array* AsArray();
  const Array* AsArray() const;
  // The members of a plain object node in their order, or none (a record has no members of its own).
  Members* AsMembers();
  const Members* AsMembers() const;
  // The record held by this node, or none.
  std::shared_ptr<JSONBasedClass> AsRecord() const;
  // The node read as an object: a plain object, or the JSON that a record makes of itself;
  // null for every other node.
  platform::Json AsObject() const;

  // The whole node as plain JSON, every record written through its ToJSON().
  platform::Json ToJson() const;

 private:
  struct RecordTag {};
  JSONNode(std::shared_ptr<JSONBasedClass> record, RecordTag);

  std::variant<platform::Json, std::shared_ptr<JSONBasedClass>, Array, Members> m_value;
};

}  // namespace Brannock::Libs::JSON
