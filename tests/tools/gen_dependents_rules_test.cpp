// Tests of the rule of contents on a small library of pages: the rows, the
// designated first row of a table, and the faults that stop a build at their
// file and line.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "dependents_model.h"
#include "tables_source.h"

namespace gen_dependents {
namespace {

// Pages in miniature, each shaped after a case the tables must get right.
constexpr const char* kIdentification = R"cpp(
Page* IDT22025::ID_Func(Document& doc) {
  PageBuilder g(doc, {.Name = "ID"});
  g.field({.name = "ClientEmail"});
  g.field({.name = "Line950"});
  g.field({.name = "Line951"});
  g.field({.name = "Line957"});
  g.field({.name = "Line958"});
  g.hidden({.name = "Certifier", .script = &ID_Certifier_Script});
  g.field({.name = "ControlChangeDateAndTime"});
  g.hidden({.name = "ControlChange", .script = &ID_ControlChange_Script});
  return g.page();
}
// The officer's full name.
void IDT22025::ID_Certifier_Script(ExecutionContext& ctx) {
  ctx.AssignStr("ID", "Certifier", ctx.CurrentMultiple(),
                ctx.Concatenate({ctx.GetValueStr("ID", "Line951"), " ", ctx.GetValueStr("ID", "Line950")}));
}
void IDT22025::ID_ControlChange_Script(ExecutionContext& ctx) {
  ctx.AssignBool("ID", "ControlChange", 0, ctx.gt(ctx.GetValue("ID", "ControlChangeDateAndTime"), 0.0));
}
)cpp";

constexpr const char* kReaders = R"cpp(
namespace {
// Whether the contact person is the signing officer.
bool isOfficerContact(ExecutionContext& ctx) { return ctx.GetValueBool("ID", "Line957"); }
}  // namespace

Page* AT1_1T22025::AT1_1_Func(Document& doc) {
  PageBuilder g(doc, {.Name = "AT1_1"});
  g.field({.name = "Line025A", .script = &AT1_1_Line025A_Script});
  return g.page();
}
void AT1_1T22025::AT1_1_Line025A_Script(ExecutionContext& ctx) {
  const std::string name = ctx.GetValueStr("ID", isOfficerContact(ctx) ? "Certifier" : "Line958");
  ctx.AssignStr("AT1_1", "Line025A", 0, name);
}

Page* AT1_2T22025::AT1_2_Func(Document& doc) {
  PageBuilder g(doc, {.Name = "AT1_2"});
  g.field({.name = "AT1_105", .script = &AT1_2_AT1_105_Script});
  return g.page();
}
void AT1_2T22025::AT1_2_AT1_105_Script(ExecutionContext& ctx) {
  ctx.AssignStr("AT1_2", "AT1_105", 0, ctx.GetValueStr("ID", "ClientEmail"));
}

Page* T1044T22025::T1044_Func(Document& doc) {
  PageBuilder g(doc, {.Name = "T1044"});
  g.field({.name = "T1044_2", .script = &T1044_T1044_2_Script});
  g.field({.name = "sanCalc74", .script = &T1044_sanCalc74_Script, .jump = "ID.Line950"});
  return g.page();
}
void T1044T22025::T1044_T1044_2_Script(ExecutionContext& ctx) {
  ctx.Assign("T1044", "T1044_2", 0, ctx.GetPrevious("T1044", "T1044_2"));
}
void T1044T22025::T1044_sanCalc74_Script(ExecutionContext& ctx) {
  const std::string name = ctx.If(isOfficerContact(ctx), ctx.GetValueStr("ID", "Line951"),
                                  ctx.GetValueStr("ID", "Line958"));
  ctx.AssignStr("T1044", "sanCalc74", 0, name);
}

Page* T2_1T22025::T2_1_Func(Document& doc) {
  PageBuilder g(doc, {.Name = "T2_1"});
  g.field({.name = "sanCalc50", .jump = "ID.ControlChangeDateAndTime"});
  return g.page();
}

Page* Diags4T22025::Diags4_Func(Document& doc) {
  PageBuilder g(doc, {.Name = "Diags4"});
  g.hidden({.name = "Diags4_12", .script = &Diags4_Diags4_12_Script});
  return g.page();
}
void Diags4T22025::Diags4_Diags4_12_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_12", 0, ctx.GetValueBool("ID", "ControlChange"));
}
)cpp";

constexpr const char* kSchedules = R"cpp(
Page* S1T22025::S1_Func(Document& doc) {
  PageBuilder g(doc, {.Name = "S1"});
  g.field({.name = "NetEarnings"});
  g.hidden({.name = "S1_2"});
  g.hidden({.name = "S1_4", .script = &S1_S1_4_Script});
  g.hidden({.name = "NetIncome", .script = &S1_NetIncome_Script});
  return g.page();
}
void S1T22025::S1_S1_4_Script(ExecutionContext& ctx) { ctx.Assign("S1", "S1_4", 0, ctx.GetValue("S1", "S1_2")); }
void S1T22025::S1_NetIncome_Script(ExecutionContext& ctx) {
  ctx.Assign("S1", "NetIncome", 0, ctx.GetValue("S1", "NetEarnings"));
}

Page* S1_2T22025::S1_2_Func(Document& doc) {
  PageBuilder g(doc, {.Name = "S1_2"});
  g.band({.name = "seeFlexDoNotPrintLine27", .script = &S1_2_seeFlexDoNotPrintLine27_Script});
  return g.page();
}
void S1_2T22025::S1_2_seeFlexDoNotPrintLine27_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S1_2", "seeFlexDoNotPrintLine27", 0, ctx.notEquals(ctx.GetValue("G8299", "G8299_8242_CEWS"), 0.0));
}

