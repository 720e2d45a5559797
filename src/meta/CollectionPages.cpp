#include "meta/CollectionPages.h"

#include "platform/core/GameObject.h"

namespace Tarvel::Scene::MainScene::UI {

std::vector<int32_t> CollectionPages::PageSlots(int32_t page, int32_t perPage, int32_t caseCount) {
  std::vector<int32_t> slots;
  for (int32_t k = 0; k < perPage; ++k) {
    const int32_t index = page * perPage + k;
    if (index >= caseCount) {
      slots.push_back(kEmptySlot);
      break;
    }
    slots.push_back(index);
  }
  return slots;
}

void CollectionPages::MakePagePoints(const std::shared_ptr<platform::Prefab>& prefab,
                                     const platform::Ref<platform::Transform>& parent, int32_t caseCount,
                                     int32_t perPage, std::vector<platform::Ref<Tarvel::PagePoint>>& points) {
  if (perPage <= 0 || perPage >= caseCount) return;
  for (int32_t i = 0; i < caseCount; ++i) {
    if (i % perPage != 0) continue;
    platform::GameObject* made = platform::Instantiate(prefab, parent.get());
    if (Tarvel::PagePoint* point = made ? made->GetComponent<Tarvel::PagePoint>() : nullptr) points.emplace_back(point);
  }
}

int32_t CollectionPages::PageCount(const std::vector<platform::Ref<Tarvel::PagePoint>>& points) {
  return points.empty() ? 1 : static_cast<int32_t>(points.size());
}

void CollectionPages::FocusPagePoint(const std::vector<platform::Ref<Tarvel::PagePoint>>& points, int32_t page) {
  for (size_t j = 0; j < points.size(); ++j) {
    if (Tarvel::PagePoint* point = points[j].get()) point->SetFocus(static_cast<int32_t>(j) == page);
  }
}

void CollectionPages::ShowNavButtons(const std::vector<platform::Ref<Tarvel::UI::PushButton>>& buttons, int32_t page,
                                     int32_t pageCount, bool hasPagePoints) {
  if (Tarvel::UI::PushButton* previous = Button(buttons, kPreviousButton)) {
    previous->gameObject().SetActive(hasPagePoints && page != 0);
  }
  if (Tarvel::UI::PushButton* next = Button(buttons, kNextButton)) {
    next->gameObject().SetActive(hasPagePoints && page != pageCount - 1);
  }
}

int32_t CollectionPages::PreviousPage(int32_t page, int32_t pageCount) {
  return page - 1 < 0 ? pageCount - 1 : page - 1;
}

int32_t CollectionPages::NextPage(int32_t page, int32_t pageCount) { return page + 1 >= pageCount ? 0 : page + 1; }

}  // namespace Tarvel::Scene::MainScene::UI
