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
struct AmountRow {
  int y;
  std::string_view label;
  int labelWidth;
  std::string_view caption;
  int pairs;  // of the dot leader
  std::string_view frCaption;
  int frPairs;
  std::string_view name;
  morvane::ScriptFn script = nullptr;
  std::optional<std::string_view> copyOf;  // "Page.Field"
  int tabIndex;
};

void amountRow(PageBuilder& g, const AmountRow& row) {
  g.label({.name = row.label, .at = {72, row.y}, .size = {row.labelWidth, 16},
           .text = withDotLeader(row.caption, row.pairs), .frText = withDotLeader(row.frCaption, row.frPairs)});
  g.field({.name = row.name, .at = {644, row.y}, .size = {94, 16}, .script = row.script, .copyOf = row.copyOf,
           .tabIndex = row.tabIndex, .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter2()});
  g.line({.from = {644, row.y + 15}, .to = {738, row.y + 15}});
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
  amountRow(g, {.y = 265, .label = "Sum_61",          .labelWidth = 561, .caption = "Gross Income",                                                                   .pairs = 71, .frCaption = "Revenu brut",                                                                                     .frPairs = 0,  .name = "Sum_2",       .copyOf = "S1.GrossRevenue",       .tabIndex = 10});
  amountRow(g, {.y = 291, .label = "seeLabel3021",    .labelWidth = 561, .caption = "Net Income",                                                                     .pairs = 72, .frCaption = "Revenu net",                                                                                      .frPairs = 72, .name = "Sum_4",       .copyOf = "S1.NetEarnings",        .tabIndex = 12});
  amountRow(g, {.y = 320, .label = "seeLabel3020",    .labelWidth = 561, .caption = "Taxable Income  ",                                                               .pairs = 69, .frCaption = "Revenu imposable  ",                                                                              .frPairs = 65, .name = "Sum_8",       .copyOf = "T2_3.TaxableIncome",    .tabIndex = 14});
  amountRow(g, {.y = 346, .label = "seeLabel3019",    .labelWidth = 561, .caption = "Donations  ",                                                                    .pairs = 74, .frCaption = "Dons  ",                                                                                          .frPairs = 76, .name = "seeCalc1056", .copyOf = "S1.S1Line112",          .tabIndex = 16});
  amountRow(g, {.y = 373, .label = "seeLabel3018",    .labelWidth = 561, .caption = "Canadian active business income",                                                .pairs = 55, .frCaption = "Revenu provenant d'une entreprise exploitée activement au Canada",                                .frPairs = 27, .name = "Sum_10",      .copyOf = "T2_4.Line400",          .tabIndex = 18});
  amountRow(g, {.y = 399, .label = "seeLabel3017",    .labelWidth = 561, .caption = "Total taxable dividend paid during tax year that qualify for a dividend refund", .pairs = 21, .frCaption = "Dividendes imposables versés dans l'année donnant droit au remboursement au titre de dividendes", .frPairs = 2,  .name = "seeCalc1069", .copyOf = "S3B.S3Line460",         .tabIndex = 20});
  // clang-format on
  g.label({.name = "Sum_73", .at = {72, 443}, .size = {207, 17}, .font = Fonts::Font4(),
           .text = "Credits against part 1 tax", .frText = "Impôt fédéral"});
  // clang-format off
  amountRow(g, {.y = 472, .label = "seeLabel327",     .labelWidth = 560, .caption = "Base amount Part I tax – Taxable income",                                        .pairs = 49, .frCaption = "Montant de base de l'impôt de la partie I (38% de la ligne 360 ou montant Z)",                    .frPairs = 0,  .name = "seeCalc1068", .copyOf = "T2_7.Line550",          .tabIndex = 23});
  amountRow(g, {.y = 499, .label = "seeLabel3016",    .labelWidth = 561, .caption = "Small business deduction",                                                       .pairs = 61, .frCaption = "Déduction accordée aux petites entreprises",                                                      .frPairs = 47, .name = "seeCalc1067", .copyOf = "T2_4.Line430",          .tabIndex = 25});
  amountRow(g, {.y = 526, .label = "Sum_seeLabel368", .labelWidth = 561, .caption = "Foreign tax credit",                                                             .pairs = 68, .frCaption = "Crédit pour impôt étranger",                                                                      .frPairs = 60, .name = "seeCalc1060", .script = &Sum_seeCalc1060_Script, .tabIndex = 27});
  amountRow(g, {.y = 553, .label = "Sum_seeLabel369", .labelWidth = 561, .caption = "Investment tax credit",                                                          .pairs = 65, .frCaption = "Crédit d'impôt à l'investissement",                                                               .frPairs = 56, .name = "seeCalc1059", .copyOf = "S31_14.S31LineB6",      .tabIndex = 29});
  amountRow(g, {.y = 580, .label = "Sum_seeLabel370", .labelWidth = 561, .caption = "General tax reduction for Canadian-controlled private corporations",             .pairs = 28, .frCaption = "Réduction générale de l'impôt pour les sociétés privées sous contrôle canadien",                  .frPairs = 18, .name = "seeCalc1058", .copyOf = "T2_5.GTRCLineL",        .tabIndex = 31});
  amountRow(g, {.y = 607, .label = "Sum_seeLabel371", .labelWidth = 561, .caption = "General tax reduction",                                                          .pairs = 64, .frCaption = "Réduction générale de l'impôt",                                                                   .frPairs = 58, .name = "seeCalc1057", .copyOf = "T2_5.GTRLineV",         .tabIndex = 33});
  // clang-format on
  g.label({.name = "Sum_75", .at = {72, 647}, .size = {234, 16}, .font = Fonts::Font4(),
           .text = "Summary of tax", .frText = "Sommaire de l'impôt"});
  // clang-format off
  amountRow(g, {.y = 678, .label = "seeLabel3015",    .labelWidth = 561, .caption = "Part 1 tax",                                                                     .pairs = 74, .frCaption = "Impôt de la partie I",                                                                            .frPairs = 66, .name = "seeCalc1066", .copyOf = "T2_7.Pt1TaxPayable",    .tabIndex = 36});
  amountRow(g, {.y = 704, .label = "seeLabel3012",    .labelWidth = 561, .caption = "Part IV tax",                                                                    .pairs = 74, .frCaption = "Impôt de la partie IV",                                                                           .frPairs = 65, .name = "seeCalc1063", .copyOf = "S3_2.PtIVTax",          .tabIndex = 38});
  amountRow(g, {.y = 730, .label = "seeLabel3011",    .labelWidth = 561, .caption = "Part III.I tax",                                                                 .pairs = 74, .frCaption = "Impôt de la partie III.1",                                                                        .frPairs = 64, .name = "seeCalc1062", .copyOf = "T2_8.Line710",          .tabIndex = 40});
  amountRow(g, {.y = 756, .label = "seeLabel3014",    .labelWidth = 561, .caption = "ITC refund",                                                                     .pairs = 74, .frCaption = "Remboursement de CII",                                                                            .frPairs = 63, .name = "seeCalc1065", .copyOf = "T2_8.Line780",          .tabIndex = 42});
  amountRow(g, {.y = 782, .label = "seeLabel3010",    .labelWidth = 561, .caption = "Provincial tax",                                                                 .pairs = 74, .frCaption = "Impôt provincial",                                                                                .frPairs = 69, .name = "seeCalc1061", .copyOf = "T2_8.Line760",          .tabIndex = 44});
  amountRow(g, {.y = 809, .label = "seeLabel3013",    .labelWidth = 561, .caption = "Dividends refund",                                                               .pairs = 74, .frCaption = "Remboursement au titre de dividendes",                                                            .frPairs = 50, .name = "seeCalc1064", .copyOf = "T2_8.Line784",          .tabIndex = 46});
  // clang-format on

  g.hidden({.name = "PrintSum1", .at = {730, 839}, .size = {38, 16}, .script = &Sum_PrintSum1_Script,
            .format = Formats::DefaultFormatter1()});
  return g.page();
}

}  // namespace sabrenix
