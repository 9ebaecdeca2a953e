// The business foreign tax credit workchart, "Business FTC": one country a
// copy, its carry-over lines and the continuity of unused credits by year.
#include "federal/FTC_BusT22025.h"

#include <optional>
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

// A text of the page; a French width only where it differs.
struct Text {
  At at;
  int width;
  int height;
  FontFn font;
  std::string_view text;
  std::string_view frText;
  int hAlign = 1;
  bool underline = false;
  int frWidth = 0;
};

// clang-format off
constexpr Text kTexts[] = {
  { {47, 57},   721, 17, &Fonts::Font4, "Calculation Of Federal Business Foreign Tax Credits", "CREDIT POUR IMPOT SUR LE REVENU ETRANGER TIRE D'ENTREPRISE" },
  { {48, 98},    53, 16, &Fonts::Font3, "Country:", "Pays :", 1, false, 41 },
  { {585, 98},   86, 16, &Fonts::Font3, "Country Code:", "Code du pays :", 3, false, 89 },
  { {48, 134},  454, 16, &Fonts::Font3, "A.  Net foreign business income for the year for the country from T3 slips", "A.  Revenu étranger net tiré d'une entreprise du pays selon les feuillets T3", 1, true },
  { {48, 158},  454, 16, &Fonts::Font3, "A.  Net foreign business income for the year for the country", "A.  Revenu étranger net tiré d'une entreprise", 1, true },
  { {48, 182},  454, 16, &Fonts::Font8, "Total foreign income", "Total foreign income", 3, true },
  { {48, 216},  454, 32, &Fonts::Font3, "B.  Foreign business income tax paid for the year for the country from T3 slips", "B.  Impôt étranger sur le revenu tiré d'une entreprise payé au pays selon les feuillets T3", 1, true },
  { {48, 250},  454, 28, &Fonts::Font3, "B.  Business income tax paid  (excluding unused foreign tax credits) ", "B.  Impôt étranger sur le revenu d'une entreprise, payé au pays (n'inclure pas aucun crédit d'impôt étranger inutilisé) ", 1, true },
  { {48, 280},  454, 16, &Fonts::Font8, "Total foreign tax paid", "Total foreign tax paid", 3, true },
  { {48, 311},  628, 16, &Fonts::Font3, "C.  Balance of unused foreign tax carried forward", "C.  Solde d'impôt étranger inutilisés des années antérieures ou postérieures", 1, true },
  { {48, 335},  628, 16, &Fonts::Font3, "D.  Expired in the year, after 7 years", "D.  Crédit d'impôt étranger expiré après sept années", 1, true },
  { {48, 359},  628, 16, &Fonts::Font3, "E.  Foreign tax carried back from next three years for application this year", "E.  Crédit d'impôt reporté des années postérieures à utiliser cette année", 1, true },
  { {48, 383},  628, 16, &Fonts::Font3, "F.  Opening balance, this year", "F.  Solde ouverte", 1, true },
  { {48, 408},  628, 16, &Fonts::Font3, "G.  Transfer on amalgamation or wind-up of subsidiary", "G.  Transfert d'impôt étranger sur amalgamation ou termination des filiales", 1, true },
  { {48, 431},  628, 16, &Fonts::Font3, "H.  Available credit", "H.  Crédit disponible", 1, true },
  { {48, 455},  628, 16, &Fonts::Font3, "I.  Current year claim", "I.  Crédit utilisé dans l'année courante", 1, true },
  { {48, 479},  628, 16, &Fonts::Font3, "J.  Available for carry back", "J.  Crédit disponible pour report sur les années antérieures", 1, true },
  { {48, 503},  628, 16, &Fonts::Font3, "K.  Carry back to first prior year", "K.  Crédit reporté pour l'année précédente première", 1, true },
  { {48, 527},  628, 16, &Fonts::Font3, "L.  Carry back to second prior year", "L.  Crédit reporté pour l'année précédente deuxième", 1, true },
  { {48, 551},  628, 16, &Fonts::Font3, "M.  Carry back to third prior year", "M.  Crédit reporté pour l'année précédente troisième", 1, true },
  { {48, 575},  628, 16, &Fonts::Font3, "N.  Total credit used", "N.  Crédit total utilisé", 1, true },
  { {48, 599},  628, 16, &Fonts::Font3, "O.  Balance of unused foreign tax credit", "O.  Solde de crédit inutilisée à reporter sur les années postérieures", 1, true },
  { {47, 623},  600, 17, &Fonts::Font4, "Unused Business Foreign Tax Credits Continuity", "Analyse des impôts sur le revenu tiré d'entreprise par année d'origine" },
  { {48, 661},   95, 36, &Fonts::Font3, "Carry Forward Amounts:", "Montants reportés" },
  { {142, 696},  81, 16, &Fonts::Font2, "Year", "Année", 2 },
  { {248, 680},  81, 32, &Fonts::Font2, "Balance Forward ", "Solde reporté ", 2 },
  { {370, 696},  48, 16, &Fonts::Font2, "Expired", "Expiré", 2, false, 42 },
  { {460, 661},  81, 48, &Fonts::Font2, "Current year available ", "Disponible de l'année courante ", 2 },
  { {566, 661},  81, 48, &Fonts::Font2, "Used in amount above ", "Utilisé dans l'année ", 2 },
  { {672, 661},  81, 48, &Fonts::Font2, "Balance Remaining ", "Solde restante ", 2 },
  { {48, 744},   92, 51, &Fonts::Font3, "Current Year Preceding Years * ", "L'année courante Les sept années " },
  { {74, 796},    6, 15, &Fonts::Font3, "\u00a0", "antérieures *", 1, false, 66 },
  { {142, 1040}, 81, 16, &Fonts::Font3, "Totals", "Totaux", 2 },
  { {48, 1093}, 721, 32, &Fonts::Font3, "* Unused foreign tax balances may be carried forward up to 7 years for balances accrued from fiscal years  ending prior to March 23rd, 2004, or for 10 years for fiscal years ending after March 22nd, 2004. ", "* Les soldes d'impôt étranger inutilisées peuvent être reportée jusqu'à 7 années pour les soldes inutilisées  des années financières se terminant avant le 23 mars, 2004, ou jusqu'à 10 années des années financières  " },
  { {48, 1127},   2, 15, &Fonts::Font3, "", "se terminant après le 22 mars, 2004.", 1, false, 207 },
  { {47, 1194}, 150, 15, &Fonts::Font7, "T2S(21) Sub 1", "T2S(21) Sup. 1" },
  { {634, 1194}, 50, 15, &Fonts::Font7, "page", "page", 3 },
};
// clang-format on

