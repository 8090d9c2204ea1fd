// How long the engine takes to draw a part of a page, learnt from the parts drawn so far, and how
// large the next part may be to take no longer than the time it is given. A call costs a fixed
// walk over the page's objects plus the drawing of what lies inside the part: on a page whose
// objects each cover little, a smaller part costs less; on a page of a few objects that cover it
// all, parts cost the same whatever their size and are best drawn in as few calls as possible.
#pragma once

#include <chrono>
#include <vector>

class TTileCost {
public:
  using TDuration = std::chrono::steady_clock::duration;

  // Side of the first part drawn before anything is known: cheap on the heaviest pages.
  static constexpr int FirstSide = 128;
  static constexpr int MinSide = 32;
  // No limit set by a part that overran.
  static constexpr int Unlimited = 1 << 30;

  // The longest stretch of rendering between two looks at the window's messages; a part that
  // took longer is split from then on.
  static constexpr auto Slice = std::chrono::milliseconds(12);

  // A square-ish part of Side pixels across and Pixels pixels in all took Time.
  void Record(int Side, long long Pixels, TDuration Time);
  // The side of the next part so that it takes about Budget, but with no less time for its area
  // than its call costs anyway; parts grow by at most a few times from one to the next.
  int NextSide(TDuration Budget) const;
  // What is known of the page's cost goes on to another page of the same document; the limit a
  // part that overran set stays with its page. The first call on a page costs more than the ones
  // after it (the engine reads what the page uses as it first draws it): the first part on another
  // page is a quarter of the area learnt.
  TTileCost ForAnotherPage() const;
  // What was learnt holds for the same share of a page drawn at another size: a part's pixels
  // scale with the area of the whole page as drawn, DrawingPixels.
  TTileCost ForDrawing(long long DrawingPixels) const;
  int Recorded() const { return static_cast<int>(FSamples.size()); }

private:
  struct TSample {
    double Pixels;
    double Millis;
  };
  std::vector<TSample> FSamples; // the most recent last
  int FLastSide = 0;
  int FCap = Unlimited;         // set by a part that overran
  long long FDrawingPixels = 0; // of the whole page as drawn when the samples were taken
  bool FPageStarts = false;     // nothing recorded yet on the page
};
