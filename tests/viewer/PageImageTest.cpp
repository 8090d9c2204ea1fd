// The page image built in steps, against the real engine: the finished image is the picture of one
// render call, also of a page whose drawing is one form XObject, the part on screen comes first, a
// page that renders within one step is rendered by that step, the form layer's changes render only
// their part, and pieces follow the view.
#include "viewer/PageImage.h"

#include "engine/PdfEngineCore.h"
#include "platform/ExecutablePath.h"
#include "viewer/ClientRect.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace {

using TClock = TPageImage::TClock;

constexpr TColor Paper = 0xDDEEFF; // 0x00BBGGRR

// The engine beside the test executable, set before any document exists.
struct TTestEngine {
  TTestEngine() { SetEngineDirectory(platform::ExecutableDirectory() + "/PDFium/x64"); }
};

class PageImage : public ::testing::Test, private TTestEngine {
protected:
  TPdfPage* Open(const std::string& Path, int Index = 0) {
    Document.LoadFromFile(Path);
    return Document.Pages(Index);
  }
  TPdfDocument Document;
};

std::string Fixture(const char* Name) {
  return std::string(QUOLSA_TEST_DATA) + "/" + Name;
}

// The page drawn on paper in one call, at the image's size.
TOffscreenSurface OneCall(TPdfPage& Page, const TPageDrawing& How) {
  TOffscreenSurface S({0, 0, How.Width, How.Height}, Paper);
  Page.DrawOnPaper(S.Surface(), 0, 0, How.Width, How.Height, How.Rotation, How.Options);
  return S;
}

// What the image paints over the area R of the page, drawn with the page's corner at (0, 0).
TOffscreenSurface Painted(const TPageImage& Image, const TRect& R) {
  TOffscreenSurface S(R);
  Image.Paint(S, 0, 0);
  return S;
}

// Pixels of A and B over their common area that differ.
long Differences(const TOffscreenSurface& A, const TOffscreenSurface& B, const TRect& R) {
  long Count = 0;
  for (int Y = R.Top; Y < R.Bottom; ++Y)
    for (int X = R.Left; X < R.Right; ++X)
      Count += A.PixelAt(X, Y) != B.PixelAt(X, Y);
  return Count;
}

// Steps as the window's idle time would, until the image is complete; the number of steps.
int StepToEnd(TPageImage& Image) {
  int Steps = 0;
  while (!Image.Complete() && Steps < 100000) {
    Image.Step(TClock::now() + std::chrono::milliseconds(25), false);
    ++Steps;
  }
  return Steps;
}

TEST_F(PageImage, TheFinishedImageIsThePictureOfOneRenderCall) {
  struct TCase {
    const char* What;
    const char* File;
    TPageDrawing How;
    TRect View;
  } Cases[] = {
      {"all on screen", QUOLSA_HEAVY_DRAWING, {800, 565, prNormal, {}}, {0, 0, 800, 565}},
      {"part on screen first",
       QUOLSA_HEAVY_DRAWING,
       {1200, 848, prNormal, {}},
       {200, 100, 700, 400}},
      {"turned, part on screen",
       QUOLSA_HEAVY_DRAWING,
       {565, 800, pr90Clockwise, {}},
       {0, 300, 565, 800}},
      {"zoomed, part on screen",
       QUOLSA_HEAVY_DRAWING,
       {1430, 1010, prNormal, {}},
       {0, 0, 785, 585}},
      {"stamped, all on screen",
       QUOLSA_STAMPED_DRAWING,
       {800, 565, prNormal, {}},
       {0, 0, 800, 565}},
      {"stamped, half turn", QUOLSA_STAMPED_DRAWING, {1000, 706, pr180, {}}, {0, 0, 500, 400}},
      {"stamped, turned back",
       QUOLSA_STAMPED_DRAWING,
       {565, 800, pr90CounterClockwide, {}},
       {100, 100, 400, 500}},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.What);
    TPdfPage* Page = Open(C.File, 1);
    TPageImage Image(*Page, C.How, Paper, true, {});
    Image.SetView(C.View);
    EXPECT_GT(StepToEnd(Image), 1) << "the heavy drawing takes more than one step";
    const TRect All{0, 0, C.How.Width, C.How.Height};
    EXPECT_EQ(Differences(Painted(Image, All), OneCall(*Page, C.How), All), 0);
    if (ContainsRect(C.View, All)) {
      EXPECT_EQ(Image.Renders(), 1) << "the whole image serves the view and is never broken off";
    }
  }
}

