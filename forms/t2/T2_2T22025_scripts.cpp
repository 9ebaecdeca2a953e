// Field scripts of T2 page 2: each answer of the attachments questionnaire,
// its e-file twin, the page functions that add or remove schedules, and footer.
#include "t2/T2_2T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// Lines 233 and 234 ask whether taxable capital is "over $10,000,000":
// the corporation's own taxable capital employed in Canada, resident or
// non-resident, each taken at 0 or more.
bool isOwnTaxableCapitalOverTenMillion(ExecutionContext& ctx) {
  const Decimal residentCapital = ctx.Maximum(0, {ctx.GetValue("SCH33_2", "S33Line690")});
  const Decimal nonResidentCapital = ctx.Maximum(0, {ctx.GetValue("SCH33_2", "S33Line790")});
  const bool residentOver = ctx.gt(residentCapital, 10000000);  // $10,000,000 taxable capital
  const bool nonResidentOver = ctx.gt(nonResidentCapital, 10000000);
  return residentOver || nonResidentOver;
}

}  // namespace

// --- Line 150: related to other corporations (Schedule 9).

void T2_2T22025::T2_2_Line150_Script(ExecutionContext& ctx) {
  const Decimal includeS9 = ctx.GetValue("S9", "IncludeT2S9");
  ctx.Assign("T2_2", "Line150", ctx.CurrentMultiple(), includeS9);
}

// A yes keeps Schedule 9 in the return, a no takes it out.
void T2_2T22025::T2_2_T2_2_2_Script(ExecutionContext& ctx) {
  const bool line150 = ctx.GetValueBool("T2_2", "T2_2_1");
  const bool included = ctx.IncludePage(line150, "S9");
  ctx.AssignBool("T2_2", "T2_2_2", ctx.CurrentMultiple(), included);
}

// --- Line 160: associated CCPC (Schedule 23 lists more than one corporation).

void T2_2T22025::T2_2_IncludeT2S23_Script(ExecutionContext& ctx) {
  const Decimal s23Report = ctx.GetValue("S23", "S23Report");
  ctx.Assign("T2_2", "IncludeT2S23", ctx.CurrentMultiple(), s23Report);
}

void T2_2T22025::T2_2_Line160_Script(ExecutionContext& ctx) {
  const bool line160 = ctx.GetValueBool("T2_2", "IncludeT2S23");
  ctx.AssignBool("T2_2", "Line160", ctx.CurrentMultiple(), line160);
}

// --- Line 161: associated CCPC claiming the expenditure limit (Schedule 49).

void T2_2T22025::T2_2_Line161_Script(ExecutionContext& ctx) {
  const Decimal includeS49 = ctx.GetValue("S49", "IncludeT2S49");
  ctx.Assign("T2_2", "Line161", ctx.CurrentMultiple(), includeS49);
}

void T2_2T22025::T2_2_T2_2_10_Script(ExecutionContext& ctx) {
  const bool line161 = ctx.GetValueBool("T2_2", "T2_2_9");
  const bool included = ctx.IncludePage(line161, "S49");
  ctx.AssignBool("T2_2", "T2_2_10", ctx.CurrentMultiple(), included);
}

// --- Line 151: non-resident shareholders with voting shares (Schedule 19).

void T2_2T22025::T2_2_Line151_Script(ExecutionContext& ctx) {
  const Decimal includeS19 = ctx.GetValue("S19", "IncludeT2S19");
  ctx.Assign("T2_2", "Line151", ctx.CurrentMultiple(), includeS19);
}

void T2_2T22025::T2_2_T2_2_13_Script(ExecutionContext& ctx) {
  const bool line151 = ctx.GetValueBool("T2_2", "T2_2_12");
  const bool included = ctx.IncludePage(line151, "S19");
  ctx.AssignBool("T2_2", "T2_2_13", ctx.CurrentMultiple(), included);
}

// --- Line 162: transactions with shareholders, officers or employees (Schedule 11).

void T2_2T22025::T2_2_Line162_Script(ExecutionContext& ctx) {
  const Decimal includeS11 = ctx.GetValue("S11", "IncludeT2S11");
  ctx.Assign("T2_2", "Line162", ctx.CurrentMultiple(), includeS11);
}

