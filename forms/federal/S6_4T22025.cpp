// Schedule 6 page 4: Part 9, taxable capital gains and total capital losses.
#include "federal/S6_4T22025.h"

#include <string_view>

#include "diagnostics/TaxDiagnosticsT22025.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

constexpr int kMainX = 669;   // the main amount column
constexpr int kInnerX = 551;  // the entry lines 895 to 898
constexpr int kHalfX = 516;   // the halves entered for lines 899 and 901

// French texts that several lines share.
constexpr std::string_view kFrDeduct =
    "Moins les gains suivant qui sont inclus dans le montant N : Gain sur les dons d'une action, obligation d'un prêt, d'un titre coté à une "
    "bourse prescrite  et autres montants selon l'alinéa 38(a.1) de la Loi de l'impôt sur le revenu ";
constexpr std::string_view kFrSubtotal = "Total - ligne 895 plus ligne 896";
constexpr std::string_view kFrQPlusR = "Total partiel : Q plus R";
constexpr std::string_view kFrLosses = "Total des pertes en capital : Si le montant T est une perte, inscrivez-la à la ligne 210 de l'annexe 4.";
constexpr std::string_view kFrGains = "Gains en capital imposables : Si le montant T est un gain";
constexpr std::string_view kFrEnterR = "Inscrivez le montant de la ligne U à la ligne 113 de l'annexe 1.";

struct Text {
  int x;
  int y;
  int width;
  int height;
  bool underline;
  int hAlign;
  std::string_view text;
  std::string_view frText;
};

// clang-format off
constexpr Text kTexts[] = {
  { 48,  68, 615, 16, true,  1, "Capital gains or losses (amount from line 890 in Part 8)", "Gains ou pertes en capital (montant de la ligne 890 ci-dessus)" },
  { 48,  92, 615, 15, false, 1, "Deduct the following amounts included in amount J, that are subject to the zero inclusion rate",
                              "Déduire les montants suivants inclus dans le montant J, assujettis au taux d'inclusion nul" },
  { 48, 115, 716, 48, false, 1, "Note:\nWhen a taxpayer is entitled to an advantage in respect of a donation, the zero inclusion rate is restricted to only part of the taxpayer's capital gain on disposition of the property. See section 38.2 of the Act for more information.", kFrLosses },
  { 52, 165, 459, 51, true,  1, "Gain on the donation to a qualified donee of a share, debt obligation, or right listed on a designated stock exchange and other securities under subparagraphs 38(a.1)(i) and (iii) of the Act ", kFrDeduct },
  { 52, 224, 459, 30, true,  1, "Gain on the donation to a qualified donee of ecologically sensitive land under paragraph 38(a.2) of the Act*", kFrQPlusR },
  { 48, 262, 615, 16, false, 3, "Subtotal (line 895 plus line 896)", kFrSubtotal },
  { 48, 286, 615, 16, false, 3, "Subtotal (amount J minus amount K)", "Montant N moins montant S" },
  { 48, 312, 463, 46, false, 1, "Deemed capital gain from the donation of property included in a flow-through share class of property to a qualified donee under section 40(12) of the Act:", kFrDeduct },
  { 48, 355, 462, 16, true,  1, "Exemption threshold at the time of disposition", "Seuil d'exemption au moment de la disposition" },
  { 48, 379, 462, 16, true,  1, "The total of all capital gains from the actual disposition of the property", kFrQPlusR },
  { 48, 403, 615, 16, false, 3, "Line 897 or line 898, whichever is less", kFrSubtotal },
  { 48, 427, 462, 30, true,  1, "Taxable capital gains under section 34.2 of the Act (line 275 of Schedule 73, Income Inclusion Summary for Corporations that are Members of Partnerships )", kFrSubtotal },
  {598, 441,  35, 15, false, 1, "X 2 =", "Q" },
  { 48, 464, 615, 16, false, 3, "Subtotal (total of amounts L and M plus line 899)", kFrSubtotal },
  { 48, 488, 462, 48, true,  1, "Deduct\nAllowable capital losses under section 34.2 of the Act (line 285 of Schedule 73, Income Inclusion Summary for Corporations that are Members of Partnerships)", kFrDeduct },
  {598, 518,  35, 15, false, 1, "X 2 =", "Q" },
  { 48, 542, 615, 16, false, 3, "Total capital gains or losses (amount N minus line 901)", kFrSubtotal },
  { 48, 565, 580, 16, true,  1, "Portion of the capital gain that is subject to a 100% inclusion rate per 100(1) **",
                              "Partie du gain en capital assujettie au taux d'inclusion de 100 % selon 100(1) **" },
  { 48, 589, 615, 16, false, 3, "Total capital gains or losses (amount O plus line 902)", kFrSubtotal },
  { 48, 647, 615, 16, true,  1, "Total capital losses (if amount P is negative, enter amount P; if amount P is positive, enter \"0\") ", kFrGains },
  { 48, 666, 417, 16, false, 1, "Enter amount Q on line 210 of Schedule 4", "Inscrivez le montant Q à la ligne 210 de l'annexe 4" },
  { 48, 690, 615, 30, true,  1, "Taxable capital gains (if amount P is positive, enter the result of amount O multiplied by 50% plus line 902; if amount P is negative, enter \"0\")", kFrGains },
  { 48, 728, 629, 15, false, 1, "Enter amount R on line 113 of Schedule 1 ", kFrEnterR },
  { 48, 751, 531, 15, false, 1, " * Do not include gains on donations of ecologically sensitive land to a private foundation. ", kFrEnterR },
  { 48, 775, 700, 15, false, 1, "** Do not include any portion of the capital gain that is subject to the 50% inclusion rate. Enter any such portion in Part 4", kFrEnterR },
};

