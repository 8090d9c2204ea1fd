// The viewer showing heavy drawings in a 1600 x 1200 view on the X server of DISPLAY, inside the
// toolkit's own message loop: how long the window goes without handling an event while it turns a
// page (to a page made ready while the window was idle, and to one that was not), zooms, is
// resized and scrolls, how long until the part of the page on screen and the whole cached page
// image are complete, and the resident memory the pages made ahead hold. Each figure is set
// against bare engine renders of the same areas in the same run:
//   - longest time without handling events, against one render of the view (goal <= 0.05); a turn
//     to a page not made ready loads the page in the action's own call, one engine call that
//     nothing can divide: its figure is the longest time after that call, the load printed apart;
//   - a turn to a page made ready until its finished picture, against a turn to a page not made
//     ready (goal <= 0.1);
//   - visible part complete, against one render of just that area;
//   - whole cached image complete, against one render of the whole image.
// Events are a timer ticking every millisecond; a gap between two ticks is time the window could
// not have answered input. By default the plain heavy drawing and the stamped one (each sheet's
// drawing one form XObject) are measured one after the other; the memory figure holds for the
// first file of a run only (the allocator keeps what an earlier file gave back, and reuses it).
//
//   viewer_responsiveness_bench [rounds] [document.pdf ...]
#include "BenchTiming.h"

#include "engine/PdfEngineCore.h"
#include "platform/ProcessResources.h"
#include "platform/ScrollBarStyle.h"
#include "viewer/ClientRect.h"
#include "viewer/PdfViewCtrl.h"

#include "DisplayFlush.h"
#include "PaintCount.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/timer.h>

namespace {

constexpr int ViewWidth = 1600;
constexpr int ViewHeight = 1200;

// Whether the viewer has rendered the part of the page on screen, and its whole page image. A
// viewer that renders in its paint routine has done both once it has painted.
template <typename TViewer> bool ShownPartRendered(TViewer& V) {
  if constexpr (requires { V.ShownPartRendered(); })
    return V.ShownPartRendered();
  return true;
}
template <typename TViewer> bool PageImageRendered(TViewer& V) {
  if constexpr (requires { V.PageImageRendered(); })
    return V.PageImageRendered();
  return true;
}

// One measured user action.
struct TSample {
  double Action = 0;   // the action's own call (a page turn loads the page there)
  double Gap = 0;      // longest time between two handled events
  double GapAfter = 0; // the same after the action's own call
  double Visible = 0;  // until the part of the page on screen is complete
  double Whole = 0;    // until the whole cached page image is complete
  double BareView = 0; // bare renders: the whole view, the visible area, the whole image
  double BareVisible = 0;
  double BareWhole = 0;
  bool Cached = false; // the page image is cached (not drawn straight into the view)
  bool Load = false;   // the action loads a page in its own call
};

// The bare engine on its own copy of the document: each page loaded once, renders timed alone.
class TBareEngine {
public:
  explicit TBareEngine(const std::string& File) { FDocument.LoadFromFile(File, "", dloMMF); }
  ~TBareEngine() {
    for (auto& [Index, Page] : FPages)
      FPDF_ClosePage(Page);
  }

  // Loading the page: parsing its content, one engine call.
  double Load(int Index) {
    const auto Start = TClock::now();
    FPDF_PAGE Page = FPDF_LoadPage(FDocument.Handle(), Index);
    const double Time = Ms(TClock::now() - Start);
    FPDF_ClosePage(Page);
    return Time;
  }

  // The page drawn at (X, Y, Width, Height) into a white AreaWidth x AreaHeight bitmap; Load: the
  // page is loaded first, in the time taken.
  double Render(int Index, int X, int Y, int Width, int Height, int AreaWidth, int AreaHeight,
                bool Load = false) {
    std::vector<std::uint32_t> Buffer(std::size_t(AreaWidth) * AreaHeight);
    const auto Start = TClock::now();
    FPDF_PAGE Page = Load ? FPDF_LoadPage(FDocument.Handle(), Index) : this->Page(Index);
    FPDF_BITMAP Bitmap =
        FPDFBitmap_CreateEx(AreaWidth, AreaHeight, FPDFBitmap_BGRA, Buffer.data(), AreaWidth * 4);
    FPDFBitmap_FillRect(Bitmap, 0, 0, AreaWidth, AreaHeight, 0xFFFFFFFF);
    FPDF_RenderPageBitmap(Bitmap, Page, X, Y, Width, Height, 0, 0);
    FPDFBitmap_Destroy(Bitmap);
    if (Load)
      FPDF_ClosePage(Page);
    return Ms(TClock::now() - Start);
  }

private:
  FPDF_PAGE Page(int Index) {
    auto& P = FPages[Index];
    if (!P)
      P = FPDF_LoadPage(FDocument.Handle(), Index);
    return P;
  }

