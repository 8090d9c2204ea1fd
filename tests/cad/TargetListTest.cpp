// The target list file: encodings by byte-order mark, line ends, the line's two parts, the caption
// search, and saving in one step.
#include "cad/TargetList.h"
#include "TempDir.h"
#include "cad/TargetProgID.h"
#include "platform/DynamicLibrary.h"
#include "platform/FileContents.h"
#include "platform/TextEncoding.h"
#include "platform/TextFileEncoding.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;
using namespace std::string_literals;
using platform::TTextFileEncoding;

const TTextFileEncoding Unmarked = TTextFileEncoding::Unmarked(),
                        Utf8 = TTextFileEncoding::MarkedUTF8(),
                        Utf16LE = TTextFileEncoding::MarkedUTF16LE(),
                        Utf16BE = TTextFileEncoding::MarkedUTF16BE();

std::string System8Bit(const std::string& Text) {
  return platform::TTextEncoding::System8Bit().Encode(Text);
}

// Each case checks both the lines and the encoding ParseTargetList reports. CR, LF and CR LF each
// end a line, and a break at the very end adds no empty line: "A\r\n\r\nB\n\n" gives four lines,
// not five. Only a leading mark selects a marked encoding; anything else is read as Unmarked.
TEST(TargetList, ReadsEachEncodingByItsMarkAndEveryLineEnd) {
  struct TCase {
    const char* Name;
    std::string Bytes;
    Lines Expected;
    TTextFileEncoding Encoding;
  };
  // Two edge cases close the table. In "A\0B" after the UTF-16 LE mark, the unit "A\0" is kept and
  // the lone trailing "B" byte is dropped. A file that is only a UTF-8 mark has no lines but still
  // reports Utf8, so writing it back keeps the mark.
  const TCase Cases[] = {
      {"empty", "", {}, Unmarked},
      {"CR LF",
       "BricsCAD\tBricscadApp.AcadApplication\r\nB\tC\r\n",
       {"BricsCAD\tBricscadApp.AcadApplication", "B\tC"},
       Unmarked},
      {"mixed ends, none at the end", "A\rB\nC\r\nD", {"A", "B", "C", "D"}, Unmarked},
      {"empty lines inside", "A\r\n\r\nB\n\n", {"A", "", "B", ""}, Unmarked},
      {"a lone break", "\n", {""}, Unmarked},
      {"no TAB, two TABs", "name only\nA\tB\tC\n", {"name only", "A\tB\tC"}, Unmarked},
      {"8-bit code page", System8Bit("図面\tX\r\n"), {"図面\tX"}, Unmarked},
      {"UTF-8", "\xEF\xBB\xBF図面\tX\r\n", {"図面\tX"}, Utf8},
      {"UTF-16 LE", "\xFF\xFE\xF3\x56\t\0B\0\r\0\n\0C\0"s, {"図\tB", "C"}, Utf16LE},
      {"UTF-16 BE", "\xFE\xFF\x56\xF3\0\t\0B\0\r"s, {"図\tB"}, Utf16BE},
      {"UTF-16 LE, half a unit at the end",
       "\xFF\xFE"
       "A\0B"s,
       {"A"},
       Utf16LE},
      {"a mark only", "\xEF\xBB\xBF", {}, Utf8}};
  // The case name goes into every failure message, so a failing row can be told apart from the
  // others.
  for (const TCase& Case : Cases) {
    const TTargetListText Text = ParseTargetList(Case.Bytes);
    EXPECT_EQ(Text.Lines, Case.Expected) << Case.Name;
    EXPECT_EQ(Text.Encoding, Case.Encoding) << Case.Name;
  }
}