struct Code {
  int x;
  int y;
  std::string_view text;
  std::string_view frText;
};

constexpr Code kCodes[] = {
  { 517, 193, "895", "895" }, { 517, 238, "896", "896" }, { 516, 355, "897", "895" }, { 517, 379, "898", "896" },
  { 634, 440, "899", "896" }, { 634, 517, "901", "896" }, { 634, 565, "902", "896" },
};

constexpr Code kLetters[] = {
  { 752,  68, "J", "N" }, { 752, 262, "K", "S" }, { 752, 286, "L", "T" }, { 752, 403, "M", "S" }, { 752, 464, "N", "S" },
  { 752, 541, "O", "S" }, { 752, 589, "P", "U" }, { 752, 647, "Q", "U" }, { 752, 705, "R", "S" },
};

constexpr int kMainRules[] = {83, 277, 301, 418, 455, 479, 532, 556, 580, 604, 662, 719};
constexpr int kInnerRules[] = {208, 253, 370, 394};
constexpr int kHalfRules[] = {456, 533};
// clang-format on

void addTexts(PageBuilder& g) {
  for (const Text& t : kTexts) {
    g.label({.at = {t.x, t.y}, .size = {t.width, t.height}, .text = t.text, .frText = t.frText, .hAlign = t.hAlign, .underline = t.underline});
  }
  g.label({.at = {48, 623}, .size = {417, 16}, .font = Fonts::Font2(), .text = "Taxable capital gains or total capital losses:",
           .frText = "Gains en capital imposables ou pertes en capital totales :"});
  for (const Code& c : kCodes) {
    g.label({.at = {c.x, c.y}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = c.text, .frText = c.frText});
  }
  for (const Code& c : kLetters) {
    g.label({.at = {c.x, c.y}, .size = {c.text == "L" ? 14 : 15, 15}, .text = c.text, .frText = c.frText});
  }
}

void addRules(PageBuilder& g) {
  for (const int y : kMainRules) g.line({.from = {kMainX, y}, .to = {kMainX + 81, y}});
  for (const int y : kInnerRules) g.line({.from = {kInnerX, y}, .to = {kInnerX + 81, y}});
  for (const int y : kHalfRules) g.line({.from = {kHalfX, y}, .to = {kHalfX + 81, y}});
}

}  // namespace

