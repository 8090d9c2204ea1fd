// Finding across the pages of find-pages.pdf without a window: next and previous with wrapping,
// the count, the steps that read one page each, a new query, a new document.
#include "EngineTestSupport.h"

#include "engine/PdfUnicode.h"
#include "viewer/DocumentSearch.h"

#include <map>

namespace {

using TPositions = std::vector<TFindPosition>;

std::string Describe(const TPositions& Positions) {
  std::string Result;
  for (const TFindPosition& P : Positions)
    Result += "(" + std::to_string(P.Page) + ", " + std::to_string(P.Match) + ") ";
  return Result;
}

class DocumentSearch : public TEngineTest {
protected:
  void SetUp() override {
    Document.LoadFromFile(TestData("find-pages.pdf"));
    Search.SetDocument(Document.PageCount(), [this](int Page) {
      ++Reads[Page];
      return ReadPageTextForFind(Document, Page);
    });
  }
  // Steps until the request is answered; the page shown follows every match.
  std::optional<TFindPosition> Arrive() {
    std::optional<TFindPosition> Arrival = Search.TakeArrival();
    while (!Arrival && Search.Step())
      Arrival = Search.TakeArrival();
    if (!Arrival)
      Arrival = Search.TakeArrival();
    if (Arrival)
      Shown = Arrival->Page;
    return Arrival;
  }
  // The matches Enter (Forward) or Shift+Enter reach, Times presses one after the other.
  TPositions Press(bool Forward, int Times) {
    TPositions Result;
    for (int I = 0; I < Times; ++I) {
      Forward ? Search.FindNext(Shown) : Search.FindPrev(Shown);
      if (const auto Arrival = Arrive())
        Result.push_back(*Arrival);
    }
    return Result;
  }
  void RunToEnd() {
    while (Search.Step()) {
    }
  }

  TPdfDocument Document;
  TDocumentSearch Search;
  std::map<int, int> Reads; // page: times its text was read
  int Shown = 0;
};

TEST_F(DocumentSearch, NextAndPreviousAcrossThePages) {
  const struct {
    const char* Query;
    int ShownPage;
    bool Forward;
    int Presses;
    TPositions Expected;
  } Cases[] = {
      // Upper, full-width and lower case; two on the third page; around to the first again.
      {"a-203", 0, true, 5, {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 0}}},
      // Backwards from the first page: its match, then around from the end.
      {"A-203", 0, false, 3, {{0, 0}, {2, 1}, {2, 0}}},
      // From a later page on: that page first, the earlier ones after the end.
      {"２０３", 2, true, 3, {{2, 0}, {2, 1}, {0, 0}}},
      // Only on the last page: found from the first, and found again from there.
      {"legend", 0, true, 2, {{3, 0}, {3, 0}}},
      {"legend", 0, false, 1, {{3, 0}}},
      // Two words across a line break, and across a run of spaces.
      {"room 1.14", 3, true, 1, {{0, 0}}},
      {"GROUND FLOOR", 1, true, 2, {{2, 0}, {0, 0}}},
      // Half-width katakana typed, full width nowhere: only the second page.
      {"ﾃﾞｨﾃｰﾙ", 0, true, 1, {{1, 0}}},
      {"zebra", 1, true, 2, {}},
      {"   ", 0, true, 1, {}},
  };
  for (const auto& C : Cases) {
    Search.SetQuery(Utf8ToUtf16(C.Query));
    Shown = C.ShownPage;
    const TPositions Reached = Press(C.Forward, C.Presses);
    EXPECT_EQ(Reached, C.Expected)
        << C.Query << " from page " << C.ShownPage << ": " << Describe(Reached);
  }
  // However many queries, each page's text was read once.
  EXPECT_EQ(Reads, (std::map<int, int>{{0, 1}, {1, 1}, {2, 1}, {3, 1}}));
}