Page* G8299T22025::G8299_Func(Document& doc) {
  PageBuilder g(doc, {.Name = "G8299"});
  g.field({.name = "G8299_8242_CEWS"});
  return g.page();
}

Page* S12T22025::S12_Func(Document& doc) {
  PageBuilder g(doc, {.Name = "S12"});
  g.hidden({.name = "S12_40", .script = &S12_S12_40_Script});
  g.hidden({.name = "S12_41", .script = &S12_S12_41_Script});
  g.field({.name = "S12_50", .jump = "S1.NetEarnings, S1.S1_2"});
  return g.page();
}
// Switches Schedule 1 on by its page number; Schedule 7 by its name.
void S12T22025::S12_S12_40_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S12", "S12_40", 0, ctx.IncludePage(ctx.GetValueBool("S12", "S12_41"), Decimal(10)));
  ctx.IncludePage(true, "S7");
}
void S12T22025::S12_S12_41_Script(ExecutionContext& ctx) { ctx.AssignBool("S12", "S12_41", 0, ctx.IfForm("S3A")); }

Page* S3AT22025::S3A_Func(Document& doc) {
  PageBuilder g(doc, {.Name = "S3A"});
  g.function({.name = "CDS3FuncForeignDivRcvd", .script = &S3A_CDS3FuncForeignDivRcvd_Script});
  return g.page();
}
void S3AT22025::S3A_CDS3FuncForeignDivRcvd_Script(ExecutionContext& ctx) {
  ctx.Assign("S3A", "CDS3FuncForeignDivRcvd", 0, ctx.Argument(0));
}

Page* S3BT22025::S3B_Func(Document& doc) {
  PageBuilder g(doc, {.Name = "S3B"});
  g.hidden({.name = "S3B_1", .script = &S3B_S3B_1_Script});
  return g.page();
}
void S3BT22025::S3B_S3B_1_Script(ExecutionContext& ctx) {
  const bool hasS3A = ctx.IfForm("S3A");
  ctx.Assign("S3B", "S3B_1", 0, ctx.GetFunctionValueDouble("S3A", "CDS3FuncForeignDivRcvd", {hasS3A}));
}

Page* S6W2T22025::S6W2_Func(Document& doc) {
  PageBuilder g(doc, {.Name = "S6W2"});
  g.field({.name = "RealDate1a"});
  g.field({.name = "S6W2_9"});
  g.field({.name = "DepreciableRE1"});
  g.function({.name = "FuncREDep", .script = &S6W2_FuncREDep_Script});
  return g.page();
}
// The depreciable part of a property named by the caller's texts.
void S6W2T22025::S6W2_FuncREDep_Script(ExecutionContext& ctx) {
  const Decimal date = ctx.GetValue("S6W2", ctx.ArgumentStr(0));
  const Decimal amount = ctx.GetValue("S6W2", ctx.Concatenate({"DepreciableRE", ctx.ArgumentStr(1)}));
  const Decimal limit = ctx.GetValue("S6W2", ctx.ArgumentStr(2));
  ctx.Assign("S6W2", "FuncREDep", 0, date + amount + limit);
}

Page* S6T22025::S6_Func(Document& doc) {
  PageBuilder g(doc, {.Name = "S6"});
  g.field({.name = "RealDate1", .script = &S6_RealDate1_Script});
  return g.page();
}
void S6T22025::S6_RealDate1_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S6", "RealDate1", 0, ctx.GetFunctionValueString("S6W2", "FuncREDep", "RealDate1a", "1", "S6W2_9"));
}

Page* G1599T22025::G1599_Func(Document& doc) {
  PageBuilder g(doc, {.Name = "G1599"});
  g.field({.name = "G1599_1000"});
  g.field({.name = "G1599_1001"});
  return g.page();
}

Page* G100T22025::G100_Func(Document& doc) {
  PageBuilder g(doc, {.Name = "G100"});
  g.hidden({.name = "G100_Total", .script = &G100_G100_Total_Script});
  return g.page();
}
void G100T22025::G100_G100_Total_Script(ExecutionContext& ctx) {
  ctx.Assign("G100", "G100_Total", 0, ctx.GetSchValue("G1599", 0));
}

// A page class without a builder: not a page of the library yet.
void S7T22025::S7_Line1_Script(ExecutionContext& ctx) { ctx.Assign("S7", "Line1", 0, ctx.GetValue("S1", "S1_2")); }
)cpp";

// S1 is switched on by its number under a name no element bears; the page
// function is the first source field of S3A.
constexpr const char* kPageClasses = R"cpp(
struct S1T22025 {
  static Page* S1_Func(Document& doc);
  static constexpr std::string_view designatedSourceField = "seeFlexMesh103";
};
struct S3AT22025 {
  static Page* S3A_Func(Document& doc);
  static constexpr std::string_view designatedSourceField{"CDS3FuncForeignDivRcvd"};
};
)cpp";

constexpr const char* kKept = R"(# hand-kept entries of the fixture
row S1 seeFlexMesh103: S342 S342_32
  because S342 is a page of the page list that the library does not build.
row S1 NetEarnings: S400 S400_13
  because S400 is a page of the page list that the library does not build.
list G1599: G1599 G1599_1000 G1599_1001
  because the GIFI schedule lists are not yet read from their table.
)";

