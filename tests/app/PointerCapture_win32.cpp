#include "PointerCapture.h"

#include <wx/window.h>

#include <windows.h>

// Through the system, as a menu or another window takes it: the toolkit's own capture would keep
// the window that held the pointer on its stack and tell it nothing.
void CapturePointerIn(wxWindow* Other) {
  ::SetCapture(static_cast<HWND>(Other->GetHandle()));
}

void ReleasePointerFrom(wxWindow*) {
  ::ReleaseCapture();
}

bool ThumbDragsRunTheirOwnLoop() {
  return true;
}

bool RunningUnderWine() {
  return ::GetProcAddress(::GetModuleHandleW(L"ntdll"), "wine_get_version") != nullptr;
}
