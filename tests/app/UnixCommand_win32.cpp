/*
 * Runs a shell command line as a Unix program from a Windows process by starting /bin/sh through
 * CreateProcessW, then polls for a status file that the shell writes under /tmp. The file is
 * reached through its Z: drive name from WindowsPathOf, and NewUnixTempName gives each call a
 * status name of its own.
 */
#include "UnixCommand.h"

#include "platform/WideString.h"

#include <windows.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

void Start(const std::string& ShellCommand) {
  std::wstring Line = platform::Utf8ToWide("/bin/sh -c \"" + ShellCommand + "\"");
  STARTUPINFOW Startup{};
  Startup.cb = sizeof Startup;
  PROCESS_INFORMATION Process{};
  if (!::CreateProcessW(nullptr, Line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &Startup, &Process))
    throw std::runtime_error("could not start the Unix command: " + ShellCommand);
  // A Unix program has no process handle here; should one come, it is not needed.
  if (Process.hProcess)
    ::CloseHandle(Process.hProcess);
  if (Process.hThread)
    ::CloseHandle(Process.hThread);
}

} // namespace

std::string WindowsPathOf(const std::string& UnixPath) {
  // For example, "/tmp/a" becomes "Z:\tmp\a".
  std::string Path = "Z:" + UnixPath;
  for (char& C : Path)
    if (C == '/')
      C = '\\';
  return Path;
}

std::string NewUnixTempName(const std::string& Stem) {
  // The counter keeps names apart within one process and the process id keeps them apart between
  // processes, as in "/tmp/quolsa-status-1234-1".
  static std::atomic<int> Counter{0};
  return "/tmp/quolsa-" + Stem + "-" + std::to_string(::GetCurrentProcessId()) + "-" +
         std::to_string(++Counter);
}

int RunUnixCommand(const std::string& ShellCommand, const std::function<void()>& WhileWaiting,
                   int TimeoutMs) {
  const std::string Status = NewUnixTempName("status");
  // Written whole under another name first, so a half-written status is never read.
  Start("( " + ShellCommand + " ); echo $? > " + Status + ".part; mv " + Status + ".part " +
        Status);
  const std::filesystem::path File = WindowsPathOf(Status);
  const DWORD Started = ::GetTickCount();
  while (!std::filesystem::exists(File)) {
    // Unsigned DWORD subtraction gives the right elapsed time even when the tick count wraps
    // around.
    if (::GetTickCount() - Started > static_cast<DWORD>(TimeoutMs))
      return -1;
    if (WhileWaiting)
      WhileWaiting();
    else
      ::Sleep(2);
  }
  // Stays -1 when the status file cannot be read as a number.
  int Result = -1;
  std::ifstream(File) >> Result;
  // Removed so that no status file is left behind under /tmp.
  std::filesystem::remove(File);
  return Result;
}
