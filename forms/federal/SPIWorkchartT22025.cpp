// The specified partnership income workchart: one page a partnership with
// Schedule 7's lines A to J, the two assignment questions and the links to
// the pages of business limit assigned to and by the corporation.
#include "federal/SPIWorkchartT22025.h"

#include <string_view>

#include "diagnostics/TaxDiagnosticsT22025.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using W = SpecifiedPartnerIncome_workchartT22025;

namespace {

constexpr std::string_view kFrenchCaption = "Capital imposable ";

// The captions of the amount lines and their letters, at the letter's row.
struct LineLetter {
  std::string_view name;
  std::string_view letter;
  int y;
};

// clang-format off
constexpr LineLetter kLetters[] = {
  {"seeLabel1155", "A", 94},  {"seeLabel1156", "B", 118}, {"seeLabel1157", "C", 142}, {"seeLabel1154", "D", 182},
  {"seeLabel1216", "E1", 230}, {"seeLabel1158", "E2", 264}, {"seeLabel1159", "F", 301}, {"seeLabel1160", "G", 365},
  {"seeLabel1163", "H", 390}, {"seeLabel1166", "I", 487}, {"seeLabel1167", "J", 634},
};

// The amount column's rules, under lines B to J.
constexpr int kRuleRows[] = {118, 142, 182, 230, 264, 301, 365, 390, 487, 634};
// clang-format on

void addLines(PageBuilder& g) {
  g.label({.name = "seeLabel1129", .at = {48, 94}, .size = {220, 16}, .text = "Partnership name",
           .frText = "Allocation du plafond des affaires * "});
  g.field({.name = "Partnership_Name", .at = {274, 94}, .size = {320, 16}, .tabIndex = 1, .hAlign = 1, .vAlign = 2,
           .format = Formats::TextFormatter2()});
  g.label({.name = "seeLabel1130", .at = {48, 118}, .size = {540, 16}, .text = "Total income (loss) of partnership from an active business",
           .frText = kFrenchCaption});
  g.field({.name = "Partnership_TotalIncome", .at = {594, 118}, .size = {133, 16}, .tabIndex = 2, .format = Formats::CurrencyFormatter9()});
  g.hidden({.name = "ErrIncomeShare", .at = {758, 118}, .script = &W::SpecifiedPartnerIncome_workchart_ErrIncomeShare_Script, .format = Formats::DefaultFormatter1()});
  g.scriptLabel({.name = "seeScrLabel36", .at = {48, 142}, .size = {540, 16}, .text = "{0}'s share of amount in B",
                 .frText = "Raison sociale : {0}", .script = &W::SpecifiedPartnerIncome_workchart_seeScrLabel36_Script, .format = Formats::DefaultFormatter1()});
  g.field({.name = "Partnership_Share", .at = {594, 142}, .size = {133, 16}, .tabIndex = 3, .format = Formats::CurrencyFormatter9()});
  g.scriptLabel({.name = "seeScrLabel40", .at = {48, 166}, .size = {540, 32},
                 .text = "Income of {0} from providing (directly or indirectly) services or property to the {1} *",
                 .frText = "Raison sociale : {0}", .script = &W::SpecifiedPartnerIncome_workchart_seeScrLabel40_Script, .format = Formats::DefaultFormatter1()});
  g.field({.name = "Partnership_Direct", .at = {594, 182}, .size = {133, 16}, .tabIndex = 4, .format = Formats::CurrencyFormatter6()});
  g.label({.name = "seeLabel1152", .at = {48, 200}, .size = {540, 24}, .font = Fonts::Font7(),
           .text = "*Applies to tax years that begin after March 21, 2016. For tax years beginning before March 22, 2016 leave blank.",
           .frText = kFrenchCaption});
  g.label({.name = "seeLabel1215", .at = {48, 230}, .size = {540, 16}, .text = "Adjustments under section 34.2", .frText = kFrenchCaption});
  g.field({.name = "Partnership_Adj", .at = {594, 230}, .size = {133, 16}, .tabIndex = 5, .format = Formats::CurrencyFormatter9()});
  g.label({.name = "seeLabel1153", .at = {48, 248}, .size = {540, 32},
           .text = "Adjustments (add or deduct the prorated amounts calculated under section 34.2 and deduct expenses the corporation "
                   "incurred to earn partnership income)",
           .frText = kFrenchCaption});
  g.field({.name = "Partnership_Exp", .at = {594, 264}, .size = {133, 16}, .tabIndex = 6, .format = Formats::CurrencyFormatter6()});
  g.scriptLabel({.name = "seeScrLabel41", .at = {48, 285}, .size = {540, 32},
                 .text = "{0}'s income (loss) in respect of the {1}** (add lines C, D and E1 minus E2)",
                 .frText = "Raison sociale : {0}", .script = &W::SpecifiedPartnerIncome_workchart_seeScrLabel41_Script, .format = Formats::DefaultFormatter1()});
  g.field({.name = "Partnership_inkm", .at = {594, 301}, .size = {133, 16}, .script = &W::SpecifiedPartnerIncome_workchart_Partnership_inkm_Script,
           .format = Formats::CurrencyFormatter2()});
  g.label({.name = "seeLabel1161", .at = {48, 320}, .size = {680, 36}, .font = Fonts::Font7(),
           .text = "** When a partnership carries on more than one business, one of which generates income and another of which "
                   "realizes a loss, the loss is not netted against the partnership's income when calculating the prorated business "
                   "limit (H). ",
           .frText = kFrenchCaption});
  g.scriptLabel({.name = "seeScrLabel42", .at = {48, 365}, .size = {540, 16}, .text = "Number of days in the {0}'s fiscal period",
                 .frText = "Raison sociale : {0}", .script = &W::SpecifiedPartnerIncome_workchart_seeScrLabel42_Script, .format = Formats::DefaultFormatter1()});
  g.field({.name = "Partnership_Days", .at = {594, 365}, .size = {133, 16}, .tabIndex = 7, .format = Formats::NumericFormatter4()});
  g.label({.name = "seeLabel1162", .at = {48, 390}, .size = {540, 16}, .text = "Prorated business limit", .frText = kFrenchCaption});
  g.field({.name = "Partnership_Limit", .at = {594, 390}, .size = {133, 16}, .script = &W::SpecifiedPartnerIncome_workchart_Partnership_Limit_Script,
           .jump = "S9.Related13", .format = Formats::CurrencyFormatter2()});
}

// The running lists are texts of three-character entries, kept as text so
// that their leading zeros stay.
void addAssignee(PageBuilder& g) {
  g.scriptLabel({.name = "seeScrLabel43", .at = {48, 414}, .size = {680, 32},
                 .text = "Is a member of {0} is assigning specified partnership business limit under subsection 125(8) to {1}",
                 .frText = "Raison sociale : {0}", .script = &W::SpecifiedPartnerIncome_workchart_seeScrLabel43_Script, .format = Formats::DefaultFormatter1()});
  g.function({.name = "PageFunctionAssignee", .at = {758, 414}, .script = &W::SpecifiedPartnerIncome_workchart_PageFunctionAssignee_Script,
              .format = Formats::DefaultFormatter1()});
  g.radio({.name = "AssigneeYes", .group = "Assignee", .at = {621, 448}, .tabIndex = 8, .dataEntry = true, .calculated = false,
           .cell = morvane::TableCell{"Assignee", 0, false, 0}});
  g.label({.name = "seeLabel1164", .at = {641, 448}, .size = {30, 16}, .text = "Yes", .frText = "Oui"});
  g.radio({.name = "AssigneeNo", .group = "Assignee", .at = {677, 448}, .script = &W::SpecifiedPartnerIncome_workchart_AssigneeNo_Script, .tabIndex = 9,
           .dataEntry = false, .calculated = true, .immutable = true, .cell = morvane::TableCell{"Assignee", 0, false, 0}});
  g.label({.name = "seeLabel1165", .at = {697, 448}, .size = {30, 16}, .text = "No", .frText = "Non"});
  g.scriptLabel({.name = "seeScrLabel44", .at = {48, 487}, .size = {540, 16}, .text = "Specified partnership business limit assigned to {0}",
                 .frText = "Raison sociale : {0}", .script = &W::SpecifiedPartnerIncome_workchart_seeScrLabel44_Script, .format = Formats::DefaultFormatter1()});
  g.field({.name = "partnership_L", .at = {594, 487}, .size = {133, 16}, .script = &W::SpecifiedPartnerIncome_workchart_partnership_L_Script,
           .format = Formats::CurrencyFormatter2()});
  g.hidden({.name = "RelatedAssigneeInstNo", .at = {758, 470}, .script = &W::SpecifiedPartnerIncome_workchart_RelatedAssigneeInstNo_Script,
            .format = Formats::NumericFormatter2()});
  g.hidden({.name = "ValidInstancesFortable2", .at = {561, 470}, .script = &W::SpecifiedPartnerIncome_workchart_ValidInstancesFortable2_Script,
            .format = Formats::TextFormatter1()});
  g.hidden({.name = "AssigneeInstances", .at = {758, 487}, .script = &W::SpecifiedPartnerIncome_workchart_AssigneeInstances_Script,
            .format = Formats::TextFormatter1()});
  g.label({.name = "SpecifiedPartnerIncome_workchart_seeLabel1132", .at = {96, 524}, .frAt = At{96, 755}, .size = {400, 16},
           .text = "Double click on arrow symbol to enter partnership's member's details", .frText = ""});
  g.field({.name = "SpecifiedPartnerIncome_workchart_seeCalc310", .at = {594, 524}, .size = {91, 16}, .font = Fonts::Font1(),
           .script = &W::SpecifiedPartnerIncome_workchart_SpecifiedPartnerIncome_workchart_seeCalc310_Script, .zeroSuppress = false, .immutable = true, .hAlign = 2,
           .jump = "SPIAssignee.AssigneePartnerName", .format = Formats::TextFormatter2()});
  g.hidden({.name = "ErrNoneSelected", .at = {758, 524}, .script = &W::SpecifiedPartnerIncome_workchart_ErrNoneSelected_Script, .format = Formats::DefaultFormatter1()});
}

// In French the assigner block stands 50 points higher.
void addAssigner(PageBuilder& g) {
  g.scriptLabel({.name = "seeScrLabel46", .at = {48, 561}, .frAt = At{48, 511}, .size = {680, 32},
                 .text = "Is {0} assigning specified partnership business limit to a designated member (CCPC) ",
                 .frText = "Raison sociale : {0}", .script = &W::SpecifiedPartnerIncome_workchart_seeScrLabel46_Script, .format = Formats::DefaultFormatter1()});
  g.radio({.name = "AssignerYes", .group = "Assigner", .at = {621, 595}, .frAt = At{621, 545}, .tabIndex = 10, .dataEntry = true,
           .calculated = false, .cell = morvane::TableCell{"Assigner", 0, false, 0}});
  g.label({.name = "seeLabel1168", .at = {641, 595}, .frAt = At{641, 545}, .size = {30, 16}, .text = "Yes", .frText = "Oui"});
  g.radio({.name = "AssignerNo", .group = "Assigner", .at = {677, 595}, .frAt = At{677, 545}, .script = &W::SpecifiedPartnerIncome_workchart_AssignerNo_Script,
           .tabIndex = 11, .dataEntry = false, .calculated = true, .immutable = true, .cell = morvane::TableCell{"Assigner", 0, false, 0}});
  g.label({.name = "seeLabel1169", .at = {697, 595}, .frAt = At{697, 545}, .size = {30, 16}, .text = "No", .frText = "Non"});
  g.scriptLabel({.name = "seeScrLabel45", .at = {48, 634}, .frAt = At{48, 584}, .size = {540, 16},
                 .text = "Specified partnership business limit assigned by {0}", .frText = "Raison sociale : {0}",
                 .script = &W::SpecifiedPartnerIncome_workchart_seeScrLabel45_Script, .format = Formats::DefaultFormatter1()});
  g.field({.name = "partnership_J", .at = {594, 634}, .frAt = At{594, 584}, .size = {133, 16}, .script = &W::SpecifiedPartnerIncome_workchart_partnership_J_Script,
           .format = Formats::CurrencyFormatter2()});
  g.hidden({.name = "RelatedAssignerInstNo", .at = {758, 617}, .script = &W::SpecifiedPartnerIncome_workchart_RelatedAssignerInstNo_Script,
            .format = Formats::NumericFormatter2()});
  g.function({.name = "PageFunctionAssigner", .at = {758, 651}, .script = &W::SpecifiedPartnerIncome_workchart_PageFunctionAssigner_Script,
              .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "AssignerInstances", .at = {758, 634}, .script = &W::SpecifiedPartnerIncome_workchart_AssignerInstances_Script,
            .format = Formats::TextFormatter1()});
  g.label({.name = "SpecifiedPartnerIncome_workchart_seeLabel1135", .at = {96, 665}, .frAt = At{96, 524}, .size = {400, 16},
           .text = "Double click on arrow symbol to enter partnership's member's details", .frText = ""});
  g.field({.name = "SpecifiedPartnerIncome_workchart_seeCalc312", .at = {594, 665}, .size = {91, 16}, .font = Fonts::Font1(),
           .script = &W::SpecifiedPartnerIncome_workchart_SpecifiedPartnerIncome_workchart_seeCalc312_Script, .zeroSuppress = false, .immutable = true, .hAlign = 2,
           .jump = "SPIAssigner.AssignerPartnerName", .format = Formats::TextFormatter2()});
}

}  // namespace

