// Finished parts waiting for the screen: shown a limited number of pixels at a time, the first
// finished first, a large part in bands from its top; what a paint showed, or what left the
// view, no longer waits.
#include "viewer/RepaintQueue.h"

#include <gtest/gtest.h>

namespace {

constexpr TRect View{0, 0, 1000, 1000};

TEST(RepaintQueue, ShowsALimitedNumberOfPixelsAtATimeInBands) {
  TRepaintQueue Queue;
  Queue.Add({0, 0, 100, 100});   // 10,000 pixels
  Queue.Add({0, 100, 500, 400}); // 150,000 pixels
  auto Taken = Queue.Take(60000, View);
  ASSERT_EQ(Taken.size(), 2u);
  EXPECT_EQ(Taken[0], (TRect{0, 0, 100, 100}));
  EXPECT_EQ(Taken[1], (TRect{0, 100, 500, 200})) << "100 rows of the second part";
  Taken = Queue.Take(1000000, View);
  ASSERT_EQ(Taken.size(), 1u);
  EXPECT_EQ(Taken[0], (TRect{0, 200, 500, 400})) << "the rest of it";
  EXPECT_TRUE(Queue.Empty());
  // A row wider than the pixels allowed still goes, one row at a time.
  Queue.Add({0, 0, 1000, 3});
  EXPECT_EQ(Queue.Take(10, View), (std::vector<TRect>{{0, 0, 1000, 1}}));
}

TEST(RepaintQueue, WhatAPaintShowedOrWhatLeftTheViewNoLongerWaits) {
  TRepaintQueue Queue;
  Queue.Add({0, 0, 100, 100});
  Queue.Add({2000, 0, 2100, 100}); // scrolled out of the view
  Queue.Add({0, 900, 100, 1100});  // partly
  Queue.Add({0, 0, 0, 50});        // nothing
  Queue.Shown({0, 0, 200, 200});
  EXPECT_EQ(Queue.Take(1000000, View), (std::vector<TRect>{{0, 900, 100, 1000}}));
  EXPECT_TRUE(Queue.Empty());
}

} // namespace
