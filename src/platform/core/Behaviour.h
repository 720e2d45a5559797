#pragma once
// A component with an enabled switch and the engine's lifecycle hooks.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Collider2DFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"

namespace platform {

class Behaviour : public Component {
 public:
  bool enabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Timed sequences owned by this behaviour.
  CoroutineHandle StartCoroutine(Coroutine coroutine);
  void StopCoroutine(const CoroutineHandle& handle);
  void StopAllCoroutines();

  // Messages sent to this object by name (the publisher host's answers, for example).
  void RegisterMessage(const std::string& method, std::function<void(const std::string&)> handler);
  bool ReceiveMessage(const std::string& method, const std::string& argument);

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

 protected:
  Behaviour() = default;

 private:
  friend class World;
  bool m_enabled = true;
  bool m_awoken = false;
  bool m_started = false;
  bool m_onEnableCalled = false;  // OnEnable ran and OnDisable has not yet
  bool m_destroying = false;
  std::map<std::string, std::function<void(const std::string&)>> m_messages;
};

}  // namespace platform
