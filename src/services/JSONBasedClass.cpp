#include "services/JSONBasedClass.h"

#include "services/ServiceExceptions.h"

namespace Brannock::Libs::JSON {

void JSONBasedClass::Init(const platform::Json& json, const std::string& /*id*/) { Init(json); }

int JSONBasedClass::GetPageIndex(const std::string& /*pageIndexKey*/) {
  throw Brannock::Services::NotImplementedException("GetPageIndex is not implemented");
}

bool JSONBasedClass::IsSame(const JSONBasedClass& /*other*/) const { return false; }

bool JSONBasedClass::Update(const JSONBasedClass& /*other*/) { return true; }

JSONNode JSONBasedClass::operator[](int /*index*/) const { return {}; }
JSONNode JSONBasedClass::operator[](const std::string& /*key*/) const { return {}; }
void JSONBasedClass::Add(const JSONNode& /*item*/) {}
void JSONBasedClass::Add(const std::string& /*key*/, const JSONNode& /*item*/) {}
JSONNode JSONBasedClass::Remove(int /*index*/) { return {}; }
JSONNode JSONBasedClass::Remove(const std::string& /*key*/) { return {}; }

}  // namespace Brannock::Libs::JSON
