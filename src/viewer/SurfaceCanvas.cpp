/*
 * Copies the off-screen picture into a bitmap for a memory drawing context, then copies the bitmap
 * back when the canvas is destroyed, swapping the blue and red bytes each way.
 */
#include "viewer/SurfaceCanvas.h"

#include "viewer/OffscreenSurface.h"

#include <wx/image.h>

namespace {

// The surface's pixels are the bytes blue, green, red, unused; the image's red, green, blue.
wxImage ImageOf(const TPdfSurface& S) {
  wxImage Image(S.Width(), S.Height(), false);
  unsigned char* To = Image.GetData();
  for (int Y = 0; Y < S.Height(); ++Y) {
    const std::uint8_t* From = S.Pixels() + static_cast<std::ptrdiff_t>(Y) * S.Stride();
    for (int X = 0; X < S.Width(); ++X, From += 4, To += 3) {
      To[0] = From[2];
      To[1] = From[1];
      To[2] = From[0];
    }
  }
  return Image;
}

void CopyInto(TPdfSurface& S, const wxImage& Image) {
  const unsigned char* From = Image.GetData();
  for (int Y = 0; Y < S.Height(); ++Y) {
    std::uint8_t* To = S.Pixels() + static_cast<std::ptrdiff_t>(Y) * S.Stride();
    for (int X = 0; X < S.Width(); ++X, From += 3, To += 4) {
      To[0] = From[2];
      To[1] = From[1];
      To[2] = From[0];
      // The fourth byte, which the picture leaves unused, is set to 0xFF.
      To[3] = 0xFF;
    }
  }
}

} // namespace

TSurfaceCanvas::TSurfaceCanvas(TOffscreenSurface& Surface)
    : FSurface(Surface), FBitmap(ImageOf(Surface.Surface())) {
  FDC.SelectObject(FBitmap);
  const TRect Area = Surface.ClipBox();
  // Client coordinates land on the picture, whose top-left corner is the clip box's corner.
  FDC.SetDeviceOrigin(-Area.Left, -Area.Top);
}

TSurfaceCanvas::~TSurfaceCanvas() {
  FDC.SelectObject(wxNullBitmap);
  const wxImage Image = FBitmap.ConvertToImage();
  TPdfSurface& S = FSurface.Surface();
  // If the conversion fails or the size differs, the picture is left as it was.
  if (Image.IsOk() && Image.GetWidth() == S.Width() && Image.GetHeight() == S.Height())
    CopyInto(S, Image);
}
