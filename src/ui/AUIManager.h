#pragma once
// The one manager of a scene's screens: the panels (one current, with a back history), the
// popups (at most one shown; a newer one replaces it) and the top canvases. Content places
// every screen in the scene; the manager only shows and hides them, and callers name a
// screen by its class: OpenPanel<MainPanel>(), OpenPopup<WinPopup>().
//
// Asking for a class the scene does not hold is a mistake of the content, raised as an
// error that names the manager and the class.
#include <map>
#include <string>
#include <vector>

#include "app/ASceneManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Canvas.h"
#include "ui/AUIManagerStack.h"
#include "ui/AUIPanel.h"
#include "ui/AUIPopup.h"
#include "ui/AUITopCanvas.h"
#include "ui/ProcessingPopup.h"
#include "ui/TypeKey.h"

namespace Tarvel::UI {

class AUIManager : public platform::Behaviour {
 public:
  template <class T>
  using Stack = AUIManagerStack<T>;

  // set by content
  std::vector<platform::Ref<AUIPanel>> m_panels;
  std::vector<platform::Ref<AUIPopup>> m_popups;
  std::vector<platform::Ref<AUITopCanvas>> m_topCanvases;
  platform::Ref<ProcessingPopup> m_processingPopup;

  ASceneManager* sceneManager() const { return m_sceneManager.get(); }
  // Called by the scene manager when it is created.
  void SetSceneManager(ASceneManager* sceneManager) { m_sceneManager = sceneManager; }

  AUIPanel* currentPanel() const { return m_currentPanel.get(); }
  AUIPanel* rootPanel() const { return m_rootPanel.get(); }
  AUIPopup* activePopup() const { return m_activePopup.get(); }
  const Stack<TypeKey>& previousPanels() const { return m_previousPanels; }
  platform::Canvas* canvas() const { return m_canvas.get(); }
  const std::map<TypeKey, platform::Ref<AUIPanel>>& panels() const { return m_panelsByType; }
  const std::map<TypeKey, platform::Ref<AUIPopup>>& popups() const { return m_popupsByType; }
  const std::map<TypeKey, platform::Ref<AUITopCanvas>>& topCanvases() const { return m_topCanvasesByType; }

  // Panels.
  AUIPanel* OpenPanel(TypeKey type, bool pushHistory = true, bool additive = false);
  AUIPanel* OpenPanel(AUIPanel& panel, bool pushHistory = true, bool additive = false);
  template <class T>
  T* OpenPanel(bool pushHistory = true, bool additive = false) {
    return dynamic_cast<T*>(OpenPanel(TypeKey::Of<T>(), pushHistory, additive));
  }
  // Shows the panel beside the others, leaving the history and the current panel alone.
  AUIPanel* OpenPanelAllTime(TypeKey type);
  template <class T>
  T* OpenPanelAllTime() {
    return dynamic_cast<T*>(OpenPanelAllTime(TypeKey::Of<T>()));
  }
  void ClosePanel(TypeKey type);
  template <class T>
  void ClosePanel() {
    ClosePanel(TypeKey::Of<T>());
  }
  void ReOpenPreviousPanel();
  template <class T>
  T* GetPanel() const {
    return dynamic_cast<T*>(Panel(TypeKey::Of<T>()));
  }
  // Makes the current panel the bottom of a fresh history.
  void SetCurrentPanelAsRoot();
  // The back key and the back buttons: the processing popup, else the active popup, else the
  // current panel (which may refuse unless forced).
  void Back(bool force = false);

  // Popups.
  AUIPopup* OpenPopup(TypeKey type);
  AUIPopup* OpenPopup(AUIPopup& popup) { return OpenPopup(TypeKey::OfObject(popup)); }
  template <class T>
  T* OpenPopup() {
    return dynamic_cast<T*>(OpenPopup(TypeKey::Of<T>()));
  }
  void ClosePopup(TypeKey type);
  template <class T>
  void ClosePopup() {
    ClosePopup(TypeKey::Of<T>());
  }
  template <class T>
  T* GetPopup() const {
    return dynamic_cast<T*>(Popup(TypeKey::Of<T>()));
  }
  void CloseActivePopup(bool forceClose = false);
  // Heard from every popup that is shown or hidden.
  void SetActivePopup(AUIPopup& popup);
  void OnPopupClosed(AUIPopup& popup);

  void OpenProcessingPopup(const std::string& message);
  void CloseProcessingPopup();

  // Top canvases.
  AUITopCanvas* ShowTopCanvas(TypeKey type);
  AUITopCanvas* ShowTopCanvas(AUITopCanvas& topCanvas) { return ShowTopCanvas(topCanvas.GetType()); }
  template <class T>
  T* ShowTopCanvas() {
    return dynamic_cast<T*>(ShowTopCanvas(TypeKey::Of<T>()));
  }
  void HideTopCanvas(TypeKey type);
  template <class T>
  void HideTopCanvas() {
    HideTopCanvas(TypeKey::Of<T>());
  }
  template <class T>
  T* GetTopCanvas() const {
    return dynamic_cast<T*>(TopCanvas(TypeKey::Of<T>()));
  }

  // Back on the root panel: the base asks the scene manager to quit.
  virtual void OnLeaveRootPanel();
  virtual void OnBackPreviousPanel() { ReOpenPreviousPanel(); }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 protected:
  AUIManager() = default;
  // The manager's own class name, which starts every error and warning it writes.
  std::string ShortName() const { return TypeKey::OfObject(*this).shortName(); }
  // The error for a screen of class `className` ("panel", "popup" or "topCanvas") that the
  // scene does not hold.
  [[noreturn]] void ThrowMissing(const char* what, const std::string& className) const;

 private:
  void SetupPanels();
  void SetupPopups();
  void SetupTopCanvases();
  // The registered screen, or the error naming what is missing.
  AUIPanel* Panel(TypeKey type) const;
  AUIPopup* Popup(TypeKey type) const;
  AUITopCanvas* TopCanvas(TypeKey type) const;
  bool IsPlaced(const AUIPopup& popup) const;

  platform::Ref<ASceneManager> m_sceneManager;
  std::map<TypeKey, platform::Ref<AUIPanel>> m_panelsByType;
  Stack<TypeKey> m_previousPanels;
  platform::Ref<AUIPanel> m_currentPanel;
  platform::Ref<AUIPanel> m_rootPanel;
  std::map<TypeKey, platform::Ref<AUIPopup>> m_popupsByType;
  platform::Ref<AUIPopup> m_activePopup;
  platform::Ref<platform::Canvas> m_canvas;
  std::map<TypeKey, platform::Ref<AUITopCanvas>> m_topCanvasesByType;
};

}  // namespace Tarvel::UI
