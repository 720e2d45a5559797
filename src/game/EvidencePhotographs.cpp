#include "game/EvidencePhotographs.h"

#include "app/ApplicationManager.h"
#include "data/GameAssets.h"
#include "platform/core/Resources.h"

std::shared_ptr<platform::RenderTexture> EvidencePhotographs::Texture(int32_t index) {
  const GameAssets* assets = ApplicationManager::assets();
  if (!assets || index < 0 || static_cast<size_t>(index) >= assets->photoEvidencesRenderTexture.size()) return nullptr;
  return platform::Resources::Load<platform::RenderTexture>(
      assets->photoEvidencesRenderTexture[static_cast<size_t>(index)]);
}
