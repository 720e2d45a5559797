#include "platform/ui/Graphic.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/RenderContext.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ICanvasRaycastFilter.h"
#include "platform/ui/RectTransform.h"

namespace platform {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

double Graphic::Now() const {
  TimeState& t = Time::State();
  return m_tintUnscaled ? t.unscaledTime : t.time;
}

Color Graphic::tintColor() const {
  if (m_tintDuration <= 0.0f) return m_tintTo;
  float t = static_cast<float>((Now() - m_tintStart) / m_tintDuration);
  return Color::Lerp(m_tintFrom, m_tintTo, t);
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
  Color from = tintColor();
  m_tintUnscaled = ignoreTimeScale;
  m_tintFrom = from;
  m_tintTo = useAlpha ? target : target.WithAlpha(from.a);
  m_tintDuration = std::max(0.0f, duration);
  m_tintStart = Now();
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  Color from = tintColor();
  CrossFadeColor(from.WithAlpha(alpha), duration, ignoreTimeScale, true);
}

bool Graphic::Raycast(glm::vec2 screenPoint, const Camera* eventCamera) {
  bool groupsDone = false;
  for (Transform* t = &transform(); t; t = t->parent()) {
    bool ignoreParents = false;
    for (auto& component : t->gameObject().components()) {
      auto* filter = dynamic_cast<ICanvasRaycastFilter*>(component.get());
      if (!filter) continue;
      auto* behaviour = dynamic_cast<Behaviour*>(component.get());
      if (behaviour && !behaviour->isActiveAndEnabled()) continue;
      if (auto* group = dynamic_cast<CanvasGroup*>(component.get())) {
        if (groupsDone) continue;  // a group below ignores its parents
        ignoreParents = ignoreParents || group->ignoreParentGroups;
      }
      if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
    }
    groupsDone = groupsDone || ignoreParents;
  }
  return true;
}

void Graphic::OnPopulateMesh(UIMesh& mesh) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  mesh.AddQuad({{r.xMin(), r.yMin(), 0}, color, {0, 0}}, {{r.xMin(), r.yMax(), 0}, color, {0, 1}},
               {{r.xMax(), r.yMax(), 0}, color, {1, 1}}, {{r.xMax(), r.yMin(), 0}, color, {1, 0}});
}

void Graphic::Draw(RenderContext& context, float groupAlpha) {
  m_mesh.Clear();
  OnPopulateMesh(m_mesh);
  if (m_mesh.vertices().empty()) return;
  Color tint = tintColor();
  tint.a *= groupAlpha;
  for (MeshVertex& v : m_mesh.vertices()) v.color = v.color * tint;
  if (material && material->shader()) {
    material->shader()->Draw(context, *material, mainTexture(), m_mesh.vertices(), m_mesh.indices(),
                             transform().localToWorldMatrix());
    return;
  }
  context.DrawTriangles(mainTexture(), m_mesh.vertices(), m_mesh.indices(), transform().localToWorldMatrix());
}

}  // namespace platform
