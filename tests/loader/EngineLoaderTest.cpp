// The engine loader against the real engine and against stand-in engines built from the import
// table. Every test runs in a process of its own, so each starts with no engine loaded.
#include "engine/PdfEngineApi.h"

#include "platform/DynamicLibrary.h"
#include "platform/ExecutablePath.h"
#include "platform/FloatingPoint.h"
#include "platform/OsError.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cfenv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>

namespace {

// The system's path delimiter as a one-character string, so every path built below uses the same
// separator the loader puts between a directory and the library file name.
const std::string Sep(1, platform::PathDelimiter);

// The stub's message names this system's engine library file.
const std::string NotLoadedText = std::string(platform::EngineLibraryFileName) + " is not loaded";

// The real engine's directory beside the test executable, for example ExecutableDirectory() +
// "/PDFium/x64" where the delimiter is '/'.
std::string EngineDir() {
  return platform::ExecutableDirectory() + Sep + "PDFium" + Sep + "x64";
}

// Each test library has its own subdirectory of fakes, named for what it lacks or holds (e.g.
// "no_trailer_ends"); LoadEngineFromDir is given this directory and adds the file name itself.
std::string FakeDir(const std::string& Name) {
  return platform::ExecutableDirectory() + Sep + "fakes" + Sep + Name;
}

// The full library path in that directory, the same one the loader builds, so the probe and
// LibraryFileIsLoaded refer to the file the loader loads.
std::string FakeFile(const std::string& Name) {
  return FakeDir(Name) + Sep + platform::EngineLibraryFileName;
}

// A second reference to a loaded stand-in, to read what it recorded. It keeps the library mapped
// even after the loader releases its own reference.
struct TFakeProbe {
  // Loads the library by a reference of its own; when the loader has already loaded it, the
  // counters read through this handle are the ones the loader's calls changed.
  explicit TFakeProbe(const std::string& Name)
      : Handle(platform::LoadLibraryFile(FakeFile(Name))) {}
  // Releases only this reference; FailedLoadReleasesTheLibrary relies on the file being unloaded
  // once this scope ends and nobody else holds it.
  ~TFakeProbe() { platform::FreeLibraryHandle(Handle); }
  // Looks up an exported function that takes no arguments and returns R, then calls it; a missing
  // symbol throws logic_error, so a wrongly built library fails the test rather than calling
  // through a null pointer.
  template <typename R> R Call(const char* Symbol) const {
    auto* Fn = reinterpret_cast<R (*)()>(platform::FindLibrarySymbol(Handle, Symbol));
    if (!Fn)
      throw std::logic_error(std::string("stand-in lacks ") + Symbol);
    return Fn();
  }
  int InitLibraryCalls() const { return Call<int>("FakeEngine_InitLibraryCalls"); }
  int DestroyLibraryCalls() const { return Call<int>("FakeEngine_DestroyLibraryCalls"); }
  int EmbeddedCalls() const { return Call<int>("FakeEngine_EmbeddedCalls"); }
  // The path the library recorded from its embedded-libraries call, copied into a std::string.
  std::string ResourcePath() const { return Call<const char*>("FakeEngine_ResourcePath"); }
  platform::LibraryHandle Handle;
};

// Returns the what() text of any std::exception the call throws, or "(no exception)" when it
// returns normally; RealEngineLoadsAndWorks compares against that text for the call that succeeds
// on the Windows build; exceptions not derived from std::exception pass through.
std::string MessageOf(const std::function<void()>& Call) {
  try {
    Call();
  } catch (const std::exception& E) {
    return E.what();
  }
  return "(no exception)";
}

// Linear search by name; a name missing from the table throws logic_error, so a renamed entry
// fails the test loudly instead of being skipped.
const TEngineImportEntry& EntryNamed(const std::string& Name) {
  for (const TEngineImportEntry& Entry : EngineImportTable)
    if (Name == Entry.Name)
      return Entry;
  throw std::logic_error("no table entry " + Name);
}

// The nine functions whose presence depends on the engine build: FlagsFollowTheKindsOfEntry
// requires exactly these entries to be Tolerated, and these plus FPDF_InitEmbeddedLibraries to be
// Optional.
const std::set<std::string> BuildDependentNames = {"FPDF_GetRecommendedV8Flags",
                                                   "FPDF_GetArrayBufferAllocatorSharedInstance",
                                                   "FPDF_BStr_Init",
                                                   "FPDF_BStr_Set",
                                                   "FPDF_BStr_Clear",
                                                   "FPDF_RenderPage",
                                                   "FPDF_SetPrintMode",
                                                   "FPDFFont_GetFontName",
                                                   "FPDFText_GetTextRenderMode"};

// True only when every slot points at its NotLoadedStub, the state before any load and after a
// failed load is undone.
bool AllNotLoaded() {
  for (const TEngineImportEntry& Entry : EngineImportTable)
    if (*Entry.Proc != Entry.NotLoadedStub)
      return false;
  return true;
}

} // namespace

