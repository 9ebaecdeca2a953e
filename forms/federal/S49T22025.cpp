// Schedule 49, "S49 Agreement": the agreement among associated CCPCs to
// allocate the expenditure limit, drawn wholly from elements: heading, the
// explanation of the columns, lines 025 to 075, seven rows of corporations,
// line 410, amounts A and B with the two formulas, the notes and the footer.
#include "federal/S49T22025.h"

#include <optional>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = S49T22025;

namespace {

enum class Column { Name, Number, Code, Allocated, Share };

// One cell of the seven rows; only row 1 jumps to the workchart.
struct RowCell {
  std::string_view name;
  morvane::ScriptFn script;
  int row;
  Column column;
  int tabIndex = 0;
  std::optional<std::string_view> jump = std::nullopt;
};

// clang-format off
constexpr RowCell kRowCells[] = {
  { "S49Line100_1", &S::S49_RowName_Script,      1, Column::Name,      58, {"AssociateWorkchart.Associate_CorpName"} },
  { "S49_16",       &S::S49_RowNumber_Script,    1, Column::Number,    59, {"AssociateWorkchart.Associate_FedBN"} },
  { "S49_17",       &S::S49_RowCode_Script,      1, Column::Code,      60, {} },
  { "S49_18",       &S::S49_RowAllocated_Script, 1, Column::Allocated, 61, {"AssociateWorkchart.Associate_ExLimit"} },
  { "S49Line100_2", &S::S49_RowName_Script,      2, Column::Name,      63, {} },
  { "S49_27",       &S::S49_RowNumber_Script,    2, Column::Number,    64, {} },
  { "S49_28",       &S::S49_RowCode_Script,      2, Column::Code,      65, {} },
  { "S49_29",       &S::S49_RowAllocated_Script, 2, Column::Allocated, 66, {} },
  { "S49Line100_3", &S::S49_RowName_Script,      3, Column::Name,      68, {} },
  { "S49_38",       &S::S49_RowNumber_Script,    3, Column::Number,    69, {} },
  { "S49_39",       &S::S49_RowCode_Script,      3, Column::Code,      70, {} },
  { "S49_40",       &S::S49_RowAllocated_Script, 3, Column::Allocated, 71, {} },
  { "S49Line100_4", &S::S49_RowName_Script,      4, Column::Name,      73, {} },
  { "S49_49",       &S::S49_RowNumber_Script,    4, Column::Number,    74, {} },
  { "S49_50",       &S::S49_RowCode_Script,      4, Column::Code,      75, {} },
  { "S49_51",       &S::S49_RowAllocated_Script, 4, Column::Allocated, 76, {} },
  { "S49Line100_5", &S::S49_RowName_Script,      5, Column::Name,      77, {} },
  { "S49_60",       &S::S49_RowNumber_Script,    5, Column::Number,    78, {} },
  { "S49_61",       &S::S49_RowCode_Script,      5, Column::Code,      79, {} },
  { "S49_62",       &S::S49_RowAllocated_Script, 5, Column::Allocated, 80, {} },
  { "S49Line100_6", &S::S49_RowName_Script,      6, Column::Name,      81, {} },
  { "S49_71",       &S::S49_RowNumber_Script,    6, Column::Number,    82, {} },
  { "S49_72",       &S::S49_RowCode_Script,      6, Column::Code,      83, {} },
  { "S49_73",       &S::S49_RowAllocated_Script, 6, Column::Allocated, 84, {} },
  { "S49Line100_7", &S::S49_RowName_Script,      7, Column::Name,      86, {} },
  { "S49_82",       &S::S49_RowNumber_Script,    7, Column::Number,    87, {} },
  { "S49_83",       &S::S49_RowCode_Script,      7, Column::Code,      88, {} },
  { "S49_84",       &S::S49_RowAllocated_Script, 7, Column::Allocated, 89, {} },
};

// clang-format on

int rowY(int row) { return 495 + 24 * (row - 1); }

morvane::TableCell tableCell(int fieldIndex) { return morvane::TableCell{"S49List", fieldIndex, false, 0}; }

void addRowCell(PageBuilder& g, const RowCell& cell) {
  const int y = rowY(cell.row);
  switch (cell.column) {
    case Column::Name:
      g.field({.name = cell.name, .at = {51, y}, .size = {403, 16}, .script = cell.script, .tabIndex = cell.tabIndex, .hAlign = 1,
               .vAlign = 3, .jump = cell.jump, .mesh = true, .cell = tableCell(2), .format = Formats::TextFormatter1()});
      break;
    case Column::Number:
      g.field({.name = cell.name, .at = {460, y}, .size = {117, 16}, .script = cell.script, .tabIndex = cell.tabIndex, .immutable = true,
               .hAlign = 2, .vAlign = 3, .jump = cell.jump, .mesh = true, .cell = tableCell(6),
               .format = Formats::FederalBusinessNumberFormatter2()});
      break;
    case Column::Code:
      g.field({.name = cell.name, .at = {613, y}, .size = {33, 16}, .script = cell.script, .tabIndex = cell.tabIndex, .immutable = true,
               .hAlign = 2, .vAlign = 3, .jump = cell.jump, .mesh = true, .cell = tableCell(7), .format = Formats::NumericTextFormatter3()});
      break;
    case Column::Allocated:
      // Rows 4 and 6 are drawn without the mesh, as the form has them.
      g.field({.name = cell.name, .at = {684, y}, .size = {81, 16}, .script = cell.script, .tabIndex = cell.tabIndex, .hAlign = 3,
               .vAlign = 2, .jump = cell.jump, .mesh = cell.row != 4 && cell.row != 6, .cell = tableCell(8),
               .format = Formats::CurrencyFormatter2()});
      break;
    case Column::Share:
      g.hidden({.name = cell.name, .at = {cell.row == 7 ? -1 : 782, y}, .script = cell.script, .cell = tableCell(9),
                .format = Formats::NumericFormatter2()});
      break;
  }
}

void box(PageBuilder& g, At at, std::string_view number) { lineNumberBox(g, at, number, {31, 15}); }

void addHeading(PageBuilder& g) {
  g.hidden({.name = "S49_1", .at = {1, 5}, .script = &S::S49_S49_1_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S49_2", .at = {1, 22}, .script = &S::S49_S49_2_Script, .format = Formats::NumericFormatter2()});
  g.scriptLabel({.name = "S49_122", .at = {47, 23}, .size = {334, 15}, .text = "Corporation:  {0}", .frText = "Raison sociale :  {0}",
                 .script = &S::S49_S49_122_Script, .format = Formats::DefaultFormatter1()});
  g.scriptLabel({.name = "S49_123", .at = {387, 23}, .size = {142, 15}, .text = "Business Number: {0}", .frText = "No d'entreprise : {0}",
                 .hAlign = 2, .script = &S::S49_S49_123_Script, .format = Formats::DefaultFormatter1()});
  g.scriptLabel({.name = "S49_124", .at = {687, 23}, .frAt = At{658, 23}, .size = {83, 15}, .frSize = Size{112, 15},
                 .text = "Year End:  {0}", .frText = "Fin de l'année :  {0}", .hAlign = 3, .script = &S::S49_S49_124_Script,
                 .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "TotalExpLimit", .at = {1, 39}, .script = &S::S49_TotalExpLimit_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S49_4", .at = {1, 56}, .script = &S::S49_S49_4_Script, .format = Formats::NumericFormatter2()});
  g.label({.name = "S49_126", .at = {695, 42}, .frAt = At{705, 42}, .size = {75, 15}, .frSize = Size{65, 15}, .text = "Schedule 49",
           .frText = "Annexe 49", .hAlign = 3});
  g.hidden({.name = "IncludeT2S49", .at = {780, 56}, .script = &S::S49_IncludeT2S49_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S49_6", .at = {780, 73}, .script = &S::S49_S49_6_Script, .format = Formats::NumericFormatter2()});
  g.label({.name = "S49_125", .at = {49, 62}, .size = {720, 16}, .font = Fonts::Font4(),
           .text = "Agreement Among Associated CCPCs To Allocate The Expenditure Limit (2019 and later taxation years)",
           .frText = "CONVENTION ENTRE SOCIETES (SPCC) ASSOCIEES POUR L'ATTRIBUTION "});
  g.hidden({.name = "S49_9", .at = {780, 90}, .script = &S::S49_S49_9_Script, .format = Formats::NumericFormatter2()});
  g.label({.name = "S49_129", .at = {51, 82}, .size = {715, 50},
           .text = "Use this schedule to allocate the annual expenditure limit among associated Canadian-controlled private corporations "
                   "(CCPCs), (subsection 127(10.2) of the federal Income Tax Act), in order to calculate the investment tax credit "
                   "eligible for the 35% rate on qualifying scientific research and experimental development expenditures.",
           .frText = "Utilisez cette annexe pour attribuer la limite de dépenses annuelle entre les sociétés associées privées sous "});
  g.label({.name = "S49_133", .at = {53, 130}, .size = {716, 32},
           .text = "An associated CCPC that has more than one taxation year ending in a calendar year is required to file an agreement "
                   "for each taxation year ending in that calendar year.",
           .frText = "Une SPCC associée qui a plus d'une année d'imposition se terminant dans une année civile doit soumettre une "});
  addRowCell(g, {.name = "S49_19", .script = &S::S49_S49_19_Script, .row = 1, .column = Column::Share});
  g.function({.name = "sanPageFunctionField1", .at = {787, 149}, .size = {31, 13}, .script = &S::S49_sanPageFunctionField1_Script,
              .format = Formats::DefaultFormatter1()});
}

// In French the short column labels hold the closing words of the
// paragraphs, so they stand on the line under each French paragraph.
void addColumnNotes(PageBuilder& g) {
  g.label({.name = "S49_136", .at = {53, 166}, .frAt = At{127, 181}, .size = {68, 15}, .frSize = Size{200, 15}, .font = Fonts::Font2(), .text = "Column 1:", .frText = "autres sociétés."});
  g.label({.name = "S49_135", .at = {127, 166}, .size = {644, 32}, .frSize = Size{644, 16},
           .text = "Enter the legal name of each of the corporations in the associated group, including CCPCs and non-CCPCs. Do not "
                   "include corporations deemed not to be associated under subsection 127(10.22) of the Income Tax Act",
           .frText = "Colonne 1 : Inscrire la dénomination sociale de chacune des sociétés associées du groupe, tant SPCC que les "});
  g.label({.name = "S49_138", .at = {54, 199}, .frAt = At{127, 213}, .size = {69, 15}, .frSize = Size{200, 15}, .font = Fonts::Font2(), .text = "Column 2:",
           .frText = "enregistrée, inscrire «PE»)."});
  g.label({.name = "S49_137", .at = {127, 199}, .frAt = At{127, 198}, .size = {644, 16},
           .text = "Provide the Business Number for each of the corporations in column1 (if a corporation is not registered, enter \"NR\").",
           .frText = "Colonne 2 : Inscrire le numéro d'entreprise de chacune des sociétés de la colonne 1 (si une société n'est pas "});
  g.label({.name = "seeLabel199", .at = {54, 222}, .frAt = At{127, 245}, .size = {69, 15}, .frSize = Size{200, 15}, .font = Fonts::Font2(), .text = "Column 3:",
           .frText = "enregistrée, inscrire «PE»)."});
  g.label({.name = "S49_139", .at = {127, 222}, .frAt = At{127, 230}, .size = {644, 16},
           .text = "Enter 1 for CCPCs or 2 for Non-CCPCs that applies for each corporation identified in columns 1 and 2.",
           .frText = "Colonne 3 :  Inscrivez 1 pour une SPCC ou 2 pour les autres selon ce qui s'applique à chaque société."});
  g.label({.name = "seeLabel200", .at = {54, 247}, .frAt = At{127, 277}, .size = {69, 15}, .frSize = Size{200, 15}, .font = Fonts::Font2(), .text = "Column 4:",
           .frText = "enregistrée, inscrire «PE»)."});
  g.label({.name = "S49_140", .at = {127, 247}, .frAt = At{127, 262}, .size = {643, 48}, .frSize = Size{643, 16},
           .text = "Enter the amount of the expenditure limit allocated to each corporation that has an association code 1 in column 3.  "
                   "The rules for determining the total expenditure limit that can be allocated, (subsection 127(10.2) of the federal "
                   "Income Tax Act), are explained below.",
           .frText = "Colonne 4 :  Inscrire le montant de la limite de dépenses attribué à chacune des sociétés dont le code de genre "});
  addRowCell(g, {.name = "S49_30", .script = &S::S49_S49_30_Script, .row = 2, .column = Column::Share});
}

void addAllocationLines(PageBuilder& g) {
  g.box({.at = {47, 296}, .size = {725, 720}, .caption = "Allocation of the expenditure limit", .frCaption = ""});
  g.label({.name = "S49_146", .at = {54, 319}, .size = {469, 16}, .text = withDotLeader("Date filed (do not use this area)", 40),
           .frText = "Date de production (n'inscrivez rien ici)"});
  box(g, {529, 319}, "025");
  g.label({.name = "S49_148", .at = {603, 317}, .size = {89, 16}, .text = "YYYY-MM-DD", .frText = "AAAAMMJJ", .hAlign = 2});
  g.label({.name = "S49_149", .at = {54, 346}, .size = {469, 16},
           .text = withDotLeader("Enter the calendar year to which the agreement applies", 18),
           .frText = "Inscrivez l'année civile visée par la convention"});
  box(g, {529, 347}, "050");
  g.field({.name = "S49Line050", .at = {613, 347}, .size = {60, 16}, .font = Fonts::Font2(), .script = &S::S49_S49Line050_Script,
           .tabIndex = 34, .zeroSuppress = false, .kerning = 4, .hAlign = 1, .vAlign = 3, .format = Formats::DateYearFormatter1()});
  g.label({.name = "S49_151", .at = {54, 370}, .size = {469, 48},
           .text = withDotLeader("Is this an amended agreement for the above-noted calendar year that  is intended to replace an agreement "
                                 "previously filed by any of the  associated corporations listed below?", 4),
           .frText = "Est-ce une convention modifiée pour l'année civile mentionnée ci-dessus  visant à remplacer une convention "
                     "précédemment produite par une des  sociétés énumérées ci-dessous ? "});
  addRowCell(g, {.name = "S49_41", .script = &S::S49_S49_41_Script, .row = 3, .column = Column::Share});
  box(g, {529, 392}, "075");
  g.label({.name = "S49_155", .at = {583, 392}, .frAt = At{585, 392}, .size = {38, 15}, .frSize = Size{36, 15}, .text = "1 Yes",
           .frText = "1 Oui", .hAlign = 3});
  g.radio({.name = "S49Line075", .group = "S49Line075gp", .at = {636, 391}, .tabIndex = 39, .dataEntry = true, .calculated = false});
  g.label({.name = "S49_156", .at = {676, 392}, .frAt = At{669, 392}, .size = {32, 15}, .frSize = Size{39, 15}, .text = "2 No",
           .frText = "2 Non", .hAlign = 3});
  g.radio({.name = "S49_8", .group = "S49Line075gp", .at = {719, 391}, .script = &S::S49_S49_8_Script, .tabIndex = 41,
           .dataEntry = false, .calculated = true});
}

void addTable(PageBuilder& g) {
  g.label({.name = "S49_157", .at = {51, 417}, .size = {403, 15}, .text = "1", .frText = "1", .hAlign = 2});
  g.label({.name = "S49_158", .at = {460, 417}, .size = {117, 15}, .text = "2", .frText = "2", .hAlign = 2});
  g.label({.name = "S49_159", .at = {613, 417}, .size = {33, 15}, .text = "3", .frText = "3", .hAlign = 2});
  g.label({.name = "S49_160", .at = {684, 417}, .size = {81, 15}, .text = "4", .frText = "4", .hAlign = 2});
  g.label({.name = "S49_161", .at = {51, 436}, .size = {403, 32}, .font = Fonts::Font2(), .text = "Names of associated corporations",
           .frText = "Raison sociale des sociétés associées", .hAlign = 2});
  g.label({.name = "S49_162", .at = {460, 436}, .size = {117, 32}, .font = Fonts::Font2(), .text = "Business Number",
           .frText = "No. d'entreprise", .hAlign = 2});
  g.label({.name = "S49_163", .at = {583, 436}, .size = {93, 32}, .font = Fonts::Font2(), .text = "Type of corporation code ",
           .frText = "Code de genre de soc. ", .hAlign = 2});
  g.label({.name = "S49_164", .at = {680, 436}, .frAt = At{678, 428}, .size = {90, 32}, .frSize = Size{94, 46}, .font = Fonts::Font2(), .text = "Expenditure limit allocated * ",
           .frText = "Limite de dépenses attribuée * ", .hAlign = 2});
  box(g, {237, 476}, "100");
  box(g, {503, 476}, "200");
  g.function({.name = "S49ArguFunction", .at = {575, 480}, .size = {34, 16}, .script = &S::S49_S49ArguFunction_Script,
              .registered = false, .format = Formats::DefaultFormatter1()});
  box(g, {614, 476}, "300");
  box(g, {709, 476}, "400");
  for (const RowCell& cell : kRowCells) {
    addRowCell(g, cell);
    if (cell.name == "S49_18") addRowCell(g, {.name = "S49_52", .script = &S::S49_S49_52_Script, .row = 4, .column = Column::Share});
    if (cell.name == "S49_73") addRowCell(g, {.name = "S49_63", .script = &S::S49_S49_63_Script, .row = 5, .column = Column::Share});
    if (cell.name == "S49_40") {
      g.function({.name = "S49_ArguSTR", .at = {778, 542}, .size = {34, 16}, .script = &S::S49_S49_ArguSTR_Script,
                  .registered = false, .format = Formats::TextFormatter1()});
    }
  }
}

void addLimit(PageBuilder& g) {
  g.label({.name = "S49_172", .at = {273, 663}, .frAt = At{303, 663}, .size = {370, 15}, .frSize = Size{340, 15},
           .text = "Total expenditure limit allocated (cannot be more than $3,000,000)",
           .frText = "Limite total des dépenses (ne doit pas dépasser 3 000 000 $)"});
  g.hidden({.name = "TotExpLimit", .at = {603, 663}, .script = &S::S49_TotExpLimit_Script, .format = Formats::DefaultFormatter2()});
  box(g, {649, 663}, "410");
  g.field({.name = "S49_88", .at = {684, 663}, .size = {81, 16}, .script = &S::S49_S49_88_Script, .tabIndex = 93, .hAlign = 3,
           .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter2()});
  g.hidden({.name = "S49_115", .at = {605, 680}, .script = &S::S49_S49_115_Script, .format = Formats::DefaultFormatter2()});
  g.label({.name = "S49_203", .at = {51, 689}, .size = {720, 17}, .font = Fonts::Font2(),
           .text = "The expenditure limit is calculated using the following amounts:",
           .frText = "Remarque : les montants B et C s'apliquent lorsqu'aucunes des SPCCs associées ont les jours dans leur année "});
  g.hidden({.name = "S49_119", .at = {607, 697}, .script = &S::S49_S49_119_Script, .format = Formats::DefaultFormatter2()});
  g.label({.name = "S49_204", .at = {54, 711}, .size = {711, 58},
           .text = "A = the greater of:\n       . $500,000; and\n       . the total of all taxable incomes (prior to any loss "
                   "carry-backs applied) of all associated corporations identified in columns 1 and 2 for their last tax years** "
                   "ending in the previous calendar year.",
           .frText = "d'imposition avant le 26 février 2008 ; le montant D lorsqu'l y a les jours après le 25 février 2008."});
  addRowCell(g, {.name = "S49_85", .script = &S::S49_S49_85_Script, .row = 7, .column = Column::Share});
  addRowCell(g, {.name = "S49_74", .script = &S::S49_S49_74_Script, .row = 6, .column = Column::Share});
  g.label({.name = "S49_205", .at = {54, 769}, .size = {711, 30},
           .text = "B = the total of all taxable capital employed in Canada of all associated corporations for their last tax year ending "
                   "in the previous calendar year minus $10 million. If this amount is nil or negative, enter \"0\". If this amount "
                   "is over $40 million, enter $40 million.",
           .frText = "Voir les détails du calcul à la page 2 du formulaire publié par l'ARC."});
  g.label({.name = "S49_195", .at = {127, 807}, .size = {61, 15}, .frSize = Size{63, 15}, .text = "Amount A", .frText = "Montant A"});
  box(g, {189, 807}, "425");
  g.field({.name = "S49Line425", .at = {224, 807}, .size = {106, 16}, .script = &S::S49_S49Line425_Script, .tabIndex = 103, .hAlign = 3,
           .vAlign = 2, .jump = "AssociateWorkchart.Associate_TIncomePrior", .mesh = true, .format = Formats::CurrencyFormatter2()});
  g.label({.name = "S49_196", .at = {419, 806}, .size = {61, 15}, .frSize = Size{63, 15}, .text = "Amount B", .frText = "Montant B"});
  box(g, {479, 806}, "495");
  g.field({.name = "S49Line495", .at = {514, 806}, .size = {106, 16}, .script = &S::S49_S49Line495_Script, .tabIndex = 107, .hAlign = 3,
           .vAlign = 2, .jump = "AssociateWorkchart.Associate_PriorTCapital", .mesh = true, .format = Formats::CurrencyFormatter2()});
}

void addFormulasAndNotes(PageBuilder& g) {
  constexpr std::string_view kOlderNote =
      "Remarque : les montants B et C s'apliquent lorsqu'aucunes des SPCCs associées ont les jours dans leur année ";
  constexpr std::string_view kTotalFrench = "Limite total des dépenses (ne doit pas dépasser 3 000 000 $)";
  g.label({.name = "seeLabel634", .at = {51, 831}, .size = {254, 17}, .frSize = Size{720, 17}, .font = Fonts::Font2(),
           .text = "For tax years ending before March 19, 2019", .frText = kOlderNote});
  g.label({.name = "seeLabel366", .at = {53, 851}, .size = {420, 15},
           .text = "($8,000,000 minus 10A)  [($40,000,000 minus B) divided by $40,000,000)]", .frText = kTotalFrench});
  g.label({.name = "seeLabel711", .at = {51, 874}, .size = {245, 17}, .frSize = Size{720, 17}, .font = Fonts::Font2(),
           .text = "For tax years ending after March 18, 2019", .frText = kOlderNote});
  g.hidden({.name = "AssociateLimit2", .at = {780, 874}, .script = &S::S49_AssociateLimit2_Script, .format = Formats::NumericFormatter2()});
  g.label({.name = "seeLabel712", .at = {54, 894}, .size = {422, 15},
           .text = "($3,000,000)  [($40,000,000 minus B) divided by $40,000,000)]", .frText = kTotalFrench});
  g.hidden({.name = "S49Line410", .at = {780, 894}, .script = &S::S49_S49Line410_Script, .format = Formats::NumericFormatter2()});
  g.label({.name = "S49_206", .at = {51, 917}, .frAt = At{51, 917}, .size = {715, 54}, .frSize = Size{715, 64},
           .text = "*  Special rules apply if a CCPC has more than one taxation year ending in a calendar year and is associated in more "
                   "than one  of those years with another CCPC that has a taxation year ending in the same calendar year.  In this "
                   "case the expenditure limit  for the second (and subsequent) taxation year(s) will be equal to the expenditure "
                   "limit allocated for the first taxation year  ending in the calendar year. ",
           .frText = "*  Des règles spéciales s'appliquent si une SPCC a plus d'une année d'imposition se terminant dans une année civile "
                     "et qu'elle est associée, dans plus d'une de ces années, à une autre SPCC dont une année d'imposition se termine "
                     "dans la même année civile. La limite de dépenses de la deuxième année (et des suivantes) est alors égale à celle "
                     "attribuée pour la première, selon le nombre de jours de l'année d'imposition."});
  g.hidden({.name = "S49_90", .at = {780, 917}, .script = &S::S49_S49_90_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S49_92", .at = {780, 934}, .script = &S::S49_S49_92_Script, .format = Formats::NumericFormatter2()});
  g.label({.name = "S49_210", .at = {51, 980}, .frAt = At{51, 982}, .size = {715, 32},
           .text = "** If any of the taxation years referred to in A or B above, are less than 51 weeks, gross up the taxable incomes "
                   "and the  business limits for those taxation years when calculating the expenditure limit. ",
           .frText = "** Si une des années d'imposition visées en A ou B compte moins de 51 semaines, majorez les revenus imposables et "
                     "les plafonds des affaires de 365 sur le nombre de jours. Utilisez  "});
  g.hidden({.name = "S49_93", .at = {780, 980}, .script = &S::S49_S49_93_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S49_98", .at = {780, 997}, .script = &S::S49_S49_98_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "S49_101", .at = {1, 997}, .script = &S::S49_S49_101_Script, .format = Formats::DefaultFormatter2()});
}

void addFooter(PageBuilder& g) {
  g.label({.name = "S49_214", .at = {49, 1021}, .size = {137, 15}, .font = Fonts::Font7(), .text = "Orvanta T2S(49) E (19)",
           .frText = "Orvanta T2S(49) F (09)"});
  g.field({.name = "S49_105", .at = {356, 1020}, .size = {200, 16}, .font = Fonts::Font7(), .script = &S::S49_S49_105_Script,
           .tabIndex = 123, .zeroSuppress = false, .hAlign = 2, .vAlign = 3, .format = Formats::TextFormatter2()});
  g.label({.name = "S49_128", .at = {684, 1021}, .size = {35, 15}, .font = Fonts::Font7(), .text = "Page", .frText = "Page", .hAlign = 3});
  g.field({.name = "T2S49Page", .at = {723, 1020}, .size = {49, 16}, .font = Fonts::Font7(), .script = &S::S49_T2S49Page_Script,
           .tabIndex = 125, .zeroSuppress = false, .hAlign = 3, .vAlign = 2, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S49_107", .at = {780, 1019}, .script = &S::S49_S49_107_Script, .format = Formats::NumericFormatter2()});
  for (int row = 1; row <= 8; ++row) g.line({.from = {684, 486 + 24 * row}, .to = {765, 486 + 24 * row}});
  g.line({.from = {224, 822}, .to = {330, 822}});
  g.line({.from = {514, 821}, .to = {620, 821}});
  g.line({.from = {723, 1035}, .to = {772, 1035}});
}

}  // namespace

morvane::Page* S49T22025::S49_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1056, .PrnDepth = 1056,
                      .PrintSelector = "S49_107", .Name = "S49", .Title = "S49 Agreement", .FTitle = "A49 Entente",
                      .Tooltip = "S49 Agreement", .FTooltip = "A49 Entente"});
  addHeading(g);
  addColumnNotes(g);
  addAllocationLines(g);
  addTable(g);
  addLimit(g);
  addFormulasAndNotes(g);
  addFooter(g);
  return g.page();
}

}  // namespace sabrenix
