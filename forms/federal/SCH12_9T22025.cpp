// Schedule 12, page 9: the country rows of sections C and D and the page's
// claim, drawn over page 9 of the schedule's background (landscape).
#include "federal/SCH12_9T22025.h"

#include <optional>
#include <string>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = SCH12_9T22025;

namespace {

enum class Kind { Country, Entry, Signed, Balance, Calc };

constexpr std::string_view kPart8C = "S12Part8C";
constexpr std::string_view kPart8D = "S12Part8D";
constexpr std::string_view kNoGroup = "";  // the row balance belongs to no data group

// One cell of a country row: its data group and column, row 1 to 5.
struct Cell {
  std::string_view name;
  morvane::ScriptFn script;
  Kind kind;
  std::string_view group;
  int column;
  int row;
};

// clang-format off
const Cell kRows[] = {
  { "S12Line7511", nullptr,                         Kind::Country,  kPart8C, 1, 1 },
  { "S12Line7501", nullptr,                         Kind::Entry,    kPart8C, 2, 1 },
  { "S12Line7551", nullptr,                         Kind::Entry,    kPart8C, 3, 1 },
  { "S12Line7601", nullptr,                         Kind::Entry,    kPart8C, 4, 1 },
  { "S12Line7651", nullptr,                         Kind::Entry,    kPart8C, 5, 1 },
  { "SCH12_7_98",  &S::SCH12_9_SCH12_7_98_Script,   Kind::Balance,  kNoGroup, 0, 1 },
  { "S12Line7701", nullptr,                         Kind::Entry,    kPart8D, 1, 1 },
  { "SCH12_7_101", &S::SCH12_9_SCH12_7_101_Script,  Kind::Calc,     kPart8D, 3, 1 },
  { "S12Line7801", nullptr,                         Kind::Signed,   kPart8D, 4, 1 },
  { "S12Line7512", nullptr,                         Kind::Country,  kPart8C, 1, 2 },
  { "S12Line7502", nullptr,                         Kind::Entry,    kPart8C, 2, 2 },
  { "S12Line7552", nullptr,                         Kind::Entry,    kPart8C, 3, 2 },
  { "S12Line7602", nullptr,                         Kind::Entry,    kPart8C, 4, 2 },
  { "S12Line7652", nullptr,                         Kind::Entry,    kPart8C, 5, 2 },
  { "SCH12_7_103", &S::SCH12_9_SCH12_7_103_Script,  Kind::Balance,  kNoGroup, 0, 2 },
  { "S12Line7702", nullptr,                         Kind::Entry,    kPart8D, 1, 2 },
  { "SCH12_7_106", &S::SCH12_9_SCH12_7_106_Script,  Kind::Calc,     kPart8D, 3, 2 },
  { "S12Line7802", nullptr,                         Kind::Signed,   kPart8D, 4, 2 },
  { "S12Line7513", nullptr,                         Kind::Country,  kPart8C, 1, 3 },
  { "S12Line7503", nullptr,                         Kind::Entry,    kPart8C, 2, 3 },
  { "S12Line7553", nullptr,                         Kind::Entry,    kPart8C, 3, 3 },
  { "S12Line7603", nullptr,                         Kind::Entry,    kPart8C, 4, 3 },
  { "S12Line7653", nullptr,                         Kind::Entry,    kPart8C, 5, 3 },
  { "SCH12_7_108", &S::SCH12_9_SCH12_7_108_Script,  Kind::Balance,  kNoGroup, 0, 3 },
  { "S12Line7703", nullptr,                         Kind::Entry,    kPart8D, 1, 3 },
  { "SCH12_7_111", &S::SCH12_9_SCH12_7_111_Script,  Kind::Calc,     kPart8D, 3, 3 },
  { "S12Line7803", nullptr,                         Kind::Signed,   kPart8D, 4, 3 },
  { "S12Line7514", nullptr,                         Kind::Country,  kPart8C, 1, 4 },
  { "S12Line7504", nullptr,                         Kind::Entry,    kPart8C, 2, 4 },
  { "S12Line7554", nullptr,                         Kind::Entry,    kPart8C, 3, 4 },
  { "S12Line7604", nullptr,                         Kind::Entry,    kPart8C, 4, 4 },
  { "S12Line7654", nullptr,                         Kind::Entry,    kPart8C, 5, 4 },
  { "SCH12_7_113", &S::SCH12_9_SCH12_7_113_Script,  Kind::Balance,  kNoGroup, 0, 4 },
  { "S12Line7704", nullptr,                         Kind::Entry,    kPart8D, 1, 4 },
  { "SCH12_7_116", &S::SCH12_9_SCH12_7_116_Script,  Kind::Calc,     kPart8D, 3, 4 },
  { "S12Line7804", nullptr,                         Kind::Signed,   kPart8D, 4, 4 },
  { "S12Line7515", nullptr,                         Kind::Country,  kPart8C, 1, 5 },
  { "S12Line7505", nullptr,                         Kind::Entry,    kPart8C, 2, 5 },
  { "S12Line7555", nullptr,                         Kind::Entry,    kPart8C, 3, 5 },
  { "S12Line7605", nullptr,                         Kind::Entry,    kPart8C, 4, 5 },
  { "S12Line7655", nullptr,                         Kind::Entry,    kPart8C, 5, 5 },
  { "SCH12_7_118", &S::SCH12_9_SCH12_7_118_Script,  Kind::Balance,  kNoGroup, 0, 5 },
  { "S12Line7705", nullptr,                         Kind::Entry,    kPart8D, 1, 5 },
  { "SCH12_7_121", &S::SCH12_9_SCH12_7_121_Script,  Kind::Calc,     kPart8D, 3, 5 },
  { "S12Line7805", nullptr,                         Kind::Signed,   kPart8D, 4, 5 },
};
// clang-format on

// Both sections side by side in both languages, rows 20 apart from 264.
constexpr int columnX(std::string_view group, int column) {
  constexpr int kSectionC[] = {0, 71, 256, 352, 448, 545};
  constexpr int kSectionD[] = {0, 736, 0, 832, 927};
  if (group == kPart8C) return kSectionC[column];
  return group == kPart8D ? kSectionD[column] : 639;
}
constexpr int rowY(const Cell& cell) {
  const bool firstLine780 = cell.group == kPart8D && cell.column == 4 && cell.row == 1;
  return firstLine780 ? 263 : 264 + 20 * (cell.row - 1);
}

const morvane::Formatter* formatOf(Kind kind) {
  switch (kind) {
    case Kind::Country: return Formats::TextFormatter1();
    case Kind::Entry: return Formats::CurrencyFormatter1();
    case Kind::Signed: return Formats::CurrencyFormatter20();
    case Kind::Balance:
    case Kind::Calc: break;
  }
  return Formats::CurrencyFormatter2();
}

std::optional<morvane::TableCell> tableCellOf(const Cell& cell) {
  if (cell.group.empty()) return std::nullopt;
  return morvane::TableCell{.DataGroupName = std::string(cell.group), .FieldIndex = cell.column, .GroupOrigin = cell.column == 1,
                            .RecordNumber = cell.row - 1};
}

}  // namespace

