#include "platform/ui/LayoutRebuilder.h"

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ClassCast.h"
#include "platform/core/GameObject.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

bool Takes(Component* component) {
  auto* behaviour = ClassCast::To<Behaviour>(component);
  return !behaviour || behaviour->enabled();
}

void Collect(Transform& t, std::vector<Transform*>& order, bool& anyController) {
  if (!t.gameObject().activeInHierarchy()) return;
  order.push_back(&t);
  for (auto& c : t.gameObject().components()) {
    if (ClassCast::IsA<ILayoutController>(*c) && Takes(c.get())) anyController = true;
  }
  for (Transform* child : t.children()) Collect(*child, order, anyController);
}

template <class Fn>
void ForEach(Transform& t, Fn fn) {
  for (auto& c : t.gameObject().components()) {
    if (Takes(c.get())) fn(c.get());
  }
}

}  // namespace

void LayoutRebuilder::Rebuild(RectTransform& root) {
  std::vector<Transform*> order;
  bool anyController = false;
  Collect(root, order, anyController);
  if (!anyController) return;  // nothing in this tree lays anything out
  for (int axis = 0; axis < 2; ++axis) {
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
      ForEach(**it, [axis](Component* c) {
        if (auto* e = ClassCast::To<ILayoutElement>(c))
          axis == 0 ? e->CalculateLayoutInputHorizontal() : e->CalculateLayoutInputVertical();
      });
    }
    for (Transform* t : order) {
      ForEach(*t, [axis](Component* c) {
        if (auto* l = ClassCast::To<ILayoutController>(c))
          axis == 0 ? l->SetLayoutHorizontal() : l->SetLayoutVertical();
      });
    }
  }
}

}  // namespace platform
