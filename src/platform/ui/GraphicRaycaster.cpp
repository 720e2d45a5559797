#include "platform/ui/GraphicRaycaster.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform {

void GraphicRaycaster::OnEnable() {
  auto& list = s_enabled.get();
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void GraphicRaycaster::OnDisable() { std::erase(s_enabled.get(), this); }

const Camera* GraphicRaycaster::eventCamera() const {
  Canvas* canvas = GetComponent<Canvas>();
  return canvas ? canvas->eventCamera() : nullptr;
}

void GraphicRaycaster::Raycast(glm::vec2 screenPoint, std::vector<RaycastResult>& results) {
  Canvas* canvas = GetComponent<Canvas>();
  // A canvas inside another is searched with its root.
  if (!canvas || !canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) return;
  const Camera* camera = canvas->eventCamera();
  if (canvas->renderMode == RenderMode::ScreenSpaceCamera && camera && !camera->pixelRect().Contains(screenPoint))
    return;
  std::vector<RaycastResult> hits;
  int depth = 0;
  Collect(canvas->transform(), screenPoint, camera, depth, hits);
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
  for (RaycastResult& hit : hits) {
    hit.sortingOrder = canvas->sortingOrder;
    hit.overlay = canvas->drawsAsOverlay();
    hit.cameraDepth = camera ? camera->depth : 0.0f;
    results.push_back(hit);
  }
}

void GraphicRaycaster::Collect(Transform& branch, glm::vec2 screenPoint, const Camera* camera, int& depth,
                               std::vector<RaycastResult>& hits) {
  GameObject& object = branch.gameObject();
  if (!object.activeInHierarchy()) return;
  for (auto& component : object.components()) {
    auto* graphic = dynamic_cast<Graphic*>(component.get());
    if (!graphic || !graphic->enabled()) continue;
    int order = depth++;
    if (!graphic->raycastTarget) continue;
    RectTransform* rt = graphic->rectTransform();
    if (!rt) continue;
    if (ignoreReversedGraphics) {
      glm::vec3 view = camera ? camera->transform().forward() : glm::vec3(0, 0, 1);
      if (glm::dot(view, rt->forward()) <= 0.0f) continue;
    }
    glm::vec3 world;
    if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(*rt, screenPoint, camera, world)) continue;
    if (!rt->rect().Contains(glm::vec2(rt->InverseTransformPoint(world)))) continue;
    if (!graphic->Raycast(screenPoint, camera)) continue;
    RaycastResult hit;
    hit.gameObject = &object;
    hit.graphic = graphic;
    hit.module = this;
    hit.depth = order;
    hit.screenPosition = screenPoint;
    hit.worldPosition = world;
    hits.push_back(hit);
  }
  for (Transform* child : branch.children()) Collect(*child, screenPoint, camera, depth, hits);
}

}  // namespace platform
