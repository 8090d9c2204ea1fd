/*
 * Counts one window's paints through a global event filter, registered while the counter lives;
 * every event goes on unchanged through Event_Skip.
 */
#include "PaintCount.h"

#include <wx/event.h>
#include <wx/window.h>

TPaintCount::TPaintCount(const wxWindow* Window, int& Count) : FWindow(Window), FCount(Count) {
  wxEvtHandler::AddFilter(this);
}

TPaintCount::~TPaintCount() {
  wxEvtHandler::RemoveFilter(this);
}

int TPaintCount::FilterEvent(wxEvent& Event) {
  if (Event.GetEventType() == wxEVT_PAINT &&
      Event.GetEventObject() == static_cast<const wxObject*>(FWindow))
    ++FCount;
  return Event_Skip;
}
