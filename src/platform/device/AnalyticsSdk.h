#pragma once
// The game-analytics service's SDK, as the game's analytics provider calls it.
#include <optional>
#include <string>

#include "platform/core/Json.h"

namespace platform {

enum class ProgressionStatus { Start, Complete, Fail };
enum class ResourceFlow { Source, Sink };

class AnalyticsSdk {
 public:
  virtual ~AnalyticsSdk() = default;
  virtual void Initialize() = 0;
  // Empty progression02 / progression03 mean the progression has fewer levels.
  virtual void AddProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                   const std::string& progression02 = "", const std::string& progression03 = "",
                                   std::optional<int> score = std::nullopt) = 0;
  // `customFields`: the event's named details (an object; the service files them with the event).
  virtual void AddDesignEvent(const std::string& eventId, std::optional<float> value = std::nullopt,
                              const Json& customFields = Json::object()) = 0;
  virtual void AddResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                const std::string& itemType, const std::string& itemId) = 0;
};

}  // namespace platform