TEST_F(PageImage, ThePartOnScreenIsCompleteFirstAndFollowsTheView) {
  TPdfPage* Page = Open(QUOLSA_STAMPED_DRAWING);
  const TPageDrawing How{1200, 848, prNormal, {}};
  const TOffscreenSurface Reference = OneCall(*Page, How);
  TPageImage Image(*Page, How, Paper, true, {});
  for (const TRect& View : {TRect{0, 0, 400, 300}, TRect{700, 500, 1100, 800}}) {
    SCOPED_TRACE(View.Left);
    Image.SetView(View);
    while (!Image.ViewComplete())
      Image.Step(TClock::now() + std::chrono::milliseconds(25), false);
    EXPECT_FALSE(Image.Complete()) << "the rest of the image comes later";
    EXPECT_EQ(Differences(Painted(Image, View), Reference, View), 0);
    EXPECT_EQ(Painted(Image, {1190, 840, 1200, 848}).PixelAt(1195, 845), ColorToPixel(Paper))
        << "the corner far from both views is not rendered yet";
  }
  StepToEnd(Image);
  const TRect All{0, 0, How.Width, How.Height};
  EXPECT_EQ(Differences(Painted(Image, All), Reference, All), 0);
}

TEST_F(PageImage, APageRenderedWithinOneStepIsRenderedByThatStep) {
  TPdfPage* Page = Open(Fixture("one-page.pdf"));
  TPageImage Image(*Page, {400, 600, prNormal, {}}, Paper, true, {});
  Image.SetView({0, 0, 100, 100});
  Image.Step(TClock::now() + std::chrono::seconds(10), true);
  EXPECT_TRUE(Image.Complete());
  EXPECT_EQ(Image.Renders(), 1) << "no piece of the view besides the whole image";
}

// A page of few objects all told costs each call about the same whatever the part's size: the part
// on screen is drawn by one call, the rest by one call for each strip around it, and what they cost
// is not learnt for the heavy pages.
TEST_F(PageImage, ALightPageIsDrawnInOneCallPerArea) {
  TPdfPage* Page = Open(Fixture("drawing.pdf"));
  const TPageDrawing How{1200, 848, prNormal, {}};
  TPageImage Image(*Page, How, Paper, true, {});
  const TRect View{300, 200, 900, 600};
  Image.SetView(View);
  Image.Step(TClock::now(), true); // one part
  EXPECT_TRUE(Image.ViewComplete());
  EXPECT_FALSE(Image.Complete());
  const TOffscreenSurface Reference = OneCall(*Page, How);
  EXPECT_EQ(Differences(Painted(Image, View), Reference, View), 0);
  int Steps = 0;
  while (!Image.Complete() && Steps < 100) {
    Image.Step(TClock::now(), false);
    ++Steps;
  }
  EXPECT_LE(Steps, 4) << "the four strips around the view";
  const TRect All{0, 0, How.Width, How.Height};
  EXPECT_EQ(Differences(Painted(Image, All), Reference, All), 0);
  EXPECT_EQ(Image.Cost().Recorded(), 0);
}

// Each part is one call of the engine sized to a fraction of a step: the stamped sheet, whose whole
// drawing the engine would draw in one step of its own, is drawn in many parts, none the whole.
TEST_F(PageImage, AStampedSheetIsDrawnInParts) {
  TPdfPage* Page = Open(QUOLSA_STAMPED_DRAWING, 2);
  const TPageDrawing How{1600, 1131, prNormal, {}};
  TPageImage Image(*Page, How, Paper, true, {});
  Image.SetView({0, 0, 1600, 1131});
  int Steps = 0;
  while (!Image.Complete()) {
    Image.Step(TClock::now(), false); // one part each
    ++Steps;
  }
  EXPECT_GT(Steps, 8) << "the sheet is drawn in parts";
  const TTileCost& Cost = Image.Cost();
  EXPECT_LT(Cost.NextSide(TPageImage::PartBudget), 1600) << "parts never grow to the whole sheet";
  const TRect All{0, 0, How.Width, How.Height};
  EXPECT_EQ(Differences(Painted(Image, All), OneCall(*Page, How), All), 0);
}

TEST_F(PageImage, NothingRenderedShowsThePaper) {
  TPdfPage* Page = Open(QUOLSA_HEAVY_DRAWING);
  for (const bool Cached : {true, false}) {
    TPageImage Image(*Page, {2000, 1413, prNormal, {}}, Paper, Cached, {});
    Image.SetView({100, 100, 500, 400});
    const TOffscreenSurface S = Painted(Image, {0, 0, 600, 500});
    for (const auto& [X, Y] : {std::pair{0, 0}, {300, 250}, {599, 499}})
      EXPECT_EQ(S.PixelAt(X, Y), ColorToPixel(Paper)) << Cached << " " << X << "," << Y;
  }
}

