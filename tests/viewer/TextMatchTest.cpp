// Matching a query in page text: either case, full-width and half-width letters, digits and
// katakana alike, white space for any run of white space; on made-up text and on the pages of
// find-pages.pdf as the engine reads them.
#include "EngineTestSupport.h"

#include "engine/PdfUnicode.h"
#include "viewer/DocumentSearch.h"
#include "viewer/TextMatch.h"

namespace {

// Find folds the text and prepares the query separately, then matches, as a search does with page
// text. CharIndex and Count are positions in the text as given: the half-width ﾃﾞｨﾃｰﾙ matches with
// Count 6 although ディテール has 5 letters.
std::vector<TTextMatch> Find(std::u16string_view Text, std::u16string_view Query) {
  return FindTextMatches(FoldForFind(Text), FindQuery(Query));
}

// Failure messages print every found match as "(index, count) " pairs, so they show what was
// found, not only that it differs.
std::string Describe(const std::vector<TTextMatch>& Matches) {
  std::string Result;
  for (const TTextMatch& M : Matches)
    Result += "(" + std::to_string(M.CharIndex) + ", " + std::to_string(M.Count) + ") ";
  return Result;
}

// An empty Expected means no match. A run of white space counts as one query space, and the match
// covers the whole run: "ground    floor" gives Count 15. Matching resumes after the end of each
// match, so "aa" in "aaaaa" gives (0, 2) and (2, 2), never (1, 2).
TEST(TextMatch, FormsThatCountAsEqual) {
  const struct {
    const char* What;
    std::u16string Text, Query;
    std::vector<TTextMatch> Expected;
  } Cases[] = {
      {"case", u"Plan A-203 ground", u"a-203", {{5, 5}}},
      {"full-width text", u"図 Ａ－２０３", u"A-203", {{2, 5}}},
      {"full-width query", u"A-203", u"Ａ－２０３", {{0, 5}}},
      {"full-width lower case", u"ａｂｃ", u"ABC", {{0, 3}}},
      {"half-width katakana text", u"ﾃﾞｨﾃｰﾙ 12", u"ディテール", {{0, 6}}},
      {"half-width katakana query", u"ディテール", u"ﾃﾞｨﾃｰﾙ", {{0, 5}}},
      {"semi-voiced half-width", u"ﾊﾟﾈﾙ", u"パネル", {{0, 4}}},
      {"separate voiced mark", u"テ\u309Bータ", u"データ", {{0, 4}}},
      {"combining voiced mark", u"ウ\u3099", u"ヴ", {{0, 2}}},
      {"voiced is another letter", u"ｶﾞ", u"カ", {}},
      {"plain letter with voiced", u"カ", u"ｶﾞ", {}},
      {"small tsu takes no mark", u"ッ\u309B", u"ッ", {{0, 1}}},
      {"latin-1, greek, cyrillic", u"ÉTAGE ΣΧΕΔΙΟ ПЛАН", u"étage σχεδιο план", {{0, 17}}},
      {"run of spaces", u"ground    floor", u"ground floor", {{0, 15}}},
      {"line break", u"in room\r\n1.14 and", u"room 1.14", {{3, 10}}},
      {"ideographic space", u"立面図\u3000A", u"立面図 a", {{0, 5}}},
      {"space in query", u"groundfloor", u"ground floor", {}},
      {"query trimmed", u"x A-203 y", u"  A-203\t", {{2, 5}}},
      {"only spaces", u"a b", u"   ", {}},
      {"empty query", u"a b", u"", {}},
      {"no overlap", u"aaaaa", u"aa", {{0, 2}, {2, 2}}},
      {"every match", u"fox, Fox and FOX", u"fox", {{0, 3}, {5, 3}, {13, 3}}},
      {"at the end", u"Legend", u"END", {{3, 3}}},
      {"longer than text", u"ab", u"abc", {}},
  };
  // Find runs a second time only to build the message, which gtest evaluates only when the
  // expectation fails.
  for (const auto& C : Cases)
    EXPECT_EQ(Find(C.Text, C.Query), C.Expected)
        << C.What << ": found " << Describe(Find(C.Text, C.Query));
}

// An empty subclass gives these tests their own suite name on the TEngineTest fixture.
class TextMatchOnPages : public TEngineTest {};

// The query's matches on each page of find-pages.pdf as the engine reads the text: the lines of a
// page are joined by CR LF.
TEST_F(TextMatchOnPages, MatchesInTheEnginesText) {
  // The page count is asserted before the loop because the loop reads pages 0 to 3 and every case
  // gives four lists; each page is folded once and reused by every query.
  TPdfDocument Document;
  Document.LoadFromFile(TestData("find-pages.pdf"));
  ASSERT_EQ(Document.PageCount(), 4);
  std::vector<TFoldedText> Pages;
  for (int P = 0; P < 4; ++P)
    Pages.push_back(FoldForFind(ReadPageTextForFind(Document, P)));
  // Indices are within one page's folded text. The full-width "２０３" finds the digits inside
  // "A-203", two places past its start (18 + 2 = 20 on page 0). A Count above the query's length,
  // such as 13 for "ground floor" on page 2, means the page has a longer run of white space there.
  const struct {
    std::u16string Query;
    std::vector<std::vector<TTextMatch>> Expected; // per page
  } Cases[] = {
      {u"A-203", {{{18, 5}}, {{4, 5}}, {{8, 5}, {18, 5}}, {}}},
      {u"２０３", {{{20, 3}}, {{6, 3}}, {{10, 3}, {20, 3}}, {}}},
      {u"room 1.14", {{{49, 10}}, {}, {}, {}}},
      {u"ground floor", {{{24, 12}}, {}, {{25, 13}}, {}}},
      {u"ﾃﾞｨﾃｰﾙ", {{}, {{11, 6}}, {}, {}}},
      {u"ROOM 12", {{}, {{22, 7}}, {}, {}}},
      {u"legend", {{}, {}, {}, {{0, 6}}}},
      {u"zebra", {{}, {}, {}, {}}},
  };
  // On failure the page's text is printed as UTF-8, so a wrong index can be checked against it.
  for (const auto& C : Cases)
    for (int P = 0; P < 4; ++P)
      EXPECT_EQ(FindTextMatches(Pages[P], FindQuery(C.Query)), C.Expected[P])
          << Utf16ToUtf8(C.Query) << " on page " << P << ": found "
          << Describe(FindTextMatches(Pages[P], FindQuery(C.Query))) << "in \""
          << Utf16ToUtf8(Pages[P].Text) << "\"";
}

} // namespace
