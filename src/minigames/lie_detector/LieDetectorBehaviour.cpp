/*
 * Drives one trace with a coroutine that changes the emitter's width, and for the culprit also its
 * colour and particle size, while `FixedUpdate` turns the pen. `Init` has to come first: it
 * fetches the particle modules, saves the normal size and starts the rhythm. Until then the
 * setters do nothing. Both rhythms open with the same wait and amplitude and loop until
 * `OnDestroy` stops them.
 */
#include "minigames/lie_detector/LieDetectorBehaviour.h"

#include <algorithm>
#include <span>

#include "platform/core/Time.h"

namespace {

// The culprit's rhythm.
constexpr double kStartWait = 0.5;
constexpr float kStartAmplitude = 0.04f;
constexpr double kCulpritFirstCalm = 2.0;
constexpr float kSpikeAmplitude = 0.2f;
constexpr double kSpikeTime = 0.8;
constexpr float kCalmAmplitude = 0.02f;
constexpr double kCalmTime = 2.0;
// The innocent's rhythm.
constexpr double kInnocentFirstWait = 0.2;
constexpr float kSteadyAmplitude = 0.04f;
constexpr double kSteadyTime = 1.25;
constexpr float kBumpAmplitude = 0.08f;
constexpr double kBumpTime = 0.2;

// Works on a copy, so the saved size is untouched, and scales both the constants and the curve
// multiplier.
platform::MinMaxCurve Scaled(platform::MinMaxCurve curve, float factor) {
  curve.constantMin *= factor;
  curve.constantMax *= factor;
  curve.curveMultiplier *= factor;
  return curve;
}

}  // namespace

void LieDetectorBehaviour::Init(bool culprit) {
  m_isCulprit = culprit;
  platform::ParticleSystem* system = m_particleSystem.get();
  if (!system) return;
  shape = &system->shape();
  main = &system->main();
  // Saved before the rhythm can turn the trace red, so this is the normal size.
  m_traceSize = main->startSize;
  main->startColor = kGreen;
  // The timetable starts now; each later change is counted from here.
  m_nextChange = platform::Time::State().time;
  m_rhythm = StartCoroutine(culprit ? CulpritRhythm() : InnocentRhythm());
}

// Moves the due time on by the full stretch and returns what is left of it. If a change due at
// 10.0 runs at 10.05, a stretch of 0.8 is due at 10.8 and waits only 0.75.
double LieDetectorBehaviour::NextChangeIn(double seconds) {
  m_nextChange += seconds;
  return m_nextChange - platform::Time::State().time;
}

platform::Coroutine LieDetectorBehaviour::CulpritRhythm() {
  co_await platform::WaitForSeconds{NextChangeIn(kStartWait)};
  SetAmplitude(kStartAmplitude);
  co_await platform::WaitForSeconds{NextChangeIn(kCulpritFirstCalm)};
  while (true) {
    // Colour, size and amplitude change with no wait between them, so the spike is tall and red
    // from its start.
    SetAlarm(true);
    SetAmplitude(kSpikeAmplitude);
    co_await platform::WaitForSeconds{NextChangeIn(kSpikeTime)};
    SetAlarm(false);
    SetAmplitude(kCalmAmplitude);
    co_await platform::WaitForSeconds{NextChangeIn(kCalmTime)};
  }
}

platform::Coroutine LieDetectorBehaviour::InnocentRhythm() {
  co_await platform::WaitForSeconds{NextChangeIn(kStartWait)};
  SetAmplitude(kStartAmplitude);
  co_await platform::WaitForSeconds{NextChangeIn(kInnocentFirstWait)};
  while (true) {
    SetAmplitude(kSteadyAmplitude);
    co_await platform::WaitForSeconds{NextChangeIn(kSteadyTime)};
    SetAmplitude(kBumpAmplitude);
    co_await platform::WaitForSeconds{NextChangeIn(kBumpTime)};
  }
}

void LieDetectorBehaviour::SetAmplitude(float amplitude) {
  // `shape` and `main` point into the particle system, so the reference is tested along with them
  // before each use.
  if (HasSystem()) shape->scale = glm::vec3(amplitude, 1.0f, 1.0f);
}

void LieDetectorBehaviour::SetAlarm(bool red) {
  if (!HasSystem()) return;
  main->startColor = red ? kRed : kGreen;
  // Scaled from the saved size, not the current one, so repeated spikes do not grow: at a scale of
  // 1.5 each is 1.5 times the normal size.
  main->startSize = red ? Scaled(m_traceSize, m_alarmSizeScale) : m_traceSize;
}

void LieDetectorBehaviour::FixedUpdate() {
  platform::ParticleSystem* system = m_particleSystem.get();
  platform::Transform* needle = m_needle.get();
  if (!system || !needle) return;
  // Room for as many particles as the system may hold. A negative maximum is taken as 0, since the
  // cast would make it a huge size.
  m_spawnedParticles.resize(static_cast<size_t>(std::max(0, system->main().maxParticles)));
  const int count = system->GetParticles(std::span<platform::Particle>(m_spawnedParticles));
  // With nothing drawn the pen keeps its last direction, and `count - 1` below stays a valid
  // index.
  if (count == 0) return;
  // Particles are handed out oldest first: the last one read is the newest.
  m_posToFollow = m_spawnedParticles[static_cast<size_t>(count - 1)].position + needle->position() +
                  glm::vec3(m_offset.x, m_offset.y, 0.0f);
  needle->LookAt(m_posToFollow, glm::vec3(0.0f, 1.0f, 0.0f));
}

void LieDetectorBehaviour::OnDestroy() {
  if (m_rhythm) StopCoroutine(m_rhythm);
  m_rhythm = {};
}
