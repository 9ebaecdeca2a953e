// Schedule 141, "S141 Checklist", page 1: the heading with the corporation's
// identification, Part 1 (the person involved), Part 2 (type of involvement),
// Part 3 (reservations) and the first questions of Part 4 (notes).
#include "federal/S141T22025.h"

#include <optional>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = S141T22025;

namespace {

// A yes/no row: its question, line number, Yes and No labels, the Yes box the
// user ticks and the No box that ticks itself.
struct YesNoRow {
  int y;
  std::string_view question;
  std::string_view text;
  std::string_view frText;
  std::string_view lineLabel;
  int lineX;
  std::string_view line;
  std::string_view frLine;
  std::string_view yesLabel;
  int yesLabelX;
  std::string_view noLabel;
  std::string_view yesBox;
  int yesTab;
  std::string_view noBox;
  morvane::ScriptFn noScript;
  int noTab;
  int noY;
  std::string_view group;  // the boxes' table group, "" for none
};

// A Part 2 option: its text, line number and box.
struct OptionRow {
  int y;
  std::string_view label;
  std::string_view text;
  std::string_view frText;
  std::string_view lineLabel;
  std::string_view line;
  std::string_view box;
  int tab;
};

// A hidden code or constant and where it stands.
struct HiddenCode {
  std::string_view name;
  morvane::ScriptFn script;
  At at;
  int height;
};

// clang-format off
constexpr YesNoRow kPartOneRows[] = {
  { 220, "seeLabel5", "Can you identify the person* specified in the heading of Part 1? . . . . . . . . . . . . . . . . . . . .", "Le comptable a-t-il un titre professionnel?", "seeLabel6", 583, "111", "096", "seeLabel9", 621, "seeLabel10", "S141_111Yes", 25, "S141_111No", &S::S141_S141_111No_Script, 27, 220, "S141_111" },
  { 269, "S141_68", "Does that person have a professional designation in accounting?  . . . . . . . . . . . . . . . . . . .", "Le comptable a-t-il un titre professionnel?", "S141_69", 583, "095 ", "096", "S141_70", 621, "S141_71", "S141_4", 36, "S141_5", &S::S141_S141_5_Script, 38, 269, "S141_4Gp" },
  { 299, "S141_72", "Is that person connected** with the corporation? . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", "Le comptable est-il rattaché* à la société?", "S141_73", 583, "097", "097", "S141_74", 621, "S141_75", "S141_7", 43, "S141_8", &S::S141_S141_8_Script, 45, 299, "" },
};

constexpr YesNoRow kNotesRows[] = {
  { 839, "S141_110", "Were notes to the financial statements prepared? . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", "Des notes afférentes aux états financiers ont-elles été préparées ?", "S141_111", 583, "101", "101", "S141_112", 621, "S141_113", "S141_20", 80, "S141_21", &S::S141_S141_21_Script, 82, 839, "" },
  { 863, "S141_123", "Did the corporation have any subsequent events? . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", "Un événement postérieur à la clôture de l'exercice est-il indiqué aux notes ?", "S141_124", 583, "104", "104", "S141_125", 621, "S141_126", "S141_26", 86, "S141_27", &S::S141_S141_27_Script, 88, 863, "" },
  { 887, "S141_127", "Did the corporation re-evaluate its assets during the tax year? . . . . . . . . . . . . . . . . . . . . .", "Est-il fait mention d'une ré-évaluation d'éléments d'actif dans les notes ?", "S141_128", 583, "105", "105", "S141_129", 623, "S141_130", "S141_28", 92, "S141_29", &S::S141_S141_29_Script, 94, 888, "" },
  { 911, "S141_131", "Did the corporation have any contingent liabilities during the tax year? . . . . . . . . . . . . . . . .", "Y a-t-il des renseignements sur des éléments de passif éventuel aux notes ?", "S141_132", 584, "106", "106", "S141_133", 621, "S141_134", "S141_30", 98, "S141_31", &S::S141_S141_31_Script, 100, 910, "" },
  { 935, "S141_135", "Did the corporation have any commitments during the tax year? . . . . . . . . . . . . . . . . . . . .", "Y a-t-il des renseignements sur les engagements de la société aux notes ?", "S141_136", 584, "107", "107", "S141_137", 621, "S141_138", "S141_32", 104, "S141_33", &S::S141_S141_33_Script, 106, 934, "" },
  { 959, "S141_139", "Does the corporation have investments in joint venture(s) or partnership(s)? . . . . . . . . . .", "La société a-t-elle des placements dans des coentreprises ou  des sociétés de personnes ? ", "S141_141", 583, "108", "108", "S141_142", 621, "S141_143", "S141_34", 110, "S141_35", &S::S141_S141_35_Script, 112, 959, "" },
};

constexpr OptionRow kOptions[] = {
  { 534, "S141_84", "Completed an auditor's report . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", "Remettre un rapport d'un vérificateur", "S141_83", "300", "S141_300", 53 },
  { 558, "S141_86", "Completed a review engagement report . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . ", "Remettre un rapport de mission d'examen", "seeLabel1072", "301", "S141_301", 56 },
  { 582, "S141_88", "Conducted a compilation engagement . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", "Préparer les états financiers", "seeLabel1073", "302", "S141_302", 59 },
  { 606, "seeLabel21", "Provided accounting services . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", "Préparer les états financiers", "seeLabel1222", "303", "S141_303", 62 },
  { 630, "seeLabel1066", "Provided bookkeeping services . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", "Préparer les états financiers", "seeLabel1782", "304", "S141_304", 65 },
};

constexpr HiddenCode kHiddenCodes[] = {
  { "S141_1", &S::S141_S141_1_Script, {1, 4}, 16 },
  { "S141_3", &S::S141_S141_3_Script, {1, 39}, 16 },
  { "S241Line0095", &S::S141_S241Line0095_Script, {1, 56}, 16 },
  { "S241Line0097", &S::S141_S241Line0097_Script, {1, 73}, 16 },
  { "S241Line0099", &S::S141_S241Line0099_Script, {1, 107}, 16 },
  { "S241Line0101", &S::S141_S241Line0101_Script, {1, 158}, 16 },
  { "S241Line0104", &S::S141_S241Line0104_Script, {1, 209}, 16 },
  { "S241Line0105", &S::S141_S241Line0105_Script, {1, 226}, 16 },
  { "S241Line0106", &S::S141_S241Line0106_Script, {1, 243}, 16 },
  { "S141Line111", &S::S141_S141Line111_Script, {780, 235}, 16 },
  { "S241Line0107", &S::S141_S241Line0107_Script, {1, 260}, 16 },
  { "S241Line0108", &S::S141_S241Line0108_Script, {1, 277}, 16 },
  { "S141Line200", &S::S141_S141Line200_Script, {1, 295}, 19 },
};
// clang-format on

std::optional<morvane::TableCell> boxGroup(std::string_view group) {
  if (group.empty()) return std::nullopt;
  return morvane::TableCell{std::string(group), 0, false, 0};
}

void yesNoRow(PageBuilder& g, const YesNoRow& row) {
  g.label({.name = row.question, .at = {90, row.y}, .size = {491, 16}, .text = row.text, .frText = row.frText});
  g.label({.name = row.lineLabel, .at = {row.lineX, row.y}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true,
           .text = row.line, .frText = row.frLine, .hAlign = 3});
  g.label({.name = row.yesLabel, .at = {row.yesLabelX, row.y}, .size = {41, 16}, .frSize = Size{28, 16}, .text = "Yes",
           .frText = "OUI", .hAlign = 3});
  g.check({.name = row.yesBox, .at = {670, row.y}, .tabIndex = row.yesTab, .dataEntry = true, .calculated = false,
           .cell = boxGroup(row.group)});
  g.label({.name = row.noLabel, .at = {703, row.y}, .size = {35, 16}, .frSize = Size{34, 16}, .text = "No", .frText = "NON", .hAlign = 3});
  g.check({.name = row.noBox, .at = {746, row.noY}, .script = row.noScript, .tabIndex = row.noTab, .cell = boxGroup(row.group)});
}

void heading(PageBuilder& g) {
  g.hidden({.name = "S141_2", .at = {1, 22}, .script = &S::S141_S141_2_Script, .format = Formats::TextFormatter1()});
  g.label({.name = "S141_53", .at = {47, 24}, .size = {723, 40}, .font = Fonts::Font5(),
           .text = "General Index of Financial Information (GIFI) \u2013 Additional Information \n(2021 and later tax years)",
           .frText = "LISTE DE CONTROLE DES NOTES (années d'imposition 2010 et suivantes) ", .hAlign = 2});
  g.label({.name = "S141_55", .at = {682, 21}, .size = {88, 16}, .frSize = Size{78, 16}, .font = Fonts::Font2(), .text = "Schedule 141",
           .frText = "Annexe 141", .hAlign = 3});
  g.label({.name = "seeLabel113", .at = {621, 39}, .size = {148, 30}, .font = Fonts::Font36(),
           .text = "Code 2101\nProtected B when complete", .frText = "", .hAlign = 3});
  g.label({.name = "seeLabel323", .at = {49, 74}, .size = {200, 16}, .text = "Name of corporation", .frText = ""});
  g.label({.name = "seeLabel322", .at = {416, 74}, .size = {170, 16}, .text = "Business Number", .frText = "", .hAlign = 2});
  g.label({.name = "seeLabel321", .at = {664, 74}, .size = {103, 16}, .text = "Tax year end", .frText = ""});
  g.field({.name = "seeCalc156", .at = {49, 92}, .size = {361, 16}, .font = Fonts::Font2(), .script = &S::S141_seeCalc156_Script,
           .tabIndex = 12, .zeroSuppress = false, .hAlign = 1, .format = Formats::TextFormatter1()});
  g.scriptLabel({.name = "seeScrLabel30", .at = {417, 92}, .size = {170, 16}, .font = Fonts::Font2(), .text = "{0}", .frText = "{0}",
                 .hAlign = 2, .script = &S::S141_seeScrLabel30_Script, .format = Formats::DefaultFormatter1()});
  g.field({.name = "seeCalc155", .at = {664, 92}, .size = {103, 16}, .font = Fonts::Font2(), .script = &S::S141_seeCalc155_Script,
           .tabIndex = 14, .hAlign = 2, .format = Formats::DateFormatter2()});
  g.label({.name = "S141_57", .at = {49, 124}, .size = {721, 24}, .font = Fonts::Font7(),
           .text = "\u2022 Corporations need to complete all parts of this schedule that apply and include it with their T2 return along "
                   "with their other GIFI schedules.",
           .frText = "\u2022 Les parties 1, 2 et 3 de cette annexe doivent être complétées par la personne (désignée dans ces parties  "
                     "comme le « comptable »)qui a préparé ou établi les états financiers. "});
  g.label({.name = "S141_59", .at = {47, 149}, .size = {723, 24}, .font = Fonts::Font7(),
           .text = "\u2022  For more information, see RC4088, the Guide to the General Index of Financial Information (GIFI) for "
                   "Corporations, and T4012, T2 Corporation - Income Tax Guide. ",
           .frText = "\u2022  Pour plus de précisions, consultez le RC4088, Guide de l'Index général des renseignements financiers   "
                     "(IGRF) pour les sociétés et le T4012, Guide T2  Déclaration de revenus des sociétés. "});
}

void partOne(PageBuilder& g) {
  g.box({.at = {47, 181}, .size = {723, 275},
         .caption = "Part 1 \u2013 Information on the person primarily involved with the financial information", .frCaption = ""});
  yesNoRow(g, kPartOneRows[0]);
  g.label({.name = "seeLabel11", .at = {90, 243}, .size = {491, 16}, .text = "If you answered no, go to part 2.",
           .frText = "Le comptable a-t-il un titre professionnel?"});
  yesNoRow(g, kPartOneRows[1]);
  yesNoRow(g, kPartOneRows[2]);
  g.hidden({.name = "Cond_95Or97", .at = {780, 299}, .script = &S::S141_Cond_95Or97_Script, .format = Formats::DefaultFormatter2()});
  g.label({.name = "S141_77", .at = {66, 323}, .size = {700, 64},
           .text = "* A person primarily involved with the financial information is a person who has more than a 50% involvement in "
                   "preparing the financial information that the T2 return is based on. For example, if three persons prepared the "
                   "financial information by doing respectively 30%, 30%, and 40% of the work, answer no at line 111. If they did "
                   "respectively 10%, 20%, and 70% of the work, answer yes at line 111 and complete Part 1 by referring only to the "
                   "third person.",
           .frText = "Si le comptable n'a aucun titre professionnel ou est rattaché à la société, vous n'avez  pas à remplir les "
                     "sections 2 et 3 de cette annexe.  Cependant, vous devez remplir la section 4. "});
  g.label({.name = "seeLabel212", .at = {66, 395}, .size = {700, 48},
           .text = "** A person connected with a corporation can be: (i) a shareholder of the corporation who owns more than 10% of "
                   "the common shares; (ii) a director, an officer, or an employee of the corporation; or (iii) a person not "
                   "dealing at arm's length with the corporation.",
           .frText = "Si le comptable n'a aucun titre professionnel ou est rattaché à la société, vous n'avez  pas à remplir les "
                     "sections 2 et 3 de cette annexe.  Cependant, vous devez remplir la section 4. "});
}

void partTwo(PageBuilder& g) {
  g.box({.at = {47, 472}, .size = {723, 215}, .caption = "Part 2 \u2013 Type of involvement", .frCaption = ""});
  g.label({.name = "S141_81", .at = {49, 502}, .size = {719, 16},
           .text = "Choose one or more of the following options that represent your involvement and that of the person referred to in Part 1:",
           .frText = "Choisissez l'énoncé qui représente le plus haut degré de participation du comptable :"});
  for (const OptionRow& option : kOptions) {
    g.label({.name = option.label, .at = {90, option.y}, .size = {588, 16}, .text = option.text, .frText = option.frText});
    g.label({.name = option.lineLabel, .at = {682, option.y}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true,
             .text = option.line, .frText = "198", .hAlign = 2});
    g.check({.name = option.box, .at = {722, option.y}, .tabIndex = option.tab, .dataEntry = true, .calculated = false});
  }
  g.label({.name = "seeLabel20", .at = {90, 654}, .size = {135, 16}, .text = "Other (please specify)",
           .frText = "Préparer les états financiers"});
  g.label({.name = "seeLabel1783", .at = {229, 654}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = "305",
           .frText = "198", .hAlign = 2});
  g.field({.name = "S141_305", .at = {266, 654}, .size = {472, 16}, .font = Fonts::Font1(), .tabIndex = 68, .zeroSuppress = false,
           .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
}

void partsThreeAndFour(PageBuilder& g) {
  g.box({.at = {47, 699}, .size = {723, 80}, .caption = "Part 3 \u2013 Reservations", .frCaption = ""});
  g.label({.name = "S141_93", .at = {90, 721}, .size = {491, 42},
           .text = "If you selected option 300 or 301 in Part 2 above, answer the following question:\n"
                   "Has the person referred to in Part 1 expressed a reservation? . . . .",
           .frText = "Si vous avez choisi « 1 » ou « 2 » au Genre de participation ci-dessus, répondez à la question suivante : "
                     "Le comptable a-t-il formulé des réserves? ",
           .vAlign = 3});
  g.label({.name = "S141_95", .at = {583, 747}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = "099",
           .frText = "099", .hAlign = 3});
  g.label({.name = "S141_96", .at = {621, 747}, .size = {41, 16}, .frSize = Size{28, 16}, .text = "Yes", .frText = "OUI", .hAlign = 3});
  g.check({.name = "S141_14", .at = {670, 747}, .tabIndex = 73, .dataEntry = true, .calculated = false});
  g.label({.name = "S141_97", .at = {703, 747}, .size = {35, 16}, .frSize = Size{34, 16}, .text = "No", .frText = "NON", .hAlign = 3});
  g.check({.name = "S141_15", .at = {746, 747}, .script = &S::S141_S141_15_Script, .tabIndex = 75});
  g.box({.at = {47, 807}, .size = {723, 185}, .caption = "Part 4 \u2013 Other information", .frCaption = ""});
  for (const YesNoRow& row : kNotesRows) yesNoRow(g, row);
}

void hiddenAndFooter(PageBuilder& g) {
  for (const HiddenCode& code : kHiddenCodes) g.hidden({.name = code.name, .at = code.at, .size = {30, code.height}, .script = code.script});
  g.hidden({.name = "S141Print", .at = {787, 986}, .size = {30, 19}, .script = &S::S141_S141Print_Script});
  g.field({.name = "S141_38", .at = {297, 1008}, .size = {284, 16}, .font = Fonts::Font7(), .script = &S::S141_S141_38_Script,
           .tabIndex = 114, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  g.label({.name = "S141_150", .at = {16, 1021}, .size = {111, 15}, .frSize = Size{110, 15}, .font = Fonts::Font7(),
           .text = "T2 SCH 141 E (23)", .frText = "T2 SCH 141 F (10)"});
  g.label({.name = "seeLabel211", .at = {723, 1022}, .size = {70, 15}, .font = Fonts::Font7(), .text = "Page 1 of 2",
           .frText = "Page 1 de 2"});
  g.label({.name = "seeLabel114", .at = {147, 1032}, .size = {250, 15}, .font = Fonts::Font7(),
           .text = " (Ce formulaire est disponible en français.)", .frText = "", .hAlign = 2});
}

}  // namespace

morvane::Page* S141T22025::S141_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 814, .Height = 1054, .PrnDepth = 1056,
                      .PrintSelector = "S141Print", .Name = "S141", .Title = "S141 Checklist", .FTitle = "A141 Points",
                      .Tooltip = "S141 Checklist", .FTooltip = "A141 Points", .HelpID = "87000013"});
  heading(g);
  partOne(g);
  partTwo(g);
  partsThreeAndFour(g);
  hiddenAndFooter(g);
  g.line({.from = {664, 107}, .to = {767, 107}});
  return g.page();
}

}  // namespace sabrenix
