// The financial summary of associated corporations, "MPPD Associates": the
// 23-row list and its three total lines, drawn by the page itself.
#include "federal/S27AT22025.h"

#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = S27AT22025;

namespace {

constexpr int kAmountX[] = {573, 623, 673, 723};

// A corporation's row: its number, name, account, year and four amounts.
struct CorporationRow {
  std::string_view number;
  morvane::ScriptFn numberScript;
  std::string_view name;
  morvane::ScriptFn nameScript;
  std::string_view account;
  std::string_view year;
  std::string_view revenue;
  std::string_view income;
  std::string_view assets;
  std::string_view capital;
};

// clang-format off
constexpr CorporationRow kRows[] = {
  { "S27A_1", &S::S27A_S27A_1_Script, "ACo1", &S::S27A_ACo1_Script, "ACoNo1", "S27A_6", "S27A_7", "S27A_8", "S27A_9", "S27A_10" },
  { "S27A_11", &S::S27A_S27A_11_Script, "ACo2", nullptr, "ACoNo2", "S27A_16", "S27A_17", "S27A_18", "S27A_19", "S27A_20" },
  { "S27A_21", &S::S27A_S27A_21_Script, "ACo3", nullptr, "ACoNo3", "S27A_26", "S27A_27", "S27A_28", "S27A_29", "S27A_30" },
  { "S27A_31", &S::S27A_S27A_31_Script, "ACo4", nullptr, "ACoNo4", "S27A_36", "S27A_37", "S27A_38", "S27A_39", "S27A_40" },
  { "S27A_41", &S::S27A_S27A_41_Script, "ACo5", nullptr, "ACoNo5", "S27A_46", "S27A_47", "S27A_48", "S27A_49", "S27A_50" },
  { "S27A_51", &S::S27A_S27A_51_Script, "ACo6", nullptr, "ACoNo6", "S27A_56", "S27A_57", "S27A_58", "S27A_59", "S27A_60" },
  { "S27A_61", &S::S27A_S27A_61_Script, "ACo7", nullptr, "ACoNo7", "S27A_66", "S27A_67", "S27A_68", "S27A_69", "S27A_70" },
  { "S27A_71", &S::S27A_S27A_71_Script, "ACo8", nullptr, "ACoNo8", "S27A_76", "S27A_77", "S27A_78", "S27A_79", "S27A_80" },
  { "S27A_81", &S::S27A_S27A_81_Script, "ACo9", nullptr, "ACoNo9", "S27A_86", "S27A_87", "S27A_88", "S27A_89", "S27A_90" },
  { "S27A_91", &S::S27A_S27A_91_Script, "ACo10", nullptr, "ACoNo10", "S27A_96", "S27A_97", "S27A_98", "S27A_99", "S27A_100" },
  { "S27A_101", &S::S27A_S27A_101_Script, "ACo11", nullptr, "ACoNo11", "S27A_106", "S27A_107", "S27A_108", "S27A_109", "S27A_110" },
  { "S27A_111", &S::S27A_S27A_111_Script, "ACo12", nullptr, "ACoNo12", "S27A_116", "S27A_117", "S27A_118", "S27A_119", "S27A_120" },
  { "S27A_121", &S::S27A_S27A_121_Script, "ACo13", nullptr, "ACoNo13", "S27A_126", "S27A_127", "S27A_128", "S27A_129", "S27A_130" },
  { "S27A_131", &S::S27A_S27A_131_Script, "ACo14", nullptr, "ACoNo14", "S27A_136", "S27A_137", "S27A_138", "S27A_139", "S27A_140" },
  { "S27A_141", &S::S27A_S27A_141_Script, "ACo15", nullptr, "ACoNo15", "S27A_146", "S27A_147", "S27A_148", "S27A_149", "S27A_150" },
  { "S27A_151", &S::S27A_S27A_151_Script, "ACo16", nullptr, "ACoNo16", "S27A_156", "S27A_157", "S27A_158", "S27A_159", "S27A_160" },
  { "S27A_161", &S::S27A_S27A_161_Script, "ACo17", nullptr, "ACoNo17", "S27A_166", "S27A_167", "S27A_168", "S27A_169", "S27A_170" },
  { "S27A_171", &S::S27A_S27A_171_Script, "ACo18", nullptr, "ACoNo18", "S27A_176", "S27A_177", "S27A_178", "S27A_179", "S27A_180" },
  { "S27A_181", &S::S27A_S27A_181_Script, "ACo19", nullptr, "ACoNo19", "S27A_186", "S27A_187", "S27A_188", "S27A_189", "S27A_190" },
  { "S27A_191", &S::S27A_S27A_191_Script, "ACo20", nullptr, "ACoNo20", "S27A_196", "S27A_197", "S27A_198", "S27A_199", "S27A_200" },
  { "S27A_201", &S::S27A_S27A_201_Script, "ACo21", nullptr, "ACoNo21", "S27A_206", "S27A_207", "S27A_208", "S27A_209", "S27A_210" },
  { "S27A_211", &S::S27A_S27A_211_Script, "ACo22", nullptr, "ACoNo22", "S27A_216", "S27A_217", "S27A_218", "S27A_219", "S27A_220" },
  { "FedMembers", &S::S27A_FedMembers_Script, "ACo23", nullptr, "ACoNo23", "S27A_226", "S27A_227", "S27A_228", "S27A_229", "S27A_230" },
};
// clang-format on

void addHeadings(PageBuilder& g) {
  g.label({.name = "S27A_248", .at = {48, 24}, .size = {358, 16}, .font = Fonts::Font4(), .text = "Financial Summary Of Associated Corporations",
           .frText = "Sommaire financière des sociétés associées"});
  g.line({{47, 45}, {770, 45}});
  g.label({.name = "S27A_250", .at = {65, 67}, .size = {118, 16}, .font = Fonts::Font2(), .text = "Corporation name", .frText = "Nom de la société"});
  g.label({.name = "S27A_251", .at = {387, 67}, .size = {130, 16}, .font = Fonts::Font2(), .text = "Account Number ", .frText = "Numéro de compte ",
           .hAlign = 2});
  g.label({.name = "S27A_252", .at = {514, 60}, .size = {54, 32}, .font = Fonts::Font2(), .text = "Taxation Year ", .frText = "Exercice financière ",
           .hAlign = 2});
  g.label({.name = "S27A_253", .at = {566, 60}, .size = {62, 32}, .font = Fonts::Font2(), .text = "Total Revenue ", .frText = "Revenus bruts ",
           .hAlign = 2});
  g.label({.name = "S27A_254", .at = {625, 60}, .size = {51, 32}, .font = Fonts::Font2(), .text = "Taxable Income ", .frText = "Revenu imposable ",
           .hAlign = 2});
  g.label({.name = "S27A_255", .at = {673, 60}, .size = {49, 32}, .font = Fonts::Font2(), .text = "Total Assets ", .frText = "Actif total ",
           .hAlign = 2});
  g.label({.name = "S27A_256", .at = {719, 60}, .size = {51, 32}, .font = Fonts::Font2(), .text = "Taxable Capital ", .frText = "Capital imposable ",
           .hAlign = 2});
  g.line({{47, 103}, {770, 103}});
}

}  // namespace

