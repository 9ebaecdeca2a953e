// The page of business limit the corporation assigns to designated members
// of a partnership: the partnership's name and four member blocks, each with
// name, business number, taxation year and amount.
#include "federal/SPIAssignerT22025.h"

#include <string_view>

#include "diagnostics/TaxDiagnosticsT22025.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = SPIAssignerT22025;

namespace {

// One member block: its offset below block 1, its caption x and each element
// with its script; the entered name, number and amount have none.
struct MemberBlock {
  int member;
  int offset;
  int captionX;
  std::string_view nameLabel;
  std::string_view name;
  std::string_view numberLabel;
  morvane::ScriptFn numberLabelScript;
  std::string_view number;
  std::string_view yearLabel;
  morvane::ScriptFn yearLabelScript;
  std::string_view start;
  morvane::ScriptFn startScript;
  std::string_view toLabel;
  std::string_view end;
  morvane::ScriptFn endScript;
  std::string_view amountLabel;
  morvane::ScriptFn amountLabelScript;
  std::string_view amount;
  std::string_view valid;
  morvane::ScriptFn validScript;
  std::string_view error;
  morvane::ScriptFn errorScript;
};

// clang-format off
constexpr MemberBlock kBlocks[] = {
  { 1, 0, 48, "seeLabel1174", "AssignerMemberName1", "seeScrLabel48", &S::SPIAssigner_seeScrLabel48_Script, "AssignerMemberBN1", "seeScrLabel55", &S::SPIAssigner_seeScrLabel55_Script,
    "AssignerMemberSDate1", &S::SPIAssigner_AssignerMemberSDate1_Script, "seeLabel1175", "AssignerMemberEDate1", &S::SPIAssigner_AssignerMemberEDate1_Script,
    "seeScrLabel56", &S::SPIAssigner_seeScrLabel56_Script, "AssignerMemberBLimit1", "ValidAssignerMember1", &S::SPIAssigner_ValidAssignerMember1_Script,
    "ErrAssignerMember1", &S::SPIAssigner_ErrAssignerMember1_Script },
  { 2, 166, 48, "seeLabel1199", "AssignerMemberName2", "seeScrLabel91", &S::SPIAssigner_seeScrLabel91_Script, "AssignerMemberBN2", "seeScrLabel90", &S::SPIAssigner_seeScrLabel90_Script,
    "AssignerMemberSDate2", &S::SPIAssigner_AssignerMemberSDate2_Script, "seeLabel1198", "AssignerMemberEDate2", &S::SPIAssigner_AssignerMemberEDate2_Script,
    "seeScrLabel89", &S::SPIAssigner_seeScrLabel89_Script, "AssignerMemberBLimit2", "ValidAssignerMember2", &S::SPIAssigner_ValidAssignerMember2_Script,
    "ErrAssignerMember2", &S::SPIAssigner_ErrAssignerMember2_Script },
  { 3, 334, 47, "seeLabel1201", "AssignerMemberName3", "seeScrLabel94", &S::SPIAssigner_seeScrLabel94_Script, "AssignerMemberBN3", "seeScrLabel93", &S::SPIAssigner_seeScrLabel93_Script,
    "AssignerMemberSDate3", &S::SPIAssigner_AssignerMemberSDate3_Script, "seeLabel1200", "AssignerMemberEDate3", &S::SPIAssigner_AssignerMemberEDate3_Script,
    "seeScrLabel92", &S::SPIAssigner_seeScrLabel92_Script, "AssignerMemberBLimit3", "ValidAssignerMember3", &S::SPIAssigner_ValidAssignerMember3_Script,
    "ErrAssignerMember3", &S::SPIAssigner_ErrAssignerMember3_Script },
  { 4, 499, 48, "seeLabel1203", "AssignerMemberName4", "seeScrLabel97", &S::SPIAssigner_seeScrLabel97_Script, "AssignerMemberBN4", "seeScrLabel96", &S::SPIAssigner_seeScrLabel96_Script,
    "AssignerMemberSDate4", &S::SPIAssigner_AssignerMemberSDate4_Script, "seeLabel1202", "AssignerMemberEDate4", &S::SPIAssigner_AssignerMemberEDate4_Script,
    "seeScrLabel95", &S::SPIAssigner_seeScrLabel95_Script, "AssignerMemberBLimit4", "ValidAssignerMember4", &S::SPIAssigner_ValidAssignerMember4_Script,
    "ErrAssignerMember4", &S::SPIAssigner_ErrAssignerMember4_Script },
};
// clang-format on

constexpr std::string_view kCaptionFrench = "Raison sociale : {0}";

void addBlock(PageBuilder& g, const MemberBlock& b, int tab) {
  const int o = b.offset;
  g.box({.at = {b.captionX - 1, 129 + o}, .size = {726, 148}, .caption = "Member's Information", .frCaption = ""});
  g.label({.name = b.nameLabel, .at = {b.captionX, 150 + o}, .size = {360, 16}, .text = "Name of the designated member",
           .frText = "Allocation du plafond des affaires * "});
  g.field({.name = b.name, .at = {417, 150 + o}, .size = {331, 16}, .tabIndex = tab, .hAlign = 2, .vAlign = 2,
           .format = Formats::TextFormatter2()});
  g.scriptLabel({.name = b.numberLabel, .at = {b.captionX, 174 + o}, .size = {360, 16},
                 .text = b.member == 1 ? "Business number of {0} " : "Business number of {0}", .frText = kCaptionFrench,
                 .script = b.numberLabelScript, .format = Formats::DefaultFormatter1()});
  g.field({.name = b.number, .at = {417, 174 + o}, .size = {140, 16}, .tabIndex = tab + 1, .hAlign = 2, .vAlign = 2,
           .cell = morvane::TableCell{"S50List", 2, false, 0}, .format = Formats::FederalBusinessNumberFormatter2()});
  g.scriptLabel({.name = b.yearLabel, .at = {b.captionX, 198 + o}, .size = {360, 16}, .text = "Taxation year of {0}",
                 .frText = kCaptionFrench, .script = b.yearLabelScript, .format = Formats::DefaultFormatter1()});
  g.field({.name = b.start, .at = {417, 198 + o}, .size = {73, 16}, .script = b.startScript, .tabIndex = tab + 2, .dataEntry = true,
           .calculated = true, .hAlign = 2, .vAlign = 2, .format = Formats::DateFormatter2()});
  g.label({.name = b.toLabel, .at = {499, 198 + o}, .size = {55, 15}, .frSize = Size{55, 15}, .font = Fonts::Font2(), .text = "to",
           .frText = "Alberta", .hAlign = 2});
  g.field({.name = b.end, .at = {562, 198 + o}, .size = {73, 16}, .script = b.endScript, .tabIndex = tab + 3, .dataEntry = true,
           .calculated = true, .hAlign = 2, .vAlign = 2, .format = Formats::DateFormatter2()});
  g.scriptLabel({.name = b.amountLabel, .at = {b.captionX, 223 + o}, .size = {360, 32},
                 .text = "Specified partnership business limit assigned by {0} to {1}", .frText = kCaptionFrench,
                 .script = b.amountLabelScript, .format = Formats::DefaultFormatter1()});
  g.field({.name = b.amount, .at = {417, 238 + o}, .size = {140, 16}, .tabIndex = tab + 4, .hAlign = 3, .vAlign = 2,
           .format = Formats::CurrencyFormatter6()});
  g.hidden({.name = b.valid, .at = {773, 150 + o}, .script = b.validScript, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = b.error, .at = {773, 167 + o}, .script = b.errorScript, .format = Formats::DefaultFormatter1()});
}

}  // namespace

