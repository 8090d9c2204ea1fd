// The viewer's page layout, scroll bars, scrolling, the mouse wheel and the mapping between client
// pixels and page space.
#include "viewer/PdfViewCtrl.h"

#include "viewer/PageLayout.h"
#include "viewer/ToolkitShiftState.h"

#include <wx/settings.h>

namespace {

constexpr int ScrollLineStep = 25;
constexpr int WheelNotch = 120;
constexpr int ZoomPerNotch = 5;

} // namespace

// Logical pixels per inch are 96 times the window's scale factor, the same on both axes; a factor
// of 1.5 gives 144.
double TPdfControl::LogPixelsX() const {
  return 96.0 * GetDPIScaleFactor();
}

double TPdfControl::LogPixelsY() const {
  return 96.0 * GetDPIScaleFactor();
}

// The toolkit's thickness of a scroll bar; ComputePageLayout gets it so it can take the bar's room
// from the client area whenever it decides a bar is needed.
int TPdfControl::HorzBarHeight() const {
  return wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, this);
}

int TPdfControl::VertBarWidth() const {
  return wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
}

// The layout uses the whole window size, bars included, and leaves it to ComputePageLayout to
// decide which bars appear and how large the drawn page is.
TPageLayout TPdfControl::LayoutFor(TPdfPage& Page) {
  const TPageExtentParams P = MakePageExtentParams(
      Page.Width(), Page.Height(), FRotation, LogPixelsX(), LogPixelsY(), FScaleMode,
      FZoomPercentage, FPageShadowColor, FPageShadowSize, FPageShadowPadding);
  const wxSize Size = GetSize();
  return ComputePageLayout(P, Size.x, Size.y, HorzBarHeight(), VertBarWidth());
}

void TPdfControl::ComputeLayout() {
  TPdfPage* Page = ShownPage();
  // With no page or an empty page size, the bars, draw size and page position keep their previous
  // values.
  if (!Page || Page->Width() <= 0 || Page->Height() <= 0)
    return;
  const TPageLayout L = LayoutFor(*Page);
  if (L.HorzBar) {
    FHorzBar.SetRange(L.Page.Width, L.ClientWidth);
  } else if (FHorzBar.Shown()) {
    // Hiding a bar gives its strip back to the client area, so the whole control is repainted.
    FHorzBar.Hide();
    Refresh(false);
  }
  if (L.VertBar) {
    FVertBar.SetRange(L.Page.Height, L.ClientHeight);
  } else if (FVertBar.Shown()) {
    FVertBar.Hide();
    Refresh(false);
  }
  // Both bars are pushed to the toolkit after both models are set, since each one's visibility
  // changes the other's client size.
  ShowScrollBar(wxHORIZONTAL);
  ShowScrollBar(wxVERTICAL);
  FDrawWidth = L.Page.Width;
  FDrawHeight = L.Page.Height;
  PlacePage();
}

void TPdfControl::PlacePage() {
  const wxSize Size = GetSize();
  // The page is placed in the area left after the shown bars; a hidden bar's position counts as 0.
  const int W = Size.x - (FVertBar.Shown() ? VertBarWidth() : 0);
  const int H = Size.y - (FHorzBar.Shown() ? HorzBarHeight() : 0);
  const TPoint At =
      ::PlacePage(W, H, {FDrawWidth, FDrawHeight}, FHorzBar.Shown() ? FHorzBar.Position() : 0,
                  FVertBar.Shown() ? FVertBar.Position() : 0);
  FDrawX = At.X;
  FDrawY = At.Y;
}

void TPdfControl::ShowScrollBar(int Orient) {
  const TScrollBarModel& Bar = Orient == wxHORIZONTAL ? FHorzBar : FVertBar;
  // The toolkit's range counts positions: 0 .. Maximum is Maximum + 1 of them.
  if (Bar.Shown())
    SetScrollbar(Orient, Bar.Position(), Bar.Page(), Bar.Maximum() + 1);
  else
    SetScrollbar(Orient, 0, 0, 0);
}

// Returns false when neither bar moved, which HandleScroll uses to resync the toolkit's bar.
bool TPdfControl::ScrollContent(int XOffset, int YOffset, bool Smooth) {
  // Pending paints are done first so the blit below moves content that is already up to date.
  if (Smooth)
    Update();
  const auto Move = [](TScrollBarModel& Bar, int Offset) {
    if (Offset == 0 || !Bar.Shown())
      return 0;
    const int Old = Bar.Position();
    // The change is the difference between the old position and what SetPosition returns, so any
    // clamping the model does is reflected, and a hidden bar or zero offset gives 0.
    return Old - Bar.SetPosition(Old + Offset);
  };
  const int DY = Move(FVertBar, YOffset);
  const int DX = Move(FHorzBar, XOffset);
  if (DX == 0 && DY == 0)
    return false;
  if (DY != 0)
    SetScrollPos(wxVERTICAL, FVertBar.Position());
  if (DX != 0)
    SetScrollPos(wxHORIZONTAL, FHorzBar.Position());
  PlacePage();
  // The page is repositioned before the blit, so the strip the blit exposes is painted at the new
  // place by the Update that follows.
  ScrollWindow(DX, DY);
  Update();
  return true;
}

// A target on the axis of a hidden bar moves nothing, because Move skips hidden bars.
bool TPdfControl::ScrollContentTo(int X, int Y, bool Smooth) {
  const int DX = X - FHorzBar.Position();
  const int DY = Y - FVertBar.Position();
  return ScrollContent(DX, DY, Smooth);
}

