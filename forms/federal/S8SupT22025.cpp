// The Schedule 8 supplement page, "Scedule 8 Supplement": the class of the
// linked workchart copy and 15 rows of asset type, province and share
// (lines 300 to 303).
#include "federal/S8SupT22025.h"

#include <optional>
#include <string_view>

#include "diagnostics/TaxDiagnosticsT22025.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = S8SupT22025;

namespace {

// One row: line 300 (row number), 301 (asset type), 302 (province), 303
// (share) and its hidden check.
struct SupplementRow {
  std::string_view number;
  morvane::ScriptFn numberScript;
  std::string_view type;
  std::string_view province;
  std::string_view share;
  std::string_view valid;
  morvane::ScriptFn validScript;
};

// clang-format off
constexpr SupplementRow kRows[] = {
  { "S8Line3001", &S::S8Sup_S8Line3001_Script, "S8Line3011", "S8Line3021", "S8Line3031", "S8ValidSupRow1", &S::S8Sup_S8ValidSupRow1_Script },
  { "S8Line3002", &S::S8Sup_S8Line3002_Script, "S8Line3012", "S8Line3022", "S8Line3032", "S8ValidSupRow2", &S::S8Sup_S8ValidSupRow2_Script },
  { "S8Line3003", &S::S8Sup_S8Line3003_Script, "S8Line3013", "S8Line3023", "S8Line3033", "S8ValidSupRow3", &S::S8Sup_S8ValidSupRow3_Script },
  { "S8Line3004", &S::S8Sup_S8Line3004_Script, "S8Line3014", "S8Line3024", "S8Line3034", "S8ValidSupRow4", &S::S8Sup_S8ValidSupRow4_Script },
  { "S8Line3005", &S::S8Sup_S8Line3005_Script, "S8Line3015", "S8Line3025", "S8Line3035", "S8ValidSupRow5", &S::S8Sup_S8ValidSupRow5_Script },
  { "S8Line3006", &S::S8Sup_S8Line3006_Script, "S8Line3016", "S8Line3026", "S8Line3036", "S8ValidSupRow6", &S::S8Sup_S8ValidSupRow6_Script },
  { "S8Line3007", &S::S8Sup_S8Line3007_Script, "S8Line3017", "S8Line3027", "S8Line3037", "S8ValidSupRow7", &S::S8Sup_S8ValidSupRow7_Script },
  { "S8Line3008", &S::S8Sup_S8Line3008_Script, "S8Line3018", "S8Line3028", "S8Line3038", "S8ValidSupRow8", &S::S8Sup_S8ValidSupRow8_Script },
  { "S8Line3009", &S::S8Sup_S8Line3009_Script, "S8Line3019", "S8Line3029", "S8Line3039", "S8ValidSupRow9", &S::S8Sup_S8ValidSupRow9_Script },
  { "S8Line30010", &S::S8Sup_S8Line30010_Script, "S8Line30110", "S8Line30210", "S8Line30310", "S8ValidSupRow10", &S::S8Sup_S8ValidSupRow10_Script },
  { "S8Line30011", &S::S8Sup_S8Line30011_Script, "S8Line30111", "S8Line30211", "S8Line30311", "S8ValidSupRow11", &S::S8Sup_S8ValidSupRow11_Script },
  { "S8Line30012", &S::S8Sup_S8Line30012_Script, "S8Line30112", "S8Line30212", "S8Line30312", "S8ValidSupRow12", &S::S8Sup_S8ValidSupRow12_Script },
  { "S8Line30013", &S::S8Sup_S8Line30013_Script, "S8Line30113", "S8Line30213", "S8Line30313", "S8ValidSupRow13", &S::S8Sup_S8ValidSupRow13_Script },
  { "S8Line30014", &S::S8Sup_S8Line30014_Script, "S8Line30114", "S8Line30214", "S8Line30314", "S8ValidSupRow14", &S::S8Sup_S8ValidSupRow14_Script },
  { "S8Line30015", &S::S8Sup_S8Line30015_Script, "S8Line30115", "S8Line30215", "S8Line30315", "S8ValidSupRow15", &S::S8Sup_S8ValidSupRow15_Script },};
// clang-format on

void addRows(PageBuilder& g) {
  int row = 0;
  for (const SupplementRow& r : kRows) {
    const int y = 218 + 25 * row;
    const int tab = 16 + 5 * row;
    std::optional<morvane::TableCell> cell;
    if (row > 0) cell = morvane::TableCell{"S8CCA", 2, false, 0};
    g.hidden({.name = r.valid, .at = {12, y}, .script = r.validScript, .format = Formats::DefaultFormatter1()});
    g.field({.name = r.number, .at = {73, y}, .size = {30, 16}, .font = Fonts::Font7(), .script = r.numberScript, .tabIndex = tab,
             .zeroSuppress = false, .hAlign = 1, .mesh = row == 0, .cell = cell, .format = Formats::NumericFormatter9()});
    g.combo({.name = r.type, .collection = "Sch8Type", .at = {143, y}, .size = {238, 17}, .font = Fonts::Font1(), .tabIndex = tab + 1,
             .valueIndex = 0, .displayIndex = 0, .format = Formats::DefaultFormatter1()});
    g.combo({.name = r.province, .collection = "ProvincesOnly", .at = {432, y}, .size = {160, 17}, .font = Fonts::Font1(),
             .tabIndex = tab + 2, .valueIndex = 1, .displayIndex = 1, .format = Formats::DefaultFormatter1()});
    g.field({.name = r.share, .at = {635, y}, .size = {108, 16}, .font = Fonts::Font1(), .tabIndex = tab + 3, .dataEntry = true,
             .mesh = row == 0, .format = Formats::PercentFormatter9()});
    ++row;
  }
}

void addColumnHeads(PageBuilder& g) {
  for (const auto& [x, line] : {std::pair{48, "300"}, std::pair{164, "301"}, std::pair{434, "302"}, std::pair{638, "303"}}) {
    g.label({.at = {x, 176}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = line, .frText = line, .hAlign = 2});
  }
  g.label({.at = {83, 176}, .size = {68, 16}, .font = Fonts::Font2(), .text = "Row No.", .frText = "Note 1"});
  g.label({.at = {201, 176}, .size = {125, 16}, .font = Fonts::Font2(), .text = "Type of asset code", .frText = "Note 1", .hAlign = 2});
  g.label({.at = {469, 165}, .size = {129, 32}, .font = Fonts::Font2(), .text = "Province where asset is located", .frText = "Note 1",
           .hAlign = 2});
  g.label({.at = {673, 157}, .size = {82, 48}, .font = Fonts::Font2(), .text = "Percentage allocated to asset", .frText = "Note 1",
           .hAlign = 2});
}

}  // namespace

