#pragma once
// One polygraph of the lie detector: its trace is a particle system whose particles scroll
// away from the emitter, and whose emitter line is stretched (the x of the shape's scale,
// the amplitude) to make the trace swing. The pen follows the newest particle.
//
// From Init on the trace runs a rhythm: the culprit's shows a tall red spike for 0.8 s in
// every 2.8 s (after its first 2.5 s), the innocent's stays green with a small bump every
// 1.45 s. The rhythm keeps to its timetable: a late frame shortens the next stretch instead
// of pushing every later change back. During a spike the trace is also drawn thicker
// (`m_alarmSizeScale`), so it is not told by its colour alone.
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/render/Particle.h"
#include "platform/render/ParticleSystem.h"

class LieDetectorBehaviour : public platform::Behaviour {
 public:
  static constexpr platform::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
  static constexpr platform::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

  // set by content
  platform::Ref<platform::ParticleSystem> m_particleSystem;  // draws the trace
  platform::Ref<platform::Transform> m_needle;               // the pen
  glm::vec2 m_offset{0.0f};                                  // added to the pen's aim point
  float m_alarmSizeScale = 1.0f;                             // how much thicker the trace is drawn while red

  // runtime
  std::vector<platform::Particle> m_spawnedParticles;
  platform::ParticleShapeModule* shape = nullptr;
  platform::ParticleMainModule* main = nullptr;
  glm::vec3 m_posToFollow{0.0f};
  bool m_isCulprit = false;

  void Init(bool culprit);
  void FixedUpdate() override;
  void OnDestroy() override;

  bool isCulprit() const { return m_isCulprit; }

 private:
  platform::Coroutine CulpritRhythm();
  platform::Coroutine InnocentRhythm();
  // Game seconds to wait so that the next change lands `seconds` after the last one was due.
  double NextChangeIn(double seconds);
  void SetAmplitude(float amplitude);
  void SetAlarm(bool red);
  bool HasSystem() const { return m_particleSystem && shape && main; }

  platform::CoroutineHandle m_rhythm;
  double m_nextChange = 0.0;
  platform::MinMaxCurve m_traceSize;  // the trace's own start size, kept while it is red
};
