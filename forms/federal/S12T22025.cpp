// Schedule 12, page 1, "S12 Resources 1": the depletion blocks and the
// summary of claims, drawn over page 1 of the schedule's background.
#include "federal/S12T22025.h"

#include <optional>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = S12T22025;

namespace {

enum class Kind { Entry, EntryWithScript, Calc, CalcSigned };

// One amount of the page: its field, script (none for an entry), kind and
// English and French places; every amount is 90 wide in English.
struct Amount {
  std::string_view name;
  morvane::ScriptFn script;
  Kind kind;
  int x;
  int y;
  int frX;
  int frY;
  int frWidth;
  int tabIndex;
};

// clang-format off
const Amount kFirstBlock[] = {
  // name          script                       kind                   x    y    frX  frY  frW tab
  { "S12Line101",  nullptr,                     Kind::Entry,           534, 383, 491, 391, 81, 13 },
  { "S12Line126",  nullptr,                     Kind::Entry,           676, 382, 684, 391, 81, 14 },
  { "S12Line105",  nullptr,                     Kind::Entry,           534, 403, 491, 423, 81, 15 },
  { "S12Line130",  nullptr,                     Kind::Entry,           676, 402, 684, 423, 81, 16 },
  { "S12Line132",  nullptr,                     Kind::Entry,           676, 423, 684, 455, 81, 17 },
  { "S12Line110",  nullptr,                     Kind::Entry,           534, 442, 491, 487, 81, 18 },
  { "S12Line135",  nullptr,                     Kind::Entry,           676, 443, 684, 487, 81, 19 },
  { "S12_21",      &S::S12_S12_21_Script,       Kind::CalcSigned,      534, 463, 491, 519, 81, 20 },
  { "S12_22",      &S::S12_S12_22_Script,       Kind::CalcSigned,      676, 463, 684, 519, 81, 21 },
  { "S12Line140",  nullptr,                     Kind::Entry,           676, 483, 684, 551, 81, 22 },
  { "S12Line115",  nullptr,                     Kind::Entry,           534, 503, 491, 583, 81, 23 },
  { "S12Line120",  &S::S12_S12Line120_Script,   Kind::Calc,            534, 523, 491, 615, 81, 24 },
  { "S12Line145",  &S::S12_S12Line145_Script,   Kind::Calc,            676, 523, 684, 615, 81, 25 },
  { "S12Line150",  nullptr,                     Kind::Entry,           670, 632, 684, 743, 81, 26 },
  { "S12Line155",  nullptr,                     Kind::Entry,           537, 668, 684, 775, 81, 27 },
  { "S12Line160",  nullptr,                     Kind::Entry,           537, 687, 684, 807, 81, 28 },
  { "seeCalc467",  &S::S12_seeCalc467_Script,   Kind::Calc,            537, 708, 670, 767, 90, 29 },
};
const Amount kSecondBlock[] = {
  { "seeCalc469",  &S::S12_seeCalc469_Script,   Kind::Calc,            670, 727, 670, 767, 90, 31 },
  { "S12Line165",  nullptr,                     Kind::Entry,           670, 747, 684, 839, 81, 32 },
  { "S12_34",      &S::S12_S12_34_Script,       Kind::CalcSigned,      670, 767, 684, 871, 81, 33 },
  { "S12Line170",  &S::S12_S12Line170_Script,   Kind::EntryWithScript, 670, 787, 684, 903, 81, 34 },
  { "S12Line175",  &S::S12_S12Line175_Script,   Kind::Calc,            670, 808, 684, 935, 81, 35 },
};
// clang-format on

constexpr bool isEntry(Kind kind) { return kind == Kind::Entry || kind == Kind::EntryWithScript; }

const morvane::Formatter* formatOf(Kind kind) {
  if (isEntry(kind)) return Formats::CurrencyFormatter1();
  return kind == Kind::CalcSigned ? Formats::CurrencyFormatter14() : Formats::CurrencyFormatter2();
}

}  // namespace

