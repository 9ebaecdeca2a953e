// Schedule 21 Part 9, "S21 Provincial": the provincial or territorial foreign
// tax credit of one country, lines 9A to 9J.
#include "federal/S21_4_1T22025.h"

#include <string_view>
#include <vector>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

using FontFn = const morvane::Font* (*)();

// A text of the page: French renders the English except in the footer.
struct Text {
  At at;
  int width;
  int height;
  FontFn font;
  std::string_view text;
  int hAlign = 1;
  bool underline = false;
};

// clang-format off
constexpr Text kTexts[] = {
  { {48, 26},   399, 16, &Fonts::Font4, "Part 9 – Provincial or territorial foreign tax credit" },
  { {48, 53},   716, 15, &Fonts::Font7, "• Fill out a separate calculation for each province or territory for which you are claiming the credit." },
  { {48, 76},   716, 28, &Fonts::Font7, "• If you have foreign non-business income from more than one country, fill out a separate calculation for each country and total these calculations to determine the credit for the applicable province or territory" },
  { {48, 124},  399, 15, &Fonts::Font7, "Province or territory for which you are claiming this credit", 1, true },
  { {48, 147},  399, 15, &Fonts::Font7, "Country of source of foreign non-business income", 1, true },
  { {48, 183},  716, 16, &Fonts::Font2, "Foreign non-business income tax available for provincial or territorial foreign tax credit:" },
  { {48, 216},  618, 15, &Fonts::Font7, "Foreign non-business income tax paid for the year (amount from column 1C in Part 1)", 1, true },
  { {48, 239},  618, 15, &Fonts::Font7, "Foreign non-business income tax paid, deducted from income under subsection 20(12) (amount from column 1D in Part 1)", 1, true },
  { {386, 265}, 280, 15, &Fonts::Font7, "Subtotal (amount 9A minus amount 9B)", 3 },
  { {48, 288},  618, 15, &Fonts::Font7, "Federal foreign non-business income tax credit deductible (amount from column 1I in Part 1)", 1, true },
  { {48, 311},  618, 15, &Fonts::Font7, "Foreign non-business income tax credit available (amount 9C minus amount 9D)", 1, true },
  { {48, 357},  677, 16, &Fonts::Font3, "Note: If amount 9E is \"0\", no provincial or territorial foreign tax credit may be claimed in respect of the foreign country." },
  { {48, 401},   90, 15, &Fonts::Font7, "Amount 9E" },
  { {244, 401},  30, 15, &Fonts::Font7, "x", 2 },
  { {285, 388}, 131, 28, &Fonts::Font7, "Taxable income earned in the province or territory 7", 1, true },
  { {285, 419}, 131, 15, &Fonts::Font7, "Taxable income 8", 2 },
  { {541, 401},  30, 16, &Fonts::Font3, "=", 2 },
  { {48, 447},  716, 16, &Fonts::Font2, "Limit on amount of foreign non-business income tax that can be claimed:" },
  { {48, 473},  565, 15, &Fonts::Font7, "Net foreign non-business income earned in the year (amount from column 1B in Part 1)" },
  { {48, 516},   90, 15, &Fonts::Font7, "Amount 9G" },
  { {244, 516},  30, 15, &Fonts::Font7, "x", 2 },
  { {285, 505}, 131, 28, &Fonts::Font7, "Provincial or territorial tax rate 9", 2 },
  { {541, 516},  30, 16, &Fonts::Font3, "=", 2 },
  { {48, 573},   90, 15, &Fonts::Font7, "Amount 9H" },
  { {244, 573},  30, 15, &Fonts::Font7, "x", 2 },
  { {285, 560}, 131, 28, &Fonts::Font7, "Taxable income earned in the province or territory 7", 1, true },
  { {285, 591}, 131, 15, &Fonts::Font7, "Taxable income 10", 2 },
  { {541, 573},  30, 16, &Fonts::Font3, "=", 2 },
  { {48, 635},  618, 15, &Fonts::Font7, "Provincial or territorial foreign tax credit (amount 9F or 9I, whichever is less)", 1, true },
  { {48, 672},  716, 42, &Fonts::Font7, "Enter amount 9J on the corresponding line in Part 2 of Schedule 5, Tax Calculation Supplementary – Corporations. If you have more than one calculation of the credit for a province or territory, enter the total credits calculated on the corresponding line in Part 2 of Schedule 5." },
  { {48, 720},  716, 28, &Fonts::Font7, "For Ontario, if the corporation is not a life insurance corporation, also enter amount 9J on line 550 of Schedule 510, Ontario Corporate Minimum Tax." },
  { {48, 772},  716, 42, &Fonts::Font7, "7 Enter the amount allocated to the province or territory in column F from Part 1 of Schedule 5. For Nova Scotia and Newfoundland and Labrador, include their offshore areas. For Ontario, if the corporation's taxable income is nil, calculate the amount in column F as if the taxable income were $1,000." },
  { {48, 818},  716, 15, &Fonts::Font7, "8 Do not include taxable income earned outside Canada. For Ontario, if the corporation's taxable income is nil, enter \"1,000.\"" },
  { {48, 841},  716, 42, &Fonts::Font7, "9 For all provinces and territories except Ontario, use the higher tax rate. If the rate has changed during the tax year, use the average rate based on the number of days in the tax year before and after the change. For Ontario, use the basic rate of tax calculated in Part 1 of Schedule 500, Ontario Corporation Tax Calculation." },
  { {48, 887},  716, 28, &Fonts::Font7, "10 Enter the amount from line 360 of the T2 Corporation Income Tax Return. For Ontario, if the corporation's taxable income is nil, enter \"1,000.\"" },
};

