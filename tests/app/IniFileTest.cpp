/*
 * Tests the settings file in two layers: TIniDocument, which parses INI text, looks values up,
 * edits them and gives the text back, and TIniFile, which reads and writes one file on disk
 * through it. The document tests share the HandWritten text, parse it, and compare lookups or the
 * edited text with exact expected strings. The file tests work in a TTempDir. WriteFile and
 * ReadFile put bytes under the reader and check what each write leaves on disk, so every read and
 * write is seen against the file itself.
 */
#include "app/IniFile.h"

#include "TempDir.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

// Mixes everything the lookup and edit tests depend on: leading bytes before the first comment,
// ";" and "#" comments, different letter case, blanks and a tab around "=", double and single
// quotes, an empty value, CR LF line ends from [PDF] on and a last line without a line end.
const std::string HandWritten = "\xEF\xBB\xBF"
                                "; settings of QUOLSA\n"
                                "\n"
                                "[form]\n"
                                "  left = 40  \n"
                                "TOP=\t7\n"
                                "# Width=1\n"
                                "\n"
                                "[Other]\n"
                                "Left=999\n"
                                "Key = \"quoted value\"\n"
                                "Empty=\n"
                                "[PDF]\r\n"
                                "FileName = C:\\Data\\plan a.pdf\r\n"
                                "Scale='25.4'";

TEST(IniDocument, TextComesBackByteForByte) {
  // Parse followed by Text must give back the exact bytes for an empty text, blank CR LF lines, a
  // lone CR and trailing blank lines, so parsing may neither normalise line ends nor drop lines.
  for (const std::string& Text : {HandWritten, std::string(), std::string("a\r\n\r\nb"),
                                  std::string("x\ry\n"), std::string("[S]\nk=v\n\n\n")})
    EXPECT_EQ(TIniDocument::Parse(Text).Text(), Text);
}

// Value returns std::nullopt for a missing key and "" for a present empty one. Section and key
// match in any letter case, blanks around the value are cut, and one pair of enclosing quotes is
// removed.
TEST(IniDocument, FindsValuesLikeTheSystemsIniFunctions) {
  const TIniDocument Doc = TIniDocument::Parse(HandWritten);
  struct TCase {
    const char *Section, *Key;
    std::optional<std::string> Expected;
  } Cases[] = {
      {"Form", "Left", "40"},   // letter case of section and key, blanks around "="
      {"FORM", "top", "7"},     // a tab before the value
      {"Other", "Left", "999"}, // the same key in another section
      {"Other", "Key", "quoted value"},
      {"Other", "Empty", ""},                      // present but empty is not missing
      {"PDF", "FileName", "C:\\Data\\plan a.pdf"}, // after a CR LF line end
      {"PDF", "Scale", "25.4"},                    // single quotes, last line without a line end
      {"Form", "Width", std::nullopt},             // only in a comment
      {"Target", "ProgID", std::nullopt},
      {"settings of QUOLSA", "x", std::nullopt},
  };
  // The section and key are streamed into the failure message so a failing row names itself.
  for (const TCase& C : Cases)
    EXPECT_EQ(Doc.Value(C.Section, C.Key), C.Expected) << C.Section << "/" << C.Key;
}

// "[A]" and "[a]" are one name by letter case. The first match wins: k=1 beats K=2, and j=4 under
// the later "[a]" is not found, so duplicate sections are not merged.
TEST(IniDocument, FirstSectionAndFirstKeyOfANameCount) {
  const TIniDocument Doc = TIniDocument::Parse("[A]\nk=1\nK=2\n[a]\nk=3\nj=4\n");
  EXPECT_EQ(Doc.Value("A", "k"), "1");
  EXPECT_EQ(Doc.Value("A", "j"), std::nullopt);
}

// A replaced line is rewritten as "Key=Value" with the key as passed, so "  left = 40  " becomes
// "Left=12". Lines added in this text end in LF even inside the CR LF section, and a last line
// without an end gets one.
TEST(IniDocument, ChangesOnlyTheLinesOfTheValuesSet) {
  TIniDocument Doc = TIniDocument::Parse(HandWritten);
  Doc.SetValue("Form", "Left", "12");      // replaced where it stands
  Doc.SetValue("Form", "Width", "549");    // added after the section's last line, before the blanks
  Doc.SetValue("PDF", "PageNo", "3");      // added to a last line without a line end
  Doc.SetValue("Target", "ProgID", "X.Y"); // a new section at the end
  EXPECT_EQ(Doc.Text(), "\xEF\xBB\xBF"
                        "; settings of QUOLSA\n"
                        "\n"
                        "[form]\n"
                        "Left=12\n"
                        "TOP=\t7\n"
                        "# Width=1\n"
                        "Width=549\n"
                        "\n"
                        "[Other]\n"
                        "Left=999\n"
                        "Key = \"quoted value\"\n"
                        "Empty=\n"
                        "[PDF]\r\n"
                        "FileName = C:\\Data\\plan a.pdf\r\n"
                        "Scale='25.4'\n"
                        "PageNo=3\n"
                        "[Target]\n"
                        "ProgID=X.Y\n");
}

// An empty document writes CR LF lines. "Top" goes into the existing [Form] before [PDF], so
// sections keep the order of their first write.
TEST(IniDocument, NewFileGetsCrLfLinesInTheOrderOfWriting) {
  TIniDocument Doc;
  Doc.SetValue("Form", "Left", "1");
  Doc.SetValue("PDF", "FileName", "");
  Doc.SetValue("Form", "Top", "2");
  EXPECT_EQ(Doc.Text(), "[Form]\r\nLeft=1\r\nTop=2\r\n[PDF]\r\nFileName=\r\n");
}

