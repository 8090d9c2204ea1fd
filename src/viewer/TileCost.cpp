#include "viewer/TileCost.h"

#include <algorithm>
#include <cmath>

namespace {

using TMillis = std::chrono::duration<double, std::milli>;

// Samples the estimate looks at: the density of a drawing changes across the page.
constexpr std::size_t Window = 4;

} // namespace

void TTileCost::Record(int Side, long long Pixels, TDuration Time) {
  if (Pixels <= 0)
    return;
  const double Millis = TMillis(Time).count();
  FSamples.push_back({static_cast<double>(Pixels), Millis});
  if (FSamples.size() > Window * 4)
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
  // The cost per pixel is the highest of the latest parts, so a dense region is not
  // underestimated.
  double PerPixel = 0;
  const std::size_t From = FSamples.size() > Window ? FSamples.size() - Window : 0;
  for (std::size_t I = From; I < FSamples.size(); ++I)
    PerPixel = std::max(PerPixel, (FSamples[I].Millis - Fixed) / FSamples[I].Pixels);
  // Parts cost the same whatever their size: fewer, larger calls.
  if (PerPixel <= 0)
    return static_cast<int>(std::min(static_cast<double>(FCap), Grown));
  // A part gets at least as much time for its area as its call costs anyway: smaller parts would
  // only add calls, whatever the budget or a part that overran asks for.
  const double Least = std::sqrt(Fixed / PerPixel);
  const double Side = std::sqrt(std::max(TMillis(Budget).count() - Fixed, 0.0) / PerPixel);
  const double Capped =
      std::max(std::min({Side, static_cast<double>(FCap), Grown}), std::min(Least, Grown));
  return std::max(MinSide, static_cast<int>(Capped));
}

TTileCost TTileCost::ForAnotherPage() const {
  TTileCost Next;
  Next.FSamples = FSamples;
  Next.FLastSide = FLastSide;
  return Next;
}
