// Page builder of T2 page 1 "T2_1": the agency's heading, the identification
// block of lines 001 to 085 in two columns, and the page footer.
#include "t2/T2_1T22025.h"

#include <optional>
#include <string_view>

#include "diagnostics/TaxDiagnosticsT22025.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

// A calculated field of this page. Its usual values differ from the
// builder's: Font11, left-aligned, zeros shown, a text formatter.
struct CalcField {
  std::string_view name;
  At at;
  std::optional<At> frAt;
  Size size;
  const morvane::Font* font = nullptr;  // Font11
  morvane::ScriptFn script = nullptr;
  std::optional<std::string_view> copyOf;  // "Page.Field"
  int tabIndex = 0;
  int kerning = 0;
  bool zeroSuppress = false;
  int hAlign = 1;
  std::optional<std::string_view> jump;
  const morvane::Formatter* format = nullptr;  // TextFormatter1
};

void calcField(PageBuilder& g, const CalcField& f) {
  g.field({.name = f.name, .at = f.at, .frAt = f.frAt, .size = f.size,
           .font = f.font ? f.font : Fonts::Font11(), .script = f.script, .copyOf = f.copyOf, .tabIndex = f.tabIndex,
           .zeroSuppress = f.zeroSuppress, .kerning = f.kerning, .hAlign = f.hAlign, .vAlign = 3, .jump = f.jump,
           .format = f.format ? f.format : Formats::TextFormatter1()});
}

// A check box showing one answer of the identification form, a copy of that
// answer: the form alone decides which box of a pair is ticked.
struct AnswerBox {
  std::string_view name;
  At at;
  Size size = {16, 16};
  std::string_view copyOf;  // "ID.Field"
  int tabIndex = 0;
  std::optional<std::string_view> jump;
};

void answerBox(PageBuilder& g, const AnswerBox& b) {
  g.check({.name = b.name, .at = b.at, .size = b.size, .font = Fonts::Font3(), .copyOf = b.copyOf,
           .tabIndex = b.tabIndex, .immutable = true, .jump = b.jump});
}

// An inverted line-number box ("011").
void lineNumber(PageBuilder& g, std::string_view number, At at, const morvane::Font* font = Fonts::Font40()) {
  g.label({.at = at, .size = {24, 14}, .font = font, .inverted = true, .text = number, .frText = number, .hAlign = 2});
}

// The "1 Yes" and "2 No" captions beside the two boxes of a question.
void yesNoCaptions(PageBuilder& g, int yesBoxX, int noBoxX, int y) {
  g.label({.at = {yesBoxX + 17, y}, .size = {28, 16}, .font = Fonts::Font7(), .text = "1 Yes", .frText = "1 Oui"});
  g.label({.at = {noBoxX + 17, y}, .size = {26, 16}, .font = Fonts::Font7(), .text = "2 No", .frText = "2 Non"});
}

// The character cells a comb field prints into: a base line and a tick at
// each cell boundary.
void combCells(PageBuilder& g, At at, int cells, int cellWidth) {
  const int base = at.y + 16;
  g.line({.from = {at.x, base}, .to = {at.x + cells * cellWidth, base}});
  for (int cell = 0; cell <= cells; ++cell) {
    const int x = at.x + cell * cellWidth;
    g.line({.from = {x, base - 6}, .to = {x, base}});
  }
}

// The date pattern under a date comb.
void datePattern(PageBuilder& g, At at, const morvane::Font* font) {
  g.label({.at = at, .size = {96, 12}, .font = font, .text = "YYYY  MM  DD", .frText = "AAAA  MM  JJ", .hAlign = 2});
}

// The sub-captions above a row of two address fields.
void addressCaptions(PageBuilder& g, int y, std::string_view left, std::string_view frLeft, std::string_view right,
                     std::string_view frRight) {
  g.label({.at = {60, y}, .size = {150, 10}, .font = Fonts::Font12(), .text = left, .frText = frLeft});
  g.label({.at = {246, y}, .size = {150, 10}, .font = Fonts::Font12(), .text = right, .frText = frRight});
}

}  // namespace