void T2_2T22025::T2_2_T2_2_17_Script(ExecutionContext& ctx) {
  const bool line162 = ctx.GetValueBool("T2_2", "T2_2_16");
  const bool included = ctx.IncludePage(line162, "S11");
  ctx.AssignBool("T2_2", "T2_2_17", ctx.CurrentMultiple(), included);
}

// --- Line 163: all or substantially all assets transferred (Schedule 44).

void T2_2T22025::T2_2_Line163_Script(ExecutionContext& ctx) {
  const Decimal includeS44 = ctx.GetValue("S44", "IncludeT2S44");
  ctx.Assign("T2_2", "Line163", ctx.CurrentMultiple(), includeS44);
}

void T2_2T22025::T2_2_T2_2_20_Script(ExecutionContext& ctx) {
  const bool line163 = ctx.GetValueBool("T2_2", "T2_2_19");
  const bool included = ctx.IncludePage(line163, "S44");
  ctx.AssignBool("T2_2", "T2_2_20", ctx.CurrentMultiple(), included);
}

// --- Line 164: royalties or management fees paid to residents (Schedule 14).

void T2_2T22025::T2_2_Line164_Script(ExecutionContext& ctx) {
  const Decimal includeS14 = ctx.GetValue("S14", "IncludeT2S14");
  ctx.Assign("T2_2", "Line164", ctx.CurrentMultiple(), includeS14);
}

// Schedule 14 is named by its number in the package page table (52).
void T2_2T22025::T2_2_T2_2_23_Script(ExecutionContext& ctx) {
  const bool line164 = ctx.GetValueBool("T2_2", "T2_2_22");
  const bool included = ctx.IncludePage(line164, ctx.ToDecimal(52));
  ctx.AssignBool("T2_2", "T2_2_23", ctx.CurrentMultiple(), included);
}

// --- Line 165: employee benefit plan deduction (Schedule 15).

void T2_2T22025::T2_2_Line165_Script(ExecutionContext& ctx) {
  const Decimal includeS15 = ctx.GetValue("S15", "IncludeT2S15");
  ctx.Assign("T2_2", "Line165", ctx.CurrentMultiple(), includeS15);
}

void T2_2T22025::T2_2_T2_2_26_Script(ExecutionContext& ctx) {
  const bool line165 = ctx.GetValueBool("T2_2", "T2_2_25");
  const bool included = ctx.IncludePage(line165, "S15");
  ctx.AssignBool("T2_2", "T2_2_26", ctx.CurrentMultiple(), included);
}

// --- Lines 166, 167 and 168: the preparer's answers, repeated for the e-file.

void T2_2T22025::T2_2_T2_2_29_Script(ExecutionContext& ctx) {
  const bool line166 = ctx.GetValueBool("T2_2", "Line166");
  ctx.AssignBool("T2_2", "T2_2_29", ctx.CurrentMultiple(), line166);
}

void T2_2T22025::T2_2_T2_2_31_Script(ExecutionContext& ctx) {
  const bool line167 = ctx.GetValueBool("T2_2", "Line167");
  ctx.AssignBool("T2_2", "T2_2_31", ctx.CurrentMultiple(), line167);
}

void T2_2T22025::T2_2_T2_2_33_Script(ExecutionContext& ctx) {
  const bool line168 = ctx.GetValueBool("T2_2", "Line168");
  ctx.AssignBool("T2_2", "T2_2_33", ctx.CurrentMultiple(), line168);
}

// --- Line 169: shares in foreign affiliates (Schedule 25).

void T2_2T22025::T2_2_Line169_Script(ExecutionContext& ctx) {
  const Decimal includeS25 = ctx.GetValue("S25", "IncludeT2S25");
  ctx.Assign("T2_2", "Line169", ctx.CurrentMultiple(), includeS25);
}

void T2_2T22025::T2_2_T2_2_35_Script(ExecutionContext& ctx) {
  const bool line169 = ctx.GetValueBool("T2_2", "T2_2_34");
  const bool included = ctx.IncludePage(line169, "S25");
  ctx.AssignBool("T2_2", "T2_2_35", ctx.CurrentMultiple(), included);
}

// --- Line 170: payments to non-residents (Schedule 29).

void T2_2T22025::T2_2_Line170_Script(ExecutionContext& ctx) {
  const Decimal includeS29 = ctx.GetValue("S29", "IncludeT2S29");
  ctx.Assign("T2_2", "Line170", ctx.CurrentMultiple(), includeS29);
}

