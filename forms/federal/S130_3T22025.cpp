// Schedule 130 page 3, drawn over page 3 of the form image: Part 1
// sections D and E, their row flags and lines H, I and I1.
#include "federal/S130_3T22025.h"

#include "diagnostics/TaxDiagnosticsT22025.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = S130_3T22025;

namespace {

// A section D row: its flags and columns 1, 2, 4 and 5.
struct FinancingRow {
  std::string_view validFlag;
  morvane::ScriptFn validScript;
  std::string_view claimFlag;
  morvane::ScriptFn claimScript;
  std::string_view col1;
  std::string_view col2;
  std::string_view col4;
  std::string_view col5;
  int y;
  int frY;
};

// A section E row: its flags, the partnership, columns 3 to 5 and column 6.
struct PartnershipRow {
  std::string_view validFlag;
  morvane::ScriptFn validScript;
  std::string_view claimFlag;
  morvane::ScriptFn claimScript;
  std::string_view name;
  std::string_view number;
  std::string_view programAccount;
  std::string_view col3;
  std::string_view col4;
  std::string_view col5;
  std::string_view col6;
  morvane::ScriptFn col6Script;
  int y;
  int flagY;
  int frY;
};

// clang-format off
constexpr FinancingRow kSectionD[] = {
  { "S130Part1DRowValid_1", &S::S130_3_S130Part1DRowValid_1_Script, "S130Part1DRowValidClaim_1", &S::S130_3_S130Part1DRowValidClaim_1_Script,
    "S130Part5_Col1_1", "S130Part5_Col2_1", "S130Part5_Col4_1", "S130Part5_Col5_1", 229, 519 },
  { "S130Part1DRowValid_2", &S::S130_3_S130Part1DRowValid_2_Script, "S130Part1DRowValidClaim_2", &S::S130_3_S130Part1DRowValidClaim_2_Script,
    "S130Part5_Col1_2", "S130Part5_Col2_2", "S130Part5_Col4_2", "S130Part5_Col5_2", 249, 540 },
  { "S130Part1DRowValid_3", &S::S130_3_S130Part1DRowValid_3_Script, "S130Part1DRowValidClaim_3", &S::S130_3_S130Part1DRowValidClaim_3_Script,
    "S130Part5_Col1_3", "S130Part5_Col2_3", "S130Part5_Col4_3", "S130Part5_Col5_3", 269, 560 },
  { "S130Part1DRowValid_4", &S::S130_3_S130Part1DRowValid_4_Script, "S130Part1DRowValidClaim_4", &S::S130_3_S130Part1DRowValidClaim_4_Script,
    "S130Part5_Col1_4", "S130Part5_Col2_4", "S130Part5_Col4_4", "S130Part5_Col5_4", 289, 580 },
};

constexpr PartnershipRow kSectionE[] = {
  { "S130Part1ERowValid_1", &S::S130_3_S130Part1ERowValid_1_Script, "S130Part1ERowValidClaim_1", &S::S130_3_S130Part1ERowValidClaim_1_Script,
    "S130Part6_Col1_1", "S130Part6_Col2_1", "S130Part6_Col2_1RZ", "S130Part6_Col3_1", "S130Part6_Col4_1", "S130Part6_Col5_1",
    "S130Part6_Col6_1", &S::S130_3_S130Part6_Col6_1_Script, 589, 589, 844 },
  { "S130Part1ERowValid_2", &S::S130_3_S130Part1ERowValid_2_Script, "S130Part1ERowValidClaim_2", &S::S130_3_S130Part1ERowValidClaim_2_Script,
    "S130Part6_Col1_2", "S130Part6_Col2_2", "S130Part6_Col2_2RZ", "S130Part6_Col3_2", "S130Part6_Col4_2", "S130Part6_Col5_2",
    "S130Part6_Col6_2", &S::S130_3_S130Part6_Col6_2_Script, 610, 609, 860 },
  { "S130Part1ERowValid_3", &S::S130_3_S130Part1ERowValid_3_Script, "S130Part1ERowValidClaim_3", &S::S130_3_S130Part1ERowValidClaim_3_Script,
    "S130Part6_Col1_3", "S130Part6_Col2_3", "S130Part6_Col2_3RZ", "S130Part6_Col3_3", "S130Part6_Col4_3", "S130Part6_Col5_3",
    "S130Part6_Col6_3", &S::S130_3_S130Part6_Col6_3_Script, 630, 629, 876 },
  { "S130Part1ERowValid_4", &S::S130_3_S130Part1ERowValid_4_Script, "S130Part1ERowValidClaim_4", &S::S130_3_S130Part1ERowValidClaim_4_Script,
    "S130Part6_Col1_4", "S130Part6_Col2_4", "S130Part6_Col2_4RZ", "S130Part6_Col3_4", "S130Part6_Col4_4", "S130Part6_Col5_4",
    "S130Part6_Col6_4", &S::S130_3_S130Part6_Col6_4_Script, 650, 649, 892 },
  { "S130Part1ERowValid_5", &S::S130_3_S130Part1ERowValid_5_Script, "S130Part1ERowValidClaim_5", &S::S130_3_S130Part1ERowValidClaim_5_Script,
    "S130Part6_Col1_5", "S130Part6_Col2_5", "S130Part6_Col2_5RZ", "S130Part6_Col3_5", "S130Part6_Col4_5", "S130Part6_Col5_5",
    "S130Part6_Col6_5", &S::S130_3_S130Part6_Col6_5_Script, 670, 669, 908 },
};
// clang-format on

}  // namespace