TEST(EngineImportTable, FlagsFollowTheKindsOfEntry) {
  std::set<std::string> Names;
  for (const TEngineImportEntry& Entry : EngineImportTable) {
    // insert's second member is false for a name already seen, which catches a name listed twice.
    EXPECT_TRUE(Names.insert(Entry.Name).second) << "twice: " << Entry.Name;
    const bool BuildDependent = BuildDependentNames.count(Entry.Name) > 0;
    const bool Embedded = std::string(Entry.Name) == "FPDF_InitEmbeddedLibraries";
    EXPECT_EQ(Entry.Tolerated, BuildDependent) << Entry.Name;
    EXPECT_EQ(Entry.Optional, BuildDependent || Embedded) << Entry.Name;
  }
  // The fixed positions pin the table's order, which decides which missing symbol a failed load
  // reports (TwoMissingSymbolsNameTheEarlierInTheTable).
  EXPECT_STREQ(EngineImportTable[0].Name, "FPDF_InitLibrary");
  EXPECT_STREQ(EngineImportTable[414].Name, "FPDF_InitEmbeddedLibraries");
  EXPECT_STREQ(EngineImportTable[422].Name, "FPDFPage_GetThumbnailAsBitmap");
}

TEST(EngineLoader, BeforeLoadingEveryCallRaisesNotLoaded) {
  // Each test runs in a fresh process, so here no load has happened and every call, with or
  // without arguments, reaches a stub that throws NotLoadedText.
  EXPECT_TRUE(AllNotLoaded());
  EXPECT_FALSE(EngineLoaded());
  EXPECT_EQ(MessageOf([] { FPDF_InitLibrary(); }), NotLoadedText);
  EXPECT_EQ(MessageOf([] { FPDF_GetPageCount(nullptr); }), NotLoadedText);
  EXPECT_FALSE(EngineHasXfa());
  // The stubs raise the general exception class, not an engine exception.
  EXPECT_THROW(FPDF_LoadPage(nullptr, 0), std::runtime_error);
}

