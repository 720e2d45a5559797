#include "content/minigames/photo/PhotoEvidenceTextures.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/ApplicationManager.h"
#include "data/GameAssets.h"
#include "platform/core/Resources.h"
#include "platform/render/RenderTexture.h"

namespace content {
namespace {

bool IsEvidencePhotograph(const std::string& path) {
  const GameAssets* assets = ApplicationManager::assets();
  if (!assets) return false;
  const auto& names = assets->photoEvidencesRenderTexture;
  return std::find(names.begin(), names.end(), path) != names.end();
}

}  // namespace

void PhotoEvidenceTextures::Install() {
  platform::Resources::AddLoader<platform::RenderTexture>(
      [](const std::string& path) -> std::shared_ptr<platform::RenderTexture> {
        if (!IsEvidencePhotograph(path)) return nullptr;
        return std::make_shared<platform::RenderTexture>(kSize, kSize);
      });
}

}  // namespace content
