#pragma once
// The game booted into the real main scene, with the publisher's answers delivered each frame
// and keys and pointers that a test can press. The scripted publisher stands for the
// channel's SDK: its calls are read back, its ads answered as the test sets them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/MainSceneManager.h"
#include "channel/PublisherMessagePump.h"
#include "platform/core/Resources.h"
#include "platform/host/ScriptedPublisherHost.h"
#include "platform/input/InputSystem.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/physics/Physics2DWorld.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "tests/app/GameFixture.h"
#include "ui/MainSceneUIManager.h"

namespace apptest {

constexpr int64_t kDecember1 = 1827676800;  // 2027-12-01 00:00 UTC

class MainSceneFixture : public GameFixture {
 protected:
  // Boots a fresh install on `channel` and runs the main scene's first frames.
  void OpenMainScene(platform::PublisherSettings publisher = {}) {
    StartWorld(kDecember1, 0, std::move(publisher));
    input = &world().engine().AddSystem(std::make_shared<platform::InputSystem>());
    world().engine().AddSystem(std::make_shared<Qx::PublisherMessagePump>());
    if (guidesSeen) {
      // A player who has met the first-time guides: their overlay stays away.
      for (int id = 0; id < 3; ++id) platform::PlayerPrefs::SetInt("Guide_" + std::to_string(id), 1);
    }
    if (beforeBoot) beforeBoot();
    Boot();
    world().Step(2);
    ASSERT_NE(scene(), nullptr) << "the main scene did not start";
  }
  void OpenMainScene(const std::string& channel) {
    platform::PublisherSettings publisher;
    publisher.channel = channel;
    OpenMainScene(publisher);
  }

  MainSceneManager* scene() { return MainSceneManager::Current(); }
  Tarvel::UI::MainSceneUIManager& ui() { return *scene()->mainUIManager(); }
  platform::ScriptedPublisherHost& host() {
    return static_cast<platform::ScriptedPublisherHost&>(*devices().publisher);
  }

  // The calls of `method` on the host activity since the last ClearCalls, as "argument, ...".
  std::vector<std::string> CallsOf(const std::string& method) {
    std::vector<std::string> calls;
    for (const auto& call : host().Calls()) {
      if (call.method != method || !call.className.empty()) continue;
      std::string text;
      for (const platform::HostArg& arg : call.args) {
        if (!text.empty()) text += ", ";
        text += std::holds_alternative<std::string>(arg) ? std::get<std::string>(arg) : "?";
      }
      calls.push_back(text);
    }
    return calls;
  }

  void PressKey(platform::KeyCode key) {
    input->InjectKeyDown(key);
    world().Step();
    input->InjectKeyUp(key);
    world().Step();
  }

  // What playing a case needs beyond the boot, for `beforeBoot`: the game's 2D physics, as the
  // program installs it (the steps feel touches and evidence through their triggers), and,
  // with no picture decoder here, each picture as its own small blank square, told apart by
  // its name.
  void AddCasePlay() {
    world().engine().AddSystem(std::make_shared<platform::Physics2DWorld>());
    platform::Resources::AddLoader<platform::Sprite>([](const std::string& path) {
      auto sprite = platform::Sprite::FromTexture(std::make_shared<platform::Texture2D>(8, 8));
      sprite->name = path;
      return sprite;
    });
  }

  platform::InputSystem* input = nullptr;
  // Tests of the first-time guides clear it to meet them as a new player does.
  bool guidesSeen = true;
  // Runs once the engine stands, before the game boots (to listen to the scene's start).
  std::function<void()> beforeBoot;
};

}  // namespace apptest