void T2_2T22025::T2_2_T2_2_38_Script(ExecutionContext& ctx) {
  const bool line170 = ctx.GetValueBool("T2_2", "T2_2_37");
  const bool included = ctx.IncludePage(line170, "S29");
  ctx.AssignBool("T2_2", "T2_2_38", ctx.CurrentMultiple(), included);
}

// --- Line 171: over CAN$1 million of reportable transactions with
// non-arm's length non-residents: the T106 slips report a total above 0.

void T2_2T22025::T2_2_T2_2_41_Script(ExecutionContext& ctx) {
  const Decimal t106Total = ctx.GetValue("T106", "seeCalc340");
  ctx.AssignBool("T2_2", "T2_2_41", ctx.CurrentMultiple(), ctx.gt(t106Total, 0));
}

void T2_2T22025::T2_2_Line171_Script(ExecutionContext& ctx) {
  const bool line171 = ctx.GetValueBool("T2_2", "T2_2_41");
  ctx.AssignBool("T2_2", "Line171", ctx.CurrentMultiple(), line171);
}

void T2_2T22025::T2_2_T2_2_42_Script(ExecutionContext& ctx) {
  const bool line171 = ctx.GetValueBool("T2_2", "T2_2_41");
  const bool included = ctx.IncludePage(line171, "T106");
  ctx.AssignBool("T2_2", "T2_2_42", ctx.CurrentMultiple(), included);
}

// --- Line 173: shareholders holding 10% or more (Schedule 50).

void T2_2T22025::T2_2_Line173_Script(ExecutionContext& ctx) {
  const Decimal includeS50 = ctx.GetValue("S50", "IncludeT2S50");
  ctx.Assign("T2_2", "Line173", ctx.CurrentMultiple(), includeS50);
}

void T2_2T22025::T2_2_T2_2_45_Script(ExecutionContext& ctx) {
  const bool line173 = ctx.GetValueBool("T2_2", "T2_2_44");
  const bool included = ctx.IncludePage(line173, "S50");
  ctx.AssignBool("T2_2", "T2_2_45", ctx.CurrentMultiple(), included);
}

// --- Line 172: retirement compensation arrangement (the preparer's answer).

void T2_2T22025::T2_2_T2_2_48_Script(ExecutionContext& ctx) {
  const bool line172 = ctx.GetValueBool("T2_2", "Line172");
  ctx.AssignBool("T2_2", "T2_2_48", ctx.CurrentMultiple(), line172);
}

// --- Line 201: book net income differs from net income for tax (Schedule 1).

void T2_2T22025::T2_2_Line201_Script(ExecutionContext& ctx) {
  const Decimal includeS1 = ctx.GetValue("S1", "IncludeT2S1");
  ctx.Assign("T2_2", "Line201", ctx.CurrentMultiple(), includeS1);
}

void T2_2T22025::T2_2_T2_2_50_Script(ExecutionContext& ctx) {
  const bool line201 = ctx.GetValueBool("T2_2", "T2_2_49");
  const bool included = ctx.IncludePage(line201, "S1");
  ctx.AssignBool("T2_2", "T2_2_50", ctx.CurrentMultiple(), included);
}

// --- Line 202: charitable donations and gifts (Schedule 2).

void T2_2T22025::T2_2_Line202_Script(ExecutionContext& ctx) {
  const Decimal includeS2 = ctx.GetValue("S2", "IncludeT2S2");
  ctx.Assign("T2_2", "Line202", ctx.CurrentMultiple(), includeS2);
}

void T2_2T22025::T2_2_T2_2_53_Script(ExecutionContext& ctx) {
  const bool line202 = ctx.GetValueBool("T2_2", "T2_2_52");
  const bool included = ctx.IncludePage(line202, "S2");
  ctx.AssignBool("T2_2", "T2_2_53", ctx.CurrentMultiple(), included);
}

// The donations workchart follows its own current-year gifts: any non-zero
// amount keeps it, zero takes it out.
void T2_2T22025::T2_2_PGIDonations_Script(ExecutionContext& ctx) {
  const Decimal currentYearGifts = ctx.GetValue("S2_S", "CYCharities");
  const bool included = ctx.IncludePage(currentYearGifts, "DonationsWorkchart");
  ctx.AssignBool("T2_2", "PGIDonations", ctx.CurrentMultiple(), included);
}

