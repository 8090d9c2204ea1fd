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
  // The next page of the document keeps what was learnt, not the limit: once the same cheap parts
  // have taken the place of the part that overran, its parts may grow past it.
  TTileCost Next = Cost.ForAnotherPage();
  EXPECT_EQ(Next.Recorded(), Cost.Recorded());
  for (int I = 0; I < 16; ++I) {
    Next.Record(256, 256 * 256, milliseconds(4));
    Cost.Record(256, 256 * 256, milliseconds(4));
  }
  EXPECT_GT(Next.NextSide(Budget), 128);
  EXPECT_LE(Cost.NextSide(Budget), 128);
}

// The parts are sized for the densest of the parts kept: cheap parts over empty paper after a
// dense one do not make the next part large.
TEST(TileCost, CheapPartsAfterADenseOneKeepThePartsSmall) {
  TTileCost Cost;
  Cost.Record(128, 128 * 128, milliseconds(8));
  for (int I = 0; I < 6; ++I)
    Cost.Record(128, 128 * 128, milliseconds(1));
  EXPECT_LE(Cost.NextSide(Budget), 140);
}

// Zoomed out to a quarter of the area, each pixel holds four times the drawing: the parts halve
// their side; zoomed in, they double it. The same size keeps what was learnt as it is.
TEST(TileCost, WhatWasLearntFollowsTheDrawingsSize) {
  TTileCost Cost = TTileCost().ForDrawing(4000 * 3000);
  Cost.Record(64, 64 * 64, milliseconds(1));
  Cost.Record(128, 128 * 128, milliseconds(4));
  const int Side = Cost.NextSide(Budget);
  ASSERT_GT(Side, 128);
  ASSERT_LT(Side, 256);
  EXPECT_EQ(Cost.ForDrawing(4000 * 3000).NextSide(Budget), Side);
  EXPECT_NEAR(Cost.ForDrawing(2000 * 1500).NextSide(Budget), Side / 2, 2);
  EXPECT_NEAR(Cost.ForDrawing(8000 * 6000).NextSide(Budget), Side * 2, 4);
}

// The first call on a page reads what the page uses: another page begins with half the side
// learnt, then goes on as learnt.
TEST(TileCost, AnotherPageBeginsWithASmallerPart) {
  TTileCost Cost;
  Cost.Record(64, 64 * 64, milliseconds(1));
  Cost.Record(128, 128 * 128, milliseconds(4));
  const int Side = Cost.NextSide(Budget);
  TTileCost Next = Cost.ForAnotherPage();
  EXPECT_EQ(Next.NextSide(Budget), Side / 2);
  Next.Record(Side / 2, static_cast<long long>(Side / 2) * (Side / 2), milliseconds(2));
  EXPECT_GT(Next.NextSide(Budget), Side / 2);
  EXPECT_EQ(TTileCost().ForAnotherPage().NextSide(Budget), TTileCost::FirstSide)
      << "nothing learnt: the first part as ever";
}

TEST(TileCost, ASideIsNeverBelowTheSmallest) {
  TTileCost Cost;
  Cost.Record(32, 32 * 32, milliseconds(500));
  EXPECT_EQ(Cost.NextSide(Budget), TTileCost::MinSide);
}

} // namespace
