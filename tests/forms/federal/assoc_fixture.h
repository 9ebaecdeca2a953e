// A small return of an associated group: the real associated-corporations
// workchart (copy 0 the filing corporation), Schedule 23 and T2 page 4, with
// keyed-in stand-ins for the pages they read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "../t2/keyed_return.h"
#include "sabrenix.h"
#include "stand_in_pages.h"

namespace assoc_fixture {

using morvane::Decimal;
using morvane::Value;
using StandInPage = morvane::testing::StandInPage<8>;

// clang-format off
inline constexpr StandInPage kStandIns[] = {
  { "ID",           { "ValidExchangeRate", "DateChanged", "T2_1_56", "T2Line290Yes", "Canadian", "T2_4TypeCorp", "InvestCorpNo" } },
  { "T2_1",         { "PrintT2", "PrintT200" } },
  { "T2_2",         { "IncludeT2S23" } },
  { "T2_3",         { "Line300", "Line360", "TaxableIncome" } },
  { "T2_6",         { "Line440" } },
  { "S7",           { "IncludeT2S7", "AlbertaABI", "AggInvestmentIncome" } },
  { "S7_4",         { "CanadianABI", "S7Line520" } },
  { "S16_3",        { "UseABIPostPatronage", "ABIPostPatronage" } },
  { "FTC_NB",       { "Line405_Line632" } },
  { "FTC_Bus",      { "Line405_Line636" } },
  { "SCH33_2",      { "S33Line690" } },
  { "AFR_Balances", { "AFR_CheckL745", "L745_AF", "L745_RF" } },
  { "S27_4",        { "S27LineV", "S27LineY" } },
  { "S27_6",        { "S27_6_27" } },
};
// clang-format on

// The filing corporation's business number; the others' roots also pass the
// check digit.
inline constexpr const char* kFilerNumber = "123456782RC0001";

/// One corporation of the group as its workchart copy is keyed; amounts as
/// text, dates as date values ("2025.365"). Copy 0 keys only what differs
/// from what it proposes.
struct Member {
  std::string name;
  std::string number;
  std::string code = "1";
  const char* share = "0";
  const char* capital = "0";
  const char* start = "2025.001";
  const char* end = "2025.365";
};

/// The return of a CCPC (type 1) filing in Canadian dollars for 2025, with
/// copy 0 of the workchart keyed as `filer` and one further copy per member.
struct GroupReturn : sabrenix::testing::KeyedReturn {
  explicit GroupReturn(const Member& filer, const std::vector<Member>& others = {}, const char* fyEnd = "2025.365",
                       const char* daysInYear = "365") {
    registerSabrenixClasses(registry);
    morvane::testing::registerStandIns<kStandIns>(*this);
    package.addForm("S23", {"S23"}, true);
    package.addForm("S49", {"S49"}, true);
    for (const StandInPage& standIn : kStandIns) calc.loadForm(standIn.id, {standIn.id});
    doc.setSystemValue("BN", Value(*Decimal::parse("123456782")));
    doc.setSystemValue("RCAccountNumber", Value(std::string("0001")));
    doc.setSystemValue("CompanyName", Value(std::string("Filer Ltd")));
    doc.setSystemValue("CompanyType", Value(*Decimal::parse("1")));
    doc.setSystemValue("FiscalYear", Value(*Decimal::parse("2025")));
    doc.setSystemValue("FYStart", Value(*Decimal::parse("2025.001")));
    doc.setSystemValue("FYEnd", Value(*Decimal::parse(fyEnd)));
    doc.setSystemValue("DaysinFY", Value(*Decimal::parse(daysInYear)));
    key({{"ID", "ValidExchangeRate", "1"}, {"ID", "Canadian", "yes"}, {"ID", "InvestCorpNo", "yes"}, {"T2_1", "PrintT2", "1"},
         {"T2_1", "PrintT200", "1"}});
    calc.loadForm("AssociateWorkchart", {"AssociateWorkchart"}, true);
    calc.setCopyCount("AssociateWorkchart", static_cast<int>(others.size()) + 1);
    keyFiler(filer);
    for (std::size_t i = 0; i < others.size(); ++i) keyMember(static_cast<int>(i) + 1, others[i]);
  }

  void keyText(std::string_view field, int copy, const std::string& value) {
    calc.setValue("AssociateWorkchart", field, copy, Value(value));
  }
  void keyAmount(std::string_view field, int copy, const char* value) {
    calc.setValue("AssociateWorkchart", field, copy, Value(*Decimal::parse(value)));
  }

  void keyFiler(const Member& m) {
    keyText("Associate_Codes", 0, m.code);
    keyAmount("BusLimitPercent", 0, m.share);
    keyAmount("Associate_TaxableCapital", 0, m.capital);
  }

  void keyMember(int copy, const Member& m) {
    keyText("Associate_CorpName", copy, m.name);
    keyText("Associate_FedBN", copy, m.number);
    keyText("Associate_Codes", copy, m.code);
    keyAmount("BusLimitPercent", copy, m.share);
    keyAmount("Associate_TaxableCapital", copy, m.capital);
    keyAmount("Associate_TaxStart", copy, m.start);
    keyAmount("Associate_TaxEnd", copy, m.end);
  }

  int lastCopy() const { return doc.findPage("AssociateWorkchart")->copyCount() - 1; }
  Decimal workchart(const char* field, int copy) const { return amount("AssociateWorkchart", field, copy); }
  bool flag(const char* field, int copy) const { return workchart(field, copy) == Decimal(1); }
  bool holds(std::string_view formId) const { return doc.findForm(formId) != nullptr; }
  int copiesOf(std::string_view pageId) const {
    const morvane::PageInstance* page = doc.findPage(pageId);
    return page == nullptr ? 0 : page->copyCount();
  }
};

inline Decimal amountOf(const char* text) { return *Decimal::parse(text); }

}  // namespace assoc_fixture
