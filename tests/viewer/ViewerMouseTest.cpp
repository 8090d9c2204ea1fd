// The mouse on the viewer, through the X server: dragging over text, double and triple clicks,
// copying to the X clipboard, scrolling by itself while a drag is above the control, the cursor
// and web links, also on a page turned a quarter.
#include "TextFixture.h"
#include "ViewerTestSupport.h"
#include "XClipboard.h"

#include "PointerCapture.h"
#include "PointerInput.h"

#include "engine/PdfUnicode.h"

#include <functional>

namespace {

class ViewerMouse : public TViewerTest {
protected:
  void ShowText() {
    MakeViewer(400, 300);
    Load("text.pdf");
  }
  std::string Selected() { return Utf16ToUtf8(Viewer->SelText()); }
};

TEST_F(ViewerMouse, DragSelectsALineAndCtrlCCopiesItForOtherPrograms) {
  ShowText();
  // From the left of "H" to the "d": the first line. (Right of the "d" the nearest character is
  // the line's end.)
  const TPoint H = CharCentre(0);
  DragFromTo({H.X - 12, H.Y}, CharCentre(10));
  EXPECT_EQ(Selected(), "Hello World");
  EXPECT_EQ(Viewer->SelStart(), 0);
  EXPECT_EQ(Viewer->SelLength(), 11);
  EXPECT_EQ(wxWindow::FindFocus(), Viewer) << "a press takes the focus";
  Key('C', wxMOD_CONTROL);
  EXPECT_EQ(ReadXClipboard(), "Hello World");

  // Backwards over the end of the second line and into the third.
  DragFromTo(CharCentre(Line3Start + 4), CharCentre(Line2Start + int(Line2.size()) - 5));
  EXPECT_EQ(Selected(), "today\r\nhello");
  EXPECT_EQ(Viewer->SelStart(), Line2Start + int(Line2.size()) - 5);
}

TEST_F(ViewerMouse, ASingleClickSelectsNothing) {
  ShowText();
  DragFromTo(CharCentre(0), CharCentre(4));
  ASSERT_EQ(Viewer->SelLength(), 5);
  ClickAt(CharCentre(7));
  EXPECT_EQ(Viewer->SelLength(), 0);
  EXPECT_EQ(Selected(), "");
}

TEST_F(ViewerMouse, DoubleClickSelectsAWordAndAThirdClickItsLine) {
  ShowText();
  const TPoint Hello = CharCentre(Line3Start + 8); // inside "HELLO"
  DoubleClickAt(Hello);
  EXPECT_EQ(Selected(), "HELLO");
  ClickAt(Hello);
  EXPECT_EQ(Selected(), Utf16ToUtf8(Line3));
  // Dragging after the line selection does not change it: the press was used up.
  MoveTo(CharCentre(Line3Start + 1));
  EXPECT_EQ(Selected(), Utf16ToUtf8(Line3));
}

TEST_F(ViewerMouse, AThirdClickAfterTheDoubleClickTimeStartsANewAnchor) {
  ShowText();
  const TPoint World = CharCentre(8);
  DoubleClickAt(World);
  ASSERT_EQ(Selected(), "World");
  PumpEvents(DoubleClickTime() + 150);
  ClickAt(World);
  EXPECT_EQ(Selected(), "") << "a plain click: the anchor, no selection";
  // The new anchor is where the third click was. (A press there at once would be Windows' double
  // click.)
  PumpEvents(DoubleClickTime() + 150);
  DragFromTo(World, CharCentre(10));
  EXPECT_EQ(Selected(), "rld");
}

TEST_F(ViewerMouse, ADoubleClickOnTheSpaceBeforeAWordSelectsThatWord) {
  ShowText();
  DoubleClickAt(CharCentre(5)); // the space between "Hello" and "World"
  EXPECT_EQ(Selected(), "World");
}

TEST_F(ViewerMouse, DragAboveTheControlScrollsUpTickByTickUntilTheTop) {
  MakeViewer(400, 300);
  Load("text.pdf");
  Viewer->SetScaleMode(smZoom);
  Viewer->SetZoomPercentage(300); // 1200 x 800 pixels: both bars
  Settle();
  ASSERT_TRUE(Viewer->VertScrollBar().Shown());
  Viewer->ScrollContentTo(0, 110, false);
  Settle();
  ASSERT_EQ(Viewer->VertScrollBar().Position(), 110);
  const int Horz = Viewer->HorzScrollBar().Position();

  std::vector<int> Positions;
  MoveTo(100, 200); // on the second line
  Press();
  MoveTo(100, -30);
  PumpUntil(
      [&] {
        const int P = Viewer->VertScrollBar().Position();
        if (Positions.empty() || Positions.back() != P)
          Positions.push_back(P);
        return P == 0;
      },
      3000);
  PumpEvents(150); // more ticks change nothing at the top
  Release();
  EXPECT_EQ(Positions, (std::vector<int>{110, 85, 60, 35, 10, 0}));
  EXPECT_EQ(Viewer->VertScrollBar().Position(), 0);
  EXPECT_EQ(Viewer->HorzScrollBar().Position(), Horz) << "one axis only";
  EXPECT_GT(Viewer->SelLength(), 0) << "the drag selected text on its way";

  // Released, the timer is gone: nothing moves any more.
  Viewer->ScrollContentTo(0, 110, false);
  PumpEvents(200);
  EXPECT_EQ(Viewer->VertScrollBar().Position(), 110);

  // Without the scroll timer a drag above the control scrolls nothing.
  Viewer->SetScrollTimer(false);
  MoveTo(100, 100);
  Press();
  MoveTo(100, -30);
  PumpEvents(400);
  Release();
  EXPECT_EQ(Viewer->VertScrollBar().Position(), 110);
}

// Beyond the left or right edge the view scrolls sideways, one axis a tick: left of the control
// and above it at once, only the horizontal position moves.
TEST_F(ViewerMouse, DragBesideTheControlScrollsSidewaysTickByTick) {
  MakeViewer(400, 300);
  Load("text.pdf");
  Viewer->SetScaleMode(smZoom);
  Viewer->SetZoomPercentage(300); // 1200 x 800 pixels: both bars
  Settle();
  Viewer->ScrollContentTo(100, 110, false);
  Settle();
  const auto Follow = [](const std::function<int()>& Position, int Until) {
    std::vector<int> Positions;
    PumpUntil(
        [&] {
          const int P = Position();
          if (Positions.empty() || Positions.back() != P)
            Positions.push_back(P);
          return P == Until;
        },
        10000); // some thirty ticks to the right end, on a loaded machine too
    return Positions;
  };
  const auto Horz = [this] { return Viewer->HorzScrollBar().Position(); };
  MoveTo(100, 150);
  Press();
  MoveTo(-30, -30);
  EXPECT_EQ(Follow(Horz, 0), (std::vector<int>{100, 75, 50, 25, 0}));
  PumpEvents(150);
  EXPECT_EQ(Viewer->VertScrollBar().Position(), 110) << "the horizontal axis goes first";
  const int Last = Viewer->HorzScrollBar().Maximum() - Viewer->HorzScrollBar().Page() + 1;
  MoveTo(430, 150);
  const std::vector<int> Right = Follow(Horz, Last);
  Release();
  ASSERT_GE(Right.size(), 3u);
  EXPECT_EQ(Right[1] - Right[0], 25);
  EXPECT_EQ(Right.back(), Last) << "until the right end";
  EXPECT_EQ(Viewer->VertScrollBar().Position(), 110);
  EXPECT_GT(Viewer->SelLength(), 0);
  // Released, nothing moves any more.
  Viewer->ScrollContentTo(100, 110, false);
  PumpEvents(200);
  EXPECT_EQ(Horz(), 100);
}

// The pointer taken away mid-drag (a menu or another window capturing it) ends the drag: moves
// with the button still down select nothing more, the view stops scrolling, the release changes
// nothing.
TEST_F(ViewerMouse, LosingThePointerMidDragEndsTheDrag) {
  if (RunningUnderWine())
    GTEST_SKIP() << "under Wine the drag after the capture went selects from another place";
  MakeViewer(400, 300);
  wxWindow* Other = AddButtonBelow();
  Load("text.pdf");
  Viewer->SetScaleMode(smZoom);
  Viewer->SetZoomPercentage(300);
  Settle();
  Viewer->ScrollContentTo(0, 110, false);
  Settle();
  MoveTo(CharCentre(0));
  Press();
  MoveTo(CharCentre(4));
  ASSERT_EQ(Selected(), "Hello");
  CapturePointerIn(Other);
  PumpEvents(30);
  ReleasePointerFrom(Other);
  PumpEvents(30);
  MoveTo(CharCentre(8));
  EXPECT_EQ(Selected(), "Hello") << "no drag after the capture went";
  MoveTo(100, -30);
  PumpEvents(200);
  EXPECT_EQ(Viewer->VertScrollBar().Position(), 110) << "no auto-scroll";
  MoveTo(CharCentre(9));
  Release();
  EXPECT_EQ(Selected(), "Hello");
  // The next press drags again.
  PumpEvents(DoubleClickTime() + 150);
  DragFromTo(CharCentre(6), CharCentre(8));
  EXPECT_EQ(Selected(), "Wor");
}

TEST_F(ViewerMouse, DragBelowAFullyVisiblePageScrollsNothing) {
  ShowText(); // the page fits: no bars
  MoveTo(CharCentre(0));
  Press();
  MoveTo(100, 400);
  PumpEvents(300);
  Release();
  EXPECT_FALSE(Viewer->VertScrollBar().Shown());
  EXPECT_EQ(Viewer->GetPageRect().Top, 16) << "the page did not move";
}

TEST_F(ViewerMouse, TheCursorShowsTextAndLinksTheHandOnlyWithALinkHandler) {
  ShowText();
  const TPoint OnUrl = CharCentre(UrlStart + 10);
  MoveTo(OnUrl);
  EXPECT_EQ(Viewer->Cursor(), crIBeam) << "without a handler the link is text";
  Viewer->SetOnWebLinkClick([](TPdfControl&, const std::string&) {});
  MoveTo(OnUrl.X + 1, OnUrl.Y);
  EXPECT_EQ(Viewer->Cursor(), crHandPoint);
  MoveTo(CharCentre(Line2Start + 1)); // "Visit"
  EXPECT_EQ(Viewer->Cursor(), crIBeam);
  MoveTo(350, 250); // blank paper
  if (RunningUnderWine())
    GTEST_SKIP() << "under Wine the blank paper still shows the text cursor";
  EXPECT_EQ(Viewer->Cursor(), crDefault);
  MoveTo(OnUrl);
  ASSERT_EQ(Viewer->Cursor(), crHandPoint);
  // Leaving the control gives the arrow back.
  const wxPoint Outside = Viewer->ClientToScreen(wxPoint(-20, 150));
  SendPointerMove(Outside.x, Outside.y);
  PumpEvents(60);
  EXPECT_EQ(Viewer->Cursor(), crDefault);
}

TEST_F(ViewerMouse, APlainClickOnALinkRaisesItAndASelectingDragDoesNot) {
  ShowText();
  std::vector<std::string> Clicked;
  Viewer->SetOnWebLinkClick([&](TPdfControl& Sender, const std::string& U) {
    EXPECT_EQ(&Sender, Viewer);
    Clicked.push_back(U);
  });
  ClickAt(CharCentre(UrlStart + 3));
  EXPECT_EQ(Clicked, std::vector<std::string>{Url});
  DragFromTo(CharCentre(UrlStart + 2), CharCentre(UrlStart + 12));
  EXPECT_EQ(Selected(), "tps://examp");
  EXPECT_EQ(Clicked.size(), 1u) << "a click that selected text does not follow the link";
  // Beside the link nothing is raised.
  ClickAt(CharCentre(Line2Start + 1));
  EXPECT_EQ(Clicked.size(), 1u);

  std::string Found = "stale";
  EXPECT_FALSE(Viewer->IsWebLinkAt(350, 250, Found));
  EXPECT_EQ(Found, "");
  const TPoint On = CharCentre(UrlStart + 5);
  EXPECT_TRUE(Viewer->IsWebLinkAt(On.X, On.Y, Found));
  EXPECT_EQ(Found, Url);
}

TEST_F(ViewerMouse, WithoutTextSelectionDragsSelectNothing) {
  ShowText();
  Viewer->SetAllowUserTextSelection(false);
  DragFromTo(CharCentre(0), CharCentre(10));
  EXPECT_EQ(Viewer->SelLength(), 0);
  DoubleClickAt(CharCentre(8));
  EXPECT_EQ(Viewer->SelLength(), 0);
}

TEST_F(ViewerMouse, TextInARectangle) {
  ShowText();
  const TRect Line = Viewer->PageToDevice(TPdfRect{15, 185, 200, 150});
  EXPECT_EQ(Utf16ToUtf8(Viewer->GetTextInRect(Line)), "Hello World");
  Viewer->Close();
  EXPECT_EQ(Utf16ToUtf8(Viewer->GetTextInRect(Line)), "");
}

// Overlays blended at 127/255 leave their tint on paper, ink and edges alike: the highlight (red
// 254, blue 50) makes red about 100 above blue, the selection (red 50, blue 254) blue about 100
// above red.
int RedOverBlue(std::uint32_t Pixel) {
  return int(Pixel >> 16 & 0xFF) - int(Pixel & 0xFF);
}

// A page shown turned by a quarter either way: the mouse picks characters, words, lines and links
// where the turned page shows them, and the overlays cover them there.
TEST_F(ViewerMouse, OnAPageTurnedAQuarterEveryMouseRuleHolds) {
  ShowText();
  std::vector<std::string> Clicked;
  Viewer->SetOnWebLinkClick([&](TPdfControl&, const std::string& U) { Clicked.push_back(U); });
  for (const TPdfPageRotation Turn : {pr90Clockwise, pr90CounterClockwide}) {
    Viewer->SetRotation(Turn);
    Settle();
    SCOPED_TRACE(Turn);
    ASSERT_LT(Viewer->GetPageRect().Right - Viewer->GetPageRect().Left, 300) << "shown upright";

    DragFromTo(CharCentre(0), CharCentre(10));
    EXPECT_EQ(Selected(), "Hello World");
    TScreenShot S = Shot();
    EXPECT_LT(RedOverBlue(S.At(CharCentre(6).X, CharCentre(6).Y)), -60) << "the selection shows";
    EXPECT_EQ(RedOverBlue(S.At(CharCentre(Line2Start + 2).X, CharCentre(Line2Start + 2).Y)), 0);

    // The anchor character alone: selected only when the pointer left its box between press and
    // release. Before the "H" on its line, the nearest character is still the "H". (Presses at
    // one place wait out the double-click time.)
    const TPdfRect HBox = Viewer->CurrentPage()->GetCharBox(0);
    const TPoint BeforeH = Viewer->PageToDevice(HBox.Left - 4, (HBox.Top + HBox.Bottom) / 2);
    PumpEvents(DoubleClickTime() + 150);
    DragFromTo(CharCentre(0), BeforeH);
    EXPECT_EQ(Selected(), "H") << "dragged out of the box";
    PumpEvents(DoubleClickTime() + 150);
    DragFromTo(CharCentre(0), CharCentre(0));
    EXPECT_EQ(Selected(), "") << "pressed and released in the box";

    const TPoint Hello = CharCentre(Line3Start + 8);
    DoubleClickAt(Hello);
    EXPECT_EQ(Selected(), "HELLO");
    ClickAt(Hello);
    EXPECT_EQ(Selected(), Utf16ToUtf8(Line3));
    PumpEvents(DoubleClickTime() + 150);

    const TPoint OnUrl = CharCentre(UrlStart + 5);
    std::string Found;
    EXPECT_TRUE(Viewer->IsWebLinkAt(OnUrl.X, OnUrl.Y, Found));
    EXPECT_EQ(Found, Url);
    EXPECT_FALSE(Viewer->IsWebLinkAt(CharCentre(Line2Start + 1).X, CharCentre(Line2Start + 1).Y));
    MoveTo(OnUrl);
    EXPECT_EQ(Viewer->Cursor(), crHandPoint);
    Clicked.clear();
    ClickAt(OnUrl);
    EXPECT_EQ(Clicked, std::vector<std::string>{Url});

    Viewer->HightlightText("hello", false, true);
    S = Shot();
    EXPECT_GT(RedOverBlue(S.At(CharCentre(Line3Start + 2).X, CharCentre(Line3Start + 2).Y)), 60)
        << "a match is highlighted";
    EXPECT_EQ(RedOverBlue(S.At(CharCentre(Line3Start + 14).X, CharCentre(Line3Start + 14).Y)), 0)
        << "\"Helloworld\" is no whole-word match";
    Viewer->ClearHighlightText();
    S = Shot();
    EXPECT_EQ(RedOverBlue(S.At(CharCentre(Line3Start + 2).X, CharCentre(Line3Start + 2).Y)), 0);
  }
}

TEST_F(ViewerMouse, ClosingTheWindowDuringADragStopsItsTimers) {
  MakeViewer(400, 300);
  Load("text.pdf");
  Viewer->SetScaleMode(smZoom);
  Viewer->SetZoomPercentage(300);
  Settle();
  Viewer->ScrollContentTo(0, 200, false);
  MoveTo(100, 100);
  Press();
  MoveTo(100, -30);
  PumpEvents(120);
  Frame->Destroy();
  Frame = nullptr;
  PumpEvents(200); // no tick reaches the destroyed control
  Release();
}

} // namespace