void addTexts(PageBuilder& g) {
  for (const Text& t : kTexts) {
    const std::optional<Size> frSize = t.frWidth == 0 ? std::nullopt : std::optional<Size>(Size{t.frWidth, t.height});
    g.label({.at = t.at, .size = {t.width, t.height}, .frSize = frSize, .font = t.font(), .text = t.text, .frText = t.frText,
             .hAlign = t.hAlign, .underline = t.underline});
  }
}

// An amount of the page, 81 x 16, with its rule.
struct Amount {
  std::string_view name;
  At at;
  morvane::ScriptFn script = nullptr;
  std::optional<std::string_view> copyOf;  // "Page.Field"
  int tabIndex = 0;
};

void amount(PageBuilder& g, std::vector<At>& rules, const Amount& a) {
  g.field({.name = a.name, .at = a.at, .size = {81, 16}, .script = a.script, .copyOf = a.copyOf, .tabIndex = a.tabIndex, .vAlign = 2,
           .mesh = true});
  rules.push_back(a.at);
}

// An amount the preparer enters.
void entry(PageBuilder& g, std::vector<At>& rules, const Amount& a) {
  g.field({.name = a.name, .at = a.at, .size = {81, 16}, .tabIndex = a.tabIndex, .vAlign = 3, .mesh = true});
  rules.push_back(a.at);
}

// A year of origin: a plain year number, centred, without a rule.
void year(PageBuilder& g, const Amount& a) {
  g.field({.name = a.name, .at = a.at, .size = {81, 16}, .script = a.script, .tabIndex = a.tabIndex, .zeroSuppress = false, .hAlign = 2,
           .vAlign = 3, .format = Formats::DateYearFormatter2()});
}

}  // namespace

