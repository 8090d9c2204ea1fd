/*
 * Every function answers false, because the tests cannot switch input methods on this platform.
 */
#include "InputMethodState.h"

bool TestsCanSwitchInputMethods() {
  return false;
}

bool SwitchOnInputMethod(wxWindow*) {
  return false;
}

bool InputMethodIsOn(wxWindow*) {
  return false;
}
