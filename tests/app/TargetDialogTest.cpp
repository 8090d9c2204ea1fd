// The target dialog opened by the "CAD" button and used with real clicks and keys: the selection
// on showing, add, change, delete, Enter, OK and Cancel, and a list that cannot be saved.
#include "InputMethodState.h"
#include "WxTestEnvironment.h"

#include "app/WxText.h"
#include "cad/SpeedButton.h"
#include "cad/TaregetCADUnit.h"
#include "cad/TargetList.h"
#include "cad/TargetProgID.h"
#include "platform/FileContents.h"
#include "platform/OsError.h"

#include <filesystem>
#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

namespace {

using Lines = std::vector<std::string>;

// The file's order differs from the sorted order the dialog shows, which lets the tests tell the
// two apart.
const char* const ListFile = "Other CAD\tOtherCad.Application\r\n"
                             "Bricsys V24\tBricscadApp.AcadApplication.24\r\n"
                             "BricsCAD\tBricscadApp.AcadApplication\r\n";

// Drives the target dialog through the toolkit's input simulator; Form is set by StartWithList, or
// directly by a test that needs another file.
class TargetDialogInput : public TWindowTest {
protected:
  std::string FileName() const { return TargetListFilePath(Dir.Path()); }

  // The list file is written before start-up, so the program reads it while starting.
  TForm68* StartWithList(const char* List = ListFile) {
    WriteFile(FileName(), List);
    Form = Start();
    return Form;
  }

  // Opens the dialog with a real click on "CAD" and runs Steps inside its modal loop once it is
  // on the screen; cancels it afterwards if the steps left it open.
  void WithDialog(const std::function<void(TTargetCADForm*)>& Steps) {
    // The dialog object must already exist; the same one is opened on every call.
    TTargetCADForm* D = TargetCADForm;
    ASSERT_NE(D, nullptr);
    bool Done = false;
    // ShowModal returns only when the dialog closes, so the steps must run inside its loop: the
    // show handler defers them with CallAfter until the dialog is on the screen.
    const auto Run = [&](wxShowEvent& E) {
      // Skip lets the dialog's own show handling run as well.
      E.Skip();
      if (E.IsShown())
        D->CallAfter([&] {
          EXPECT_TRUE(PumpUntil([D] { return D->IsShownOnScreen(); }));
          PumpEvents(100);
          Steps(D);
          // Steps that clicked OK or Cancel have already ended the modal loop; only otherwise is
          // it cancelled here.
          if (D->IsModal())
            D->EndModal(wxID_CANCEL);
          Done = true;
        });
    };
    D->Bind(wxEVT_SHOW, Run);
    ClickOn(Input, Form->Button12);
    // Done alone is not enough: the dialog must also be hidden before the test goes on or opens it
    // again.
    EXPECT_TRUE(PumpUntil([&] { return Done && !D->IsShown(); }));
    // Run refers to this call's locals, so it is unbound before they go out of scope and a later
    // WithDialog binds its own.
    D->Unbind(wxEVT_SHOW, Run);
  }

  Lines ListLines(TTargetCADForm* D) const {
    Lines Result;
    for (const wxString& Item : D->ListBox1->GetStrings())
      Result.push_back(FromWx(Item));
    return Result;
  }

  // A real click on a row of the list.
  void ClickRow(TTargetCADForm* D, int Row) {
    wxListBox* List = D->ListBox1;
    // Scans the client area top to bottom for the first y inside the row, then clicks 4 pixels
    // lower so the click lands within the row rather than on its edge.
    for (int Y = 0; Y < List->GetClientSize().y; ++Y)
      if (List->HitTest(wxPoint(10, Y)) == Row) {
        ClickAt(Input, List->ClientToScreen(wxPoint(10, Y + 4)));
        return;
      }
    // Reached when no y of the visible area hits the row, such as a row past the last item.
    ADD_FAILURE() << "row " << Row << " not on the screen";
  }

