#include "platform/host/ExitDialog.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/io/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiWidgets.h"

namespace platform {
namespace {

constexpr Color kQuitColor{0.75f, 0.22f, 0.20f, 1.0f};
constexpr Color kStayColor{0.16f, 0.45f, 0.72f, 1.0f};
constexpr glm::vec2 kButtonSize{320.0f, 130.0f};

}  // namespace

ExitDialog& ExitDialog::Create(Transform& parent) {
  RectTransform& rect = UiWidgets::Stretched("ExitDialog", parent);
  ExitDialog& dialog = rect.gameObject().AddComponent<ExitDialog>();
  dialog.Build();
  rect.gameObject().SetActive(false);
  return dialog;
}

void ExitDialog::Build() {
  auto& root = static_cast<RectTransform&>(transform());
  RectTransform& card = UiWidgets::DialogCard(root, 0.6f, {800.0f, 460.0f});
  UiWidgets::Label(UiWidgets::Rect("Question", card, {0.5f, 1.0f}, {0.0f, -120.0f}, {740.0f, 120.0f}),
                   Localization::Get("publisher_exit_question"), 60, UiWidgets::kInkColor);
  m_quit = UiWidgets::PushButton("QuitButton", card, {0.5f, 0.0f}, {-190.0f, 120.0f}, kButtonSize,
                                 Localization::Get("publisher_exit_quit"), kQuitColor);
  m_stay = UiWidgets::PushButton("StayButton", card, {0.5f, 0.0f}, {190.0f, 120.0f}, kButtonSize,
                                 Localization::Get("publisher_exit_stay"), kStayColor);
  m_quit->onClick.Add(this, &ExitDialog::OnQuit);
  m_stay->onClick.Add(this, &ExitDialog::OnStay);
}

void ExitDialog::Show() { gameObject().SetActive(true); }

bool ExitDialog::shown() const { return gameObject().activeSelf(); }

void ExitDialog::OnQuit() {
  gameObject().SetActive(false);
  Application::Quit();
}

void ExitDialog::OnStay() { gameObject().SetActive(false); }

}  // namespace platform
