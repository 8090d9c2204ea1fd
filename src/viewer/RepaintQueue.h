// Finished parts of the page image waiting to be put on the screen. Each paint costs the display
// in proportion to its pixels: they are shown a limited number of pixels at a time, the first
// finished first, a large part in bands from its top.
#pragma once

#include "engine/PdfGeometry.h"

#include <vector>

class TRepaintQueue {
public:
  void Add(const TRect& R);
  // Up to Pixels pixels of what waits, inside Within; what lies outside Within goes.
  std::vector<TRect> Take(long long Pixels, const TRect& Within);
  // A paint showed Painted.
  void Shown(const TRect& Painted);
  bool Empty() const { return FWaiting.empty(); }
  void Clear() { FWaiting.clear(); }

private:
  std::vector<TRect> FWaiting; // the first finished first
};
