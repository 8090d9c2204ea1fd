/*
 * Sends fake button, wheel, key and motion input through the X server's test extension, and asks
 * top-level windows to close with a WM_PROTOCOLS client message, all over one shared display
 * connection. Each sender synchronises with the server before it returns, so the input has been
 * processed when the call ends. A wheel notch is a press and a release of one button, and a close
 * request at a screen point first looks up the root's child under that point.
 */
#include "PointerInput.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <stdexcept>

namespace {

// One connection for the test's input, kept open: events sent through it arrive in order.
Display* InputDisplay() {
  // Opened once on first use and never closed; a failed open stays null, so every later call
  // throws again.
  static Display* D = XOpenDisplay(nullptr);
  if (!D)
    throw std::runtime_error("no X display");
  return D;
}

void Flush() {
  // XSync waits until the server has processed every request, not just received it; False keeps
  // the queued events.
  XSync(InputDisplay(), False);
}

} // namespace

void SendButton(unsigned Button, bool Down) {
  XTestFakeButtonEvent(InputDisplay(), Button, Down ? True : False, CurrentTime);
  Flush();
}

void SendWheelNotch(bool TowardUser) {
  const unsigned Button = TowardUser ? 5 : 4; // the X server's wheel buttons
  SendButton(Button, true);
  SendButton(Button, false);
}

void SendKey(unsigned long KeySym, bool Down) {
  Display* D = InputDisplay();
  XTestFakeKeyEvent(D, XKeysymToKeycode(D, KeySym), Down ? True : False, CurrentTime);
  Flush();
}

void SendPointerMove(int ScreenX, int ScreenY) {
  Display* D = InputDisplay();
  XTestFakeMotionEvent(D, DefaultScreen(D), ScreenX, ScreenY, CurrentTime);
  Flush();
}

void SendCloseRequest(unsigned long TopLevel) {
  Display* D = InputDisplay();
  XEvent Event{};
  Event.xclient.type = ClientMessage;
  Event.xclient.window = TopLevel;
  Event.xclient.message_type = XInternAtom(D, "WM_PROTOCOLS", False);
  Event.xclient.format = 32;
  Event.xclient.data.l[0] = static_cast<long>(XInternAtom(D, "WM_DELETE_WINDOW", False));
  Event.xclient.data.l[1] = CurrentTime;
  XSendEvent(D, TopLevel, False, NoEventMask, &Event);
  Flush();
}

bool SendCloseRequest(int ScreenX, int ScreenY) {
  Display* D = InputDisplay();
  const Window Root = DefaultRootWindow(D);
  int X = 0, Y = 0;
  Window TopLevel = 0;
  // Translating from the root to itself reports in TopLevel the root's direct child that holds the
  // point, and zero over bare background.
  if (!XTranslateCoordinates(D, Root, Root, ScreenX, ScreenY, &X, &Y, &TopLevel) || !TopLevel)
    return false;
  SendCloseRequest(TopLevel);
  return true;
}
