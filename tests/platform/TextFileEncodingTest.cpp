// Text files by their byte-order mark: read in the encoding the mark names, or in the encoding
// given for files without one, and written back in the same form.
#include "platform/TextFileEncoding.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;
using platform::TTextEncoding;
using platform::TTextFileEncoding;

// The unmarked encoding is used only when the bytes start with no mark; a mark overrides it, as
// the UTF-16 cases given Shift_JIS show.
TEST(TextFileEncoding, ReadsByTheMarkOrInTheEncodingOfUnmarkedFiles) {
  struct TCase {
    const char* Name;
    std::string Bytes;
    TTextEncoding Unmarked;
    std::string Text;
    TTextFileEncoding Encoding;
  };
  const TTextEncoding ShiftJis(932), Utf8 = TTextEncoding::UTF8();
  // "UTF-16 LE, half a unit at the end": a trailing odd byte is dropped, so "a\0=" after the mark
  // reads as "a".
  const TCase Cases[] = {
      {"Shift_JIS", "a=\x90}\x96\xCA\\\x95\\", ShiftJis, "a=図面\\表",
       TTextFileEncoding::Unmarked(ShiftJis)},
      {"unmarked UTF-8", "a=図面", Utf8, "a=図面", TTextFileEncoding::Unmarked(Utf8)},
      {"empty", "", ShiftJis, "", TTextFileEncoding::Unmarked(ShiftJis)},
      {"UTF-8 mark",
       "\xEF\xBB\xBF"
       "a=図面",
       ShiftJis, "a=図面", TTextFileEncoding::MarkedUTF8()},
      {"UTF-16 LE mark",
       "\xFF\xFE"
       "a\0=\0\xF3\x56\x42\xD8\xB7\xDF"s,
       ShiftJis, "a=図𠮷", TTextFileEncoding::MarkedUTF16LE()},
      {"UTF-16 LE, half a unit at the end",
       "\xFF\xFE"
       "a\0="s,
       ShiftJis, "a", TTextFileEncoding::MarkedUTF16LE()},
      {"UTF-16 BE mark", "\xFE\xFF\0a\x56\xF3"s, Utf8, "a図", TTextFileEncoding::MarkedUTF16BE()},
      {"a mark only", "\xFF\xFE", Utf8, "", TTextFileEncoding::MarkedUTF16LE()},
  };
  for (const TCase& Case : Cases) {
    const platform::TTextFileContents Contents =
        platform::DecodeTextFile(Case.Bytes, Case.Unmarked);
    EXPECT_EQ(Contents.Text, Case.Text) << Case.Name;
    // Besides the text, each case checks the encoding the file will be written back in.
    EXPECT_TRUE(Contents.Encoding == Case.Encoding) << Case.Name;
  }
}

TEST(TextFileEncoding, WritesTheMarkThenTheText) {
  const std::string Text = "a=図\r\n";
  struct TCase {
    TTextFileEncoding Encoding;
    std::string Bytes;
  };
  const TCase Cases[] = {
      {TTextFileEncoding::Unmarked(TTextEncoding(932)), "a=\x90}\r\n"},
      {TTextFileEncoding::Unmarked(TTextEncoding::UTF8()), Text},
      {TTextFileEncoding::MarkedUTF8(), "\xEF\xBB\xBF" + Text},
      {TTextFileEncoding::MarkedUTF16LE(), "\xFF\xFE"
                                           "a\0=\0\xF3\x56\r\0\n\0"s},
      {TTextFileEncoding::MarkedUTF16BE(), "\xFE\xFF\0a\0=\x56\xF3\0\r\0\n"s},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Encoding.Encoding().CodePage());
    // The mark comes first, then the text in that encoding; decoding those bytes with the case's
    // own encoding as the fallback gives back the same text and an equal encoding, so reading and
    // writing round-trip.
    EXPECT_EQ(Case.Encoding.Encode(Text), Case.Bytes);
    const platform::TTextFileContents Back =
        platform::DecodeTextFile(Case.Bytes, Case.Encoding.Encoding());
    EXPECT_EQ(Back.Text, Text);
    EXPECT_TRUE(Back.Encoding == Case.Encoding);
  }
}

TEST(TextFileEncoding, UnmarkedFilesAreInTheSystemsCodePageUnlessTold) {
  // With no encoding given, an unmarked file is read in System8Bit; unmarked and marked UTF-8
  // compare unequal, so a file written back keeps or omits its mark as it was read.
  EXPECT_TRUE(platform::DecodeTextFile("a").Encoding ==
              TTextFileEncoding::Unmarked(TTextEncoding::System8Bit()));
  EXPECT_TRUE(TTextFileEncoding::Unmarked() ==
              TTextFileEncoding::Unmarked(TTextEncoding::System8Bit()));
  EXPECT_FALSE(TTextFileEncoding::Unmarked(TTextEncoding::UTF8()) ==
               TTextFileEncoding::MarkedUTF8());
}

} // namespace
