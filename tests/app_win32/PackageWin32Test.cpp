// The Windows package as a user has it: the zip unpacked into a folder of its own, with the engine
// it brings, started with a settings file that Windows' own INI functions wrote in the system's
// code page and that names a PDF under a Japanese path. Real clicks, keys and wheel notches through
// the X server (Wine's windows are X windows), the page read back from the screen.
#include "PointerInput.h"
#include "ProgramWin32.h"
#include "ScreenCapture.h"
#include "UnixCommand.h"

#include <cwctype>
#include <fstream>

namespace {

// The Unix path of a Windows one, as the Unix programs started from here need it.
std::string UnixPathOf(const std::filesystem::path& Path) {
  using TGetUnixName = char*(CDECL*)(const wchar_t*);
  const auto GetUnixName = reinterpret_cast<TGetUnixName>(reinterpret_cast<void (*)()>(
      ::GetProcAddress(::GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
  if (!GetUnixName)
    throw std::runtime_error("not under Wine");
  char* Name = GetUnixName(Path.wstring().c_str());
  if (!Name)
    throw std::runtime_error("no Unix name for " + Utf8(Path));
  std::string Result = Name;
  ::HeapFree(::GetProcessHeap(), 0, Name);
  return Result;
}

// The shown descendants of W of a window class, in the order the program created them.
std::vector<HWND> ChildrenOfClass(HWND W, const std::wstring& ClassName) {
  struct TSearch {
    const std::wstring* ClassName;
    std::vector<HWND> Found;
  } Search{&ClassName, {}};
  ::EnumChildWindows(
      W,
      [](HWND Child, LPARAM P) {
        auto* S = reinterpret_cast<TSearch*>(P);
        if (::IsWindowVisible(Child) && WindowClassName(Child) == *S->ClassName)
          S->Found.push_back(Child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&Search));
  return Search.Found;
}

// The page label: the static text that reads "N / M".
std::wstring PageLabel(HWND Main) {
  for (HWND Label : ChildrenOfClass(Main, L"Static")) {
    const std::wstring Text = WindowText(Label);
    if (Text.find(L" / ") != std::wstring::npos)
      return Text;
  }
  return {};
}

// What a control of another program holds now: its text is asked for, not the one it was made with.
std::wstring ControlText(HWND Control) {
  wchar_t Text[2048] = {};
  DWORD_PTR Length = 0;
  ::SendMessageTimeoutW(Control, WM_GETTEXT, 2048, reinterpret_cast<LPARAM>(Text), SMTO_BLOCK, 2000,
                        &Length);
  return Text;
}

// The shown edit box of the window that holds Text; null when there is none.
HWND EditHolding(HWND W, const std::wstring& Text) {
  for (HWND Edit : ChildrenOfClass(W, L"Edit"))
    if (ControlText(Edit) == Text)
      return Edit;
  return nullptr;
}

// Every text of the window, for messages.
std::filesystem::path Shown(HWND W) {
  std::wstring All;
  for (const std::wstring& Text : ChildTexts(W))
    All += L"[" + Text + L"] ";
  for (HWND Edit : ChildrenOfClass(W, L"Edit"))
    All += L"{" + ControlText(Edit) + L"} ";
  return All;
}

RECT ScreenRect(HWND W) {
  RECT R{};
  ::GetWindowRect(W, &R);
  return R;
}

void ClickAt(int X, int Y) {
  SendPointerMove(X, Y);
  ::Sleep(50);
  SendButton(1, true);
  SendButton(1, false);
}

void ClickOn(HWND W) {
  const RECT R = ScreenRect(W);
  ClickAt((R.left + R.right) / 2, (R.top + R.bottom) / 2);
}

void PressKey(unsigned long KeySym) {
  SendKey(KeySym, true);
  SendKey(KeySym, false);
}

// Bytes of the text in code page 932, as Windows' INI functions write it in a Japanese system.
std::string InCodePage932(const std::wstring& Text) {
  const int Length =
      ::WideCharToMultiByte(932, 0, Text.data(), int(Text.size()), nullptr, 0, nullptr, nullptr);
  std::string Bytes(std::size_t(Length), '\0');
  ::WideCharToMultiByte(932, 0, Text.data(), int(Text.size()), Bytes.data(), Length, nullptr,
                        nullptr);
  return Bytes;
}

bool WaitFor(const std::function<bool()>& Done, DWORD TimeoutMs = 10000) {
  const ULONGLONG Deadline = ::GetTickCount64() + TimeoutMs;
  while (!Done()) {
    if (::GetTickCount64() > Deadline)
      return false;
    ::Sleep(20);
  }
  return true;
}

class TPackageWin32 : public TProgramWin32 {
protected:
  // The package's folder unpacked over the temporary installation, by a Unix unzip as the user's
  // own tool would.
  void UnpackPackage() {
    const std::filesystem::path Unpacked = Dir.Path() / L"unpacked";
    std::filesystem::create_directory(Unpacked);
    ASSERT_EQ(RunUnixCommand("python3 -m zipfile -e '" + UnixPathOf(QUOLSA_PACKAGE_ZIP) + "' '" +
                             UnixPathOf(Unpacked) + "'"),
              0);
    for (const auto& Entry : std::filesystem::directory_iterator(Unpacked / L"QUOLSA")) {
      const std::filesystem::path Target = Dir.Path() / Entry.path().filename();
      std::filesystem::remove_all(Target);
      std::filesystem::copy(Entry.path(), Target, std::filesystem::copy_options::recursive);
    }
  }
};

TEST_F(TPackageWin32, ShowsAJapanesePathFromACodePageSettingsFileAndTurnsPagesByButtonBoxAndWheel) {
  UnpackPackage();
  ASSERT_TRUE(std::filesystem::exists(Dir.Path() / L"PDFium" / L"x64" / L"pdfium.dll"));
  ASSERT_TRUE(std::filesystem::exists(Dir.Path() / L"PDFium" / L"x64" / L"LICENSES.txt"));
  const std::filesystem::path Folder = Dir.Path() / L"図面 第2版";
  std::filesystem::create_directory(Folder);
  const std::filesystem::path Pdf = Folder / L"三頁の図面.pdf";
  std::filesystem::copy_file(PathFromUtf8(QUOLSA_TEST_DATA "/three-pages.pdf"), Pdf);
  const std::filesystem::path Ini = Dir.Path() / L"quolsa.ini";
  ASSERT_TRUE(::WritePrivateProfileStringW(L"PDF", L"FileName", Pdf.wstring().c_str(),
                                           Ini.wstring().c_str()));
  ASSERT_TRUE(::WritePrivateProfileStringW(L"PDF", L"PageNo", L"1", Ini.wstring().c_str()));
  ASSERT_NE(ReadWholeFile(Ini).find(InCodePage932(Pdf.wstring())), std::string::npos)
      << "Windows wrote the settings file in its code page";

  Launch();
  const auto Main = WaitForWindow(L"QUOLSA Ver.0.92 [ BricsCAD ]");
  ASSERT_TRUE(Main) << "no main window captioned with the package's target";
  EXPECT_TRUE(WaitFor([&] { return EditHolding(*Main, Pdf.wstring()) != nullptr; }))
      << "the file name box; the window shows: " << Utf8(Shown(*Main));
  HWND PageBox = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (PageBox = EditHolding(*Main, L"1")) != nullptr; }));
  EXPECT_TRUE(WaitFor([&] { return PageLabel(*Main) == L"1 / 3"; })) << "no page shown";

  // The page on the screen: white paper inside the viewer's grey.
  RECT Client{};
  ::GetClientRect(*Main, &Client);
  POINT Origin{0, 0};
  ::ClientToScreen(*Main, &Origin);
  const int ViewTop = Origin.y + 100, ViewHeight = Client.bottom - 140; // inside the viewer
  EXPECT_TRUE(WaitFor([&] {
    const TScreenShot Shot = CaptureScreen(Origin.x, ViewTop, Client.right, ViewHeight);
    int White = 0;
    for (std::uint32_t P : Shot.Pixels)
      White += P == 0xFFFFFF;
    return White > Client.right * ViewHeight / 20;
  })) << "no page on the screen";

  HWND Next = ChildWithText(*Main, L"次ページ >");
  ASSERT_NE(Next, nullptr);
  ClickOn(Next);
  EXPECT_TRUE(WaitFor([&] { return PageLabel(*Main) == L"2 / 3"; })) << "the page button";

  ClickOn(PageBox);
  PressKey(0xFF57); // End
  for (int I = 0; I < 3; ++I)
    PressKey(0xFF08); // BackSpace
  PressKey('3');
  PressKey(0xFF0D); // Return
  EXPECT_TRUE(WaitFor([&] { return PageLabel(*Main) == L"3 / 3"; })) << "Enter in the page box";

  SendPointerMove(Origin.x + Client.right / 2, ViewTop + ViewHeight / 2);
  ::Sleep(100);
  SendWheelNotch(false); // away from the user: the page before
  EXPECT_TRUE(WaitFor([&] { return PageLabel(*Main) == L"2 / 3"; })) << "the wheel";

  Close(*Main);
  EXPECT_EQ(WaitForExit(), 0u);
  const std::string Settings = ReadWholeFile(Ini);
  EXPECT_NE(Settings.find("FileName=" + InCodePage932(Pdf.wstring())), std::string::npos)
      << "the Japanese path is kept, in the file's own code page";
  EXPECT_NE(Settings.find("PageNo=2"), std::string::npos);
  wchar_t Read[2048] = {};
  ::GetPrivateProfileStringW(L"PDF", L"FileName", L"", Read, 2048, Ini.wstring().c_str());
  EXPECT_EQ(std::wstring(Read), Pdf.wstring()) << "Windows reads back what the program wrote";
}

} // namespace
