// Schedule 4 page 7: Part 7 continued (the continuity of limited partnership
// losses), Part 8 (RIFE) and Part 9 (the election under paragraph 88(1.1)(f)).
#include "federal/Sch4_7T22025.h"

#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

// Left edges and widths of the row number and the six columns of the table.
constexpr int kColumnX[] = {56, 86, 190, 300, 410, 520, 640};
constexpr int kColumnWidth[] = {25, 93, 81, 81, 81, 81, 81};
constexpr int kInnerX = 545;
constexpr int kOuterX = 660;

struct Column {
  std::string_view number;
  std::string_view line;
  std::string_view text;
  std::string_view frText;
};

// clang-format off
constexpr Column kColumns[] = {
  { "1", "660", "Partnership account number", "No d'identification de la société " },
  { "2", "662", "Ltd partnership losses at end of previous tax year ", "Pertes comme commanditaire à la fin de l'année précédente " },
  { "3", "664", "Limited partnership losses transferred in the year on an amalgamation or on the wind-up of a subsidiary",
                "Pertes comme commanditaire transférées lors d'une fusion ou d'une liquidation " },
  { "4", "670", "Current-year limited partnership losses (from line 620)", "Perte comme commanditaire de l'année " },
  { "5", "675", "Limited partnership losses applied in the current year (must be equal to or less than line 650)",
                "Pertes comme commanditaire appliquées (max col. 650) " },
  { "6", "680", "Current year limited partnership losses closing balance to be carried forward to future years (col 2 plus col 3 plus col 4 minus col 5)",
                "Perte comme commanditaire solde de fermeture (662 + 664 + 670 - 675) " },
};

// Part 8: the column of the amount, its top, the caption's height, line number and captions.
struct Row {
  int x;
  int y;
  int captionHeight;
  std::string_view code;
  std::string_view text;
};

constexpr Row kRifeRows[] = {
  { kInnerX, 520, 16, "700", "RIFE at the end of the previous tax year" },
  { kInnerX, 542, 30, "705", "RIFE transferred on an amalgamation or on the wind-up of a subsidiary corporation" },
  { kInnerX, 578, 16, "750", "RIFE adjustments for an acquisition of control" },
  { kInnerX, 600, 16, "",    "Subtotal (line 700 plus line 705 minus line 750)" },
  { kOuterX, 638, 30, "710", "Current-year restricted interest and financing expense determined under subsection 111(8)\n(amount A from Part 2O of Schedule 130)" },
  { kOuterX, 674, 30, "",    "Enter an amount to claim less than the available RIFE deducted for the tax year" },
  { kOuterX, 710, 16, "730", "RIFE deducted for the tax year (16)" },
  { kOuterX, 750, 16, "780", "Closing balance of RIFE (amount 8A plus line 710 minus line 730)" },
};
// clang-format on

constexpr std::string_view kPart8French = "Indication du choix - Alinéa 88(1.1)f)";

int fieldY(const Row& row) { return row.y + row.captionHeight - 16; }

void codeBox(PageBuilder& g, std::string_view code, int x, int y) {
  g.label({.at = {x, y}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = code, .frText = code, .hAlign = 2});
}

void addTableHeadings(PageBuilder& g) {
  for (int column = 1; column <= 6; ++column) {
    const Column& c = kColumns[column - 1];
    const int x = kColumnX[column];
    g.label({.at = {x, 84}, .size = {kColumnWidth[column], 14}, .font = Fonts::Font2(), .text = c.number, .frText = c.number, .hAlign = 2});
    codeBox(g, c.line, x + (kColumnWidth[column] - 31) / 2, 100);
    g.label({.at = {x - 6, 118}, .size = {kColumnWidth[column] + 12, 112}, .font = Fonts::Font7(), .text = c.text, .frText = c.frText, .hAlign = 2, .vAlign = 1});
  }
}

