#include "viewer/TileCost.h"

#include <algorithm>
#include <cmath>

namespace {

using TMillis = std::chrono::duration<double, std::milli>;

// How much a part's area may change from what the last part says suits the budget: timings are
// noisy, and one mistaken estimate should not cost a long pause.
constexpr double Growth = 2;
// Measures of the walk kept: the middle one counts, so that neither a measure over empty paper
// nor one of the first call on a page sizes the parts.
constexpr std::size_t WalksKept = 3;

constexpr double MetMillis = TMillis(TTileCost::Slice).count() / 2;
// Parts take at least this many times the walk: calls would be little else.
constexpr double WalkShare = 1.25;

bool MeasuresTheWalk(int Side, long long Pixels) {
  return Side <= TTileCost::MinSide + TTileCost::MinSide / 4 &&
         Pixels >= TTileCost::MinSide * TTileCost::MinSide / 2;
}

} // namespace

void TTileCost::Record(int Side, long long Pixels, TDuration Time) {
  if (Pixels <= 0)
    return;
  FPageStarts = false;
  if (Time > 2 * Slice)
    FCap = std::max(2 * MinSide, std::min(FCap, Side) / 2);
  if (MeasuresTheWalk(Side, Pixels)) {
    FWalks.push_back(TMillis(Time).count());
    if (FWalks.size() > WalksKept)
      FWalks.erase(FWalks.begin());
    FSinceWalk = 0;
    return;
  }
  // A strip left over tells nothing of the parts to come.
  if (Pixels < MinSide * MinSide)
    return;
  ++FSinceWalk;
  const TSample Sample{static_cast<double>(Pixels), TMillis(Time).count()};
  // A call over empty paper costs next to nothing; one over the drawing about a part's time.
  if (Sample.Millis >= MetMillis)
    FMet = Sample;
  FLast = Sample;
  ++FRecorded;
}

double TTileCost::Walk() const {
  std::vector<double> Sorted = FWalks;
  std::sort(Sorted.begin(), Sorted.end());
  return Sorted.empty() ? 0 : Sorted[(Sorted.size() - 1) / 2];
}

double TTileCost::AreaFor(const TSample& Sample, double Millis) {
  // A part that took next to nothing met nothing to draw: it says only that the area may grow.
  const double Ratio = Sample.Millis > 0 ? Millis / Sample.Millis : Growth;
  return Sample.Pixels * std::clamp(Ratio, 1 / Growth, Growth);
}

int TTileCost::NextSide(TDuration Budget) const {
  if (FLast.Pixels <= 0)
    return std::min(FirstSide, FCap);
  if (FWalks.empty() || FSinceWalk >= PartsPerWalk)
    return MinSide;
  const double Target = std::max(TMillis(Budget).count(), WalkShare * Walk());
  double Area = AreaFor(FLast, Target);
  if (FMet.Pixels > 0) {
    // Over empty paper parts grow no further than a little past what suited the drawing met
    // last; on another page or at another size, the first part is a quarter of that.
    const double Suited = AreaFor(FMet, Target);
    Area = FPageStarts ? Suited / 4 : std::min(Area, Growth * Suited);
  } else if (FPageStarts) {
    Area /= 4;
  }
  const double Side = std::min(std::sqrt(Area), static_cast<double>(FCap));
  return std::max(MinSide, static_cast<int>(Side));
}

TTileCost TTileCost::ForAnotherPage() const {
  TTileCost Next;
  Next.FLast = FLast;
  Next.FRecorded = FRecorded;
  Next.FWalks = FWalks;
  Next.FMet = FMet;
  Next.FSinceWalk = FSinceWalk;
  Next.FDrawingPixels = FDrawingPixels;
  Next.FPageStarts = FLast.Pixels > 0;
  return Next;
}

TTileCost TTileCost::ForDrawing(long long DrawingPixels) const {
  TTileCost Next = *this;
  Next.FDrawingPixels = DrawingPixels;
  if (FDrawingPixels <= 0 || DrawingPixels <= 0 || DrawingPixels == FDrawingPixels)
    return Next;
  const double Ratio = static_cast<double>(DrawingPixels) / static_cast<double>(FDrawingPixels);
  Next.FLast.Pixels *= Ratio;
  Next.FMet.Pixels *= Ratio;
  Next.FCap = Unlimited; // a part that overran limits the parts of its own drawing only
  Next.FPageStarts = FLast.Pixels > 0;
  return Next;
}
