#include "XClipboard.h"

#include "TempDir.h"
#include "UnixCommand.h"
#include "WxTestEnvironment.h"

#include "platform/WideString.h"

#include <windows.h>

#include <filesystem>
#include <stdexcept>

// Wine's clipboard follows the X clipboard: xclip, started as a Unix program, sees what a Linux
// program would.
namespace {

// Runs xclip -o for a target, handling events until it has answered.
std::string ReadTarget(const std::string& Target) {
  const std::string Out = NewUnixTempName("clip-out");
  RunUnixCommand("xclip -selection clipboard -o -t " + Target + " > " + Out + " 2>/dev/null",
                 [] { PumpEvents(5); });
  std::string Result = ReadFile(WindowsPathOf(Out));
  std::filesystem::remove(WindowsPathOf(Out));
  return Result;
}

} // namespace

// What a Windows program pastes: the text of the system's clipboard, which takes in what X
// programs offer. (Wine hands it out to X programs with plain line feeds for its line ends.)
std::string ReadXClipboard() {
  for (int Try = 0; Try < 200; ++Try) {
    if (::OpenClipboard(nullptr)) {
      std::string Text;
      if (const HANDLE Data = ::GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* Wide = static_cast<const wchar_t*>(::GlobalLock(Data))) {
          Text = platform::WideToUtf8(Wide);
          ::GlobalUnlock(Data);
        }
      }
      ::CloseClipboard();
      return Text;
    }
    PumpEvents(10); // another program has it open
  }
  throw std::runtime_error("the clipboard could not be opened");
}

TXClipboardOwner::TXClipboardOwner(const std::string& Data, const std::string& Type) {
  const std::string In = NewUnixTempName("clip-in");
  const std::string Pid = NewUnixTempName("clip-pid");
  WriteFile(WindowsPathOf(In), Data);
  // In the foreground, so that it can be ended here.
  if (RunUnixCommand("xclip -quiet -selection clipboard -i -t " + Type + " < " + In +
                     " > /dev/null 2>&1 & echo $! > " + Pid) != 0)
    throw std::runtime_error("xclip could not be started (is it installed?)");
  FPid = std::stol(ReadFile(WindowsPathOf(Pid)));
  std::filesystem::remove(WindowsPathOf(Pid));
  // xclip owns the clipboard once it answers with the data (text), or offers the type (other
  // types, which this process never offers).
  PumpUntil(
      [&] {
        return Type == "UTF8_STRING" ? ReadTarget(Type) == Data
                                     : ReadTarget("TARGETS").find(Type) != std::string::npos;
      },
      5000);
  std::filesystem::remove(WindowsPathOf(In));
}

TXClipboardOwner::~TXClipboardOwner() {
  RunUnixCommand("kill " + std::to_string(FPid));
}
