#include "viewer/TileCost.h"

#include <algorithm>
#include <cmath>

namespace {

using TMillis = std::chrono::duration<double, std::milli>;

// Parts kept: the latest, as the density of a drawing changes across the page.
constexpr std::size_t Kept = 16;

} // namespace

void TTileCost::Record(int Side, long long Pixels, TDuration Time) {
  if (Pixels <= 0)
    return;
  const double Millis = TMillis(Time).count();
  FSamples.push_back({static_cast<double>(Pixels), Millis});
  FPageStarts = false;
  if (FSamples.size() > Kept)
    FSamples.erase(FSamples.begin());
  FLastSide = Side;
  if (Time > Slice)
    FCap = std::max(MinSide, std::min(FCap, Side) / 2);
}

int TTileCost::NextSide(TDuration Budget) const {
  if (FSamples.empty())
    return std::min(FirstSide, FCap);
  // Growing step by step keeps one mistaken estimate, timings being noisy, from costing a long
  // pause.
  const double Grown = 2.0 * std::max(FLastSide, MinSide);
  // The fixed cost of a call, from the smallest and the largest part seen when they differ enough
  // in size; otherwise the whole cost is taken as the area's, which errs towards smaller parts.
  const auto [Small, Large] =
      std::minmax_element(FSamples.begin(), FSamples.end(),
                          [](const TSample& A, const TSample& B) { return A.Pixels < B.Pixels; });
  double Fixed = 0;
  if (Large->Pixels >= 2 * Small->Pixels) {
    const double Slope =
        std::max(0.0, (Large->Millis - Small->Millis) / (Large->Pixels - Small->Pixels));
    Fixed = std::clamp(Small->Millis - Slope * Small->Pixels, 0.0, Small->Millis);
  }
  // The cost per pixel is the highest of the parts kept, so a part in a dense region is not sized
  // by cheap parts of the empty regions before it.
  double PerPixel = 0;
  for (const TSample& Sample : FSamples)
    PerPixel = std::max(PerPixel, (Sample.Millis - Fixed) / Sample.Pixels);
  // Parts cost the same whatever their size: fewer, larger calls.
  if (PerPixel <= 0)
    return static_cast<int>(std::min(static_cast<double>(FCap), Grown));
  // A part gets at least as much time for its area as its call costs anyway: smaller parts would
  // only add calls, whatever the budget or a part that overran asks for.
  const double Least = std::sqrt(Fixed / PerPixel);
  const double Side = std::sqrt(std::max(TMillis(Budget).count() - Fixed, 0.0) / PerPixel);
  const double Capped =
      std::max(std::min({Side, static_cast<double>(FCap), Grown}), std::min(Least, Grown));
  return std::max(MinSide, static_cast<int>(FPageStarts ? Capped / 2 : Capped));
}

TTileCost TTileCost::ForAnotherPage() const {
  TTileCost Next;
  Next.FSamples = FSamples;
  Next.FLastSide = FLastSide;
  Next.FDrawingPixels = FDrawingPixels;
  Next.FPageStarts = !FSamples.empty();
  return Next;
}

TTileCost TTileCost::ForDrawing(long long DrawingPixels) const {
  TTileCost Next = *this;
  Next.FDrawingPixels = DrawingPixels;
  if (FDrawingPixels <= 0 || DrawingPixels <= 0 || DrawingPixels == FDrawingPixels)
    return Next;
  const double Ratio = static_cast<double>(DrawingPixels) / static_cast<double>(FDrawingPixels);
  for (TSample& Sample : Next.FSamples)
    Sample.Pixels *= Ratio;
  const auto Scaled = [Side = std::sqrt(Ratio)](int Length) {
    return std::max(MinSide, static_cast<int>(std::min(Length * Side, double{Unlimited})));
  };
  if (FLastSide > 0)
    Next.FLastSide = Scaled(FLastSide);
  if (FCap != Unlimited)
    Next.FCap = Scaled(FCap);
  return Next;
}
