/*
 * Reaches a text box's input method through the IME context of its native window.
 * SwitchOnInputMethod opens it and then reads it back, so it reports true only if the status
 * really changed.
 */
#include "InputMethodState.h"

#include <wx/window.h>

#include <windows.h>

#include <imm.h> // after windows.h, whose types it uses

namespace {

// An Open of 1 or 0 sets the open status and returns true, and a negative Open reads it. A window
// without a context gives false either way.
bool SetOrGet(wxWindow* Box, int Open) {
  const HWND Window = static_cast<HWND>(Box->GetHandle());
  const HIMC Context = ::ImmGetContext(Window);
  if (!Context)
    return false;
  bool Result = true;
  if (Open >= 0)
    ::ImmSetOpenStatus(Context, Open ? TRUE : FALSE);
  else
    Result = ::ImmGetOpenStatus(Context);
  ::ImmReleaseContext(Window, Context);
  return Result;
}

} // namespace

bool TestsCanSwitchInputMethods() {
  return true;
}

bool SwitchOnInputMethod(wxWindow* Box) {
  return SetOrGet(Box, 1) && InputMethodIsOn(Box);
}

bool InputMethodIsOn(wxWindow* Box) {
  return SetOrGet(Box, -1);
}
