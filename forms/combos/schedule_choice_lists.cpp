// Combo lists of the federal and Ontario schedules: Schedule 1 additions and
// deductions, the choices of schedules 11, 15, 24, 29, 91 and 97, and the
// Ontario lists of schedules 506, 524, 546, 547 and 548.
#include "combos/combo_families.h"

namespace sabrenix::combos {
namespace {

// clang-format off
// Amounts added to net income on Schedule 1: the line number, a blank and the
// line's description. Rows "210" and "238" end with a blank; "129" holds an en dash.
constexpr ComboRow kS1AddEnglish[] = {
  {"103", "103 Interest and penalties on taxes"},
  {"220", "220 Gain on settlement of debt"},
  {"209", "209 Deemed dividend income"},
  {"128", "128 Non-deductible fines and penalties"},
  {"235", "235 Share issue expense"},
  {"210", "210 Deemed interest on loans to non-residents "},
  {"126", "126 Reserves from financial statements - balance at end of the year"},
  {"215", "215 Exploration expenses claimed in current year"},
  {"217", "217 Foreign accrual property income"},
  {"117", "117 Depreciation in inventory - end of year"},
  {"124", "124 Non-deductible company pension plans"},
  {"237", "237 Amounts received in respect of qualifying environmental trust"},
  {"120", "120 Non-deductible club dues and fees"},
  {"119", "119 Capitalized interest"},
  {"228", "228 Non-deductible legal and accounting fees"},
  {"236", "236 Write-down of capital property"},
  {"115", "115 Holdbacks"},
  {"127", "127 Soft costs on construction and renovation of buildings"},
  {"212", "212 Development expenses claimed in current year"},
  {"232", "232 Resource amounts deducted"},
  {"202", "202 Accounts receivable and prepaid for cash basis - opening"},
  {"227", "227 Non-deductible interest"},
  {"230", "230 Other expenses from financial statements"},
  {"130", "130 Amounts calculated under section 34.2 - Schedule 73"},
  {"206", "206 Capital items expensed"},
  {"224", "224 Mandatory inventory adjustment - included in current year"},
  {"114", "114 Political donations"},
  {"221", "221 Interest paid on income debentures"},
  {"238", "238 Contractor's completion method adjustment: revenue net of costs on  contracts under 2 years - previous year "},
  {"122", "122 Non-deductible automobile expenses"},
  {"229", "229 Optional value of inventory - included in current year"},
  {"121", "121 Total meals and entertainment expenses"},
  {"219", "219 Foreign exchange included in retained earnings"},
  {"216", "216 Financing fees deducted in books"},
  {"218", "218 Foreign affiliate property income"},
  {"123", "123 Non-deductible life insurance premiums"},
  {"129", "129 Income or loss for tax purposes \u2013 partnerships"},
  {"208", "208 Debt issue expense"},
  {"234", "234 Sales tax assessments"},
  {"211", "211 Deemed interest received"},
  {"239", "239 Taxable/non-deductible other comprehensive income items"},
  {"214", "214 Dividends credited to the investment account"},
  {"213", "213 Dividend stop-loss adjustment"},
  {"116", "116 Deferred and prepaid expenses"},
  {"201", "201 Accounts payable and accruals for cash basis - closing"},
  {"131", "131 Income shortfall adjustment and additional amount from schedule 73"},
  {"132", "132 Income or loss for tax purposes - joint ventures"},
  {"226", "226 Non-deductible advertising"},
  {"203", "203 Accrual inventory - opening"},
};
constexpr ComboRow kS1AddFrench[] = {
  {"103", "103 Interest and penalties on taxes"},
  {"114", "114 Political donations"},
  {"115", "115 Holdbacks"},
  {"122", "122 Non-deductible automobile expenses"},
  {"128", "128 Non-deductible fines and penalties under section 67.6"},
  {"116", "116 Deferred and prepaid expenses"},
  {"117", "117 Depreciation in inventory - end of year"},
  {"124", "124 Non-deductible company pension plans"},
  {"126", "126 Reserves from financial statements - balance at end of the year"},
  {"132", "132 Income or loss for tax purposes - joint ventures"},
  {"119", "119 Capitalized interest"},
  {"130", "130 Amounts calculated under section 34.2 - Schedule 73"},
  {"121", "121 Total meals and entertainment expenses"},
  {"127", "127 Soft costs on construction and renovation of buildings"},
  {"129", "129 Income or loss for tax purposes \u2013 partnerships"},
  {"120", "120 Non-deductible club dues and fees"},
  {"123", "123 Non-deductible life insurance premiums"},
  {"131", "131 Income shortfall adjustment and additional amount from schedule 73"},
};

// Amounts deducted from net income on Schedule 1.
constexpr ComboRow kS1DeductEnglish[] = {
  {"418", "418 Incorporation expenses"},
  {"408", "408 Holdbacks"},
  {"414", "414 Reserves from financial statements - balance at start of the year"},
  {"347", "347 Non-taxable/deductible other comprehensive income items"},
  {"410", "410 Depreciation in inventory - end of prior year"},
  {"310", "310 Contributions to a qualifying environmental trust"},
  {"307", "307 Exempt income under section 81"},
  {"315", "315 Payments made for allocations in proportion to borrowing  and bonus interest payment"},
  {"313", "313 Optional value of inventory- included in prior year"},
  {"316", "316 Contractor's completion method adjustment: revenue net of costs on  contracts under 2 years - current year "},
  {"312", "312 Non-Canadian advertising expenses - printed materials"},
  {"301", "301 Accounts receivable and prepaid for cash basis - closing"},
  {"311", "311 Non-Canadian advertising expenses - broadcasting"},
  {"309", "309 Mandatory inventory adjustment - included in prior year"},
  {"303", "303 Accrued dividends - current year"},
  {"314", "314 Other income from financial statements"},
  {"300", "300 Accounts payable and accruals for cash basis - opening"},
  {"409", "409 Deferred and prepaid expenses"},
  {"304", "304 Bad debt"},
  {"302", "302 Accrual inventory - closing"},
};
constexpr ComboRow kS1DeductFrench[] = {
  {"408", "408 Holdbacks"},
  {"409", "409 Deferred and prepaid expenses"},
  {"410", "410 Depreciation in inventory - end of prior year"},
  {"414", "414 Reserves from financial statements - balance at start of the year"},
};

// Schedule 97 income types.
constexpr ComboRow kS97CorpIncomeType[] = {
  {"01", "01 Treaty-based exempt corporation"},
  {"06", "06 Emigrant corporation"},
  {"07", "07 Canadian branch"},
  {"11", "11 Other insurance company:"},
  {"09", "09 Authorized foreign bank"},
  {"10", "10 Life insurance company"},
  {"04", "04 Travelling Corporation"},
  {"12", "12 Actor corporation (section 216.1)"},
  {"02", "02 Disposition of taxable Canadian property"},
  {"08", "08 Limited liability company (LLC)"},
  {"03", "03 Net Rental Income"},
};

constexpr ComboRow kComboS11_100[] = {
  {"1", "Shareholder"},
  {"2", "Officer"},
  {"3", "Employee"},
};

constexpr ComboRow kComboS15_100[] = {
  {"1", "Registered Pension Plan"},
  {"2", "Registered Supplementary Unemployment Benefit Plan"},
  {"3", "Deferred Profit-sharing Plan"},
  {"4", "Employee Profit-sharing Plan"},
  {"5", "Pooled Registered Pension Plan"},
};

// Schedule 24 corporation types.
constexpr ComboRow kComboS24_100[] = {
  {"01", "Crown corporation that is an agent of Her Majesty"},
  {"07", "Bank"},
  {"09", "Investment public corporation"},
  {"14", "Labour sponsored venture capital corporation"},
  {"15", "Investment public corporation subject to Part IV tax"},
  {"16", "Crown corporation that is not an agent of Her Majesty"},
  {"12", "Travelling corporation"},
  {"11", "Mortgage investment corporation"},
  {"05", "Co-operative corporation"},
  {"02", "Life insurance corporation"},
  {"03", "Deposit insurance corporation"},
  {"04", "General insurance corporation"},
  {"99", "Other - if none of the previous descriptions apply"},
  {"13", "Subject corporation"},
  {"06", "Credit Union"},
  {"17", "Non-resident insurer exempt from Part XIII withholding tax"},
  {"10", "Mutual fund corporation"},
};

// Schedule 29 payment types.
constexpr ComboRow kComboS29_300[] = {
  {"01", "Royalties"},
  {"02", "Rents"},
  {"03", "Management fees/Commissions"},
  {"04", "Technical assistance fees"},
  {"05", "Research and development fees"},
  {"06", "Interest"},
  {"07", "Dividends"},
  {"08", "Film payments:- motion picture films, or a film or video tape for use in connection with television"},
  {"09", "Other services"},
};

// Province or territory by its two-letter code.
constexpr ComboRow kComboS91_111[] = {
  {"AB", "Alberta"},
  {"BC", "British Columbia"},
  {"NS", "Nova Scotia"},
  {"YT", "Yukon"},
  {"ON", "Ontario"},
  {"NU", "Nunavut"},
  {"SK", "Saskatchewan"},
  {"MJ", "Multiple Jurisdiction"},
  {"QC", "Quebec"},
  {"NL", "Newfoundland and Labrador"},
  {"NB", "New Brunswick"},
  {"PE", "Prince Edward Island"},
  {"NT", "Northwest Territories"},
  {"MB", "Manitoba"},
};

// Schedule 91 activity types.
constexpr ComboRow kComboS91_112[] = {
  {"01", "Entertainment"},
  {"05", "Transportation"},
  {"06", "Communications"},
  {"10", "Health"},
  {"08", "Engineering/technical"},
  {"09", "Education"},
  {"04", "Petroleum and gas"},
  {"11", "Other, specify:"},
  {"02", "Sports/Recreation"},
  {"07", "Business Professionals"},
  {"03", "Construction"},
};

// Ontario Schedule 506 elections and events.
constexpr ComboRow kS506Corporation[] = {
  {"01", "ceases to have a PE in Ontario in the tax year for any reason other than an eligible amalgamation or eligible post-2008 winding-up."},
  {"02", "becomes exempt from tax under Part I of the federal Act immediately after the end of the tax year."},
  {"03", "elects under subsection 47(2) of the Taxation Act, 2007 (Ontario) to prepay the transitional tax debit. Note: The Ontario Allocation Factor, calculated in Part 6, has to be at least 90% or the amount on line 390 in Part 3 is not more than $10,000."},
  {"04", "does not object to early termination of the amortization period and accelerated payment of the transitional tax credit, under subsection 46(3) of the Taxation Act, 2007 (Ontario). Note: Amount T in Part 8 cannot be more than $1,000."},
};

// Ontario Schedule 524 special corporation types.
constexpr ComboRow kS524SpecialTypes[] = {
  {"01", "01 Family farm corporation - See subsection 64(3)."},
  {"18", "18 Generator of electrical energy for sale, or producer of steam for use in the generation of electrical energy for sale - See subsection 33(7)."},
  {"19", "19 Hydro successor, municipal electrical utility, or subsidiary of either - See subsection 91.1(1) and section 88 of the Electricity Act, 1998 (Ontario)."},
  {"21", "21 Mining corporation"},
  {"22", "22 Non-resident corporation"},
  {"99", "99 Other (if none of the previous descriptions apply)"},
  {"08", "08 Financial institution prescribed by regulation only - See clause 66(2)(f)."},
  {"09", "09 Registered securities dealer - See subsection 248(1) of the federal Act."},
  {"11", "11 Insurance corporation - See subsection 248(1) of the federal Act."},
  {"15", "15 Bare trustee corporation"},
  {"13", "13 Specialty mutual insurance"},
  {"10", "10 Farm feeder finance co-operative corporation"},
  {"03", "03 Mortgage investment corporation - See subsection 130.1(6) of the federal Income Tax Act ."},
  {"20", "20 Producer and seller of steam for uses other than for the generation of electricity - See subsection 33(7)."},
  {"12", "12 Mutual insurance - See subsection 27(2) of the Taxation Act, 2007 (Ontario) and paragraph 149(1)(m) of the federal Act."},
  {"02", "02 Family fishing corporation - See subsection 64(3)."},
  {"14", "14 Mutual fund corporation - See subsection 131(8) of the federal Act."},
  {"04", "04 Credit union - See subsection 137(6) of the federal Act."},
  {"17", "17 Limited liability corporation"},
  {"06", "06 Bank - See subsection 248(1) of the federal Act."},
  {"16", "16 Professional corporation (incorporated professional only) - See subsection 248(1) of the federal Act."},
};

constexpr ComboRow kS546Address[] = {
  {"1", "1 Show no mailing address on the MGS public record"},
  {"2", "2 The corporation's mailing address is the same as the head or registered office address in Part 2 of this schedule"},
  {"3", "3 The corporation's complete mailing address is as follows"},
};

constexpr ComboRow kComboS546_500[] = {
  {"1", "1 Show no mailing address on the MGS public record."},
  {"2", "2 The corporation's mailing address is the same as the head or registered office address in Part 2."},
  {"3", "3 The corporation's complete mailing address is as follows:"},
};

constexpr ComboRow kComboS546_460[] = {
  {"1", "Director"},
  {"2", "Officer"},
  {"3", "Other individual having knowledge of the affairs of the corporation"},
};

// Officer titles; the two lists differ in five texts.
constexpr ComboRow kS546OfficerType[] = {
  {"1",  "President"},
  {"15", "Managing Director"},
  {"4",  "General Manager"},
  {"16", "Chief Executive Officer"},
  {"5",  "Chair"},
  {"6",  "Chairperson"},
  {"14", "Executive Director"},
  {"13", "Chief Manager"},
  {"11", "Assistant Secretary"},
  {"20", "Chief Administrative Officer"},
  {"2",  "Secretary"},
  {"18", "Chief Information Officer"},
  {"8",  "Chairwoman"},
  {"9",  "Vice-Chair"},
  {"17", "Chief Financial Officer"},
  {"23", "Other (untitled)"},
  {"22", "Authorized Signing Officer"},
  {"7",  "Chairman"},
  {"10", "Vice-President"},
  {"21", "Comptroller"},
  {"19", "Chief Operating Officer"},
  {"12", "Assistant Treasurer"},
  {"3",  "Treasurer"},
};
constexpr ComboRow kComboS547Officerinfromation[] = {
  {"1",  "President"},
  {"15", "Managing Director"},
  {"4",  "General Manager"},
  {"16", "Chief Executive Officer"},
  {"5",  "Chair"},
  {"6",  "Chairperson"},
  {"14", "Executive Director"},
  {"13", "Chief Manager"},
  {"11", "Assisstant Secretary"},
  {"20", "Chief Administrative Officer"},
  {"2",  "Secretary"},
  {"18", "Chief Information Officer"},
  {"8",  "Chairwoman"},
  {"9",  "Vice-Chair"},
  {"17", "Chief Financial Officer"},
  {"23", "Other (Untitled)"},
  {"22", "Authorized Signing Officer"},
  {"7",  "Chairman"},
  {"10", "Viec-President"},
  {"21", "Comptroller"},
  {"19", "Chief Operative Officer"},
  {"12", "Assisstant Treasurer"},
  {"3",  "Treasurer"},
};

constexpr ComboRow kS548Address[] = {
  {"1", "1 Show no address of principal office in Ontario on the MGS public record"},
  {"2", "2 The corporation's complete address in Ontario of the principal office is as follows"},
};

constexpr ComboRow kS548Designations[] = {
  {"1", "1 Director"},
  {"2", "2 Officer"},
  {"3", "3 Others"},
};

constexpr ComboList kLists[] = {
  {.name = "S1Add",                       .english = flat(kS1AddEnglish),    .french = FrenchVariant::Own, .frenchOwn = flat(kS1AddFrench)},
  {.name = "S1Deduct",                    .english = flat(kS1DeductEnglish), .french = FrenchVariant::Own, .frenchOwn = flat(kS1DeductFrench)},
  {.name = "S97CorpIncomeType",           .english = flat(kS97CorpIncomeType)},
  {.name = "ComboS11_100",                .english = flat(kComboS11_100)},
  {.name = "ComboS15_100",                .english = flat(kComboS15_100)},
  {.name = "ComboS24_100",                .english = flat(kComboS24_100)},
  {.name = "ComboS29_300",                .english = flat(kComboS29_300)},
  {.name = "ComboS91_111",                .english = flat(kComboS91_111)},
  {.name = "ComboS91_112",                .english = flat(kComboS91_112)},
  {.name = "S506Corporation",             .english = flat(kS506Corporation)},
  {.name = "S524SpecialTypes",            .english = flat(kS524SpecialTypes)},
  {.name = "S546Address",                 .english = flat(kS546Address)},
  {.name = "ComboS546_500",               .english = flat(kComboS546_500)},
  {.name = "ComboS546_460",               .english = flat(kComboS546_460)},
  {.name = "S546OfficerType",             .english = flat(kS546OfficerType), .french = FrenchVariant::SameAsEnglish},
  {.name = "ComboS547Officerinfromation", .english = flat(kComboS547Officerinfromation)},
  {.name = "S548Address",                 .english = flat(kS548Address)},
  {.name = "S548Designations",            .english = flat(kS548Designations)},
};
// clang-format on

}  // namespace

std::span<const ComboList> scheduleChoiceLists() { return kLists; }

}  // namespace sabrenix::combos
