// The identification form "ID" drawn like the printed page: internal notes,
// identification, addresses, status questions, certification and e-signature.
#include "t2/IDT22025.h"

#include <string_view>

#include "diagnostics/TaxDiagnosticsT22025.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

constexpr int kSectionX = 46;
constexpr int kSectionWidth = 725;

// The inverted line-number box of a T2 line, down to line 085.
void lineBox(PageBuilder& g, std::string_view number, At at) {
  g.label({.at = at, .size = {37, 16}, .inverted = true, .text = number, .frText = number, .hAlign = 2});
}

// The narrower bold line-number box used from line 270 on.
void narrowLineBox(PageBuilder& g, std::string_view number, At at) {
  g.label({.at = at, .size = {31, 16}, .font = Fonts::Font2(), .inverted = true, .text = number, .frText = number,
           .hAlign = 2});
}

// "Yes" and "No" to the right of the two buttons of a question.
void yesNoLabels(PageBuilder& g, int yesX, int noX, int y) {
  g.label({.at = {yesX + 22, y}, .size = {30, 16}, .text = "Yes", .frText = "Oui"});
  g.label({.at = {noX + 24, y}, .size = {30, 16}, .text = "No", .frText = "Non"});
}

}  // namespace

morvane::Page* IDT22025::ID_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 3286, .PrnDepth = 3288,
                      .PrintSelector = "PrintID", .Name = "ID", .PdfFile = std::nullopt, .PdfIndex = 0,
                      .FrPdfFile = std::nullopt, .frPdfIndex = 0, .Title = "Corporation Identification",
                      .FTitle = std::nullopt, .Tooltip = "Corporation Identification", .FTooltip = std::nullopt});

  // --- Internal Information.
  g.box({.at = {kSectionX, 22}, .size = {kSectionWidth, 143}, .caption = "Internal Information", .frCaption = ""});
  g.function({.name = "ValidBNFunc", .at = {730, 26}, .script = &ID_ValidBNFunc_Script, .registered = false,
              .format = Formats::NumericFormatter2()});
  g.label({.at = {56, 50}, .size = {60, 16}, .text = "Preparer", .frText = ""});
  g.field({.name = "PreparerName", .at = {120, 50}, .size = {164, 16}, .font = Fonts::Font1(), .tabIndex = 4,
           .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  g.label({.at = {300, 50}, .size = {45, 16}, .text = "Other", .frText = ""});
  g.field({.name = "Internal_Other", .at = {350, 50}, .size = {410, 16}, .font = Fonts::Font1(), .tabIndex = 6,
           .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  g.hidden({.name = "ValidG125SeqCond", .at = {700, 72}, .script = &ID_ValidG125SeqCond_Script,
            .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "WebonlyNill", .at = {735, 72}, .script = &ID_WebonlyNill_Script,
            .format = Formats::DefaultFormatter1()});
  g.label({.at = {56, 72}, .size = {60, 16}, .text = "Notes", .frText = ""});
  g.field({.name = "InternalNotes", .at = {53, 90}, .size = {711, 67}, .font = Fonts::Font11(), .tabIndex = 10,
           .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  g.hidden({.name = "S7Error", .at = {630, 72}, .script = &ID_S7Error_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "S2Error", .at = {665, 72}, .script = &ID_S2Error_Script, .format = Formats::DefaultFormatter1()});

  // --- Identification.
  g.box({.at = {kSectionX, 178}, .size = {kSectionWidth, 290}, .caption = "Identification", .frCaption = ""});
  g.label({.at = {56, 205}, .size = {135, 16}, .text = "Corporation Name", .frText = "Nom de la société"});
  lineBox(g, "002", {197, 205});
  g.field({.name = "sanCalc105", .at = {240, 200}, .size = {522, 32}, .script = &ID_sanCalc105_Script, .tabIndex = 17,
           .hAlign = 1, .vAlign = 3, .multiLine = true, .format = Formats::TextFormatter4()});
  g.label({.at = {56, 244}, .size = {135, 16}, .text = "Taxation Year", .frText = "Année d'imposition"});
  lineBox(g, "060", {197, 244});
  g.field({.name = "sanCalc48", .at = {240, 244}, .size = {81, 16}, .script = &ID_sanCalc48_Script, .tabIndex = 20,
           .hAlign = 1, .vAlign = 3, .format = Formats::DateFormatter1()});
  g.label({.at = {325, 244}, .size = {18, 16}, .text = "to", .frText = "to"});
  lineBox(g, "061", {345, 244});
  g.field({.name = "sanCalc49", .at = {388, 244}, .size = {81, 16}, .script = &ID_sanCalc49_Script, .tabIndex = 23,
           .hAlign = 1, .vAlign = 3, .format = Formats::DateFormatter1()});
  g.label({.at = {480, 236}, .size = {195, 28}, .text = "No of days in the tax year\n(maximum 371 days)",
           .frText = "No of days in the tax year\n(maximum 371 days)"});
  g.field({.name = "NoofDaysi", .at = {680, 244}, .size = {81, 16}, .script = &ID_NoofDaysi_Script, .tabIndex = 25,
           .hAlign = 2, .vAlign = 3, .format = Formats::NumericFormatter1()});
  g.hidden({.name = "FYSTime", .at = {700, 205}, .script = &ID_FYSTime_Script, .format = Formats::TextFormatter14()});
  g.hidden({.name = "FYEndJune24", .at = {700, 222}, .script = &ID_FYEndJune24_Script,
            .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "FYETime", .at = {735, 222}, .script = &ID_FYETime_Script, .format = Formats::TextFormatter14()});

  g.label({.at = {56, 270}, .size = {420, 16}, .font = Fonts::Font2(),
           .text = "Type of corporation at the end of the tax year",
           .frText = "Type de société à la fin de l'année d'imposition"});
  g.radio({.name = "CCPC", .group = "T2_1_40", .at = {50, 292}, .size = {21, 16}, .script = &ID_CCPC_Script,
           .tabIndex = 31, .immutable = true});
  g.label({.at = {72, 292}, .size = {12, 16}, .text = "1", .frText = "1"});
  g.label({.at = {86, 292}, .size = {285, 16}, .text = "Canadian-controlled private corporation (CCPC)",
           .frText = "Société privée sous contrôle canadien (SPCC)"});
  g.radio({.name = "T2_1_53", .group = "T2_1_40", .at = {374, 292}, .size = {21, 16}, .script = &ID_T2_1_53_Script,
           .tabIndex = 34, .immutable = true});
  g.label({.at = {396, 292}, .size = {12, 16}, .text = "4", .frText = "4"});
  g.label({.at = {410, 292}, .size = {350, 16}, .text = "Corporation controlled by a public corporation",
           .frText = "Société contrôlée par une société publique"});
  g.radio({.name = "T2_1_56", .group = "T2_1_40", .at = {50, 314}, .size = {21, 16}, .script = &ID_T2_1_56_Script,
           .tabIndex = 37, .immutable = true});
  g.label({.at = {72, 314}, .size = {12, 16}, .text = "2", .frText = "2"});
  g.label({.at = {86, 314}, .size = {285, 16}, .text = "Other private corporation", .frText = "Autre société privée"});
  g.radio({.name = "T2_1_57", .group = "T2_1_40", .at = {374, 314}, .size = {21, 16}, .script = &ID_T2_1_57_Script,
           .tabIndex = 40, .immutable = true});
  g.label({.at = {396, 314}, .size = {12, 16}, .text = "5", .frText = "5"});
  g.label({.at = {410, 314}, .size = {140, 16}, .text = "Other (specify):", .frText = "Autre (précisez) :"});
  g.field({.name = "CorpOther", .at = {555, 314}, .size = {120, 16}, .tabIndex = 43, .hAlign = 1, .vAlign = 2,
           .format = Formats::TextFormatter1()});
  g.radio({.name = "T2_1_58", .group = "T2_1_40", .at = {50, 336}, .size = {21, 16}, .script = &ID_T2_1_58_Script,
           .tabIndex = 44, .immutable = true});
  g.label({.at = {72, 336}, .size = {12, 16}, .text = "3", .frText = "3"});
  g.label({.at = {86, 336}, .size = {285, 16}, .text = "Public corporation", .frText = "Société publique"});

  g.label({.at = {56, 362}, .size = {540, 28},
           .text = "If the type of corporation changed during the tax year, provide the effective date of\nthe change",
           .frText = "Si le type de société a changé au cours de l'année d'imposition, indiquez la date\n"
                     "d'entrée en vigueur du changement"});
  g.radio({.name = "typeCheckYes", .group = "gpt21", .at = {611, 366}, .size = {20, 16}, .tabIndex = 48});
  g.radio({.name = "typeCheckNo", .group = "gpt21", .at = {681, 366}, .script = &ID_typeCheckNo_Script, .tabIndex = 50,
           .dataEntry = true});
  yesNoLabels(g, 611, 681, 366);
  g.label({.at = {56, 415}, .size = {495, 16}, .text = "If yes, please provide the effective date of the change",
           .frText = "Si oui, indiquez la date d'entrée en vigueur du changement"});
  lineBox(g, "043", {559, 415});
  g.field({.name = "DateChanged", .at = {600, 415}, .size = {90, 16}, .tabIndex = 54, .hAlign = 2, .vAlign = 3,
           .format = Formats::DateFormatter2()});
  g.label({.at = {56, 442}, .size = {540, 16},
           .text = "Were you an investment corporation or a mutual fund corporation throughout a tax year",
           .frText = "Étiez-vous une société de placement ou une société de placement à capital variable toute l'année"});
  g.radio({.name = "InvestCorpYes", .group = "InvestCorp", .at = {611, 442}, .size = {20, 16},
           .script = &ID_InvestCorpYes_Script, .tabIndex = 56, .dataEntry = true});
  g.radio({.name = "InvestCorpNo", .group = "InvestCorp", .at = {681, 442}, .script = &ID_InvestCorpNo_Script,
           .tabIndex = 58, .dataEntry = true});
  yesNoLabels(g, 611, 681, 442);

  // --- Address Info: head office.
  g.box({.at = {kSectionX, 484}, .size = {kSectionWidth, 945}, .caption = "Address Info", .frCaption = ""});
  g.label({.at = {56, 510}, .size = {300, 16}, .font = Fonts::Font2(), .text = "Address of head office",
           .frText = "Adresse du siège social"});
  g.label({.at = {56, 532}, .size = {350, 16}, .text = "Has this address changed since the last time we were notified?",
           .frText = "L'adresse a-t-elle changé depuis notre dernier avis?"});
  lineBox(g, "010", {410, 532});
  g.radio({.name = "AddressChanged", .group = "gp10", .at = {452, 532}, .tabIndex = 64});
  g.radio({.name = "T2_1_9", .group = "gp10", .at = {508, 532}, .size = {21, 16}, .script = &ID_T2_1_9_Script,
           .tabIndex = 66, .immutable = true});
  yesNoLabels(g, 452, 508, 532);
  g.label({.at = {56, 560}, .size = {340, 16}, .text = "Address-Line 1", .frText = "Adresse - ligne 1"});
  lineBox(g, "011", {410, 560});
  g.field({.name = "IDLine011", .at = {452, 560}, .size = {310, 15}, .script = &ID_IDLine011_Script, .tabIndex = 70,
           .zeroSuppress = false, .hAlign = 1, .vAlign = 3, .format = Formats::TextFormatter1()});
  g.label({.at = {56, 584}, .size = {340, 16}, .text = "Address-Line 2", .frText = "Adresse - ligne 2"});
  lineBox(g, "012", {410, 584});
  g.field({.name = "IDLine012", .at = {452, 584}, .size = {310, 15}, .script = &ID_IDLine012_Script, .tabIndex = 73,
           .zeroSuppress = false, .hAlign = 1, .vAlign = 3, .format = Formats::TextFormatter1()});
  g.label({.at = {56, 608}, .size = {340, 16}, .text = "City", .frText = "Ville"});
  lineBox(g, "015", {410, 608});
  g.field({.name = "IDLine015", .at = {452, 608}, .size = {310, 15}, .script = &ID_IDLine015_Script, .tabIndex = 76,
           .zeroSuppress = false, .hAlign = 1, .vAlign = 3, .format = Formats::TextFormatter1()});
  g.label({.at = {56, 632}, .size = {340, 16}, .text = "Province, territory, or state (US and Canada Only)",
           .frText = "Province, territoire ou état (États-Unis et Canada seulement)"});
  lineBox(g, "016", {410, 632});
  g.field({.name = "IDLine016", .at = {452, 632}, .size = {310, 16}, .font = Fonts::Font2(),
           .script = &ID_IDLine016_Script, .tabIndex = 79, .zeroSuppress = false, .hAlign = 1, .vAlign = 3,
           .mesh = true, .format = Formats::TextFormatter1()});
  g.label({.at = {56, 656}, .size = {340, 16}, .text = "Country (other than Canada)",
           .frText = "Pays (autre que le Canada)"});
  lineBox(g, "017", {410, 656});
  g.field({.name = "IDLine017", .at = {452, 656}, .size = {310, 16}, .font = Fonts::Font2(),
           .script = &ID_IDLine017_Script, .tabIndex = 82, .zeroSuppress = false, .hAlign = 1, .vAlign = 3,
           .mesh = true, .format = Formats::TextFormatter1()});
  g.label({.at = {56, 680}, .size = {340, 16}, .text = "Postal code/Zip code", .frText = "Code postal/Zip code"});
  lineBox(g, "018", {410, 680});
  g.field({.name = "IDLine018", .at = {452, 680}, .size = {310, 16}, .font = Fonts::Font2(),
           .script = &ID_IDLine018_Script, .tabIndex = 85, .zeroSuppress = false, .hAlign = 1, .vAlign = 3,
           .mesh = true, .format = Formats::CanadianPostalCodeFormatter1()});
  g.label({.at = {330, 713}, .size = {115, 16}, .text = "Effective date", .frText = "Date d'entrée en vigueur",
           .hAlign = 3});
  g.field({.name = "AddressDate", .at = {452, 713}, .size = {107, 16}, .tabIndex = 87, .minDate = "1800/01/01",
           .maxDate = "2050/12/31", .hAlign = 2, .vAlign = 3, .mesh = true, .format = Formats::DateFormatter2()});

  // Mailing address.
  g.label({.at = {56, 750}, .size = {120, 16}, .font = Fonts::Font2(), .text = "Mailing address",
           .frText = "Adresse postale"});
  g.label({.at = {180, 750}, .size = {300, 16}, .text = "(if different from head office address)",
           .frText = "(si elle diffère de l'adresse du siège social)"});
  g.label({.at = {56, 770}, .size = {700, 16}, .font = Fonts::Font2(),
           .text = "NOTE: Enter mailing address only if it is different than head office address.",
           .frText = "REMARQUE : Inscrivez l'adresse postale seulement si elle diffère de l'adresse du siège social."});
  g.label({.at = {56, 795}, .size = {350, 16}, .text = "Has this address changed since the last time we were notified?",
           .frText = "L'adresse a-t-elle changé depuis notre dernier avis?"});
  g.radio({.name = "Line020", .group = "gp11", .at = {452, 795}, .tabIndex = 91});
  g.radio({.name = "T2_1_21", .group = "gp11", .at = {508, 795}, .size = {21, 16}, .script = &ID_T2_1_21_Script,
           .tabIndex = 93, .immutable = true});
  yesNoLabels(g, 452, 508, 795);
  g.label({.at = {56, 822}, .size = {340, 16}, .text = "Care of", .frText = "Aux soins de"});
  lineBox(g, "021", {410, 822});
  g.field({.name = "Mail1", .at = {452, 822}, .size = {310, 16}, .tabIndex = 98, .zeroSuppress = false, .hAlign = 1,
           .vAlign = 2, .mesh = true, .format = Formats::TextFormatter1()});
  g.label({.at = {56, 846}, .size = {340, 16}, .text = "Address-Line 1", .frText = "Adresse - ligne 1"});
  lineBox(g, "022", {410, 846});
  g.field({.name = "Mail2", .at = {452, 846}, .size = {297, 16}, .tabIndex = 101, .zeroSuppress = false, .hAlign = 1,
           .vAlign = 2, .mesh = true, .format = Formats::TextFormatter1()});
  g.label({.at = {56, 870}, .size = {340, 16}, .text = "Address-Line 2", .frText = "Adresse - ligne 2"});
  lineBox(g, "023", {410, 870});
  g.field({.name = "Line023", .at = {452, 870}, .size = {297, 16}, .tabIndex = 104, .zeroSuppress = false, .hAlign = 1,
           .vAlign = 2, .mesh = true, .format = Formats::TextFormatter1()});
  g.label({.at = {56, 894}, .size = {340, 16}, .text = "City", .frText = "Ville"});
  lineBox(g, "025", {410, 894});
  g.field({.name = "Mail3", .at = {452, 894}, .size = {120, 16}, .tabIndex = 107, .zeroSuppress = false, .hAlign = 1,
           .vAlign = 2, .mesh = true, .format = Formats::TextFormatter1()});
  g.label({.at = {56, 918}, .size = {340, 16}, .text = "Province, territory, or state (US and Canada Only).",
           .frText = "Province, territoire ou état (États-Unis et Canada seulement)."});
  lineBox(g, "026", {410, 918});
  g.combo({.name = "Mail4", .collection = "ProvincesAndStates", .at = {452, 918}, .size = {67, 17}, .tabIndex = 111,
           .valueIndex = 1, .displayIndex = 1});
  g.hidden({.name = "Error_RMI", .at = {700, 918}, .script = &ID_Error_RMI_Script,
            .format = Formats::DefaultFormatter1()});
  g.label({.at = {56, 942}, .size = {340, 16}, .text = "Country (other than Canada)",
           .frText = "Pays (autre que le Canada)"});
  lineBox(g, "027", {410, 942});
  g.combo({.name = "MailCountry", .collection = "Countries", .at = {452, 942}, .size = {120, 17}, .tabIndex = 115,
           .valueIndex = 1, .displayIndex = 1});
  g.label({.at = {56, 966}, .size = {340, 16}, .text = "Postal code/Zip code", .frText = "Code postal/Zip code"});
  lineBox(g, "028", {410, 966});
  g.field({.name = "Line028", .at = {452, 966}, .size = {67, 16}, .tabIndex = 118, .zeroSuppress = false, .hAlign = 1,
           .vAlign = 2, .mesh = true, .format = Formats::TextFormatter1()});
  g.label({.at = {330, 1004}, .size = {115, 16}, .text = "Effective date", .frText = "Date d'entrée en vigueur",
           .hAlign = 3});
  g.field({.name = "MailDate", .at = {452, 1004}, .size = {107, 16}, .tabIndex = 120, .minDate = "1800/01/01",
           .maxDate = "2050/12/31", .hAlign = 2, .vAlign = 3, .mesh = true, .format = Formats::DateFormatter2()});
  g.label({.at = {56, 1032}, .size = {350, 16}, .text = "Return mail indicator from CRA through autofill",
           .frText = "Indicateur de courrier retourné de l'ARC par le remplissage automatique"});
  g.radio({.name = "RMI", .group = "T2_1_20", .at = {452, 1032}, .tabIndex = 122});
  g.label({.at = {474, 1032}, .size = {30, 16}, .text = "Yes", .frText = "Oui"});

  // Location of books and records.
  g.label({.at = {56, 1062}, .size = {300, 16}, .font = Fonts::Font2(), .text = "Location of books and records",
           .frText = "Endroit où sont conservés les livres et registres"});
  g.label({.at = {56, 1082}, .size = {705, 16},
           .text = "NOTE: Enter location of books and records only if it is different than head office address and "
                   "tax preparer's address.",
           .frText = "REMARQUE : Inscrivez l'endroit des livres et registres seulement s'il diffère de l'adresse du "
                     "siège social et de celle du préparateur."});
  g.label({.at = {56, 1106}, .size = {380, 44},
           .text = "Has this address changed since the last time we were notified?\nOR\n"
                   "Is this first year of filing after incorporation/amalgamation?",
           .frText = "L'adresse a-t-elle changé depuis notre dernier avis?\nOU\n"
                     "Est-ce la première année de production après la constitution ou la fusion?",
           .hAlign = 2});
  g.radio({.name = "Line030", .group = "gp12", .at = {452, 1120}, .script = &ID_Line030_Script, .tabIndex = 126,
           .dataEntry = true});
  g.radio({.name = "T2_1_39", .group = "gp12", .at = {508, 1120}, .size = {21, 16}, .script = &ID_T2_1_39_Script,
           .tabIndex = 128, .immutable = true});
  yesNoLabels(g, 452, 508, 1120);
  g.label({.at = {56, 1160}, .size = {350, 16}, .text = "Use address of tax preparer",
           .frText = "Utiliser l'adresse du préparateur"});
  g.radio({.name = "ID_Preparer_Yes", .group = "TaxPreparerAdd", .at = {452, 1160}, .tabIndex = 131});
  g.radio({.name = "ID_Preparer_No", .group = "TaxPreparerAdd", .at = {508, 1160}, .size = {21, 16},
           .script = &ID_ID_Preparer_No_Script, .tabIndex = 133});
  yesNoLabels(g, 452, 508, 1160);
  g.label({.at = {56, 1184}, .size = {350, 16}, .text = "Use address of head office",
           .frText = "Utiliser l'adresse du siège social"});
  g.radio({.name = "ID_HeadofficeYes", .group = "HeadOfficeAdd", .at = {452, 1184},
           .script = &ID_ID_HeadofficeYes_Script, .tabIndex = 136, .dataEntry = true});
  g.radio({.name = "ID_Headoffice_No", .group = "HeadOfficeAdd", .at = {508, 1184}, .size = {21, 16}, .tabIndex = 138,
           .immutable = true});
  yesNoLabels(g, 452, 508, 1184);
  g.label({.at = {56, 1214}, .size = {340, 16}, .text = "Address-Line 1", .frText = "Adresse - ligne 1"});
  lineBox(g, "031", {413, 1214});
  g.field({.name = "Books1", .at = {456, 1214}, .size = {253, 16}, .tabIndex = 145, .zeroSuppress = false,
           .hAlign = 1, .vAlign = 2, .mesh = true, .format = Formats::TextFormatter1()});
  g.label({.at = {56, 1238}, .size = {340, 16}, .text = "Address-Line 2", .frText = "Adresse - ligne 2"});
  lineBox(g, "032", {413, 1238});
  g.field({.name = "Books1a", .at = {456, 1238}, .size = {253, 16}, .tabIndex = 148, .zeroSuppress = false,
           .hAlign = 1, .vAlign = 2, .mesh = true, .format = Formats::TextFormatter1()});
  g.label({.at = {56, 1262}, .size = {340, 16}, .text = "City", .frText = "Ville"});
  lineBox(g, "035", {413, 1262});
  g.field({.name = "Line035", .at = {456, 1262}, .size = {120, 16}, .tabIndex = 151, .zeroSuppress = false,
           .hAlign = 1, .vAlign = 2, .mesh = true, .format = Formats::TextFormatter1()});
  g.label({.at = {56, 1286}, .size = {340, 16}, .text = "Province, territory, or state (US and Canada Only)",
           .frText = "Province, territoire ou état (États-Unis et Canada seulement)"});
  lineBox(g, "036", {413, 1286});
  g.combo({.name = "Line036", .collection = "ProvincesAndStates", .at = {456, 1286}, .size = {67, 17},
           .tabIndex = 154, .valueIndex = 1, .displayIndex = 1});
  g.label({.at = {56, 1310}, .size = {340, 16}, .text = "Country", .frText = "Pays"});
  lineBox(g, "037", {413, 1310});
  g.combo({.name = "BookCountry", .collection = "Countries", .at = {456, 1310}, .size = {120, 17}, .tabIndex = 157,
           .valueIndex = 1, .displayIndex = 1});
  g.label({.at = {56, 1334}, .size = {340, 16}, .text = "Postal code/Zip code", .frText = "Code postal/Zip code"});
  lineBox(g, "038", {413, 1334});
  g.field({.name = "BookCode", .at = {456, 1334}, .size = {67, 16}, .tabIndex = 160, .zeroSuppress = false,
           .hAlign = 1, .vAlign = 2, .mesh = true, .format = Formats::TextFormatter1()});
  g.hidden({.name = "ID_HeadofficePostal", .at = {700, 1334}, .script = &ID_ID_HeadofficePostal_Script,
            .format = Formats::NumericFormatter2()});
  g.label({.at = {330, 1383}, .size = {115, 16}, .text = "Effective date", .frText = "Date d'entrée en vigueur",
           .hAlign = 3});
  g.field({.name = "BooksDate", .at = {452, 1383}, .size = {107, 16}, .tabIndex = 163, .minDate = "1800/01/01",
           .maxDate = "2050/12/31", .hAlign = 2, .vAlign = 3, .mesh = true, .format = Formats::DateFormatter2()});

  // --- Other Information.
  g.box({.at = {kSectionX, 1455}, .size = {kSectionWidth, 704}, .caption = "Other Information", .frCaption = ""});
  g.label({.at = {56, 1482}, .size = {500, 16}, .text = "Is this the first year of filing after 2018",
           .frText = "Est-ce la première année de production après 2018"});
  g.radio({.name = "FYAfter18Yes", .group = "FYAfter18", .at = {617, 1482}, .script = &ID_FYAfter18Yes_Script,
           .tabIndex = 166, .dataEntry = true});
  g.radio({.name = "FYAfter18No", .group = "FYAfter18", .at = {687, 1482}, .size = {21, 16},
           .script = &ID_FYAfter18No_Script, .tabIndex = 168});
  yesNoLabels(g, 617, 687, 1482);
  g.label({.at = {56, 1506}, .size = {500, 28},
           .text = "Has there been an acquisition of control to which subsection 249(4) applies since\n"
                   "the previous tax year?",
           .frText = "Y a-t-il eu une acquisition de contrôle à laquelle s'applique le paragraphe 249(4)\n"
                     "depuis l'année d'imposition précédente?"});
  lineBox(g, "063", {564, 1512});
  g.radio({.name = "ControlChanged", .group = "T2_1_63", .at = {617, 1512}, .tabIndex = 172});
  g.radio({.name = "T2_1_11", .group = "T2_1_63", .at = {687, 1512}, .size = {21, 16}, .script = &ID_T2_1_11_Script,
           .tabIndex = 174});
  yesNoLabels(g, 617, 687, 1512);
  g.hidden({.name = "WebcontrolChangeDate", .at = {700, 1542}, .script = &ID_WebcontrolChangeDate_Script,
            .format = Formats::DateFormatter1()});
  g.hidden({.name = "WebcontrolChangeTime", .at = {735, 1542}, .script = &ID_WebcontrolChangeTime_Script,
            .format = Formats::TextFormatter1()});
  g.label({.at = {56, 1542}, .size = {500, 16}, .text = "If yes, provide the date control was acquired",
           .frText = "Si oui, indiquez la date de l'acquisition du contrôle"});
  lineBox(g, "065", {564, 1542});
  g.field({.name = "ControlChangeDateAndTime", .at = {617, 1542}, .size = {150, 16}, .font = Fonts::Font1(),
           .script = &ID_ControlChangeDateAndTime_Script, .tabIndex = 181, .dataEntry = true, .calculated = false,
           .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .format = Formats::DateTimeFormatter1()});
  g.hidden({.name = "ControlChange", .at = {700, 1562}, .script = &ID_ControlChange_Script,
            .format = Formats::DateFormatter2()});
  g.hidden({.name = "L65Time", .at = {735, 1562}, .script = &ID_L65Time_Script, .format = Formats::TextFormatter14()});
  g.label({.at = {56, 1568}, .size = {500, 16}, .text = "Is the date on line 061 a deemed tax year-end according to:",
           .frText = "La date de la ligne 061 est-elle une fin d'année d'imposition réputée selon :"});
  g.label({.at = {76, 1588}, .size = {480, 16}, .text = "subsection 249(3.1)?", .frText = "le paragraphe 249(3.1)?"});
  lineBox(g, "066", {564, 1588});
  g.radio({.name = "Line066", .group = "T2_1_66", .at = {617, 1588}, .tabIndex = 187});
  g.radio({.name = "T2_1_17", .group = "T2_1_66", .at = {687, 1588}, .size = {21, 16}, .script = &ID_T2_1_17_Script,
           .tabIndex = 189});
  yesNoLabels(g, 617, 687, 1588);
  g.label({.at = {56, 1612}, .size = {500, 16},
           .text = "Is the corporation a professional corporation that is a member of a partnership?",
           .frText = "La société est-elle une société professionnelle membre d'une société de personnes?"});
  lineBox(g, "067", {564, 1612});
  g.radio({.name = "Line067", .group = "T2_1_67", .at = {617, 1612}, .tabIndex = 193});
  g.radio({.name = "T2_1_19", .group = "T2_1_67", .at = {687, 1612}, .size = {21, 16}, .script = &ID_T2_1_19_Script,
           .tabIndex = 195});
  yesNoLabels(g, 617, 687, 1612);
  g.label({.at = {56, 1638}, .size = {500, 16}, .text = "Was a T2 return filed before with this business number?",
           .frText = "Une déclaration T2 a-t-elle déjà été produite sous ce numéro d'entreprise?"});
  g.radio({.name = "T2BeforeYes", .group = "gp131", .at = {617, 1638}, .script = &ID_T2BeforeYes_Script,
           .tabIndex = 198, .dataEntry = true});
  g.radio({.name = "T2BeforeNo", .group = "gp131", .at = {687, 1638}, .size = {21, 16}, .tabIndex = 200});
  yesNoLabels(g, 617, 687, 1638);
  g.label({.at = {56, 1664}, .size = {500, 16}, .text = "Is this the first year of filing after:",
           .frText = "Est-ce la première année de production après :"});
  g.label({.at = {76, 1688}, .size = {480, 16}, .text = "Incorporation?", .frText = "la constitution?"});
  lineBox(g, "070", {564, 1688});
  g.radio({.name = "Line070", .group = "T2_1_70", .at = {617, 1688}, .tabIndex = 205});
  g.radio({.name = "T2_1_23", .group = "T2_1_70", .at = {687, 1688}, .size = {21, 16}, .script = &ID_T2_1_23_Script,
           .tabIndex = 207});
  yesNoLabels(g, 617, 687, 1688);
  g.label({.at = {300, 1732}, .size = {305, 16}, .text = "Date of Incorporation", .frText = "Date de constitution",
           .hAlign = 3});
  g.field({.name = "IncorporationDate", .at = {617, 1732}, .size = {107, 16}, .tabIndex = 210,
           .minDate = "1850/01/01", .maxDate = "2050/12/31", .hAlign = 2, .vAlign = 3, .mesh = true,
           .format = Formats::DateFormatter2()});
  g.label({.at = {76, 1760}, .size = {480, 16}, .text = "Amalgamation?", .frText = "la fusion?"});
  lineBox(g, "071", {564, 1760});
  g.radio({.name = "Line071", .group = "T2_71", .at = {617, 1760}, .tabIndex = 213});
  g.radio({.name = "T2_1_26", .group = "T2_71", .at = {687, 1760}, .size = {21, 16}, .script = &ID_T2_1_26_Script,
           .tabIndex = 215});
  yesNoLabels(g, 617, 687, 1760);
  g.label({.at = {300, 1788}, .size = {305, 16}, .text = "Date of Amalgamation", .frText = "Date de fusion",
           .hAlign = 3});
  g.field({.name = "IncorporationDate71", .at = {617, 1788}, .size = {107, 16}, .tabIndex = 219, .hAlign = 2,
           .vAlign = 3, .mesh = true, .format = Formats::DateFormatter2()});
  g.label({.at = {56, 1814}, .size = {500, 16},
           .text = "Has there been a wind-up of a subsidiary under section 88 during the current tax year?",
           .frText = "Y a-t-il eu liquidation d'une filiale selon l'article 88 au cours de l'année d'imposition?"});
  lineBox(g, "072", {564, 1814});
  g.radio({.name = "Line072", .group = "T2_1_72", .at = {617, 1814}, .tabIndex = 222});
  g.radio({.name = "T2_1_33", .group = "T2_1_72", .at = {687, 1814}, .size = {21, 16}, .script = &ID_T2_1_33_Script,
           .tabIndex = 224});
  yesNoLabels(g, 617, 687, 1814);
  g.label({.at = {56, 1838}, .size = {500, 16}, .text = "Is this the final tax year before amalgamation?",
           .frText = "Est-ce la dernière année d'imposition avant la fusion?"});
  lineBox(g, "076", {564, 1838});
  g.radio({.name = "FinalYear", .group = "T2_1_76", .at = {617, 1838}, .tabIndex = 228});
  g.radio({.name = "T2_1_37", .group = "T2_1_76", .at = {687, 1838}, .size = {21, 16}, .script = &ID_T2_1_37_Script,
           .tabIndex = 230});
  yesNoLabels(g, 617, 687, 1838);
  g.label({.at = {56, 1862}, .size = {500, 16}, .text = "Is this the final return up to dissolution?",
           .frText = "Est-ce la dernière déclaration avant la dissolution?"});
  lineBox(g, "078", {564, 1862});
  g.radio({.name = "FinalReturn", .group = "T2_1_78", .at = {617, 1862}, .tabIndex = 234});
  g.radio({.name = "T2_1_41", .group = "T2_1_78", .at = {687, 1862}, .size = {21, 16}, .script = &ID_T2_1_41_Script,
           .tabIndex = 236});
  yesNoLabels(g, 617, 687, 1862);
  g.label({.at = {56, 1888}, .size = {500, 16},
           .text = "If an election was made under section 261, state functional currency used",
           .frText = "Si un choix a été fait selon l'article 261, indiquez la monnaie fonctionnelle utilisée"});
  lineBox(g, "079", {564, 1888});
  g.combo({.name = "L079", .collection = "FunctionalCurrency", .at = {617, 1888}, .size = {107, 17}, .tabIndex = 240,
           .valueIndex = 0, .displayIndex = 0});
  g.hidden({.name = "Diag_Currency", .at = {640, 1910}, .script = &ID_Diag_Currency_Script,
            .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "L079Report", .at = {675, 1910}, .script = &ID_L079Report_Script,
            .format = Formats::TextFormatter1()});
  g.hidden({.name = "ValidExchangeRate", .at = {735, 1910}, .script = &ID_ValidExchangeRate_Script,
            .format = Formats::NumericFormatter7()});
  g.label({.at = {56, 1917}, .size = {500, 16}, .text = "Relevant exchange rate for the first day of the taxation year",
           .frText = "Taux de change applicable au premier jour de l'année d'imposition"});
  g.field({.name = "exchangeRate", .at = {617, 1917}, .size = {107, 16}, .tabIndex = 245, .hAlign = 3, .vAlign = 3,
           .mesh = true, .format = Formats::NumericFormatter7()});
  g.label({.at = {56, 1944}, .size = {500, 16}, .text = "Is the corporation a resident of Canada?",
           .frText = "La société réside-t-elle au Canada?"});
  lineBox(g, "080", {564, 1944});
  g.radio({.name = "Canadian", .group = "T2_1_80", .at = {617, 1944}, .size = {21, 16}, .script = &ID_Canadian_Script,
           .tabIndex = 248});
  g.radio({.name = "Nonresident", .group = "T2_1_80", .at = {687, 1944}, .script = &ID_Nonresident_Script,
           .tabIndex = 250, .dataEntry = true});
  yesNoLabels(g, 617, 687, 1944);
  g.label({.at = {56, 1966}, .size = {500, 28},
           .text = "If no, give the country of residence on line 081 and complete and attach\nSchedule 97",
           .frText = "Si non, indiquez le pays de résidence à la ligne 081, puis remplissez et joignez\n"
                     "l'annexe 97"});
  lineBox(g, "081", {564, 1970});
  g.combo({.name = "RCountry", .collection = "Countries", .at = {617, 1970}, .size = {107, 17}, .tabIndex = 254,
           .valueIndex = 1, .displayIndex = 1});
  g.label({.at = {56, 1998}, .size = {500, 16},
           .text = "Is the non-resident corporation claiming an exemption under an income tax treaty?",
           .frText = "La société non-résidente demande-t-elle une exemption selon une convention fiscale?"});
  lineBox(g, "082", {564, 1998});
  g.radio({.name = "Line82", .group = "T2_1_82", .at = {617, 1998}, .tabIndex = 257});
  g.radio({.name = "T2_1_55", .group = "T2_1_82", .at = {687, 1998}, .size = {21, 16}, .script = &ID_T2_1_55_Script,
           .tabIndex = 259});
  yesNoLabels(g, 617, 687, 1998);
  g.label({.at = {76, 2016}, .size = {300, 16}, .text = "If yes, include Schedule 91",
           .frText = "Si oui, fournir l'annexe 91"});
  g.label({.at = {56, 2040}, .size = {500, 16},
           .text = "If the corporation is exempt from tax under section 149 (NPO) , tick one of the following boxes",
           .frText = "Si la société est exonérée d'impôt selon l'article 149 (OSBL), cochez l'une des cases suivantes"});
  lineBox(g, "085", {564, 2040});
  g.radio({.name = "Exempt1491e", .group = "T2_1_85", .at = {70, 2062}, .tabIndex = 265});
  g.label({.at = {90, 2062}, .size = {12, 16}, .text = "1", .frText = "1"});
  g.label({.at = {106, 2062}, .size = {450, 16}, .text = "Exempt under paragraph 149(1)(e) or (l)",
           .frText = "Exonérée selon l'alinéa 149(1)e) ou l)"});
  g.radio({.name = "Exempt1491j", .group = "T2_1_85", .at = {70, 2082}, .tabIndex = 268});
  g.label({.at = {90, 2082}, .size = {12, 16}, .text = "2", .frText = "2"});
  g.label({.at = {106, 2082}, .size = {450, 16}, .text = "Exempt under paragraph 149(1)(j)",
           .frText = "Exonérée selon l'alinéa 149(1)j)"});
  g.radio({.name = "Exempt149Other", .group = "T2_1_85", .at = {70, 2102}, .tabIndex = 271});
  g.label({.at = {90, 2102}, .size = {12, 16}, .text = "4", .frText = "4"});
  g.label({.at = {106, 2102}, .size = {450, 16}, .text = "Exempt under other paragraphs of section 149",
           .frText = "Exonérée selon d'autres alinéas de l'article 149"});
  g.hidden({.name = "ExemptCorporation", .at = {700, 2102}, .script = &ID_ExemptCorporation_Script,
            .format = Formats::DefaultFormatter1()});
  g.label({.at = {56, 2130}, .size = {540, 16},
           .text = "Is this a registered charity that must file a Charity Information Return?",
           .frText = "Est-ce un organisme de bienfaisance enregistré tenu de produire une déclaration de renseignements?"});
  g.radio({.name = "CharityYes", .group = "CharityReturn", .at = {617, 2130}, .tabIndex = 275});
  g.radio({.name = "CharityNo", .group = "CharityReturn", .at = {687, 2130}, .size = {21, 16},
           .script = &ID_CharityNo_Script, .tabIndex = 277});
  yesNoLabels(g, 617, 687, 2130);

  // --- Additional Information.
  g.box({.at = {kSectionX, 2182}, .size = {kSectionWidth, 450}, .caption = "Additional Information", .frCaption = ""});
  g.label({.at = {56, 2206}, .size = {500, 28},
           .text = "Did the corporation use the International Financial Reporting Standards (IFRS) when it\n"
                   "prepared its financial statements?",
           .frText = "La société a-t-elle utilisé les Normes internationales d'information financière (IFRS)\n"
                     "pour préparer ses états financiers?"});
  narrowLineBox(g, "270", {564, 2212});
  g.radio({.name = "Line270Yes", .group = "T2_3_270", .at = {616, 2212}, .tabIndex = 282});
  g.radio({.name = "Line270No", .group = "T2_3_270", .at = {686, 2212}, .script = &ID_Line270No_Script,
           .tabIndex = 284});
  yesNoLabels(g, 616, 686, 2212);
  g.label({.at = {56, 2244}, .size = {500, 16}, .text = "Is the corporation inactive?",
           .frText = "La société est-elle inactive?"});
  narrowLineBox(g, "280", {564, 2244});
  // Line 280 "Yes": proposed for a web-edition return without a profile.
  g.radio({.name = "Inactive", .group = "T2_3_280", .at = {616, 2244}, .copyOf = "ID.WebonlyNill", .tabIndex = 289,
           .dataEntry = true});
  g.radio({.name = "T2_3_29", .group = "T2_3_280", .at = {686, 2244}, .script = &ID_T2_3_29_Script, .tabIndex = 291});
  yesNoLabels(g, 616, 686, 2244);
  g.label({.at = {56, 2268}, .size = {705, 28},
           .text = "Substantive CCPCs (SCCPCs) are private corporations resident in Canada that are ultimately "
                   "controlled, in law or in fact,\nby Canadian-resident individuals but are not CCPCs.",
           .frText = "Les SPCC en substance sont des sociétés privées résidant au Canada contrôlées ultimement, de "
                     "droit ou de fait,\npar des particuliers résidant au Canada, mais qui ne sont pas des SPCC."});
  g.label({.at = {56, 2302}, .size = {500, 28},
           .text = "Did the corporation meet the definition of substantive CCPC under subsection 248(1) at\n"
                   "any time during the tax year?",
           .frText = "La société répondait-elle à la définition de SPCC en substance du paragraphe 248(1) à un\n"
                     "moment de l'année d'imposition?"});
  narrowLineBox(g, "290", {564, 2308});
  g.radio({.name = "T2Line290Yes", .group = "T2Line290", .at = {616, 2308}, .tabIndex = 297});
  g.radio({.name = "T2Line290No", .group = "T2Line290", .at = {686, 2308}, .script = &ID_T2Line290No_Script,
           .tabIndex = 299});
  yesNoLabels(g, 616, 686, 2308);
  g.label({.at = {56, 2340}, .size = {500, 16},
           .text = "What is the corporation's main revenue-generating  business activity?",
           .frText = "Quelle est la principale activité commerciale ?"});
  narrowLineBox(g, "299", {563, 2340});
  g.combo({.name = "Line299", .collection = "NAICS", .at = {616, 2340}, .size = {107, 17}, .font = Fonts::Font1(),
           .tabIndex = 303, .valueIndex = 0, .displayIndex = 0});
  g.label({.at = {56, 2366}, .size = {370, 60},
           .text = "Specify the principal product(s) mined, manufactured,\nsold, constructed, or services provided, "
                   "giving the\napproximate percentage of the total revenue that each\nproduct or service represents",
           .frText = "Précisez les principaux produits miniers, fabriqués,\nvendus ou construits, ou les services "
                     "fournis, et le\npourcentage approximatif du revenu total que\nreprésente chacun d'eux"});
  narrowLineBox(g, "284", {431, 2368});
  g.field({.name = "Product1", .at = {466, 2368}, .size = {196, 16}, .tabIndex = 306, .hAlign = 1, .vAlign = 2,
           .mesh = true, .format = Formats::TextFormatter1()});
  narrowLineBox(g, "285", {678, 2368});
  g.field({.name = "PPercent1", .at = {711, 2368}, .size = {53, 16}, .tabIndex = 308, .hAlign = 2, .vAlign = 3,
           .mesh = true, .format = Formats::PercentWithoutSignFormatter2()});
  narrowLineBox(g, "286", {431, 2390});
  g.field({.name = "Product2", .at = {466, 2390}, .size = {196, 16}, .tabIndex = 310, .hAlign = 1, .vAlign = 2,
           .mesh = true, .format = Formats::TextFormatter1()});
  narrowLineBox(g, "287", {678, 2390});
  g.field({.name = "PPercent2", .at = {711, 2390}, .size = {53, 16}, .tabIndex = 312, .hAlign = 2, .vAlign = 3,
           .mesh = true, .format = Formats::PercentWithoutSignFormatter2()});
  narrowLineBox(g, "288", {431, 2412});
  g.field({.name = "Product3", .at = {466, 2412}, .size = {196, 16}, .tabIndex = 314, .hAlign = 1, .vAlign = 2,
           .mesh = true, .format = Formats::TextFormatter1()});
  narrowLineBox(g, "289", {678, 2412});
  g.field({.name = "PPercent3", .at = {711, 2412}, .size = {53, 16}, .tabIndex = 316, .hAlign = 2, .vAlign = 3,
           .mesh = true, .format = Formats::PercentWithoutSignFormatter2()});
  g.label({.at = {56, 2446}, .size = {500, 16}, .text = "Did the corporation immigrate to Canada during the tax year?",
           .frText = "La société a-t-elle immigré au Canada au cours de l'année d'imposition?"});
  narrowLineBox(g, "291", {563, 2446});
  g.radio({.name = "Line291", .group = "T2_3_291", .at = {616, 2446}, .tabIndex = 319});
  g.radio({.name = "T2_3_42", .group = "T2_3_291", .at = {686, 2446}, .script = &ID_T2_3_42_Script, .tabIndex = 321});
  yesNoLabels(g, 616, 686, 2446);
  g.label({.at = {56, 2470}, .size = {500, 16}, .text = "Did the corporation emigrate from Canada during the tax year?",
           .frText = "La société a-t-elle émigré du Canada au cours de l'année d'imposition?"});
  narrowLineBox(g, "292", {563, 2470});
  g.radio({.name = "Line292", .group = "T2_3_292", .at = {616, 2470}, .tabIndex = 325});
  g.radio({.name = "T2_3_44", .group = "T2_3_292", .at = {686, 2470}, .script = &ID_T2_3_44_Script, .tabIndex = 327});
  yesNoLabels(g, 616, 686, 2470);
  g.label({.at = {56, 2494}, .size = {500, 16},
           .text = "Do you want to be considered as a quarterly instalment remitter if you are eligible?",
           .frText = "Voulez-vous être considéré comme remettant trimestriel d'acomptes provisionnels si vous êtes "
                     "admissible?"});
  narrowLineBox(g, "293", {563, 2494});
  g.radio({.name = "T2_3_45", .group = "T2_3_293", .at = {616, 2494}, .tabIndex = 331});
  g.radio({.name = "T2_3_46", .group = "T2_3_293", .at = {686, 2494}, .tabIndex = 333});
  yesNoLabels(g, 616, 686, 2494);
  g.label({.at = {56, 2527}, .size = {500, 28},
           .text = "If the corporation was eligible to remit instalments on a quarterly basis for part of the tax\n"
                   "year, provide the date the corporation ceased to be eligible",
           .frText = "Si la société pouvait verser ses acomptes provisionnels trimestriellement pendant une partie de\n"
                     "l'année, indiquez la date à laquelle elle a cessé d'y être admissible"});
  narrowLineBox(g, "294", {563, 2539});
  g.field({.name = "Line294", .at = {616, 2539}, .size = {107, 16}, .tabIndex = 337, .hAlign = 2, .vAlign = 3,
           .format = Formats::DateFormatter2()});
  g.label({.at = {56, 2568}, .size = {500, 28},
           .text = "If the corporation's major business activity is construction, did you have any\n"
                   "subcontractors during the tax year?",
           .frText = "Si l'activité principale de la société est la construction, avez-vous eu des\n"
                     "sous-traitants au cours de l'année d'imposition?"});
  narrowLineBox(g, "295", {563, 2574});
  g.radio({.name = "T2_3_49", .group = "T2_3_295", .at = {616, 2574}, .tabIndex = 340});
  g.radio({.name = "T2_3_50", .group = "T2_3_295", .at = {686, 2574}, .tabIndex = 342});
  yesNoLabels(g, 616, 686, 2574);

  // --- Certification.
  g.box({.at = {kSectionX, 2661}, .size = {kSectionWidth, 356}, .caption = "Certification", .frCaption = ""});
  g.label({.at = {56, 2686}, .size = {300, 16}, .font = Fonts::Font2(), .text = "Authorized signing officer",
           .frText = "Signataire autorisé"});
  g.hidden({.name = "T2_4TypeCorp", .at = {700, 2686}, .script = &ID_T2_4TypeCorp_Script,
            .format = Formats::DefaultFormatter1()});
  g.label({.at = {56, 2712}, .size = {300, 16}, .text = "Title", .frText = "Titre"});
  g.field({.name = "sanUser36", .at = {560, 2712}, .size = {100, 16}, .frSize = Size{196, 16}, .tabIndex = 348,
           .hAlign = 1, .vAlign = 2, .mesh = true, .format = Formats::TextFormatter1()});
  g.label({.at = {56, 2736}, .size = {300, 16}, .text = "First Name", .frText = "Prénom"});
  narrowLineBox(g, "951", {525, 2736});
  g.field({.name = "Line951", .at = {560, 2736}, .size = {209, 16}, .frSize = Size{196, 16}, .tabIndex = 351,
           .hAlign = 1, .vAlign = 2, .format = Formats::NameFormatter1()});
  g.label({.at = {56, 2760}, .size = {300, 16}, .text = "Middle Name", .frText = "Second prénom"});
  g.field({.name = "ID_MiddleName", .at = {560, 2760}, .size = {209, 16}, .tabIndex = 353, .hAlign = 1, .vAlign = 2,
           .format = Formats::NameFormatter1()});
  g.hidden({.name = "Certifier", .at = {700, 2686}, .script = &ID_Certifier_Script,
            .format = Formats::TextFormatter1()});
  g.label({.at = {56, 2784}, .size = {300, 16}, .text = "Last Name", .frText = "Nom de famille"});
  narrowLineBox(g, "950", {525, 2784});
  g.field({.name = "Line950", .at = {560, 2784}, .size = {209, 16}, .frSize = Size{196, 16}, .tabIndex = 357,
           .hAlign = 1, .vAlign = 2, .format = Formats::NameFormatter1()});
  g.label({.at = {56, 2808}, .size = {300, 16}, .text = "Position", .frText = "Poste"});
  narrowLineBox(g, "954", {525, 2808});
  g.field({.name = "Line954", .at = {560, 2808}, .size = {209, 16}, .frSize = Size{196, 16}, .tabIndex = 360,
           .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .format = Formats::NameFormatter1()});
  g.label({.at = {56, 2829}, .size = {300, 16}, .text = "Date of signing", .frText = "Date de la signature"});
  narrowLineBox(g, "955", {525, 2829});
  g.field({.name = "Line955", .at = {560, 2829}, .size = {100, 16}, .frSize = Size{93, 16},
           .script = &ID_Line955_Script, .tabIndex = 363, .dataEntry = true, .calculated = false,
           .zeroSuppress = false, .kerning = 10, .maxDate = "2100/01/01", .hAlign = 2, .vAlign = 3,
           .format = Formats::DateFormatter2()});
  g.label({.at = {56, 2854}, .size = {300, 16}, .text = "Telephone number", .frText = "Numéro de téléphone"});
  narrowLineBox(g, "956", {525, 2854});
  g.field({.name = "Line956", .at = {560, 2854}, .size = {100, 16}, .tabIndex = 366, .zeroSuppress = false,
           .hAlign = 2, .vAlign = 3, .format = Formats::IntTelephoneFormatter1()});
  g.label({.at = {56, 2880}, .size = {460, 16},
           .text = "Is the contact person the same as the authorized signing officer?",
           .frText = "La personne-ressource est-elle la même que le signataire autorisé?"});
  narrowLineBox(g, "957", {525, 2880});
  g.label({.at = {565, 2880}, .size = {34, 16}, .text = "1 Yes", .frText = "1 Oui"});
  g.radio({.name = "Line957", .group = "T2_8_957", .at = {600, 2880}, .script = &ID_Line957_Script, .tabIndex = 370,
           .dataEntry = true});
  g.label({.at = {622, 2880}, .size = {34, 16}, .text = "2 No", .frText = "2 Non"});
  g.radio({.name = "T2_8_48", .group = "T2_8_957", .at = {657, 2880}, .tabIndex = 372});
  g.label({.at = {56, 2906}, .size = {250, 28},
           .text = "Contact person if different from authorized\nsigning officer",
           .frText = "Personne-ressource si elle diffère du\nsignataire autorisé"});
  narrowLineBox(g, "958", {315, 2912});
  g.field({.name = "Line958", .at = {347, 2912}, .size = {423, 16}, .frSize = Size{485, 16}, .tabIndex = 375,
           .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  g.label({.at = {56, 2940}, .size = {250, 16}, .text = "Telephone number", .frText = "Numéro de téléphone"});
  narrowLineBox(g, "959", {315, 2940});
  g.field({.name = "Line959", .at = {347, 2940}, .size = {100, 16}, .tabIndex = 378, .zeroSuppress = false,
           .hAlign = 1, .vAlign = 2, .format = Formats::IntTelephoneFormatter2()});
  g.label({.at = {56, 2964}, .size = {250, 16}, .text = "Email address", .frText = "Adresse électronique"});
  g.field({.name = "ClientEmail", .at = {347, 2964}, .size = {150, 16}, .font = Fonts::Font2(),
           .script = &ID_ClientEmail_Script, .tabIndex = 380, .dataEntry = true, .calculated = false,
           .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .mesh = true, .format = Formats::EmailFormatter1()});
  g.label({.at = {56, 2990}, .size = {460, 16}, .text = "Language of correspondence",
           .frText = "Langue de correspondance - Language of correspondence"});
  narrowLineBox(g, "990", {525, 2990});
  g.label({.at = {562, 2990}, .size = {56, 16}, .text = "1 English", .frText = "1 Anglais"});
  // The first button answers the return's own language: in the French
  // layout it sits by "2 Français", and the second by "1 Anglais".
  g.radio({.name = "seeRadio1", .group = "T2_8_lang", .at = {620, 2990}, .frAt = At{726, 2990}, .size = {21, 16},
           .tabIndex = 384});
  g.label({.at = {660, 2990}, .size = {62, 16}, .text = "2 French", .frText = "2 Français"});
  g.radio({.name = "seeRadio2", .group = "T2_8_lang", .at = {726, 2990}, .frAt = At{620, 2990}, .size = {21, 16},
           .tabIndex = 386});

  // --- Review link, electronic signature and prior-year profile.
  g.label({.at = {56, 3036}, .size = {600, 19}, .font = Fonts::Font5(),
           .text = withDotLeader("Double click on arrow symbol to review T2 return", 12),
           .frText = withDotLeader("Double-cliquez sur la flèche pour revoir la déclaration T2", 8)});
  g.field({.name = "sanCalc44", .at = {660, 3036}, .size = {91, 19}, .font = Fonts::Font1(),
           .script = &ID_sanCalc44_Script, .tabIndex = 388, .zeroSuppress = false, .immutable = true, .hAlign = 2,
           .vAlign = 3, .jump = "T2_1.T2_1_6", .format = Formats::TextFormatter2()});
  g.label({.at = {56, 3068}, .size = {460, 16}, .text = "Did the taxpayer electronically sign for T183 Corp?",
           .frText = "Le contribuable a-t-il signé électroniquement le formulaire T183 Corp?"});
  narrowLineBox(g, "930", {525, 3068});
  g.label({.at = {566, 3068}, .size = {34, 16}, .text = "1 Yes", .frText = "1 Oui"});
  g.radio({.name = "ESignature_yes", .group = "ESignature", .at = {601, 3068}, .tabIndex = 392});
  g.label({.at = {623, 3068}, .size = {34, 16}, .text = "2 No", .frText = "2 Non"});
  g.radio({.name = "ESignature_no", .group = "ESignature", .at = {658, 3068}, .tabIndex = 394});
  g.hidden({.name = "WebT183Date", .at = {700, 3092}, .script = &ID_WebT183Date_Script,
            .format = Formats::DateFormatter1()});
  g.hidden({.name = "WebT183Time", .at = {735, 3092}, .script = &ID_WebT183Time_Script,
            .format = Formats::TextFormatter1()});
  g.hidden({.name = "PrintID", .at = {735, 3160}, .script = &ID_PrintID_Script, .format = Formats::DefaultFormatter1()});
  g.label({.at = {347, 3092}, .size = {200, 16}, .font = Fonts::Font8(), .text = "Date and time of signing",
           .frText = "Date et heure de la signature"});
  g.field({.name = "ESignatureDateAndTime", .at = {347, 3110}, .size = {150, 16}, .font = Fonts::Font1(),
           .script = &ID_ESignatureDateAndTime_Script, .tabIndex = 399, .dataEntry = true, .calculated = false,
           .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .format = Formats::DateTimeFormatter1()});
  narrowLineBox(g, "931", {51, 3124});
  g.field({.name = "ESignatureDate", .at = {90, 3124}, .size = {107, 16}, .script = &ID_ESignatureDate_Script,
           .tabIndex = 401, .zeroSuppress = false, .hAlign = 2, .vAlign = 3, .format = Formats::DateFormatter2()});
  narrowLineBox(g, "932", {209, 3124});
  g.field({.name = "ESignatureTime", .at = {248, 3124}, .size = {40, 16}, .font = Fonts::Font1(),
           .script = &ID_ESignatureTime_Script, .tabIndex = 403, .zeroSuppress = false, .hAlign = 1, .vAlign = 2,
           .format = Formats::TextFormatter14()});
  g.label({.at = {56, 3160}, .size = {140, 16}, .text = "Prior year's profile", .frText = "Prior year's profile"});
  g.field({.name = "WebLastYRProfile", .at = {200, 3160}, .size = {150, 16}, .font = Fonts::Font1(),
           .script = &ID_WebLastYRProfile_Script, .tabIndex = 405, .zeroSuppress = false, .hAlign = 1, .vAlign = 3,
           .format = Formats::TextFormatter1()});

  // Page functions that add schedules to the return.
  g.function({.name = "seePageFunctionField5", .at = {60, 3236}, .script = &ID_seePageFunctionField5_Script,
              .format = Formats::DefaultFormatter1()});
  g.function({.name = "seePageFunctionField47", .at = {100, 3236}, .script = &ID_seePageFunctionField47_Script,
              .format = Formats::DefaultFormatter1()});
  g.function({.name = "S89PGI", .at = {140, 3236}, .script = &ID_S89PGI_Script, .format = Formats::DefaultFormatter1()});
  g.function({.name = "seePageFunctionField52", .at = {180, 3236}, .script = &ID_seePageFunctionField52_Script,
              .format = Formats::DefaultFormatter1()});
  g.function({.name = "seePageFunctionField53", .at = {220, 3236}, .script = &ID_seePageFunctionField53_Script,
              .format = Formats::DefaultFormatter1()});
  g.function({.name = "seePageFunctionField48", .at = {260, 3236}, .script = &ID_seePageFunctionField48_Script,
              .format = Formats::DefaultFormatter1()});
  g.function({.name = "S6PGI", .at = {60, 3258}, .script = &ID_S6PGI_Script, .format = Formats::DefaultFormatter1()});

  g.registerDiagnostics(TaxDiagnosticsT22025::Diags_ID());

  // The rules under the date and day fields.
  g.line({.from = {240, 260}, .to = {321, 260}});
  g.line({.from = {388, 260}, .to = {469, 260}});
  g.line({.from = {680, 260}, .to = {761, 260}});
  g.line({.from = {600, 431}, .to = {690, 431}});
  g.line({.from = {452, 729}, .to = {559, 729}});
  g.line({.from = {452, 1020}, .to = {559, 1020}});
  g.line({.from = {452, 1399}, .to = {559, 1399}});
  g.line({.from = {617, 1748}, .to = {724, 1748}});
  g.line({.from = {617, 1804}, .to = {724, 1804}});
  g.line({.from = {617, 1933}, .to = {724, 1933}});
  g.line({.from = {616, 2555}, .to = {723, 2555}});
  g.line({.from = {560, 2845}, .to = {660, 2845}, .frFrom = At{560, 2845}, .frTo = At{653, 2845}});
  g.line({.from = {90, 3140}, .to = {197, 3140}});
  return g.page();
}

}  // namespace sabrenix
