#pragma once
// The collect minigame: the player taps the clues lying in the crime scene; each one found
// leaves the scene and lights up its slot on the panel, and the step is won once every slot
// is filled. Decoys shake when tapped and count for nothing. No timer, no loss.
//
// A touch is looked at once, where it comes down: a finger put down on bare ground and slid
// onto a clue collects nothing until it is lifted and put down again.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/AMinigameManager.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"
#include "platform/render/SpriteRenderer.h"

class CollectMinigamePanel;

class CollectMinigameManager : public AMinigameManager {
 public:
  static constexpr float kTapRayLength = 100.0f;

  // The panel of this kind, set by the main panel at start.
  static inline platform::Static<platform::Ref<CollectMinigamePanel>> attachedUI{};

  // set by content
  std::vector<platform::Ref<platform::SpriteRenderer>> m_clues;  // in slot order, each with a 2D collider
  platform::LayerMask m_clueLayer = platform::LayerMask::kDefaultRaycastLayers;
  std::shared_ptr<platform::Prefab> m_goodClueFX;

  Tarvel::UI::TypeKey GetSubmenuType() override;
  std::string GetMinigameType() override;
  void Init(int32_t stepIndex) override;
  void UpdateManager() override;
  void OnDestroy() override;
  void OnClueCollected(float delay);

  // True while a touch that was already looked at is still held.
  bool click() const { return m_click; }

 private:
  // The world point under the cursor of the case's pointer service.
  static glm::vec2 CursorInWorld();
  // The clue still in the scene whose object is `object`, as its index, or -1.
  int IndexOfClue(const platform::GameObject& object) const;

  bool m_click = false;
};