constexpr const char* kPageNumbers = R"cpp(
constexpr NumberedPage kNumberedPages[] = {
    {10,  "S1"},
    {37,  "S7"},
};
)cpp";

GeneratorResult generateFixture() {
  GeneratorInputs inputs;
  inputs.sources = {{"id.cpp", kIdentification},
                    {"readers.cpp", kReaders},
                    {"schedules.cpp", kSchedules},
                    {"pages.h", kPageClasses}};
  inputs.kept = {{"kept.txt", kKept}};
  inputs.pageNumbers = SourceFile{"page_numbers.cpp", kPageNumbers};
  return generateTables(inputs);
}

const DependentsTableText* tableOf(const GeneratorResult& result, std::string_view page) {
  for (const DependentsTableText& table : result.tables) {
    if (table.page == page) return &table;
  }
  return nullptr;
}

// A row in the notation "Page field field; Page field", pages and fields in
// alphabetical order (the order inside a row carries no meaning); "" when
// there is none.
std::string rowOf(const GeneratorResult& result, std::string_view page, std::string_view key) {
  const DependentsTableText* table = tableOf(result, page);
  if (table == nullptr) return "";
  for (const DependentsRow& row : table->rows) {
    if (row.key != key) continue;
    std::map<std::string, std::set<std::string>> groups;
    for (const DependentsGroup& group : row.groups) groups[group.page].insert(group.names.begin(), group.names.end());
    std::string text;
    for (const auto& [groupPage, names] : groups) {
      text += (text.empty() ? "" : "; ") + groupPage;
      for (const std::string& name : names) text += " " + name;
    }
    return text;
  }
  return "";
}

// The keys of a table: the first apart, the others as a set.
struct TableKeys {
  std::string first;
  std::set<std::string> others;
};
TableKeys keysOf(const DependentsTableText& table) {
  TableKeys keys;
  for (const DependentsRow& row : table.rows) {
    if (keys.first.empty()) {
      keys.first = row.key;
    } else {
      keys.others.insert(row.key);
    }
  }
  return keys;
}

TEST(GenDependentsRules, RowsFollowTheRuleOfContents) {
  const GeneratorResult result = generateFixture();
  ASSERT_EQ(result.problems, std::vector<Problem>{});
  struct Case {
    const char* name;
    const char* page;
    const char* key;
    const char* expected;
  };
  const Case cases[] = {
      {"a value read", "ID", "ClientEmail", "AT1_2 AT1_105"},
      {"reads through a shared predicate count for each script that uses it", "ID", "Line957",
       "AT1_1 Line025A; T1044 sanCalc74"},
      {"both names a condition picks between are read", "ID", "Certifier", "AT1_1 Line025A"},
      {"both branches of the context's choice are read", "ID", "Line958", "AT1_1 Line025A; T1044 sanCalc74"},
      {"a jump target alone makes a dependent, a script's read another", "ID", "Line950",
       "ID Certifier; T1044 sanCalc74"},
      {"a field without a script depends through its jump target", "ID", "ControlChangeDateAndTime",
       "ID ControlChange; T2_1 sanCalc50"},
      {"the table is not closed under reading", "ID", "ControlChange", "Diags4 Diags4_12"},
      {"a field named like a page is a field of the page read; one of two jump targets", "S1", "S1_2",
       "S1 S1_4; S12 S12_50"},
      {"a page switched on by its number stands under the designated field", "S1", "seeFlexMesh103",
       "S12 S12_40; S342 S342_32"},
      {"a kept group joins the groups the scripts give", "S1", "NetEarnings",
       "S1 NetIncome; S12 S12_50; S400 S400_13"},
      {"a page test and a page-function call both name the first source field", "S3A", "CDS3FuncForeignDivRcvd",
       "S12 S12_41; S3B S3B_1"},
      {"a do-not-print line stands by its script's name", "G8299", "G8299_8242_CEWS",
       "S1_2 seeFlexDoNotPrintLine27"},
      {"a page function stands where a literal call names its text arguments", "S6W2", "RealDate1a",
       "S6W2 FuncREDep"},
      {"a literal joined to a text argument", "S6W2", "DepreciableRE1", "S6W2 FuncREDep"},
      {"the third text argument", "S6W2", "S6W2_9", "S6W2 FuncREDep"},
      {"the caller of a page function", "S6W2", "FuncREDep", "S6 RealDate1"},
      {"every item of a schedule list read", "G1599", "G1599_1000", "G100 G100_Total"},
      {"whichever item is read", "G1599", "G1599_1001", "G100 G100_Total"},
      {"a field that reads its own previous copy has no row of its own", "T1044", "T1044_2", ""},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(rowOf(result, row.page, row.key), row.expected);
  }
}

TEST(GenDependentsRules, OnlyBuiltPagesWithDependentsHaveATable) {
  const GeneratorResult result = generateFixture();
  std::vector<std::string> pages;
  for (const DependentsTableText& table : result.tables) pages.push_back(table.page);
  // S7 has no builder: its script's read of S1_2 is not a dependent, and the
  // page number 37 that names it switches on no page with a table.
  EXPECT_EQ(pages, (std::vector<std::string>{"G1599", "G8299", "ID", "S1", "S12", "S3A", "S6W2"}));
}

