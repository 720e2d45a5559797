#include "ui/AUIManager.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "services/GameEvents.h"

namespace Tarvel::UI {

namespace {

template <class T>
void Register(std::map<TypeKey, platform::Ref<T>>& registry, TypeKey type, T& screen, const std::string& manager) {
  // Two screens of one class could never be told apart by the callers.
  if (!registry.emplace(type, platform::Ref<T>(screen)).second) {
    throw std::invalid_argument(manager + " - The scene holds two screens of class [" + type.shortName() + "].");
  }
}

void ReportOpenMenu(const char* kind, TypeKey type) { GameEvents::OpenMenu(kind + type.shortName()); }

}  // namespace

// ---- creation ----

void AUIManager::Awake() {
  SetupPanels();
  SetupPopups();
  SetupTopCanvases();
  m_canvas = GetComponent<platform::Canvas>();
}

void AUIManager::SetupPanels() {
  m_panelsByType.clear();
  m_previousPanels.Clear();
  for (const auto& entry : m_panels) {
    AUIPanel* panel = entry.get();
    if (!panel) continue;
    Register(m_panelsByType, panel->GetType(), *panel, ShortName());
    panel->UIManager = this;
    panel->gameObject().SetActive(false);
  }
}

void AUIManager::SetupPopups() {
  m_popupsByType.clear();
  for (const auto& entry : m_popups) {
    AUIPopup* popup = entry.get();
    if (!popup) continue;
    Register(m_popupsByType, TypeKey::OfObject(*popup), *popup, ShortName());
    popup->UIManager = this;
    popup->gameObject().SetActive(false);
  }
  AUIPopup::onPopupOpened->Add(this, &AUIManager::SetActivePopup);
  AUIPopup::onPopupClosed->Add(this, &AUIManager::OnPopupClosed);
}

void AUIManager::SetupTopCanvases() {
  m_topCanvasesByType.clear();
  for (const auto& entry : m_topCanvases) {
    AUITopCanvas* topCanvas = entry.get();
    if (!topCanvas) continue;
    Register(m_topCanvasesByType, topCanvas->GetType(), *topCanvas, ShortName());
    topCanvas->UIManager = this;
  }
}

void AUIManager::OnDestroy() {
  AUIPopup::onPopupOpened->Remove(this, &AUIManager::SetActivePopup);
  AUIPopup::onPopupClosed->Remove(this, &AUIManager::OnPopupClosed);
}

void AUIManager::Update() {
  if (platform::Input::GetKeyDown(platform::KeyCode::Escape)) Back(false);
}

// ---- look-ups ----

void AUIManager::ThrowMissing(const char* what, const std::string& className) const {
  throw std::out_of_range(ShortName() + " - Do not have " + what + " [" + className + "].");
}

AUIPanel* AUIManager::Panel(TypeKey type) const {
  auto it = m_panelsByType.find(type);
  if (it == m_panelsByType.end() || !it->second) ThrowMissing("panel", type.shortName());
  return it->second.get();
}

AUIPopup* AUIManager::Popup(TypeKey type) const {
  auto it = m_popupsByType.find(type);
  if (it == m_popupsByType.end() || !it->second) ThrowMissing("popup", type.shortName());
  return it->second.get();
}

AUITopCanvas* AUIManager::TopCanvas(TypeKey type) const {
  auto it = m_topCanvasesByType.find(type);
  if (it == m_topCanvasesByType.end() || !it->second) ThrowMissing("topCanvas", type.shortName());
  return it->second.get();
}

// ---- panels ----

AUIPanel* AUIManager::OpenPanel(TypeKey type, bool pushHistory, bool additive) {
  AUIPanel* panel = Panel(type);
  if (AUIPanel* current = currentPanel()) {
    if (pushHistory && !additive) current->gameObject().SetActive(false);
    if (pushHistory) m_previousPanels.Push(current->GetType());
  } else {
    m_rootPanel = panel;
  }
  ReportOpenMenu("panel_", type);
  panel->gameObject().SetActive(true);
  m_currentPanel = panel;
  return panel;
}

AUIPanel* AUIManager::OpenPanel(AUIPanel& panel, bool pushHistory, bool additive) {
  return OpenPanel(panel.GetType(), pushHistory, additive);
}

AUIPanel* AUIManager::OpenPanelAllTime(TypeKey type) {
  AUIPanel* panel = Panel(type);
  panel->gameObject().SetActive(true);
  return panel;
}

void AUIManager::ClosePanel(TypeKey type) {
  AUIPanel* panel = Panel(type);
  if (m_previousPanels.Count() == 0 && panel == currentPanel()) {
    platform::Log::Warning(ShortName() + " - You attempting to close manually the root panel");
    return;
  }
  if (panel->gameObject().activeSelf()) panel->gameObject().SetActive(false);
  m_previousPanels.Remove(type);
}

void AUIManager::ReOpenPreviousPanel() {
  AUIPanel* current = currentPanel();
  if (!current) return;
  ClosePanel(current->GetType());
  TypeKey previousType = m_previousPanels.Pop();
  if (!previousType) {
    // Nothing to go back to (the root refused to close, or the panel had been opened over
    // itself and closing took out its only entry): the current panel stays shown.
    current->gameObject().SetActive(true);
    return;
  }
  AUIPanel* previous = Panel(previousType);
  ReportOpenMenu("panel_", previousType);
  if (!previous->gameObject().activeSelf()) previous->gameObject().SetActive(true);
  m_currentPanel = previous;
}

void AUIManager::SetCurrentPanelAsRoot() {
  m_previousPanels.Clear();
  m_rootPanel = m_currentPanel;
}

void AUIManager::Back(bool force) {
  if (ProcessingPopup* processing = m_processingPopup.get(); processing && processing->gameObject().activeSelf()) {
    CloseProcessingPopup();
    return;
  }
  if (activePopup()) {
    CloseActivePopup(false);
    return;
  }
  AUIPanel* current = currentPanel();
  if (!current) return;
  if (!current->OnBackAction() && !force) return;
  if (m_previousPanels.Count() == 0) {
    OnLeaveRootPanel();
  } else {
    OnBackPreviousPanel();
  }
}

void AUIManager::OnLeaveRootPanel() {
  if (ASceneManager* scene = sceneManager()) scene->OnQuit();
}

// ---- popups ----

AUIPopup* AUIManager::OpenPopup(TypeKey type) {
  AUIPopup* popup = Popup(type);
  if (!popup->gameObject().activeSelf()) {
    popup->gameObject().SetActive(true);
    ReportOpenMenu("popup_", type);
  }
  return popup;
}

bool AUIManager::IsPlaced(const AUIPopup& popup) const {
  return std::any_of(m_popups.begin(), m_popups.end(), [&popup](const auto& entry) { return entry.get() == &popup; });
}

void AUIManager::SetActivePopup(AUIPopup& popup) {
  if (!IsPlaced(popup)) return;
  if (activePopup() == &popup) return;
  // No queue: the newer popup always takes the place of the older one.
  if (AUIPopup* older = activePopup()) older->Close();
  m_activePopup = &popup;
}

void AUIManager::OnPopupClosed(AUIPopup& popup) {
  if (activePopup() == &popup) m_activePopup.reset();
  popup.gameObject().SetActive(false);
  if (AUIPanel* current = currentPanel(); current && !current->gameObject().activeSelf()) {
    current->gameObject().SetActive(true);
  }
}

void AUIManager::ClosePopup(TypeKey type) {
  AUIPopup* popup = Popup(type);
  if (popup->gameObject().activeSelf()) popup->Close();
  if (activePopup() == popup) m_activePopup.reset();
}

void AUIManager::CloseActivePopup(bool forceClose) {
  AUIPopup* popup = activePopup();
  if (!popup) return;
  if (!forceClose && !popup->IsClosable()) return;
  popup->Close();
  m_activePopup.reset();
}

void AUIManager::OpenProcessingPopup(const std::string& message) {
  ProcessingPopup* processing = m_processingPopup.get();
  if (!processing) return;
  processing->gameObject().SetActive(true);
  processing->message(message);
}

void AUIManager::CloseProcessingPopup() {
  if (ProcessingPopup* processing = m_processingPopup.get()) processing->gameObject().SetActive(false);
}

// ---- top canvases ----

AUITopCanvas* AUIManager::ShowTopCanvas(TypeKey type) {
  AUITopCanvas* topCanvas = TopCanvas(type);
  topCanvas->Visible(true);
  return topCanvas;
}

void AUIManager::HideTopCanvas(TypeKey type) { TopCanvas(type)->Visible(false); }

}  // namespace Tarvel::UI
