// The class 14.1 transitional page, "ECP , 14.1, CEC": the 7 % pool carried
// forward from the former CEC balance and the 5 % pool of deferred amounts,
// each with a federal and an Alberta column. Captions exist in English only.
#include "federal/S8_14_1T22025.h"

#include <iterator>
#include <span>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = S8_14_1T22025;

namespace {

using FormatFn = const morvane::Formatter* (*)();

enum class Kind { Entry, EntryWithDefault, Calculated, Rate };

// A row of either pool: caption, sign, and the federal (x 531) and Alberta
// (x 667) cells with their script, kind, formatter, override flag and mesh.
struct PoolRow {
  int y;
  std::string_view caption;
  std::string_view sign;
  bool boldCaption;
  std::string_view fed;
  morvane::ScriptFn fedScript;
  Kind fedKind;
  FormatFn fedFormat;
  bool fedOverride;
  bool fedMesh;
  std::string_view ab;
  morvane::ScriptFn abScript;
  Kind abKind;
  FormatFn abFormat;
  bool abOverride;
};

// clang-format off
constexpr PoolRow kSevenPercentRows[] = {
  // y   caption                        sign   bold   federal                    script                                        kind                    format                         override mesh   Alberta                    script                                        kind                    format                         override
  { 173, "CCA rate",                    "",    false, "S8_14_1_seeCalc692",      &S::S8_14_1_S8_14_1_seeCalc692_Script,        Kind::Rate,             &Formats::PercentFormatter4,   true,  true,  "S8_14_1_seeCalc691",      &S::S8_14_1_S8_14_1_seeCalc691_Script,        Kind::Rate,             &Formats::PercentFormatter4,   true  },
  { 197, "UCC opening",                 "",    false, "S8_14_1_FedUCCOpen",      &S::S8_14_1_S8_14_1_FedUCCOpen_Script,        Kind::EntryWithDefault, &Formats::CurrencyFormatter5,  true,  false, "S8_14_1_ABUCCOpen",       &S::S8_14_1_S8_14_1_ABUCCOpen_Script,         Kind::EntryWithDefault, &Formats::CurrencyFormatter5,  true  },
  { 221, "Adjustments",                 "+/-", false, "S8_14_1_seeUser30",       &S::S8_14_1_S8_14_1_seeUser30_Script,         Kind::EntryWithDefault, &Formats::CurrencyFormatter21, true,  true,  "S8_14_1_seeCalc621",      &S::S8_14_1_S8_14_1_seeCalc621_Script,        Kind::EntryWithDefault, &Formats::CurrencyFormatter21, true  },
  { 245, "Dispositions",                "-",   false, "S8_14_1_FedPOD",          nullptr,                                      Kind::Entry,            &Formats::CurrencyFormatter5,  true,  true,  "S8_14_1_ABPOD",           &S::S8_14_1_S8_14_1_ABPOD_Script,             Kind::EntryWithDefault, &Formats::CurrencyFormatter5,  true  },
  { 289, "Balance available for CCA",   "=",   false, "S8_14_1_FedCCABalance",   &S::S8_14_1_S8_14_1_FedCCABalance_Script,     Kind::Calculated,       &Formats::CurrencyFormatter8,  true,  true,  "S8_14_1_ABCCABalance",    &S::S8_14_1_S8_14_1_ABCCABalance_Script,      Kind::Calculated,       &Formats::CurrencyFormatter8,  false },
  { 313, "Maximum allowable CCA",       "",    true,  "S8_14_1_FedMaxCCA",       &S::S8_14_1_S8_14_1_FedMaxCCA_Script,         Kind::Calculated,       &Formats::CurrencyFormatter8,  true,  true,  "S8_14_1_ABMaxCCA",        &S::S8_14_1_S8_14_1_ABMaxCCA_Script,          Kind::Calculated,       &Formats::CurrencyFormatter8,  false },
  { 337, "CCA claimed",                 "",    false, "S8_14_1_FedCCAClaimed",   &S::S8_14_1_S8_14_1_FedCCAClaimed_Script,     Kind::EntryWithDefault, &Formats::CurrencyFormatter5,  true,  true,  "S8_14_1_ABCCAClaimed",    &S::S8_14_1_S8_14_1_ABCCAClaimed_Script,      Kind::EntryWithDefault, &Formats::CurrencyFormatter5,  true  },
  { 361, "UCC closing",                 "",    false, "S8_14_1_FedUCCEnd",       &S::S8_14_1_S8_14_1_FedUCCEnd_Script,         Kind::Calculated,       &Formats::CurrencyFormatter8,  true,  true,  "S8_14_1_ABUCCEnd",        &S::S8_14_1_S8_14_1_ABUCCEnd_Script,          Kind::Calculated,       &Formats::CurrencyFormatter8,  true  },
};

constexpr PoolRow kFivePercentRows[] = {
  { 503, "UCC opening",                 "",    false, "FedUCCOpening5Per",       nullptr,                                      Kind::Entry,            &Formats::CurrencyFormatter5,  true,  false, "ABUCCOpening5Per",        &S::S8_14_1_ABUCCOpening5Per_Script,          Kind::Calculated,       &Formats::CurrencyFormatter8,  true  },
  { 528, "Additions",                   "+",   false, "S8_14_1_Fedfullyear",     &S::S8_14_1_S8_14_1_Fedfullyear_Script,       Kind::EntryWithDefault, &Formats::CurrencyFormatter5,  false, true,  "S8_14_1_ABfullyear",      &S::S8_14_1_S8_14_1_ABfullyear_Script,        Kind::EntryWithDefault, &Formats::CurrencyFormatter5,  true  },
  { 552, "Adjustments",                 "+/-", false, "seeCalc826",              &S::S8_14_1_seeCalc826_Script,                Kind::EntryWithDefault, &Formats::CurrencyFormatter21, false, true,  "seeCalc825",              &S::S8_14_1_seeCalc825_Script,                Kind::EntryWithDefault, &Formats::CurrencyFormatter21, true  },
  { 576, "Dispositions",                "-",   false, "FedPOD5Per",              nullptr,                                      Kind::Entry,            &Formats::CurrencyFormatter5,  true,  true,  "ABPOD5Per",               nullptr,                                      Kind::Entry,            &Formats::CurrencyFormatter5,  true  },
  { 600, "UCC",                         "",    false, "S8_14_1_FedCCABalance5Per", &S::S8_14_1_S8_14_1_FedCCABalance5Per_Script, Kind::Calculated,     &Formats::CurrencyFormatter8,  false, true,  "S8_14_1_ABCCABalance5Per", &S::S8_14_1_S8_14_1_ABCCABalance5Per_Script, Kind::Calculated,     &Formats::CurrencyFormatter8,  false },
  { 624, "1/2 of net additions",        "=",   false, "S8_14_1_Fednetadditions5Per", &S::S8_14_1_S8_14_1_Fednetadditions5Per_Script, Kind::Calculated, &Formats::CurrencyFormatter8,  false, true,  "S8_14_1_ABnetadditions5Per", &S::S8_14_1_S8_14_1_ABnetadditions5Per_Script, Kind::Calculated, &Formats::CurrencyFormatter8,  false },
  { 648, "Balance available",           "=",   false, "S8_14_1_FedCol8",         &S::S8_14_1_S8_14_1_FedCol8_Script,           Kind::Calculated,       &Formats::CurrencyFormatter8,  false, true,  "S8_14_1_ABCol8",          &S::S8_14_1_S8_14_1_ABCol8_Script,            Kind::Calculated,       &Formats::CurrencyFormatter8,  false },
  { 672, "Maximum allowable CCA",       "",    true,  "S8_14_1_FedMaxCCA5Per",   &S::S8_14_1_S8_14_1_FedMaxCCA5Per_Script,     Kind::Calculated,       &Formats::CurrencyFormatter8,  false, true,  "S8_14_1_ABMaxCCA5Per",    &S::S8_14_1_S8_14_1_ABMaxCCA5Per_Script,      Kind::Calculated,       &Formats::CurrencyFormatter8,  false },
  { 696, "CCA claimed",                 "",    false, "S8_14_1_FedCCAClaimed5pER", &S::S8_14_1_S8_14_1_FedCCAClaimed5pER_Script, Kind::EntryWithDefault, &Formats::CurrencyFormatter5, true, true, "S8_14_1_ABCCAClaimed5pER", &S::S8_14_1_S8_14_1_ABCCAClaimed5pER_Script, Kind::EntryWithDefault, &Formats::CurrencyFormatter5, false },
  { 720, "UCC closing",                 "",    false, "S8_14_1_FedUCCEnd5Per",   &S::S8_14_1_S8_14_1_FedUCCEnd5Per_Script,     Kind::Calculated,       &Formats::CurrencyFormatter8,  true,  true,  "S8_14_1_ABUCCEnd5Per",    &S::S8_14_1_S8_14_1_ABUCCEnd5Per_Script,      Kind::Calculated,       &Formats::CurrencyFormatter8,  true  },
};

struct HiddenRow {
  std::string_view name;
  morvane::ScriptFn script;
  int x;
  int y;
  FormatFn format;
};

constexpr HiddenRow kHiddenRows[] = {
  { "S8_14_1_CCARate7Per",        &S::S8_14_1_S8_14_1_CCARate7Per_Script,        419, 173, &Formats::TextFormatter1 },
  { "S8_14_1_ABRecapture",        &S::S8_14_1_S8_14_1_ABRecapture_Script,        769, 357, &Formats::NumericFormatter2 },
  { "S8_14_1_Recapture",          &S::S8_14_1_S8_14_1_Recapture_Script,          769, 367, &Formats::NumericFormatter2 },
  { "S8_14_1_terminal",           &S::S8_14_1_S8_14_1_terminal_Script,           769, 377, &Formats::NumericFormatter2 },
  { "S8_14_1_seeFunctionField29", &S::S8_14_1_S8_14_1_seeFunctionField29_Script, 769, 387, &Formats::NumericFormatter2 },
  { "S8_14_1_CCAAmount",          &S::S8_14_1_S8_14_1_CCAAmount_Script,          769, 397, &Formats::NumericFormatter2 },
  { "S8_14_1_ABCCAAmount",        &S::S8_14_1_S8_14_1_ABCCAAmount_Script,        769, 403, &Formats::NumericFormatter2 },
  { "S8_14_1_CCARate5Per",        &S::S8_14_1_S8_14_1_CCARate5Per_Script,        419, 455, &Formats::TextFormatter1 },
  { "S8_14_1_seeFunctionField34", &S::S8_14_1_S8_14_1_seeFunctionField34_Script, 460, 455, &Formats::TextFormatter1 },
  { "seeFunctionField41",         &S::S8_14_1_seeFunctionField41_Script,         530, 527, &Formats::NumericFormatter2 },
};
// clang-format on

bool entersData(Kind kind) { return kind == Kind::Entry || kind == Kind::EntryWithDefault; }

void addPoolRows(PageBuilder& g, const PoolRow* rows, std::size_t count, int& tab) {
  for (const PoolRow& row : std::span(rows, count)) {
    g.label({.at = {55, row.y}, .size = {470, 16}, .font = row.boldCaption ? Fonts::Font2() : Fonts::Font3(), .text = row.caption,
             .underline = true});
    // Only the additions sign reads the same in French.
    if (!row.sign.empty()) {
      g.label({.at = {494, row.y}, .size = {31, 16}, .text = row.sign, .frText = row.sign == "+" ? row.sign : "", .hAlign = 2});
    }
    g.field({.name = row.fed, .at = {531, row.y}, .size = {92, 16}, .font = Fonts::Font1(), .script = row.fedScript, .tabIndex = tab++,
             .dataEntry = entersData(row.fedKind), .calculated = !entersData(row.fedKind), .legitimate = row.fedOverride,
             .hAlign = row.fedKind == Kind::Rate ? 2 : 3, .vAlign = entersData(row.fedKind) ? 3 : 2, .mesh = row.fedMesh,
             .format = row.fedFormat()});
    g.field({.name = row.ab, .at = {667, row.y}, .size = {92, 16}, .font = Fonts::Font1(), .script = row.abScript, .tabIndex = tab++,
             .dataEntry = entersData(row.abKind), .calculated = !entersData(row.abKind), .legitimate = row.abOverride,
             .hAlign = row.abKind == Kind::Rate ? 2 : 3, .vAlign = entersData(row.abKind) ? 3 : 2, .mesh = true,
             .format = row.abFormat()});
  }
}

// The rule under each amount cell of both columns; the rate rows have none.
void addUnderlines(PageBuilder& g) {
  for (const std::span<const PoolRow> rows : {std::span<const PoolRow>(kSevenPercentRows), std::span<const PoolRow>(kFivePercentRows)}) {
    for (const PoolRow& row : rows) {
      if (row.fedKind == Kind::Rate) continue;
      g.line({.from = {531, row.y + 15}, .to = {623, row.y + 15}});
      g.line({.from = {667, row.y + 15}, .to = {759, row.y + 15}});
    }
  }
}

}  // namespace