TEST(GenDependentsRules, TheDesignatedSourceFieldLeadsItsTable) {
  const GeneratorResult result = generateFixture();
  const DependentsTableText* s1 = tableOf(result, "S1");
  ASSERT_NE(s1, nullptr);
  EXPECT_EQ(keysOf(*s1).first, "seeFlexMesh103") << "though it is described after the others, and by no builder";
  EXPECT_EQ(keysOf(*s1).others, (std::set<std::string>{"NetEarnings", "S1_2"}));
  const DependentsTableText* s3a = tableOf(result, "S3A");
  ASSERT_NE(s3a, nullptr);
  EXPECT_EQ(keysOf(*s3a).first, "CDS3FuncForeignDivRcvd");
  // A page that declares none has rows in no particular order.
  const DependentsTableText* id = tableOf(result, "ID");
  ASSERT_NE(id, nullptr);
  const TableKeys keys = keysOf(*id);
  std::set<std::string> all = keys.others;
  all.insert(keys.first);
  EXPECT_EQ(all, (std::set<std::string>{"ClientEmail", "Line950", "Line951", "Line957", "Line958", "Certifier",
                                        "ControlChangeDateAndTime", "ControlChange"}));
}

TEST(GenDependentsRules, ListsAreReadPositionally) {
  // Three groups, five dependents: the page id first and after each "".
  const DependentsRow row{"T2Line290Yes",
                          {{"Diags", {"SCCPCNotCdn", "SCCPCNotprivate", "Diags_8"}},
                           {"ID", {"T2Line290No"}},
                           {"T2_4", {"substantive"}}}};
  EXPECT_EQ(listTexts(row), (std::vector<std::string>{"Diags", "SCCPCNotCdn", "SCCPCNotprivate", "Diags_8", "",
                                                      "ID", "T2Line290No", "", "T2_4", "substantive"}));
}

// A library of two pages: P, whose element F has a script with body `body`
// (on line 7 of page.cpp) and whose builder describes `elements` too, and Q,
// with the fields Line1 and Line2 and the page function Fn reading the field
// its first text argument names. `header` is a further source, q.h.
GeneratorResult generateWithScript(const std::string& body, const std::string& kept = "",
                                   const std::string& elements = "", const std::string& header = "") {
  GeneratorInputs inputs;
  inputs.sources = {{"page.cpp", "Page* PT22025::P_Func(Document& doc) {\n"
                                 "  PageBuilder g(doc, {.Name = \"P\"});\n"
                                 "  g.field({.name = \"F\", .script = &P_F_Script}); " +
                                     elements +
                                     "\n"
                                     "  return g.page();\n"
                                     "}\n"
                                     "void PT22025::P_F_Script(ExecutionContext& ctx) {\n" +
                                     body + "\n}\n"},
                    {"q.cpp", "Page* QT22025::Q_Func(Document& doc) {\n"
                              "  g.field({.name = \"Line1\"});\n"
                              "  g.field({.name = \"Line2\"});\n"
                              "  g.function({.name = \"Fn\", .script = &Q_Fn_Script});\n"
                              "  return g.page();\n"
                              "}\n"
                              "void QT22025::Q_Fn_Script(ExecutionContext& ctx) {\n"
                              "  ctx.Assign(\"Q\", \"Fn\", 0, ctx.GetValue(\"Q\", ctx.ArgumentStr(0)));\n"
                              "}\n"}};
  if (!header.empty()) inputs.sources.push_back({"q.h", header});
  if (!kept.empty()) inputs.kept = {{"kept.txt", kept}};
  inputs.pageNumbers = SourceFile{"numbers.cpp", "{10, \"Q\"}"};
  return generateTables(inputs);
}

