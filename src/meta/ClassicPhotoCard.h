#pragma once
// A regular case in the classic gallery of the most-wanted screen: the case's title, and once
// it is solved its culprit's picture and name with the busted stamps; an unsolved case shows
// its offer picture and "???". Regular cases are played from the main panel, not from here.
#include <cstdint>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tarvel {

class ClassicPhotoCard : public platform::Behaviour {
 public:
  static constexpr const char* kUnknownCulprit = "???";

  // set by content
  platform::Ref<platform::Animator> m_animator;  // trigger "Show"
  platform::Ref<platform::Image> m_caseBackground;
  platform::Ref<platform::Text> m_caseName;
  platform::Ref<platform::Text> m_culpritName;
  std::vector<platform::Ref<platform::GameObject>> m_bustedGOs;  // two

  void SetCardInfo(int32_t caseId);
  bool initialized() const { return m_initialized; }
  int32_t caseId() const { return m_caseId; }

  void OnEnable() override;

 private:
  void UpdateState();

  bool m_initialized = false;
  int32_t m_caseId = -1;
};

}  // namespace Tarvel
