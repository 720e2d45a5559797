#include "platform/input/PointerIds.h"

#include <gtest/gtest.h>

namespace {

TEST(PointerIdsTest, EachNewPointerTakesTheLowestFreeNumber) {
  platform::PointerIds ids;
  EXPECT_EQ(ids.Acquire(900), 0);
  EXPECT_EQ(ids.Acquire(-4), 1);
  EXPECT_EQ(ids.Acquire(77), 2);
  EXPECT_EQ(ids.Acquire(-4), 1);  // still down: same number
  EXPECT_EQ(ids.Release(900), 0);
  EXPECT_EQ(ids.Acquire(5), 0);  // the freed number is taken again
  EXPECT_EQ(ids.Find(77), 2);
}

TEST(PointerIdsTest, ReleasingAPointerThatIsNotDownAnswersNone) {
  platform::PointerIds ids;
  EXPECT_FALSE(ids.Release(3));
  ids.Acquire(3);
  EXPECT_EQ(ids.Release(3), 0);
  EXPECT_FALSE(ids.Release(3));
  EXPECT_TRUE(ids.empty());
}

}  // namespace
