// The page of business limit assigned to the corporation by members of a
// partnership: the partnership's name and four member blocks, each with name,
// one identification number, taxation year and amount.
#include "federal/SPIAssigneeT22025.h"

#include <string_view>

#include "diagnostics/TaxDiagnosticsT22025.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = SPIAssigneeT22025;

namespace {

// One member block: the top of its frame, the tab indexes of name, business
// number, check box, social insurance number, trust number, dates and amount,
// then each element with its script; the entries have none.
struct MemberBlock {
  int member;
  int top;
  int tabs[8];
  std::string_view nameLabel;
  std::string_view name;
  std::string_view numberLabel;
  morvane::ScriptFn numberLabelScript;
  std::string_view number;
  std::string_view brace;
  std::string_view oneNumber;
  std::string_view valid;
  morvane::ScriptFn validScript;
  std::string_view sinLabel;
  morvane::ScriptFn sinLabelScript;
  std::string_view noSin;
  std::string_view sin;
  std::string_view reportedSin;
  morvane::ScriptFn reportedSinScript;
  std::string_view trustLabel;
  morvane::ScriptFn trustLabelScript;
  std::string_view trustPrefix;
  std::string_view trust;
  std::string_view reportedTrust;
  morvane::ScriptFn reportedTrustScript;
  std::string_view error;
  morvane::ScriptFn errorScript;
  std::string_view yearLabel;
  morvane::ScriptFn yearLabelScript;
  std::string_view start;
  std::string_view toLabel;
  std::string_view end;
  std::string_view amountLabel;
  morvane::ScriptFn amountLabelScript;
  std::string_view amount;
};

// clang-format off
constexpr MemberBlock kBlocks[] = {
  { 1, 127, {8, 11, 16, 17, 21, 25, 27, 29}, "seeLabel1181", "AssignMemberName1", "seeScrLabel66", &S::SPIAssignee_seeScrLabel66_Script, "AssignMemberBN1",
    "seeLabel1184", "seeLabel1185", "ValidAssigneeMember1", &S::SPIAssignee_ValidAssigneeMember1_Script, "seeScrLabel69", &S::SPIAssignee_seeScrLabel69_Script,
    "S7Line411Chk_1", "AssignMemberSIN1", "RepAssignMemberSIN1", &S::SPIAssignee_RepAssignMemberSIN1_Script, "seeScrLabel70", &S::SPIAssignee_seeScrLabel70_Script,
    "seeScrLabel68", "AssignMemberTN1", "RepAssignMemberTN1", &S::SPIAssignee_RepAssignMemberTN1_Script, "ErrAssigneeMember1",
    &S::SPIAssignee_ErrAssigneeMember1_Script, "seeScrLabel65", &S::SPIAssignee_seeScrLabel65_Script, "AssignMemberSDate1", "seeLabel1180", "AssignMemberEDate1",
    "seeScrLabel64", &S::SPIAssignee_seeScrLabel64_Script, "AssignMemberBLimit1" },
  { 2, 352, {32, 35, 39, 40, 45, 48, 50, 52}, "seeLabel1189", "AssignMemberName2", "seeScrLabel76", &S::SPIAssignee_seeScrLabel76_Script, "AssignMemberBN2",
    "seeLabel1187", "seeLabel1186", "ValidAssigneeMember2", &S::SPIAssignee_ValidAssigneeMember2_Script, "seeScrLabel72", &S::SPIAssignee_seeScrLabel72_Script,
    "S7Line411Chk_2", "AssignMemberSIN2", "RepAssignMemberSIN2", &S::SPIAssignee_RepAssignMemberSIN2_Script, "seeScrLabel71", &S::SPIAssignee_seeScrLabel71_Script,
    "seeScrLabel73", "AssignMemberTN2", "RepAssignMemberTN2", &S::SPIAssignee_RepAssignMemberTN2_Script, "ErrAssigneeMember2",
    &S::SPIAssignee_ErrAssigneeMember2_Script, "seeScrLabel75", &S::SPIAssignee_seeScrLabel75_Script, "AssignMemberSDate2", "seeLabel1188", "AssignMemberEDate2",
    "seeScrLabel74", &S::SPIAssignee_seeScrLabel74_Script, "AssignMemberBLimit2" },
  { 3, 556, {56, 59, 63, 64, 68, 71, 73, 75}, "seeLabel1193", "AssignMemberName3", "seeScrLabel82", &S::SPIAssignee_seeScrLabel82_Script, "AssignMemberBN3",
    "seeLabel1191", "seeLabel1190", "ValidAssigneeMember3", &S::SPIAssignee_ValidAssigneeMember3_Script, "seeScrLabel78", &S::SPIAssignee_seeScrLabel78_Script,
    "S7Line411Chk_3", "AssignMemberSIN3", "RepAssignMemberSIN3", &S::SPIAssignee_RepAssignMemberSIN3_Script, "seeScrLabel77", &S::SPIAssignee_seeScrLabel77_Script,
    "seeScrLabel79", "AssignMemberTN3", "RepAssignMemberTN3", &S::SPIAssignee_RepAssignMemberTN3_Script, "ErrAssigneeMember3",
    &S::SPIAssignee_ErrAssigneeMember3_Script, "seeScrLabel81", &S::SPIAssignee_seeScrLabel81_Script, "AssignMemberSDate3", "seeLabel1192", "AssignMemberEDate3",
    "seeScrLabel80", &S::SPIAssignee_seeScrLabel80_Script, "AssignMemberBLimit3" },
  { 4, 759, {79, 81, 85, 86, 90, 93, 95, 98}, "seeLabel1197", "AssignMemberName4", "seeScrLabel88", &S::SPIAssignee_seeScrLabel88_Script, "AssignMemberBN4",
    "seeLabel1195", "seeLabel1194", "ValidAssigneeMember4", &S::SPIAssignee_ValidAssigneeMember4_Script, "seeScrLabel84", &S::SPIAssignee_seeScrLabel84_Script,
    "S7Line411Chk_4", "AssignMemberSIN4", "RepAssignMemberSIN4", &S::SPIAssignee_RepAssignMemberSIN4_Script, "seeScrLabel83", &S::SPIAssignee_seeScrLabel83_Script,
    "seeScrLabel85", "AssignMemberTN4", "RepAssignMemberTN4", &S::SPIAssignee_RepAssignMemberTN4_Script, "ErrAssigneeMember4",
    &S::SPIAssignee_ErrAssigneeMember4_Script, "seeScrLabel87", &S::SPIAssignee_seeScrLabel87_Script, "AssignMemberSDate4", "seeLabel1196", "AssignMemberEDate4",
    "seeScrLabel86", &S::SPIAssignee_seeScrLabel86_Script, "AssignMemberBLimit4" },
};
// clang-format on

constexpr std::string_view kFrenchCaption = "Raison sociale : {0}";
constexpr std::string_view kFrenchLabel = "Allocation du plafond des affaires * ";

morvane::TableCell numbersCell(int column) { return morvane::TableCell{"S50List", column, false, 0}; }

void addBlock(PageBuilder& g, const MemberBlock& b) {
  const int y = b.top;
  g.box({.at = {47, y}, .size = {726, 192}, .caption = "Member's Information", .frCaption = ""});
  g.label({.name = b.nameLabel, .at = {50, y + 20}, .size = {360, 16}, .text = "Name of the designated member", .frText = kFrenchLabel});
  g.field({.name = b.name, .at = {419, y + 20}, .size = {331, 16}, .tabIndex = b.tabs[0], .hAlign = 2, .format = Formats::TextFormatter2()});
  if (b.member == 1) g.box({.at = {50, y + 39}, .size = {550, 75}, .caption = "", .frCaption = "", .rectType = 1});
  g.scriptLabel({.name = b.numberLabel, .at = {54, y + 44}, .size = {360, 16}, .text = "Business number of {0}", .frText = kFrenchCaption,
                 .script = b.numberLabelScript, .format = Formats::DefaultFormatter1()});
  g.field({.name = b.number, .at = {419, y + 44}, .size = {140, 16}, .tabIndex = b.tabs[1], .hAlign = 2, .cell = numbersCell(2),
           .format = Formats::FederalBusinessNumberFormatter2()});
  // The brace spanning the three number rows reads the same in both languages.
  g.label({.name = b.brace, .at = {600, y + 40}, .size = {30, 70}, .font = Fonts::Font49(), .text = "}", .frText = "}"});
  g.label({.name = b.oneNumber, .at = {622, y + 40}, .size = {150, 70}, .text = "Provide only one number whichever is applicable",
           .frText = "Numéro d'entreprise *"});
  g.hidden({.name = b.valid, .at = {776, y + 20}, .script = b.validScript, .format = Formats::DefaultFormatter1()});
  g.scriptLabel({.name = b.sinLabel, .at = {54, y + 68}, .size = {340, 16}, .text = "*Social insurance number of {0}",
                 .frText = kFrenchCaption, .script = b.sinLabelScript, .format = Formats::DefaultFormatter1()});
  g.check({.name = b.noSin, .at = {400, y + 68}, .tabIndex = b.tabs[2], .dataEntry = true, .calculated = false, .cell = numbersCell(3)});
  g.field({.name = b.sin, .at = {419, y + 68}, .size = {93, 16}, .tabIndex = b.tabs[3], .hAlign = 2, .cell = numbersCell(4),
           .format = Formats::SINFormatter1()});
  g.hidden({.name = b.reportedSin, .at = {776, y + 68}, .script = b.reportedSinScript, .cell = numbersCell(10),
            .format = Formats::TextFormatter1()});
  g.scriptLabel({.name = b.trustLabel, .at = {54, y + 92}, .size = {340, 16}, .text = "**Trust account number of {0}",
                 .frText = kFrenchCaption, .script = b.trustLabelScript, .format = Formats::DefaultFormatter1()});
  g.scriptLabel({.name = b.trustPrefix, .at = {404, y + 92}, .size = {14, 16}, .text = "T", .frText = "T", .hAlign = 3,
                 .format = Formats::DefaultFormatter1()});
  g.field({.name = b.trust, .at = {419, y + 92}, .size = {100, 16}, .tabIndex = b.tabs[4], .hAlign = 2, .cell = numbersCell(5),
           .format = Formats::TextFormatter2()});
  g.hidden({.name = b.reportedTrust, .at = {776, y + 92}, .script = b.reportedTrustScript, .cell = numbersCell(16),
            .format = Formats::TextFormatter1()});
  g.hidden({.name = b.error, .at = {776, y + 109}, .script = b.errorScript,
            .format = b.member == 1 ? Formats::DefaultFormatter1() : Formats::NumericFormatter2()});
  g.scriptLabel({.name = b.yearLabel, .at = {50, y + 117}, .size = {360, 16}, .text = "Taxation year of {0}", .frText = kFrenchCaption,
                 .script = b.yearLabelScript, .format = Formats::DefaultFormatter1()});
  g.field({.name = b.start, .at = {419, y + 117}, .size = {73, 16}, .tabIndex = b.tabs[5], .hAlign = 2, .format = Formats::DateFormatter2()});
  g.label({.name = b.toLabel, .at = {499, y + 117}, .size = {55, 15}, .font = Fonts::Font2(), .text = "to", .frText = "Alberta",
           .hAlign = 2});
  g.field({.name = b.end, .at = {564, y + 117}, .size = {73, 16}, .tabIndex = b.tabs[6], .hAlign = 2, .format = Formats::DateFormatter2()});
  g.scriptLabel({.name = b.amountLabel, .at = {50, y + 141}, .size = {362, 31},
                 .text = "Specified partnership business limit assigned by {0} to {1}", .frText = kFrenchCaption, .vAlign = 3,
                 .script = b.amountLabelScript, .format = Formats::DefaultFormatter1()});
  g.field({.name = b.amount, .at = {419, y + 156}, .size = {140, 16}, .tabIndex = b.tabs[7], .hAlign = 3,
           .format = Formats::CurrencyFormatter6()});
}

}  // namespace

