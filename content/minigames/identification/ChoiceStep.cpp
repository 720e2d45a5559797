/*
 * Turns a ChoiceStepParams record into a step object carrying a ChoiceMinigameManager, and fills
 * such a record from case-file fields. Read is where the counts are checked; Build loads whatever
 * the record holds, so a record made by hand must keep the same rules. The two lists of others are
 * matched by position: entry i of the suspects owns entry i of the data.
 */
#include "content/minigames/identification/ChoiceStep.h"

#include "content/catalogue/CaseFields.h"
#include "content/minigames/StepBackdrop.h"

#include "minigames/identification/ChoiceMinigameManager.h"
#include "platform/core/BuildScope.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/render/Sprite.h"

namespace content {
namespace {

std::shared_ptr<platform::Sprite> Picture(const std::string& path) {
  return platform::Resources::Load<platform::Sprite>(path);
}

}  // namespace

ChoiceMinigameManager& ChoiceStep::Build(const ChoiceStepParams& params, platform::Transform* level) {
  platform::BuildScope build;
  platform::GameObject& step = platform::GameObject::Create("ChoiceMinigame", level);
  // Switched off before the manager is added, so its fields are filled while the object is
  // inactive.
  step.SetActive(false);
  StepBackdrop::Build(step.transform(), "bg/lab");
  auto& manager = step.AddComponent<ChoiceMinigameManager>();
  manager.m_realData = Picture(params.realData);
  manager.m_realSuspect = Picture(params.realSuspect);
  for (const std::string& data : params.fakeData) manager.m_fakeData.push_back(Picture(data));
  for (const std::string& suspect : params.fakeSuspects) manager.m_fakeSuspects.push_back(Picture(suspect));
  return manager;
}

void ChoiceStep::Read(JsonFieldReader& fields, const GameAssets&, ChoiceStepParams& params) {
  CaseFields::Picture(fields, "realData", params.realData);
  CaseFields::Picture(fields, "realSuspect", params.realSuspect);
  CaseFields::Pictures(fields, "fakeData", params.fakeData);
  CaseFields::Pictures(fields, "fakeSuspects", params.fakeSuspects);
  // An earlier failure ends the checks here, since counts taken from badly read lists would mean
  // little.
  if (!fields.ok()) return;
  // The matching candidate is not counted: 3 others and 1 match make the panel's 4 places. Two
  // entries give "a choice has 3 other candidates, got 2". The owners are compared only once this
  // count is right.
  if (params.fakeData.size() != kOthers) {
    fields.Fail("fakeData", "a choice has " + std::to_string(kOthers) + " other candidates, got " +
                                std::to_string(params.fakeData.size()));
  } else if (params.fakeSuspects.size() != params.fakeData.size()) {
    fields.Fail("fakeSuspects", "one owner for each other candidate: " + std::to_string(params.fakeData.size()) +
                                    ", got " + std::to_string(params.fakeSuspects.size()));
  }
}

}  // namespace content
