// The summary of dispositions of capital property: a framed table of the
// year's gains and losses by kind of property, and the rate of the year.
#include "federal/S6SummaryT22025.h"

#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

constexpr int kGainsX = 614;
constexpr int kLossesX = 696;
constexpr std::string_view kFrOtherProperty = "Dispositions de gains en capital pour l'année courante - Autres biens";

// One row's label.
struct RowLabel {
  int y;
  int height;
  std::string_view text;
  std::string_view frText;
};

// clang-format off
constexpr RowLabel kRowLabels[] = {
  { 225, 32, "Capital gains dispositions - Shares", "Dispositions de gains en capital pour l'année courante - Actions" },
  { 269, 32, "Current-year dispositions - Real Estate", "Dispositions de biens immeubles pour l'année courante" },
  { 313, 32, "Current-year dispositions - Bonds", "" },
  { 358, 32, "Capital gains dispositions - Other properties", kFrOtherProperty },
  { 403, 32, "Capital gains dispositions - personal-use property", kFrOtherProperty },
  { 448, 32, "Capital gains dispositions - Listed personal property", kFrOtherProperty },
  { 493, 32, "Capital gains reserve brought in the year", kFrOtherProperty },
  { 538, 48, "Portion of the capital gain that is subject to a 100% inclusion rate per 100(1)  Line 956", kFrOtherProperty },
  { 601, 32, "Amount of debt settled under subsection 80(13)  Line 957", kFrOtherProperty },
  { 649, 80, "(Capital gains subject to a 0% inclusion rate allocated by partnerships (total of boxes BBB and CCC of the T5013 slips)", kFrOtherProperty },
};

constexpr int kSeparators[] = {216, 264, 308, 350, 396, 441, 487, 531, 594, 640, 743};
constexpr int kGainsRules[] = {256, 300, 344, 389, 433, 480, 524, 584, 632, 675};
constexpr int kLossesRules[] = {256, 300, 344, 389, 433, 480, 770};
// clang-format on

}  // namespace

