// Settings files in the encodings the system's INI functions read: the system's 8-bit code page
// (here Shift_JIS, code page 932, as on a Japanese system) without a byte-order mark, UTF-16 and
// UTF-8 by their marks. Values are written in the file's encoding while it holds them; a value it
// cannot hold turns the whole file into UTF-16 LE, so no character is lost.
#include "app/IniFile.h"
#include "app/Settings.h"

#include "TempDir.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;
using platform::TTextEncoding;

// Passed explicitly to each TIniFile below, so these results do not depend on the machine's code
// page. Only AFileWithoutAMarkIsInTheSystemsCodePage uses the system's code page.
const TTextEncoding ShiftJis(932);

// ソ and 表 end in the byte of "\" in Shift_JIS.
const std::string JapanesePath = "C:\\設計\\ソフト表.pdf";
const std::string JapanesePathShiftJis = "C:\\\x90\xDD\x8Cv\\\x83\\\x83t\x83g\x95\\.pdf";
// Shift_JIS has neither 𠮷 (U+20BB7, beyond the 16-bit range) nor Hangul.
const std::string BeyondShiftJis = "D:\\𠮷野家\\한국.pdf";

// Low byte first for each UTF-16 unit, so u"A" gives "A\0". A character beyond 16 bits is already
// two units in the u16string and comes out as four bytes.
std::string Utf16LE(std::u16string_view Text) {
  std::string Bytes;
  for (const char16_t C : Text) {
    Bytes += static_cast<char>(C & 0xFF);
    Bytes += static_cast<char>(C >> 8);
  }
  return Bytes;
}
// The high byte of each unit comes first, so u"A" gives "\0A".
std::string Utf16BE(std::u16string_view Text) {
  std::string Bytes;
  for (const char16_t C : Text) {
    Bytes += static_cast<char>(C >> 8);
    Bytes += static_cast<char>(C & 0xFF);
  }
  return Bytes;
}

// Each case overwrites the same file. A file with a mark is read by its mark, and one without is
// read as ShiftJis. The cases include a last line with no line end and a UTF-16 file ending in one
// stray byte; both still give the full path and PageNo 3.
TEST(IniFileEncoding, ReadsEveryEncodingTheSystemsFunctionsRead) {
  struct TCase {
    const char* Name;
    std::string Bytes;
    std::string FileName;
  };
  const TCase Cases[] = {
      {"Shift_JIS without a mark", "[PDF]\r\nFileName=" + JapanesePathShiftJis + "\r\nPageNo=3\r\n",
       JapanesePath},
      {"Shift_JIS, the last line without a line end",
       "[PDF]\nPageNo=3\nFileName=" + JapanesePathShiftJis, JapanesePath},
      {"UTF-16 LE",
       "\xFF\xFE" + Utf16LE(u"[PDF]\r\nFileName=C:\\設計\\ソフト表.pdf\r\nPageNo=3\r\n"),
       JapanesePath},
      {"UTF-16 LE, beyond Shift_JIS",
       "\xFF\xFE" + Utf16LE(u"[PDF]\r\nFileName=D:\\𠮷野家\\한국.pdf\r\nPageNo=3\r\n"),
       BeyondShiftJis},
      {"UTF-16 LE, half a unit at the end",
       "\xFF\xFE" + Utf16LE(u"[PDF]\r\nPageNo=3\r\nFileName=C:\\設計\\ソフト表.pdf") + "\n",
       JapanesePath},
      {"UTF-16 BE", "\xFE\xFF" + Utf16BE(u"[PDF]\r\nFileName=D:\\𠮷野家\\한국.pdf\r\nPageNo=3"),
       BeyondShiftJis},
      {"UTF-8", "\xEF\xBB\xBF[PDF]\nFileName=D:\\𠮷野家\\한국.pdf\nPageNo=3\n", BeyondShiftJis},
  };
  TTempDir Dir;
  const TIniFile Ini(Dir / "quolsa.ini", ShiftJis);
  for (const TCase& Case : Cases) {
    WriteFile(Ini.FileName(), Case.Bytes);
    EXPECT_EQ(Ini.ReadString("PDF", "FileName", ""), Case.FileName) << Case.Name;
    EXPECT_EQ(Ini.ReadInteger("PDF", "PageNo", 0), 3) << Case.Name;
  }
}

