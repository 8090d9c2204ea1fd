#include "WxTestEnvironment.h"

#include "app/QuolsaApp.h"
#include "platform/DarkStyle.h"
#include "platform/DynamicLibrary.h"
#include "platform/ExecutablePath.h"
#include "platform/FilePath.h"
#include "platform/ScrollBarStyle.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <wx/log.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

namespace {

class TWxEnvironment : public ::testing::Environment {
public:
  void SetUp() override {
    TQuolsaApp::ToolkitDrawsDark = platform::RequestDarkStyle();
    platform::RequestClassicScrollBars();
    Start();
    static_cast<TQuolsaApp*>(wxTheApp)->SetApplicationTitle();
    static_cast<TQuolsaApp*>(wxTheApp)->InstallPlatformServices();
  }
  // As at the program's end: the platform services go before the toolkit.
  void TearDown() override {
    wxTheApp->OnExit();
    wxEntryCleanup();
  }

private:
  // A toolkit that cannot start ends the process with its reasons on stderr: the tests must neither
  // run without it nor be reported as skipped, and a second start in one process is not possible.
  static void Start() {
    static char Name[] = "app_window_test";
    static char* Argv[] = {Name, nullptr};
    int Argc = 1;
    wxApp::SetInstance(new TQuolsaApp);      // owned by the toolkit from here on, also on failure
    wxLog::SetActiveTarget(new wxLogStderr); // the toolkit deletes it once started
    if (!wxEntryStart(Argc, Argv)) {
      wxLog::FlushActive();
      std::fprintf(stderr, "the toolkit did not start: no X display? scripts/test.sh starts one\n");
      std::_Exit(1);
    }
  }
};

[[maybe_unused]] ::testing::Environment* const Environment =
    ::testing::AddGlobalTestEnvironment(new TWxEnvironment);

} // namespace

void PumpEvents(int Milliseconds) {
  PumpUntil([] { return false; }, Milliseconds);
}

bool PumpUntil(const std::function<bool()>& Done, int Milliseconds) {
  wxStopWatch Watch;
  for (;;) {
    wxTheApp->Yield(true);
    wxTheApp->ProcessIdle();
    if (Done())
      return true;
    if (Watch.Time() >= Milliseconds)
      return false;
    wxMilliSleep(5);
  }
}

void ClickAt(wxUIActionSimulator& Input, wxPoint Screen, int Button) {
  Input.MouseMove(Screen);
  PumpEvents(50);
  Input.MouseClick(Button);
  PumpEvents(100);
}

void ClickOn(wxUIActionSimulator& Input, wxWindow* W, int Button) {
  ClickAt(Input, W->GetScreenRect().GetLeftTop() + W->GetSize() / 2, Button);
}

void TWindowTest::SetUp() {
  FLoop = std::make_unique<wxGUIEventLoop>();
  FActive = std::make_unique<wxEventLoopActivator>(FLoop.get());
  FPrevious =
      SetMessageBoxFunction([this](const std::string& T, const std::string& C, TMessageIcon I) {
        Shown.push_back({T, C, I});
      });
}

void TWindowTest::TearDown() {
  if (Form68) {
    Form68->Destroy();
    PumpUntil([] { return Form68 == nullptr; });
  }
  SetMessageBoxFunction(std::move(FPrevious));
  FActive.reset();
  FLoop.reset();
}

TForm68* TWindowTest::Start(bool WithEngine) {
  if (WithEngine) {
    const std::filesystem::path Engine = platform::ExtractFilePath(platform::ExecutablePath()) +
                                         "PDFium/x64/" + platform::EngineLibraryFileName;
    const std::filesystem::path Placed = Dir / "PDFium/x64" / Engine.filename();
    std::filesystem::create_directories(Placed.parent_path());
    if (!std::filesystem::exists(Placed)) { // a second start in one test has it
      std::error_code NoLinks;              // Windows may not allow links: a copy serves
      std::filesystem::create_symlink(Engine, Placed, NoLinks);
      if (NoLinks)
        std::filesystem::copy_file(Engine, Placed);
    }
  }
  auto* App = static_cast<TQuolsaApp*>(wxTheApp);
  TForm68* Form = App->CreateMainForm(Dir / "quolsa");
  App->CreateTargetCADForm(Dir / "quolsa");
  EXPECT_TRUE(PumpUntil([Form] { return Form->IsShownOnScreen(); }));
  PumpEvents(100);
  return Form;
}

void TWindowTest::CloseProgram() {
  ASSERT_NE(Form68, nullptr);
  Form68->Close();
  EXPECT_TRUE(PumpUntil([] { return Form68 == nullptr; })) << "the window did not go";
}
