/*
 * Builds the control, loads and closes documents, moves between pages, applies property changes
 * and answers the document's form events. Each load, close or page move ends in RefreshPageState,
 * which resets the selection, gathers highlights and links, lays the page out again and repaints.
 * Property setters go through Change, which runs a relayout or a repaint only for a new value. A
 * form invalidation reaches the page image shown and any image made ahead of the same page, each
 * in its own page-pixel coordinates. The constructor hooks the form callbacks to this control, and
 * the destructor unhooks them before the document goes.
 */
#include "viewer/PdfViewCtrl.h"

#include "viewer/ClientRect.h"
#include "viewer/OffscreenSurface.h"
#include "viewer/PageImage.h"
#include "viewer/SystemColors.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int MinZoom = 1;
constexpr int MaxZoom = 10000;

} // namespace

TPdfControl::TPdfControl(wxWindow* Parent) : FDocument(std::make_unique<TPdfDocument>()) {
  // The control paints every pixel itself; the toolkit erases nothing.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Create(Parent, wxID_ANY, wxDefaultPosition, wxSize(130, 180),
         wxHSCROLL | wxVSCROLL | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE | wxBORDER_NONE);
  SetScrollbar(wxHORIZONTAL, 0, 0, 0);
  SetScrollbar(wxVERTICAL, 0, 0, 0);

  // These callbacks capture this; they stay set until the destructor clears them.
  FDocument->SetOnFormInvalidate(
      [this](TPdfDocument* D, TPdfPage* P, const TPdfRect& R) { HandleFormInvalidate(D, P, R); });
  FDocument->SetOnFormOutputSelectedRect([this](TPdfDocument* D, TPdfPage* P, const TPdfRect& R) {
    HandleFormOutputSelectedRect(D, P, R);
  });
  FDocument->SetOnFormGetCurrentPage(
      [this](TPdfDocument* D, TPdfPage*& P) { HandleFormGetCurrentPage(D, P); });
  FDocument->SetOnFormFieldFocus([this](TPdfDocument* D, const char16_t* V, int L, bool F) {
    HandleFormFieldFocus(D, V, L, F);
  });

  Bind(wxEVT_PAINT, &TPdfControl::HandlePaint, this);
  Bind(wxEVT_IDLE, &TPdfControl::HandleIdle, this);
  // Bound to the ahead timer's id only, so events of timers 1 and 2 do not reach HandleAheadTimer.
  Bind(wxEVT_TIMER, &TPdfControl::HandleAheadTimer, this, FAheadTimer.GetId());
  Bind(wxEVT_SIZE, &TPdfControl::HandleSize, this);
  Bind(wxEVT_MOUSEWHEEL, &TPdfControl::HandleMouseWheel, this);
  Bind(wxEVT_SCROLLWIN_TOP, &TPdfControl::HandleScroll, this);
  Bind(wxEVT_SCROLLWIN_BOTTOM, &TPdfControl::HandleScroll, this);
  Bind(wxEVT_SCROLLWIN_LINEUP, &TPdfControl::HandleScroll, this);
  Bind(wxEVT_SCROLLWIN_LINEDOWN, &TPdfControl::HandleScroll, this);
  Bind(wxEVT_SCROLLWIN_PAGEUP, &TPdfControl::HandleScroll, this);
  Bind(wxEVT_SCROLLWIN_PAGEDOWN, &TPdfControl::HandleScroll, this);
  Bind(wxEVT_SCROLLWIN_THUMBTRACK, &TPdfControl::HandleScroll, this);
  Bind(wxEVT_SCROLLWIN_THUMBRELEASE, &TPdfControl::HandleScroll, this);
  BindInput();
}

