#include "PointerCapture.h"

#include <wx/window.h>

// GTK tells the window that held the pointer when another one grabs it.
void CapturePointerIn(wxWindow* Other) {
  Other->CaptureMouse();
}

void ReleasePointerFrom(wxWindow* Other) {
  Other->ReleaseMouse();
}

bool ThumbDragsRunTheirOwnLoop() {
  return false;
}

bool RunningUnderWine() {
  return false;
}
