// Schedule 2 page 3: Part 3 (gifts of certified cultural property) and
// Part 4 (gifts of certified ecologically sensitive land).
#include "federal/S2_3T22025.h"

#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

constexpr int kOuterX = 663;
constexpr int kInnerX = 580;

// A caption with its box's code or letter; `x` is the amount's column.
struct Caption {
  int x;
  int y;
  int captionY;
  int captionHeight;
  std::string_view code;
  std::string_view letter;
  bool subtotal;  // right-aligned, not underlined
  std::string_view text;
  std::string_view frText;
};

// clang-format off
constexpr Caption kCaptions[] = {
  // Part 3.
  { kOuterX,  80,  80, 16, "",    "3A", false, "Gifts of certified cultural property at the end of the previous tax year",
                                               "Dons de biens culturels certifiés à la fin de l'année d'imposition précédente" },
  { kOuterX, 104, 104, 16, "439", "",   false, "Gifts of certified cultural property expired after five tax years ",
                                               "Dons de biens culturels certifiés expirés après cinq années d'imposition " },
  { kOuterX, 138, 124, 30, "440", "",   false, "Gifts of certified cultural property at the beginning of the current tax year (amount 3A minus line 439) ",
                                               "Dons de biens culturels certifiés au début de l'année d'imposition courante (montant 3A moins ligne 439) " },
  { kInnerX, 166, 152, 30, "450", "",   false, "Gifts of certified cultural property transferred on an amalgamation or the wind-up of a subsidiary ",
                                               "Dons de biens culturels certifiés transférés lors d'une fusion ou de la liquidation d'une filiale " },
  { kInnerX, 202, 188, 30, "410", "",   false, "Total gifts of certified cultural property in the current year (include this amount on line 112 of Schedule 1)",
                                               "Total des dons de biens culturels certifiés de l'année courante (incluez ce montant à la ligne 112 de l'annexe 1)" },
  { kInnerX, 226, 226, 16, "",    "3B", true,  "Subtotal (line 450 plus line 410)", "Sous-total (ligne 450 plus ligne 410)" },
  { kOuterX, 250, 250, 16, "",    "3C", true,  "Subtotal (line 440 plus amount 3B)", "Sous-total (ligne 440 plus montant 3B)" },
  { kInnerX, 274, 274, 16, "455", "",   false, "Adjustment for an acquisition of control", "Redressement pour acquisition de contrôle" },
  { kInnerX, 310, 296, 30, "460", "",   false, "Amount applied in the current year against taxable income (enter this amount on line 313 of the T2 return)",
                                               "Montant appliqué dans l'année courante en réduction du revenu imposable (inscrivez ce montant à la ligne 313 de la déclaration T2)" },
  { kInnerX, 334, 334, 16, "",    "3D", true,  "Subtotal (line 455 plus line 460)", "Sous-total (ligne 455 plus ligne 460)" },
  { kOuterX, 368, 354, 30, "480", "",   false, "Gifts of certified cultural property closing balance (amount 3C minus amount 3D) ",
                                               "Solde de fermeture des dons de biens culturels certifiés (montant 3C moins montant 3D) " },
  // Part 4.
  { kOuterX, 456, 456, 16, "",    "4A", false, "Gifts of certified ecologically sensitive land at the end of the previous tax year",
                                               "Dons de fonds de terre écosensibles certifiés à la fin de l'année d'imposition précédente" },
  { kOuterX, 494, 480, 30, "539", "",   false, "Gifts of certified ecologically sensitive land expired after five tax years, or after 10 tax years for gifts made after February 10, 2014 ",
                                               "Dons de fonds de terre écosensibles certifiés expirés après cinq années d'imposition, ou après 10 années pour les dons faits après le 10 février 2014 " },
  { kOuterX, 530, 516, 30, "540", "",   false, "Gifts of certified ecologically sensitive land at the beginning of the current tax year (amount 4A minus line 539)",
                                               "Dons de fonds de terre écosensibles certifiés au début de l'année d'imposition courante (montant 4A moins ligne 539)" },
  { kInnerX, 566, 552, 30, "550", "",   false, "Gifts of certified ecologically sensitive land transferred on an amalgamation or the wind-up of a subsidiary",
                                               "Dons de fonds de terre écosensibles certifiés transférés lors d'une fusion ou de la liquidation d'une filiale" },
  { kInnerX, 602, 588, 30, "520", "",   false, "Total current-year gifts of certified ecologically sensitive land (include this amount on line 112 of Schedule 1)",
                                               "Total des dons de fonds de terre écosensibles certifiés de l'année courante (incluez ce montant à la ligne 112 de l'annexe 1)" },
  { kInnerX, 626, 626, 16, "",    "4B", true,  "Subtotal (lines 550 plus 520)", "Sous-total (lignes 550 plus 520)" },
  { kOuterX, 650, 650, 16, "",    "4C", true,  "Subtotal (line 540 plus amount 4B)", "Sous-total (ligne 540 plus montant 4B)" },
  { kInnerX, 674, 674, 16, "555", "",   false, "Adjustment for an acquisition of control", "Redressement pour acquisition de contrôle" },
  { kInnerX, 710, 696, 30, "560", "",   false, "Amount applied in the current year against taxable income (enter this amount on line 314 of the T2 return)",
                                               "Montant appliqué dans l'année courante en réduction du revenu imposable (inscrivez ce montant à la ligne 314 de la déclaration T2)" },
  { kInnerX, 734, 734, 16, "",    "4D", true,  "Subtotal (line 555 plus line 560)", "Sous-total (ligne 555 plus ligne 560)" },
  { kOuterX, 768, 754, 30, "580", "",   false, "Gifts of certified ecologically sensitive land closing balance (amount 4C minus amount 4D) ",
                                               "Solde de fermeture des dons de fonds de terre écosensibles certifiés (montant 4C moins montant 4D) " },
};
// clang-format on

