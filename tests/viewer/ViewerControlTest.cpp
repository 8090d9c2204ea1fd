// The viewer control's state: properties, loading and closing, pages and their events, the layout
// and the scroll bars it shows, scrolling.
#include "ViewerTestSupport.h"

#include "engine/PdfException.h"

#include <stdexcept>

namespace {

using ViewerControl = TViewerTest;

// These expectations pin down every default value. A change to any of them fails here.
TEST_F(ViewerControl, StartsEmptyWithItsInitialValues) {
  MakeViewer();
  EXPECT_EQ(Viewer->ScaleMode(), smFitAuto);
  EXPECT_EQ(Viewer->ZoomPercentage(), 100);
  EXPECT_EQ(Viewer->PageColor(), clWhite);
  EXPECT_EQ(Viewer->Rotation(), prNormal);
  EXPECT_TRUE(Viewer->BufferedPageDraw());
  EXPECT_TRUE(Viewer->AllowUserTextSelection());
  EXPECT_TRUE(Viewer->AllowUserPageChange());
  EXPECT_TRUE(Viewer->AllowFormEvents());
  EXPECT_TRUE(Viewer->DrawOptions().Empty());
  EXPECT_FALSE(Viewer->SmoothScroll());
  EXPECT_TRUE(Viewer->ScrollTimer());
  EXPECT_EQ(Viewer->PageBorderColor(), clNone);
  EXPECT_EQ(Viewer->PageShadowColor(), clNone);
  EXPECT_EQ(Viewer->PageShadowSize(), 4);
  EXPECT_EQ(Viewer->PageShadowPadding(), 44);
  EXPECT_EQ(Viewer->Color(), clGray);
  EXPECT_EQ(Viewer->PageCount(), 0);
  EXPECT_EQ(Viewer->CurrentPage(), nullptr);
  EXPECT_FALSE(Viewer->Document().Active());
  // Nothing but the background shows.
  const TScreenShot S = Shot();
  // The shot's pixels are compared without an alpha byte, so clGray reads as 0x808080.
  for (const auto& [X, Y] : {std::pair{0, 0}, {200, 150}, {399, 299}})
    EXPECT_EQ(S.At(X, Y), 0x808080u) << X << "," << Y << " " << ColourText(S.At(X, Y));
}

// The handler also checks that the sender is the viewer itself.
TEST_F(ViewerControl, EveryLoadRaisesOnePageChangeAlsoWhenItFails) {
  MakeViewer();
  int Changes = 0;
  Viewer->SetOnPageChange([&](TPdfControl& Sender) {
    EXPECT_EQ(&Sender, Viewer);
    ++Changes;
  });
  Load("three-pages.pdf");
  EXPECT_EQ(Changes, 1) << "page 0 was already the index before the load";
  EXPECT_EQ(Viewer->PageCount(), 3);
  EXPECT_NE(Viewer->CurrentPage(), nullptr);
  Viewer->SetPageIndex(2);
  EXPECT_EQ(Changes, 2);

  // The count is taken inside the catch, so it shows how many events had arrived when the
  // exception did: 3. The -1 start stays visible if the catch never runs. After the failed load
  // the viewer is empty, at index 0.
  int ChangesWhenRaised = -1;
  try {
    Viewer->LoadFromFile(Fixture("not-a-pdf.pdf"));
    // ADD_FAILURE keeps the test running, so the state checks after the try still happen.
    ADD_FAILURE() << "no error";
  } catch (const EPdfException& E) {
    ChangesWhenRaised = Changes;
    EXPECT_STREQ(E.what(), "File is not a PDF document or is corrupted");
  }
  EXPECT_EQ(ChangesWhenRaised, 3) << "the event comes before the error";
  EXPECT_EQ(Viewer->PageIndex(), 0);
  EXPECT_EQ(Viewer->PageCount(), 0);
  EXPECT_FALSE(Viewer->Document().Active());
}

TEST_F(ViewerControl, PageIndexIsClampedAndOnlyRealChangesRaiseTheEvent) {
  MakeViewer();
  Load("three-pages.pdf");
  // The handler is attached after the load, so the load's own event is not counted. -5 clamps to
  // 0, already shown, and raises nothing. PageCount + 3 clamps to 2 (event 1). GotoNextPage at the
  // last page returns false with no event. GotoPrevPage gives event 2 and SetPageIndex(0) gives
  // event 3.
  int Changes = 0;
  Viewer->SetOnPageChange([&](TPdfControl&) { ++Changes; });
  Viewer->SetPageIndex(-5);
  EXPECT_EQ(Viewer->PageIndex(), 0);
  EXPECT_EQ(Changes, 0) << "page 0 is shown already";
  Viewer->SetPageIndex(Viewer->PageCount() + 3);
  EXPECT_EQ(Viewer->PageIndex(), 2);
  EXPECT_EQ(Changes, 1);
  EXPECT_FALSE(Viewer->GotoNextPage());
  EXPECT_EQ(Changes, 1);
  EXPECT_TRUE(Viewer->GotoPrevPage());
  EXPECT_EQ(Viewer->PageIndex(), 1);
  // Only the page on screen keeps its engine page, the page left closed once the window is idle.
  EXPECT_TRUE(Viewer->Document().IsPageLoaded(1));
  // Page 2 is closed only once the window is idle, so the event loop is pumped until that holds
  // rather than checked at once.
  EXPECT_TRUE(PumpUntil([this] { return !Viewer->Document().IsPageLoaded(2); }));
  EXPECT_TRUE(Viewer->Document().IsPageLoaded(1));
  Viewer->SetPageIndex(0);
  EXPECT_FALSE(Viewer->GotoPrevPage());
  EXPECT_EQ(Changes, 3);
}

TEST_F(ViewerControl, CloseEmptiesWithoutPageChange) {
  MakeViewer();
  Load("three-pages.pdf");
  Viewer->SetPageIndex(1);
  int Changes = 0;
  Viewer->SetOnPageChange([&](TPdfControl&) { ++Changes; });
  // Close moves the index from 1 to 0 and the count to 0, yet raises no page change, unlike a
  // failed load.
  Viewer->Close();
  EXPECT_EQ(Viewer->PageCount(), 0);
  EXPECT_EQ(Viewer->PageIndex(), 0);
  EXPECT_FALSE(Viewer->GotoNextPage());
  EXPECT_EQ(Changes, 0);
  const TScreenShot S = Shot();
  EXPECT_EQ(S.At(200, 150), 0x808080u) << ColourText(S.At(200, 150));
}

TEST_F(ViewerControl, ZoomIsClampedAndAnUnchangedValueRepaintsNothing) {
  MakeViewer();
  Load("one-page.pdf");
  // The zoom is clamped to 1..10000. The Settle calls before the handler is attached keep paints
  // from the earlier changes out of the count. Setting the same zoom, mode and rotation must paint
  // nothing.
  Viewer->SetZoomPercentage(0);
  EXPECT_EQ(Viewer->ZoomPercentage(), 1);
  Viewer->SetZoomPercentage(20000);
  EXPECT_EQ(Viewer->ZoomPercentage(), 10000);
  Viewer->SetScaleMode(smZoom);
  Viewer->SetZoomPercentage(150);
  Settle();
  int Paints = 0;
  Viewer->SetOnPaint([&](TPdfControl&) { ++Paints; });
  Viewer->SetZoomPercentage(150);
  Viewer->SetScaleMode(smZoom);
  Viewer->SetRotation(prNormal);
  Settle();
  EXPECT_EQ(Paints, 0);
  Viewer->SetZoomPercentage(151);
  Settle();
  // Only "at least one" is checked, since how many paints a change causes is not fixed.
  EXPECT_GE(Paints, 1);
}

TEST_F(ViewerControl, ZoomedPageLaysOutWithTheBarsItNeeds) {
  MakeViewer(500, 300);
  Load("one-page.pdf"); // 200 x 300 points
  Viewer->SetScaleMode(smZoom);
  Settle();
  // 200 x 300 points at 96 dpi: 267 x 400 pixels, higher than the control; the vertical bar's
  // width comes off the width in which the page is centred.
  const int Bar = Viewer->GetSize().x - Viewer->GetClientSize().x;
  EXPECT_GT(Bar, 0) << "the toolkit shows the vertical bar";
  EXPECT_EQ(Viewer->GetClientSize().y, 300) << "and no horizontal one";
  EXPECT_EQ(Viewer->GetPageRect(),
            (TRect{(500 - Bar - 267) / 2, 0, (500 - Bar - 267) / 2 + 267, 400}));
  EXPECT_TRUE(Viewer->VertScrollBar().Shown());
  EXPECT_FALSE(Viewer->HorzScrollBar().Shown());
  EXPECT_EQ(Viewer->VertScrollBar().Maximum(), 400);
  EXPECT_EQ(Viewer->VertScrollBar().Page(), 300);
  // Fitted to the width instead, the page no longer needs the bar.
  Viewer->SetScaleMode(smFitHeight);
  Settle();
  EXPECT_FALSE(Viewer->VertScrollBar().Shown());
  EXPECT_EQ(Viewer->GetClientSize(), wxSize(500, 300));
  EXPECT_EQ(Viewer->GetPageRect(), (TRect{150, 0, 350, 300}));
}

TEST_F(ViewerControl, FitWidthOfATallPageGivesTheBarItsWidth) {
  MakeViewer(300, 200);
  Load("one-page.pdf");
  Viewer->SetScaleMode(smFitWidth);
  Settle();
  // The page is taller than the control, so the bar appears, and the page fills the client width
  // 300 - Bar, starting at 0.
  const int Bar = Viewer->GetSize().x - Viewer->GetClientSize().x;
  ASSERT_GT(Bar, 0);
  const TRect Page = Viewer->GetPageRect();
  EXPECT_EQ(Page.Right - Page.Left, 300 - Bar);
  EXPECT_EQ(Page.Left, 0);
}

TEST_F(ViewerControl, ScrollContentMovesWithinTheRangeOnly) {
  MakeViewer(300, 200);
  Load("one-page.pdf");
  Viewer->SetScaleMode(smZoom); // 267 x 400: only the vertical bar
  Settle();
  const TRect Top = Viewer->GetPageRect();
  // A false result means nothing moved: up at the top, or sideways without a horizontal bar.
  // Scrolling far down stops at position 201, so the page's top is at -201.
  EXPECT_FALSE(Viewer->ScrollContent(0, -10, false)) << "at the top already";
  EXPECT_FALSE(Viewer->ScrollContent(40, 0, false)) << "no horizontal bar";
  EXPECT_TRUE(Viewer->ScrollContent(0, 30, false));
  EXPECT_EQ(Viewer->GetPageRect().Top, Top.Top - 30);
  EXPECT_TRUE(Viewer->ScrollContent(0, 100000, false));
  EXPECT_EQ(Viewer->VertScrollBar().Position(), 400 - 200 + 1);
  EXPECT_EQ(Viewer->GetPageRect().Top, -201);
  EXPECT_FALSE(Viewer->ScrollContent(0, 25, false));
  // ScrollContentTo sets an absolute position, here 10.
  EXPECT_TRUE(Viewer->ScrollContentTo(0, 10, false));
  EXPECT_EQ(Viewer->VertScrollBar().Position(), 10);
  EXPECT_EQ(Viewer->GetScrollPos(wxVERTICAL), 10) << "the toolkit's bar shows the position";
}

TEST_F(ViewerControl, PageTurnsWithAndWithoutScrollTransition) {
  MakeViewer(400, 300);
  Load("drawing.pdf"); // eight pages of one size
  Viewer->SetScaleMode(smZoom);
  Settle();
  // Going forward with the transition puts the new page at its top and keeps the horizontal 40;
  // going back puts it at the bottom. Without the transition, both positions go to 0.
  Viewer->ScrollContent(40, 200, false);
  ASSERT_EQ(Viewer->VertScrollBar().Position(), 200);
  Viewer->GotoNextPage(true);
  EXPECT_EQ(Viewer->VertScrollBar().Position(), 0) << "forward: the new page's top";
  EXPECT_EQ(Viewer->HorzScrollBar().Position(), 40) << "the horizontal position stays";
  Viewer->GotoPrevPage(true);
  EXPECT_EQ(Viewer->VertScrollBar().Position(), Viewer->VertScrollBar().LastPosition())
      << "backward: the bottom";
  Viewer->GotoNextPage(false);
  EXPECT_EQ(Viewer->VertScrollBar().Position(), 0);
  EXPECT_EQ(Viewer->HorzScrollBar().Position(), 0);
}

TEST_F(ViewerControl, ShadowSettingsReachTheSizeOnlyAtTheNextLayout) {
  MakeViewer(300, 300);
  Load("one-page.pdf");
  Viewer->SetScaleMode(smFitHeight);
  Settle();
  // Setting the colour only repaints, so the rect stays 50..250.
  EXPECT_EQ(Viewer->GetPageRect(), (TRect{50, 0, 250, 300}));
  Viewer->SetPageShadowColor(0x404040);
  Settle();
  EXPECT_EQ(Viewer->GetPageRect(), (TRect{50, 0, 250, 300})) << "repainted, not laid out";
  // A 180-degree turn keeps the page's width and height, so only the shadow settings change the
  // rect.
  Viewer->SetRotation(pr180); // any layout
  Settle();
  // 300 - 48 high, 200 - 48 wide, centred.
  EXPECT_EQ(Viewer->GetPageRect(), (TRect{74, 24, 226, 276}));
}

TEST_F(ViewerControl, PageTheEngineCannotLoadShowsBackgroundAndIsReported) {
  MakeViewer();
  // The page tree names two pages; the second does not exist.
  Load("missing-page.pdf");
  ASSERT_EQ(Viewer->PageCount(), 2);
  int Changes = 0;
  Viewer->SetOnPageChange([&](TPdfControl&) { ++Changes; });
  // The index still becomes 1 and the event fires once before the exception; only the background
  // is shown. Going back to page 0 afterwards loads normally.
  EXPECT_THROW(Viewer->SetPageIndex(1), EPdfException);
  EXPECT_EQ(Viewer->PageIndex(), 1);
  EXPECT_EQ(Changes, 1);
  const TScreenShot S = Shot();
  EXPECT_EQ(S.At(200, 150), 0x808080u) << ColourText(S.At(200, 150));
  Viewer->SetPageIndex(0); // the document stays usable
  EXPECT_NE(Viewer->CurrentPage(), nullptr);
}

} // namespace
