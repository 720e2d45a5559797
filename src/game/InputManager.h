#pragma once
// The pointer service of the case: where the finger is and how it moves, in world units of
// the main camera, read from the first input surface while it is active and from the second
// one otherwise. Minigames read it through the class-wide accessors.
#include <glm/vec2.hpp>

#include "game/SlideArea.h"
#include "platform/core/Ref.h"
#include "services/Singleton.h"

class InputManager : public Singleton<InputManager> {
 public:
  // set by content
  platform::Ref<SlideArea> m_slideArea;
  platform::Ref<SlideArea> m_secondSlideArea;
  float m_sensitivity = 1.0f;

  static InputManager* singleton() { return Instance(); }
  static bool isMoving();
  static glm::vec2 cursorPosition();
  static glm::vec2 moveDelta();
  static float sensitivity();
  static void sensitivity(float value);

  void Awake() override;
  void OnDestroy() override;

 private:
  // The surface answering now, or none.
  SlideArea* CurrentArea() const;
};
