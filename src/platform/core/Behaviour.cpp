#include "platform/core/Behaviour.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace platform {

void Behaviour::SetEnabled(bool enabled) { Engine::Get().world().SetEnabled(*this, enabled); }

bool Behaviour::isActiveAndEnabled() const { return m_enabled && !m_destroying && gameObject().activeInHierarchy(); }

CoroutineHandle Behaviour::StartCoroutine(Coroutine coroutine) {
  if (!gameObject().activeInHierarchy()) {
    Log::Error("Coroutine couldn't be started because the game object '" + gameObject().name + "' is inactive");
    return {};
  }
  if (m_destroying) {
    // Its OnDisable or OnDestroy while it goes: the sequence would outlive it.
    Log::Error("Coroutine couldn't be started because the behaviour on '" + gameObject().name + "' is being destroyed");
    return {};
  }
  return CoroutineHandle(Engine::Get().coroutines().Start(this, std::move(coroutine)));
}

void Behaviour::StopCoroutine(const CoroutineHandle& handle) {
  if (handle) Engine::Get().coroutines().Stop(handle.routine());
}

void Behaviour::StopAllCoroutines() { Engine::Get().coroutines().StopAllOf(this); }

void Behaviour::RegisterMessage(const std::string& method, std::function<void(const std::string&)> handler) {
  m_messages[method] = std::move(handler);
}

bool Behaviour::ReceiveMessage(const std::string& method, const std::string& argument) {
  auto it = m_messages.find(method);
  if (it == m_messages.end()) return false;
  auto handler = it->second;
  handler(argument);
  return true;
}

}  // namespace platform
