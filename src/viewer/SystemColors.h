// System colours: TColor values that name one of the desktop's colours instead of holding red,
// green and blue, resolved to the desktop's colour of the moment before anything is drawn.
#pragma once

#include "viewer/PdfControlTypes.h"

// A system colour has the top bit set and the colour's index in the low byte; the program's own
// constants set the whole top byte.
constexpr TColor clSystemColor = 0xFF000000;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clHighlight = clSystemColor | 13;

// The colour as plain red, green and blue (0x00BBGGRR): a system colour becomes the desktop's
// colour of that index (black for an index the desktop does not know); any other value, clNone
// and clDefault among them, stays as it is.
TColor ColorToRGB(TColor Color);
