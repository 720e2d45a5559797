#pragma once
// The staggered opening of a panel's bars and blocks: every glide jumps to its closed size
// (index 0) at once, then each opens (index 1) in turn, 0.1 s after the one before. Panels
// that set other things up between the two halves call them one by one.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Ref.h"
#include "ui/RectTransformSizeLerp.h"

class SizeLerpOpening {
 public:
  static constexpr float kStagger = 0.1f;

  // Collapses every glide, then runs the opening as a timed sequence of `owner`.
  static void Start(platform::Behaviour& owner, const std::vector<platform::Ref<RectTransformSizeLerp>>& lerps);
  // Every glide to its closed size at once.
  static void Collapse(const std::vector<platform::Ref<RectTransformSizeLerp>>& lerps);
  // Opens the glides in turn from wherever they stand, as a timed sequence of `owner`.
  static void Open(platform::Behaviour& owner, const std::vector<platform::Ref<RectTransformSizeLerp>>& lerps);

 private:
  static platform::Coroutine OpenInTurn(std::vector<platform::Ref<RectTransformSizeLerp>> lerps);
};
