// Field scripts of the refundable dividend tax on hand page: the opening
// balances, the Part IV tax allocated to each account, the balances at the
// end of the year, the dividend refund and the footer.
#include "t2/T2_6_2T22025.h"

#include <string>

#include "frame/version_stamp.h"
#include "morvane/script/context.h"
#include "t2/refundable_tax_scripts.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// --- Balances and refunds of the previous year. The corporate balances
// page holds each as the previous year's return left it and as the agency's
// auto-fill service gave it; its "Autofill" box picks one, with no fallback.

// Line 520, amount A: ERDTOH at the end of the previous tax year.
void T2_6_2T22025::T2_6_2_Line520After_Script(ExecutionContext& ctx) {
  const bool autofill = ctx.GetValueBool("AFR_Balances", "AFR_CheckRDTOH_Refund");
  const Decimal line520 = ctx.GetValue("AFR_Balances", autofill ? "ERdtoh_AF" : "ERdtoh_RF");
  ctx.Assign("T2_6_2", "Line520After", ctx.CurrentMultiple(), line520);
}

// Line 535, amount B: NERDTOH at the end of the previous tax year, taken as
// the balances page holds it; a negative balance carries through (line 545
// itself never goes below 0).
void T2_6_2T22025::T2_6_2_Line535After_Script(ExecutionContext& ctx) {
  const bool autofill = ctx.GetValueBool("AFR_Balances", "AFR_CheckRDTOH_NRefund");
  const Decimal line535 = ctx.GetValue("AFR_Balances", autofill ? "NERdtoh_AF" : "NERdtoh_RF");
  ctx.Assign("T2_6_2", "Line535After", ctx.CurrentMultiple(), line535);
}

// Line 570, amount G: ERDTOH dividend refund for the previous tax year.
void T2_6_2T22025::T2_6_2_Line570After_Script(ExecutionContext& ctx) {
  const bool autofill = ctx.GetValueBool("AFR_Balances", "AFR_CheckRDTOH_EDiv");
  const Decimal line570 = ctx.GetValue("AFR_Balances", autofill ? "EDivRef_AF" : "EDivRef_RF");
  ctx.Assign("T2_6_2", "Line570After", ctx.CurrentMultiple(), line570);
}

// Line 575, amount N: NERDTOH dividend refund for the previous tax year.
void T2_6_2T22025::T2_6_2_Line575After_Script(ExecutionContext& ctx) {
  const bool autofill = ctx.GetValueBool("AFR_Balances", "AFR_CheckRDTOH_NEDiv");
  const Decimal line575 = ctx.GetValue("AFR_Balances", autofill ? "NEDivRef_AF" : "NEDivRef_RF");
  ctx.Assign("T2_6_2", "Line575After", ctx.CurrentMultiple(), line575);
}

// --- Part IV tax and the refundable portion of Part I tax.

// Amount E: subtotal (amount C plus amount D).
void T2_6_2T22025::T2_6_2_RDTOHLineN_Script(ExecutionContext& ctx) {
  const Decimal amountC = ctx.GetValue("T2_6_2", "RDTOHLineL");
  const Decimal amountD = ctx.GetValue("T2_6_2", "RDTOHLineM");
  ctx.Assign("T2_6_2", "RDTOHLineN", ctx.CurrentMultiple(), ctx.add(amountC, amountD));
}

// Amount L: amount I minus the total of amounts J and K; may be negative.
void T2_6_2T22025::T2_6_2_RDTOHLineU_Script(ExecutionContext& ctx) {
  const Decimal amountI = ctx.GetValue("T2_6_2", "RDTOHLineR");
  const Decimal amountJ = ctx.GetValue("T2_6_2", "RDTOHLineS");
  const Decimal amountK = ctx.GetValue("T2_6_2", "RDTOHLineT");
  ctx.Assign("T2_6_2", "RDTOHLineU", ctx.CurrentMultiple(), ctx.subtract(amountI, ctx.add(amountJ, amountK)));
}

// Amount P: Part IV tax allocated to NERDTOH, net of losses claimed
// (amount L minus amount O), if negative 0.
void T2_6_2T22025::T2_6_2_RDTOHLineY_Script(ExecutionContext& ctx) {
  const Decimal amountL = ctx.GetValue("T2_6_2", "RDTOHLineU");
  const Decimal amountO = ctx.GetValue("T2_6_2", "RDTOHLineX");
  ctx.Assign("T2_6_2", "RDTOHLineY", ctx.CurrentMultiple(), ctx.Maximum(0, {ctx.subtract(amountL, amountO)}));
}

// Amount Q: Part IV tax allocated to ERDTOH, net of losses claimed: amount E
// minus the losses that amount L cannot absorb, if negative 0.
void T2_6_2T22025::T2_6_2_RDTOHLineZ_Script(ExecutionContext& ctx) {
  const Decimal amountE = ctx.GetValue("T2_6_2", "RDTOHLineN");
  const Decimal amountL = ctx.GetValue("T2_6_2", "RDTOHLineU");
  const Decimal amountO = ctx.GetValue("T2_6_2", "RDTOHLineX");
  const Decimal lossesLeft = ctx.Maximum(0, {ctx.subtract(amountO, amountL)});
  ctx.Assign("T2_6_2", "RDTOHLineZ", ctx.CurrentMultiple(), ctx.Maximum(0, {ctx.subtract(amountE, lossesLeft)}));
}

// --- Balances at the end of the tax year (next year's lines 535 and 520).

