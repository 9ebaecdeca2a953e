// Schedule 130 page 5, drawn over page 5 of the form image: Part 2
// sections B and C, their row flags, calculated columns and totals.
#include "federal/S130_5T22025.h"

#include "diagnostics/TaxDiagnosticsT22025.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = S130_5T22025;

namespace {

// A section B row: flags, class box, columns 2 to 6 and calculated column 7.
struct ClassRow {
  std::string_view validFlag;
  morvane::ScriptFn validScript;
  std::string_view claimFlag;
  morvane::ScriptFn claimScript;
  std::string_view ccaClass;
  std::string_view col2;
  std::string_view col3;
  std::string_view col4;
  std::string_view col5;
  std::string_view col6;
  std::string_view col7;
  morvane::ScriptFn col7Script;
  int y;
  int boxY;
  int frY;
};

// A section C row: flags, columns 1 to 4 and calculated column 5.
struct PoolRow {
  std::string_view validFlag;
  morvane::ScriptFn validScript;
  std::string_view claimFlag;
  morvane::ScriptFn claimScript;
  std::string_view col1;
  std::string_view col2;
  std::string_view col3;
  std::string_view col4;
  std::string_view col5;
  morvane::ScriptFn col5Script;
  int y;
  int flagY;
  int frY;
};

// clang-format off
constexpr ClassRow kSectionB[] = {
  { "S130Part2BRowValid_1", &S::S130_5_S130Part2BRowValid_1_Script, "S130Part2BRowValidClaim_1", &S::S130_5_S130Part2BRowValidClaim_1_Script,
    "S130Part2B_Col1_1", "S130Part2B_Col2_1", "S130Part2B_Col3_1", "S130Part2B_Col4_1", "S130Part2B_Col5_1", "S130Part2B_Col6_1",
    "S130Part2B_Col7_1", &S::S130_5_S130Part2B_Col7_1_Script, 196, 194, 208 },
  { "S130Part2BRowValid_2", &S::S130_5_S130Part2BRowValid_2_Script, "S130Part2BRowValidClaim_2", &S::S130_5_S130Part2BRowValidClaim_2_Script,
    "S130Part2B_Col1_2", "S130Part2B_Col2_2", "S130Part2B_Col3_2", "S130Part2B_Col4_2", "S130Part2B_Col5_2", "S130Part2B_Col6_2",
    "S130Part2B_Col7_2", &S::S130_5_S130Part2B_Col7_2_Script, 216, 214, 224 },
  { "S130Part2BRowValid_3", &S::S130_5_S130Part2BRowValid_3_Script, "S130Part2BRowValidClaim_3", &S::S130_5_S130Part2BRowValidClaim_3_Script,
    "S130Part2B_Col1_3", "S130Part2B_Col2_3", "S130Part2B_Col3_3", "S130Part2B_Col4_3", "S130Part2B_Col5_3", "S130Part2B_Col6_3",
    "S130Part2B_Col7_3", &S::S130_5_S130Part2B_Col7_3_Script, 236, 234, 240 },
  { "S130Part2BRowValid_4", &S::S130_5_S130Part2BRowValid_4_Script, "S130Part2BRowValidClaim_4", &S::S130_5_S130Part2BRowValidClaim_4_Script,
    "S130Part2B_Col1_4", "S130Part2B_Col2_4", "S130Part2B_Col3_4", "S130Part2B_Col4_4", "S130Part2B_Col5_4", "S130Part2B_Col6_4",
    "S130Part2B_Col7_4", &S::S130_5_S130Part2B_Col7_4_Script, 256, 255, 256 },
  { "S130Part2BRowValid_5", &S::S130_5_S130Part2BRowValid_5_Script, "S130Part2BRowValidClaim_5", &S::S130_5_S130Part2BRowValidClaim_5_Script,
    "S130Part2B_Col1_5", "S130Part2B_Col2_5", "S130Part2B_Col3_5", "S130Part2B_Col4_5", "S130Part2B_Col5_5", "S130Part2B_Col6_5",
    "S130Part2B_Col7_5", &S::S130_5_S130Part2B_Col7_5_Script, 276, 275, 272 },
};

constexpr PoolRow kSectionC[] = {
  { "S130Part2CRowValid_1", &S::S130_5_S130Part2CRowValid_1_Script, "S130Part2CRowValidClaim_1", &S::S130_5_S130Part2CRowValidClaim_1_Script,
    "S130Part2C_Col1_1", "S130Part2C_Col2_1", "S130Part2C_Col3_1", "S130Part2C_Col4_1", "S130Part2C_Col5_1",
    &S::S130_5_S130Part2C_Col5_1_Script, 525, 525, 568 },
  { "S130Part2CRowValid_2", &S::S130_5_S130Part2CRowValid_2_Script, "S130Part2CRowValidClaim_2", &S::S130_5_S130Part2CRowValidClaim_2_Script,
    "S130Part2C_Col1_2", "S130Part2C_Col2_2", "S130Part2C_Col3_2", "S130Part2C_Col4_2", "S130Part2C_Col5_2",
    &S::S130_5_S130Part2C_Col5_2_Script, 545, 545, 600 },
  { "S130Part2CRowValid_3", &S::S130_5_S130Part2CRowValid_3_Script, "S130Part2CRowValidClaim_3", &S::S130_5_S130Part2CRowValidClaim_3_Script,
    "S130Part2C_Col1_3", "S130Part2C_Col2_3", "S130Part2C_Col3_3", "S130Part2C_Col4_3", "S130Part2C_Col5_3",
    &S::S130_5_S130Part2C_Col5_3_Script, 566, 565, 632 },
  { "S130Part2CRowValid_4", &S::S130_5_S130Part2CRowValid_4_Script, "S130Part2CRowValidClaim_4", &S::S130_5_S130Part2CRowValidClaim_4_Script,
    "S130Part2C_Col1_4", "S130Part2C_Col2_4", "S130Part2C_Col3_4", "S130Part2C_Col4_4", "S130Part2C_Col5_4",
    &S::S130_5_S130Part2C_Col5_4_Script, 586, 585, 664 },
  { "S130Part2CRowValid_5", &S::S130_5_S130Part2CRowValid_5_Script, "S130Part2CRowValidClaim_5", &S::S130_5_S130Part2CRowValidClaim_5_Script,
    "S130Part2C_Col1_5", "S130Part2C_Col2_5", "S130Part2C_Col3_5", "S130Part2C_Col4_5", "S130Part2C_Col5_5",
    &S::S130_5_S130Part2C_Col5_5_Script, 606, 605, 700 },
  { "S130Part2CRowValid_6", &S::S130_5_S130Part2CRowValid_6_Script, "S130Part2CRowValidClaim_6", &S::S130_5_S130Part2CRowValidClaim_6_Script,
    "S130Part2C_Col1_6", "S130Part2C_Col2_6", "S130Part2C_Col3_6", "S130Part2C_Col4_6", "S130Part2C_Col5_6",
    &S::S130_5_S130Part2C_Col5_6_Script, 626, 626, 732 },
  { "S130Part2CRowValid_7", &S::S130_5_S130Part2CRowValid_7_Script, "S130Part2CRowValidClaim_7", &S::S130_5_S130Part2CRowValidClaim_7_Script,
    "S130Part2C_Col1_7", "S130Part2C_Col2_7", "S130Part2C_Col3_7", "S130Part2C_Col4_7", "S130Part2C_Col5_7",
    &S::S130_5_S130Part2C_Col5_7_Script, 645, 646, 764 },
  { "S130Part2CRowValid_8", &S::S130_5_S130Part2CRowValid_8_Script, "S130Part2CRowValidClaim_8", &S::S130_5_S130Part2CRowValidClaim_8_Script,
    "S130Part2C_Col1_8", "S130Part2C_Col2_8", "S130Part2C_Col3_8", "S130Part2C_Col4_8", "S130Part2C_Col5_8",
    &S::S130_5_S130Part2C_Col5_8_Script, 665, 666, 796 },
  { "S130Part2CRowValid_9", &S::S130_5_S130Part2CRowValid_9_Script, "S130Part2CRowValidClaim_9", &S::S130_5_S130Part2CRowValidClaim_9_Script,
    "S130Part2C_Col1_9", "S130Part2C_Col2_9", "S130Part2C_Col3_9", "S130Part2C_Col4_9", "S130Part2C_Col5_9",
    &S::S130_5_S130Part2C_Col5_9_Script, 686, 686, 828 },
  { "S130Part2CRowValid_10", &S::S130_5_S130Part2CRowValid_10_Script, "S130Part2CRowValidClaim_10", &S::S130_5_S130Part2CRowValidClaim_10_Script,
    "S130Part2C_Col1_10", "S130Part2C_Col2_10", "S130Part2C_Col3_10", "S130Part2C_Col4_10", "S130Part2C_Col5_10",
    &S::S130_5_S130Part2C_Col5_10_Script, 705, 706, 860 },
};
// clang-format on

}  // namespace