// --- Line 203: dividends received or taxable dividends paid (Schedule 3).
// The answer follows the dividends-paid part; the form "S3A" holds every
// page of Schedule 3.

void T2_2T22025::T2_2_Line203_Script(ExecutionContext& ctx) {
  const Decimal includeS3 = ctx.GetValue("S3A", "IncludeT2S3");
  ctx.Assign("T2_2", "Line203", ctx.CurrentMultiple(), includeS3);
}

void T2_2T22025::T2_2_T2_2_56_Script(ExecutionContext& ctx) {
  const bool line203 = ctx.GetValueBool("T2_2", "T2_2_55");
  const bool included = ctx.IncludePage(line203, "S3A");
  ctx.AssignBool("T2_2", "T2_2_56", ctx.CurrentMultiple(), included);
}

// --- Line 204: losses claimed (Schedule 4 holds amounts above 0).

void T2_2T22025::T2_2_T2_2_58_Script(ExecutionContext& ctx) {
  const Decimal includeS4 = ctx.GetValue("S4", "IncludeT2S4");
  ctx.AssignBool("T2_2", "T2_2_58", ctx.CurrentMultiple(), ctx.gt(includeS4, 0));
}

void T2_2T22025::T2_2_Line204_Script(ExecutionContext& ctx) {
  const Decimal includeS4 = ctx.GetValue("S4", "IncludeT2S4");
  ctx.Assign("T2_2", "Line204", ctx.CurrentMultiple(), includeS4);
}

void T2_2T22025::T2_2_T2_2_59_Script(ExecutionContext& ctx) {
  const bool line204 = ctx.GetValueBool("T2_2", "T2_2_58");
  const bool included = ctx.IncludePage(line204, "S4");
  ctx.AssignBool("T2_2", "T2_2_59", ctx.CurrentMultiple(), included);
}

// The business consent form follows the consent's choice of access to all
// program accounts: exactly 1 asks for it.
void T2_2T22025::T2_2_RC59PGI_Script(ExecutionContext& ctx) {
  const Decimal allAccounts = ctx.GetSystemValue("RC59AllowAccessToAllProgAccount");
  const bool included = ctx.IncludePage(ctx.equals(allAccounts, 1), "RC59");
  ctx.AssignBool("T2_2", "RC59PGI", ctx.CurrentMultiple(), included);
}

// --- Line 205: provincial credit or permanent establishment in more than
// one jurisdiction (Schedule 5); the check box follows the e-file answer.

void T2_2T22025::T2_2_T2_2_61_Script(ExecutionContext& ctx) {
  const Decimal line205 = ctx.GetValue("T2_2", "Line205");
  ctx.Assign("T2_2", "T2_2_61", ctx.CurrentMultiple(), line205);
}

void T2_2T22025::T2_2_Line205_Script(ExecutionContext& ctx) {
  const Decimal includeS5 = ctx.GetValue("S5", "IncludeT2S5");
  ctx.Assign("T2_2", "Line205", ctx.CurrentMultiple(), includeS5);
}

void T2_2T22025::T2_2_T2_2_62_Script(ExecutionContext& ctx) {
  const bool line205 = ctx.GetValueBool("T2_2", "T2_2_61");
  const bool included = ctx.IncludePage(line205, "S5");
  ctx.AssignBool("T2_2", "T2_2_62", ctx.CurrentMultiple(), included);
}

// --- Line 206: capital gains or losses (Schedule 6).

void T2_2T22025::T2_2_Line206_Script(ExecutionContext& ctx) {
  const Decimal includeS6 = ctx.GetValue("S6", "IncludeT2S6");
  ctx.Assign("T2_2", "Line206", ctx.CurrentMultiple(), includeS6);
}

void T2_2T22025::T2_2_T2_2_65_Script(ExecutionContext& ctx) {
  const bool line206 = ctx.GetValueBool("T2_2", "T2_2_64");
  const bool included = ctx.IncludePage(line206, "S6");
  ctx.AssignBool("T2_2", "T2_2_65", ctx.CurrentMultiple(), included);
}

// --- Line 207: CCPC reporting property, partnership or other income
// (Schedule 7).

