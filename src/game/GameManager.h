#pragma once
// Loads the level asset of the chosen case (by case type), starts it, and destroys it when
// the case is over. One level is loaded at a time.
#include <cstdint>

#include "data/CaseType.h"
#include "game/Level.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"
#include "services/Singleton.h"

class GameManager : public Singleton<GameManager> {
 public:
  static inline platform::Static<platform::Event<bool>> OnLevelEnd{};
  static inline platform::Static<platform::Event<>> OnLevelUp{};
  static inline platform::Static<platform::Event<int32_t, float, int32_t>> OnUpdateProgression{};

  static GameManager* Instance() { return Singleton<GameManager>::Instance(); }

  // Callers open the case HUD and call GamePanel::Init first.
  void StartGame(int32_t levelID, CaseType caseType);
  void LoadLevel(int32_t levelID, CaseType caseType);
  void UnLoadLevel();
  void LevelComplete();
  void LevelFailed();

  Level* currentLevel() const { return m_currentLevel.get(); }

  void Update() override;

 private:
  platform::Ref<Level> m_currentLevel;
};
