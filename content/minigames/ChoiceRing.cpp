#include "content/minigames/ChoiceRing.h"

#include "platform/anim/Tweens.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Resources.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/AutoDestroy.h"

namespace content {
namespace {

constexpr platform::Color kRing{0.96f, 0.73f, 0.26f, 0.9f};

}  // namespace

std::shared_ptr<platform::Prefab> ChoiceRing::Prefab(platform::Transform& panel, float side) {
  platform::Ref<platform::Transform> parent(panel);
  return std::make_shared<platform::Prefab>("ChoiceFX", [parent, side](platform::Transform*) -> platform::GameObject& {
    platform::Transform* under = parent.get();
    platform::GameObject& ring = platform::GameObject::CreateWith<platform::RectTransform>("ChoiceFX", under);
    static_cast<platform::RectTransform&>(ring.transform()).SetSizeDelta({side, side});
    auto& image = ring.AddComponent<platform::Image>();
    image.sprite = platform::Resources::Load<platform::Sprite>("ui/circle");
    image.color = kRing;
    image.raycastTarget = false;
    platform::Ref<platform::Image> shown(image);
    platform::Tweens::To<float>(
        &image, [shown] { return shown ? shown->color.a : 0.0f; },
        [shown](const float& a) {
          if (shown) shown->color = shown->color.WithAlpha(a);
        },
        0.0f, kSeconds);
    ring.AddComponent<AutoDestroy>().timer = kSeconds;
    return ring;
  });
}

}  // namespace content
