// Finding text across the pages with the find field, through real keys and clicks sent by the X
// server, the highlight read back from the screen. These tests run alone: the pointer and the
// keyboard are shared by every window on the server.
#include "ScreenCapture.h"
#include "TestDocuments.h"
#include "ViewerRendering.h"
#include "WxTestEnvironment.h"

#include "app/FindField.h"
#include "app/WxText.h"
#include "viewer/ClientRect.h"
#include "viewer/PagePainting.h"
#include "viewer/PdfViewCtrl.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <filesystem>

namespace {

// White paper under the highlight colour at 127/255, as the viewer blends it.
constexpr std::uint32_t HighlightedPaper() {
  std::uint32_t Result = 0;
  for (int Shift : {0, 8, 16}) {
    const std::uint32_t Colour = (HighlightColor >> Shift) & 0xFF; // TColor holds blue highest
    Result |= ((Colour * 127 + 255 * 128) / 255) << (16 - Shift);
  }
  return Result;
}

class FindInput : public TWindowTest {
protected:
  TForm68* StartWith(const std::string& Path) {
    WriteFile(SettingsFile(), "[Form]\nLeft=20\nTop=20\n[PDF]\nFileName=" + Path + "\nPageNo=1\n");
    TForm68* F = Start();
    Field = F->FindField;
    return F;
  }
  TForm68* StartWithFixture(const std::string& Name) {
    const std::string Path = Dir / Name;
    std::filesystem::copy_file(Fixture(Name), Path);
    return StartWith(Path);
  }
  void ClickOn(wxWindow* W) { ::ClickOn(Input, W); }
  // Ctrl+F with the viewer focused; true once the field has the focus.
  bool OpenField(TForm68* F) {
    ClickOn(F->Viewer);
    Key('F', wxMOD_CONTROL);
    return PumpUntil([this] { return wxWindow::FindFocus() == Field->Edit(); });
  }
  void Key(int Code, int Modifiers = wxMOD_NONE) {
    Input.Char(Code, Modifiers);
    PumpEvents(60);
  }
  // Replaces the field's text by typing, then presses Enter (Shift+Enter backwards) and waits
  // until the search has counted every match.
  void Find(const char* Query, bool Forward = true) {
    Field->Edit()->SelectAll();
    Key(WXK_BACK);
    Input.Text(Query);
    PumpEvents(60);
    Key(WXK_RETURN, Forward ? wxMOD_NONE : wxMOD_SHIFT);
    Settle();
  }
  void Settle() {
    PumpEvents(100);
    PumpUntil([this] { return !Field->Search().Busy(); }, 20000);
    PumpEvents(40);
  }
  std::string Status() const { return FromWx(Field->Status()->GetLabel()); }
  std::string Label(TForm68* F) const { return FromWx(F->Label1->GetLabel()); }
  // The viewer's client area on the screen, after painting.
  TScreenShot Shot(TPdfControl* V) {
    V->Update();
    PumpEvents(40);
    const wxPoint Origin = V->ClientToScreen(wxPoint(0, 0));
    TScreenShot S = CaptureScreen(Origin.x, Origin.y, V->GetClientSize().x, V->GetClientSize().y);
    S.Left = S.Top = 0;
    return S;
  }
  // The client rectangle covering a match of the current page.
  static TRect MatchRect(TPdfControl* V, const TTextMatch& M) {
    TPdfPage* Page = V->CurrentPage();
    std::vector<TRect> Rects;
    for (int I = 0, N = Page->GetTextRectCount(M.CharIndex, M.Count); I < N; ++I)
      Rects.push_back(NormalizedRect(V->PageToDevice(Page->GetTextRect(I))));
    return BoundingRect(Rects);
  }
  static double HighlightedShare(const TScreenShot& S, const TRect& R) {
    int Hits = 0;
    for (int Y = R.Top; Y < R.Bottom; ++Y)
      for (int X = R.Left; X < R.Right; ++X)
        Hits += S.At(X, Y) == HighlightedPaper();
    return double(Hits) / std::max(1, (R.Right - R.Left) * (R.Bottom - R.Top));
  }

