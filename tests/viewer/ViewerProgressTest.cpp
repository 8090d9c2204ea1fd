// The heavy drawing in the viewer, plain and stamped (each sheet's drawing one form XObject),
// rendered in slices while the window answers: the finished picture on the screen is the one of a
// single render call, input and close requests are handled while a render is under way, a newer
// page turn abandons the render of the page it leaves, and once the page shown is complete idle
// time loads its text and makes the pages beside it ready.
#include "ViewerTestSupport.h"

#include "PointerInput.h"
#include "ViewerRendering.h"

#include "engine/PdfSurface.h"
#include "viewer/ClientRect.h"

#include <algorithm>
#include <vector>
#include <wx/frame.h>

namespace {

using ViewerProgress = TViewerTest;

constexpr std::uint32_t White = 0xFFFFFF;

// Pixels of the page on the screen that differ from the page drawn in one call at the viewer's
// page size, on white paper.
long DifferencesFromOneCall(TPdfControl& V, const TScreenShot& S) {
  const TRect Page = V.GetPageRect();
  const int W = Page.Right - Page.Left;
  const int H = Page.Bottom - Page.Top;
  TPdfSurface Reference(W, H, ColorToPixel(V.PageColor())); // the paper the page is drawn on
  V.CurrentPage()->DrawOnPaper(Reference, 0, 0, W, H, V.Rotation(), V.DrawOptions());
  const wxSize Client = V.GetClientSize();
  const TRect Shown = IntersectRect({0, 0, Client.x, Client.y}, Page);
  long Count = 0;
  for (int Y = Shown.Top; Y < Shown.Bottom; ++Y)
    for (int X = Shown.Left; X < Shown.Right; ++X)
      Count += S.At(X, Y) != (Reference.Pixel(X - Page.Left, Y - Page.Top) & 0xFFFFFF);
  return Count;
}

std::uint32_t MarkerPixel(TPdfControl& V, const TScreenShot& S, int N) {
  const TPoint At = HeavyDrawingMarker(V, N);
  return S.At(At.X, At.Y);
}

TEST_F(ViewerProgress, TheFinishedPictureIsThatOfOneRenderCall) {
  MakeViewer(800, 600);
  Viewer->LoadFromFile(QUOLSA_HEAVY_DRAWING);
  ASSERT_TRUE(PumpUntilRendered(*Viewer));
  EXPECT_EQ(DifferencesFromOneCall(*Viewer, Shot()), 0) << "fitted, all on screen";
  // 1907 x 1347 pixels: the part on screen comes first, the whole image after it.
  Viewer->SetScaleMode(smZoom);
  Viewer->SetZoomPercentage(60);
  ASSERT_TRUE(PumpUntilRendered(*Viewer));
  EXPECT_TRUE(Viewer->HasPageBitmap());
  EXPECT_EQ(DifferencesFromOneCall(*Viewer, Shot()), 0) << "zoomed";
  const int Renders = Viewer->PageImageRenders();
  Viewer->ScrollContentTo(700, 500, false);
  EXPECT_EQ(DifferencesFromOneCall(*Viewer, Shot()), 0) << "scrolled, from the cached image";
  EXPECT_EQ(Viewer->PageImageRenders(), Renders);
}

TEST_F(ViewerProgress, TheWheelScrollsWhileThePageRenders) {
  MakeViewer(800, 600);
  Viewer->LoadFromFile(QUOLSA_HEAVY_DRAWING);
  ASSERT_TRUE(PumpUntilRendered(*Viewer));
  Viewer->SetScaleMode(smZoom);
  Viewer->SetZoomPercentage(60);
  Viewer->Update();
  ASSERT_FALSE(Viewer->PageImageRendered());
  const wxPoint Centre = Viewer->ClientToScreen(wxPoint(400, 300));
  SendPointerMove(Centre.x, Centre.y);
  SendWheelNotch(true);
  EXPECT_TRUE(HandledWhileRendering(*Viewer, [this] {
    return Viewer->VertScrollBar().Position() == 120;
  })) << "the notch waited for the render";
  ASSERT_TRUE(PumpUntilRendered(*Viewer));
  EXPECT_EQ(Viewer->VertScrollBar().Position(), 120);
  EXPECT_EQ(DifferencesFromOneCall(*Viewer, Shot()), 0);
}

TEST_F(ViewerProgress, ANewerPageTurnAbandonsTheRenderOfThePageItLeaves) {
  MakeViewer(800, 600);
  Viewer->LoadFromFile(QUOLSA_HEAVY_DRAWING);
  ASSERT_TRUE(PumpUntilRendered(*Viewer));
  const int Renders = Viewer->PageImageRenders();
  for (int Turn = 1; Turn <= 3; ++Turn) {
    ASSERT_TRUE(Viewer->GotoNextPage());
    Viewer->Update(); // the new page's render begins
    if (Turn < 3) {
      ASSERT_FALSE(Viewer->PageImageRendered()) << Turn;
    }
    // The screen never shows the page left: only this sheet has its marker here.
    const TScreenShot S = Shot();
    EXPECT_EQ(MarkerPixel(*Viewer, S, Turn - 1), White) << Turn;
  }
  ASSERT_TRUE(PumpUntilRendered(*Viewer));
  EXPECT_EQ(Viewer->PageIndex(), 3);
  EXPECT_EQ(Viewer->PageImageRenders(), Renders + 3)
      << "each page's render began once; the third page was rendered once";
  EXPECT_TRUE(PumpUntil([this] { return !Viewer->Document().IsPageLoaded(1); }))
      << "not beside the page shown: closed once the window is idle";
  const TScreenShot S = Shot();
  EXPECT_TRUE(IsBlackPixel(MarkerPixel(*Viewer, S, 3))) << ColourText(MarkerPixel(*Viewer, S, 3));
  EXPECT_EQ(DifferencesFromOneCall(*Viewer, S), 0);
}

const char* const BothDrawings[] = {QUOLSA_HEAVY_DRAWING, QUOLSA_STAMPED_DRAWING};

// On the stamped sheet the engine draws the whole drawing in one step of its progressive render:
// the viewer's parts keep the window answering anyway.
TEST_F(ViewerProgress, ACloseRequestAndAClickAreHandledWhileAStampedSheetRenders) {
  MakeViewer(800, 600);
  Viewer->LoadFromFile(QUOLSA_STAMPED_DRAWING);
  ASSERT_TRUE(PumpUntilRendered(*Viewer));
  int CloseRequests = 0;
  Frame->Bind(wxEVT_CLOSE_WINDOW, [&](wxCloseEvent& Event) {
    ++CloseRequests;
    Event.Veto(); // the test goes on with the window
  });
  int Clicks = 0;
  Viewer->Bind(wxEVT_LEFT_DOWN, [&](wxMouseEvent& Event) {
    ++Clicks;
    Event.Skip();
  });
  ASSERT_TRUE(Viewer->GotoNextPage());
  Viewer->Update();
  ASSERT_FALSE(Viewer->PageImageRendered());
  const wxPoint Centre = Viewer->ClientToScreen(wxPoint(400, 300));
  ASSERT_TRUE(SendCloseRequest(Centre.x, Centre.y));
  EXPECT_TRUE(HandledWhileRendering(*Viewer, [&] { return CloseRequests == 1; }))
      << "the close request waited for the render";

  Viewer->SetRotation(pr180);
  Viewer->Update();
  ASSERT_FALSE(Viewer->PageImageRendered());
  SendPointerMove(Centre.x, Centre.y);
  SendButton(1, true);
  SendButton(1, false);
  EXPECT_TRUE(HandledWhileRendering(*Viewer, [&] { return Clicks == 1; }))
      << "the click waited for the render";
  ASSERT_TRUE(PumpUntilRendered(*Viewer));
  EXPECT_EQ(DifferencesFromOneCall(*Viewer, Shot()), 0);
}

// Every change of what the page looks like ends on exactly the picture one render call draws, on
// the plain and on the stamped drawing.
TEST_F(ViewerProgress, EveryChangeEndsOnThePictureOfOneRenderCall) {
  struct TAction {
    const char* What;
    std::function<void()> Do;
  } Actions[] = {
      {"page turn", [this] { Viewer->GotoNextPage(); }},
      {"zoom",
       [this] {
         Viewer->SetScaleMode(smZoom);
         Viewer->SetZoomPercentage(45);
       }},
      {"fit width", [this] { Viewer->SetScaleMode(smFitWidth); }},
      {"rotation", [this] { Viewer->SetRotation(pr90Clockwise); }},
      {"resize", [this] { Frame->SetClientSize(640, 520); }},
  };
  for (const char* File : BothDrawings) {
    MakeViewer(800, 600);
    Viewer->LoadFromFile(File);
    ASSERT_TRUE(PumpUntilRendered(*Viewer));
    for (const TAction& A : Actions) {
      SCOPED_TRACE(std::string(File) + ": " + A.What);
      A.Do();
      ASSERT_TRUE(PumpUntilRendered(*Viewer));
      EXPECT_TRUE(Viewer->HasPageBitmap());
      EXPECT_EQ(DifferencesFromOneCall(*Viewer, Shot()), 0);
    }
    Frame->Destroy();
    PumpEvents(20);
    Frame = nullptr;
  }
}

// A light page is drawn in the paint that first shows it, in one call. A heavy sheet's first paint
// puts only the paper on the screen, at once, and idle time draws the sheet part by part.
TEST_F(ViewerProgress, ALightPageIsDrawnInItsFirstPaintAHeavySheetByIdleTime) {
  MakeViewer(800, 600);
  Load("drawing.pdf");
  Viewer->Update();
  EXPECT_TRUE(Viewer->ShownPartRendered()) << "light: drawn in the paint";
  for (const char* File : BothDrawings) {
    SCOPED_TRACE(File);
    Viewer->LoadFromFile(File);
    const int Renders = Viewer->PageImageRenders();
    Viewer->Update();
    EXPECT_FALSE(Viewer->ShownPartRendered());
    EXPECT_EQ(Viewer->PageImageRenders(), Renders) << "the paint drew nothing of the sheet";
    EXPECT_EQ(MarkerPixel(*Viewer, Shot(), 0), White) << "the paper, where the sheet is black";
    ASSERT_TRUE(PumpUntilRendered(*Viewer));
    const TScreenShot S = Shot();
    EXPECT_TRUE(IsBlackPixel(MarkerPixel(*Viewer, S, 0))) << ColourText(MarkerPixel(*Viewer, S, 0));
    EXPECT_EQ(DifferencesFromOneCall(*Viewer, S), 0);
  }
}

TEST_F(ViewerProgress, ThePageTextIsLoadedWhileIdleOnceThePageIsComplete) {
  MakeViewer(800, 600);
  Viewer->LoadFromFile(QUOLSA_HEAVY_DRAWING);
  ASSERT_TRUE(PumpUntilRendered(*Viewer));
  ASSERT_TRUE(Viewer->GotoNextPage());
  Viewer->Update();
  ASSERT_FALSE(Viewer->PageImageRendered());
  EXPECT_FALSE(Viewer->CurrentPage()->TextLoaded()) << "not before the page is complete";
  ASSERT_TRUE(PumpUntilRendered(*Viewer));
  // No pointer moves over the viewer: idle time alone loads it.
  EXPECT_TRUE(PumpUntil([this] { return Viewer->CurrentPage()->TextLoaded(); }, 10000));
}

TEST_F(ViewerProgress, TheNextPageIsMadeReadyWhileIdleAndShownAtOnce) {
  for (const char* File : BothDrawings) {
    SCOPED_TRACE(File);
    MakeViewer(800, 600);
    Viewer->LoadFromFile(File);
    ASSERT_TRUE(PumpUntilRendered(*Viewer));
    ASSERT_TRUE(PumpUntil([this] { return Viewer->PageMadeReady(1); }, 60000));
    EXPECT_FALSE(Viewer->Document().IsPageLoaded(2)) << "only the pages beside the one shown";

    const int Renders = Viewer->PageImageRenders();
    ASSERT_TRUE(Viewer->GotoNextPage());
    EXPECT_TRUE(Viewer->PageImageRendered()) << "the finished picture, before any paint";
    const TScreenShot S = Shot();
    EXPECT_EQ(Viewer->PageImageRenders(), Renders + 1) << "the image made ahead, no new render";
    EXPECT_TRUE(IsBlackPixel(MarkerPixel(*Viewer, S, 1))) << ColourText(MarkerPixel(*Viewer, S, 1));
    EXPECT_EQ(DifferencesFromOneCall(*Viewer, S), 0);
    // The page left stays ready beside it; then the page after it is made.
    EXPECT_TRUE(Viewer->PageMadeReady(0));
    EXPECT_TRUE(PumpUntil([this] { return Viewer->PageMadeReady(2); }, 60000));
    EXPECT_TRUE(Viewer->CurrentPage()->TextLoaded());
    ASSERT_TRUE(Viewer->GotoPrevPage());
    EXPECT_TRUE(Viewer->PageImageRendered()) << "back: the page left, at once";
    EXPECT_TRUE(PumpUntil([this] { return !Viewer->Document().IsPageLoaded(2); }))
        << "no longer beside the page shown";

    Frame->Destroy();
    PumpEvents(20);
    Frame = nullptr;
  }
}

// What was made ahead is for one layout, look and document: any change lets go of it all, and the
// page beside the one shown is made again for the new one: a turn to it shows the new picture.
TEST_F(ViewerProgress, AnyChangeOfLayoutOptionsOrDocumentDropsWhatWasMadeAhead) {
  struct TChange {
    const char* What;
    std::function<void()> Do;
  } Changes[] = {
      {"zoom", [this] { Viewer->SetScaleMode(smFitWidth); }},
      {"rotation", [this] { Viewer->SetRotation(pr180); }},
      {"size",
       [this] {
         Frame->SetClientSize(700, 600);
         PumpUntil([this] { return Viewer->GetSize() == wxSize(700, 600); });
       }},
      {"page colour", [this] { Viewer->SetPageColor(0xEEFFFF); }},
      {"options", [this] { Viewer->SetDrawOptions({proAnnotations}); }},
      {"document", [this] { Viewer->LoadFromFile(QUOLSA_HEAVY_DRAWING); }},
  };
  MakeViewer(800, 600);
  Viewer->LoadFromFile(QUOLSA_HEAVY_DRAWING);
  for (const TChange& C : Changes) {
    SCOPED_TRACE(C.What);
    ASSERT_TRUE(PumpUntilRendered(*Viewer));
    ASSERT_TRUE(PumpUntil([this] { return Viewer->PageMadeReady(1); }, 60000));
    C.Do();
    EXPECT_FALSE(Viewer->PageMadeReady(1));
    ASSERT_TRUE(PumpUntilRendered(*Viewer));
    ASSERT_TRUE(PumpUntil([this] { return Viewer->PageMadeReady(1); }, 60000));
    ASSERT_TRUE(Viewer->GotoNextPage());
    EXPECT_TRUE(Viewer->PageImageRendered());
    EXPECT_EQ(DifferencesFromOneCall(*Viewer, Shot()), 0);
    ASSERT_TRUE(Viewer->GotoPrevPage());
  }
}

// Closing a heavy page takes tens of milliseconds: the pages let go of are closed once the window
// is idle, and however fast the user turns, no more than two wait beside the page shown.
TEST_F(ViewerProgress, PagesLeftAreClosedOnceIdleAndNoMoreThanTwoWait) {
  MakeViewer(800, 600);
  Viewer->LoadFromFile(Fixture("drawing.pdf"));
  ASSERT_TRUE(PumpUntilRendered(*Viewer));
  const auto LoadedBesides = [this](int Shown) {
    std::vector<int> Loaded;
    for (int I = 0; I < Viewer->PageCount(); ++I)
      if (I != Shown && Viewer->Document().IsPageLoaded(I))
        Loaded.push_back(I);
    return Loaded;
  };
  Viewer->SetPageIndex(2);
  EXPECT_EQ(LoadedBesides(2), std::vector<int>{0}) << "page 0 waits to be closed";
  Viewer->SetPageIndex(4);
  Viewer->SetPageIndex(6);
  EXPECT_EQ(LoadedBesides(6), (std::vector<int>{2, 4})) << "the longest waiting went first";
  ASSERT_TRUE(PumpUntilRendered(*Viewer));
  EXPECT_TRUE(PumpUntil([&] {
    const std::vector<int> Loaded = LoadedBesides(6);
    return std::all_of(Loaded.begin(), Loaded.end(), [](int I) { return I == 5 || I == 7; });
  })) << "only the pages beside the one shown, made ahead";
}

} // namespace