morvane::Page* S8SupT22025::S8Sup_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 675, .PrnDepth = 1056,
                      .PrintSelector = "ValidS8Sup", .Name = "S8Sup", .Title = "Scedule 8 Supplement",
                      .FTitle = "Associ\u00e9s", .Tooltip = "Scedule 8 Supplement", .FTooltip = "Associ\u00e9s"});
  g.label({.at = {48, 24}, .size = {716, 18}, .font = Fonts::Font4(), .text = "Additional information for clean energy generation equipment"});
  g.label({.at = {52, 98}, .size = {90, 16}, .text = "Class Number"});
  g.field({.name = "seeCalc383", .at = {148, 98}, .size = {150, 16}, .font = Fonts::Font1(), .script = &S8Sup_seeCalc383_Script,
           .tabIndex = 3, .zeroSuppress = false, .hAlign = 1, .format = Formats::TextFormatter1()});
  g.label({.at = {361, 98}, .size = {75, 16}, .text = "Description"});
  g.field({.name = "seeCalc384", .at = {440, 98}, .size = {324, 16}, .font = Fonts::Font1(), .script = &S8Sup_seeCalc384_Script,
           .tabIndex = 5, .zeroSuppress = false, .hAlign = 1, .format = Formats::TextFormatter1()});
  addColumnHeads(g);
  addRows(g);
  g.hidden({.name = "S8SupValidTable", .at = {12, 600}, .script = &S8Sup_S8SupValidTable_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "S8SupValidPerc", .at = {713, 600}, .script = &S8Sup_S8SupValidPerc_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "ValidS8Sup", .at = {85, 621}, .script = &S8Sup_ValidS8Sup_Script, .format = Formats::DefaultFormatter1()});
  g.registerDiagnostics(TaxDiagnosticsT22025::Diags_S8Sup());
  for (int row = 0; row < 15; ++row) g.line({.from = {73, 234 + 25 * row}, .to = {103, 234 + 25 * row}});
  return g.page();
}

}  // namespace sabrenix
