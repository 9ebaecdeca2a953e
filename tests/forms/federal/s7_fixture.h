// A small return of the Schedule 7 pages, its workchart and T2 page 4,
// with keyed-in stand-ins for what they read of T2 pages 1 to 3, Schedules 3
// and 6 and the specified partnership income pages, whose partnerships and
// designated members the tests key copy by copy.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "../t2/keyed_return.h"
#include "sabrenix.h"
#include "stand_in_pages.h"

namespace s7_fixture {

using StandInPage = morvane::testing::StandInPage<12>;

// clang-format off
inline constexpr StandInPage kStandIns[] = {
  { "ID",                 { "DateChanged", "T2_1_56", "T2Line290Yes", "Canadian", "T2_4TypeCorp", "ValidExchangeRate", "InvestCorpNo" } },
  { "T2_1",               { "PrintT200", "PrintT2" } },
  { "T2_2",               { "IncludeT2S23" } },
  { "T2_3",               { "Line300", "Line320", "Line332", "Line360", "TaxableIncome" } },
  { "T2_5",               { "T2Line515" } },
  { "S3A",                { "S3Line1A", "S3Line1C" } },
  { "S6_2",               { "S6PUPGains", "S6PUPLosses" } },
  { "S6_3",               { "ABIL", "CGDividends", "S6Line880", "S6Line885", "S6LPPGains", "S6LPPLosses" } },
  { "S6_4",               { "NetCapitalGains" } },
  { "S6W1",               { "TotalShareGains", "TotalShareLosses", "ActiveAssetSharesGTotal", "ActiveAssetSharesLTotal" } },
  { "S6W2",               { "TotalPropertyGains", "TotalPropertyLosses", "ActiveAssetREGTotal", "ActiveAssetRELTotal" } },
  { "S6W3",               { "BondsGains", "BondsLosses" } },
  { "S6W4",               { "TotalOtherGains", "TotalOtherLosses", "ActiveAssetGTotal", "ActiveAssetLTotal" } },
  { "SpecifiedPartnerIncome_workchart", { "ValidInstancesFortable2", "Partnership_Name", "Partnership_TotalIncome", "Partnership_Share",
                          "Partnership_Direct", "Partnership_Adj", "Partnership_Exp", "Partnership_Days", "partnership_L", "partnership_J" } },
  { "S16",                { "IncludeT2S16" } },
  { "S16_3",              { "UseABIPostPatronage", "ABIPostPatronage" } },
  { "FTC_NB",             { "Line405_Line632" } },
  { "FTC_Bus",            { "Line405_Line636" } },
  { "AssociateWorkchart", { "Assoc_SelfAssociated", "Associate_Associated", "Associate_CumCapital", "Associate_AdjustAIIncime" } },
  { "S23",                { "AssociateLimit1" } },
  { "SCH33_2",            { "S33Line690" } },
  { "AFR_Balances",       { "AFR_CheckL745", "L745_AF", "L745_RF" } },
};

// The designated members' pages: member slots 1, 2 and 4 are enough for the tests.
using MemberStandInPage = morvane::testing::StandInPage<32>;
inline constexpr MemberStandInPage kMemberStandIns[] = {
  { "SPIAssignee", { "AssigneeMembersInstances", "AssigneePartnerName",
                     "AssignMemberName1", "AssignMemberBN1", "RepAssignMemberSIN1", "RepAssignMemberTN1", "AssignMemberSDate1", "AssignMemberEDate1", "AssignMemberBLimit1",
                     "AssignMemberName2", "AssignMemberBN2", "RepAssignMemberSIN2", "RepAssignMemberTN2", "AssignMemberSDate2", "AssignMemberEDate2", "AssignMemberBLimit2",
                     "AssignMemberName4", "AssignMemberBN4", "RepAssignMemberSIN4", "RepAssignMemberTN4", "AssignMemberSDate4", "AssignMemberEDate4", "AssignMemberBLimit4" } },
  { "SPIAssigner", { "AssignerMembersInstances", "AssignerPartnerName",
                     "AssignerMemberName1", "AssignerMemberBN1", "AssignerMemberSDate1", "AssignerMemberEDate1", "AssignerMemberBLimit1",
                     "AssignerMemberName2", "AssignerMemberBN2", "AssignerMemberSDate2", "AssignerMemberEDate2", "AssignerMemberBLimit2" } },
};
// clang-format on

/// A partnership of the specified partnership income workchart: the amounts
/// page 2 takes from it.
struct Partnership {
  const char* name;
  const char* totalIncome;
  const char* share;
  const char* days = "365";
  const char* assignedToCorporation = "0";
  const char* assignedByCorporation = "0";
  const char* direct = "0";
  const char* adjustments = "0";
  const char* expenses = "0";
};

/// Schedule 7 (workchart, pages 1 and 4, print pages) and T2 page 4 with the stand-ins,
/// for a CCPC (type 1) throughout the calendar year 2025, not associated,
/// printing the return.
struct Schedule7Return : sabrenix::testing::KeyedReturn {
  Schedule7Return() {
    registerSabrenixClasses(registry);
    morvane::testing::registerStandIns<kStandIns>(*this);
    morvane::testing::registerStandIns<kMemberStandIns>(*this);
    for (const StandInPage& standIn : kStandIns) calc.loadForm(standIn.id, {standIn.id}, true);
    for (const MemberStandInPage& standIn : kMemberStandIns) calc.loadForm(standIn.id, {standIn.id}, true);
    calc.loadForm("S7", {"S7_WorkChart", "S7", "S7_1a"});
    calc.loadForm("S7_2", {"S7_2"}, true);
    calc.loadForm("S7_3", {"S7_3"}, true);
    calc.loadForm("S7_4", {"S7_4", "S7_5", "S7_6"});
    calc.loadForm("T2_4");
    key({{"System", "CompanyType", "1"}, {"System", "FYStart", "2025.001"}, {"System", "FYEnd", "2025.365"},
         {"System", "DaysinFY", "365"}, {"ID", "ValidExchangeRate", "1"}, {"ID", "Canadian", "yes"},
         {"ID", "InvestCorpNo", "yes"}, {"T2_1", "PrintT200", "1"}, {"T2_1", "PrintT2", "1"}});
  }

