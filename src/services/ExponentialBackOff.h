#pragma once
// Repeats an action after growing waits while it keeps failing: each failure waits the
// current delay, runs the action again with the number of the repeat, and multiplies the
// delay; the failure that reaches the maximum ends the attempts. With the ads' settings
// (1 s, x1.5, 5) the retries come 1, 1.5, 2.25 and 3.375 s after the failures before them.
//
// The waits are real time, so that retries go on while the game clock stands still.
#include <functional>
#include <memory>

namespace Brannock::Services::DevTools {
class Sequence;
}

namespace Brannock::Tools::Class {

class ExponentialBackOff {
 public:
  using Action = std::function<void(int repeat)>;

  ExponentialBackOff(Action action, float initialWait, float multiplier, int maxRepetitions);
  ~ExponentialBackOff();
  ExponentialBackOff(const ExponentialBackOff&) = delete;
  ExponentialBackOff& operator=(const ExponentialBackOff&) = delete;

  // Cancels any wait, clears the counters and runs the action with 0.
  void Start();
  // One more failure: a retry after the current delay, or the end of the attempts.
  void Failed();
  void Succeded();
  // As Succeded, and also cancels the wait and clears the count.
  void Reset();

  bool IsPending() const { return !m_succeeded && !m_failed; }
  bool succeeded() const { return m_succeeded; }
  bool failed() const { return m_failed; }
  int repeatCount() const { return m_repeatCount; }
  float currentDelay() const { return m_currentDelay; }

 private:
  void CancelWait();

  Action m_action;
  float m_initialWait;
  float m_multiplier;
  int m_maxRepetitions;
  float m_currentDelay;
  int m_repeatCount = 0;
  bool m_succeeded = false;
  bool m_failed = false;
  std::shared_ptr<Brannock::Services::DevTools::Sequence> m_delaySequence;
  // Lets a pending retry know that the back-off is gone.
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace Brannock::Tools::Class