morvane::Page* S27AT22025::S27A_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056, .PrintSelector = "S27A_244",
                      .Name = "S27A", .Title = "MPPD Associates", .FTitle = "DPFP Associés", .Tooltip = "MPPD Associates",
                      .FTooltip = "DPFP Associés"});
  g.hidden({.name = "S27A_244", .at = {1, 5}, .script = &S27A_S27A_244_Script});
  addHeadings(g);
  const auto amount = Formats::CurrencyFormatter1();
  int y = 112;
  int tabIndex = 12;
  for (const CorporationRow& row : kRows) {
    g.field({.name = row.number, .at = {48, y}, .size = {16, 16}, .font = Fonts::Font3(), .script = row.numberScript, .tabIndex = tabIndex++,
             .zeroSuppress = false, .hAlign = 1, .format = Formats::NumericFormatter9()});
    g.field({.name = row.name, .at = {65, y}, .size = {319, 16}, .font = Fonts::Font3(), .script = row.nameScript, .tabIndex = tabIndex++,
             .dataEntry = true, .calculated = false, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
    g.field({.name = row.account, .at = {387, y}, .size = {133, 16}, .font = Fonts::Font3(), .tabIndex = tabIndex++, .zeroSuppress = false,
             .hAlign = 1, .vAlign = 2, .format = Formats::SINFormatter2()});
    g.field({.name = row.year, .at = {523, y}, .size = {47, 16}, .font = Fonts::Font3(), .tabIndex = tabIndex++, .hAlign = 2,
             .format = Formats::NumericFormatter3()});
    g.field({.name = row.revenue, .at = {kAmountX[0], y}, .size = {47, 16}, .font = Fonts::Font3(), .tabIndex = tabIndex++, .format = amount});
    g.field({.name = row.income, .at = {kAmountX[1], y}, .size = {47, 16}, .font = Fonts::Font3(), .tabIndex = tabIndex++, .format = amount});
    g.field({.name = row.assets, .at = {kAmountX[2], y}, .size = {47, 16}, .font = Fonts::Font3(), .tabIndex = tabIndex++, .format = amount});
    g.field({.name = row.capital, .at = {kAmountX[3], y}, .size = {47, 16}, .font = Fonts::Font3(), .tabIndex = tabIndex++, .format = amount});
    const int rule = y + 15;
    g.line({{48, rule}, {64, rule}});
    g.line({{523, rule}, {570, rule}});
    for (int x : kAmountX) g.line({{x, rule}, {x + 47, rule}});
    y += 24;
  }
  g.line({{46, 676}, {769, 676}});
  const auto total = Formats::CurrencyFormatter11();
  g.label({.name = "S27A_265", .at = {387, 684}, .size = {40, 15}, .frSize = Size{98, 15}, .text = "Totals", .frText = "Total, cette page"});
  g.field({.name = "S27A_231", .at = {572, 684}, .size = {47, 16}, .font = Fonts::Font3(), .script = &S27A_S27A_231_Script, .tabIndex = 198,
           .zeroSuppress = false, .vAlign = 2, .format = total});
  g.field({.name = "S27A_232", .at = {622, 684}, .size = {47, 16}, .font = Fonts::Font3(), .script = &S27A_S27A_232_Script, .tabIndex = 199,
           .zeroSuppress = false, .vAlign = 2, .format = total});
  g.field({.name = "S27A_233", .at = {672, 684}, .size = {47, 16}, .font = Fonts::Font3(), .script = &S27A_S27A_233_Script, .tabIndex = 200,
           .zeroSuppress = false, .vAlign = 2, .format = total});
  g.field({.name = "S27A_234", .at = {722, 684}, .size = {47, 16}, .font = Fonts::Font3(), .script = &S27A_S27A_234_Script, .tabIndex = 201,
           .zeroSuppress = false, .vAlign = 2, .format = total});
  g.label({.name = "S27A_266", .at = {387, 708}, .size = {124, 15}, .frSize = Size{76, 15}, .text = "Total brought forward", .frText = "Total reporté"});
  g.field({.name = "S27A_235", .at = {572, 708}, .size = {47, 16}, .font = Fonts::Font3(), .script = &S27A_S27A_235_Script, .tabIndex = 203,
           .zeroSuppress = false, .vAlign = 2, .format = total});
  g.field({.name = "S27A_236", .at = {622, 708}, .size = {47, 16}, .font = Fonts::Font3(), .script = &S27A_S27A_236_Script, .tabIndex = 204,
           .zeroSuppress = false, .vAlign = 2, .format = total});
  g.field({.name = "S27A_237", .at = {672, 708}, .size = {47, 16}, .font = Fonts::Font3(), .script = &S27A_S27A_237_Script, .tabIndex = 205,
           .zeroSuppress = false, .vAlign = 2, .format = total});
  g.field({.name = "S27A_238", .at = {722, 708}, .size = {47, 16}, .font = Fonts::Font3(), .script = &S27A_S27A_238_Script, .tabIndex = 206,
           .zeroSuppress = false, .vAlign = 2, .format = total});
  g.label({.name = "S27A_267", .at = {387, 732}, .size = {120, 15}, .frSize = Size{87, 15}, .text = "Total carried forward", .frText = "Total cumulatif"});
  g.field({.name = "FedMemRevenue", .at = {572, 732}, .size = {47, 16}, .font = Fonts::Font3(), .script = &S27A_FedMemRevenue_Script, .tabIndex = 208,
           .zeroSuppress = false, .vAlign = 2, .format = total});
  g.field({.name = "FedMemIncome", .at = {622, 732}, .size = {47, 16}, .font = Fonts::Font3(), .script = &S27A_FedMemIncome_Script, .tabIndex = 209,
           .zeroSuppress = false, .vAlign = 2, .format = total});
  g.field({.name = "FedMemAssets", .at = {672, 732}, .size = {47, 16}, .font = Fonts::Font3(), .script = &S27A_FedMemAssets_Script, .tabIndex = 210,
           .zeroSuppress = false, .vAlign = 2, .format = total});
  g.field({.name = "FedMemCapital", .at = {722, 732}, .size = {47, 16}, .font = Fonts::Font3(), .script = &S27A_FedMemCapital_Script, .tabIndex = 211,
           .zeroSuppress = false, .vAlign = 2, .format = total});
  for (int y : {699, 723, 747}) {
    for (int x = 572; x <= 722; x += 50) g.line({{x, y}, {x + 47, y}});
  }
  g.line({{47, 763}, {770, 763}});
  g.field({.name = "S27A_243", .at = {244, 1016}, .size = {313, 16}, .font = Fonts::Font7(), .script = &S27A_S27A_243_Script, .tabIndex = 213,
           .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
