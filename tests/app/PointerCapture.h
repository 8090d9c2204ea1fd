// The pointer taken away from a window as the system takes it (a menu or another window capturing
// it), for window tests on both systems.
#pragma once

class wxWindow;

// Other takes the pointer, then gives it up again.
void CapturePointerIn(wxWindow* Other);
void ReleasePointerFrom(wxWindow* Other);

// Whether a drag of a scroll bar's thumb runs a loop of the system's own until the button is
// released (Windows), so a test cannot handle events between the moves of its drag.
bool ThumbDragsRunTheirOwnLoop();

// Whether the tests run under Wine, for the few checks whose outcome there is not yet what Windows
// shows (each says why where it asks).
bool RunningUnderWine();