// The value is cut at its first line break, so only "/tmp/a" is stored and the rest cannot start a
// section or key.
TEST(IniDocument, AValueCannotAddLinesToTheFile) {
  TIniDocument Doc;
  Doc.SetValue("PDF", "FileName", "/tmp/a\n[Target]\nProgID=Other.App.pdf");
  EXPECT_EQ(Doc.Text(), "[PDF]\r\nFileName=/tmp/a\r\n");
  EXPECT_EQ(Doc.Value("Target", "ProgID"), std::nullopt);
}

// A file that does not exist is no error: every read gives its default.
TEST(IniFile, ReadsDefaultsFromAMissingFile) {
  TTempDir Dir;
  const TIniFile Ini(Dir / "none.ini");
  EXPECT_EQ(Ini.ReadString("PDF", "Scale", "25.4"), "25.4");
  EXPECT_EQ(Ini.ReadInteger("Form", "Left", -3), -3);
}

// Only an optional sign, decimal digits and blanks around them within int range are accepted. For
// example "2147483647" gives INT_MAX, while "2147483648" overflows and gives the default -1, as do
// hex, a fraction, trailing letters and a doubled or detached sign.
TEST(IniFile, IntegersThatAreNotNumbersGiveTheDefault) {
  struct TCase {
    const char* Stored;
    int Expected;
  } Cases[] = {{"120", 120},
               {"-35", -35},
               {"+7", 7},
               {" 8 ", 8},
               {"", -1},
               {"abc", -1},
               {"12px", -1},
               {"1.5", -1},
               {"2147483647", 2147483647},
               {"2147483648", -1},
               {"-2147483648", INT_MIN},
               {"0x10", -1},
               {"+-3", -1},
               {"- 3", -1}};
  TTempDir Dir;
  TIniFile Ini(Dir / "q.ini");
  for (const TCase& C : Cases) {
    // The file is rewritten before each read, so this expects every ReadInteger to see the current
    // file contents.
    WriteFile(Ini.FileName(), std::string("[Form]\nLeft=") + C.Stored + "\n");
    EXPECT_EQ(Ini.ReadInteger("Form", "Left", -1), C.Expected) << '"' << C.Stored << '"';
  }
  // The section exists without the key, so the default 77 comes back.
  WriteFile(Ini.FileName(), "[Form]\n");
  EXPECT_EQ(Ini.ReadInteger("Form", "Left", 77), 77);
}

// The 2047 limit counts UTF-16 units, not bytes: 3000 'a' give 2047, and 1100 two-character words
// give 2047 characters of 3 bytes, 6141 bytes.
TEST(IniFile, StringsAreReadUpTo2047Characters) {
  TTempDir Dir;
  // The encoding argument makes the reader decode these files as UTF-8 instead of the system code
  // page.
  TIniFile Ini(Dir / "q.ini", platform::TTextEncoding::UTF8()); // the files below are in UTF-8
  const std::string Long(3000, 'a');
  WriteFile(Ini.FileName(), "[PDF]\nFileName=" + Long + "\n");
  EXPECT_EQ(Ini.ReadString("PDF", "FileName", ""), std::string(2047, 'a'));

  // 2046 units, then a character of two units that does not fit and must not be split.
  const std::string Clef = "\xF0\x9D\x84\x9E";
  // 2046 units plus a two-unit character would be 2048, so the whole character is dropped along
  // with the "x" after it.
  WriteFile(Ini.FileName(), "[PDF]\nFileName=" + std::string(2046, 'b') + Clef + "x\n");
  EXPECT_EQ(Ini.ReadString("PDF", "FileName", ""), std::string(2046, 'b'));

  const std::string Japanese = "図面"; // three bytes but one unit each
  std::string Text;
  for (int I = 0; I < 1100; ++I)
    Text += Japanese;
  WriteFile(Ini.FileName(), "[PDF]\nFileName=" + Text + "\n");
  EXPECT_EQ(Ini.ReadString("PDF", "FileName", ""), Text.substr(0, 2047 * 3));
}

// Each Write call leaves the file complete on disk. A new file gets CR LF lines, and sections keep
// the order of writing.
TEST(IniFile, EveryWriteIsInTheFileAtOnce) {
  TTempDir Dir;
  TIniFile Ini(Dir / "q.ini");
  Ini.WriteString("PDF", "FileName", "a.pdf");
  EXPECT_EQ(ReadFile(Ini.FileName()), "[PDF]\r\nFileName=a.pdf\r\n");
  Ini.WriteInteger("Form", "Left", -20);
  EXPECT_EQ(ReadFile(Ini.FileName()), "[PDF]\r\nFileName=a.pdf\r\n[Form]\r\nLeft=-20\r\n");
  EXPECT_EQ(Ini.ReadInteger("Form", "Left", 0), -20);
}

// The directory does not exist, so the write has to fail.
TEST(IniFile, AFailedWriteNamesTheFile) {
  TTempDir Dir;
  TIniFile Ini(Dir / "missing-dir/q.ini");
  try {
    Ini.WriteString("PDF", "FileName", "a.pdf");
    // Reached only when no exception was thrown.
    FAIL() << "no error";
  } catch (const EIniFileException& E) {
    // "/" binds tighter than "+", so this is the full path followed by the fixed Japanese phrase.
    EXPECT_EQ(std::string(E.what()), Dir / "missing-dir/q.ini" + " に書き込めません");
  }
}

} // namespace