morvane::Page* S130_3T22025::S130_3_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 1054, .Height = 814, .PrnDepth = 816, .PrintSelector = "S130_print3",
                      .Name = "S130_3", .PdfFile = "S130E.pdf", .PdfIndex = 3});
  const auto entry = Formats::CurrencyFormatter6();
  const auto shown = Formats::CurrencyFormatter3();
  int tabIndex = 0;
  // Section D: loans and other financings.
  for (const FinancingRow& row : kSectionD) {
    g.hidden({.name = row.validFlag, .at = {243, row.y}, .script = row.validScript});
    g.hidden({.name = row.claimFlag, .at = {275, row.y}, .script = row.claimScript});
    tabIndex += 2;
    g.field({.name = row.col1, .at = {329, row.y}, .frAt = At{220, row.frY}, .size = {95, 16}, .font = Fonts::Font1(), .tabIndex = ++tabIndex,
             .format = entry});
    g.field({.name = row.col2, .at = {514, row.y}, .frAt = At{374, row.frY}, .size = {95, 16}, .font = Fonts::Font1(), .tabIndex = ++tabIndex,
             .format = entry});
    g.field({.name = row.col4, .at = {702, row.y}, .frAt = At{519, row.frY}, .size = {95, 16}, .font = Fonts::Font1(), .tabIndex = ++tabIndex,
             .format = entry});
    g.field({.name = row.col5, .at = {884, row.y}, .frAt = At{669, row.frY}, .size = {95, 16}, .font = Fonts::Font1(), .tabIndex = ++tabIndex,
             .format = entry});
  }
  g.field({.name = "S130Part1_LineH", .at = {909, 316}, .frAt = At{519, 596}, .size = {95, 16}, .font = Fonts::Font1(),
           .script = &S130_3_S130Part1_LineH_Script, .tabIndex = 25, .vAlign = 2, .format = shown});
  g.field({.name = "S130Part1_LineI", .at = {909, 338}, .frAt = At{669, 596}, .size = {95, 16}, .font = Fonts::Font1(),
           .script = &S130_3_S130Part1_LineI_Script, .tabIndex = 26, .vAlign = 2, .format = shown});
  // Section E: IFE allocated from partnerships.
  tabIndex = 26;
  for (const PartnershipRow& row : kSectionE) {
    g.hidden({.name = row.validFlag, .at = {9, row.flagY}, .script = row.validScript});
    g.hidden({.name = row.claimFlag, .at = {47, row.flagY}, .script = row.claimScript});
    tabIndex += 2;
    g.field({.name = row.name, .at = {71, row.y}, .frAt = At{32, row.frY}, .size = {202, 16}, .frSize = Size{160, 16}, .font = Fonts::Font1(),
             .tabIndex = ++tabIndex, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
    g.field({.name = row.number, .at = {279, row.y}, .frAt = At{198, row.frY}, .size = {121, 16}, .frSize = Size{106, 16}, .font = Fonts::Font1(),
             .tabIndex = ++tabIndex, .zeroSuppress = false, .kerning = 9, .hAlign = 1, .vAlign = 2, .format = Formats::SINFormatter2()});
    g.field({.name = row.programAccount, .at = {439, row.y}, .frAt = At{330, row.frY}, .size = {55, 16}, .frSize = Size{46, 16},
             .font = Fonts::Font1(), .tabIndex = ++tabIndex, .zeroSuppress = false, .kerning = 4, .hAlign = 1, .vAlign = 2,
             .format = Formats::NumericTextFormatter2()});
    g.field({.name = row.col3, .at = {514, row.y}, .frAt = At{383, row.frY}, .size = {95, 16}, .font = Fonts::Font1(), .tabIndex = ++tabIndex,
             .format = entry});
    g.field({.name = row.col4, .at = {648, row.y}, .frAt = At{486, row.frY}, .size = {95, 16}, .font = Fonts::Font1(), .tabIndex = ++tabIndex,
             .format = entry});
    g.field({.name = row.col5, .at = {780, row.y}, .frAt = At{590, row.frY}, .size = {95, 16}, .font = Fonts::Font1(), .tabIndex = ++tabIndex,
             .format = entry});
    g.field({.name = row.col6, .at = {914, row.y}, .frAt = At{691, row.frY}, .size = {95, 16}, .font = Fonts::Font1(), .script = row.col6Script,
             .tabIndex = ++tabIndex, .vAlign = 2, .format = shown});
  }
  g.field({.name = "S130Part1_LineI1", .at = {909, 705}, .frAt = At{691, 940}, .size = {95, 16}, .font = Fonts::Font1(),
           .script = &S130_3_S130Part1_LineI1_Script, .tabIndex = 72, .vAlign = 2, .format = shown});
  g.hidden({.name = "S130_print3", .at = {978, 743}, .size = {27, 16}, .copyOf = "S130_1.S130_print1", .format = Formats::DefaultFormatter1()});
  g.registerDiagnostics(TaxDiagnosticsT22025::Diags_S130_3());
  return g.page();
}

}  // namespace sabrenix
