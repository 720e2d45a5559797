#pragma once
// Glides an image's colour between stored colours by index (a slot lighting up when its
// clue is found). Each frame the colour covers a share of the remaining way, then snaps
// onto the target once its channels nearly add up to the target's.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

class ImageColorLerp : public platform::Behaviour {
 public:
  // set by content (the image on this object when none is given)
  platform::Ref<platform::Image> m_img;
  std::vector<platform::Color> m_colors;
  float m_damp = 3.0f;                  // share of the remaining way per second
  float m_minOffsetToValidate = 0.02f;  // channel-sum difference that counts as arrived

  // Heads for colour `index`, at once or gliding.
  void SetColor(int index, bool instant);

  bool isInLerp() const { return m_isInLerp; }
  int currentIndex() const { return m_currentIndex; }

  void Awake() override;

 private:
  platform::Coroutine GlideSequence();
  static float ChannelSum(const platform::Color& c) { return c.r + c.g + c.b + c.a; }

  float m_currentOffset = 999.0f;
  int m_currentIndex = -1;
  bool m_isInLerp = false;
};
