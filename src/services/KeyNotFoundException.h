#pragma once
// A lookup of a key that holds nothing; what() names the key.
#include <stdexcept>
#include <string>

namespace Brannock::Services {

class KeyNotFoundException : public std::out_of_range {
 public:
  explicit KeyNotFoundException(const std::string& key)
      : std::out_of_range("The given key '" + key + "' was not present"), m_key(key) {}
  const std::string& Key() const { return m_key; }

 private:
  std::string m_key;
};

}  // namespace Brannock::Services
