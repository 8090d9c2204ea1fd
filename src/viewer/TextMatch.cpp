#include "viewer/TextMatch.h"

#include "viewer/TextSelection.h"

#include <iterator>

namespace {

// The half-width katakana block U+FF61 .. U+FF9F in full width.
constexpr char16_t FullWidthKana[] = {
    u'。', u'「', u'」', u'、', u'・', u'ヲ', u'ァ', u'ィ', u'ゥ', u'ェ', u'ォ', u'ャ', u'ュ',
    u'ョ', u'ッ', u'ー', u'ア', u'イ', u'ウ', u'エ', u'オ', u'カ', u'キ', u'ク', u'ケ', u'コ',
    u'サ', u'シ', u'ス', u'セ', u'ソ', u'タ', u'チ', u'ツ', u'テ', u'ト', u'ナ', u'ニ', u'ヌ',
    u'ネ', u'ノ', u'ハ', u'ヒ', u'フ', u'ヘ', u'ホ', u'マ', u'ミ', u'ム', u'メ', u'モ', u'ヤ',
    u'ユ', u'ヨ', u'ラ', u'リ', u'ル', u'レ', u'ロ', u'ワ', u'ン', u'゛', u'゜'};
static_assert(std::size(FullWidthKana) == 0xFF9F - 0xFF61 + 1);

// The full-width signs U+FFE0 .. U+FFE6 in their narrow forms.
constexpr char16_t NarrowSigns[] = {u'\u00A2', u'\u00A3', u'\u00AC', u'\u00AF',
                                    u'\u00A6', u'\u00A5', u'\u20A9'};

char16_t LowerCase(char16_t C) {
  if ((C >= u'A' && C <= u'Z') || (C >= 0xC0 && C <= 0xDE && C != 0xD7) ||
      (C >= 0x391 && C <= 0x3A9 && C != 0x3A2) || (C >= 0x410 && C <= 0x42F))
    return C + 0x20;
  if (C >= 0x400 && C <= 0x40F)
    return C + 0x50;
  return C;
}

// One character in its compared form, before voiced sound marks are joined.
char16_t FoldChar(char16_t C) {
  if (C >= 0xFF01 && C <= 0xFF5E)
    C = C - 0xFF01 + u'!';
  else if (C >= 0xFF61 && C <= 0xFF9F)
    C = FullWidthKana[C - 0xFF61];
  else if (C >= 0xFFE0 && C <= 0xFFE6)
    C = NarrowSigns[C - 0xFFE0];
  else if (C == 0x3099)
    C = u'゛';
  else if (C == 0x309A)
    C = u'゜';
  return LowerCase(C);
}

// The katakana letter with the voiced (Mark ゛) or semi-voiced (Mark ゜) sound, or 0 when it has
// none.
char16_t Voiced(char16_t Letter, char16_t Mark) {
  const bool KaToTo = Letter >= u'カ' && Letter <= u'ト';
  const bool HaToHo = Letter >= u'ハ' && Letter <= u'ホ' && (Letter - u'ハ') % 3 == 0;
  if (Mark == u'゛') {
    if (Letter == u'ウ')
      return u'ヴ';
    // カ, キ, ... チ are odd code points, ツ, テ, ト even ones, each followed by its voiced form.
    if (KaToTo && ((Letter < u'ッ') == (Letter % 2 == 1)))
      return Letter + 1;
    if (HaToHo)
      return Letter + 1;
  } else if (Mark == u'゜' && HaToHo) {
    return Letter + 2;
  }
  return 0;
}

} // namespace

TFoldedText FoldForFind(std::u16string_view Text) {
  TFoldedText Result;
  const int Length = int(Text.size());
  int I = 0;
  while (I < Length) {
    Result.Origin.push_back(I);
    if (IsWordSpace(Text[I])) {
      while (I < Length && IsWordSpace(Text[I]))
        ++I;
      Result.Text.push_back(u' ');
      continue;
    }
    char16_t C = FoldChar(Text[I++]);
    if (I < Length)
      if (const char16_t Joined = Voiced(C, FoldChar(Text[I]))) {
        C = Joined;
        ++I;
      }
    Result.Text.push_back(C);
  }
  Result.Origin.push_back(Length);
  return Result;
}

std::u16string FindQuery(std::u16string_view Query) {
  std::u16string Folded = FoldForFind(Query).Text;
  const std::size_t First = Folded.find_first_not_of(u' ');
  if (First == std::u16string::npos)
    return {};
  return Folded.substr(First, Folded.find_last_not_of(u' ') + 1 - First);
}

std::vector<TTextMatch> FindTextMatches(const TFoldedText& PageText, std::u16string_view Query) {
  std::vector<TTextMatch> Result;
  if (Query.empty())
    return Result;
  const std::u16string_view Text = PageText.Text;
  for (std::size_t At = Text.find(Query); At != std::u16string_view::npos;
       At = Text.find(Query, At + Query.size())) {
    const int Start = PageText.Origin[At];
    Result.push_back({Start, PageText.Origin[At + Query.size()] - Start});
  }
  return Result;
}