TEST(EngineLoader, RealEngineLoadsAndWorks) {
#ifdef QUOLSA_NO_REAL_ENGINE
  GTEST_SKIP() << "this build has no real engine for its system";
#endif
  // An empty resource directory, the same argument every other load in this file passes.
  ASSERT_NO_THROW(LoadEngineFromDir(EngineDir(), ""));
  EXPECT_TRUE(EngineLoaded());
  // These builds have no XFA forms; drawing on a device context only the Windows build has.
  EXPECT_FALSE(EngineHasXfa());
  // FPDF_BStr_Init is one of the build-dependent names; after the load its slot raises the
  // not-supported message.
  EXPECT_EQ(MessageOf([] { FPDF_BStr_Init(nullptr); }), "PDFium function is not supported");
  // The library file name tells the Windows build apart, the only build where FPDF_RenderPage
  // reaches the engine; on any other build it raises the not-supported message.
  const bool WindowsBuild = std::string(platform::EngineLibraryFileName) == "pdfium.dll";
  EXPECT_EQ(MessageOf([] { FPDF_RenderPage(nullptr, nullptr, 0, 0, 1, 1, 0, 0); }),
            WindowsBuild ? "(no exception)" : "PDFium function is not supported");
  EXPECT_EQ(MessageOf([] { FPDF_InitEmbeddedLibraries(""); }), "PDFium function is not supported");

  FPDF_DOCUMENT Doc = FPDF_CreateNewDocument();
  ASSERT_NE(Doc, nullptr);
  // An A4 page in points, 595 x 842, inserted at index 0 of the empty document, so the count
  // becomes 1.
  FPDF_PAGE Page = FPDFPage_New(Doc, 0, 595, 842);
  ASSERT_NE(Page, nullptr);
  EXPECT_FLOAT_EQ(FPDF_GetPageWidthF(Page), 595.0f);
  EXPECT_EQ(FPDF_GetPageCount(Doc), 1);
  FPDF_ClosePage(Page);
  FPDF_CloseDocument(Doc);
  // After a full load no slot is null: each holds either the engine's function or a stub.
  for (const TEngineImportEntry& Entry : EngineImportTable)
    EXPECT_NE(*Entry.Proc, nullptr) << Entry.Name;
}

TEST(EngineLoader, MissingRequiredSymbolUndoesTheLoad) {
  // no_trailer_ends lacks FPDF_GetTrailerEnds; the message names both the symbol and the library
  // file.
  EXPECT_EQ(MessageOf([] { LoadEngineFromDir(FakeDir("no_trailer_ends"), ""); }),
            std::string("Symbol \"FPDF_GetTrailerEnds\" was not found in ") +
                platform::EngineLibraryFileName);
  EXPECT_FALSE(EngineLoaded());
  // Resolved earlier in the same attempt, and stubbed again.
  EXPECT_TRUE(AllNotLoaded());
  EXPECT_EQ(MessageOf([] { FPDF_InitLibrary(); }), NotLoadedText);

  // A later load of a complete library succeeds.
  ASSERT_NO_THROW(LoadEngineFromDir(FakeDir("complete"), ""));
  TFakeProbe Probe("complete");
  EXPECT_EQ(Probe.InitLibraryCalls(), 1);
}

TEST(EngineLoader, FailedLoadReleasesTheLibrary) {
  const std::string File = FakeFile("no_trailer_ends");
  {
    // The probe alone holds the library; leaving this scope unloads it, so the check after the
    // failed load measures only the loader's own reference.
    TFakeProbe Probe("no_trailer_ends");
    ASSERT_TRUE(platform::LibraryFileIsLoaded(File));
  }
  ASSERT_FALSE(platform::LibraryFileIsLoaded(File));
  EXPECT_ANY_THROW(LoadEngineFromDir(FakeDir("no_trailer_ends"), ""));
  // The only reference was the loader's: the library is gone from the process.
  EXPECT_FALSE(platform::LibraryFileIsLoaded(File));
}

TEST(EngineLoader, TwoMissingSymbolsNameTheEarlierInTheTable) {
  // FPDFText_LoadPage sorts first by name; FPDF_GetTrailerEnds comes first in the table.
  EXPECT_EQ(MessageOf([] { LoadEngineFromDir(FakeDir("two_missing"), ""); }),
            std::string("Symbol \"FPDF_GetTrailerEnds\" was not found in ") +
                platform::EngineLibraryFileName);
}

