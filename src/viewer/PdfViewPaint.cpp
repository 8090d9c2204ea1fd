// The viewer's paint routine: the background, the page image as far as it is rendered (or, without
// buffering, straight from the engine), the overlays, border and shadow, and the host's own
// drawing.
#include "viewer/PdfViewCtrl.h"

#include "engine/PdfSurface.h"
#include "platform/ScreenPixels.h"
#include "viewer/ClientRect.h"
#include "viewer/DevicePaintTarget.h"
#include "viewer/OffscreenSurface.h"
#include "viewer/PageImage.h"
#include "viewer/PagePainting.h"
#include "viewer/SurfaceCanvas.h"
#include "viewer/SystemColors.h"

#include <wx/dcclient.h>

namespace {

TRect ClientRectOf(const wxRect& R) {
  return {R.GetLeft(), R.GetTop(), R.GetRight() + 1, R.GetBottom() + 1};
}

} // namespace

void TPdfControl::HandlePaint(wxPaintEvent&) {
  wxPaintDC DC(this);
  const wxSize Size = GetSize();
  const TRect Clip = ClientRectOf(GetUpdateClientRect());
  TPdfPage* Page = ShownPage();
  const TColor Background = ColorToRGB(FColor);
  if (!Page) {
    DropPageImage();
    TDevicePaintTarget Target(DC, Clip);
    Target.FillRect({0, 0, Size.x, Size.y}, Background);
    PaintBorderShadow(Target);
    RaisePaint(DC);
    return;
  }
  UpdatePageImage(*Page);
  const auto Layers = FPageImage ? FPageImage->LayersIn(Clip, FDrawX, FDrawY)
                                 : std::vector<TPageImage::TPaintLayer>{};
  // A picture of several rectangles is put together off the screen, and reaches it in one piece.
  const bool Layered = Layers.size() > 1;
  if (!FBufferedPageDraw || Layered || FSelection.Active() || !FHighlightTextRects.empty() ||
      !FFormOutputSelectedRects.empty()) {
    if (IsEmptyRect(Clip))
      return;
    TOffscreenSurface Surface(Clip);
    FillBackgroundBands(Surface, Size.x, Size.y, GetPageRect(), Background);
    PaintPageImage(Surface, &Surface, *Page, Layers);
    if (FSelection.Active())
      PaintSelection(Surface, *Page);
    PaintFormSelection(Surface, *Page);
    PaintHighlights(Surface, *Page);
    PaintBorderShadow(Surface);
    if (FOnPaint) {
      // The host draws into the picture before it reaches the screen.
      TSurfaceCanvas Canvas(Surface);
      RaisePaint(Canvas.DC());
    }
    const TPdfSurface& Pixels = Surface.Surface();
    platform::DrawPixels(DC.GetHandle(), Pixels.Pixels(), Pixels.Stride(), 0, 0, Pixels.Width(),
                         Pixels.Height(), Clip.Left, Clip.Top);
  } else {
    TDevicePaintTarget Target(DC, Clip);
    FillBackgroundBands(Target, Size.x, Size.y, GetPageRect(), Background);
    PaintPageImage(Target, nullptr, *Page, Layers);
    PaintBorderShadow(Target);
    RaisePaint(DC);
  }
  if (FPageImage)
    RefreshRenderedParts(Clip);
}

// The page image of the layout shown. A light page's part on screen is rendered at once, in one
// call of the engine; a heavy page's by idle time, part by part, the paper showing until then.
void TPdfControl::UpdatePageImage(TPdfPage& Page) {
  if (!FBufferedPageDraw || FDrawWidth <= 0 || FDrawHeight <= 0)
    return;
  PreparePageImage(Page);
  FPageImage->SetView(ShownPagePart());
  if (!FPageImage->ViewComplete() && FPageImage->Light())
    StepPageImage(true);
}

// Without buffering every paint renders the page anew, in one piece.
void TPdfControl::PaintPageImage(TPaintTarget& Target, TOffscreenSurface* Surface, TPdfPage& Page,
                                 const std::vector<TPageImage::TPaintLayer>& Layers) {
  if (!FBufferedPageDraw && Surface) {
    DropPageImage();
    FRenderedPageIndex = -1;
    RenderPageImage(*Surface, FDrawX, FDrawY, Page);
    return;
  }
  if (FPageImage && FDrawWidth > 0 && FDrawHeight > 0)
    FPageImage->Paint(Target, FDrawX, FDrawY, Layers);
}

// The page colour is the paper the page is drawn on.
void TPdfControl::RenderPageImage(TOffscreenSurface& Target, int X, int Y, TPdfPage& Page) {
  ++FPageImageRenders;
  Target.FillRect({X, Y, X + FDrawWidth, Y + FDrawHeight}, EffectivePageColor());
  const TRect Area = Target.ClipBox();
  // The engine draws only what falls inside the target, however large the page is.
  Page.DrawOnPaper(Target.Surface(), X - Area.Left, Y - Area.Top, FDrawWidth, FDrawHeight,
                   FRotation, FDrawOptions);
}

void TPdfControl::PaintSelection(TOffscreenSurface& Target, TPdfPage& Page) {
  const TShownPage OnScreen{&Page, FDrawX, FDrawY, FDrawWidth, FDrawHeight, FRotation};
  BlendRects(Target, FSelection.SelectionClientRects(OnScreen), SelectionColor);
}

void TPdfControl::PaintFormSelection(TOffscreenSurface& Target, TPdfPage& Page) {
  BlendRects(Target, MapPageRectsToClient(Page, FFormOutputSelectedRects), SelectionColor);
}

void TPdfControl::PaintHighlights(TOffscreenSurface& Target, TPdfPage& Page) {
  BlendRects(Target, MapPageRectsToClient(Page, FHighlightTextRects), HighlightColor);
}

void TPdfControl::PaintBorderShadow(TPaintTarget& Target) {
  ::PaintBorderShadow(Target, GetPageRect(), ColorToRGB(FPageBorderColor),
                      ColorToRGB(FPageShadowColor), FPageShadowSize);
}

void TPdfControl::RaisePaint(wxDC& DC) {
  if (!FOnPaint)
    return;
  FCanvas = &DC;
  try {
    FOnPaint(*this);
  } catch (...) {
    FCanvas = nullptr;
    throw;
  }
  FCanvas = nullptr;
}
