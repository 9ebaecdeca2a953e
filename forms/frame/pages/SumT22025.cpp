// The tax summary page "Sum" (first page of the form Comp5): identification
// box, eighteen amount rows under two headings, and a print flag always on.
#include "frame/pages/SumT22025.h"

#include <optional>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

// One amount row: a caption with its dot leader at x 72, and at x 644 the
// field that shows the row's amount, ruled under. French leaders are sized to
// end where the English ones do; the first row and the Part I base row read
// as they stand, without a leader.
struct Caption {
  std::string_view name;
  int y;
  int width;
  std::string_view text;
  int pairs;  // of the dot leader
  std::string_view frText;
  int frPairs;
};

struct Amount {
  std::string_view name;
  morvane::ScriptFn script = nullptr;
  std::optional<std::string_view> copyOf;  // "Page.Field"
  int tabIndex;
};

void amountRow(PageBuilder& g, const Caption& caption, const Amount& amount) {
  g.label({.name = caption.name, .at = {72, caption.y}, .size = {caption.width, 16},
           .text = withDotLeader(caption.text, caption.pairs), .frText = withDotLeader(caption.frText, caption.frPairs)});
  g.field({.name = amount.name, .at = {644, caption.y}, .size = {94, 16}, .script = amount.script,
           .copyOf = amount.copyOf, .tabIndex = amount.tabIndex, .vAlign = 2, .mesh = true,
           .format = Formats::CurrencyFormatter2()});
  g.line({.from = {644, caption.y + 15}, .to = {738, caption.y + 15}});
}

}  // namespace

