// The settings file and Windows' own INI functions on one file: what either writes, the other reads
// with the same values, in the system's code page and in UTF-16 LE.
#include "app/IniFile.h"
#include "platform/TextEncoding.h"
#include "platform/WideString.h"

#include "TempDir.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <tuple>
#include <windows.h>

namespace {

using platform::TTextEncoding;
using platform::Utf8ToWide;
using platform::WideToUtf8;

// The path is compared whole after each round trip, so any step that splits or changes that byte
// shows up as a mismatch.
const std::string JapanesePath = "C:\\設計\\ソフト表.pdf"; // ソ and 表 hold a "\" byte in Shift_JIS
// These characters have no form in the Japanese code page, so they come back intact only when the
// file is held in UTF-16 LE.
const std::string BeyondShiftJis = "D:\\𠮷野家\\한국.pdf"; // U+20BB7 and Hangul

// What Windows' INI functions read, with the program's limit of 2047 characters.
std::string WindowsRead(const std::string& File, const char* Section, const char* Key) {
  // 2048 wide characters leave room for 2047 characters and the terminating null. "(missing)"
  // tells an absent key apart from an empty value.
  wchar_t Buffer[2048];
  ::GetPrivateProfileStringW(Utf8ToWide(Section).c_str(), Utf8ToWide(Key).c_str(), L"(missing)",
                             Buffer, 2048, Utf8ToWide(File).c_str());
  // Converted back to UTF-8 to compare with the test's std::string values.
  return WideToUtf8(Buffer);
}

void WindowsWrite(const std::string& File, const char* Section, const char* Key,
                  const std::string& Value) {
  // The ASSERT returns from this helper only, and its message names the section and key that
  // failed.
  ASSERT_TRUE(::WritePrivateProfileStringW(Utf8ToWide(Section).c_str(), Utf8ToWide(Key).c_str(),
                                           Utf8ToWide(Value).c_str(), Utf8ToWide(File).c_str()))
      << Section << "/" << Key;
}

class IniFileWin32 : public ::testing::Test {
protected:
  // Skips unless the code page is 932, the Japanese one according to the message below, because
  // the Japanese paths must be encodable in the file's code page.
  void SetUp() override {
    if (TTextEncoding::System8Bit().CodePage() != 932)
      GTEST_SKIP() << "the system's code page is " << TTextEncoding::System8Bit().CodePage()
                   << ", not Japanese";
  }
  TTempDir Dir;
  // Members are initialised in declaration order, so Dir exists before FileName is built from it.
  const std::string FileName = Dir / "quolsa.ini";
};

TEST_F(IniFileWin32, ANewFileIsWrittenAsWindowsWritesIt) {
  const std::string WindowsFile = Dir / "windows.ini";
  TIniFile Ini(FileName);
  Ini.WriteInteger("Form", "Left", -5);
  Ini.WriteString("PDF", "FileName", JapanesePath);
  Ini.WriteString("PDF", "PageNo", "");
  WindowsWrite(WindowsFile, "Form", "Left", "-5");
  WindowsWrite(WindowsFile, "PDF", "FileName", JapanesePath);
  WindowsWrite(WindowsFile, "PDF", "PageNo", "");
  // Compared byte for byte, so line ends, section order and the empty value must match Windows'
  // own output.
  EXPECT_EQ(ReadFile(FileName), ReadFile(WindowsFile));
  EXPECT_EQ(WindowsRead(FileName, "PDF", "FileName"), JapanesePath);
}

TEST_F(IniFileWin32, WindowsReadsWhatTheProgramWrites) {
  for (const std::string& Path : {JapanesePath, BeyondShiftJis}) {
    SCOPED_TRACE(Path);
    // Each path starts from a new file, so the encoding chosen for the first path is not carried
    // into the second.
    std::remove(FileName.c_str());
    TIniFile Ini(FileName);
    Ini.WriteString("PDF", "FileName", Path);
    Ini.WriteString("PDF", "Scale", "25.4");
    Ini.WriteString("Target", "ProgID", "BricscadApp.AcadApplication");
    EXPECT_EQ(WindowsRead(FileName, "PDF", "FileName"), Path);
    EXPECT_EQ(WindowsRead(FileName, "PDF", "Scale"), "25.4");
    EXPECT_EQ(WindowsRead(FileName, "Target", "ProgID"), "BricscadApp.AcadApplication");
  }
}

// First the file is in the system code page, which the ASSERT checks by the missing UTF-16 mark.
// Then a file seeded with the mark makes Windows keep writing UTF-16 LE.
TEST_F(IniFileWin32, TheProgramReadsWhatWindowsWrites) {
  // A file Windows made in the system's code page, then one it keeps in UTF-16 LE by its mark.
  WindowsWrite(FileName, "PDF", "FileName", JapanesePath);
  WindowsWrite(FileName, "PDF", "PageNo", "3");
  ASSERT_FALSE(ReadFile(FileName).starts_with("\xFF\xFE"));
  const TIniFile Ini(FileName);
  EXPECT_EQ(Ini.ReadString("PDF", "FileName", ""), JapanesePath);
  EXPECT_EQ(Ini.ReadInteger("PDF", "PageNo", 0), 3);

  const TIniFile Utf16(Dir / "utf16.ini");
  WriteFile(Utf16.FileName(), std::string("\xFF\xFE[\0P\0D\0F\0]\0\r\0\n\0", 20));
  WindowsWrite(Utf16.FileName(), "PDF", "FileName", BeyondShiftJis);
  WindowsWrite(Utf16.FileName(), "Target", "ProgID", "한국.Application");
  ASSERT_TRUE(ReadFile(Utf16.FileName()).starts_with("\xFF\xFE"));
  EXPECT_EQ(Utf16.ReadString("PDF", "FileName", ""), BeyondShiftJis);
  EXPECT_EQ(Utf16.ReadString("Target", "ProgID", ""), "한국.Application");
}

// The writers take turns. The program's write of a Korean value turns the file into UTF-16 LE,
// Windows goes on in that form, and the loop reads all four values through both readers.
TEST_F(IniFileWin32, BothWriteOneFileInTurnAndNothingIsLost) {
  TIniFile Ini(FileName);
  WindowsWrite(FileName, "PDF", "FileName", JapanesePath);
  Ini.WriteString("Target", "ProgID", "한국.Application"); // the file becomes UTF-16 LE
  EXPECT_TRUE(ReadFile(FileName).starts_with("\xFF\xFE"));
  WindowsWrite(FileName, "PDF", "PageNo", "7");
  Ini.WriteString("PDF", "Scale", "1/50");
  for (const auto& [Section, Key, Value] :
       {std::tuple{"PDF", "FileName", JapanesePath},
        std::tuple{"Target", "ProgID", std::string("한국.Application")},
        std::tuple{"PDF", "PageNo", std::string("7")},
        std::tuple{"PDF", "Scale", std::string("1/50")}}) {
    EXPECT_EQ(WindowsRead(FileName, Section, Key), Value) << Key;
    // The same "(missing)" default as WindowsRead, so a lost key fails both lines alike.
    EXPECT_EQ(Ini.ReadString(Section, Key, "(missing)"), Value) << Key;
  }
}

} // namespace
