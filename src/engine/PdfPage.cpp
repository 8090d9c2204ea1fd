/*
 * Wraps one engine page for its document. Construction and ReopenIfClosed tell the form layer the
 * page is open and read its metrics; Close and ReleaseHandles tell it the page is closing and drop
 * the link, search, text and page handles in that order. Every drawing call first abandons a
 * progressive render on the page, and for printing it flattens annotations into the content
 * through PrepareToDraw. Screen drawing fills the paper, renders the content and then draws the
 * form fields over it. DrawContentPart instead renders through an explicit matrix clipped to a
 * part, then restores the margin the engine marks. Most other methods reopen the page before
 * calling the engine.
 */
#include "engine/PdfPage.h"

#include "engine/PdfBitmap.h"
#include "engine/PdfDocument.h"
#include "engine/PdfException.h"
#include "engine/PdfProgressiveRender.h"
#include "engine/PdfSurface.h"
#include "engine/PdfUnsupportedFeature.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// The engine's page actions.
constexpr int PageOpened = 0;
constexpr int PageWillClose = 1;

// Fill colours: alpha, red, green, blue from the high byte down.
constexpr std::uint32_t OpaqueWhite = 0xFFFFFFFF;
constexpr std::uint32_t TransparentWhite = 0x00FFFFFF;

// The engine's clipping marks the pixels along the clip's edges: a part is drawn with this many
// pixels more on each side, which are put back afterwards.
constexpr int PartMargin = 2;

// The offset X that makes the engine's sum Product + X come out as Target.
float OffsetGiving(float Product, float Target) {
  // The exact difference is the first guess. If the rounded sum misses Target, X moves one float
  // step toward it, at most eight times, and the last X is returned even if no step hit.
  float X = Target - Product;
  for (int Step = 0; Step < 8; ++Step) {
    // volatile makes the sum be stored as a float, so it is rounded to single precision as the
    // engine's sum is, not kept in wider precision.
    const volatile float Sum = Product + X;
    if (Sum == Target)
      break;
    X = std::nextafter(X, Sum < Target ? HUGE_VALF : -HUGE_VALF);
  }
  return X;
}

// The transform of page space that FPDF_RenderPageBitmap uses for a page drawn at (X, Y, Width,
// Height) with Rotate, given on top of the engine's upright display transform of the page's whole
// points, (1, 0, 0, -1, 0, H). The engine multiplies the two in single precision: the offsets are
// chosen so its products come out as FPDF_RenderPageBitmap's own, pixel for pixel the same.
FS_MATRIX PlacementMatrix(float PageWidth, float PageHeight, int X, int Y, int Width, int Height,
                          TPdfPageRotation Rotate) {
  // The page size is cut to whole points, as in the engine's display transform: a page 612.7
  // points wide gives W = 612.
  const float W = static_cast<float>(static_cast<int>(PageWidth));
  const float H = static_cast<float>(static_cast<int>(PageHeight));
  const auto SX = static_cast<float>(Width);
  const auto SY = static_cast<float>(Height);
  const auto Left = static_cast<float>(X);
  const auto Top = static_cast<float>(Y);
  const auto Right = static_cast<float>(X + Width);
  const auto Bottom = static_cast<float>(Y + Height);
  // a, b, c, d as they enter the product; the product's offsets are H c + e and H d + f.
  FS_MATRIX M{};
  float E = 0, F = 0; // the offsets FPDF_RenderPageBitmap uses
  // Worked example, upright: a 612 by 792 page drawn at (10, 20, 306, 396) gives a = d = 0.5, E =
  // 10 and F = Bottom = 416. Since H d = 396, f comes out as 20 and the product's offsets are 10
  // and 416.
  switch (Rotate) {
  case pr90Clockwise:
    M = {0, SY / W, -(SX / H), 0, 0, 0};
    E = Left, F = Top;
    break;
  case pr180:
    M = {-SX / W, 0, 0, -(SY / H), 0, 0};
    E = Right, F = Top;
    break;
  case pr90CounterClockwide:
    M = {0, -SY / W, SX / H, 0, 0, 0};
    E = Right, F = Bottom;
    break;
  default:
    M = {SX / W, 0, 0, SY / H, 0, 0};
    E = Left, F = Bottom;
    break;
  }
  // The offsets are solved only after a to d are fixed, because they must cancel H times the c and
  // d the engine multiplies in.
  M.e = OffsetGiving(H * M.c, E);
  M.f = OffsetGiving(H * M.d, F);
  return M;
}