morvane::Page* SumT22025::Sum_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 5000,
                      .PrintSelector = "PrintSum1", .Name = "Sum",
                      .Title = "Tax Summary", .FTitle = "Sommaire", .Tooltip = "Tax Summary", .FTooltip = "Sommaire"});
  g.label({.name = "seeLabel3005", .at = {48, 24}, .size = {724, 23}, .font = Fonts::Font4(),
           .text = "Summary of corporation's tax situation", .frText = "SOMMAIRE DE L'IMPOT DE LA SOCIETE", .hAlign = 2});

  g.box({.at = {48, 65}, .size = {724, 149}});
  g.scriptLabel({.name = "seeScrLabel133", .at = {72, 97}, .size = {691, 16},
                 .text = "Corporation's name:  {0}", .frText = "Société :  {0}", .script = &Sum_seeScrLabel133_Script});
  g.scriptLabel({.name = "Sum_54", .at = {72, 121}, .size = {351, 16},
                 .text = "Account Number: {0}", .frText = "Numéro de compte : {0}", .script = &Sum_Sum_54_Script});
  g.scriptLabel({.name = "Sum_55", .at = {72, 145}, .size = {371, 16},
                 .text = "Taxation Year:  {0} to {1}", .frText = "L'année d'imposition :  {0}", .script = &Sum_Sum_55_Script});
  g.scriptLabel({.name = "seeScrLabel134", .at = {72, 169}, .size = {371, 16},
                 .text = "Type of corporation:  {0} ", .frText = "Genre de société :  {0} ",
                 .script = &Sum_seeScrLabel134_Script});

  g.box({.at = {48, 226}, .size = {724, 629}});
  // --- The amounts, each a copy of the line that computes it (signs and
  // cents kept) but the foreign tax credit, which adds two.
  // clang-format off
  amountRow(g, {.name = "Sum_61", .y = 265, .width = 561, .text = "Gross Income", .pairs = 71, .frText = "Revenu brut", .frPairs = 0},
            {.name = "Sum_2", .copyOf = "S1.GrossRevenue", .tabIndex = 10});
  amountRow(g, {.name = "seeLabel3021", .y = 291, .width = 561, .text = "Net Income", .pairs = 72, .frText = "Revenu net", .frPairs = 72},
            {.name = "Sum_4", .copyOf = "S1.NetEarnings", .tabIndex = 12});
  amountRow(g, {.name = "seeLabel3020", .y = 320, .width = 561, .text = "Taxable Income  ", .pairs = 69, .frText = "Revenu imposable  ", .frPairs = 65},
            {.name = "Sum_8", .copyOf = "T2_3.TaxableIncome", .tabIndex = 14});
  amountRow(g, {.name = "seeLabel3019", .y = 346, .width = 561, .text = "Donations  ", .pairs = 74, .frText = "Dons  ", .frPairs = 76},
            {.name = "seeCalc1056", .copyOf = "S1.S1Line112", .tabIndex = 16});
  amountRow(g, {.name = "seeLabel3018", .y = 373, .width = 561, .text = "Canadian active business income", .pairs = 55, .frText = "Revenu provenant d'une entreprise exploitée activement au Canada", .frPairs = 27},
            {.name = "Sum_10", .copyOf = "T2_4.Line400", .tabIndex = 18});
  amountRow(g, {.name = "seeLabel3017", .y = 399, .width = 561, .text = "Total taxable dividend paid during tax year that qualify for a dividend refund", .pairs = 21, .frText = "Dividendes imposables versés dans l'année donnant droit au remboursement au titre de dividendes", .frPairs = 2},
            {.name = "seeCalc1069", .copyOf = "S3B.S3Line460", .tabIndex = 20});
  // clang-format on
  g.label({.name = "Sum_73", .at = {72, 443}, .size = {207, 17}, .font = Fonts::Font4(),
           .text = "Credits against part 1 tax", .frText = "Impôt fédéral"});
  // clang-format off
  amountRow(g, {.name = "seeLabel327", .y = 472, .width = 560, .text = "Base amount Part I tax – Taxable income", .pairs = 49, .frText = "Montant de base de l'impôt de la partie I (38% de la ligne 360 ou montant Z)", .frPairs = 0},
            {.name = "seeCalc1068", .copyOf = "T2_7.Line550", .tabIndex = 23});
  amountRow(g, {.name = "seeLabel3016", .y = 499, .width = 561, .text = "Small business deduction", .pairs = 61, .frText = "Déduction accordée aux petites entreprises", .frPairs = 47},
            {.name = "seeCalc1067", .copyOf = "T2_4.Line430", .tabIndex = 25});
  amountRow(g, {.name = "Sum_seeLabel368", .y = 526, .width = 561, .text = "Foreign tax credit", .pairs = 68, .frText = "Crédit pour impôt étranger", .frPairs = 60},
            {.name = "seeCalc1060", .script = &Sum_seeCalc1060_Script, .tabIndex = 27});
  amountRow(g, {.name = "Sum_seeLabel369", .y = 553, .width = 561, .text = "Investment tax credit", .pairs = 65, .frText = "Crédit d'impôt à l'investissement", .frPairs = 56},
            {.name = "seeCalc1059", .copyOf = "S31_14.S31LineB6", .tabIndex = 29});
  amountRow(g, {.name = "Sum_seeLabel370", .y = 580, .width = 561, .text = "General tax reduction for Canadian-controlled private corporations", .pairs = 28, .frText = "Réduction générale de l'impôt pour les sociétés privées sous contrôle canadien", .frPairs = 18},
            {.name = "seeCalc1058", .copyOf = "T2_5.GTRCLineL", .tabIndex = 31});
  amountRow(g, {.name = "Sum_seeLabel371", .y = 607, .width = 561, .text = "General tax reduction", .pairs = 64, .frText = "Réduction générale de l'impôt", .frPairs = 58},
            {.name = "seeCalc1057", .copyOf = "T2_5.GTRLineV", .tabIndex = 33});
  // clang-format on
  g.label({.name = "Sum_75", .at = {72, 647}, .size = {234, 16}, .font = Fonts::Font4(),
           .text = "Summary of tax", .frText = "Sommaire de l'impôt"});
  // clang-format off
  amountRow(g, {.name = "seeLabel3015", .y = 678, .width = 561, .text = "Part 1 tax", .pairs = 74, .frText = "Impôt de la partie I", .frPairs = 66},
            {.name = "seeCalc1066", .copyOf = "T2_7.Pt1TaxPayable", .tabIndex = 36});
  amountRow(g, {.name = "seeLabel3012", .y = 704, .width = 561, .text = "Part IV tax", .pairs = 74, .frText = "Impôt de la partie IV", .frPairs = 65},
            {.name = "seeCalc1063", .copyOf = "S3_2.PtIVTax", .tabIndex = 38});
  amountRow(g, {.name = "seeLabel3011", .y = 730, .width = 561, .text = "Part III.I tax", .pairs = 74, .frText = "Impôt de la partie III.1", .frPairs = 64},
            {.name = "seeCalc1062", .copyOf = "T2_8.Line710", .tabIndex = 40});
  amountRow(g, {.name = "seeLabel3014", .y = 756, .width = 561, .text = "ITC refund", .pairs = 74, .frText = "Remboursement de CII", .frPairs = 63},
            {.name = "seeCalc1065", .copyOf = "T2_8.Line780", .tabIndex = 42});
  amountRow(g, {.name = "seeLabel3010", .y = 782, .width = 561, .text = "Provincial tax", .pairs = 74, .frText = "Impôt provincial", .frPairs = 69},
            {.name = "seeCalc1061", .copyOf = "T2_8.Line760", .tabIndex = 44});
  amountRow(g, {.name = "seeLabel3013", .y = 809, .width = 561, .text = "Dividends refund", .pairs = 74, .frText = "Remboursement au titre de dividendes", .frPairs = 50},
            {.name = "seeCalc1064", .copyOf = "T2_8.Line784", .tabIndex = 46});
  // clang-format on

  g.hidden({.name = "PrintSum1", .at = {730, 839}, .size = {38, 16}, .script = &Sum_PrintSum1_Script,
            .format = Formats::DefaultFormatter1()});
  return g.page();
}

}  // namespace sabrenix