morvane::Page* S8_14_1T22025::S8_14_1_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056,
                      .PrintSelector = "S8_14_1Print", .Name = "S8_14_1", .Title = "ECP , 14.1, CEC",
                      .FTitle = "ECP , 14.1, CEC", .Tooltip = "ECP , 14.1, CEC", .FTooltip = "ECP , 14.1, CEC"});
  g.label({.at = {48, 24}, .size = {720, 32}, .font = Fonts::Font4(),
           .text = "Transitional rules \u2013 for taxation years that end before 2027 in respect of expenditures incurred before January 1, 2017"});
  g.hidden({.name = "ValidInst14_1_5Per", .at = {770, 24}, .script = &S8_14_1_ValidInst14_1_5Per_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "ValidInst14_1", .at = {770, 44}, .script = &S8_14_1_ValidInst14_1_Script, .format = Formats::DefaultFormatter1()});
  g.label({.at = {48, 72}, .size = {140, 16}, .text = "Class Number"});
  g.field({.name = "S8_14_1_seeCalc695", .at = {197, 72}, .size = {121, 16}, .frSize = Size{55, 16}, .font = Fonts::Font1(),
           .script = &S8_14_1_S8_14_1_seeCalc695_Script, .tabIndex = 3, .zeroSuppress = false, .hAlign = 2,
           .format = Formats::TextFormatter2()});

  // --- The 7 % pool.
  g.label({.at = {48, 116}, .size = {470, 16}, .font = Fonts::Font2(), .text = "UCC carry forward from Schedule 10 CEC balance"});
  g.label({.at = {531, 137}, .size = {92, 16}, .font = Fonts::Font2(), .text = "Federal", .hAlign = 2});
  g.label({.at = {667, 121}, .size = {92, 32}, .font = Fonts::Font2(), .text = "For Alberta returns", .hAlign = 2});
  int tab = 10;
  addPoolRows(g, kSevenPercentRows, std::size(kSevenPercentRows), tab);
  g.label({.at = {55, 265}, .size = {470, 16}, .text = "(Lower of cost or proceeds of disposition)"});
  g.function({.name = "S8_14_1_seePageFunctionField14", .at = {769, 417}, .script = &S8_14_1_S8_14_1_seePageFunctionField14_Script,
              .format = Formats::DefaultFormatter1()});

  // --- The 5 % pool.
  g.label({.at = {50, 415}, .size = {716, 32},
           .text = "If you elected, to defer the deemed capital gain or income inclusion, and have the amounts reported on "
                   "Schedule 8 at the end of the tax year"});
  g.label({.at = {55, 479}, .size = {470, 16}, .text = "CCA rate", .underline = true});
  g.field({.name = "seeCalc843", .at = {531, 479}, .size = {92, 16}, .font = Fonts::Font1(), .script = &S8_14_1_seeCalc843_Script,
           .tabIndex = tab++, .legitimate = true, .hAlign = 2, .mesh = true, .format = Formats::PercentFormatter4()});
  addPoolRows(g, kFivePercentRows, std::size(kFivePercentRows), tab);
  for (const HiddenRow& row : kHiddenRows) {
    g.hidden({.name = row.name, .at = {row.x, row.y}, .size = {18, 16}, .script = row.script, .format = row.format()});
  }
  g.hidden({.name = "S8_14_1Print", .at = {769, 1030}, .script = &S8_14_1_S8_14_1Print_Script, .format = Formats::DefaultFormatter1()});
  addUnderlines(g);
  return g.page();
}

}  // namespace sabrenix