morvane::Page* FTC_BusT22025::FTC_Bus_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 816, .Height = 1224, .PrnDepth = 1056,
                      .PrintSelector = "FTC_Bus_80", .Name = "FTC_Bus",
                      .Title = "Business FTC", .FTitle = "CIE fédéral", .Tooltip = "Business FTC", .FTooltip = "CIE fédéral"});
  std::vector<At> rules;

  // --- Heading and the pages this copy feeds.
  g.scriptLabel({.name = "FTC_Bus_81", .at = {47, 23}, .size = {96, 15}, .frSize = Size{115, 15}, .text = "Corporation:  {0}",
                 .frText = "Raison sociale :  {0}", .script = &FTC_Bus_FTC_Bus_81_Script});
  g.scriptLabel({.name = "FTC_Bus_82", .at = {643, 23}, .frAt = At{626, 23}, .size = {126, 15}, .frSize = Size{143, 15},
                 .text = "Business Number: {0}", .frText = "Numéro d'entreprise : {0}", .hAlign = 3, .script = &FTC_Bus_FTC_Bus_82_Script});
  g.function({.name = "FTC_Bus_76", .at = {1, 2}, .script = &FTC_Bus_FTC_Bus_76_Script});
  g.scriptLabel({.name = "FTC_Bus_83", .at = {686, 42}, .frAt = At{622, 42}, .size = {83, 15}, .frSize = Size{147, 15},
                 .text = "Year End:  {0}", .frText = "L'année d'imposition :  {0}", .hAlign = 3, .script = &FTC_Bus_FTC_Bus_83_Script});
  g.function({.name = "seePageFunctionField54", .at = {33, 2}, .script = &FTC_Bus_seePageFunctionField54_Script});
  g.function({.name = "FTC_Bus_77", .at = {65, 2}, .script = &FTC_Bus_FTC_Bus_77_Script});
  g.function({.name = "seePageFunctionField55", .at = {97, 2}, .script = &FTC_Bus_seePageFunctionField55_Script});
  addTexts(g);

  // --- Country.
  g.field({.name = "BFTCCountry", .at = {117, 98}, .size = {333, 16}, .font = Fonts::Font2(), .tabIndex = 12, .hAlign = 1, .vAlign = 2,
           .format = Formats::TextFormatter1()});
  g.combo({.name = "BFTCCode", .collection = "Countries", .at = {677, 98}, .size = {86, 16}, .tabIndex = 14, .valueIndex = 1,
           .displayIndex = 1});
  g.hidden({.name = "BadBFTC", .at = {779, 98}, .script = &FTC_Bus_BadBFTC_Script});
  g.hidden({.name = "FTC_Bus_80", .at = {779, 118}, .script = &FTC_Bus_FTC_Bus_80_Script});

  // --- Lines A and B.
  amount(g, rules, {.name = "FTCBus_Income", .at = {508, 134}, .script = &FTC_Bus_FTCBus_Income_Script, .tabIndex = 19});
  entry(g, rules, {.name = "BFTCIncome", .at = {508, 158}, .tabIndex = 22});
  amount(g, rules, {.name = "FTCBus_TotalIncome", .at = {508, 182}, .script = &FTC_Bus_FTCBus_TotalIncome_Script, .tabIndex = 24});
  amount(g, rules, {.name = "FTCBus_TSlips", .at = {508, 232}, .script = &FTC_Bus_FTCBus_TSlips_Script, .tabIndex = 26});
  entry(g, rules, {.name = "BFTaxPaid", .at = {508, 256}, .tabIndex = 29});
  amount(g, rules, {.name = "FTCBus_TaxPaid", .at = {508, 280}, .script = &FTC_Bus_FTCBus_TaxPaid_Script, .tabIndex = 31});

  // --- Lines C to O.
  amount(g, rules, {.name = "BFTBalance", .at = {682, 311}, .copyOf = "FTC_Bus.FTC_Bus_71", .tabIndex = 33});
  amount(g, rules, {.name = "BFTExpired", .at = {682, 335}, .copyOf = "FTC_Bus.FTC_Bus_72", .tabIndex = 35});
  entry(g, rules, {.name = "FTC_Bus_8", .at = {682, 359}, .tabIndex = 37});
  g.hidden({.name = "S21_BusColECalc", .at = {1, 359}, .script = &FTC_Bus_S21_BusColECalc_Script});
  g.hidden({.name = "S21_BusColEyeCalc", .at = {1, 383}, .script = &FTC_Bus_S21_BusColEyeCalc_Script});
  amount(g, rules, {.name = "BFTOBalance", .at = {682, 383}, .script = &FTC_Bus_BFTOBalance_Script, .tabIndex = 41});
  g.hidden({.name = "Line405_Line636", .at = {1, 407}, .script = &FTC_Bus_Line405_Line636_Script});
  g.hidden({.name = "S21_BusColJCalc", .at = {1, 431}, .script = &FTC_Bus_S21_BusColJCalc_Script});
  entry(g, rules, {.name = "BFTTransfer", .at = {682, 407}, .tabIndex = 45});
  amount(g, rules, {.name = "FTC_Bus_11", .at = {682, 431}, .script = &FTC_Bus_FTC_Bus_11_Script, .tabIndex = 48});
  // I: this year's claim is the country's column 2J.
  amount(g, rules, {.name = "FTC_Bus_12", .at = {682, 455}, .copyOf = "FTC_Bus.S21_BusColJCalc", .tabIndex = 50});
  amount(g, rules, {.name = "FTC_Bus_13", .at = {682, 479}, .script = &FTC_Bus_FTC_Bus_13_Script, .tabIndex = 52});
  entry(g, rules, {.name = "BFTCBFirst", .at = {682, 503}, .tabIndex = 54});
  entry(g, rules, {.name = "BFTCBSecond", .at = {682, 527}, .tabIndex = 56});
  entry(g, rules, {.name = "BFTCBThird", .at = {682, 551}, .tabIndex = 58});
  amount(g, rules, {.name = "FTC_Bus_17", .at = {682, 575}, .script = &FTC_Bus_FTC_Bus_17_Script, .tabIndex = 60});
  amount(g, rules, {.name = "FTC_Bus_18", .at = {682, 599}, .script = &FTC_Bus_FTC_Bus_18_Script, .tabIndex = 62});

  // --- Continuity of unused credits, the current year first.
  // Row 1, the current year.
  year(g, {.name = "FTC_Bus_23", .at = {142, 744}, .script = &FTC_Bus_FTC_Bus_23_Script, .tabIndex = 75});
  g.field({.name = "FTC_Bus_24", .at = {460, 744}, .size = {81, 16}, .script = &FTC_Bus_FTC_Bus_24_Script, .tabIndex = 76, .vAlign = 2});
  rules.push_back({460, 744});
  amount(g, rules, {.name = "FTC_Bus_25", .at = {566, 744}, .script = &FTC_Bus_FTC_Bus_25_Script, .tabIndex = 77});
  amount(g, rules, {.name = "UnusedFTC7", .at = {672, 744}, .script = &FTC_Bus_UnusedFTC7_Script, .tabIndex = 78});
  // Row 2.
  year(g, {.name = "FTC_Bus_27", .at = {142, 768}, .script = &FTC_Bus_FTC_Bus_27_Script, .tabIndex = 80});
  entry(g, rules, {.name = "FTC_Bus_28", .at = {248, 768}, .tabIndex = 81});
  amount(g, rules, {.name = "FTC_Bus_29", .at = {566, 768}, .script = &FTC_Bus_FTC_Bus_29_Script, .tabIndex = 82});
  amount(g, rules, {.name = "UnusedFTC6", .at = {672, 768}, .script = &FTC_Bus_UnusedFTC6_Script, .tabIndex = 83});
  // Row 3.
  year(g, {.name = "FTC_Bus_31", .at = {142, 792}, .script = &FTC_Bus_FTC_Bus_31_Script, .tabIndex = 84});
  entry(g, rules, {.name = "FTC_Bus_32", .at = {248, 792}, .tabIndex = 85});
  amount(g, rules, {.name = "FTC_Bus_33", .at = {566, 792}, .script = &FTC_Bus_FTC_Bus_33_Script, .tabIndex = 86});
  amount(g, rules, {.name = "UnusedFTC5", .at = {673, 792}, .script = &FTC_Bus_UnusedFTC5_Script, .tabIndex = 87});
  // Row 4.
  year(g, {.name = "FTC_Bus_35", .at = {142, 816}, .script = &FTC_Bus_FTC_Bus_35_Script, .tabIndex = 88});
  entry(g, rules, {.name = "FTC_Bus_36", .at = {248, 816}, .tabIndex = 89});
  amount(g, rules, {.name = "FTC_Bus_37", .at = {566, 816}, .script = &FTC_Bus_FTC_Bus_37_Script, .tabIndex = 90});
  amount(g, rules, {.name = "UnusedFTC4", .at = {672, 816}, .script = &FTC_Bus_UnusedFTC4_Script, .tabIndex = 91});
  // Row 5.
  year(g, {.name = "FTC_Bus_39", .at = {142, 840}, .script = &FTC_Bus_FTC_Bus_39_Script, .tabIndex = 92});
  entry(g, rules, {.name = "FTC_Bus_40", .at = {248, 840}, .tabIndex = 93});
  amount(g, rules, {.name = "FTC_Bus_41", .at = {566, 840}, .script = &FTC_Bus_FTC_Bus_41_Script, .tabIndex = 94});
  amount(g, rules, {.name = "UnusedFTC3", .at = {673, 840}, .script = &FTC_Bus_UnusedFTC3_Script, .tabIndex = 95});
  // Row 6.
  year(g, {.name = "FTC_Bus_43", .at = {142, 864}, .script = &FTC_Bus_FTC_Bus_43_Script, .tabIndex = 96});
  entry(g, rules, {.name = "FTC_Bus_44", .at = {248, 864}, .tabIndex = 97});
  amount(g, rules, {.name = "FTC_Bus_45", .at = {566, 864}, .script = &FTC_Bus_FTC_Bus_45_Script, .tabIndex = 98});
  amount(g, rules, {.name = "UnusedFTC2", .at = {673, 864}, .script = &FTC_Bus_UnusedFTC2_Script, .tabIndex = 99});
  // Row 7.
  year(g, {.name = "FTC_Bus_47", .at = {142, 888}, .script = &FTC_Bus_FTC_Bus_47_Script, .tabIndex = 100});
  entry(g, rules, {.name = "FTC_Bus_48", .at = {248, 888}, .tabIndex = 101});
  amount(g, rules, {.name = "FTC_Bus_49", .at = {566, 888}, .script = &FTC_Bus_FTC_Bus_49_Script, .tabIndex = 102});
  amount(g, rules, {.name = "UnusedFTC1", .at = {673, 888}, .script = &FTC_Bus_UnusedFTC1_Script, .tabIndex = 103});
  // Row 8.
  year(g, {.name = "FTC_Bus_51", .at = {142, 912}, .script = &FTC_Bus_FTC_Bus_51_Script, .tabIndex = 104});
  entry(g, rules, {.name = "FTC_Bus_52", .at = {248, 912}, .tabIndex = 105});
  amount(g, rules, {.name = "FTC_Bus_53", .at = {566, 912}, .script = &FTC_Bus_FTC_Bus_53_Script, .tabIndex = 106});
  amount(g, rules, {.name = "FTCExpired7", .at = {672, 912}, .script = &FTC_Bus_FTCExpired7_Script, .tabIndex = 107});
  // Row 9.
  year(g, {.name = "FTC_Bus_55", .at = {142, 936}, .script = &FTC_Bus_FTC_Bus_55_Script, .tabIndex = 108});
  entry(g, rules, {.name = "FTC_Bus_56", .at = {248, 936}, .tabIndex = 109});
  amount(g, rules, {.name = "FTC_Bus_57", .at = {354, 936}, .script = &FTC_Bus_FTC_Bus_57_Script, .tabIndex = 110});
  amount(g, rules, {.name = "FTC_Bus_58", .at = {566, 936}, .script = &FTC_Bus_FTC_Bus_58_Script, .tabIndex = 112});
  amount(g, rules, {.name = "UnusedFTC8", .at = {672, 936}, .script = &FTC_Bus_UnusedFTC8_Script, .tabIndex = 113});
  // Row 10.
  year(g, {.name = "FTC_Bus_60", .at = {142, 960}, .script = &FTC_Bus_FTC_Bus_60_Script, .tabIndex = 114});
  entry(g, rules, {.name = "FTC_Bus_61", .at = {248, 960}, .tabIndex = 115});
  amount(g, rules, {.name = "FTC_Bus_62", .at = {566, 960}, .script = &FTC_Bus_FTC_Bus_62_Script, .tabIndex = 116});
  amount(g, rules, {.name = "UnusedFTC9", .at = {672, 960}, .script = &FTC_Bus_UnusedFTC9_Script, .tabIndex = 117});
  // Row 11.
  year(g, {.name = "FTC_Bus_64", .at = {142, 984}, .script = &FTC_Bus_FTC_Bus_64_Script, .tabIndex = 118});
  entry(g, rules, {.name = "FTC_Bus_65", .at = {248, 985}, .tabIndex = 119});
  amount(g, rules, {.name = "FTC_Bus_66", .at = {566, 985}, .script = &FTC_Bus_FTC_Bus_66_Script, .tabIndex = 120});
  amount(g, rules, {.name = "FTCExpired10", .at = {672, 984}, .script = &FTC_Bus_FTCExpired10_Script, .tabIndex = 121});
  // Row 12, the balance expiring in the year.
  year(g, {.name = "FTC_Bus_68", .at = {142, 1008}, .script = &FTC_Bus_FTC_Bus_68_Script, .tabIndex = 123});
  entry(g, rules, {.name = "FTC_Bus_69", .at = {248, 1008}, .tabIndex = 124});
  amount(g, rules, {.name = "FTC_Bus_70", .at = {354, 1008}, .copyOf = "FTC_Bus.FTC_Bus_69", .tabIndex = 125});

  // Totals.
  g.field({.name = "FTC_Bus_71", .at = {248, 1040}, .size = {81, 16}, .script = &FTC_Bus_FTC_Bus_71_Script, .tabIndex = 127, .vAlign = 2});
  rules.push_back({248, 1040});
  amount(g, rules, {.name = "FTC_Bus_72", .at = {354, 1040}, .script = &FTC_Bus_FTC_Bus_72_Script, .tabIndex = 128});
  g.field({.name = "FTC_Bus_73", .at = {460, 1040}, .size = {81, 16}, .copyOf = "FTC_Bus.FTC_Bus_24", .tabIndex = 129, .vAlign = 2});
  rules.push_back({460, 1040});
  amount(g, rules, {.name = "FTC_Bus_74", .at = {566, 1040}, .script = &FTC_Bus_FTC_Bus_74_Script, .tabIndex = 130});
  amount(g, rules, {.name = "FTC_Bus_75", .at = {672, 1040}, .script = &FTC_Bus_FTC_Bus_75_Script, .tabIndex = 131});

  // --- Footer: version stamp and the copy's number, then the rules.
  g.field({.name = "FTC_Bus_79", .at = {330, 1190}, .size = {190, 16}, .font = Fonts::Font7(), .script = &FTC_Bus_FTC_Bus_79_Script,
           .tabIndex = 134, .zeroSuppress = false, .hAlign = 2, .vAlign = 3, .format = Formats::TextFormatter2()});
  g.field({.name = "BFTCPage", .at = {688, 1194}, .size = {81, 16}, .font = Fonts::Font7(), .script = &FTC_Bus_BFTCPage_Script,
           .tabIndex = 136, .zeroSuppress = false, .vAlign = 2, .format = Formats::NumericFormatter2()});
  rules.push_back({688, 1194});
  for (const At at : rules) g.line({.from = {at.x, at.y + 15}, .to = {at.x + 81, at.y + 15}});
  return g.page();
}

}  // namespace sabrenix
