// The input method (the editor that composes Japanese text from key strokes) of a text box.
#pragma once

namespace platform {

// Switches the input method of the native text box off, as a box that takes only digits or
// names in plain letters wants when it gets the focus. The user can switch it on again.
// Where the desktop owns the input method (Linux), nothing is changed.
void SwitchOffInputMethod(void* NativeWindow);

} // namespace platform
