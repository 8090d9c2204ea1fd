// Opening documents: every way of loading, and what a failed load leaves behind.
#include "EngineTestSupport.h"

#include "platform/OsError.h"

#include <cerrno>
#include <fstream>
#include <functional>

namespace {

using TLoad = std::function<void(TPdfDocument&, const std::string& Path, const std::string& Pw)>;

// One way of loading, named for SCOPED_TRACE so a failure shows which path it came from.
struct TLoadPath {
  const char* Name;
  TLoad Load;
};

// Streams and buffers that active loads read from for as long as the document is open.
struct TSources {
  // Owns the stream of an active-stream load. LoadFromActiveStream is given only the raw pointer,
  // so the stream is kept here rather than inside the lambda.
  std::unique_ptr<TPdfStream> Stream;
  // Backing bytes for the active-buffer and custom-reader loads, which receive a pointer to this
  // vector instead of a copy.
  std::vector<std::uint8_t> Bytes;
};

// Copies Size bytes starting at Position into Buffer, and refuses any request that reaches past
// the end. The sum is taken in 64 bits because in 32 bits 0xFFFFFFFF + 2 would wrap to 1 and pass
// the check.
bool ReadVector(void* Param, std::uint32_t Position, std::uint8_t* Buffer, std::uint32_t Size) {
  const auto& Bytes = *static_cast<std::vector<std::uint8_t>*>(Param);
  if (std::uint64_t(Position) + Size > Bytes.size())
    return false;
  std::copy_n(Bytes.begin() + Position, Size, Buffer);
  return true;
}

// Lists every load path. The active ones capture S by reference, so S must outlive the document
// that reads from it.
std::vector<TLoadPath> LoadPaths(TSources& S) {
  return {
      {"file, memory", [](TPdfDocument& D, const std::string& P,
                          const std::string& Pw) { D.LoadFromFile(P, Pw, dloMemory); }},
      {"file, mapped", [](TPdfDocument& D, const std::string& P,
                          const std::string& Pw) { D.LoadFromFile(P, Pw, dloMMF); }},
      {"file, on demand", [](TPdfDocument& D, const std::string& P,
                             const std::string& Pw) { D.LoadFromFile(P, Pw, dloOnDemand); }},
      {"file stream",
       [](TPdfDocument& D, const std::string& P, const std::string& Pw) {
         // The stream is local to this lambda and dies when it returns. The caller still counts
         // pages and draws afterwards, so this load must not depend on the stream once it returns.
         TPdfFileStream Stream(P, fsmOpenRead);
         D.LoadFromStream(Stream, Pw);
       }},
      {"memory stream",
       [](TPdfDocument& D, const std::string& P, const std::string& Pw) {
         TPdfMemoryStream Stream(ReadFileBytes(P));
         D.LoadFromStream(Stream, Pw);
       }},
      {"active file stream",
       [&S](TPdfDocument& D, const std::string& P, const std::string& Pw) {
         S.Stream = std::make_unique<TPdfFileStream>(P, fsmOpenRead);
         D.LoadFromActiveStream(S.Stream.get(), Pw);
       }},
      {"active memory stream",
       [&S](TPdfDocument& D, const std::string& P, const std::string& Pw) {
         S.Stream = std::make_unique<TPdfMemoryStream>(ReadFileBytes(P));
         D.LoadFromActiveStream(S.Stream.get(), Pw);
       }},
      {"bytes", [](TPdfDocument& D, const std::string& P,
                   const std::string& Pw) { D.LoadFromBytes(ReadFileBytes(P), Pw); }},
      {"bytes inside a larger array",
       [](TPdfDocument& D, const std::string& P, const std::string& Pw) {
         // Puts 7 filler bytes before the file and 5 after it. With Index 7 and Count equal to the
         // file's size, only the file's own bytes form the document.
         std::vector<std::uint8_t> Bytes(7, 'x');
         const std::vector<std::uint8_t> File = ReadFileBytes(P);
         Bytes.insert(Bytes.end(), File.begin(), File.end());
         Bytes.insert(Bytes.end(), 5, 'y');
         D.LoadFromBytes(std::move(Bytes), 7, std::int64_t(File.size()), Pw);
       }},
      {"active buffer",
       [&S](TPdfDocument& D, const std::string& P, const std::string& Pw) {
         S.Bytes = ReadFileBytes(P);
         D.LoadFromActiveBuffer(S.Bytes.data(), std::int64_t(S.Bytes.size()), Pw);
       }},
      {"custom reader",
       [&S](TPdfDocument& D, const std::string& P, const std::string& Pw) {
         S.Bytes = ReadFileBytes(P);
         // The size is passed as 32 bits, the same width as the positions the reader callback
         // receives.
         D.LoadFromCustom(&ReadVector, std::uint32_t(S.Bytes.size()), &S.Bytes, Pw);
       }},
  };
}

class DocumentLoad : public TEngineTest {};

// Every path must load three-pages.pdf the same way: three pages, a 300 x 200 second page, a third
// page turned 90° clockwise, and a black pixel drawn at (50, 70) on the first page. Close runs
// before the next path reuses the document.
TEST_F(DocumentLoad, EveryLoadPathOpensTheSameDocument) {
  TSources Sources;
  TPdfDocument Document;
  for (const TLoadPath& Path : LoadPaths(Sources)) {
    SCOPED_TRACE(Path.Name);
    Path.Load(Document, TestData("three-pages.pdf"), "");
    ASSERT_TRUE(Document.Active());
    ASSERT_EQ(Document.PageCount(), 3);
    EXPECT_EQ(Document.PageSizes(1), (TPdfPoint{300, 200}));
    TPdfPage* Page = Document.Pages(2);
    EXPECT_EQ(Page->Rotation(), pr90Clockwise);
    TPdfSurface Surface(200, 300);
    Document.Pages(0)->Draw(Surface, 0, 0, 200, 300, prNormal, {});
    EXPECT_TRUE(IsBlack(Surface.Pixel(50, 70))) << TRgba(Surface.Pixel(50, 70));
    Document.Close();
  }
}

// A file load sets FileName. A bytes load into the same document must clear it again.
TEST_F(DocumentLoad, FileNameIsSetOnlyByFileLoads) {
  TPdfDocument Document;
  Document.LoadFromFile(TestData("one-page.pdf"), "", dloMMF);
  EXPECT_EQ(Document.FileName(), TestData("one-page.pdf"));
  Document.LoadFromBytes(ReadFileBytes(TestData("one-page.pdf")));
  EXPECT_TRUE(Document.Active());
  EXPECT_EQ(Document.FileName(), "");
}

// Each bad file is tried under all three file options. After the exception, the document must have
// nothing active, no name and no pages, and TProcessFiles must show no handle or mapping left over
// from the failed load.
TEST_F(DocumentLoad, FailedFileLoadsRaiseTheirMessageAndLeaveNothingOpen) {
  struct TCase {
    const char* File;
    const char* Password;
    const char* Message;
  };
  const TCase Cases[] = {
      {"not-a-pdf.pdf", "", "File is not a PDF document or is corrupted"},
      {"damaged.pdf", "", "File is not a PDF document or is corrupted"},
      {"encrypted-rc4-128.pdf", "", "Password required oder invalid password"},
      {"encrypted-rc4-40.pdf", "wrong", "Password required oder invalid password"},
  };
  TPdfDocument Document;
  for (const TCase& Case : Cases) {
    for (TPdfDocumentLoadOption Option : {dloMemory, dloMMF, dloOnDemand}) {
      SCOPED_TRACE(std::string(Case.File) + ", option " + std::to_string(Option));
      const std::string Path = TestData(Case.File);
      const TProcessFiles Before(Path);
      try {
        Document.LoadFromFile(Path, Case.Password, Option);
        ADD_FAILURE() << "no error";
      } catch (const EPdfException& E) {
        EXPECT_STREQ(E.what(), Case.Message);
      }
      EXPECT_FALSE(Document.Active());
      EXPECT_EQ(Document.FileName(), "");
      EXPECT_EQ(Document.PageCount(), 0);
      // On failure, prints the handle and mapping counts before and after so a leak can be seen.
      EXPECT_TRUE(Before.Unchanged())
          << "files " << Before.Files << " -> " << platform::OpenHandleCount() << ", mappings "
          << Before.Mappings << " -> " << MappingCount(Path);
    }
  }
}

// A missing file raises EOSError with ENOENT, and the system's text for that error must appear in
// the message.
TEST_F(DocumentLoad, MissingFileRaisesTheSystemError) {
  TPdfDocument Document;
  Document.LoadFromFile(TestData("one-page.pdf"));
  const std::string Missing = TestData("no-such-file.pdf");
  const int Files = platform::OpenHandleCount();
  for (TPdfDocumentLoadOption Option : {dloMemory, dloMMF, dloOnDemand}) {
    try {
      Document.LoadFromFile(Missing, "", Option);
      ADD_FAILURE() << "no error";
    } catch (const platform::EOSError& E) {
      EXPECT_EQ(E.Code, ENOENT);
      EXPECT_NE(std::string(E.what()).find(platform::SysErrorMessage(ENOENT)), std::string::npos)
          << E.what();
    }
    EXPECT_FALSE(Document.Active());
    EXPECT_EQ(Document.FileName(), "");
  }
  // The document that was open before is gone too, with its file.
  if (HandlesAreCounted()) {
    // The load that failed also closed the one-page document opened first, so where handles are
    // counted there is one fewer than before.
    EXPECT_EQ(platform::OpenHandleCount(), Files - 1);
  }
}

// Each path starts from an open document and is given an encrypted file without a password. It
// must throw and leave the document closed with no pages.
TEST_F(DocumentLoad, FailedLoadsFromMemoryLeaveTheDocumentClosed) {
  TSources Sources;
  TPdfDocument Document;
  for (const TLoadPath& Path : LoadPaths(Sources)) {
    SCOPED_TRACE(Path.Name);
    Document.LoadFromFile(TestData("one-page.pdf"));
    try {
      Path.Load(Document, TestData("encrypted-rc4-40.pdf"), "");
      ADD_FAILURE() << "no error";
    } catch (const EPdfException& E) {
      EXPECT_STREQ(E.what(), "Password required oder invalid password");
    }
    EXPECT_FALSE(Document.Active());
    EXPECT_EQ(Document.PageCount(), 0);
  }
}

// Either password opens the file. The security handler's revision is 2 for the 40-bit file and 3
// for the 128-bit one.
TEST_F(DocumentLoad, EncryptedFilesOpenWithTheirUserOrOwnerPassword) {
  struct TCase {
    const char* File;
    const char* Password;
    int Revision;
  };
  const TCase Cases[] = {{"encrypted-rc4-40.pdf", "user", 2},
                         {"encrypted-rc4-40.pdf", "owner", 2},
                         {"encrypted-rc4-128.pdf", "user", 3},
                         {"encrypted-rc4-128.pdf", "owner", 3}};
  TPdfDocument Document;
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(std::string(Case.File) + " / " + Case.Password);
    Document.LoadFromFile(TestData(Case.File), Case.Password, dloMMF);
    ASSERT_TRUE(Document.Active());
    EXPECT_EQ(Document.SecurityHandlerRevision(), Case.Revision);
    // The page content is encrypted as well: the square shows only when it was decrypted.
    TPdfSurface Surface(200, 300);
    Document.Pages(0)->Draw(Surface, 0, 0, 200, 300, prNormal, {});
    EXPECT_TRUE(IsBlack(Surface.Pixel(50, 70))) << TRgba(Surface.Pixel(50, 70));
    EXPECT_TRUE(IsWhite(Surface.Pixel(150, 250))) << TRgba(Surface.Pixel(150, 250));
  }
}