morvane::Page* SpecifiedPartnerIncome_workchartT22025::SpecifiedPartnerIncome_workchart_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056,
                      .Name = "SpecifiedPartnerIncome_workchart", .Title = "S7 Table 1 Workchart", .FTitle = "Associés", .Tooltip = "S7 Table 1 Workchart",
                      .FTooltip = "Associés"});
  g.scriptLabel({.name = "seeScrLabel34", .at = {48, 23}, .size = {510, 17}, .font = Fonts::Font7(), .text = "Corporation:  {0}",
                 .frText = "Raison sociale : {0}", .script = &W::SpecifiedPartnerIncome_workchart_seeScrLabel34_Script, .format = Formats::DefaultFormatter1()});
  g.label({.name = "seeLabel1128", .at = {48, 50}, .size = {721, 24}, .font = Fonts::Font15(), .text = " Specified partnership income",
           .frText = "SOCIÉTÉS ASSOCIÉES", .hAlign = 2});
  for (const LineLetter& letter : kLetters) {
    g.label({.name = letter.name, .at = {733, letter.y}, .size = {22, 16}, .font = Fonts::Font2(), .text = letter.letter,
             .frText = letter.letter});
  }
  addLines(g);
  addAssignee(g);
  addAssigner(g);
  g.registerDiagnostics(TaxDiagnosticsT22025::Diags_SpecifiedPartnerIncome_workchart());
  for (const int y : kRuleRows) g.line({.from = {594, y + 15}, .to = {727, y + 15}, .frFrom = At{594, y < 560 ? y + 15 : y - 35},
                                       .frTo = At{727, y < 560 ? y + 15 : y - 35}});
  return g.page();
}

}  // namespace sabrenix
