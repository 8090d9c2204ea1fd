// Filling form fields in the viewer through the X server: typing into a text field, its clipboard
// keys, the keys the field keeps from the view, the cursor over fields and the focus leaving, a
// press on a check box, and the field's selection drawn over the page.
#include "ViewerTestSupport.h"
#include "XClipboard.h"

#include "PointerInput.h"

#include "engine/PdfUnicode.h"
#include "viewer/ClientRect.h"

#include <cstdlib>
#include <functional>

namespace {

class ViewerForm : public TViewerTest {
protected:
  // The second page of form-fields.pdf fitted into 400 x 300: the page covers x 100..299; the text
  // field lies at 120..279 x 70..99, the check box at 120..139 x 130..149.
  void ShowForm() {
    MakeViewer(400, 300);
    Load("form-fields.pdf");
    Viewer->SetPageIndex(1);
    Settle();
  }
  std::string FieldText() { return Utf16ToUtf8(Viewer->CurrentPage()->FormGetFocusedText()); }
  void ClickIntoField(TPoint At = {200, 85}) {
    ClickAt(At);
    ASSERT_TRUE(PumpUntil([this] { return wxWindow::FindFocus() == Viewer; }));
  }
};

TEST_F(ViewerForm, TypedKeysReachTheTextField) {
  ShowForm();
  MoveTo(200, 85);
  EXPECT_EQ(Viewer->Cursor(), crIBeam) << "over the text field";
  MoveTo(130, 140);
  EXPECT_EQ(Viewer->Cursor(), crDefault) << "over the check box";
  ClickIntoField();
  Input.Text("hi there");
  PumpEvents(100);
  EXPECT_EQ(FieldText(), "hi there");
  EXPECT_EQ(Viewer->SelLength(), 0) << "the click went to the field, not to a text selection";
  // Backspace and Delete are the field's editing keys.
  Key(WXK_BACK);
  Key(WXK_HOME);
  Key(WXK_DELETE);
  EXPECT_EQ(FieldText(), "i ther");
}

TEST_F(ViewerForm, ClipboardKeysOfTheField) {
  ShowForm();
  ClickIntoField();
  {
    const TXClipboardOwner Other("pasted");
    Key('V', wxMOD_CONTROL);
    EXPECT_EQ(FieldText(), "pasted");
  }
  // Cut moves the field's selection to the clipboard.
  Viewer->SelectAllFormText();
  Key('X', wxMOD_CONTROL);
  EXPECT_EQ(FieldText(), "");
  EXPECT_EQ(ReadXClipboard(), "pasted");

  Input.Text("xy");
  PumpEvents(60);
  Viewer->SelectAllFormText();
  Key('C', wxMOD_CONTROL);
  EXPECT_EQ(ReadXClipboard(), "xy");
  EXPECT_EQ(FieldText(), "xy");
  Key(WXK_END);
  Key(WXK_INSERT, wxMOD_SHIFT);
  EXPECT_EQ(FieldText(), "xyxy");

  // Ctrl+A selects the field's text, not the page's; Shift+Delete cuts it.
  Key('A', wxMOD_CONTROL);
  EXPECT_EQ(Viewer->SelLength(), 0);
  Key(WXK_DELETE, wxMOD_SHIFT);
  EXPECT_EQ(ReadXClipboard(), "xyxy");
  EXPECT_EQ(FieldText(), "");
  Input.Text("xyxy");
  PumpEvents(60);

  // Nothing selected in the field: copying leaves the clipboard alone.
  {
    const TXClipboardOwner Other("kept");
    Key('C', wxMOD_CONTROL);
    EXPECT_EQ(ReadXClipboard(), "kept");
  }
  // An image on the clipboard pastes nothing.
  {
    const TXClipboardOwner Image(std::string("\x89PNG\r\n\x1a\n", 8), "image/png");
    Key('V', wxMOD_CONTROL);
    EXPECT_EQ(FieldText(), "xyxy");
  }
}

TEST_F(ViewerForm, ArrowKeysTheFieldTakesDoNotScrollTheView) {
  ShowForm();
  Viewer->SetScaleMode(smZoom);
  Viewer->SetZoomPercentage(300); // 800 x 1200 pixels; the field at 80..719 x 280..399
  Settle();
  Viewer->ScrollContentTo(0, 200, false);
  Settle();
  ClickIntoField({200, 140});
  Input.Text("abc");
  PumpEvents(60);
  ASSERT_EQ(FieldText(), "abc");
  for (const int K : {WXK_LEFT, WXK_LEFT, WXK_RIGHT, WXK_HOME, WXK_END}) {
    Key(K);
    EXPECT_EQ(Viewer->VertScrollBar().Position(), 200) << K;
    EXPECT_EQ(Viewer->HorzScrollBar().Position(), 0) << K;
  }
  Key(WXK_LEFT);
  Input.Text("Z");
  PumpEvents(60);
  EXPECT_EQ(FieldText(), "abZc") << "the caret moved in the field";
}

TEST_F(ViewerForm, LosingTheFocusEndsTheFieldsEditing) {
  MakeViewer(400, 300);
  wxWindow* Other = AddButtonBelow();
  Load("form-fields.pdf");
  Viewer->SetPageIndex(1);
  Settle();
  ClickIntoField();
  Input.Text("ab");
  PumpEvents(60);
  ASSERT_EQ(FieldText(), "ab");
  EXPECT_FALSE(Viewer->Document().FormModified());
  Other->SetFocus();
  ASSERT_TRUE(PumpUntil([Other] { return wxWindow::FindFocus() == Other; }));
  EXPECT_EQ(FieldText(), "") << "no field has the focus";
  EXPECT_TRUE(Viewer->Document().FormModified()) << "the typed value went into the field";
  // Keys no longer reach the form.
  Viewer->SetFocus();
  PumpEvents(60);
  Input.Text("q");
  PumpEvents(60);
  EXPECT_EQ(FieldText(), "");
}

// The check box of form-text.pdf's second page, fitted into 400 x 300 like form-fields.pdf; below
// it the line "Hello World".
constexpr TPoint CheckBox{130, 140};

TEST_F(ViewerForm, APressTheCheckBoxTakesStartsNoTextDrag) {
  MakeViewer(400, 300);
  Load("form-text.pdf");
  Viewer->SetPageIndex(1);
  Settle();
  ASSERT_EQ(Utf16ToUtf8(Viewer->CurrentPage()->ReadText(0, 11)), "Hello World");
  // Pressed on the check box, dragged over the page's text and released there.
  MoveTo(CheckBox);
  Press();
  MoveTo(CharCentre(5));
  MoveTo(CharCentre(10));
  Release();
  EXPECT_TRUE(IsBlackPixel(Shot().At(CheckBox.X, CheckBox.Y))) << "the box took the press";
  EXPECT_EQ(Viewer->SelLength(), 0) << Utf16ToUtf8(Viewer->SelText());
  const TXClipboardOwner Other("kept");
  Key('C', wxMOD_CONTROL);
  EXPECT_EQ(ReadXClipboard(), "kept");
  // A press beside the box still drags.
  DragFromTo(CharCentre(0), CharCentre(4));
  EXPECT_EQ(Utf16ToUtf8(Viewer->SelText()), "Hello");
}

// The selection colour blended once at 127/255 over white paper: red 152, green 198, blue 254;
// twice, red falls to 101.
bool IsOnceBlendedPaper(std::uint32_t Pixel) {
  const auto Near = [](std::uint32_t Channel, int Want) {
    return std::abs(int(Channel) - Want) <= 4;
  };
  return Near(Pixel >> 16 & 0xFF, 152) && Near(Pixel >> 8 & 0xFF, 198) && Near(Pixel & 0xFF, 254);
}

TEST_F(ViewerForm, TheFieldsSelectionIsBlendedOnceHoweverOftenThePageIsDrawn) {
  ShowForm();
  ClickIntoField();
  // Between the two letters, spaces: selected paper right of the black square under the field.
  Input.Text(("W" + std::string(30, ' ') + "W").c_str());
  PumpEvents(60);
  Viewer->SelectAllFormText();
  const TPdfPoint InSpaces{110, 215};
  struct TStep {
    const char* What;
    std::function<void()> Change;
  } Steps[] = {
      {"selected", [] {}},
      {"repainted", [this] { Viewer->Refresh(); }},
      {"zoomed", [this] { Viewer->SetScaleMode(smZoom); }},
      {"zoomed further", [this] { Viewer->SetZoomPercentage(150); }},
      {"scrolled", [this] { Viewer->ScrollContent(0, 10, false); }},
      {"turned", [this] { Viewer->SetRotation(pr90Clockwise); }},
      {"resized", [this] { Frame->SetClientSize(380, 280); }},
      // Drawn straight from the engine at every paint.
      {"at high zoom",
       [this] {
         Viewer->SetRotation(prNormal);
         Viewer->SetZoomPercentage(1500);
       }},
      {"scrolled at high zoom", [this] { Viewer->ScrollContent(0, 10, false); }},
      {"scrolled again", [this] { Viewer->ScrollContent(10, 0, false); }},
  };
  for (const TStep& Step : Steps) {
    Step.Change();
    Settle();
    TPoint At = Viewer->PageToDevice(InSpaces.X, InSpaces.Y);
    if (!PtInRect({0, 0, 300, 200}, At.X, At.Y)) {
      const TRect Page = Viewer->GetPageRect();
      Viewer->ScrollContentTo(At.X - Page.Left - 150, At.Y - Page.Top - 100, false);
      Settle();
      At = Viewer->PageToDevice(InSpaces.X, InSpaces.Y);
    }
    const std::uint32_t Pixel = Shot().At(At.X, At.Y);
    EXPECT_TRUE(IsOnceBlendedPaper(Pixel))
        << Step.What << " " << ColourText(Pixel) << " at " << At.X << "," << At.Y;
  }
  // Another page shows no trace of the field's selection.
  Viewer->SetZoomPercentage(100);
  Viewer->SetPageIndex(0);
  Settle();
  const TPoint At = Viewer->PageToDevice(InSpaces.X, InSpaces.Y);
  EXPECT_TRUE(IsWhitePixel(Shot().At(At.X, At.Y))) << ColourText(Shot().At(At.X, At.Y));
}

// The right button goes to the form filler as well: a right click in the text field gives it the
// focus; on the page's text it leaves the text selection alone.
TEST_F(ViewerForm, TheRightButtonFocusesAFieldAndLeavesTheSelection) {
  MakeViewer(400, 300);
  Load("form-text.pdf");
  Viewer->SetPageIndex(1);
  Settle();
  DragFromTo(CharCentre(0), CharCentre(4));
  ASSERT_EQ(Utf16ToUtf8(Viewer->SelText()), "Hello");
  const auto RightClickAt = [this](TPoint P) {
    MoveTo(P);
    SendButton(3, true);
    PumpEvents(30);
    SendButton(3, false);
    PumpEvents(60);
  };
  RightClickAt(CharCentre(8));
  EXPECT_EQ(Utf16ToUtf8(Viewer->SelText()), "Hello");
  RightClickAt({200, 85});
  Input.Text("ab");
  PumpEvents(60);
  EXPECT_EQ(FieldText(), "ab");
  EXPECT_EQ(Viewer->SelLength(), 0) << "the field's focus cleared the selection";
}

// A wheel notch over the focused list box scrolls the list, not the view, and goes on to the
// window around the viewer; elsewhere the notch scrolls the view.
TEST_F(ViewerForm, AWheelNotchTheListBoxTakesLeavesTheView) {
  MakeViewer(400, 300);
  Load("form-text.pdf");
  Viewer->SetPageIndex(1);
  Viewer->SetScaleMode(smZoom); // 267 x 400 pixels: a vertical bar
  Settle();
  ASSERT_TRUE(Viewer->VertScrollBar().Shown());
  int ParentNotches = 0;
  Frame->Bind(wxEVT_MOUSEWHEEL, [&](wxMouseEvent&) { ++ParentNotches; });
  const TPoint List = Viewer->PageToDevice(140, 150);
  ClickAt(List);
  MoveTo(List);
  SendWheelNotch(true);
  PumpEvents(60);
  EXPECT_EQ(Viewer->VertScrollBar().Position(), 0) << "the list box took the notch";
  EXPECT_EQ(ParentNotches, 1);
  MoveTo(CharCentre(4));
  SendWheelNotch(true);
  PumpEvents(60);
  EXPECT_EQ(Viewer->VertScrollBar().Position(), 101) << "to the end of the view";
  EXPECT_EQ(ParentNotches, 1);
}

// A field focused with text selected in it belongs to its document: another document loaded, or
// the document closed and opened again, shows no trace of that selection, and the mouse selects the
// new page's text.
TEST_F(ViewerForm, ANewDocumentForgetsTheFocusedFieldAndItsSelection) {
  for (const bool CloseFirst : {false, true}) {
    SCOPED_TRACE(CloseFirst);
    if (!Viewer)
      ShowForm();
    else {
      Viewer->LoadFromFile(Fixture("form-fields.pdf"));
      Viewer->SetPageIndex(1);
      Settle();
    }
    ClickIntoField();
    Input.Text(("W" + std::string(30, ' ') + "W").c_str());
    PumpEvents(60);
    Viewer->SelectAllFormText();
    Settle();
    if (CloseFirst) {
      Viewer->Close();
      Settle();
    }
    Load("one-page.pdf");
    // Where the field's selected spaces were: paper again.
    const TPoint At = Viewer->PageToDevice(110, 215);
    EXPECT_TRUE(IsWhitePixel(Shot().At(At.X, At.Y))) << ColourText(Shot().At(At.X, At.Y));
    Load("text.pdf");
    PumpEvents(DoubleClickTime() + 150);
    DragFromTo(CharCentre(0), CharCentre(4));
    EXPECT_EQ(Utf16ToUtf8(Viewer->SelText()), "Hello");
  }
}

TEST_F(ViewerForm, WithoutFormEventsTheFieldIsOnlyPaper) {
  ShowForm();
  Viewer->SetAllowFormEvents(false);
  ClickIntoField();
  Input.Text("no");
  PumpEvents(60);
  EXPECT_EQ(FieldText(), "");
}

} // namespace
