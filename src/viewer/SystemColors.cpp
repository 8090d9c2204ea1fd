#include "viewer/SystemColors.h"

#include <wx/settings.h>

TColor ColorToRGB(TColor Color) {
  if ((Color & 0x80000000u) == 0)
    return Color;
  // The desktop's colour indices are the toolkit's system colour numbers.
  const TColor Index = Color & 0xFF;
  if (Index >= wxSYS_COLOUR_MAX)
    return 0;
  const wxColour C = wxSystemSettings::GetColour(static_cast<wxSystemColour>(Index));
  return TColor{C.Red()} | TColor{C.Green()} << 8 | TColor{C.Blue()} << 16;
}
