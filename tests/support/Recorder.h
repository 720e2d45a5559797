#pragma once
// A behaviour that writes down every lifecycle call it receives, for checking the
// engine's order rules.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace support {

class Recorder : public platform::Behaviour {
 public:
  std::vector<std::string>* journal = nullptr;
  std::string label;
  // What the behaviour does in a hook once it has noted it, keyed by hook name ("OnDestroy").
  std::map<std::string, std::function<void()>> actions;

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }

 private:
  void Note(const std::string& what) {
    if (journal) journal->push_back(label.empty() ? what : label + "." + what);
    auto action = actions.find(what);
    if (action != actions.end()) action->second();
  }
};

}  // namespace support
