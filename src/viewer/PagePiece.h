// A rectangle of the page image with pixels of its own, rendered in steps between which the
// window answers, its pixels as one render call draws them. The engine's own progressive render
// pauses only between the page's top-level objects: a page of many of them is rendered that way.
// A page of few, each covering much (a drawing a stamping tool wrapped in one form XObject), is
// rendered in parts instead: the paper first, then the page content part by part, each part one
// call of the engine whose pixels come out as a whole-page render draws them, then the form fields
// over it. A page of few objects all told, those inside form XObjects counted, costs a call about
// the same whatever the part: its parts are the whole areas still to draw, the one on screen first.
#pragma once

#include "engine/PdfGeometry.h"
#include "engine/PdfProgressiveRender.h"
#include "viewer/OffscreenSurface.h"
#include "viewer/TileCost.h"

#include <chrono>
#include <memory>
#include <vector>

class TPdfPage;

// How the whole page is drawn: its size in pixels, its turn and the render options.
struct TPageDrawing {
  int Width = 0;
  int Height = 0;
  TPdfPageRotation Rotation = prNormal;
  TPdfPageRenderOptions Options;
  bool operator==(const TPageDrawing&) const = default;
};

class TPagePiece {
public:
  using TClock = std::chrono::steady_clock;

  // Area: page pixels, (0, 0) being the page's top-left corner as drawn. Paper is laid where the
  // piece draws, just before it draws there: nothing touches the pixels of a large piece at once.
  TPagePiece(const TRect& Area, TColor Paper);

  const TRect& Area() const { return FArea; }
  // The pixels, in page-pixel coordinates.
  TOffscreenSurface& Pixels() { return FPixels; }
  const TOffscreenSurface& Pixels() const { return FPixels; }
  bool Finished() const { return FFinished; }
  // Every pixel of R (page pixels) inside the piece shows the page content.
  bool Covers(const TRect& R) const;
  // The areas whose pixels hold nothing yet (page pixels): they show the paper.
  std::vector<TRect> Unpainted() const;

  // Renders parts until Deadline, at least one; the parts meeting First before the others. Each
  // part is sized by Cost to take about PartBudget, and its time is recorded there. True once the
  // piece is finished. An engine error leaves the piece finished with what it has, and goes on to
  // the caller.
  bool Render(TPdfPage& Page, const TPageDrawing& How, TClock::time_point Deadline,
              const TRect& First, TTileCost& Cost, TClock::duration PartBudget);
  // The page's look changed inside R: that part is rendered again. Only for a piece whose form
  // fields are not drawn yet, which a later Render draws over everything.
  void Redo(const TRect& R);
  // The page-pixel areas whose picture changed since the last call.
  std::vector<TRect> TakeChanged();
  // Renders begun for this piece: 1 once it has drawn anything, however many parts it took, and
  // one more for each progressive render that started over.
  int Renders() const { return FRenders; }

  // Top-level objects from which a page is rendered by the engine's progressive render: walking
  // them costs each call of the engine about a millisecond per thousand.
  static constexpr int ManyObjects = 2000;
  // Objects, those inside form XObjects counted one by one, up to which a page is light: smaller
  // parts would save nothing on it, so each area is drawn in one call, the part on screen first.
  static constexpr int FewObjects = 1000;
  static bool Light(TPdfPage& Page);

private:
  enum class TMode { Undecided, WholeAreas, Parts, Progressive };
  bool RenderInParts(TPdfPage& Page, const TPageDrawing& How, TClock::time_point Deadline,
                     const TRect& First, TTileCost& Cost, TClock::duration PartBudget);
  bool RenderProgressively(TPdfPage& Page, const TPageDrawing& How, TClock::time_point Deadline);
  // The next part to draw, of about Side pixels across, taken out of what is still to draw.
  TRect TakePart(const TRect& First, int Side);

  TRect FArea;
  TColor FPaper;
  TOffscreenSurface FPixels;
  std::vector<TRect> FLeft; // still to draw, side by side, page pixels
  std::vector<TRect> FChanged;
  bool FFinished = false;
  int FRenders = 0;
  TMode FMode = TMode::Undecided;
  std::unique_ptr<TPdfProgressiveRender> FRender;
  TClock::time_point FLastProgress; // when the growing picture was last reported changed
  int FPaperRows = 0;               // laid before the first progressive render, from the top
};
