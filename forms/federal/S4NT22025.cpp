// Schedule 4 Part 6, "S4N Loss Continuity": the grid of non-capital losses
// by year of origin (22 rows and a totals row) and the auto-fill box.
#include "federal/S4NT22025.h"

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

// Grid columns (left edges) and the first row; rows lie 24 points apart.
constexpr int kColumnX[] = {51, 140, 231, 322, 413, 504, 595, 686};
constexpr int kFirstRowY = 173;
constexpr int kRowStep = 24;
constexpr int kTotalsY = 702;
constexpr int kAutoFillY = 944;
constexpr int kAutoFillX[] = {396, 498, 589, 680};

constexpr int rowY(int row) { return kFirstRowY + kRowStep * (row - 1); }

// A cell that does not apply to its row.
void notApplicable(PageBuilder& g, int column, int row) {
  g.label({.at = {kColumnX[column], rowY(row)}, .size = {81, 16}, .text = "NA", .frText = "NA", .hAlign = 2, .vAlign = 2, .underline = true});
}

void addHeadings(PageBuilder& g) {
  g.label({.at = {51, 20}, .size = {700, 20}, .font = Fonts::Font4(), .text = "Part 6 - Analysis of balance of losses by year of origin", .frText = "", .vAlign = 2});
  g.box({.at = {47, 50}, .size = {720, 765}, .caption = "Non Capital loss Continuity Workchart", .frCaption = ""});
  const morvane::Font* heading = Fonts::Font2();
  constexpr std::string_view kFrHeading = "Année d'origine ";
  g.label({.at = {504, 76}, .size = {172, 16}, .font = heading, .text = "Losses applied to reduce", .frText = kFrHeading, .hAlign = 2, .vAlign = 2});
  g.label({.at = {51, 96}, .size = {81, 70}, .font = heading, .text = "Year of origin\nYYYY/MM/DD", .frText = kFrHeading, .hAlign = 2, .vAlign = 2});
  g.label({.at = {140, 96}, .size = {81, 70}, .font = heading, .text = "Non-capital losses", .frText = kFrHeading, .hAlign = 2, .vAlign = 2});
  g.label({.at = {231, 96}, .size = {81, 70}, .font = heading, .text = "Loss incurred in the year", .frText = kFrHeading, .hAlign = 2, .vAlign = 2});
  g.label({.at = {322, 96}, .size = {81, 70}, .font = heading, .text = "Loss carried back", .frText = kFrHeading, .hAlign = 2, .vAlign = 2});
  g.label({.at = {413, 96}, .size = {81, 70}, .font = heading, .text = "Expired", .frText = kFrHeading, .hAlign = 2, .vAlign = 2});
  g.label({.at = {504, 96}, .size = {81, 70}, .font = heading, .text = "Taxable Income", .frText = kFrHeading, .hAlign = 2, .vAlign = 2});
  g.label({.at = {595, 96}, .size = {81, 70}, .font = heading, .text = "Part IV tax", .frText = kFrHeading, .hAlign = 2, .vAlign = 2});
  g.label({.at = {686, 96}, .size = {81, 70}, .font = heading, .text = "Balance at the end of the year", .frText = kFrHeading, .hAlign = 2, .vAlign = 2});
}

void addAutoFillHeadings(PageBuilder& g) {
  g.box({.at = {47, 850}, .size = {720, 145}, .caption = "Non Capital loss Continuity Workchart:: Autofill", .frCaption = ""});
  const morvane::Font* heading = Fonts::Font2();
  constexpr std::string_view kFrHeading = "Année d'origine ";
  g.label({.at = {396, 890}, .size = {81, 46}, .font = heading, .text = "Non-capital losses", .frText = kFrHeading, .hAlign = 2, .vAlign = 2});
  g.label({.at = {589, 874}, .size = {172, 16}, .font = heading, .text = "Losses applied to reduce", .frText = kFrHeading, .hAlign = 2, .vAlign = 2});
  g.label({.at = {498, 890}, .size = {81, 46}, .font = heading, .text = "Expired", .frText = kFrHeading, .hAlign = 2, .vAlign = 2});
  g.label({.at = {589, 890}, .size = {81, 46}, .font = heading, .text = "Taxable Income", .frText = kFrHeading, .hAlign = 2, .vAlign = 2});
  g.label({.at = {680, 890}, .size = {81, 46}, .font = heading, .text = "Part IV tax", .frText = kFrHeading, .hAlign = 2, .vAlign = 2});
  g.label({.at = {55, kAutoFillY}, .size = {335, 16}, .text = "Losses Balance received from  Auto Fill Service", .frText = "", .vAlign = 2});
}

