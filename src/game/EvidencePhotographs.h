#pragma once
// The photographs of a case's evidence: the game assets name a list of shared render
// textures (photoEvidencesRenderTexture); the photo minigame draws into them and the find
// minigame shows them.
#include <cstdint>
#include <memory>

#include "platform/render/RenderTexture.h"

class EvidencePhotographs {
 public:
  // The render texture at `index` of the game assets' list, or none.
  static std::shared_ptr<platform::RenderTexture> Texture(int32_t index);
};
