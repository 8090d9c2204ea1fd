/*
 * Holds BGRA pixels, either in memory of its own or over the caller's. Negative sizes are clamped
 * to zero, so Fill then does nothing.
 */
#include "engine/PdfSurface.h"

#include <algorithm>
#include <cstring>

TPdfSurface::TPdfSurface(int AWidth, int AHeight, std::uint32_t AFill)
    : TPdfSurface(AWidth, AHeight, TUnfilled{}) {
  Fill(AFill);
}

TPdfSurface::TPdfSurface(int AWidth, int AHeight, TUnfilled)
    : FWidth(std::max(AWidth, 0)), FHeight(std::max(AHeight, 0)), FStride(FWidth * 4),
      FOwnPixels(std::make_unique_for_overwrite<std::uint32_t[]>(
          static_cast<std::size_t>(FWidth) * static_cast<std::size_t>(FHeight))),
      FPixels(reinterpret_cast<std::uint8_t*>(FOwnPixels.get())) {}

TPdfSurface::TPdfSurface(int AWidth, int AHeight, void* APixels, int AStride)
    : FWidth(std::max(AWidth, 0)), FHeight(std::max(AHeight, 0)), FStride(AStride),
      FPixels(static_cast<std::uint8_t*>(APixels)) {}

std::uint32_t TPdfSurface::Pixel(int X, int Y) const {
  std::uint32_t Value;
  // The row offset is computed in ptrdiff_t so a large Y times the stride cannot overflow int.
  std::memcpy(&Value, FPixels + static_cast<std::ptrdiff_t>(Y) * FStride + X * 4, sizeof Value);
  return Value;
}

void TPdfSurface::Fill(std::uint32_t Color) {
  for (int Y = 0; Y < FHeight; ++Y) {
    std::uint8_t* Row = FPixels + static_cast<std::ptrdiff_t>(Y) * FStride;
    for (int X = 0; X < FWidth; ++X)
      std::memcpy(Row + X * 4, &Color, sizeof Color);
  }
}