// The engine's flatten modes.
constexpr int FlattenNormalDisplay = 0;
constexpr int FlattenPrint = 1;

} // namespace

// Opening notifies the form layer and reads the metrics at once, so Width and Height hold from
// construction.
TPdfPage::TPdfPage(TPdfDocument* ADocument, TPageHandle APage)
    : FDocument(ADocument), FPage(std::move(APage)) {
  NotifyPageOpened();
}

TPdfPage::~TPdfPage() {
  // Close abandons any progressive render and gives the handles back before the document drops its
  // record of this page.
  Close();
  if (FDocument)
    FDocument->ForgetPage(this);
}

FPDF_FORMHANDLE TPdfPage::Form() const {
  return FDocument ? FDocument->FormHandle() : nullptr;
}

bool TPdfPage::HasFormEnvironment() const {
  return FPage && Form();
}

void TPdfPage::NotifyPageOpened() {
  if (HasFormEnvironment()) {
    // The form layer's open notifications run inside the document's loading scope.
    TLoadingDocumentScope Loading(FDocument);
    FORM_OnAfterLoadPage(FPage.get(), Form());
    FORM_DoPageAAction(FPage.get(), Form(), PageOpened);
  }
  // The metrics are read whether or not there is a form environment.
  ReadPageMetrics();
}

void TPdfPage::ReadPageMetrics() {
  FWidth = FPDF_GetPageWidthF(FPage.get());
  FHeight = FPDF_GetPageHeightF(FPage.get());
  FTransparency = FPDFPage_HasTransparency(FPage.get()) != 0;
  // Only the low two bits are kept, so the value always falls among the four rotations.
  FRotation = static_cast<TPdfPageRotation>(FPDFPage_GetRotation(FPage.get()) & 3);
}

void TPdfPage::Close() {
  // The render is abandoned while the page handle it draws with still exists.
  AbandonProgressiveRender();
  ReleaseHandles();
}

void TPdfPage::ReleaseHandles() {
  if (HasFormEnvironment()) {
    // The form layer hears of the closing while the page handle is still valid.
    FORM_DoPageAAction(FPage.get(), Form(), PageWillClose);
    FORM_OnBeforeClosePage(FPage.get(), Form());
  }
  // The links and the search are taken from the text page, which is taken from the page, so they
  // are released first and the page last.
  FLinkHandle.reset();
  FSearchHandle.reset();
  FTextHandle.reset();
  FPage.reset();
}

void TPdfPage::ReopenIfClosed() {
  if (FPage)
    return;
  // A page whose document is gone cannot be reopened.
  if (!FDocument)
    throw EPdfException(DocumentNotOpenMessage);
  // The document supplies a fresh handle, which FPage then owns. Opening then runs the form calls
  // and rereads the metrics, as in the constructor.
  FPage.reset(FDocument->ReopenPageHandle(this));
  NotifyPageOpened();
}

int TPdfPage::ObjectCount() {
  ReopenIfClosed();
  return FPDFPage_CountObjects(FPage.get());
}

int TPdfPage::NestedObjectCount(int Limit) {
  ReopenIfClosed();
  constexpr int FormObject = 5;
  // The top-level loop is not cut short by Limit: every top-level object is counted and every
  // top-level form object is queued.
  int Count = FPDFPage_CountObjects(FPage.get());
  std::vector<FPDF_PAGEOBJECT> Forms;
  for (int I = 0, N = Count; I < N; ++I)
    if (FPDF_PAGEOBJECT Object = FPDFPage_GetObject(FPage.get(), I);
        FPDFPageObj_GetType(Object) == FormObject)
      Forms.push_back(Object);
  // Form objects are taken from the back, depth first. A form's whole object count is added before
  // its children are scanned, so the result can pass Limit by up to one form's size. A negative
  // count from the engine adds nothing.
  while (!Forms.empty() && Count <= Limit) {
    const FPDF_PAGEOBJECT Form = Forms.back();
    Forms.pop_back();
    const int N = std::max(FPDFFormObj_CountObjects(Form), 0);
    Count += N;
    for (int I = 0; I < N && Count <= Limit; ++I)
      if (FPDF_PAGEOBJECT Object = FPDFFormObj_GetObject(Form, static_cast<unsigned long>(I));
          FPDFPageObj_GetType(Object) == FormObject)
        Forms.push_back(Object);
  }
  return Count;
}

