// "PDFIMPORT", "QUOLSA" and the command menu clicked for real, against the recording CAD: what
// reaches the CAD, and the CAD's error in the error display.
#include "WxTestEnvironment.h"

#include "platform/TextEncoding.h"

#include "RecordingCad.h"
#include "TestDocuments.h"
#include "app/WxText.h"
#include "cad/CadCommands.h"

#include <algorithm>
#include <filesystem>
#include <wx/button.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

namespace {

using Log = std::vector<std::string>;

// The fixture copies the three-page document to a path whose name holds Japanese characters and a
// space. It writes quolsa.lsp beside the program and stores the path in the settings, so each
// window opens on that document. The tests compare the path, byte for byte, in what the CAD
// receives.
class CadButtons : public TWindowTest {
protected:
  void SetUp() override {
    TWindowTest::SetUp();
    Pdf = Dir / "計画 図面.pdf";
    std::filesystem::copy_file(QUOLSA_TEST_DATA "/three-pages.pdf", FsPath(Pdf));
    WriteFile(Dir / "quolsa.lsp", "(princ)\n");
    // Stored with CRLF line ends, in the system's code page through WriteSettings, so the program
    // reads back exactly the path Pdf holds.
    WriteSettings("[PDF]\r\nFileName=" + Pdf + "\r\n");
  }

  // As the system's INI functions write the file: in its code page.
  void WriteSettings(const std::string& Text) {
    WriteFile(SettingsFile(), platform::TTextEncoding::System8Bit().Encode(Text));
  }

  void Begin() {
    // Start registers the message filter, which is logged. After the clear, Cad.Log holds only
    // what the test's own clicks cause.
    Form = Start();
    Cad.Log.clear(); // the message filter's registration
  }

  // quolsa.lsp beside the program, as the program names it.
  std::string LispFile() const { return LispFilePath(Dir.Path()); }

  // The whole log of one command click: finding the running CAD, attaching to it, a single
  // SendCommand with the command text built from the lisp path, then releasing the document before
  // the application.
  Log Sent(const std::string& Command) const {
    return TRecordingCad::RunningCalls() + TRecordingCad::AttachCalls() +
           TRecordingCad::Call("Document", "SendCommand",
                               "1, BSTR& \"" + CommandText(LispFile(), Command) + "\"") +
           Log{"Document.Release", "Application.Release"};
  }

  // Opens the command menu as the user does and picks its item at Position (separators not
  // counted) with the arrow keys and Enter.
  void ChooseMenuItem(int Position) {
    // Set by the menu-open event. The timer types nothing until then, so no key is sent before the
    // menu's own loop is running.
    bool Opened = false;
    Form->Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& E) {
      Opened = true;
      E.Skip();
    });
    // The menu runs its own loop: a timer inside it does the typing.
    wxTimer Typist;
    // Fires every 300 ms and returns until the menu is open. It stops first, so the keys go out
    // only once. It sends Position + 1 Downs: for Position 2, three Downs then Enter.
    Typist.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
      if (!Opened)
        return;
      Typist.Stop();
      for (int I = 0; I <= Position; ++I)
        Input.Char(WXK_DOWN);
      Input.Char(WXK_RETURN);
    });
    Typist.Start(300);
    ClickOn(Input, Form->Button14, wxMOUSE_BTN_RIGHT);
    // Typing is done once the menu has opened and the timer has stopped. The extra 300 ms of
    // events let the chosen item's command reach the CAD before the test reads the log.
    EXPECT_TRUE(PumpUntil([&] { return Opened && !Typist.IsRunning(); }));
    PumpEvents(300);
  }

  TRecordingCad Cad;
  wxUIActionSimulator Input;
  TForm68* Form = nullptr;
  std::string Pdf;
};

// With page 3 of 10 shown and the scale field at "0", the import sets three variables in order:
// the path as a string, the page as I4 3 and the scale as R8 0. Only then does it send importpdf,
// and nothing is shown.
TEST_F(CadButtons, PdfImportHandsTheShownFileItsPageAndTheScaleToTheCad) {
  MakeBlankDocument(Pdf, 10);
  WriteSettings("[PDF]\r\nFileName=" + Pdf + "\r\nPageNo=3\r\n");
  Begin();
  ASSERT_EQ(FromWx(Form->Label1->GetLabel()), "3 / 10");
  // ChangeValue puts the text in without a change event; the scale arrives as the real 0.
  Form->Edit3->ChangeValue("0");
  ClickOn(Input, Form->Button11);
  EXPECT_EQ(Cad.Log,
            TRecordingCad::RunningCalls() + TRecordingCad::AttachCalls() +
                TRecordingCad::Call("Document", "SetVariable",
                                    "1, BSTR \"users5\", BSTR& \"" + Pdf + "\"") +
                TRecordingCad::Call("Document", "SetVariable", "1, BSTR \"useri5\", I4 3") +
                TRecordingCad::Call("Document", "SetVariable", "1, BSTR \"userr5\", R8 0") +
                TRecordingCad::Call("Document", "SendCommand",
                                    "1, BSTR& \"" + CommandText(LispFile(), "importpdf") + "\"") +
                Log({"Document.Release", "Application.Release"}));
  EXPECT_TRUE(Shown.empty());
}

