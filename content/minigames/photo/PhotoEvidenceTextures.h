#pragma once
// The shared render textures that hold the photographs of the evidence: the photo minigame
// draws into them and the find minigame shows them. Each is reached by a name of the game
// assets' photoEvidencesRenderTexture list and made the first time it is asked for.
namespace content {

class PhotoEvidenceTextures {
 public:
  // Photographs are square, drawn at the size their slots show them.
  static constexpr int kSize = 192;

  static void Install();
};

}  // namespace content
