// The real estate worksheet of Schedule 6: heading, five property blocks and
// the summary of this copy beside the running totals.
#include "federal/S6W2T22025.h"

#include <string>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = S6W2T22025;

namespace {

constexpr std::string_view kAddresses = "S6Addresses";  // the address cells' data group
constexpr std::string_view kAmounts = "S6Part2";        // the amount cells' data group

// One property block: its names, its scripts, its label names, and where each
// element stands (with the tab index of each entry).
struct PropertyBlock {
  int block;
  std::string_view line1;
  std::string_view line2;
  std::string_view city;
  std::string_view province;
  std::string_view country;
  std::string_view postal;
  std::string_view date;
  std::string_view proceeds;
  std::string_view base;
  std::string_view expenses;
  std::string_view activeBox;
  std::string_view depBox;
  std::string_view result;
  morvane::ScriptFn resultScript;
  std::string_view description;
  morvane::ScriptFn descriptionScript;
  std::string_view cond;
  morvane::ScriptFn condScript;
  std::string_view text;
  morvane::ScriptFn textScript;
  std::string_view gain;
  morvane::ScriptFn gainScript;
  std::string_view loss;
  morvane::ScriptFn lossScript;
  std::string_view depLoss;
  morvane::ScriptFn depLossScript;
  std::string_view addressLabel;
  std::string_view l200;
  std::string_view dateLabel;
  std::string_view l210;
  std::string_view proceedsLabel;
  std::string_view l220;
  std::string_view cityLabel;
  std::string_view baseLabel;
  std::string_view l230;
  std::string_view provinceLabel;
  std::string_view expensesLabel;
  std::string_view l240;
  std::string_view countryLabel;
  std::string_view resultLabel;
  std::string_view l250;
  std::string_view postalLabel;
  std::string_view activeLabel;
  std::string_view depLabel;
  At boxAt;
  At addressLabelAt;
  At l200At;
  At line1At;
  int line1Tab;
  At dateLabelAt;
  At l210At;
  At dateAt;
  int dateTab;
  At descriptionAt;
  At line2At;
  int line2Tab;
  At proceedsLabelAt;
  At l220At;
  At proceedsAt;
  int proceedsTab;
  At cityLabelAt;
  At cityAt;
  int cityTab;
  At baseLabelAt;
  At l230At;
  At baseAt;
  int baseTab;
  At provinceLabelAt;
  At provinceAt;
  int provinceTab;
  At expensesLabelAt;
  At l240At;
  At expensesAt;
  int expensesTab;
  At countryLabelAt;
  At countryAt;
  int countryTab;
  At resultLabelAt;
  At l250At;
  At resultAt;
  int resultTab;
  At postalLabelAt;
  At condAt;
  At textAt;
  At postalAt;
  int postalTab;
  At activeLabelAt;
  At activeBoxAt;
  int activeBoxTab;
  At gainAt;
  At lossAt;
  At depLabelAt;
  At depBoxAt;
  int depBoxTab;
  At depLossAt;
};

// clang-format off
constexpr PropertyBlock kBlocks[] = {
  {
    .block = 1,
    .line1 = "S6A1Line1",
    .line2 = "S6A1Line2",
    .city = "S6A1City",
    .province = "S6A1Province",
    .country = "S6A1Country",
    .postal = "S6A1PCode",
    .date = "RealDate1a",
    .proceeds = "RealProceeds1a",
    .base = "RealBase1a",
    .expenses = "RealExpenses1a",
    .activeBox = "ActiveAssetRE1",
    .depBox = "DepreciableRE1",
    .result = "S6W2_9", .resultScript = &S::S6W2_S6W2_9_Script,
    .description = "S6RealEstate1", .descriptionScript = &S::S6W2_S6RealEstate1_Script,
    .cond = "S6Line200Cond1", .condScript = &S::S6W2_S6Line200Cond1_Script,
    .text = "S6Line2001", .textScript = &S::S6W2_S6Line2001_Script,
    .gain = "ActiveAssetREG1", .gainScript = &S::S6W2_ActiveAssetREG1_Script,
    .loss = "ActiveAssetREL1", .lossScript = &S::S6W2_ActiveAssetREL1_Script,
    .depLoss = "DepLossRERow1", .depLossScript = &S::S6W2_DepLossRERow1_Script,
    .addressLabel = "S6W2_174",
    .l200 = "S6W2_180",
    .dateLabel = "S6W2_175",
    .l210 = "S6W2_181",
    .proceedsLabel = "S6W2_176",
    .l220 = "S6W2_182",
    .cityLabel = "SCH6A_201",
    .baseLabel = "S6W2_177",
    .l230 = "S6W2_183",
    .provinceLabel = "SCH6A_202",
    .expensesLabel = "S6W2_178",
    .l240 = "S6W2_184",
    .countryLabel = "SCH6A_204",
    .resultLabel = "S6W2_179",
    .l250 = "S6W2_185",
    .postalLabel = "SCH6A_203",
    .activeLabel = "seeLabel1446",
    .depLabel = "seeLabel1459",
    .boxAt = {46, 156},
    .addressLabelAt = {48, 214},
    .l200At = {165, 215},
    .line1At = {229, 214}, .line1Tab = 17,
    .dateLabelAt = {536, 214},
    .l210At = {626, 215},
    .dateAt = {671, 214}, .dateTab = 20,
    .descriptionAt = {113, 240},
    .line2At = {229, 238}, .line2Tab = 23,
    .proceedsLabelAt = {536, 239},
    .l220At = {626, 239},
    .proceedsAt = {671, 238}, .proceedsTab = 26,
    .cityLabelAt = {48, 263},
    .cityAt = {229, 263}, .cityTab = 29,
    .baseLabelAt = {536, 265},
    .l230At = {626, 265},
    .baseAt = {671, 264}, .baseTab = 32,
    .provinceLabelAt = {48, 287},
    .provinceAt = {349, 287}, .provinceTab = 35,
    .expensesLabelAt = {536, 289},
    .l240At = {626, 289},
    .expensesAt = {671, 288}, .expensesTab = 38,
    .countryLabelAt = {48, 313},
    .countryAt = {349, 311}, .countryTab = 40,
    .resultLabelAt = {536, 314},
    .l250At = {626, 314},
    .resultAt = {671, 313}, .resultTab = 43,
    .postalLabelAt = {48, 338},
    .condAt = {171, 337},
    .textAt = {202, 337},
    .postalAt = {389, 337}, .postalTab = 48,
    .activeLabelAt = {536, 337},
    .activeBoxAt = {671, 336}, .activeBoxTab = 50,
    .gainAt = {687, 336},
    .lossAt = {719, 336},
    .depLabelAt = {48, 361},
    .depBoxAt = {229, 360}, .depBoxTab = 54,
    .depLossAt = {263, 361},
  },
  {
    .block = 2,
    .line1 = "S6A2Line1",
    .line2 = "S6A2Line2",
    .city = "S6A2City",
    .province = "S6A2Province",
    .country = "S6A2Country",
    .postal = "S6A2PCode",
    .date = "RealDate2a",
    .proceeds = "RealProceeds2a",
    .base = "RealBase2a",
    .expenses = "RealExpenses2a",
    .activeBox = "ActiveAssetRE2",
    .depBox = "DepreciableRE2",
    .result = "S6W2_16", .resultScript = &S::S6W2_S6W2_16_Script,
    .description = "S6RealEstate2", .descriptionScript = &S::S6W2_S6RealEstate2_Script,
    .cond = "S6Line200Cond2", .condScript = &S::S6W2_S6Line200Cond2_Script,
    .text = "S6Line2002", .textScript = &S::S6W2_S6Line2002_Script,
    .gain = "ActiveAssetREG2", .gainScript = &S::S6W2_ActiveAssetREG2_Script,
    .loss = "ActiveAssetREL2", .lossScript = &S::S6W2_ActiveAssetREL2_Script,
    .depLoss = "DepLossRERow2", .depLossScript = &S::S6W2_DepLossRERow2_Script,
    .addressLabel = "sanLabel3416",
    .l200 = "sanLabel3459",
    .dateLabel = "sanLabel3458",
    .l210 = "sanLabel3453",
    .proceedsLabel = "sanLabel3457",
    .l220 = "sanLabel3452",
    .cityLabel = "sanLabel3448",
    .baseLabel = "sanLabel3456",
    .l230 = "sanLabel3451",
    .provinceLabel = "SCH6A_207",
    .expensesLabel = "sanLabel3455",
    .l240 = "sanLabel3450",
    .countryLabel = "SCH6A_209",
    .resultLabel = "sanLabel3454",
    .l250 = "sanLabel3449",
    .postalLabel = "SCH6A_208",
    .activeLabel = "seeLabel1448",
    .depLabel = "seeLabel1460",
    .boxAt = {46, 426},
    .addressLabelAt = {49, 493},
    .l200At = {166, 494},
    .line1At = {230, 493}, .line1Tab = 59,
    .dateLabelAt = {537, 494},
    .l210At = {627, 495},
    .dateAt = {672, 494}, .dateTab = 62,
    .descriptionAt = {101, 544},
    .line2At = {230, 517}, .line2Tab = 63,
    .proceedsLabelAt = {537, 519},
    .l220At = {627, 519},
    .proceedsAt = {672, 519}, .proceedsTab = 66,
    .cityLabelAt = {49, 544},
    .cityAt = {311, 544}, .cityTab = 69,
    .baseLabelAt = {537, 545},
    .l230At = {627, 545},
    .baseAt = {672, 545}, .baseTab = 72,
    .provinceLabelAt = {49, 568},
    .provinceAt = {350, 568}, .provinceTab = 74,
    .expensesLabelAt = {537, 569},
    .l240At = {627, 569},
    .expensesAt = {672, 569}, .expensesTab = 77,
    .countryLabelAt = {49, 592},
    .countryAt = {350, 592}, .countryTab = 79,
    .resultLabelAt = {537, 592},
    .l250At = {627, 592},
    .resultAt = {672, 593}, .resultTab = 82,
    .postalLabelAt = {49, 616},
    .condAt = {176, 618},
    .textAt = {207, 618},
    .postalAt = {390, 615}, .postalTab = 86,
    .activeLabelAt = {537, 616},
    .activeBoxAt = {672, 615}, .activeBoxTab = 88,
    .gainAt = {688, 615},
    .lossAt = {720, 615},
    .depLabelAt = {48, 639},
    .depBoxAt = {229, 638}, .depBoxTab = 92,
    .depLossAt = {263, 639},
  },
  {
    .block = 3,
    .line1 = "S6A3Line1",
    .line2 = "S6A3Line2",
    .city = "S6A3City",
    .province = "S6A3Province",
    .country = "S6A3Country",
    .postal = "S6A3PCode",
    .date = "RealDate3a",
    .proceeds = "RealProceeds3a",
    .base = "RealBase3a",
    .expenses = "RealExpenses3a",
    .activeBox = "ActiveAssetRE3",
    .depBox = "DepreciableRE3",
    .result = "S6W2_23", .resultScript = &S::S6W2_S6W2_23_Script,
    .description = "S6RealEstate3", .descriptionScript = &S::S6W2_S6RealEstate3_Script,
    .cond = "S6Line200Cond3", .condScript = &S::S6W2_S6Line200Cond3_Script,
    .text = "S6Line2003", .textScript = &S::S6W2_S6Line2003_Script,
    .gain = "ActiveAssetREG3", .gainScript = &S::S6W2_ActiveAssetREG3_Script,
    .loss = "ActiveAssetREL3", .lossScript = &S::S6W2_ActiveAssetREL3_Script,
    .depLoss = "DepLossRERow3", .depLossScript = &S::S6W2_DepLossRERow3_Script,
    .addressLabel = "sanLabel3460",
    .l200 = "sanLabel3461",
    .dateLabel = "sanLabel3471",
    .l210 = "sanLabel3466",
    .proceedsLabel = "sanLabel3470",
    .l220 = "sanLabel3465",
    .cityLabel = "SCH6A_211",
    .baseLabel = "sanLabel3469",
    .l230 = "sanLabel3464",
    .provinceLabel = "SCH6A_212",
    .expensesLabel = "sanLabel3468",
    .l240 = "sanLabel3463",
    .countryLabel = "SCH6A_214",
    .resultLabel = "sanLabel3467",
    .l250 = "sanLabel3462",
    .postalLabel = "SCH6A_213",
    .activeLabel = "seeLabel1449",
    .depLabel = "seeLabel1461",
    .boxAt = {46, 710},
    .addressLabelAt = {49, 777},
    .l200At = {166, 778},
    .line1At = {230, 777}, .line1Tab = 97,
    .dateLabelAt = {537, 777},
    .l210At = {627, 778},
    .dateAt = {672, 777}, .dateTab = 100,
    .descriptionAt = {97, 815},
    .line2At = {230, 801}, .line2Tab = 101,
    .proceedsLabelAt = {537, 801},
    .l220At = {627, 802},
    .proceedsAt = {672, 801}, .proceedsTab = 104,
    .cityLabelAt = {49, 825},
    .cityAt = {311, 825}, .cityTab = 107,
    .baseLabelAt = {537, 825},
    .l230At = {627, 826},
    .baseAt = {672, 826}, .baseTab = 110,
    .provinceLabelAt = {49, 849},
    .provinceAt = {350, 849}, .provinceTab = 112,
    .expensesLabelAt = {537, 849},
    .l240At = {627, 850},
    .expensesAt = {672, 849}, .expensesTab = 115,
    .countryLabelAt = {49, 873},
    .countryAt = {350, 873}, .countryTab = 117,
    .resultLabelAt = {537, 873},
    .l250At = {627, 874},
    .resultAt = {672, 873}, .resultTab = 120,
    .postalLabelAt = {49, 898},
    .condAt = {176, 898},
    .textAt = {207, 898},
    .postalAt = {390, 897}, .postalTab = 124,
    .activeLabelAt = {537, 897},
    .activeBoxAt = {672, 896}, .activeBoxTab = 126,
    .gainAt = {688, 896},
    .lossAt = {720, 896},
    .depLabelAt = {51, 921},
    .depBoxAt = {232, 920}, .depBoxTab = 130,
    .depLossAt = {266, 921},
  },
  {
    .block = 4,
    .line1 = "S6A4Line1",
    .line2 = "S6A4Line2",
    .city = "S6A4City",
    .province = "S6A4Province",
    .country = "S6A4Country",
    .postal = "S6A4PCode",
    .date = "RealDate4a",
    .proceeds = "RealProceeds4a",
    .base = "RealBase4a",
    .expenses = "RealExpenses4a",
    .activeBox = "ActiveAssetRE4",
    .depBox = "DepreciableRE4",
    .result = "S6W2_30", .resultScript = &S::S6W2_S6W2_30_Script,
    .description = "S6RealEstate4", .descriptionScript = &S::S6W2_S6RealEstate4_Script,
    .cond = "S6Line200Cond4", .condScript = &S::S6W2_S6Line200Cond4_Script,
    .text = "S6Line2004", .textScript = &S::S6W2_S6Line2004_Script,
    .gain = "ActiveAssetREG4", .gainScript = &S::S6W2_ActiveAssetREG4_Script,
    .loss = "ActiveAssetREL4", .lossScript = &S::S6W2_ActiveAssetREL4_Script,
    .depLoss = "DepLossRERow4", .depLossScript = &S::S6W2_DepLossRERow4_Script,
    .addressLabel = "sanLabel3472",
    .l200 = "sanLabel3473",
    .dateLabel = "sanLabel3483",
    .l210 = "sanLabel3478",
    .proceedsLabel = "sanLabel3482",
    .l220 = "sanLabel3477",
    .cityLabel = "SCH6A_216",
    .baseLabel = "sanLabel3481",
    .l230 = "sanLabel3476",
    .provinceLabel = "SCH6A_217",
    .expensesLabel = "sanLabel3480",
    .l240 = "sanLabel3475",
    .countryLabel = "SCH6A_219",
    .resultLabel = "sanLabel3479",
    .l250 = "sanLabel3474",
    .postalLabel = "SCH6A_218",
    .activeLabel = "seeLabel1450",
    .depLabel = "seeLabel1462",
    .boxAt = {47, 1002},
    .addressLabelAt = {55, 1069},
    .l200At = {172, 1070},
    .line1At = {236, 1069}, .line1Tab = 135,
    .dateLabelAt = {543, 1069},
    .l210At = {627, 1070},
    .dateAt = {672, 1069}, .dateTab = 138,
    .descriptionAt = {107, 1094},
    .line2At = {236, 1093}, .line2Tab = 140,
    .proceedsLabelAt = {543, 1093},
    .l220At = {627, 1094},
    .proceedsAt = {672, 1093}, .proceedsTab = 143,
    .cityLabelAt = {55, 1118},
    .cityAt = {317, 1117}, .cityTab = 145,
    .baseLabelAt = {543, 1117},
    .l230At = {627, 1118},
    .baseAt = {672, 1117}, .baseTab = 148,
    .provinceLabelAt = {55, 1142},
    .provinceAt = {356, 1141}, .provinceTab = 150,
    .expensesLabelAt = {543, 1141},
    .l240At = {627, 1142},
    .expensesAt = {672, 1141}, .expensesTab = 153,
    .countryLabelAt = {55, 1172},
    .countryAt = {356, 1171}, .countryTab = 155,
    .resultLabelAt = {543, 1165},
    .l250At = {627, 1165},
    .resultAt = {672, 1165}, .resultTab = 158,
    .postalLabelAt = {55, 1195},
    .condAt = {182, 1195},
    .textAt = {213, 1195},
    .postalAt = {396, 1194}, .postalTab = 162,
    .activeLabelAt = {543, 1189},
    .activeBoxAt = {678, 1188}, .activeBoxTab = 164,
    .gainAt = {694, 1193},
    .lossAt = {726, 1193},
    .depLabelAt = {55, 1218},
    .depBoxAt = {236, 1217}, .depBoxTab = 168,
    .depLossAt = {270, 1218},
  },
  {
    .block = 5,
    .line1 = "S6A5Line1",
    .line2 = "S6A5Line2",
    .city = "S6A5City",
    .province = "S6A5Province",
    .country = "S6A5Country",
    .postal = "S6A5PCode",
    .date = "RealDate5a",
    .proceeds = "RealProceeds5a",
    .base = "RealBase5a",
    .expenses = "RealExpenses5a",
    .activeBox = "ActiveAssetRE5",
    .depBox = "DepreciableRE5",
    .result = "S6W2_37", .resultScript = &S::S6W2_S6W2_37_Script,
    .description = "S6RealEstate5", .descriptionScript = &S::S6W2_S6RealEstate5_Script,
    .cond = "S6Line200Cond5", .condScript = &S::S6W2_S6Line200Cond5_Script,
    .text = "S6Line2005", .textScript = &S::S6W2_S6Line2005_Script,
    .gain = "ActiveAssetREG5", .gainScript = &S::S6W2_ActiveAssetREG5_Script,
    .loss = "ActiveAssetREL5", .lossScript = &S::S6W2_ActiveAssetREL5_Script,
    .depLoss = "DepLossRERow5", .depLossScript = &S::S6W2_DepLossRERow5_Script,
    .addressLabel = "sanLabel3484",
    .l200 = "sanLabel3485",
    .dateLabel = "sanLabel3495",
    .l210 = "sanLabel3490",
    .proceedsLabel = "sanLabel3494",
    .l220 = "sanLabel3489",
    .cityLabel = "SCH6A_221",
    .baseLabel = "sanLabel3493",
    .l230 = "sanLabel3488",
    .provinceLabel = "SCH6A_222",
    .expensesLabel = "sanLabel3492",
    .l240 = "sanLabel3487",
    .countryLabel = "SCH6A_224",
    .resultLabel = "sanLabel3491",
    .l250 = "sanLabel3486",
    .postalLabel = "SCH6A_223",
    .activeLabel = "seeLabel1451",
    .depLabel = "seeLabel1463",
    .boxAt = {46, 1282},
    .addressLabelAt = {55, 1348},
    .l200At = {172, 1349},
    .line1At = {236, 1348}, .line1Tab = 173,
    .dateLabelAt = {543, 1348},
    .l210At = {627, 1349},
    .dateAt = {672, 1348}, .dateTab = 176,
    .descriptionAt = {107, 1373},
    .line2At = {236, 1372}, .line2Tab = 179,
    .proceedsLabelAt = {543, 1372},
    .l220At = {627, 1373},
    .proceedsAt = {672, 1372}, .proceedsTab = 182,
    .cityLabelAt = {55, 1396},
    .cityAt = {317, 1396}, .cityTab = 184,
    .baseLabelAt = {543, 1396},
    .l230At = {627, 1397},
    .baseAt = {672, 1396}, .baseTab = 187,
    .provinceLabelAt = {55, 1420},
    .provinceAt = {356, 1420}, .provinceTab = 189,
    .expensesLabelAt = {543, 1420},
    .l240At = {627, 1421},
    .expensesAt = {672, 1420}, .expensesTab = 192,
    .countryLabelAt = {55, 1444},
    .countryAt = {356, 1444}, .countryTab = 194,
    .resultLabelAt = {543, 1444},
    .l250At = {627, 1445},
    .resultAt = {672, 1444}, .resultTab = 197,
    .postalLabelAt = {55, 1468},
    .condAt = {182, 1469},
    .textAt = {213, 1469},
    .postalAt = {396, 1468}, .postalTab = 201,
    .activeLabelAt = {543, 1468},
    .activeBoxAt = {678, 1467}, .activeBoxTab = 203,
    .gainAt = {694, 1468},
    .lossAt = {726, 1468},
    .depLabelAt = {57, 1492},
    .depBoxAt = {238, 1491}, .depBoxTab = 207,
    .depLossAt = {272, 1492},
  },
};

// A row of the summary: this copy's total on the left, the running total on the right.
struct SummaryRow {
  int y;
  std::string_view leftLabel;
  std::string_view rightLabel;
  std::string_view text;
  std::string_view frText;
  std::string_view copyTotal;
  morvane::ScriptFn copyTotalScript;
  int copyTotalTab;
  std::string_view runningTotal;
  morvane::ScriptFn runningTotalScript;
  int runningTotalTab;
  int rightLabelX;
};

constexpr SummaryRow kSummaryRows[] = {
  { 1640, "seeLabel3236", "sanLabel3496", "Proceeds of disposition", "2 Produit",
    "RealProceedsTotal_sub", &S::S6W2_RealProceedsTotal_sub_Script, 217, "RealProceedsTotal", &S::S6W2_RealProceedsTotal_Script, 219, 469 },
  { 1664, "seeLabel3235", "sanLabel3499", "Adjusted cost base", "3 Base rajusté",
    "RealBaseTotal_sub", &S::S6W2_RealBaseTotal_sub_Script, 221, "RealBaseTotal", &S::S6W2_RealBaseTotal_Script, 223, 469 },
  { 1688, "seeLabel3234", "sanLabel3498", "Expenses", "4 Dépenses",
    "RealExpensesTotal_sub", &S::S6W2_RealExpensesTotal_sub_Script, 226, "RealExpensesTotal", &S::S6W2_RealExpensesTotal_Script, 228, 471 },
  { 1712, "seeLabel3233", "sanLabel3497", "Gain or Loss", "5 Gain ou perte",
    "RealGainorLossTotal_sub", &S::S6W2_RealGainorLossTotal_sub_Script, 230, "RealGainorLossTotal", &S::S6W2_RealGainorLossTotal_Script, 232, 471 },
};
// clang-format on

morvane::TableCell addressCell(int column) { return {.DataGroupName = std::string(kAddresses), .FieldIndex = column}; }
morvane::TableCell amountCell(int column) { return {.DataGroupName = std::string(kAmounts), .FieldIndex = column}; }

// Blocks 4 and 5 draw their amounts 81 wide, the others 85; block 5's date too.
int amountWidth(const PropertyBlock& b) { return b.block >= 4 ? 81 : 85; }

// The description of a property that Schedule 6 shows, a hidden field.
void addDescription(PageBuilder& g, const PropertyBlock& b) {
  g.hidden({.name = b.description, .at = b.descriptionAt, .size = {100, 16}, .script = b.descriptionScript, .format = Formats::TextFormatter1()});
}

void addBlock(PageBuilder& g, const PropertyBlock& b) {
  const bool first = b.block == 1;
  const bool fourth = b.block == 4;
  g.box({.at = b.boxAt, .size = {720, 250}, .caption = "Real Estate", .frCaption = ""});
  g.label({.name = b.addressLabel, .at = b.addressLabelAt, .size = {180, 16}, .text = first ? "Mailing Address" : "Municipal Address",
           .frText = "Adresse municipale"});
  g.label({.name = b.l200, .at = b.l200At, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = "200", .frText = "200",
           .hAlign = 1});
  g.field({.name = b.line1, .at = b.line1At, .size = {240, 16}, .tabIndex = b.line1Tab, .dataEntry = true, .zeroSuppress = false, .hAlign = 1,
           .vAlign = 2, .cell = addressCell(4), .format = Formats::TextFormatter1()});
  g.label({.name = b.dateLabel, .at = b.dateLabelAt, .size = {85, 16}, .text = "Date", .frText = "1 Année"});
  g.label({.name = b.l210, .at = b.l210At, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = "210", .frText = "210",
           .hAlign = 2});
  g.field({.name = b.date, .at = b.dateAt, .size = {b.block == 5 ? 81 : 85, 16}, .tabIndex = b.dateTab, .dataEntry = true, .hAlign = 2,
           .cell = amountCell(2), .format = Formats::DateFormatter2()});
  if (b.block == 5) {
    g.hidden({.name = "REDepreciable", .at = {790, 1352}, .size = {16, 16}, .script = &S::S6W2_REDepreciable_Script,
              .format = Formats::DefaultFormatter2()});
  }
  // The hidden description comes after the date in most blocks, after the city
  // label in block 2 and after the proceeds in block 3.
  if (b.block != 2 && b.block != 3) addDescription(g, b);
  g.field({.name = b.line2, .at = b.line2At, .size = {240, 16}, .tabIndex = b.line2Tab, .dataEntry = true, .zeroSuppress = false, .hAlign = 1,
           .vAlign = 2, .cell = addressCell(6), .format = Formats::TextFormatter1()});
  g.label({.name = b.proceedsLabel, .at = b.proceedsLabelAt, .size = {85, 16}, .text = "Proceeds", .frText = "2 Produit"});
  g.label({.name = b.l220, .at = b.l220At, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = "220", .frText = "220",
           .hAlign = 2});
  g.field({.name = b.proceeds, .at = b.proceedsAt, .size = {amountWidth(b), 16}, .tabIndex = b.proceedsTab, .dataEntry = true, .mesh = true,
           .cell = amountCell(3), .format = Formats::CurrencyFormatter1()});
  if (b.block == 3) addDescription(g, b);
  g.label({.name = b.cityLabel, .at = b.cityLabelAt, .size = {b.block <= 2 ? 74 : 28, fourth ? 15 : 16},
           .frSize = Size{b.block <= 2 ? 74 : (fourth ? 30 : 28), fourth ? 15 : 16}, .text = "City", .frText = "Ville"});
  if (b.block == 2) addDescription(g, b);
  g.field({.name = b.city, .at = b.cityAt, .size = {first ? 240 : 159, 16}, .tabIndex = b.cityTab, .dataEntry = true, .zeroSuppress = false,
           .hAlign = 1, .vAlign = 2, .cell = addressCell(8), .format = Formats::TextFormatter1()});
  g.label({.name = b.baseLabel, .at = b.baseLabelAt, .size = {85, 16}, .text = "Adj Cost", .frText = "3 Base rajusté"});
  g.label({.name = b.l230, .at = b.l230At, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = "230", .frText = "230",
           .hAlign = 2});
  g.field({.name = b.base, .at = b.baseAt, .size = {amountWidth(b), 16}, .tabIndex = b.baseTab, .dataEntry = true, .mesh = true,
           .cell = amountCell(4), .format = Formats::CurrencyFormatter9()});
  g.label({.name = b.provinceLabel, .at = b.provinceLabelAt, .size = {first ? 74 : 55, fourth ? 15 : 16}, .text = "Province", .frText = "Province"});
  g.combo({.name = b.province, .collection = "ProvincesAndStatesWC", .at = b.provinceAt, .size = {120, 16}, .tabIndex = b.provinceTab,
           .valueIndex = 0, .displayIndex = 0, .cell = addressCell(10), .format = Formats::DefaultFormatter1()});
  g.label({.name = b.expensesLabel, .at = b.expensesLabelAt, .size = {85, 16}, .text = "Expenses", .frText = "4 Dépenses"});
  g.label({.name = b.l240, .at = b.l240At, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = "240", .frText = "240",
           .hAlign = 2});
  g.field({.name = b.expenses, .at = b.expensesAt, .size = {amountWidth(b), 16}, .tabIndex = b.expensesTab, .dataEntry = true, .mesh = true,
           .cell = amountCell(5), .format = Formats::CurrencyFormatter1()});
  g.label({.name = b.countryLabel, .at = b.countryLabelAt, .size = {first ? 74 : 50, fourth ? 15 : 16},
           .frSize = Size{first ? 74 : (fourth ? 34 : 50), fourth ? 15 : 16}, .text = "Country", .frText = "Pays"});
  g.combo({.name = b.country, .collection = "Countries", .at = b.countryAt, .size = {120, 16}, .tabIndex = b.countryTab, .valueIndex = 1,
           .displayIndex = 1, .format = Formats::DefaultFormatter1()});
  g.label({.name = b.resultLabel, .at = b.resultLabelAt, .size = {85, 16}, .text = "Gain or Loss", .frText = "5 Gain ou perte"});
  g.label({.name = b.l250, .at = b.l250At, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = "250", .frText = "250",
           .hAlign = 2});
  g.field({.name = b.result, .at = b.resultAt, .size = {amountWidth(b), 16}, .script = b.resultScript, .tabIndex = b.resultTab, .vAlign = 2,
           .mesh = true, .cell = amountCell(6), .format = Formats::CurrencyFormatter14()});
  g.label({.name = b.postalLabel, .at = b.postalLabelAt, .size = {74, b.block == 5 ? 16 : 15}, .frSize = Size{b.block == 5 ? 74 : 72, b.block == 5 ? 16 : 15},
           .text = "Postal Code", .frText = "Code postal"});
  if (first) {
    g.hidden({.name = "SCH6A_16", .at = {127, 337}, .script = &S::S6W2_SCH6A_16_Script,
              .cell = morvane::TableCell{.DataGroupName = std::string(kAddresses), .FieldIndex = 12}, .format = Formats::TextFormatter1()});
  }
  g.hidden({.name = b.cond, .at = b.condAt, .size = {25, 16}, .script = b.condScript, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = b.text, .at = b.textAt, .size = {100, 16}, .script = b.textScript, .format = Formats::TextFormatter1()});
  g.field({.name = b.postal, .at = b.postalAt, .size = {80, 16}, .tabIndex = b.postalTab, .dataEntry = true, .zeroSuppress = false, .hAlign = 1,
           .vAlign = 2, .cell = addressCell(11), .format = Formats::CanadianPostalCodeFormatter1()});
  g.label({.name = b.activeLabel, .at = b.activeLabelAt, .size = {85, 15}, .frSize = Size{51, 80}, .text = "Active asset*", .frText = "Actif actif*"});
  g.check({.name = b.activeBox, .at = b.activeBoxAt, .font = Fonts::Font1(), .tabIndex = b.activeBoxTab, .dataEntry = true});
  g.hidden({.name = b.gain, .at = b.gainAt, .script = b.gainScript, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = b.loss, .at = b.lossAt, .script = b.lossScript, .format = Formats::DefaultFormatter2()});
  g.label({.name = b.depLabel, .at = b.depLabelAt, .size = {150, 15}, .text = "Depreciable Property", .frText = "Bien amortissable"});
  g.check({.name = b.depBox, .at = b.depBoxAt, .font = Fonts::Font1(), .tabIndex = b.depBoxTab, .dataEntry = true});
  g.hidden({.name = b.depLoss, .at = b.depLossAt, .size = {16, 16}, .script = b.depLossScript, .format = Formats::DefaultFormatter2()});
}

void addHeading(PageBuilder& g) {
  g.function({.name = "FuncREDep", .at = {469, 14}, .size = {34, 16}, .script = &S::S6W2_FuncREDep_Script, .registered = false,
              .format = Formats::NumericFormatter2()});
  g.function({.name = "FuncREDepStr", .at = {512, 14}, .size = {34, 16}, .script = &S::S6W2_FuncREDepStr_Script, .registered = false,
              .format = Formats::TextFormatter1()});
  g.scriptLabel({.name = "S6W2_163", .at = {47, 25}, .size = {61, 15}, .frSize = Size{112, 15}, .text = "Name: {0}", .frText = "Raison sociale : {0}",
                 .script = &S::S6W2_S6W2_163_Script});
  g.scriptLabel({.name = "S6W2_164", .at = {390, 25}, .size = {46, 15}, .frSize = Size{49, 15}, .text = "BN: {0}", .frText = "NE : {0}", .hAlign = 2,
                 .script = &S::S6W2_S6W2_164_Script});
  g.scriptLabel({.name = "S6W2_165", .at = {691, 25}, .size = {78, 15}, .frSize = Size{67, 15}, .text = "Year end: {0}", .frText = "Année : {0}",
                 .hAlign = 3, .script = &S::S6W2_S6W2_165_Script});
  g.label({.name = "S6W2_169", .at = {669, 49}, .size = {35, 15}, .text = "Page", .frText = "Page"});
  g.field({.name = "CGPage", .at = {707, 49}, .size = {20, 16}, .script = &S::S6W2_CGPage_Script, .tabIndex = 7, .zeroSuppress = false, .vAlign = 2,
           .format = Formats::NumericFormatter2()});
  g.label({.name = "S6W2_168", .at = {729, 49}, .size = {17, 15}, .frSize = Size{20, 15}, .text = "of", .frText = "de"});
  g.field({.name = "S6W2_2", .at = {749, 49}, .size = {20, 16}, .script = &S::S6W2_S6W2_2_Script, .tabIndex = 9, .zeroSuppress = false, .vAlign = 2,
           .format = Formats::NumericFormatter2()});
  g.label({.name = "S6W2_167", .at = {47, 122}, .size = {350, 16}, .font = Fonts::Font4(), .text = "Current-year dispositions - Real Estate",
           .frText = "Dispositions de biens immeubles pour l'année courante"});
  g.hidden({.name = "ActiveAssetREGTotal", .at = {691, 134}, .script = &S::S6W2_ActiveAssetREGTotal_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "ActiveAssetRELTotal", .at = {723, 134}, .script = &S::S6W2_ActiveAssetRELTotal_Script, .format = Formats::DefaultFormatter2()});
}

void addSummary(PageBuilder& g) {
  g.label({.name = "seeLabel1447", .at = {51, 1540}, .size = {703, 32}, .font = Fonts::Font8(),
           .text = "* Active asset means property that is used principally in an active business carried on primarily in Canada by the particular "
                   "corporation or by a Canadian-controlled private corporation that is related to the particular corporation",
           .frText = "* Un actif actif s'entend d'un bien utilisé principalement dans une entreprise exploitée activement principalement au Canada "
                     "par la société donnée ou par une société privée sous contrôle canadien qui lui est liée"});
  g.hidden({.name = "TotalPropertyGains", .at = {701, 1556}, .size = {100, 16}, .script = &S::S6W2_TotalPropertyGains_Script,
            .format = Formats::DefaultFormatter1()});
  g.box({.at = {47, 1580}, .size = {720, 243}, .caption = "Real Estate_Summary", .frCaption = ""});
  g.hidden({.name = "TotalPropertyLosses", .at = {701, 1578}, .size = {100, 16}, .script = &S::S6W2_TotalPropertyLosses_Script,
            .format = Formats::DefaultFormatter1()});
  g.label({.name = "seeLabel3237", .at = {82, 1613}, .size = {200, 15}, .font = Fonts::Font2(), .text = "Total capital gains",
           .frText = "Total des gains en capital"});
  g.label({.name = "seeLabel3232", .at = {495, 1613}, .size = {200, 15}, .font = Fonts::Font2(), .text = "Cumulative capital gains",
           .frText = "Gains en capital cumulatifs"});
  g.function({.name = "S6RealPageInclude", .at = {19, 1638}, .size = {16, 16}, .script = &S::S6W2_S6RealPageInclude_Script,
              .format = Formats::DefaultFormatter1()});
  for (const SummaryRow& row : kSummaryRows) {
    g.label({.name = row.leftLabel, .at = {84, row.y}, .size = {157, 16}, .text = row.text, .frText = row.frText, .hAlign = 3});
    g.field({.name = row.copyTotal, .at = {281, row.y}, .size = {81, 16}, .script = row.copyTotalScript, .tabIndex = row.copyTotalTab, .vAlign = 2,
             .mesh = true, .cell = amountCell(6), .format = Formats::CurrencyFormatter14()});
    g.label({.name = row.rightLabel, .at = {row.rightLabelX, row.y}, .size = {157, 16}, .text = row.text, .frText = row.frText, .hAlign = 3});
    g.field({.name = row.runningTotal, .at = {672, row.y}, .size = {81, 16}, .script = row.runningTotalScript, .tabIndex = row.runningTotalTab,
             .vAlign = 2, .mesh = true, .cell = amountCell(6), .format = Formats::CurrencyFormatter14()});
  }
  g.label({.name = "seeLabel1146", .at = {86, 1760}, .size = {71, 15}, .text = "Gains", .frText = "Gains"});
  g.field({.name = "S6W2GainsOnly", .at = {246, 1760}, .size = {50, 16}, .script = &S::S6W2_S6W2GainsOnly_Script, .tabIndex = 234,
           .zeroSuppress = false, .vAlign = 2, .format = Formats::CurrencyFormatter11()});
  g.label({.name = "seeLabel1141", .at = {86, 1783}, .size = {71, 15}, .text = "Losses", .frText = "Pertes"});
  g.field({.name = "S6W2LossOnly", .at = {245, 1783}, .size = {50, 16}, .script = &S::S6W2_S6W2LossOnly_Script, .tabIndex = 236,
           .zeroSuppress = false, .vAlign = 2, .format = Formats::CurrencyFormatter11()});
  g.hidden({.name = "PrintS6W2", .at = {761, 1870}, .size = {43, 16}, .script = &S::S6W2_PrintS6W2_Script, .format = Formats::DefaultFormatter1()});
  // Conditions of entries the diagnostics report.
  g.hidden({.name = "DateAfterYearEnd", .at = {1, 1840}, .script = &S::S6W2_DateAfterYearEnd_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "NegativeProceeds", .at = {1, 1857}, .script = &S::S6W2_NegativeProceeds_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "MissingCostBase", .at = {1, 1874}, .script = &S::S6W2_MissingCostBase_Script, .format = Formats::DefaultFormatter1()});
  g.field({.name = "S6W2_154", .at = {318, 1883}, .size = {185, 16}, .font = Fonts::Font7(), .script = &S::S6W2_S6W2_154_Script, .tabIndex = 238,
           .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
}

void underline(PageBuilder& g, At at, int width) { g.line({.from = {at.x, at.y + 15}, .to = {at.x + width, at.y + 15}}); }

void addUnderlines(PageBuilder& g) {
  underline(g, {707, 49}, 20);
  underline(g, {749, 49}, 20);
  for (const PropertyBlock& b : kBlocks) {
    underline(g, b.dateAt, b.block == 5 ? 81 : 85);
    underline(g, b.proceedsAt, amountWidth(b));
    underline(g, b.baseAt, amountWidth(b));
    underline(g, b.expensesAt, amountWidth(b));
    underline(g, b.resultAt, amountWidth(b));
  }
  for (const SummaryRow& row : kSummaryRows) {
    underline(g, {281, row.y}, 81);
    underline(g, {672, row.y}, 81);
  }
  underline(g, {246, 1760}, 50);
  underline(g, {245, 1783}, 50);
}

}  // namespace

morvane::Page* S6W2T22025::S6W2_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1898, .PrnDepth = 1700, .PrintSelector = "PrintS6W2",
                      .Name = "S6W2", .Title = "Real Estate", .FTitle = "Biens immeubles", .Tooltip = "Real Estate", .FTooltip = "Biens immeubles"});
  addHeading(g);
  for (const PropertyBlock& b : kBlocks) addBlock(g, b);
  addSummary(g);
  addUnderlines(g);
  return g.page();
}

}  // namespace sabrenix