morvane::Page* S6SummaryT22025::S6Summary_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 814, .Height = 1054, .PrnDepth = 1056, .Name = "S6Summary"});
  const morvane::Formatter* flag = Formats::DefaultFormatter2();
  const morvane::Formatter* gains = Formats::CurrencyFormatter11();
  const morvane::Formatter* losses = Formats::CurrencyFormatter10();

  g.hidden({.name = "condFifty", .at = {15, 21}, .script = &S6Summary_condFifty_Script, .format = flag});
  g.label({.at = {48, 24}, .size = {722, 64}, .font = Fonts::Font15(), .text = "Summary Of Dispositions Of Capital Property \n(2024 and later taxation years) ",
           .frText = "Résumé des dispositions de biens en immobilisation (2006 et année suivantes) ", .hAlign = 2});
  g.hidden({.name = "condSixtySix", .at = {15, 48}, .script = &S6Summary_condSixtySix_Script, .format = flag});
  g.hidden({.name = "S6Summaryrate", .at = {15, 72}, .script = &S6Summary_S6Summaryrate_Script, .format = Formats::NumericFormatter18()});
  g.box({.at = {46, 96}, .size = {724, 693}, .caption = "", .frCaption = "", .rectType = 1});
  g.line({.from = {601, 96}, .to = {601, 744}});
  g.label({.at = {605, 115}, .size = {162, 48}, .font = Fonts::Font2(), .text = "The part of the gain or loss for tax year", .frText = "Partie du gain ou de la perte de l'année", .hAlign = 2});
  g.label({.at = {237, 180}, .size = {194, 32}, .font = Fonts::Font40(), .text = "Description", .frText = "Description", .hAlign = 2});
  g.label({.at = {606, 180}, .size = {79, 32}, .font = Fonts::Font40(), .text = "Gains", .frText = "Gains", .hAlign = 2});
  g.label({.at = {694, 180}, .size = {70, 32}, .font = Fonts::Font40(), .text = "Losses", .frText = "Pertes", .hAlign = 2});
  g.line({.from = {689, 216}, .to = {689, 744}});
  for (const RowLabel& row : kRowLabels) g.label({.at = {48, row.y}, .size = {546, row.height}, .font = Fonts::Font8(), .text = row.text, .frText = row.frText});

  // --- The year's gains and losses by kind of property.
  g.field({.name = "SharesG", .at = {kGainsX, 241}, .size = {70, 16}, .copyOf = "S6W1.S6W1GainsOnly", .tabIndex = 21, .zeroSuppress = false, .vAlign = 2, .format = gains});
  g.field({.name = "SharesL", .at = {kLossesX, 241}, .size = {70, 16}, .copyOf = "S6W1.S6W1LossOnly", .tabIndex = 22, .zeroSuppress = false, .vAlign = 2, .format = losses});
  g.field({.name = "REG", .at = {kGainsX, 285}, .size = {70, 16}, .copyOf = "S6W2.S6W2GainsOnly", .tabIndex = 31, .zeroSuppress = false, .vAlign = 2, .format = gains});
  g.field({.name = "REL", .at = {kLossesX, 285}, .size = {70, 16}, .copyOf = "S6W2.S6W2LossOnly", .tabIndex = 32, .zeroSuppress = false, .vAlign = 2, .format = losses});
  g.field({.name = "BondsG", .at = {kGainsX, 329}, .size = {70, 16}, .copyOf = "S6W3.S6W3GainsOnly", .tabIndex = 41, .zeroSuppress = false, .vAlign = 2, .format = gains});
  g.field({.name = "BondsL", .at = {kLossesX, 329}, .size = {70, 16}, .copyOf = "S6W3.S6W3LossOnly", .tabIndex = 42, .zeroSuppress = false, .vAlign = 2, .format = losses});
  g.field({.name = "OPG", .at = {kGainsX, 374}, .size = {70, 16}, .copyOf = "S6W4.S6W4GainsOnly", .tabIndex = 51, .zeroSuppress = false, .vAlign = 2, .format = gains});
  g.field({.name = "OPL", .at = {kLossesX, 374}, .size = {70, 16}, .copyOf = "S6W4.S6W4LossOnly", .tabIndex = 52, .zeroSuppress = false, .vAlign = 2, .format = losses});
  g.field({.name = "PUPG", .at = {kGainsX, 418}, .size = {70, 16}, .script = &S6Summary_PUPG_Script, .tabIndex = 61, .zeroSuppress = false, .vAlign = 2, .format = gains});
  g.field({.name = "PUPL", .at = {kLossesX, 418}, .size = {70, 16}, .script = &S6Summary_PUPL_Script, .tabIndex = 62, .zeroSuppress = false, .vAlign = 2, .format = losses});
  g.field({.name = "LLPG", .at = {kGainsX, 465}, .size = {70, 16}, .script = &S6Summary_LLPG_Script, .tabIndex = 71, .zeroSuppress = false, .vAlign = 2, .format = gains});
  g.field({.name = "LLPL", .at = {kLossesX, 465}, .size = {70, 16}, .script = &S6Summary_LLPL_Script, .tabIndex = 72, .zeroSuppress = false, .vAlign = 2, .format = losses});
  g.field({.name = "S6SummaryCGD", .at = {kGainsX, 509}, .size = {70, 16}, .copyOf = "S6_3.S6Line880", .tabIndex = 78, .zeroSuppress = false, .vAlign = 2, .format = gains});
  g.field({.name = "seeCalc310", .at = {kGainsX, 569}, .size = {70, 16}, .copyOf = "S6_4.S6Line902", .tabIndex = 84, .zeroSuppress = false, .vAlign = 2, .format = gains});
  g.field({.name = "seeCalc691", .at = {kGainsX, 617}, .size = {70, 16}, .script = &S6Summary_seeCalc691_Script, .tabIndex = 90, .zeroSuppress = false, .vAlign = 2, .format = gains});
  g.field({.name = "seeCalc1087", .at = {kGainsX, 660}, .size = {70, 16}, .copyOf = "S6_4.S6_2_175", .tabIndex = 93, .zeroSuppress = false, .vAlign = 2, .format = gains});
  g.label({.at = {48, 755}, .size = {640, 16}, .font = Fonts::Font8(), .text = "Capital gains dispositions - allowable business investment loss", .frText = kFrOtherProperty});
  g.field({.name = "S6ABIL", .at = {kLossesX, 755}, .size = {70, 16}, .copyOf = "S6_3.ABIL", .tabIndex = 99, .zeroSuppress = false, .vAlign = 2, .mesh = true, .format = losses});

  for (const int y : kSeparators) g.line({.from = {47, y}, .to = {769, y}});
  for (const int y : kGainsRules) g.line({.from = {kGainsX, y}, .to = {kGainsX + 70, y}});
  for (const int y : kLossesRules) g.line({.from = {kLossesX, y}, .to = {kLossesX + 70, y}});
  return g.page();
}

}  // namespace sabrenix
