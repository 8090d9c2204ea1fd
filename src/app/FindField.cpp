#include "app/FindField.h"

#include "app/WxText.h"
#include "engine/PdfUnicode.h"
#include "viewer/PdfViewCtrl.h"

#include <wx/app.h>
#include <wx/cursor.h>
#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <chrono>
#include <functional>

namespace {

// The longest stretch of searching between two looks at the window's messages.
constexpr auto SearchSlice = std::chrono::milliseconds(20);
// The field's size and its distance from the viewer's edges, at 96 dots per inch.
constexpr int FieldWidth = 250;
constexpr int FieldHeight = 30;
constexpr int FieldMargin = 4;

// The field's close mark: a "×" in the field's colours that closes it when clicked. Drawn by the
// program, so it is as small as the field on every system.
class TCloseMark : public wxWindow {
public:
  TCloseMark(wxWindow* Parent, const wxPoint& Position, const wxSize& Size,
             std::function<void()> Clicked)
      : wxWindow(Parent, wxID_ANY, Position, Size, wxBORDER_NONE), FClicked(std::move(Clicked)) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetCursor(wxCursor(wxCURSOR_HAND));
    Bind(wxEVT_PAINT, &TCloseMark::Paint, this);
    Bind(wxEVT_LEFT_UP, [this](wxMouseEvent&) { FClicked(); });
  }
  bool AcceptsFocus() const override { return false; }

private:
  void Paint(wxPaintEvent&) {
    wxPaintDC DC(this);
    DC.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
    DC.Clear();
    const wxSize Size = GetClientSize();
    const int Half = std::min(Size.x, Size.y) / 4;
    DC.SetPen(wxPen(GetParent()->GetForegroundColour(), FromDIP(2)));
    DC.DrawLine(Size.x / 2 - Half, Size.y / 2 - Half, Size.x / 2 + Half, Size.y / 2 + Half);
    DC.DrawLine(Size.x / 2 - Half, Size.y / 2 + Half, Size.x / 2 + Half, Size.y / 2 - Half);
  }

  std::function<void()> FClicked;
};

} // namespace

TFindField::TFindField(wxWindow* Parent, std::function<void()> PageChanged)
    : wxPanel(Parent, wxID_ANY, wxDefaultPosition, Parent->FromDIP(wxSize(FieldWidth, FieldHeight)),
              wxBORDER_SIMPLE | wxTAB_TRAVERSAL),
      FPageChanged(std::move(PageChanged)) {
  Hide();
  // Its own ground, as the window's: over the viewer nothing else draws one.
  SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
  FEdit = new wxTextCtrl(this, wxID_ANY, wxString(), FromDIP(wxPoint(3, 2)),
                         FromDIP(wxSize(140, 24)), wxTE_PROCESS_ENTER);
  FStatus = new wxStaticText(this, wxID_ANY, wxString(), FromDIP(wxPoint(148, 7)),
                             FromDIP(wxSize(70, 16)), wxST_NO_AUTORESIZE);
  FClose =
      new TCloseMark(this, FromDIP(wxPoint(220, 2)), FromDIP(wxSize(24, 24)), [this] { Close(); });
  FEdit->Bind(wxEVT_KEY_DOWN, &TFindField::EditKeyDown, this);
  FEdit->Bind(wxEVT_TEXT, &TFindField::EditChanged, this);
  Bind(wxEVT_IDLE, &TFindField::HandleIdle, this);
}

void TFindField::SetViewer(TPdfControl* Viewer) {
  FViewer = Viewer;
  DocumentChanged();
}

void TFindField::Place() {
  if (!FViewer)
    return;
  const wxSize Size = GetSize();
  const int Right = FViewer->GetPosition().x + FViewer->GetClientSize().x;
  const wxPoint At(std::max(Right - Size.x - FromDIP(FieldMargin), 0),
                   FViewer->GetPosition().y + FromDIP(FieldMargin));
  if (At != GetPosition())
    SetPosition(At);
}

void TFindField::Open() {
  Place();
  Show();
  Raise();
  FEdit->SetFocus();
  FEdit->SelectAll();
}

void TFindField::Close() {
  Hide();
  if (!FViewer)
    return;
  FViewer->ClearHighlightText();
  FViewer->SetFocus();
}

void TFindField::DocumentChanged() {
  if (!FViewer) {
    FSearch.SetDocument(0, nullptr);
    return;
  }
  TPdfDocument& Document = FViewer->Document();
  FSearch.SetDocument(FViewer->PageCount(), [&Document](int PageIndex) {
    return ReadPageTextForFind(Document, PageIndex);
  });
  if (IsShown())
    FindNext();
  else
    ShowProgress();
}

void TFindField::FindNext() {
  if (!FViewer)
    return;
  FSearch.FindNext(FViewer->PageIndex());
  ShowProgress();
}

void TFindField::FindPrev() {
  if (!FViewer)
    return;
  FSearch.FindPrev(FViewer->PageIndex());
  ShowProgress();
}

void TFindField::EditKeyDown(wxKeyEvent& Event) {
  switch (Event.GetKeyCode()) {
  case WXK_RETURN:
  case WXK_NUMPAD_ENTER:
    if (Event.ShiftDown())
      FindPrev();
    else
      FindNext();
    return;
  case WXK_ESCAPE:
    Close();
    return;
  default:
    Event.Skip();
  }
}

// A new query stops the search for the old one at once; its matches are no longer shown.
void TFindField::EditChanged(wxCommandEvent&) {
  FSearch.SetQuery(Utf8ToUtf16(FromWx(FEdit->GetValue())));
  if (FViewer)
    FViewer->ClearHighlightText();
  ShowProgress();
}

// A slice of searching and showing what it found are two idle rounds: a match on a page not shown
// is shown by loading that page, as long as a page read, and the window looks at its messages in
// between.
void TFindField::HandleIdle(wxIdleEvent& Event) {
  Event.Skip();
  if (IsShown())
    Place(); // the viewer's scroll bars come and go without telling
  if (FProgressPending) {
    FProgressPending = false;
    ShowProgress();
  } else if (FSearch.Busy()) {
    FSearch.StepUntil(std::chrono::steady_clock::now() + SearchSlice);
    FProgressPending = true;
  }
  if (FProgressPending || FSearch.Busy())
    Event.RequestMore();
}

void TFindField::ShowProgress() {
  FProgressPending = false;
  if (const std::optional<TFindPosition> Arrival = FSearch.TakeArrival())
    ShowMatch(*Arrival);
  else if (FSearch.NotFound() && FViewer)
    FViewer->ClearHighlightText();
  FStatus->SetLabel(ToWx(FSearch.StatusText()));
  // A search asked for outside an input event (from a timer, say) still gets the idle time.
  if (FSearch.Busy())
    wxWakeUpIdle();
}

// The page with the match, every match on it highlighted, the match itself selected and in view.
void TFindField::ShowMatch(TFindPosition Position) {
  if (!FViewer)
    return;
  if (FViewer->PageIndex() != Position.Page) {
    FViewer->SetPageIndex(Position.Page);
    if (FPageChanged)
      FPageChanged();
  }
  const std::vector<TTextMatch>& Matches = FSearch.PageMatches(Position.Page);
  const TTextMatch& Match = Matches[std::size_t(Position.Match)];
  FViewer->ScrollMatchIntoView(Match);
  FViewer->HighlightMatches(Matches);
  FViewer->SelectText(Match.CharIndex, Match.Count);
}
