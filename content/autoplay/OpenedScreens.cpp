#include "content/autoplay/OpenedScreens.h"

#include <set>

#include "app/MainSceneManager.h"
#include "game/FXManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "ui/MainSceneUIManager.h"
#include "ui/TypeKey.h"

namespace content {

void OpenedScreens::EndFrame(platform::Engine& engine) {
  MainSceneManager* scene = MainSceneManager::Current();
  Tarvel::UI::MainSceneUIManager* ui = scene ? scene->mainUIManager() : nullptr;
  if (!ui) {
    m_shown.clear();
    return;
  }
  const double now = engine.time().unscaledTime;
  std::set<const void*> shownNow;
  auto look = [&](const platform::Behaviour* screen) {
    if (!screen || !screen->gameObject().activeInHierarchy()) return;
    shownNow.insert(screen);
    if (!m_shown.count(screen)) m_shown[screen] = {Tarvel::UI::TypeKey::OfObject(*screen).shortName(), now, false};
  };
  for (const auto& [type, panel] : ui->panels()) look(panel.get());
  for (const auto& [type, popup] : ui->popups()) look(popup.get());
  for (auto it = m_shown.begin(); it != m_shown.end();) {
    it = shownNow.count(it->first) ? std::next(it) : m_shown.erase(it);
  }
  for (auto& [screen, opening] : m_shown) {
    const double shown = now - opening.since;
    if (opening.told || shown < kSettleSeconds || (*FXManager::IsFading && shown < kCoveredSeconds)) continue;
    opening.told = true;
    m_onSettled(opening.name);
  }
}

}  // namespace content
