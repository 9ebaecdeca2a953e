// A small return for Schedule 31's credit pages, with keyed-in stand-ins of
// the T2 pages, the associated-corporations pages, the continuity workchart,
// the later credit pages and the SR&ED claim form they read.
#pragma once

#include "../t2/keyed_return.h"
#include "sabrenix.h"
#include "stand_in_pages.h"

namespace s31_fixture {

using StandInPage = morvane::testing::StandInPage<10>;

// clang-format off
inline constexpr StandInPage kStandIns[] = {
  { "ID",                 { "CCPC" } },
  { "T2_4",               { "CCPCAllYear" } },
  { "T2_7",               { "ITCPart1Tax" } },
  { "AssociateWorkchart", { "Associate_Associated", "Associate_TIncomePrior", "Associate_ExLimit", "Associate_CumCapital" } },
  { "S49",                { "AssociateLimit2" } },
  { "S31_ITC",            { "QPITCBF", "QPITCExpired", "SITCBF", "SITCExpired", "PPITCBF", "PPMITCExpired", "AITCBF", "AITCExpired", "CCITCBF", "CCITCExpired" } },
  { "T2_1",               { "PrintT2" } },
  { "T661_5",             { "S32Line559", "SREDQRepayments" } },
};
// clang-format on

/// Schedule 31's built pages over the stand-ins: a full-year return ending
/// 31 December 2025 of a CCPC type; tests key what differs.
struct CreditReturn : sabrenix::testing::KeyedReturn {
  CreditReturn() {
    registerSabrenixClasses(registry);
    morvane::testing::registerStandIns<kStandIns>(*this);
    package.addForm("S31", {"S31", "S31_2", "S31_3", "S31_4", "S31_4b", "S31_5", "S31_6", "S31_7", "S31_8", "S31_11", "S31_13", "S31_14"});
    for (const StandInPage& standIn : kStandIns) calc.loadForm(standIn.id, {standIn.id});
    key({{"System", "FYEnd", "2025.365"}, {"System", "DaysinFY", "365"}, {"System", "CompanyType", "1"}});
    calc.loadForm("S31");
  }
};

}  // namespace s31_fixture