// The same empty file behaves differently under each of the three load options.
TEST_F(DocumentLoad, EmptyFileByLoadOption) {
  const std::string Path = TestData("empty.pdf");
  TPdfDocument Document;
  {
    // Nothing to read: nothing opened, no error, the name kept, the file open until Close.
    const TProcessFiles Before(Path);
    // dloMemory does not throw. It leaves the document inactive but keeps the name, and the file
    // stays open until Close, which shows as one extra handle.
    Document.LoadFromFile(Path, "", dloMemory);
    EXPECT_FALSE(Document.Active());
    EXPECT_EQ(Document.FileName(), Path);
    if (HandlesAreCounted()) {
      EXPECT_EQ(platform::OpenHandleCount(), Before.Files + 1);
    }
    Document.Close();
    EXPECT_TRUE(Before.Unchanged());
    EXPECT_EQ(Document.FileName(), "");
  }
  {
    // An empty file cannot be mapped.
    const TProcessFiles Before(Path);
    EXPECT_THROW(Document.LoadFromFile(Path, "", dloMMF), platform::EOSError);
    EXPECT_FALSE(Document.Active());
    EXPECT_EQ(Document.FileName(), "");
    EXPECT_TRUE(Before.Unchanged());
  }
  {
    // The engine finds no document in zero bytes.
    const TProcessFiles Before(Path);
    try {
      Document.LoadFromFile(Path, "", dloOnDemand);
      ADD_FAILURE() << "no error";
    } catch (const EPdfException& E) {
      EXPECT_STREQ(E.what(), "File is not a PDF document or is corrupted");
    }
    EXPECT_FALSE(Document.Active());
    EXPECT_TRUE(Before.Unchanged());
  }
}

