// The viewer's own scroll bars at a zoomed page, on both bars: the toolkit's line, page and end
// requests as a system's bar arrows and trough send them, and the pointer dragging the thumb
// through the X server. What the screen shows afterwards must be what a full repaint shows.
#include "ViewerTestSupport.h"

#include "PointerCapture.h"
#include "PointerInput.h"

#include <map>

namespace {

class ViewerScrollBars : public TViewerTest {
protected:
  // text.pdf at 300 %: 1200 x 800 pixels in a 400 x 300 view, both bars.
  void ShowZoomed() {
    MakeViewer(400, 300);
    Load("text.pdf");
    Viewer->SetScaleMode(smZoom);
    Viewer->SetZoomPercentage(300);
    Settle();
    ASSERT_TRUE(Viewer->VertScrollBar().Shown());
    ASSERT_TRUE(Viewer->HorzScrollBar().Shown());
    for (const wxEventTypeTag<wxScrollWinEvent> Type :
         {wxEVT_SCROLLWIN_LINEUP, wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP,
          wxEVT_SCROLLWIN_PAGEDOWN, wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE})
      Viewer->Bind(Type, [this](wxScrollWinEvent& E) {
        ++Events[E.GetEventType()];
        E.Skip();
      });
  }
  // A point of the vertical bar Along pixels down from its top, or of the horizontal bar Along
  // pixels right of its left end, on the screen.
  wxPoint OnBar(int Orient, int Along) const {
    const wxSize Client = Viewer->GetClientSize();
    const wxSize Size = Viewer->GetSize();
    const wxPoint P = Orient == wxVERTICAL ? wxPoint((Client.x + Size.x) / 2, Along)
                                           : wxPoint(Along, (Client.y + Size.y) / 2);
    return Viewer->ClientToScreen(P);
  }
  const TScrollBarModel& Bar(int Orient) const {
    return Orient == wxVERTICAL ? Viewer->VertScrollBar() : Viewer->HorzScrollBar();
  }
  // The page where the bars' positions put it, the toolkit's bars showing those positions, and on
  // the screen what a full repaint shows.
  void ExpectConsistent(const std::string& What) {
    const TRect Page = Viewer->GetPageRect();
    EXPECT_EQ(Page.Left, -Viewer->HorzScrollBar().Position()) << What;
    EXPECT_EQ(Page.Top, -Viewer->VertScrollBar().Position()) << What;
    EXPECT_EQ(Viewer->GetScrollPos(wxHORIZONTAL), Viewer->HorzScrollBar().Position()) << What;
    EXPECT_EQ(Viewer->GetScrollPos(wxVERTICAL), Viewer->VertScrollBar().Position()) << What;
    const TScreenShot Scrolled = Shot();
    Viewer->Refresh();
    const TScreenShot Repainted = Shot();
    const wxSize Client = Viewer->GetClientSize();
    int Differing = 0;
    for (int Y = 0; Y < Client.y; Y += 3)
      for (int X = 0; X < Client.x; X += 3)
        Differing += Scrolled.At(X, Y) != Repainted.At(X, Y);
    EXPECT_EQ(Differing, 0) << What;
  }
  std::map<wxEventType, int> Events;
};

// Windows' bar arrows and trough send these requests; GTK's bars, which have no arrows, tell of
// every move as a thumb move.
TEST_F(ViewerScrollBars, LineAndPageRequestsOnBothBars) {
  ShowZoomed();
  for (const int Orient : {wxVERTICAL, wxHORIZONTAL}) {
    const std::string Name = Orient == wxVERTICAL ? "vertical" : "horizontal";
    const int Page = Bar(Orient).Page();
    const int Last = Bar(Orient).Maximum() - Page + 1;
    const struct {
      wxEventType Request;
      int Position;
    } Steps[] = {
        {wxEVT_SCROLLWIN_LINEDOWN, 25},
        {wxEVT_SCROLLWIN_LINEDOWN, 50},
        {wxEVT_SCROLLWIN_LINEUP, 25},
        {wxEVT_SCROLLWIN_PAGEDOWN, 25 + Page},
        {wxEVT_SCROLLWIN_PAGEUP, 25},
        {wxEVT_SCROLLWIN_LINEUP, 0},
        {wxEVT_SCROLLWIN_LINEUP, 0},
        {wxEVT_SCROLLWIN_BOTTOM, 0},
        {wxEVT_SCROLLWIN_THUMBRELEASE, 0},
        {wxEVT_SCROLLWIN_PAGEDOWN, Page},
        {wxEVT_SCROLLWIN_PAGEDOWN, std::min(2 * Page, Last)},
        {wxEVT_SCROLLWIN_PAGEDOWN, std::min(3 * Page, Last)},
        {wxEVT_SCROLLWIN_PAGEDOWN, Last},
        {wxEVT_SCROLLWIN_LINEDOWN, Last},
        {wxEVT_SCROLLWIN_TOP, Last},
    };
    for (const auto& Step : Steps) {
      wxScrollWinEvent Request(Step.Request, Viewer->GetScrollPos(Orient), Orient);
      Request.SetEventObject(Viewer);
      Viewer->ProcessWindowEvent(Request);
      EXPECT_EQ(Bar(Orient).Position(), Step.Position) << Name << " " << Step.Request;
      ExpectConsistent(Name + " " + std::to_string(Step.Request));
    }
    EXPECT_EQ(Bar(Orient == wxVERTICAL ? wxHORIZONTAL : wxVERTICAL).Position(), 0)
        << Name << ": the other bar stays";
    Viewer->ScrollContentTo(0, 0, false);
  }
  EXPECT_EQ(Viewer->PageIndex(), 0) << "scroll bars never turn pages";
}

TEST_F(ViewerScrollBars, DraggingTheThumbScrollsAlongOnBothBars) {
  if (ThumbDragsRunTheirOwnLoop())
    GTEST_SKIP() << "the system's own loop holds the test until the button is released";
  ShowZoomed();
  for (const int Orient : {wxVERTICAL, wxHORIZONTAL}) {
    const std::string Name = Orient == wxVERTICAL ? "vertical" : "horizontal";
    // The thumb starts at the beginning of the bar, a third of the bar long.
    const wxPoint Start = OnBar(Orient, 30);
    const wxPoint Step = Orient == wxVERTICAL ? wxPoint(0, 10) : wxPoint(10, 0);
    SendPointerMove(Start.x, Start.y);
    PumpEvents(30);
    SendButton(1, true);
    PumpEvents(30);
    std::vector<int> Positions;
    for (int I = 1; I <= 4; ++I) {
      const wxPoint P = Start + Step * I;
      SendPointerMove(P.x, P.y);
      PumpEvents(40);
      Positions.push_back(Bar(Orient).Position());
    }
    ExpectConsistent(Name + " thumb held");
    SendButton(1, false);
    PumpEvents(60);
    for (std::size_t I = 1; I < Positions.size(); ++I)
      EXPECT_GT(Positions[I], Positions[I - 1]) << Name << " the page follows the thumb";
    EXPECT_EQ(Bar(Orient).Position(), Positions.back()) << Name << " released where it was";
    ExpectConsistent(Name + " thumb released");
  }
  EXPECT_GT(Events[wxEVT_SCROLLWIN_THUMBTRACK], 0);
  EXPECT_GT(Events[wxEVT_SCROLLWIN_THUMBRELEASE], 0);
}

} // namespace