TEST(GenDependentsRules, WhatTheScanCannotSeeStopsTheBuildAtItsLine) {
  struct Case {
    const char* name;
    std::string body;
    std::string kept;
    std::string header;
    const char* file;
    int line;
    const char* messageStart;
  };
  const Case cases[] = {
      {"a field named at run time", "  ctx.GetValue(\"Q\", name);", "", "", "page.cpp", 7,
       "GetValue of a page or field named at run time (for P.F)"},
      {"a page number not written out", "  ctx.IncludePage(true, number);", "", "", "page.cpp", 7,
       "IncludePage of a page number or name not written as a literal (for P.F)"},
      {"a number of no page", "  ctx.IncludePage(true, Decimal(11));", "", "", "page.cpp", 7,
       "page number 11 names no page of the page-number table"},
      {"a tested page without a designated source field", "  ctx.IfForm(\"Q\");", "", "", "page.cpp", 7,
       "page Q is tested or switched on here but has no designated source field: declare `designatedSourceField`"},
      {"a list without items", "  ctx.GetSchValue(\"G1599\", 0);", "", "", "page.cpp", 7,
       "the GIFI schedule list \"G1599\" has no items"},
      {"a name that is no field name", "  ctx.GetValue(\"U\", \"Line 10\");", "", "", "page.cpp", 7,
       "\"U\" and \"Line 10\" are not a page id and a field name"},
      {"an entry without its reason", "", "row Q K: P F\n", "", "kept.txt", 1,
       "an entry reads \"kind head: body because reason\""},
      {"an entry of an unknown kind, the row order among them", "", "order Q: Line1 because a reason\n", "",
       "kept.txt", 1, "an entry starts with row, reader or list"},
      {"a group without a field", "", "row Q K: P F; S because a reason\n", "", "kept.txt", 1,
       "a group needs a page id and at least one name"},
      {"a designated source field declared twice", "", "",
       "struct QT22025 {\n  static constexpr std::string_view designatedSourceField = \"Line1\";\n};\n"
       "struct QT22025 {\n  static constexpr std::string_view designatedSourceField = \"Line2\";\n};\n",
       "q.h", 5, "page Q declares its designated source field twice (first at q.h:2)"},
      {"a designated source field that is no field name", "", "",
       "struct QT22025 {\n  static constexpr std::string_view designatedSourceField = \"Line 1\";\n};\n", "q.h", 2,
       "\"Line 1\" is not a field name"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const GeneratorResult result = generateWithScript(row.body, row.kept, "", row.header);
    ASSERT_EQ(result.problems.size(), 1u);
    EXPECT_EQ(result.problems[0].file, row.file);
    EXPECT_EQ(result.problems[0].line, row.line);
    EXPECT_EQ(result.problems[0].message.rfind(row.messageStart, 0), 0u) << result.problems[0].message;
  }
}

TEST(GenDependentsRules, AJumpTargetOfAnElementNamedAtRunTimeStopsTheBuild) {
  GeneratorInputs inputs;
  inputs.sources = {{"page.cpp", "Page* PT22025::P_Func(Document& doc) {\n"
                                 "  PageBuilder g(doc, {.Name = \"P\"});\n"
                                 "  for (const Row& row : kRows) g.field({.name = row.name, .jump = row.jump});\n"
                                 "  return g.page();\n"
                                 "}\n"}};
  const GeneratorResult result = generateTables(inputs);
  ASSERT_EQ(result.problems.size(), 1u);
  EXPECT_EQ(result.problems[0].line, 3);
  EXPECT_EQ(result.problems[0].message.rfind("a jump target of an element whose name is not written as a literal", 0),
            0u);
}

TEST(GenDependentsRules, AReaderEntryStandsForNamesBuiltAtRunTime) {
  const GeneratorResult result = generateWithScript(
      "  ctx.GetValue(\"Q\", ctx.Concatenate({\"Line\", ctx.String(year, 0)}));",
      "reader P F: Q Line1 Line2\n  because the line is picked from the year at run time.\n");
  ASSERT_EQ(result.problems, std::vector<Problem>{});
  EXPECT_EQ(rowOf(result, "Q", "Line1"), "P F");
  EXPECT_EQ(rowOf(result, "Q", "Line2"), "P F");
}

TEST(GenDependentsRules, AnInclusionByNameIsNoPageTest) {
  const GeneratorResult result = generateWithScript("  ctx.IncludePage(true, \"Q\");");
  EXPECT_EQ(result.problems, std::vector<Problem>{});
  EXPECT_TRUE(result.tables.empty());
}

// Each case once with a misspelt name, which stops the build at the name,
// and once spelt right, which gives no problem.
TEST(GenDependentsRules, AReadOfAFieldABuiltPageLacksStopsTheBuild) {
  struct Spelt {
    std::string body;
    std::string kept;
    std::string elements;
  };
  struct Case {
    const char* name;
    Spelt wrong;
    Spelt right;
    const char* file;
    int line;
    const char* messageStart;
  };
  const std::string list = "list G1599: Q Line1 Lin2 because the list is kept\n";
  const Case cases[] = {
      {"a value read", {"  ctx.GetValue(\"Q\", \"Line3\");"}, {"  ctx.GetValue(\"Q\", \"Line2\");"}, "page.cpp", 7,
       "GetValue reads Q.Line3, but page Q has no element \"Line3\": write a name its builder describes"},
      {"a read of a copy", {"  ctx.GetValueStr(\"Q\", 2, \"Lin1\");"}, {"  ctx.GetValueStr(\"Q\", 2, \"Line1\");"},
       "page.cpp", 7, "GetValueStr reads Q.Lin1, but page Q has no element"},
      {"a read of the page's own previous value", {"  ctx.GetPreviousBool(\"P\", \"G\");"},
       {"  ctx.GetPreviousBool(\"P\", \"F\");"}, "page.cpp", 7, "GetPreviousBool reads P.G, but page P has no element"},
      {"one of the names a condition picks", {"  ctx.GetValue(\"Q\", c ? \"Line1\" : \"Line4\");"},
       {"  ctx.GetValue(\"Q\", c ? \"Line1\" : \"Line2\");"}, "page.cpp", 7, "GetValue reads Q.Line4"},
      {"the condition field of a sum over copies", {"  ctx.SumAllCondionally(\"Q\", \"Line1\", \"Lin2\", \"=\", 0);"},
       {"  ctx.SumAllCondionally(\"Q\", \"Line1\", \"Line2\", \"=\", 0);"}, "page.cpp", 7,
       "SumAllCondionally reads Q.Lin2"},
      {"a page-function call", {"  ctx.GetFunctionValueDouble(\"Q\", \"Fun\", {});"},
       {"  ctx.GetFunctionValueDouble(\"Q\", \"Fn\", {});"}, "page.cpp", 7, "GetFunctionValueDouble reads Q.Fun"},
      {"a text a page-function call passes for a field name",
       {"  ctx.GetFunctionValueString(\"Q\", \"Fn\", \"Line5\");"},
       {"  ctx.GetFunctionValueString(\"Q\", \"Fn\", \"Line1\");"}, "page.cpp", 7,
       "Q.Line5 is named by a text this call passes to Q.Fn, but page Q has no element"},
      {"a jump target", {"", "", "g.field({.name = \"J\", .jump = \"Q.Line1,Q.Lne2\"});"},
       {"", "", "g.field({.name = \"J\", .jump = \"Q.Line1,Q.Line2\"});"}, "page.cpp", 3,
       "Q.Lne2 is named as a jump target, but page Q has no element"},
      {"what a reader entry says an element reads", {"", "reader P F: Q Line1 Line9 because of a run-time name\n"},
       {"", "reader P F: Q Line1 Line2 because of a run-time name\n"}, "kept.txt", 1,
       "Q.Line9 is named, but page Q has no element"},
      {"the element a reader entry is for", {"", "reader P E: Q Line1 because of a run-time name\n"},
       {"", "reader P F: Q Line1 because of a run-time name\n"}, "kept.txt", 1,
       "P.E is named, but page P has no element"},
      {"a dependent a kept row adds", {"", "row Q Line1: P G because no script gives it\n"},
       {"", "row Q Line1: P F because no script gives it\n"}, "kept.txt", 1, "P.G is named, but page P has no element"},
      {"an item of a schedule list", {"  ctx.GetSchValue(\"G1599\", 0);", list},
       {"  ctx.GetSchValue(\"G1599\", 0);", "list G1599: Q Line1 Line2 because the list is kept\n"}, "kept.txt", 1,
       "Q.Lin2 is named, but page Q has no element"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const GeneratorResult wrong = generateWithScript(row.wrong.body, row.wrong.kept, row.wrong.elements);
    ASSERT_EQ(wrong.problems.size(), 1u);
    EXPECT_EQ(wrong.problems[0].file, row.file);
    EXPECT_EQ(wrong.problems[0].line, row.line);
    EXPECT_EQ(wrong.problems[0].message.rfind(row.messageStart, 0), 0u) << wrong.problems[0].message;
    EXPECT_EQ(generateWithScript(row.right.body, row.right.kept, row.right.elements).problems, std::vector<Problem>{});
  }
}

TEST(GenDependentsRules, ReadsOfPagesTheLibraryDoesNotBuildStayAllowed) {
  const GeneratorResult result = generateWithScript(
      "  ctx.GetValue(\"U\", \"AnyName\");\n  ctx.GetFunctionValueDouble(\"U\", \"AnyFunction\", {});", "",
      "g.field({.name = \"J\", .jump = \"U.AnyTarget\"});");
  EXPECT_EQ(result.problems, std::vector<Problem>{});
}

TEST(GenDependentsRules, AWriteOfAnotherElementThanTheScriptsStopsTheBuild) {
  struct Case {
    const char* name;
    const char* body;
    const char* messageStart;  // "" when the write is the script's own
  };
  const Case cases[] = {
      {"another field of the page", "  ctx.Assign(\"P\", \"G\", 0, 1);",
       "Assign writes P.G, but P_F_Script serves P.F"},
      {"the field of another page", "  ctx.AssignStr(\"Q\", \"F\", 0, \"\");", "AssignStr writes Q.F"},
      {"a name differing in case", "  ctx.AssignNum(\"P\", \"f\", 0, 1.0);", "AssignNum writes P.f"},
      {"one of the names a condition picks", "  ctx.AssignBool(\"P\", c ? \"F\" : \"E\", 0, true);",
       "AssignBool writes P.E"},
      {"the script's own element", "  ctx.AssignBool(\"P\", \"F\", 0, true);", ""},
      {"a name built at run time is not checked", "  ctx.Assign(\"P\", name, 0, 1);", ""},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const GeneratorResult result = generateWithScript(row.body);
    if (std::string_view(row.messageStart).empty()) {
      EXPECT_EQ(result.problems, std::vector<Problem>{});
      continue;
    }
    ASSERT_EQ(result.problems.size(), 1u);
    EXPECT_EQ(result.problems[0].file, "page.cpp");
    EXPECT_EQ(result.problems[0].line, 7);
    EXPECT_EQ(result.problems[0].message.rfind(row.messageStart, 0), 0u) << result.problems[0].message;
  }
  // A script bound to two elements writes either.
  const GeneratorResult shared =
      generateWithScript("  ctx.Assign(\"P\", \"F\", 0, 1);\n  ctx.Assign(\"P\", \"G\", 0, 1);", "",
                         "g.field({.name = \"G\", .script = &P_F_Script});");
  EXPECT_EQ(shared.problems, std::vector<Problem>{});
}

// A builder that loops over a table of rows itself and through a helper, and
// calls a helper with each element's initialiser list; another file has a
// table of the same struct name in its unnamed namespace.
constexpr const char* kRowBuilder = R"cpp(
namespace {
struct Row {
  std::string_view name;
  morvane::ScriptFn script = nullptr;
  std::optional<std::string_view> jump;
};
constexpr Row kRows[] = {
    {"A", &PT22025::P_A_Script, std::nullopt},
    {"B", nullptr, "Q.Line1"},
    {"E", nullptr, {"Q.Line3"}},
    {"F", nullptr, {}},
};
constexpr Row kMore[] = {{.name = "C"}};
void addMore(PageBuilder& g) {
  for (const Row& row : kMore) g.field({.name = row.name, .jump = row.jump});
}
void calcField(PageBuilder& g, const Row& f) { g.field({.name = f.name, .script = f.script, .jump = f.jump}); }
}  // namespace
Page* PT22025::P_Func(Document& doc) {
  for (const Row& row : kRows) g.field({.name = row.name, .script = row.script, .jump = row.jump});
  addMore(g);
  calcField(g, {.name = "D", .jump = "Q.Line2"});
  return g.page();
}
void PT22025::P_A_Script(ExecutionContext& ctx) {
  ctx.Assign("P", "A", 0, ctx.GetValue("Q", "Line2") + ctx.GetValue("P", "B") + ctx.GetValue("P", "C"));
}
)cpp";

constexpr const char* kOtherRows = R"cpp(
namespace {
struct Row {
  std::string_view name;
};
constexpr Row kRows[] = {{"Z"}};
}  // namespace
)cpp";

