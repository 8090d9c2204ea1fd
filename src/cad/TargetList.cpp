/*
 * Reads and writes the target list file and works on its lines. ReadTargetListFile gets the bytes,
 * and ParseTargetList decodes them and splits them into lines. WriteTargetListFile joins the lines
 * with CR LF in the encoding the file was read in and replaces the file. System errors become
 * EFOpenError or EFCreateError, naming the file and the reason. The other functions split, join
 * and search the name-TAB-ProgID lines and build the main window's caption.
 */
#include "cad/TargetList.h"

#include "platform/FileContents.h"
#include "platform/FilePath.h"
#include "platform/OsError.h"

namespace {

std::vector<std::string> SplitLines(const std::string& Text) {
  std::vector<std::string> Lines;
  std::size_t Start = 0;
  // The loop ends at the text's end, so a final break adds no empty line, and empty text gives no
  // lines.
  while (Start < Text.size()) {
    const std::size_t Break = Text.find_first_of("\r\n", Start);
    if (Break == std::string::npos) {
      Lines.push_back(Text.substr(Start));
      break;
    }
    Lines.push_back(Text.substr(Start, Break - Start));
    // A CR LF pair counts as one break, so "a\r\nb" gives "a" and "b", while "a\n\nb" gives "a",
    // "" and "b".
    Start = Break + (Text.compare(Break, 2, "\r\n") == 0 ? 2 : 1);
  }
  return Lines;
}

} // namespace

EFOpenError::EFOpenError(const std::string& FileName, const std::string& Reason)
    : std::runtime_error("ファイル \"" + FileName + "\" を開けません。" + Reason) {}

EFCreateError::EFCreateError(const std::string& FileName, const std::string& Reason)
    : std::runtime_error("ファイル \"" + FileName + "\" を作成できません。" + Reason) {}

TTargetListText ParseTargetList(std::string_view Bytes) {
  platform::TTextFileContents Contents = platform::DecodeTextFile(Bytes);
  // The encoding is kept so that writing uses the same one.
  return {SplitLines(Contents.Text), Contents.Encoding};
}

std::string FormatTargetList(const std::vector<std::string>& Lines,
                             platform::TTextFileEncoding Encoding) {
  std::string Text;
  for (const std::string& Line : Lines)
    Text += Line + "\r\n";
  return Encoding.Encode(Text);
}

std::string TargetListFilePath(const std::string& ExecutableDirectory) {
  return platform::IncludeTrailingDelimiter(ExecutableDirectory) + "TargetCAD_APIVersion.txt";
}

std::optional<TTargetListText> ReadTargetListFile(const std::string& FileName) {
  std::optional<std::string> Bytes;
  try {
    Bytes = platform::ReadExistingFileContents(FileName);
  } catch (const platform::EOSError& E) {
    throw EFOpenError(FileName, platform::SysErrorMessage(E.Code));
  }
  // A missing file gives nothing rather than an error.
  if (!Bytes)
    return std::nullopt;
  return ParseTargetList(*Bytes);
}

void WriteTargetListFile(const std::string& FileName, const TTargetListText& Text) {
  const std::string Bytes = FormatTargetList(Text.Lines, Text.Encoding);
  try {
    platform::ReplaceFileContents(FileName, Bytes);
  } catch (const platform::EOSError& E) {
    throw EFCreateError(FileName, platform::SysErrorMessage(E.Code));
  }
}

TTargetEntry SplitTargetLine(const std::string& Line) {
  const std::size_t Tab = Line.find('\t');
  if (Tab == std::string::npos)
    return {"", Line};
  return {Line.substr(0, Tab), Line.substr(Tab + 1)};
}

std::string JoinTargetLine(const std::string& Name, const std::string& ProgID) {
  return Name + "\t" + ProgID;
}

std::optional<std::size_t> FindTargetLine(const std::vector<std::string>& Lines,
                                          const std::string& ProgID) {
  for (std::size_t I = 0; I < Lines.size(); ++I)
    if (Lines[I].find("\t" + ProgID) != std::string::npos)
      return I;
  return std::nullopt;
}

std::optional<std::string> CaptionNameOf(const std::vector<std::string>& Lines,
                                         const std::string& ProgID) {
  const std::optional<std::size_t> Index = FindTargetLine(Lines, ProgID);
  if (!Index)
    return std::nullopt;
  const std::string& Line = Lines[*Index];
  // The name ends at the TAB of the match, so "A\tX.Y" gives "A".
  return Line.substr(0, Line.find("\t" + ProgID));
}

std::string TargetCaption(const std::string& Title, const std::string& Name) {
  return Title + " [ " + Name + " ]";
}
