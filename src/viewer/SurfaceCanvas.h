// A toolkit drawing context over the off-screen picture of one paint, for the host's own drawing:
// the picture's pixels go into a bitmap the context draws on, in client coordinates, and come back
// into the picture when the canvas goes.
#pragma once

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

class TOffscreenSurface;

class TSurfaceCanvas {
public:
  explicit TSurfaceCanvas(TOffscreenSurface& Surface);
  ~TSurfaceCanvas();
  TSurfaceCanvas(const TSurfaceCanvas&) = delete;
  TSurfaceCanvas& operator=(const TSurfaceCanvas&) = delete;

  wxDC& DC() { return FDC; }

private:
  TOffscreenSurface& FSurface;
  wxBitmap FBitmap;
  wxMemoryDC FDC;
};