constexpr const char* kTargetPage = R"cpp(
Page* QT22025::Q_Func(Document& doc) {
  g.field({.name = "Line1"});
  g.field({.name = "Line2"});
  g.field({.name = "Line3"});
  return g.page();
}
)cpp";

TEST(GenDependentsRules, ElementsOfALoopOverARowTableAreDescribed) {
  GeneratorInputs inputs;
  inputs.sources = {{"p.cpp", kRowBuilder}, {"other.cpp", kOtherRows}, {"q.cpp", kTargetPage}};
  const GeneratorResult result = generateTables(inputs);
  EXPECT_EQ(result.problems, std::vector<Problem>{});
  EXPECT_EQ(rowOf(result, "Q", "Line1"), "P B") << "a row's jump target";
  EXPECT_EQ(rowOf(result, "Q", "Line2"), "P A D") << "the script a row binds, and a helper's caller's jump";
  EXPECT_EQ(rowOf(result, "P", "C"), "P A") << "a row of a table a called helper loops over";
  EXPECT_EQ(rowOf(result, "Q", "Line3"), "P E") << "a jump target braced for an optional member";

  inputs.sources.push_back({"z.cpp", "void PT22025::P_Z_Script(ExecutionContext& ctx) {\n"
                                     "  ctx.Assign(\"P\", \"Z\", 0, ctx.GetValue(\"P\", \"Z\"));\n}\n"});
  const GeneratorResult other = generateTables(inputs);
  ASSERT_EQ(other.problems.size(), 1u) << "another file's rows describe nothing of P";
  EXPECT_EQ(other.problems[0].file, "z.cpp");
  EXPECT_EQ(other.problems[0].message.rfind("GetValue reads P.Z, but page P has no element", 0), 0u);
}