TEST(EngineLoader, BuildDependentFunctionsMayBeMissing) {
  // A library without the build-dependent functions still loads; each of their slots gets
  // NotSupportedStub instead of failing the load.
  ASSERT_NO_THROW(LoadEngineFromDir(FakeDir("no_build_dependent"), ""));
  EXPECT_FALSE(EngineHasXfa());
  for (const std::string& Name : BuildDependentNames) {
    const TEngineImportEntry& Entry = EntryNamed(Name);
    EXPECT_EQ(*Entry.Proc, Entry.NotSupportedStub) << Name;
  }
  EXPECT_EQ(MessageOf([] { FPDF_BStr_Set(nullptr, "", 0); }), "PDFium function is not supported");
  EXPECT_EQ(MessageOf([] { FPDF_GetRecommendedV8Flags(); }), "PDFium function is not supported");
  EXPECT_EQ(MessageOf([] { FPDFText_GetTextRenderMode(nullptr, 0); }),
            "PDFium function is not supported");
}

TEST(EngineLoader, CompleteLibraryHasXfa) {
  ASSERT_NO_THROW(LoadEngineFromDir(FakeDir("complete"), ""));
  EXPECT_TRUE(EngineHasXfa());
}

// The path handed to the embedded call always ends in exactly one delimiter: the library's
// directory when no resource directory is given, otherwise the resource directory, with the
// delimiter added only when it is missing.
TEST(EngineLoader, ResourceDirectoryHandedToTheEngine) {
  struct TCase {
    std::string Label;
    std::function<void()> Load;
    std::string Expected;
  };
  const std::string Dir = FakeDir("complete");
  const std::vector<TCase> Cases = {
      {"directory without delimiter", [&] { LoadEngineFromDir(Dir, ""); }, Dir + Sep},
      {"directory with delimiter", [&] { LoadEngineFromDir(Dir + Sep, ""); }, Dir + Sep},
      {"file name", [&] { LoadEngine(FakeFile("complete"), ""); }, Dir + Sep},
      {"resource directory", [&] { LoadEngineFromDir(Dir, Sep + "res"); }, Sep + "res" + Sep},
      {"resource directory with delimiter", [&] { LoadEngineFromDir(Dir, Sep + "res" + Sep); },
       Sep + "res" + Sep},
      // The bare name is found through the executable's run path; the directory is where the
      // system found it.
      {"empty directory", [&] { LoadEngineFromDir("", ""); }, Dir + Sep},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Label);
    // The probe is created before the load, so it reads the counters of the same loaded library
    // the loader initialises.
    TFakeProbe Probe("complete");
    ASSERT_NO_THROW(Case.Load());
    EXPECT_EQ(Probe.EmbeddedCalls(), 1);
    EXPECT_EQ(Probe.ResourcePath(), Case.Expected);
    EXPECT_EQ(Probe.InitLibraryCalls(), 1);
    ReleaseEngine(); // the probe keeps the library mapped, so its counters start from 0 again below
    // Released and reset after each case so that the next case's load initialises the library; a
    // second load initialises nothing (SecondLoadInitialisesNothingAgain).
    ResetEngineImports();
  }
}

TEST(EngineLoader, MissingEmbeddedDataFunctionIsNotCalled) {
  // A library without FPDF_InitEmbeddedLibraries still loads and is initialised once; only that
  // call raises the not-supported message.
  ASSERT_NO_THROW(LoadEngineFromDir(FakeDir("no_embedded"), ""));
  TFakeProbe Probe("no_embedded");
  EXPECT_EQ(Probe.InitLibraryCalls(), 1);
  EXPECT_EQ(MessageOf([] { FPDF_InitEmbeddedLibraries("x"); }), "PDFium function is not supported");
}

TEST(EngineLoader, SecondLoadInitialisesNothingAgain) {
  ASSERT_NO_THROW(LoadEngineFromDir(FakeDir("complete"), ""));
  TFakeProbe Probe("complete");
  // Once an engine is loaded, a load from another directory, or from an empty path, throws nothing
  // and leaves the first library's init and embedded counts at 1.
  ASSERT_NO_THROW(LoadEngineFromDir(FakeDir("no_embedded"), "elsewhere"));
  ASSERT_NO_THROW(LoadEngine("", ""));
  EXPECT_EQ(Probe.InitLibraryCalls(), 1);
  EXPECT_EQ(Probe.EmbeddedCalls(), 1);
}

