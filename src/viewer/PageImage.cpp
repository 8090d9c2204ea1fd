/*
 * Keeps a page's rendered picture in pieces and draws them in steps bound by a deadline: either
 * one cached piece for the whole page or pieces for the visible view. Repair pieces redraw
 * invalidated areas of finished pictures and are copied into them when done. Invalidate only
 * queues rectangles; Step takes them up, picks the next piece with repairs first, and renders it,
 * gathering newly finished areas for TakeFinished. Painting lays the drawn pixels of each piece
 * over the paper colour.
 */
#include "viewer/PageImage.h"

#include "viewer/ClientRect.h"

#include <algorithm>
#include <utility>

namespace {

// The pixels of View that none of the rectangles covers.
std::vector<TRect> Uncovered(const TRect& View, const std::vector<TRect>& Covering) {
  // Each covering rectangle is subtracted from every remaining piece in turn; with no covers the
  // result is View itself, and an empty View gives an empty list.
  std::vector<TRect> Left;
  if (!IsEmptyRect(View))
    Left.push_back(View);
  for (const TRect& Cover : Covering) {
    std::vector<TRect> Next;
    for (const TRect& R : Left)
      for (const TRect& Part : SubtractRect(R, Cover))
        Next.push_back(Part);
    Left = std::move(Next);
  }
  return Left;
}

std::vector<TRect> AreasOf(const std::vector<const TPagePiece*>& Pieces) {
  std::vector<TRect> Areas;
  for (const TPagePiece* Piece : Pieces)
    Areas.push_back(Piece->Area());
  return Areas;
}

bool Meet(const TRect& A, const TRect& B) {
  return !IsEmptyRect(IntersectRect(A, B));
}

// The pixels of Piece inside Part (page pixels), without a copy; only read.
TPdfSurface PartOf(const TPagePiece& Piece, const TRect& Part) {
  // The returned surface points into the piece's own pixels with the piece's stride, so it is
  // usable only while those pixels live, and Part must lie inside the piece's area.
  const TPdfSurface& Pixels = Piece.Pixels().Surface();
  const TRect& Area = Piece.Area();
  const std::uint8_t* First = Pixels.Pixels() +
                              std::ptrdiff_t{Part.Top - Area.Top} * Pixels.Stride() +
                              std::ptrdiff_t{Part.Left - Area.Left} * 4;
  return {Part.Right - Part.Left, Part.Bottom - Part.Top, const_cast<std::uint8_t*>(First),
          Pixels.Stride()};
}

} // namespace

TPageImage::TPageImage(TPdfPage& Page, const TPageDrawing& How, TColor Paper, bool Cached,
                       TTileCost Cost)
    : FPage(Page), FHow(How), FPaper(Paper), FPageRect{0, 0, How.Width, How.Height},
      FCost(Cost.ForDrawing(static_cast<long long>(How.Width) * How.Height)) {
  if (Cached)
    FWhole = std::make_unique<TPagePiece>(FPageRect, FPaper);
}

void TPageImage::SetView(const TRect& View) {
  FView = IntersectRect(View, FPageRect);
  if (IsEmptyRect(FView))
    FView = {};
  // View pieces that no longer meet the view are dropped, and their renders go into
  // FRendersOfDropped so that Renders still counts them.
  std::erase_if(FViewPieces, [this](const std::unique_ptr<TPagePiece>& Piece) {
    if (Meet(Piece->Area(), FView))
      return false;
    FRendersOfDropped += Piece->Renders();
    return true;
  });
}

void TPageImage::Invalidate(const TRect& R) {
  // Taken up by the next step: the form layer may report changes while a step is under way.
  const TRect Cut = IntersectRect(R, FPageRect);
  if (!IsEmptyRect(Cut))
    FInvalidated.push_back(Cut);
}

