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
  const std::vector<std::string> expected = {"Mine", "G100", "G125", "G140", "S1",  "S3A", "S8",
                                             "S50",  "T2_1", "Assoc", "H1",  "T7B"};
  EXPECT_EQ(sequence, expected);

  std::vector<std::string> twice;
  loader->intializeDisplaySequence(twice);
  loader->intializeDisplaySequence(twice);
  ASSERT_EQ(twice.size(), 22u);
  EXPECT_EQ(twice[11], "G100");
  EXPECT_EQ(twice[21], "T7B");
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
      {"110", "SCH33"},
      {"161", "S342"},       // a page the library lacks, listed all the same
      {"208", "S504"},
      {"224", "S510"},
      {"244", "S552"},
      {"265", "S566_4"},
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