FPDF_PAGE TPdfPage::Handle() {
  ReopenIfClosed();
  return FPage.get();
}

void TPdfPage::Draw(TPdfSurface& Target, int X, int Y, int Width, int Height,
                    TPdfPageRotation Rotate, TPdfPageRenderOptions Options) {
  DrawInto(Target, X, Y, Width, Height, Rotate, Options, true);
}

void TPdfPage::DrawOnPaper(TPdfSurface& Target, int X, int Y, int Width, int Height,
                           TPdfPageRotation Rotate, TPdfPageRenderOptions Options) {
  DrawInto(Target, X, Y, Width, Height, Rotate, Options, false);
}

void TPdfPage::PrepareToDraw(TPdfPageRenderOptions Options) {
  ReopenIfClosed();
  // Only printing, with a form environment and at least one annotation, changes the page.
  if (Options.Contains(proPrinting)) {
    if (HasFormEnvironment() && FPDFPage_GetAnnotCount(FPage.get()) > 0) {
      // The content is regenerated before flattening so that edits made through objects are
      // flattened too. The release and reopen that follow make the flattened content what gets
      // drawn, and they notify the form layer of the close and the open.
      ApplyChanges();
      Flatten(true);
      ReleaseHandles();
      ReopenIfClosed();
    }
  }
}

void TPdfPage::AttachProgressiveRender(TPdfProgressiveRender* Render) {
  // Attaching the same render again keeps it running.
  if (FProgressiveRender != Render)
    AbandonProgressiveRender();
  FProgressiveRender = Render;
}

void TPdfPage::DetachProgressiveRender(TPdfProgressiveRender* Render) {
  if (FProgressiveRender == Render)
    FProgressiveRender = nullptr;
}

void TPdfPage::AbandonProgressiveRender() {
  // The pointer is cleared before Abandon runs, so the page holds no render once Abandon has been
  // called.
  if (TPdfProgressiveRender* Render = std::exchange(FProgressiveRender, nullptr))
    Render->Abandon();
}

void TPdfPage::DrawInto(TPdfSurface& Target, int X, int Y, int Width, int Height,
                        TPdfPageRotation Rotate, TPdfPageRenderOptions Options, bool FillPaper) {
  // The engine keeps one render per page: a render in steps cannot go on after this one.
  AbandonProgressiveRender();
  // Printing's flattening runs even when the size check below ends the call.
  PrepareToDraw(Options);
  if (Width <= 0 || Height <= 0 || Target.Width() <= 0 || Target.Height() <= 0)
    return;
  // The engine draws straight into the target's pixels and clips to the target itself, so a page
  // reaching over the target's edges costs only its visible part.
  TPdfBitmap Bitmap(Target.Width(), Target.Height(), bfBGRA, Target.Pixels(), Target.Stride());
  // Without an engine bitmap over the target, nothing is drawn.
  if (!Bitmap.Bitmap())
    return;
  if (Options.Contains(proPrinting)) {
    // For printing the fields are already content, so there is no fill and no separate form pass.
    DrawToPdfBitmap(Bitmap, X, Y, Width, Height, Rotate, Options);
    return;
  }
  if (FillPaper)
    Bitmap.FillRect(X, Y, Width, Height, FTransparency ? TransparentWhite : OpaqueWhite);
  DrawToPdfBitmap(Bitmap, X, Y, Width, Height, Rotate, Options);
  DrawFormToPdfBitmap(Bitmap, X, Y, Width, Height, Rotate, Options);
}

