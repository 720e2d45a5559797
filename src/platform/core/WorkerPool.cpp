#include "platform/core/WorkerPool.h"

#include <algorithm>
#include <system_error>

namespace platform {

WorkerPool::WorkerPool(int threads) : m_threadCount(std::max(threads, 0)) {}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(m_mutex);
    m_stopping = true;
    m_jobs.clear();
  }
  m_wake.notify_all();
  for (std::thread& thread : m_threads) thread.join();
}

void WorkerPool::Post(std::function<void()> job) {
  if (!m_started) Start();
  if (m_threads.empty()) return;  // no thread to run it: it is done where it is needed
  {
    std::lock_guard lock(m_mutex);
    m_jobs.push_back(std::move(job));
  }
  m_wake.notify_one();
}

int WorkerPool::ThreadsBesideTheMainOne(int most) {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores - 1, 1, std::max(most, 1));
}

void WorkerPool::Start() {
  m_started = true;
  try {
    while (static_cast<int>(m_threads.size()) < m_threadCount) m_threads.emplace_back([this] { Work(); });
  } catch (const std::system_error&) {
    // The threads that did start serve; with none, jobs are left to where they are needed.
  }
}

void WorkerPool::Work() {
  std::unique_lock lock(m_mutex);
  while (true) {
    m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
    if (m_stopping) return;
    std::function<void()> job = std::move(m_jobs.front());
    m_jobs.pop_front();
    lock.unlock();
    job();
    job = nullptr;  // what the job holds goes on this thread, before the next wait
    lock.lock();
  }
}

}  // namespace platform
