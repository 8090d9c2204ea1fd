#include "platform/InputMethod.h"

namespace platform {

// Leaves the input method unchanged, because the desktop owns it here.
void SwitchOffInputMethod(void*) {}

} // namespace platform