// Only the FileName line changes. The comment line, the other values' bytes, the mark, and the
// CRLF or LF line ends stay as they were. The UTF-8 file, which had no final line end, still has
// none.
TEST(IniFileEncoding, WritesInTheFilesEncodingWhileItHoldsTheValue) {
  struct TCase {
    const char* Name;
    std::string Before, After;
  };
  const TCase Cases[] = {
      {"Shift_JIS", "; \x90\xDD\x92\xE8\r\n[PDF]\r\nFileName=a.pdf\r\nPageNo=\x82\x50\r\n",
       "; \x90\xDD\x92\xE8\r\n[PDF]\r\nFileName=" + JapanesePathShiftJis +
           "\r\nPageNo=\x82\x50\r\n"},
      {"UTF-16 LE", "\xFF\xFE" + Utf16LE(u"; 設定\r\n[PDF]\r\nFileName=a.pdf\r\n"),
       "\xFF\xFE" + Utf16LE(u"; 設定\r\n[PDF]\r\nFileName=C:\\設計\\ソフト表.pdf\r\n")},
      {"UTF-16 BE", "\xFE\xFF" + Utf16BE(u"[PDF]\nFileName=a.pdf\n"),
       "\xFE\xFF" + Utf16BE(u"[PDF]\nFileName=C:\\設計\\ソフト表.pdf\n")},
      {"UTF-8", "\xEF\xBB\xBF[PDF]\nFileName=a.pdf",
       "\xEF\xBB\xBF[PDF]\nFileName=C:\\設計\\ソフト表.pdf"},
  };
  TTempDir Dir;
  TIniFile Ini(Dir / "quolsa.ini", ShiftJis);
  for (const TCase& Case : Cases) {
    WriteFile(Ini.FileName(), Case.Before);
    Ini.WriteString("PDF", "FileName", JapanesePath);
    EXPECT_EQ(ReadFile(Ini.FileName()), Case.After) << Case.Name;
    EXPECT_EQ(Ini.ReadString("PDF", "FileName", ""), JapanesePath) << Case.Name;
  }
}

TEST(IniFileEncoding, AValueTheCodePageCannotHoldTurnsTheWholeFileIntoUtf16) {
  TTempDir Dir;
  TIniFile Ini(Dir / "quolsa.ini", ShiftJis);
  WriteFile(Ini.FileName(), "; \x90\xDD\x92\xE8\r\n[PDF]\r\nFileName=" + JapanesePathShiftJis +
                                "\r\nScale=25.4\r\n");
  // The value needs characters Shift_JIS lacks, so the whole file is rewritten as UTF-16 LE with
  // its mark. The Shift_JIS comment and the Scale line are converted along with it.
  Ini.WriteString("PDF", "FileName", BeyondShiftJis);
  const std::string Utf16File =
      "\xFF\xFE" + Utf16LE(u"; 設定\r\n[PDF]\r\nFileName=D:\\𠮷野家\\한국.pdf\r\nScale=25.4\r\n");
  EXPECT_EQ(ReadFile(Ini.FileName()), Utf16File);
  EXPECT_EQ(Ini.ReadString("PDF", "FileName", ""), BeyondShiftJis);

  // It stays UTF-16 when the value could go back into the code page.
  Ini.WriteString("PDF", "FileName", JapanesePath);
  EXPECT_EQ(ReadFile(Ini.FileName()),
            "\xFF\xFE" + Utf16LE(u"; 設定\r\n[PDF]\r\nFileName=C:\\設計\\ソフト表.pdf\r\n"
                                 u"Scale=25.4\r\n"));
}