TPdfControl::~TPdfControl() {
  // A window going away mid-drag keeps no timer and no hold on the pointer.
  CancelAutoScroll();
  FTripleClickTimer.Stop();
  FAheadTimer.Stop();
  if (HasCapture())
    ReleaseMouse();
  // The page image and the pages made ahead go before the document, because each image refers to a
  // page the document owns.
  FPageImage.reset();
  FPagesAhead.Clear();
  // The document closes its pages; their form events must not reach a control being destroyed.
  FDocument->SetOnFormInvalidate(nullptr);
  FDocument->SetOnFormOutputSelectedRect(nullptr);
  FDocument->SetOnFormGetCurrentPage(nullptr);
  FDocument->SetOnFormFieldFocus(nullptr);
  FDocument.reset();
}

// Loading ---------------------------------------------------------------------------------------

template <typename TLoad> void TPdfControl::LoadWith(TLoad&& Load) {
  ForgetDocumentPages();
  // Timings gathered on the previous document's pages do not size the parts of the new one's.
  FTileCost = {};
  try {
    Load();
  } catch (...) {
    // After a failed load the control still moves to page 0 of whatever the document holds; an
    // error from that is swallowed, so the rethrow below carries the load's own error.
    try {
      CompleteLoad();
    } catch (...) {
      // The load's own error is the one the caller hears of.
    }
    throw;
  }
  CompleteLoad();
}

void TPdfControl::LoadFromFile(const std::string& AFileName, const std::string& APassword,
                               TPdfDocumentLoadOption ALoadOption) {
  LoadWith([&] { FDocument->LoadFromFile(AFileName, APassword, ALoadOption); });
}

void TPdfControl::LoadFromStream(TPdfStream& AStream, const std::string& APassword) {
  LoadWith([&] { FDocument->LoadFromStream(AStream, APassword); });
}

void TPdfControl::LoadFromActiveStream(TPdfStream* Stream, const std::string& APassword) {
  LoadWith([&] { FDocument->LoadFromActiveStream(Stream, APassword); });
}

void TPdfControl::LoadFromBytes(std::vector<std::uint8_t> ABytes, const std::string& APassword) {
  LoadWith([&] { FDocument->LoadFromBytes(std::move(ABytes), APassword); });
}

void TPdfControl::LoadFromBytes(std::vector<std::uint8_t> ABytes, std::int64_t AIndex,
                                std::int64_t ACount, const std::string& APassword) {
  LoadWith([&] { FDocument->LoadFromBytes(std::move(ABytes), AIndex, ACount, APassword); });
}

void TPdfControl::LoadFromActiveBuffer(const void* Buffer, std::int64_t Size,
                                       const std::string& APassword) {
  LoadWith([&] { FDocument->LoadFromActiveBuffer(Buffer, Size, APassword); });
}

void TPdfControl::LoadFromCustom(TPdfDocumentCustomReadProc ReadFunc, std::uint32_t ASize,
                                 void* AParam, const std::string& APassword) {
  LoadWith([&] { FDocument->LoadFromCustom(ReadFunc, ASize, AParam, APassword); });
}

void TPdfControl::CompleteLoad() {
  FPageIndex = 0;
  // Not silent, so loading raises a page change; Close passes true and raises none.
  RefreshPageState(false);
}

void TPdfControl::Close() {
  ForgetDocumentPages();
  FDocument->Close();
  FPageIndex = 0;
  FFormFieldFocused = false;
  RefreshPageState(true);
}

// Pages -----------------------------------------------------------------------------------------

bool TPdfControl::HasValidPage() const {
  // An inactive or empty document has no valid page, even though FPageIndex stays 0.
  return FDocument->Active() && FPageIndex < FDocument->PageCount();
}

TPdfPage* TPdfControl::CurrentPage() {
  return HasValidPage() ? FDocument->Pages(FPageIndex) : nullptr;
}

TPdfPage* TPdfControl::ShownPage() {
  try {
    return CurrentPage();
  } catch (const std::exception&) {
    // Only std::exception is caught; the form callbacks rely on this returning null rather than
    // throwing.
    return nullptr; // a page the engine cannot load shows as background
  }
}

bool TPdfControl::GotoNextPage(bool ScrollTransition) {
  // With no pages, PageCount() - 1 is -1, so Possible is false and nothing moves.
  const bool Possible = FPageIndex < PageCount() - 1;
  if (Possible)
    MoveToPage(FPageIndex + 1, ScrollTransition, false);
  return Possible;
}