// Each empty source closes the document already open and does not throw: an empty stream, a buffer
// of size 0 (the "%PDF" text is ignored), a null active stream, and a null reader.
TEST_F(DocumentLoad, EmptySourcesLeaveTheDocumentClosedWithoutError) {
  TPdfDocument Document;
  TPdfMemoryStream Empty;
  Document.LoadFromFile(TestData("one-page.pdf"));
  Document.LoadFromStream(Empty);
  EXPECT_FALSE(Document.Active());
  Document.LoadFromFile(TestData("one-page.pdf"));
  Document.LoadFromActiveBuffer("%PDF", 0);
  EXPECT_FALSE(Document.Active());
  Document.LoadFromFile(TestData("one-page.pdf"));
  Document.LoadFromActiveStream(nullptr);
  EXPECT_FALSE(Document.Active());
  Document.LoadFromFile(TestData("one-page.pdf"));
  Document.LoadFromCustom(nullptr, 100, nullptr);
  EXPECT_FALSE(Document.Active());
}

// The stream is read from position 10 but the whole size is still expected, so the load comes up
// 10 bytes short and must throw EStreamError.
TEST_F(DocumentLoad, StreamShorterThanItsSizeRaisesTheReadError) {
  TPdfMemoryStream Stream(ReadFileBytes(TestData("one-page.pdf")));
  Stream.Seek(10); // the whole size is read from the position on
  TPdfDocument Document;
  EXPECT_THROW(Document.LoadFromStream(Stream), EStreamError);
  EXPECT_FALSE(Document.Active());
}

