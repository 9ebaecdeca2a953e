// Tests of the package data loader: how the engine finds it, the display and
// print sequences, and the page number table.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "package_fixture.h"

namespace forms {
namespace {

using testing::professionalLoader;

TEST(PackageLoaderRegistration, OffersMakeInstanceAndNoStepsData) {
  morvane::ClassRegistry registry;
  registerSabrenixClasses(registry);
  const morvane::ClassEntry* loaderClass = registry.find("PackageDataLoaderImplEOLT2T22025");
  ASSERT_NE(loaderClass, nullptr);
  EXPECT_NE(loaderClass->operation<morvane::PackageDataLoaderFactory>("makeInstance"), nullptr);
  EXPECT_EQ(loaderClass->operation<morvane::PackageDataLoaderFactory>("stepsData"), nullptr);
  EXPECT_NE(morvane::makePackageDataLoader(registry), nullptr);
}

// --- Display and print sequences

TEST(DisplaySequence, AppendsTheElevenIdsBehindWhatTheListHolds) {
  const auto loader = professionalLoader();
  std::vector<std::string> sequence{"Mine"};
  loader->intializeDisplaySequence(sequence);
  ASSERT_EQ(sequence.size(), 12u);
  EXPECT_EQ(sequence[0], "Mine");
  EXPECT_EQ(std::set<std::string>(sequence.begin(), sequence.end()).size(), 12u) << "an id stands twice";
  // The balance sheet, the income statement and their notes come first.
  EXPECT_EQ(std::vector<std::string>(sequence.begin() + 1, sequence.begin() + 4),
            (std::vector<std::string>{"G100", "G125", "G140"}));
  EXPECT_EQ(sequence[8], "T2_1");
  EXPECT_EQ(sequence[11], "T7B");

  std::vector<std::string> twice;
  loader->intializeDisplaySequence(twice);
  loader->intializeDisplaySequence(twice);
  ASSERT_EQ(twice.size(), 22u);
  EXPECT_TRUE(std::equal(twice.begin(), twice.begin() + 11, twice.begin() + 11));
  EXPECT_EQ(twice[11], "G100");
  EXPECT_EQ(twice[21], "T7B");
}

TEST(DisplaySequence, NamesCatalogueFormsButAssoc) {
  const auto loader = professionalLoader();
  const testing::CatalogueIds catalogue = testing::catalogueIds(*loader);
  std::vector<std::string> sequence;
  loader->intializeDisplaySequence(sequence);
  for (const std::string& id : sequence) {
    SCOPED_TRACE(id);
    EXPECT_EQ(catalogue.forms.contains(id), id != "Assoc");
  }
  EXPECT_FALSE(catalogue.pages.contains("Assoc"));
}

TEST(PrintSequence, HoldsTheTwoHundredFiftyOneIdsInPrintingOrder) {
  const auto loader = professionalLoader();
  std::vector<std::string> sequence;
  loader->intializePrintSequence(sequence);
  ASSERT_EQ(sequence.size(), 251u);
  EXPECT_EQ(std::set<std::string>(sequence.begin(), sequence.end()).size(), 251u) << "an id stands twice";

  struct Row {
    int position;  // from 1
    const char* id;
  };
  // clang-format off
  const Row rows[] = {
      {1,   "Letter_Client"},
      {4,   "Invoice"},
      {20,  "T2_1"},
      {28,  "S3B"},
      {100, "T1135_Part7"},
      {152, "S322"},
      {153, "S461"},
      {154, "S481"},
      {155, "S307_After"},
      {196, "S552"},
      {240, "Email"},
      {245, "G100"},
      {248, "G125"},
      {251, "G140"},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    EXPECT_EQ(sequence[row.position - 1], row.id);
  }

  loader->intializePrintSequence(sequence);
  ASSERT_EQ(sequence.size(), 502u);
  EXPECT_EQ(sequence[251], "Letter_Client");
}

// Most print ids are catalogue forms; some are further pages of a form, one
// is a page class that no catalogue holds, the rest name nothing.
TEST(PrintSequence, IdsStandForFormsPagesOrNothingInTheCountsGiven) {
  const auto loader = professionalLoader();
  const testing::CatalogueIds catalogue = testing::catalogueIds(*loader);
  morvane::ClassRegistry registry;
  registerSabrenixClasses(registry);
  std::vector<std::string> sequence;
  loader->intializePrintSequence(sequence);
  std::size_t forms = 0;
  std::set<std::string> furtherPages;
  std::set<std::string> pageClasses;
  std::set<std::string> nothing;
  for (const std::string& id : sequence) {
    if (catalogue.forms.contains(id)) {
      ++forms;
    } else if (catalogue.pages.contains(id)) {
      furtherPages.insert(id);
    } else if (registry.pageBuilder(id) != nullptr) {
      pageClasses.insert(id);
    } else {
      nothing.insert(id);
    }
  }
  EXPECT_EQ(forms, 206u);
  EXPECT_EQ(furtherPages.size(), 16u);
  EXPECT_TRUE(furtherPages.contains("S3B"));
  EXPECT_TRUE(furtherPages.contains("G2178"));
  EXPECT_EQ(pageClasses, std::set<std::string>{"Email"});
  EXPECT_EQ(nothing.size(), 28u);
  EXPECT_TRUE(nothing.contains("SCH6A"));
  EXPECT_TRUE(nothing.contains("AT4_2"));

  const std::set<std::string> printed(sequence.begin(), sequence.end());
  std::set<std::string> neverPrinted;
  for (const std::string& formId : catalogue.forms) {
    if (!printed.contains(formId)) neverPrinted.insert(formId);
  }
  EXPECT_EQ(neverPrinted.size(), 40u);
  for (const char* formId : {"H1", "E2_1", "Sched", "T5", "CustomLetter1", "T661_513WS"}) {
    EXPECT_TRUE(neverPrinted.contains(formId)) << formId;
  }
}

// --- Page number table

TEST(PageNumbers, GiveAPageIdOrPageNoneForEveryNumberFromOneTo599) {
  const auto loader = professionalLoader();
  morvane::PageNumberTable pages;
  loader->intializeMacPages(pages);
  ASSERT_EQ(pages.size(), 599u);

  struct Row {
    const char* key;
    const char* pageId;  // nullptr: no entry
  };
  // clang-format off
  const Row rows[] = {
      {"1",   "T2_1"},
      {"2",   "T2_2"},       // a page of the form T2_1, not a form id
      {"29",  "S5_7"},
      {"96",  "T661"},
      {"110", "SCH33"},
      {"141", "S101S"},
      {"161", "S342"},       // a page the library lacks, listed all the same
      {"176", "S381_2"},
      {"178", "S383_2"},
      {"208", "S504"},
      {"224", "S510"},
      {"242", "S550_2"},
      {"244", "S552"},
      {"265", "S566_4"},
      {"269", "S568_2"},
      {"290", "S20"},
      {"404", "BCR_3"},
      {"109", "PAGE_NONE"},
      {"405", "PAGE_NONE"},
      {"599", "PAGE_NONE"},
      {"0",   nullptr},
      {"600", nullptr},
      {"01",  nullptr},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.key);
    const auto it = pages.find(row.key);
    if (row.pageId == nullptr) {
      EXPECT_EQ(it, pages.end());
    } else {
      ASSERT_NE(it, pages.end());
      EXPECT_EQ(it->second, row.pageId);
    }
  }
}

TEST(PageNumbers, NamePagesExactlyOutsideTheRangesOfPageNone) {
  struct Range {
    int first;
    int last;
  };
  // clang-format off
  const Range kNoPage[] = {
      {109, 109}, {113, 113}, {115, 116}, {120, 120}, {137, 137}, {151, 156}, {171, 174}, {179, 183},
      {187, 191}, {195, 195}, {218, 219}, {247, 256}, {272, 289}, {294, 299}, {304, 304}, {308, 309},
      {316, 316}, {320, 329}, {333, 335}, {339, 339}, {344, 344}, {346, 350}, {352, 354}, {356, 357},
      {362, 398}, {400, 400}, {403, 403}, {405, 599},
  };
  // clang-format on
  const auto isNoPage = [&](int number) {
    return std::any_of(std::begin(kNoPage), std::end(kNoPage),
                       [&](const Range& r) { return r.first <= number && number <= r.last; });
  };
  const auto loader = professionalLoader();
  morvane::PageNumberTable pages;
  loader->intializeMacPages(pages);
  std::set<std::string> pageIds;
  int named = 0;
  for (int number = 1; number <= 599; ++number) {
    SCOPED_TRACE(number);
    const std::string& pageId = pages[std::to_string(number)];
    EXPECT_EQ(pageId == "PAGE_NONE", isNoPage(number));
    if (pageId != "PAGE_NONE") {
      ++named;
      EXPECT_TRUE(pageIds.insert(pageId).second) << pageId << " stands under two numbers";
    }
  }
  EXPECT_EQ(named, 273);
}

TEST(PageNumbers, NameCatalogueFormsTheirFurtherPagesOrPagesTheLibraryLacks) {
  const auto loader = professionalLoader();
  const testing::CatalogueIds catalogue = testing::catalogueIds(*loader);
  morvane::PageNumberTable pages;
  loader->intializeMacPages(pages);
  std::size_t forms = 0;
  std::size_t furtherPages = 0;
  std::set<std::string> lacking;
  for (const auto& [number, pageId] : pages) {
    if (pageId == "PAGE_NONE") continue;
    if (catalogue.forms.contains(pageId)) {
      ++forms;
    } else if (catalogue.pages.contains(pageId)) {
      ++furtherPages;
    } else {
      lacking.insert(pageId);
    }
  }
  EXPECT_EQ(forms, 105u);
  EXPECT_EQ(furtherPages, 98u);
  EXPECT_EQ(lacking.size(), 70u);
  for (const char* pageId : {"S342", "S383_2", "S504", "Assoc", "System"}) {
    EXPECT_TRUE(lacking.contains(pageId)) << pageId;
  }
}

TEST(PageNumbers, ASecondCallSetsTheSameKeysAndKeepsOthers) {
  const auto loader = professionalLoader();
  morvane::PageNumberTable pages{{"1", "Changed"}, {"Extra", "Kept"}};
  loader->intializeMacPages(pages);
  loader->intializeMacPages(pages);
  EXPECT_EQ(pages.size(), 600u);
  EXPECT_EQ(pages["1"], "T2_1");
  EXPECT_EQ(pages["Extra"], "Kept");
}

}  // namespace
}  // namespace forms
