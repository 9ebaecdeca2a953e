// The preparer preferences page "Preferences_1" (form Preferences of the
// professional edition): entries only, and a print flag that is always off.
#include "frame/pages/Preferences_1T22025.h"

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

morvane::Page* Preferences_1T22025::Preferences_1_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 316, .PrnDepth = 1056,
                      .PrintSelector = "PrintPreferences", .Name = "Preferences_1",
                      .Title = "Company Preferences", .Tooltip = "Company Preferences"});
  g.label({.name = "sanLabel11820", .at = {48, 24}, .size = {626, 18}, .font = Fonts::Font62(),
           .text = "Preparer's Information", .frText = "Renseignements sur le préparateur"});

  g.label({.name = "sanLabel11824", .at = {49, 53}, .size = {150, 16}, .font = Fonts::Font8(),
           .text = withDotLeader("Preparer name", 11), .frText = "Preparer Name . . . . . . . . . . . . ."});
  g.field({.name = "ProfSettings_PName", .at = {205, 53}, .size = {200, 16}, .tabIndex = 3, .hAlign = 1, .vAlign = 2,
           .format = Formats::TextFormatter1()});
  g.label({.name = "sanLabel11825", .at = {414, 53}, .size = {150, 16}, .font = Fonts::Font8(),
           .text = withDotLeader("Reviewer name", 6), .frText = withDotLeader("Nom du réviseur", 5)});
  g.field({.name = "ProfSettings_RName", .at = {570, 53}, .size = {200, 16}, .tabIndex = 5, .hAlign = 1, .vAlign = 2,
           .format = Formats::TextFormatter1()});

  g.label({.name = "sanLabel11831", .at = {49, 77}, .size = {225, 16}, .frSize = Size{150, 16}, .font = Fonts::Font8(),
           .text = withDotLeader("Date prepared", 13), .frText = withDotLeader("Date prepared", 13)});
  g.field({.name = "ProfSettings_Date", .at = {277, 77}, .size = {128, 16}, .tabIndex = 7, .zeroSuppress = false,
           .kerning = 10, .maxDate = "2030/12/31", .hAlign = 2, .format = Formats::DateFormatter2()});
  g.label({.name = "sanLabel11832", .at = {414, 77}, .size = {150, 16}, .font = Fonts::Font8(),
           .text = withDotLeader("Fees paid", 11), .frText = withDotLeader("Honoraires payés", 4)});
  g.field({.name = "ProfSettings_Fees", .at = {570, 77}, .size = {200, 16}, .tabIndex = 9, .mesh = true,
           .format = Formats::CurrencyFormatter1()});

  g.label({.name = "sanLabel9142", .at = {49, 101}, .size = {245, 16}, .font = Fonts::Font8(),
           .text = withDotLeader("Rep ID", 26), .frText = "Champ d'identification du représentant"});
  // The representative identifier kept with the return, as a proposal the
  // preparer may type over.
  g.field({.name = "T183RepID", .at = {312, 101}, .size = {93, 16}, .script = &Preferences_1_T183RepID_Script,
           .tabIndex = 11, .dataEntry = true, .calculated = false, .extendedDays = 1825, .hAlign = 2,
           .format = Formats::TextFormatter21()});
  g.label({.name = "seeLabel2928", .at = {414, 101}, .size = {150, 16}, .font = Fonts::Font8(),
           .text = withDotLeader("Payment type", 8), .frText = withDotLeader("Mode de paiement", 4)});
  g.combo({.name = "T2PaymentMethod", .collection = "PaymentMethod", .at = {570, 101}, .size = {200, 17},
           .font = Fonts::Font1(), .tabIndex = 13, .valueIndex = 0, .displayIndex = 0});

  g.label({.name = "sanLabel12635", .at = {49, 125}, .size = {197, 16}, .font = Fonts::Font8(),
           .text = withDotLeader("Is Corp GST Registered?", 5), .frText = "Is Corp GST Registered? . . . . . . . ."});
  g.check({.name = "GSTReg", .at = {252, 125}, .size = {20, 16}, .font = Fonts::Font1(), .tabIndex = 15});
  g.label({.name = "sanLabel12636", .at = {49, 149}, .size = {197, 16}, .font = Fonts::Font8(),
           .text = withDotLeader("Is Corp QST Registered?", 5), .frText = "Is Corp QST Registered? . . . . . . . ."});
  g.check({.name = "QSTReg", .at = {252, 149}, .size = {20, 16}, .font = Fonts::Font1(), .tabIndex = 17});

  g.label({.name = "seeLabel2227", .at = {49, 173}, .size = {245, 16}, .font = Fonts::Font8(),
           .text = withDotLeader("Notes:", 27), .frText = withDotLeader("Remarques :", 21)});
  g.field({.name = "Prof_Notes", .at = {312, 173}, .size = {452, 16}, .tabIndex = 19, .hAlign = 1, .vAlign = 2,
           .format = Formats::TextFormatter1()});

  g.hidden({.name = "PrintPreferences", .at = {664, 223}, .size = {100, 16},
            .script = &Preferences_1_PrintPreferences_Script, .format = Formats::DefaultFormatter1()});
  g.line({.from = {277, 92}, .to = {405, 92}});
  g.line({.from = {570, 92}, .to = {770, 92}});
  return g.page();
}

}  // namespace sabrenix
