/*
 * Runs an incremental find over a document's pages. A request either moves within the current
 * page's matches at once or starts a scan that wraps around the document, and Step reads and
 * matches one page at a time, first for the scan and then for the full count. Page texts are kept
 * in FTexts for the whole document and matches in FMatches for the current query only. Restart
 * clears the matches and the position but keeps the texts. Advance passes over pages already
 * matched at no cost, so a request over pages already read needs no Step.
 */
#include "viewer/DocumentSearch.h"

#include "engine/PdfDocument.h"
#include "engine/PdfPage.h"

#include <algorithm>
#include <exception>

std::u16string ReadPageTextForFind(TPdfDocument& Document, int PageIndex) {
  if (!Document.Active() || PageIndex < 0 || PageIndex >= Document.PageCount())
    return {};
  // Taken before Pages loads the page, so the guard closes only a page this call opened, and it
  // also closes the page when reading throws.
  const bool WasLoaded = Document.IsPageLoaded(PageIndex);
  TPdfPage* Page = nullptr;
  try {
    Page = Document.Pages(PageIndex);
    struct TCloseAfter {
      TPdfPage* Page;
      bool Close;
      ~TCloseAfter() {
        if (Close)
          Page->Close();
      }
    } CloseAfter{Page, !WasLoaded};
    const int Count = Page->GetCharCount();
    std::u16string Text = Page->ReadText(0, Count);
    // Reading index by index keeps every offset in Text equal to a character index of the page.
    if (int(Text.size()) != Count) { // characters beyond 16 bits: one unit each, by index
      Text.clear();
      for (int I = 0; I < Count; ++I)
        Text.push_back(Page->ReadChar(I));
    }
    return Text;
  } catch (const std::exception&) {
    return {}; // a damaged page holds nothing to find
  }
}

void TDocumentSearch::SetDocument(int PageCount, TPageTextReader ReadPageText) {
  FPageCount = std::max(PageCount, 0);
  FReadPageText = std::move(ReadPageText);
  FTexts.assign(std::size_t(FPageCount), std::nullopt);
  FPagesRead = 0;
  Restart();
}

void TDocumentSearch::SetQuery(std::u16string_view Query) {
  if (Query == FQuery)
    return;
  FQuery = Query;
  FFolded = FindQuery(Query);
  Restart();
}

void TDocumentSearch::Restart() {
  FMatches.assign(std::size_t(FPageCount), std::nullopt);
  FCounting = false;
  FCountFrom = 0;
  FScan.reset();
  FCurrent.reset();
  FArrival.reset();
}

void TDocumentSearch::FindNext(int ShownPage) {
  Request(ShownPage, true);
}

void TDocumentSearch::FindPrev(int ShownPage) {
  Request(ShownPage, false);
}

void TDocumentSearch::Request(int ShownPage, bool Forward) {
  // An empty folded query makes no request and starts no counting.
  if (FFolded.empty())
    return;
  FCounting = true;
  FArrival.reset();
  // While the shown page holds the current match, the neighbouring index is tried within its
  // matches. Past either end, the scan starts on the next page in that direction: going forward
  // past the last of 3 matches on page 4 scans from page 5.
  if (FCurrent && FCurrent->Page == ShownPage) {
    const int Count = int(PageMatches(ShownPage).size());
    const int Match = FCurrent->Match + (Forward ? 1 : -1);
    if (Match >= 0 && Match < Count) {
      FCurrent->Match = Match;
      FArrival = FCurrent;
      FScan.reset();
      return;
    }
    FScan = TScan{Forward, ShownPage + (Forward ? 1 : -1), 0};
  } else {
    FScan = TScan{Forward, ShownPage, 0};
  }
  Advance();
}

int TDocumentSearch::ScanPage() const {
  const int Offset = FScan->First + (FScan->Forward ? FScan->Scanned : -FScan->Scanned);
  // Adding FPageCount after the remainder wraps negative offsets: with 10 pages, First 0 scanned
  // back by 1 gives -1, which becomes 9. With 0 pages, Advance ends the scan before this is
  // reached.
  return ((Offset % FPageCount) + FPageCount) % FPageCount;
}

void TDocumentSearch::Advance() {
  while (FScan) {
    if (FScan->Scanned >= FPageCount) { // nothing anywhere
      FScan.reset();
      FCurrent.reset();
      return;
    }
    const int Page = ScanPage();
    if (!FMatches[Page] && FTexts[Page])
      MatchPage(Page); // read before: matching alone takes no time worth a step
    // An unread page stops the scan here; the next Step reads it and then calls Advance again.
    if (!FMatches[Page])
      return;
    const int Count = int(FMatches[Page]->size());
    if (Count > 0) {
      FCurrent = TFindPosition{Page, FScan->Forward ? 0 : Count - 1};
      FArrival = FCurrent;
      FScan.reset();
      return;
    }
    ++FScan->Scanned;
  }
}

void TDocumentSearch::MatchPage(int Page) {
  if (!FTexts[Page]) {
    FTexts[Page] = FReadPageText ? FReadPageText(Page) : std::u16string();
    // FPagesRead counts only first reads; matching again after a new query reuses the stored text.
    ++FPagesRead;
  }
  FMatches[Page] = FindTextMatches(FoldForFind(*FTexts[Page]), FFolded);
}

bool TDocumentSearch::Step() {
  Advance();
  if (FScan) {
    MatchPage(ScanPage());
    Advance();
  } else if (FCounting) {
    // FCountFrom only moves forward and skips pages the scans already matched, so each page is
    // matched at most once per query.
    while (FCountFrom < FPageCount && FMatches[FCountFrom])
      ++FCountFrom;
    if (FCountFrom < FPageCount)
      MatchPage(FCountFrom);
  }
  return Busy();
}

bool TDocumentSearch::StepUntil(std::chrono::steady_clock::time_point Deadline) {
  while (Step())
    if (std::chrono::steady_clock::now() >= Deadline)
      return true;
  return false;
}

bool TDocumentSearch::Busy() const {
  return FScan.has_value() || (FCounting && !Counted());
}

const std::vector<TTextMatch>& TDocumentSearch::PageMatches(int Page) const {
  // Pages out of range or not yet matched get a shared empty vector, so a caller can keep the
  // returned reference.
  static const std::vector<TTextMatch> None;
  if (Page < 0 || Page >= int(FMatches.size()) || !FMatches[Page])
    return None;
  return *FMatches[Page];
}

bool TDocumentSearch::Counted() const {
  for (const auto& Matches : FMatches)
    if (!Matches)
      return false;
  return true;
}

int TDocumentSearch::MatchCount() const {
  int Count = 0;
  for (const auto& Matches : FMatches)
    Count += Matches ? int(Matches->size()) : 0;
  return Count;
}

bool TDocumentSearch::NotFound() const {
  return FCounting && Counted() && MatchCount() == 0;
}

std::string TDocumentSearch::StatusText() const {
  if (!FCounting)
    return {};
  if (!Counted())
    return "…";
  if (MatchCount() == 0)
    return "見つかりません";
  if (!FCurrent)
    return {};
  // Every earlier page has its matches set because Counted held. With 2 and 3 matches on pages 0
  // and 1, match 1 on page 2 is number 2 + 2 + 3 = 7.
  int Ordinal = FCurrent->Match + 1;
  for (int Page = 0; Page < FCurrent->Page; ++Page)
    Ordinal += int(FMatches[Page]->size());
  return std::to_string(Ordinal) + " / " + std::to_string(MatchCount());
}
