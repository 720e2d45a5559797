#include "audio/UISounds.h"

#include "platform/core/GameObject.h"

void UISounds::Start() {
  if (!singleton()) {
    m_singleton = platform::Ref<UISounds>(this);
  } else if (singleton() != this) {
    platform::Object::Destroy(&gameObject());
  }
}

void UISounds::PlayClickSound() {
  UISounds* sounds = singleton();
  if (!sounds) return;
  // Content that gave no click source leaves the click silent.
  if (platform::AudioSource* click = sounds->m_clicSound.get()) click->Play();
}
