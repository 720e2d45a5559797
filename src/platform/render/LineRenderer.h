#pragma once
// A line through a list of points (the chalk outline traced on the floor): a band drawn
// through the material, facing the camera that draws it. Its width and colour change
// along its length: from `startWidth` to `endWidth` unless `widthCurve` has keys (then
// the curve over 0..1 of the length), times `widthMultiplier`; from `startColor` to
// `endColor` unless `colorGradient` has keys. Points are world positions, or positions
// in the object's space when `useWorldSpace` is off.
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/anim/AnimationCurve.h"
#include "platform/anim/Gradient.h"
#include "platform/render/LineStrip.h"
#include "platform/render/MaterialRenderer.h"

namespace platform {

enum class LineTextureMode { Stretch, Tile };

class LineRenderer : public MaterialRenderer {
 public:
  // set by content
  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 1.0f;
  float endWidth = 1.0f;
  AnimationCurve widthCurve;
  float widthMultiplier = 1.0f;
  Color startColor = Color::White();
  Color endColor = Color::White();
  Gradient colorGradient;
  int numCornerVertices = 0;
  int numCapVertices = 0;
  LineTextureMode textureMode = LineTextureMode::Stretch;

  int positionCount() const { return static_cast<int>(m_positions.size()); }
  // New points start at the origin; fewer points drop the last ones.
  void SetPositionCount(int count);
  // An index outside 0..positionCount-1 is refused with a log line.
  void SetPosition(int index, const glm::vec3& position);
  glm::vec3 GetPosition(int index) const;
  void SetPositions(std::span<const glm::vec3> positions);
  // Copies up to the buffer's size; answers how many were copied.
  int GetPositions(std::span<glm::vec3> out) const;

  // Width and colour at a fraction of the length.
  float WidthAt(float t) const;
  Color ColorAt(float t) const;
  // The band as it is drawn for a viewer looking along `viewDirection` (in the
  // points' space).
  void BakeMesh(std::vector<MeshVertex>& vertices, std::vector<uint32_t>& indices,
                const glm::vec3& viewDirection = {0.0f, 0.0f, 1.0f}) const;

  Bounds bounds() const override;
  void Draw(RenderContext& context) override;

 private:
  // The points' space to the world.
  glm::mat4 Model() const;

  std::vector<glm::vec3> m_positions;
  std::vector<MeshVertex> m_vertices;
  std::vector<uint32_t> m_indices;
};

}  // namespace platform
