#include "platform/core/WorkerPool.h"

#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <thread>
#include <vector>

using platform::WorkerPool;

TEST(WorkerPoolTest, JobsRunOnAThreadBesideThePostersInTheOrderPosted) {
  WorkerPool pool(1);
  std::mutex mutex;
  std::vector<int> ran;
  std::promise<std::thread::id> lastThread;
  for (int job = 0; job < 5; ++job) {
    pool.Post([&, job] {
      std::lock_guard lock(mutex);
      ran.push_back(job);
      if (job == 4) lastThread.set_value(std::this_thread::get_id());
    });
  }
  EXPECT_NE(lastThread.get_future().get(), std::this_thread::get_id());
  std::lock_guard lock(mutex);
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(WorkerPoolTest, APoolWithoutThreadsDropsWhatIsPosted) {
  bool ran = false;
  {
    WorkerPool pool(0);
    pool.Post([&] { ran = true; });
  }
  EXPECT_FALSE(ran) << "left to be done where it is needed";
}
