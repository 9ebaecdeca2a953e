// Schedule 53, page 2, "S53 GRIP 2": the fields drawn over the government
// form's second page, one block for each of the first two previous years.
#include "federal/S53_2T22025.h"

#include <optional>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Formats = TaxFormatsT22025;

namespace {

constexpr At kOffPage = {-1, 0};
constexpr int kInnerX = 536;
constexpr int kRightX = 672;
// The second year's block stands this much lower than the first's.
constexpr int kSecondYearShift = 440;

// An amount of the page, 96 wide: keyed (with its script's proposal when it
// has one) or calculated.
struct Amount {
  std::string_view name;
  At at;
  morvane::ScriptFn script = nullptr;
  std::optional<std::string_view> copyOf;  // "Page.Field"
  int tabIndex = 0;
  bool keyed = false;
  std::optional<std::string_view> jump;
};

void amount(PageBuilder& g, const Amount& a) {
  if (a.keyed) {
    g.field({.name = a.name, .at = a.at, .size = {96, 16}, .script = a.script, .tabIndex = a.tabIndex, .dataEntry = true,
             .format = Formats::CurrencyFormatter6()});
    return;
  }
  g.field({.name = a.name, .at = a.at, .size = {96, 16}, .script = a.script, .copyOf = a.copyOf, .tabIndex = a.tabIndex, .vAlign = 2,
           .jump = a.jump, .format = Formats::CurrencyFormatter3()});
}

constexpr At at(int x, int y, int shift) { return {x, y + shift}; }

void addFirstYear(PageBuilder& g) {
  constexpr int s = 0;
  amount(g, {.name = "S53_2_1", .at = at(400, 130, s), .tabIndex = 2, .keyed = true});
  amount(g, {.name = "S53_2_3", .at = at(264, 160, s), .script = &S53_2T22025::S53_2_S53_2_3_Script, .tabIndex = 4, .keyed = true});
  g.hidden({.name = "WebActiveBusinessIncome_YR1", .at = kOffPage});
  g.hidden({.name = "WebTaxableIncome_YR1", .at = kOffPage});
  g.hidden({.name = "WebReducedBusinessLimit_YR1", .at = kOffPage});
  amount(g, {.name = "S53_2_4", .at = at(264, 184, s), .tabIndex = 8, .keyed = true});
  amount(g, {.name = "S53_2_5", .at = at(264, 208, s), .script = &S53_2T22025::S53_2_S53_2_5_Script, .tabIndex = 9});
  amount(g, {.name = "S53_2_6", .at = at(400, 208, s), .copyOf = "S53_2.S53_2_5", .tabIndex = 10});
  amount(g, {.name = "S53_2_7", .at = at(kInnerX, 232, s), .script = &S53_2T22025::S53_2_S53_2_7_Script, .tabIndex = 11});
  amount(g, {.name = "S53_2_8", .at = at(kRightX, 232, s), .copyOf = "S53_2.S53_2_7", .tabIndex = 12});
  amount(g, {.name = "S53_2_9", .at = at(400, 272, s), .script = &S53_2T22025::S53_2_S53_2_9_Script, .tabIndex = 13,
             .jump = "SCH4_2.S4Line901_Data,SCH4_3.S4Line951DE,S4_4.S4Line941DE,SCH4_3.S4Line921DE"});
  amount(g, {.name = "S53_2_11", .at = at(264, 304, s), .script = &S53_2T22025::S53_2_S53_2_11_Script, .tabIndex = 14, .keyed = true});
  g.hidden({.name = "WebActiveBusinessIncome_AfterYR1", .at = kOffPage});
  g.hidden({.name = "WebTaxableIncome_AfterYR1", .at = kOffPage});
  g.hidden({.name = "WebReducedBusinessLimit_AfterYR1", .at = kOffPage});
  amount(g, {.name = "S53_2_12", .at = at(264, 328, s), .tabIndex = 18, .keyed = true});
  amount(g, {.name = "S53_2_13", .at = at(264, 352, s), .script = &S53_2T22025::S53_2_S53_2_13_Script, .tabIndex = 19});
  amount(g, {.name = "S53_2_14", .at = at(400, 352, s), .copyOf = "S53_2.S53_2_13", .tabIndex = 20});
  amount(g, {.name = "S53_2_15", .at = at(kInnerX, 376, s), .script = &S53_2T22025::S53_2_S53_2_15_Script, .tabIndex = 21});
  amount(g, {.name = "S53_2_16", .at = at(kRightX, 376, s), .copyOf = "S53_2.S53_2_15", .tabIndex = 22});
  amount(g, {.name = "S53_2_17", .at = at(kInnerX, 408, s), .script = &S53_2T22025::S53_2_S53_2_17_Script, .tabIndex = 23});
  amount(g, {.name = "S53Line500", .at = at(kRightX, 432, s), .script = &S53_2T22025::S53_2_S53Line500_Script, .tabIndex = 24});
}

void addSecondYear(PageBuilder& g) {
  constexpr int s = kSecondYearShift;
  amount(g, {.name = "S53_2_19", .at = at(400, 130, s), .tabIndex = 25, .keyed = true});
  amount(g, {.name = "S53_2_21", .at = at(264, 160, s), .script = &S53_2T22025::S53_2_S53_2_21_Script, .tabIndex = 26, .keyed = true});
  g.hidden({.name = "WebActiveBusinessIncome_YR2", .at = kOffPage});
  g.hidden({.name = "WebTaxableIncome_YR2", .at = kOffPage});
  g.hidden({.name = "WebReducedBusinessLimit_YR2", .at = kOffPage});
  amount(g, {.name = "S53_2_22", .at = at(264, 184, s), .tabIndex = 30, .keyed = true});
  amount(g, {.name = "S53_2_23", .at = at(264, 208, s), .script = &S53_2T22025::S53_2_S53_2_23_Script, .tabIndex = 31});
  amount(g, {.name = "S53_2_24", .at = at(400, 208, s), .copyOf = "S53_2.S53_2_23", .tabIndex = 32});
  amount(g, {.name = "S53_2_25", .at = at(kInnerX, 232, s), .script = &S53_2T22025::S53_2_S53_2_25_Script, .tabIndex = 33});
  amount(g, {.name = "S53_2_26", .at = at(kRightX, 232, s), .copyOf = "S53_2.S53_2_25", .tabIndex = 34});
  amount(g, {.name = "S53_2_27", .at = at(400, 272, s), .script = &S53_2T22025::S53_2_S53_2_27_Script, .tabIndex = 35, .keyed = true});
  amount(g, {.name = "S53_2_29", .at = at(264, 304, s), .script = &S53_2T22025::S53_2_S53_2_29_Script, .tabIndex = 36, .keyed = true});
  g.hidden({.name = "WebActiveBusinessIncome_AfterYR2", .at = kOffPage});
  g.hidden({.name = "WebTaxableIncome_AfterYR2", .at = kOffPage});
  g.hidden({.name = "WebReducedBusinessLimit_AfterYR2", .at = kOffPage});
  amount(g, {.name = "S53_2_30", .at = at(264, 328, s), .tabIndex = 40, .keyed = true});
  amount(g, {.name = "S53_2_31", .at = at(264, 352, s), .script = &S53_2T22025::S53_2_S53_2_31_Script, .tabIndex = 41});
  amount(g, {.name = "S53_2_32", .at = at(400, 352, s), .copyOf = "S53_2.S53_2_31", .tabIndex = 42});
  amount(g, {.name = "S53_2_33", .at = at(kInnerX, 376, s), .script = &S53_2T22025::S53_2_S53_2_33_Script, .tabIndex = 43});
  amount(g, {.name = "S53_2_34", .at = at(kRightX, 376, s), .copyOf = "S53_2.S53_2_33", .tabIndex = 44});
  amount(g, {.name = "S53_2_35", .at = at(kInnerX, 408, s), .script = &S53_2T22025::S53_2_S53_2_35_Script, .tabIndex = 45});
  amount(g, {.name = "S53Line520", .at = at(kRightX, 432, s), .script = &S53_2T22025::S53_2_S53Line520_Script, .tabIndex = 46});
}

}  // namespace

morvane::Page* S53_2T22025::S53_2_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1056, .PrnDepth = 1056, .PrintSelector = "S53_2_38",
                      .Name = "S53_2", .PdfFile = "T2S53E.pdf", .PdfIndex = 2, .FrPdfFile = "T2S53F.pdf", .frPdfIndex = 2,
                      .Title = "S53 GRIP 2", .FTitle = "A53 CRTG 2", .Tooltip = "S53 GRIP 2", .FTooltip = "A53 CRTG 2"});
  g.hidden({.name = "S53_2_38", .at = kOffPage, .script = &S53_2_S53_2_38_Script});
  addFirstYear(g);
  addSecondYear(g);
  g.field({.name = "S53_2_37", .at = {520, 1020}, .size = {240, 16}, .script = &S53_2_S53_2_37_Script, .tabIndex = 47, .zeroSuppress = false,
           .hAlign = 2, .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
