// Checks of entries the diagnostics report on the shares worksheet, each over
// every row of the copy: dates after the year end, proceeds and cost base.
#include "federal/S6W1T22025.h"
#include "federal/capital_gains_worksheet_scripts.h"
#include "frame/bound_element_scripts.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::ExecutionContext;

namespace {

using bound_element::assignFlag;

}  // namespace

// A share acquired after the end of the tax year cannot have been disposed of in it.
void S6W1T22025::S6W1_DateAfterYearEnd_Script(ExecutionContext& ctx) {
  assignFlag(ctx, capital_gains::anyDateAfterYearEnd(ctx, {ctx.GetValue("S6W1", "ShDate1a"),
                                       ctx.GetValue("S6W1", "ShDate2a"),
                                       ctx.GetValue("S6W1", "ShDate3a"),
                                       ctx.GetValue("S6W1", "ShDate4a"),
                                       ctx.GetValue("S6W1", "ShDate5a"),
                                       ctx.GetValue("S6W1", "S6W1_74"),
                                       ctx.GetValue("S6W1", "S6W1_85"),
                                       ctx.GetValue("S6W1", "S6W1_96"),
                                       ctx.GetValue("S6W1", "S6W1_107"),
                                       ctx.GetValue("S6W1", "S6W1_118"),
                                       ctx.GetValue("S6W1", "S6W1_129"),
                                       ctx.GetValue("S6W1", "S6W1_140"),
                                       ctx.GetValue("S6W1", "S6W1_151"),
                                       ctx.GetValue("S6W1", "S6W1_162"),
                                       ctx.GetValue("S6W1", "S6W1_173"),
                                       ctx.GetValue("S6W1", "S6W1_184"),
                                       ctx.GetValue("S6W1", "S6W1_195"),
                                       ctx.GetValue("S6W1", "S6W1_206"),
                                       ctx.GetValue("S6W1", "S6W1_217"),
                                       ctx.GetValue("S6W1", "S6W1_228")}));
}

// Proceeds of disposition are never negative.
void S6W1T22025::S6W1_NegativeProceeds_Script(ExecutionContext& ctx) {
  assignFlag(ctx, capital_gains::anyNegative(ctx, {ctx.GetValue("S6W1", "ShProceeds1a"),
                                       ctx.GetValue("S6W1", "ShProceeds2a"),
                                       ctx.GetValue("S6W1", "ShProceeds3a"),
                                       ctx.GetValue("S6W1", "ShProceeds4a"),
                                       ctx.GetValue("S6W1", "ShProceeds5a"),
                                       ctx.GetValue("S6W1", "S6W1_75"),
                                       ctx.GetValue("S6W1", "S6W1_86"),
                                       ctx.GetValue("S6W1", "S6W1_97"),
                                       ctx.GetValue("S6W1", "S6W1_108"),
                                       ctx.GetValue("S6W1", "S6W1_119"),
                                       ctx.GetValue("S6W1", "S6W1_130"),
                                       ctx.GetValue("S6W1", "S6W1_141"),
                                       ctx.GetValue("S6W1", "S6W1_152"),
                                       ctx.GetValue("S6W1", "S6W1_163"),
                                       ctx.GetValue("S6W1", "S6W1_174"),
                                       ctx.GetValue("S6W1", "S6W1_185"),
                                       ctx.GetValue("S6W1", "S6W1_196"),
                                       ctx.GetValue("S6W1", "S6W1_207"),
                                       ctx.GetValue("S6W1", "S6W1_218"),
                                       ctx.GetValue("S6W1", "S6W1_229")}));
}

// A row with proceeds and no adjusted cost base reports the whole proceeds as a gain.
void S6W1T22025::S6W1_MissingCostBase_Script(ExecutionContext& ctx) {
  assignFlag(ctx, capital_gains::anyProceedsWithoutCostBase(ctx, {ctx.GetValue("S6W1", "ShProceeds1a"),
                                       ctx.GetValue("S6W1", "ShProceeds2a"),
                                       ctx.GetValue("S6W1", "ShProceeds3a"),
                                       ctx.GetValue("S6W1", "ShProceeds4a"),
                                       ctx.GetValue("S6W1", "ShProceeds5a"),
                                       ctx.GetValue("S6W1", "S6W1_75"),
                                       ctx.GetValue("S6W1", "S6W1_86"),
                                       ctx.GetValue("S6W1", "S6W1_97"),
                                       ctx.GetValue("S6W1", "S6W1_108"),
                                       ctx.GetValue("S6W1", "S6W1_119"),
                                       ctx.GetValue("S6W1", "S6W1_130"),
                                       ctx.GetValue("S6W1", "S6W1_141"),
                                       ctx.GetValue("S6W1", "S6W1_152"),
                                       ctx.GetValue("S6W1", "S6W1_163"),
                                       ctx.GetValue("S6W1", "S6W1_174"),
                                       ctx.GetValue("S6W1", "S6W1_185"),
                                       ctx.GetValue("S6W1", "S6W1_196"),
                                       ctx.GetValue("S6W1", "S6W1_207"),
                                       ctx.GetValue("S6W1", "S6W1_218"),
                                       ctx.GetValue("S6W1", "S6W1_229")},
                                                            {ctx.GetValue("S6W1", "ShBase1a"),
                                       ctx.GetValue("S6W1", "ShBase2a"),
                                       ctx.GetValue("S6W1", "ShBase3a"),
                                       ctx.GetValue("S6W1", "ShBase4a"),
                                       ctx.GetValue("S6W1", "ShBase5a"),
                                       ctx.GetValue("S6W1", "S6W1_76"),
                                       ctx.GetValue("S6W1", "S6W1_87"),
                                       ctx.GetValue("S6W1", "S6W1_98"),
                                       ctx.GetValue("S6W1", "S6W1_109"),
                                       ctx.GetValue("S6W1", "S6W1_120"),
                                       ctx.GetValue("S6W1", "S6W1_131"),
                                       ctx.GetValue("S6W1", "S6W1_142"),
                                       ctx.GetValue("S6W1", "S6W1_153"),
                                       ctx.GetValue("S6W1", "S6W1_164"),
                                       ctx.GetValue("S6W1", "S6W1_175"),
                                       ctx.GetValue("S6W1", "S6W1_186"),
                                       ctx.GetValue("S6W1", "S6W1_197"),
                                       ctx.GetValue("S6W1", "S6W1_208"),
                                       ctx.GetValue("S6W1", "S6W1_219"),
                                       ctx.GetValue("S6W1", "S6W1_230")}));
}

}  // namespace sabrenix
