#pragma once
// An input surface of the case: an invisible UI rectangle that turns the finger on it into a
// position and a movement in world units of the main camera (offset from the screen centre),
// and the arrow keys into a movement too, for play at a desk.
#include <glm/vec2.hpp>

#include "platform/ui/EventInterfaces.h"
#include "platform/ui/Graphic.h"

class SlideArea : public platform::Graphic,
                  public platform::IPointerDownHandler,
                  public platform::IDragHandler,
                  public platform::IPointerUpHandler {
 public:
  // set by content
  bool horizontalOnly = false;

  glm::vec2 pointerDelta{0.0f};
  glm::vec2 delta{0.0f};
  glm::vec2 position{0.0f};

  bool isMoving() const { return m_touchCount > 0; }
  bool moved() const { return delta != glm::vec2(0.0f); }
  int touchCount() const { return m_touchCount; }

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnPointerDown(platform::PointerEventData& eventData) override;
  void OnDrag(platform::PointerEventData& eventData) override;
  void OnPointerUp(platform::PointerEventData& eventData) override;
  // It only catches the finger: nothing of it is drawn.
  void Draw(platform::RenderContext& context, float groupAlpha) override;

 private:
  // Pixels of the screen to world units of the main camera.
  static float WorldUnitsPerPixel();
  static glm::vec2 FromScreenCentre(glm::vec2 screenPosition);

  int m_touchCount = 0;
};
