/*
 * Reads pixels of a captured screen area by screen coordinates and writes the area as a binary PPM
 * image; pixels are held as 0xRRGGBB.
 */
#include "ScreenCapture.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

std::uint32_t TScreenShot::At(int X, int Y) const {
  X -= Left;
  Y -= Top;
  // Outside the area the value has its top byte set, unlike any captured pixel, so it never equals
  // a colour read from the screen.
  if (X < 0 || Y < 0 || X >= Width || Y >= Height)
    return 0xFF000000;
  return Pixels[static_cast<std::size_t>(Y) * Width + X];
}

void TScreenShot::Save(const std::string& FileName) const {
  std::ofstream Out(FileName, std::ios::binary);
  Out << "P6\n" << Width << " " << Height << "\n255\n";
  for (std::uint32_t P : Pixels) {
    const char RGB[3] = {char(P >> 16 & 0xFF), char(P >> 8 & 0xFF), char(P & 0xFF)};
    Out.write(RGB, 3);
  }
}

std::string ColourText(std::uint32_t Pixel) {
  char Text[16];
  std::snprintf(Text, sizeof Text, "#%06x", Pixel & 0xFFFFFF);
  return Text;
}
