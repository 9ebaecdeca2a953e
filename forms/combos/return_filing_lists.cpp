// Combo lists of the return's identification, refund and payment choices,
// business consent and authorization, SR&ED billing, transfer pricing,
// associated corporations and the Schedule 5 allocation regulations.
#include "combos/combo_families.h"

namespace sabrenix::combos {
namespace {

// clang-format off
constexpr ComboRow kYesNo[] = {
  {"0", ""},
  {"1", "Yes"},
  {"2", "No"},
};

constexpr ComboRow kDividendType[] = {
  {"0", ""},
  {"1", "Eligible"},
  {"2", "Non-eligible"},
};

constexpr ComboRow kBalTypeCode[] = {
  {"01", "Non Filing Periods"},
  {"02", "Filing Period"},
  {"03", "Prior Periods"},
  {"04", "Total"},
};

constexpr ComboRow kAuthLevel[] = {
  {"01", "View only"},
  {"02", "Update and view"},
  {"03", "Delegate authority, update and view"},
};

// Program accounts of a business number, by the agency's program identifier.
constexpr ComboRow kProgramType[] = {
  {"LT", "Luxury Tax"},
  {"ZA", "Canada Emergency Rent Subsidy, Tourism and Hospitality Recovery Program \u2013 Rent, Hardest-Hit Business Recovery Program \u2013 Rent"},
  {"CT", "Carbon Levy"},
  {"RC", "Corporation income tax"},
  {"RZ", "Information returns (T5, T5007, T5008, T5013, T5018, TFSA, SAFER, RRSP, RRIF, PRPP"},
  {"RD", "Excise duty"},
  {"RE", "Excise tax"},
  {"RT", "Goods and services tax/harmonized sales tax (GST/HST)"},
  {"RG", "Air travellers security charge"},
  {"RP", "Payroll deductions"},
  {"RN", "Excise tax on insurance premiums"},
  {"RR", "Registered charities"},
  {"RU", "Underused Housing Tax"},
};

constexpr ComboRow kRacIDType[] = {
  {"01", "Individual (RepID)"},
  {"02", "Organization (BN)"},
  {"03", "Group (GroupID)"},
};

constexpr ComboRow kTypeoforganization[] = {
  {"0", "CORPORATION"},
  {"1", "PARTNERSHIP"},
  {"2", "INDIVIDUAL"},
};

constexpr ComboRow kRefundCodeEnglish[] = {
  {"",  "No Code"},
  {"1", "Refund"},
  {"2", "Transfer to instalment account"},
  {"3", "Apply to other liability"},
};
constexpr ComboRow kRefundCodeFrench[] = {
  {"",  "Sans code"},
  {"1", "Remboursement"},
  {"2", "TransfÃ©rer aux acomptes provisionnels"},
  {"3", "Satisfaire une autre dette"},
};

constexpr ComboRow kABRefundCode[] = {
  {"1", "Transfer to instalment account"},
  {"0", "Refund"},
};

constexpr ComboRow kPaymentMethod[] = {
  {"0", "Select"},
  {"1", "CreditCard"},
  {"2", "Interac"},
  {"4", "ETransfer"},
  {"5", "Cash"},
  {"3", "EPayment"},
  {"6", "Cheque"},
  {"7", "Amount owing"},
};

constexpr ComboRow kLanguages[] = {
  {"1", "1 English"},
  {"2", "2 French"},
};

constexpr ComboRow kAgentType[] = {
  {"1", "Indvidual"},
  {"2", "Corporation"},
};

// "Ã" then a no-break space is the stored form of the letter a with a grave accent.
constexpr ComboRow kResidencyCode[] = {
  {"0", "RÃ©sident au Canada"},
  {"1", "Emigrant"},
  {"2", "Immigrant"},
  {"3", "RÃ©sident rÃ©putÃ©"},
  {"4", "RÃ©sident Ã\u00a0 l'Ã©tranger"},
};

// The corporation type. "Other " and "Alberta professional corporation " end with a blank.
constexpr ComboRow kCompanyTypeEnglish[] = {
  {"",  "Select"},
  {"1", "Canadian-controlled private corporation (CCPC)"},
  {"2", "Other private corporation"},
  {"3", "Public corporation"},
  {"5", "Corporation controlled by a public corporation"},
  {"4", "Other "},
};
constexpr ComboRow kCompanyTypeFrench[] = {
  {"",  "Select"},
  {"1", "Canadian-controlled private corporation (CCPC)"},
  {"2", "Other private corporation"},
  {"3", "Public corporation"},
  {"4", "Corporation controlled by a public corporation"},
  {"5", "Other "},
  {"6", "Alberta professional corporation "},
};
constexpr ComboRow kCompanyTypeAB[] = {
  {"",  "Select"},
  {"1", "Canadian-controlled private corporation (CCPC)"},
  {"2", "Other private corporation"},
  {"3", "Public corporation"},
  {"5", "Corporation controlled by a public corporation"},
  {"4", "Other "},
  {"6", "Alberta professional corporation "},
};
constexpr ComboRow kCompany_Type[] = {
  {"1", "Canadian Private"},
  {"2", "Other Private"},
  {"3", "Public"},
  {"4", "Other"},
  {"5", "Other - Public Controlled"},
  {"6", "Alberta Professional Corp"},
};

// Exemption of a corporation under section 149.
constexpr ComboRow kExempt149English[] = {
  {"",  "Select"},
  {"1", "Exempt under paragraph 149(1)(e) or (l)"},
  {"2", "Exempt under paragraph 149(1)(j)"},
  {"4", "Exempt under other paragraphs of section 149"},
};
constexpr ComboRow kExempt149French[] = {
  {"",  "Select"},
  {"1", "Exempt under paragraph 149(1)(e) or (l)"},
  {"2", "Exempt under paragraph 149(1)(j)"},
  {"3", "Exempt under paragraph 149(1)(t)"},
  {"4", "Exempt under other paragraphs of section 149"},
};

constexpr ComboRow kShareholderType[] = {
  {"1", "Business Organization"},
  {"2", "Individual"},
  {"3", "Trust"},
  {"4", "Partnership"},
};

constexpr ComboRow kT1135Partnershipcode[] = {
  {"1", "1"},
  {"2", "2"},
  {"3", "3"},
};

constexpr ComboRow kT1135ReporterType[] = {
  {"1", "Indvidual"},
  {"2", "Corporation"},
  {"3", "Trust"},
  {"4", "Partnership"},
};

constexpr ComboRow kNISAMethodEnglish[] = {
  {"",  "Select"},
  {"1", "Accrual"},
  {"2", "Cash"},
};
constexpr ComboRow kNISAMethodFrench[] = {
  {"",  "Sans objet"},
  {"1", "Exercice"},
  {"2", "Caisse"},
};

// The SR&ED claim preparer's billing arrangement (T661 line 950).
constexpr ComboRow kBillingCodeEnglish[] = {
  {"",  "Select"},
  {"1", "Contingency fee arrangement - where the fee is based on a percentage of the investment tax credit earned"},
  {"2", "Hourly rate"},
  {"3", "Daily rate"},
  {"4", "Flat fee arrangement (lump sum)"},
  {"5", "Other arrangements - describe the arrangement in box 960 in 10 words or less"},
};
constexpr ComboRow kBillingCodeFrench[] = {
  {"",  "Select"},
  {"1", "Contingency fee arrangement \u00e2\u20ac\u201c where the fee is based on a percentage of the investment tax credit earned"},
  {"2", "Hourly rate"},
  {"3", "Daily rate"},
  {"4", "Flat fee arrangement (lump sum)"},
  {"5", "Other arrangements - describe the arrangement in box 960 in 10 words or less"},
};
constexpr ComboRow kComboT661_950[] = {
  {"1", "Contigency fee arrangement - where the fee is based on a percentage of the investment tax credit earned"},
  {"2", "Hourly rate"},
  {"3", "Daily rate"},
  {"4", "Flat fee arrangement (lump sum)"},
  {"5", "Other arrangement - describe the arrangement in box 960 in 10 words or less"},
};

constexpr ComboRow kT661CorpType[] = {
  {"0", "Transferor"},
  {"1", "Transferee"},
};

constexpr ComboRow kT661ExpMethod[] = {
  {"0", "Traditional method"},
  {"1", "Proxy method"},
};

constexpr ComboRow kComboAT190_140[] = {
  {"1", "Natural and formal sciences"},
  {"2", "Engineering and technology"},
  {"3", "Medical and health sciences"},
  {"4", "Agricultural sciences"},
};

// Transfer pricing methods of form T106.
constexpr ComboRow kTPM[] = {
  {"",  "Select"},
  {"1", "Comparable Uncontrolled Price"},
  {"2", "Cost-Plus"},
  {"3", "Resale"},
  {"4", "Profit Split"},
  {"5", "Transactional Net Margin"},
  {"6", "Qualifying Cost Contribution Arrangement"},
  {"7", "Other"},
};

constexpr ComboRow kTPM_T106English[] = {
  {"",  "None"},
  {"1", "Comparable uncontrolled price"},
  {"2", "Cost-Plus"},
  {"3", "Resale"},
  {"4", "Other"},
};
constexpr ComboRow kTPM_T106French[] = {
  {"",  "Sans objet"},
  {"1", "Prix comparable sur le marchÃ© libre"},
  {"2", "Prix de revient majorÃ©"},
  {"3", "Prix de revente"},
  {"4", "Autre"},
};

constexpr ComboRow kRelationshipsEnglish[] = {
  {"",  "None"},
  {"1", "Parent"},
  {"2", "Subsidiary"},
  {"3", "Associated"},
  {"4", "Related, not associated"},
};
constexpr ComboRow kRelationshipsFrench[] = {
  {"",  "Sans objet"},
  {"1", "MÃ¨re"},
  {"2", "Filiale"},
  {"3", "AssociÃ©e"},
  {"4", "LiÃ©e, mais non associÃ©e"},
};

// Association codes of Schedule 23. Three English rows keep the quotes
// inside their text as stored.
constexpr ComboRow kAssociationCodeEnglish[] = {
  {"1", "1 Associated for business limit purposes"},
  stored(R"r("2", "2 CCPC elected under 256(2) to be a "third corporation"")r"),
  stored(R"r("3", "3 Non-CCPC elected under 256(2) to be a "third corporation"")r"),
  {"4", "4 Associated non-CCPC"},
  stored(R"r("5", "5 Associated CCPC subject of a "third corporation" election")r"),
  {"0", "Not associated"},
};
constexpr ComboRow kAssociationCodeFrench[] = {
  {"",  "Pas associÃ©e"},
  {"1", "associÃ©e aux fins de l'attribution du plafond des affaires"},
  {"2", "SPCC qui est une Â«tierce sociÃ©tÃ©Â» qui a fait un choix selon 256(2) "},
  {"3", "Non-SPCC qui est une Â«tierce sociÃ©tÃ©Â» qui a fait un choix selon 256(2) "},
  {"4", "associÃ©e, autre qu'une SPCC"},
  {"5", "SPCC associÃ©e Ã\u00a0 laquelle une Â«tierce sociÃ©tÃ©Â» a choisi selon 256(2)"},
};

// The allocation regulations of Schedule 5 line 100 (sections of the
// Income Tax Regulations).
constexpr ComboRow kRegulationEnglish[] = {
  {"402",    "Not specified below"},
  {"406(2)", "Railway corporations"},
  {"413",    "Non-resident corporations"},
  {"407",    "Airline corporations"},
  {"404",    "Chartered banks"},
  {"408",    "Grain elevator operators"},
  {"412",    "Divided businesses"},
  {"403",    "Insurance corporations"},
  {"409",    "Bus & truck operators"},
  {"410",    "Ship operators"},
  {"411",    "Pipeline operators"},
  {"405",    "Trust & loan corporations"},
  {"406(1)", "Railway corporations"},
};
constexpr ComboRow kRegulationFrench[] = {
  {"402",    "non visÃ©es ci-dessous"},
  {"406(2)", "Chemins de fer"},
  {"413",    "SociÃ©tÃ©s non rÃ©sidentes"},
  {"407",    "Compagnies aÃ©riennes"},
  {"404",    "Banques Ã\u00a0 charte"},
  {"408",    "Exploitants d'Ã©lÃ©vateurs Ã\u00a0 grain"},
  {"412",    "Entreprises divisÃ©es"},
  {"403",    "Compagnies d'assurance"},
  {"409",    "Exploitants d'autobas et camions"},
  {"410",    "Exploitants de navires"},
  {"411",    "Exploitants de pipe-lines"},
  {"405",    "SociÃ©tÃ©s de fiducie et de prÃªts"},
  {"406(1)", "Chemins de fer"},
};

constexpr ComboList kLists[] = {
  {.name = "YesNo",                .english = flat(kYesNo)},
  {.name = "DividendType",         .english = flat(kDividendType)},
  {.name = "BalTypeCode",          .english = flat(kBalTypeCode)},
  {.name = "AuthLevel",            .english = flat(kAuthLevel)},
  {.name = "ProgramType",          .english = flat(kProgramType)},
  {.name = "RacIDType",            .english = flat(kRacIDType)},
  {.name = "Typeoforganization",   .english = flat(kTypeoforganization)},
  {.name = "Refund_Code",          .english = flat(kRefundCodeEnglish), .french = FrenchVariant::Own, .frenchOwn = flat(kRefundCodeFrench)},
  {.name = "ABRefund_Code",        .english = items(kABRefundCode),     .french = FrenchVariant::Empty},
  {.name = "PaymentMethod",        .english = items(kPaymentMethod),    .french = FrenchVariant::Empty},
  {.name = "Languages",            .english = flat(kLanguages)},
  {.name = "AgentType",            .english = flat(kAgentType)},
  {.name = "ResidencyCode",        .french = FrenchVariant::Own, .frenchOwn = flat(kResidencyCode), .hasEnglish = false},
  {.name = "CompanyType",          .english = flat(kCompanyTypeEnglish), .french = FrenchVariant::Own, .frenchOwn = flat(kCompanyTypeFrench)},
  {.name = "CompanyTypeAB",        .english = flat(kCompanyTypeAB)},
  {.name = "Company_Type",         .english = flat(kCompany_Type),       .french = FrenchVariant::SameAsEnglish},
  {.name = "Exempt149",            .english = flat(kExempt149English),   .french = FrenchVariant::Own, .frenchOwn = flat(kExempt149French)},
  {.name = "ShareholderType",      .english = flat(kShareholderType)},
  {.name = "T1135Partnershipcode", .english = flat(kT1135Partnershipcode)},
  {.name = "T1135ReporterType",    .english = flat(kT1135ReporterType)},
  {.name = "NISA_Method",          .english = flat(kNISAMethodEnglish),  .french = FrenchVariant::Own, .frenchOwn = flat(kNISAMethodFrench)},
  {.name = "Billing_Code",         .english = flat(kBillingCodeEnglish), .french = FrenchVariant::Own, .frenchOwn = flat(kBillingCodeFrench)},
  {.name = "ComboT661_950",        .english = flat(kComboT661_950)},
  {.name = "T661CorpType",         .english = flat(kT661CorpType)},
  {.name = "T661ExpMethod",        .english = flat(kT661ExpMethod)},
  {.name = "ComboAT190_140",       .english = flat(kComboAT190_140)},
  {.name = "TPM",                  .english = flat(kTPM)},
  {.name = "TPM_T106",             .english = flat(kTPM_T106English),    .french = FrenchVariant::Own, .frenchOwn = flat(kTPM_T106French)},
  {.name = "Relationships",        .english = flat(kRelationshipsEnglish), .french = FrenchVariant::Own, .frenchOwn = flat(kRelationshipsFrench)},
  {.name = "Association_Code",     .english = flat(kAssociationCodeEnglish), .french = FrenchVariant::Own, .frenchOwn = flat(kAssociationCodeFrench)},
  {.name = "Regulation",           .english = flat(kRegulationEnglish),  .french = FrenchVariant::Own, .frenchOwn = flat(kRegulationFrench)},
};
// clang-format on

}  // namespace

std::span<const ComboList> returnFilingLists() { return kLists; }

}  // namespace sabrenix::combos
