#include "services/ExponentialBackOff.h"

#include <utility>

#include "services/Sequence.h"

namespace Brannock::Tools::Class {

using Brannock::Services::DevTools::Sequence;

ExponentialBackOff::ExponentialBackOff(Action action, float initialWait, float multiplier, int maxRepetitions)
    : m_action(std::move(action)),
      m_initialWait(initialWait),
      m_multiplier(multiplier),
      m_maxRepetitions(maxRepetitions),
      m_currentDelay(initialWait) {}

ExponentialBackOff::~ExponentialBackOff() {
  *m_alive = false;
  CancelWait();
}

void ExponentialBackOff::Start() {
  CancelWait();
  m_repeatCount = 0;
  m_succeeded = false;
  m_failed = false;
  m_currentDelay = m_initialWait;
  m_action(0);
}

void ExponentialBackOff::Failed() {
  ++m_repeatCount;
  if (m_repeatCount >= m_maxRepetitions) {
    m_failed = true;
    CancelWait();
    return;
  }
  CancelWait();
  const int repeat = m_repeatCount;
  std::weak_ptr<bool> alive = m_alive;
  m_delaySequence = Sequence::Create();
  m_delaySequence->AddRealTimeDelay(m_currentDelay).AddAction([this, alive, repeat] {
    if (auto stillAlive = alive.lock(); stillAlive && *stillAlive) m_action(repeat);
  });
  m_delaySequence->Run(0);
  m_currentDelay *= m_multiplier;
}

void ExponentialBackOff::Succeded() {
  m_failed = false;
  m_succeeded = true;
  m_currentDelay = m_initialWait;
}

void ExponentialBackOff::Reset() {
  Succeded();
  CancelWait();
  m_repeatCount = 0;
}

void ExponentialBackOff::CancelWait() {
  if (m_delaySequence) m_delaySequence->StopNow();
  m_delaySequence.reset();
}

}  // namespace Brannock::Tools::Class
