// How long the engine takes to draw a part of a page, learnt from the parts drawn so far, and how
// large the next part may be to take about the time it is given. A part's cost follows the drawing
// it meets, which changes across the page: each part is sized from what the last one took, and
// grows over empty paper no further than a little past the size that suited the drawing met last.
// A call also costs something whatever its part (it walks the objects of the drawing it meets),
// measured now and then by a part of the smallest size: parts take a little more than that, or the
// page would be drawn in little else than calls.
#pragma once

#include <chrono>
#include <vector>

class TTileCost {
public:
  using TDuration = std::chrono::steady_clock::duration;

  // Side of the first part drawn before anything is known: cheap on the heaviest pages.
  static constexpr int FirstSide = 128;
  // The smallest part, which measures what a call costs whatever its part.
  static constexpr int MinSide = 32;
  // Parts drawn between two measures of that cost.
  static constexpr int PartsPerWalk = 16;
  // No limit set by a part that overran.
  static constexpr int Unlimited = 1 << 30;

  // The longest stretch of rendering between two looks at the window's messages; a part that
  // took twice as long is split from then on.
  static constexpr auto Slice = std::chrono::milliseconds(6);

  // A part of Pixels pixels in all, Side pixels across at most, took Time.
  void Record(int Side, long long Pixels, TDuration Time);
  // The side of the next (square) part so that it takes about Budget.
  int NextSide(TDuration Budget) const;
  // What is known of the page's cost goes on to another page of the same document; the limit a
  // part that overran set stays with its page. The first call on a page costs more than the ones
  // after it (the engine reads what the page uses as it first draws it): the first part on another
  // page is a quarter of the area learnt.
  TTileCost ForAnotherPage() const;
  // What was learnt holds for the same share of a page drawn at another size: a part's pixels
  // scale with the area of the whole page as drawn, DrawingPixels. The first part there is a
  // quarter of the area learnt too; the limit a part that overran set stays with its drawing.
  TTileCost ForDrawing(long long DrawingPixels) const;
  // Parts recorded that size the parts after them.
  int Recorded() const { return FRecorded; }

private:
  struct TSample {
    double Pixels;
    double Millis;
  };
  // The area of a part that takes about Millis, by what Sample took.
  static double AreaFor(const TSample& Sample, double Millis);
  // What a call costs whatever its part, milliseconds: the middle of its last measures.
  double Walk() const;

  TSample FLast{}; // the last part recorded (Pixels > 0 once there is one)
  int FRecorded = 0;
  std::vector<double> FWalks;   // the last measures of the walk, the most recent last
  TSample FMet{};               // the last part that met the drawing, if any (Pixels > 0)
  int FSinceWalk = 0;           // parts recorded since the last measure of the walk
  int FCap = Unlimited;         // set by a part that overran
  long long FDrawingPixels = 0; // of the whole page as drawn when the samples were taken
  bool FPageStarts = false;     // nothing recorded yet on the page
};
