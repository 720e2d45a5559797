#pragma once
// The game's audio in a running engine: the silent device, clips of known lengths registered
// by name, the application manager with its player data (for the sound setting), and the
// scene-wide mute bound to the scene's sources.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ApplicationManager.h"
#include "audio/AudioHooks.h"
#include "audio/AudioMrg.h"
#include "data/GameDatas.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/FindObjects.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/setup/DeviceServices.h"
#include "support/TestWorld.h"

namespace audiotest {

class AudioFixture : public testing::Test {
 protected:
  void SetUp() override {
    m_devices = platform::DeviceServices::Scripted();
    platform::Engine::Provide<platform::DeviceServices>(&m_devices);
    m_world = std::make_unique<support::TestWorld>();
    auto device = std::make_unique<platform::NullAudioDevice>();
    m_device = device.get();
    m_world->engine().AddSystem(std::make_shared<platform::AudioSystem>(std::move(device)));
    for (const auto& [name, seconds] : std::vector<std::pair<std::string, double>>{
             {"BGM", 8.0}, {"click", 0.1}, {"discover", 0.5}, {"brushing", 1.0}, {"match", 0.2}})
      platform::Resources::Register(name, std::make_shared<platform::AudioClip>(name, seconds));
    AudioHooks::BindSceneSources();
    platform::GameObject::Create("ApplicationManager").AddComponent<ApplicationManager>();
    ASSERT_TRUE(m_world->StepUntil([] { return ApplicationManager::utcInitialized(); }, 10, 0.0))
        << "the application manager did not start";
  }

  void TearDown() override {
    m_world.reset();
    platform::Engine::Provide<platform::DeviceServices>(nullptr);
  }

  AudioMrg& CreateManager() { return platform::GameObject::Create("AudioMrg").AddComponent<AudioMrg>(); }
  GameDatas& datas() { return *ApplicationManager::datas(); }
  support::TestWorld& world() { return *m_world; }
  static std::shared_ptr<platform::AudioClip> Clip(const std::string& name) {
    return platform::Resources::Load<platform::AudioClip>(name);
  }
  // Every audio source of the scenes, the pool's and any other.
  static std::vector<platform::AudioSource*> Sources() {
    return platform::FindObjectsOfType<platform::AudioSource>(true);
  }
  static platform::AudioSource& OtherSource(const std::string& clip) {
    auto& source = platform::GameObject::Create("Radio").AddComponent<platform::AudioSource>();
    source.clip(Clip(clip));
    source.loop(true);
    return source;
  }

  platform::NullAudioDevice* m_device = nullptr;

 private:
  platform::DeviceServices m_devices;
  std::unique_ptr<support::TestWorld> m_world;
};

}  // namespace audiotest
