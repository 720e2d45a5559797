#include "ui/Vibration.h"

#include "app/ApplicationManager.h"
#include "data/GameDatas.h"
#include "data/PlayerPrefDatas.h"
#include "platform/core/Engine.h"
#include "platform/setup/DeviceServices.h"

bool Vibration::IsActive() {
  GameDatas* datas = ApplicationManager::datas();
  return datas ? datas->isVibrationActive() : PlayerPrefDatas{}.vibrationActive;
}

void Vibration::Play(platform::HapticImpact impact) {
  if (!IsActive()) return;
  platform::DeviceServices* devices = platform::Engine::Find<platform::DeviceServices>();
  if (devices && devices->haptics) devices->haptics->Play(impact);
}
