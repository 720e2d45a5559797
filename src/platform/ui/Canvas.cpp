#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ClassCast.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderContext.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

void ValidateTree(Transform& t) {
  if (auto* rt = ClassCast::To<RectTransform>(&t)) rt->Validate();
  for (Transform* child : t.children()) ValidateTree(*child);
}

// Each enabled graphic of the active branch with the alpha its groups give it, in drawing
// order; a faded-out branch has none.
template <class Visit>
void VisitDrawnGraphics(Transform& branch, float alpha, const Visit& visit) {
  GameObject& object = branch.gameObject();
  if (!object.activeInHierarchy()) return;
  for (auto& component : object.components()) {
    auto* group = ClassCast::To<CanvasGroup>(component.get());
    if (group && group->enabled()) alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
  }
  if (alpha <= 0.0f) return;
  for (auto& component : object.components()) {
    auto* graphic = ClassCast::To<Graphic>(component.get());
    if (graphic && graphic->enabled()) visit(*graphic, alpha);
  }
  for (Transform* child : branch.children()) VisitDrawnGraphics(*child, alpha, visit);
}

}  // namespace

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

bool Canvas::isRootCanvas() const {
  for (Transform* t = transform().parent(); t; t = t->parent()) {
    if (t->gameObject().GetComponent<Canvas>()) return false;
  }
  return true;
}

Canvas& Canvas::rootCanvas() {
  Canvas* root = this;
  for (Transform* t = transform().parent(); t; t = t->parent()) {
    if (auto* c = t->gameObject().GetComponent<Canvas>()) root = c;
  }
  return *root;
}

float Canvas::referencePixelsPerUnit() const {
  auto* scaler = GetComponent<CanvasScaler>();
  return scaler ? scaler->referencePixelsPerUnit : 100.0f;
}

const Camera* Canvas::eventCamera() const {
  switch (renderMode) {
    case RenderMode::ScreenSpaceOverlay:
      return nullptr;
    case RenderMode::ScreenSpaceCamera:
      return worldCamera.get();
    case RenderMode::WorldSpace:
      return worldCamera ? worldCamera.get() : Camera::main();
  }
  return nullptr;
}

bool Canvas::drawsAsOverlay() const {
  return renderMode == RenderMode::ScreenSpaceOverlay || (renderMode == RenderMode::ScreenSpaceCamera && !worldCamera);
}

LayerPlacement Canvas::layerPlacement() const {
  if (drawsAsOverlay()) return LayerPlacement::Overlay;
  return renderMode == RenderMode::WorldSpace ? LayerPlacement::World : LayerPlacement::Camera;
}

glm::vec3 Canvas::layerPosition() const { return transform().position(); }

Rect Canvas::pixelArea() const {
  if (renderMode == RenderMode::ScreenSpaceCamera && worldCamera) return worldCamera->pixelRect();
  glm::vec2 size(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  return {0, 0, size.x, size.y};
}

void Canvas::SizeRoot() {
  if (renderMode == RenderMode::WorldSpace) return;  // content places and sizes it
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect area = pixelArea();
  if (area.width <= 0 || area.height <= 0) return;  // a minimised window keeps the last layout
  auto* scaler = GetComponent<CanvasScaler>();
  float scale = scaler && scaler->enabled() ? scaler->ScaleFor(area.size()) : scaleFactor;
  if (!(scale > 0.0f)) scale = 1.0f;
  m_scale = scale;
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({0, 0});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetSizeDelta(area.size() / scale);
  glm::vec3 position(area.center(), 0.0f);
  glm::quat rotation(1, 0, 0, 0);
  float worldScale = scale;
  if (drawsAsOverlay()) {
    // Overlay world units are screen pixels from the bottom-left corner.
  } else {
    const Camera& camera = *worldCamera;
    float visibleHeight = camera.orthographic
                              ? 2.0f * camera.orthographicSize
                              : 2.0f * planeDistance * std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    worldScale = visibleHeight / area.height * scale;
    position = camera.ViewportToWorldPoint({0.5f, 0.5f, planeDistance});
    rotation = camera.transform().rotation();
  }
  if (rt->position() != position) rt->SetPosition(position);
  if (rt->rotation() != rotation) rt->SetRotation(rotation);
  glm::vec3 scale3(worldScale);
  if (rt->localScale() != scale3) rt->SetLocalScale(scale3);
}

void Canvas::UpdateCanvas() {
  if (!isRootCanvas()) return;
  SizeRoot();
  ValidateTree(transform());
  if (RectTransform* rt = rectTransform()) LayoutRebuilder::Rebuild(*rt);
}

std::vector<Canvas*> Canvas::RootCanvases() {
  std::vector<Canvas*> roots;
  for (Canvas* c : s_enabled.get()) {
    if (c->isRootCanvas()) roots.push_back(c);
  }
  std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return roots;
}

void Canvas::ForceUpdateCanvases() {
  for (Canvas* c : RootCanvases()) c->UpdateCanvas();
}

void Canvas::Awake() {
  if (!rectTransform()) Log::Error("Canvas on '" + gameObject().name + "' needs a UI rectangle transform");
}

void Canvas::OnEnable() {
  auto& list = s_enabled.get();
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
  ListLayer();
  UpdateCanvas();
}

void Canvas::OnDisable() {
  std::erase(s_enabled.get(), this);
  UnlistLayer();
}

void Canvas::LateUpdate() { UpdateCanvas(); }

void Canvas::Draw(RenderContext& context) {
  bool snapped = context.snapToPixels;
  context.snapToPixels = true;
  VisitDrawnGraphics(transform(), 1.0f, [&](Graphic& graphic, float alpha) { graphic.Draw(context, alpha); });
  context.snapToPixels = snapped;
}

void Canvas::AddDrawnTextures(std::vector<Texture*>& textures) {
  VisitDrawnGraphics(transform(), 1.0f, [&](Graphic& graphic, float) {
    if (Texture* texture = graphic.mainTexture()) textures.push_back(texture);
  });
}

}  // namespace platform