TEST(EngineLoader, ReleaseDestroysTheLibraryOnce) {
  ASSERT_NO_THROW(LoadEngineFromDir(FakeDir("complete"), ""));
  TFakeProbe Probe("complete");
  // The second release finds nothing to destroy, so FPDF_DestroyLibrary is counted once.
  ReleaseEngine();
  ReleaseEngine();
  EXPECT_EQ(Probe.DestroyLibraryCalls(), 1);
  EXPECT_FALSE(EngineLoaded());
}

TEST(EngineLoader, LoadingMasksFloatingPointExceptions) {
  std::feclearexcept(FE_ALL_EXCEPT);
#ifdef __GLIBC__
  // glibc's feenableexcept unmasks divide-by-zero and invalid, so the load must mask them again;
  // on other C libraries only the check after the load runs.
  feenableexcept(FE_DIVBYZERO | FE_INVALID);
  ASSERT_FALSE(platform::AllFloatingPointExceptionsMasked());
#endif
  ASSERT_NO_THROW(LoadEngineFromDir(FakeDir("complete"), ""));
  EXPECT_TRUE(platform::AllFloatingPointExceptionsMasked());
}

TEST(EngineLoader, MissingLibraryFileGivesTheSystemErrorWithTheFileName) {
  const std::string Missing = Sep + "no such dir" + Sep + platform::EngineLibraryFileName;
  try {
    LoadEngineFromDir(Sep + "no such dir", "");
    FAIL() << "loaded a missing library";
  } catch (const platform::EOSError& E) {
    EXPECT_NE(E.Code, 0);
    // The message is the system-error prefix with the code, CRLF, the system's description,
    // ".\n\n" and the full path the loader tried.
    EXPECT_EQ(E.what(), "システム エラー。コード: " + std::to_string(E.Code) + "。\r\n" +
                            platform::SysErrorMessage(E.Code) + ".\n\n" + Missing);
  }
  EXPECT_FALSE(EngineLoaded());
  EXPECT_TRUE(AllNotLoaded());
}

TEST(EngineLoader, FileThatIsNoLibraryGivesTheSystemError) {
  // The steady-clock count in the directory name keeps each run's directory apart from earlier
  // runs.
  const auto Dir = std::filesystem::temp_directory_path() /
                   ("quolsa-notlib-" +
                    std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  std::filesystem::create_directories(Dir);
  const std::string File = (Dir / platform::EngineLibraryFileName).string();
  std::ofstream(File) << "this is text, not a library\n";
  const std::string Message = MessageOf([&] { LoadEngine(File, ""); });
  // The directory is removed before the checks run, so a failed expectation does not leave it
  // behind.
  std::filesystem::remove_all(Dir);
  EXPECT_EQ(Message.rfind("システム エラー。コード: ", 0), 0u) << Message;
  // The size minus File.size() minus 3 is where ".\n\n" + File starts (3 for the period and two
  // newlines); only the prefix and this tail are checked, because the system's description differs
  // by system.
  EXPECT_EQ(Message.substr(Message.size() - File.size() - 3), ".\n\n" + File);
  EXPECT_FALSE(EngineLoaded());
}

TEST(OSErrorText, CodeZeroAndTrimmedDescriptions) {
  // Code 0 gives the fixed text and ignores the suffix; any other code gets the description
  // without a trailing period or space, then the suffix exactly as given.
  EXPECT_EQ(platform::OSErrorMessage(0, ".\n\nx"), "OS 機能呼び出しの失敗");
  const std::string Text = platform::SysErrorMessage(ENOENT);
  ASSERT_FALSE(Text.empty());
  EXPECT_NE(Text.back(), '.');
  EXPECT_NE(Text.back(), ' ');
  EXPECT_EQ(platform::OSErrorMessage(ENOENT, "!"),
            "システム エラー。コード: " + std::to_string(ENOENT) + "。\r\n" + Text + "!");
}
