#pragma once
// Helpers over the ordered dictionaries that the analytics events build their parameters in:
// merging one set of parameters into another, and turning a counter map into a JSON object.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Json.h"

namespace Brannock::Services {

// A dictionary that keeps its entries in insertion order, so parameters and counters are sent
// and stored in the order they were added.
template <class Key, class Value>
using Dictionary = nlohmann::ordered_map<Key, Value>;

class DictionnaryExtensions {
 public:
  // Adds every entry of `other`, in its order, that `dict` lacks; an entry already present is
  // overwritten only when `replace` is true.
  template <class Key, class Value>
  static void Add(Dictionary<Key, Value>& dict, const Dictionary<Key, Value>& other, bool replace = false) {
    for (const auto& entry : other) {
      auto found = dict.find(entry.first);
      if (found == dict.end()) {
        dict.insert(entry);
      } else if (replace) {
        found->second = entry.second;
      }
    }
  }

  // One number member per entry, in the map's order; a missing map gives nothing.
  static std::optional<platform::Json> ConvertToJSON(const Dictionary<std::string, int>* map);
};

}  // namespace Brannock::Services