void T2_2T22025::T2_2_Line207_Script(ExecutionContext& ctx) {
  const Decimal includeS7 = ctx.GetValue("S7", "IncludeT2S7");
  ctx.Assign("T2_2", "Line207", ctx.CurrentMultiple(), includeS7);
}

// A CCPC throughout the year that reports on Schedule 7 (line 207) keeps
// it. Like every request for Schedule 7, this one only brings the schedule
// in: each requester sees one reason, so a removal by one would undo
// another's inclusion. Whether the schedule counts is its own flag.
void T2_2T22025::T2_2_T2_2_68_Script(ExecutionContext& ctx) {
  const bool line207 = ctx.GetValueBool("T2_2", "T2_2_67");
  const bool ccpcAllYear = ctx.GetValueBool("T2_4", "CCPCAllYear");
  const bool needed = line207 && ccpcAllYear;
  if (needed) ctx.IncludePage(true, "S7");
  ctx.AssignBool("T2_2", "T2_2_68", ctx.CurrentMultiple(), needed);
}

// --- Line 212: resource related deductions (Schedule 12).

void T2_2T22025::T2_2_Line212_Script(ExecutionContext& ctx) {
  const Decimal includeS12 = ctx.GetValue("S12", "IncludeT2S12");
  ctx.Assign("T2_2", "Line212", ctx.CurrentMultiple(), includeS12);
}

void T2_2T22025::T2_2_T2_2_77_Script(ExecutionContext& ctx) {
  const bool line212 = ctx.GetValueBool("T2_2", "T2_2_76");
  const bool included = ctx.IncludePage(line212, "S12");
  ctx.AssignBool("T2_2", "T2_2_77", ctx.CurrentMultiple(), included);
}

// --- Line 213: deductible reserves (Schedule 13); the e-file reads the
// check box itself.

void T2_2T22025::T2_2_T2_2_80_Script(ExecutionContext& ctx) {
  const bool line213 = ctx.GetValueBool("T2_2", "T2_2_79");
  const bool included = ctx.IncludePage(line213, "S13");
  ctx.AssignBool("T2_2", "T2_2_80", ctx.CurrentMultiple(), included);
}

// --- Line 216: patronage dividend deduction (Schedule 16). The check box
// holds the deduction itself, a yes whenever it is not zero.

void T2_2T22025::T2_2_T2_2_82_Script(ExecutionContext& ctx) {
  const Decimal patronage = ctx.GetValue("S16_2", "Patronage");
  ctx.Assign("T2_2", "T2_2_82", ctx.CurrentMultiple(), patronage);
}

void T2_2T22025::T2_2_Line216_Script(ExecutionContext& ctx) {
  const Decimal includeS16 = ctx.GetValue("S16", "IncludeT2S16");
  ctx.Assign("T2_2", "Line216", ctx.CurrentMultiple(), includeS16);
}

void T2_2T22025::T2_2_T2_2_83_Script(ExecutionContext& ctx) {
  const bool line216 = ctx.GetValueBool("T2_2", "T2_2_82");
  const bool included = ctx.IncludePage(line216, "S16");
  ctx.AssignBool("T2_2", "T2_2_83", ctx.CurrentMultiple(), included);
}

// --- Line 217: credit union deduction (the preparer's answer).

void T2_2T22025::T2_2_T2_2_86_Script(ExecutionContext& ctx) {
  const bool line217 = ctx.GetValueBool("T2_2", "Line217");
  ctx.AssignBool("T2_2", "T2_2_86", ctx.CurrentMultiple(), line217);
}

// --- Line 218: investment or mutual fund corporation (Schedule 18).

// The e-file answers yes only when the fund also claims a capital gains refund.
void T2_2T22025::T2_2_Line218_Script(ExecutionContext& ctx) {
  const bool mutualFund = ctx.GetValueBool("T2_2", "MutualFund");
  const Decimal capitalGainsRefund = ctx.GetValue("S18", "S18Line190");
  const bool line218 = mutualFund && ctx.ToBool(capitalGainsRefund);
  ctx.AssignBool("T2_2", "Line218", ctx.CurrentMultiple(), line218);
}

// --- Line 220: non-resident carrying on business in Canada (Schedule 20).

void T2_2T22025::T2_2_T2_2_90_Script(ExecutionContext& ctx) {
  const bool line220 = ctx.GetValueBool("T2_2", "Line220");
  ctx.AssignBool("T2_2", "T2_2_90", ctx.CurrentMultiple(), line220);
}

