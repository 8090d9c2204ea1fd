// Finding a query across the pages of a document without a window: where the search stands, the
// next and previous match with wrapping, and the count of all matches. The pages are read in
// small steps the caller runs in its idle time; each page's text is read once per document.
#pragma once

#include "viewer/TextMatch.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TPdfDocument;

// A page's text for finding, one character per character index of the engine; empty when the
// engine cannot read the page. A page that held no engine page before is closed again.
std::u16string ReadPageTextForFind(TPdfDocument& Document, int PageIndex);

// A match of the search: a page and the index of one of its matches.
struct TFindPosition {
  int Page = 0;
  int Match = 0;
  friend bool operator==(const TFindPosition&, const TFindPosition&) = default;
};

class TDocumentSearch {
public:
  // Reads the text of a page, counted from 0.
  using TPageTextReader = std::function<std::u16string(int PageIndex)>;

  // A new document: the page texts, the matches and the position are forgotten; the query stays.
  void SetDocument(int PageCount, TPageTextReader ReadPageText);
  // A new query stops the search for the old one; the page texts read stay. The same query
  // changes nothing.
  void SetQuery(std::u16string_view Query);
  const std::u16string& Query() const { return FQuery; }

  // Asks for the next (previous) match from the page shown: the one after (before) the current
  // match when that lies on the shown page, else the first (last) match on the shown page or the
  // pages after (before) it, wrapping around the document. Answered at once when the pages on the
  // way are read, else by the steps. The first request for a query also starts counting.
  void FindNext(int ShownPage);
  void FindPrev(int ShownPage);

  // One piece of work: one page read and matched, for the request first, then for the count.
  // Whether work is left.
  bool Step();
  // Steps until Deadline has passed (one step at least) or nothing is left; whether work is left.
  bool StepUntil(std::chrono::steady_clock::time_point Deadline);
  bool Busy() const;

  // The match a request reached, handed out once for the caller to show.
  std::optional<TFindPosition> TakeArrival() { return std::exchange(FArrival, std::nullopt); }
  std::optional<TFindPosition> Current() const { return FCurrent; }
  // The matches of a page for the query; empty until the page is matched.
  const std::vector<TTextMatch>& PageMatches(int Page) const;
  // Every page is matched; MatchCount is then the document's count.
  bool Counted() const;
  int MatchCount() const;
  // The query was looked for and matches nowhere in the document.
  bool NotFound() const;
  // What the find field shows: the current match among all ("3 / 17") once they are counted,
  // "…" while they are not, "見つかりません" when nothing matches, else nothing.
  std::string StatusText() const;
  // Page texts read since the document was set.
  int PagesRead() const { return FPagesRead; }

private:
  // A scan for a page with matches: every page from First on in the direction, around the
  // document's end, Scanned of them done.
  struct TScan {
    bool Forward = true;
    int First = 0;
    int Scanned = 0;
  };

  // Forgets the matches and the position.
  void Restart();
  void Request(int ShownPage, bool Forward);
  // Moves the scan over pages already matched; ends it at a page with matches or after all.
  void Advance();
  int ScanPage() const;
  void MatchPage(int Page);

  std::u16string FQuery;
  std::u16string FFolded; // FQuery as matching uses it
  int FPageCount = 0;
  TPageTextReader FReadPageText;
  std::vector<std::optional<std::u16string>> FTexts;
  std::vector<std::optional<std::vector<TTextMatch>>> FMatches;
  int FPagesRead = 0;
  bool FCounting = false;
  int FCountFrom = 0; // the pages before it are matched
  std::optional<TScan> FScan;
  std::optional<TFindPosition> FCurrent;
  std::optional<TFindPosition> FArrival;
};