void TPageImage::TakeInvalidated() {
  for (const TRect& R : FInvalidated) {
    // A picture still being drawn draws that part again, its fields over it at the end.
    if (FWhole)
      FWhole->Redo(R);
    for (const auto& Piece : FViewPieces)
      Piece->Redo(R);
    if (FinishedPiecesMeeting(R).empty())
      continue;
    // A finished picture gets a repair; one not begun yet grows to take the area in.
    const auto Waiting = std::find_if(FRepairs.begin(), FRepairs.end(), [&](const auto& Repair) {
      return Repair->Renders() == 0 && Meet(Repair->Area(), R);
    });
    // A waiting repair grows to the bounding rectangle: a waiting (0, 0, 10, 10) and R (5, 5, 20,
    // 20) become one repair for (0, 0, 20, 20).
    if (Waiting != FRepairs.end())
      *Waiting = std::make_unique<TPagePiece>(BoundingRect({(*Waiting)->Area(), R}), FPaper);
    else
      FRepairs.push_back(std::make_unique<TPagePiece>(R, FPaper));
  }
  FInvalidated.clear();
}

void TPageImage::Step(TClock::time_point Deadline, bool ViewOnly) {
  TakeInvalidated();
  do {
    TPagePiece* Piece = NextPiece(ViewOnly);
    if (!Piece)
      break;
    const bool Repair = IsRepair(Piece);
    bool Done = false;
    try {
      Done = Piece->Render(FPage, FHow, Deadline, FView, FCost, PartBudget);
    } catch (...) {
      Finish(Piece);
      throw;
    }
    // A repair shows once it is copied into the pictures it mends.
    std::vector<TRect> Changed = Piece->TakeChanged();
    // Areas a repair draws are reported only by Finish, once they are copied; other pieces report
    // what they drew right away.
    if (!Repair)
      FFinished.insert(FFinished.end(), Changed.begin(), Changed.end());
    if (Done)
      Finish(Piece);
  } while (TClock::now() + PartBudget <= Deadline);
}

bool TPageImage::IsRepair(const TPagePiece* Piece) const {
  return std::any_of(FRepairs.begin(), FRepairs.end(),
                     [Piece](const auto& R) { return R.get() == Piece; });
}

TPagePiece* TPageImage::NextPiece(bool ViewOnly) {
  if (TPagePiece* Repair = NextRepair(ViewOnly))
    return Repair;
  if (FWhole) {
    // In ViewOnly mode, a whole-page piece that already covers the view needs no more work for
    // now.
    if (FWhole->Finished() || (ViewOnly && FWhole->Covers(FView)))
      return nullptr;
    return FWhole.get();
  }
  for (const auto& Piece : FViewPieces)
    if (!Piece->Finished())
      return Piece.get();
  return NewViewPiece();
}

std::vector<const TPagePiece*> TPageImage::FinishedViewPieces() const {
  std::vector<const TPagePiece*> Result;
  for (const auto& Piece : FViewPieces)
    if (Piece->Finished())
      Result.push_back(Piece.get());
  return Result;
}

TPagePiece* TPageImage::NewViewPiece() {
  // NextPiece reaches this only when every view piece is finished. The new piece spans the
  // bounding box of all the view pixels that finished pieces leave uncovered.
  const TRect Area = BoundingRect(Uncovered(FView, AreasOf(FinishedViewPieces())));
  if (IsEmptyRect(Area))
    return nullptr;
  FViewPieces.push_back(std::make_unique<TPagePiece>(Area, FPaper));
  return FViewPieces.back().get();
}

std::vector<TPagePiece*> TPageImage::FinishedPiecesMeeting(const TRect& R) {
  std::vector<TPagePiece*> Result;
  if (FWhole && FWhole->Finished() && Meet(FWhole->Area(), R))
    Result.push_back(FWhole.get());
  for (const auto& Piece : FViewPieces)
    if (Piece->Finished() && Meet(Piece->Area(), R))
      Result.push_back(Piece.get());
  return Result;
}

TPagePiece* TPageImage::NextRepair(bool ViewOnly) {
  for (auto It = FRepairs.begin(); It != FRepairs.end();) {
    // The pictures it was for are gone.
    if (FinishedPiecesMeeting((*It)->Area()).empty()) {
      FRendersOfDropped += (*It)->Renders();
      It = FRepairs.erase(It);
      continue;
    }
    // In ViewOnly mode, repairs outside the view are passed over but kept for later.
    if (!ViewOnly || Meet((*It)->Area(), FView))
      return It->get();
    ++It;
  }
  return nullptr;
}

