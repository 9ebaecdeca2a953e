// Scripts of the rows of Schedule 21 page 2: each Part 3 and Part 4 row reads
// one business workchart copy by its page number and page 1 of its copy.
#include "federal/S21_2T22025.h"

#include <string>

#include "frame/bound_element_scripts.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// The page number of the business workchart copy that row `row` shows.
Decimal page(ExecutionContext& ctx, double row) { return ctx.add(ctx.GetValue("S21_2", "S21_2_2"), row); }

// A Part 3 row reports when its expired, opening, transferred and closing
// amounts (3M + 3N + 3O + 3S) are not all 0.
Decimal rowTotal(ExecutionContext& ctx, const Decimal& expired, const Decimal& opening, const Decimal& transferred,
                 const Decimal& closing) {
  return ctx.add(ctx.add(ctx.add(expired, opening), transferred), closing);
}

}  // namespace

// --- Part 3, row 1: business country copy S21_2_2 + 1.
void S21_2T22025::S21_2_S21_2_7_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.MultiPageRef("FTC_Bus", "BFTBalance", page(ctx, 1))); }
void S21_2T22025::S21_2_Amount6_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.MultiPageRef("FTC_Bus", "BFTExpired", page(ctx, 1))); }
void S21_2T22025::S21_2_FTCN1_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.MultiPageRef("FTC_Bus", "BFTOBalance", page(ctx, 1))); }
void S21_2T22025::S21_2_FTCO1_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.MultiPageRef("FTC_Bus", "BFTTransfer", page(ctx, 1))); }
void S21_2T22025::S21_2_S21_2_46_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.MultiPageRef("FTC_Bus", "FTCBus_TaxPaid", page(ctx, 1))); }
void S21_2T22025::S21_2_S21_2_47_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.GetRelatedValue("S21", "BFTCJ1")); }
void S21_2T22025::S21_2_S21_2_48_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.add(ctx.add(ctx.GetValue("S21_2", "S21_2_76"), ctx.GetValue("S21_2", "S21_2_77")), ctx.GetValue("S21_2", "S21_2_78")));
}
// 3S: 3N + 3O + 3P - 3Q - 3R, not floored.
void S21_2T22025::S21_2_Closing6_Script(ExecutionContext& ctx) {
  const Decimal added = ctx.add(ctx.add(ctx.GetValue("S21_2", "FTCN1"), ctx.GetValue("S21_2", "FTCO1")), ctx.GetValue("S21_2", "S21_2_46"));
  bound_element::assignAmount(ctx, ctx.subtract(ctx.subtract(added, ctx.GetValue("S21_2", "S21_2_47")), ctx.GetValue("S21_2", "S21_2_48")));
}
void S21_2T22025::S21_2_S21_2_6_Script(ExecutionContext& ctx) {
  const bool reports = ctx.gt(rowTotal(ctx, ctx.GetValue("S21_2", "Amount6"), ctx.GetValue("S21_2", "FTCN1"), ctx.GetValue("S21_2", "FTCO1"), ctx.GetValue("S21_2", "Closing6")), 0.0);
  bound_element::assignText(ctx, reports ? ctx.GetRelatedValueStr("S21", "Country6") : std::string());
}
void S21_2T22025::S21_2_S21_2_5_Script(ExecutionContext& ctx) { bound_element::assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S21_2", "S21_2_6"))); }
void S21_2T22025::S21_2_S21_2_50_Script(ExecutionContext& ctx) {
  const Decimal total = rowTotal(ctx, ctx.GetValue("S21_2", "Amount6"), ctx.GetValue("S21_2", "FTCN1"), ctx.GetValue("S21_2", "FTCO1"), ctx.GetValue("S21_2", "Closing6"));
  const bool hasCountry = !ctx.IfBlank(ctx.GetValueStr("S21_2", "S21_2_6"));
  bound_element::assignFlag(ctx, hasCountry ? ctx.equals(total, 0.0) : ctx.notEquals(total, 0.0));
}
// --- Part 4, row 1.
void S21_2T22025::S21_2_S21_2_76_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.MultiPageRef("FTC_Bus", "BFTCBFirst", page(ctx, 1))); }
void S21_2T22025::S21_2_S21_2_77_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.MultiPageRef("FTC_Bus", "BFTCBSecond", page(ctx, 1))); }
void S21_2T22025::S21_2_S21_2_78_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.MultiPageRef("FTC_Bus", "BFTCBThird", page(ctx, 1))); }
// 4U: 3P less 3Q, not below 0.
void S21_2T22025::S21_2_S21_2_75_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.Maximum(0, {ctx.subtract(ctx.GetValue("S21_2", "S21_2_46"), ctx.GetValue("S21_2", "S21_2_47"))}));
}
void S21_2T22025::S21_2_S21_2_74_Script(ExecutionContext& ctx) {
  const bool carriesBack = ctx.gt(ctx.add(ctx.add(ctx.GetValue("S21_2", "S21_2_76"), ctx.GetValue("S21_2", "S21_2_77")), ctx.GetValue("S21_2", "S21_2_78")), 0.0);
  bound_element::assignText(ctx, carriesBack ? ctx.GetRelatedValueStr("S21", "Country6") : std::string());
}
void S21_2T22025::S21_2_S21_2_73_Script(ExecutionContext& ctx) { bound_element::assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S21_2", "S21_2_74"))); }
void S21_2T22025::S21_2_S21_2_79_Script(ExecutionContext& ctx) {
  const bool noCountry = ctx.IfBlank(ctx.GetValueStr("S21_2", "S21_2_74"));
  bound_element::assignFlag(ctx, noCountry && ctx.notEquals(ctx.add(ctx.add(ctx.GetValue("S21_2", "S21_2_76"), ctx.GetValue("S21_2", "S21_2_77")), ctx.GetValue("S21_2", "S21_2_78")), 0.0));
}
// A carry-back above the unused credit of the row.
void S21_2T22025::S21_2_S21_2_80_Script(ExecutionContext& ctx) { bound_element::assignFlag(ctx, ctx.lt(ctx.GetValue("S21_2", "S21_2_75"), ctx.add(ctx.add(ctx.GetValue("S21_2", "S21_2_76"), ctx.GetValue("S21_2", "S21_2_77")), ctx.GetValue("S21_2", "S21_2_78")))); }

// --- Part 3, row 2: business country copy S21_2_2 + 2.
void S21_2T22025::S21_2_S21_2_15_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.MultiPageRef("FTC_Bus", "BFTBalance", page(ctx, 2))); }
void S21_2T22025::S21_2_Amount7_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.MultiPageRef("FTC_Bus", "BFTExpired", page(ctx, 2))); }
void S21_2T22025::S21_2_FTCN2_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.MultiPageRef("FTC_Bus", "BFTOBalance", page(ctx, 2))); }
void S21_2T22025::S21_2_FTCO2_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.MultiPageRef("FTC_Bus", "BFTTransfer", page(ctx, 2))); }
void S21_2T22025::S21_2_S21_2_51_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.MultiPageRef("FTC_Bus", "FTCBus_TaxPaid", page(ctx, 2))); }
void S21_2T22025::S21_2_S21_2_52_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.GetRelatedValue("S21", "BFTCJ2")); }
void S21_2T22025::S21_2_S21_2_53_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.add(ctx.add(ctx.GetValue("S21_2", "S21_2_85"), ctx.GetValue("S21_2", "S21_2_86")), ctx.GetValue("S21_2", "S21_2_87")));
}
// 3S: 3N + 3O + 3P - 3Q - 3R, not floored.
void S21_2T22025::S21_2_Closing7_Script(ExecutionContext& ctx) {
  const Decimal added = ctx.add(ctx.add(ctx.GetValue("S21_2", "FTCN2"), ctx.GetValue("S21_2", "FTCO2")), ctx.GetValue("S21_2", "S21_2_51"));
  bound_element::assignAmount(ctx, ctx.subtract(ctx.subtract(added, ctx.GetValue("S21_2", "S21_2_52")), ctx.GetValue("S21_2", "S21_2_53")));
}
void S21_2T22025::S21_2_S21_2_14_Script(ExecutionContext& ctx) {
  const bool reports = ctx.gt(rowTotal(ctx, ctx.GetValue("S21_2", "Amount7"), ctx.GetValue("S21_2", "FTCN2"), ctx.GetValue("S21_2", "FTCO2"), ctx.GetValue("S21_2", "Closing7")), 0.0);
  bound_element::assignText(ctx, reports ? ctx.GetRelatedValueStr("S21", "Country7") : std::string());
}
void S21_2T22025::S21_2_S21_2_13_Script(ExecutionContext& ctx) { bound_element::assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S21_2", "S21_2_14"))); }
void S21_2T22025::S21_2_S21_2_55_Script(ExecutionContext& ctx) {
  const Decimal total = rowTotal(ctx, ctx.GetValue("S21_2", "Amount7"), ctx.GetValue("S21_2", "FTCN2"), ctx.GetValue("S21_2", "FTCO2"), ctx.GetValue("S21_2", "Closing7"));
  const bool hasCountry = !ctx.IfBlank(ctx.GetValueStr("S21_2", "S21_2_14"));
  bound_element::assignFlag(ctx, hasCountry ? ctx.equals(total, 0.0) : ctx.notEquals(total, 0.0));
}
// --- Part 4, row 2.
void S21_2T22025::S21_2_S21_2_85_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.MultiPageRef("FTC_Bus", "BFTCBFirst", page(ctx, 2))); }
void S21_2T22025::S21_2_S21_2_86_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.MultiPageRef("FTC_Bus", "BFTCBSecond", page(ctx, 2))); }
void S21_2T22025::S21_2_S21_2_87_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.MultiPageRef("FTC_Bus", "BFTCBThird", page(ctx, 2))); }
// 4U: 3P less 3Q, not below 0.
void S21_2T22025::S21_2_S21_2_84_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.Maximum(0, {ctx.subtract(ctx.GetValue("S21_2", "S21_2_51"), ctx.GetValue("S21_2", "S21_2_52"))}));
}
void S21_2T22025::S21_2_S21_2_83_Script(ExecutionContext& ctx) {
  const bool carriesBack = ctx.gt(ctx.add(ctx.add(ctx.GetValue("S21_2", "S21_2_85"), ctx.GetValue("S21_2", "S21_2_86")), ctx.GetValue("S21_2", "S21_2_87")), 0.0);
  bound_element::assignText(ctx, carriesBack ? ctx.GetRelatedValueStr("S21", "Country7") : std::string());
}
void S21_2T22025::S21_2_S21_2_82_Script(ExecutionContext& ctx) { bound_element::assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S21_2", "S21_2_83"))); }
void S21_2T22025::S21_2_S21_2_88_Script(ExecutionContext& ctx) {
  const bool noCountry = ctx.IfBlank(ctx.GetValueStr("S21_2", "S21_2_83"));
  bound_element::assignFlag(ctx, noCountry && ctx.notEquals(ctx.add(ctx.add(ctx.GetValue("S21_2", "S21_2_85"), ctx.GetValue("S21_2", "S21_2_86")), ctx.GetValue("S21_2", "S21_2_87")), 0.0));
}
// A carry-back above the unused credit of the row.
void S21_2T22025::S21_2_S21_2_89_Script(ExecutionContext& ctx) { bound_element::assignFlag(ctx, ctx.lt(ctx.GetValue("S21_2", "S21_2_84"), ctx.add(ctx.add(ctx.GetValue("S21_2", "S21_2_85"), ctx.GetValue("S21_2", "S21_2_86")), ctx.GetValue("S21_2", "S21_2_87")))); }

// --- Part 3, row 3: business country copy S21_2_2 + 3.
void S21_2T22025::S21_2_S21_2_23_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.MultiPageRef("FTC_Bus", "BFTBalance", page(ctx, 3))); }
void S21_2T22025::S21_2_Amount8_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.MultiPageRef("FTC_Bus", "BFTExpired", page(ctx, 3))); }
void S21_2T22025::S21_2_FTCN3_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.MultiPageRef("FTC_Bus", "BFTOBalance", page(ctx, 3))); }
void S21_2T22025::S21_2_FTCO3_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.MultiPageRef("FTC_Bus", "BFTTransfer", page(ctx, 3))); }
void S21_2T22025::S21_2_S21_2_56_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.MultiPageRef("FTC_Bus", "FTCBus_TaxPaid", page(ctx, 3))); }
void S21_2T22025::S21_2_S21_2_57_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.GetRelatedValue("S21", "BFTCJ3")); }
void S21_2T22025::S21_2_S21_2_58_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.add(ctx.add(ctx.GetValue("S21_2", "S21_2_94"), ctx.GetValue("S21_2", "S21_2_95")), ctx.GetValue("S21_2", "S21_2_96")));
}
// 3S: 3N + 3O + 3P - 3Q - 3R, not floored.
void S21_2T22025::S21_2_Closing8_Script(ExecutionContext& ctx) {
  const Decimal added = ctx.add(ctx.add(ctx.GetValue("S21_2", "FTCN3"), ctx.GetValue("S21_2", "FTCO3")), ctx.GetValue("S21_2", "S21_2_56"));
  bound_element::assignAmount(ctx, ctx.subtract(ctx.subtract(added, ctx.GetValue("S21_2", "S21_2_57")), ctx.GetValue("S21_2", "S21_2_58")));
}
void S21_2T22025::S21_2_S21_2_22_Script(ExecutionContext& ctx) {
  const bool reports = ctx.gt(rowTotal(ctx, ctx.GetValue("S21_2", "Amount8"), ctx.GetValue("S21_2", "FTCN3"), ctx.GetValue("S21_2", "FTCO3"), ctx.GetValue("S21_2", "Closing8")), 0.0);
  bound_element::assignText(ctx, reports ? ctx.GetRelatedValueStr("S21", "Country8") : std::string());
}
void S21_2T22025::S21_2_S21_2_21_Script(ExecutionContext& ctx) { bound_element::assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S21_2", "S21_2_22"))); }
void S21_2T22025::S21_2_S21_2_60_Script(ExecutionContext& ctx) {
  const Decimal total = rowTotal(ctx, ctx.GetValue("S21_2", "Amount8"), ctx.GetValue("S21_2", "FTCN3"), ctx.GetValue("S21_2", "FTCO3"), ctx.GetValue("S21_2", "Closing8"));
  const bool hasCountry = !ctx.IfBlank(ctx.GetValueStr("S21_2", "S21_2_22"));
  bound_element::assignFlag(ctx, hasCountry ? ctx.equals(total, 0.0) : ctx.notEquals(total, 0.0));
}
// --- Part 4, row 3.
void S21_2T22025::S21_2_S21_2_94_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.MultiPageRef("FTC_Bus", "BFTCBFirst", page(ctx, 3))); }
void S21_2T22025::S21_2_S21_2_95_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.MultiPageRef("FTC_Bus", "BFTCBSecond", page(ctx, 3))); }
void S21_2T22025::S21_2_S21_2_96_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.MultiPageRef("FTC_Bus", "BFTCBThird", page(ctx, 3))); }
// 4U: 3P less 3Q, not below 0.
void S21_2T22025::S21_2_S21_2_93_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.Maximum(0, {ctx.subtract(ctx.GetValue("S21_2", "S21_2_56"), ctx.GetValue("S21_2", "S21_2_57"))}));
}
void S21_2T22025::S21_2_S21_2_92_Script(ExecutionContext& ctx) {
  const bool carriesBack = ctx.gt(ctx.add(ctx.add(ctx.GetValue("S21_2", "S21_2_94"), ctx.GetValue("S21_2", "S21_2_95")), ctx.GetValue("S21_2", "S21_2_96")), 0.0);
  bound_element::assignText(ctx, carriesBack ? ctx.GetRelatedValueStr("S21", "Country8") : std::string());
}
void S21_2T22025::S21_2_S21_2_91_Script(ExecutionContext& ctx) { bound_element::assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S21_2", "S21_2_92"))); }
void S21_2T22025::S21_2_S21_2_97_Script(ExecutionContext& ctx) {
  const bool noCountry = ctx.IfBlank(ctx.GetValueStr("S21_2", "S21_2_92"));
  bound_element::assignFlag(ctx, noCountry && ctx.notEquals(ctx.add(ctx.add(ctx.GetValue("S21_2", "S21_2_94"), ctx.GetValue("S21_2", "S21_2_95")), ctx.GetValue("S21_2", "S21_2_96")), 0.0));
}
// A carry-back above the unused credit of the row.
void S21_2T22025::S21_2_S21_2_98_Script(ExecutionContext& ctx) { bound_element::assignFlag(ctx, ctx.lt(ctx.GetValue("S21_2", "S21_2_93"), ctx.add(ctx.add(ctx.GetValue("S21_2", "S21_2_94"), ctx.GetValue("S21_2", "S21_2_95")), ctx.GetValue("S21_2", "S21_2_96")))); }

// --- Part 3, row 4: business country copy S21_2_2 + 4.
void S21_2T22025::S21_2_S21_2_31_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.MultiPageRef("FTC_Bus", "BFTBalance", page(ctx, 4))); }
void S21_2T22025::S21_2_Amount9_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.MultiPageRef("FTC_Bus", "BFTExpired", page(ctx, 4))); }
void S21_2T22025::S21_2_FTCN4_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.MultiPageRef("FTC_Bus", "BFTOBalance", page(ctx, 4))); }
void S21_2T22025::S21_2_FTCO4_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.MultiPageRef("FTC_Bus", "BFTTransfer", page(ctx, 4))); }
void S21_2T22025::S21_2_S21_2_61_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.MultiPageRef("FTC_Bus", "FTCBus_TaxPaid", page(ctx, 4))); }
void S21_2T22025::S21_2_S21_2_62_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.GetRelatedValue("S21", "BFTCJ4")); }
void S21_2T22025::S21_2_S21_2_63_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.add(ctx.add(ctx.GetValue("S21_2", "S21_2_103"), ctx.GetValue("S21_2", "S21_2_104")), ctx.GetValue("S21_2", "S21_2_105")));
}
// 3S: 3N + 3O + 3P - 3Q - 3R, not floored.
void S21_2T22025::S21_2_Closing9_Script(ExecutionContext& ctx) {
  const Decimal added = ctx.add(ctx.add(ctx.GetValue("S21_2", "FTCN4"), ctx.GetValue("S21_2", "FTCO4")), ctx.GetValue("S21_2", "S21_2_61"));
  bound_element::assignAmount(ctx, ctx.subtract(ctx.subtract(added, ctx.GetValue("S21_2", "S21_2_62")), ctx.GetValue("S21_2", "S21_2_63")));
}
void S21_2T22025::S21_2_S21_2_30_Script(ExecutionContext& ctx) {
  const bool reports = ctx.gt(rowTotal(ctx, ctx.GetValue("S21_2", "Amount9"), ctx.GetValue("S21_2", "FTCN4"), ctx.GetValue("S21_2", "FTCO4"), ctx.GetValue("S21_2", "Closing9")), 0.0);
  bound_element::assignText(ctx, reports ? ctx.GetRelatedValueStr("S21", "Country9") : std::string());
}
void S21_2T22025::S21_2_S21_2_29_Script(ExecutionContext& ctx) { bound_element::assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S21_2", "S21_2_30"))); }
void S21_2T22025::S21_2_S21_2_65_Script(ExecutionContext& ctx) {
  const Decimal total = rowTotal(ctx, ctx.GetValue("S21_2", "Amount9"), ctx.GetValue("S21_2", "FTCN4"), ctx.GetValue("S21_2", "FTCO4"), ctx.GetValue("S21_2", "Closing9"));
  const bool hasCountry = !ctx.IfBlank(ctx.GetValueStr("S21_2", "S21_2_30"));
  bound_element::assignFlag(ctx, hasCountry ? ctx.equals(total, 0.0) : ctx.notEquals(total, 0.0));
}
// --- Part 4, row 4.
void S21_2T22025::S21_2_S21_2_103_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.MultiPageRef("FTC_Bus", "BFTCBFirst", page(ctx, 4))); }
void S21_2T22025::S21_2_S21_2_104_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.MultiPageRef("FTC_Bus", "BFTCBSecond", page(ctx, 4))); }
void S21_2T22025::S21_2_S21_2_105_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.MultiPageRef("FTC_Bus", "BFTCBThird", page(ctx, 4))); }
// 4U: 3P less 3Q, not below 0.
void S21_2T22025::S21_2_S21_2_102_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.Maximum(0, {ctx.subtract(ctx.GetValue("S21_2", "S21_2_61"), ctx.GetValue("S21_2", "S21_2_62"))}));
}
void S21_2T22025::S21_2_S21_2_101_Script(ExecutionContext& ctx) {
  const bool carriesBack = ctx.gt(ctx.add(ctx.add(ctx.GetValue("S21_2", "S21_2_103"), ctx.GetValue("S21_2", "S21_2_104")), ctx.GetValue("S21_2", "S21_2_105")), 0.0);
  bound_element::assignText(ctx, carriesBack ? ctx.GetRelatedValueStr("S21", "Country9") : std::string());
}
void S21_2T22025::S21_2_S21_2_100_Script(ExecutionContext& ctx) { bound_element::assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S21_2", "S21_2_101"))); }
void S21_2T22025::S21_2_S21_2_106_Script(ExecutionContext& ctx) {
  const bool noCountry = ctx.IfBlank(ctx.GetValueStr("S21_2", "S21_2_101"));
  bound_element::assignFlag(ctx, noCountry && ctx.notEquals(ctx.add(ctx.add(ctx.GetValue("S21_2", "S21_2_103"), ctx.GetValue("S21_2", "S21_2_104")), ctx.GetValue("S21_2", "S21_2_105")), 0.0));
}
// A carry-back above the unused credit of the row.
void S21_2T22025::S21_2_S21_2_107_Script(ExecutionContext& ctx) { bound_element::assignFlag(ctx, ctx.lt(ctx.GetValue("S21_2", "S21_2_102"), ctx.add(ctx.add(ctx.GetValue("S21_2", "S21_2_103"), ctx.GetValue("S21_2", "S21_2_104")), ctx.GetValue("S21_2", "S21_2_105")))); }

// --- Part 3, row 5: business country copy S21_2_2 + 5.
void S21_2T22025::S21_2_S21_2_39_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.MultiPageRef("FTC_Bus", "BFTBalance", page(ctx, 5))); }
void S21_2T22025::S21_2_Amount10_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.MultiPageRef("FTC_Bus", "BFTExpired", page(ctx, 5))); }
void S21_2T22025::S21_2_FTCN5_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.MultiPageRef("FTC_Bus", "BFTOBalance", page(ctx, 5))); }
void S21_2T22025::S21_2_FTCO5_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.MultiPageRef("FTC_Bus", "BFTTransfer", page(ctx, 5))); }
void S21_2T22025::S21_2_S21_2_66_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.MultiPageRef("FTC_Bus", "FTCBus_TaxPaid", page(ctx, 5))); }
void S21_2T22025::S21_2_S21_2_67_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.GetRelatedValue("S21", "BFTCJ5")); }
void S21_2T22025::S21_2_S21_2_68_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.add(ctx.add(ctx.GetValue("S21_2", "S21_2_112"), ctx.GetValue("S21_2", "S21_2_113")), ctx.GetValue("S21_2", "S21_2_114")));
}
// 3S: 3N + 3O + 3P - 3Q - 3R, not floored.
void S21_2T22025::S21_2_Closing10_Script(ExecutionContext& ctx) {
  const Decimal added = ctx.add(ctx.add(ctx.GetValue("S21_2", "FTCN5"), ctx.GetValue("S21_2", "FTCO5")), ctx.GetValue("S21_2", "S21_2_66"));
  bound_element::assignAmount(ctx, ctx.subtract(ctx.subtract(added, ctx.GetValue("S21_2", "S21_2_67")), ctx.GetValue("S21_2", "S21_2_68")));
}
void S21_2T22025::S21_2_S21_2_38_Script(ExecutionContext& ctx) {
  const bool reports = ctx.gt(rowTotal(ctx, ctx.GetValue("S21_2", "Amount10"), ctx.GetValue("S21_2", "FTCN5"), ctx.GetValue("S21_2", "FTCO5"), ctx.GetValue("S21_2", "Closing10")), 0.0);
  bound_element::assignText(ctx, reports ? ctx.GetRelatedValueStr("S21", "Country10") : std::string());
}
void S21_2T22025::S21_2_S21_2_37_Script(ExecutionContext& ctx) { bound_element::assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S21_2", "S21_2_38"))); }
void S21_2T22025::S21_2_S21_2_70_Script(ExecutionContext& ctx) {
  const Decimal total = rowTotal(ctx, ctx.GetValue("S21_2", "Amount10"), ctx.GetValue("S21_2", "FTCN5"), ctx.GetValue("S21_2", "FTCO5"), ctx.GetValue("S21_2", "Closing10"));
  const bool hasCountry = !ctx.IfBlank(ctx.GetValueStr("S21_2", "S21_2_38"));
  bound_element::assignFlag(ctx, hasCountry ? ctx.equals(total, 0.0) : ctx.notEquals(total, 0.0));
}
// --- Part 4, row 5.
void S21_2T22025::S21_2_S21_2_112_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.MultiPageRef("FTC_Bus", "BFTCBFirst", page(ctx, 5))); }
void S21_2T22025::S21_2_S21_2_113_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.MultiPageRef("FTC_Bus", "BFTCBSecond", page(ctx, 5))); }
void S21_2T22025::S21_2_S21_2_114_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.MultiPageRef("FTC_Bus", "BFTCBThird", page(ctx, 5))); }
// 4U: 3P less 3Q, not below 0.
void S21_2T22025::S21_2_S21_2_111_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.Maximum(0, {ctx.subtract(ctx.GetValue("S21_2", "S21_2_66"), ctx.GetValue("S21_2", "S21_2_67"))}));
}
void S21_2T22025::S21_2_S21_2_110_Script(ExecutionContext& ctx) {
  const bool carriesBack = ctx.gt(ctx.add(ctx.add(ctx.GetValue("S21_2", "S21_2_112"), ctx.GetValue("S21_2", "S21_2_113")), ctx.GetValue("S21_2", "S21_2_114")), 0.0);
  bound_element::assignText(ctx, carriesBack ? ctx.GetRelatedValueStr("S21", "Country10") : std::string());
}
void S21_2T22025::S21_2_S21_2_109_Script(ExecutionContext& ctx) { bound_element::assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S21_2", "S21_2_110"))); }
void S21_2T22025::S21_2_S21_2_115_Script(ExecutionContext& ctx) {
  const bool noCountry = ctx.IfBlank(ctx.GetValueStr("S21_2", "S21_2_110"));
  bound_element::assignFlag(ctx, noCountry && ctx.notEquals(ctx.add(ctx.add(ctx.GetValue("S21_2", "S21_2_112"), ctx.GetValue("S21_2", "S21_2_113")), ctx.GetValue("S21_2", "S21_2_114")), 0.0));
}
// A carry-back above the unused credit of the row.
void S21_2T22025::S21_2_S21_2_116_Script(ExecutionContext& ctx) { bound_element::assignFlag(ctx, ctx.lt(ctx.GetValue("S21_2", "S21_2_111"), ctx.add(ctx.add(ctx.GetValue("S21_2", "S21_2_112"), ctx.GetValue("S21_2", "S21_2_113")), ctx.GetValue("S21_2", "S21_2_114")))); }

// A Part 3 row with amounts but no country, on this copy or an earlier one.
void S21_2T22025::S21_2_InvalidS21P3_Script(ExecutionContext& ctx) {
  const bool flaggedEarlier = ctx.ToBool(ctx.GetPrevious("S21_2", "InvalidS21P3"));
  const Decimal rows = ctx.Sum("S21_2", {ctx.GetValue("S21_2", "S21_2_50"), ctx.GetValue("S21_2", "S21_2_55"), ctx.GetValue("S21_2", "S21_2_60"), ctx.GetValue("S21_2", "S21_2_65"), ctx.GetValue("S21_2", "S21_2_70")});
  bound_element::assignFlag(ctx, flaggedEarlier || ctx.ToBool(rows));
}
// A Part 4 carry-back without a country, on this copy or an earlier one.
void S21_2T22025::S21_2_InvalidS21P4a_Script(ExecutionContext& ctx) {
  const bool flaggedEarlier = ctx.ToBool(ctx.GetPrevious("S21_2", "InvalidS21P4a"));
  const Decimal rows = ctx.Sum("S21_2", {ctx.GetValue("S21_2", "S21_2_79"), ctx.GetValue("S21_2", "S21_2_88"), ctx.GetValue("S21_2", "S21_2_97"), ctx.GetValue("S21_2", "S21_2_106"), ctx.GetValue("S21_2", "S21_2_115")});
  bound_element::assignFlag(ctx, flaggedEarlier || ctx.ToBool(rows));
}
// A carry-back above the unused credit, on this copy or an earlier one.
void S21_2T22025::S21_2_InvalidS21P4b_Script(ExecutionContext& ctx) {
  const bool flaggedEarlier = ctx.ToBool(ctx.GetPrevious("S21_2", "InvalidS21P4b"));
  const Decimal rows = ctx.Sum("S21_2", {ctx.GetValue("S21_2", "S21_2_80"), ctx.GetValue("S21_2", "S21_2_89"), ctx.GetValue("S21_2", "S21_2_98"), ctx.GetValue("S21_2", "S21_2_107"), ctx.GetValue("S21_2", "S21_2_116")});
  bound_element::assignFlag(ctx, flaggedEarlier || ctx.ToBool(rows));
}
}  // namespace sabrenix
