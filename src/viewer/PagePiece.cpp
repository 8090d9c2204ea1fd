#include "viewer/PagePiece.h"

#include "engine/PdfPage.h"
#include "viewer/ClientRect.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

bool Meet(const TRect& A, const TRect& B) {
  return !IsEmptyRect(IntersectRect(A, B));
}

// Top to bottom, then left to right.
bool Before(const TRect& A, const TRect& B) {
  return A.Top != B.Top ? A.Top < B.Top : A.Left < B.Left;
}

// How often a picture growing everywhere at once is reported changed.
constexpr auto ProgressInterval = std::chrono::milliseconds(250);

} // namespace

TPagePiece::TPagePiece(const TRect& Area, TColor Paper)
    : FArea(Area), FPaper(Paper), FPixels(Area, Paper) {
  if (!IsEmptyRect(Area))
    FLeft.push_back(Area);
}

bool TPagePiece::Covers(const TRect& R) const {
  if (!FFinished && !FLeft.empty())
    return std::none_of(FLeft.begin(), FLeft.end(),
                        [&](const TRect& Left) { return Meet(Left, R); });
  return true;
}

TRect TPagePiece::TakePart(const TRect& First, int Side) {
  // What meets First is split off it, so the part lies inside First or outside it.
  auto Next = FLeft.end();
  for (auto It = FLeft.begin(); It != FLeft.end(); ++It)
    if (Meet(*It, First) && (Next == FLeft.end() || Before(*It, *Next)))
      Next = It;
  if (Next != FLeft.end() && !ContainsRect(First, *Next)) {
    const TRect Whole = *Next;
    FLeft.erase(Next);
    for (const TRect& Part : SubtractRect(Whole, First))
      FLeft.push_back(Part);
    FLeft.push_back(IntersectRect(Whole, First));
    Next = std::prev(FLeft.end());
  }
  if (Next == FLeft.end())
    Next = std::min_element(FLeft.begin(), FLeft.end(), Before);
  const TRect From = *Next;
  FLeft.erase(Next);
  // A strip narrower than a quarter part is taken in with it rather than left over.
  const auto End = [Side](int Start, int Stop) {
    const long long Cut = static_cast<long long>(Start) + Side;
    return Cut + Side / 4 >= Stop ? Stop : static_cast<int>(Cut);
  };
  const TRect Part{From.Left, From.Top, End(From.Left, From.Right), End(From.Top, From.Bottom)};
  for (const TRect& Rest : SubtractRect(From, Part))
    FLeft.push_back(Rest);
  return Part;
}

bool TPagePiece::Render(TPdfPage& Page, const TPageDrawing& How, TClock::time_point Deadline,
                        const TRect& First, TTileCost& Cost, TClock::duration PartBudget) {
  if (FFinished)
    return true;
  try {
    if (FMode == TMode::Undecided)
      FMode = Page.ObjectCount() > ManyObjects                  ? TMode::Progressive
              : Page.NestedObjectCount(FewObjects) > FewObjects ? TMode::Parts
                                                                : TMode::WholeAreas;
    if (FMode == TMode::Progressive)
      return RenderProgressively(Page, How, Deadline);
    return RenderInParts(Page, How, Deadline, First, Cost, PartBudget);
  } catch (...) {
    FRender.reset();
    FLeft.clear();
    FFinished = true;
    throw;
  }
}

bool TPagePiece::RenderProgressively(TPdfPage& Page, const TPageDrawing& How,
                                     TClock::time_point Deadline) {
  if (!FRender || FRender->Abandoned()) {
    // A render that was abandoned starts over on fresh paper.
    if (FRenders > 0)
      FPixels.FillRect(FArea, FPaper);
    FRender =
        std::make_unique<TPdfProgressiveRender>(Page, FPixels.Surface(), -FArea.Left, -FArea.Top,
                                                How.Width, How.Height, How.Rotation, How.Options);
    ++FRenders;
    FLastProgress = TClock::now();
  }
  FFinished = FRender->Continue(Deadline);
  // The picture grows everywhere at once: shown now and then while it does.
  const auto Now = TClock::now();
  if (FFinished || Now - FLastProgress >= ProgressInterval) {
    FChanged.push_back(FArea);
    FLastProgress = Now;
  }
  if (FFinished) {
    FRender.reset();
    FLeft.clear();
  }
  return FFinished;
}

bool TPagePiece::RenderInParts(TPdfPage& Page, const TPageDrawing& How, TClock::time_point Deadline,
                               const TRect& First, TTileCost& Cost, TClock::duration PartBudget) {
  while (!FLeft.empty()) {
    if (FRenders == 0)
      FRenders = 1;
    // What a light page's calls cost says nothing of the heavy pages the cost is kept for.
    const bool Whole = FMode == TMode::WholeAreas;
    const TRect Part = TakePart(First, Whole ? TTileCost::Unlimited : Cost.NextSide(PartBudget));
    const auto Start = TClock::now();
    Page.DrawContentPart(FPixels.Surface(), -FArea.Left, -FArea.Top, How.Width, How.Height,
                         How.Rotation, How.Options, OffsetRect(Part, -FArea.Left, -FArea.Top));
    const auto End = TClock::now();
    if (!Whole)
      Cost.Record(std::max(Part.Right - Part.Left, Part.Bottom - Part.Top),
                  static_cast<long long>(Part.Right - Part.Left) * (Part.Bottom - Part.Top),
                  End - Start);
    FChanged.push_back(Part);
    if (!FLeft.empty() && End + PartBudget > Deadline)
      return false;
  }
  // The form fields over the finished content, as one call draws them.
  if (Page.DrawFieldsOnPaper(FPixels.Surface(), -FArea.Left, -FArea.Top, How.Width, How.Height,
                             How.Rotation, How.Options))
    FChanged.push_back(FArea);
  FFinished = true;
  return true;
}

void TPagePiece::Redo(const TRect& R) {
  const TRect Cut = IntersectRect(R, FArea);
  if (FFinished || IsEmptyRect(Cut))
    return;
  if (FRender) {
    FRender.reset(); // starts over, on fresh paper
    return;
  }
  std::vector<TRect> Left;
  for (const TRect& L : FLeft)
    for (const TRect& Part : SubtractRect(L, Cut))
      Left.push_back(Part);
  Left.push_back(Cut);
  FLeft = std::move(Left);
  FPixels.FillRect(Cut, FPaper);
}

std::vector<TRect> TPagePiece::TakeChanged() {
  return std::exchange(FChanged, {});
}
