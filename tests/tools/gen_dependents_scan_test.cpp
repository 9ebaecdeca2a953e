// Tests of what the dependents generator reads in source text: arguments,
// functions with their reads, builder elements and page-number rows.
#include <gtest/gtest.h>

#include "row_tables.h"
#include "script_scan.h"
#include "source_tokens.h"
#include "token_range.h"

namespace gen_dependents {
namespace {

// The spelling of the whole of `expression`.
Spelling spellingOf(const std::string& expression) {
  const std::vector<Token> tokens = tokenize(expression);
  return TokenView(tokens).spell({0, tokens.size()});
}

std::optional<std::vector<int>> numbersOf(const std::string& expression) {
  const std::vector<Token> tokens = tokenize(expression);
  return TokenView(tokens).numbers({0, tokens.size()});
}

NamePart text(std::string value) { return {std::move(value), -1}; }
NamePart argument(int index) { return {"", index}; }

TEST(GenDependentsSpelling, NamesAnArgumentCanSpell) {
  struct Case {
    const char* name;
    const char* expression;
    Spelling expected;
  };
  const Case cases[] = {
      {"a literal", R"("Line950")", Spelling::literal("Line950")},
      {"adjacent literals are one", R"("Line" "950")", Spelling::literal("Line950")},
      {"parentheses", R"((("ID")))", Spelling::literal("ID")},
      {"a condition between literals gives both",
       R"(ctx.GetValueBool("ID", "Line957") ? "Certifier" : "Line958")",
       {true, {{text("Certifier")}, {text("Line958")}}}},
      {"the context's text choice gives both", R"(ctx.If(isOfficer, "Certifier", "Line958"))",
       {true, {{text("Certifier")}, {text("Line958")}}}},
      {"nested conditions", R"(a ? "A" : b ? "B" : "C")", {true, {{text("A")}, {text("B")}, {text("C")}}}},
      {"a page function's text argument", "ctx.ArgumentStr(2)", {true, {{argument(2)}}}},
      {"a literal joined to a text argument", R"(ctx.Concatenate({"DepreciableRE", ctx.ArgumentStr(1)}))",
       {true, {{text("DepreciableRE"), argument(1)}}}},
      {"joined literals are one literal", R"(ctx.Concatenate({"S4Line", "941"}))", Spelling::literal("S4Line941")},
      {"a variable is unknown", "fieldName", Spelling::unknown()},
      {"a text built from a number is unknown", R"(ctx.Concatenate({"Line", ctx.String(n, 0)}))",
       Spelling::unknown()},
      {"a condition with an unknown side is unknown", R"(c ? "A" : name)", Spelling::unknown()},
      {"an argument at a computed index is unknown", "ctx.ArgumentStr(i)", Spelling::unknown()},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(spellingOf(row.expression), row.expected);
  }
}

TEST(GenDependentsSpelling, PageNumbersAnArgumentCanGive) {
  struct Case {
    const char* name;
    const char* expression;
    std::optional<std::vector<int>> expected;
  };
  const Case cases[] = {
      {"a decimal made from a whole number", "Decimal(10)", std::vector<int>{10}},
      {"braced and qualified", "morvane::Decimal{10}", std::vector<int>{10}},
      {"through the context", "ctx.ToDecimal(10.0)", std::vector<int>{10}},
      {"a bare number", "23", std::vector<int>{23}},
      {"a condition between numbers", "isLarge ? Decimal(38) : Decimal(37)", std::vector<int>{37, 38}},
      {"a fraction is no page number", "Decimal(10.5)", std::nullopt},
      {"a variable is unknown", "Decimal(number)", std::nullopt},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(numbersOf(row.expression), row.expected);
  }
}

// A page file in the library's style, with the shapes the scan must get past.
constexpr const char* kPageSource = R"cpp(
// A comment naming ctx.GetValue("X", "InComment") gives nothing.
#include "S6W2T22025.h"
#define READ(f) ctx.GetValue("X", f)

namespace sabrenix {
namespace {
bool isAlbertaFiler(ExecutionContext& ctx) { return ctx.GetValueBool("ID", "Alberta"); }
const char* kText = "ctx.GetValue(\"X\", \"InString\")";
}  // namespace

Holder::Holder(Document& doc) : doc_(doc), rows_{1, 2} { build(); }

morvane::Page* S6W2T22025::S6W2_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Name = "S6W2", .Title = "Real Estate"});
  g.field({.name = "RealDate1a", .at = {40, 60}, .tabIndex = 1});
  g.field({.name = "sanCalc50", .at = {480, 84}, .jump = "ID.ControlChangeDateAndTime"});
  g.hidden({.name = "Total", .at = {850, 10}, .script = &S6W2_Total_Script});
  g.band({.name = "seeFlexDoNotPrintLine27", .y = 196,
          .script = &S6W2T22025::S6W2_seeFlexDoNotPrintLine27_Script});
  return g.page();
}