void addUnderline(PageBuilder& g, int x, int y) { g.line({.from = {x, y + 15}, .to = {x + 81, y + 15}}); }

}  // namespace

morvane::Page* S4NT22025::S4N_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056, .PrintSelector = "S4NPrint", .Name = "S4N",
                      .Title = "S4N Loss Continuity", .FTitle = "A4 Pertes...", .Tooltip = "S4N Loss Continuity", .FTooltip = "A4 Pertes..."});
  const morvane::Formatter* date = Formats::DateFormatter2();
  const morvane::Formatter* shown = Formats::CurrencyFormatter3();
  const morvane::Formatter* entry = Formats::CurrencyFormatter6();
  addHeadings(g);

  // --- Rows 1 to 21: year, opening, current loss, carried back, expired, taxable income, Part IV tax, ending.
  g.field({.name = "NC_Year1", .at = {51, rowY(1)}, .size = {81, 16}, .script = &S4N_NC_Year1_Script, .tabIndex = 20, .calculated = true, .zeroSuppress = false, .hAlign = 2, .mesh = true, .format = date});
  notApplicable(g, 1, 1);
  g.field({.name = "NC_CurrentLoss", .at = {231, rowY(1)}, .size = {81, 16}, .copyOf = "S4.S4Line110", .tabIndex = 22, .vAlign = 2, .jump = "S4.S4Line110", .mesh = true, .format = shown});
  g.field({.name = "NC_LossCarriedback", .at = {322, rowY(1)}, .size = {81, 16}, .copyOf = "SCH4_2.S4_34", .tabIndex = 23, .vAlign = 2, .jump = "SCH4_2.S4Line903_Data", .mesh = true, .format = shown});
  notApplicable(g, 4, 1);
  notApplicable(g, 5, 1);
  g.field({.name = "NC_PartIVtax1", .at = {595, rowY(1)}, .size = {81, 16}, .tabIndex = 26, .mesh = true, .format = entry});
  g.field({.name = "NC_Ending1", .at = {686, rowY(1)}, .size = {81, 16}, .script = &S4N_NC_Ending1_Script, .tabIndex = 27, .vAlign = 2, .mesh = true, .format = shown});
  g.field({.name = "sanCalc114", .at = {51, rowY(2)}, .size = {81, 16}, .script = &S4N_sanCalc114_Script, .tabIndex = 28, .calculated = true, .zeroSuppress = false, .hAlign = 2, .mesh = true, .format = date});
  g.field({.name = "NC_Opening2", .at = {140, rowY(2)}, .size = {81, 16}, .tabIndex = 29, .mesh = true, .format = entry});
  for (int column : {2, 3, 4}) notApplicable(g, column, 2);
  g.field({.name = "NC_TaxableIncome2", .at = {504, rowY(2)}, .size = {81, 16}, .script = &S4N_NC_TaxableIncome2_Script, .tabIndex = 33, .dataEntry = true, .calculated = false, .mesh = true, .format = entry});
  g.field({.name = "NC_PartIVtax2", .at = {595, rowY(2)}, .size = {81, 16}, .script = &S4N_NC_PartIVtax2_Script, .tabIndex = 34, .dataEntry = true, .calculated = false, .mesh = true, .format = entry});
  g.field({.name = "NC_Ending2", .at = {686, rowY(2)}, .size = {81, 16}, .script = &S4N_NC_Ending2_Script, .tabIndex = 35, .vAlign = 2, .mesh = true, .format = shown});
  g.field({.name = "sanCalc120", .at = {51, rowY(3)}, .size = {81, 16}, .script = &S4N_sanCalc120_Script, .tabIndex = 36, .calculated = true, .zeroSuppress = false, .hAlign = 2, .mesh = true, .format = date});
  g.field({.name = "NC_Opening3", .at = {140, rowY(3)}, .size = {81, 16}, .tabIndex = 37, .mesh = true, .format = entry});
  for (int column : {2, 3, 4}) notApplicable(g, column, 3);
  g.field({.name = "NC_TaxableIncome3", .at = {504, rowY(3)}, .size = {81, 16}, .script = &S4N_NC_TaxableIncome3_Script, .tabIndex = 41, .dataEntry = true, .calculated = false, .mesh = true, .format = entry});
  g.field({.name = "NC_PartIVtax3", .at = {595, rowY(3)}, .size = {81, 16}, .script = &S4N_NC_PartIVtax3_Script, .tabIndex = 42, .dataEntry = true, .calculated = false, .mesh = true, .format = entry});
  g.field({.name = "NC_Ending3", .at = {686, rowY(3)}, .size = {81, 16}, .script = &S4N_NC_Ending3_Script, .tabIndex = 43, .vAlign = 2, .mesh = true, .format = shown});
  g.field({.name = "sanCalc121", .at = {51, rowY(4)}, .size = {81, 16}, .script = &S4N_sanCalc121_Script, .tabIndex = 44, .calculated = true, .zeroSuppress = false, .hAlign = 2, .mesh = true, .format = date});
  g.field({.name = "NC_Opening4", .at = {140, rowY(4)}, .size = {81, 16}, .tabIndex = 45, .mesh = true, .format = entry});
  for (int column : {2, 3, 4}) notApplicable(g, column, 4);
  g.field({.name = "NC_TaxableIncome4", .at = {504, rowY(4)}, .size = {81, 16}, .script = &S4N_NC_TaxableIncome4_Script, .tabIndex = 49, .dataEntry = true, .calculated = false, .mesh = true, .format = entry});
  g.field({.name = "NC_PartIVtax4", .at = {595, rowY(4)}, .size = {81, 16}, .script = &S4N_NC_PartIVtax4_Script, .tabIndex = 50, .dataEntry = true, .calculated = false, .mesh = true, .format = entry});
  g.field({.name = "NC_Ending4", .at = {686, rowY(4)}, .size = {81, 16}, .script = &S4N_NC_Ending4_Script, .tabIndex = 51, .vAlign = 2, .mesh = true, .format = shown});
  g.field({.name = "sanCalc132", .at = {51, rowY(5)}, .size = {81, 16}, .script = &S4N_sanCalc132_Script, .tabIndex = 52, .calculated = true, .zeroSuppress = false, .hAlign = 2, .mesh = true, .format = date});
  g.field({.name = "NC_Opening5", .at = {140, rowY(5)}, .size = {81, 16}, .tabIndex = 53, .mesh = true, .format = entry});
  for (int column : {2, 3, 4}) notApplicable(g, column, 5);
  g.field({.name = "NC_TaxableIncome5", .at = {504, rowY(5)}, .size = {81, 16}, .script = &S4N_NC_TaxableIncome5_Script, .tabIndex = 57, .dataEntry = true, .calculated = false, .mesh = true, .format = entry});
  g.field({.name = "NC_PartIVtax5", .at = {595, rowY(5)}, .size = {81, 16}, .script = &S4N_NC_PartIVtax5_Script, .tabIndex = 58, .dataEntry = true, .calculated = false, .mesh = true, .format = entry});
  g.field({.name = "NC_Ending5", .at = {686, rowY(5)}, .size = {81, 16}, .script = &S4N_NC_Ending5_Script, .tabIndex = 59, .vAlign = 2, .mesh = true, .format = shown});
  g.field({.name = "sanCalc133", .at = {51, rowY(6)}, .size = {81, 16}, .script = &S4N_sanCalc133_Script, .tabIndex = 60, .calculated = true, .zeroSuppress = false, .hAlign = 2, .mesh = true, .format = date});
  g.field({.name = "NC_Opening6", .at = {140, rowY(6)}, .size = {81, 16}, .tabIndex = 61, .mesh = true, .format = entry});
  for (int column : {2, 3, 4}) notApplicable(g, column, 6);
  g.field({.name = "NC_TaxableIncome6", .at = {504, rowY(6)}, .size = {81, 16}, .script = &S4N_NC_TaxableIncome6_Script, .tabIndex = 65, .dataEntry = true, .calculated = false, .mesh = true, .format = entry});
  g.field({.name = "NC_PartIVtax6", .at = {595, rowY(6)}, .size = {81, 16}, .script = &S4N_NC_PartIVtax6_Script, .tabIndex = 66, .dataEntry = true, .calculated = false, .mesh = true, .format = entry});
  g.field({.name = "NC_Ending6", .at = {686, rowY(6)}, .size = {81, 16}, .script = &S4N_NC_Ending6_Script, .tabIndex = 67, .vAlign = 2, .mesh = true, .format = shown});
  g.field({.name = "sanCalc134", .at = {51, rowY(7)}, .size = {81, 16}, .script = &S4N_sanCalc134_Script, .tabIndex = 68, .calculated = true, .zeroSuppress = false, .hAlign = 2, .mesh = true, .format = date});
  g.field({.name = "NC_Opening7", .at = {140, rowY(7)}, .size = {81, 16}, .tabIndex = 69, .mesh = true, .format = entry});
  for (int column : {2, 3, 4}) notApplicable(g, column, 7);
  g.field({.name = "NC_TaxableIncome7", .at = {504, rowY(7)}, .size = {81, 16}, .script = &S4N_NC_TaxableIncome7_Script, .tabIndex = 73, .dataEntry = true, .calculated = false, .mesh = true, .format = entry});
  g.field({.name = "NC_PartIVtax7", .at = {595, rowY(7)}, .size = {81, 16}, .script = &S4N_NC_PartIVtax7_Script, .tabIndex = 74, .dataEntry = true, .calculated = false, .mesh = true, .format = entry});
  g.field({.name = "NC_Ending7", .at = {686, rowY(7)}, .size = {81, 16}, .script = &S4N_NC_Ending7_Script, .tabIndex = 75, .vAlign = 2, .mesh = true, .format = shown});
  g.field({.name = "sanCalc135", .at = {51, rowY(8)}, .size = {81, 16}, .script = &S4N_sanCalc135_Script, .tabIndex = 76, .calculated = true, .zeroSuppress = false, .hAlign = 2, .mesh = true, .format = date});
  g.field({.name = "NC_Opening8", .at = {140, rowY(8)}, .size = {81, 16}, .tabIndex = 77, .mesh = true, .format = entry});
  for (int column : {2, 3, 4}) notApplicable(g, column, 8);
  g.field({.name = "NC_TaxableIncome8", .at = {504, rowY(8)}, .size = {81, 16}, .script = &S4N_NC_TaxableIncome8_Script, .tabIndex = 81, .dataEntry = true, .calculated = false, .mesh = true, .format = entry});
  g.field({.name = "NC_PartIVtax8", .at = {595, rowY(8)}, .size = {81, 16}, .script = &S4N_NC_PartIVtax8_Script, .tabIndex = 82, .dataEntry = true, .calculated = false, .mesh = true, .format = entry});
  g.field({.name = "NC_Ending8", .at = {686, rowY(8)}, .size = {81, 16}, .script = &S4N_NC_Ending8_Script, .tabIndex = 83, .vAlign = 2, .mesh = true, .format = shown});
  g.field({.name = "sanCalc156", .at = {51, rowY(9)}, .size = {81, 16}, .script = &S4N_sanCalc156_Script, .tabIndex = 84, .calculated = true, .zeroSuppress = false, .hAlign = 2, .mesh = true, .format = date});
  g.field({.name = "NC_Opening9", .at = {140, rowY(9)}, .size = {81, 16}, .tabIndex = 85, .mesh = true, .format = entry});
  for (int column : {2, 3, 4}) notApplicable(g, column, 9);
  g.field({.name = "NC_TaxableIncome9", .at = {504, rowY(9)}, .size = {81, 16}, .script = &S4N_NC_TaxableIncome9_Script, .tabIndex = 89, .dataEntry = true, .calculated = false, .mesh = true, .format = entry});
  g.field({.name = "NC_PartIVtax9", .at = {595, rowY(9)}, .size = {81, 16}, .script = &S4N_NC_PartIVtax9_Script, .tabIndex = 90, .dataEntry = true, .calculated = false, .mesh = true, .format = entry});
  g.field({.name = "NC_Ending9", .at = {686, rowY(9)}, .size = {81, 16}, .script = &S4N_NC_Ending9_Script, .tabIndex = 91, .vAlign = 2, .mesh = true, .format = shown});
  g.field({.name = "sanCalc157", .at = {51, rowY(10)}, .size = {81, 16}, .script = &S4N_sanCalc157_Script, .tabIndex = 92, .calculated = true, .zeroSuppress = false, .hAlign = 2, .mesh = true, .format = date});
  g.field({.name = "NC_Opening10", .at = {140, rowY(10)}, .size = {81, 16}, .tabIndex = 93, .mesh = true, .format = entry});
  for (int column : {2, 3, 4}) notApplicable(g, column, 10);
  g.field({.name = "NC_TaxableIncome10", .at = {504, rowY(10)}, .size = {81, 16}, .script = &S4N_NC_TaxableIncome10_Script, .tabIndex = 97, .dataEntry = true, .calculated = false, .mesh = true, .format = entry});
  g.field({.name = "NC_PartIVtax10", .at = {595, rowY(10)}, .size = {81, 16}, .tabIndex = 98, .mesh = true, .format = entry});
  g.field({.name = "NC_Ending10", .at = {686, rowY(10)}, .size = {81, 16}, .script = &S4N_NC_Ending10_Script, .tabIndex = 99, .vAlign = 2, .mesh = true, .format = shown});
  g.field({.name = "sanCalc115", .at = {51, rowY(11)}, .size = {81, 16}, .script = &S4N_sanCalc115_Script, .tabIndex = 100, .calculated = true, .zeroSuppress = false, .hAlign = 2, .mesh = true, .format = date});
  g.field({.name = "NC_Opening11", .at = {140, rowY(11)}, .size = {81, 16}, .tabIndex = 101, .mesh = true, .format = entry});
  for (int column : {2, 3, 4}) notApplicable(g, column, 11);
  g.field({.name = "NC_TaxableIncome11", .at = {504, rowY(11)}, .size = {81, 16}, .script = &S4N_NC_TaxableIncome11_Script, .tabIndex = 105, .dataEntry = true, .calculated = false, .mesh = true, .format = entry});
  g.field({.name = "NC_PartIVtax11", .at = {595, rowY(11)}, .size = {81, 16}, .tabIndex = 106, .mesh = true, .format = entry});
  g.field({.name = "NC_Ending11", .at = {686, rowY(11)}, .size = {81, 16}, .script = &S4N_NC_Ending11_Script, .tabIndex = 107, .vAlign = 2, .mesh = true, .format = shown});
  g.field({.name = "sanCalc122", .at = {51, rowY(12)}, .size = {81, 16}, .script = &S4N_sanCalc122_Script, .tabIndex = 108, .calculated = true, .zeroSuppress = false, .hAlign = 2, .mesh = true, .format = date});
  g.field({.name = "NC_Opening12", .at = {140, rowY(12)}, .size = {81, 16}, .tabIndex = 109, .mesh = true, .format = entry});
  for (int column : {2, 3, 4}) notApplicable(g, column, 12);
  g.field({.name = "NC_TaxableIncome12", .at = {504, rowY(12)}, .size = {81, 16}, .script = &S4N_NC_TaxableIncome12_Script, .tabIndex = 113, .dataEntry = true, .calculated = false, .mesh = true, .format = entry});
  g.field({.name = "NC_PartIVtax12", .at = {595, rowY(12)}, .size = {81, 16}, .tabIndex = 114, .mesh = true, .format = entry});
  g.field({.name = "NC_Ending12", .at = {686, rowY(12)}, .size = {81, 16}, .script = &S4N_NC_Ending12_Script, .tabIndex = 115, .vAlign = 2, .mesh = true, .format = shown});
  g.field({.name = "sanCalc123", .at = {51, rowY(13)}, .size = {81, 16}, .script = &S4N_sanCalc123_Script, .tabIndex = 116, .calculated = true, .zeroSuppress = false, .hAlign = 2, .mesh = true, .format = date});
  g.field({.name = "NC_Opening13", .at = {140, rowY(13)}, .size = {81, 16}, .tabIndex = 117, .mesh = true, .format = entry});
  for (int column : {2, 3, 4}) notApplicable(g, column, 13);
  g.field({.name = "NC_TaxableIncome13", .at = {504, rowY(13)}, .size = {81, 16}, .script = &S4N_NC_TaxableIncome13_Script, .tabIndex = 121, .dataEntry = true, .calculated = false, .mesh = true, .format = entry});
  g.field({.name = "NC_PartIVtax13", .at = {595, rowY(13)}, .size = {81, 16}, .tabIndex = 122, .mesh = true, .format = entry});
  g.field({.name = "NC_Ending13", .at = {686, rowY(13)}, .size = {81, 16}, .script = &S4N_NC_Ending13_Script, .tabIndex = 123, .vAlign = 2, .mesh = true, .format = shown});
  g.field({.name = "sanCalc137", .at = {51, rowY(14)}, .size = {81, 16}, .script = &S4N_sanCalc137_Script, .tabIndex = 124, .calculated = true, .zeroSuppress = false, .hAlign = 2, .mesh = true, .format = date});
  g.field({.name = "NC_Opening14", .at = {140, rowY(14)}, .size = {81, 16}, .tabIndex = 125, .mesh = true, .format = entry});
  for (int column : {2, 3, 4}) notApplicable(g, column, 14);
  g.field({.name = "NC_TaxableIncome14", .at = {504, rowY(14)}, .size = {81, 16}, .script = &S4N_NC_TaxableIncome14_Script, .tabIndex = 129, .dataEntry = true, .calculated = false, .mesh = true, .format = entry});
  g.field({.name = "NC_PartIVtax14", .at = {595, rowY(14)}, .size = {81, 16}, .tabIndex = 130, .mesh = true, .format = entry});
  g.field({.name = "NC_Ending14", .at = {686, rowY(14)}, .size = {81, 16}, .script = &S4N_NC_Ending14_Script, .tabIndex = 131, .vAlign = 2, .mesh = true, .format = shown});
  g.field({.name = "sanCalc118", .at = {51, rowY(15)}, .size = {81, 16}, .script = &S4N_sanCalc118_Script, .tabIndex = 132, .calculated = true, .zeroSuppress = false, .hAlign = 2, .mesh = true, .format = date});
  g.field({.name = "NC_Opening15", .at = {140, rowY(15)}, .size = {81, 16}, .tabIndex = 133, .mesh = true, .format = entry});
  for (int column : {2, 3, 4}) notApplicable(g, column, 15);
  g.field({.name = "NC_TaxableIncome15", .at = {504, rowY(15)}, .size = {81, 16}, .script = &S4N_NC_TaxableIncome15_Script, .tabIndex = 137, .dataEntry = true, .calculated = false, .mesh = true, .format = entry});
  g.field({.name = "NC_PartIVtax15", .at = {595, rowY(15)}, .size = {81, 16}, .tabIndex = 138, .mesh = true, .format = entry});
  g.field({.name = "NC_Ending15", .at = {686, rowY(15)}, .size = {81, 16}, .script = &S4N_NC_Ending15_Script, .tabIndex = 139, .vAlign = 2, .mesh = true, .format = shown});
  g.field({.name = "sanCalc128", .at = {51, rowY(16)}, .size = {81, 16}, .script = &S4N_sanCalc128_Script, .tabIndex = 140, .calculated = true, .zeroSuppress = false, .hAlign = 2, .mesh = true, .format = date});
  g.field({.name = "NC_Opening16", .at = {140, rowY(16)}, .size = {81, 16}, .tabIndex = 141, .mesh = true, .format = entry});
  for (int column : {2, 3, 4}) notApplicable(g, column, 16);
  g.field({.name = "NC_TaxableIncome16", .at = {504, rowY(16)}, .size = {81, 16}, .script = &S4N_NC_TaxableIncome16_Script, .tabIndex = 145, .dataEntry = true, .calculated = false, .mesh = true, .format = entry});
  g.field({.name = "NC_PartIVtax16", .at = {595, rowY(16)}, .size = {81, 16}, .tabIndex = 146, .mesh = true, .format = entry});
  g.field({.name = "NC_Ending16", .at = {686, rowY(16)}, .size = {81, 16}, .script = &S4N_NC_Ending16_Script, .tabIndex = 147, .vAlign = 2, .mesh = true, .format = shown});
  g.field({.name = "sanCalc129", .at = {51, rowY(17)}, .size = {81, 16}, .script = &S4N_sanCalc129_Script, .tabIndex = 148, .calculated = true, .zeroSuppress = false, .hAlign = 2, .mesh = true, .format = date});
  g.field({.name = "NC_Opening17", .at = {140, rowY(17)}, .size = {81, 16}, .tabIndex = 149, .mesh = true, .format = entry});
  for (int column : {2, 3, 4}) notApplicable(g, column, 17);
  g.field({.name = "NC_TaxableIncome17", .at = {504, rowY(17)}, .size = {81, 16}, .script = &S4N_NC_TaxableIncome17_Script, .tabIndex = 153, .dataEntry = true, .calculated = false, .mesh = true, .format = entry});
  g.field({.name = "NC_PartIVtax17", .at = {595, rowY(17)}, .size = {81, 16}, .tabIndex = 154, .mesh = true, .format = entry});
  g.field({.name = "NC_Ending17", .at = {686, rowY(17)}, .size = {81, 16}, .script = &S4N_NC_Ending17_Script, .tabIndex = 155, .vAlign = 2, .mesh = true, .format = shown});
  g.field({.name = "sanCalc138", .at = {51, rowY(18)}, .size = {81, 16}, .script = &S4N_sanCalc138_Script, .tabIndex = 156, .calculated = true, .zeroSuppress = false, .hAlign = 2, .mesh = true, .format = date});
  g.field({.name = "NC_Opening18", .at = {140, rowY(18)}, .size = {81, 16}, .tabIndex = 157, .mesh = true, .format = entry});
  for (int column : {2, 3, 4}) notApplicable(g, column, 18);
  g.field({.name = "NC_TaxableIncome18", .at = {504, rowY(18)}, .size = {81, 16}, .script = &S4N_NC_TaxableIncome18_Script, .tabIndex = 161, .dataEntry = true, .calculated = false, .mesh = true, .format = entry});
  g.field({.name = "NC_PartIVtax18", .at = {595, rowY(18)}, .size = {81, 16}, .tabIndex = 162, .mesh = true, .format = entry});
  g.field({.name = "NC_Ending18", .at = {686, rowY(18)}, .size = {81, 16}, .script = &S4N_NC_Ending18_Script, .tabIndex = 163, .vAlign = 2, .mesh = true, .format = shown});
  g.field({.name = "sanCalc136", .at = {51, rowY(19)}, .size = {81, 16}, .script = &S4N_sanCalc136_Script, .tabIndex = 164, .calculated = true, .zeroSuppress = false, .hAlign = 2, .mesh = true, .format = date});
  g.field({.name = "NC_Opening19", .at = {140, rowY(19)}, .size = {81, 16}, .tabIndex = 165, .mesh = true, .format = entry});
  for (int column : {2, 3, 4}) notApplicable(g, column, 19);
  g.field({.name = "NC_TaxableIncome19", .at = {504, rowY(19)}, .size = {81, 16}, .script = &S4N_NC_TaxableIncome19_Script, .tabIndex = 169, .dataEntry = true, .calculated = false, .mesh = true, .format = entry});
  g.field({.name = "NC_PartIVtax19", .at = {595, rowY(19)}, .size = {81, 16}, .tabIndex = 170, .mesh = true, .format = entry});
  g.field({.name = "NC_Ending19", .at = {686, rowY(19)}, .size = {81, 16}, .script = &S4N_NC_Ending19_Script, .tabIndex = 171, .vAlign = 2, .mesh = true, .format = shown});
  g.field({.name = "sanCalc140", .at = {51, rowY(20)}, .size = {81, 16}, .script = &S4N_sanCalc140_Script, .tabIndex = 172, .calculated = true, .zeroSuppress = false, .hAlign = 2, .mesh = true, .format = date});
  g.field({.name = "NC_Opening20", .at = {140, rowY(20)}, .size = {81, 16}, .tabIndex = 173, .mesh = true, .format = entry});
  for (int column : {2, 3, 4}) notApplicable(g, column, 20);
  g.field({.name = "NC_TaxableIncome20", .at = {504, rowY(20)}, .size = {81, 16}, .script = &S4N_NC_TaxableIncome20_Script, .tabIndex = 177, .dataEntry = true, .calculated = false, .mesh = true, .format = entry});
  g.field({.name = "NC_PartIVtax20", .at = {595, rowY(20)}, .size = {81, 16}, .tabIndex = 178, .mesh = true, .format = entry});
  g.field({.name = "NC_Ending20", .at = {686, rowY(20)}, .size = {81, 16}, .script = &S4N_NC_Ending20_Script, .tabIndex = 179, .vAlign = 2, .mesh = true, .format = shown});
  g.field({.name = "seeCalc447", .at = {51, rowY(21)}, .size = {81, 16}, .script = &S4N_seeCalc447_Script, .tabIndex = 180, .calculated = true, .zeroSuppress = false, .hAlign = 2, .mesh = true, .format = date});
  g.field({.name = "NC_Opening21", .at = {140, rowY(21)}, .size = {81, 16}, .tabIndex = 181, .mesh = true, .format = entry});
  for (int column : {2, 3, 4}) notApplicable(g, column, 21);
  g.field({.name = "NC_TaxableIncome21", .at = {504, rowY(21)}, .size = {81, 16}, .script = &S4N_NC_TaxableIncome21_Script, .tabIndex = 185, .dataEntry = true, .calculated = false, .mesh = true, .format = entry});
  g.field({.name = "NC_PartIVtax21", .at = {595, rowY(21)}, .size = {81, 16}, .tabIndex = 186, .mesh = true, .format = entry});
  g.field({.name = "NC_Ending21", .at = {686, rowY(21)}, .size = {81, 16}, .script = &S4N_NC_Ending21_Script, .tabIndex = 187, .vAlign = 2, .mesh = true, .format = shown});
  g.hidden({.name = "S4N_TotalNCLoss", .at = {1, rowY(21)}, .script = &S4N_S4N_TotalNCLoss_Script, .format = Formats::DefaultFormatter1()});

  // --- Row 22: the 21st previous year, whose balance expires.
  g.field({.name = "seeCalc492", .at = {51, rowY(22)}, .size = {81, 16}, .script = &S4N_seeCalc492_Script, .tabIndex = 189, .calculated = true, .zeroSuppress = false, .hAlign = 2, .mesh = true, .format = date});
  g.field({.name = "NC_Opening22", .at = {140, rowY(22)}, .size = {81, 16}, .tabIndex = 190, .mesh = true, .format = entry});
  notApplicable(g, 2, 22);
  notApplicable(g, 3, 22);
  g.field({.name = "NC_Expired20", .at = {413, rowY(22)}, .size = {81, 16}, .script = &S4N_NC_Expired20_Script, .tabIndex = 193, .dataEntry = true, .calculated = false, .mesh = true, .format = entry});

  // --- Totals.
  g.label({.at = {51, kTotalsY}, .size = {81, 16}, .text = "Total", .frText = "", .hAlign = 3, .vAlign = 2});
  g.field({.name = "NC_OpeningTotal", .at = {140, kTotalsY}, .size = {81, 16}, .copyOf = "S4N.S4N_TotalNCLoss", .tabIndex = 195, .vAlign = 2, .mesh = true, .format = shown});
  g.field({.name = "NC_CurrentLossTotal", .at = {231, kTotalsY}, .size = {81, 16}, .copyOf = "S4N.NC_CurrentLoss", .tabIndex = 196, .vAlign = 2, .mesh = true, .format = shown});
  g.field({.name = "NC_LossCarriedBackTotal", .at = {322, kTotalsY}, .size = {81, 16}, .copyOf = "S4N.NC_LossCarriedback", .tabIndex = 197, .vAlign = 2, .mesh = true, .format = shown});
  g.field({.name = "NC_ExpiredTotal", .at = {413, kTotalsY}, .size = {81, 16}, .copyOf = "S4N.NC_Expired20", .tabIndex = 198, .vAlign = 2, .mesh = true, .format = shown});
  g.field({.name = "NC_TaxableIncomeTotal", .at = {504, kTotalsY}, .size = {81, 16}, .script = &S4N_NC_TaxableIncomeTotal_Script, .tabIndex = 199, .vAlign = 2, .mesh = true, .format = shown});
  g.field({.name = "NC_PartIVtaxTotal", .at = {595, kTotalsY}, .size = {81, 16}, .script = &S4N_NC_PartIVtaxTotal_Script, .tabIndex = 200, .vAlign = 2, .mesh = true, .format = shown});
  g.field({.name = "NC_EndingTotal", .at = {686, kTotalsY}, .size = {81, 16}, .script = &S4N_NC_EndingTotal_Script, .tabIndex = 201, .vAlign = 2, .mesh = true, .format = shown});
  g.label({.at = {51, 730}, .size = {712, 70},
           .text = "13 Enter each loss by year of origin, starting with the current year and going down to the 20th previous year.\n\n14 A non-capital loss expires after 20 tax years and an allowable business investment loss becomes a net capital loss after 10 tax years.",
           .frText = "Année d'origine ", .vAlign = 2});
  g.hidden({.name = "S4NPrint", .at = {776, 1023}, .script = &S4N_S4NPrint_Script, .format = Formats::DefaultFormatter1()});

  // --- Balance received from the auto-fill service.
  addAutoFillHeadings(g);
  g.field({.name = "AFR_Losses", .at = {kAutoFillX[0], kAutoFillY}, .size = {81, 16}, .script = &S4N_AFR_Losses_Script, .tabIndex = 223, .vAlign = 2, .mesh = true, .format = shown});
  g.field({.name = "AFR_LossesExp", .at = {kAutoFillX[1], kAutoFillY}, .size = {81, 16}, .tabIndex = 224, .mesh = true, .format = entry});
  g.field({.name = "AFR_TaxableIncome", .at = {kAutoFillX[2], kAutoFillY}, .size = {81, 16}, .script = &S4N_AFR_TaxableIncome_Script, .tabIndex = 225, .dataEntry = true,
           .calculated = false, .mesh = true, .format = entry});
  g.field({.name = "AFR_PartIVtax", .at = {kAutoFillX[3], kAutoFillY}, .size = {81, 16}, .tabIndex = 226, .mesh = true, .format = entry});

  // --- Underlines, row by row.
  for (int column : {0, 2, 3, 6, 7}) addUnderline(g, kColumnX[column], rowY(1));
  for (int row = 2; row <= 21; ++row) {
    for (int column : {0, 1, 5, 6, 7}) addUnderline(g, kColumnX[column], rowY(row));
  }
  for (int column : {0, 1, 4}) addUnderline(g, kColumnX[column], rowY(22));
  for (int column = 1; column <= 7; ++column) addUnderline(g, kColumnX[column], kTotalsY);
  for (int x : kAutoFillX) addUnderline(g, x, kAutoFillY);
  return g.page();
}

}  // namespace sabrenix
