#pragma once
// How long a cached entry lives, counted in milliseconds (a month is 30 days).
#include <cstdint>

namespace Brannock::Services::DevTools::Cache {

enum class TIME_UNIT : int64_t {
  Milliseconds = 1,
  Seconds = 1000,
  Minutes = 60000,
  Hours = 3600000,
  Days = 86400000,
  Months = 2592000000,
};

}  // namespace Brannock::Services::DevTools::Cache
