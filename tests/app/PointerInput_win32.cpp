#include "PointerInput.h"

#include "UnixCommand.h"

#include <windows.h>

#include <cstdio>
#include <stdexcept>
#include <string>

// Under Wine the windows are X windows: the input goes through the X server's test extension, by
// xdotool, as on Linux.
namespace {

void Xdotool(const std::string& Arguments) {
  if (RunUnixCommand("xdotool " + Arguments) != 0)
    throw std::runtime_error("xdotool " + Arguments + " failed (is xdotool installed?)");
}

std::string KeyName(unsigned long KeySym) {
  char Text[16];
  std::snprintf(Text, sizeof Text, "0x%lx", KeySym);
  return Text;
}

} // namespace

void SendButton(unsigned Button, bool Down) {
  Xdotool((Down ? "mousedown " : "mouseup ") + std::to_string(Button));
}

void SendWheelNotch(bool TowardUser) {
  Xdotool(TowardUser ? "click 5" : "click 4");
}

void SendKey(unsigned long KeySym, bool Down) {
  Xdotool((Down ? "keydown " : "keyup ") + KeyName(KeySym));
}

void SendPointerMove(int ScreenX, int ScreenY) {
  Xdotool("mousemove " + std::to_string(ScreenX) + " " + std::to_string(ScreenY));
}

bool SendCloseRequest(int ScreenX, int ScreenY) {
  const HWND At = WindowFromPoint({ScreenX, ScreenY});
  const HWND TopLevel = At ? GetAncestor(At, GA_ROOT) : nullptr;
  if (!TopLevel)
    return false;
  // The close command of the window's system menu, as the window manager sends it.
  return PostMessageW(TopLevel, WM_SYSCOMMAND, SC_CLOSE, 0) != 0;
}
