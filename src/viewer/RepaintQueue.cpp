/*
 * Queues finished page parts and hands them out within a pixel budget: Take clips the front part
 * to the view and cuts a band from its top, and Shown drops the parts a paint already covered.
 */
#include "viewer/RepaintQueue.h"

#include "viewer/ClientRect.h"

#include <algorithm>

void TRepaintQueue::Add(const TRect& R) {
  if (!IsEmptyRect(R))
    FWaiting.push_back(R);
}

std::vector<TRect> TRepaintQueue::Take(long long Pixels, const TRect& Within) {
  std::vector<TRect> Taken;
  while (!FWaiting.empty() && Pixels > 0) {
    const TRect R = IntersectRect(FWaiting.front(), Within);
    if (IsEmptyRect(R)) {
      FWaiting.erase(FWaiting.begin());
      continue;
    }
    const long long Width = R.Right - R.Left;
    // Each part yields at least one row; for example, with 1000 pixels left and a part 300 wide,
    // three rows go.
    const long long Rows = std::min<long long>(R.Bottom - R.Top, std::max(Pixels / Width, 1LL));
    const TRect Band{R.Left, R.Top, R.Right, R.Top + static_cast<int>(Rows)};
    Taken.push_back(Band);
    Pixels -= Width * Rows;
    if (Band.Bottom < R.Bottom)
      FWaiting.front() = {R.Left, Band.Bottom, R.Right, R.Bottom};
    else
      FWaiting.erase(FWaiting.begin());
  }
  return Taken;
}

void TRepaintQueue::Shown(const TRect& Painted) {
  std::erase_if(FWaiting, [&](const TRect& R) { return ContainsRect(Painted, R); });
}