morvane::Page* SPIAssignerT22025::SPIAssigner_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056, .Name = "SPIAssigner",
                      .Title = "S7 Table 3 Workchart", .FTitle = "Liste 2D", .Tooltip = "S7 Table 3 Workchart", .FTooltip = "Liste 2D"});
  g.scriptLabel({.name = "seeScrLabel47", .at = {48, 23}, .size = {510, 17}, .font = Fonts::Font7(), .text = "Corporation:  {0}",
                 .frText = kCaptionFrench, .script = &S::SPIAssigner_seeScrLabel47_Script, .format = Formats::DefaultFormatter1()});
  g.scriptLabel({.name = "seeScrLabel49", .at = {48, 50}, .size = {720, 40}, .font = Fonts::Font15(),
                 .text = "{0} is assigning specified partnership business limit to a designated member (CCPC) ",
                 .frText = kCaptionFrench, .hAlign = 2, .script = &S::SPIAssigner_seeScrLabel49_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "AssignerMembersInstances", .at = {773, 80}, .script = &S::SPIAssigner_AssignerMembersInstances_Script,
            .format = Formats::TextFormatter1()});
  g.label({.name = "seeLabel1173", .at = {48, 100}, .size = {360, 16}, .text = "Partnership name",
           .frText = "Allocation du plafond des affaires * "});
  g.field({.name = "AssignerPartnerName", .at = {417, 100}, .size = {331, 16}, .font = Fonts::Font1(), .script = &S::SPIAssigner_AssignerPartnerName_Script,
           .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  int tab = 1;
  for (const MemberBlock& block : kBlocks) {
    addBlock(g, block, tab);
    tab += 5;
  }
  g.registerDiagnostics(TaxDiagnosticsT22025::Diags_SPIAssigner());
  for (const MemberBlock& block : kBlocks) {
    const int y = 198 + block.offset + 15;
    g.line({.from = {417, y}, .to = {490, y}});
    g.line({.from = {562, y}, .to = {635, y}});
    g.line({.from = {417, 238 + block.offset + 15}, .to = {557, 238 + block.offset + 15}});
  }
  return g.page();
}

}  // namespace sabrenix