// Index must lie inside the array: 0 fails on an empty array, and 5 fails on five bytes. Count
// must not be negative and Index + Count must not pass the end: 4 + 2 = 6 > 5 fails on Count. The
// exception carries the argument's name and value, and that format of message.
TEST_F(DocumentLoad, LoadFromBytesChecksIndexAndCount) {
  struct TCase {
    std::size_t Length;
    std::int64_t Index;
    std::int64_t Count;
    const char* Argument;
    std::int64_t Value;
  };
  const TCase Cases[] = {
      {0, 0, 0, "Index", 0},   {5, 2, 10, "Count", 10}, {5, 5, 0, "Index", 5},
      {5, -1, 2, "Index", -1}, {5, 0, -1, "Count", -1}, {5, 4, 2, "Count", 2},
  };
  TPdfDocument Document;
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Argument + std::string(" ") + std::to_string(Case.Value));
    Document.LoadFromFile(TestData("one-page.pdf"));
    try {
      Document.LoadFromBytes(std::vector<std::uint8_t>(Case.Length, '%'), Case.Index, Case.Count);
      ADD_FAILURE() << "no error";
    } catch (const EPdfArgumentOutOfRange& E) {
      EXPECT_EQ(E.ArgumentName, Case.Argument);
      EXPECT_EQ(E.Value, Case.Value);
      EXPECT_EQ(std::string(E.what()), std::string("Function argument \"") + Case.Argument +
                                           "\" (" + std::to_string(Case.Value) + ") out of range");
    }
    EXPECT_FALSE(Document.Active());
  }
}

// Bytes the process has read from files so far (/proc/self/io).
std::uint64_t BytesReadByProcess() {
  // Reads "key value" pairs until "rchar:" (the bytes the process has read) and returns 0 if that
  // key never appears.
  std::ifstream Io("/proc/self/io");
  std::string Key;
  std::uint64_t Value = 0;
  while (Io >> Key >> Value)
    if (Key == "rchar:")
      return Value;
  return 0;
}

