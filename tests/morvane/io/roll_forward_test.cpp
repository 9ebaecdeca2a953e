// Roll-forward manager: a small prior-year file and a small map, written by
// the test, make this year's return; what the map names and the return does
// not hold is reported.
#include "morvane/io/roll_forward_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "io_test_support.h"
#include "test_return.h"

namespace morvane {
namespace {

using testing::field;
using testing::TempFolder;
using testing::TestReturn;
using testing::textFormat;
using ::testing::UnorderedElementsAreArray;
using Kind = LoadIssue::Kind;

Decimal amount(std::string_view text) { return Decimal::parse(text).value(); }

// --- This year's pages

Page* buildS13(Document& doc) {
  Page* page = GenHelper::initPageDocument(doc, {.Name = "S13"});
  for (const char* name : {"RBalance1", "Opening", "Prior_RBalance1", "Open", "Versioned", "Cleared", "Scripted",
                           "FromGone", "NoEntry"}) {
    field(page, doc, name);
  }
  return page;
}

Page* buildAW(Document& doc) {
  Page* page = GenHelper::initPageDocument(doc, {.Name = "AW"});
  field(page, doc, "TaxStart");
  field(page, doc, "Relationship", nullptr, textFormat());
  return page;
}

Page* buildSum(Document& doc) {
  Page* page = GenHelper::initPageDocument(doc, {.Name = "Sum"});
  field(page, doc, "Sum_2");
  return page;
}

// --- Roll-forward scripts of the map

// The day after the prior year's end of the same copy.
void AW_TaxStart_All_Script(ExecutionContext& ctx) {
  ctx.Assign("RollFwdMapper", "TaxStart", ctx.CurrentMultiple(), ctx.DayMath(ctx.GetValue("AW", "TaxEnd"), 1));
}

// Copy m takes row m of last year's schedule 9, two rows to a copy there.
void AW_Relationship_All_Script(ExecutionContext& ctx) {
  const int m = ctx.CurrentMultiple();
  if (m <= 0) {
    ctx.AssignStr("RollFwdMapper", "Relationship", m, "");
    return;
  }
  const int k = (m - 1) / 2;
  const int row = (m - 1) % 2 + 1;
  ctx.AssignStr("RollFwdMapper", "Relationship", m,
                ctx.GetValueStr("S9", Decimal(k), "Related" + std::to_string(row) + "4"));
}

void loadEnvironment(RollForwardEnvironment& environment) {
  for (const char* key : {"CompanyName", "BN", "FYStart"}) environment[key] = Value();
}

void loadMap(RollForwardMap& map, RollForwardFormLists& lists, std::string_view version) {
  lists["S13"] = {"S13.RBalance1", "S13.Opening", "S13.Prior_RBalance1", "S13.Open", "S13.Versioned",
                  "S13.Cleared", "S13.Scripted", "S13.FromGone", "S13.NoEntry", "S13.Missing"};
  lists["AW"] = {"AW.TaxStart", "AW.Relationship"};
  lists["Sum"] = {"Sum.Sum_1"};
  lists["S10"] = {"S10W.Opening"};
  map["S13.RBalance1"] = GenHelper::initPageElement("S13", "RBalance1", "", "");
  map["S13.Opening"] = GenHelper::initPageElement("S13", "Closing", "", "");
  map["S13.Prior_RBalance1"] = GenHelper::initPageElement("S13", "RBalance1", "", "");
  map["S13.Open"] = GenHelper::initPageElement("", "", "", "RBalance1");
  map["S13.Cleared"] = GenHelper::initPageElement("", "", "", "");
  map["S13.Scripted"] = GenHelper::initPageElement(Selector{"S13_Scripted_All_Script:", nullptr});
  map["S13.FromGone"] = GenHelper::initPageElement("Gone", "Line1", "", "");
  map["S13.Missing"] = GenHelper::initPageElement("S13", "Closing", "", "");
  map["AW.TaxStart"] = GenHelper::initPageElement(Selector{"AW_TaxStart_All_Script:", &AW_TaxStart_All_Script});
  map["AW.Relationship"] =
      GenHelper::initPageElement(Selector{"AW_Relationship_All_Script:", &AW_Relationship_All_Script});
  map["Sum.Sum_1"] = GenHelper::initPageElement("S1", "GrossRevenue", "", "");
  map["S10W.Opening"] = GenHelper::initPageElement("S10W", "FedClosing", "", "");
  if (version == "2024_2") {
    const RollForwardSource block = GenHelper::initPageElement("S13", "Closing", "", "");
    map["S13.Versioned"] = block;
    map["S13.Versioned.2024_2"] = block;
  }
  if (version == "2025_1") {
    const RollForwardSource block = GenHelper::initPageElement("", "", "", "Closing");
    map["S13.Versioned"] = block;
    map["S13.Versioned.2025_1"] = block;
  }
}

void registerLoader(ClassRegistry& registry) {
  ClassEntry& loader = registry.add(kRollForwardLoaderClass);
  loader.addOperation(std::string(kLoadEnvironmentVar), &loadEnvironment);
  loader.addOperation(std::string(kLoadTargetPageEleToSourcePageEle), &loadMap);
}

void setUpThisYear(TestReturn& r) {
  r.page("S13", &buildS13);
  r.page("AW", &buildAW);
  r.page("Sum", &buildSum);
  r.package.addForm("S13", {"S13"});
  r.package.addForm("AW", {"AW"}, true);
  r.package.addForm("Sum", {"Sum"});
}

// Last year's return as last year's program stored it.
StoredReturn priorYearReturn() {
  StoredReturn prior{.documentId = "prior"};
  prior.systemValues["CompanyName"] = Value("Prior Ltd");
  prior.systemValues["BN"] = Value("123456789RC0001");
  prior.systemValues["FYStart"] = Value(amount("2024.001"));
  prior.systemValues["NotListed"] = Value("stays behind");
  prior.forms.push_back({.id = "S13",
                         .pages = {{.id = "S13",
                                    .cells = {{"RBalance1", 0, amount("1500.00"), false},
                                              {"Closing", 0, amount("200"), false},
                                              {"Opening", 0, amount("5"), false}}}}});
  prior.forms.push_back({.id = "S9",
                         .multipleCopies = true,
                         .copies = 2,
                         .pages = {{.id = "S9",
                                    .cells = {{"Related14", 0, Value("1"), false},
                                              {"Related24", 0, Value("3"), false},
                                              {"Related14", 1, Value("2"), false}}}}});
  prior.forms.push_back({.id = "AW",
                         .multipleCopies = true,
                         .copies = 4,
                         .shown = true,
                         .pages = {{.id = "AW",
                                    .cells = {{"TaxEnd", 0, amount("2024.366"), false},
                                              {"TaxEnd", 1, amount("2024.181"), false},
                                              {"TaxEnd", 2, amount("2023.365"), false},
                                              {"TaxEnd", 3, amount("2024.059"), false}}}}});
  prior.forms.push_back({.id = "S10W", .pages = {{.id = "S10W", .cells = {{"FedClosing", 0, amount("777"), false}}}}});
  return prior;
}

std::unique_ptr<durneth::LoadedFile> savedFile(const TempFolder& folder, std::string_view version) {
  durneth::FileStructure::save(folder / "prior.t2", version, {priorYearReturn()});
  return durneth::FileStructure::open(folder / "prior.t2", false);
}

bool sameNumber(const Decimal& a, const Decimal& b) { return a == b && !a.isBlank(); }

TEST(RollForward, FillsThisYearsReturnFromLastYearsFileAsTheMapSays) {
  TempFolder folder;
  const std::unique_ptr<durneth::LoadedFile> file = savedFile(folder, "2024_2");
  TestReturn r;
  setUpThisYear(r);
  registerLoader(r.registry);
  r.calc.loadForm("Sum");  // a form the jurisdiction requires

  RollForwardManager manager(*file, false, r.registry, "2025-06-30");
  EXPECT_EQ(RollForwardManager::fileVersion(*file), "2024_2");
  ASSERT_TRUE(manager.startNextReturn());
  EXPECT_EQ(manager.formNames(true), std::vector<std::string>{"AW"});
  const LoadReport report = manager.fillReturn(r.calc);

  // Prior-year, open-return, versioned and empty sources.
  EXPECT_EQ(r.amount("S13", "RBalance1").toString(), "1500.00");
  EXPECT_EQ(r.amount("S13", "Opening").toString(), "200");
  EXPECT_EQ(r.amount("S13", "Prior_RBalance1").toString(), "1500.00");
  EXPECT_EQ(r.amount("S13", "Open").toString(), "1500.00");
  EXPECT_EQ(r.amount("S13", "Versioned").toString(), "200");
  EXPECT_TRUE(r.amount("S13", "Cleared").isBlank());

  // Scripts run once per copy and read the same copy of last year's page.
  ASSERT_EQ(r.doc.findForm("AW")->copyCount(), 4);
  const struct {
    int copy;
    const char* taxStart;
    const char* relationship;
  } copies[] = {
      {0, "2025.001", ""},   // day after 31 December 2024; copy 0 is the filer itself
      {1, "2024.182", "1"},  // schedule 9 copy 0, row 1
      {2, "2024.001", "3"},  // copy 0, row 2
      {3, "2024.060", "2"},  // copy 1, row 1
  };
  for (const auto& row : copies) {
    SCOPED_TRACE("copy " + std::to_string(row.copy));
    EXPECT_TRUE(sameNumber(r.amount("AW", "TaxStart", row.copy), amount(row.taxStart)))
        << r.amount("AW", "TaxStart", row.copy).toString();
    EXPECT_EQ(r.text("AW", "Relationship", row.copy), row.relationship);
  }

  // The listed system values travel, the return is marked as rolled forward.
  EXPECT_EQ(r.doc.systemValue("CompanyName").asText(), "Prior Ltd");
  EXPECT_EQ(r.doc.systemValue("BN").asText(), "123456789RC0001");
  EXPECT_TRUE(r.doc.systemValue("NotListed").isBlank());
  EXPECT_EQ(r.doc.systemValue(kRollForwardFlag).asDecimal().toString(), "1");
  EXPECT_EQ(r.doc.systemValue(kRollForwardDate).asText(), "2025-06-30");

  EXPECT_THAT(report.skipped, UnorderedElementsAreArray(std::vector<LoadIssue>{
                                  {Kind::FormUnknown, "S9", "", -1},  // no schedule 9 this year
                                  {Kind::FormUnknown, "S10W", "", -1},
                                  {Kind::ScriptMissing, "S13", "Scripted", -1},
                                  {Kind::SourcePageAbsent, "Gone", "FromGone", -1},
                                  {Kind::NoSource, "S13", "NoEntry", -1},
                                  {Kind::ElementUnknown, "S13", "Missing", -1},
                                  {Kind::ElementUnknown, "Sum", "Sum_1", -1},
                                  {Kind::TargetPageAbsent, "S10W", "Opening", -1},
                              }));
  EXPECT_FALSE(manager.startNextReturn());
}

TEST(RollForward, OpeningAnEarlierReleaseKeepsStoredValuesAndAppliesOnlyItsVersion) {
  TempFolder folder;
  const std::unique_ptr<durneth::LoadedFile> file = savedFile(folder, "2025_1");
  TestReturn r;
  setUpThisYear(r);
  registerLoader(r.registry);

  RollForwardManager manager(*file, true, r.registry);
  ASSERT_TRUE(manager.startNextReturn());
  const std::map<std::string, Value, std::less<>> environment = manager.environmentValues();
  EXPECT_EQ(environment.at("NotListed").asText(), "stays behind");
  EXPECT_FALSE(environment.contains(std::string(kRollForwardFlag)));
  manager.fillReturn(r.calc);

  EXPECT_EQ(r.amount("S13", "Opening").toString(), "5");  // stored, not last year's closing
  EXPECT_TRUE(r.amount("S13", "Prior_RBalance1").isBlank());
  EXPECT_EQ(r.amount("S13", "Versioned").toString(), "200");  // the "2025_1" entry
  EXPECT_EQ(r.doc.findForm("AW")->copyCount(), 4);
}

TEST(RollForward, WithoutTheLoaderClassEveryFormIsReportedAndTheValuesStillTravel) {
  TempFolder folder;
  const std::unique_ptr<durneth::LoadedFile> file = savedFile(folder, "2024_2");
  TestReturn r;
  setUpThisYear(r);

  RollForwardManager manager(*file, false, r.registry, "2025-01-02");
  EXPECT_FALSE(manager.hasMap());
  ASSERT_TRUE(manager.startNextReturn());
  const LoadReport report = manager.fillReturn(r.calc);

  EXPECT_TRUE(r.amount("S13", "RBalance1").isBlank());
  EXPECT_EQ(r.doc.systemValue(kRollForwardDate).asText(), "2025-01-02");
  EXPECT_THAT(report.skipped, UnorderedElementsAreArray(std::vector<LoadIssue>{
                                  {Kind::FormUnknown, "S9", "", -1},
                                  {Kind::FormUnknown, "S10W", "", -1},
                                  {Kind::NoMap, "S13", "", -1},
                                  {Kind::NoMap, "AW", "", -1},
                              }));
}

}  // namespace
}  // namespace morvane
