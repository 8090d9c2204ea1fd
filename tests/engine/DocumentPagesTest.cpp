// Page slots: lazy page objects, closing and reopening their engine pages.
#include "EngineTestSupport.h"

namespace {

// Shares TEngineTest's setup, like the load tests.
class DocumentPages : public TEngineTest {};

// A page object is made only by Pages(i), only for that slot, and the same pointer comes back
// later. The page points back to its document, and PageByHandle finds it from its engine handle; a
// null handle finds nothing.
TEST_F(DocumentPages, PageObjectsAreCreatedOnFirstRequestAndKept) {
  TPdfDocument Document;
  Document.LoadFromFile(TestData("three-pages.pdf"));
  ASSERT_EQ(Document.PageCount(), 3);
  for (int I = 0; I < 3; ++I)
    EXPECT_FALSE(Document.IsPageLoaded(I)) << I;
  TPdfPage* Second = Document.Pages(1);
  EXPECT_TRUE(Document.IsPageLoaded(1));
  EXPECT_FALSE(Document.IsPageLoaded(0));
  EXPECT_FALSE(Document.IsPageLoaded(2));
  EXPECT_EQ(Document.Pages(1), Second);
  EXPECT_EQ(Second->Document(), &Document);
  EXPECT_EQ(Document.PageByHandle(Second->LoadedHandle()), Second);
  EXPECT_EQ(Document.PageByHandle(nullptr), nullptr);
}

// Each page's width, height and rotation must match the engine. None of the three pages reports
// transparency; transparency.pdf, loaded into the same document, does.
TEST_F(DocumentPages, PageMetricsFollowTheEngine) {
  struct TCase {
    int Index;
    float Width, Height;
    TPdfPageRotation Rotation;
  };
  // The third page is 200 x 300 with /Rotate 90: the engine reports it turned.
  const TCase Cases[] = {
      {0, 200, 300, prNormal}, {1, 300, 200, prNormal}, {2, 300, 200, pr90Clockwise}};
  TPdfDocument Document;
  Document.LoadFromFile(TestData("three-pages.pdf"));
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Index);
    TPdfPage* Page = Document.Pages(Case.Index);
    EXPECT_FLOAT_EQ(Page->Width(), Case.Width);
    EXPECT_FLOAT_EQ(Page->Height(), Case.Height);
    EXPECT_EQ(Page->Rotation(), Case.Rotation);
    EXPECT_FALSE(Page->Transparency());
  }
  Document.LoadFromFile(TestData("transparency.pdf"));
  EXPECT_TRUE(Document.Pages(0)->Transparency());
}

// Top-level objects count a form XObject as one; the nested count takes each object inside forms,
// forms inside forms too, and stops once it passes its limit.
TEST_F(DocumentPages, ObjectsAreCountedAtTheTopAndInsideForms) {
  struct TCase {
    const char* File;
    int Limit;
    int Top, Nested;
  };
  // The nested count stops at the first object past the limit. With 10 objects inside, limit 5
  // gives 6 and limit 1 gives 2, while limit 10 still gives the exact 10.
  const TCase Cases[] = {{"one-page.pdf", 1000, 1, 1},    {"nested-forms.pdf", 1000, 2, 10},
                         {"nested-forms.pdf", 10, 2, 10}, {"nested-forms.pdf", 5, 2, 6},
                         {"nested-forms.pdf", 1, 2, 2},   {"drawing.pdf", 1000, 3, 125}};
  for (const TCase& C : Cases) {
    SCOPED_TRACE(std::string(C.File) + " up to " + std::to_string(C.Limit));
    TPdfDocument Document;
    Document.LoadFromFile(TestData(C.File));
    TPdfPage* Page = Document.Pages(0);
    EXPECT_EQ(Page->ObjectCount(), C.Top);
    EXPECT_EQ(Page->NestedObjectCount(C.Limit), C.Nested);
    // Counting again after Close must reopen the engine page and give the same result.
    Page->Close();
    EXPECT_EQ(Page->NestedObjectCount(C.Limit), C.Nested) << "a closed page is reopened";
  }
}

// PageSizes answers without creating page objects. An index past the last page gives 0 x 0, and a
// closed document throws.
TEST_F(DocumentPages, PageSizesNeedNoPageObject) {
  TPdfDocument Document;
  Document.LoadFromFile(TestData("three-pages.pdf"));
  EXPECT_EQ(Document.PageSizes(0), (TPdfPoint{200, 300}));
  EXPECT_EQ(Document.PageSizes(1), (TPdfPoint{300, 200}));
  EXPECT_EQ(Document.PageSizes(2), (TPdfPoint{300, 200}));
  EXPECT_EQ(Document.PageSizes(7), (TPdfPoint{0, 0}));
  for (int I = 0; I < 3; ++I)
    EXPECT_FALSE(Document.IsPageLoaded(I));
  Document.Close();
  EXPECT_THROW(Document.PageSizes(0), EPdfException);
}

