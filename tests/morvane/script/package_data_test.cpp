// Tests of the engine's package data of a return, over a tiny loader: how
// the loader is found, catalogue and page lookups, page numbers, rate
// lookups, required forms, and the display and print orders of forms.
#include "morvane/script/package_data.h"

#include <gtest/gtest.h>

#include "morvane/script/genhelper.h"

namespace morvane {
namespace {

std::shared_ptr<FormCatalogueEntry> form(std::string name, std::vector<std::string> pages, bool required) {
  return GenHelper::initFormCatalogue(
      FormCatalogueEntry{.isRequired = required, .name = std::move(name), .pages = std::move(pages)});
}

// One jurisdiction, "Here": "P2" is a form of its own and a page of "P".
class TinyLoader : public PackageDataLoader {
 public:
  void intializePrintSequence(std::vector<std::string>& sequence) const override {
    sequence.insert(sequence.end(), {"Letter", "Q", "Q_2", "P"});
  }
  void intializeMacPages(PageNumberTable& pages) const override {
    pages.insert_or_assign("1", "P");
    pages.insert_or_assign("2", "Q_2");
    pages.insert_or_assign("3", "PAGE_NONE");
  }
  void loadConstantCollection(ConstantCollection&) const override {}
  Decimal lookUp(const Decimal& key, double tableId) const override { return key + Decimal(tableId); }
  std::shared_ptr<ProvincialCatalogue> provincialPackageData(std::string_view jurisdiction) const override {
    if (jurisdiction != "Here") return nullptr;
    return GenHelper::initProvincialCatalogue({{"P", form("P", {"P", "P2"}, true)},
                                               {"P2", form("P2", {"P2x"}, false)},
                                               {"Q", form("Q", {"Q", "Q_2"}, true)}});
  }
  void intializeDisplaySequence(std::vector<std::string>& sequence) const override {
    sequence.insert(sequence.end(), {"Q", "P"});
  }
};

std::unique_ptr<PackageDataLoader> makeTinyLoader() { return std::make_unique<TinyLoader>(); }
int notAFactory() { return 0; }

TEST(PackageDataLoaderLookup, MakesTheLoaderOfARegisteredClassOnly) {
  ClassRegistry registry;
  registry.add("TinyT22025").addOperation("makeInstance", &makeTinyLoader);
  registry.add("WrongT22025").addOperation("makeInstance", &notAFactory);
  registry.add("EmptyT22025");
  EXPECT_NE(makePackageDataLoader(registry, "TinyT22025"), nullptr);
  EXPECT_EQ(makePackageDataLoader(registry, "WrongT22025"), nullptr);
  EXPECT_EQ(makePackageDataLoader(registry, "EmptyT22025"), nullptr);
  EXPECT_EQ(makePackageDataLoader(registry, "NoSuchT22025"), nullptr);
  EXPECT_EQ(makePackageDataLoader(registry), nullptr);
}

TEST(CataloguePackageData, FindsFormsByFormIdFirstThenByPageId) {
  const CataloguePackageData package(std::make_shared<TinyLoader>(), "Here");
  struct Row {
    const char* id;
    const char* form;  // nullptr: none
  };
  // clang-format off
  const Row rows[] = {
      {"P",   "P"},
      {"P2",  "P2"},  // a form id, though also a page of P
      {"P2x", "P2"},
      {"Q_2", "Q"},
      {"q",   nullptr},
      {"Z",   nullptr},
      {"",    nullptr},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    const FormCatalogueEntry* entry = package.catalogueEntry(row.id);
    if (row.form == nullptr) {
      EXPECT_EQ(entry, nullptr);
    } else {
      ASSERT_NE(entry, nullptr);
      EXPECT_EQ(entry->name, row.form);
    }
  }
  EXPECT_EQ(package.requiredFormIds(), (std::vector<std::string>{"P", "Q"}));
}

TEST(CataloguePackageData, AnswersPageNumbersAndForwardsRateLookups) {
  const CataloguePackageData package(std::make_shared<TinyLoader>(), "Here");
  struct Row {
    int number;
    const char* pageId;
  };
  // clang-format off
  const Row rows[] = {
      {1,  "P"},
      {2,  "Q_2"},
      {3,  ""},   // PAGE_NONE
      {4,  ""},   // not in the table
      {0,  ""},
      {-1, ""},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.number);
    EXPECT_EQ(package.pageIdForNumber(row.number), row.pageId);
  }
  EXPECT_EQ(package.lookUp(Decimal(10), 8), Decimal(18));
}

TEST(CataloguePackageData, KnowsNoFormForAJurisdictionOfNoCatalogue) {
  const CataloguePackageData package(std::make_shared<TinyLoader>(), "There");
  EXPECT_FALSE(package.hasCatalogue());
  EXPECT_TRUE(package.catalogue().empty());
  EXPECT_EQ(package.catalogueEntry("P"), nullptr);
  EXPECT_TRUE(package.requiredFormIds().empty());
  EXPECT_EQ(package.pageIdForNumber(1), "P");

  const CataloguePackageData withoutLoader(nullptr, "Here");
  EXPECT_EQ(withoutLoader.catalogueEntry("P"), nullptr);
  EXPECT_EQ(withoutLoader.pageIdForNumber(1), "");
  EXPECT_EQ(withoutLoader.lookUp(Decimal(10), 8), Decimal(0));
}

TEST(FormOrders, TabsFollowTheDisplaySequenceAndOthersKeepTheirOrderBehind) {
  const std::vector<std::string> display = {"G100", "S1", "T2_1"};
  struct Row {
    const char* name;
    std::vector<std::string> tabs;
    std::vector<std::string> expected;
  };
  // clang-format off
  const Row rows[] = {
      {"listed forms first, in list order", {"X", "T2_1", "Y", "G100"}, {"G100", "T2_1", "X", "Y"}},
      {"unlisted forms keep their order",  {"Z", "A", "M"},            {"Z", "A", "M"}},
      {"already in order",                 {"G100", "S1", "Q"},        {"G100", "S1", "Q"}},
      {"no tabs",                          {},                         {}},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(sortByDisplaySequence(row.tabs, display), row.expected);
  }
}

TEST(FormOrders, PrintingWalksTheSequenceAndLeavesOutFormsItLacks) {
  const CataloguePackageData package(std::make_shared<TinyLoader>(), "Here");
  EXPECT_EQ(printOrder({"P", "Unlisted", "Q"}, package.printSequence()), (std::vector<std::string>{"Q", "P"}));
  EXPECT_EQ(printOrder({"Unlisted"}, package.printSequence()), std::vector<std::string>{});
}

}  // namespace
}  // namespace morvane