void addRifeRow(PageBuilder& g, const Row& row) {
  const int right = row.x == kOuterX ? kInnerX - 6 : (row.code.empty() ? row.x : row.x - 36) - 6;
  g.label({.at = {54, row.y}, .size = {right - 54, row.captionHeight}, .text = row.text, .frText = kPart8French, .hAlign = row.code.empty() ? 3 : 1,
           .underline = !row.code.empty()});
  if (!row.code.empty()) codeBox(g, row.code, row.x - 36, fieldY(row));
}

void addNotes(PageBuilder& g) {
  g.label({.at = {54, 392}, .size = {100, 16}, .font = Fonts::Font2(), .text = "Notes", .frText = "Remarques"});
  g.label({.at = {54, 408}, .size = {700, 16}, .text = "If you need more space, you can attach more schedules.", .frText = kPart8French});
  g.label({.at = {54, 424}, .size = {700, 16}, .text = "15 Clean economy tax credit is defined in subsection 127.47(1).", .frText = kPart8French});
}

void addPart9(PageBuilder& g) {
  g.box({.at = {44, 800}, .size = {725, 190}, .caption = "Part 9 - Election under paragraph 88(1.1)(f)", .frCaption = ""});
  g.label({.at = {54, 824}, .size = {500, 16}, .text = "If you are making an election under paragraph 88(1.1)(f), check the box",
           .frText = "Indication du choix - Alinéa 88(1.1)f)"});
  codeBox(g, "190", 600, 824);
  g.label({.at = {660, 824}, .size = {30, 16}, .text = "Yes", .frText = "oui"});
  constexpr std::string_view kFrElection = "Perte provenant d'une filiale à 100 % réputée être une perte de la société  mère pour son année d'imposition précédente ";
  g.label({.at = {54, 848}, .size = {712, 58},
           .text = "In the case of the wind-up of a subsidiary, if the election is made, the non-capital loss, restricted farm loss, farm loss, or limited partnership loss of the subsidiary that would otherwise be considered to be the loss of the parent corporation for a particular tax year starting after the wind-up began, will be considered as the loss of the parent corporation for its immediately preceding tax year.",
           .frText = kFrElection});
  g.label({.at = {54, 912}, .size = {712, 30}, .text = "Note: The election applies only to wind-ups under subsection 88(1) reported on Schedule 24.",
           .frText = kFrElection});
}

void addFooter(PageBuilder& g) {
  g.label({.at = {44, 1005}, .size = {300, 15}, .font = Fonts::Font7(), .text = "See the privacy notice on your return.", .frText = kPart8French});
  g.label({.at = {44, 1023}, .size = {300, 15}, .font = Fonts::Font7(), .text = "T2 SCH 4 E (24)", .frText = "Perte autre qu'une perte en capital de l'année courante"});
  g.label({.at = {470, 1023}, .size = {300, 15}, .font = Fonts::Font7(), .text = "Page 7 of 7", .frText = "Perte autre qu'une perte en capital de l'année courante", .hAlign = 3});
}

}  // namespace