// Pages throws std::out_of_range for any index outside the slots, including when no document is
// loaded. IsPageLoaded just returns false for such an index.
TEST_F(DocumentPages, IndexOutsideTheSlotsIsAnError) {
  TPdfDocument Document;
  EXPECT_THROW(Document.Pages(0), std::out_of_range);
  Document.LoadFromFile(TestData("one-page.pdf"));
  EXPECT_THROW(Document.Pages(1), std::out_of_range);
  EXPECT_THROW(Document.Pages(-1), std::out_of_range);
  EXPECT_FALSE(Document.IsPageLoaded(1));
  EXPECT_FALSE(Document.IsPageLoaded(-1));
}

// The second page cannot be loaded by the engine. Asking for it throws, and its slot stays
// unloaded.
TEST_F(DocumentPages, PageTheEngineCannotLoadRaisesThePageError) {
  TPdfDocument Document;
  Document.LoadFromFile(TestData("missing-page.pdf"));
  ASSERT_EQ(Document.PageCount(), 2);
  EXPECT_NO_THROW(Document.Pages(0));
  try {
    Document.Pages(1);
    ADD_FAILURE() << "no error";
  } catch (const EPdfException& E) {
    EXPECT_STREQ(E.what(), "Page does not exist or data error");
  }
  EXPECT_FALSE(Document.IsPageLoaded(1));
}

TEST_F(DocumentPages, ClosedPageKeepsItsPlaceAndMetricsAndReopensWhenUsed) {
  TPdfDocument Document;
  Document.LoadFromFile(TestData("one-page.pdf"));
  TPdfPage* Page = Document.Pages(0);
  // Turn the engine page behind the object's back: the object learns of it only when the page
  // is opened again.
  FPDFPage_SetRotation(Page->Handle(), 1);
  EXPECT_EQ(Page->Rotation(), prNormal);
  // Closing twice must be harmless. The closed page keeps its slot and the width it read before it
  // was closed.
  Page->Close();
  Page->Close();
  EXPECT_FALSE(Page->IsLoaded());
  EXPECT_FALSE(Document.IsPageLoaded(0));
  EXPECT_EQ(Page->LoadedHandle(), nullptr);
  EXPECT_FLOAT_EQ(Page->Width(), 200);
  EXPECT_EQ(Document.Pages(0), Page);

  TPdfSurface Surface(300, 200);
  // Drawing reopens the page, which now picks up the engine's rotation: turned 90°, with width and
  // height swapped to 300 x 200.
  Page->Draw(Surface, 0, 0, 300, 200, prNormal, {});
  EXPECT_TRUE(Page->IsLoaded());
  EXPECT_TRUE(Document.IsPageLoaded(0));
  EXPECT_EQ(Page->Rotation(), pr90Clockwise);
  EXPECT_FLOAT_EQ(Page->Width(), 300);
  EXPECT_FLOAT_EQ(Page->Height(), 200);
}

TEST_F(DocumentPages, EveryOpeningOfAPageRunsTheFormLayersPageOpenSteps) {
  // The engine's form layer reports the page's movie annotation when it is told the page opened.
  std::vector<std::string> Reports;
  SetUnsupportedFeatureHook([&](int Code, const std::string& Name) {
    Reports.push_back(std::to_string(Code) + " " + Name);
  });
  TPdfDocument Document;
  Document.LoadFromFile(TestData("movie.pdf"));
  ASSERT_NE(Document.FormHandle(), nullptr);
  EXPECT_TRUE(Reports.empty());
  TPdfPage* Page = Document.Pages(0);
  EXPECT_EQ(Reports, std::vector<std::string>{"12 Movie"});
  EXPECT_TRUE(Document.UnsupportedFeatures());
  Page->Close();
  // Asking for the handle alone also reopens the page, and that runs the form layer's page-open
  // step a second time.
  Page->Handle();
  EXPECT_EQ(Reports, (std::vector<std::string>{"12 Movie", "12 Movie"}));
  // Clears the hook so the lambda, which holds a reference to the local Reports, is not called
  // after the test ends.
  SetUnsupportedFeatureHook(nullptr);
}

// Loading another file drops the old page slots, so none of the new ones start loaded. Close
// leaves zero pages.
TEST_F(DocumentPages, CloseFreesThePagesAndReloadingStartsEmpty) {
  TPdfDocument Document;
  Document.LoadFromFile(TestData("three-pages.pdf"));
  Document.Pages(0);
  Document.Pages(2);
  Document.LoadFromFile(TestData("one-page.pdf"));
  EXPECT_EQ(Document.PageCount(), 1);
  EXPECT_FALSE(Document.IsPageLoaded(0));
  Document.Close();
  EXPECT_EQ(Document.PageCount(), 0);
}

} // namespace