TEST_F(CadButtons, WithoutAViewerTheImportTakesTheStoredFileAndPage1) {
  WriteSettings("[PDF]\r\nFileName=" + Pdf + "\r\nPageNo=2\r\n");
  // Start(false) opens the window without a viewer, so the stored PageNo=2 is not used and page 1
  // is sent.
  Form = Start(false);
  Cad.Log.clear();
  ClickOn(Input, Form->Button11);
  const Log Page = TRecordingCad::Call("Document", "SetVariable", "1, BSTR \"useri5\", I4 1");
  // std::search finds the page's entries as one unbroken run anywhere in the log. The size check
  // then allows nothing beyond the variables and one command click's log, without fixing the
  // variables' order.
  EXPECT_NE(std::search(Cad.Log.begin(), Cad.Log.end(), Page.begin(), Page.end()), Cad.Log.end());
  EXPECT_EQ(Cad.Log.size(), Sent("importpdf").size() + 6) << "three variables and the command";
}

// Button13 sends quolsa. Menu items 0 to 5 each send the command at the same position in Commands,
// and item 6 sends nothing at all.
TEST_F(CadButtons, QuolsaRunsItsCommandAndEachMenuItemItsOwn) {
  Begin();
  ClickOn(Input, Form->Button13);
  EXPECT_EQ(Cad.Log, Sent("quolsa"));
  const char* const Commands[] = {"quolsa", "pdfline", "lnalp", "crcut", "oneline", "txlines"};
  for (int Item = 0; Item < 6; ++Item) {
    Cad.Log.clear();
    ChooseMenuItem(Item);
    EXPECT_EQ(Cad.Log, Sent(Commands[Item])) << "menu item " << Item;
  }
  Cad.Log.clear();
  ChooseMenuItem(6); // "取り消し"
  EXPECT_TRUE(Cad.Log.empty());
  EXPECT_TRUE(Shown.empty());
}

TEST_F(CadButtons, CadErrorIsShownByTheErrorDisplayAndTheCadIsReleased) {
  Begin();
  // Raises makes SendCommand fail with this text. The display adds a full stop, uses the program's
  // caption and the stop icon, and the log still ends with both releases.
  Cad.Raises["SendCommand"] = "図面が読み取り専用です";
  ClickOn(Input, Form->Button13);
  ASSERT_EQ(Shown.size(), 1u);
  EXPECT_EQ(Shown[0].Text, "図面が読み取り専用です.");
  EXPECT_EQ(Shown[0].Caption, "QUOLSA Ver.0.92");
  EXPECT_EQ(Shown[0].Icon, miStop);
  EXPECT_EQ(Cad.Log, Sent("quolsa"));
  // The application now offers only ActiveDocument, so the import's use of HWND fails. The error
  // names that member, and the window stays open.
  Cad.ApplicationMembers = {"ActiveDocument"};
  Cad.Log.clear();
  ClickOn(Input, Form->Button11);
  ASSERT_EQ(Shown.size(), 2u);
  EXPECT_EQ(Shown[1].Text,
            "メソッド 'HWND' はオートメーション オブジェクトでサポートしていません.");
  EXPECT_EQ(Form68, Form) << "the program goes on";
}

TEST_F(CadButtons, NothingRunningMeansNothingHappensAndNothingIsShown) {
  Begin();
  // With no CAD running, each click logs only the ProgID lookup and GetActiveObject, which finds
  // nothing. So two clicks give that pair twice, and no error is shown.
  Cad.Running.clear();
  ClickOn(Input, Form->Button11);
  ClickOn(Input, Form->Button13);
  const Log Test = {"CLSIDFromProgID(BricscadApp.AcadApplication)", "GetActiveObject({BRICSCAD})"};
  EXPECT_EQ(Cad.Log, Test + Test);
  EXPECT_TRUE(Shown.empty());
}

} // namespace
