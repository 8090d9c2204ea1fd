/*
 * Shared scaffolding for the viewer benchmarks: a timed bare engine render, event pumping, a frame
 * holding one viewer with a paint count, and waits that chain down to the display flush.
 * RunViewerBench stores the title and the benchmark in file-level state, then enters the toolkit,
 * whose OnInit runs the whole benchmark and reports failure through Result.
 */
#include "BenchSupport.h"

#include "engine/PdfEngineCore.h"
#include "platform/ScrollBarStyle.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <wx/app.h>
#include <wx/frame.h>

double BareRender(TPdfDocument& Document, int Index, int Width, int Height) {
  // Allocated before the clock starts, so only the load, render and close are timed; at 1600 x
  // 1200 that is 7,680,000 bytes, four per BGRA pixel.
  std::vector<std::uint32_t> Buffer(std::size_t(Width) * Height);
  const auto Start = TClock::now();
  FPDF_PAGE Page = FPDF_LoadPage(Document.Handle(), Index);
  FPDF_BITMAP Bitmap =
      FPDFBitmap_CreateEx(Width, Height, FPDFBitmap_BGRA, Buffer.data(), Width * 4);
  FPDFBitmap_FillRect(Bitmap, 0, 0, Width, Height, 0xFFFFFFFF);
  FPDF_RenderPageBitmap(Bitmap, Page, 0, 0, Width, Height, 0, 0);
  FPDFBitmap_Destroy(Bitmap);
  FPDF_ClosePage(Page);
  return Ms(TClock::now() - Start);
}

void Pump(int Milliseconds) {
  const auto End = TClock::now() + std::chrono::milliseconds(Milliseconds);
  while (TClock::now() < End) {
    wxTheApp->Yield(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

TBenchViewer::TBenchViewer(const char* Caption, int Width, int Height) {
  FFrame = new wxFrame(nullptr, wxID_ANY, Caption, wxPoint(0, 0)); // destroyed with this
  FViewer = new TPdfControl(FFrame);
  FFrame->SetClientSize(Width, Height);
  FFrame->Show();
  Pump(300);
  // Made after the pump, so paints from first showing the frame are not counted.
  FPaintCount = std::make_unique<TPaintCount>(FViewer, FPaints);
}

TBenchViewer::~TBenchViewer() {
  FFrame->Destroy();
  // Lets the toolkit carry out the pending destruction.
  Pump(50);
}

void TBenchViewer::WaitUntil(const std::function<bool()>& Done) {
  // After five seconds the wait ends even when Done is still false.
  const auto Give = TClock::now() + std::chrono::seconds(5);
  while (!Done() && TClock::now() < Give)
    wxTheApp->Yield(true);
  Sync();
}

void TBenchViewer::WaitForPaint() {
  // Update paints what is pending now; the count taken before it tells whether a paint came.
  const int Before = FPaints;
  FViewer->Update();
  WaitUntil([&] { return FPaints != Before; });
}

void TBenchViewer::WaitForPicture() {
  WaitForPaint();
  WaitUntil([&] { return FViewer->ShownPartRendered(); });
  FViewer->Update();
  Sync();
}

void TBenchViewer::WaitForPageImage() {
  WaitForPicture();
  WaitUntil([&] { return FViewer->PageImageRendered(); });
  FViewer->Update();
  Sync();
}

void TBenchViewer::Sync() {
  FFlush();
}

namespace {

const char* BenchTitle = "";
std::function<void(const std::string&, int)> BenchRun;
int Result = 0;

class TBenchApp : public wxApp {
public:
  bool OnInit() override {
    namespace fs = std::filesystem;
    const std::string File = argc > 1 ? argv[1].ToStdString() : QUOLSA_TEST_DATA "/drawing.pdf";
    const int Rounds = argc > 2 ? std::max(1, std::stoi(argv[2].ToStdString())) : 3;
    try {
      UseEngineBesideTheProgram();
      std::printf("%s: %s\n", BenchTitle, fs::path(File).filename().string().c_str());
      BenchRun(File, Rounds);
    } catch (const std::exception& E) {
      std::fprintf(stderr, "%s: %s\n", BenchTitle, E.what());
      Result = 1;
    }
    return false; // no message loop: the measuring is done
  }
};

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TBenchApp);

int RunViewerBench(int argc, char** argv, const char* Title,
                   std::function<void(const std::string& File, int Rounds)> Bench) {
  // Stored before wxEntry because OnInit reads both.
  BenchTitle = Title;
  BenchRun = std::move(Bench);
  platform::RequestClassicScrollBars();
  wxEntry(argc, argv);
  return Result;
}
