#pragma once
// Between the rate-us package and the game's rating popup: when the package wants its dialog
// up, the popup opens; the popup's answers go back to the package as its positive, neutral or
// negative button, and the dialog is dismissed.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class RateUs;
enum class RateUsButton;
}  // namespace platform

namespace Tarvel::Scene::MainScene::UI {

class RatingPopup;

class RateUsAlertAdapter : public platform::Behaviour {
 public:
  // set by content
  platform::Ref<RatingPopup> m_popup;

  // The package asks for its dialog.
  void Present();
  void InvokePositiveButton();
  void InvokeNeutralButton();
  void InvokeNegativeButton();

  void Start() override;
  void OnDestroy() override;

 private:
  static platform::RateUs* Package();
  void Answer(platform::RateUsButton button);
};

}  // namespace Tarvel::Scene::MainScene::UI