// A new file starts in the given code page, with CRLF line ends and sections in the order they
// were written. The Hangul ProgID then converts everything written before it to UTF-16 LE.
TEST(IniFileEncoding, ANewFileIsInTheCodePageUntilAValueDoesNotFit) {
  TTempDir Dir;
  TIniFile Ini(Dir / "quolsa.ini", ShiftJis);
  Ini.WriteInteger("Form", "Left", 10);
  Ini.WriteString("PDF", "FileName", JapanesePath);
  EXPECT_EQ(ReadFile(Ini.FileName()),
            "[Form]\r\nLeft=10\r\n[PDF]\r\nFileName=" + JapanesePathShiftJis + "\r\n");
  Ini.WriteString("Target", "ProgID", "한국.Application");
  EXPECT_EQ(ReadFile(Ini.FileName()),
            "\xFF\xFE" +
                Utf16LE(u"[Form]\r\nLeft=10\r\n[PDF]\r\nFileName=C:\\設計\\ソフト表.pdf\r\n"
                        u"[Target]\r\nProgID=한국.Application\r\n"));
}

TEST(IniFileEncoding, AFileWithoutAMarkIsInTheSystemsCodePage) {
  std::string Expected;
  // With no code page given, the file uses the system's. On a UTF-8 system the path is written as
  // plain UTF-8 without a mark. Code pages with no Japanese path are skipped.
  const unsigned CodePage = TTextEncoding::System8Bit().CodePage();
  if (CodePage == TTextEncoding::UTF8().CodePage())
    Expected = "[PDF]\r\nFileName=" + JapanesePath + "\r\n";
  else if (CodePage == 932)
    Expected = "[PDF]\r\nFileName=" + JapanesePathShiftJis + "\r\n";
  else
    GTEST_SKIP() << "no Japanese path in code page " << CodePage;
  TTempDir Dir;
  TIniFile Ini(Dir / "quolsa.ini");
  Ini.WriteString("PDF", "FileName", JapanesePath);
  EXPECT_EQ(ReadFile(Ini.FileName()), Expected);
  // The file is rewritten with one more key and read back, so reading a file without a mark is
  // checked in the system's code page as well.
  WriteFile(Ini.FileName(), Expected + "PageNo=2\r\n");
  EXPECT_EQ(Ini.ReadString("PDF", "FileName", ""), JapanesePath);
}

// Settings are read and written back. A Shift_JIS file stays without a mark, and a UTF-16 file
// keeps its mark. Changing to a path beyond Shift_JIS leaves either one in UTF-16 LE.
TEST(IniFileEncoding, SettingsKeepAPathAcrossAStartInEveryEncoding) {
  const std::string ShiftJisFile =
      "[Form]\r\nLeft=10\r\nTop=20\r\n[PDF]\r\nFileName=" + JapanesePathShiftJis +
      "\r\nPageNo=2\r\nScale=25.4\r\n[Target]\r\nProgID=X.Y\r\n";
  const std::string Utf16File =
      "\xFF\xFE" + Utf16LE(u"[PDF]\r\nFileName=C:\\設計\\ソフト表.pdf\r\nPageNo=2\r\n");
  TTempDir Dir;
  TIniFile Ini(Dir / "quolsa.ini", ShiftJis);
  for (const std::string& File : {ShiftJisFile, Utf16File}) {
    WriteFile(Ini.FileName(), File);
    const TSettings Read = ReadSettings(Ini, {});
    ASSERT_EQ(Read.FileName, JapanesePath);
    WriteSettings(Ini, Read);
    const std::string Written = ReadFile(Ini.FileName());
    // Compares only whether the mark is there, before and after, since WriteSettings may rewrite
    // keys the file did not hold.
    EXPECT_EQ(Written.starts_with("\xFF\xFE"), File.starts_with("\xFF\xFE"));
    EXPECT_EQ(ReadSettings(Ini, {}).FileName, JapanesePath);

    TSettings Other = Read;
    Other.FileName = BeyondShiftJis;
    WriteSettings(Ini, Other);
    EXPECT_TRUE(ReadFile(Ini.FileName()).starts_with("\xFF\xFE"));
    EXPECT_EQ(ReadSettings(Ini, {}).FileName, BeyondShiftJis);
  }
}

} // namespace