TEST(GenDependentsRules, NamesBuiltAtRunTimeFromALiteralPrefixAreDescribed) {
  const std::string elements =
      "for (int i = 1; i < 54; ++i) { const std::string name = \"Row\" + std::to_string(i); g.field({.name = name}); }"
      " g.field({.name = \"Cell\" + std::to_string(4)});";
  const std::string reads = "  ctx.GetValue(\"P\", \"Row7\") + ctx.GetValue(\"P\", \"Cell4\");";
  EXPECT_EQ(generateWithScript(reads, "", elements).problems, std::vector<Problem>{});
  const GeneratorResult misspelt = generateWithScript("  ctx.GetValue(\"P\", \"Rw7\");", "", elements);
  ASSERT_EQ(misspelt.problems.size(), 1u);
  EXPECT_EQ(misspelt.problems[0].message.rfind("GetValue reads P.Rw7, but page P has no element", 0), 0u);
}

// Helpers of the same name: in two files' unnamed namespaces, in a named
// namespace, reached by a qualified call, through a helper of another file,
// and through a using-declaration.
constexpr const char* kHelpersA = R"cpp(
namespace sabrenix {
namespace {
bool isFiler(ExecutionContext& ctx) { return ctx.GetValueBool("Q", "Line1"); }
}  // namespace
Page* PT22025::P_Func(Document& doc) {
  g.field({.name = "F"});
  g.field({.name = "G"});
  g.field({.name = "H"});
  return g.page();
}
void PT22025::P_F_Script(ExecutionContext& ctx) { ctx.AssignBool("P", "F", 0, isFiler(ctx)); }
void PT22025::P_G_Script(ExecutionContext& ctx) { ctx.AssignBool("P", "G", 0, t2::isFiler(ctx)); }
void PT22025::P_H_Script(ExecutionContext& ctx) { ctx.AssignBool("P", "H", 0, shared(ctx)); }
}  // namespace sabrenix
)cpp";

constexpr const char* kHelpersB = R"cpp(
namespace sabrenix {
namespace {
bool isFiler(ExecutionContext& ctx) { return ctx.GetValueBool("Q", "Line2"); }
}  // namespace
namespace t2 {
bool isFiler(ExecutionContext& ctx) { return ctx.GetValueBool("Q", "Line3"); }
}  // namespace t2
bool shared(ExecutionContext& ctx) { return isFiler(ctx); }
Page* RT22025::R_Func(Document& doc) {
  g.field({.name = "K"});
  return g.page();
}
void RT22025::R_K_Script(ExecutionContext& ctx) { ctx.AssignBool("R", "K", 0, isFiler(ctx)); }
}  // namespace sabrenix
)cpp";

constexpr const char* kHelpersC = R"cpp(
namespace sabrenix {
using t2::isFiler;
Page* ST22025::S_Func(Document& doc) {
  g.field({.name = "M"});
  return g.page();
}
void ST22025::S_M_Script(ExecutionContext& ctx) { ctx.AssignBool("S", "M", 0, isFiler(ctx)); }
}  // namespace sabrenix
)cpp";