  // Types into a field that the user has emptied first.
  void TypeInto(wxTextCtrl* Edit, const std::string& Text) {
    ClickOn(Input, Edit);
    // Cleared by the program rather than by key presses, so only the typed text reaches the field.
    Edit->ChangeValue(wxString());
    Input.Text(Text.c_str());
    PumpEvents(100);
  }

  static std::pair<std::string, std::string> Fields(TTargetCADForm* D) {
    return {FromWx(D->Edit1->GetValue()), FromWx(D->Edit2->GetValue())};
  }

  wxUIActionSimulator Input;
  TForm68* Form = nullptr;
};

TEST_F(TargetDialogInput, ShowingSelectsTheCurrentTargetsFirstLineAndOkAppliesIt) {
  StartWithList();
  // The caption takes the first line of the file that names the target, the dialog the first of
  // its sorted list.
  ASSERT_EQ(FromWx(Form->GetTitle()), "QUOLSA Ver.0.92 [ Bricsys V24 ]");
  WithDialog([&](TTargetCADForm* D) {
    EXPECT_EQ(ListLines(D), (Lines{"BricsCAD\tBricscadApp.AcadApplication",
                                   "Bricsys V24\tBricscadApp.AcadApplication.24",
                                   "Other CAD\tOtherCad.Application"}));
    // Index 0 is the sorted list's line whose class name equals the current target exactly, while
    // the caption showed another line.
    EXPECT_EQ(D->ListBox1->GetSelection(), 0);
    EXPECT_EQ(Fields(D),
              std::make_pair(std::string("BricsCAD"), std::string("BricscadApp.AcadApplication")));
    ClickRow(D, 2);
    EXPECT_EQ(Fields(D),
              std::make_pair(std::string("Other CAD"), std::string("OtherCad.Application")));
    ClickOn(Input, D->Button1);
    EXPECT_FALSE(D->IsShown());
  });
  EXPECT_EQ(FromWx(Form->GetTitle()), "QUOLSA Ver.0.92 [ Other CAD ]");
  EXPECT_EQ(TargetProgID, "OtherCad.Application");
  EXPECT_EQ(ReadFile(FileName()), ListFile) << "OK writes nothing";
  EXPECT_TRUE(Shown.empty());
}

TEST_F(TargetDialogInput, AddSavesAtOnceSelectsTheNewLineAndLeavesTheFocusInTheField) {
  StartWithList();
  WithDialog([&](TTargetCADForm* D) {
    TypeInto(D->Edit1, "Alpha CAD");
    TypeInto(D->Edit2, "Alpha.Application");
    ClickOn(Input, D->SpeedButton1);
    EXPECT_EQ(ListLines(D).front(), "Alpha CAD\tAlpha.Application");
    EXPECT_EQ(D->ListBox1->GetSelection(), 0);
    EXPECT_EQ(Fields(D),
              std::make_pair(std::string("Alpha CAD"), std::string("Alpha.Application")));
    // The focus stays in the class name field, the last one typed into, after the click on the add
    // button.
    EXPECT_EQ(wxWindow::FindFocus(), D->Edit2);
    EXPECT_EQ(ReadFile(FileName()), "Alpha CAD\tAlpha.Application\r\n"
                                    "BricsCAD\tBricscadApp.AcadApplication\r\n"
                                    "Bricsys V24\tBricscadApp.AcadApplication.24\r\n"
                                    "Other CAD\tOtherCad.Application\r\n");
    // Cancel does not undo the add: the list file already holds the line, and the target stays as
    // it was.
    ClickOn(Input, D->Button2); // the line stays saved
  });
  EXPECT_EQ(TargetProgID, "BricscadApp.AcadApplication");
  EXPECT_EQ(FromWx(Form->GetTitle()), "QUOLSA Ver.0.92 [ Bricsys V24 ]");
}

TEST_F(TargetDialogInput, EnterInAFieldChangesTheSelectedLineInPlaceAndKeepsTheDialogOpen) {
  StartWithList();
  WithDialog([&](TTargetCADForm* D) {
    ClickRow(D, 0);
    TypeInto(D->Edit1, "Zulu");
    // Enter goes to Edit1, which has the focus after TypeInto.
    Input.Char(WXK_RETURN);
    PumpEvents(200);
    EXPECT_TRUE(D->IsShown());
    EXPECT_EQ(FromWx(D->Edit1->GetValue()), "Zulu") << "Enter is swallowed";
    EXPECT_EQ(ListLines(D).front(), "Zulu\tBricscadApp.AcadApplication");
    EXPECT_EQ(D->ListBox1->GetSelection(), 0);
    EXPECT_EQ(ReadFile(FileName()), "Zulu\tBricscadApp.AcadApplication\r\n"
                                    "Bricsys V24\tBricscadApp.AcadApplication.24\r\n"
                                    "Other CAD\tOtherCad.Application\r\n");
  });
  WithDialog([&](TTargetCADForm* D) {
    EXPECT_EQ(ListLines(D).back(), "Zulu\tBricscadApp.AcadApplication") << "sorted again";
  });
}

TEST_F(TargetDialogInput, DeleteRemovesTheLineSavesAndShowsItsNeighbour) {
  StartWithList();
  WithDialog([&](TTargetCADForm* D) {
    ClickRow(D, 1);
    ClickOn(Input, D->SpeedButton2);
    EXPECT_EQ(ListLines(D),
              (Lines{"BricsCAD\tBricscadApp.AcadApplication", "Other CAD\tOtherCad.Application"}));
    // Deleting row 1 of three selects the line that moves into its place, now the last one.
    EXPECT_EQ(D->ListBox1->GetSelection(), 1);
    EXPECT_EQ(Fields(D),
              std::make_pair(std::string("Other CAD"), std::string("OtherCad.Application")));
    EXPECT_EQ(ReadFile(FileName()), "BricsCAD\tBricscadApp.AcadApplication\r\n"
                                    "Other CAD\tOtherCad.Application\r\n");
  });
}

TEST_F(TargetDialogInput, OkTakesTheTypedFieldsAndCancelNothing) {
  StartWithList();
  // Types a target that has no line and closes the dialog with Button.
  const auto TypeAndClose = [&](wxButton* TTargetCADForm::*Button) {
    WithDialog([&](TTargetCADForm* D) {
      TypeInto(D->Edit1, "Typed");
      TypeInto(D->Edit2, "Typed.Application");
      ClickOn(Input, D->*Button);
    });
  };
  TypeAndClose(&TTargetCADForm::Button2);
  // After Cancel the target and the caption are those from before the dialog.
  EXPECT_EQ(TargetProgID, "BricscadApp.AcadApplication");
  EXPECT_EQ(FromWx(Form->GetTitle()), "QUOLSA Ver.0.92 [ Bricsys V24 ]");
  TypeAndClose(&TTargetCADForm::Button1);
  EXPECT_EQ(TargetProgID, "Typed.Application");
  EXPECT_EQ(FromWx(Form->GetTitle()), "QUOLSA Ver.0.92 [ Typed ]");
  // Neither OK nor Cancel writes the list file.
  EXPECT_EQ(ReadFile(FileName()), ListFile);
  WithDialog([&](TTargetCADForm* D) {
    EXPECT_EQ(D->ListBox1->GetSelection(), wxNOT_FOUND) << "the typed target has no line";
    EXPECT_EQ(Fields(D), std::make_pair(std::string("Typed"), std::string("Typed.Application")));
  });
}

TEST_F(TargetDialogInput, EnterInTheListAndEscapeDoNotCloseIt) {
  StartWithList();
  WithDialog([&](TTargetCADForm* D) {
    ClickRow(D, 1);
    Input.Char(WXK_RETURN);
    // Both keys go to the list, which has the focus after the click on its row.
    Input.Char(WXK_ESCAPE);
    PumpEvents(300);
    EXPECT_TRUE(D->IsShown());
    EXPECT_TRUE(D->IsModal());
  });
  // Neither key changed the file.
  EXPECT_EQ(ReadFile(FileName()), ListFile);
}

// Names and class names are typed in plain letters: the input method is off in either field once
// it has the focus.
TEST_F(TargetDialogInput, FieldsSwitchTheInputMethodOff) {
  // Skipped where the test cannot control the input method.
  if (!TestsCanSwitchInputMethods())
    GTEST_SKIP() << "the desktop owns the input method here";
  StartWithList();
  WithDialog([&](TTargetCADForm* D) {
    for (wxTextCtrl* Field : {D->Edit1, D->Edit2}) {
      // Clicking a row first moves the focus off the field, so the later click gives it the focus
      // afresh.
      ClickRow(D, 1);
      // The input method is switched on before the field is focused, so a false result afterwards
      // means focusing switched it off.
      ASSERT_TRUE(SwitchOnInputMethod(Field));
      ClickOn(Input, Field);
      ASSERT_TRUE(PumpUntil([Field] { return wxWindow::FindFocus() == Field; }));
      EXPECT_FALSE(InputMethodIsOn(Field)) << (Field == D->Edit1 ? "name" : "class name");
    }
  });
}

TEST_F(TargetDialogInput, ChangeDeleteAndEnterWithoutASelectionLeaveTheListAlone) {
  // A target with no line in the list leaves the dialog with no selection.
  WriteFile(SettingsFile(), "[Target]\r\nProgID=Nothing.Listed\r\n");
  StartWithList();
  WithDialog([&](TTargetCADForm* D) {
    EXPECT_EQ(D->ListBox1->GetSelection(), wxNOT_FOUND);
    TypeInto(D->Edit1, "Name");
    // The change and delete buttons, and then Enter in a field, are each tried without a
    // selection.
    ClickOn(Input, D->SpeedButton3);
    ClickOn(Input, D->SpeedButton2);
    ClickOn(Input, D->Edit1);
    Input.Char(WXK_RETURN);
    PumpEvents(200);
    EXPECT_EQ(ListLines(D).size(), 3u);
    EXPECT_TRUE(D->IsShown());
  });
  EXPECT_EQ(ReadFile(FileName()), ListFile);
  EXPECT_TRUE(Shown.empty());
}

TEST_F(TargetDialogInput, ListThatCannotBeSavedShowsTheFileErrorWithTheFullPath) {
  // A directory at the list file's path makes every save fail.
  std::filesystem::create_directory(FileName()); // the file's name is taken
  Form = Start();
  WithDialog([&](TTargetCADForm* D) {
    // Loading from the directory gives an empty list without a message, since Shown holds only the
    // save error afterwards.
    EXPECT_TRUE(D->ListBox1->IsEmpty());
    TypeInto(D->Edit1, "A");
    TypeInto(D->Edit2, "B");
    ClickOn(Input, D->SpeedButton1);
    EXPECT_TRUE(D->IsShown());
    EXPECT_EQ(ListLines(D), Lines{"A\tB"}) << "the list shows the change the file does not have";
  });
  ASSERT_EQ(Shown.size(), 1u);
  // The reason comes from trying the same write again, so the expected text carries the same
  // system message.
  std::string Reason; // the system's own words for it
  try {
    platform::ReplaceFileContents(FileName(), "");
  } catch (const platform::EOSError& E) {
    Reason = platform::SysErrorMessage(E.Code);
  }
  ASSERT_FALSE(Reason.empty());
  // The full path in quotes, then the system's reason and a closing full stop.
  EXPECT_EQ(Shown[0].Text, "ファイル \"" + FileName() + "\" を作成できません。" + Reason + ".");
  EXPECT_EQ(Shown[0].Icon, miStop);
}

} // namespace
