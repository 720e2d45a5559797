#pragma once
// A push button on a canvas, pressed with real pointer events, with the game's click sound
// (the click source and the audio manager over the silent device) and recorded haptics.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/AudioMrg.h"
#include "audio/UISounds.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/BuildScope.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "platform/device/RecordingHaptics.h"
#include "platform/setup/DeviceServices.h"
#include "tests/platform/ui/UiFixture.h"
#include "ui/PushButton.h"

namespace panelstest {

using Tarvel::UI::PushButton;

class PushButtonFixture : public uitest::UiFixture {
 protected:
  PushButtonFixture() : devices(platform::DeviceServices::Scripted()) {
    platform::Engine::Provide<platform::DeviceServices>(&devices);
    world.engine().AddSystem(std::make_shared<platform::AudioSystem>(std::make_unique<platform::NullAudioDevice>()));
    platform::Resources::Register("click", std::make_shared<platform::AudioClip>("click", 0.1));
    audio = &platform::GameObject::Create("AudioMrg").AddComponent<AudioMrg>();
    clickSource = &platform::GameObject::Create("Click").AddComponent<platform::AudioSource>();
    clickSource->clip(platform::Resources::Load<platform::AudioClip>("click"));
    auto& sounds = platform::GameObject::Create("UISounds").AddComponent<UISounds>();
    sounds.m_clicSound = clickSource;
    canvas = &MakeCanvas();
  }
  ~PushButtonFixture() override { platform::Engine::Provide<platform::DeviceServices>(nullptr); }

  // A 200 x 100 button in the middle of the canvas; `setUp` fills its fields before it wakes.
  PushButton& MakeButton(const std::function<void(PushButton&)>& setUp = nullptr) {
    platform::BuildScope build;
    platform::Image& picture = MakeImage("Button", canvas->transform(), {0, 0}, {200, 100});
    PushButton& button = picture.gameObject().AddComponent<PushButton>();
    if (setUp) setUp(button);
    return button;
  }
  // An image on the button: its overlay, icon or streak.
  platform::Image& Part(PushButton& button, const char* name, glm::vec2 size = {200, 100}) {
    return MakeImage(name, button.transform(), {0, 0}, size);
  }

  void TapButton() { Tap(OnScreen({0, 0})); }
  const std::vector<platform::HapticImpact>& Haptics() const {
    return static_cast<platform::RecordingHaptics&>(*devices.haptics).Played();
  }
  static float Scale(const PushButton& button) { return button.transform().localScale().x; }

  platform::DeviceServices devices;
  AudioMrg* audio = nullptr;
  platform::AudioSource* clickSource = nullptr;
  platform::Canvas* canvas = nullptr;
};

}  // namespace panelstest
