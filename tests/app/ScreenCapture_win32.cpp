/*
 * Captures a screen rectangle by copying the screen into a 32-bit top-down DIB section, and finds
 * the origin of the topmost visible system pop-up menu by enumerating the top-level windows. The
 * capture releases every GDI object it creates before it can throw.
 */
#include "ScreenCapture.h"

#include <windows.h>

#include <stdexcept>

TScreenShot CaptureScreen(int Left, int Top, int Width, int Height) {
  TScreenShot Shot;
  Shot.Left = Left;
  Shot.Top = Top;
  Shot.Width = Width;
  Shot.Height = Height;
  ::GdiFlush();
  const HDC Screen = ::GetDC(nullptr);
  const HDC Memory = ::CreateCompatibleDC(Screen);
  BITMAPINFO Info{};
  Info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  Info.bmiHeader.biWidth = Width;
  // A negative height makes row 0 the top one, so the bits go into Pixels in row order unchanged.
  Info.bmiHeader.biHeight = -Height; // top-down
  Info.bmiHeader.biPlanes = 1;
  Info.bmiHeader.biBitCount = 32;
  Info.bmiHeader.biCompression = BI_RGB;
  void* Bits = nullptr;
  const HBITMAP Bitmap = ::CreateDIBSection(Memory, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0);
  bool Copied = false;
  if (Bitmap && Bits) {
    const HGDIOBJ Old = ::SelectObject(Memory, Bitmap);
    // CAPTUREBLT takes layered windows into the copy as well, so windows drawn above others are
    // captured as shown.
    Copied = ::BitBlt(Memory, 0, 0, Width, Height, Screen, Left, Top, SRCCOPY | CAPTUREBLT);
    ::GdiFlush();
    if (Copied) {
      const auto* P = static_cast<const std::uint32_t*>(Bits);
      Shot.Pixels.assign(P, P + static_cast<std::size_t>(Width) * Height);
      for (std::uint32_t& Pixel : Shot.Pixels)
        Pixel &= 0xFFFFFF; // bytes blue, green, red: 0xRRGGBB read as a number
    }
    ::SelectObject(Memory, Old);
    ::DeleteObject(Bitmap);
  }
  ::DeleteDC(Memory);
  ::ReleaseDC(nullptr, Screen);
  if (!Copied)
    throw std::runtime_error("the screen could not be read");
  return Shot;
}

namespace {

BOOL CALLBACK FindPopup(HWND Window, LPARAM Found) {
  wchar_t Class[64] = {};
  ::GetClassNameW(Window, Class, 64);
  // "#32768" is the class of the system's pop-up menus.
  if (::IsWindowVisible(Window) && std::wstring(Class) == L"#32768") {
    RECT R;
    ::GetWindowRect(Window, &R);
    *reinterpret_cast<TScreenPoint*>(Found) = {R.left, R.top};
    // Returning FALSE stops the enumeration at the first match, which is the topmost one.
    return FALSE;
  }
  return TRUE;
}

} // namespace

TScreenPoint ShownPopupOrigin() {
  TScreenPoint Result;
  // Top-level windows come topmost first.
  ::EnumWindows(FindPopup, reinterpret_cast<LPARAM>(&Result));
  return Result;
}