  void keyText(std::string_view page, std::string_view field, const char* value, int copy = 0) {
    calc.setValue(page, field, copy, morvane::Value(std::string(value)));
  }

  /// Keys one workchart copy per partnership and lists them all, in order,
  /// as the workchart's last copy holds its list.
  void keyPartnerships(const std::vector<Partnership>& partnerships) {
    const std::string page = "SpecifiedPartnerIncome_workchart";
    calc.setCopyCount(page, static_cast<int>(partnerships.size()));
    std::string list;
    for (int copy = 0; copy < static_cast<int>(partnerships.size()); ++copy) {
      const Partnership& p = partnerships[static_cast<std::size_t>(copy)];
      keyText(page, "Partnership_Name", p.name, copy);
      key(page, "Partnership_TotalIncome", p.totalIncome, copy);
      key(page, "Partnership_Share", p.share, copy);
      key(page, "Partnership_Days", p.days, copy);
      key(page, "partnership_L", p.assignedToCorporation, copy);
      key(page, "partnership_J", p.assignedByCorporation, copy);
      key(page, "Partnership_Direct", p.direct, copy);
      key(page, "Partnership_Adj", p.adjustments, copy);
      key(page, "Partnership_Exp", p.expenses, copy);
      list += std::string(copy < 10 ? "00" : "0") + std::to_string(copy);
    }
    keyText(page, "ValidInstancesFortable2", list.c_str(), static_cast<int>(partnerships.size()) - 1);
  }
  /// The text a script label's script supplied for its placeholder.
  std::string labelArgument(std::string_view pageId, std::string_view label) const {
    const morvane::PageInstance* page = doc.findPage(pageId);
    const morvane::Element* element = page && page->description() ? page->description()->find(label) : nullptr;
    if (element == nullptr) return {};
    const std::vector<std::string> arguments = page->labelArguments(element->index(), 0);
    return arguments.empty() ? std::string() : arguments.front();
  }
};

}  // namespace s7_fixture