  TPdfDocument FDocument;
  std::map<int, FPDF_PAGE> FPages;
};

// The benchmark as a list of steps run by a timer that ticks every millisecond in the message
// loop; a step runs on every tick until it answers true.
class TBench : public wxTimer {
public:
  // Done runs once the figures are printed and the window is gone.
  TBench(const std::string& File, int Rounds, std::function<void()> Done)
      : FFile(File), FRounds(Rounds), FBare(File), FDone(std::move(Done)) {}

  void Begin() {
    FFrame = new wxFrame(nullptr, wxID_ANY, "viewer bench", wxPoint(0, 0)); // destroyed by End
    FViewer = new TPdfControl(FFrame);                                      // owned by the frame
    FFrame->SetClientSize(ViewWidth, ViewHeight);
    FFrame->Show();
    FPaintCount = std::make_unique<TPaintCount>(FViewer, FPaints);
    // Memory is measured first without pages made ahead: memory once given back to the allocator
    // is not given back to the system, and would hide the difference.
    FViewer->SetPagesAhead(false);
    FViewer->LoadFromFile(FFile);
    Plan();
    FLastTick = TClock::now();
    Start(1);
  }

private:
  void Notify() override {
    const auto Now = TClock::now();
    FGap = std::max(FGap, Ms(Now - FLastTick));
    FGapAfter = std::max(FGapAfter, Ms(Now - std::max(FLastTick, FActionEnd)));
    FLastTick = Now; // a step's own time counts in the next gap
    while (!FSteps.empty() && FSteps.front()())
      FSteps.pop_front();
    if (FSteps.empty())
      End();
  }

  void Then(std::function<bool()> Step) { FSteps.push_back(std::move(Step)); }

  // Lets the window settle: everything rendered and painted, then a quiet moment.
  void Settle() {
    Then([this] {
      FPaints = 0;
      FViewer->Refresh(false);
      return true;
    });
    Then([this] { return FPaints > 0 && PageImageRendered(*FViewer); });
    Then([this, Until = TClock::time_point{}]() mutable {
      if (Until == TClock::time_point{} || !PageImageRendered(*FViewer))
        Until = TClock::now() + std::chrono::milliseconds(100);
      return TClock::now() >= Until;
    });
  }

  // One measured action: Act runs as a click's handler would, then the figures are taken until
  // the whole page image is complete. Done tells when the action itself has taken effect. Load:
  // the action loads a page in its own call.
  void Measure(
      const std::string& Name, bool Load, std::function<void()> Act,
      std::function<bool()> Done = [] { return true; }) {
    Then([this, Act, Load] {
      FPaints = 0;
      FStart = TClock::now();
      Act();
      FActionEnd = TClock::now();
      FSample = {};
      FSample.Action = Ms(FActionEnd - FStart);
      FSample.Load = Load;
      FGap = 0;
      FGapAfter = 0;
      return true;
    });
    Then([this, Done] {
      if (!Done() || FPaints == 0 || !ShownPartRendered(*FViewer))
        return false;
      FSample.Visible = Ms(TClock::now() - FStart);
      return true;
    });
    Then([this, Name] {
      if (FPaints == 0 || !PageImageRendered(*FViewer))
        return false;
      FFlush();
      FSample.Whole = Ms(TClock::now() - FStart);
      FSample.Gap = FGap;
      FSample.GapAfter = FGapAfter;
      TakeBareRenders();
      FSamples[Name].push_back(FSample);
      return true;
    });
  }

  void TakeBareRenders() {
    const int Index = FViewer->PageIndex();
    const TRect Page = FViewer->GetPageRect();
    const wxSize Client = FViewer->GetClientSize();
    const TRect View{0, 0, Client.x, Client.y};
    const TRect Visible = IntersectRect(View, Page);
    const int W = Page.Right - Page.Left;
    const int H = Page.Bottom - Page.Top;
    FSample.Cached = FViewer->HasPageBitmap();
    FSample.BareView = FBare.Render(Index, Page.Left, Page.Top, W, H, Client.x, Client.y);
    FSample.BareVisible =
        FBare.Render(Index, Page.Left - Visible.Left, Page.Top - Visible.Top, W, H,
                     Visible.Right - Visible.Left, Visible.Bottom - Visible.Top);
    FSample.BareWhole = FSample.Cached ? FBare.Render(Index, 0, 0, W, H, W, H) : 0;
  }

