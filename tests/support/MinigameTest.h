#pragma once
// A test of one minigame kind in a fresh minigame world: made before each test, torn down
// after it, so every test starts from the engine's first frame.
#include <gtest/gtest.h>

#include <memory>

#include "support/MinigameWorld.h"

namespace support {

class MinigameTest : public ::testing::Test {
 protected:
  void SetUp() override { m_world = std::make_unique<MinigameWorld>(); }
  void TearDown() override { m_world.reset(); }

  MinigameWorld& world() { return *m_world; }

 private:
  std::unique_ptr<MinigameWorld> m_world;
};

}  // namespace support
