#pragma once
// Creates objects by class name ("Qx.ADAndroid") and lists the registered
// implementations of an interface. Registration is explicit (from the content's start-up),
// since a static library drops unreferenced self-registering objects.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace platform {

class ClassRegistry {
 public:
  template <class Base>
  static void Register(const std::string& className, std::function<std::unique_ptr<Base>()> factory) {
    Table()[typeid(Base)][className] = [factory]() -> std::shared_ptr<void> {
      return std::shared_ptr<Base>(factory());
    };
    Order()[typeid(Base)].push_back(className);
  }
  template <class Base, class Derived>
  static void Register(const std::string& className) {
    Register<Base>(className, [] { return std::unique_ptr<Base>(new Derived()); });
  }

  // Empty and a log line when the name is not registered for that interface.
  template <class Base>
  static std::shared_ptr<Base> Create(const std::string& className) {
    return std::static_pointer_cast<Base>(CreateAny(typeid(Base), className));
  }

  template <class Base>
  static std::vector<std::string> Implementations() {
    return Names(typeid(Base));
  }

  template <class Base>
  static bool IsRegistered(const std::string& className) {
    auto& t = Table()[typeid(Base)];
    return t.count(className) > 0;
  }

 private:
  using Factory = std::function<std::shared_ptr<void>()>;
  static std::map<std::type_index, std::map<std::string, Factory>>& Table();
  static std::map<std::type_index, std::vector<std::string>>& Order();
  static std::shared_ptr<void> CreateAny(std::type_index base, const std::string& className);
  static std::vector<std::string> Names(std::type_index base);
};

}  // namespace platform