bool TPdfControl::GotoPrevPage(bool ScrollTransition) {
  const bool Possible = FPageIndex > 0;
  if (Possible)
    MoveToPage(FPageIndex - 1, ScrollTransition, false);
  return Possible;
}

void TPdfControl::SetPageIndex(int Value) {
  MoveToPage(Value, false, false);
}

bool TPdfControl::MoveToPage(int Value, bool ScrollTransition, bool ReverseTransition) {
  const int Count = PageCount();
  // The upper clamp comes first, so an empty document (Count - 1 = -1) still ends at 0. With 10
  // pages, 12 becomes 9.
  if (Value >= Count)
    Value = Count - 1;
  if (Value < 0)
    Value = 0;
  // The page shown is asked for again: no selection clearing and no refresh.
  if (Value == FPageIndex)
    return false;
  ClearSelection();
  const int Old = FPageIndex;
  // LeavePage runs while FPageIndex still names the old page.
  LeavePage(Old, Value);
  FPageIndex = Value;
  if (!ScrollTransition) {
    FVertBar.SetPosition(0);
    FHorzBar.SetPosition(0);
  } else {
    // Moving to a higher page is forward unless ReverseTransition flips it. Forward shows the new
    // page from its top, backward from its bottom. For example, going from page 3 to page 2
    // unreversed puts the vertical bar at its Maximum.
    const bool Forward = (Value > Old) != ReverseTransition;
    const int Target = Forward ? 0 : FVertBar.Maximum();
    if (Target != FVertBar.Position())
      FVertBar.SetPosition(Target);
  }
  // The toolkit's bars are brought in line with the models after the positions changed above.
  ShowScrollBar(wxVERTICAL);
  ShowScrollBar(wxHORIZONTAL);
  RefreshPageState(false);
  return true;
}

void TPdfControl::RefreshPageState(bool Silent) {
  FSelection.Reset();
  CollectHighlights();
  CollectWebLinks();
  RelayoutPage();
  if (!Silent)
    RaisePageChange();
  // The page is loaded here, in one call of the engine; a page the engine cannot load is reported
  // once, when it becomes the current page.
  if (HasValidPage())
    CurrentPage()->Handle();
}

void TPdfControl::RelayoutAndRepaint() {
  // The images made ahead were made for the old layout, so they go too; RelayoutPage alone keeps
  // them.
  DropPagesAhead();
  RelayoutPage();
}

void TPdfControl::RelayoutPage() {
  FRenderedPageIndex = -1;
  DropPageImage();
  ComputeLayout();
  Refresh(false);
}

void TPdfControl::RepaintPageArea() {
  FRenderedPageIndex = -1;
  DropPageImage();
  // A new paper colour, option or frame changes pixels of every image, so both the image shown and
  // those made ahead go.
  DropPagesAhead();
  RepaintClientRect(GetPageRect());
}

void TPdfControl::RaiseWebLinkClick(const std::string& Url) {
  if (FOnWebLinkClick)
    FOnWebLinkClick(*this, Url);
}

void TPdfControl::RaisePageChange() {
  if (FOnPageChange)
    FOnPageChange(*this);
}

// Properties --------------------------------------------------------------------------------------

template <typename T>
void TPdfControl::Change(T& Field, const T& Value, void (TPdfControl::*Effect)()) {
  if (Field == Value)
    return;
  Field = Value;
  (this->*Effect)();
}

void TPdfControl::SetScaleMode(TPdfControlScaleMode Value) {
  Change(FScaleMode, Value, &TPdfControl::RelayoutAndRepaint);
}

void TPdfControl::SetZoomPercentage(int Value) {
  // Clamped before the comparison, so setting 0 while the zoom is 1 does nothing.
  Change(FZoomPercentage, std::clamp(Value, MinZoom, MaxZoom), &TPdfControl::RelayoutAndRepaint);
}

void TPdfControl::SetRotation(TPdfPageRotation Value) {
  Change(FRotation, Value, &TPdfControl::RelayoutAndRepaint);
}