// FormatTargetList puts CR LF after every line, including the last line and empty lines, so
// {"図\tB", ""} ends in two breaks. An empty list is only the mark, or no bytes at all when
// Unmarked.
TEST(TargetList, WritesTheMarkOfItsEncodingAndCrLfAfterEveryLine) {
  const Lines Two = {"図\tB", ""};
  EXPECT_EQ(FormatTargetList(Two, Utf8), "\xEF\xBB\xBF図\tB\r\n\r\n");
  EXPECT_EQ(FormatTargetList(Two, Utf16LE), "\xFF\xFE\xF3\x56\t\0B\0\r\0\n\0\r\0\n\0"s);
  EXPECT_EQ(FormatTargetList(Two, Utf16BE), "\xFE\xFF\x56\xF3\0\t\0B\0\r\0\n\0\r\0\n"s);
  EXPECT_EQ(FormatTargetList(Two, Unmarked), System8Bit("図\tB\r\n\r\n"));
  EXPECT_EQ(FormatTargetList({}, Utf8), "\xEF\xBB\xBF");
  EXPECT_EQ(FormatTargetList({}, Unmarked), "");
}

// The line splits only at its first TAB, and any later TABs stay in the ProgID: "A\tB\tC" gives
// "A" and "B\tC". A line with no TAB is all ProgID with an empty name.
TEST(TargetList, LineSplitsAtItsFirstTab) {
  struct TCase {
    const char* Line;
    const char* Name;
    const char* ProgID;
  };
  for (const TCase Case :
       {TCase{"BricsCAD\tBricscadApp.AcadApplication", "BricsCAD", "BricscadApp.AcadApplication"},
        TCase{"A\tB\tC", "A", "B\tC"}, TCase{"no tab", "", "no tab"}, TCase{"\t", "", ""},
        TCase{"", "", ""}}) {
    const TTargetEntry Entry = SplitTargetLine(Case.Line);
    EXPECT_EQ(Entry.Name, Case.Name) << Case.Line;
    EXPECT_EQ(Entry.ProgID, Case.ProgID) << Case.Line;
  }
  // Joining writes the TAB even when both parts are empty. That gives "\t", which the case above
  // splits back into two empty parts.
  EXPECT_EQ(JoinTargetLine("", ""), "\t");
}

// The name is everything before a TAB that is directly followed by the ProgID. The ProgID may
// carry a suffix (".24"), a name may itself hold a TAB ("A\tB"), and the match is case-sensitive.
// An empty ProgID takes the first line that has any TAB. When nothing matches, the result is
// nullopt.
TEST(TargetList, CaptionNameIsWhatStandsBeforeTheTabFollowedByTheProgID) {
  struct TCase {
    const char* Name;
    Lines File;
    std::string ProgID;
    std::optional<std::string> Caption;
  };
  const TCase Cases[] = {
      {"exact",
       {"Other\tOther.App", "BricsCAD\tBricscadApp.AcadApplication"},
       "BricscadApp.AcadApplication",
       "BricsCAD"},
      {"suffixed ProgID",
       {"BricsCAD V24\tBricscadApp.AcadApplication.24"},
       "BricscadApp.AcadApplication",
       "BricsCAD V24"},
      {"two TABs", {"A\tB\tBricscadApp.AcadApplication"}, "BricscadApp.AcadApplication", "A\tB"},
      {"empty ProgID: the first line with a TAB", {"no tab", "First\tX", "Second\tY"}, "", "First"},
      {"case matters",
       {"BricsCAD\tbricscadapp.acadapplication"},
       "BricscadApp.AcadApplication",
       std::nullopt},
      {"no TAB before it",
       {"BricscadApp.AcadApplication"},
       "BricscadApp.AcadApplication",
       std::nullopt},
      {"empty file", {}, "X", std::nullopt}};
  for (const TCase& Case : Cases)
    EXPECT_EQ(CaptionNameOf(Case.File, Case.ProgID), Case.Caption) << Case.Name;
  // The caption is the program's title followed by the name in square brackets, with a space
  // inside each bracket.
  EXPECT_EQ(TargetCaption("QUOLSA Ver.0.92", "BricsCAD"), "QUOLSA Ver.0.92 [ BricsCAD ]");
}

