#pragma once
// The paging shared by the famous and VIP tabs of the most-wanted screen: which cases a page
// holds (an empty slot after the last case ends the page), a dot per page, and the previous
// and next buttons, hidden where they would lead past the first or the last page.
#include <cstdint>
#include <memory>
#include <vector>

#include "meta/PagePoint.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "ui/PushButton.h"

namespace Tarvel::Scene::MainScene::UI {

class CollectionPages {
 public:
  static constexpr int32_t kEmptySlot = -1;
  static constexpr size_t kPreviousButton = 0;
  static constexpr size_t kNextButton = 1;

  // The case of each slot of `page`: page x perPage + k, or one empty slot past the last case.
  static std::vector<int32_t> PageSlots(int32_t page, int32_t perPage, int32_t caseCount);
  // A dot for every case index divisible by `perPage`, only when one page cannot hold them all.
  static void MakePagePoints(const std::shared_ptr<platform::Prefab>& prefab,
                             const platform::Ref<platform::Transform>& parent, int32_t caseCount, int32_t perPage,
                             std::vector<platform::Ref<Tarvel::PagePoint>>& points);
  // One page when there are no dots.
  static int32_t PageCount(const std::vector<platform::Ref<Tarvel::PagePoint>>& points);
  static void FocusPagePoint(const std::vector<platform::Ref<Tarvel::PagePoint>>& points, int32_t page);
  static void ShowNavButtons(const std::vector<platform::Ref<Tarvel::UI::PushButton>>& buttons, int32_t page,
                             int32_t pageCount, bool hasPagePoints);
  static int32_t PreviousPage(int32_t page, int32_t pageCount);
  static int32_t NextPage(int32_t page, int32_t pageCount);

  template <class Tab>
  static void AttachNavButtons(const std::vector<platform::Ref<Tarvel::UI::PushButton>>& buttons, Tab* tab,
                               void (Tab::*previous)(), void (Tab::*next)()) {
    if (Tarvel::UI::PushButton* b = Button(buttons, kPreviousButton)) b->onClick.Add(tab, previous);
    if (Tarvel::UI::PushButton* b = Button(buttons, kNextButton)) b->onClick.Add(tab, next);
  }
  template <class Tab>
  static void DetachNavButtons(const std::vector<platform::Ref<Tarvel::UI::PushButton>>& buttons, Tab* tab,
                               void (Tab::*previous)(), void (Tab::*next)()) {
    if (Tarvel::UI::PushButton* b = Button(buttons, kPreviousButton)) b->onClick.Remove(tab, previous);
    if (Tarvel::UI::PushButton* b = Button(buttons, kNextButton)) b->onClick.Remove(tab, next);
  }

 private:
  static Tarvel::UI::PushButton* Button(const std::vector<platform::Ref<Tarvel::UI::PushButton>>& buttons,
                                        size_t index) {
    return index < buttons.size() ? buttons[index].get() : nullptr;
  }
};

}  // namespace Tarvel::Scene::MainScene::UI