morvane::Page* T2_1T22025::T2_1_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1054, .PrnDepth = 1056,
                      .PrintSelector = "PrintT200", .Name = "T2_1", .PdfIndex = 0, .frPdfIndex = 0,
                      .Title = "T2 Income tax return", .FTitle = "T2 identification",
                      .Tooltip = "T2 Income tax return", .FTooltip = "T2 identification", .HelpID = "87000014"});

  // Heading.
  g.label({.at = {30, 12}, .size = {110, 26}, .font = Fonts::Font53(), .text = "Canada Revenue\nAgency ",
           .frText = "Canada Revenue\nAgency "});
  g.label({.at = {140, 12}, .size = {110, 26}, .font = Fonts::Font53(), .text = "Agence du revenu du\nCanada ",
           .frText = "Agence du revenu du\nCanada "});
  g.label({.at = {730, 12}, .size = {40, 16}, .font = Fonts::Font54(), .inverted = true, .text = "200",
           .frText = "200", .hAlign = 2});
  g.label({.at = {730, 30}, .size = {60, 12}, .font = Fonts::Font55(), .text = "Code 2403", .frText = "Code 2403"});
  g.label({.at = {200, 44}, .size = {416, 18}, .font = Fonts::Font4(),
           .text = "T2 Corporation Income Tax Return (2024 and later tax years)",
           .frText = "Déclaration de revenus des sociétés T2 (années d'imposition 2024 et suivantes)", .hAlign = 2});
  g.label({.at = {630, 66}, .size = {160, 14}, .font = Fonts::Font18(), .text = "Protected B when completed",
           .frText = "Protégé B une fois rempli", .hAlign = 3});
  g.label({.at = {30, 70}, .size = {580, 110}, .font = Fonts::Font7(),
           .text = "This form serves as a federal, provincial, and territorial corporation income  tax return, "
                   "unless the corporation is located in Quebec, or Alberta. If the corporation is located in one "
                   "of these provinces, you have to file a separate provincial corporation return. Parts, "
                   "sections, subsections, and paragraphs mentioned on this return refer to the Income Tax Act. "
                   "This return may contain changes that had not yet become law at the time of publication. Some "
                   "corporations may be able to file the shorter T2SHORT return. Send one completed copy of this "
                   "return, including schedules and the General Index of Financial Information (GIFI), to your tax "
                   "centre or tax services office. You have to file the return within six months after the end of "
                   "the corporation's tax year. For more information see canada.ca/taxes or Guide T4012, T2 "
                   "Corporation - Income Tax Guide.",
           .frText = "Ce formulaire sert de déclaration de revenus fédérale, provinciale et territoriale des "
                     "sociétés, sauf si la société est située au Québec ou en Alberta. Si la société est située "
                     "dans l'une de ces provinces, vous devez produire une déclaration provinciale distincte. Les "
                     "parties, articles, paragraphes et alinéas mentionnés dans cette déclaration font référence à "
                     "la Loi de l'impôt sur le revenu. Cette déclaration peut contenir des modifications qui "
                     "n'étaient pas encore en vigueur au moment de la publication. Certaines sociétés peuvent "
                     "produire la déclaration abrégée T2 IMPÔT ABRÉGÉ. Envoyez un exemplaire rempli de cette "
                     "déclaration, avec les annexes et la Classification générale des données financières (IGRF), "
                     "à votre centre fiscal ou bureau des services fiscaux. Vous devez produire la déclaration dans "
                     "les six mois suivant la fin de l'année d'imposition de la société. Pour en savoir plus, allez "
                     "à canada.ca/impots ou consultez le guide T4012, Guide T2 de la société.",
           .vAlign = 1});
  g.box({.at = {620, 120}, .size = {170, 60}, .caption = "", .frCaption = "", .rectType = 1});
  lineNumber(g, "055", {628, 128});
  g.label({.at = {656, 128}, .size = {130, 14}, .font = Fonts::Font7(), .text = "Do not use this area",
           .frText = "N'inscrivez rien ici"});
  g.line({.from = {628, 170}, .to = {782, 170}});

  // Identification section: left column (BN, name, addresses, type of
  // corporation) and right column (tax year, questions 063 to 085).
  g.box({.at = {20, 190}, .size = {776, 740}, .caption = "Identification", .frCaption = "Identification"});
  g.line({.from = {408, 210}, .to = {408, 925}});

  g.hidden({.name = "T2_1_Email", .at = {776, 200}, .size = {31, 16}, .script = &T2_1_T2_1_Email_Script,
            .format = Formats::TextFormatter1()});
  g.hidden({.name = "T2_1_EmailCond", .at = {776, 216}, .size = {31, 16}, .script = &T2_1_T2_1_EmailCond_Script,
            .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S511Line450", .at = {786, 232}, .script = &T2_1_S511Line450_Script,
            .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S511Line550", .at = {786, 248}, .script = &T2_1_S511Line550_Script,
            .format = Formats::NumericFormatter2()});
  g.hidden({.name = "T2_1_1", .at = {786, 264}, .script = &T2_1_T2_1_1_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "FirstFiling", .at = {786, 280}, .script = &T2_1_FirstFiling_Script,
            .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "Line085", .at = {786, 296}, .script = &T2_1_Line085_Script,
            .format = Formats::NumericFormatter2()});
  g.function({.name = "T2_1_67", .at = {786, 312}, .script = &T2_1_T2_1_67_Script});
  g.hidden({.name = "TaxExempt", .at = {786, 328}, .script = &T2_1_TaxExempt_Script,
            .format = Formats::NumericFormatter2()});
  g.function({.name = "ashPageFunctionField1", .at = {786, 344}, .script = &T2_1_ashPageFunctionField1_Script});
  g.hidden({.name = "PrintT2", .at = {786, 360}, .script = &T2_1_PrintT2_Script,
            .format = Formats::NumericFormatter2()});
  g.function({.name = "IncludeS427", .at = {786, 376}, .script = &T2_1_IncludeS427_Script});

  // Line 001, Business Number: three comb groups with a filled cell between.
  g.label({.at = {28, 212}, .size = {200, 14}, .font = Fonts::Font18(), .text = "Business Number (BN)",
           .frText = "Numéro d'entreprise (NE)"});
  lineNumber(g, "001", {28, 232}, Fonts::Font43());
  calcField(g, {.name = "seeCalc452", .at = {60, 230}, .size = {90, 16}, .font = Fonts::Font1(),
                .script = &T2_1_seeCalc452_Script, .tabIndex = 27, .kerning = 5});
  combCells(g, {60, 230}, 5, 18);
  g.filledBox({.at = {152, 238}, .size = {6, 4}});
  calcField(g, {.name = "seeCalc516", .at = {160, 230}, .size = {72, 16}, .font = Fonts::Font1(),
                .script = &T2_1_seeCalc516_Script, .tabIndex = 28, .kerning = 4});
  combCells(g, {160, 230}, 4, 18);
  g.filledBox({.at = {234, 238}, .size = {6, 4}});
  calcField(g, {.name = "RCTSub", .at = {242, 230}, .size = {108, 16}, .font = Fonts::Font1(),
                .script = &T2_1_RCTSub_Script, .tabIndex = 29, .kerning = 6});
  combCells(g, {242, 230}, 6, 18);
  g.hidden({.name = "Federal", .at = {786, 392}, .script = &T2_1_Federal_Script,
            .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S101_1Error", .at = {786, 408}, .script = &T2_1_S101_1Error_Script,
            .format = Formats::DefaultFormatter1()});

  // Line 002, name.
  g.label({.at = {28, 254}, .size = {200, 14}, .font = Fonts::Font18(), .text = "Corporation's name",
           .frText = "Raison sociale"});
  lineNumber(g, "002", {28, 272});
  calcField(g, {.name = "seeCalc453", .at = {60, 270}, .size = {340, 16}, .font = Fonts::Font7(),
                .script = &T2_1_seeCalc453_Script, .tabIndex = 37});
  g.hidden({.name = "mandatoryCIF", .at = {776, 424}, .size = {39, 16}, .script = &T2_1_mandatoryCIF_Script,
            .format = Formats::DefaultFormatter1()});
  calcField(g, {.name = "seeCalc457", .at = {60, 288}, .size = {340, 16}, .font = Fonts::Font7(),
                .script = &T2_1_seeCalc457_Script, .tabIndex = 42});

  // Lines 060 and 061, tax year.
  g.label({.at = {416, 212}, .size = {370, 14}, .font = Fonts::Font18(),
           .text = "To which tax year does this return apply?",
           .frText = "À quelle année d'imposition cette déclaration s'applique-t-elle?"});
  g.label({.at = {448, 230}, .size = {150, 12}, .font = Fonts::Font12(), .text = "Tax year start",
           .frText = "Début de l'année"});
  lineNumber(g, "060", {416, 246});
  calcField(g, {.name = "T2_1_6", .at = {448, 244}, .size = {96, 16}, .script = &T2_1_T2_1_6_Script,
                .tabIndex = 44, .kerning = 8, .zeroSuppress = true});
  combCells(g, {448, 244}, 8, 12);
  datePattern(g, {448, 262}, Fonts::Font20());
  g.label({.at = {632, 230}, .size = {150, 12}, .font = Fonts::Font12(), .text = "Tax year-end",
           .frText = "Fin de l'année"});
  lineNumber(g, "061", {600, 246});
  calcField(g, {.name = "TaxYear", .at = {632, 244}, .size = {96, 16}, .script = &T2_1_TaxYear_Script,
                .tabIndex = 47, .kerning = 8, .zeroSuppress = true});
  combCells(g, {632, 244}, 8, 12);
  datePattern(g, {632, 262}, Fonts::Font20());
  g.function({.name = "T2_1_77", .at = {786, 440}, .script = &T2_1_T2_1_77_Script});
  g.hidden({.name = "T2_1_78", .at = {786, 456}, .script = &T2_1_T2_1_78_Script,
            .format = Formats::DefaultFormatter1()});

  // Head office address, line 010.
  g.label({.at = {28, 312}, .size = {200, 14}, .font = Fonts::Font18(), .text = "Address of head office",
           .frText = "Adresse du siège social"});
  g.label({.at = {28, 328}, .size = {258, 28}, .font = Fonts::Font7(),
           .text = "Has this address changed since the last time the CRA was notified? (If yes, complete lines "
                   "011 to 018.)",
           .frText = "Cette adresse a-t-elle changé depuis la dernière fois que l'ARC en a été avisée? (Si oui, "
                     "remplissez les lignes 011 à 018.)"});
  lineNumber(g, "010", {290, 334});
  answerBox(g, {.name = "sanCheck6", .at = {316, 334}, .copyOf = "ID.AddressChanged", .tabIndex = 61,
                .jump = "ID.AddressChanged"});
  answerBox(g, {.name = "sanCheck7", .at = {362, 334}, .copyOf = "ID.T2_1_9", .tabIndex = 63,
                .jump = "ID.T2_1_9"});
  yesNoCaptions(g, 316, 362, 334);

  // Line 063, acquisition of control.
  g.label({.at = {416, 282}, .size = {254, 52}, .font = Fonts::Font18(),
           .text = "Has there been an acquisition of control resulting in the application of subsection 249(4) "
                   "since the tax year start on line 060?",
           .frText = "Y a-t-il eu une acquisition de contrôle à laquelle le paragraphe 249(4) s'applique depuis "
                     "le début de l'année d'imposition indiqué à la ligne 060?"});
  lineNumber(g, "063", {672, 300});
  answerBox(g, {.name = "sanRadio2", .at = {700, 300}, .copyOf = "ID.ControlChanged", .tabIndex = 67,
                .jump = "ID.ControlChanged"});
  answerBox(g, {.name = "sanRadio1", .at = {748, 300}, .copyOf = "ID.T2_1_11", .tabIndex = 69,
                .jump = "ID.T2_1_11"});
  yesNoCaptions(g, 700, 748, 300);
  g.hidden({.name = "AmalgamationDateError", .at = {786, 472}, .script = &T2_1_AmalgamationDateError_Script,
            .format = Formats::DefaultFormatter1()});

  lineNumber(g, "011", {28, 362});
  calcField(g, {.name = "T2Line011", .at = {60, 360}, .size = {340, 16}, .copyOf = "ID.IDLine011",
                .tabIndex = 72});
  g.hidden({.name = "T2_1_83", .at = {786, 488}, .script = &T2_1_T2_1_83_Script,
            .format = Formats::DefaultFormatter1()});

  // Line 065, date control was acquired.
  g.label({.at = {416, 336}, .size = {140, 26}, .font = Fonts::Font18(), .text = "If yes, date control was acquired",
           .frText = "Si oui, date de l'acquisition du contrôle"});
  lineNumber(g, "065", {560, 342});
  calcField(g, {.name = "sanCalc50", .at = {588, 340}, .size = {96, 16}, .font = Fonts::Font1(),
                .script = &T2_1_sanCalc50_Script, .tabIndex = 76, .kerning = 8, .hAlign = 2,
                .jump = "ID.ControlChangeDateAndTime", .format = Formats::TextFormatter2()});
  combCells(g, {588, 340}, 8, 12);
  datePattern(g, {588, 358}, Fonts::Font20());
  g.hidden({.name = "DividendrefundDiag", .at = {786, 504}, .script = &T2_1_DividendrefundDiag_Script,
            .format = Formats::NumericFormatter2()});
  g.hidden({.name = "T2_1_84", .at = {786, 520}, .script = &T2_1_T2_1_84_Script,
            .format = Formats::DefaultFormatter1()});

  lineNumber(g, "012", {28, 380});
  calcField(g, {.name = "T2Line012", .at = {60, 378}, .size = {340, 16}, .copyOf = "ID.IDLine012",
                .tabIndex = 81});
  g.hidden({.name = "S101Diag", .at = {786, 536}, .script = &T2_1_S101Diag_Script,
            .format = Formats::NumericFormatter2()});
  g.function({.name = "T2_1_87", .at = {786, 552}, .script = &T2_1_T2_1_87_Script});

  // Line 066, deemed tax year-end.
  g.label({.at = {416, 374}, .size = {254, 28}, .font = Fonts::Font18(),
           .text = "Is the date on line 061 a deemed tax year-end in according to subsection 249(3.1)?",
           .frText = "La date indiquée à la ligne 061 est-elle une fin d'année d'imposition réputée selon le "
                     "paragraphe 249(3.1)?"});
  lineNumber(g, "066", {672, 380});
  answerBox(g, {.name = "sanRadio5", .at = {748, 380}, .copyOf = "ID.T2_1_17", .tabIndex = 92,
                .jump = "ID.T2_1_17"});
  g.hidden({.name = "ONHarmonized", .at = {786, 568}, .script = &T2_1_ONHarmonized_Script,
            .format = Formats::NumericFormatter2()});

  // Lines 015 to 018.
  addressCaptions(g, 398, "City", "Ville", "Prov., terr. or state", "Prov., terr. ou État");
  lineNumber(g, "015", {28, 410});
  calcField(g, {.name = "T2Line015", .at = {60, 408}, .size = {150, 16}, .copyOf = "ID.IDLine015",
                .tabIndex = 96});
  lineNumber(g, "016", {218, 410});
  calcField(g, {.name = "HOProvince", .at = {246, 408}, .size = {60, 16}, .copyOf = "ID.IDLine016",
                .tabIndex = 98});
  answerBox(g, {.name = "sanRadio6", .at = {700, 380}, .copyOf = "ID.Line066", .tabIndex = 101,
                .jump = "ID.Line066"});
  yesNoCaptions(g, 700, 748, 380);
  addressCaptions(g, 428, "Country (other than Canada)", "Pays (autre que le Canada)", "Postal/ZIP code",
                  "Code postal/ZIP");
  lineNumber(g, "017", {28, 440});
  calcField(g, {.name = "HOCountry", .at = {60, 438}, .size = {150, 16}, .copyOf = "ID.IDLine017",
                .tabIndex = 110});
  lineNumber(g, "018", {218, 440});
  calcField(g, {.name = "HOPCode", .at = {246, 438}, .size = {90, 16}, .copyOf = "ID.IDLine018",
                .tabIndex = 112});

  // Line 067, professional corporation member of a partnership.
  g.label({.at = {416, 410}, .size = {254, 28}, .font = Fonts::Font18(),
           .text = "Is the corporation a professional  corporation that is a member  of a partnership?",
           .frText = "La société est-elle une société professionnelle qui est membre d'une société de personnes?"});
  lineNumber(g, "067", {672, 416});
  answerBox(g, {.name = "sanRadio8", .at = {700, 416}, .copyOf = "ID.Line067", .tabIndex = 119,
                .jump = "ID.Line067"});
  answerBox(g, {.name = "sanRadio7", .at = {748, 416}, .copyOf = "ID.T2_1_19", .tabIndex = 121,
                .jump = "ID.T2_1_19"});
  yesNoCaptions(g, 700, 748, 416);
  g.hidden({.name = "dateofIncorporationDiag", .at = {786, 584}, .script = &T2_1_dateofIncorporationDiag_Script,
            .format = Formats::NumericFormatter2()});
  g.function({.name = "T2_1_92", .at = {786, 600}, .script = &T2_1_T2_1_92_Script});

  // Mailing address, line 020.
  g.label({.at = {28, 462}, .size = {120, 14}, .font = Fonts::Font18(), .text = "Mailing address",
           .frText = "Adresse postale"});
  g.label({.at = {150, 462}, .size = {250, 14}, .font = Fonts::Font7(),
           .text = "(if different from head office address)",
           .frText = "(si elle diffère de l'adresse du siège social)"});
  g.label({.at = {28, 478}, .size = {258, 28}, .font = Fonts::Font7(),
           .text = "Has this address changed since the last time the CRA was notified? (If yes, complete lines 021 to 028)",
           .frText = "Cette adresse a-t-elle changé depuis la dernière fois que l'ARC en a été avisée? (Si oui, "
                     "remplissez les lignes 021 à 028)"});
  lineNumber(g, "020", {290, 484}, Fonts::Font18());
  answerBox(g, {.name = "sanRadio30", .at = {316, 484}, .copyOf = "ID.Line020", .tabIndex = 129});
  answerBox(g, {.name = "sanRadio29", .at = {362, 484}, .copyOf = "ID.T2_1_21", .tabIndex = 131});
  yesNoCaptions(g, 316, 362, 484);
  g.function({.name = "T2_1_91", .at = {786, 616}, .script = &T2_1_T2_1_91_Script});

  // Lines 070 and 071, first year of filing.
  g.label({.at = {416, 448}, .size = {254, 14}, .font = Fonts::Font18(),
           .text = "Is this the first year of filing after:",
           .frText = "S'agit-il de la première année de production après :"});
  g.label({.at = {430, 466}, .size = {236, 14}, .font = Fonts::Font7(), .text = withDotLeader("Incorporation?", 20),
           .frText = withDotLeader("Constitution en société?", 15)});
  lineNumber(g, "070", {672, 466});
  answerBox(g, {.name = "sanRadio10", .at = {700, 466}, .copyOf = "ID.Line070", .tabIndex = 139,
                .jump = "ID.Line070"});
  answerBox(g, {.name = "sanRadio9", .at = {748, 466}, .copyOf = "ID.T2_1_23", .tabIndex = 141,
                .jump = "ID.T2_1_23"});
  yesNoCaptions(g, 700, 748, 466);
  g.hidden({.name = "S8LimitPartners", .at = {776, 632}, .size = {39, 16}, .script = &T2_1_S8LimitPartners_Script,
            .format = Formats::PercentFormatter6()});

  // Lines 021 to 023.
  lineNumber(g, "021", {28, 512});
  g.label({.at = {56, 512}, .size = {26, 14}, .font = Fonts::Font7(), .text = "c/o", .frText = "a/s"});
  calcField(g, {.name = "T2Line021", .at = {86, 510}, .size = {314, 15}, .copyOf = "ID.Mail1",
                .tabIndex = 145});
  g.label({.at = {430, 486}, .size = {236, 14}, .font = Fonts::Font7(), .text = withDotLeader("Amalgamation?", 21),
           .frText = withDotLeader("Fusion?", 24)});
  lineNumber(g, "071", {672, 486});
  answerBox(g, {.name = "sanRadio12", .at = {700, 486}, .copyOf = "ID.Line071", .tabIndex = 149,
                .jump = "ID.Line071"});
  answerBox(g, {.name = "sanRadio11", .at = {748, 486}, .copyOf = "ID.T2_1_26", .tabIndex = 151,
                .jump = "ID.T2_1_26"});
  yesNoCaptions(g, 700, 748, 486);
  g.function({.name = "PIDonotsubmit", .at = {786, 648}, .script = &T2_1_PIDonotsubmit_Script});
  lineNumber(g, "022", {28, 530});
  calcField(g, {.name = "T2Line022", .at = {60, 528}, .size = {340, 16}, .script = &T2_1_T2Line022_Script,
                .tabIndex = 154, .jump = "ID.Mail2"});
  g.hidden({.name = "S8LimitPercent", .at = {776, 664}, .size = {39, 16}, .script = &T2_1_S8LimitPercent_Script,
            .format = Formats::DefaultFormatter1()});
  lineNumber(g, "023", {28, 548});
  calcField(g, {.name = "T2Line023", .at = {60, 546}, .size = {340, 16}, .script = &T2_1_T2Line023_Script,
                .tabIndex = 160, .jump = "ID.Line023"});
  g.hidden({.name = "EPOPReport", .at = {786, 680}, .script = &T2_1_EPOPReport_Script,
            .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "mandatoryFilingandNameChanged", .at = {786, 696},
            .script = &T2_1_mandatoryFilingandNameChanged_Script, .format = Formats::DefaultFormatter1()});

  // Lines 025 and 026.
  addressCaptions(g, 566, "City", "Ville", "Prov., terr. or state", "Prov., terr. ou État");
  lineNumber(g, "025", {28, 578});
  calcField(g, {.name = "T2Line025", .at = {60, 576}, .size = {150, 16}, .script = &T2_1_T2Line025_Script,
                .tabIndex = 171, .jump = "ID.Mail3"});
  lineNumber(g, "026", {218, 578});
  calcField(g, {.name = "T2Line026", .at = {246, 576}, .size = {60, 16}, .script = &T2_1_T2Line026_Script,
                .tabIndex = 173, .jump = "ID.Mail4"});
  g.label({.at = {430, 504}, .size = {360, 14}, .font = Fonts::Font7(),
           .text = "If yes, complete lines 030 to 038 and attach schedule 24",
           .frText = "Si oui, remplissez les lignes 030 à 038 et joignez l'annexe 24"});

  // Line 072, wind-up of a subsidiary.
  g.label({.at = {416, 522}, .size = {254, 28}, .font = Fonts::Font18(),
           .text = "Has there been a wind-up of a subsidiary under section 88 during the current tax year?",
           .frText = "Y a-t-il eu liquidation d'une filiale selon l'article 88 au cours de l'année d'imposition "
                     "courante?"});
  lineNumber(g, "072", {672, 528});
  answerBox(g, {.name = "sanRadio15", .at = {700, 528}, .copyOf = "ID.Line072", .tabIndex = 176,
                .jump = "ID.Line072"});
  answerBox(g, {.name = "sanRadio16", .at = {748, 528}, .copyOf = "ID.T2_1_33", .tabIndex = 178,
                .jump = "ID.T2_1_33"});
  yesNoCaptions(g, 700, 748, 528);
  g.label({.at = {416, 552}, .size = {370, 14}, .font = Fonts::Font7(),
           .text = "If yes, complete and attach Schedule 24",
           .frText = "Si oui, remplissez et joignez l'annexe 24"});
  g.hidden({.name = "mandatoryFilingandAddChanged", .at = {786, 712},
            .script = &T2_1_mandatoryFilingandAddChanged_Script, .format = Formats::DefaultFormatter1()});

  // Lines 027 and 028.
  addressCaptions(g, 596, "Country (other than Canada)", "Pays (autre que le Canada)", "Postal/ZIP code",
                  "Code postal/ZIP");
  lineNumber(g, "027", {28, 608});
  calcField(g, {.name = "T2Line027", .at = {60, 606}, .size = {150, 16}, .script = &T2_1_T2Line027_Script,
                .tabIndex = 186, .jump = "ID.MailCountry"});
  lineNumber(g, "028", {218, 608});
  calcField(g, {.name = "T2Line028", .at = {246, 606}, .size = {90, 16}, .script = &T2_1_T2Line028_Script,
                .tabIndex = 188, .jump = "ID.Line028"});

  // Lines 076 and 078, final year and final return.
  g.label({.at = {416, 572}, .size = {254, 28}, .font = Fonts::Font18(),
           .text = "Is this the final tax year prior to  amalgamation?",
           .frText = "S'agit-il de la dernière année d'imposition avant la fusion?"});
  lineNumber(g, "076", {672, 578});
  answerBox(g, {.name = "sanRadio13", .at = {700, 578}, .copyOf = "ID.FinalYear", .tabIndex = 191,
                .jump = "ID.FinalYear"});
  answerBox(g, {.name = "sanRadio14", .at = {748, 578}, .copyOf = "ID.T2_1_37", .tabIndex = 197,
                .jump = "ID.T2_1_37"});
  yesNoCaptions(g, 700, 748, 578);
  g.hidden({.name = "AddressChange_Diag", .at = {786, 728}, .script = &T2_1_AddressChange_Diag_Script,
            .format = Formats::DefaultFormatter1()});
  g.label({.at = {416, 608}, .size = {254, 28}, .font = Fonts::Font18(),
           .text = "Is this the final return up to  dissolution?",
           .frText = "S'agit-il de la dernière déclaration avant la dissolution?"});
  lineNumber(g, "078", {672, 614});
  answerBox(g, {.name = "sanRadio18", .at = {700, 614}, .copyOf = "ID.FinalReturn", .tabIndex = 207,
                .jump = "ID.FinalReturn"});
  answerBox(g, {.name = "sanRadio17", .at = {748, 614}, .copyOf = "ID.T2_1_41", .tabIndex = 209,
                .jump = "ID.T2_1_41"});
  yesNoCaptions(g, 700, 748, 614);

  // Location of books and records, line 030.
  g.label({.at = {28, 632}, .size = {372, 14}, .font = Fonts::Font18(), .text = "Location of books and records",
           .frText = "Emplacement des livres et registres"});
  g.label({.at = {28, 646}, .size = {372, 12}, .font = Fonts::Font7(),
           .text = "(if different from head office address)",
           .frText = "(si elle diffère de l'adresse du siège social)"});
  g.label({.at = {28, 660}, .size = {258, 28}, .font = Fonts::Font7(),
           .text = "Has this address changed since the last time the CRA was notified? (If yes, complete lines 031 to 038)",
           .frText = "Cette adresse a-t-elle changé depuis la dernière fois que l'ARC en a été avisée? (Si oui, "
                     "remplissez les lignes 031 à 038)"});
  lineNumber(g, "030", {290, 666});
  answerBox(g, {.name = "sanRadio32", .at = {316, 666}, .copyOf = "ID.Line030", .tabIndex = 212,
                .jump = "ID.Line030"});
  answerBox(g, {.name = "sanRadio31", .at = {362, 666}, .copyOf = "ID.T2_1_39", .tabIndex = 214,
                .jump = "ID.T2_1_39"});
  yesNoCaptions(g, 316, 362, 666);
  g.hidden({.name = "T2_1_80", .at = {786, 744}, .script = &T2_1_T2_1_80_Script,
            .format = Formats::DefaultFormatter1()});

  // Line 079, functional currency.
  g.label({.at = {416, 644}, .size = {254, 28}, .font = Fonts::Font18(),
           .text = "If an election was made under section 261, state functional currency used",
           .frText = "Si un choix a été fait selon l'article 261, indiquez la monnaie fonctionnelle utilisée"});
  lineNumber(g, "079", {672, 650});
  g.field({.name = "Line079", .at = {700, 648}, .size = {90, 16}, .font = Fonts::Font3(),
           .script = &T2_1_Line079_Script, .tabIndex = 220, .dataEntry = true, .calculated = false,
           .zeroSuppress = true, .immutable = true, .hAlign = 1, .vAlign = 2, .jump = "ID.L079",
           .format = Formats::NumericTextFormatter2()});

  // Lines 031 to 038.
  lineNumber(g, "031", {28, 694});
  calcField(g, {.name = "T2Line031", .at = {60, 692}, .size = {340, 16}, .script = &T2_1_T2Line031_Script,
                .tabIndex = 222, .jump = "ID.Books1"});
  lineNumber(g, "032", {28, 712});
  calcField(g, {.name = "T2Line032", .at = {60, 710}, .size = {340, 16}, .script = &T2_1_T2Line032_Script,
                .tabIndex = 227, .jump = "ID.Books1a"});

  // Line 080, residence.
  g.label({.at = {416, 680}, .size = {254, 14}, .font = Fonts::Font18(),
           .text = "Is the corporation a resident of Canada?",
           .frText = "La société réside-t-elle au Canada?"});
  lineNumber(g, "080", {672, 680});
  answerBox(g, {.name = "sanRadio20", .at = {700, 680}, .copyOf = "ID.Canadian", .tabIndex = 231,
                .jump = "ID.Canadian"});
  answerBox(g, {.name = "sanRadio19", .at = {748, 680}, .copyOf = "ID.Nonresident", .tabIndex = 233,
                .jump = "ID.Nonresident"});
  yesNoCaptions(g, 700, 748, 680);

  addressCaptions(g, 730, "City", "Ville", "Prov., terr. or state", "Prov., terr. ou État");
  lineNumber(g, "035", {28, 742});
  calcField(g, {.name = "T2Line035", .at = {60, 740}, .size = {150, 16}, .script = &T2_1_T2Line035_Script,
                .tabIndex = 240, .jump = "ID.Line035"});
  lineNumber(g, "036", {218, 742});
  calcField(g, {.name = "T2Line036", .at = {246, 740}, .size = {60, 16}, .script = &T2_1_T2Line036_Script,
                .tabIndex = 242, .jump = "ID.Line036"});

  // Line 081, country of residence.
  g.label({.at = {416, 698}, .size = {370, 24}, .font = Fonts::Font7(),
           .text = "If no, give the country of residence on line 081 and complete and attach Schedule 97",
           .frText = "Si non, indiquez le pays de résidence à la ligne 081 et remplissez et joignez l'annexe 97"});
  lineNumber(g, "081", {416, 726});
  calcField(g, {.name = "sanCalc77", .at = {448, 724}, .size = {200, 16}, .font = Fonts::Font3(),
                .copyOf = "ID.RCountry", .tabIndex = 248, .hAlign = 2, .format = Formats::TextFormatter2()});

  addressCaptions(g, 760, "Country (other than Canada)", "Pays (autre que le Canada)", "Postal/ZIP code",
                  "Code postal/ZIP");
  lineNumber(g, "037", {28, 772});
  calcField(g, {.name = "T2Line037", .at = {60, 770}, .size = {150, 16}, .script = &T2_1_T2Line037_Script,
                .tabIndex = 250, .jump = "ID.BookCountry"});
  lineNumber(g, "038", {218, 772});
  calcField(g, {.name = "T2Line038", .at = {246, 770}, .size = {90, 16}, .script = &T2_1_T2Line038_Script,
                .tabIndex = 252, .jump = "ID.BookCode"});

  // Line 082, treaty exemption.
  g.label({.at = {416, 746}, .size = {254, 28}, .font = Fonts::Font18(),
           .text = "Is the non-resident corporation claiming an  exemption under an income tax treaty?",
           .frText = "La société non-résidente demande-t-elle une exemption selon une convention fiscale?"});
  lineNumber(g, "082", {672, 752});
  answerBox(g, {.name = "sanRadio22", .at = {700, 752}, .copyOf = "ID.Line82", .tabIndex = 261,
                .jump = "ID.Line82"});
  answerBox(g, {.name = "sanRadio21", .at = {748, 752}, .copyOf = "ID.T2_1_55", .tabIndex = 263,
                .jump = "ID.T2_1_55"});
  yesNoCaptions(g, 700, 748, 752);
  g.label({.at = {416, 776}, .size = {370, 14}, .font = Fonts::Font7(), .text = "If yes, include Schedule 91",
           .frText = "Si oui, incluez l'annexe 91"});

  // Line 040, type of corporation.
  g.label({.at = {28, 794}, .size = {372, 14}, .font = Fonts::Font18(),
           .text = "Type of corporation at the end of  the tax year (tick one)",
           .frText = "Type de société à la fin de l'année d'imposition (cochez une case)"});
  lineNumber(g, "040", {28, 812});
  answerBox(g, {.name = "sanRadio33", .at = {60, 812}, .copyOf = "ID.CCPC", .tabIndex = 264,
                .jump = "ID.CCPC"});
  g.label({.at = {78, 808}, .size = {150, 24}, .font = Fonts::Font7(),
           .text = "1 Canadian controlled private Co. (CCPC)",
           .frText = "1 Société privée sous contrôle canadien (SPCC)"});
  answerBox(g, {.name = "sanRadio36", .at = {232, 812}, .size = {21, 16}, .copyOf = "ID.T2_1_53",
                .tabIndex = 266, .jump = "ID.T2_1_53"});
  g.label({.at = {256, 808}, .size = {144, 24}, .font = Fonts::Font7(), .text = "4 Corp. controlled  by a public Co.",
           .frText = "4 Société contrôlée par une société publique"});
  g.hidden({.name = "T2_1_81", .at = {786, 760}, .script = &T2_1_T2_1_81_Script,
            .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "Diag_0550070", .at = {786, 776}, .script = &T2_1_Diag_0550070_Script,
            .format = Formats::DefaultFormatter1()});
  answerBox(g, {.name = "sanRadio34", .at = {60, 832}, .copyOf = "ID.T2_1_56", .tabIndex = 273,
                .jump = "ID.T2_1_56"});
  g.label({.at = {78, 832}, .size = {150, 16}, .font = Fonts::Font7(), .text = "2 Other private corporation",
           .frText = "2 Autre société privée"});
  answerBox(g, {.name = "sanRadio37", .at = {232, 836}, .size = {21, 16}, .copyOf = "ID.T2_1_57",
                .tabIndex = 275, .jump = "ID.T2_1_57"});
  g.label({.at = {256, 836}, .size = {144, 16}, .font = Fonts::Font7(), .text = "5 Other (specify):",
           .frText = "5 Autre (précisez) :"});
  answerBox(g, {.name = "sanRadio35", .at = {60, 852}, .copyOf = "ID.T2_1_58", .tabIndex = 277,
                .jump = "ID.T2_1_58"});
  g.label({.at = {78, 852}, .size = {150, 16}, .font = Fonts::Font7(), .text = "3 Public corporation",
           .frText = "3 Société publique"});

  // Line 085, exemption under section 149.
  g.label({.at = {416, 796}, .size = {370, 28}, .font = Fonts::Font18(),
           .text = "If the corporation is exempt from tax under  section 149 tick one of the following boxes:",
           .frText = "Si la société est exonérée d'impôt selon l'article 149, cochez l'une des cases suivantes :"});
  lineNumber(g, "085", {416, 830});
  answerBox(g, {.name = "sanRadio23", .at = {448, 830}, .copyOf = "ID.Exempt1491e", .tabIndex = 278,
                .jump = "ID.Exempt1491e"});
  g.label({.at = {466, 830}, .size = {320, 16}, .font = Fonts::Font7(), .text = "1 Exempt under 149(1)(e) or (l)",
           .frText = "1 Exonérée selon l'alinéa 149(1)e) ou l)"});
  g.hidden({.name = "Diag_0910001", .at = {786, 792}, .script = &T2_1_Diag_0910001_Script,
            .format = Formats::DefaultFormatter1()});
  calcField(g, {.name = "sanCalc97", .at = {256, 856}, .size = {144, 16}, .font = Fonts::Font2(),
                .copyOf = "ID.CorpOther", .tabIndex = 282});
  answerBox(g, {.name = "sanRadio24", .at = {448, 850}, .copyOf = "ID.Exempt1491j", .tabIndex = 287,
                .jump = "ID.Exempt1491j"});
  g.label({.at = {466, 850}, .size = {320, 16}, .font = Fonts::Font7(), .text = "2 Exempt under 149(1)(j)",
           .frText = "2 Exonérée selon l'alinéa 149(1)j)"});

  // Line 043, date the type of corporation changed.
  g.label({.at = {28, 872}, .size = {246, 38}, .font = Fonts::Font7(),
           .text = "If the type of corporation changed during the tax year, provide the effective date of the change",
           .frText = "Si le type de société a changé au cours de l'année d'imposition, indiquez la date d'entrée en "
                     "vigueur du changement"});
  lineNumber(g, "043", {276, 884});
  calcField(g, {.name = "sanCalc54", .at = {304, 882}, .size = {96, 16}, .font = Fonts::Font7(),
                .script = &T2_1_sanCalc54_Script, .tabIndex = 291, .kerning = 8, .hAlign = 2,
                .jump = "ID.DateChanged", .format = Formats::TextFormatter2()});
  combCells(g, {304, 882}, 8, 12);
  datePattern(g, {304, 900}, Fonts::Font11());
  answerBox(g, {.name = "sanRadio26", .at = {448, 870}, .copyOf = "ID.Exempt149Other", .tabIndex = 294,
                .jump = "ID.Exempt149Other"});
  g.label({.at = {466, 870}, .size = {320, 16}, .font = Fonts::Font7(),
           .text = "4 Exempt under other paragraphs of section 149",
           .frText = "4 Exonérée selon d'autres alinéas de l'article 149"});
  g.hidden({.name = "DateAndTimeReport", .at = {786, 808}, .script = &T2_1_DateAndTimeReport_Script,
            .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "typeOfIncorporationDiag", .at = {786, 824}, .script = &T2_1_typeOfIncorporationDiag_Script,
            .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "T2_1_82", .at = {786, 840}, .script = &T2_1_T2_1_82_Script,
            .format = Formats::DefaultFormatter1()});

  // The agency's own area, then the footer.
  g.box({.at = {20, 936}, .size = {776, 36}, .caption = "", .frCaption = "", .rectType = 1});
  g.label({.at = {28, 946}, .size = {150, 16}, .font = Fonts::Font2(), .text = "Do not use this area",
           .frText = "N'inscrivez rien ici"});
  lineNumber(g, "095", {240, 946}, Fonts::Font2());
  g.line({.from = {266, 960}, .to = {400, 960}});
  lineNumber(g, "096", {420, 946}, Fonts::Font2());
  g.line({.from = {446, 960}, .to = {580, 960}});
  lineNumber(g, "898", {600, 946}, Fonts::Font2());
  g.line({.from = {626, 960}, .to = {780, 960}});
  g.label({.at = {20, 984}, .size = {300, 12}, .font = Fonts::Font12(),
           .text = "(Ce formulaire est disponible en français.)", .frText = "(This form is available in English.)"});
  g.label({.at = {20, 1004}, .size = {100, 14}, .font = Fonts::Font7(), .text = "T2 E (25)", .frText = "T2 F (25)"});
  g.label({.at = {696, 1004}, .size = {100, 14}, .font = Fonts::Font7(), .text = "Page 1 of 9", .frText = "Page 1 de 9",
           .hAlign = 3});
  calcField(g, {.name = "T2_1_70", .at = {250, 1002}, .frAt = At{325, 1101}, .size = {316, 16}, .font = Fonts::Font7(),
                .script = &T2_1_T2_1_70_Script, .tabIndex = 309, .hAlign = 2, .format = Formats::TextFormatter2()});
  g.hidden({.name = "PrintT200", .at = {786, 1020}, .script = &T2_1_PrintT200_Script,
            .format = Formats::NumericFormatter2()});
  // Below the printed depth in English: nothing of the page falls under it.
  g.band({.y = 1172, .frY = 100});

  g.registerDiagnostics(TaxDiagnosticsT22025::Diags_T2_1());
  return g.page();
}

}  // namespace sabrenix
