// The tax summary page "Sum" (first page of the form Comp5): identification
// box, eighteen amount rows under two headings, and a print flag always on.
#include "frame/pages/SumT22025.h"

#include <span>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

// One amount row: a caption with its dot leader, and the field that copies
// the row's source amount.
struct AmountRow {
  int y;
  std::string_view label;
  int labelWidth;
  std::string_view caption;
  int pairs;  // of the dot leader
  std::string_view frCaption;
  int frPairs;
  std::string_view field;
  int tabIndex;
  morvane::ScriptFn script;
};

// French leaders are sized to end where the English ones do; the first row and
// the Part I base row read as they stand, without a leader.
// clang-format off
constexpr AmountRow kAmountRows[] = {
  // y    label               width  caption                                                                             pairs  French caption                                                                          pairs  field          tab  script
  { 265, "Sum_61",            561, "Gross Income",                                                                      71, "Revenu brut",                                                                          0,  "Sum_2",       10, &SumT22025::Sum_Sum_2_Script },
  { 291, "seeLabel3021",      561, "Net Income",                                                                        72, "Revenu net",                                                                           72, "Sum_4",       12, &SumT22025::Sum_Sum_4_Script },
  { 320, "seeLabel3020",      561, "Taxable Income  ",                                                                  69, "Revenu imposable  ",                                                                   65, "Sum_8",       14, &SumT22025::Sum_Sum_8_Script },
  { 346, "seeLabel3019",      561, "Donations  ",                                                                       74, "Dons  ",                                                                               76, "seeCalc1056", 16, &SumT22025::Sum_seeCalc1056_Script },
  { 373, "seeLabel3018",      561, "Canadian active business income",                                                   55, "Revenu provenant d'une entreprise exploitée activement au Canada",                     27, "Sum_10",      18, &SumT22025::Sum_Sum_10_Script },
  { 399, "seeLabel3017",      561, "Total taxable dividend paid during tax year that qualify for a dividend refund",    21, "Dividendes imposables versés dans l'année donnant droit au remboursement au titre de dividendes", 2, "seeCalc1069", 20, &SumT22025::Sum_seeCalc1069_Script },
  // heading "Credits against part 1 tax"
  { 472, "seeLabel327",       560, "Base amount Part I tax – Taxable income",                                           49, "Montant de base de l'impôt de la partie I (38% de la ligne 360 ou montant Z)",         0,  "seeCalc1068", 23, &SumT22025::Sum_seeCalc1068_Script },
  { 499, "seeLabel3016",      561, "Small business deduction",                                                          61, "Déduction accordée aux petites entreprises",                                           47, "seeCalc1067", 25, &SumT22025::Sum_seeCalc1067_Script },
  { 526, "Sum_seeLabel368",   561, "Foreign tax credit",                                                                68, "Crédit pour impôt étranger",                                                           60, "seeCalc1060", 27, &SumT22025::Sum_seeCalc1060_Script },
  { 553, "Sum_seeLabel369",   561, "Investment tax credit",                                                             65, "Crédit d'impôt à l'investissement",                                                    56, "seeCalc1059", 29, &SumT22025::Sum_seeCalc1059_Script },
  { 580, "Sum_seeLabel370",   561, "General tax reduction for Canadian-controlled private corporations",                28, "Réduction générale de l'impôt pour les sociétés privées sous contrôle canadien",       18, "seeCalc1058", 31, &SumT22025::Sum_seeCalc1058_Script },
  { 607, "Sum_seeLabel371",   561, "General tax reduction",                                                             64, "Réduction générale de l'impôt",                                                        58, "seeCalc1057", 33, &SumT22025::Sum_seeCalc1057_Script },
  // heading "Summary of tax"
  { 678, "seeLabel3015",      561, "Part 1 tax",                                                                        74, "Impôt de la partie I",                                                                 66, "seeCalc1066", 36, &SumT22025::Sum_seeCalc1066_Script },
  { 704, "seeLabel3012",      561, "Part IV tax",                                                                       74, "Impôt de la partie IV",                                                                65, "seeCalc1063", 38, &SumT22025::Sum_seeCalc1063_Script },
  { 730, "seeLabel3011",      561, "Part III.I tax",                                                                    74, "Impôt de la partie III.1",                                                             64, "seeCalc1062", 40, &SumT22025::Sum_seeCalc1062_Script },
  { 756, "seeLabel3014",      561, "ITC refund",                                                                        74, "Remboursement de CII",                                                                 63, "seeCalc1065", 42, &SumT22025::Sum_seeCalc1065_Script },
  { 782, "seeLabel3010",      561, "Provincial tax",                                                                    74, "Impôt provincial",                                                                     69, "seeCalc1061", 44, &SumT22025::Sum_seeCalc1061_Script },
  { 809, "seeLabel3013",      561, "Dividends refund",                                                                  74, "Remboursement au titre de dividendes",                                                 50, "seeCalc1064", 46, &SumT22025::Sum_seeCalc1064_Script },
};
// clang-format on

constexpr int kRowsBeforeCredits = 6;
constexpr int kRowsBeforeSummary = 12;

void addAmountRows(PageBuilder& g, std::span<const AmountRow> rows) {
  for (const AmountRow& row : rows) {
    g.label({.name = row.label, .at = {72, row.y}, .size = {row.labelWidth, 16},
             .text = withDotLeader(row.caption, row.pairs), .frText = withDotLeader(row.frCaption, row.frPairs)});
    g.field({.name = row.field, .at = {644, row.y}, .size = {94, 16}, .script = row.script, .tabIndex = row.tabIndex,
             .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter2()});
  }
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
  const std::span<const AmountRow> rows(kAmountRows);
  addAmountRows(g, rows.first(kRowsBeforeCredits));
  g.label({.name = "Sum_73", .at = {72, 443}, .size = {207, 17}, .font = Fonts::Font4(),
           .text = "Credits against part 1 tax", .frText = "Impôt fédéral"});
  addAmountRows(g, rows.subspan(kRowsBeforeCredits, kRowsBeforeSummary - kRowsBeforeCredits));
  g.label({.name = "Sum_75", .at = {72, 647}, .size = {234, 16}, .font = Fonts::Font4(),
           .text = "Summary of tax", .frText = "Sommaire de l'impôt"});
  addAmountRows(g, rows.subspan(kRowsBeforeSummary));

  g.hidden({.name = "PrintSum1", .at = {730, 839}, .size = {38, 16}, .script = &Sum_PrintSum1_Script,
            .format = Formats::DefaultFormatter1()});
  // The rule under each amount.
  for (const AmountRow& row : kAmountRows) g.line({.from = {644, row.y + 15}, .to = {738, row.y + 15}});
  return g.page();
}

}  // namespace sabrenix
