// What the main window takes from the CAD side at start-up and gives back at its end: the caption
// from the target list, the message filter for the window's whole life.
#include "WxTestEnvironment.h"

#include "platform/TextEncoding.h"

#include "RecordingCad.h"
#include "app/WxText.h"
#include "cad/TargetProgID.h"

#include <filesystem>

namespace {

using CadStartUp = TWindowTest;

// The caption takes the name from the list line whose ProgID matches the stored one. A suffixed
// ".24" ProgID in the file matches the unsuffixed stored one. With two TABs, the name is the text
// before the last TAB. An empty stored ProgID takes the first line that has a TAB. With no
// matching line or no file, the caption stays "Form68".
TEST_F(CadStartUp, CaptionNamesTheStoredTargetFromTheTargetList) {
  struct TCase {
    const char* Name;
    std::string ProgID; // stored in the settings file
    std::optional<std::string> List;
    const char* Caption;
  };
  const TCase Cases[] = {
      {"default target", "BricscadApp.AcadApplication",
       "Other CAD\tOtherCad.Application\r\nBricsCAD\tBricscadApp.AcadApplication\r\n",
       "QUOLSA Ver.0.92 [ BricsCAD ]"},
      {"a second CAD", "OtherCad.Application",
       "BricsCAD\tBricscadApp.AcadApplication\r\n別の CAD\tOtherCad.Application\r\n",
       "QUOLSA Ver.0.92 [ 別の CAD ]"},
      {"suffixed ProgID in the file", "BricscadApp.AcadApplication",
       "\xEF\xBB\xBF"
       "BricsCAD V24\tBricscadApp.AcadApplication.24\r\n",
       "QUOLSA Ver.0.92 [ BricsCAD V24 ]"},
      {"two TABs", "X.Y", "A\tB\tX.Y\r\n", "QUOLSA Ver.0.92 [ A\tB ]"},
      {"empty ProgID", "", "no tab\r\nFirst\tF\r\n", "QUOLSA Ver.0.92 [ First ]"},
      {"no line for it", "X.Y", "BricsCAD\tBricscadApp.AcadApplication\r\n", "Form68"},
      {"no file", "BricscadApp.AcadApplication", std::nullopt, "Form68"}};
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    WriteFile(SettingsFile(), "[Target]\r\nProgID=" + Case.ProgID + "\r\n");
    // Removed on each pass so that a case without a list never sees the file left by the case
    // before it.
    std::filesystem::remove(Dir / "TargetCAD_APIVersion.txt");
    // A list without a byte-order mark is in the system's code page.
    if (Case.List)
      WriteFile(Dir / "TargetCAD_APIVersion.txt",
                Case.List->starts_with("\xEF\xBB\xBF")
                    ? *Case.List
                    : platform::TTextEncoding::System8Bit().Encode(*Case.List));
    TForm68* Form = Start();
    EXPECT_EQ(FromWx(Form->GetTitle()), Case.Caption);
    EXPECT_EQ(TargetProgID, Case.ProgID);
    // Closing on each pass makes the next Start read the files written for the next case.
    CloseProgram();
  }
  EXPECT_TRUE(Shown.empty());
}

// The filter is registered once at start. At close, the previous filter is put back. OnRevoke runs
// at that moment and finds the settings file already there, which shows the settings were written
// before the revoke.
TEST_F(CadStartUp, MessageFilterIsRegisteredForTheWindowsLifeAndRevokedAfterTheSettingsAreWritten) {
  TRecordingCad Cad;
  bool SettingsWrittenFirst = false;
  Cad.OnRevoke = [&] { SettingsWrittenFirst = std::filesystem::exists(SettingsFile()); };
  Start();
  EXPECT_EQ(Cad.Log, std::vector<std::string>{"CoRegisterMessageFilter(filter)"});
  ASSERT_TRUE(Cad.Filter);
  EXPECT_EQ(Cad.Filter->RetryRejectedCall(0, 2), 1000u);
  CloseProgram();
  EXPECT_EQ(Cad.Log, (std::vector<std::string>{"CoRegisterMessageFilter(filter)",
                                               "CoRegisterMessageFilter(previous)"}));
  EXPECT_TRUE(SettingsWrittenFirst);
}

TEST_F(CadStartUp, FailedSettingsWriteStillRevokesTheFilterWhenTheWindowGoes) {
  TRecordingCad Cad;
  // A directory at the settings path makes the write at close fail. The error is shown once, yet
  // the previous filter is still put back and Cad.Filter is cleared.
  std::filesystem::create_directory(SettingsFile());
  Start();
  CloseProgram();
  ASSERT_EQ(Shown.size(), 1u) << "the settings error";
  EXPECT_EQ(Cad.Log.back(), "CoRegisterMessageFilter(previous)");
  EXPECT_FALSE(Cad.Filter);
}

} // namespace