morvane::Page* SPIAssigneeT22025::SPIAssignee_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056, .Name = "SPIAssignee",
                      .Title = "S7 Table 2 Workchart", .FTitle = "Liste 2D", .Tooltip = "S7 Table 2 Workchart", .FTooltip = "Liste 2D"});
  g.scriptLabel({.name = "seeScrLabel67", .at = {47, 22}, .size = {510, 17}, .font = Fonts::Font7(), .text = "Corporation:  {0}",
                 .frText = kFrenchCaption, .script = &S::SPIAssignee_seeScrLabel67_Script, .format = Formats::DefaultFormatter1()});
  g.scriptLabel({.name = "seeScrLabel50", .at = {48, 45}, .size = {720, 31}, .font = Fonts::Font15(),
                 .text = "Specified partnership business limit assigned to {0}", .frText = kFrenchCaption, .hAlign = 2,
                 .script = &S::SPIAssignee_seeScrLabel50_Script, .format = Formats::DefaultFormatter1()});
  g.label({.name = "seeLabel1182", .at = {48, 102}, .size = {360, 16}, .text = "Partnership name", .frText = kFrenchLabel});
  g.field({.name = "AssigneePartnerName", .at = {415, 102}, .size = {331, 16}, .font = Fonts::Font1(), .script = &S::SPIAssignee_AssigneePartnerName_Script,
           .tabIndex = 4, .zeroSuppress = false, .hAlign = 1, .format = Formats::TextFormatter1()});
  g.hidden({.name = "AssigneeMembersInstances", .at = {776, 102}, .script = &S::SPIAssignee_AssigneeMembersInstances_Script,
            .format = Formats::TextFormatter1()});
  for (const MemberBlock& block : kBlocks) addBlock(g, block);
  g.label({.name = "SPIAssignee_seeLabel1107", .at = {47, 959}, .size = {720, 32},
           .text = "* If the member is an individual who does not have a social insurance number (SIN), click the check box next to SIN "
                   "data enetry cell to indicate the SIN is not available.",
           .frText = kFrenchLabel});
  g.label({.name = "SPIAssignee_seeLabel1109", .at = {48, 998}, .size = {720, 32},
           .text = "**Enter only 8 digits of trust number. If the member is a trust who does not have a trust number, NA must be "
                   "entered to indicate the trust number is not available",
           .frText = kFrenchLabel});
  g.registerDiagnostics(TaxDiagnosticsT22025::Diags_SPIAssignee());
  for (const MemberBlock& block : kBlocks) {
    const int dates = block.top + 132;
    const int amount = block.top + 171;
    g.line({.from = {419, dates}, .to = {492, dates}});
    g.line({.from = {564, dates}, .to = {637, dates}});
    g.line({.from = {419, amount}, .to = {559, amount}});
  }
  return g.page();
}

}  // namespace sabrenix
