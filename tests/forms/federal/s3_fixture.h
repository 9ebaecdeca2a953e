// A small return for Schedule 3: its three pages, T2 pages 3, 7 and 8
// (lines 320 and 712, the refundable accounts), with keyed-in stand-ins for
// the T3 and T5 slips, the two dividends workcharts, the loss pages, the
// CCPC flag, the GIFI dividend income and dividends declared, and the
// general rate income pool.
#pragma once

#include <string>
#include <string_view>

#include "../t2/keyed_return.h"
#include "sabrenix.h"
#include "stand_in_pages.h"

namespace s3_fixture {

using StandInPage = morvane::testing::StandInPage<136>;

// The slips and workchart rows the payer rows show; the lists of qualifying
// slips and valid workchart rows are keyed on their last copy, where the
// pages that build them leave the whole list.
// clang-format off
inline constexpr StandInPage kSourcePages[] = {
  { "T3_1", { "T3_Issuer", "T3_Box23", "T3_Box49", "T3_Proration", "ValidForS3String" } },
  { "T5_1", { "T5_Issuer", "T5_Box10", "T5_Box24", "T5_Proration", "T5ValidForS3String" } },
  { "NonConnectedDividends_1",
    {
      "NonConnectedName1", "NonConnectedRcvd1", "NonConnectedA1", "NonConnectedB1", "NonConnectedC1", "NonConnectedValidRow1",
      "NonConnectedName2", "NonConnectedRcvd2", "NonConnectedA2", "NonConnectedB2", "NonConnectedC2", "NonConnectedValidRow2",
      "NonConnectedName3", "NonConnectedRcvd3", "NonConnectedA3", "NonConnectedB3", "NonConnectedC3", "NonConnectedValidRow3",
      "NonConnectedName4", "NonConnectedRcvd4", "NonConnectedA4", "NonConnectedB4", "NonConnectedC4", "NonConnectedValidRow4",
      "NonConnectedName5", "NonConnectedRcvd5", "NonConnectedA5", "NonConnectedB5", "NonConnectedC5", "NonConnectedValidRow5",
      "NonConnectedName6", "NonConnectedRcvd6", "NonConnectedA6", "NonConnectedB6", "NonConnectedC6", "NonConnectedValidRow6",
      "NonConnectedName7", "NonConnectedRcvd7", "NonConnectedA7", "NonConnectedB7", "NonConnectedC7", "NonConnectedValidRow7",
      "NonConnectedName8", "NonConnectedRcvd8", "NonConnectedA8", "NonConnectedB8", "NonConnectedC8", "NonConnectedValidRow8",
      "NonConnectedName9", "NonConnectedRcvd9", "NonConnectedA9", "NonConnectedB9", "NonConnectedC9", "NonConnectedValidRow9",
      "NonConnectedName10", "NonConnectedRcvd10", "NonConnectedA10", "NonConnectedB10", "NonConnectedC10", "NonConnectedValidRow10",
      "NCDValidRowSeq" } },
  { "ConnectedDividends_1",
    {
      "ConnectedName1", "ConnectedBN1", "ConnectedYEnd1", "ConnectedRcvd1", "ConnectedA1", "ConnectedB1",
      "ConnectedC1", "ConnectedTotal1", "ConnectedDivRefund1", "ConnectedValidRow1", "ConnectedName2", "ConnectedBN2",
      "ConnectedYEnd2", "ConnectedRcvd2", "ConnectedA2", "ConnectedB2", "ConnectedC2", "ConnectedTotal2",
      "ConnectedDivRefund2", "ConnectedValidRow2", "ConnectedName3", "ConnectedBN3", "ConnectedYEnd3", "ConnectedRcvd3",
      "ConnectedA3", "ConnectedB3", "ConnectedC3", "ConnectedTotal3", "ConnectedDivRefund3", "ConnectedValidRow3",
      "ConnectedName4", "ConnectedBN4", "ConnectedYEnd4", "ConnectedRcvd4", "ConnectedA4", "ConnectedB4",
      "ConnectedC4", "ConnectedTotal4", "ConnectedDivRefund4", "ConnectedValidRow4", "ConnectedName5", "ConnectedBN5",
      "ConnectedYEnd5", "ConnectedRcvd5", "ConnectedA5", "ConnectedB5", "ConnectedC5", "ConnectedTotal5",
      "ConnectedDivRefund5", "ConnectedValidRow5", "ConnectedName6", "ConnectedBN6", "ConnectedYEnd6", "ConnectedRcvd6",
      "ConnectedA6", "ConnectedB6", "ConnectedC6", "ConnectedTotal6", "ConnectedDivRefund6", "ConnectedValidRow6",
      "ConnectedName7", "ConnectedBN7", "ConnectedYEnd7", "ConnectedRcvd7", "ConnectedA7", "ConnectedB7",
      "ConnectedC7", "ConnectedTotal7", "ConnectedDivRefund7", "ConnectedValidRow7", "ConnectedName8", "ConnectedBN8",
      "ConnectedYEnd8", "ConnectedRcvd8", "ConnectedA8", "ConnectedB8", "ConnectedC8", "ConnectedTotal8",
      "ConnectedDivRefund8", "ConnectedValidRow8", "ConnectedName9", "ConnectedBN9", "ConnectedYEnd9", "ConnectedRcvd9",
      "ConnectedA9", "ConnectedB9", "ConnectedC9", "ConnectedTotal9", "ConnectedDivRefund9", "ConnectedValidRow9",
      "ConnectedName10", "ConnectedBN10", "ConnectedYEnd10", "ConnectedRcvd10", "ConnectedA10", "ConnectedB10",
      "ConnectedC10", "ConnectedTotal10", "ConnectedDivRefund10", "ConnectedValidRow10",
      "PCLine465_1", "PCLineCC_1", "PCLineII_1", "PCLine465_2", "PCLineCC_2", "PCLineII_2",
      "PCLine465_3", "PCLineCC_3", "PCLineII_3", "PCLine465_4", "PCLineCC_4", "PCLineII_4",
      "PCLine465_5", "PCLineCC_5", "PCLineII_5", "PCLine465_6", "PCLineCC_6", "PCLineII_6",
      "PCLine465_7", "PCLineCC_7", "PCLineII_7", "PCLine465_8", "PCLineCC_8", "PCLineII_8",
      "PCLine465_9", "PCLineCC_9", "PCLineII_9", "PCLine465_10", "PCLineCC_10", "PCLineII_10",
      "CDValidRowSeq" } },
  { "ID",     { "CCPC" } },
  { "G3849",  { "G3849_G3700", "G3849_G3701" } },
  { "S53",    { "S53Line100" } },
  { "S4N",    { "NC_PartIVtax1", "NC_PartIVtaxTotal" } },
  { "SCH4_3", { "S4Line310", "S4Line335" } },
  { "G8299", { "G8299_8095", "G8299_8096total" } },
};
// clang-format on

/// Schedule 3 (several copies), T2 pages 3, 7 and 8, and the stand-ins.
struct DividendsReturn : sabrenix::testing::KeyedReturn {
  DividendsReturn() {
    registerSabrenixClasses(registry);
    morvane::testing::registerStandIns<kSourcePages>(*this);
    package.addForm("S3A", {"S3A", "S3_2", "S3B"}, true);
    package.addForm("T3", {"T3_1"}, true);
    package.addForm("T5", {"T5_1"}, true);
    package.addForm("NonConnectedDividends", {"NonConnectedDividends_1"}, true);
    package.addForm("ConnectedDividends", {"ConnectedDividends_1"}, true);
    for (const char* form : {"T3", "T5", "NonConnectedDividends", "ConnectedDividends", "S3A"}) calc.loadForm(form);
    calc.loadForm("ID", {"ID"});
    calc.loadForm("G8299", {"G8299"});
    calc.loadForm("G3849", {"G3849"});
    calc.loadForm("S53", {"S53"});
    calc.loadForm("S4N", {"S4N"});
    calc.loadForm("SCH4_3", {"SCH4_3"});
    calc.loadForm("T2_3");
    calc.loadForm("T2_6_2");
    calc.loadForm("T2_8");
  }

  void keyText(std::string_view page, std::string_view field, const char* value, int copy = 0) {
    calc.setValue(page, field, copy, morvane::Value(std::string(value)));
  }
  void keyFlag(std::string_view page, std::string_view field, bool value, int copy = 0) {
    calc.setValue(page, field, copy, morvane::Value(value));
  }
  int copies(std::string_view formId) const {
    const morvane::Form* form = doc.findForm(formId);
    return form ? form->copyCount() : 0;
  }
  /// The page functions may add copies: calculate again until they settle.
  void settle() {
    calculate();
    calculate();
  }
};

}  // namespace s3_fixture