// Line 545: amounts B, H, M and P minus amount N, if negative 0.
void T2_6_2T22025::T2_6_2_Line545After_Script(ExecutionContext& ctx) {
  const Decimal amountB = ctx.GetValue("T2_6_2", "Line535After");
  const Decimal amountH = ctx.GetValue("T2_6_2", "RDTOHLineQ");
  const Decimal amountM = ctx.GetValue("T2_6_2", "Line540After");
  const Decimal amountP = ctx.GetValue("T2_6_2", "RDTOHLineY");
  const Decimal amountN = ctx.GetValue("T2_6_2", "Line575After");
  const Decimal additions = ctx.add(ctx.add(ctx.add(amountB, amountH), amountM), amountP);
  ctx.Assign("T2_6_2", "Line545After", ctx.CurrentMultiple(), ctx.Maximum(0, {ctx.subtract(additions, amountN)}));
}

// Line 530: amounts A, F and Q minus amount G, if negative 0.
void T2_6_2T22025::T2_6_2_Line530After_Script(ExecutionContext& ctx) {
  const Decimal amountA = ctx.GetValue("T2_6_2", "Line520After");
  const Decimal amountF = ctx.GetValue("T2_6_2", "Line525After");
  const Decimal amountQ = ctx.GetValue("T2_6_2", "RDTOHLineZ");
  const Decimal amountG = ctx.GetValue("T2_6_2", "Line570After");
  const Decimal additions = ctx.add(ctx.add(amountA, amountF), amountQ);
  ctx.Assign("T2_6_2", "Line530After", ctx.CurrentMultiple(), ctx.Maximum(0, {ctx.subtract(additions, amountG)}));
}

// --- Dividend refund.

// Amount CC: eligible dividend refund (amount AA or BB, whichever is less).
void T2_6_2T22025::T2_6_2_RDTOHLineCC_Script(ExecutionContext& ctx) {
  const Decimal amountAA = ctx.GetValue("T2_6_2", "RDTOHLineAA");
  const Decimal amountBB = ctx.GetValue("T2_6_2", "RDTOHLineBB");
  ctx.Assign("T2_6_2", "RDTOHLineCC", ctx.CurrentMultiple(), ctx.Minimum({amountAA, amountBB}));
}

// Amount FF: non-eligible dividend refund (amount DD or EE, whichever is less).
void T2_6_2T22025::T2_6_2_RDTOHLineFF_Script(ExecutionContext& ctx) {
  const Decimal amountDD = ctx.GetValue("T2_6_2", "RDTOHLineDD");
  const Decimal amountEE = ctx.GetValue("T2_6_2", "RDTOHLineEE");
  ctx.Assign("T2_6_2", "RDTOHLineFF", ctx.CurrentMultiple(), ctx.Minimum({amountDD, amountEE}));
}

// Amount GG: amount DD minus amount EE, if negative 0.
void T2_6_2T22025::T2_6_2_RDTOHLineGG_Script(ExecutionContext& ctx) {
  const Decimal amountDD = ctx.GetValue("T2_6_2", "RDTOHLineDD");
  const Decimal amountEE = ctx.GetValue("T2_6_2", "RDTOHLineEE");
  ctx.Assign("T2_6_2", "RDTOHLineGG", ctx.CurrentMultiple(), ctx.Maximum(0, {ctx.subtract(amountDD, amountEE)}));
}

// Amount HH: amount BB minus amount CC, if negative 0.
void T2_6_2T22025::T2_6_2_RDTOHLineHH_Script(ExecutionContext& ctx) {
  const Decimal amountBB = ctx.GetValue("T2_6_2", "RDTOHLineBB");
  const Decimal amountCC = ctx.GetValue("T2_6_2", "RDTOHLineCC");
  ctx.Assign("T2_6_2", "RDTOHLineHH", ctx.CurrentMultiple(), ctx.Maximum(0, {ctx.subtract(amountBB, amountCC)}));
}

// Amount II: additional non-eligible dividend refund (amount GG or HH, whichever is less).
void T2_6_2T22025::T2_6_2_RDTOHLineII_Script(ExecutionContext& ctx) {
  const Decimal amountGG = ctx.GetValue("T2_6_2", "RDTOHLineGG");
  const Decimal amountHH = ctx.GetValue("T2_6_2", "RDTOHLineHH");
  ctx.Assign("T2_6_2", "RDTOHLineII", ctx.CurrentMultiple(), ctx.Minimum({amountGG, amountHH}));
}

// Amount JJ: dividend refund, amount CC plus amount FF plus amount II (to line 784).
void T2_6_2T22025::T2_6_2_RDTOHLineJJ_Script(ExecutionContext& ctx) {
  const Decimal amountCC = ctx.GetValue("T2_6_2", "RDTOHLineCC");
  const Decimal amountFF = ctx.GetValue("T2_6_2", "RDTOHLineFF");
  const Decimal amountII = ctx.GetValue("T2_6_2", "RDTOHLineII");
  ctx.Assign("T2_6_2", "RDTOHLineJJ", ctx.CurrentMultiple(), ctx.add(ctx.add(amountCC, amountFF), amountII));
}

// --- Footer.

// Footer: the version stamp with the build, as on page 6.
void T2_6_2T22025::T2_6_2_seeCalc103_Script(ExecutionContext& ctx) {
  const std::string stamp = versionStampWithBuild(ctx);
  ctx.AssignStr("T2_6_2", "seeCalc103", ctx.CurrentMultiple(), stamp);
}

}  // namespace sabrenix
