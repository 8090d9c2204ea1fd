#include "DisplayFlush.h"

#include <X11/Xlib.h>

// A connection of its own to the X server, whose round trip waits for the server.
struct TDisplayFlush::TConnection {
  Display* Handle = XOpenDisplay(nullptr);
  ~TConnection() {
    if (Handle)
      XCloseDisplay(Handle);
  }
};

TDisplayFlush::TDisplayFlush() : FConnection(std::make_unique<TConnection>()) {}

TDisplayFlush::~TDisplayFlush() = default;

void TDisplayFlush::operator()() {
  if (FConnection->Handle)
    XSync(FConnection->Handle, False);
}
