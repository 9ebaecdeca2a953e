// Schedule 12, page 8: the country rows of sections A and B and the page's
// claim, drawn over page 8 of the schedule's background (landscape).
#include "federal/SCH12_8T22025.h"

#include <string>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = SCH12_8T22025;

namespace {

enum class Kind { Country, Entry, Signed, Calc };

constexpr std::string_view kPart8A = "S12Part8A";
constexpr std::string_view kPart8B = "S12Part8B";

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
  { "S12Line7011", nullptr,                         Kind::Country, kPart8A, 1, 1 },
  { "S12Line7001", nullptr,                         Kind::Entry,   kPart8A, 2, 1 },
  { "S12Line7051", nullptr,                         Kind::Entry,   kPart8A, 3, 1 },
  { "S12Line7101", nullptr,                         Kind::Entry,   kPart8A, 4, 1 },
  { "S12Line7111", nullptr,                         Kind::Entry,   kPart8A, 5, 1 },
  { "S12Line7151", nullptr,                         Kind::Entry,   kPart8B, 1, 1 },
  { "SCH12_7_34",  &S::SCH12_8_SCH12_7_34_Script,   Kind::Calc,    kPart8B, 2, 1 },
  { "S12Line7201", nullptr,                         Kind::Entry,   kPart8B, 3, 1 },
  { "SCH12_7_37",  &S::SCH12_8_SCH12_7_37_Script,   Kind::Calc,    kPart8B, 5, 1 },
  { "S12Line7301", nullptr,                         Kind::Signed,  kPart8B, 6, 1 },
  { "S12Line7012", nullptr,                         Kind::Country, kPart8A, 1, 2 },
  { "S12Line7002", nullptr,                         Kind::Entry,   kPart8A, 2, 2 },
  { "S12Line7052", nullptr,                         Kind::Entry,   kPart8A, 3, 2 },
  { "S12Line7102", nullptr,                         Kind::Entry,   kPart8A, 4, 2 },
  { "S12Line7112", nullptr,                         Kind::Entry,   kPart8A, 5, 2 },
  { "S12Line7152", nullptr,                         Kind::Entry,   kPart8B, 1, 2 },
  { "SCH12_7_40",  &S::SCH12_8_SCH12_7_40_Script,   Kind::Calc,    kPart8B, 2, 2 },
  { "S12Line7202", nullptr,                         Kind::Entry,   kPart8B, 3, 2 },
  { "SCH12_7_43",  &S::SCH12_8_SCH12_7_43_Script,   Kind::Calc,    kPart8B, 5, 2 },
  { "S12Line7302", nullptr,                         Kind::Signed,  kPart8B, 6, 2 },
  { "S12Line7013", nullptr,                         Kind::Country, kPart8A, 1, 3 },
  { "S12Line7003", nullptr,                         Kind::Entry,   kPart8A, 2, 3 },
  { "S12Line7053", nullptr,                         Kind::Entry,   kPart8A, 3, 3 },
  { "S12Line7103", nullptr,                         Kind::Entry,   kPart8A, 4, 3 },
  { "S12Line7113", nullptr,                         Kind::Entry,   kPart8A, 5, 3 },
  { "S12Line7153", nullptr,                         Kind::Entry,   kPart8B, 1, 3 },
  { "SCH12_7_46",  &S::SCH12_8_SCH12_7_46_Script,   Kind::Calc,    kPart8B, 2, 3 },
  { "S12Line7203", nullptr,                         Kind::Entry,   kPart8B, 3, 3 },
  { "SCH12_7_49",  &S::SCH12_8_SCH12_7_49_Script,   Kind::Calc,    kPart8B, 5, 3 },
  { "S12Line7303", nullptr,                         Kind::Signed,  kPart8B, 6, 3 },
  { "S12Line7014", nullptr,                         Kind::Country, kPart8A, 1, 4 },
  { "S12Line7004", nullptr,                         Kind::Entry,   kPart8A, 2, 4 },
  { "S12Line7054", nullptr,                         Kind::Entry,   kPart8A, 3, 4 },
  { "S12Line7104", nullptr,                         Kind::Entry,   kPart8A, 4, 4 },
  { "S12Line7114", nullptr,                         Kind::Entry,   kPart8A, 5, 4 },
  { "S12Line7154", nullptr,                         Kind::Entry,   kPart8B, 1, 4 },
  { "SCH12_7_52",  &S::SCH12_8_SCH12_7_52_Script,   Kind::Calc,    kPart8B, 2, 4 },
  { "S12Line7204", nullptr,                         Kind::Entry,   kPart8B, 3, 4 },
  { "SCH12_7_55",  &S::SCH12_8_SCH12_7_55_Script,   Kind::Calc,    kPart8B, 5, 4 },
  { "S12Line7304", nullptr,                         Kind::Signed,  kPart8B, 6, 4 },
  { "S12Line7015", nullptr,                         Kind::Country, kPart8A, 1, 5 },
  { "S12Line7005", nullptr,                         Kind::Entry,   kPart8A, 2, 5 },
  { "S12Line7055", nullptr,                         Kind::Entry,   kPart8A, 3, 5 },
  { "S12Line7105", nullptr,                         Kind::Entry,   kPart8A, 4, 5 },
  { "S12Line7115", nullptr,                         Kind::Entry,   kPart8A, 5, 5 },
  { "S12Line7155", nullptr,                         Kind::Entry,   kPart8B, 1, 5 },
  { "SCH12_7_58",  &S::SCH12_8_SCH12_7_58_Script,   Kind::Calc,    kPart8B, 2, 5 },
  { "S12Line7205", nullptr,                         Kind::Entry,   kPart8B, 3, 5 },
  { "SCH12_7_61",  &S::SCH12_8_SCH12_7_61_Script,   Kind::Calc,    kPart8B, 5, 5 },
  { "S12Line7305", nullptr,                         Kind::Signed,  kPart8B, 6, 5 },
};
// clang-format on

