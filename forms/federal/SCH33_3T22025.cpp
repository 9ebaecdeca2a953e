// Schedule 33 page 3, "S33 Taxable Capital 3": Part 5, calculation for the
// purposes of the small business deduction, drawn by the page itself.
#include "federal/SCH33_3T22025.h"

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

morvane::Page* SCH33_3T22025::SCH33_3_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .Width = 816, .Height = 1056, .PrnDepth = 1056, .PrintSelector = "PrintT2147", .Name = "SCH33_3",
                      .Title = "S33 Taxable Capital 3", .FTitle = "A33 Capital imposable 3", .Tooltip = "S33 Taxable Capital 3",
                      .FTooltip = "A33 Capital imposable 3"});
  g.hidden({.name = "IncludeT2S33", .at = {1, 5}, .script = &SCH33_3_IncludeT2S33_Script});
  g.hidden({.name = "PrintT2147", .at = {1, 22}, .script = &SCH33_3_PrintT2147_Script});
  g.label({.at = {606, 22}, .size = {166, 16}, .font = Fonts::Font7(), .text = "Protected B when completed", .frText = "Annexe 33", .hAlign = 2});
  g.box({.at = {47, 54}, .size = {725, 192}, .caption = "Part 5 - Calculation for purposes of the small business deduction",
         .frCaption = "Partie 5 - Calcul aux fins de la déduction accordée aux petites entreprises"});
  g.label({.at = {55, 83}, .size = {692, 31}, .font = Fonts::Font2(),
           .text = "This part is applicable only to corporations that are not associated in the current year,  but were associated in the prior year. ",
           .frText = "  Cette section s'applique seulement aux sociétés qui ne sont pas des sociétés  ", .underline = true});
  g.label({.at = {73, 101}, .size = {9, 14}, .frSize = Size{494, 14}, .font = Fonts::Font2(), .text = " ",
           .frText = "liées durant l'année courante, mais qui étaient des sociétés liées l'année précédente."});
  g.check({.name = "SCH33_3_1", .at = {753, 101}, .tabIndex = 8, .dataEntry = true});
  g.label({.at = {55, 124}, .size = {625, 16}, .text = "Taxable capital employed in Canada (amount from line 690)",
           .frText = "Capital imposable utilisé au Canada (ligne 690 ou 790, selon le cas)", .underline = true});
  g.field({.name = "SCH33_3_2", .at = {686, 124}, .size = {81, 16}, .font = Fonts::Font3(), .script = &SCH33_3_SCH33_3_2_Script, .tabIndex = 10,
           .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.label({.at = {780, 124}, .size = {12, 16}, .text = "F", .frText = "F"});
  g.label({.at = {55, 148}, .size = {625, 16}, .text = "Deduct:", .frText = "Abattement de capital demandé pour l'année (inscrivez 10 000 000 $)",
           .underline = true});
  g.field({.name = "SCH33_3_3", .at = {686, 148}, .size = {81, 16}, .font = Fonts::Font3(), .script = &SCH33_3_SCH33_3_3_Script, .tabIndex = 13,
           .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.label({.at = {780, 148}, .size = {12, 16}, .text = "G", .frText = "G"});
  g.label({.at = {302, 172}, .size = {377, 16}, .text = "Excess (amount F minus amount G) (if negative, enter \"0\")",
           .frText = "Excédent (montant S moins montant T; si négatif, inscrivez « 0 »)", .hAlign = 3});
  g.field({.name = "SCH33_3_4", .at = {686, 172}, .size = {81, 16}, .font = Fonts::Font3(), .script = &SCH33_3_SCH33_3_4_Script, .tabIndex = 16,
           .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.label({.at = {780, 172}, .size = {12, 16}, .text = "H", .frText = "H"});
  g.label({.at = {55, 190}, .size = {625, 24}, .font = Fonts::Font2(),
           .text = "Calculation for the purposes of the small  business deduction (Amount H x 0.00225) ",
           .frText = "Montant brut de l'impôt de la partie I.3 aux fins de  la déduction accordée aux petites entreprises  (montant U x 0,00225) "});
  g.field({.name = "S33Part10", .at = {686, 196}, .size = {81, 16}, .font = Fonts::Font3(), .script = &SCH33_3_S33Part10_Script, .tabIndex = 19,
           .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.label({.at = {782, 196}, .size = {12, 16}, .text = "I", .frText = "I"});
  g.label({.at = {55, 216}, .size = {254, 16}, .frSize = Size{311, 16}, .text = "Enter this amount at line 415 of the T2 return.",
           .frText = "Inscrivez ce montant à la ligne 415 de la déclaration T2."});
  for (int y : {139, 163, 187, 211}) g.line({{686, y}, {767, y}});
  g.line({{18, 991}, {798, 991}});
  g.label({.at = {12, 1027}, .size = {160, 14}, .font = Fonts::Font7(), .text = "Orvanta T2S(33) E (14)", .frText = "Orvanta T2S(33) F (10)"});
  g.field({.name = "SCH33_3_6", .at = {292, 1025}, .size = {270, 16}, .font = Fonts::Font7(), .script = &SCH33_3_SCH33_3_6_Script, .tabIndex = 24,
           .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  g.label({.at = {732, 1026}, .size = {69, 14}, .frSize = Size{73, 14}, .font = Fonts::Font7(), .text = "Page 3 of 3", .frText = "Page 3 de 3",
           .hAlign = 3});
  return g.page();
}

}  // namespace sabrenix
