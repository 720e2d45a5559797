#include "ui/SizeLerpOpening.h"

void SizeLerpOpening::Start(platform::Behaviour& owner,
                            const std::vector<platform::Ref<RectTransformSizeLerp>>& lerps) {
  Collapse(lerps);
  Open(owner, lerps);
}

void SizeLerpOpening::Collapse(const std::vector<platform::Ref<RectTransformSizeLerp>>& lerps) {
  for (const auto& lerp : lerps) {
    if (lerp) lerp->SetPos(0, true);
  }
}

void SizeLerpOpening::Open(platform::Behaviour& owner, const std::vector<platform::Ref<RectTransformSizeLerp>>& lerps) {
  owner.StartCoroutine(OpenInTurn(lerps));
}

platform::Coroutine SizeLerpOpening::OpenInTurn(std::vector<platform::Ref<RectTransformSizeLerp>> lerps) {
  for (const auto& lerp : lerps) {
    if (lerp) lerp->SetPos(1, false);
    co_await platform::WaitForSeconds{kStagger};
  }
}
