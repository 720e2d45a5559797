#pragma once
// A strip that stays above the panels (the currency bar, the options bar), shown or hidden
// by the UI manager on request. The base only remembers the request; a concrete strip
// animates in or out.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "ui/TypeKey.h"

namespace Tarvel::UI {

class AUIManager;

class AUITopCanvas : public platform::Behaviour {
 public:
  // set by the manager
  platform::Ref<AUIManager> UIManager;

  virtual bool Visible() const { return m_visible; }
  virtual void Visible(bool value) { m_visible = value; }
  virtual TypeKey GetType() const { return TypeKey::OfObject(*this); }

 protected:
  AUITopCanvas() = default;
  bool m_visible = false;
};

}  // namespace Tarvel::UI
