// Page images made ahead of a page turn while the window is idle: the pages beside the one shown,
// each with at most one image, for the layout they were made for.
#pragma once

#include "viewer/PageImage.h"

#include <memory>
#include <vector>

class TPagesAhead {
public:
  // The image made for page Index, if it is drawn as How on Paper; it leaves the store.
  std::unique_ptr<TPageImage> Take(int Index, const TPageDrawing& How, TColor Paper);
  // Stores Image as page Index's.
  void Keep(int Index, std::unique_ptr<TPageImage> Image);
  // The image stored for page Index, or null.
  TPageImage* Find(int Index) const;
  // The stored image of Page, or null.
  TPageImage* FindPage(const TPdfPage& Page) const;
  // Page Index cannot be made ahead (too large to cache, or the engine cannot load it).
  void MarkUnmade(int Index) { FUnmade.push_back(Index); }
  bool Unmade(int Index) const;
  // The text of page Index was asked for.
  void MarkTextAsked(int Index) { FTextAsked.push_back(Index); }
  bool TextAsked(int Index) const;
  // Lets go of all that is stored for page Index.
  void Forget(int Index);
  // Lets go of what is not of Shown or a page beside it; the pages whose images went.
  std::vector<int> KeepOnlyAround(int Shown);
  // Lets go of everything; the pages whose images went.
  std::vector<int> Clear();
  int Count() const { return static_cast<int>(FEntries.size()); }

private:
  struct TEntry {
    int Index;
    std::unique_ptr<TPageImage> Image;
  };
  std::vector<TEntry> FEntries;
  std::vector<int> FUnmade;
  std::vector<int> FTextAsked;
};
