// Reference dependents rows of the income statement's workcharts (revenue,
// cost of sales, operating expenses, farming, other comprehensive income): each
// table's size and source fields, and the rows the reference gives in full.
#include "given_tables.h"

namespace dependents_testing {

// clang-format off
std::vector<GivenTable> gifiIncomeWorkchartTables() {
  return {
    {"G8299", 95, 230, 901, false,
     "G8299_8000 Prior_G8299_8000 G8299_8020 Prior_G8299_8020 G8299_8030 Prior_G8299_8030 G8299_8040 "
     "Prior_G8299_8040 G8299_8041 Prior_G8299_8041 G8299_8042 Prior_G8299_8042 G8299_8043 "
     "Prior_G8299_8043 G8299_8044 Prior_G8299_8044 G8299_8045 Prior_G8299_8045 G8299_8046 "
     "Prior_G8299_8046 G8299_8047 Prior_G8299_8047 G8299_8048 Prior_G8299_8048 G8299_8049 "
     "Prior_G8299_8049 G8299_8050 Prior_G8299_8050 G8299_8051 Prior_G8299_8051 G8299_8052 "
     "Prior_G8299_8052 G8299_8053 Prior_G8299_8053 G8299_Resource Prior_G8299_Resource G8299_8089 "
     "Prior_G8299_8089 G8299_8090 Prior_G8299_8090 G8299_8090_A Prior_G8299_8090_A G8299_8091 "
     "Prior_G8299_8091 G8299_8091_A Prior_G8299_8091_A G8299_8092 Prior_G8299_8092 G8299_8093 "
     "Prior_G8299_8093 G8299_8094 Prior_G8299_8094 G8299_8094_A Prior_G8299_8094_A G8299_8095 "
     "Prior_G8299_8095 G8299_8096_A Prior_G8299_8096_A G8299_8096 Prior_G8299_8096 G8299_8097 "
     "Prior_G8299_8097 G125_Investment Prior_G125_Investment G8299_8100 Prior_G8299_8100 G8299_8101 "
     "Prior_G8299_8101 G8299_8102 Prior_G8299_8102 G8299_8103 Prior_G8299_8103 G8299_InterestIncome "
     "Prior_G8299_InterestIncome G8299_8120 Prior_G8299_8120 G8299_8121 Prior_G8299_8121 G8299_Commission "
     "Prior_G8299_Commission G8299_8140 Prior_G8299_8140 G8299_8141 Prior_G8299_8141 G8299_8142 "
     "Prior_G8299_8142 G8299_Rental Prior_G8299_Rental G8299_8150 Prior_G8299_8150 G8299_8090total "
     "G8299_8091total G8299_8094total G8299_8096total G125ValidIndexCond",
     {
      {"G8299_8000",
        "G125 G125_8299 G125_8089; CondensedPage3 ashFlexDoNotPrintLine169 ashCalc297 ashCalc298 "
        "ashScrLabel289 ashScrLabel290 ashCalc299 ashScrLabel293; G125CompCondensed_1 GCondensed_8000; G8299 "
        "G8299_8089"},
      {"G8299_Commission", "G8299 seeFunctionField15 PrintG8299; G8299_1 G8299_8299"},
     }},
    {"G8299_1", 100, 250, 1444, false,
     "G8299_8160 Prior_G8299_8160 G8299_8161 Prior_G8299_8161 G8299_8162 Prior_G8299_8162 G8299_8163 "
     "Prior_G8299_8163 G8299_8164 Prior_G8299_8164 G8299_8165 Prior_G8299_8165 G8299_8166 "
     "Prior_G8299_8166 G8299_Fishing Prior_G8299_Fishing G8299_8210 Prior_G8299_8210 G8299_8211 "
     "Prior_G8299_8211 G8299_8211_A Prior_G8299_8211_A G8299_8212 Prior_G8299_8212 G8299_Realizedgain "
     "Prior_G8299_Realizedgain G8299_8220 Prior_G8299_8220 G8299_8221 Prior_G8299_8221 G8299_8222 "
     "Prior_G8299_8222 G8299_8223 Prior_G8299_8223 G8299_8224 Prior_G8299_8224 G8299_NPO Prior_G8299_NPO "
     "G8299_8230 Prior_G8299_8230 G8299_8231 Prior_G8299_8231 G8299_8232 Prior_G8299_8232 G8299_8233 "
     "Prior_G8299_8233 G8299_8234 Prior_G8299_8234 G8299_8235 Prior_G8299_8235 G8299_8236 "
     "Prior_G8299_8236 G8299_8237_A Prior_G8299_8237_A G8299_8237 Prior_G8299_8237 G8299_8238 "
     "Prior_G8299_8238 G8299_8239 Prior_G8299_8239 G8299_8240 Prior_G8299_8240 G8299_8241 "
     "Prior_G8299_8241 G8299_8242_CEWS Prior_G8299_8242_CEWS G8299_8242_CRHP Prior_G8299_8242_CRHP "
     "G8299_8242_CERS Prior_G8299_8242_CERS G8299_8242_CEBA Prior_G8299_8242_CEBA G8299_8242_Prov "
     "Prior_G8299_8242_Prov G8299_8242 Prior_G8299_8242 G8299_8243 Prior_G8299_8243 G8299_8244 "
     "Prior_G8299_8244 G8299_8245 Prior_G8299_8245 G8299_8246 Prior_G8299_8246 G8299_8247 "
     "Prior_G8299_8247 G8299_8248 Prior_G8299_8248 G8299_8249 Prior_G8299_8249 G8299_8250 "
     "Prior_G8299_8250 G8299_Otherrevenue Prior_G8299_Otherrevenue G8299_8299 Prior_G8299_8299 "
     "G8299_8211total G8299_8237total G8299_8242_Total Prior_G8299_8242_Total",
     {
      {"G8299_8210",
        "S1 S1Line111 S1Line401; CondensedPage3 ashFlexDoNotPrintLine192 ashCalc342 ashCalc343 "
        "ashScrLabel335 ashScrLabel336 ashCalc344 ashScrLabel337; Diags EmptyS6; G125CompCondensed_1 "
        "GCondensed_8210; G8299_1 G8299_Realizedgain"},
      {"G8299_Realizedgain",
        "G8299_1 PrintG8299_1 G8299_8299; ID S6PGI; S1 S1Line111 S1Line401; Comp5_1 T2_Line401 T2_Line111"},
      {"G8299_8235",
        "S1_2 S1Line254 S1Line253 S1Line252 S1Line251 S1Line249 S1Line248 S1Line204; S1_3 S1Line349 "
        "S1Line348 NIPreResource; S510_2 S510Line326 S510Line226; CondensedPage3 ashCalc369 ashScrLabel363 "
        "ashFlexDoNotPrintLine204 ashCalc364 ashScrLabel357 ashCalc365 ashScrLabel358 ashCalc366 ashCalc367 "
        "ashScrLabel359 ashScrLabel360 ashCalc368 ashScrLabel361 ashFlexDoNotPrintLine202 ashCalc359 "
        "ashScrLabel352 ashCalc360 ashScrLabel353 ashCalc361 ashCalc362 ashScrLabel354 ashScrLabel355 "
        "ashCalc363 ashScrLabel356 ashFlexDoNotPrintLine200 ashCalc354 ashScrLabel347 ashCalc355 "
        "ashScrLabel348 ashCalc356 ashCalc357 ashScrLabel349 ashScrLabel350 ashCalc358 ashScrLabel351 "
        "ashFlexDoNotPrintLine198 ashFlexDoNotPrintLine196 ashCalc349 ashScrLabel342 ashCalc350 "
        "ashScrLabel343 ashCalc351 ashCalc352 ashScrLabel344 ashScrLabel345 ashCalc353 ashScrLabel346; "
        "G125CompCondensed_1 GCondensed_8235; G8299_1 G8299_Otherrevenue"},
      {"G8299_8299",
        "G125CondPage ashCalc852; AT1_1 AT1_1_40; CondensedPage3 ashFlexDoNotPrintLine353 "
        "ashFlexDoNotPrintLine351 ashCalc731; FS_Income FS_Income_GrossProfit FS_IncomeOtherRevenue; G125 "
        "G125_8299; G125CompCondensed_1 GCondensed_8299; S1 GrossRevenue"},
     }},
    {"G8518", 102, 249, 1241, false,
     "G8518_8300 Prior_G8518_8300 G8518_8301 Prior_G8518_8301 G8518_8302 Prior_G8518_8302 G8518_8303 "
     "Prior_G8518_8303 G8518_OpeningInventory Prior_G8518_OpeningInventory G8518_8320 Prior_G8518_8320 "
     "G8518_8340 Prior_G8518_8340 G8518_8350 Prior_G8518_8350 G8518_8360 Prior_G8518_8360 G8518_8370 "
     "Prior_G8518_8370 G8518_8400 Prior_G8518_8400 G8518_8401 Prior_G8518_8401 G8518_8402 "
     "Prior_G8518_8402 G8518_8403 Prior_G8518_8403 G8518_8404 Prior_G8518_8404 G8518_8405 "
     "Prior_G8518_8405 G8518_8406 Prior_G8518_8406 G8518_8407 Prior_G8518_8407 G8518_8408 "
     "Prior_G8518_8408 G8518_8409 Prior_G8518_8409 G8518_8410 Prior_G8518_8410 G8518_8411 "
     "Prior_G8518_8411 G8518_8412 Prior_G8518_8412 G8299_ResorceProduction Prior_G8299_ResorceProduction "
     "G8518_8435 Prior_G8518_8435 G8518_8436 Prior_G8518_8436 G8518_8437 Prior_G8518_8437 G8518_8438 "
     "Prior_G8518_8438 G8518_8439 Prior_G8518_8439 G8518_8440 Prior_G8518_8440 G8518_8441 "
     "Prior_G8518_8441 G8518_Crown Prior_G8518_Crown G8518_8450 Prior_G8518_8450 G8518_8451 "
     "Prior_G8518_8451 G8518_8452 Prior_G8518_8452 G8518_8453 Prior_G8518_8453 G8518_8454 "
     "Prior_G8518_8454 G8518_8455 Prior_G8518_8455 G8518_8456 Prior_G8518_8456 G8518_8457 "
     "Prior_G8518_8457 G8518_8458 Prior_G8518_8458 G8518_8459 Prior_G8518_8459 G8518_8460 "
     "Prior_G8518_8460 G8518_8461 Prior_G8518_8461 G8518_DirectCost Prior_G8518_DirectCost G8518_8500 "
     "Prior_G8518_8500 G8518_8501 Prior_G8518_8501 G8518_8502 Prior_G8518_8502 G8518_8503 "
     "Prior_G8518_8503 G8518_ClosingInventory Prior_G8518_ClosingInventory G8518_8518 Prior_G8518_8518",
     {
      {"G8518_8459",
        "CondensedPage3 ashFlexDoNotPrintLine221 ashCalc392 ashScrLabel385 ashCalc393 ashScrLabel386 "
        "ashCalc401 ashScrLabel394 ashCalc402 ashScrLabel395 ashFlexDoNotPrintLine223 ashCalc403 ashCalc404 "
        "ashScrLabel396 ashScrLabel397 ashCalc405 ashScrLabel398 ashCalc406 ashScrLabel399 ashCalc407 "
        "ashScrLabel400 ashCalc408 ashCalc409 ashScrLabel401 ashScrLabel402 ashCalc410 ashScrLabel403 "
        "ashFlexDoNotPrintLine225; G125CompCondensed_1 GCondensed_8459; G8518 G8518_DirectCost; S1 "
        "S1Line104; Comp5_1 T2_Line104"},
      {"Prior_G8518_8300",
        "G125 Prior_G125_8518; G125CompCondensed_1 Prior_GCondensed_8300; G8518 Prior_G8518_OpeningInventory"},
      {"G8518_8518",
        "G125CondPage ashCalc843; CondensedPage3 ashFlexDoNotPrintLine384 ashFlexDoNotPrintLine228 "
        "ashCalc391; G125 G125_8518; G125CompCondensed_1 GCondensed_8518; G8518 seeFunctionField16 "
        "PrintG8518"},
      {"G8518_Crown", "G8518 PrintG8518 G8518_8518"},
     }},
    {"G9367", 87, 230, 712, false,
     "G9367_8520 Prior_G9367_8520 G9367_8521 Prior_G9367_8521 G9367_8522_A Prior_G9367_8522_A G9367_8522 "
     "Prior_G9367_8522 G9367_8523 Prior_G9367_8523 G9367_8524 Prior_G9367_8524 G9367_Advertising "
     "Prior_G9367_Advertising G9367_8570 Prior_G9367_8570 G9367_8571 Prior_G9367_8571 G9367_8590 "
     "Prior_G9367_8590 G9367_8610 Prior_G9367_8610 G9367_8611 Prior_G9367_8611 G9367_Loanlosses "
     "Prior_G9367_Loanlosses G9367_8620 Prior_G9367_8620 G9367_8621 Prior_G9367_8621 G9367_8622 "
     "Prior_G9367_8622 G9367_8623 Prior_G9367_8623 G9367_EmployeeBenefits Prior_G9367_EmployeeBenefits "
     "G9367_8650 Prior_G9367_8650 G9367_8670 Prior_G9367_8670 G9367_8690 Prior_G9367_8690 G9367_8691 "
     "Prior_G9367_8691 G9367_Insurance Prior_G9367_Insurance G9367_8710 Prior_G9367_8710 G9367_8711 "
     "Prior_G9367_8711 G9367_8712 Prior_G9367_8712 G9367_8713 Prior_G9367_8713 G9367_8714 "
     "Prior_G9367_8714 G9367_8715 Prior_G9367_8715 G9367_8716 Prior_G9367_8716 G9367_8717 "
     "Prior_G9367_8717 G9367_Interest Prior_G9367_Interest G9367_8740 Prior_G9367_8740 G9367_8741 "
     "Prior_G9367_8741 G9367_8742 Prior_G9367_8742 G9367_InterestPaid Prior_G9367_InterestPaid G9367_8760 "
     "Prior_G9367_8760 G9367_8761 Prior_G9367_8761 G9367_8762 Prior_G9367_8762 G9367_8763 "
     "Prior_G9367_8763 G9367_8764 Prior_G9367_8764 G9367_Businesstaxes Prior_G9367_Businesstaxes "
     "G9367_8790 Prior_G9367_8790 G9367_8522total",
     {
      {"G9367_8522total",
        "CondensedPage3 ashCalc422 ashCalc423 ashScrLabel414 ashScrLabel415 ashCalc424 ashScrLabel416 "
        "ashFlexDoNotPrintLine232 ashFlexDoNotPrintLine230 ashCalc415 ashScrLabel384 ashCalc416 "
        "ashScrLabel408 ashCalc417 ashCalc418 ashScrLabel409 ashScrLabel410 ashCalc419 ashScrLabel411; Diags "
        "Diags_10; G9367 S2PGI; ID S562Error S2Error CondensedPage3"},
      {"G9367_8670",
        "S1 S1Line104; CondensedPage3 ashCalc425 ashScrLabel417 ashFlexDoNotPrintLine236 "
        "ashFlexDoNotPrintLine238 ashCalc428 ashScrLabel420 ashCalc429 ashScrLabel421 ashCalc430 ashCalc431 "
        "ashScrLabel422 ashScrLabel423 ashCalc432 ashScrLabel424; FS_Income FS_Income_Amotization; "
        "G125CompCondensed_1 GCondensed_8670; G9367 seeFunctionField17 PrintG9367; G9367_2 G9367_9367; "
        "Comp5_1 T2_Line104 S1"},
      {"Prior_G9367_8520",
        "G125 Prior_G125_9367; G125CompCondensed_1 Prior_GCondensed_8520; G9367 Prior_G9367_Advertising G125"},
     }},
    {"G9367_1", 92, 225, 1235, false,
     "G9367_8810 Prior_G9367_8810 G9367_8811 Prior_G9367_8811 G9367_8812 Prior_G9367_8812 G9367_8813 "
     "Prior_G9367_8813 G9367_Office Prior_G9367_Office G9367_8860 Prior_G9367_8860 G9367_8861 "
     "Prior_G9367_8861 G9367_8862 Prior_G9367_8862 G9367_8863 Prior_G9367_8863 G9367_8864 "
     "Prior_G9367_8864 G9367_8865 Prior_G9367_8865 G9367_8866 Prior_G9367_8866 G9367_8867 "
     "Prior_G9367_8867 G9367_8868 Prior_G9367_8868 G9367_8869 Prior_G9367_8869 G9367_8870 "
     "Prior_G9367_8870 G9367_8871 Prior_G9367_8871 G9367_8872 Prior_G9367_8872 G9367_8873 "
     "Prior_G9367_8873 G9367_8874 Prior_G9367_8874 G9367_8875 Prior_G9367_8875 G9367_8876 "
     "Prior_G9367_8876 G9367_8877 Prior_G9367_8877 G9367_Professional Prior_G9367_Professional G9367_8910 "
     "Prior_G9367_8910 G9367_8911 Prior_G9367_8911 G9367_8912 Prior_G9367_8912 G9367_8913 "
     "Prior_G9367_8913 G9367_8914 Prior_G9367_8914 G9367_8915 Prior_G9367_8915 G9367_8916 "
     "Prior_G9367_8916 G9367_8917 Prior_G9367_8917 G9367_8918 Prior_G9367_8918 G9367_Rental "
     "Prior_G9367_Rental G9367_8960 Prior_G9367_8960 G9367_8961 Prior_G9367_8961 G9367_8962 "
     "Prior_G9367_8962 G9367_8963 Prior_G9367_8963 G9367_8964 Prior_G9367_8964 G9367_Repair "
     "Prior_G9367_Repair G9367_9010 Prior_G9367_9010 G9367_9011 Prior_G9367_9011 G9367_9012 "
     "Prior_G9367_9012 G9367_9013 Prior_G9367_9013 G9367_9014 Prior_G9367_9014 G9367_OtherRepair "
     "Prior_G9367_OtherRepair",
     {
      {"G9367_Office", "FS_Income FS_Income_Office; G9367_1 seeFunctionField18 PrintG9367_1; G9367_2 G9367_9367"},
     }},
    {"G9367_2", 108, 265, 1377, false,
     "G9367_9060 Prior_G9367_9060 G9367_9061 Prior_G9367_9061 G9367_9062 Prior_G9367_9062 G9367_9063 "
     "Prior_G9367_9063 G9367_9064 Prior_G9367_9064 G9367_9065 Prior_G9367_9065 G9367_9066 "
     "Prior_G9367_9066 G9367_Salaries Prior_G9367_Salaries G9367_9110 Prior_G9367_9110 G9367_9130 "
     "Prior_G9367_9130 G9367_9131 Prior_G9367_9131 G9367_9132 Prior_G9367_9132 G9367_9133 "
     "Prior_G9367_9133 G9367_9134 Prior_G9367_9134 G9367_9135 Prior_G9367_9135 G9367_9136 "
     "Prior_G9367_9136 G9367_9137 Prior_G9367_9137 G9367_9138 Prior_G9367_9138 G9367_9139 "
     "Prior_G9367_9139 G9367_Supplies Prior_G9367_Supplies G9367_9150 Prior_G9367_9150 G9367_9151 "
     "Prior_G9367_9151 G9367_9152 Prior_G9367_9152 G9367_Computer Prior_G9367_Computer G9367_9180 "
     "Prior_G9367_9180 G9367_9200 Prior_G9367_9200 G9367_9201 Prior_G9367_9201 G9367_Travel "
     "Prior_G9367_Travel G9367_9220 Prior_G9367_9220 G9367_9221 Prior_G9367_9221 G9367_9222 "
     "Prior_G9367_9222 G9367_9223 Prior_G9367_9223 G9367_9224 Prior_G9367_9224 G9367_9225 "
     "Prior_G9367_9225 G9367_Utilities Prior_G9367_Utilities G9367_9270 Prior_G9367_9270 G9367_9271 "
     "Prior_G9367_9271 G9367_9272 Prior_G9367_9272 G9367_9273 Prior_G9367_9273 G9367_9274 "
     "Prior_G9367_9274 G9367_9275 Prior_G9367_9275 G9367_9276 Prior_G9367_9276 G9367_9277 "
     "Prior_G9367_9277 G9367_9278 Prior_G9367_9278 G9367_9279 Prior_G9367_9279 G9367_9280 "
     "Prior_G9367_9280 G9367_9281 Prior_G9367_9281 G9367_9282 Prior_G9367_9282 G9367_9283 "
     "Prior_G9367_9283 G9367_9284 Prior_G9367_9284 G9367_9285 Prior_G9367_9285 G9367_9286 "
     "Prior_G9367_9286 G9367_OtherExpenses Prior_G9367_OtherExpenses G9367_9367 Prior_G9367_9367",
     {
      {"G9367_9367",
        "G125CondPage ashCalc839; CondensedPage3 ashFlexDoNotPrintLine387 ashFlexDoNotPrintLine294 "
        "ashCalc539; FS_Income FS_Income_OperatingExpense; G125 G125_9367; G125CompCondensed_1 "
        "GCondensed_9367 G125CondPage"},
     }},
    {"G9659", 74, 179, 826, false,
     "G9659_9370 Prior_G9659_9370 G9659_9371 Prior_G9659_9371 G9659_9372 Prior_G9659_9372 G9659_9373 "
     "Prior_G9659_9373 G9659_9374 Prior_G9659_9374 G9659_9375 Prior_G9659_9375 G9659_9376 "
     "Prior_G9659_9376 G9659_9377 Prior_G9659_9377 G9659_9378 Prior_G9659_9378 G9659_9379 "
     "Prior_G9659_9379 G9659_Grains Prior_G9659_Grains G9659_9420 Prior_G9659_9420 G9659_9421 "
     "Prior_G9659_9421 G9659_9422 Prior_G9659_9422 G9659_9423 Prior_G9659_9423 G9659_9424 "
     "Prior_G9659_9424 G9659_9425 Prior_G9659_9425 G9659_9426 Prior_G9659_9426 G9659_OtherCrop "
     "Prior_G9659_OtherCrop G9659_9470 Prior_G9659_9470 G9659_9471 Prior_G9659_9471 G9659_9472 "
     "Prior_G9659_9472 G9659_9473 Prior_G9659_9473 G9659_9474 Prior_G9659_9474 G9659_9475 "
     "Prior_G9659_9475 G9659_9476 Prior_G9659_9476 G9659_9477 Prior_G9659_9477 G9659_9478 "
     "Prior_G9659_9478 G9659_9479 Prior_G9659_9479 G9659_9480 Prior_G9659_9480 G9659_Livestock "
     "Prior_G9659_Livestock G9659_9520 Prior_G9659_9520 G9659_9521 Prior_G9659_9521 G9659_9522 "
     "Prior_G9659_9522 G9659_9523 Prior_G9659_9523 G9659_9524 Prior_G9659_9524 G9659_OtherCommodities "
     "Prior_G9659_OtherCommodities",
     {
      {"G9659_9370", "G125 G125_9659; G125CompCondensed_1 GCondensed_9370; G9659 G9659_Grains"},
      {"G9659_Grains", "G9659 seeFunctionField20 Print9659; G9659_1 G9659_9659"},
     }},
    {"G9659_1", 68, 164, 1119, false,
     "G9659_9540 Prior_G9659_9540 G9659_9541 Prior_G9659_9541 G9659_9542 Prior_G9659_9542 G9659_9544 "
     "Prior_G9659_9544 G9659_9545 Prior_G9659_9545 G9659_9546 Prior_G9659_9546 G9659_ProgramPayment "
     "Prior_G9659_ProgramPayment G9659_9570 Prior_G9659_9570 G9659_9571 Prior_G9659_9571 G9659_9571Fuel "
     "G9659_9572 Prior_G9659_9572 G9659_9573 Prior_G9659_9573 G9659_Rebates Prior_G9659_Rebates "
     "G9659_9600 Prior_G9659_9600 G9659_9601 Prior_G9659_9601 G9659_9602 Prior_G9659_9602 G9659_9603 "
     "Prior_G9659_9603 G9659_9604 Prior_G9659_9604 G9659_9605 Prior_G9659_9605 G9659_9606 "
     "Prior_G9659_9606 G9659_9607 Prior_G9659_9607 G9659_9608 Prior_G9659_9608 G9659_9609 "
     "Prior_G9659_9609 G9659_9610 Prior_G9659_9610 G9659_9611 Prior_G9659_9611 G9659_9612 "
     "Prior_G9659_9612 G9659_9613 Prior_G9659_9613 G9659_9614 Prior_G9659_9614 G9659_9615 "
     "Prior_G9659_9615 G9659_9616 Prior_G9659_9616 G9659_9617 Prior_G9659_9617 G9659_OtherFarm "
     "Prior_G9659_OtherFarm G9659_9650 Prior_G9659_9650 G9659_9659 Prior_G9659_9659 G9571Total",
     {
      {"G9659_9571Fuel", "G125CompCondensed_1 GCondensed_9571Fuel; G9659_1 G9571Total G9659_Rebates"},
      {"Prior_G9659_9659",
        "G125CondPage ashCalc846; G125 Prior_G125_9659; G125CompCondensed_1 Prior_GCondensed_9659"},
      {"G9659_9659",
        "G125CondPage ashCalc851 ashFunctionField8; AT1_1 AT1_1_40; CondensedPage3 ashFlexDoNotPrintLine423 "
        "ashFlexDoNotPrintLine326 ashCalc605; G125 reportFarming G125_9659; G125CompCondensed_1 "
        "GCondensed_9659; S1 GrossRevenue"},
      {"G9659_9609",
        "G125CompCondensed_1 GCondensed_9609; G9659_1 G9659_OtherFarm; S1 S1Line111 S1Line401; Comp5_1 "
        "T2_Line401 T2_Line111"},
     }},
    {"G9898", 38, 91, 270, false,
     "G9898_G9660 Prior_G9898_G9660 G9898_G9661 Prior_G9898_G9661 G9898_G9662 Prior_G9898_G9662 "
     "G9898_G9663 Prior_G9898_G9663 G9898_G9664 Prior_G9898_G9664 G9898_Crop Prior_G9898_Crop G9898_G9710 "
     "Prior_G9898_G9710 G9898_G9711 Prior_G9898_G9711 G9898_G9712 Prior_G9898_G9712 G9898_G9713 "
     "Prior_G9898_G9713 G9898_G9714 Prior_G9898_G9714 G9898_Livestock Prior_G9898_Livestock G9898_G9760 "
     "Prior_G9898_G9760 G9898_G9761 Prior_G9898_G9761 G9898_G9762 Prior_G9898_G9762 G9898_G9763 "
     "Prior_G9898_G9763 G9898_G9764 Prior_G9898_G9764 G9898_G9765 Prior_G9898_G9765 G9898_Machinery "
     "Prior_G9898_Machinery",
     {
      {"Prior_G9898_G9660",
        "G125 Prior_G125_9898; G125CompCondensed_1 Prior_GCondensed_G9660; G9898 Prior_G9898_Crop"},
      {"G9898_G9660", "G125 G125_9898; G125CompCondensed_1 GCondensed_G9660; G9898 G9898_Crop"},
      {"G9898_Machinery", "G9898 seeFunctionField22 PrintG9898; G9898_1 G9898_G9898"},
     }},
    {"G9898_1", 102, 260, 5656, false,
     "G9898_G9790 Prior_G9898_G9790 G9898_G9791 Prior_G9898_G9791 G9898_G9792 Prior_G9898_G9792 "
     "G9898_G9793 Prior_G9898_G9793 G9898_G9794 Prior_G9898_G9794 G9898_G9795 Prior_G9898_G9795 "
     "G9898_G9796 Prior_G9898_G9796 G9898_G9797 Prior_G9898_G9797 G9898_G9798 Prior_G9898_G9798 "
     "G9898_G9799 Prior_G9898_G9799 G9898_G9800 Prior_G9898_G9800 G9898_G9801 Prior_G9898_G9801 "
     "G9898_G9802 Prior_G9898_G9802 G9898_G9803 Prior_G9898_G9803 G9898_G9804 Prior_G9898_G9804 "
     "G9898_G9805 Prior_G9898_G9805 G9898_G9806 Prior_G9898_G9806 G9898_G9807 Prior_G9898_G9807 "
     "G9898_G9808 Prior_G9898_G9808 G9898_G9809 Prior_G9898_G9809 G9898_G9810 Prior_G9898_G9810 "
     "G9898_G9811 Prior_G9898_G9811 G9898_G9812 Prior_G9898_G9812 G9898_G9813 Prior_G9898_G9813 "
     "G9898_G9814 Prior_G9898_G9814 G9898_G9815 Prior_G9898_G9815 G9898_G9816 Prior_G9898_G9816 "
     "G9898_G9817 Prior_G9898_G9817 G9898_G9818 Prior_G9898_G9818 G9898_G9819 Prior_G9898_G9819 "
     "G9898_G9820 Prior_G9898_G9820 G9898_G9821 Prior_G9898_G9821 G9898_G9822 Prior_G9898_G9822 "
     "G9898_G9823 Prior_G9898_G9823 G9898_G9824 Prior_G9898_G9824 G9898_G9825 Prior_G9898_G9825 "
     "G9898_G9826 Prior_G9898_G9826 G9898_G9827 Prior_G9898_G9827 G9898_G9828 Prior_G9898_G9828 "
     "G9898_G9829 Prior_G9898_G9829 G9898_G9830 Prior_G9898_G9830 G9898_G9831 Prior_G9898_G9831 "
     "G9898_G9832 Prior_G9898_G9832 G9898_G9833 Prior_G9898_G9833 G9898_G9834 Prior_G9898_G9834 "
     "G9898_G9835 Prior_G9898_G9835 G9898_G9836 Prior_G9898_G9836 G9898_GeneralFarm "
     "Prior_G9898_GeneralFarm G9898_G9850 Prior_G9898_G9850 G9898_G9870 Prior_G9898_G9870 G9898_G9898 "
     "Prior_G9898_G9898",
     {
      {"G9898_G9791",
        "G125CompCondensed_1 GCondensed_G9791; G9898_1 PrintG9898_1 G9898_GeneralFarm; S1 S1Line104; Comp5_1 "
        "T2_Line104"},
      {"G9898_G9870", "G125CompCondensed_1 GCondensed_G9870; G9898_1 seeFunctionField23 PrintG9898_1 G9898_G9898"},
      {"G9898_G9898",
        "G125CondPage ashCalc849 ashFunctionField8; CondensedPage3 ashFlexDoNotPrintLine425 "
        "ashFlexDoNotPrintLine376 ashCalc722; G125 reportFarming G125_9898; G125CompCondensed_1 "
        "GCondensed_G9898; G9898_1 S63PGI; S63_1 S63Line80"},
     }},
    {"G9998", 29, 59, 189, false,
     "G9998_G7000 Prior_G9998_G7000 G9998_G7002 Prior_G9998_G7002 G9998_G7004 Prior_G9998_G7004 "
     "G9998_G7006 Prior_G9998_G7006 G9998_G7008 Prior_G9998_G7008 G9998_G7010 Prior_G9998_G7010 "
     "G9998_G7020 Prior_G9998_G7020 G9998_G9998 Prior_G9998_G9998 G125_G125SequenceNo WebG140_G9975 "
     "Prior_WebG140_G9975 WebG140_G9976 Prior_WebG140_G9976 WebG140_G9980 Prior_WebG140_G9980 "
     "WebG140_G9985 Prior_WebG140_G9985 WebG140_G9990 Prior_WebG140_G9990 WebG140_G9995 "
     "Prior_WebG140_G9995",
     {
      {"WebG140_G9985", "G140 G140_G9985"},
      {"G125_G125SequenceNo", "G9998 G140_Prior_Field9998 G140_Field9998 Prior_G9998_G9998 G9998_G9998"},
      {"G9998_G7000",
        "G125 G125_9998; CondensedPage3 ashFlexDoNotPrintLine427 ashCalc729 ashScrLabel718 ashCalc723 "
        "ashScrLabel712 ashFlexDoNotPrintLine378 ashScrLabel713 ashCalc724 ashScrLabel714 ashCalc725 "
        "ashScrLabel715 ashFlexDoNotPrintLine380 ashCalc726 ashScrLabel716 ashCalc727 ashScrLabel717 "
        "ashCalc728; G125CompCondensed_1 GCondensed_G7000; G9998 G140_Field9998 G9998_G9998"},
      {"G9998_G9998",
        "G125CondPage ashCalc832; CondensedPage3 ashFlexDoNotPrintLine382 ashCalc730; G125 G125_9998; "
        "G125CompCondensed_1 GCondensed_G9998; G140 G140_G9998"},
     }},
  };
}
// clang-format on

}  // namespace dependents_testing
