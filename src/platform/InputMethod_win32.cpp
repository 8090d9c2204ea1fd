#include "platform/InputMethod.h"

#include <windows.h>

#include <imm.h> // after windows.h, whose types it uses

namespace platform {

void SwitchOffInputMethod(void* NativeWindow) {
  const HWND Window = static_cast<HWND>(NativeWindow);
  if (const HIMC Context = ::ImmGetContext(Window)) {
    ::ImmSetOpenStatus(Context, FALSE);
    ::ImmReleaseContext(Window, Context);
  }
}

} // namespace platform
