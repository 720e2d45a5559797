#pragma once
// What the builders of the main scene share while they place its objects: the UI canvas
// with one layer each for the panels, the top bars and the popups (drawn in that order), and
// the UI manager every screen is registered with. A builder makes a screen under its layer,
// then registers it; the manager wakes once the whole scene is built.
#include "platform/ui/RectTransform.h"
#include "ui/AUIPanel.h"
#include "ui/AUIPopup.h"
#include "ui/AUITopCanvas.h"
#include "ui/MainSceneUIManager.h"

namespace content {

struct MainSceneLayout {
  platform::RectTransform* canvas = nullptr;
  platform::RectTransform* panels = nullptr;  // full-screen panels, in the order they stack
  platform::RectTransform* bars = nullptr;    // the top canvases, over every panel
  platform::RectTransform* popups = nullptr;  // the popups, over the bars
  Tarvel::UI::MainSceneUIManager* uiManager = nullptr;

  void AddPanel(Tarvel::UI::AUIPanel& panel) const { uiManager->m_panels.emplace_back(&panel); }
  void AddPopup(Tarvel::UI::AUIPopup& popup) const { uiManager->m_popups.emplace_back(&popup); }
  void AddTopCanvas(Tarvel::UI::AUITopCanvas& topCanvas) const { uiManager->m_topCanvases.emplace_back(&topCanvas); }
};

}  // namespace content
