#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/ui/RadialFill.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform {

void Image::SetFillAmount(float amount) { m_fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

Texture* Image::mainTexture() const {
  const auto& s = activeSprite();
  return s ? s->texture.get() : nullptr;
}

float Image::PixelsPerUnit() const {
  const auto& s = activeSprite();
  Canvas* c = canvas();
  float reference = c ? c->referencePixelsPerUnit() : 100.0f;
  float perUnit = s ? s->pixelsPerUnit / reference : 1.0f;
  return perUnit * (pixelsPerUnitMultiplier > 0.0f ? pixelsPerUnitMultiplier : 1.0f);
}

glm::vec2 Image::NativeSize() const {
  const auto& s = activeSprite();
  if (!s) return {0, 0};
  return s->rect.size() / PixelsPerUnit();
}

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !activeSprite()) return;
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta(NativeSize());
}

Rect Image::SpriteUV() const {
  const auto& s = activeSprite();
  return s ? s->uvRect() : Rect(0, 0, 1, 1);
}

Rect Image::DrawingRect() const {
  RectTransform* rt = rectTransform();
  Rect r = rt ? rt->rect() : Rect();
  const auto& s = activeSprite();
  if (!preserveAspect || !s || s->rect.height <= 0 || r.height <= 0 || type == Type::Sliced) return r;
  float spriteRatio = s->rect.width / s->rect.height;
  float rectRatio = r.width / r.height;
  glm::vec2 pivot = rt->pivot();
  if (spriteRatio > rectRatio) {
    float h = r.width / spriteRatio;
    r.y += (r.height - h) * pivot.y;
    r.height = h;
  } else {
    float w = r.height * spriteRatio;
    r.x += (r.width - w) * pivot.x;
    r.width = w;
  }
  return r;
}

MeshVertex Image::Corner(const Rect& area, const Rect& uv, glm::vec2 n) const {
  return {{area.PointAt(n), 0.0f}, color, uv.PointAt(n)};
}

void Image::OnPopulateMesh(UIMesh& mesh) {
  Rect area = DrawingRect();
  if (area.width <= 0 || area.height <= 0) return;
  switch (type) {
    case Type::Simple:
      AddSimple(mesh, area);
      break;
    case Type::Sliced:
      AddSliced(mesh, area);
      break;
    case Type::Filled:
      AddFilled(mesh, area);
      break;
  }
}

void Image::AddSimple(UIMesh& mesh, const Rect& area) const {
  Rect uv = SpriteUV();
  mesh.AddQuad(Corner(area, uv, {0, 0}), Corner(area, uv, {0, 1}), Corner(area, uv, {1, 1}), Corner(area, uv, {1, 0}));
}

void Image::AddSliced(UIMesh& mesh, const Rect& area) const {
  const auto& s = activeSprite();
  if (!s || !s->hasBorder() || !s->texture) {
    AddSimple(mesh, area);
    return;
  }
  // Borders in canvas units, shrunk together when the rectangle is too small for both.
  glm::vec4 border = s->border / PixelsPerUnit();
  for (int axis = 0; axis < 2; ++axis) {
    float both = border[axis] + border[axis + 2];
    float room = area.size()[axis];
    if (both > room && both > 0.0f) {
      border[axis] *= room / both;
      border[axis + 2] *= room / both;
    }
  }
  Rect outer = SpriteUV();
  glm::vec2 texSize(static_cast<float>(s->texture->width()), static_cast<float>(s->texture->height()));
  float xs[4] = {area.xMin(), area.xMin() + border.x, area.xMax() - border.z, area.xMax()};
  float ys[4] = {area.yMin(), area.yMin() + border.y, area.yMax() - border.w, area.yMax()};
  float us[4] = {outer.xMin(), outer.xMin() + s->border.x / texSize.x, outer.xMax() - s->border.z / texSize.x,
                 outer.xMax()};
  float vs[4] = {outer.yMin(), outer.yMin() + s->border.y / texSize.y, outer.yMax() - s->border.w / texSize.y,
                 outer.yMax()};
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 3; ++y) {
      if (!fillCenter && x == 1 && y == 1) continue;
      if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
      auto at = [&](int i, int j) { return MeshVertex{{xs[i], ys[j], 0.0f}, color, {us[i], vs[j]}}; };
      mesh.AddQuad(at(x, y), at(x, y + 1), at(x + 1, y + 1), at(x + 1, y));
    }
  }
}

void Image::AddFilled(UIMesh& mesh, const Rect& area) const {
  if (m_fillAmount <= 0.0f) return;
  if (fillMethod != FillMethod::Horizontal && fillMethod != FillMethod::Vertical) {
    AddRadial(mesh, area);
    return;
  }
  int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
  bool fromEnd = fillOrigin == 1;  // right, or top
  glm::vec2 lo(0, 0), hi(1, 1);
  if (fromEnd) {
    lo[axis] = 1.0f - m_fillAmount;
  } else {
    hi[axis] = m_fillAmount;
  }
  Rect uv = SpriteUV();
  mesh.AddQuad(Corner(area, uv, lo), Corner(area, uv, {lo.x, hi.y}), Corner(area, uv, hi),
               Corner(area, uv, {hi.x, lo.y}));
}

void Image::AddRadial(UIMesh& mesh, const Rect& area) const {
  int turn = fillMethod == FillMethod::Radial90 ? 90 : fillMethod == FillMethod::Radial180 ? 180 : 360;
  RadialFill::Build(mesh, area, SpriteUV(), color, turn, fillOrigin, fillClockwise, m_fillAmount);
}

bool Image::IsRaycastLocationValid(glm::vec2 screenPoint, const Camera* eventCamera) {
  if (alphaHitTestMinimumThreshold <= 0.0f) return true;
  if (alphaHitTestMinimumThreshold > 1.0f) return false;
  const auto& s = activeSprite();
  RectTransform* rt = rectTransform();
  if (!s || !s->texture || !rt) return true;
  glm::vec2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screenPoint, eventCamera, local)) return false;
  Rect area = DrawingRect();
  if (area.width <= 0 || area.height <= 0) return false;
  glm::vec2 n = (local - area.position()) / area.size();
  glm::vec2 uv = SpriteUV().PointAt(n);
  return s->texture->GetPixelBilinear(uv.x, uv.y).a >= alphaHitTestMinimumThreshold;
}

}  // namespace platform
