// Waiting until the display has drawn everything it was asked to: the X server on Linux (and under
// Wine, through the system's own flush), for timings that end with the picture on the screen.
#pragma once

#include <memory>

class TDisplayFlush {
public:
  TDisplayFlush();
  ~TDisplayFlush();
  TDisplayFlush(const TDisplayFlush&) = delete;
  TDisplayFlush& operator=(const TDisplayFlush&) = delete;

  void operator()();

private:
  struct TConnection;
  std::unique_ptr<TConnection> FConnection;
};
