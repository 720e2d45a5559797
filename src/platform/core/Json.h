#pragma once
// JSON documents keep their members in insertion order, so records are written
// with their fields in declaration order.
#include <nlohmann/json.hpp>

namespace platform {
using Json = nlohmann::ordered_json;
}
