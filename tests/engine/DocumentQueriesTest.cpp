// Document queries, the closed state, and what the engine reports about unsupported features.
#include "EngineTestSupport.h"
#include "platform/DynamicLibrary.h"

namespace {

// The fixture's constructor points the document layer at the test engine, so every test below
// opens documents against it.
class DocumentQueries : public TEngineTest {};

TEST_F(DocumentQueries, DocumentLevelValues) {
  TPdfDocument Document;
  // One document object is loaded three times: each LoadFromFile replaces the previous file, and
  // the queries after it must reflect the new file.
  Document.LoadFromFile(TestData("one-page.pdf"));
  EXPECT_EQ(Document.GetMetaText("Title"), "One page");
  EXPECT_EQ(Document.GetMetaText("Author"), "QUOLSA tests");
  EXPECT_EQ(Document.GetMetaText("Subject"), "");
  EXPECT_EQ(Document.GetFileIdentifier(pfiPermanent), "QUOLSATestDocume");
  EXPECT_EQ(Document.GetFileIdentifier(pfiChanging), "QUOLSATestDocume");
  // The version is major times ten plus minor, so 16 stands for a 1.6 header.
  EXPECT_EQ(Document.FileVersion(), 16);
  EXPECT_FALSE(Document.PrintScaling());
  EXPECT_EQ(Document.NumCopies(), 3);
  // Unlike the encrypted file loaded below, this one reports revision -1 and all 32 permission
  // bits set.
  EXPECT_EQ(Document.SecurityHandlerRevision(), -1);
  EXPECT_EQ(Document.DocPermissions(), 0xFFFFFFFFu);

  Document.LoadFromFile(TestData("three-pages.pdf"));
  EXPECT_EQ(Document.GetFileIdentifier(pfiPermanent), "");
  EXPECT_EQ(Document.FileVersion(), 17);
  EXPECT_TRUE(Document.PrintScaling());
  EXPECT_EQ(Document.NumCopies(), 1);

  // The second argument is the password; the permission mask is compared as the unsigned form of a
  // negative int.
  Document.LoadFromFile(TestData("encrypted-rc4-128.pdf"), "user");
  EXPECT_EQ(Document.DocPermissions(), static_cast<std::uint32_t>(-3904));
}

TEST_F(DocumentQueries, MetaTextComesBackAsUtf8) {
  // "Zeichnung 図面" as a UTF-16 string with byte order mark.
  const std::string Title = "FEFF005A0065006900630068006E0075006E0067002056F39762";
  // Builds a minimal PDF by hand so that the Info dictionary's Title is a hex UTF-16 string with a
  // byte order mark.
  std::string Pdf = "%PDF-1.7\n";
  std::vector<std::size_t> Offsets;
  // Each call records the object's byte offset before appending it and numbers objects 1, 2, ...
  // in call order, so the four calls give objects 1 to 4, which the references 2 0 R, 3 0 R and 4
  // 0 R rely on.
  auto Object = [&](const std::string& Body) {
    Offsets.push_back(Pdf.size());
    Pdf += std::to_string(Offsets.size()) + " 0 obj\n" + Body + "\nendobj\n";
  };
  Object("<< /Type /Catalog /Pages 2 0 R >>");
  Object("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
  Object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] >>");
  Object("<< /Title <" + Title + "> >>");
  const std::size_t Xref = Pdf.size();
  // The cross-reference table has 5 entries: the free object 0 plus the four objects.
  Pdf += "xref\n0 5\n0000000000 65535 f \n";
  for (std::size_t Offset : Offsets) {
    const std::string N = std::to_string(Offset);
    // Each offset is zero-padded to 10 digits because xref entries have a fixed width; for
    // example, offset 9 becomes 0000000009.
    Pdf += std::string(10 - N.size(), '0') + N + " 00000 n \n";
  }
  Pdf += "trailer\n<< /Size 5 /Root 1 0 R /Info 4 0 R >>\nstartxref\n" + std::to_string(Xref) +
         "\n%%EOF\n";
  TPdfDocument Document;
  Document.LoadFromBytes(std::vector<std::uint8_t>(Pdf.begin(), Pdf.end()));
  // The engine's UTF-16 answer must come back converted to UTF-8, with each of the last two
  // characters taking three bytes.
  EXPECT_EQ(Document.GetMetaText("Title"), "Zeichnung \xE5\x9B\xB3\xE9\x9D\xA2");
}

TEST_F(DocumentQueries, ClosedDocumentAnswersEmptyOrRaises) {
  TPdfDocument Document;
  Document.LoadFromFile(TestData("form.pdf"));
  // The form flag is set before closing so that the check below shows Close clears it.
  Document.SetFormModified(true);
  Document.Close();
  // The second Close on an already closed document must not raise.
  Document.Close();
  EXPECT_FALSE(Document.Active());
  EXPECT_EQ(Document.Handle(), nullptr);
  EXPECT_EQ(Document.FormHandle(), nullptr);
  EXPECT_EQ(Document.PageCount(), 0);
  EXPECT_EQ(Document.FileName(), "");
  EXPECT_FALSE(Document.FormModified());
  EXPECT_FALSE(Document.UnsupportedFeatures());
  // Each query that needs an open document must raise EPdfException with this message; a query
  // that returns normally counts as a failure.
  const std::function<void()> NeedOpen[] = {
      [&] { Document.GetMetaText("Title"); },
      [&] { Document.GetFileIdentifier(pfiPermanent); },
      [&] { Document.FileVersion(); },
      [&] { Document.DocPermissions(); },
      [&] { Document.SecurityHandlerRevision(); },
      [&] { Document.PrintScaling(); },
      [&] { Document.NumCopies(); },
      [&] { Document.PageSizes(0); },
      [&] { Document.RequireOpen(); },
  };
  for (const auto& Query : NeedOpen) {
    try {
      Query();
      ADD_FAILURE() << "no error";
    } catch (const EPdfException& E) {
      EXPECT_STREQ(E.what(), "PDF document is not open");
    }
  }
}

TEST_F(DocumentQueries, FormEnvironmentIsSetUpForEveryOpen) {
  TPdfDocument Document;
  // The highlight settings have these values before any file is loaded.
  EXPECT_EQ(Document.FormFieldHighlightColor(), 0xFFE4DDu);
  EXPECT_EQ(Document.FormFieldHighlightAlpha(), 100);
  EXPECT_TRUE(Document.PrintHidesFormFieldHighlight());
  Document.LoadFromFile(TestData("form.pdf"));
  EXPECT_NE(Document.FormHandle(), nullptr);
  EXPECT_FALSE(Document.FormModified());
  // The engine finds the text field through the environment.
  TPdfPage* Page = Document.Pages(0);
  // A field type at the field's point shows that the engine resolved it through the form
  // environment of this load.
  EXPECT_EQ(FPDFPage_HasFormFieldAtPoint(Document.FormHandle(), Page->Handle(), 100, 165), 6);
  // Loading another file must set up a new form environment rather than leave the handle null.
  Document.LoadFromFile(TestData("one-page.pdf"));
  EXPECT_NE(Document.FormHandle(), nullptr);
}

TEST_F(DocumentQueries, UnsupportedFeaturesAreAttributedToTheLoadingDocument) {
  std::vector<std::pair<int, std::string>> Reports;
  // The hook collects each report as a (code, name) pair, in order, for the checks below.
  SetUnsupportedFeatureHook(
      [&](int Code, const std::string& Name) { Reports.emplace_back(Code, Name); });
  TPdfDocument Document;
  TPdfDocument Other;
  // Other stays open during the loads, so the test can show that reports are not attributed to it.
  Other.LoadFromFile(TestData("one-page.pdf"));
  // Both load modes must attribute the report to the document being loaded.
  for (TPdfDocumentLoadOption Option : {dloMemory, dloOnDemand}) {
    Reports.clear();
    Document.LoadFromFile(TestData("portfolio.pdf"), "", Option);
    EXPECT_TRUE(Document.UnsupportedFeatures()) << Option;
    EXPECT_FALSE(Other.UnsupportedFeatures());
    ASSERT_FALSE(Reports.empty());
    EXPECT_EQ(Reports.front(), (std::pair<int, std::string>{2, "Portfolios_Packages"}));
    // After the load returns, no document is marked as loading, so the marker does not outlive the
    // load.
    EXPECT_EQ(LoadingDocument(), nullptr);
  }
  // Reloading a file without such features clears the flag.
  Document.LoadFromFile(TestData("one-page.pdf"));
  EXPECT_FALSE(Document.UnsupportedFeatures());
  // The hook captures the local Reports by reference, so it is removed before the vector goes out
  // of scope.
  SetUnsupportedFeatureHook(nullptr);
}

TEST(DocumentEngine, SetPrintModeLoadsTheEngineWithoutAnyDocument) {
  UseTestEngine();
  // The engine must not be loaded yet, so the call below is what loads it.
  ASSERT_FALSE(EngineLoaded());
  // Only engines built for Windows printing have print modes; the others answer with their
  // not-supported error, which shows the call reached a loaded engine.
  try {
    // SetPrintMode is static and needs no document; the catch accepts the not-supported error only
    // with its exact message.
    TPdfDocument::SetPrintMode(pmTextMode);
  } catch (const std::runtime_error& E) {
    EXPECT_STREQ(E.what(), "PDFium function is not supported");
  }
  EXPECT_TRUE(EngineLoaded());
}

TEST(DocumentEngine, FailedEngineLoadIsTriedAgainByTheNextDocument) {
  SetEngineDirectory("/nonexistent/engine");
  // Constructing a document loads the engine; from a missing directory the constructor throws and
  // leaves the engine unloaded.
  EXPECT_THROW(TPdfDocument(), std::runtime_error);
  EXPECT_FALSE(EngineLoaded());
  UseTestEngine();
  // The failed attempt is not remembered: the next construction tries again and succeeds.
  TPdfDocument Document;
  EXPECT_TRUE(EngineLoaded());
  Document.LoadFromFile(TestData("one-page.pdf"));
  EXPECT_TRUE(Document.Active());
}

TEST(DocumentEngine, EngineLibraryPathTakesPrecedenceOverTheDirectory) {
  UseTestEngine();
  const std::string Library = EngineDirectory() + "/" + platform::EngineLibraryFileName;
  SetEngineDirectory("/nonexistent/engine");
  // With the directory now pointing nowhere, the load can only succeed through this explicit
  // library path.
  SetEngineLibraryPath(Library);
  TPdfDocument Document;
  EXPECT_TRUE(EngineLoaded());
}

} // namespace
