// A small return of the Schedule 7 pages, its workchart and T2 page 4,
// with keyed-in stand-ins for what they read of T2 pages 1 to 3, Schedules 3
// and 6 and the pages of Schedule 7 built elsewhere (partnership income).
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
  { "S7_2",               { "S7Line350", "S7Line380", "S7Line400", "ABLine450", "PartnersPage" } },
  { "S16",                { "IncludeT2S16" } },
  { "S16_3",              { "UseABIPostPatronage", "ABIPostPatronage" } },
  { "FTC_NB",             { "Line405_Line632" } },
  { "FTC_Bus",            { "Line405_Line636" } },
  { "AssociateWorkchart", { "Assoc_SelfAssociated", "Associate_Associated", "Associate_CumCapital", "Associate_AdjustAIIncime" } },
  { "S23",                { "AssociateLimit1" } },
  { "SCH33_2",            { "S33Line690" } },
  { "AFR_Balances",       { "AFR_CheckL745", "L745_AF", "L745_RF" } },
};
// clang-format on

/// Schedule 7 (workchart, pages 1 and 4, print pages) and T2 page 4 with the stand-ins,
/// for a CCPC (type 1) throughout the calendar year 2025, not associated,
/// printing the return.
struct Schedule7Return : sabrenix::testing::KeyedReturn {
  Schedule7Return() {
    registerSabrenixClasses(registry);
    morvane::testing::registerStandIns<kStandIns>(*this);
    for (const StandInPage& standIn : kStandIns) calc.loadForm(standIn.id, {standIn.id});
    calc.loadForm("S7", {"S7_WorkChart", "S7", "S7_1a"});
    calc.loadForm("S7_4", {"S7_4", "S7_5", "S7_6"});
    calc.loadForm("T2_4");
    key({{"System", "CompanyType", "1"}, {"System", "FYStart", "2025.001"}, {"System", "FYEnd", "2025.365"},
         {"System", "DaysinFY", "365"}, {"ID", "ValidExchangeRate", "1"}, {"ID", "Canadian", "yes"},
         {"ID", "InvestCorpNo", "yes"}, {"T2_1", "PrintT200", "1"}, {"T2_1", "PrintT2", "1"}});
  }

  void keyText(std::string_view page, std::string_view field, const char* value) {
    calc.setValue(page, field, 0, morvane::Value(std::string(value)));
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