void S6W2T22025::S6W2_Total_Script(ExecutionContext& ctx) {
  const Decimal a = ctx.GetValue("S6W2", 2, "RealDate1a");
  const Decimal b = ctx.SumAllCondionally("S6", "Amount", "", "=", 0);
  const Decimal c = ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealDate1a", "1", a});
  if (isAlbertaFiler(ctx) && ctx.IfForm("S3A")) ctx.IncludePage(true, Decimal(10));
  ctx.IncludePage(true, "S7");
  auto later = [&ctx]() { return ctx.GetSchValue("G1599", 0); };
  ctx.Assign("S6W2", "Total", ctx.CurrentMultiple(), a + b + c + later());
}

struct InlineT22025 {
  static void Inline_A_Script(ExecutionContext& ctx) { ctx.GetPreviousStr("Inline", "A"); }
};
}  // namespace sabrenix
)cpp";

TEST(GenDependentsScan, FindsFunctionsWithTheirReads) {
  const FileScan scan = scanSource(kPageSource);
  std::vector<std::string> names;
  for (const ScannedFunction& function : scan.functions) names.push_back(function.className + "::" + function.name);
  EXPECT_EQ(names, (std::vector<std::string>{"::isAlbertaFiler", "Holder::Holder", "S6W2T22025::S6W2_Func",
                                             "S6W2T22025::S6W2_Total_Script", "InlineT22025::Inline_A_Script"}));

  const ScannedFunction& script = scan.functions[3];
  EXPECT_EQ(script.line, 24);
  struct Expected {
    ReadKind kind;
    const char* operation;
    int line;
    Spelling page;
    Spelling field;
  };
  const Expected expected[] = {
      {ReadKind::Field, "GetValue", 25, Spelling::literal("S6W2"), Spelling::literal("RealDate1a")},
      {ReadKind::Field, "SumAllCondionally", 26, Spelling::literal("S6"), Spelling::literal("Amount")},
      {ReadKind::PageFunction, "GetFunctionValueDouble", 27, Spelling::literal("S6W2"), Spelling::literal("FuncREDep")},
      {ReadKind::PagePresence, "IfForm", 28, Spelling::literal("S3A"), {}},
      {ReadKind::PageNumber, "IncludePage", 28, {}, {}},
      {ReadKind::ScheduleList, "GetSchValue", 30, Spelling::literal("G1599"), {}},
  };
  ASSERT_EQ(script.reads.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(expected[i].operation);
    const ScannedRead& read = script.reads[i];
    EXPECT_EQ(read.kind, expected[i].kind);
    EXPECT_EQ(read.operation, expected[i].operation);
    EXPECT_EQ(read.line, expected[i].line);
    EXPECT_EQ(read.page, expected[i].page);
    EXPECT_EQ(read.field, expected[i].field);
  }
  EXPECT_EQ(script.reads[2].arguments,
            (std::vector<Spelling>{Spelling::literal("RealDate1a"), Spelling::literal("1"), Spelling::unknown()}));
  EXPECT_EQ(script.reads[4].pageNumbers, std::vector<int>{10});
  EXPECT_NE(std::find(script.callees.begin(), script.callees.end(), CalledName{{}, "isAlbertaFiler"}),
            script.callees.end());
  ASSERT_EQ(script.assignments.size(), 1u);
  EXPECT_EQ(script.assignments[0].operation, "Assign");
  EXPECT_EQ(script.assignments[0].line, 31);
  EXPECT_EQ(script.assignments[0].page, Spelling::literal("S6W2"));
  EXPECT_EQ(script.assignments[0].field, Spelling::literal("Total"));
  EXPECT_EQ(scan.functions[0].reads.size(), 1u);
  EXPECT_EQ(scan.functions[4].reads.front().operation, "GetPreviousStr");
}

