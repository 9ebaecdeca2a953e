// Schedule 11, "S11 Transactions": the heading and instructions, the 22
// transaction rows with their section 85 boxes, the notes on the relationship
// codes and the footer; the row flags are hidden down the left edge.
#include "federal/S11T22025.h"

#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = S11T22025;

namespace {

// A transaction row: its y, tab base, entry cells, Yes box, calculated No box
// and the label over the two boxes.
struct TransactionRow {
  int y;
  int tabBase;
  std::string_view code;
  std::string_view payments;
  std::string_view reimbursement;
  std::string_view loans;
  std::string_view assets;
  std::string_view yes;
  std::string_view no;
  morvane::ScriptFn noScript;
  std::string_view boxLabel;
};

// A hidden row flag or code and where it stands.
struct HiddenCell {
  std::string_view name;
  morvane::ScriptFn script;
  At at;
};

// clang-format off
constexpr TransactionRow kRows[] = {
  { 244, 50, "S11_7", "S11_8", "S11_9", "S11_10", "S11_11", "S11_12", "S11_13", &S::S11_S11_13_Script, "S11_261" },
  { 276, 60, "S11_17", "S11_18", "S11_19", "S11_20", "S11_21", "S11_22", "S11_23", &S::S11_S11_23_Script, "S11_262" },
  { 308, 70, "S11_27", "S11_28", "S11_29", "S11_30", "S11_31", "S11_32", "S11_33", &S::S11_S11_33_Script, "S11_263" },
  { 340, 80, "S11_37", "S11_38", "S11_39", "S11_40", "S11_41", "S11_42", "S11_43", &S::S11_S11_43_Script, "S11_264" },
  { 372, 90, "S11_47", "S11_48", "S11_49", "S11_50", "S11_51", "S11_52", "S11_53", &S::S11_S11_53_Script, "S11_265" },
  { 404, 100, "S11_57", "S11_58", "S11_59", "S11_60", "S11_61", "S11_62", "S11_63", &S::S11_S11_63_Script, "S11_266" },
  { 439, 110, "S11_67", "S11_68", "S11_69", "S11_70", "S11_71", "S11_72", "S11_73", &S::S11_S11_73_Script, "S11_267" },
  { 471, 119, "S11_77", "S11_78", "S11_79", "S11_80", "S11_81", "S11_82", "S11_83", &S::S11_S11_83_Script, "S11_268" },
  { 503, 129, "S11_87", "S11_88", "S11_89", "S11_90", "S11_91", "S11_92", "S11_93", &S::S11_S11_93_Script, "S11_269" },
  { 535, 139, "S11_97", "S11_98", "S11_99", "S11_100", "S11_101", "S11_102", "S11_103", &S::S11_S11_103_Script, "S11_270" },
  { 567, 149, "S11_107", "S11_108", "S11_109", "S11_110", "S11_111", "S11_112", "S11_113", &S::S11_S11_113_Script, "S11_271" },
  { 599, 159, "S11_117", "S11_118", "S11_119", "S11_120", "S11_121", "S11_122", "S11_123", &S::S11_S11_123_Script, "S11_272" },
  { 631, 169, "S11_128", "S11_129", "S11_130", "S11_131", "S11_132", "S11_133", "S11_134", &S::S11_S11_134_Script, "S11_273" },
  { 663, 179, "S11_138", "S11_139", "S11_140", "S11_141", "S11_142", "S11_143", "S11_144", &S::S11_S11_144_Script, "S11_274" },
  { 695, 189, "S11_148", "S11_149", "S11_150", "S11_151", "S11_152", "S11_153", "S11_154", &S::S11_S11_154_Script, "S11_275" },
  { 727, 199, "S11_158", "S11_159", "S11_160", "S11_161", "S11_162", "S11_163", "S11_164", &S::S11_S11_164_Script, "S11_276" },
  { 759, 208, "S11_168", "S11_169", "S11_170", "S11_171", "S11_172", "S11_173", "S11_174", &S::S11_S11_174_Script, "S11_277" },
  { 791, 218, "S11_178", "S11_179", "S11_180", "S11_181", "S11_182", "S11_183", "S11_184", &S::S11_S11_184_Script, "S11_278" },
  { 823, 228, "S11_188", "S11_189", "S11_190", "S11_191", "S11_192", "S11_193", "S11_194", &S::S11_S11_194_Script, "S11_279" },
  { 855, 238, "S11_198", "S11_199", "S11_200", "S11_201", "S11_202", "S11_203", "S11_204", &S::S11_S11_204_Script, "S11_280" },
  { 887, 248, "S11_208", "S11_209", "S11_210", "S11_211", "S11_212", "S11_213", "S11_214", &S::S11_S11_214_Script, "S11_281" },
  { 919, 258, "S11_218", "S11_219", "S11_220", "S11_221", "S11_222", "S11_223", "S11_224", &S::S11_S11_224_Script, "S11_282" },
};

constexpr HiddenCell kHiddenCells[] = {
  { "S11_1", &S::S11_S11_1_Script, {1, 5} },
  { "S11_2", &S::S11_S11_2_Script, {1, 22} },
  { "S11_6", &S::S11_S11_6_Script, {1, 39} },
  { "S11_14", &S::S11_S11_14_Script, {1, 56} },
  { "S11_15", &S::S11_S11_15_Script, {1, 73} },
  { "S11_16", &S::S11_S11_16_Script, {1, 90} },
  { "S11_24", &S::S11_S11_24_Script, {1, 107} },
  { "S11_25", &S::S11_S11_25_Script, {1, 124} },
  { "S11_26", &S::S11_S11_26_Script, {1, 141} },
  { "S11_34", &S::S11_S11_34_Script, {1, 158} },
  { "S11_35", &S::S11_S11_35_Script, {1, 175} },
  { "S11_36", &S::S11_S11_36_Script, {1, 192} },
  { "S11_44", &S::S11_S11_44_Script, {1, 209} },
  { "S11_45", &S::S11_S11_45_Script, {1, 226} },
  { "S11_46", &S::S11_S11_46_Script, {1, 243} },
  { "S11_54", &S::S11_S11_54_Script, {1, 260} },
  { "S11_55", &S::S11_S11_55_Script, {1, 277} },
  { "S11_56", &S::S11_S11_56_Script, {1, 294} },
  { "S11_64", &S::S11_S11_64_Script, {1, 311} },
  { "S11_65", &S::S11_S11_65_Script, {1, 328} },
  { "S11_66", &S::S11_S11_66_Script, {1, 345} },
  { "S11_74", &S::S11_S11_74_Script, {1, 362} },
  { "S11_75", &S::S11_S11_75_Script, {1, 379} },
  { "S11_76", &S::S11_S11_76_Script, {1, 396} },
  { "S11_84", &S::S11_S11_84_Script, {1, 413} },
  { "S11_85", &S::S11_S11_85_Script, {1, 430} },
  { "S11_86", &S::S11_S11_86_Script, {1, 447} },
  { "S11_94", &S::S11_S11_94_Script, {1, 464} },
  { "S11_95", &S::S11_S11_95_Script, {1, 481} },
  { "S11_96", &S::S11_S11_96_Script, {1, 498} },
  { "S11_104", &S::S11_S11_104_Script, {1, 515} },
  { "S11_105", &S::S11_S11_105_Script, {1, 532} },
  { "S11_106", &S::S11_S11_106_Script, {1, 549} },
  { "S11_114", &S::S11_S11_114_Script, {1, 566} },
  { "S11_115", &S::S11_S11_115_Script, {1, 583} },
  { "S11_116", &S::S11_S11_116_Script, {1, 600} },
  { "S11_124", &S::S11_S11_124_Script, {1, 617} },
  { "S11_125", &S::S11_S11_125_Script, {1, 634} },
  { "S11_127", &S::S11_S11_127_Script, {1, 651} },
  { "S11_135", &S::S11_S11_135_Script, {1, 668} },
  { "S11_136", &S::S11_S11_136_Script, {1, 685} },
  { "S11_137", &S::S11_S11_137_Script, {1, 702} },
  { "S11_145", &S::S11_S11_145_Script, {1, 719} },
  { "S11_146", &S::S11_S11_146_Script, {1, 736} },
  { "S11_147", &S::S11_S11_147_Script, {1, 753} },
  { "S11_155", &S::S11_S11_155_Script, {1, 770} },
  { "S11_156", &S::S11_S11_156_Script, {1, 787} },
  { "S11_157", &S::S11_S11_157_Script, {1, 804} },
  { "S11_165", &S::S11_S11_165_Script, {1, 821} },
  { "S11_166", &S::S11_S11_166_Script, {1, 838} },
  { "S11_167", &S::S11_S11_167_Script, {1, 855} },
  { "S11_175", &S::S11_S11_175_Script, {1, 872} },
  { "S11_176", &S::S11_S11_176_Script, {1, 889} },
  { "S11_177", &S::S11_S11_177_Script, {1, 906} },
  { "S11_185", &S::S11_S11_185_Script, {1, 923} },
  { "S11_186", &S::S11_S11_186_Script, {1, 940} },
  { "S11_187", &S::S11_S11_187_Script, {1, 957} },
  { "S11_195", &S::S11_S11_195_Script, {1, 974} },
  { "S11_196", &S::S11_S11_196_Script, {1, 991} },
  { "S11_197", &S::S11_S11_197_Script, {1, 1008} },
  { "S11_205", &S::S11_S11_205_Script, {1, 1025} },
  { "S11_206", &S::S11_S11_206_Script, {1, 1042} },
  { "S11_207", &S::S11_S11_207_Script, {1, 1059} },
  { "S11_215", &S::S11_S11_215_Script, {1, 1076} },
  { "S11_216", &S::S11_S11_216_Script, {775, 12} },
  { "S11_217", &S::S11_S11_217_Script, {775, 29} },
  { "S11_225", &S::S11_S11_225_Script, {775, 46} },
  { "S11_226", &S::S11_S11_226_Script, {775, 63} },
};
// clang-format on

constexpr int kCodeX = 81;
constexpr int kPaymentsX = 174;
constexpr int kReimbursementX = 297;
constexpr int kLoansX = 418;
constexpr int kAssetsX = 534;

void heading(PageBuilder& g) {
  g.scriptLabel({.name = "S11_231", .at = {48, 21}, .size = {400, 15}, .text = "Corporation:  {0}", .frText = "Raison sociale :  {0}",
                 .script = &S::S11_S11_231_Script, .format = Formats::DefaultFormatter1()});
  g.label({.name = "S11_235", .at = {696, 22}, .size = {75, 15}, .frSize = Size{65, 15}, .text = "Schedule 11", .frText = "Annexe 11", .hAlign = 3});
  g.label({.name = "S11_234", .at = {49, 41}, .size = {724, 26}, .font = Fonts::Font4(),
           .text = "Transactions With Shareholders, Officers, Or Employees (1998 and later taxation years) ",
           .frText = "TRANSACTIONS AVEC DES ACTIONNAIRES, DES CADRES OU DES EMPLOYES Annexe 11 ", .hAlign = 2});
  g.label({.name = "seeLabel887", .at = {48, 69}, .size = {722, 98}, .font = Fonts::Font39(),
           .text = "Provide the details of any transactions with shareholders, officers, or employees that involve:\n"
                   "- payments made or amounts credited to them that were not part of their remuneration or reimbursement of expenses;\n"
                   "\u2013 assets sold to or purchased from them, including those for which an election was made under section 85; and\n"
                   "\u2013 loans or indebtedness to them that were not repaid by the end of the tax year. ",
           .frText = "Annexe 11"});
  g.line({.from = {48, 169}, .to = {772, 169}});
  g.label({.name = "S11_239", .at = {52, 176}, .size = {110, 32}, .font = Fonts::Font2(), .text = "Relationship Code (see note 1) ",
           .frText = "Code du lien (remarque 1) ", .hAlign = 2});
  g.label({.name = "S11_240", .at = {177, 171}, .size = {81, 32}, .font = Fonts::Font2(), .text = "Payments", .frText = "Paiements", .hAlign = 2});
  g.label({.name = "S11_241", .at = {287, 171}, .size = {100, 32}, .font = Fonts::Font2(), .text = "Reimbursement", .frText = "Remboursements", .hAlign = 2});
  g.label({.name = "S11_242", .at = {418, 171}, .size = {81, 32}, .font = Fonts::Font2(), .text = "Loans", .frText = "Prêts", .hAlign = 2});
  g.label({.name = "S11_243", .at = {531, 171}, .size = {81, 32}, .font = Fonts::Font2(), .text = "Assets sold or purchased ",
           .frText = "Biens vendus ou achetés ", .hAlign = 2});
  g.label({.name = "S11_244", .at = {644, 170}, .size = {120, 48}, .font = Fonts::Font2(), .text = "Does Section 85 apply to assets sold or purchased? ",
           .frText = "L'article 85  s'applique-t-il aux biens  vendus ou achetés ", .hAlign = 2});
  g.label({.name = "S11_246", .at = {212, 203}, .size = {13, 15}, .text = "$", .frText = "$", .hAlign = 2});
  g.label({.name = "S11_247", .at = {297, 203}, .size = {81, 15}, .text = "$", .frText = "$", .hAlign = 2});
  g.label({.name = "S11_248", .at = {418, 203}, .size = {81, 15}, .text = "$", .frText = "$", .hAlign = 2});
  g.label({.name = "S11_252", .at = {534, 203}, .size = {81, 15}, .text = "$", .frText = "$", .hAlign = 2});
  g.label({.name = "S11_254", .at = {83, 219}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = "100", .frText = "100"});
  g.label({.name = "S11_255", .at = {203, 219}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = "200", .frText = "200", .hAlign = 2});
  g.label({.name = "S11_256", .at = {321, 219}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = "300", .frText = "300", .hAlign = 2});
  g.label({.name = "S11_257", .at = {447, 220}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = "400", .frText = "400", .hAlign = 2});
  g.label({.name = "S11_258", .at = {558, 220}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = "500", .frText = "500", .hAlign = 2});
  g.label({.name = "S11_259", .at = {690, 219}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = "550", .frText = "550", .hAlign = 2});
  g.line({.from = {48, 236}, .to = {772, 236}});
}

void transactionRows(PageBuilder& g) {
  for (const TransactionRow& row : kRows) {
    const int record = static_cast<int>(&row - kRows);
    const int topY = record == 0 ? row.y - 2 : row.y;  // the first row's code and payments sit two points higher
    const int paymentsX = record < 12 ? kPaymentsX : kPaymentsX - 1;
    g.field({.name = row.code, .at = {kCodeX, topY}, .size = {33, 16}, .tabIndex = row.tabBase, .mesh = true,
             .cell = morvane::TableCell{"S11Transactions", 1, true, record}, .format = Formats::NumericFormatter2()});
    g.field({.name = row.payments, .at = {paymentsX, topY}, .size = {81, 16}, .tabIndex = row.tabBase + 1, .mesh = true,
             .cell = morvane::TableCell{"S11Transactions", 2, false, record}, .format = Formats::CurrencyFormatter1()});
    g.field({.name = row.reimbursement, .at = {kReimbursementX, row.y}, .size = {81, 16}, .tabIndex = row.tabBase + 2, .mesh = true,
             .cell = morvane::TableCell{"S11Transactions", 3, false, record}, .format = Formats::CurrencyFormatter1()});
    g.field({.name = row.loans, .at = {kLoansX, row.y}, .size = {81, 16}, .tabIndex = row.tabBase + 3, .mesh = true,
             .cell = morvane::TableCell{"S11Transactions", 4, false, record}, .format = Formats::CurrencyFormatter1()});
    g.field({.name = row.assets, .at = {kAssetsX, row.y}, .size = {81, 16}, .tabIndex = row.tabBase + 4, .mesh = true,
             .cell = morvane::TableCell{"S11Transactions", 5, false, record}, .format = Formats::CurrencyFormatter1()});
    g.label({.name = row.boxLabel, .at = {659, row.y}, .size = {74, 15}, .text = "Yes          No", .frText = "Oui          Non"});
    g.check({.name = row.yes, .at = {690, row.y}, .tabIndex = row.tabBase + 6, .dataEntry = true, .calculated = false,
             .cell = morvane::TableCell{"S11Transactions", 6, false, record}});
    g.check({.name = row.no, .at = {736, row.y}, .size = {20, 16}, .script = row.noScript, .tabIndex = row.tabBase + 7});
    g.line({.from = {kCodeX, topY + 15}, .to = {kCodeX + 33, topY + 15}});
    g.line({.from = {paymentsX, topY + 15}, .to = {paymentsX + 81, topY + 15}});
    for (int x : {kReimbursementX, kLoansX, kAssetsX}) g.line({.from = {x, row.y + 15}, .to = {x + 81, row.y + 15}});
  }
  for (const HiddenCell& cell : kHiddenCells) g.hidden({.name = cell.name, .at = cell.at, .script = cell.script});
  g.hidden({.name = "InvalidS11", .at = {775, 80}, .script = &S::S11_InvalidS11_Script});
  g.hidden({.name = "IncludeT2S11", .at = {775, 97}, .script = &S::S11_IncludeT2S11_Script});
  g.hidden({.name = "S11_230", .at = {775, 114}, .script = &S::S11_S11_230_Script});
}

void notesAndFooter(PageBuilder& g) {
  g.line({.from = {47, 947}, .to = {771, 947}});
  g.label({.name = "S11_284", .at = {52, 951}, .size = {593, 32},
           .text = "Note 1: Enter the code number for the relationship that applies: (if more than one relationship exists, enter the lowest applicable number)",
           .frText = "Remarque 1 : Inscrire le numéro de code de lien qui s'applique :"});
  g.label({.name = "S11_285", .at = {663, 951}, .size = {91, 15}, .frSize = Size{86, 15}, .text = "1 - Shareholder", .frText = "1 - Actionnaire"});
  g.label({.name = "S11_286", .at = {663, 967}, .size = {61, 15}, .frSize = Size{58, 15}, .text = "2 - Officer", .frText = "2 - Cadre"});
  g.label({.name = "S11_287", .at = {663, 983}, .size = {79, 15}, .frSize = Size{72, 15}, .text = "3 - Employee", .frText = "3 - Employé"});
  g.label({.name = "S11_289", .at = {49, 1022}, .size = {137, 15}, .font = Fonts::Font7(), .text = "Orvanta T2S(11)  (00)",
           .frText = "Orvanta T2S(11) F (04)"});
  g.field({.name = "S11_229", .at = {325, 1021}, .size = {205, 16}, .font = Fonts::Font7(), .script = &S::S11_S11_229_Script,
           .tabIndex = 278, .zeroSuppress = false, .hAlign = 2, .vAlign = 3, .format = Formats::TextFormatter2()});
  g.label({.name = "S11_236", .at = {670, 1022}, .size = {35, 15}, .text = "Page ", .frText = "Page ", .hAlign = 3});
  g.field({.name = "T2S11PageNo", .at = {710, 1021}, .size = {20, 16}, .script = &S::S11_T2S11PageNo_Script, .tabIndex = 280,
           .zeroSuppress = false, .vAlign = 2, .format = Formats::NumericFormatter2()});
  g.label({.name = "S11_237", .at = {731, 1022}, .size = {17, 15}, .frSize = Size{20, 15}, .text = "of", .frText = "de"});
  g.field({.name = "S11_4", .at = {751, 1021}, .size = {20, 16}, .script = &S::S11_S11_4_Script, .tabIndex = 282,
           .zeroSuppress = false, .vAlign = 2, .format = Formats::NumericFormatter2()});
  g.line({.from = {710, 1036}, .to = {730, 1036}});
  g.line({.from = {751, 1036}, .to = {771, 1036}});
}

}  // namespace

morvane::Page* S11T22025::S11_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056,
                      .PrintSelector = "S11_230", .Name = "S11", .Title = "S11 Transactions", .FTitle = "A11 Transactions",
                      .Tooltip = "S11 Transactions", .FTooltip = "A11 Transactions"});
  heading(g);
  transactionRows(g);
  notesAndFooter(g);
  return g.page();
}

}  // namespace sabrenix