void TPageImage::Finish(TPagePiece* Piece) {
  const auto Repair = std::find_if(FRepairs.begin(), FRepairs.end(),
                                   [Piece](const auto& R) { return R.get() == Piece; });
  if (Repair == FRepairs.end())
    return;
  // The repair is copied into every finished picture it overlaps, and DrawImage cuts it to each
  // target's area.
  for (TPagePiece* Target : FinishedPiecesMeeting(Piece->Area()))
    Target->Pixels().DrawImage(Piece->Pixels().Surface(), Piece->Area().Left, Piece->Area().Top);
  FFinished.push_back(Piece->Area());
  FRendersOfDropped += Piece->Renders();
  FRepairs.erase(Repair);
}

bool TPageImage::ViewCovered() const {
  if (IsEmptyRect(FView))
    return true;
  if (FWhole)
    return FWhole->Covers(FView);
  return Uncovered(FView, AreasOf(FinishedViewPieces())).empty();
}

bool TPageImage::ViewComplete() const {
  const auto MeetsView = [this](const TRect& R) { return Meet(R, FView); };
  return ViewCovered() && std::none_of(FInvalidated.begin(), FInvalidated.end(), MeetsView) &&
         std::none_of(FRepairs.begin(), FRepairs.end(),
                      [&](const auto& Repair) { return MeetsView(Repair->Area()); });
}

bool TPageImage::Complete() const {
  return ViewComplete() && (!FWhole || FWhole->Finished()) && FRepairs.empty() &&
         FInvalidated.empty();
}

std::vector<TPageImage::TPaintLayer> TPageImage::LayersIn(const TRect& Clip, int X, int Y) const {
  // Clip is in target coordinates with the page at (X, Y). Moving the page there, cutting it, and
  // moving it back gives the shown part in page pixels: a page at (20, 30) with clip (0, 0, 100,
  // 100) shows (0, 0, 80, 70) of a large page.
  const TRect Shown = OffsetRect(IntersectRect(OffsetRect(FPageRect, X, Y), Clip), -X, -Y);
  std::vector<TPaintLayer> Layers;
  std::vector<TRect> Drawn;
  const auto Add = [&](const TPagePiece& Piece) {
    // A piece adds only the shown parts of its area outside its Unpainted rectangles. View pieces
    // come after the whole piece, so Paint draws them over it.
    for (const TRect& R : Uncovered(IntersectRect(Piece.Area(), Shown), Piece.Unpainted())) {
      Layers.push_back({&Piece, R});
      Drawn.push_back(R);
    }
  };
  if (FWhole)
    Add(*FWhole);
  for (const auto& Piece : FViewPieces)
    Add(*Piece);
  // What no piece has drawn yet shows the paper.
  for (const TRect& R : Uncovered(Shown, Drawn))
    Layers.push_back({nullptr, R});
  return Layers;
}

void TPageImage::Paint(TPaintTarget& Target, int X, int Y) const {
  Paint(Target, X, Y, LayersIn(Target.ClipBox(), X, Y));
}

void TPageImage::Paint(TPaintTarget& Target, int X, int Y,
                       const std::vector<TPaintLayer>& Layers) const {
  for (const TPaintLayer& Layer : Layers) {
    const TRect& R = Layer.Area;
    if (Layer.Piece)
      Target.DrawImage(PartOf(*Layer.Piece, R), X + R.Left, Y + R.Top);
    else
      Target.FillRect(OffsetRect(R, X, Y), FPaper);
  }
}

bool TPageImage::Light() const {
  // Worked out on the first call, then kept for later calls.
  if (!FLight)
    FLight = TPagePiece::Light(FPage);
  return *FLight;
}

std::vector<TRect> TPageImage::TakeFinished() {
  return std::exchange(FFinished, {});
}

int TPageImage::Renders() const {
  int Count = FRendersOfDropped + (FWhole ? FWhole->Renders() : 0);
  for (const auto& Piece : FViewPieces)
    Count += Piece->Renders();
  for (const auto& Piece : FRepairs)
    Count += Piece->Renders();
  return Count;
}