morvane::Page* S130_5T22025::S130_5_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 1054, .Height = 814, .PrnDepth = 816, .PrintSelector = "S130_print5",
                      .Name = "S130_5", .PdfFile = "S130E.pdf", .PdfIndex = 5});
  const auto entry = Formats::CurrencyFormatter6();
  const auto signedEntry = Formats::CurrencyFormatter9();
  const auto shown = Formats::CurrencyFormatter3();
  int tabIndex = 0;
  // Section B: capitalized IFE by capital cost allowance class.
  for (const ClassRow& row : kSectionB) {
    g.hidden({.name = row.validFlag, .at = {43, row.y}, .script = row.validScript});
    g.hidden({.name = row.claimFlag, .at = {75, row.y}, .script = row.claimScript});
    tabIndex += 2;
    g.combo({.name = row.ccaClass, .collection = "CCA", .at = {115, row.boxY}, .size = {73, 17}, .font = Fonts::Font1(), .tabIndex = ++tabIndex});
    g.field({.name = row.col2, .at = {254, row.y}, .frAt = At{143, row.frY}, .size = {95, 16}, .font = Fonts::Font1(), .tabIndex = ++tabIndex,
             .format = entry});
    g.field({.name = row.col3, .at = {387, row.y}, .frAt = At{251, row.frY}, .size = {95, 16}, .font = Fonts::Font1(), .tabIndex = ++tabIndex,
             .format = signedEntry});
    g.field({.name = row.col4, .at = {519, row.y}, .frAt = At{357, row.frY}, .size = {95, 16}, .font = Fonts::Font1(), .tabIndex = ++tabIndex,
             .format = entry});
    g.field({.name = row.col5, .at = {658, row.y}, .frAt = At{482, row.frY}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = ++tabIndex,
             .format = entry});
    g.field({.name = row.col6, .at = {787, row.y}, .frAt = At{590, row.frY}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = ++tabIndex,
             .format = entry});
    g.field({.name = row.col7, .at = {918, row.y}, .frAt = At{695, row.frY}, .size = {81, 16}, .font = Fonts::Font1(), .script = row.col7Script,
             .tabIndex = ++tabIndex, .vAlign = 2, .format = shown});
  }
  g.field({.name = "S130Part2B_LineA", .at = {918, 296}, .frAt = At{482, 288}, .size = {81, 16}, .font = Fonts::Font1(),
           .script = &S130_5_S130Part2B_LineA_Script, .tabIndex = 46, .vAlign = 2, .format = shown});
  g.field({.name = "S130Part2B_LineB", .at = {918, 324}, .frAt = At{590, 288}, .size = {81, 16}, .font = Fonts::Font1(),
           .script = &S130_5_S130Part2B_LineB_Script, .tabIndex = 47, .vAlign = 2, .format = shown});
  // Section C: IFE included in resource deductions.
  tabIndex = 47;
  for (const PoolRow& row : kSectionC) {
    g.hidden({.name = row.validFlag, .at = {427, row.flagY}, .script = row.validScript});
    g.hidden({.name = row.claimFlag, .at = {462, row.flagY}, .script = row.claimScript});
    tabIndex += 2;
    g.field({.name = row.col1, .at = {505, row.y}, .frAt = At{247, row.frY}, .size = {81, 16}, .frSize = Size{95, 16}, .font = Fonts::Font1(),
             .tabIndex = ++tabIndex, .format = entry});
    g.field({.name = row.col2, .at = {600, row.y}, .frAt = At{356, row.frY}, .size = {81, 16}, .frSize = Size{95, 16}, .font = Fonts::Font1(),
             .tabIndex = ++tabIndex, .format = signedEntry});
    g.field({.name = row.col3, .at = {710, row.y}, .frAt = At{464, row.frY}, .size = {81, 16}, .frSize = Size{95, 16}, .font = Fonts::Font1(),
             .tabIndex = ++tabIndex, .format = entry});
    g.field({.name = row.col4, .at = {817, row.y}, .frAt = At{572, row.frY}, .size = {81, 16}, .frSize = Size{95, 16}, .font = Fonts::Font1(),
             .tabIndex = ++tabIndex, .format = entry});
    g.field({.name = row.col5, .at = {928, row.y}, .frAt = At{681, row.frY}, .size = {81, 16}, .frSize = Size{95, 16}, .font = Fonts::Font1(),
             .script = row.col5Script, .tabIndex = ++tabIndex, .vAlign = 2, .format = shown});
  }
  g.field({.name = "S130Part2C_LineA", .at = {918, 724}, .frAt = At{572, 892}, .size = {81, 16}, .frSize = Size{95, 16}, .font = Fonts::Font1(),
           .script = &S130_5_S130Part2C_LineA_Script, .tabIndex = 118, .vAlign = 2, .format = shown});
  g.hidden({.name = "S130_print5", .at = {972, 760}, .size = {27, 16}, .copyOf = "S130_1.S130_print1", .format = Formats::DefaultFormatter1()});
  g.registerDiagnostics(TaxDiagnosticsT22025::Diags_S130_5());
  return g.page();
}

}  // namespace sabrenix