  // Waits until the page after the one shown is made ready, showing page 0 first when there is
  // no page after it.
  void WaitForNextPageReady() {
    Then([this] {
      if (FViewer->PageIndex() + 1 >= FViewer->PageCount())
        FViewer->SetPageIndex(0);
      return true;
    });
    Settle();
    Then([this] { return FViewer->PageMadeReady(FViewer->PageIndex() + 1); });
  }

  // Turns to a page made ready, and to one two pages on, which never is.
  void MeasurePageTurns(const std::string& Layout) {
    const int Pages = FViewer->PageCount();
    for (int R = 0; R < FRounds; ++R) {
      WaitForNextPageReady();
      Measure("page turn to a page made ready, " + Layout, false,
              [this] { FViewer->SetPageIndex(FViewer->PageIndex() + 1); });
      Settle();
      Measure("page turn to a page not made ready, " + Layout, true,
              [this, Pages] { FViewer->SetPageIndex((FViewer->PageIndex() + 2) % Pages); });
    }
  }

  // Resident memory with the pages beside the one shown made ready, and without.
  void MeasureMemory() {
    Then([this] {
      FViewer->SetPageIndex(1);
      return true;
    });
    Settle();
    // The page left is closed once the window is idle.
    Then([this] {
      for (int I = 0; I < FViewer->PageCount(); ++I)
        if (I != FViewer->PageIndex() && FViewer->Document().IsPageLoaded(I))
          return false;
      return true;
    });
    Then([this] {
      FMemoryWithout = platform::ResidentBytes();
      FViewer->SetPagesAhead(true);
      return true;
    });
    Then([this] {
      const int I = FViewer->PageIndex();
      return FViewer->PageMadeReady(I - 1) && FViewer->PageMadeReady(I + 1);
    });
    Then([this] {
      FMemoryWith = platform::ResidentBytes();
      const TRect Page = FViewer->GetPageRect();
      FImageBytes = 4.0 * (Page.Right - Page.Left) * (Page.Bottom - Page.Top);
      return true;
    });
  }

  void Plan() {
    Then([this] {
      FViewer->SetScaleMode(smFitAuto);
      return true;
    });
    MeasureMemory();
    MeasurePageTurns("fit");
    Then([this] {
      FViewer->SetScaleMode(smZoom);
      FViewer->SetZoomPercentage(100);
      return true;
    });
    MeasurePageTurns("100 %");
    for (int R = 0; R < FRounds; ++R) {
      Settle();
      Measure("scroll by a wheel notch, 100 %", false,
              [this, R] { FViewer->ScrollContent(0, R % 2 ? -120 : 120, false); });
    }
    for (int R = 0; R < FRounds; ++R) {
      Settle();
      Measure("zoom step 100 -> 120 %", false, [this] { FViewer->SetZoomPercentage(120); });
      Then([this] {
        FViewer->SetZoomPercentage(100);
        return true;
      });
    }
    Then([this] {
      FViewer->SetScaleMode(smFitAuto);
      return true;
    });
    for (int R = 0; R < FRounds; ++R) {
      Settle();
      Measure(
          "resize, fit", false,
          [this] { FFrame->SetClientSize(ViewWidth - 200, ViewHeight - 150); },
          [this] { return FViewer->GetSize() == wxSize(ViewWidth - 200, ViewHeight - 150); });
      Then([this, Asked = false]() mutable {
        if (!Asked)
          FFrame->SetClientSize(ViewWidth, ViewHeight);
        Asked = true;
        return FViewer->GetSize() == wxSize(ViewWidth, ViewHeight);
      });
    }
  }