// Line numbers beside the amounts.
struct LineNumber {
  At at;
  std::string_view text;
};

constexpr LineNumber kLineNumbers[] = {
  { {759, 216}, "9A" }, { {759, 239}, "9B" }, { {759, 265}, "9C" }, { {759, 288}, "9D" }, { {759, 311}, "9E" },
  { {759, 401}, "9F" }, { {657, 473}, "9G" }, { {657, 516}, "9H" }, { {759, 573}, "9I" }, { {759, 635}, "9J" },
};
// clang-format on

void addTexts(PageBuilder& g) {
  for (const Text& t : kTexts) {
    g.label({.at = t.at, .size = {t.width, t.height}, .font = t.font(), .text = t.text, .frText = t.text, .hAlign = t.hAlign,
             .underline = t.underline});
  }
  for (const LineNumber& n : kLineNumbers) {
    g.label({.at = n.at, .size = {20, 15}, .font = Fonts::Font7(), .text = n.text, .frText = n.text, .hAlign = 2});
  }
  g.label({.at = {48, 1016}, .size = {137, 15}, .font = Fonts::Font7(), .text = "T2 SCH 21 E (24)", .frText = "Orvanta T2S(21) F (10)"});
}

// An amount of Part 9, with its rule; every amount shows its zero.
struct Amount {
  std::string_view name;
  At at;
  morvane::ScriptFn script = nullptr;
  int tabIndex = 0;
};

void amount(PageBuilder& g, std::vector<At>& rules, const Amount& a) {
  g.field({.name = a.name, .at = a.at, .size = {81, 16}, .font = Fonts::Font1(), .script = a.script, .tabIndex = a.tabIndex,
           .zeroSuppress = false, .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter11()});
  rules.push_back(a.at);
}

// The jurisdiction and the country.
void identification(PageBuilder& g, const Amount& a) {
  g.field({.name = a.name, .at = a.at, .size = {300, 16}, .font = Fonts::Font1(), .script = a.script, .tabIndex = a.tabIndex,
           .zeroSuppress = false, .hAlign = 1, .vAlign = 3, .mesh = true, .format = Formats::TextFormatter1()});
}

}  // namespace