TEST(GenDependentsScan, FindsTheElementsBuildersDescribe) {
  const FileScan scan = scanSource(kPageSource);
  struct Expected {
    const char* name;
    std::vector<std::string> scripts;
    bool hasJump;
    Spelling jump;
  };
  // The page's own description, {.Name = "S6W2", .Title = ...}, is none.
  const Expected expected[] = {
      {"RealDate1a", {}, false, {}},
      {"sanCalc50", {}, true, Spelling::literal("ID.ControlChangeDateAndTime")},
      {"Total", {"S6W2_Total_Script"}, false, {}},
      {"seeFlexDoNotPrintLine27", {"S6W2_seeFlexDoNotPrintLine27_Script"}, false, {}},
  };
  ASSERT_EQ(scan.elements.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(scan.elements[i].className, "S6W2T22025");
    EXPECT_EQ(scan.elements[i].name, expected[i].name);
    EXPECT_EQ(scan.elements[i].scripts, expected[i].scripts);
    EXPECT_EQ(scan.elements[i].hasJump, expected[i].hasJump);
    EXPECT_EQ(scan.elements[i].jump, expected[i].jump);
  }
  EXPECT_EQ(scan.elements[1].jumpLine, 17);
}

// Scopes, qualified calls and the names brought in by `using`.
constexpr const char* kScopedSource = R"cpp(
using namespace top;
namespace sabrenix {
using shared::isFiler;
namespace {
bool isLarge(ExecutionContext& ctx) { return true; }
}  // namespace
namespace t2::detail {
int rate() { return 1; }
}  // namespace t2::detail
struct PageT22025 {
  static constexpr std::string_view designatedSourceField = "Line100";
  static void Page_A_Script(ExecutionContext& ctx) { isLarge(ctx); }
};
void PageT22025::Page_B_Script(ExecutionContext& ctx) {
  t2::detail::rate();
  ::global(ctx);
  PageT22025::Page_A_Script(ctx);
  ctx.AssignBool("Page", flag ? "B" : "C", 0, true);
}
}  // namespace sabrenix
)cpp";

TEST(GenDependentsScan, FindsScopesQualifiedCallsAndUsings) {
  const FileScan scan = scanSource(kScopedSource);
  ASSERT_EQ(scan.functions.size(), 4u);
  const std::string anonymous(kAnonymousNamespace);
  EXPECT_EQ(scan.functions[0].scope, (std::vector<std::string>{"sabrenix", anonymous}));
  EXPECT_EQ(scan.functions[1].scope, (std::vector<std::string>{"sabrenix", "t2", "detail"}));
  EXPECT_EQ(scan.functions[2].scope, (std::vector<std::string>{"sabrenix", "PageT22025"}));
  const ScannedFunction& script = scan.functions[3];
  EXPECT_EQ(script.className, "PageT22025");
  EXPECT_EQ(script.scope, (std::vector<std::string>{"sabrenix", "PageT22025"}));
  EXPECT_EQ(script.callees, (std::vector<CalledName>{{{"t2", "detail"}, "rate", false},
                                                     {{}, "global", true},
                                                     {{"PageT22025"}, "Page_A_Script", false}}));
  EXPECT_EQ(script.usingNames, (std::vector<std::vector<std::string>>{{"shared", "isFiler"}}));
  EXPECT_EQ(script.usingNamespaces, (std::vector<std::vector<std::string>>{{"top"}}));
  ASSERT_EQ(script.assignments.size(), 1u);
  EXPECT_EQ(script.assignments[0].field, (Spelling{true, {{{"B", -1}}, {{"C", -1}}}}));
  ASSERT_EQ(scan.designated.size(), 1u);
  EXPECT_EQ(scan.designated[0].className, "PageT22025");
  EXPECT_EQ(scan.designated[0].field, "Line100");
  EXPECT_EQ(scan.designated[0].line, 12);
}

