// The page image of one layout, built in steps between which the window answers. A cached image
// holds the whole page; the image of a page too large to cache holds only pieces around the part
// of the page on screen. Each step works on what is most urgent: what the form layer changed, then
// the part of the page on screen, then the rest of the cached image.
//
// The page is drawn in parts, each one call of the engine sized to take a fraction of a step
// whatever the page holds, and each drawing its pixels exactly as one call for the whole page
// does: the finished image is the picture of one render call.
#pragma once

#include "viewer/PagePiece.h"
#include "viewer/PaintTarget.h"
#include "viewer/TileCost.h"

#include <memory>
#include <optional>
#include <vector>

class TPageImage {
public:
  using TClock = TPagePiece::TClock;

  // About how long one call of the engine should take.
  static constexpr auto PartBudget = std::chrono::milliseconds(5);

  // Cached: the image covers the whole page of How.Width x How.Height pixels. The page must
  // outlive the image. Cost: what is known of how long the page's parts take to draw.
  TPageImage(TPdfPage& Page, const TPageDrawing& How, TColor Paper, bool Cached, TTileCost Cost);

  TPdfPage& Page() const { return FPage; }
  const TPageDrawing& Drawing() const { return FHow; }
  TColor Paper() const { return FPaper; }
  bool Cached() const { return FWhole != nullptr; }
  // The cached whole image (finished or not), or null.
  const TPagePiece* Whole() const { return FWhole.get(); }
  const TTileCost& Cost() const { return FCost; }

  // The part of the page on screen, in page pixels. Pieces outside it are let go.
  void SetView(const TRect& View);
  // The page's look changed inside R (page pixels): that part is rendered again.
  void Invalidate(const TRect& R);
  // Renders until Deadline, or until nothing is left. ViewOnly: only what the part of the page on
  // screen needs.
  void Step(TClock::time_point Deadline, bool ViewOnly);
  // Nothing is left to render for the part on screen; for anything.
  bool ViewComplete() const;
  bool Complete() const;

  // A rectangle of what a paint draws (page pixels): a piece's pixels, or the paper.
  struct TPaintLayer {
    const TPagePiece* Piece; // null: the paper
    TRect Area;
  };
  // What a paint of Clip draws with the page's top-left corner at (X, Y): what is not rendered
  // shows the paper.
  std::vector<TPaintLayer> LayersIn(const TRect& Clip, int X, int Y) const;
  // Draws Layers, or those of Target's clip box, with the page's top-left corner at (X, Y).
  void Paint(TPaintTarget& Target, int X, int Y, const std::vector<TPaintLayer>& Layers) const;
  void Paint(TPaintTarget& Target, int X, int Y) const;
  // The page is drawn in one call of the engine per area, whatever its size.
  bool Light() const;
  // The page-pixel areas whose picture changed since the last call.
  std::vector<TRect> TakeFinished();
  // Renders begun for this image: one per piece, however many calls of the engine it took.
  int Renders() const;

private:
  TPagePiece* NextPiece(bool ViewOnly);
  TPagePiece* NextRepair(bool ViewOnly);
  TPagePiece* NewViewPiece();
  std::vector<const TPagePiece*> FinishedViewPieces() const;
  // The part on screen is rendered, whether or not repairs are waiting for it.
  bool ViewCovered() const;
  void Finish(TPagePiece* Piece);
  bool IsRepair(const TPagePiece* Piece) const;
  // The finished pictures a repair of R must go into.
  std::vector<TPagePiece*> FinishedPiecesMeeting(const TRect& R);
  void TakeInvalidated();

  TPdfPage& FPage;
  TPageDrawing FHow;
  TColor FPaper;
  TRect FPageRect;
  TRect FView{};
  TTileCost FCost;
  std::unique_ptr<TPagePiece> FWhole;
  std::vector<std::unique_ptr<TPagePiece>> FViewPieces;
  std::vector<std::unique_ptr<TPagePiece>> FRepairs;
  std::vector<TRect> FInvalidated; // not yet turned into repairs
  std::vector<TRect> FFinished;
  int FRendersOfDropped = 0;
  mutable std::optional<bool> FLight;
};