morvane::Page* S21_4_1T22025::S21_4_1_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056,
                      .PrintSelector = "S21_4Print", .Name = "S21_4_1",
                      .Title = "S21 Provincial", .FTitle = "S21 Provincial", .Tooltip = "S21 Provincial", .FTooltip = "S21 Provincial"});
  std::vector<At> rules;
  addTexts(g);
  identification(g, {.name = "S21_4_Prov", .at = {453, 124}, .script = &S21_4_1_S21_4_Prov_Script, .tabIndex = 5});
  identification(g, {.name = "S21_4_Country", .at = {453, 147}, .script = &S21_4_1_S21_4_Country_Script, .tabIndex = 8});
  amount(g, rules, {.name = "S21_4_9A", .at = {672, 215}, .script = &S21_4_1_S21_4_9A_Script, .tabIndex = 11});
  amount(g, rules, {.name = "S21_4_9B", .at = {672, 239}, .script = &S21_4_1_S21_4_9B_Script, .tabIndex = 15});
  amount(g, rules, {.name = "S21_4_9C", .at = {672, 263}, .script = &S21_4_1_S21_4_9C_Script, .tabIndex = 18});
  amount(g, rules, {.name = "S21_4_9D", .at = {672, 287}, .script = &S21_4_1_S21_4_9D_Script, .tabIndex = 21});
  amount(g, rules, {.name = "S21_4_9E", .at = {672, 310}, .script = &S21_4_1_S21_4_9E_Script, .tabIndex = 24});
  amount(g, rules, {.name = "S21_4_9FSub1", .at = {144, 400}, .script = &S21_4_1_S21_4_9FSub1_Script, .tabIndex = 32});
  amount(g, rules, {.name = "S21_4_9FSub2", .at = {453, 400}, .script = &S21_4_1_S21_4_9FSub2_Script, .tabIndex = 34});
  amount(g, rules, {.name = "S21_4_9F", .at = {672, 401}, .script = &S21_4_1_S21_4_9F_Script, .tabIndex = 36});
  amount(g, rules, {.name = "S21_4_9G", .at = {570, 472}, .script = &S21_4_1_S21_4_9G_Script, .tabIndex = 42});
  amount(g, rules, {.name = "S21_4_9HSub1", .at = {144, 515}, .script = &S21_4_1_S21_4_9HSub1_Script, .tabIndex = 47});
  amount(g, rules, {.name = "S21_4_9HSub2", .at = {453, 515}, .script = &S21_4_1_S21_4_9HSub2_Script, .tabIndex = 50});
  amount(g, rules, {.name = "S21_4_9H", .at = {570, 515}, .script = &S21_4_1_S21_4_9H_Script, .tabIndex = 53});
  amount(g, rules, {.name = "S21_4_9ISub1", .at = {144, 572}, .script = &S21_4_1_S21_4_9ISub1_Script, .tabIndex = 58});
  amount(g, rules, {.name = "S21_4_9ISub2", .at = {453, 572}, .script = &S21_4_1_S21_4_9ISub2_Script, .tabIndex = 61});
  amount(g, rules, {.name = "S21_4_9I", .at = {672, 572}, .script = &S21_4_1_S21_4_9I_Script, .tabIndex = 64});
  amount(g, rules, {.name = "S21_4_9J", .at = {672, 634}, .script = &S21_4_1_S21_4_9J_Script, .tabIndex = 69});
  g.hidden({.name = "S21_4Print", .at = {734, 1015}, .script = &S21_4_1_S21_4Print_Script, .format = Formats::DefaultFormatter1()});
  for (const At at : rules) g.line({.from = {at.x, at.y + 15}, .to = {at.x + 81, at.y + 15}});
  return g.page();
}

}  // namespace sabrenix