  void Report() {
    const double Load = Median({FBare.Load(0), FBare.Load(1), FBare.Load(2)});
    std::printf("page load, one engine call that cannot be divided: %.1f ms\n", Load);
    std::map<std::string, double> Finished;
    for (const auto& [Name, Samples] : FSamples) {
      const auto Of = [&Samples](double TSample::*Field) {
        std::vector<double> V;
        for (const TSample& S : Samples)
          V.push_back(S.*Field);
        return Median(V);
      };
      const bool Loads = Samples.front().Load;
      std::printf("%s (median of %zu; %s):\n", Name.c_str(), Samples.size(),
                  Samples.front().Cached ? "cached page image" : "drawn straight into the view");
      std::printf("  bare engine renders: the view %.1f ms, the visible area %.1f ms\n",
                  Of(&TSample::BareView), Of(&TSample::BareVisible));
      std::printf("  the action's own call:                 %7.1f ms%s\n", Of(&TSample::Action),
                  Loads ? " (the page load in it)" : "");
      const double Gap = Loads ? Of(&TSample::GapAfter) : Of(&TSample::Gap);
      std::printf("  longest time without handling events%s: %7.1f ms, / render of the view "
                  "%7.1f ms = %.3f (goal <= 0.05)\n",
                  Loads ? " after that call" : "", Gap, Of(&TSample::BareView),
                  Gap / Of(&TSample::BareView));
      if (Loads)
        std::printf("  longest time without handling events with the load: %.1f ms\n",
                    Of(&TSample::Gap));
      std::printf("  visible part complete:                 %7.1f ms, / render of that area "
                  "%7.1f ms = %.3f\n",
                  Of(&TSample::Visible), Of(&TSample::BareVisible),
                  Of(&TSample::Visible) / Of(&TSample::BareVisible));
      if (Samples.front().Cached)
        std::printf("  whole page image complete:             %7.1f ms, / render of the image "
                    "%7.1f ms = %.3f\n",
                    Of(&TSample::Whole), Of(&TSample::BareWhole),
                    Of(&TSample::Whole) / Of(&TSample::BareWhole));
      Finished[Name] = Of(&TSample::Whole);
    }
    for (const char* Layout : {"fit", "100 %"}) {
      const double Ready = Finished["page turn to a page made ready, " + std::string(Layout)];
      const double NotReady =
          Finished["page turn to a page not made ready, " + std::string(Layout)];
      std::printf("page turn to its finished picture, %s: made ready %.1f ms / not made ready "
                  "%.1f ms = %.3f (goal <= 0.1)\n",
                  Layout, Ready, NotReady, Ready / NotReady);
    }
    const double MB = 1024.0 * 1024.0;
    const double Extra = (double(FMemoryWith) - double(FMemoryWithout)) / MB;
    std::printf("resident memory, fit: without pages made ahead %.1f MB, with the two pages "
                "beside the one shown made ready %.1f MB: %+.1f MB, %.1f MB a page ahead (its "
                "engine page and its image of %.1f MB)\n",
                FMemoryWithout / MB, FMemoryWith / MB, Extra, Extra / 2, FImageBytes / MB);
  }

  void End() {
    Stop();
    Report();
    FFrame->Destroy();
    FDone();
  }

  std::string FFile;
  int FRounds;
  TBareEngine FBare;
  TDisplayFlush FFlush;
  wxFrame* FFrame = nullptr;
  TPdfControl* FViewer = nullptr;
  std::deque<std::function<bool()>> FSteps;
  TClock::time_point FLastTick;
  TClock::time_point FStart;
  TClock::time_point FActionEnd;
  double FGap = 0;
  double FGapAfter = 0;
  int FPaints = 0;
  std::unique_ptr<TPaintCount> FPaintCount;
  TSample FSample;
  std::map<std::string, std::vector<TSample>> FSamples;
  std::uint64_t FMemoryWithout = 0;
  std::uint64_t FMemoryWith = 0;
  double FImageBytes = 0;
  std::function<void()> FDone;
};

int Result = 0;

class TBenchApp : public wxApp {
public:
  bool OnInit() override {
    const int Rounds = argc > 1 ? std::max(1, std::stoi(argv[1].ToStdString())) : 3;
    for (int I = 2; I < argc; ++I)
      FFiles.push_back(argv[I].ToStdString());
    if (FFiles.empty())
      FFiles = {QUOLSA_HEAVY_DRAWING, QUOLSA_STAMPED_DRAWING};
    try {
      UseEngineBesideTheProgram();
      return Next(Rounds);
    } catch (const std::exception& E) {
      std::fprintf(stderr, "viewer responsiveness benchmark: %s\n", E.what());
      Result = 1;
      return false;
    }
  }
  int OnExit() override {
    FBench.reset();
    return wxApp::OnExit();
  }

private:
  // Measures the next file; false when none is left.
  bool Next(int Rounds) {
    namespace fs = std::filesystem;
    if (FNext >= FFiles.size()) {
      ExitMainLoop();
      return false;
    }
    const std::string File = FFiles[FNext++];
    std::printf("\nviewer responsiveness benchmark: %s, view %d x %d\n",
                fs::path(File).filename().string().c_str(), ViewWidth, ViewHeight);
    // The next file starts once this one's window is gone.
    FBench = std::make_unique<TBench>(File, Rounds, [this, Rounds] {
      CallAfter([this, Rounds] {
        FBench.reset();
        Next(Rounds);
      });
    });
    FBench->Begin();
    return true;
  }

  std::vector<std::string> FFiles;
  std::size_t FNext = 0;
  std::unique_ptr<TBench> FBench;
};

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TBenchApp);

int main(int argc, char** argv) {
  platform::RequestClassicScrollBars();
  wxEntry(argc, argv);
  return Result;
}
