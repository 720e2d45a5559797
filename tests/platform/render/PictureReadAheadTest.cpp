// Pictures read from their files on worker threads before a frame needs them.
#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Resources.h"
#include "platform/core/WorkerPool.h"
#include "platform/render/Texture2D.h"
#include "support/NotingImageLoader.h"
#include "support/TestWorld.h"

using platform::Texture;
using platform::Texture2D;
using platform::WorkerPool;
using support::NotingImageLoader;

namespace {

// The loader is given four pictures by name and notes each read with the thread it ran on.
// Comparing that thread with mainThread tells a read made ahead by a worker from one made at first
// use.
class PictureReadAheadFixture : public ::testing::Test {
 protected:
  std::shared_ptr<Texture2D> Picture(const std::string& name) { return platform::Resources::Load<Texture2D>(name); }
  static platform::Color32 FirstPixel(const Texture2D& picture) { return picture.pixels().At(0, 0); }

  support::TestWorld world;
  NotingImageLoader loader{{"panel", "wide", "tall", "big"}};
  const std::thread::id mainThread = std::this_thread::get_id();
};

// Keeps a pool's only thread busy until let go, so that what is posted after it waits.
class BusyPool {
 public:
  BusyPool() {
    pool.Post([future = m_letGo.get_future().share()] { future.wait(); });
  }
  // The body runs before the members are destroyed, so the waiting task is released while the
  // promise and the pool both still exist.
  ~BusyPool() { LetGo(); }
  void LetGo() {
    // Setting a promise twice throws, so the flag lets a test let go early and the destructor call
    // this again.
    if (!m_letGoDone) m_letGo.set_value();
    m_letGoDone = true;
  }
  WorkerPool pool{1};

 private:
  std::promise<void> m_letGo;
  bool m_letGoDone = false;
};

}  // namespace

TEST_F(PictureReadAheadFixture, APictureReadAheadIsReadOnceOnAWorkerAndItsFirstUseWaitsForThatRead) {
  auto panel = Picture("panel");
  ASSERT_TRUE(panel && panel->waitsForItsFile());
  WorkerPool workers(1);
  // Held before the read is asked for; otherwise the worker could finish before the check that the
  // picture still waits.
  loader.Hold();
  Texture* pictures[] = {panel.get()};
  Texture2D::ReadAhead(pictures, workers);
  // Once the read has begun on the worker, the first use below can no longer take it over and has
  // to wait for it.
  loader.WaitForReads(1);
  EXPECT_TRUE(panel->waitsForItsFile()) << "the worker holds the read";

  // The first use blocks this thread until the read ends, so the loader has to be let go from
  // another one.
  std::thread letGo([this] { loader.LetGo(); });
  EXPECT_EQ(FirstPixel(*panel), NotingImageLoader::kColour) << "the first use has the worker's pixels";
  letGo.join();
  const auto reads = loader.reads();
  ASSERT_EQ(reads.size(), 1u) << "read once, by the worker";
  EXPECT_NE(reads[0].thread, mainThread);
  EXPECT_FALSE(panel->waitsForItsFile());
}

TEST_F(PictureReadAheadFixture, APictureWhoseReadNoWorkerHasStartedIsReadAtItsFirstUse) {
  struct Case {
    const char* name;
    const char* picture;
    bool busyPool;  // else a pool of no threads
  };
  for (const Case& c : {Case{"all workers busy", "panel", true}, Case{"no worker thread", "wide", false}}) {
    SCOPED_TRACE(c.name);
    auto picture = Picture(c.picture);
    {
      // The pools live in an inner scope, so that they have ended before the reads are counted
      // again: a queued read that still ran and read the file would show up there.
      BusyPool busy;
      WorkerPool none(0);
      Texture* pictures[] = {picture.get()};
      Texture2D::ReadAhead(pictures, c.busyPool ? busy.pool : none);
      EXPECT_TRUE(picture->readAheadAsked());
      EXPECT_EQ(FirstPixel(*picture), NotingImageLoader::kColour);
      ASSERT_EQ(loader.reads().size(), 1u);
      EXPECT_EQ(loader.reads()[0].thread, mainThread) << "read where it was needed";
    }  // the pool ends: the read still queued runs as nothing, or is dropped
    EXPECT_EQ(loader.filesRead(), std::vector<std::string>{c.picture}) << "never read twice";
    // The loader is shared by both cases, and each expects to find exactly one read.
    loader.Forget();
  }
}

TEST_F(PictureReadAheadFixture, TheLargestPicturesAreReadFirstAndEachOnceWhateverTheyAreAskedWith) {
  auto panel = Picture("panel");  // 4 x 2
  auto wide = Picture("wide");    // 8 x 2
  auto tall = Picture("tall");    // 2 x 8
  auto big = Picture("big");      // 16 x 16
  Texture2D painted(32, 32);      // pixels of its own: nothing to read
  FirstPixel(*tall);              // read already
  ASSERT_EQ(loader.filesRead(), (std::vector<std::string>{"tall"}));
  {
    BusyPool busy;
    // Of these only big (256 pixels), wide (16) and panel (8) still need a read; the null, the
    // repeat, the picture already read and the painted one add nothing.
    Texture* asked[] = {panel.get(), wide.get(), nullptr, tall.get(), panel.get(), &painted, big.get()};
    Texture2D::ReadAhead(asked, busy.pool);
    Texture2D::ReadAhead(asked, busy.pool);  // asked again: nothing more
    EXPECT_FALSE(painted.readAheadAsked());
    // The thread is let go only after both calls, so the order of the reads comes from the queue
    // and not from timing.
    busy.LetGo();
    // Four counts the earlier read of "tall". Without this wait the pool could end with reads
    // still queued.
    loader.WaitForReads(4);
  }
  EXPECT_EQ(loader.filesRead(), (std::vector<std::string>{"tall", "big", "wide", "panel"}))
      << "the largest first, each once";
}
