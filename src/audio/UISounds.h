#pragma once
// Holds one ready audio source for the button click, so a click sounds at once.
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"

class UISounds : public platform::Behaviour {
 public:
  // set by content: the source holding the click sound
  platform::Ref<platform::AudioSource> m_clicSound;

  // The first one started; later ones destroy their whole object.
  static UISounds* singleton() { return m_singleton->get(); }
  // Plays the click of the singleton; nothing when there is none.
  static void PlayClickSound();

  void Start() override;

 private:
  static inline platform::Static<platform::Ref<UISounds>> m_singleton{};
};