TEST_F(DocumentLoad, OnDemandReadsOnlyTheBlocksTheEngineAsksFor) {
  if (!LinuxBuild())
    GTEST_SKIP() << "the process's reads and mappings are counted in Linux's /proc";
  TScratchDir Dir;
  const std::string Path = Dir.File("padded.pdf");
  // 8 << 20 is 8 MiB of padding.
  const std::uint64_t Padding = 8 << 20;
  WritePaddedPdf(Path, Padding);
  TPdfDocument Document;

  std::uint64_t Before = BytesReadByProcess();
  Document.LoadFromFile(Path, "", dloOnDemand);
  ASSERT_EQ(Document.PageCount(), 1);
  EXPECT_FLOAT_EQ(Document.Pages(0)->Width(), 200);
  const std::uint64_t OnDemand = BytesReadByProcess() - Before;
  // The on-demand load must read less than 1 MiB (one eighth of the padding). The memory load
  // below must read at least the whole padding.
  EXPECT_LT(OnDemand, Padding / 8);
  // The file stays open, unmapped, while the document is.
  EXPECT_EQ(MappingCount(Path), 0);

  Before = BytesReadByProcess();
  Document.LoadFromFile(Path, "", dloMemory);
  EXPECT_GE(BytesReadByProcess() - Before, Padding);
}

// The reader adds up every byte requested and flags any request past the end. Loading the document
// and opening page 0 must stay under one eighth of the file, and no request may leave the file.
TEST_F(DocumentLoad, CustomReaderIsAskedForBlocksInsideTheFile) {
  struct TReader {
    std::vector<std::uint8_t> Bytes;
    std::uint64_t Requested = 0;
    bool OutOfRange = false;
    static bool Read(void* Param, std::uint32_t Position, std::uint8_t* Buffer,
                     std::uint32_t Size) {
      auto& R = *static_cast<TReader*>(Param);
      R.Requested += Size;
      // The flag is set before ReadVector refuses the read, so an out-of-range request is recorded
      // even though it fails.
      R.OutOfRange |= std::uint64_t(Position) + Size > R.Bytes.size();
      return ReadVector(&R.Bytes, Position, Buffer, Size);
    }
  };
  TScratchDir Dir;
  WritePaddedPdf(Dir.File("padded.pdf"), 1 << 20);
  TReader Reader{ReadFileBytes(Dir.File("padded.pdf"))};
  TPdfDocument Document;
  Document.LoadFromCustom(&TReader::Read, std::uint32_t(Reader.Bytes.size()), &Reader);
  ASSERT_EQ(Document.PageCount(), 1);
  Document.Pages(0);
  EXPECT_GT(Reader.Requested, 0u);
  EXPECT_LT(Reader.Requested, Reader.Bytes.size() / 8);
  EXPECT_FALSE(Reader.OutOfRange);
}

// A reader that returns false and a reader that throws must both surface as EPdfException, so the
// callback's own runtime_error may not pass through unchanged.
TEST_F(DocumentLoad, FailingOrThrowingReaderFailsTheLoad) {
  struct TReader {
    static bool Fail(void*, std::uint32_t, std::uint8_t*, std::uint32_t) { return false; }
    static bool Throw(void*, std::uint32_t, std::uint8_t*, std::uint32_t) {
      throw std::runtime_error("reader broke");
    }
  };
  TPdfDocument Document;
  for (TPdfDocumentCustomReadProc Reader : {&TReader::Fail, &TReader::Throw}) {
    EXPECT_THROW(Document.LoadFromCustom(Reader, 1000, nullptr), EPdfException);
    EXPECT_FALSE(Document.Active());
  }
}

// The file is 2,200,000,000 bytes of padding, more than 2^31 = 2,147,483,648. On-demand loading
// must map it once, draw from it, and drop the mapping on Close.
TEST_F(DocumentLoad, OnDemandMapsFilesBeyondTheReaderLimit) {
  if (!LinuxBuild())
    GTEST_SKIP() << "the process's reads and mappings are counted in Linux's /proc";
  TScratchDir Dir;
  const std::string Path = Dir.File("huge.pdf");
  WritePaddedPdf(Path, 2200000000ull); // sparse: no disk space used
  TPdfDocument Document;
  Document.LoadFromFile(Path, "", dloOnDemand);
  ASSERT_EQ(Document.PageCount(), 1);
  EXPECT_EQ(MappingCount(Path), 1);
  TPdfSurface Surface(200, 300);
  Document.Pages(0)->Draw(Surface, 0, 0, 200, 300, prNormal, {});
  EXPECT_TRUE(IsBlack(Surface.Pixel(50, 70)));
  Document.Close();
  EXPECT_EQ(MappingCount(Path), 0);
}

} // namespace