void TPdfControl::SetPageColor(TColor Value) {
  Change(FPageColor, Value, &TPdfControl::RepaintPageArea);
}

void TPdfControl::SetDrawOptions(TPdfPageRenderOptions Value) {
  Change(FDrawOptions, Value, &TPdfControl::RepaintPageArea);
}

void TPdfControl::SetPageBorderColor(TColor Value) {
  Change(FPageBorderColor, Value, &TPdfControl::RepaintPageArea);
}

void TPdfControl::SetPageShadowColor(TColor Value) {
  Change(FPageShadowColor, Value, &TPdfControl::RepaintPageArea);
}

void TPdfControl::SetPageShadowSize(int Value) {
  Change(FPageShadowSize, Value, &TPdfControl::RepaintPageArea);
}

void TPdfControl::SetPageShadowPadding(int Value) {
  Change(FPageShadowPadding, Value, &TPdfControl::RepaintPageArea);
}

void TPdfControl::SetColor(TColor Value) {
  if (Value == FColor)
    return;
  FColor = Value;
  // The background shows on the page only when FPageColor is clDefault (see EffectivePageColor),
  // so only then are the images rebuilt. Otherwise only the area around the page changes and a
  // repaint is enough.
  if (FPageColor == clDefault)
    RelayoutAndRepaint();
  else
    Refresh(false);
}

TColor TPdfControl::EffectivePageColor() const {
  return ColorToRGB(FPageColor == clDefault ? FColor : FPageColor);
}

// Form events -------------------------------------------------------------------------------------

void TPdfControl::HandleFormInvalidate(TPdfDocument*, TPdfPage* Page, const TPdfRect& PageRect) {
  // The field reports its selection again when it is next drawn, so the old rectangles are
  // dropped.
  FFormOutputSelectedRects.clear();
  if (Page) {
    const TRect R = NormalizedRect(MapPageRectToClient(*Page, PageRect));
    // The page image renders that part again; a pixel more on each side takes in smoothed edges.
    if (FPageImage && &FPageImage->Page() == Page)
      FPageImage->Invalidate(
          OffsetRect({R.Left - 1, R.Top - 1, R.Right + 1, R.Bottom + 1}, -FDrawX, -FDrawY));
    RepaintClientRect(R);
    // A page made ahead renders the part again in its own layout.
    if (TPageImage* Ahead = FPagesAhead.FindPage(*Page)) {
      const TPageDrawing& How = Ahead->Drawing();
      // An image made ahead has no place on screen: mapping with origin (0, 0) and its own size
      // and rotation yields its page pixels directly.
      const TRect A =
          NormalizedRect(Page->PageToDevice(0, 0, How.Width, How.Height, PageRect, How.Rotation));
      Ahead->Invalidate({A.Left - 1, A.Top - 1, A.Right + 1, A.Bottom + 1});
    }
  }
}

void TPdfControl::HandleFormOutputSelectedRect(TPdfDocument*, TPdfPage* Page,
                                               const TPdfRect& PageRect) {
  // Every drawing of the field reports its selection again (each piece of the page image, each
  // paint at high zoom); the list holds each rectangle once, so it is blended once. Pages made
  // ahead are drawn too: only the page shown has its selection blended.
  if (Page && Page != ShownPage())
    return;
  // A linear search keeps duplicates out; the list is cleared on each invalidation.
  if (std::find(FFormOutputSelectedRects.begin(), FFormOutputSelectedRects.end(), PageRect) ==
      FFormOutputSelectedRects.end())
    FFormOutputSelectedRects.push_back(PageRect);
}

void TPdfControl::HandleFormGetCurrentPage(TPdfDocument*, TPdfPage*& Page) {
  // The form filler gets null when the current page cannot be loaded.
  Page = ShownPage();
}

void TPdfControl::HandleFormFieldFocus(TPdfDocument*, const char16_t*, int, bool FieldFocused) {
  // A field gaining or losing focus ends any text selection.
  ClearSelection();
  FFormFieldFocused = FieldFocused;
}
