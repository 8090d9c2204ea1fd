// What finding text shows in the viewer: the matches of the current page highlighted, and a match
// scrolled into view.
#include "viewer/PdfViewCtrl.h"

#include "viewer/ClientRect.h"

void TPdfControl::HighlightMatches(const std::vector<TTextMatch>& Matches) {
  FHighlightText.clear();
  TPdfControlPdfRectArray Old = std::move(FHighlightTextRects);
  FHighlightTextRects.clear();
  if (TPdfPage* Page = ShownPage())
    for (const TTextMatch& Match : Matches) {
      const int Rects = Page->GetTextRectCount(Match.CharIndex, Match.Count);
      for (int I = 0; I < Rects; ++I)
        FHighlightTextRects.push_back(Page->GetTextRect(I));
    }
  RepaintChangedPageRects(Old, FHighlightTextRects);
}

void TPdfControl::ScrollMatchIntoView(const TTextMatch& Match) {
  TPdfPage* Page = ShownPage();
  if (!Page)
    return;
  TPdfControlRectArray Rects;
  const int Count = Page->GetTextRectCount(Match.CharIndex, Match.Count);
  for (int I = 0; I < Count; ++I)
    Rects.push_back(NormalizedRect(MapPageRectToClient(*Page, Page->GetTextRect(I))));
  if (Rects.empty())
    return;
  const TRect Box = BoundingRect(Rects);
  const wxSize View = GetClientSize();
  // The distance to move in one direction, 0 when the range lies in view already.
  const auto Offset = [](int Low, int High, int Size) {
    return Low >= 0 && High <= Size ? 0 : (Low + High) / 2 - Size / 2;
  };
  ScrollContent(Offset(Box.Left, Box.Right, View.x), Offset(Box.Top, Box.Bottom, View.y), false);
}
