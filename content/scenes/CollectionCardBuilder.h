#pragma once
// The templates of the most-wanted screen's cards: the famous and VIP photo cards (made per
// page), the classic gallery card (made once per regular case) and the page dot.
#include <memory>

#include <glm/vec2.hpp>

namespace platform {
class Prefab;
}

namespace content {

class CollectionCardBuilder {
 public:
  static constexpr glm::vec2 kPhotoCardSize{470.0f, 530.0f};
  static constexpr glm::vec2 kClassicCardSize{340.0f, 350.0f};

  static std::shared_ptr<platform::Prefab> FamousCard();
  static std::shared_ptr<platform::Prefab> VIPCard();
  static std::shared_ptr<platform::Prefab> ClassicCard();
  static std::shared_ptr<platform::Prefab> PagePoint();
};

}  // namespace content
