/*
 * Captures a screen rectangle from the X root window, and finds the origin of the topmost shown
 * override-redirect window, such as a pop-up menu. Each call opens and closes a display connection
 * of its own.
 */
#include "ScreenCapture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdexcept>

TScreenShot CaptureScreen(int Left, int Top, int Width, int Height) {
  Display* D = XOpenDisplay(nullptr);
  if (!D)
    throw std::runtime_error("no X display");
  XSync(D, False);
  TScreenShot Shot;
  Shot.Left = Left;
  Shot.Top = Top;
  Shot.Width = Width;
  Shot.Height = Height;
  XImage* Image = XGetImage(D, DefaultRootWindow(D), Left, Top, static_cast<unsigned>(Width),
                            static_cast<unsigned>(Height), AllPlanes, ZPixmap);
  if (Image) {
    Shot.Pixels.reserve(static_cast<std::size_t>(Width) * Height);
    for (int Y = 0; Y < Height; ++Y)
      for (int X = 0; X < Width; ++X)
        Shot.Pixels.push_back(static_cast<std::uint32_t>(XGetPixel(Image, X, Y)) & 0xFFFFFF);
    XDestroyImage(Image);
  }
  XCloseDisplay(D);
  // A failed XGetImage leaves no pixels and ends in an exception rather than an empty shot.
  if (Shot.Pixels.empty())
    throw std::runtime_error("the screen could not be read");
  return Shot;
}

TScreenPoint ShownPopupOrigin() {
  Display* D = XOpenDisplay(nullptr);
  if (!D)
    throw std::runtime_error("no X display");
  TScreenPoint Result;
  Window Root = DefaultRootWindow(D), Parent = 0, *Children = nullptr;
  unsigned Count = 0;
  if (XQueryTree(D, Root, &Root, &Parent, &Children, &Count)) {
    // Children come bottom to top: the last shown pop-up is the topmost one.
    for (unsigned I = 0; I < Count; ++I) {
      XWindowAttributes A;
      if (XGetWindowAttributes(D, Children[I], &A) && A.map_state == IsViewable &&
          A.override_redirect)
        Result = {A.x, A.y};
    }
    XFree(Children);
  }
  XCloseDisplay(D);
  return Result;
}
