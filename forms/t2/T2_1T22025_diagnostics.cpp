// The diagnostics list of T2 page 1, which its builder registers: the
// return-level review checks, most relaying a flag that T2 page 1 or a
// schedule computes, and their condition scripts.
#include "diagnostics/TaxDiagnosticsT22025.h"
#include "diagnostics/diagnostic_rows.h"

namespace sabrenix {

using morvane::ExecutionContext;
using D = TaxDiagnosticsT22025;

namespace {

constexpr const char* kAddressAndFiling =
    "You can not change address with internet filing However you have to do internet filing because you have gross "
    "revenues over 1 million. You should resolve this issue by contacting the CRA office in your area to make the "
    "modifications prior to filing, modify the return accordingly and then proceed to Internet file your T2 return. If "
    "you file your T2 return in paper format, you will be levied a penalty.";
constexpr const char* kNameAndFiling =
    "You can not change name with internet filing However you have to do internet filing because you have gross "
    "revenues over 1 million. You should resolve this issue by contacting the CRA office in your area to make the "
    "modifications prior to filing, modify the return accordingly and then proceed to Internet file your T2 return. If "
    "you file your T2 return in paper format, you will be levied a penalty.";
constexpr const char* kMandatoryFiling =
    "Most corporations would have to file their return electronically for tax years starting after 2023. ";
constexpr const char* kSchedule91 =
    "The corporation has answered No at line 200082 or line 200082 is blank and the entry at line 097300 is 01\" but "
    "Schedule 91 is not completed. ";
constexpr const char* kBusinessNumbersS28 = "One or more Business number on S28 are incorrect. Please correct your data entry.";
constexpr const char* kSchedule21Action =
    "The corporation has reported amounts at one or more of lines schedule 1 line 407, schedule 5 line 408 ,  T2 Line "
    "355, T2 Line 632, T2 Line 636, T2 Line 640, or schedule 510 line 550, but Schedule 21 is not completed. ";
constexpr const char* kPartIII1Action =
    "There is an amount of Part III.1 tax payable at line 200710, but schedule 55 is not completed or schedule 53 or "
    "schedule 54 is not completed.";

// clang-format off
constexpr DiagnosticRow kRows[] = {
    {.id = "T2_1_78", .category = "General", .severity = "Error",
     .title = "For Mailing address, country is specified as Canada, whereas province or territory is not vaild.",
     .text = "For Mailing address, country is specified as Canada, whereas province or territory is not vaild.",
     .frTitle = "Dans l'adresse de courrier, le pays est identifié comme le Canada, mais le province ou territoire n'est pas canadien",
     .frText = "Dans l'adresse de courrier, le pays est identifié comme le Canada, mais le province ou territoire n'est pas canadien",
     .condition = &D::T2_1_78_Script, .targetPage = "T2_1", .targetElement = "T2_1_78",
     .action = "Check the entry of province or territory , and correct as required.",
     .frAction = "Révisez vos données pour province ou territoire et corrigez selon le cas."},
    {.id = "T2_1_80", .category = "General", .severity = "Error",
     .title = "For Location of Books And records, country is specified as Canada, whereas province or territory is not vaild.",
     .text = "For Location of Books And records, country is specified as Canada, whereas province or territory is not vaild.",
     .frTitle = "Dans l'adresse pour les livres, le pays est identifié comme le Canada, mais le province ou territoire n'est pas canadien",
     .frText = "Dans l'adresse pour les livres, le pays est identifié comme le Canada, mais le province ou territoire n'est pas canadien",
     .condition = &D::T2_1_80_Script, .targetPage = "T2_1", .targetElement = "T2_1_80",
     .action = "For Location of Books And records, country is specified as Canada, whereas province or territory is not vaild.",
     .frAction = "Révisez vos données pour province ou territoire et corrigez selon le cas."},
    {.id = "T2_1_81", .category = "General", .severity = "Error",
     .title = "Has the location of books and record have changed",
     .text = "Has the location of books and record have changed",
     .frTitle = "Vous avez répondu «Oui» au ligne 70 ou 71 mais vous n'avez pas répondu «Oui» à la ligne 30",
     .frText = "Vous avez répondu «Oui» au ligne 70 ou 71 mais vous n'avez pas répondu «Oui» à la ligne 30",
     .condition = &D::T2_1_81_Script, .targetPage = "ID", .targetElement = "Line030",
     .action = "Answer the question, Has the location of books and record have changed",
     .frAction = "S'il y a une réponse à la ligne 70 ou 71 de la section Identification à la page 1 du T2, une réponse «Oui» est exigée a la ligne 30."},
    {.id = "T2_1_82", .category = "General", .severity = "Error",
     .title = "More than 1 Section 149 exemption claimed", .text = "More than 1 Section 149 exemption claimed",
     .frTitle = "Plus qu'une exonération de la section 149 réclamé", .frText = "Plus qu'une exonération de la section 149 réclamé",
     .condition = &D::T2_1_82_Script, .targetPage = "T2_1", .targetElement = "T2_1_82",
     .action = "Only one exemption may be claimed.  Review your claims on T2 page 1 at line 085.",
     .frAction = "Uniquement une exonération peut-être demandée.  Révisez vos données à la page 1 du T2 à la ligne 085."},
    {.id = "T2_1_83", .category = "General", .severity = "Error",
     .title = "Incorporation date missing", .text = "Incorporation date missing",
     .frTitle = "Date de constitution manquante", .frText = "Date de constitution manquante",
     .condition = &D::T2_1_83_Script, .targetPage = "ID", .targetElement = "IncorporationDate",
     .action = "Enter Incorporation date", .frAction = "Inscrivez la date de constitution"},
    {.id = "T2_1_84", .category = "General", .severity = "Error",
     .title = "Non-resident return - country not declared", .text = "Non-resident return - country not declared",
     .frTitle = "Déclaration d'une société non résident mais le pays n'est pas déclaré",
     .frText = "Déclaration d'une société non résident mais le pays n'est pas déclaré",
     .condition = &D::T2_1_84_Script, .targetPage = "ID", .targetElement = "RCountry",
     .action = "Non-resident return - country not declared",
     .frAction = "Lors de la préparation d'une déclaration d'une société non résident, vous devez indiquer le pays de résidence de la société.  Révisez vos données à la page 1 du T1."},
    {.id = "MandatoryInternetFiling", .category = "General", .severity = "Caution",
     .title = "Mandatory Internet Filing", .text = kMandatoryFiling,
     .frTitle = "MandatoryInternetFiling",
     .frText = "corporations with gross revenue over $1 million and tax year ending in 2010 and subsequent must file their return using CIF service",
     .condition = &D::MandatoryInternetFiling_Script, .targetPage = "G8299", .targetElement = "G8299_8000",
     .action = kMandatoryFiling, .frAction = kMandatoryFiling},
    {.id = "AddressChange_T2", .category = "FederalOnlyT2", .severity = "Error",
     .title = "Address change", .text = "Address change", .frTitle = "Address change", .frText = "Address change",
     .condition = &D::AddressChange_T2_Script, .targetPage = "ID", .targetElement = "AddressChanged",
     .action = "You have indicated that head office or mailing adress has changed since last filing. Print and mail your return as changing the head office and mailing addresses are not allowed by internet filing. ",
     .frAction = "Vous avez indiqué que l'adresse du siège social ou l'adresse postale a changé depuis la dernière déclaration. Imprimez et postez votre déclaration, car la transmission par Internet ne permet pas de changer ces adresses. "},
    {.id = "D2001003", .category = "General", .severity = "Error",
     .title = "The tax year start date provided at line 60 of T2 precedes the date of incorporation or amalgamation.",
     .text = "The tax year start date provided at line 60 of T2 precedes the date of incorporation or amalgamation.",
     .frTitle = "The tax year start date provided at line 60 of T2 precedes the date of incorporation or amalgamation.",
     .frText = "The tax year start date provided at line 200060 precedes the date of incorporation or amalgamation.",
     .condition = &D::D2001003_Script, .targetPage = "T2_1", .targetElement = "dateofIncorporationDiag",
     .action = "The tax year start date provided at line 60 of T2 precedes the date of incorporation or amalgamation.",
     .frAction = "The tax year start date provided at line 200060 precedes the date of incorporation or amalgamation."},
    {.id = "D240002", .category = "General", .severity = "Error",
     .title = "Schedule 101 missing", .text = "Schedule 101 missing",
     .frTitle = "Schedule 101 missing", .frText = "Schedule 101 missing",
     .condition = &D::D240002_Script, .targetPage = "S101S", .targetElement = "S101L2599",
     .action = "The corporation specified that this is the first year of filing after incorporation, but Schedule 101 is not completed",
     .frAction = "The corporation specified that this is the first year of filing after incorporation, but Schedule 101 is not completed"},
    {.id = "D30005", .category = "General", .severity = "Error",
     .title = "Dividend Refund",
     .text = "If there is an entry at this line, there must be an entry in column 430 or at line 450 on schedule 3 ",
     .frTitle = "Dividend Refund",
     .frText = "If there is an entry at this line, there must be an entry in column 430 or at line 450 on schedule 3 ",
     .condition = &D::D30005_Script, .targetPage = "T2_8", .targetElement = "Line784",
     .action = "The corporation is claiming a dividend refund at line 784, but there is no entry in column 430 and/or at line450 on schedule 3",
     .frAction = "The corporation is claiming a dividend refund at line 784, but there is no entry in column 430 and/or at line450 on schedule 3"},
    {.id = "D2001102", .category = "General", .severity = "Error",
     .title = "Type of corporation", .text = "If corporation type changed during tax year, date of change must be provided.",
     .frTitle = "Type of corporation", .frText = "If corporation type changed during tax year, date of change must be provided.",
     .condition = &D::D2001102_Script, .targetPage = "ID", .targetElement = "DateChanged",
     .action = "If corporation type changed during tax year, date of change must be provided at line 200043. Please fix your date entry.",
     .frAction = "If corporation type changed during tax year, date of change must be provided at line 200043. Please fix your date entry."},
    {.id = "IDPanelError", .category = "General", .severity = "Error",
     .title = "ID Page Error", .text = "There are some outstanding errors on your ID panel. ",
     .frTitle = "ID Page Error", .frText = "There are some outstanding errors on your ID panel. ",
     .condition = &D::IDPanelError_Script, .targetPage = "", .targetElement = "",
     .action = "There are some outstanding errors on your ID panel. Please fix your data entry.",
     .frAction = "There are some outstanding errors on your ID panel. Please fix your data entry."},
    {.id = "AddressChangeAndMandatoryFiling", .category = "FederalOnlyT2", .severity = "Error",
     .title = "Address Change And Mandatory Filing", .text = kAddressAndFiling,
     .frTitle = "Address Change And Mandatory Filing", .frText = kAddressAndFiling,
     .condition = &D::AddressChangeAndMandatoryFiling_Script, .targetPage = "T2_1", .targetElement = "sanRadio30",
     .action = kAddressAndFiling, .frAction = kAddressAndFiling},
    {.id = "NameChangeAndMandatoryFiling", .category = "FederalOnlyT2", .severity = "Error",
     .title = "Name Change And Mandatory Filing", .text = kNameAndFiling,
     .frTitle = "Name Change And Mandatory Filing", .frText = kNameAndFiling,
     .condition = &D::NameChangeAndMandatoryFiling_Script, .targetPage = "T2_1",
     .targetElement = "mandatoryFilingandNameChanged", .action = kNameAndFiling,
     .frAction = "Vous ne pouvez pas changer la dénomination par la transmission par Internet, mais vous devez transmettre par Internet parce que vos revenus bruts dépassent 1 million de dollars. Communiquez avec le bureau de l'ARC de votre région pour faire la modification avant la transmission, modifiez la déclaration en conséquence, puis transmettez votre déclaration T2 par Internet. Si vous produisez votre déclaration T2 sur papier, une pénalité vous sera imposée."},
    {.id = "incorrectBNS28", .category = "General", .severity = "Error",
     .title = "One or more Business number on S28 are incorrect", .text = kBusinessNumbersS28,
     .frTitle = "One or more Business number on S28 are incorrect", .frText = kBusinessNumbersS28,
     .condition = &D::incorrectBNS28_Script, .targetPage = "S28", .targetElement = "S28_ValidBN",
     .action = kBusinessNumbersS28, .frAction = kBusinessNumbersS28},
    {.id = "Schedule1Line403", .category = "General", .severity = "Error",
     .title = "Schedule 1 Line 403 is wrong", .text = "Schedule 1 Line 403 is wrong",
     .frTitle = "Schedule 1 Line 403 is wrong", .frText = "Schedule 1 Line 403 is wrong",
     .condition = &D::Schedule1Line403_Script, .targetPage = "S1", .targetElement = "S1CCA",
     .action = "The corporation has claimed capital cost allowance at line 403 on schedule 1, but there is no entry in column 217 on schedule 8.",
     .frAction = "The corporation has claimed capital cost allowance at line 403 on schedule 1, but there is no entry in column 217 on schedule 8."},
    {.id = "T2Line207Error", .category = "General", .severity = "Error",
     .title = "Errors on schedule 7", .text = "Schedule 7 is not completed properly",
     .frTitle = "Errors on schedule 7", .frText = "Schedule 7 is not completed properly",
     .condition = &D::T2Line207Error_Script, .targetPage = "S7", .targetElement = "S7Line002",
     .action = "The corporation has answered YES at line 207 on T2 and has claimed the Small business deduction at line 430, but there are no entries at all of lines 002, 032, 082, 400, 450, 500, 520, 530, 540, 615 and 625 on schedule 7.",
     .frAction = "The corporation has answered YES at line 207 on T2 and has claimed the Small business deduction at line 430, but there are no entries at all of lines 002, 032, 400, 450, 500, and 520 on schedule 7."},
    {.id = "Schedule1Line113", .category = "General", .severity = "Error",
     .title = "Schedule 1 Line 113 wrong", .text = "Schedule 1 Line 113 wrong",
     .frTitle = "Schedule 1 Line 113 wrong", .frText = "Schedule 1 Line 113 wrong",
     .condition = &D::Schedule1Line113_Script, .targetPage = "S1", .targetElement = "S1CapitalGains",
     .action = "The corporation has reported taxable capital gains at line 113, but there is no entry in all of lines 120, 220, 320, 420, 520, 620, 875, 880, 899 or 897 and 898\" ",
     .frAction = "."},
    {.id = "Schedule1Line407", .category = "General", .severity = "Error",
     .title = "Schedule 1 Line 407 is wrong", .text = "Schedule 1 Line 407 is wrong",
     .frTitle = "Schedule 1 Line 407 is wrong", .frText = "Schedule 1 Line 407 is wrong",
     .condition = &D::Schedule1Line407_Script, .targetPage = "S1", .targetElement = "S1CCA",
     .action = "The corporation is claiming a Foreign non-business tax deduction at schedule 1 line 407, but there is no entry on schedule 21 column 130.\"",
     .frAction = "La société demande une déduction pour impôt étranger sur le revenu ne provenant pas d'une entreprise à la ligne 407 de l'annexe 1, mais il n'y a aucun montant à la colonne 130 de l'annexe 21."},
    {.id = "Schedule21Incomplete", .category = "General", .severity = "Error",
     .title = "Schedule 21 is incomplete", .text = "Schedule 21 is incomplete",
     .frTitle = "Schedule 21 is incomplete", .frText = "Schedule 21 is incomplete",
     .condition = &D::Schedule21Incomplete_Script, .targetPage = "S1", .targetElement = "Section2012",
     .action = kSchedule21Action,
     .frAction = "La société a déclaré des montants à une ou plusieurs des lignes 407 de l'annexe 1, 408 de l'annexe 5, 355, 632, 636 ou 640 du T2 ou 550 de l'annexe 510, mais l'annexe 21 n'est pas remplie. "},
    {.id = "Diag_060006E", .category = "General", .severity = "Error",
     .title = "Current year listed personal property loss", .text = "Current year listed personal property loss",
     .frTitle = "Current year listed personal property loss", .frText = "Current year listed personal property loss",
     .condition = &D::Diag_060006E_Script, .targetPage = "", .targetElement = "S1CCA",
     .action = "The corporation has claimed current year listed personal property losses on Schedule 4 line 510, but there is no entry in schedule 6 line 630 or 640",
     .frAction = "Current year listed personal property loss"},
    {.id = "Error_0550070", .category = "General", .severity = "Error",
     .title = "Part III.1 tax payable but schedule 53, 54 or 55 is incomplete",
     .text = "Part III.1 tax payable but schedule 53, 54 or 55 is incomplete.",
     .frTitle = "Part III.1 tax payable but schedule 53, 54 or 55 is incomplete",
     .frText = "Part III.1 tax payable but schedule 53, 54 or 55 is incomplete.",
     .condition = &D::Error_0550070_Script, .targetPage = "T2_8", .targetElement = "Line710",
     .action = kPartIII1Action,
     .frAction = "Il y a un montant d'impôt de la partie III.1 à payer à la ligne 200710, mais l'annexe 55 n'est pas remplie ou l'annexe 53 ou l'annexe 54 n'est pas remplie."},
    {.id = "Error_0910001", .category = "General", .severity = "Error",
     .title = "Non resident corporation exempt under tax treaty", .text = kSchedule91,
     .frTitle = "Non resident corporation exempt under tax treaty", .frText = kSchedule91,
     .condition = &D::Error_0910001_Script, .targetPage = "ID", .targetElement = "Line82",
     .action = kSchedule91,
     .frAction = "La société a répondu Non à la ligne 200082 ou n'a pas répondu à la ligne 200082 et l'inscription à la ligne 097300 est 01, mais l'annexe 91 n'est pas remplie. "},
    {.id = "AmalgamationDateDiag", .category = "General", .severity = "Error",
     .title = "Enter amalgamation date", .text = "Enter amalgamation date",
     .frTitle = "Enter amalgamation date", .frText = "Enter amalgamation date",
     .condition = &D::AmalgamationDateDiag_Script, .targetPage = "ID", .targetElement = "IncorporationDate71",
     .action = "Enter amalgamation date", .frAction = "Inscrivez la date de la fusion"},
    {.id = "S101_1Error", .category = "General", .severity = "Error",
     .title = "Opening balances sheet completed", .text = "Opening balances sheet completed",
     .frTitle = "Opening balances sheet completed", .frText = "Opening balances sheet completed",
     .condition = &D::S101_1Error_Script, .targetPage = "ID", .targetElement = "IncorporationDate71",
     .action = "Check if this is the 1st year of filing corporation tax return",
     .frAction = "Lors d'une demande pour la première exercice fiscale est fait, une des lignes 070, 071 ou 072 doit être cochée à la page 1 du T2.  Révisez votre déclaration et corrigez cette page ou supprimer les annexes 24 ou 101."},
};
// clang-format on

}  // namespace

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_T2_1() { return diagnosticList("T2_1", "T2_1", kRows); }

// Each condition relays the flag its page computes for the purpose.
void TaxDiagnosticsT22025::T2_1_78_Script(ExecutionContext& ctx) {
  ctx.Assign("T2_1", "T2_1_78", ctx.CurrentMultiple(), ctx.GetValue("T2_1", "T2_1_78"));
}
void TaxDiagnosticsT22025::T2_1_80_Script(ExecutionContext& ctx) {
  ctx.Assign("T2_1", "T2_1_80", ctx.CurrentMultiple(), ctx.GetValue("T2_1", "T2_1_80"));
}
void TaxDiagnosticsT22025::T2_1_81_Script(ExecutionContext& ctx) {
  ctx.Assign("T2_1", "T2_1_81", ctx.CurrentMultiple(), ctx.GetValue("T2_1", "T2_1_81"));
}
void TaxDiagnosticsT22025::T2_1_82_Script(ExecutionContext& ctx) {
  ctx.Assign("T2_1", "T2_1_82", ctx.CurrentMultiple(), ctx.GetValue("T2_1", "T2_1_82"));
}
void TaxDiagnosticsT22025::T2_1_83_Script(ExecutionContext& ctx) {
  ctx.Assign("T2_1", "T2_1_83", ctx.CurrentMultiple(), ctx.GetValue("T2_1", "T2_1_83"));
}
void TaxDiagnosticsT22025::T2_1_84_Script(ExecutionContext& ctx) {
  ctx.Assign("T2_1", "T2_1_84", ctx.CurrentMultiple(), ctx.GetValue("T2_1", "T2_1_84"));
}
// T2_1.mandatoryCIF is constantly yes: the caution shows on every return.
void TaxDiagnosticsT22025::MandatoryInternetFiling_Script(ExecutionContext& ctx) {
  ctx.Assign("T2_1", "MandatoryInternetFiling", ctx.CurrentMultiple(), ctx.GetValue("T2_1", "mandatoryCIF"));
}
void TaxDiagnosticsT22025::AddressChange_T2_Script(ExecutionContext& ctx) {
  ctx.Assign("T2_1", "AddressChange_T2", ctx.CurrentMultiple(), ctx.GetValue("T2_1", "AddressChange_Diag"));
}
void TaxDiagnosticsT22025::D2001003_Script(ExecutionContext& ctx) {
  ctx.Assign("T2_1", "D2001003", ctx.CurrentMultiple(), ctx.GetValue("T2_1", "dateofIncorporationDiag"));
}
void TaxDiagnosticsT22025::D240002_Script(ExecutionContext& ctx) {
  ctx.Assign("T2_1", "D240002", ctx.CurrentMultiple(), ctx.GetValue("T2_1", "S101Diag"));
}
void TaxDiagnosticsT22025::D30005_Script(ExecutionContext& ctx) {
  ctx.Assign("T2_1", "D30005", ctx.CurrentMultiple(), ctx.GetValue("T2_1", "DividendrefundDiag"));
}
void TaxDiagnosticsT22025::D2001102_Script(ExecutionContext& ctx) {
  ctx.Assign("T2_1", "D2001102", ctx.CurrentMultiple(), ctx.GetValue("T2_1", "typeOfIncorporationDiag"));
}
// The application counts the identification panel's errors in "T2IDErrors".
void TaxDiagnosticsT22025::IDPanelError_Script(ExecutionContext& ctx) {
  ctx.AssignBool("T2_1", "IDPanelError", ctx.CurrentMultiple(), ctx.gt(ctx.GetSystemValue("T2IDErrors"), 0));
}
void TaxDiagnosticsT22025::AddressChangeAndMandatoryFiling_Script(ExecutionContext& ctx) {
  ctx.Assign("T2_1", "AddressChangeAndMandatoryFiling", ctx.CurrentMultiple(),
             ctx.GetValue("T2_1", "mandatoryFilingandAddChanged"));
}
void TaxDiagnosticsT22025::NameChangeAndMandatoryFiling_Script(ExecutionContext& ctx) {
  ctx.Assign("T2_1", "NameChangeAndMandatoryFiling", ctx.CurrentMultiple(),
             ctx.GetValue("T2_1", "mandatoryFilingandNameChanged"));
}
void TaxDiagnosticsT22025::incorrectBNS28_Script(ExecutionContext& ctx) {
  ctx.Assign("T2_1", "incorrectBNS28", ctx.CurrentMultiple(), ctx.GetValue("S28", "S28_ValidBN"));
}
void TaxDiagnosticsT22025::Schedule1Line403_Script(ExecutionContext& ctx) {
  ctx.Assign("T2_1", "Schedule1Line403", ctx.CurrentMultiple(), ctx.GetValue("S1", "Diag_Line403"));
}
// Schedule 7 is looked at only when the small business deduction is claimed.
void TaxDiagnosticsT22025::T2Line207Error_Script(ExecutionContext& ctx) {
  if (!ctx.gt(ctx.GetValue("T2_4", "Line430"), 0)) {
    ctx.Assign("T2_1", "T2Line207Error", ctx.CurrentMultiple(), ctx.ToDecimal(0));
    return;
  }
  ctx.Assign("T2_1", "T2Line207Error", ctx.CurrentMultiple(), ctx.GetValue("S7", "Diag200207"));
}
void TaxDiagnosticsT22025::Schedule1Line113_Script(ExecutionContext& ctx) {
  ctx.Assign("T2_1", "Schedule1Line113", ctx.CurrentMultiple(), ctx.GetValue("S1", "Diag_Line113"));
}
void TaxDiagnosticsT22025::Schedule1Line407_Script(ExecutionContext& ctx) {
  ctx.Assign("T2_1", "Schedule1Line407", ctx.CurrentMultiple(), ctx.GetValue("S1", "Diag_Line407"));
}
void TaxDiagnosticsT22025::Schedule21Incomplete_Script(ExecutionContext& ctx) {
  ctx.Assign("T2_1", "Schedule21Incomplete", ctx.CurrentMultiple(), ctx.GetValue("S1", "Diag_0210001"));
}
void TaxDiagnosticsT22025::Diag_060006E_Script(ExecutionContext& ctx) {
  ctx.Assign("T2_1", "Diag_060006E", ctx.CurrentMultiple(), ctx.GetValue("Sch4_5", "diag_0060006"));
}
void TaxDiagnosticsT22025::Error_0550070_Script(ExecutionContext& ctx) {
  ctx.Assign("T2_1", "Error_0550070", ctx.CurrentMultiple(), ctx.GetValue("T2_1", "Diag_0550070"));
}
void TaxDiagnosticsT22025::Error_0910001_Script(ExecutionContext& ctx) {
  ctx.Assign("T2_1", "Error_0910001", ctx.CurrentMultiple(), ctx.GetValue("T2_1", "Diag_0910001"));
}
void TaxDiagnosticsT22025::AmalgamationDateDiag_Script(ExecutionContext& ctx) {
  ctx.Assign("T2_1", "AmalgamationDateDiag", ctx.CurrentMultiple(), ctx.GetValue("T2_1", "AmalgamationDateError"));
}
void TaxDiagnosticsT22025::S101_1Error_Script(ExecutionContext& ctx) {
  ctx.Assign("T2_1", "S101_1Error", ctx.CurrentMultiple(), ctx.GetValue("T2_1", "S101_1Error"));
}

}  // namespace sabrenix
