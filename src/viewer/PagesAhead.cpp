/*
 * Keeps page images made ahead in a small list of entries keyed by page index, next to two lists
 * of indices: pages that cannot be made ahead and pages whose text was asked for. Take hands an
 * image out only when its layout and paper match the ones asked for. Keep replaces any image
 * already stored for that page. Forget, KeepOnlyAround and Clear let go of entries, and the last
 * two return the indices whose images went.
 */
#include "viewer/PagesAhead.h"

#include <algorithm>
#include <utility>

std::unique_ptr<TPageImage> TPagesAhead::Take(int Index, const TPageDrawing& How, TColor Paper) {
  const auto It = std::find_if(FEntries.begin(), FEntries.end(), [&](const TEntry& E) {
    // An image of the same page made for another size, turn, options or paper does not match: it
    // stays stored and Take returns null.
    return E.Index == Index && E.Image->Drawing() == How && E.Image->Paper() == Paper;
  });
  if (It == FEntries.end())
    return nullptr;
  std::unique_ptr<TPageImage> Image = std::move(It->Image);
  FEntries.erase(It);
  return Image;
}

void TPagesAhead::Keep(int Index, std::unique_ptr<TPageImage> Image) {
  // Any earlier entry for Index is dropped first, destroying its image, so each page holds at most
  // one image.
  std::erase_if(FEntries, [Index](const TEntry& E) { return E.Index == Index; });
  FEntries.push_back({Index, std::move(Image)});
}

TPageImage* TPagesAhead::Find(int Index) const {
  for (const TEntry& E : FEntries)
    if (E.Index == Index)
      return E.Image.get();
  return nullptr;
}

TPageImage* TPagesAhead::FindPage(const TPdfPage& Page) const {
  for (const TEntry& E : FEntries)
    if (&E.Image->Page() == &Page)
      return E.Image.get();
  return nullptr;
}

bool TPagesAhead::Unmade(int Index) const {
  return std::find(FUnmade.begin(), FUnmade.end(), Index) != FUnmade.end();
}

bool TPagesAhead::TextAsked(int Index) const {
  return std::find(FTextAsked.begin(), FTextAsked.end(), Index) != FTextAsked.end();
}

void TPagesAhead::Forget(int Index) {
  std::erase_if(FEntries, [Index](const TEntry& E) { return E.Index == Index; });
  std::erase(FUnmade, Index);
  std::erase(FTextAsked, Index);
}

std::vector<int> TPagesAhead::KeepOnlyAround(int Shown) {
  // Near means Shown - 1 to Shown + 1. For Shown 5, pages 4, 5 and 6 stay; every other index
  // leaves all three lists.
  const auto Far = [Shown](int Index) { return Index < Shown - 1 || Index > Shown + 1; };
  std::vector<int> Gone;
  std::erase_if(FEntries, [&](const TEntry& E) {
    if (!Far(E.Index))
      return false;
    Gone.push_back(E.Index);
    return true;
  });
  std::erase_if(FUnmade, Far);
  std::erase_if(FTextAsked, Far);
  return Gone;
}

std::vector<int> TPagesAhead::Clear() {
  std::vector<int> Gone;
  for (const TEntry& E : FEntries)
    Gone.push_back(E.Index);
  FEntries.clear();
  FUnmade.clear();
  FTextAsked.clear();
  return Gone;
}