TEST_F(PageImage, WithoutCacheOnlyTheViewIsRenderedAndNewPartsOnly) {
  TPdfPage* Page = Open(QUOLSA_HEAVY_DRAWING);
  const TPageDrawing How{4000, 2825, prNormal, {}};
  TPageImage Image(*Page, How, Paper, false, {});
  EXPECT_FALSE(Image.Cached());
  Image.SetView({1000, 1000, 1400, 1300});
  StepToEnd(Image);
  EXPECT_EQ(Image.Renders(), 1);
  EXPECT_EQ(BoundingRect(Image.TakeFinished()), (TRect{1000, 1000, 1400, 1300}));
  // A scroll step down: only the strip it uncovers is rendered.
  Image.SetView({1000, 1050, 1400, 1350});
  EXPECT_FALSE(Image.ViewComplete());
  StepToEnd(Image);
  EXPECT_EQ(Image.Renders(), 2);
  EXPECT_EQ(BoundingRect(Image.TakeFinished()), (TRect{1000, 1300, 1400, 1350}));
  // Far away: the old pieces are let go, and the new part shows the paper until rendered.
  Image.SetView({3000, 2000, 3400, 2300});
  EXPECT_EQ(Painted(Image, {3000, 2000, 3400, 2300}).PixelAt(3200, 2200), ColorToPixel(Paper));
  StepToEnd(Image);
  EXPECT_EQ(Image.Renders(), 3);
  const TRect View{3000, 2000, 3400, 2300};
  TOffscreenSurface Reference(View, Paper);
  Page->DrawOnPaper(Reference.Surface(), -View.Left, -View.Top, How.Width, How.Height, prNormal,
                    {});
  EXPECT_EQ(Differences(Painted(Image, View), Reference, View), 0);
}

// Closing the page ends the engine's progressive render under way, which starts over; a page drawn
// in parts has no render under way between two calls and goes on where it stopped.
TEST_F(PageImage, AClosedPageIsRenderedOnToTheSamePicture) {
  struct TCase {
    const char* File;
    int Renders;
  } Cases[] = {{QUOLSA_HEAVY_DRAWING, 2}, {QUOLSA_STAMPED_DRAWING, 1}};
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.File);
    TPdfPage* Page = Open(C.File);
    const TPageDrawing How{800, 565, prNormal, {}};
    TPageImage Image(*Page, How, Paper, true, {});
    Image.SetView({0, 0, 800, 565});
    // The paper is laid first: steps until the drawing has begun.
    while (Image.Renders() == 0)
      Image.Step(TClock::now(), false);
    ASSERT_FALSE(Image.Complete());
    Page->Close();
    StepToEnd(Image);
    EXPECT_EQ(Image.Renders(), C.Renders);
    const TRect All{0, 0, How.Width, How.Height};
    EXPECT_EQ(Differences(Painted(Image, All), OneCall(*Page, How), All), 0);
  }
}

// The text field of form-fields.pdf's second page, drawn at 400 x 600: typing into it changes that
// part of the image alone.
TEST_F(PageImage, FormChangesRenderOnlyThePartTheyName) {
  const TPageDrawing How{400, 600, prNormal, {}};
  std::vector<TRect> Changed;
  TPageImage* Shown = nullptr;
  Document.SetOnFormInvalidate([&](TPdfDocument*, TPdfPage* Page, const TPdfRect& R) {
    const TRect Device =
        NormalizedRect(Page->PageToDevice(0, 0, How.Width, How.Height, R, prNormal));
    Changed.push_back({Device.Left - 1, Device.Top - 1, Device.Right + 1, Device.Bottom + 1});
    if (Shown)
      Shown->Invalidate(Changed.back());
  });
  TPdfPage* Page = Open(Fixture("form-fields.pdf"), 1);
  TPageImage Image(*Page, How, Paper, true, {});
  Shown = &Image;
  Image.SetView({0, 0, 400, 600});
  StepToEnd(Image);
  const TRect All{0, 0, 400, 600};
  const TOffscreenSurface Before = Painted(Image, All);
  const int Renders = Image.Renders();

  Page->FormEventLButtonDown({ssLeft}, 100, 215);
  Page->FormEventLButtonUp({}, 100, 215);
  for (const char16_t C : std::u16string(u"WWW"))
    Page->FormEventKeyPress(C, 0);
  ASSERT_FALSE(Changed.empty());
  EXPECT_FALSE(Image.ViewComplete());
  EXPECT_EQ(Differences(Before, Painted(Image, All), All), 0)
      << "the picture stays until the changed part is rendered";
  StepToEnd(Image);
  const TOffscreenSurface After = Painted(Image, All);
  EXPECT_GT(Image.Renders(), Renders);
  const TRect ChangedArea = BoundingRect(Changed);
  EXPECT_GT(Differences(Before, After, ChangedArea), 50) << "the typed text shows";
  EXPECT_EQ(Differences(Before, After, All), Differences(Before, After, ChangedArea))
      << "nothing changed outside";
  Shown = nullptr;
}

} // namespace
