// A PDF dragged from another Windows program and dropped on quolsa.exe, as from the file explorer:
// the drag source is a program of its own that starts the system's drag and drop with a file list,
// the pointer is moved and its button pressed and released through the X server by xdotool.
#include "PointerInput.h"
#include "ProgramWin32.h"
#include "ScreenCapture.h"

#include "platform/ExecutablePath.h"

namespace {

// A second program of the test: started here, ended at the latest when the test ends.
class TOtherProgram {
public:
  explicit TOtherProgram(std::wstring CommandLine) {
    STARTUPINFOW Startup{};
    Startup.cb = sizeof Startup;
    if (!::CreateProcessW(nullptr, CommandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          nullptr, &Startup, &FProcess))
      throw std::runtime_error("could not start the drag source");
  }
  ~TOtherProgram() {
    if (::WaitForSingleObject(FProcess.hProcess, 0) == WAIT_TIMEOUT)
      ::TerminateProcess(FProcess.hProcess, 1);
    ::CloseHandle(FProcess.hProcess);
    ::CloseHandle(FProcess.hThread);
  }
  TOtherProgram(const TOtherProgram&) = delete;
  TOtherProgram& operator=(const TOtherProgram&) = delete;

  DWORD Pid() const { return FProcess.dwProcessId; }
  std::optional<DWORD> WaitForExit(DWORD TimeoutMs) {
    if (::WaitForSingleObject(FProcess.hProcess, TimeoutMs) != WAIT_OBJECT_0)
      return std::nullopt;
    DWORD Code = 0;
    ::GetExitCodeProcess(FProcess.hProcess, &Code);
    return Code;
  }

private:
  PROCESS_INFORMATION FProcess{};
};

RECT ScreenRect(HWND W) {
  RECT R{};
  ::GetWindowRect(W, &R);
  return R;
}

// Moves the pointer from one screen point to another in small steps, as a hand does.
void DragPointer(int FromX, int FromY, int ToX, int ToY) {
  constexpr int Steps = 30;
  for (int I = 1; I <= Steps; ++I) {
    SendPointerMove(FromX + (ToX - FromX) * I / Steps, FromY + (ToY - FromY) * I / Steps);
    ::Sleep(15);
  }
}

TEST_F(TProgramWin32, PdfDraggedFromAnotherProgramOpensInTheRunningProgram) {
  InstallRealEngine();
  const std::filesystem::path Pdf = Dir.Path() / L"図面 ドロップ.pdf";
  std::filesystem::copy_file(PathFromUtf8(QUOLSA_TEST_DATA "/drawing.pdf"), Pdf);
  WriteWholeFile(Dir.Path() / L"quolsa.ini", "[Form]\r\nLeft=20\r\nTop=20\r\n");
  Launch();
  const auto Main = WaitForWindow(L"Form68");
  ASSERT_TRUE(Main) << "no main window";

  const std::wstring Helper =
      PathFromUtf8(platform::ExecutableDirectory()).wstring() + L"\\drag_source_helper.exe";
  TOtherProgram Source(L"\"" + Helper + L"\" 700 600 \"" + Pdf.wstring() + L"\"");
  HWND SourceWindow = nullptr;
  for (int Try = 0; Try < 500 && !SourceWindow; ++Try) {
    ::Sleep(20);
    SourceWindow = FindProcessWindow(Source.Pid(), [](HWND W) {
      return ::IsWindowVisible(W) && WindowText(W) == L"drag source";
    });
  }
  ASSERT_NE(SourceWindow, nullptr) << "no drag source";
  ::Sleep(300);

  const RECT From = ScreenRect(SourceWindow);
  const RECT To = ScreenRect(*Main);
  const int StartX = From.left + 80, StartY = From.top + 60;
  const int TargetX = (To.left + To.right) / 2, TargetY = To.top + 200;
  SendPointerMove(StartX, StartY);
  ::Sleep(200);
  SendButton(1, true);
  ::Sleep(100);
  DragPointer(StartX, StartY, TargetX, TargetY);
  ::Sleep(300);
  SendButton(1, false);
  EXPECT_EQ(Source.WaitForExit(15000), 0u) << "the program did not take the file";

  // The page shows: white paper where the empty window shows its dark panel.
  bool PageShown = false;
  for (int Try = 0; Try < 100 && !PageShown; ++Try) {
    ::Sleep(50);
    const TScreenShot Shot = CaptureScreen(To.left + 100, To.top + 150, 300, 100);
    int White = 0;
    for (std::uint32_t P : Shot.Pixels)
      White += P == 0xFFFFFF;
    PageShown = White > 1000;
  }
  EXPECT_TRUE(PageShown) << "no page on the screen";
  Close(*Main);
  ASSERT_EQ(WaitForExit(), 0u);
  wchar_t Read[2048] = {};
  ::GetPrivateProfileStringW(L"PDF", L"FileName", L"", Read, 2048,
                             (Dir.Path() / L"quolsa.ini").wstring().c_str());
  EXPECT_EQ(std::wstring(Read), Pdf.wstring());
}

} // namespace