TEST_F(DocumentSearch, ShowsWhereItStandsOnceCounted) {
  EXPECT_EQ(Search.StatusText(), "");
  Search.SetQuery(u"A-203");
  EXPECT_EQ(Search.StatusText(), "") << "nothing asked yet";
  Search.FindNext(0);
  EXPECT_EQ(Search.StatusText(), "…");
  ASSERT_TRUE(Arrive());
  RunToEnd();
  EXPECT_TRUE(Search.Counted());
  EXPECT_EQ(Search.StatusText(), "1 / 4");
  Press(true, 2);
  EXPECT_EQ(Search.StatusText(), "3 / 4");
  Press(false, 3);
  EXPECT_EQ(Search.StatusText(), "4 / 4") << "back around the start";

  Search.SetQuery(u"zebra");
  Search.FindNext(Shown);
  RunToEnd();
  EXPECT_TRUE(Search.NotFound());
  EXPECT_EQ(Search.StatusText(), "見つかりません");
}

TEST_F(DocumentSearch, StepsReadOnePageEachAndANewQueryStopsTheOld) {
  Search.SetQuery(u"legend");
  Search.FindNext(0);
  EXPECT_FALSE(Search.TakeArrival()) << "no page read yet";
  EXPECT_EQ(Search.PagesRead(), 0);
  for (int Read = 1; Read <= 3; ++Read) {
    ASSERT_TRUE(Search.Step());
    EXPECT_EQ(Search.PagesRead(), Read);
    EXPECT_FALSE(Search.TakeArrival()) << "after " << Read << " pages";
  }
  Search.Step();
  EXPECT_EQ(Search.TakeArrival(), (TFindPosition{3, 0}));

  // A new query: nothing is searched until it is asked for, and what the old one asked is gone.
  Search.SetQuery(u"hall");
  Search.FindNext(0);
  Search.SetQuery(u"kitchen");
  EXPECT_FALSE(Search.Busy());
  EXPECT_FALSE(Search.Step());
  EXPECT_FALSE(Search.TakeArrival());
  // The page texts read stay: the new query is answered at once.
  Search.FindNext(0);
  EXPECT_EQ(Search.TakeArrival(), (TFindPosition{0, 0}));
}

TEST_F(DocumentSearch, PageTurnedByHandAndNewDocument) {
  Search.SetQuery(u"A-203");
  Search.FindNext(0);
  ASSERT_EQ(Arrive(), (TFindPosition{0, 0}));
  // The user turns to the third page: Enter starts there, not after the last match.
  Shown = 2;
  EXPECT_EQ(Press(true, 1), (TPositions{{2, 0}}));
  Shown = 1;
  EXPECT_EQ(Press(false, 1), (TPositions{{1, 0}}));

  // A new document: its pages are read afresh, the query stays.
  TPdfDocument Other;
  Other.LoadFromFile(TestData("text-pages.pdf"));
  Search.SetDocument(Other.PageCount(),
                     [&Other](int Page) { return ReadPageTextForFind(Other, Page); });
  EXPECT_EQ(Search.Query(), u"A-203");
  EXPECT_EQ(Search.PagesRead(), 0);
  EXPECT_FALSE(Search.Current());
  Search.SetQuery(u"FOX");
  Shown = 1;
  EXPECT_EQ(Press(true, 2), (TPositions{{1, 0}, {0, 0}}));
  RunToEnd();
  EXPECT_EQ(Search.StatusText(), "1 / 4");
}

TEST_F(DocumentSearch, PagesTheSearchOpensAreClosedAgain) {
  Document.Pages(1); // as the viewer holds its page
  for (int P = 0; P < Document.PageCount(); ++P)
    ReadPageTextForFind(Document, P);
  EXPECT_FALSE(Document.IsPageLoaded(0));
  EXPECT_TRUE(Document.IsPageLoaded(1));
  EXPECT_FALSE(Document.IsPageLoaded(3));
  EXPECT_EQ(ReadPageTextForFind(Document, 4), u"");
  TPdfDocument Closed;
  EXPECT_EQ(ReadPageTextForFind(Closed, 0), u"");
}

} // namespace
