#pragma once
// Conversions between JSON documents and records (JSONBasedClass). The Convert forms build
// records from JSON; the SetInto forms take back the records that a document already holds.
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Json.h"
#include "services/DictionnaryExtensions.h"
#include "services/JSONBasedClass.h"
#include "services/JSONNode.h"

namespace Brannock::Libs::JSON {

class JSONExtensions {
 public:
  template <class T>
  using List = std::vector<std::shared_ptr<T>>;
  template <class T>
  using Dictionary = Brannock::Services::Dictionary<std::string, std::shared_ptr<T>>;
  template <class T>
  using ListedDictionary = Brannock::Services::Dictionary<std::string, List<T>>;

  // A fresh record, read from `json` unless that is null (a record without data keeps its defaults).
  template <class T>
  static std::shared_ptr<T> ConvertInto(const platform::Json& json, const std::string& id = "") {
    static_assert(std::is_base_of_v<JSONBasedClass, T>, "records derive from JSONBasedClass");
    auto record = std::make_shared<T>();
    if (!json.is_null()) static_cast<JSONBasedClass&>(*record).Init(json, id);
    return record;
  }

  // Each element, read as an object, becomes a record that also takes the element's place in
  // the array. Nothing when the node is not an array.
  template <class T>
  static std::optional<List<T>> ConvertIntoList(JSONNode& array) {
    JSONNode::Array* elements = array.AsArray();
    if (elements == nullptr) return std::nullopt;
    List<T> list;
    for (JSONNode& element : *elements) {
      std::shared_ptr<T> record = ConvertInto<T>(element.AsObject());
      element = JSONNode(record);
      list.push_back(std::move(record));
    }
    return list;
  }

  // Each member, read as an object, becomes the record stored under its key (the key is its id).
  template <class T>
  static std::optional<Dictionary<T>> ConvertIntoDictionary(const JSONNode& object) {
    const JSONNode::Members* members = object.AsMembers();
    if (members == nullptr) return std::nullopt;
    Dictionary<T> dictionary;
    for (const auto& [key, member] : *members) dictionary[key] = ConvertInto<T>(member.AsObject(), key);
    return dictionary;
  }

  // Each member that is an array becomes the list of its records (see ConvertIntoList).
  template <class T>
  static std::optional<ListedDictionary<T>> ConvertIntoListedDictionary(JSONNode& object) {
    JSONNode::Members* members = object.AsMembers();
    if (members == nullptr) return std::nullopt;
    ListedDictionary<T> dictionary;
    for (auto& [key, member] : *members) {
      if (auto list = ConvertIntoList<T>(member)) dictionary[key] = std::move(*list);
    }
    return dictionary;
  }

  // The elements that already are records of type T, in order; the others are skipped.
  template <class T>
  static std::optional<List<T>> SetIntoList(const JSONNode& array) {
    const JSONNode::Array* elements = array.AsArray();
    if (elements == nullptr) return std::nullopt;
    List<T> list;
    for (const JSONNode& element : *elements) {
      if (auto record = std::dynamic_pointer_cast<T>(element.AsRecord())) list.push_back(std::move(record));
    }
    return list;
  }

  // The members that already are records of type T, under their keys; the others are skipped.
  template <class T>
  static std::optional<Dictionary<T>> SetIntoDictionary(const JSONNode& object) {
    const JSONNode::Members* members = object.AsMembers();
    if (members == nullptr) return std::nullopt;
    Dictionary<T> dictionary;
    for (const auto& [key, member] : *members) {
      if (auto record = std::dynamic_pointer_cast<T>(member.AsRecord())) dictionary[key] = std::move(record);
    }
    return dictionary;
  }

  // For each member that is an array, the records of type T it already holds (see SetIntoList).
  template <class T>
  static std::optional<ListedDictionary<T>> SetIntoListedDictionary(const JSONNode& object) {
    const JSONNode::Members* members = object.AsMembers();
    if (members == nullptr) return std::nullopt;
    ListedDictionary<T> dictionary;
    for (const auto& [key, member] : *members) {
      if (auto list = SetIntoList<T>(member)) dictionary[key] = std::move(*list);
    }
    return dictionary;
  }
};

}  // namespace Brannock::Libs::JSON
