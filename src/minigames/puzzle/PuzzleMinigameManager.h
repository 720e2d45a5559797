#pragma once
// The puzzle: the pieces of a torn document or photograph lie scattered on the desk and the
// player drags each one onto its place. A piece let go close enough to its place snaps in
// and is locked; the step is won when the last piece snaps. No timer, no loss.
//
// Each piece is a child of its place, so its local position is how far it lies from where
// it belongs. Pieces are found under the cursor of the case's pointer service taken as
// world coordinates, and dragged within a box round the origin, so the level puts this step
// where camera-local pointer coordinates point.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "game/AMinigameManager.h"
#include "minigames/puzzle/PuzzleMinigamePanel.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"
#include "platform/core/Transform.h"

class PuzzleMinigameManager : public AMinigameManager {
 public:
  static constexpr const char* kPartTag = "PuzzlePart";
  // A picked piece grows and rises towards the viewer while it is held.
  static constexpr float kLiftedScale = 1.3f;
  static constexpr float kLiftSeconds = 0.3f;
  static constexpr float kLiftDepth = 0.01f;
  static constexpr float kSnapSeconds = 0.2f;
  static constexpr float kDropSeconds = 0.05f;
  // A snapped piece rests just behind the loose ones.
  static constexpr float kSnappedDepth = 0.01f;
  // Where a held piece may go, in world units round the origin.
  static constexpr float kMaxX = 2.5f;
  static constexpr float kMaxY = 5.0f;

  // Set by the main panel at start.
  static inline platform::Static<platform::Ref<PuzzleMinigamePanel>> attachedUI{};

  // set by content
  std::vector<platform::Ref<platform::Transform>> m_parts;  // the loose pieces
  std::shared_ptr<platform::Prefab> m_partSnapFX;

  Tarvel::UI::TypeKey GetSubmenuType() override { return Tarvel::UI::TypeKey::Of<PuzzleMinigamePanel>(); }
  std::string GetMinigameType() override;
  void Init(int32_t stepIndex) override;
  void UpdateManager() override;

  // The piece being dragged, or none.
  platform::Transform* selectedPart() const { return m_selectedPart.get(); }

 private:
  void Release();
  void Snap(platform::Transform& part);
  void Drop(platform::Transform& part);
  void Pick();
  void Drag(platform::Transform& part);
  bool IsLoose(const platform::Transform* part) const;

  platform::Ref<platform::Transform> m_selectedPart;
  glm::vec2 m_selectedOffset{0.0f};
  bool m_click = false;
};