// --- Line 221: foreign tax credits or logging tax credits (Schedule 21).
// The check box reads the first copy; the e-file answer a plain read.

void T2_2T22025::T2_2_T2_2_91_Script(ExecutionContext& ctx) {
  const Decimal includeS21 = ctx.GetValue("S21", 0, "IncludeT2S21");
  ctx.Assign("T2_2", "T2_2_91", ctx.CurrentMultiple(), includeS21);
}

void T2_2T22025::T2_2_Line221_Script(ExecutionContext& ctx) {
  const Decimal includeS21 = ctx.GetValue("S21", "IncludeT2S21");
  ctx.Assign("T2_2", "Line221", ctx.CurrentMultiple(), includeS21);
}

void T2_2T22025::T2_2_T2_2_92_Script(ExecutionContext& ctx) {
  const bool line221 = ctx.GetValueBool("T2_2", "T2_2_91");
  const bool included = ctx.IncludePage(line221, "S21");
  ctx.AssignBool("T2_2", "T2_2_92", ctx.CurrentMultiple(), included);
}

// --- Line 227: Canadian manufacturing and processing profits (Schedule 27).
// The check box asks whether the corporation is eligible; the e-file answer
// whether it claims the deduction.

void T2_2T22025::T2_2_Line227_Script(ExecutionContext& ctx) {
  const Decimal includeS27 = ctx.GetValue("S27", "IncludeT2S27");
  ctx.Assign("T2_2", "Line227", ctx.CurrentMultiple(), includeS27);
}

void T2_2T22025::T2_2_T2_2_95_Script(ExecutionContext& ctx) {
  const bool line227 = ctx.GetValueBool("T2_2", "T2_2_94");
  const bool included = ctx.IncludePage(line227, "S27");
  ctx.AssignBool("T2_2", "T2_2_95", ctx.CurrentMultiple(), included);
}

// --- Line 231: investment tax credit (Schedule 31); the check box follows
// the e-file answer.

void T2_2T22025::T2_2_T2_2_97_Script(ExecutionContext& ctx) {
  const Decimal line231 = ctx.GetValue("T2_2", "Line231");
  ctx.Assign("T2_2", "T2_2_97", ctx.CurrentMultiple(), line231);
}

void T2_2T22025::T2_2_Line231_Script(ExecutionContext& ctx) {
  const Decimal includeS31 = ctx.GetValue("S31_6", "IncludeT2S31");
  ctx.Assign("T2_2", "Line231", ctx.CurrentMultiple(), includeS31);
}

void T2_2T22025::T2_2_T2_2_98_Script(ExecutionContext& ctx) {
  const bool line231 = ctx.GetValueBool("T2_2", "T2_2_97");
  const bool included = ctx.IncludePage(line231, "S31");
  ctx.AssignBool("T2_2", "T2_2_98", ctx.CurrentMultiple(), included);
}

// --- Line 232: SR&ED expenditures (form T661).

void T2_2T22025::T2_2_Line232_Script(ExecutionContext& ctx) {
  const Decimal includeT661 = ctx.GetValue("T661_4", "IncludeT2S32");
  ctx.Assign("T2_2", "Line232", ctx.CurrentMultiple(), includeT661);
}

void T2_2T22025::T2_2_T2_2_101_Script(ExecutionContext& ctx) {
  const bool line232 = ctx.GetValueBool("T2_2", "T2_2_100");
  const bool included = ctx.IncludePage(line232, "T661");
  ctx.AssignBool("T2_2", "T2_2_101", ctx.CurrentMultiple(), included);
}

// --- Line 233: taxable capital of the corporation and its related
// corporations over $10,000,000 (Schedule 33); proposed, open to entry.

void T2_2T22025::T2_2_T2_2_103_Script(ExecutionContext& ctx) {
  const bool line233 = isOwnTaxableCapitalOverTenMillion(ctx);
  ctx.AssignBool("T2_2", "T2_2_103", ctx.CurrentMultiple(), line233);
}

void T2_2T22025::T2_2_Line233_Script(ExecutionContext& ctx) {
  const bool line233 = ctx.GetValueBool("T2_2", "T2_2_103");
  ctx.AssignBool("T2_2", "Line233", ctx.CurrentMultiple(), line233);
}