morvane::Page* SCH12_9T22025::SCH12_9_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 1054, .Height = 814, .PrnDepth = 816,
                      .PrintSelector = "S12_9Print", .Name = "SCH12_9", .PdfFile = "T2S12E.pdf", .PdfIndex = 9});
  int tabIndex = 1;
  for (const Cell& cell : kRows) {
    const bool country = cell.kind == Kind::Country;
    const bool keyed = cell.kind == Kind::Country || cell.kind == Kind::Entry || cell.kind == Kind::Signed;
    g.field({.name = cell.name, .at = {columnX(cell.group, cell.column), rowY(cell)}, .size = {country ? 165 : 80, 16},
             .font = Fonts::Font3(), .script = cell.script, .tabIndex = tabIndex++, .dataEntry = keyed, .calculated = !keyed,
             .zeroSuppress = !country, .hAlign = country ? 1 : 3, .vAlign = keyed && !country ? 3 : 2, .cell = tableCellOf(cell),
             .format = formatOf(cell.kind)});
  }
  g.field({.name = "SCH12_7_124", .at = {736, 460}, .size = {80, 16}, .font = Fonts::Font3(), .script = &SCH12_9_SCH12_7_124_Script,
           .tabIndex = 46, .vAlign = 2});
  g.hidden({.name = "S12_9Print", .at = {839, 729}, .copyOf = "S12.PrintResources"});
  g.field({.name = "seeCalc465", .at = {384, 762}, .frAt = At{330, 967}, .size = {190, 16}, .font = Fonts::Font3(),
           .script = &SCH12_9_seeCalc465_Script, .tabIndex = 48, .zeroSuppress = false, .hAlign = 2,
           .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