// Reads the list that ships in the package, reached from the test data folder. The test is skipped
// when the source tree is not at that relative place.
TEST(TargetList, ThePackagedListNamesTheDefaultTarget) {
  const std::optional<std::string> Bytes = platform::ReadFileContents(
      QUOLSA_TEST_DATA "/../../packaging/windows/TargetCAD_APIVersion.txt");
  if (!Bytes)
    GTEST_SKIP() << "the sources are not reachable from here";
  const TTargetListText List = ParseTargetList(*Bytes);
  ASSERT_FALSE(List.Lines.empty());
  // The first line of the shipped list must be the default target, and the caption lookup for that
  // target must yield "BricsCAD".
  EXPECT_EQ(SplitTargetLine(List.Lines.front()).ProgID, DefaultTargetProgID);
  EXPECT_EQ(CaptionNameOf(List.Lines, DefaultTargetProgID), "BricsCAD");
}

// Each test gets its own temporary folder, and FileName is the list's path inside it.
class TargetListFile : public ::testing::Test {
protected:
  std::string FileName() const { return TargetListFilePath(Dir.Path()); }
  TTempDir Dir;
};

// A missing file reads as no list. Each sample is read and written back. The rewritten bytes must
// equal FormatTargetList of what was read, so the encoding survives and every line end becomes CR
// LF.
TEST_F(TargetListFile, MissingFileIsNoListAndAFileReadIsWrittenBackInItsEncoding) {
  EXPECT_EQ(FileName(), Dir.Path() + platform::PathDelimiter + "TargetCAD_APIVersion.txt");
  EXPECT_FALSE(ReadTargetListFile(FileName()));
  // The "s" literals keep their embedded NUL bytes; as plain C strings they would end at the first
  // NUL.
  for (const std::string& Bytes : {"\xEF\xBB\xBF"
                                   "A\tB\nC\tD"s,
                                   "\xFE\xFF\0A\0\t\0B"s, System8Bit("図\tB\r\n")}) {
    ASSERT_TRUE(platform::WriteFileContents(FileName(), Bytes));
    const std::optional<TTargetListText> Read = ReadTargetListFile(FileName());
    ASSERT_TRUE(Read);
    WriteTargetListFile(FileName(), *Read);
    EXPECT_EQ(platform::ReadFileContents(FileName()),
              FormatTargetList(Read->Lines, Read->Encoding));
    // The three accepted endings are CR LF in the 8-bit or UTF-8 form, in UTF-16 LE and in UTF-16
    // BE.
    EXPECT_TRUE(platform::ReadFileContents(FileName())->ends_with("\r\n"s) ||
                platform::ReadFileContents(FileName())->ends_with("\r\0\n\0"s) ||
                platform::ReadFileContents(FileName())->ends_with("\0\r\0\n"s));
  }
}

TEST_F(TargetListFile, FailedSaveNamesTheFileAndLeavesItAsItWas) {
  ASSERT_TRUE(platform::WriteFileContents(FileName(), "Old\tOne\r\n"));
  // Every name the new content could be written under beside it is taken.
  for (int N = 0; N < 1000; ++N)
    std::filesystem::create_directory(FileName() + ".~" + std::to_string(N) + ".tmp");
  try {
    WriteTargetListFile(FileName(), {{"New\tOne"}, Utf8});
    FAIL() << "no error";
  } catch (const EFCreateError& E) {
    EXPECT_TRUE(
        std::string(E.what()).starts_with("ファイル \"" + FileName() + "\" を作成できません。"))
        << E.what();
  }
  EXPECT_EQ(platform::ReadFileContents(FileName()), "Old\tOne\r\n");
}

// With a folder under the list's name, reading gives no list and saving throws. Afterwards that
// folder must be the only entry in Dir, so nothing written beside it may remain.
TEST_F(TargetListFile, NameTakenByAFolderIsNoListAndCannotBeSaved) {
  std::filesystem::create_directory(FileName());
  EXPECT_FALSE(ReadTargetListFile(FileName()));
  EXPECT_THROW(WriteTargetListFile(FileName(), {{"A\tB"}, Utf8}), EFCreateError);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir.Path()),
                          std::filesystem::directory_iterator()),
            1)
      << "the new content written beside it was not removed";
}

} // namespace
