#pragma once
// The small pieces every minigame's step and screen are made of: a child object, a sprite
// drawn on it, the glide that opens a bar or a block, and the title banner at the top.
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "content/scenes/Skin.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/RectTransformSizeLerp.h"

namespace content {

class MinigameParts {
 public:
  // How quickly a bar or block of a minigame screen opens: a share of the way per second.
  static constexpr float kOpeningDamp = 12.0f;
  static constexpr glm::vec2 kRibbonSize{1024.0f, Skin::kTitleHeight};

  // A title's text and the plate or bar it lies on; neither takes touches, which go to the
  // scene.
  struct Banner {
    platform::Text& text;
    platform::RectTransform& plate;
  };

  // An object named `name` under `parent`, at `position` in the parent's space.
  static platform::GameObject& Child(const std::string& name, platform::Transform& parent,
                                     glm::vec3 position = glm::vec3(0.0f));
  // Draws the picture at resource path `picture` on `object`, in sorting order `order`.
  static platform::SpriteRenderer& AddSprite(platform::GameObject& object, const std::string& picture, int order);
  // The glide of a bar or a block: closed it has no height, open it is `open`.
  static RectTransformSizeLerp& OpeningGlide(platform::RectTransform& rect, glm::vec2 open);
  // The title banner under `root`, placed as the skin's title plate is.
  static Banner TitleBanner(platform::RectTransform& root, glm::vec2 position, float width, const std::string& text);
  // The ribbon across the top of a screen, `y` below its top edge: the title bar picture and
  // on it a label object named `label` showing `text`.
  static Banner TitleRibbon(platform::RectTransform& root, float y, const std::string& label, const std::string& text);
};

}  // namespace content
