#include "meta/MoneyTopCanvas.h"

#include <string>

#include "app/ApplicationManager.h"
#include "data/GameDatas.h"
#include "platform/core/Log.h"
#include "ui/MathHelper.h"

namespace Tarvel {

void MoneyTopCanvas::Visible(bool value) {
  m_visible = value;
  if (RectTransformPositionsLerp* lerp = m_posLerp.get()) lerp->SetPos(value ? 1 : 0, false);
  InstantUpdateCoinDisplay();
}

void MoneyTopCanvas::InstantUpdateCoinDisplay() {
  GameDatas* datas = ApplicationManager::datas();
  if (!datas) return;
  platform::Log::Info("ApplicationManager.datas.hardCurrencies" + std::to_string(datas->hardCurrencies()));
  if (platform::Text* coins = m_coinText.get())
    coins->text = Tarvel::Helpers::MathHelper::ConvertToEngineeringNotation(datas->coins(), 3, 3);
  if (platform::Text* hard = m_hardText.get()) hard->text = " " + std::to_string(datas->hardCurrencies());
}

void MoneyTopCanvas::Start() {
  InstantUpdateCoinDisplay();
  ApplicationManager::onCoinsChange->Add(this, &MoneyTopCanvas::OnCurrencyChange);
  ApplicationManager::onHardChange->Add(this, &MoneyTopCanvas::OnCurrencyChange);
}

void MoneyTopCanvas::OnDestroy() {
  ApplicationManager::onCoinsChange->Remove(this, &MoneyTopCanvas::OnCurrencyChange);
  ApplicationManager::onHardChange->Remove(this, &MoneyTopCanvas::OnCurrencyChange);
}

void MoneyTopCanvas::OnCurrencyChange(uint64_t, uint64_t) { InstantUpdateCoinDisplay(); }

}  // namespace Tarvel
