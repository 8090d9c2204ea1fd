// What the viewer paints, read back from the screen: the page, the background around it, border,
// shadow and page colour, system colours, the cached page image and what drops it, and pages too
// large to cache.
#include "ViewerTestSupport.h"

#include "platform/ProcessResources.h"
#include "viewer/SystemColors.h"

#include <wx/dc.h>
#include <wx/settings.h>

namespace {

using ViewerPaint = TViewerTest;

constexpr std::uint32_t Gray = 0x808080;
constexpr std::uint32_t Red = 0xFF0000; // screen pixels are 0xRRGGBB
constexpr std::uint32_t Blue = 0x0000FF;
constexpr TColor RedColor = 0x0000FF; // colours are 0x00BBGGRR
constexpr TColor BlueColor = 0xFF0000;

// The one-page fixture fitted to the height of a 300 x 300 control: the page covers x 50..249,
// the black square pixels 70..129 x 40..99.
void ShowFittedTestPage(TViewerTest& T, TPdfControl* Viewer) {
  Viewer->LoadFromFile(Fixture("one-page.pdf"));
  Viewer->SetScaleMode(smFitHeight);
  (void)T;
}

TEST_F(ViewerPaint, PageSquareAndBackgroundBands) {
  MakeViewer(300, 300);
  ShowFittedTestPage(*this, Viewer);
  const TScreenShot S = Shot();
  EXPECT_EQ(S.At(49, 150), Gray) << ColourText(S.At(49, 150));
  EXPECT_EQ(S.At(250, 150), Gray) << ColourText(S.At(250, 150));
  EXPECT_TRUE(IsWhitePixel(S.At(50, 150))) << ColourText(S.At(50, 150));
  EXPECT_TRUE(IsWhitePixel(S.At(249, 299))) << ColourText(S.At(249, 299));
  EXPECT_TRUE(IsBlackPixel(S.At(71, 41))) << ColourText(S.At(71, 41));
  EXPECT_TRUE(IsBlackPixel(S.At(128, 98))) << ColourText(S.At(128, 98));
  EXPECT_TRUE(IsWhitePixel(S.At(131, 70))) << ColourText(S.At(131, 70));
}

TEST_F(ViewerPaint, BorderAndShadow) {
  MakeViewer(300, 300);
  ShowFittedTestPage(*this, Viewer);
  Viewer->SetPageBorderColor(RedColor);
  Viewer->SetPageShadowColor(BlueColor);
  Viewer->SetPageShadowSize(4);
  Viewer->SetPageShadowPadding(44);
  Viewer->SetRotation(pr180); // lays out again: the page makes room for its shadow
  Viewer->SetRotation(prNormal);
  ASSERT_EQ(Viewer->GetPageRect(), (TRect{74, 24, 226, 276}));
  const TScreenShot S = Shot();
  for (const auto& [X, Y] : {std::pair{74, 24}, {225, 100}, {100, 275}, {74, 275}})
    EXPECT_EQ(S.At(X, Y), Red) << X << "," << Y << " " << ColourText(S.At(X, Y));
  EXPECT_TRUE(IsWhitePixel(S.At(75, 25))) << ColourText(S.At(75, 25));
  // Strips of 4 pixels right of and below the page, starting 4 pixels in.
  for (const auto& [X, Y] : {std::pair{226, 28}, {229, 279}, {78, 276}, {200, 279}})
    EXPECT_EQ(S.At(X, Y), Blue) << X << "," << Y << " " << ColourText(S.At(X, Y));
  for (const auto& [X, Y] : {std::pair{226, 27}, {77, 276}, {230, 150}, {150, 280}})
    EXPECT_EQ(S.At(X, Y), Gray) << X << "," << Y << " " << ColourText(S.At(X, Y));
}

TEST_F(ViewerPaint, PageColourIsThePaperAndDefaultTakesTheControlsColour) {
  MakeViewer(300, 300);
  ShowFittedTestPage(*this, Viewer);
  Viewer->SetPageColor(RedColor);
  TScreenShot S = Shot();
  EXPECT_EQ(S.At(200, 200), Red) << ColourText(S.At(200, 200));
  EXPECT_TRUE(IsBlackPixel(S.At(100, 70))) << ColourText(S.At(100, 70));
  Viewer->SetPageColor(clDefault);
  S = Shot();
  EXPECT_EQ(S.At(200, 200), Gray) << ColourText(S.At(200, 200));
  const int Renders = Viewer->PageImageRenders();
  Viewer->SetColor(0x00FF00);
  S = Shot();
  EXPECT_EQ(S.At(200, 200), 0x00FF00u) << "the page is drawn again on the new colour";
  EXPECT_EQ(S.At(10, 10), 0x00FF00u);
  EXPECT_EQ(Viewer->PageImageRenders(), Renders + 1);
}

// The desktop's colour of a system colour index, as a screen pixel.
std::uint32_t DesktopColour(wxSystemColour Index) {
  const wxColour C = wxSystemSettings::GetColour(Index);
  return std::uint32_t{C.Red()} << 16 | std::uint32_t{C.Green()} << 8 | C.Blue();
}

TEST_F(ViewerPaint, SystemColoursPaintTheDesktopsColours) {
  MakeViewer(300, 300);
  ShowFittedTestPage(*this, Viewer);
  Viewer->SetColor(clBtnFace);
  Viewer->SetPageColor(clHighlight);
  Viewer->SetPageBorderColor(clWindow);
  Viewer->SetPageShadowColor(clHighlight);
  Viewer->SetRotation(pr180); // lays out again, with room for the shadow
  Viewer->SetRotation(prNormal);
  ASSERT_EQ(Viewer->GetPageRect(), (TRect{74, 24, 226, 276}));
  const std::uint32_t Face = DesktopColour(wxSYS_COLOUR_BTNFACE);
  const std::uint32_t Highlight = DesktopColour(wxSYS_COLOUR_HIGHLIGHT);
  const std::uint32_t Window = DesktopColour(wxSYS_COLOUR_WINDOW);
  // The desktop's colours must tell the places apart, and differ from the index read as a colour.
  ASSERT_NE(Face, Highlight);
  ASSERT_NE(Window, Highlight);
  for (const std::uint32_t C : {Face, Highlight, Window})
    ASSERT_GT(C & 0xFFFF, 0x40u) << ColourText(C);
  const TScreenShot S = Shot();
  const struct {
    const char* What;
    int X, Y;
    std::uint32_t Want;
  } Places[] = {
      {"background", 20, 150, Face},         {"paper", 200, 200, Highlight},
      {"border", 74, 150, Window},           {"shadow", 228, 150, Highlight},
      {"beside the shadow", 232, 150, Face},
  };
  for (const auto& P : Places)
    EXPECT_EQ(S.At(P.X, P.Y), P.Want) << P.What << " " << ColourText(S.At(P.X, P.Y));

  // Without a page the background takes the desktop's colour as well.
  Viewer->Close();
  EXPECT_EQ(Shot().At(150, 150), Face);
}

// A host's OnPaint handler draws on the finished picture and reads it back: with a selection shown
// the picture is put together off the screen, just for the area being painted, and the handler's
// canvas is that picture.
TEST_F(ViewerPaint, OnPaintDrawsIntoTheFinishedPicture) {
  MakeViewer(400, 300);
  Load("text.pdf");
  const TPoint Space = CharCentre(5); // between "Hello" and "World"
  const wxRect Area(0, 0, Space.X + 40, Space.Y + 40);
  struct TSeen {
    wxSize Canvas;
    wxRect Painted;
    std::uint32_t Pixel = 0;
  };
  std::vector<TSeen> Seen;
  Viewer->SetOnPaint([&](TPdfControl& V) {
    wxDC& Canvas = *V.Canvas();
    TSeen S{Canvas.GetSize(), V.GetUpdateClientRect()};
    wxColour C;
    if (Canvas.GetPixel(Space.X, Space.Y, &C))
      S.Pixel = std::uint32_t{C.Red()} << 16 | std::uint32_t{C.Green()} << 8 | C.Blue();
    Seen.push_back(S);
    Canvas.SetPen(*wxTRANSPARENT_PEN);
    Canvas.SetBrush(*wxRED_BRUSH);
    Canvas.DrawRectangle(10, 10, 20, 20);
  });
  for (const bool Selected : {false, true}) {
    if (Selected)
      Viewer->SelectAll();
    Settle();
    Seen.clear();
    Viewer->RefreshRect(Area, false);
    const TScreenShot S = Shot();
    EXPECT_EQ(S.At(20, 20), Red) << Selected << " " << ColourText(S.At(20, 20));
    if (!Selected)
      continue;
    ASSERT_EQ(Seen.size(), 1u);
    EXPECT_EQ(Seen[0].Painted, Area);
    EXPECT_EQ(Seen[0].Canvas, Area.GetSize()) << "the canvas is the picture of the painted area";
    EXPECT_EQ(Seen[0].Pixel, S.At(Space.X, Space.Y))
        << ColourText(Seen[0].Pixel) << " " << ColourText(S.At(Space.X, Space.Y));
    EXPECT_FALSE(IsWhitePixel(Seen[0].Pixel)) << "the selection is in the picture";
  }
}

TEST_F(ViewerPaint, CachedImageServesScrollingAndRepaints) {
  MakeViewer(300, 200);
  Load("one-page.pdf");
  Viewer->SetScaleMode(smZoom); // 267 x 400 in a 300 x 200 view
  Settle();
  ASSERT_TRUE(Viewer->HasPageBitmap());
  EXPECT_EQ(Viewer->PageBitmapRect(), (TRect{0, 0, 267, 400}));
  const int Renders = Viewer->PageImageRenders();
  const TScreenShot Before = Shot();
  // A scroll step is painted at once, before ScrollContent returns: at least the strip it
  // uncovered (the toolkit may ask for more), from the cached image.
  std::vector<wxRect> Painted;
  Viewer->SetOnPaint([&](TPdfControl& V) { Painted.push_back(V.GetUpdateClientRect()); });
  Viewer->ScrollContent(0, 10, false);
  ASSERT_EQ(Painted.size(), 1u) << "painted before ScrollContent returned";
  EXPECT_TRUE(Painted[0].Contains(wxRect(0, 190, Viewer->GetClientSize().x, 10)))
      << Painted[0].x << "," << Painted[0].y << " " << Painted[0].width << "x" << Painted[0].height;
  Viewer->SetOnPaint(nullptr);
  for (int I = 0; I < 4; ++I)
    Viewer->ScrollContent(0, 10, false);
  Viewer->Refresh();
  const TScreenShot After = Shot();
  EXPECT_EQ(Viewer->PageImageRenders(), Renders);
  // The content moved up by 50 pixels.
  const int X = Viewer->GetPageRect().Left + 80;
  for (int Y = 0; Y < 140; Y += 7)
    EXPECT_EQ(After.At(X, Y), Before.At(X, Y + 50)) << Y;
}

TEST_F(ViewerPaint, WhatDropsTheCachedImage) {
  MakeViewer(300, 200);
  Load("three-pages.pdf");
  struct TCause {
    const char* What;
    std::function<void(TPdfControl&)> Change;
    bool Renders;
  } Causes[] = {
      {"page change", [](TPdfControl& V) { V.GotoNextPage(); }, true},
      {"zoom", [](TPdfControl& V) { V.SetZoomPercentage(V.ZoomPercentage() + 10); }, true},
      {"scale mode", [](TPdfControl& V) { V.SetScaleMode(smFitWidth); }, true},
      {"rotation", [](TPdfControl& V) { V.SetRotation(pr90Clockwise); }, true},
      {"page colour", [](TPdfControl& V) { V.SetPageColor(0xEEEEEE); }, true},
      {"draw options", [](TPdfControl& V) { V.SetDrawOptions({proAnnotations}); }, true},
      {"border colour", [](TPdfControl& V) { V.SetPageBorderColor(RedColor); }, true},
      {"shadow colour", [](TPdfControl& V) { V.SetPageShadowColor(BlueColor); }, true},
      {"shadow size", [](TPdfControl& V) { V.SetPageShadowSize(6); }, true},
      {"shadow padding", [](TPdfControl& V) { V.SetPageShadowPadding(20); }, true},
      {"control colour, page colour of its own", [](TPdfControl& V) { V.SetColor(0x202020); },
       false},
      {"repaint", [](TPdfControl& V) { V.Refresh(); }, false},
      {"unchanged zoom", [](TPdfControl& V) { V.SetZoomPercentage(V.ZoomPercentage()); }, false},
      {"highlight", [](TPdfControl& V) { V.HightlightText("x", false, false); }, false},
      {"clearing the highlight", [](TPdfControl& V) { V.ClearHighlightText(); }, false},
  };
  for (const TCause& C : Causes) {
    Settle();
    const int Before = Viewer->PageImageRenders();
    C.Change(*Viewer);
    Settle();
    EXPECT_EQ(Viewer->PageImageRenders(), Before + (C.Renders ? 1 : 0)) << C.What;
  }
}

TEST_F(ViewerPaint, UnbufferedDrawingRendersEveryPaintAndHoldsNoImage) {
  MakeViewer(300, 300);
  ShowFittedTestPage(*this, Viewer);
  Viewer->SetBufferedPageDraw(false);
  Viewer->Refresh();
  Settle();
  EXPECT_FALSE(Viewer->HasPageBitmap());
  const int Renders = Viewer->PageImageRenders();
  Viewer->Refresh();
  const TScreenShot S = Shot();
  EXPECT_GT(Viewer->PageImageRenders(), Renders);
  EXPECT_TRUE(IsBlackPixel(S.At(100, 70))) << ColourText(S.At(100, 70));
  EXPECT_TRUE(IsWhitePixel(S.At(200, 200))) << ColourText(S.At(200, 200));
}

// At high zoom only the part of the page on screen is drawn, straight from the engine: the pixels
// are right and the memory stays that of the window, not that of the page.
TEST_F(ViewerPaint, HighZoomShowsTheVisiblePartWithoutAPageSizedImage) {
  MakeViewer(400, 300);
  Load("one-page.pdf");
  Viewer->SetScaleMode(smZoom);
  for (const int Zoom : {1000, 5000, 10000}) {
    const auto MemoryBefore = static_cast<long>(platform::ResidentBytes());
    Viewer->SetZoomPercentage(Zoom);
    Settle();
    EXPECT_FALSE(Viewer->HasPageBitmap()) << Zoom;
    // The square's top-left corner, page point (20, 260), lies at these page pixels.
    const double Scale = 96.0 / 72 * Zoom / 100;
    const int CornerX = static_cast<int>(20 * Scale);
    const int CornerY = static_cast<int>((300 - 260) * Scale);
    Viewer->ScrollContentTo(CornerX - 100, CornerY - 100, false);
    const TScreenShot S = Shot();
    const TRect Page = Viewer->GetPageRect();
    const int X = Page.Left + CornerX;
    const int Y = Page.Top + CornerY;
    ASSERT_EQ(X, 100) << Zoom;
    ASSERT_EQ(Y, 100) << Zoom;
    EXPECT_TRUE(IsWhitePixel(S.At(X - 3, Y + 20))) << Zoom << ColourText(S.At(X - 3, Y + 20));
    EXPECT_TRUE(IsBlackPixel(S.At(X + 3, Y + 20))) << Zoom << ColourText(S.At(X + 3, Y + 20));
    EXPECT_TRUE(IsWhitePixel(S.At(X + 20, Y - 3))) << Zoom << ColourText(S.At(X + 20, Y - 3));
    EXPECT_TRUE(IsBlackPixel(S.At(X + 250, Y + 150))) << Zoom;
    EXPECT_LT(static_cast<long>(platform::ResidentBytes()) - MemoryBefore, 64L << 20)
        << Zoom << ": the whole page would take "
        << (static_cast<long long>(Page.Right - Page.Left) * (Page.Bottom - Page.Top) * 4 >> 20)
        << " MB";
  }
}

TEST_F(ViewerPaint, LargeImageUnderTheThresholdIsCached) {
  MakeViewer(400, 300);
  Load("one-page.pdf");
  Viewer->SetScaleMode(smZoom);
  Viewer->SetZoomPercentage(500); // 1333 x 2000: over the control, under 4096 x 2160
  Settle();
  EXPECT_TRUE(Viewer->HasPageBitmap());
  Viewer->SetZoomPercentage(600); // 1600 x 2400: 3.84 million pixels, still cached
  Settle();
  EXPECT_TRUE(Viewer->HasPageBitmap());
  Viewer->SetZoomPercentage(900); // 2400 x 3600: 8.64 million, just under the threshold
  Settle();
  EXPECT_TRUE(Viewer->HasPageBitmap());
  Viewer->SetZoomPercentage(1000); // 2667 x 4000: over
  Settle();
  EXPECT_FALSE(Viewer->HasPageBitmap());
}

} // namespace
