/*
 * Makes a witness step from its record and reads that record from case-file fields, including a
 * nested list of clues. Build copies the values over and loads the pictures without checking them,
 * so the rule that there is at least one clue is kept by Read alone.
 */
#include "content/minigames/identification/WitnessStep.h"

#include <optional>
#include <string_view>

#include "content/catalogue/CaseFields.h"
#include "content/minigames/StepBackdrop.h"

#include "minigames/identification/WitnessMinigameManager.h"
#include "platform/core/BuildScope.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/render/Sprite.h"

namespace content {

WitnessMinigameManager& WitnessStep::Build(const WitnessStepParams& params, platform::Transform* level) {
  platform::BuildScope build;
  platform::GameObject& step = platform::GameObject::Create("WitnessMinigame", level);
  step.SetActive(false);
  StepBackdrop::Build(step.transform(), "bg/street");
  auto& manager = step.AddComponent<WitnessMinigameManager>();
  manager.m_witnessType = params.type;
  manager.m_witness = platform::Resources::Load<platform::Sprite>(params.witness);
  for (const WitnessClueParams& clue : params.clues) {
    // Each entry pairs a sprite with the parts setting from the same clue, in the record's order.
    manager.m_clues.push_back({platform::Resources::Load<platform::Sprite>(clue.picture), clue.partsActive});
  }
  return manager;
}

namespace {

// The match is exact, including case: "Partner" is accepted, while "partner" gives no value, which
// tells the reader that the name is unknown.
std::optional<WitnessType> WitnessTypeFromName(std::string_view name) {
  if (name == "Witness") return WitnessType::Witness;
  if (name == "Partner") return WitnessType::Partner;
  return std::nullopt;
}

}  // namespace

void WitnessStep::Read(JsonFieldReader& fields, const GameAssets&, WitnessStepParams& params) {
  fields.Name("type", params.type, &WitnessTypeFromName, "witness type");
  CaseFields::Picture(fields, "witness", params.witness);
  fields.Objects<WitnessClueParams>("clues", params.clues, [](JsonFieldReader& clue, WitnessClueParams& out) {
    CaseFields::Picture(clue, "picture", out.picture);
    clue.Field("partsActive", out.partsActive);
    // Covers the keys of one clue, and comes after its known fields have been read.
    clue.RejectUnknownKeys();
  });
  // Tested only when all went well, so an earlier error is not followed by a complaint about an
  // empty list.
  if (fields.ok() && params.clues.empty()) fields.Fail("clues", "a witness step needs a clue");
}

}  // namespace content