TEST(GenDependentsRules, HelpersAreFollowedByTheirQualifiedName) {
  GeneratorInputs inputs;
  inputs.sources = {{"a.cpp", kHelpersA}, {"b.cpp", kHelpersB}, {"c.cpp", kHelpersC}, {"q.cpp", kTargetPage}};
  const GeneratorResult result = generateTables(inputs);
  EXPECT_EQ(result.problems, std::vector<Problem>{});
  EXPECT_EQ(rowOf(result, "Q", "Line1"), "P F") << "the unnamed helper of the caller's file only";
  EXPECT_EQ(rowOf(result, "Q", "Line2"), "P H; R K") << "the other file's, through its own shared helper";
  EXPECT_EQ(rowOf(result, "Q", "Line3"), "P G; S M") << "the named namespace's, by qualified call or using";
}

TEST(GenDependentsRules, ADeclaredCopyIsADependentOfItsSource) {
  GeneratorInputs inputs;
  inputs.sources = {{"page.cpp", R"cpp(
Page* PT22025::P_Func(Document& doc) {
  PageBuilder g(doc, {.Name = "P"});
  g.field({.name = "A"});
  g.field({.name = "B"});
  g.field({.name = "CopyOfA", .copyOf = "P.A"});
  g.check({.name = "CopyOfFlag", .copyOf = "Q.Flag", .jump = "P.B"});
  return g.page();
}
Page* QT22025::Q_Func(Document& doc) {
  PageBuilder g(doc, {.Name = "Q"});
  g.check({.name = "Flag"});
  answerBox(g, {.name = "Total", .copyOf = "P.CopyOfA"});
  return g.page();
}
)cpp"}};
  const GeneratorResult result = generateTables(inputs);
  ASSERT_EQ(result.problems, std::vector<Problem>{});
  struct Case {
    const char* name;
    const char* page;
    const char* key;
    const char* expected;
  };
  const Case cases[] = {
      {"a copy of a field of its page", "P", "A", "P CopyOfA"},
      {"a copy of a field of another page", "Q", "Flag", "P CopyOfFlag"},
      {"an element that copies and jumps stands in both rows", "P", "B", "P CopyOfFlag"},
      {"a copy written through a helper call, of another copy", "P", "CopyOfA", "Q Total"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(rowOf(result, row.page, row.key), row.expected);
  }
}

TEST(GenDependentsRules, DiagnosticConditionsStandInTablesOfTheirOwn) {
  GeneratorInputs inputs;
  inputs.sources = {{"page.cpp", R"cpp(
Page* PT22025::P_Func(Document& doc) {
  PageBuilder g(doc, {.Name = "P"});
  g.field({.name = "A"});
  g.check({.name = "Flag"});
  g.registerDiagnostics(TaxDiagnosticsT22025::Diags_P());
  return g.page();
}
)cpp"},
                    {"diagnostics.cpp", R"cpp(
bool flagged(ExecutionContext& ctx) { return ctx.GetValueBool("P", "Flag"); }
void TaxDiagnosticsT22025::AOver10_Script(ExecutionContext& ctx) {
  ctx.AssignBool("P", "AOver10", ctx.CurrentMultiple(), ctx.gt(ctx.GetValue("P", "A"), 10) || flagged(ctx));
}
void TaxDiagnosticsT22025::Unbuilt_Script(ExecutionContext& ctx) {
  ctx.Assign("P", "Unbuilt", ctx.CurrentMultiple(), ctx.GetValue("S28", "S28_ValidBN"));
}
void TaxDiagnosticsT22025::Helper(ExecutionContext& ctx) { ctx.GetValue("P", "A"); }
)cpp"}};
  const GeneratorResult result = generateTables(inputs);
  ASSERT_EQ(result.problems, std::vector<Problem>{});
  // The page's own tables know nothing of the conditions.
  EXPECT_EQ(rowOf(result, "P", "A"), "");
  GeneratorResult conditions;
  conditions.tables = result.diagnosticTables;
  EXPECT_EQ(rowOf(conditions, "P", "A"), "TaxDiagnosticsT22025 AOver10");
  EXPECT_EQ(rowOf(conditions, "P", "Flag"), "TaxDiagnosticsT22025 AOver10");
  // A read of a page the library does not build gives no table.
  EXPECT_EQ(conditions.tables.size(), 1u);

  // A condition's misspelt read of a built page stops the build.
  inputs.sources.push_back({"misspelt.cpp", "void TaxDiagnosticsT22025::Typo_Script(ExecutionContext& ctx) {\n"
                                            "  ctx.Assign(\"P\", \"Typo\", 0, ctx.GetValue(\"P\", \"Flg\"));\n}\n"});
  const GeneratorResult misspelt = generateTables(inputs);
  ASSERT_EQ(misspelt.problems.size(), 1u);
  EXPECT_EQ(misspelt.problems.front().file, "misspelt.cpp");
}

TEST(GenDependentsRules, ACopySourceNotWrittenAsALiteralStopsTheBuild) {
  GeneratorInputs inputs;
  inputs.sources = {{"page.cpp", "Page* PT22025::P_Func(Document& doc) {\n"
                                 "  PageBuilder g(doc, {.Name = \"P\"});\n"
                                 "  g.field({.name = \"Copy\", .copyOf = source});\n"
                                 "  for (const Row& row : kRows) g.field({.name = row.name, .copyOf = row.source});\n"
                                 "  return g.page();\n"
                                 "}\n"}};
  const GeneratorResult result = generateTables(inputs);
  ASSERT_EQ(result.problems.size(), 2u);
  EXPECT_EQ(result.problems[0].line, 3);
  EXPECT_NE(result.problems[0].message.find("(for P.Copy)"), std::string::npos) << result.problems[0].message;
  EXPECT_EQ(result.problems[1].line, 4);
}

}  // namespace
}  // namespace gen_dependents