  wxUIActionSimulator Input;
  TFindField* Field = nullptr;
};

TEST_F(FindInput, CtrlFOpensTheFieldOverTheViewersCornerWithoutMovingAnything) {
  TForm68* F = StartWithFixture("find-pages.pdf");
  TPdfControl* V = F->Viewer;
  const wxRect ViewerBefore = V->GetRect();
  const wxRect Panel1Before = F->Panel1->GetRect();
  EXPECT_FALSE(Field->IsShown());
  ASSERT_TRUE(OpenField(F)) << "the field takes the focus";
  ASSERT_TRUE(Field->IsShown());
  EXPECT_EQ(V->GetRect(), ViewerBefore);
  EXPECT_EQ(F->Panel1->GetRect(), Panel1Before);
  // Inside the viewer, at its top right corner.
  const wxRect At = Field->GetScreenRect();
  const wxRect Over = V->GetScreenRect();
  EXPECT_TRUE(Over.Contains(At)) << "field " << At.x << "," << At.y << " viewer " << Over.x << ","
                                 << Over.y;
  EXPECT_LT(Over.GetRight() - At.GetRight(), At.width / 4);
  EXPECT_LT(At.y - Over.y, At.height);
  // Drawn dark like the window: the field's own ground between the box and the close mark, where
  // nothing is written yet, is dark all over.
  const int Left = At.x + Field->FromDIP(146), Width = Field->FromDIP(70);
  const TScreenShot S = CaptureScreen(Left, At.y + 2, Width, At.height - 4);
  int Dark = 0;
  for (std::uint32_t P : S.Pixels)
    Dark += (P >> 16 & 0xFF) + (P >> 8 & 0xFF) + (P & 0xFF) < 3 * 128;
  EXPECT_GT(Dark, int(S.Pixels.size()) * 9 / 10)
      << "at the left: " << ColourText(S.At(Left, At.y + 4));

  // Zoomed in, the viewer shows its scroll bars: the field keeps clear of them.
  ClickOn(F->Button3);
  ClickOn(F->Button3);
  PumpEvents(100);
  ASSERT_TRUE(V->VertScrollBar().Shown());
  EXPECT_LE(Field->GetScreenRect().GetRight(),
            V->ClientToScreen(wxPoint(V->GetClientSize().x, 0)).x)
      << "over the vertical scroll bar";
  ASSERT_TRUE(OpenField(F));

  // Ctrl+F again selects what the field holds; Escape closes it and gives the viewer the focus.
  Input.Text("plan");
  PumpEvents(60);
  ClickOn(V);
  Key(WXK_F3);
  EXPECT_EQ(wxWindow::FindFocus(), V) << "F3 with the field open finds, it keeps the focus";
  Key('F', wxMOD_CONTROL);
  EXPECT_EQ(wxWindow::FindFocus(), Field->Edit());
  long From = 0, To = 0;
  Field->Edit()->GetSelection(&From, &To);
  EXPECT_EQ(From, 0);
  EXPECT_EQ(To, 4);
  Key(WXK_ESCAPE);
  EXPECT_FALSE(Field->IsShown());
  EXPECT_EQ(wxWindow::FindFocus(), V);
  // F3 opens it too, with the query kept.
  Key(WXK_F3);
  EXPECT_TRUE(Field->IsShown());
  EXPECT_EQ(FromWx(Field->Edit()->GetValue()), "plan");
}

TEST_F(FindInput, EnterGoesFromMatchToMatchAcrossThePages) {
  TForm68* F = StartWithFixture("find-pages.pdf");
  TPdfControl* V = F->Viewer;
  ASSERT_TRUE(OpenField(F));
  const struct {
    const char* Query; // typed anew, or null for Enter again
    bool Forward;
    int Page;
    const char* Status;
  } Cases[] = {
      {"a-203", true, 0, "1 / 4"}, // upper case on the shown page
      {nullptr, true, 1, "2 / 4"}, // full-width on the next
      {nullptr, true, 2, "3 / 4"},
      {nullptr, true, 2, "4 / 4"}, // the same page's second match
      {nullptr, true, 0, "1 / 4"}, // around to the first page
      {nullptr, false, 2, "4 / 4"},
      {"legend", true, 3, "1 / 1"},        // only on the last page
      {"room 1.14", true, 0, "1 / 1"},     // across a line break, from the last page around
      {"ground floor", false, 0, "1 / 2"}, // the shown page's match first backwards
      {nullptr, false, 2, "2 / 2"},        // then around the start
      {"zebra", true, 2, "見つかりません"},
  };
  for (const auto& C : Cases) {
    if (C.Query)
      Find(C.Query, C.Forward);
    else {
      Key(WXK_RETURN, C.Forward ? wxMOD_NONE : wxMOD_SHIFT);
      Settle();
    }
    const std::string What = C.Query ? C.Query : "Enter again";
    EXPECT_EQ(V->PageIndex(), C.Page) << What;
    EXPECT_EQ(Status(), C.Status) << What;
    // The page display follows as for the page buttons, so the import sends the found page.
    EXPECT_EQ(Label(F), std::to_string(C.Page + 1) + " / 4") << What;
    EXPECT_EQ(FromWx(F->Edit2->GetValue()), std::to_string(C.Page + 1)) << What;
    EXPECT_EQ(F->ShownPageNumber(), C.Page + 1) << What;
  }
  EXPECT_EQ(wxWindow::FindFocus(), Field->Edit()) << "the field keeps the focus";
}

TEST_F(FindInput, MatchesAreHighlightedAndEscapeClearsThem) {
  TForm68* F = StartWithFixture("find-pages.pdf");
  TPdfControl* V = F->Viewer;
  ASSERT_TRUE(OpenField(F));
  Find("A-203");
  Key(WXK_RETURN);
  Key(WXK_RETURN);
  Settle();
  ASSERT_EQ(V->PageIndex(), 2);
  const std::vector<TTextMatch>& Matches = Field->Search().PageMatches(2);
  ASSERT_EQ(Matches.size(), 2u);
  const TRect Current = MatchRect(V, Matches[0]);
  const TRect Other = MatchRect(V, Matches[1]);
  TScreenShot S = Shot(V);
  EXPECT_GT(HighlightedShare(S, Other), 0.3) << "the other match on the page";
  EXPECT_EQ(V->SelStart(), Matches[0].CharIndex) << "the current match is selected";
  EXPECT_EQ(V->SelLength(), Matches[0].Count);
  EXPECT_LT(HighlightedShare(S, Current), 0.1) << "the selection shows over the current match";
  const TRect Section = MatchRect(V, {0, 7}); // "Section": no match
  EXPECT_EQ(HighlightedShare(S, Section), 0.0);

  // The close mark closes the field and clears the highlight.
  ClickOn(Field->CloseMark());
  EXPECT_FALSE(Field->IsShown());
  EXPECT_EQ(wxWindow::FindFocus(), V);
  S = Shot(V);
  EXPECT_EQ(HighlightedShare(S, Other), 0.0);
  EXPECT_EQ(V->PageIndex(), 2) << "the page shown stays";

  // Escape does the same from the field. Enter goes on from the match shown before.
  ASSERT_TRUE(OpenField(F));
  Key(WXK_RETURN);
  Settle();
  EXPECT_EQ(V->SelStart(), Matches[1].CharIndex);
  EXPECT_GT(HighlightedShare(Shot(V), Current), 0.3);
  Key(WXK_ESCAPE);
  EXPECT_EQ(HighlightedShare(Shot(V), Current), 0.0);
  EXPECT_EQ(wxWindow::FindFocus(), V);
}

TEST_F(FindInput, AZoomedPageScrollsTheMatchIntoView) {
  TForm68* F = StartWithFixture("find-pages.pdf");
  TPdfControl* V = F->Viewer;
  V->SetScaleMode(smZoom);
  V->SetZoomPercentage(400); // 1200 x 800 pixels: "hall" lies far below the view
  PumpEvents(60);
  ASSERT_EQ(V->VertScrollBar().Position(), 0);
  ASSERT_TRUE(OpenField(F));
  Find("hall");
  ASSERT_EQ(V->PageIndex(), 0);
  EXPECT_GT(V->VertScrollBar().Position(), 0);
  const TRect Match = MatchRect(V, Field->Search().PageMatches(0)[0]);
  const wxSize View = V->GetClientSize();
  EXPECT_TRUE(ContainsRect({0, 0, View.x, View.y}, Match))
      << Match.Left << "," << Match.Top << " - " << Match.Right << "," << Match.Bottom;
}

TEST_F(FindInput, ANewDocumentKeepsTheFieldOpenAndIsSearchedAnew) {
  TForm68* F = StartWithFixture("find-pages.pdf");
  TPdfControl* V = F->Viewer;
  ASSERT_TRUE(OpenField(F));
  Find("fox");
  EXPECT_EQ(Status(), "見つかりません");
  const std::string Next = Dir / "next.pdf";
  std::filesystem::copy_file(Fixture("text-pages.pdf"), Next);
  auto* Files = new wxString[1]{ToWx(Next)}; // the event owns the names
  wxDropFilesEvent Drop(wxEVT_DROP_FILES, 1, Files);
  Drop.SetEventObject(F);
  F->GetEventHandler()->ProcessEvent(Drop);
  Settle();
  EXPECT_TRUE(Field->IsShown());
  EXPECT_EQ(FromWx(Field->Edit()->GetValue()), "fox");
  EXPECT_EQ(Status(), "1 / 4");
  EXPECT_EQ(Label(F), "1 / 3");
  Key(WXK_RETURN);
  Key(WXK_RETURN);
  Key(WXK_RETURN);
  Settle();
  EXPECT_EQ(V->PageIndex(), 1);
  EXPECT_EQ(Label(F), "2 / 3");
  EXPECT_EQ(Status(), "4 / 4");
}

// The heavy drawing's pages take long to read: keys typed meanwhile are handled between the
// pages, and a new query stops the search at once.
TEST_F(FindInput, TypingWhileTheHeavySheetsAreSearched) {
  TForm68* F = StartWith(QUOLSA_HEAVY_DRAWING);
  ASSERT_EQ(F->Viewer->PageCount(), 4);
  ASSERT_TRUE(OpenField(F));
  Input.Text("zebra");
  PumpEvents(60);
  Input.Char(WXK_RETURN);
  Input.Text("s");
  int ReadWhenTyped = -1;
  bool BusyAfterTyping = true;
  ASSERT_TRUE(PumpUntil(
      [&] {
        if (FromWx(Field->Edit()->GetValue()) != "zebras")
          return false;
        ReadWhenTyped = Field->Search().PagesRead();
        BusyAfterTyping = Field->Search().Busy();
        return true;
      },
      20000));
  EXPECT_LT(ReadWhenTyped, 4) << "the key waited for the whole search";
  EXPECT_FALSE(BusyAfterTyping) << "the new query stopped the search";
  // The query found on the shown page is answered once that page is read.
  Find("R27-39");
  EXPECT_EQ(F->Viewer->PageIndex(), 0);
  EXPECT_EQ(Status(), "1 / 4");
}

} // namespace