void TPdfPage::DrawContentPart(TPdfSurface& Target, int X, int Y, int Width, int Height,
                               TPdfPageRotation Rotate, TPdfPageRenderOptions Options,
                               const TRect& Part) {
  AbandonProgressiveRender();
  PrepareToDraw(Options);
  // Part is first cut to the target. An empty cut or an empty placement draws nothing.
  const TRect Inside{std::max(Part.Left, 0), std::max(Part.Top, 0),
                     std::min(Part.Right, Target.Width()), std::min(Part.Bottom, Target.Height())};
  if (Width <= 0 || Height <= 0 || Inside.Right <= Inside.Left || Inside.Bottom <= Inside.Top)
    return;
  // Drawn widens the cut part by PartMargin but stays inside the target: Part (10, 10, 20, 20) on
  // a 100 by 100 target gives Drawn (8, 8, 22, 22).
  const TRect Drawn{std::max(Inside.Left - PartMargin, 0), std::max(Inside.Top - PartMargin, 0),
                    std::min(Inside.Right + PartMargin, Target.Width()),
                    std::min(Inside.Bottom + PartMargin, Target.Height())};
  // The margin's pixels as they are, to be put back: the rows above and below the part, and the
  // ends of the rows beside it.
  const auto Row = [&](int Y) {
    return Target.Pixels() + std::ptrdiff_t{Y} * Target.Stride() + std::ptrdiff_t{Drawn.Left} * 4;
  };
  const auto Bytes = [](int Pixels) { return std::size_t{4} * static_cast<std::size_t>(Pixels); };
  const std::size_t RowBytes = Bytes(Drawn.Right - Drawn.Left);
  const std::size_t Before = Bytes(Inside.Left - Drawn.Left);
  const std::size_t After = Bytes(Inside.Right - Drawn.Left);
  // In that example RowBytes = 56, Before = 8 and After = 48. Rows 8, 9, 20 and 21 are saved
  // whole, and rows 10 to 19 keep their first and last 8 bytes: 224 + 160 = 384 bytes, as
  // reserved.
  const int RowsBeside = Inside.Bottom - Inside.Top;
  std::vector<std::uint8_t> Saved;
  Saved.reserve(RowBytes * static_cast<std::size_t>(Drawn.Bottom - Drawn.Top - RowsBeside) +
                (Before + RowBytes - After) * static_cast<std::size_t>(RowsBeside));
  const auto Keep = [&](int Y, bool Beside) {
    const std::uint8_t* From = Row(Y);
    if (!Beside) {
      Saved.insert(Saved.end(), From, From + RowBytes);
      return;
    }
    Saved.insert(Saved.end(), From, From + Before);
    Saved.insert(Saved.end(), From + After, From + RowBytes);
  };
  // Every pixel of Drawn outside Inside is saved, row by row from the top.
  for (int Y = Drawn.Top; Y < Drawn.Bottom; ++Y)
    Keep(Y, Y >= Inside.Top && Y < Inside.Bottom);

  TPdfBitmap Bitmap(Target.Width(), Target.Height(), bfBGRA, Target.Pixels(), Target.Stride());
  // If no bitmap can be made, the target is untouched and nothing needs putting back.
  if (!Bitmap.Bitmap())
    return;
  // The matrix and the clip in device pixels put the part exactly where DrawOnPaper would draw it.
  // No paper fill and no form fields are drawn.
  const FS_MATRIX Matrix = PlacementMatrix(FWidth, FHeight, X, Y, Width, Height, Rotate);
  const FS_RECTF Clip{static_cast<float>(Drawn.Left), static_cast<float>(Drawn.Top),
                      static_cast<float>(Drawn.Right), static_cast<float>(Drawn.Bottom)};
  FPDF_RenderPageBitmapWithMatrix(Bitmap.Bitmap(), FPage.get(), &Matrix, &Clip,
                                  EngineRenderFlags(Options));

  const std::uint8_t* From = Saved.data();
  // Pieces come back in the order Keep stored them, so From walks Saved once. Empty pieces are
  // skipped.
  const auto PutBack = [&](std::uint8_t* To, std::size_t Count) {
    if (Count > 0)
      std::memcpy(To, From, Count);
    From += Count;
  };
  for (int Y = Drawn.Top; Y < Drawn.Bottom; ++Y) {
    if (Y < Inside.Top || Y >= Inside.Bottom) {
      PutBack(Row(Y), RowBytes);
      continue;
    }
    PutBack(Row(Y), Before);
    PutBack(Row(Y) + After, RowBytes - After);
  }
}

bool TPdfPage::DrawFieldsOnPaper(TPdfSurface& Target, int X, int Y, int Width, int Height,
                                 TPdfPageRotation Rotate, TPdfPageRenderOptions Options) {
  ReopenIfClosed();
  // Printing draws no separate fields. A missing form environment, an empty placement or an empty
  // target draws nothing.
  if (Options.Contains(proPrinting) || !HasFormEnvironment() || Width <= 0 || Height <= 0 ||
      Target.Width() <= 0 || Target.Height() <= 0)
    return false;
  TPdfBitmap Bitmap(Target.Width(), Target.Height(), bfBGRA, Target.Pixels(), Target.Stride());
  if (!Bitmap.Bitmap())
    return false;
  DrawFormToPdfBitmap(Bitmap, X, Y, Width, Height, Rotate, Options);
  return true;
}

