// The find field over the viewer's top right corner: a query box, where the search stands, and a
// close mark. Enter shows the next match across the pages, Shift+Enter the previous one; the pages
// beyond the shown one are searched in the window's idle time.
#pragma once

#include "viewer/DocumentSearch.h"

#include <wx/panel.h>

#include <functional>

class TPdfControl;
class wxIdleEvent;
class wxKeyEvent;
class wxStaticText;
class wxTextCtrl;

class TFindField : public wxPanel {
public:
  // A hidden child of Parent, which owns it. PageChanged runs after every page change the field
  // makes, for the page display.
  TFindField(wxWindow* Parent, std::function<void()> PageChanged);

  // The viewer searched; null without one.
  void SetViewer(TPdfControl* Viewer);
  // Shows the field over the viewer's top right corner and gives it the focus, its text selected.
  void Open();
  // Hides the field, clears the highlight and gives the focus back to the viewer.
  void Close();
  // The viewer holds a new document: the search starts anew, and goes to the first match from the
  // shown page when the field is open.
  void DocumentChanged();
  // Places the field over the viewer's top right corner.
  void Place();
  void FindNext();
  void FindPrev();

  wxTextCtrl* Edit() const { return FEdit; }
  wxStaticText* Status() const { return FStatus; }
  wxWindow* CloseMark() const { return FClose; }
  const TDocumentSearch& Search() const { return FSearch; }

private:
  void EditKeyDown(wxKeyEvent& Event);
  void EditChanged(wxCommandEvent& Event);
  void HandleIdle(wxIdleEvent& Event);
  // Shows where a request landed, if it did, and where the search stands.
  void ShowProgress();
  void ShowMatch(TFindPosition Position);

  TPdfControl* FViewer = nullptr;
  std::function<void()> FPageChanged;
  TDocumentSearch FSearch;
  wxTextCtrl* FEdit;
  wxStaticText* FStatus;
  wxWindow* FClose;
  bool FProgressPending = false; // a slice has run, what it found is not shown yet
};
