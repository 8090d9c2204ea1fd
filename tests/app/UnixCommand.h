// Programs of the X desktop that the Windows tests drive their windows with (xdotool, xclip). A
// test running under Wine starts them as Unix programs; Wine gives no handle to wait on for those,
// so the shell that runs a command leaves its exit status in a file.
#pragma once

#include <functional>
#include <string>

// Runs a shell command line (no double quotes in it) and waits until it has ended, calling
// WhileWaiting meanwhile; its exit status, or -1 when it did not end within TimeoutMs.
int RunUnixCommand(const std::string& ShellCommand, const std::function<void()>& WhileWaiting = {},
                   int TimeoutMs = 10000);

// The Windows name of a Unix path, and a new file name under /tmp for the tests' exchanges.
std::string WindowsPathOf(const std::string& UnixPath);
std::string NewUnixTempName(const std::string& Stem);