// A builder's loop over a table of rows, and a helper describing the element
// its caller passes.
constexpr const char* kRowSource = R"cpp(
namespace {
struct Row {
  static constexpr int kWidth = 30;
  int y;
  std::string_view name, frName;
  std::map<std::string, int> unused = {{"a", 1}};
  morvane::ScriptFn script = nullptr;
  std::optional<std::string_view> jump;
  int width() const { return kWidth; }
  At at{};
};
constexpr Row kRows[] = {
    {10, "A", "FA", {}, &PT22025::P_A_Script, std::nullopt},
    {26, "B", "FB", {}, nullptr, "Q.X"},
};
void field(PageBuilder& g, const Field& f) { g.field({.name = f.name, .jump = f.jump}); }
}  // namespace
Page* PT22025::P_Func(Document& doc) {
  constexpr Cell kCells[] = {{.name = "C", .y = 4}};
  for (const Row& row : kRows) g.field({.name = row.name, .script = row.script, .jump = row.jump});
  for (auto& cell : kCells) g.label({.name = cell.name});
  return g.page();
}
)cpp";

TEST(GenDependentsScan, ReadsRowTablesAndTheElementsTheirLoopsDescribe) {
  const FileScan scan = scanSource(kRowSource);
  ASSERT_EQ(scan.structs.size(), 1u);
  EXPECT_EQ(scan.structs[0].name, "Row");
  EXPECT_TRUE(scan.structs[0].local);
  EXPECT_EQ(scan.structs[0].members,
            (std::vector<std::string>{"y", "name", "frName", "unused", "script", "jump", "at"}));

  ASSERT_EQ(scan.tables.size(), 2u);
  const RowTable& rows = scan.tables[0];
  EXPECT_EQ(rows.type, "Row");
  EXPECT_EQ(rows.name, "kRows");
  ASSERT_EQ(rows.rows.size(), 2u);
  EXPECT_EQ(rows.rows[1].line, 15);
  EXPECT_EQ(rowValue(rows.rows[0], scan.structs[0].members, "name")->text, "A");
  EXPECT_EQ(rowValue(rows.rows[0], scan.structs[0].members, "script")->scripts, std::vector<std::string>{"P_A_Script"});
  EXPECT_FALSE(rowValue(rows.rows[0], scan.structs[0].members, "jump")->text.has_value());
  EXPECT_EQ(rowValue(rows.rows[1], scan.structs[0].members, "jump")->text, "Q.X");
  EXPECT_FALSE(rowValue(rows.rows[1], scan.structs[0].members, "at").has_value()) << "a value the row leaves out";
  const RowTable& cells = scan.tables[1];
  EXPECT_TRUE(cells.local);
  EXPECT_EQ(rowValue(cells.rows[0], {}, "name")->text, "C");

  ASSERT_EQ(scan.elements.size(), 3u);
  const ScannedElement& helper = scan.elements[0];
  EXPECT_EQ(helper.nameMember, "name");
  EXPECT_EQ(helper.jumpMember, "jump");
  EXPECT_EQ(helper.rowType, "Field");
  EXPECT_TRUE(helper.rowIsParameter);
  const ScannedElement& loop = scan.elements[1];
  EXPECT_EQ(loop.className, "PT22025");
  EXPECT_EQ(loop.function, 2u) << "after Row::width and the helper";
  EXPECT_EQ(loop.rowVariable, "row");
  EXPECT_EQ(loop.rowType, "Row");
  EXPECT_FALSE(loop.rowIsParameter);
  EXPECT_EQ(loop.nameMember, "name");
  EXPECT_EQ(loop.scriptMember, "script");
  EXPECT_EQ(loop.jumpMember, "jump");
  EXPECT_EQ(scan.elements[2].rowType, "") << "auto";
}

TEST(GenDependentsScan, ReadsTheRowsOfAPageNumberTable) {
  const char* source = R"cpp(
constexpr NumberedPage kNumberedPages[] = {
    {1,   "T2_1"},
    {10,  "S1"},
};
constexpr std::string_view kNoPage = "PAGE_NONE";
)cpp";
  EXPECT_EQ(scanPageNumbers(source), (std::vector<PageNumberRow>{{1, "T2_1"}, {10, "S1"}}));
}

}  // namespace
}  // namespace gen_dependents
