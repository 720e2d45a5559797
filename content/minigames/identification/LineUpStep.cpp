/*
 * Makes a line-up step from its record and reads that record from case-file fields. The record
 * holds only clues and an index, because the suspects belong to the panel; Read therefore takes
 * the index's limit from LineUpPanelContent::kSuspects.
 */
#include "content/minigames/identification/LineUpStep.h"

#include "content/catalogue/CaseFields.h"
#include "content/minigames/StepBackdrop.h"
#include "content/minigames/identification/LineUpPanelContent.h"

#include "minigames/identification/LineUpMinigameManager.h"
#include "platform/core/BuildScope.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/render/Sprite.h"

namespace content {

LineUpMinigameManager& LineUpStep::Build(const LineUpStepParams& params, platform::Transform* level) {
  platform::BuildScope build;
  platform::GameObject& step = platform::GameObject::Create("LineUpMinigame", level);
  step.SetActive(false);
  StepBackdrop::Build(step.transform(), "bg/lineup");
  auto& manager = step.AddComponent<LineUpMinigameManager>();
  manager.m_trueIndex = params.trueIndex;
  // Sprites keep the record's order. The limit of three is not checked here but in Read.
  for (const std::string& clue : params.clues)
    manager.m_clues.push_back(platform::Resources::Load<platform::Sprite>(clue));
  return manager;
}

void LineUpStep::Read(JsonFieldReader& fields, const GameAssets&, LineUpStepParams& params) {
  CaseFields::Pictures(fields, "clues", params.clues);
  // Only the upper limit is tested here: four clues give "a line-up shows up to 3 clues, got 4".
  if (fields.ok() && params.clues.size() > kMostClues) {
    fields.Fail("clues", "a line-up shows up to " + std::to_string(kMostClues) + " clues, got " +
                             std::to_string(params.clues.size()));
  }
  // Read whether or not the clues passed. With four suspects the valid places are 0 to 3, and the
  // limit follows the list if it changes.
  CaseFields::Index(fields, "trueIndex", static_cast<int32_t>(LineUpPanelContent::kSuspects.size()), params.trueIndex);
}

}  // namespace content
