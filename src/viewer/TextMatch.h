// Finding a query in page text the way a reader means it: letters in either case, full-width and
// half-width letters, digits and katakana alike, and any run of white space for a space.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// A match: Count characters of the page text from CharIndex.
struct TTextMatch {
  int CharIndex = 0;
  int Count = 0;
  friend bool operator==(const TTextMatch&, const TTextMatch&) = default;
};

// Text in the form matching compares, with where each of its characters came from.
struct TFoldedText {
  std::u16string Text;
  // Origin[i]: the index in the original text of folded character i's first character; one entry
  // more than Text holds, the original's length.
  std::vector<int> Origin;
};

// Lower case, half-width letters and digits, full-width katakana with a voiced sound mark joined
// to the letter before it, and one space for every run of white space.
TFoldedText FoldForFind(std::u16string_view Text);

// The query as matching uses it: folded, without white space at either end. Empty when nothing
// is left to find.
std::u16string FindQuery(std::u16string_view Query);

// Every match of a query (made by FindQuery) in the page text, in text order, none overlapping.
std::vector<TTextMatch> FindTextMatches(const TFoldedText& PageText, std::u16string_view Query);
