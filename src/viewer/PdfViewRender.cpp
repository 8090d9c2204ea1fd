// The viewer's page image rendered in slices on the user-interface thread: a paint renders a light
// page's part on screen, the window's idle time renders the rest slice by slice, and what a slice
// finished is painted, a band at a time. Once the page shown is complete and the window has stayed
// idle a moment, idle time loads its text and makes the pages beside it ready for a turn.
#include "viewer/PdfViewCtrl.h"

#include "viewer/ClientRect.h"
#include "viewer/PagePainting.h"

#include <algorithm>
#include <cstdlib>
#include <wx/app.h>
#include <wx/event.h>

namespace {

using TClock = std::chrono::steady_clock;

// The longest stretch of rendering between two looks at the window's messages.
constexpr auto RenderSlice = TTileCost::Slice;
// How long the window stays idle with the page shown complete before its text is loaded and pages
// are made ahead: each load is one call of the engine, better not made while the user is busy.
constexpr int AheadDelayMs = 300;
// Pixels that reach the screen by one idle step: a quarter of a large view.
constexpr long long ShownPixels = 1600 * 300;

} // namespace

bool TPdfControl::HasPageBitmap() const {
  return FPageImage && FPageImage->Cached();
}

TRect TPdfControl::PageBitmapRect() const {
  return HasPageBitmap() ? FPageImage->Whole()->Area() : TRect{};
}

int TPdfControl::PageImageRenders() const {
  return FPageImageRenders + (FPageImage ? FPageImage->Renders() : 0);
}

bool TPdfControl::ShownPartRendered() const {
  return !FPageImage || (FPageImage->ViewComplete() && FToShow.Empty());
}

bool TPdfControl::PageImageRendered() const {
  return !FPageImage || (FPageImage->Complete() && FToShow.Empty());
}

bool TPdfControl::PageMadeReady(int Index) const {
  const TPageImage* Image = FPagesAhead.Find(Index);
  return Image && Image->Complete();
}

TRect TPdfControl::ShownPagePart() const {
  const wxSize Size = GetSize();
  const int W = Size.x - (FVertBar.Shown() ? VertBarWidth() : 0);
  const int H = Size.y - (FHorzBar.Shown() ? HorzBarHeight() : 0);
  return OffsetRect(IntersectRect({0, 0, W, H}, GetPageRect()), -FDrawX, -FDrawY);
}

void TPdfControl::DropPageImage() {
  if (!FPageImage)
    return;
  FPageImageRenders += FPageImage->Renders();
  FTileCost = FPageImage->Cost().ForAnotherPage();
  FPageImage.reset();
  FToShow.Clear();
}

TPageDrawing TPdfControl::PageDrawing() const {
  return {FDrawWidth, FDrawHeight, FRotation, FDrawOptions};
}

bool TPdfControl::DirectPageDraw() const {
  const wxSize Size = GetSize();
  return IsDirectPageDraw(FBufferedPageDraw, FDrawWidth, FDrawHeight, Size.x, Size.y);
}

bool TPdfControl::PageImageFitsLayout() const {
  return FPageImage && FRenderedPageIndex == FPageIndex && FPageImage->Drawing() == PageDrawing() &&
         FPageImage->Cached() == !DirectPageDraw();
}

void TPdfControl::PreparePageImage(TPdfPage& Page) {
  if (PageImageFitsLayout() && &FPageImage->Page() == &Page)
    return;
  DropPageImage();
  FRenderedPageIndex = FPageIndex;
  const bool Cached = !DirectPageDraw();
  // A page made ready ahead shows at once.
  if (Cached)
    FPageImage = FPagesAhead.Take(FPageIndex, PageDrawing(), EffectivePageColor());
  if (!FPageImage)
    FPageImage =
        std::make_unique<TPageImage>(Page, PageDrawing(), EffectivePageColor(), Cached, FTileCost);
  PostponeWorkAhead();
}

// A paint renders one part of what the view lacks, idle time a slice of anything left.
void TPdfControl::StepPageImage(bool InPaint) {
  FPageImage->Step(InPaint ? TClock::now() : TClock::now() + RenderSlice, InPaint);
}

void TPdfControl::RefreshRenderedParts(const TRect& Painted) {
  const TRect View = ShownPagePart();
  const TRect PaintedOnPage = OffsetRect(Painted, -FDrawX, -FDrawY);
  FToShow.Shown(PaintedOnPage);
  for (const TRect& Part : FPageImage->TakeFinished()) {
    const TRect R = IntersectRect(Part, View);
    if (!ContainsRect(PaintedOnPage, R))
      FToShow.Add(R);
  }
}

// A paint costs the display in proportion to its pixels: what idle time finished reaches the
// screen a band at a time.
void TPdfControl::ShowRenderedParts() {
  for (const TRect& R : FToShow.Take(ShownPixels, ShownPagePart()))
    RepaintClientRect(OffsetRect(R, FDrawX, FDrawY));
}

void TPdfControl::HandleIdle(wxIdleEvent& Event) {
  Event.Skip();
  if (FPageImage && !PageImageFitsLayout())
    DropPageImage(); // the layout changed; the next paint starts the new image
  if (!FPageImage)
    return; // nothing shown yet: the first paint begins
  if (!FPageImage->Complete()) {
    FPageImage->SetView(ShownPagePart());
    StepPageImage(false);
    RefreshRenderedParts({});
    ShowRenderedParts();
    Event.RequestMore();
    return;
  }
  if (!FToShow.Empty()) {
    ShowRenderedParts();
    Event.RequestMore();
    return;
  }
  if (!HasValidPage())
    return;
  if (!FAheadDue) {
    if (!FAheadTimer.IsRunning())
      FAheadTimer.StartOnce(AheadDelayMs);
    return;
  }
  if (CloseWaitingPage()) {
    Event.RequestMore();
    return;
  }
  // The text of the page shown, which the cursor and the selection read.
  if (!FPagesAhead.TextAsked(FPageIndex)) {
    FPagesAhead.MarkTextAsked(FPageIndex);
    FPageImage->Page().TextHandle();
    Event.RequestMore();
    return;
  }
  if (WorkAhead())
    Event.RequestMore();
}

