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
// Rows of paper laid between two looks at the clock before a progressive render.
constexpr int PaperRows = 64;

} // namespace

TPagePiece::TPagePiece(const TRect& Area, TColor Paper)
    : FArea(Area), FPaper(Paper), FPixels(Area, TPdfSurface::TUnfilled{}) {
  if (!IsEmptyRect(Area))
    FLeft.push_back(Area);
}

bool TPagePiece::Covers(const TRect& R) const {
  if (!FFinished && !FLeft.empty())
    return std::none_of(FLeft.begin(), FLeft.end(),
                        [&](const TRect& Left) { return Meet(Left, R); });
  return true;
}

std::vector<TRect> TPagePiece::Unpainted() const {
  if (FFinished)
    return {};
  if (FMode != TMode::Progressive)
    return FLeft;
  if (FPaperRows >= FArea.Bottom - FArea.Top)
    return {};
  return {{FArea.Left, FArea.Top + FPaperRows, FArea.Right, FArea.Bottom}};
}

bool TPagePiece::Light(TPdfPage& Page) {
  return Page.ObjectCount() <= ManyObjects && Page.NestedObjectCount(FewObjects) <= FewObjects;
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
  const auto End = [](int Start, int Stop, long long Length) {
    const long long Cut = Start + Length;
    return Cut + Length / 4 >= Stop ? Stop : static_cast<int>(Cut);
  };
  // A part of a strip lower than the side is wider, up to twice the side: a long thin part meets
  // as many objects reaching into it as a much larger square.
  const int Bottom = End(From.Top, From.Bottom, Side);
  const long long Across =
      std::min(static_cast<long long>(Side) * Side / std::max(Bottom - From.Top, 1), 2LL * Side);
  const TRect Part{From.Left, From.Top, End(From.Left, From.Right, Across), Bottom};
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
      FMode = Page.ObjectCount() > ManyObjects ? TMode::Progressive
              : Light(Page)                    ? TMode::WholeAreas
                                               : TMode::Parts;
    if (FMode == TMode::Progressive)
      return RenderProgressively(Page, How, Deadline);
    return RenderInParts(Page, How, Deadline, First, Cost, PartBudget);
  } catch (...) {
    for (const TRect& R : Unpainted())
      FPixels.FillRect(R, FPaper);
    FPaperRows = FArea.Bottom - FArea.Top;
    FRender.reset();
    FLeft.clear();
    FFinished = true;
    throw;
  }
}

bool TPagePiece::RenderProgressively(TPdfPage& Page, const TPageDrawing& How,
                                     TClock::time_point Deadline) {
  // The paper first, a few rows at a time.
  for (const int Height = FArea.Bottom - FArea.Top; FPaperRows < Height;) {
    const int Rows = std::min(PaperRows, Height - FPaperRows);
    const int Top = FArea.Top + FPaperRows;
    FPixels.FillRect({FArea.Left, Top, FArea.Right, Top + Rows}, FPaper);
    FPaperRows += Rows;
    if (FPaperRows < Height && TClock::now() >= Deadline)
      return false;
  }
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
    FPixels.FillRect(Part, FPaper);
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
}

std::vector<TRect> TPagePiece::TakeChanged() {
  return std::exchange(FChanged, {});
}
