#include "XClipboard.h"

#include "UnixCommand.h"
#include "WxTestEnvironment.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

// Wine's clipboard follows the X clipboard: xclip, started as a Unix program, sees what a Linux
// program would.
namespace {

std::string ReadFile(const std::string& UnixPath) {
  std::ifstream In(std::filesystem::path(WindowsPathOf(UnixPath)), std::ios::binary);
  std::ostringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

void WriteFile(const std::string& UnixPath, const std::string& Data) {
  std::ofstream(std::filesystem::path(WindowsPathOf(UnixPath)), std::ios::binary) << Data;
}

// Runs xclip -o for a target, handling events until it has answered.
std::string ReadTarget(const std::string& Target) {
  const std::string Out = NewUnixTempName("clip-out");
  RunUnixCommand("xclip -selection clipboard -o -t " + Target + " > " + Out + " 2>/dev/null",
                 [] { PumpEvents(5); });
  std::string Result = ReadFile(Out);
  std::filesystem::remove(WindowsPathOf(Out));
  return Result;
}

} // namespace

std::string ReadXClipboard() {
  return ReadTarget("UTF8_STRING");
}

TXClipboardOwner::TXClipboardOwner(const std::string& Data, const std::string& Type) {
  const std::string In = NewUnixTempName("clip-in");
  const std::string Pid = NewUnixTempName("clip-pid");
  WriteFile(In, Data);
  // In the foreground, so that it can be ended here.
  if (RunUnixCommand("xclip -quiet -selection clipboard -i -t " + Type + " < " + In +
                     " > /dev/null 2>&1 & echo $! > " + Pid) != 0)
    throw std::runtime_error("xclip could not be started (is it installed?)");
  FPid = std::stol(ReadFile(Pid));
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
