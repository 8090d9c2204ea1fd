// The paints of one window, counted as the toolkit hands them to it. A benchmark counts paints this
// way rather than through the viewer's own paint event: a host's paint handler makes the viewer
// compose its picture for the host's canvas, which the program itself never asks for.
#pragma once

#include <wx/eventfilter.h>

class wxWindow;

class TPaintCount : public wxEventFilter {
public:
  // Adds one to Count at each paint of Window, while this lives.
  TPaintCount(const wxWindow* Window, int& Count);
  ~TPaintCount() override;
  TPaintCount(const TPaintCount&) = delete;
  TPaintCount& operator=(const TPaintCount&) = delete;

  int FilterEvent(wxEvent& Event) override;

private:
  const wxWindow* FWindow;
  int& FCount;
};
