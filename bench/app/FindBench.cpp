// Finding a drawing number on the last of 50 heavy sheets from the first, with the program's find
// field over a viewer in a 1600 x 1200 view, inside a running message loop. Each round opens the
// set afresh, so no page text is read yet, and prints:
//   - the time from Enter to the match shown, and to every match counted;
//   - the longest time without handling an event meanwhile, against one bare engine render of the
//     view (the page as the viewer shows it), measured in the same run;
//   - one page's text read by the bare engine, the piece of work that cannot be divided.
// Events are a timer ticking every millisecond; a gap between two ticks is time the window could
// not have answered input.
//
//   app_find_bench [document.pdf] [rounds]
#include "BenchSupport.h"

#include "app/FindField.h"
#include "engine/PdfEngineCore.h"
#include "viewer/PdfViewCtrl.h"

#include <wx/evtloop.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <vector>

namespace {

constexpr int ViewWidth = 1600;
constexpr int ViewHeight = 1200;

// One page's text read by the bare engine: the page loaded, its text page made and copied out.
struct TTextRead {
  double Load = 0; // the page's content parsed
  double Text = 0; // its text page made and copied out
};
TTextRead BareTextRead(TPdfDocument& Document, int Index) {
  TTextRead Result;
  auto Start = TClock::now();
  FPDF_PAGE Page = FPDF_LoadPage(Document.Handle(), Index);
  Result.Load = Ms(TClock::now() - Start);
  Start = TClock::now();
  FPDF_TEXTPAGE Text = FPDFText_LoadPage(Page);
  const int Count = FPDFText_CountChars(Text);
  std::u16string Buffer(std::size_t(Count) + 1, u'\0');
  FPDFText_GetText(Text, 0, Count, Buffer.data());
  FPDFText_ClosePage(Text);
  Result.Text = Ms(TClock::now() - Start);
  FPDF_ClosePage(Page);
  return Result;
}

struct TRound {
  double GapBefore = 0; // the longest gap before the match is shown
  double FirstMatch = 0;
  double Counted = 0;
  double Gap = 0;
};

class TFindBench : public TBenchViewer, public wxTimer {
public:
  TFindBench(std::string File, int Rounds)
      : TBenchViewer("find bench", ViewWidth, ViewHeight), FFile(std::move(File)) {
    // Made after the viewer, so it is drawn over it; the frame destroys it.
    FField = new TFindField(FViewer->GetParent(), [] {});
    FField->SetViewer(FViewer);
    FField->Edit()->SetValue(wxString::FromUTF8(Query)); // as typed: the search takes it
    for (int I = 0; I < Rounds; ++I)
      Round();
  }

  // Runs the rounds in a message loop of its own, then prints the figures.
  void Run() {
    FLastTick = TClock::now();
    Start(1);
    FLoop.Run();
    Report();
  }

private:
  void Notify() override {
    const auto Now = TClock::now();
    FGap = std::max(FGap, Ms(Now - FLastTick));
    FLastTick = Now;
    while (!FSteps.empty() && FSteps.front()())
      FSteps.pop_front();
    if (FSteps.empty())
      End();
  }

  void Then(std::function<bool()> Step) { FSteps.push_back(std::move(Step)); }

  // The set opened afresh and rendered at page 0; then Enter in the field, timed until the match
  // is shown and until all are counted.
  void Round() {
    Then([this] {
      FField->Close(); // an open field would search the new document at once
      FViewer->LoadFromFile(FFile);
      FField->DocumentChanged();
      FField->Open();
      return true;
    });
    Then([this] { return FViewer->PageImageRendered(); });
    Then([this, Until = TClock::time_point{}]() mutable {
      if (Until == TClock::time_point{})
        Until = TClock::now() + std::chrono::milliseconds(200);
      return TClock::now() >= Until;
    });
    Then([this] {
      FGap = 0;
      FStart = TClock::now();
      FField->FindNext();
      return true;
    });
    Then([this] {
      if (!FField->Search().Current())
        return false;
      FRound.FirstMatch = Ms(TClock::now() - FStart);
      FRound.GapBefore = FGap;
      return true;
    });
    Then([this] {
      if (FField->Search().Busy())
        return false;
      FRound.Counted = Ms(TClock::now() - FStart);
      FRound.Gap = FGap;
      FResults.push_back(FRound);
      return true;
    });
  }

  void End() {
    Stop();
    FLoop.Exit();
  }

  void Report() {
    const TRect Page = FViewer->GetPageRect();
    const int Shown = FField->Search().Current() ? FField->Search().Current()->Page : -1;
    TPdfDocument Bare;
    Bare.LoadFromFile(FFile);
    std::vector<double> Renders, Loads, Texts;
    for (int I = 0; I < 3; ++I)
      Renders.push_back(BareRender(Bare, 0, Page.Right - Page.Left, Page.Bottom - Page.Top));
    for (int I = 0; I < Bare.PageCount(); I += std::max(1, Bare.PageCount() / 5)) {
      const TTextRead Read = BareTextRead(Bare, I);
      Loads.push_back(Read.Load);
      Texts.push_back(Read.Text);
    }
    std::vector<double> Reads; // by the program's reader, on a document of its own
    TPdfDocument Own;
    Own.LoadFromFile(FFile);
    for (int I = 0; I < Own.PageCount(); ++I) {
      const auto Start = TClock::now();
      ReadPageTextForFind(Own, I);
      Reads.push_back(Ms(TClock::now() - Start));
    }
    const double Render = Median(Renders);
    std::printf("%d pages, \"%s\" found on page %d of the view's %d x %d page\n", Bare.PageCount(),
                Query, Shown + 1, Page.Right - Page.Left, Page.Bottom - Page.Top);
    std::printf("one render of the view (bare engine): %.0f ms; one page's text read: %.0f ms "
                "loading the page, %.0f ms its text\n",
                Render, Median(Loads), Median(Texts));
    std::printf("the program's page text read: median %.0f ms, longest %.0f ms\n", Median(Reads),
                *std::max_element(Reads.begin(), Reads.end()));
    std::printf("round  first match ms  all counted ms  gap before match ms  longest gap ms  "
                "gap / render\n");
    std::vector<double> Gaps;
    for (std::size_t I = 0; I < FResults.size(); ++I) {
      const TRound& R = FResults[I];
      std::printf("%5zu  %14.0f  %14.0f  %19.1f  %14.1f  %12.3f\n", I + 1, R.FirstMatch, R.Counted,
                  R.GapBefore, R.Gap, R.Gap / Render);
      Gaps.push_back(R.Gap);
    }
    std::printf("median longest gap / one render of the view: %.3f\n", Median(Gaps) / Render);
  }

  static constexpr const char* Query = "A-203";

  std::string FFile;
  wxGUIEventLoop FLoop;
  TFindField* FField = nullptr; // owned by the frame
  std::deque<std::function<bool()>> FSteps;
  TClock::time_point FLastTick, FStart;
  double FGap = 0;
  TRound FRound;
  std::vector<TRound> FResults;
};

} // namespace

int main(int argc, char** argv) {
  // The heavy set unless the command line names a document.
  std::vector<char*> Args(argv, argv + argc);
  char HeavySet[] = QUOLSA_HEAVY_SET;
  if (argc < 2)
    Args.push_back(HeavySet);
  return RunViewerBench(int(Args.size()), Args.data(), "find benchmark",
                        [](const std::string& File, int Rounds) {
                          TFindBench Bench(File, Rounds);
                          Bench.Run();
                        });
}