morvane::Page* S6_4T22025::S6_4_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 814, .Height = 1054, .PrnDepth = 1056,
                      .PrintSelector = "PrintS6_4", .Name = "S6_4", .HelpID = "87000005"});
  const morvane::Formatter* entry = Formats::CurrencyFormatter6();
  const morvane::Formatter* amount = Formats::CurrencyFormatter14();
  const morvane::Formatter* shownZero = Formats::CurrencyFormatter10();

  g.label({.at = {593, 20}, .size = {170, 15}, .text = "Protected B when completed", .frText = "Orvanta SCH6 F (08)", .hAlign = 3});
  g.box({.at = {47, 38}, .size = {722, 776}, .caption = "Part 9 - Taxable capital gains and total capital losses", .frCaption = ""});
  addTexts(g);

  g.field({.name = "S6_2_164", .at = {kMainX, 68}, .size = {81, 16}, .font = Fonts::Font9(), .script = &S6_4_S6_2_164_Script, .tabIndex = 5, .vAlign = 2,
           .mesh = true, .cell = morvane::TableCell{"S6Part7", 2, false, 0}, .format = amount});
  g.field({.name = "S6Line895", .at = {kInnerX, 193}, .size = {81, 16}, .tabIndex = 14, .dataEntry = true, .mesh = true,
           .cell = morvane::TableCell{"S6Part7", 6, false, 0}, .format = entry});
  g.field({.name = "S6Line896", .at = {kInnerX, 238}, .size = {81, 16}, .tabIndex = 18, .dataEntry = true, .mesh = true, .format = entry});
  g.field({.name = "S6_2_175", .at = {kMainX, 262}, .size = {81, 16}, .script = &S6_4_S6_2_175_Script, .tabIndex = 20, .vAlign = 2, .mesh = true, .format = amount});
  g.field({.name = "S6LineT", .at = {kMainX, 286}, .size = {81, 16}, .script = &S6_4_S6LineT_Script, .tabIndex = 23, .vAlign = 2, .mesh = true, .format = amount});
  g.field({.name = "S6Line897", .at = {kInnerX, 355}, .size = {81, 16}, .tabIndex = 30, .dataEntry = true, .mesh = true,
           .cell = morvane::TableCell{"S6Part7", 6, false, 0}, .format = entry});
  g.field({.name = "S6Line898", .at = {kInnerX, 379}, .size = {81, 16}, .tabIndex = 34, .dataEntry = true, .mesh = true, .format = entry});
  g.field({.name = "S6LineQ", .at = {kMainX, 403}, .size = {81, 16}, .script = &S6_4_S6LineQ_Script, .tabIndex = 36, .vAlign = 2, .mesh = true, .format = amount});
  g.field({.name = "S6Line899Sub", .at = {kHalfX, 441}, .size = {81, 16}, .tabIndex = 39, .dataEntry = true, .mesh = true, .format = entry});
  g.field({.name = "S6Line899", .at = {kMainX, 440}, .size = {81, 16}, .script = &S6_4_S6Line899_Script, .tabIndex = 42, .vAlign = 2, .mesh = true, .format = amount});
  g.field({.name = "S6_4LineN", .at = {kMainX, 464}, .size = {81, 16}, .script = &S6_4_S6_4LineN_Script, .tabIndex = 44, .vAlign = 2, .mesh = true, .format = amount});
  g.field({.name = "S6Line901Sub", .at = {kHalfX, 518}, .size = {81, 16}, .tabIndex = 47, .dataEntry = true, .mesh = true, .format = entry});
  g.field({.name = "S6Line901", .at = {kMainX, 517}, .size = {81, 16}, .script = &S6_4_S6Line901_Script, .tabIndex = 50, .vAlign = 2, .mesh = true, .format = amount});
  g.field({.name = "S6_2_177", .at = {kMainX, 541}, .size = {81, 16}, .script = &S6_4_S6_2_177_Script, .tabIndex = 52, .zeroSuppress = false, .vAlign = 2,
           .mesh = true, .format = shownZero});
  g.field({.name = "S6Line902", .at = {kMainX, 565}, .size = {81, 16}, .tabIndex = 56, .dataEntry = true, .vAlign = 2, .mesh = true,
           .format = Formats::CurrencyFormatter28()});
  g.field({.name = "S6_4LineP", .at = {kMainX, 589}, .size = {81, 16}, .script = &S6_4_S6_4LineP_Script, .tabIndex = 58, .zeroSuppress = false, .vAlign = 2,
           .mesh = true, .format = shownZero});
  g.field({.name = "CapitalLosses", .at = {kMainX, 647}, .size = {81, 16}, .script = &S6_4_CapitalLosses_Script, .tabIndex = 62, .zeroSuppress = false,
           .vAlign = 2, .mesh = true, .format = Formats::NumericFormatter2()});
  g.field({.name = "NetCapitalGains", .at = {kMainX, 704}, .size = {81, 16}, .script = &S6_4_NetCapitalGains_Script, .tabIndex = 66, .vAlign = 2,
           .mesh = true, .format = Formats::CurrencyFormatter2()});

  g.field({.name = "sanCalc13", .at = {302, 1017}, .size = {231, 16}, .font = Fonts::Font7(), .script = &S6_4_sanCalc13_Script, .tabIndex = 71,
           .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  g.hidden({.name = "PrintS6_4", .at = {776, 1008}, .size = {30, 25}, .script = &S6_4_PrintS6_4_Script});
  g.label({.at = {50, 1018}, .size = {118, 15}, .font = Fonts::Font7(), .text = "T2 SCH6 E (24)", .frText = "T2 SCH6 E (24)"});
  g.label({.at = {703, 1018}, .size = {64, 15}, .font = Fonts::Font7(), .text = "Page 4 of 4", .frText = "Page 2 de 2"});
  g.registerDiagnostics(TaxDiagnosticsT22025::Diags_S6_4());
  addRules(g);
  return g.page();
}

}  // namespace sabrenix