void TPdfControl::HandleAheadTimer(wxTimerEvent&) {
  FAheadDue = true;
  wxWakeUpIdle();
}

void TPdfControl::PostponeWorkAhead() {
  FAheadDue = false;
  FAheadTimer.Stop();
}

// Work ahead
// ---------------------------------------------------------------------------------------

void TPdfControl::SetPagesAhead(bool Value) {
  FPagesAheadOn = Value;
  if (!Value)
    DropPagesAhead(false);
}

void TPdfControl::ClosePage(int Index) {
  FPagesAhead.Forget(Index);
  if (Index < 0 || Index >= PageCount() || !FDocument->IsPageLoaded(Index) ||
      std::find(FPagesToClose.begin(), FPagesToClose.end(), Index) != FPagesToClose.end())
    return;
  FPagesToClose.push_back(Index);
  while (FPagesToClose.size() > MaxPagesToClose)
    CloseWaitingPage();
}

bool TPdfControl::CloseWaitingPage() {
  while (!FPagesToClose.empty()) {
    const int Index = FPagesToClose.front();
    FPagesToClose.erase(FPagesToClose.begin());
    const bool InUse =
        Index == FPageIndex || Index == FRenderedPageIndex || FPagesAhead.Find(Index);
    if (InUse || Index >= PageCount() || !FDocument->IsPageLoaded(Index))
      continue;
    FDocument->Pages(Index)->Close();
    return true;
  }
  return false;
}

void TPdfControl::LeavePage(int Old, int New) {
  PostponeWorkAhead();
  // A field of the page left loses the focus, and its selection goes, though the page stays open.
  if (FFormFieldFocused && Old >= 0 && Old < PageCount() && FDocument->IsPageLoaded(Old))
    FDocument->Pages(Old)->FormEventKillFocus();
  FFormOutputSelectedRects.clear();
  // The page left stays ready beside the new one when its image is finished.
  const bool Keep = FPagesAheadOn && (Old == New - 1 || Old == New + 1) && FPageImage &&
                    FPageImage->Cached() && FPageImage->Complete() && FRenderedPageIndex == Old;
  if (Keep) {
    FPageImageRenders += FPageImage->Renders();
    FTileCost = FPageImage->Cost().ForAnotherPage();
    FPagesAhead.Keep(Old, std::move(FPageImage));
    FToShow.Clear();
  } else {
    DropPageImage();
    ClosePage(Old);
  }
  for (const int Index : FPagesAhead.KeepOnlyAround(New))
    ClosePage(Index);
  // Pages beside the one left that a change of layout kept loaded without an image.
  for (const int Index : {Old - 1, Old + 1})
    if (std::abs(Index - New) > 1 && !FPagesAhead.Find(Index))
      ClosePage(Index);
}

void TPdfControl::ForgetDocumentPages() {
  DropPageImage();
  FPagesAhead.Clear();
  FPagesToClose.clear();
  FFormOutputSelectedRects.clear();
}

void TPdfControl::DropPagesAhead(bool KeepNeighbours) {
  // The pages beside the one shown are made again for the new layout: they stay loaded.
  for (const int Index : FPagesAhead.Clear())
    if (Index != FPageIndex && !(KeepNeighbours && std::abs(Index - FPageIndex) == 1))
      ClosePage(Index);
}

bool TPdfControl::WorkAhead() {
  // A page too large to cache is drawn when shown; so, most likely, are the pages beside it.
  if (!FPagesAheadOn || !FPageImage->Cached())
    return false;
  for (const int Index : {FPageIndex + 1, FPageIndex - 1}) {
    if (Index < 0 || Index >= PageCount() || FPagesAhead.Unmade(Index))
      continue;
    TPageImage* Image = FPagesAhead.Find(Index);
    if (!Image) {
      StartPageAhead(Index);
      return true;
    }
    if (!Image->Complete()) {
      Image->Step(TClock::now() + RenderSlice, false);
      return true;
    }
    if (!FPagesAhead.TextAsked(Index)) {
      FPagesAhead.MarkTextAsked(Index);
      Image->Page().TextHandle();
      return true;
    }
  }
  return false;
}

void TPdfControl::StartPageAhead(int Index) {
  TPdfPage* Page = nullptr;
  try {
    Page = FDocument->Pages(Index);
    Page->Handle(); // the page load: one call of the engine
  } catch (const std::exception&) {
    FPagesAhead.MarkUnmade(Index); // shown, the page reports its error
    return;
  }
  const TPageLayout L = LayoutFor(*Page);
  const wxSize Size = GetSize();
  if (L.Page.Width <= 0 || L.Page.Height <= 0 ||
      IsDirectPageDraw(FBufferedPageDraw, L.Page.Width, L.Page.Height, Size.x, Size.y)) {
    Page->Close(); // too large to cache: rendered when shown
    FPagesAhead.MarkUnmade(Index);
    return;
  }
  auto Image = std::make_unique<TPageImage>(
      *Page, TPageDrawing{L.Page.Width, L.Page.Height, FRotation, FDrawOptions},
      EffectivePageColor(), true, FTileCost);
  // A turn shows the page's top first.
  Image->SetView({0, 0, L.ClientWidth, L.ClientHeight});
  FPagesAhead.Keep(Index, std::move(Image));
}