void TPdfPage::DrawToPdfBitmap(TPdfBitmap& APdfBitmap, int X, int Y, int Width, int Height,
                               TPdfPageRotation Rotate, TPdfPageRenderOptions Options) {
  ReopenIfClosed();
  FPDF_RenderPageBitmap(APdfBitmap.Bitmap(), FPage.get(), X, Y, Width, Height, Rotate,
                        EngineRenderFlags(Options));
}

void TPdfPage::DrawFormToPdfBitmap(TPdfBitmap& APdfBitmap, int X, int Y, int Width, int Height,
                                   TPdfPageRotation Rotate, TPdfPageRenderOptions Options) {
  ReopenIfClosed();
  if (!HasFormEnvironment())
    return;
  const bool HideHighlight =
      Options.Contains(proPrinting) && FDocument->PrintHidesFormFieldHighlight();
  if (Options.Contains(proPrinting)) {
    if (HideHighlight)
      FPDF_RemoveFormFieldHighlight(Form());
    // For printing, the focused field also loses focus before drawing.
    FormEventKillFocus();
  }
  // The destructor restores the highlight as the function returns, after FFLDraw has drawn.
  struct TRestoreHighlight {
    TPdfDocument* Document;
    bool Active;
    ~TRestoreHighlight() {
      if (Active)
        Document->ApplyFormHighlight();
    }
  } Restore{FDocument, HideHighlight};
  FPDF_FFLDraw(Form(), APdfBitmap.Bitmap(), FPage.get(), X, Y, Width, Height, Rotate,
               EngineRenderFlags(Options));
}

TPdfPoint TPdfPage::DeviceToPage(int X, int Y, int Width, int Height, int DeviceX, int DeviceY,
                                 TPdfPageRotation Rotate) {
  ReopenIfClosed();
  TPdfPoint Result;
  FPDF_DeviceToPage(FPage.get(), X, Y, Width, Height, Rotate, DeviceX, DeviceY, &Result.X,
                    &Result.Y);
  return Result;
}

TPoint TPdfPage::PageToDevice(int X, int Y, int Width, int Height, double PageX, double PageY,
                              TPdfPageRotation Rotate) {
  ReopenIfClosed();
  int DeviceX = 0;
  int DeviceY = 0;
  FPDF_PageToDevice(FPage.get(), X, Y, Width, Height, Rotate, PageX, PageY, &DeviceX, &DeviceY);
  return {DeviceX, DeviceY};
}

TPdfRect TPdfPage::DeviceToPage(int X, int Y, int Width, int Height, const TRect& R,
                                TPdfPageRotation Rotate) {
  TPdfRect Result;
  Result.SetTopLeft(DeviceToPage(X, Y, Width, Height, R.Left, R.Top, Rotate));
  Result.SetBottomRight(DeviceToPage(X, Y, Width, Height, R.Right, R.Bottom, Rotate));
  return Result;
}

TRect TPdfPage::PageToDevice(int X, int Y, int Width, int Height, const TPdfRect& R,
                             TPdfPageRotation Rotate) {
  const TPoint TopLeft = PageToDevice(X, Y, Width, Height, R.Left, R.Top, Rotate);
  const TPoint BottomRight = PageToDevice(X, Y, Width, Height, R.Right, R.Bottom, Rotate);
  TRect Result{TopLeft.X, TopLeft.Y, BottomRight.X, BottomRight.Y};
  // Rotation can map the top corner below the bottom one, so only the vertical order is fixed.
  if (Result.Bottom < Result.Top)
    std::swap(Result.Top, Result.Bottom);
  return Result;
}

void TPdfPage::SetRotation(TPdfPageRotation Value) {
  ReopenIfClosed();
  FPDFPage_SetRotation(FPage.get(), Value);
  // The value is read back from the engine rather than taken from Value, masked to the four
  // rotations.
  FRotation = static_cast<TPdfPageRotation>(FPDFPage_GetRotation(FPage.get()) & 3);
}

void TPdfPage::ApplyChanges() {
  if (FPage)
    FPDFPage_GenerateContent(FPage.get());
}

void TPdfPage::Flatten(bool AFlatPrint) {
  if (FPage)
    FPDFPage_Flatten(FPage.get(), AFlatPrint ? FlattenPrint : FlattenNormalDisplay);
}
