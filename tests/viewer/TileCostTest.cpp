// How large the next part of a page may be, from the times of the parts drawn before it.
#include "viewer/TileCost.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;
constexpr auto Budget = milliseconds(5);
constexpr int Walk = TTileCost::MinSide;

long long Area(int Side) {
  return static_cast<long long>(Side) * Side;
}

// A cost that has measured the walk (a call over the drawing costs Time whatever its part).
TTileCost Walked(microseconds Time = microseconds(500)) {
  TTileCost Cost;
  Cost.Record(Walk, Area(Walk), Time);
  return Cost;
}

TEST(TileCost, TheFirstPartIsSmallAndTheNextMeasuresTheWalk) {
  TTileCost Cost;
  EXPECT_EQ(Cost.NextSide(Budget), TTileCost::FirstSide);
  Cost.Record(128, Area(128), milliseconds(3));
  EXPECT_EQ(Cost.NextSide(Budget), TTileCost::MinSide) << "what a call costs is not known yet";
  Cost.Record(Walk, Area(Walk), milliseconds(1));
  EXPECT_GT(Cost.NextSide(Budget), TTileCost::MinSide);
  // Measured again every so many parts.
  for (int I = 0; I < TTileCost::PartsPerWalk; ++I)
    Cost.Record(128, Area(128), milliseconds(3));
  EXPECT_EQ(Cost.NextSide(Budget), TTileCost::MinSide);
}

TEST(TileCost, EachPartIsSizedByWhatTheLastTook) {
  struct TCase {
    const char* What;
    milliseconds Time;
    double AreaFactor; // of the next part, against the last
  } Cases[] = {
      {"on budget: the same", milliseconds(5), 1},
      {"dense: in proportion", milliseconds(8), 5.0 / 8},
      {"far over: at most halved", milliseconds(11), 0.5},
      {"cheap: at most doubled", milliseconds(1), 2},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.What);
    TTileCost Cost = Walked();
    Cost.Record(128, Area(128), C.Time);
    EXPECT_NEAR(Cost.NextSide(Budget), 128 * std::sqrt(C.AreaFactor), 1.5);
  }
}

// A page where a call costs much whatever its part gets parts taking a little more than that.
TEST(TileCost, PartsTakeALittleMoreThanTheWalk) {
  TTileCost Cost = Walked(milliseconds(8));
  Cost.Record(128, Area(128), milliseconds(10));
  EXPECT_EQ(Cost.NextSide(Budget), 128) << "10 ms is 1.25 times the walk";
}

// One measure over empty paper and one of a page's first call do not size the parts: the middle
// of the last three does.
TEST(TileCost, TheWalkIsTheMiddleOfItsLastMeasures) {
  TTileCost Cost;
  for (const int Millis : {0, 8, 11})
    Cost.Record(Walk, Area(Walk), milliseconds(Millis));
  Cost.Record(128, Area(128), milliseconds(10));
  EXPECT_EQ(Cost.NextSide(Budget), 128);
}

// Over empty paper parts cost next to nothing; they grow no further than twice the area that
// suited the drawing met last, so the next dense region does not meet a huge part.
TEST(TileCost, OverEmptyPaperPartsGrowOnlyALittle) {
  TTileCost Cost = Walked();
  Cost.Record(128, Area(128), milliseconds(5));
  int Side = 128;
  for (int I = 0; I < 8; ++I) {
    Side = Cost.NextSide(Budget);
    Cost.Record(Side, Area(Side), microseconds(100));
  }
  EXPECT_NEAR(Cost.NextSide(Budget), 128 * std::sqrt(2.0), 1.5);
  // Strips left over too small to tell anything change nothing.
  const int Recorded = Cost.Recorded();
  Cost.Record(20, 20 * 10, milliseconds(9));
  EXPECT_EQ(Cost.Recorded(), Recorded);
}

TEST(TileCost, APartThatOverranLimitsThePartsOfItsPageAndDrawing) {
  TTileCost Cost = Walked().ForDrawing(2000 * 2000);
  Cost.Record(256, Area(256), TTileCost::Slice * 2 + milliseconds(30));
  EXPECT_LE(Cost.NextSide(Budget), 128) << "split";
  // Cheap parts afterwards do not lift the limit on this page.
  for (int I = 0; I < 4; ++I)
    Cost.Record(64, Area(64), microseconds(200));
  EXPECT_LE(Cost.NextSide(Budget), 128);
  // Many overruns never make parts smaller than the smallest.
  for (int I = 0; I < 4; ++I)
    Cost.Record(64, Area(64), TTileCost::Slice * 3);
  EXPECT_GE(Cost.NextSide(Budget), TTileCost::MinSide);
  // Another page, or another size, begins without the limit.
  for (TTileCost Next : {Cost.ForAnotherPage(), Cost.ForDrawing(1000 * 1000)}) {
    Next.Record(256, Area(256), milliseconds(5));
    EXPECT_GT(Next.NextSide(Budget), 128);
  }
}

// Zoomed out to a quarter of the area, each pixel holds four times the drawing; zoomed in, a
// quarter as much. The first part there, as on another page, is a quarter of the area that
// suited the drawing met last; after it, parts go on as learnt.
TEST(TileCost, WhatWasLearntFollowsTheDrawingsSizeAndTheNextPage) {
  TTileCost Cost = Walked().ForDrawing(4000 * 3000);
  Cost.Record(256, Area(256), milliseconds(5));
  Cost.Record(64, Area(64), microseconds(100)); // over empty paper
  EXPECT_EQ(Cost.ForDrawing(4000 * 3000).NextSide(Budget), Cost.NextSide(Budget))
      << "the same size: as before";
  struct TCase {
    const char* What;
    TTileCost Next;
    int FirstSide;
  } Cases[] = {
      {"zoomed out", Cost.ForDrawing(2000 * 1500), 64},
      {"zoomed in", Cost.ForDrawing(8000 * 6000), 256},
      {"another page", Cost.ForAnotherPage(), 128},
  };
  for (TCase& C : Cases) {
    SCOPED_TRACE(C.What);
    EXPECT_NEAR(C.Next.NextSide(Budget), C.FirstSide, 1);
    C.Next.Record(C.FirstSide, Area(C.FirstSide), milliseconds(5));
    EXPECT_NEAR(C.Next.NextSide(Budget), C.FirstSide, 1) << "then as learnt";
  }
  EXPECT_EQ(TTileCost().ForAnotherPage().NextSide(Budget), TTileCost::FirstSide)
      << "nothing learnt: the first part as ever";
}

} // namespace
