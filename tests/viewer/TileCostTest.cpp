// How large the next part of a page may be, from the times of the parts drawn before it.
#include "viewer/TileCost.h"

#include <gtest/gtest.h>

namespace {

using std::chrono::milliseconds;
constexpr auto Budget = milliseconds(8);

TEST(TileCost, NothingKnownStartsSmall) {
  EXPECT_EQ(TTileCost().NextSide(Budget), TTileCost::FirstSide);
}

TEST(TileCost, TheSideFollowsTheMeasuredCost) {
  struct TCase {
    const char* What;
    long long Pixels;
    milliseconds Time;
    int AtLeast;
    int AtMost;
  } Cases[] = {
      // 2 ms of 16384 pixels: about 3 times the area fits the budget, growth is at most twice.
      {"cheap page grows, step by step", 128 * 128, milliseconds(2), 256, 256},
      // 11 ms: 8 ms fits about 11900 pixels.
      {"dense page shrinks", 128 * 128, milliseconds(11), 100, 115},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.What);
    TTileCost Cost;
    Cost.Record(128, C.Pixels, C.Time);
    const int Side = Cost.NextSide(Budget);
    EXPECT_GE(Side, C.AtLeast);
    EXPECT_LE(Side, C.AtMost);
  }
}

TEST(TileCost, CallsCostingTheSameWhateverTheirSizeGrowTwofoldAStep) {
  TTileCost Cost;
  Cost.Record(128, 128 * 128, milliseconds(9));
  Cost.Record(64, 64 * 64, milliseconds(9));
  EXPECT_EQ(Cost.NextSide(Budget), 2 * 64);
}

TEST(TileCost, ACallCostingMoreThanTheBudgetGetsAsMuchForItsArea) {
  TTileCost Cost;
  Cost.Record(128, 128 * 128, milliseconds(12));
  Cost.Record(64, 64 * 64, milliseconds(9));
  // 8 ms of every call is its own: smaller parts would only add calls.
  EXPECT_GE(Cost.NextSide(Budget), 128);
}

TEST(TileCost, APartThatOverranSplitsThePartsAfterItForThatPageOnly) {
  TTileCost Cost;
  Cost.Record(256, 256 * 256, milliseconds(4));
  Cost.Record(256, 256 * 256, TTileCost::Slice + milliseconds(30));
  EXPECT_LE(Cost.NextSide(Budget), 128) << "split";
  // Cheap parts afterwards do not lift the limit on this page.
  for (int I = 0; I < 8; ++I)
    Cost.Record(64, 64 * 64, milliseconds(1));
  EXPECT_LE(Cost.NextSide(Budget), 128);
  // The next page of the document keeps what was learnt, not the limit: after the same cheap
  // part, its parts may grow past it.
  TTileCost Next = Cost.ForAnotherPage();
  EXPECT_EQ(Next.Recorded(), Cost.Recorded());
  Next.Record(256, 256 * 256, milliseconds(4));
  Cost.Record(256, 256 * 256, milliseconds(4));
  EXPECT_GT(Next.NextSide(Budget), 128);
  EXPECT_LE(Cost.NextSide(Budget), 128);
}

TEST(TileCost, ASideIsNeverBelowTheSmallest) {
  TTileCost Cost;
  Cost.Record(32, 32 * 32, milliseconds(500));
  EXPECT_EQ(Cost.NextSide(Budget), TTileCost::MinSide);
}

} // namespace
