#pragma once
// The base of records stored as one JSON object each (the usual case).
#include "services/JSONBasedClass.h"

namespace Brannock::Libs::JSON {

class JSONObjectClass : public JSONBasedClass {
 protected:
  JSONObjectClass() = default;
};

}  // namespace Brannock::Libs::JSON
