#pragma once
// A mark on the test tube where one liquid's layer must end. It turns green while its layer
// is right (the manager says so every frame through `isFine`) and fades out when the step is
// won. A safeguard bar is a mark that never changes: it keeps its colour and stays.
//
// So that the green is not the only sign, an optional check shown beside the mark appears
// while the layer is right.
#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"

class LiquidBar : public platform::Behaviour {
 public:
  static constexpr platform::Color kFineColor{0.0f, 1.0f, 0.0f, 1.0f};
  static constexpr float kHideSeconds = 1.0f;

  // set by content
  platform::Ref<platform::SpriteRenderer> m_renderer;
  bool m_isSafeGuard = false;
  platform::Ref<platform::SpriteRenderer> m_fineSign;  // optional

  // set by the manager every frame
  bool isFine = false;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnWinHidebars();

  bool isFinished() const { return m_isFinished; }
  platform::Color baseColor() const { return m_baseColor; }

 private:
  platform::Color m_baseColor = platform::Color::White();
  bool m_isFinished = false;
};