void TPdfControl::HandleScroll(wxScrollWinEvent& Event) {
  const int Orient = Event.GetOrientation();
  const TScrollBarModel& Bar = Orient == wxHORIZONTAL ? FHorzBar : FVertBar;
  const wxEventType Type = Event.GetEventType();
  // Event types not listed, such as thumb release, keep the offset at 0, so nothing moves and the
  // bar is only redrawn.
  int Offset = 0;
  if (Type == wxEVT_SCROLLWIN_LINEUP)
    Offset = -ScrollLineStep;
  else if (Type == wxEVT_SCROLLWIN_LINEDOWN)
    Offset = ScrollLineStep;
  else if (Type == wxEVT_SCROLLWIN_PAGEUP)
    Offset = -Bar.Page();
  else if (Type == wxEVT_SCROLLWIN_PAGEDOWN)
    Offset = Bar.Page();
  else if (Type == wxEVT_SCROLLWIN_THUMBTRACK)
    Offset = Event.GetPosition() - Bar.Position();
  const bool Moved = Orient == wxHORIZONTAL ? ScrollContent(Offset, 0, FSmoothScroll)
                                            : ScrollContent(0, Offset, FSmoothScroll);
  // Some toolkits move their bar before telling; it shows the position the control holds.
  if (!Moved)
    ShowScrollBar(Orient);
}

void TPdfControl::HandleMouseWheel(wxMouseEvent& Event) {
  const int Delta = Event.GetWheelRotation();
  const auto PassToParent = [this, &Event] {
    if (wxWindow* Parent = GetParent())
      Parent->GetEventHandler()->ProcessEvent(Event);
  };
  if (TPdfPage* Page = FormEventsApply() ? ShownPage() : nullptr) {
    const TPdfPoint At = DeviceToPage(Event.GetX(), Event.GetY());
    if (Page->FormEventMouseWheel(ShiftStateOf(Event), Delta, At.X, At.Y)) {
      // A wheel event the form filler takes still goes on to the parent.
      PassToParent();
      return;
    }
  }
  if (Event.ControlDown()) {
    if (FScaleMode != smZoom) {
      PassToParent();
      return;
    }
    // Integer division drops partial notches: a delta of 240 adds 240 / 120 * 5 = 10 percent, and
    // a delta of 60 adds nothing.
    SetZoomPercentage(FZoomPercentage + Delta / WheelNotch * ZoomPerNotch);
    return;
  }
  // A horizontal wheel scrolls by its delta as given, while Shift turns the vertical wheel into
  // horizontal scrolling, negated like the plain vertical case.
  if (Event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL)
    ScrollContent(Delta, 0, FSmoothScroll);
  else if (Event.ShiftDown())
    ScrollContent(-Delta, 0, FSmoothScroll);
  else
    ScrollContent(0, -Delta, FSmoothScroll);
}

void TPdfControl::HandleSize(wxSizeEvent& Event) {
  const wxSize Size = GetSize();
  // Pages prepared ahead are dropped only when the size really changed, not on every size event.
  if (Size.x != FLayoutSize.X || Size.y != FLayoutSize.Y)
    DropPagesAhead(); // made for the old size
  FLayoutSize = {Size.x, Size.y};
  ComputeLayout();
  Event.Skip();
}

TRect TPdfControl::GetPageRect() const {
  return {FDrawX, FDrawY, FDrawX + FDrawWidth, FDrawY + FDrawHeight};
}

TPdfPoint TPdfControl::DeviceToPage(int DeviceX, int DeviceY) {
  TPdfPage* Page = ShownPage();
  // Without a shown page the result is a default point, so callers get no error.
  return Page ? Page->DeviceToPage(FDrawX, FDrawY, FDrawWidth, FDrawHeight, DeviceX, DeviceY,
                                   FRotation)
              : TPdfPoint{};
}

TPdfRect TPdfControl::DeviceToPage(const TRect& DeviceRect) {
  TPdfPage* Page = ShownPage();
  return Page ? Page->DeviceToPage(FDrawX, FDrawY, FDrawWidth, FDrawHeight, DeviceRect, FRotation)
              : TPdfRect{};
}

TPoint TPdfControl::PageToDevice(double PageX, double PageY) {
  TPdfPage* Page = ShownPage();
  return Page ? Page->PageToDevice(FDrawX, FDrawY, FDrawWidth, FDrawHeight, PageX, PageY, FRotation)
              : TPoint{};
}

TRect TPdfControl::PageToDevice(const TPdfRect& PageRect) {
  TPdfPage* Page = ShownPage();
  return Page ? MapPageRectToClient(*Page, PageRect) : TRect{};
}

TRect TPdfControl::MapPageRectToClient(TPdfPage& Page, const TPdfRect& R) {
  return Page.PageToDevice(FDrawX, FDrawY, FDrawWidth, FDrawHeight, R, FRotation);
}

// One client rectangle per page rectangle, in the same order.
TPdfControlRectArray TPdfControl::MapPageRectsToClient(TPdfPage& Page,
                                                       const TPdfControlPdfRectArray& Rects) {
  TPdfControlRectArray Result;
  Result.reserve(Rects.size());
  for (const TPdfRect& R : Rects)
    Result.push_back(MapPageRectToClient(Page, R));
  return Result;
}