// English: both sections side by side, rows 20 apart from 296. French: the
// sections stacked, section A rows 16 apart from 159, section B from 287.
constexpr int kEnglishX[2][7] = {{0, 70, 167, 262, 360, 456, 0}, {0, 552, 648, 742, 0, 838, 935}};
constexpr int kFrenchX[2][7] = {{0, 47, 205, 365, 519, 672, 0}, {0, 59, 205, 365, 0, 519, 672}};

constexpr int sectionOf(std::string_view group) { return group == kPart8A ? 0 : 1; }
constexpr int rowY(int row) { return 296 + 20 * (row - 1); }
constexpr int rowFrY(std::string_view group, int row) { return (group == kPart8A ? 159 : 287) + 16 * (row - 1); }

const morvane::Formatter* formatOf(Kind kind) {
  switch (kind) {
    case Kind::Country: return Formats::TextFormatter1();
    case Kind::Entry: return Formats::CurrencyFormatter1();
    case Kind::Signed: return Formats::CurrencyFormatter20();
    case Kind::Calc: break;
  }
  return Formats::CurrencyFormatter2();
}

}  // namespace

morvane::Page* SCH12_8T22025::SCH12_8_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 1054, .Height = 814, .PrnDepth = 816,
                      .PrintSelector = "S12_8Print", .Name = "SCH12_8", .PdfFile = "T2S12E.pdf", .PdfIndex = 8});
  int tabIndex = 1;
  for (const Cell& cell : kRows) {
    const int section = sectionOf(cell.group);
    const bool country = cell.kind == Kind::Country;
    const bool keyed = cell.kind != Kind::Calc;
    g.field({.name = cell.name, .at = {kEnglishX[section][cell.column], rowY(cell.row)},
             .frAt = At{kFrenchX[section][cell.column], rowFrY(cell.group, cell.row)}, .size = {country ? 85 : 80, 16},
             .frSize = Size{country ? 107 : 80, 16}, .font = Fonts::Font3(), .script = cell.script, .tabIndex = tabIndex++,
             .dataEntry = keyed, .calculated = !keyed, .zeroSuppress = !country, .hAlign = country ? 1 : 3,
             .vAlign = keyed && !country ? 3 : 2,
             .cell = morvane::TableCell{.DataGroupName = std::string(cell.group), .FieldIndex = cell.column,
                                        .GroupOrigin = cell.column == 1, .RecordNumber = cell.row - 1},
             .format = formatOf(cell.kind)});
  }
  g.field({.name = "SCH12_7_64", .at = {742, 492}, .frAt = At{365, 367}, .size = {80, 16}, .font = Fonts::Font3(),
           .script = &SCH12_8_SCH12_7_64_Script, .tabIndex = 51, .vAlign = 2});
  g.hidden({.name = "S12_8Print", .at = {891, 770}, .copyOf = "S12.PrintResources"});
  g.field({.name = "seeCalc464", .at = {411, 789}, .frAt = At{330, 967}, .size = {190, 16}, .font = Fonts::Font3(),
           .script = &SCH12_8_seeCalc464_Script, .tabIndex = 53, .zeroSuppress = false, .hAlign = 2,
           .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
