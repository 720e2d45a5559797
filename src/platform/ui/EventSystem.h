#pragma once
// Hands the pointers of each frame to the UI. A press goes to the topmost raycast target
// under the pointer (over every canvas, by sorting order and draw order), and from it up
// the hierarchy to the first press handler; moving past the drag threshold begins a drag
// on the first drag handler; the release goes back to the pressed object, with a click
// when the pointer is released over it. Each finger is followed on its own. Losing the
// focus releases every pointer without a click.
#include <map>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/StaticState.h"
#include "platform/input/PlatformEvent.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"

namespace platform {

class EventSystem : public Behaviour {
 public:
  // set by content
  int pixelDragThreshold = 10;

  // Every raycaster's hits under the point, topmost first.
  std::vector<RaycastResult> RaycastAll(glm::vec2 screenPoint) const;
  // Whether the pointer (any, for -1) is down on a UI object.
  bool IsPointerOverGameObject(int pointerId = -1) const;
  // The pointer while it is down, or none.
  const PointerEventData* pointer(int pointerId) const;

  // Pointer events in screen pixels (y up), in the order they happened.
  void Process(const std::vector<PlatformEvent>& events);
  // Takes this frame's events from the input system.
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static void ProvideFirst();
  void Press(PointerEventData& data);
  void Move(PointerEventData& data);
  void Release(PointerEventData& data, bool cancelled);
  void ReleaseAll();
  void Aim(PointerEventData& data, glm::vec2 position);

  std::map<int, PointerEventData> m_pointers;
  Ref<GameObject> m_lastPress;
  float m_lastPressTime = -1.0f;
  int m_lastClickCount = 0;
  static inline Static<std::vector<EventSystem*>> s_enabled{};
};

}  // namespace platform
