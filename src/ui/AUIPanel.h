#pragma once
// A full-screen screen of the game (main panel, case HUD, each minigame's panel, police
// station ...), shown and hidden by the UI manager. A panel may fade its top and bottom
// bars while the player's finger moves close to them, so the bars never hide the play.
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/anim/Tweener.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/TypeKey.h"

namespace Tarvel::UI {

class AUIManager;
class PushButton;

class AUIPanel : public platform::Behaviour {
 public:
  // Where the player's finger is (world units from the screen centre) and whether it moves.
  struct Cursor {
    glm::vec2 position{0.0f};
    bool isMoving = false;
  };
  // Set by the case's pointer service while it runs; with none the bars stay shown.
  static inline platform::Static<std::function<Cursor()>> cursorSource{};

  // set by content
  bool hideUICursorOverlay = false;
  platform::Ref<platform::GameObject> topUI;
  platform::Ref<platform::GameObject> botUI;
  platform::Ref<PushButton> m_backButton;

  // set by the manager
  platform::Ref<AUIManager> UIManager;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnDisable() override {}
  // The back button goes back as the back key does.
  virtual void OnBackButtonPressed();
  virtual TypeKey GetType() const { return TypeKey::OfObject(*this); }
  // false keeps the player on this panel when back is asked for.
  virtual bool OnBackAction() { return true; }

  // The bars' fade values: the first group's and the second's.
  float alphaTop() const { return m_alphaTop; }
  float alphaBot() const { return m_alphaBot; }
  const std::vector<platform::Ref<platform::CanvasGroup>>& canvasGroups() const { return m_canvasGroups; }

 protected:
  AUIPanel() = default;

 private:
  void AddBarGroup(platform::GameObject* bar);
  // Fades the value towards the finger's distance from the bar: away near it, back elsewhere.
  void FadeBar(size_t index, float cursorY, bool isMoving);
  float& BarValue(size_t index) { return index == 0 ? m_alphaTop : m_alphaBot; }

  std::vector<platform::Ref<platform::CanvasGroup>> m_canvasGroups;
  float m_alphaTop = 1.0f;
  float m_alphaBot = 1.0f;
  struct BarTweens {
    platform::Tweener moving;
    platform::Tweener starting;
  };
  BarTweens m_barTweens[2];
};

}  // namespace Tarvel::UI