morvane::Page* Sch4_7T22025::Sch4_7_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056, .PrintSelector = "PrintS4_7", .Name = "Sch4_7",
                      .HelpID = "87000003"});
  const morvane::Formatter* shown = Formats::CurrencyFormatter2();
  const morvane::Formatter* shownWithZero = Formats::CurrencyFormatter11();

  // --- Part 7 continued: the continuity of limited partnership losses.
  g.box({.at = {44, 36}, .size = {725, 410}, .caption = "Part 7 – Limited partnership losses (continued)", .frCaption = ""});
  g.box({.at = {50, 60}, .size = {713, 320}, .caption = "Continuity of limited partnership losses that can be carried forward to future years", .frCaption = ""});
  addTableHeadings(g);
  g.field({.name = "S4_4_118", .at = {56, 236}, .size = {25, 16}, .copyOf = "Sch4_6.S4_4_62", .tabIndex = 36, .zeroSuppress = false, .hAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7C", 1, true, 0}, .format = Formats::NumericFormatter3()});
  g.field({.name = "S4_4_119", .at = {86, 236}, .size = {93, 16}, .copyOf = "Sch4_6.S4_4_63", .tabIndex = 37, .zeroSuppress = false, .hAlign = 1, .mesh = true, .cell = morvane::TableCell{"S4Part7C", 2, false, 0}, .format = Formats::TextFormatter1()});
  g.field({.name = "S4_4_120", .at = {190, 236}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_65", .tabIndex = 38, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7C", 3, false, 0}, .format = shown});
  g.field({.name = "S4_4_121", .at = {300, 236}, .size = {81, 16}, .tabIndex = 39, .mesh = true, .cell = morvane::TableCell{"S4Part7C", 4, false, 0}});
  g.field({.name = "S4_4_122", .at = {410, 236}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_11", .tabIndex = 40, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7C", 5, false, 0}, .format = shown});
  g.field({.name = "S4_4_123", .at = {520, 236}, .size = {81, 16}, .script = &Sch4_7_S4_4_123_Script, .tabIndex = 41, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7C", 6, false, 0}, .format = shown});
  g.field({.name = "LPLCB1", .at = {640, 236}, .size = {81, 16}, .script = &Sch4_7_LPLCB1_Script, .tabIndex = 42, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7C", 7, false, 0}, .format = shown});
  g.field({.name = "S4_4_127", .at = {56, 260}, .size = {25, 16}, .script = &Sch4_7_S4_4_127_Script, .tabIndex = 43, .zeroSuppress = false, .hAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7C", 1, true, 1}, .format = Formats::NumericFormatter3()});
  g.field({.name = "S4_4_128", .at = {86, 260}, .size = {93, 16}, .copyOf = "Sch4_6.S4_4_74", .tabIndex = 44, .zeroSuppress = false, .hAlign = 1, .mesh = true, .cell = morvane::TableCell{"S4Part7C", 2, false, 1}, .format = Formats::TextFormatter1()});
  g.field({.name = "S4_4_129", .at = {190, 260}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_76", .tabIndex = 45, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7C", 3, false, 1}, .format = shown});
  g.field({.name = "S4_4_130", .at = {300, 260}, .size = {81, 16}, .tabIndex = 46, .mesh = true, .cell = morvane::TableCell{"S4Part7C", 4, false, 1}});
  g.field({.name = "S4_4_131", .at = {410, 260}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_22", .tabIndex = 47, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7C", 5, false, 1}, .format = shown});
  g.field({.name = "S4_4_132", .at = {520, 260}, .size = {81, 16}, .script = &Sch4_7_S4_4_132_Script, .tabIndex = 48, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7C", 6, false, 1}, .format = shown});
  g.field({.name = "LPLCB2", .at = {640, 260}, .size = {81, 16}, .script = &Sch4_7_LPLCB2_Script, .tabIndex = 49, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7C", 7, false, 1}, .format = shown});
  g.field({.name = "S4_4_136", .at = {56, 284}, .size = {25, 16}, .script = &Sch4_7_S4_4_136_Script, .tabIndex = 50, .zeroSuppress = false, .hAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7C", 1, true, 2}, .format = Formats::NumericFormatter3()});
  g.field({.name = "S4_4_137", .at = {86, 284}, .size = {93, 16}, .copyOf = "Sch4_6.S4_4_85", .tabIndex = 51, .zeroSuppress = false, .hAlign = 1, .mesh = true, .cell = morvane::TableCell{"S4Part7C", 2, false, 2}, .format = Formats::TextFormatter1()});
  g.field({.name = "S4_4_138", .at = {190, 284}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_87", .tabIndex = 52, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7C", 3, false, 2}, .format = shown});
  g.field({.name = "S4_4_139", .at = {300, 284}, .size = {81, 16}, .tabIndex = 53, .mesh = true, .cell = morvane::TableCell{"S4Part7C", 4, false, 2}});
  g.field({.name = "S4_4_140", .at = {410, 284}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_33", .tabIndex = 54, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7C", 5, false, 2}, .format = shown});
  g.field({.name = "S4_4_141", .at = {520, 284}, .size = {81, 16}, .script = &Sch4_7_S4_4_141_Script, .tabIndex = 55, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7C", 6, false, 2}, .format = shown});
  g.field({.name = "LPLCB3", .at = {640, 284}, .size = {81, 16}, .script = &Sch4_7_LPLCB3_Script, .tabIndex = 56, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7C", 7, false, 2}, .format = shown});
  g.field({.name = "S4_4_145", .at = {56, 308}, .size = {25, 16}, .script = &Sch4_7_S4_4_145_Script, .tabIndex = 57, .zeroSuppress = false, .hAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7C", 1, true, 3}, .format = Formats::NumericFormatter3()});
  g.field({.name = "S4_4_146", .at = {86, 308}, .size = {93, 16}, .copyOf = "Sch4_6.S4_4_96", .tabIndex = 58, .zeroSuppress = false, .hAlign = 1, .mesh = true, .cell = morvane::TableCell{"S4Part7C", 2, false, 3}, .format = Formats::TextFormatter1()});
  g.field({.name = "S4_4_147", .at = {190, 308}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_98", .tabIndex = 59, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7C", 3, false, 3}, .format = shown});
  g.field({.name = "S4_4_148", .at = {300, 308}, .size = {81, 16}, .tabIndex = 60, .mesh = true, .cell = morvane::TableCell{"S4Part7C", 4, false, 3}});
  g.field({.name = "S4_4_149", .at = {410, 308}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_44", .tabIndex = 61, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7C", 5, false, 3}, .format = shown});
  g.field({.name = "S4_4_150", .at = {520, 308}, .size = {81, 16}, .script = &Sch4_7_S4_4_150_Script, .tabIndex = 62, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7C", 6, false, 3}, .format = shown});
  g.field({.name = "LPLCB4", .at = {640, 308}, .size = {81, 16}, .script = &Sch4_7_LPLCB4_Script, .tabIndex = 63, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7C", 7, false, 3}, .format = shown});
  g.field({.name = "S4_4_154", .at = {56, 332}, .size = {25, 16}, .script = &Sch4_7_S4_4_154_Script, .tabIndex = 64, .zeroSuppress = false, .hAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7C", 1, true, 4}, .format = Formats::NumericFormatter3()});
  g.field({.name = "S4_4_155", .at = {86, 332}, .size = {93, 16}, .copyOf = "Sch4_6.S4_4_107", .tabIndex = 65, .zeroSuppress = false, .hAlign = 1, .mesh = true, .cell = morvane::TableCell{"S4Part7C", 2, false, 4}, .format = Formats::TextFormatter1()});
  g.field({.name = "S4_4_156", .at = {190, 332}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_109", .tabIndex = 66, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7C", 3, false, 4}, .format = shown});
  g.field({.name = "S4_4_157", .at = {300, 332}, .size = {81, 16}, .tabIndex = 67, .mesh = true, .cell = morvane::TableCell{"S4Part7C", 4, false, 4}});
  g.field({.name = "S4_4_158", .at = {410, 332}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_55", .tabIndex = 68, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7C", 5, false, 4}, .format = shown});
  g.field({.name = "S4_4_159", .at = {520, 332}, .size = {81, 16}, .script = &Sch4_7_S4_4_159_Script, .tabIndex = 69, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7C", 6, false, 4}, .format = shown});
  g.field({.name = "LPLCB5", .at = {640, 332}, .size = {81, 16}, .script = &Sch4_7_LPLCB5_Script, .tabIndex = 70, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7C", 7, false, 4}, .format = shown});
  g.label({.at = {190, 360}, .size = {320, 16}, .text = "TOTAL (enter this amount on line 335 of the T2 return)",
           .frText = "TOTAL (inscrire ce montant à la ligne 335 de la déclaration T2)", .hAlign = 3});
  g.field({.name = "S4LPLosses", .at = {520, 360}, .size = {81, 16}, .script = &Sch4_7_S4LPLosses_Script, .tabIndex = 72, .zeroSuppress = false, .vAlign = 2,
           .mesh = true, .format = shownWithZero});
  addNotes(g);

  // --- Hidden checks and totals, in the margins.
  g.hidden({.name = "S4_4_181", .at = {1, 60}, .script = &Sch4_7_S4_4_181_Script});
  g.hidden({.name = "S4_4_182", .at = {778, 60}, .script = &Sch4_7_S4_4_182_Script});
  g.hidden({.name = "S4_4_168", .at = {1, 96}, .script = &Sch4_7_S4_4_168_Script});
  g.hidden({.name = "S4_4_183", .at = {778, 96}, .script = &Sch4_7_S4_4_183_Script});
  g.hidden({.name = "S4_4_169", .at = {1, 132}, .script = &Sch4_7_S4_4_169_Script});
  g.hidden({.name = "S4_4_184", .at = {778, 132}, .script = &Sch4_7_S4_4_184_Script});
  g.hidden({.name = "S4_4_170", .at = {1, 168}, .script = &Sch4_7_S4_4_170_Script});
  g.hidden({.name = "S4_4_185", .at = {778, 168}, .script = &Sch4_7_S4_4_185_Script});
  g.hidden({.name = "S4_4_171", .at = {1, 204}, .script = &Sch4_7_S4_4_171_Script});
  g.hidden({.name = "S4_4_186", .at = {778, 204}, .script = &Sch4_7_S4_4_186_Script});
  g.hidden({.name = "S4_4_172", .at = {1, 240}, .script = &Sch4_7_S4_4_172_Script});
  g.hidden({.name = "S4_4_187", .at = {778, 240}, .script = &Sch4_7_S4_4_187_Script});
  g.hidden({.name = "S4_4_173", .at = {1, 276}, .script = &Sch4_7_S4_4_173_Script});
  g.hidden({.name = "S4_4_163", .at = {778, 276}, .script = &Sch4_7_S4_4_163_Script});
  g.hidden({.name = "S4_4_174", .at = {1, 312}, .script = &Sch4_7_S4_4_174_Script});
  g.hidden({.name = "PrintS4P", .at = {778, 312}, .script = &Sch4_7_PrintS4P_Script});
  g.hidden({.name = "S4_4_175", .at = {1, 348}, .script = &Sch4_7_S4_4_175_Script});
  g.hidden({.name = "S4_4_176", .at = {778, 348}, .script = &Sch4_7_S4_4_176_Script});
  g.hidden({.name = "PrintS4_7", .at = {1, 384}, .script = &Sch4_7_PrintS4_7_Script});
  g.hidden({.name = "S4_4_177", .at = {778, 384}, .script = &Sch4_7_S4_4_177_Script});
  g.hidden({.name = "S4_4_115", .at = {1, 420}, .script = &Sch4_7_S4_4_115_Script});
  g.hidden({.name = "S4_4_178", .at = {778, 420}, .script = &Sch4_7_S4_4_178_Script});
  g.hidden({.name = "S4_4_179", .at = {1, 456}, .script = &Sch4_7_S4_4_179_Script});
  g.hidden({.name = "S4_4_134", .at = {778, 456}, .script = &Sch4_7_S4_4_134_Script, .format = Formats::TextFormatter1()});
  g.hidden({.name = "S4_4_180", .at = {1, 492}, .script = &Sch4_7_S4_4_180_Script});

  // --- Part 8: restricted interest and financing expenses.
  g.box({.at = {44, 470}, .size = {725, 320}, .caption = "Part 8 – Restricted interest and financing expenses (RIFE)", .frCaption = ""});
  g.label({.at = {54, 494}, .size = {300, 16}, .font = Fonts::Font2(), .text = "Continuity of RIFE", .frText = kPart8French});
  addRifeRow(g, kRifeRows[0]);
  g.field({.name = "S4Line700", .at = {kInnerX, 520}, .size = {81, 16}, .tabIndex = 81, .mesh = true});
  addRifeRow(g, kRifeRows[1]);
  g.field({.name = "S4Line705", .at = {kInnerX, 556}, .size = {81, 16}, .tabIndex = 84, .mesh = true});
  addRifeRow(g, kRifeRows[2]);
  g.field({.name = "S4Line750", .at = {kInnerX, 578}, .size = {81, 16}, .tabIndex = 87, .mesh = true});
  addRifeRow(g, kRifeRows[3]);
  g.field({.name = "S4Line8ASub", .at = {kInnerX, 600}, .size = {81, 16}, .script = &Sch4_7_S4Line8ASub_Script, .tabIndex = 89, .zeroSuppress = false, .vAlign = 2,
           .format = shownWithZero});
  g.field({.name = "S4Line8A", .at = {kOuterX, 600}, .size = {81, 16}, .copyOf = "Sch4_7.S4Line8ASub", .tabIndex = 90, .zeroSuppress = false, .vAlign = 2,
           .format = shownWithZero});
  g.label({.at = {kOuterX + 85, 600}, .size = {22, 16}, .font = Fonts::Font2(), .text = "8A", .frText = "8A"});
  g.label({.at = {54, 618}, .size = {600, 16}, .text = "Enter amount 8A on line 128 in Part 2J of Schedule 130, Excessive Interest and Financing Expenses Limitation.",
           .frText = kPart8French});
  addRifeRow(g, kRifeRows[4]);
  g.field({.name = "S4Line710", .at = {kOuterX, 652}, .size = {81, 16}, .copyOf = "S130_14.S130Part2O_LineA", .tabIndex = 95, .zeroSuppress = false, .vAlign = 2,
           .format = shownWithZero});
  addRifeRow(g, kRifeRows[5]);
  g.field({.name = "S4Line730Claim", .at = {kOuterX, 688}, .size = {81, 16}, .tabIndex = 97, .mesh = true});
  addRifeRow(g, kRifeRows[6]);
  g.field({.name = "S4Line730", .at = {kOuterX, 710}, .size = {81, 16}, .script = &Sch4_7_S4Line730_Script, .tabIndex = 100, .vAlign = 2, .mesh = true});
  g.label({.at = {54, 728}, .size = {600, 16}, .text = "Enter the amount from line 730 on line 336 of the T2 return.", .frText = kPart8French});
  addRifeRow(g, kRifeRows[7]);
  g.field({.name = "S4Line780", .at = {kOuterX, 750}, .size = {81, 16}, .script = &Sch4_7_S4Line780_Script, .tabIndex = 104, .zeroSuppress = false, .vAlign = 2,
           .format = shownWithZero});
  g.label({.at = {54, 770}, .size = {700, 16}, .text = "16 The amount deducted must not exceed amount B in Part 2J of Schedule 130", .frText = kPart8French});

  // --- Part 9: the election.
  addPart9(g);
  g.check({.name = "S4Line190", .at = {636, 824}, .tabIndex = 118});
  addFooter(g);

  // --- The table's grid and the rules under the amount boxes.
  g.line({.from = {50, 232}, .to = {763, 232}});
  for (int y : {236, 260, 284, 308, 332}) {
    for (int column = 0; column <= 6; ++column) g.line({.from = {kColumnX[column], y + 15}, .to = {kColumnX[column] + kColumnWidth[column], y + 15}});
  }
  g.line({.from = {520, 375}, .to = {601, 375}});
  for (int y : {520, 556, 578, 600}) g.line({.from = {kInnerX, y + 15}, .to = {kInnerX + 81, y + 15}});
  for (int y : {600, 652, 688, 710, 750}) g.line({.from = {kOuterX, y + 15}, .to = {kOuterX + 81, y + 15}});
  g.line({.from = {636, 839}, .to = {652, 839}});
  return g.page();
}

}  // namespace sabrenix