morvane::Page* S12T22025::S12_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056,
                      .PrintSelector = "PrintResources", .Name = "S12", .PdfFile = "T2S12E.pdf", .PdfIndex = 1,
                      .FrPdfFile = "T2S12F.pdf", .frPdfIndex = 1, .Title = "S12 Resources 1", .FTitle = "A12 Ressources 1",
                      .Tooltip = "S12 Resources 1", .FTooltip = "A12 Ressources 1"});
  g.hidden({.name = "S12_1", .at = {1, 5}, .script = &S12_S12_1_Script});
  g.hidden({.name = "S12_12", .at = {1, 22}, .script = &S12_S12_12_Script});
  g.hidden({.name = "CEDB", .at = {1, 39}, .script = &S12_CEDB_Script});
  g.hidden({.name = "S12_27", .at = {1, 56}, .script = &S12_S12_27_Script});
  g.hidden({.name = "S12_28", .at = {1, 73}, .script = &S12_S12_28_Script});
  g.hidden({.name = "CMEDB", .at = {1, 90}, .script = &S12_CMEDB_Script});
  g.function({.name = "S12_40", .at = {1, 107}, .script = &S12_S12_40_Script});
  // The corporation's name shows on French returns too: the field has its
  // French place, and a French Schedule 12 without the name would be incomplete.
  g.field({.name = "S12_2", .at = {30, 111}, .frAt = At{46, 94}, .size = {427, 16}, .frSize = Size{418, 16}, .font = Fonts::Font3(),
           .script = &S12_S12_2_Script, .tabIndex = 8, .zeroSuppress = false, .hAlign = 1,
           .format = Formats::TextFormatter1()});
  g.field({.name = "S12_3", .at = {514, 111}, .frAt = At{480, 94}, .size = {134, 16}, .frSize = Size{142, 16}, .font = Fonts::Font3(),
           .script = &S12_S12_3_Script, .tabIndex = 9, .zeroSuppress = false, .hAlign = 1, .format = Formats::TextFormatter1()});
  g.field({.name = "S12_5", .at = {654, 111}, .frAt = At{635, 97}, .size = {138, 16}, .frSize = Size{153, 16}, .font = Fonts::Font3(),
           .script = &S12_S12_5_Script, .tabIndex = 10, .zeroSuppress = false, .kerning = 8, .hAlign = 1,
           .format = Formats::DateFormatter1()});
  g.hidden({.name = "IncludeT2S12", .at = {1, 141}, .script = &S12_IncludeT2S12_Script});
  g.function({.name = "S12_44", .at = {1, 158}, .script = &S12_S12_44_Script});
  for (const Amount& row : kFirstBlock) {
    g.field({.name = row.name, .at = {row.x, row.y}, .frAt = At{row.frX, row.frY}, .size = {90, 16}, .frSize = Size{row.frWidth, 16},
             .font = Fonts::Font3(), .script = row.script, .tabIndex = row.tabIndex, .dataEntry = isEntry(row.kind),
             .calculated = !isEntry(row.kind), .vAlign = isEntry(row.kind) ? 3 : 2, .format = formatOf(row.kind)});
  }
  g.field({.name = "seeCalc468", .at = {670, 708}, .frAt = At{670, 767}, .size = {90, 16}, .font = Fonts::Font3(),
           .copyOf = "S12.seeCalc467", .tabIndex = 30, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  for (const Amount& row : kSecondBlock) {
    g.field({.name = row.name, .at = {row.x, row.y}, .frAt = At{row.frX, row.frY}, .size = {90, 16}, .frSize = Size{row.frWidth, 16},
             .font = Fonts::Font3(), .script = row.script, .tabIndex = row.tabIndex, .dataEntry = isEntry(row.kind),
             .calculated = !isEntry(row.kind), .vAlign = isEntry(row.kind) ? 3 : 2, .format = formatOf(row.kind)});
  }
  // The summary of the three claims and their total.
  g.field({.name = "seeCalc460", .at = {670, 892}, .frAt = At{670, 891}, .size = {90, 16}, .font = Fonts::Font3(),
           .copyOf = "S12.S12Line115", .tabIndex = 36, .vAlign = 2, .format = Formats::CurrencyFormatter14()});
  g.field({.name = "seeCalc458", .at = {670, 912}, .frAt = At{670, 910}, .size = {90, 16}, .font = Fonts::Font3(),
           .copyOf = "S12.S12Line140", .tabIndex = 37, .vAlign = 2, .format = Formats::CurrencyFormatter14()});
  g.field({.name = "seeCalc430", .at = {670, 932}, .frAt = At{670, 931}, .size = {90, 16}, .font = Fonts::Font3(),
           .copyOf = "S12.S12Line170", .tabIndex = 38, .vAlign = 2, .format = Formats::CurrencyFormatter14()});
  g.field({.name = "seeCalc429", .at = {670, 952}, .size = {90, 16}, .font = Fonts::Font3(), .script = &S12_seeCalc429_Script,
           .tabIndex = 39, .vAlign = 2, .format = Formats::CurrencyFormatter14()});
  g.field({.name = "S12_37", .at = {330, 1034}, .frAt = At{712, 967}, .size = {190, 16}, .frSize = Size{53, 16}, .font = Fonts::Font3(),
           .script = &S12_S12_37_Script, .tabIndex = 40, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  g.hidden({.name = "PrintResources", .at = {774, 1030}, .script = &S12_PrintResources_Script});
  return g.page();
}

}  // namespace sabrenix