int codeX(int x) { return x == kOuterX ? 628 : 545; }

void addCaptions(PageBuilder& g) {
  for (const Caption& c : kCaptions) {
    const int right = c.code.empty() ? c.x - 4 : codeX(c.x) - 4;
    const bool line540 = c.code == "540";
    g.label({.at = {50, c.captionY}, .size = {right - 50, c.captionHeight}, .font = line540 ? Fonts::Font41() : nullptr, .text = c.text, .frText = c.frText,
             .hAlign = c.subtotal ? 3 : 1, .underline = !c.subtotal});
    if (!c.code.empty()) {
      g.label({.at = {codeX(c.x), c.y}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = c.code, .frText = c.code, .hAlign = 2});
    }
    if (!c.letter.empty()) g.label({.at = {745, c.y}, .size = {22, 16}, .text = c.letter, .frText = c.letter, .hAlign = 2});
  }
}

}  // namespace

morvane::Page* S2_3T22025::S2_3_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1056, .PrnDepth = 1056,
                      .PrintSelector = "S2_3_164", .Name = "S2_3",
                      .Title = "S2 Cultural and ecological gifts", .FTitle = "A2 Dons culturels et écologiques",
                      .Tooltip = "S2 Cultural and ecological gifts", .FTooltip = "A2 Dons culturels et écologiques", .HelpID = "87000002"});

  g.hidden({.name = "IncludeT2S2p3", .at = {1, 20}, .script = &S2_3_IncludeT2S2p3_Script});
  g.label({.at = {597, 30}, .size = {171, 15}, .text = "Protected B when completed", .frText = "Protégé B une fois rempli", .hAlign = 2});
  g.box({.at = {46, 55}, .size = {725, 350}, .caption = "Part 3 - Gifts of certified cultural property", .frCaption = ""});
  g.box({.at = {48, 432}, .size = {725, 380}, .caption = "Part 4 - Gifts of certified ecologically sensitive land", .frCaption = ""});
  addCaptions(g);

  // --- Part 3: certified cultural property.
  g.field({.name = "CulturalCF", .at = {kOuterX, 80}, .size = {80, 16}, .script = &S2_3_CulturalCF_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "S2Line439", .at = {kOuterX, 104}, .size = {80, 16}, .copyOf = "DonationsWorkchart.CCPUnusedYr6", .vAlign = 2, .mesh = true});
  g.field({.name = "S2Line440", .at = {kOuterX, 138}, .size = {80, 16}, .script = &S2_3_S2Line440_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "S2Line450", .at = {kInnerX, 166}, .size = {80, 16}, .copyOf = "DonationsWorkchart.CCPLine450", .vAlign = 2, .mesh = true});
  g.field({.name = "S2Line410", .at = {kInnerX, 202}, .size = {80, 16}, .copyOf = "DonationsWorkchart.CCPLine410", .vAlign = 2, .mesh = true});
  g.field({.name = "S2_2_16", .at = {kInnerX, 226}, .size = {80, 16}, .script = &S2_3_S2_2_16_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "seeCalc22", .at = {kOuterX, 226}, .size = {80, 16}, .copyOf = "S2_3.S2_2_16", .vAlign = 2, .mesh = true});
  g.field({.name = "S2LineI", .at = {kOuterX, 250}, .size = {80, 16}, .script = &S2_3_S2LineI_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "S2Line455", .at = {kInnerX, 274}, .size = {80, 16}, .copyOf = "DonationsWorkchart.CCPLine455", .vAlign = 2, .mesh = true});
  g.field({.name = "S2Cultural", .at = {kInnerX, 310}, .size = {80, 16}, .script = &S2_3_S2Cultural_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "seeCalc451", .at = {kInnerX, 334}, .size = {80, 16}, .script = &S2_3_seeCalc451_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "S2LineJ", .at = {kOuterX, 334}, .size = {80, 16}, .script = &S2_3_S2LineJ_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "S2Line480", .at = {kOuterX, 368}, .size = {80, 16}, .script = &S2_3_S2Line480_Script, .vAlign = 2, .mesh = true});

  // --- Part 4: certified ecologically sensitive land.
  g.field({.name = "EcoCF", .at = {kOuterX, 456}, .size = {81, 16}, .script = &S2_3_EcoCF_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "S2Line539", .at = {kOuterX, 494}, .size = {81, 16}, .copyOf = "DonationsWorkchart_2.CECExpired", .vAlign = 2, .mesh = true});
  g.field({.name = "S2Line540", .at = {kOuterX, 530}, .size = {81, 16}, .script = &S2_3_S2Line540_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "S2Line550", .at = {kInnerX, 566}, .size = {81, 16}, .copyOf = "DonationsWorkchart_2.CECLine550", .vAlign = 2, .mesh = true});
  g.field({.name = "S2Line520", .at = {kInnerX, 602}, .size = {81, 16}, .copyOf = "DonationsWorkchart_2.CECLine520", .vAlign = 2, .mesh = true});
  g.field({.name = "seeCalc23", .at = {kInnerX, 626}, .size = {81, 16}, .copyOf = "S2_3.S2LineMPart5", .vAlign = 2, .mesh = true});
  g.field({.name = "S2LineMPart5", .at = {kOuterX, 626}, .size = {81, 16}, .script = &S2_3_S2LineMPart5_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "S2_2_26", .at = {kOuterX, 650}, .size = {81, 16}, .script = &S2_3_S2_2_26_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "S2Line555", .at = {kInnerX, 674}, .size = {81, 16}, .copyOf = "DonationsWorkchart_2.CECLine555", .vAlign = 2, .mesh = true});
  g.field({.name = "S2Ecological", .at = {kInnerX, 710}, .size = {81, 16}, .script = &S2_3_S2Ecological_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "seeCalc24", .at = {kInnerX, 734}, .size = {81, 16}, .copyOf = "S2_3.S2LinePart5LineO", .vAlign = 2, .mesh = true});
  g.field({.name = "S2LinePart5LineO", .at = {kOuterX, 734}, .size = {81, 16}, .script = &S2_3_S2LinePart5LineO_Script, .vAlign = 2, .mesh = true});
  g.field({.name = "S2Line580", .at = {kOuterX, 768}, .size = {81, 16}, .script = &S2_3_S2Line580_Script, .vAlign = 2, .mesh = true});

  // --- Footer and print flag.
  g.field({.name = "S2_3_163", .at = {284, 1017}, .size = {249, 16}, .font = Fonts::Font7(), .script = &S2_3_S2_3_163_Script, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  g.label({.at = {698, 1017}, .size = {69, 15}, .frSize = Size{73, 15}, .font = Fonts::Font7(), .text = "Page 3 of 4", .frText = "Page 3 de 4", .hAlign = 3});
  g.hidden({.name = "S2_3_164", .at = {776, 1017}, .script = &S2_3_S2_3_164_Script});

  // Rules under every amount, the inner subtotal rows carried to the outer column too.
  for (const Caption& c : kCaptions) {
    const int width = c.y < 432 ? 80 : 81;
    g.line({.from = {c.x, c.y + 15}, .to = {c.x + width, c.y + 15}});
    if (c.subtotal && c.x == kInnerX) g.line({.from = {kOuterX, c.y + 15}, .to = {kOuterX + width, c.y + 15}});
  }
  return g.page();
}

}  // namespace sabrenix
