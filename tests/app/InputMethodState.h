// The input method of a text box as the user switches it, for the tests. On Linux the desktop owns
// the input method and the tests cannot switch it.
#pragma once

class wxWindow;

// Whether the tests can switch input methods here (not where the desktop owns them).
bool TestsCanSwitchInputMethods();
// Switches the box's input method on, as the user does with the key for it; false where the tests
// cannot.
bool SwitchOnInputMethod(wxWindow* Box);
bool InputMethodIsOn(wxWindow* Box);
