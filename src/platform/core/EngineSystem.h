#pragma once
// A facility that takes part in the frame (input, physics, rendering, audio, the
// publisher host's messages). Systems run in the order they were added.

namespace platform {

class Engine;

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // Platform events: input, focus, pause, quit, host messages.
  virtual void PollEvents(Engine& /*engine*/) {}
  // After each FixedUpdate pass: the physics step and its trigger callbacks.
  virtual void FixedStep(Engine& /*engine*/, float /*dt*/) {}
  // After LateUpdate.
  virtual void Render(Engine& /*engine*/) {}
  // After end-of-frame sequences and deferred destruction.
  virtual void EndFrame(Engine& /*engine*/) {}
  // Before the engine's objects are destroyed at teardown.
  virtual void Teardown(Engine& /*engine*/) {}
};

}  // namespace platform