void T2_2T22025::T2_2_T2_2_104_Script(ExecutionContext& ctx) {
  const bool line233 = ctx.GetValueBool("T2_2", "T2_2_103");
  const bool included = ctx.IncludePage(line233, "SCH33");
  ctx.AssignBool("T2_2", "T2_2_104", ctx.CurrentMultiple(), included);
}

// --- Line 234: the same test with the associated corporations' taxable
// capital (as the work chart totals it, not floored); open to entry.

void T2_2T22025::T2_2_T2_2_106_Script(ExecutionContext& ctx) {
  const bool ownCapitalOver = isOwnTaxableCapitalOverTenMillion(ctx);
  const Decimal associatedCapital = ctx.GetValue("AssociateWorkchart", "Associate_CumCapital");
  const bool associatedOver = ctx.gt(associatedCapital, 10000000);  // $10,000,000 taxable capital
  ctx.AssignBool("T2_2", "T2_2_106", ctx.CurrentMultiple(), ownCapitalOver || associatedOver);
}

void T2_2T22025::T2_2_Line234_Script(ExecutionContext& ctx) {
  const bool line234 = ctx.GetValueBool("T2_2", "T2_2_106");
  ctx.AssignBool("T2_2", "Line234", ctx.CurrentMultiple(), line234);
}

// Schedule 33 named by its number in the package page table (110).
void T2_2T22025::T2_2_T2_2_107_Script(ExecutionContext& ctx) {
  const bool line234 = ctx.GetValueBool("T2_2", "T2_2_106");
  const bool included = ctx.IncludePage(line234, ctx.ToDecimal(110));
  ctx.AssignBool("T2_2", "T2_2_107", ctx.CurrentMultiple(), included);
}

// --- Lines 238 to 255: the preparer's answers, repeated for the e-file.

void T2_2T22025::T2_2_T2_2_113_Script(ExecutionContext& ctx) {
  const bool line238 = ctx.GetValueBool("T2_2", "Line238");
  ctx.AssignBool("T2_2", "T2_2_113", ctx.CurrentMultiple(), line238);
}

void T2_2T22025::T2_2_T2_2_116_Script(ExecutionContext& ctx) {
  const bool line242 = ctx.GetValueBool("T2_2", "Line242");
  ctx.AssignBool("T2_2", "T2_2_116", ctx.CurrentMultiple(), line242);
}

void T2_2T22025::T2_2_T2_2_118_Script(ExecutionContext& ctx) {
  const bool line243 = ctx.GetValueBool("T2_2", "Line243");
  ctx.AssignBool("T2_2", "T2_2_118", ctx.CurrentMultiple(), line243);
}

void T2_2T22025::T2_2_T2_2_120_Script(ExecutionContext& ctx) {
  const bool line244 = ctx.GetValueBool("T2_2", "Line244");
  ctx.AssignBool("T2_2", "T2_2_120", ctx.CurrentMultiple(), line244);
}

void T2_2T22025::T2_2_T2_2_124_Script(ExecutionContext& ctx) {
  const bool line250 = ctx.GetValueBool("T2_2", "Line250");
  ctx.AssignBool("T2_2", "T2_2_124", ctx.CurrentMultiple(), line250);
}

void T2_2T22025::T2_2_T2_2_126_Script(ExecutionContext& ctx) {
  const bool line253 = ctx.GetValueBool("T2_2", "Line253");
  ctx.AssignBool("T2_2", "T2_2_126", ctx.CurrentMultiple(), line253);
}

void T2_2T22025::T2_2_T2_2_128_Script(ExecutionContext& ctx) {
  const bool line254 = ctx.GetValueBool("T2_2", "Line254");
  ctx.AssignBool("T2_2", "T2_2_128", ctx.CurrentMultiple(), line254);
}

void T2_2T22025::T2_2_T2_2_130_Script(ExecutionContext& ctx) {
  const bool line255 = ctx.GetValueBool("T2_2", "Line255");
  ctx.AssignBool("T2_2", "T2_2_130", ctx.CurrentMultiple(), line255);
}

// --- Page-level values.

// The version stamp of the footer: "Version: " version "-" build " " approval number.
void T2_2T22025::T2_2_T2_2_132_Script(ExecutionContext& ctx) {
  ctx.AssignStr("T2_2", "T2_2_132", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
