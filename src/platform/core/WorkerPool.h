#pragma once
// A few threads beside the main one for work that touches nothing of the game's (reading
// picture files): jobs run in the order posted, each on whichever thread is free. The
// threads start with the first job. The pool's end drops the jobs no thread has started
// and waits for the running ones, so a job may use what outlives the pool.
//
// Where no thread can be started (a platform without threads), a posted job is dropped:
// work given to a pool must be work that can also be done later, where it is needed.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class WorkerPool {
 public:
  explicit WorkerPool(int threads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Called from one thread (the main one).
  void Post(std::function<void()> job);

  // The threads a pool of this machine gets: one for each core beside the main thread's,
  // at least one and at most `most`.
  static int ThreadsBesideTheMainOne(int most);

 private:
  void Start();
  void Work();

  const int m_threadCount;
  std::vector<std::thread> m_threads;
  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::deque<std::function<void()>> m_jobs;
  bool m_started = false;
  bool m_stopping = false;
};

}  // namespace platform
