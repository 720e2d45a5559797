#pragma once
// The base of records that live in JSON: a record reads itself from a JSON object (Init) and
// writes itself back as one (ToJSON). Placed in a document it stands for a node of kind object
// whose content is whatever ToJSON() makes; the node operations that would edit or index that
// content directly do nothing on a record, since the record owns its fields.
#include <string>

#include "platform/core/Json.h"
#include "services/JSONNode.h"

namespace Brannock::Libs::JSON {

class JSONBasedClass {
 public:
  virtual ~JSONBasedClass() = default;

  virtual void Init(const platform::Json& json) = 0;
  // The id is the key the record was stored under; most records do not need it.
  virtual void Init(const platform::Json& json, const std::string& id);
  virtual platform::Json ToJSON() const = 0;
  // Paged records are not part of this game; asking fails.
  virtual int GetPageIndex(const std::string& pageIndexKey);
  virtual bool IsSame(const JSONBasedClass& other) const;
  virtual bool Update(const JSONBasedClass& other);

  // Read as a node: an object whose views all come from ToJSON().
  JSONNodeKind Kind() const { return JSONNodeKind::Object; }
  platform::Json AsObject() const { return ToJSON(); }
  std::string ToString() const { return ToJSON().dump(); }
  std::string ToString(int indent) const { return ToJSON().dump(indent); }
  std::string Value() const { return ToString(); }

  // Inert node operations: nothing to index, count, add or remove, and no other views.
  JSONNode operator[](int index) const;
  JSONNode operator[](const std::string& key) const;
  int Count() const { return 0; }
  void Add(const JSONNode& item);
  void Add(const std::string& key, const JSONNode& item);
  JSONNode Remove(int index);
  JSONNode Remove(const std::string& key);
  double AsDouble() const { return 0.0; }
  int AsInt() const { return 0; }
  bool AsBool() const { return false; }
  const JSONNode::Array* AsArray() const { return nullptr; }

 protected:
  JSONBasedClass() = default;
  JSONBasedClass(const JSONBasedClass&) = default;
  JSONBasedClass& operator=(const JSONBasedClass&) = default;
};

}  // namespace Brannock::Libs::JSON
