// Reference dependents tables of the GIFI balance-sheet workcharts (current
// assets, tangible and intangible capital assets, long-term assets,
// liabilities, equity and retained earnings): each table's size, its source
// fields and every row.
#include "given_tables.h"

namespace dependents_testing {

// clang-format off
std::vector<GivenTable> gifiBalanceSheetTables() {
  return {
    {"G1599", 85, 250, 1908, true,
     "G1599_1000 Prior_G1599_1000 G1599_1001 Prior_G1599_1001 G1599_1002 Prior_G1599_1002 G1599_1003 "
     "Prior_G1599_1003 G1599_1004 Prior_G1599_1004 G1599_1005 Prior_G1599_1005 G1599_1006 Prior_G1599_1006 "
     "G1599_1007 Prior_G1599_1007 G1599_CashDeposits Prior_G1599_CashDeposits G1599_1060 Prior_G1599_1060 "
     "G1599_1061 Prior_G1599_1061 G1599_1062 Prior_G1599_1062 G1599_1063 Prior_G1599_1063 G1599_1064 "
     "Prior_G1599_1064 G1599_1065 Prior_G1599_1065 G1599_1066 Prior_G1599_1066 G1599_1067 Prior_G1599_1067 "
     "G1599_1068 Prior_G1599_1068 G1599_1069 Prior_G1599_1069 G1599_1070 Prior_G1599_1070 G1599_1071 "
     "Prior_G1599_1071 G1599_1072 Prior_G1599_1072 G1599_1073 Prior_G1599_1073 G1599_AccountsReceivable "
     "Prior_G1599_AccountsReceivable G1599_1120 Prior_G1599_1120 G1599_1121 Prior_G1599_1121 G1599_1122 "
     "Prior_G1599_1122 G1599_1123 Prior_G1599_1123 G1599_1124 Prior_G1599_1124 G1599_1125 Prior_G1599_1125 "
     "G1599_1126 Prior_G1599_1126 G1599_1127 Prior_G1599_1127 G1599_Inventories Prior_G1599_Inventories "
     "G1599_1180 Prior_G1599_1180 G1599_1181 Prior_G1599_1181 G1599_1182 Prior_G1599_1182 G1599_1183 "
     "Prior_G1599_1183 G1599_1184 Prior_G1599_1184 G1599_1185 Prior_G1599_1185 G1599_1186 Prior_G1599_1186 "
     "G1599_1187 Prior_G1599_1187 G1599_ShortInvestments Prior_G1599_ShortInvestments Print1599",
     {
      {"G1599_1000",
        "G100 G100_1599; CondensedPage1 NoUCalc15 NoUScrLabel8 NoUFlexDoNotPrintLine2 NoUCalc9 NoUCalc10 "
        "NoUScrLabel2 NoUScrLabel3 NoUCalc4 NoUCalc5 NoUCalc6 sanScrLabel443 NoUCalc7 sanScrLabel441 "
        "sanScrLabel439 NoUCalc8 sanScrLabel437 sanScrLabel435 sanFlexDoNotPrintLine162; CondensedPage2 "
        "ashFlexDoNotPrintLine335 ashCalc786 ashScrLabel773 ashFlexDoNotPrintLine418 ashCalc787 ashCalc788 "
        "ashScrLabel774 ashScrLabel775 ashCalc789 ashCalc790 ashCalc791 ashScrLabel776 ashCalc792 "
        "ashScrLabel777 ashScrLabel778 ashCalc793 ashScrLabel779 ashScrLabel780; G100CompCondensed_1 "
        "GCondensed_1000; G1599 G1599_CashDeposits"},
      {"Prior_G1599_1000", "G100 Prior_G100_1599; G100CompCondensed_1 Prior_GCondensed_1000; G1599 Prior_G1599_CashDeposits"},
      {"G1599_1001",
        "CondensedPage1 NoUCalc15 NoUScrLabel8 NoUFlexDoNotPrintLine2 NoUCalc9 NoUCalc10 NoUScrLabel2 "
        "NoUScrLabel3 NoUCalc4 NoUCalc5 NoUCalc6 sanScrLabel443 NoUCalc7 sanScrLabel441 sanScrLabel439 "
        "NoUCalc8 sanScrLabel437 sanScrLabel435 sanFlexDoNotPrintLine162; CondensedPage2 "
        "ashFlexDoNotPrintLine335 ashCalc786 ashScrLabel773 ashFlexDoNotPrintLine418 ashCalc787 ashCalc788 "
        "ashScrLabel774 ashScrLabel775 ashCalc789 ashCalc790 ashCalc791 ashScrLabel776 ashCalc792 "
        "ashScrLabel777 ashScrLabel778 ashCalc793 ashScrLabel779 ashScrLabel780; G100CompCondensed_1 "
        "GCondensed_1001; G1599 G1599_CashDeposits"},
      {"Prior_G1599_1001", "G100CompCondensed_1 Prior_GCondensed_1001; G1599 Prior_G1599_CashDeposits"},
      {"G1599_1002",
        "CondensedPage1 NoUCalc15 NoUScrLabel8 NoUFlexDoNotPrintLine2 NoUCalc9 NoUCalc10 NoUScrLabel2 "
        "NoUScrLabel3 NoUCalc4 NoUCalc5 NoUCalc6 sanScrLabel443 NoUCalc7 sanScrLabel441 sanScrLabel439 "
        "NoUCalc8 sanScrLabel437 sanScrLabel435 sanFlexDoNotPrintLine162; CondensedPage2 "
        "ashFlexDoNotPrintLine335 ashCalc786 ashScrLabel773 ashFlexDoNotPrintLine418 ashCalc787 ashCalc788 "
        "ashScrLabel774 ashScrLabel775 ashCalc789 ashCalc790 ashCalc791 ashScrLabel776 ashCalc792 "
        "ashScrLabel777 ashScrLabel778 ashCalc793 ashScrLabel779 ashScrLabel780; G100CompCondensed_1 "
        "GCondensed_1002; G1599 G1599_CashDeposits"},
      {"Prior_G1599_1002", "G100CompCondensed_1 Prior_GCondensed_1002; G1599 Prior_G1599_CashDeposits"},
      {"G1599_1003",
        "CondensedPage1 NoUCalc15 NoUScrLabel8 NoUFlexDoNotPrintLine2 NoUCalc9 NoUCalc10 NoUScrLabel2 "
        "NoUScrLabel3 NoUCalc4 NoUCalc5 NoUCalc6 sanScrLabel443 NoUCalc7 sanScrLabel441 sanScrLabel439 "
        "NoUCalc8 sanScrLabel437 sanScrLabel435 sanFlexDoNotPrintLine162; CondensedPage2 "
        "ashFlexDoNotPrintLine335 ashCalc786 ashScrLabel773 ashFlexDoNotPrintLine418 ashCalc787 ashCalc788 "
        "ashScrLabel774 ashScrLabel775 ashCalc789 ashCalc790 ashCalc791 ashScrLabel776 ashCalc792 "
        "ashScrLabel777 ashScrLabel778 ashCalc793 ashScrLabel779 ashScrLabel780; G100CompCondensed_1 "
        "GCondensed_1003; G1599 G1599_CashDeposits"},
      {"Prior_G1599_1003", "G100CompCondensed_1 Prior_GCondensed_1003; G1599 Prior_G1599_CashDeposits"},
      {"G1599_1004",
        "CondensedPage1 NoUCalc15 NoUScrLabel8 NoUFlexDoNotPrintLine2 NoUCalc9 NoUCalc10 NoUScrLabel2 "
        "NoUScrLabel3 NoUCalc4 NoUCalc5 NoUCalc6 sanScrLabel443 NoUCalc7 sanScrLabel441 sanScrLabel439 "
        "NoUCalc8 sanScrLabel437 sanScrLabel435 sanFlexDoNotPrintLine162; CondensedPage2 "
        "ashFlexDoNotPrintLine335 ashCalc786 ashScrLabel773 ashFlexDoNotPrintLine418 ashCalc787 ashCalc788 "
        "ashScrLabel774 ashScrLabel775 ashCalc789 ashCalc790 ashCalc791 ashScrLabel776 ashCalc792 "
        "ashScrLabel777 ashScrLabel778 ashCalc793 ashScrLabel779 ashScrLabel780; G100CompCondensed_1 "
        "GCondensed_1004; G1599 G1599_CashDeposits"},
      {"Prior_G1599_1004", "G100CompCondensed_1 Prior_GCondensed_1004; G1599 Prior_G1599_CashDeposits"},
      {"G1599_1005",
        "CondensedPage1 NoUCalc15 NoUScrLabel8 NoUFlexDoNotPrintLine2 NoUCalc9 NoUCalc10 NoUScrLabel2 "
        "NoUScrLabel3 NoUCalc4 NoUCalc5 NoUCalc6 sanScrLabel443 NoUCalc7 sanScrLabel441 sanScrLabel439 "
        "NoUCalc8 sanScrLabel437 sanScrLabel435 sanFlexDoNotPrintLine162; CondensedPage2 "
        "ashFlexDoNotPrintLine335 ashCalc786 ashScrLabel773 ashFlexDoNotPrintLine418 ashCalc787 ashCalc788 "
        "ashScrLabel774 ashScrLabel775 ashCalc789 ashCalc790 ashCalc791 ashScrLabel776 ashCalc792 "
        "ashScrLabel777 ashScrLabel778 ashCalc793 ashScrLabel779 ashScrLabel780; G100CompCondensed_1 "
        "GCondensed_1005; G1599 G1599_CashDeposits"},
      {"Prior_G1599_1005", "G100CompCondensed_1 Prior_GCondensed_1005; G1599 Prior_G1599_CashDeposits"},
      {"G1599_1006",
        "CondensedPage1 NoUCalc15 NoUScrLabel8 NoUFlexDoNotPrintLine2 NoUCalc9 NoUCalc10 NoUScrLabel2 "
        "NoUScrLabel3 NoUCalc4 NoUCalc5 NoUCalc6 sanScrLabel443 NoUCalc7 sanScrLabel441 sanScrLabel439 "
        "NoUCalc8 sanScrLabel437 sanScrLabel435 sanFlexDoNotPrintLine162; CondensedPage2 "
        "ashFlexDoNotPrintLine335 ashCalc786 ashScrLabel773 ashFlexDoNotPrintLine418 ashCalc787 ashCalc788 "
        "ashScrLabel774 ashScrLabel775 ashCalc789 ashCalc790 ashCalc791 ashScrLabel776 ashCalc792 "
        "ashScrLabel777 ashScrLabel778 ashCalc793 ashScrLabel779 ashScrLabel780; G100CompCondensed_1 "
        "GCondensed_1006; G1599 G1599_CashDeposits"},
      {"Prior_G1599_1006", "G100CompCondensed_1 Prior_GCondensed_1006; G1599 Prior_G1599_CashDeposits"},
      {"G1599_1007",
        "CondensedPage1 NoUCalc15 NoUScrLabel8 NoUFlexDoNotPrintLine2 NoUCalc9 NoUCalc10 NoUScrLabel2 "
        "NoUScrLabel3 NoUCalc4 NoUCalc5 NoUCalc6 sanScrLabel443 NoUCalc7 sanScrLabel441 sanScrLabel439 "
        "NoUCalc8 sanScrLabel437 sanScrLabel435 sanFlexDoNotPrintLine162; CondensedPage2 "
        "ashFlexDoNotPrintLine335 ashCalc786 ashScrLabel773 ashFlexDoNotPrintLine418 ashCalc787 ashCalc788 "
        "ashScrLabel774 ashScrLabel775 ashCalc789 ashCalc790 ashCalc791 ashScrLabel776 ashCalc792 "
        "ashScrLabel777 ashScrLabel778 ashCalc793 ashScrLabel779 ashScrLabel780; G100CompCondensed_1 "
        "GCondensed_1007; G1599 G1599_CashDeposits"},
      {"Prior_G1599_1007", "G100CompCondensed_1 Prior_GCondensed_1007; G1599 Prior_G1599_CashDeposits"},
      {"G1599_CashDeposits", "FS_Balancesheet FS_Balancesheet_CashDeposits; G1599 seeFunctionField6; G1599_1 G1599_1599"},
      {"Prior_G1599_CashDeposits", "G1599_1 Prior_G1599_1599"},
      {"G1599_1060",
        "CondensedPage1 ashCalc37 ashScrLabel37 NoUCalc22 NoUCalc23 NoUCalc24 NoUScrLabel15 NoUScrLabel16 "
        "NoUCalc25 NoUScrLabel17 NoUScrLabel18 NoUFlexDoNotPrintLine7 NoUCalc16 NoUCalc17 NoUCalc18 "
        "NoUScrLabel9 NoUCalc19 NoUScrLabel10 NoUScrLabel11 NoUCalc20 NoUScrLabel12 NoUScrLabel13 "
        "NoUFlexDoNotPrintLine6 NoUFlexDoNotPrintLine4 NoUCalc11 NoUCalc12 NoUCalc13 NoUScrLabel4 NoUCalc14 "
        "NoUScrLabel5 NoUScrLabel6 NoUScrLabel7; CondensedPage2 ashCalc508 ashScrLabel500 ashCalc773 "
        "ashCalc774 ashCalc775 ashScrLabel760 ashScrLabel761 ashCalc776 ashScrLabel762 ashScrLabel763 "
        "ashFlexDoNotPrintLine412 ashCalc777 ashCalc778 ashCalc779 ashScrLabel764 ashCalc780 ashScrLabel765 "
        "ashScrLabel766 ashCalc781 ashScrLabel767 ashScrLabel768 ashFlexDoNotPrintLine414 "
        "ashFlexDoNotPrintLine416 ashCalc782 ashCalc783 ashCalc784 ashScrLabel769 ashCalc785 ashScrLabel770 "
        "ashScrLabel771 ashScrLabel772; Diags2 Diags2_55; G100CompCondensed_1 GCondensed_1060; G1599 S100S_81 "
        "G1599_AccountsReceivable"},
      {"Prior_G1599_1060", "G100CompCondensed_1 Prior_GCondensed_1060; G1599 Prior_G1599_AccountsReceivable"},
      {"G1599_1061",
        "CondensedPage1 ashCalc37 ashScrLabel37 NoUCalc22 NoUCalc23 NoUCalc24 NoUScrLabel15 NoUScrLabel16 "
        "NoUCalc25 NoUScrLabel17 NoUScrLabel18 NoUFlexDoNotPrintLine7 NoUCalc16 NoUCalc17 NoUCalc18 "
        "NoUScrLabel9 NoUCalc19 NoUScrLabel10 NoUScrLabel11 NoUCalc20 NoUScrLabel12 NoUScrLabel13 "
        "NoUFlexDoNotPrintLine6 NoUFlexDoNotPrintLine4 NoUCalc11 NoUCalc12 NoUCalc13 NoUScrLabel4 NoUCalc14 "
        "NoUScrLabel5 NoUScrLabel6 NoUScrLabel7; CondensedPage2 ashCalc508 ashScrLabel500 ashCalc773 "
        "ashCalc774 ashCalc775 ashScrLabel760 ashScrLabel761 ashCalc776 ashScrLabel762 ashScrLabel763 "
        "ashFlexDoNotPrintLine412 ashCalc777 ashCalc778 ashCalc779 ashScrLabel764 ashCalc780 ashScrLabel765 "
        "ashScrLabel766 ashCalc781 ashScrLabel767 ashScrLabel768 ashFlexDoNotPrintLine414 "
        "ashFlexDoNotPrintLine416 ashCalc782 ashCalc783 ashCalc784 ashScrLabel769 ashCalc785 ashScrLabel770 "
        "ashScrLabel771 ashScrLabel772; Diags2 Diags2_55; G100CompCondensed_1 GCondensed_1061; G1599 S100S_81 "
        "G1599_AccountsReceivable"},
      {"Prior_G1599_1061", "G100CompCondensed_1 Prior_GCondensed_1061; G1599 Prior_G1599_AccountsReceivable"},
      {"G1599_1062",
        "CondensedPage1 ashCalc37 ashScrLabel37 NoUCalc22 NoUCalc23 NoUCalc24 NoUScrLabel15 NoUScrLabel16 "
        "NoUCalc25 NoUScrLabel17 NoUScrLabel18 NoUFlexDoNotPrintLine7 NoUCalc16 NoUCalc17 NoUCalc18 "
        "NoUScrLabel9 NoUCalc19 NoUScrLabel10 NoUScrLabel11 NoUCalc20 NoUScrLabel12 NoUScrLabel13 "
        "NoUFlexDoNotPrintLine6 NoUFlexDoNotPrintLine4 NoUCalc11 NoUCalc12 NoUCalc13 NoUScrLabel4 NoUCalc14 "
        "NoUScrLabel5 NoUScrLabel6 NoUScrLabel7; CondensedPage2 ashCalc508 ashScrLabel500 ashCalc773 "
        "ashCalc774 ashCalc775 ashScrLabel760 ashScrLabel761 ashCalc776 ashScrLabel762 ashScrLabel763 "
        "ashFlexDoNotPrintLine412 ashCalc777 ashCalc778 ashCalc779 ashScrLabel764 ashCalc780 ashScrLabel765 "
        "ashScrLabel766 ashCalc781 ashScrLabel767 ashScrLabel768 ashFlexDoNotPrintLine414 "
        "ashFlexDoNotPrintLine416 ashCalc782 ashCalc783 ashCalc784 ashScrLabel769 ashCalc785 ashScrLabel770 "
        "ashScrLabel771 ashScrLabel772; G100CompCondensed_1 GCondensed_1062; G1599 G1599_AccountsReceivable"},
      {"Prior_G1599_1062", "G100CompCondensed_1 Prior_GCondensed_1062; G1599 Prior_G1599_AccountsReceivable"},
      {"G1599_1063",
        "CondensedPage1 ashCalc37 ashScrLabel37 NoUCalc22 NoUCalc23 NoUCalc24 NoUScrLabel15 NoUScrLabel16 "
        "NoUCalc25 NoUScrLabel17 NoUScrLabel18 NoUFlexDoNotPrintLine7 NoUCalc16 NoUCalc17 NoUCalc18 "
        "NoUScrLabel9 NoUCalc19 NoUScrLabel10 NoUScrLabel11 NoUCalc20 NoUScrLabel12 NoUScrLabel13 "
        "NoUFlexDoNotPrintLine6 NoUFlexDoNotPrintLine4 NoUCalc11 NoUCalc12 NoUCalc13 NoUScrLabel4 NoUCalc14 "
        "NoUScrLabel5 NoUScrLabel6 NoUScrLabel7; CondensedPage2 ashCalc508 ashScrLabel500 ashCalc773 "
        "ashCalc774 ashCalc775 ashScrLabel760 ashScrLabel761 ashCalc776 ashScrLabel762 ashScrLabel763 "
        "ashFlexDoNotPrintLine412 ashCalc777 ashCalc778 ashCalc779 ashScrLabel764 ashCalc780 ashScrLabel765 "
        "ashScrLabel766 ashCalc781 ashScrLabel767 ashScrLabel768 ashFlexDoNotPrintLine414 "
        "ashFlexDoNotPrintLine416 ashCalc782 ashCalc783 ashCalc784 ashScrLabel769 ashCalc785 ashScrLabel770 "
        "ashScrLabel771 ashScrLabel772; G100CompCondensed_1 GCondensed_1063; G1599 G1599_AccountsReceivable"},
      {"Prior_G1599_1063", "G100CompCondensed_1 Prior_GCondensed_1063; G1599 Prior_G1599_AccountsReceivable"},
      {"G1599_1064",
        "CondensedPage1 ashCalc37 ashScrLabel37 NoUCalc22 NoUCalc23 NoUCalc24 NoUScrLabel15 NoUScrLabel16 "
        "NoUCalc25 NoUScrLabel17 NoUScrLabel18 NoUFlexDoNotPrintLine7 NoUCalc16 NoUCalc17 NoUCalc18 "
        "NoUScrLabel9 NoUCalc19 NoUScrLabel10 NoUScrLabel11 NoUCalc20 NoUScrLabel12 NoUScrLabel13 "
        "NoUFlexDoNotPrintLine6 NoUFlexDoNotPrintLine4 NoUCalc11 NoUCalc12 NoUCalc13 NoUScrLabel4 NoUCalc14 "
        "NoUScrLabel5 NoUScrLabel6 NoUScrLabel7; CondensedPage2 ashCalc508 ashScrLabel500 ashCalc773 "
        "ashCalc774 ashCalc775 ashScrLabel760 ashScrLabel761 ashCalc776 ashScrLabel762 ashScrLabel763 "
        "ashFlexDoNotPrintLine412 ashCalc777 ashCalc778 ashCalc779 ashScrLabel764 ashCalc780 ashScrLabel765 "
        "ashScrLabel766 ashCalc781 ashScrLabel767 ashScrLabel768 ashFlexDoNotPrintLine414 "
        "ashFlexDoNotPrintLine416 ashCalc782 ashCalc783 ashCalc784 ashScrLabel769 ashCalc785 ashScrLabel770 "
        "ashScrLabel771 ashScrLabel772; G100CompCondensed_1 GCondensed_1064; G1599 G1599_AccountsReceivable"},
      {"Prior_G1599_1064", "G100CompCondensed_1 Prior_GCondensed_1064; G1599 Prior_G1599_AccountsReceivable"},
      {"G1599_1065",
        "CondensedPage1 ashCalc37 ashScrLabel37 NoUCalc22 NoUCalc23 NoUCalc24 NoUScrLabel15 NoUScrLabel16 "
        "NoUCalc25 NoUScrLabel17 NoUScrLabel18 NoUFlexDoNotPrintLine7 NoUCalc16 NoUCalc17 NoUCalc18 "
        "NoUScrLabel9 NoUCalc19 NoUScrLabel10 NoUScrLabel11 NoUCalc20 NoUScrLabel12 NoUScrLabel13 "
        "NoUFlexDoNotPrintLine6 NoUFlexDoNotPrintLine4 NoUCalc11 NoUCalc12 NoUCalc13 NoUScrLabel4 NoUCalc14 "
        "NoUScrLabel5 NoUScrLabel6 NoUScrLabel7; CondensedPage2 ashCalc508 ashScrLabel500 ashCalc773 "
        "ashCalc774 ashCalc775 ashScrLabel760 ashScrLabel761 ashCalc776 ashScrLabel762 ashScrLabel763 "
        "ashFlexDoNotPrintLine412 ashCalc777 ashCalc778 ashCalc779 ashScrLabel764 ashCalc780 ashScrLabel765 "
        "ashScrLabel766 ashCalc781 ashScrLabel767 ashScrLabel768 ashFlexDoNotPrintLine414 "
        "ashFlexDoNotPrintLine416 ashCalc782 ashCalc783 ashCalc784 ashScrLabel769 ashCalc785 ashScrLabel770 "
        "ashScrLabel771 ashScrLabel772; G100CompCondensed_1 GCondensed_1065; G1599 G1599_AccountsReceivable"},
      {"Prior_G1599_1065", "G100CompCondensed_1 Prior_GCondensed_1065; G1599 Prior_G1599_AccountsReceivable"},
      {"G1599_1066",
        "CondensedPage1 ashCalc37 ashScrLabel37 NoUCalc22 NoUCalc23 NoUCalc24 NoUScrLabel15 NoUScrLabel16 "
        "NoUCalc25 NoUScrLabel17 NoUScrLabel18 NoUFlexDoNotPrintLine7 NoUCalc16 NoUCalc17 NoUCalc18 "
        "NoUScrLabel9 NoUCalc19 NoUScrLabel10 NoUScrLabel11 NoUCalc20 NoUScrLabel12 NoUScrLabel13 "
        "NoUFlexDoNotPrintLine6 NoUFlexDoNotPrintLine4 NoUCalc11 NoUCalc12 NoUCalc13 NoUScrLabel4 NoUCalc14 "
        "NoUScrLabel5 NoUScrLabel6 NoUScrLabel7; CondensedPage2 ashCalc508 ashScrLabel500 ashCalc773 "
        "ashCalc774 ashCalc775 ashScrLabel760 ashScrLabel761 ashCalc776 ashScrLabel762 ashScrLabel763 "
        "ashFlexDoNotPrintLine412 ashCalc777 ashCalc778 ashCalc779 ashScrLabel764 ashCalc780 ashScrLabel765 "
        "ashScrLabel766 ashCalc781 ashScrLabel767 ashScrLabel768 ashFlexDoNotPrintLine414 "
        "ashFlexDoNotPrintLine416 ashCalc782 ashCalc783 ashCalc784 ashScrLabel769 ashCalc785 ashScrLabel770 "
        "ashScrLabel771 ashScrLabel772; G100CompCondensed_1 GCondensed_1066; G1599 G1599_AccountsReceivable"},
      {"Prior_G1599_1066", "G100CompCondensed_1 Prior_GCondensed_1066; G1599 Prior_G1599_AccountsReceivable"},
      {"G1599_1067",
        "CondensedPage1 ashCalc37 ashScrLabel37 NoUCalc22 NoUCalc23 NoUCalc24 NoUScrLabel15 NoUScrLabel16 "
        "NoUCalc25 NoUScrLabel17 NoUScrLabel18 NoUFlexDoNotPrintLine7 NoUCalc16 NoUCalc17 NoUCalc18 "
        "NoUScrLabel9 NoUCalc19 NoUScrLabel10 NoUScrLabel11 NoUCalc20 NoUScrLabel12 NoUScrLabel13 "
        "NoUFlexDoNotPrintLine6 NoUFlexDoNotPrintLine4 NoUCalc11 NoUCalc12 NoUCalc13 NoUScrLabel4 NoUCalc14 "
        "NoUScrLabel5 NoUScrLabel6 NoUScrLabel7; CondensedPage2 ashCalc508 ashScrLabel500 ashCalc773 "
        "ashCalc774 ashCalc775 ashScrLabel760 ashScrLabel761 ashCalc776 ashScrLabel762 ashScrLabel763 "
        "ashFlexDoNotPrintLine412 ashCalc777 ashCalc778 ashCalc779 ashScrLabel764 ashCalc780 ashScrLabel765 "
        "ashScrLabel766 ashCalc781 ashScrLabel767 ashScrLabel768 ashFlexDoNotPrintLine414 "
        "ashFlexDoNotPrintLine416 ashCalc782 ashCalc783 ashCalc784 ashScrLabel769 ashCalc785 ashScrLabel770 "
        "ashScrLabel771 ashScrLabel772; G100CompCondensed_1 GCondensed_1067; G1599 G1599_AccountsReceivable"},
      {"Prior_G1599_1067", "G100CompCondensed_1 Prior_GCondensed_1067; G1599 Prior_G1599_AccountsReceivable"},
      {"G1599_1068",
        "CondensedPage1 ashCalc37 ashScrLabel37 NoUCalc22 NoUCalc23 NoUCalc24 NoUScrLabel15 NoUScrLabel16 "
        "NoUCalc25 NoUScrLabel17 NoUScrLabel18 NoUFlexDoNotPrintLine7 NoUCalc16 NoUCalc17 NoUCalc18 "
        "NoUScrLabel9 NoUCalc19 NoUScrLabel10 NoUScrLabel11 NoUCalc20 NoUScrLabel12 NoUScrLabel13 "
        "NoUFlexDoNotPrintLine6 NoUFlexDoNotPrintLine4 NoUCalc11 NoUCalc12 NoUCalc13 NoUScrLabel4 NoUCalc14 "
        "NoUScrLabel5 NoUScrLabel6 NoUScrLabel7; CondensedPage2 ashCalc508 ashScrLabel500 ashCalc773 "
        "ashCalc774 ashCalc775 ashScrLabel760 ashScrLabel761 ashCalc776 ashScrLabel762 ashScrLabel763 "
        "ashFlexDoNotPrintLine412 ashCalc777 ashCalc778 ashCalc779 ashScrLabel764 ashCalc780 ashScrLabel765 "
        "ashScrLabel766 ashCalc781 ashScrLabel767 ashScrLabel768 ashFlexDoNotPrintLine414 "
        "ashFlexDoNotPrintLine416 ashCalc782 ashCalc783 ashCalc784 ashScrLabel769 ashCalc785 ashScrLabel770 "
        "ashScrLabel771 ashScrLabel772; G100CompCondensed_1 GCondensed_1068; G1599 G1599_AccountsReceivable"},
      {"Prior_G1599_1068", "G100CompCondensed_1 Prior_GCondensed_1068; G1599 Prior_G1599_AccountsReceivable"},
      {"G1599_1069",
        "CondensedPage1 ashCalc37 ashScrLabel37 NoUCalc22 NoUCalc23 NoUCalc24 NoUScrLabel15 NoUScrLabel16 "
        "NoUCalc25 NoUScrLabel17 NoUScrLabel18 NoUFlexDoNotPrintLine7 NoUCalc16 NoUCalc17 NoUCalc18 "
        "NoUScrLabel9 NoUCalc19 NoUScrLabel10 NoUScrLabel11 NoUCalc20 NoUScrLabel12 NoUScrLabel13 "
        "NoUFlexDoNotPrintLine6 NoUFlexDoNotPrintLine4 NoUCalc11 NoUCalc12 NoUCalc13 NoUScrLabel4 NoUCalc14 "
        "NoUScrLabel5 NoUScrLabel6 NoUScrLabel7; CondensedPage2 ashCalc508 ashScrLabel500 ashCalc773 "
        "ashCalc774 ashCalc775 ashScrLabel760 ashScrLabel761 ashCalc776 ashScrLabel762 ashScrLabel763 "
        "ashFlexDoNotPrintLine412 ashCalc777 ashCalc778 ashCalc779 ashScrLabel764 ashCalc780 ashScrLabel765 "
        "ashScrLabel766 ashCalc781 ashScrLabel767 ashScrLabel768 ashFlexDoNotPrintLine414 "
        "ashFlexDoNotPrintLine416 ashCalc782 ashCalc783 ashCalc784 ashScrLabel769 ashCalc785 ashScrLabel770 "
        "ashScrLabel771 ashScrLabel772; G100CompCondensed_1 GCondensed_1069; G1599 G1599_AccountsReceivable"},
      {"Prior_G1599_1069", "G100CompCondensed_1 Prior_GCondensed_1069; G1599 Prior_G1599_AccountsReceivable"},
      {"G1599_1070",
        "CondensedPage1 ashCalc37 ashScrLabel37 NoUCalc22 NoUCalc23 NoUCalc24 NoUScrLabel15 NoUScrLabel16 "
        "NoUCalc25 NoUScrLabel17 NoUScrLabel18 NoUFlexDoNotPrintLine7 NoUCalc16 NoUCalc17 NoUCalc18 "
        "NoUScrLabel9 NoUCalc19 NoUScrLabel10 NoUScrLabel11 NoUCalc20 NoUScrLabel12 NoUScrLabel13 "
        "NoUFlexDoNotPrintLine6 NoUFlexDoNotPrintLine4 NoUCalc11 NoUCalc12 NoUCalc13 NoUScrLabel4 NoUCalc14 "
        "NoUScrLabel5 NoUScrLabel6 NoUScrLabel7; CondensedPage2 ashCalc508 ashScrLabel500 ashCalc773 "
        "ashCalc774 ashCalc775 ashScrLabel760 ashScrLabel761 ashCalc776 ashScrLabel762 ashScrLabel763 "
        "ashFlexDoNotPrintLine412 ashCalc777 ashCalc778 ashCalc779 ashScrLabel764 ashCalc780 ashScrLabel765 "
        "ashScrLabel766 ashCalc781 ashScrLabel767 ashScrLabel768 ashFlexDoNotPrintLine414 "
        "ashFlexDoNotPrintLine416 ashCalc782 ashCalc783 ashCalc784 ashScrLabel769 ashCalc785 ashScrLabel770 "
        "ashScrLabel771 ashScrLabel772; G100CompCondensed_1 GCondensed_1070; G1599 G1599_AccountsReceivable"},
      {"Prior_G1599_1070", "G100CompCondensed_1 Prior_GCondensed_1070; G1599 Prior_G1599_AccountsReceivable"},
      {"G1599_1071",
        "CondensedPage1 ashCalc37 ashScrLabel37 NoUCalc22 NoUCalc23 NoUCalc24 NoUScrLabel15 NoUScrLabel16 "
        "NoUCalc25 NoUScrLabel17 NoUScrLabel18 NoUFlexDoNotPrintLine7 NoUCalc16 NoUCalc17 NoUCalc18 "
        "NoUScrLabel9 NoUCalc19 NoUScrLabel10 NoUScrLabel11 NoUCalc20 NoUScrLabel12 NoUScrLabel13 "
        "NoUFlexDoNotPrintLine6 NoUFlexDoNotPrintLine4 NoUCalc11 NoUCalc12 NoUCalc13 NoUScrLabel4 NoUCalc14 "
        "NoUScrLabel5 NoUScrLabel6 NoUScrLabel7; CondensedPage2 ashCalc508 ashScrLabel500 ashCalc773 "
        "ashCalc774 ashCalc775 ashScrLabel760 ashScrLabel761 ashCalc776 ashScrLabel762 ashScrLabel763 "
        "ashFlexDoNotPrintLine412 ashCalc777 ashCalc778 ashCalc779 ashScrLabel764 ashCalc780 ashScrLabel765 "
        "ashScrLabel766 ashCalc781 ashScrLabel767 ashScrLabel768 ashFlexDoNotPrintLine414 "
        "ashFlexDoNotPrintLine416 ashCalc782 ashCalc783 ashCalc784 ashScrLabel769 ashCalc785 ashScrLabel770 "
        "ashScrLabel771 ashScrLabel772; G100CompCondensed_1 GCondensed_1071; G1599 G1599_AccountsReceivable"},
      {"Prior_G1599_1071", "G100CompCondensed_1 Prior_GCondensed_1071; G1599 Prior_G1599_AccountsReceivable"},
      {"G1599_1072",
        "CondensedPage1 ashCalc37 ashScrLabel37 NoUCalc22 NoUCalc23 NoUCalc24 NoUScrLabel15 NoUScrLabel16 "
        "NoUCalc25 NoUScrLabel17 NoUScrLabel18 NoUFlexDoNotPrintLine7 NoUCalc16 NoUCalc17 NoUCalc18 "
        "NoUScrLabel9 NoUCalc19 NoUScrLabel10 NoUScrLabel11 NoUCalc20 NoUScrLabel12 NoUScrLabel13 "
        "NoUFlexDoNotPrintLine6 NoUFlexDoNotPrintLine4 NoUCalc11 NoUCalc12 NoUCalc13 NoUScrLabel4 NoUCalc14 "
        "NoUScrLabel5 NoUScrLabel6 NoUScrLabel7; CondensedPage2 ashCalc508 ashScrLabel500 ashCalc773 "
        "ashCalc774 ashCalc775 ashScrLabel760 ashScrLabel761 ashCalc776 ashScrLabel762 ashScrLabel763 "
        "ashFlexDoNotPrintLine412 ashCalc777 ashCalc778 ashCalc779 ashScrLabel764 ashCalc780 ashScrLabel765 "
        "ashScrLabel766 ashCalc781 ashScrLabel767 ashScrLabel768 ashFlexDoNotPrintLine414 "
        "ashFlexDoNotPrintLine416 ashCalc782 ashCalc783 ashCalc784 ashScrLabel769 ashCalc785 ashScrLabel770 "
        "ashScrLabel771 ashScrLabel772; G100CompCondensed_1 GCondensed_1072; G1599 G1599_AccountsReceivable"},
      {"Prior_G1599_1072", "G100CompCondensed_1 Prior_GCondensed_1072; G1599 Prior_G1599_AccountsReceivable"},
      {"G1599_1073",
        "CondensedPage1 ashCalc37 ashScrLabel37 NoUCalc22 NoUCalc23 NoUCalc24 NoUScrLabel15 NoUScrLabel16 "
        "NoUCalc25 NoUScrLabel17 NoUScrLabel18 NoUFlexDoNotPrintLine7 NoUCalc16 NoUCalc17 NoUCalc18 "
        "NoUScrLabel9 NoUCalc19 NoUScrLabel10 NoUScrLabel11 NoUCalc20 NoUScrLabel12 NoUScrLabel13 "
        "NoUFlexDoNotPrintLine6 NoUFlexDoNotPrintLine4 NoUCalc11 NoUCalc12 NoUCalc13 NoUScrLabel4 NoUCalc14 "
        "NoUScrLabel5 NoUScrLabel6 NoUScrLabel7; CondensedPage2 ashCalc508 ashScrLabel500 ashCalc773 "
        "ashCalc774 ashCalc775 ashScrLabel760 ashScrLabel761 ashCalc776 ashScrLabel762 ashScrLabel763 "
        "ashFlexDoNotPrintLine412 ashCalc777 ashCalc778 ashCalc779 ashScrLabel764 ashCalc780 ashScrLabel765 "
        "ashScrLabel766 ashCalc781 ashScrLabel767 ashScrLabel768 ashFlexDoNotPrintLine414 "
        "ashFlexDoNotPrintLine416 ashCalc782 ashCalc783 ashCalc784 ashScrLabel769 ashCalc785 ashScrLabel770 "
        "ashScrLabel771 ashScrLabel772; G100CompCondensed_1 GCondensed_1073; G1599 G1599_AccountsReceivable"},
      {"Prior_G1599_1073", "G100CompCondensed_1 Prior_GCondensed_1073; G1599 Prior_G1599_AccountsReceivable"},
      {"G1599_AccountsReceivable", "FS_Balancesheet FS_Balancesheet_AccountsReceivable; G1599 seeFunctionField6; G1599_1 G1599_1599"},
      {"Prior_G1599_AccountsReceivable", "G1599_1 Prior_G1599_1599"},
      {"G1599_1120",
        "CondensedPage1 NoUCalc27 NoUCalc28 NoUScrLabel20 NoUCalc29 NoUScrLabel21 NoUScrLabel22 "
        "NoUFlexDoNotPrintLine11 NoUFlexDoNotPrintLine13 NoUCalc30 NoUCalc31 NoUCalc32 NoUScrLabel23 "
        "NoUCalc33 NoUScrLabel24 NoUScrLabel25 NoUCalc34 NoUScrLabel26 NoUScrLabel27; CondensedPage2 "
        "ashCalc765 ashCalc766 ashScrLabel752 ashCalc767 ashScrLabel753 ashScrLabel754 "
        "ashFlexDoNotPrintLine408 ashFlexDoNotPrintLine410 ashCalc768 ashCalc769 ashCalc770 ashScrLabel755 "
        "ashCalc771 ashScrLabel756 ashScrLabel757 ashCalc772 ashScrLabel758 ashScrLabel759; "
        "G100CompCondensed_1 GCondensed_1120; G1599 G1599_Inventories"},
      {"Prior_G1599_1120", "G100CompCondensed_1 Prior_GCondensed_1120; G1599 Prior_G1599_Inventories"},
      {"G1599_1121",
        "CondensedPage1 NoUCalc27 NoUCalc28 NoUScrLabel20 NoUCalc29 NoUScrLabel21 NoUScrLabel22 "
        "NoUFlexDoNotPrintLine11 NoUFlexDoNotPrintLine13 NoUCalc30 NoUCalc31 NoUCalc32 NoUScrLabel23 "
        "NoUCalc33 NoUScrLabel24 NoUScrLabel25 NoUCalc34 NoUScrLabel26 NoUScrLabel27; CondensedPage2 "
        "ashCalc765 ashCalc766 ashScrLabel752 ashCalc767 ashScrLabel753 ashScrLabel754 "
        "ashFlexDoNotPrintLine408 ashFlexDoNotPrintLine410 ashCalc768 ashCalc769 ashCalc770 ashScrLabel755 "
        "ashCalc771 ashScrLabel756 ashScrLabel757 ashCalc772 ashScrLabel758 ashScrLabel759; "
        "G100CompCondensed_1 GCondensed_1121; G1599 G1599_Inventories"},
      {"Prior_G1599_1121", "G100CompCondensed_1 Prior_GCondensed_1121; G1599 Prior_G1599_Inventories"},
      {"G1599_1122",
        "CondensedPage1 NoUCalc27 NoUCalc28 NoUScrLabel20 NoUCalc29 NoUScrLabel21 NoUScrLabel22 "
        "NoUFlexDoNotPrintLine11 NoUFlexDoNotPrintLine13 NoUCalc30 NoUCalc31 NoUCalc32 NoUScrLabel23 "
        "NoUCalc33 NoUScrLabel24 NoUScrLabel25 NoUCalc34 NoUScrLabel26 NoUScrLabel27; CondensedPage2 "
        "ashCalc765 ashCalc766 ashScrLabel752 ashCalc767 ashScrLabel753 ashScrLabel754 "
        "ashFlexDoNotPrintLine408 ashFlexDoNotPrintLine410 ashCalc768 ashCalc769 ashCalc770 ashScrLabel755 "
        "ashCalc771 ashScrLabel756 ashScrLabel757 ashCalc772 ashScrLabel758 ashScrLabel759; "
        "G100CompCondensed_1 GCondensed_1122; G1599 G1599_Inventories"},
      {"Prior_G1599_1122", "G100CompCondensed_1 Prior_GCondensed_1122; G1599 Prior_G1599_Inventories"},
      {"G1599_1123",
        "CondensedPage1 NoUCalc27 NoUCalc28 NoUScrLabel20 NoUCalc29 NoUScrLabel21 NoUScrLabel22 "
        "NoUFlexDoNotPrintLine11 NoUFlexDoNotPrintLine13 NoUCalc30 NoUCalc31 NoUCalc32 NoUScrLabel23 "
        "NoUCalc33 NoUScrLabel24 NoUScrLabel25 NoUCalc34 NoUScrLabel26 NoUScrLabel27; CondensedPage2 "
        "ashCalc765 ashCalc766 ashScrLabel752 ashCalc767 ashScrLabel753 ashScrLabel754 "
        "ashFlexDoNotPrintLine408 ashFlexDoNotPrintLine410 ashCalc768 ashCalc769 ashCalc770 ashScrLabel755 "
        "ashCalc771 ashScrLabel756 ashScrLabel757 ashCalc772 ashScrLabel758 ashScrLabel759; "
        "G100CompCondensed_1 GCondensed_1123; G1599 G1599_Inventories"},
      {"Prior_G1599_1123", "G100CompCondensed_1 Prior_GCondensed_1123; G1599 Prior_G1599_Inventories"},
      {"G1599_1124",
        "CondensedPage1 NoUCalc27 NoUCalc28 NoUScrLabel20 NoUCalc29 NoUScrLabel21 NoUScrLabel22 "
        "NoUFlexDoNotPrintLine11 NoUFlexDoNotPrintLine13 NoUCalc30 NoUCalc31 NoUCalc32 NoUScrLabel23 "
        "NoUCalc33 NoUScrLabel24 NoUScrLabel25 NoUCalc34 NoUScrLabel26 NoUScrLabel27; CondensedPage2 "
        "ashCalc765 ashCalc766 ashScrLabel752 ashCalc767 ashScrLabel753 ashScrLabel754 "
        "ashFlexDoNotPrintLine408 ashFlexDoNotPrintLine410 ashCalc768 ashCalc769 ashCalc770 ashScrLabel755 "
        "ashCalc771 ashScrLabel756 ashScrLabel757 ashCalc772 ashScrLabel758 ashScrLabel759; "
        "G100CompCondensed_1 GCondensed_1124; G1599 G1599_Inventories"},
      {"Prior_G1599_1124", "G100CompCondensed_1 Prior_GCondensed_1124; G1599 Prior_G1599_Inventories"},
      {"G1599_1125",
        "CondensedPage1 NoUCalc27 NoUCalc28 NoUScrLabel20 NoUCalc29 NoUScrLabel21 NoUScrLabel22 "
        "NoUFlexDoNotPrintLine11 NoUFlexDoNotPrintLine13 NoUCalc30 NoUCalc31 NoUCalc32 NoUScrLabel23 "
        "NoUCalc33 NoUScrLabel24 NoUScrLabel25 NoUCalc34 NoUScrLabel26 NoUScrLabel27; CondensedPage2 "
        "ashCalc765 ashCalc766 ashScrLabel752 ashCalc767 ashScrLabel753 ashScrLabel754 "
        "ashFlexDoNotPrintLine408 ashFlexDoNotPrintLine410 ashCalc768 ashCalc769 ashCalc770 ashScrLabel755 "
        "ashCalc771 ashScrLabel756 ashScrLabel757 ashCalc772 ashScrLabel758 ashScrLabel759; "
        "G100CompCondensed_1 GCondensed_1125; G1599 G1599_Inventories"},
      {"Prior_G1599_1125", "G100CompCondensed_1 Prior_GCondensed_1125; G1599 Prior_G1599_Inventories"},
      {"G1599_1126",
        "CondensedPage1 NoUCalc27 NoUCalc28 NoUScrLabel20 NoUCalc29 NoUScrLabel21 NoUScrLabel22 "
        "NoUFlexDoNotPrintLine11 NoUFlexDoNotPrintLine13 NoUCalc30 NoUCalc31 NoUCalc32 NoUScrLabel23 "
        "NoUCalc33 NoUScrLabel24 NoUScrLabel25 NoUCalc34 NoUScrLabel26 NoUScrLabel27; CondensedPage2 "
        "ashCalc765 ashCalc766 ashScrLabel752 ashCalc767 ashScrLabel753 ashScrLabel754 "
        "ashFlexDoNotPrintLine408 ashFlexDoNotPrintLine410 ashCalc768 ashCalc769 ashCalc770 ashScrLabel755 "
        "ashCalc771 ashScrLabel756 ashScrLabel757 ashCalc772 ashScrLabel758 ashScrLabel759; "
        "G100CompCondensed_1 GCondensed_1126; G1599 G1599_Inventories"},
      {"Prior_G1599_1126", "G100CompCondensed_1 Prior_GCondensed_1126; G1599 Prior_G1599_Inventories"},
      {"G1599_1127",
        "CondensedPage1 NoUCalc27 NoUCalc28 NoUScrLabel20 NoUCalc29 NoUScrLabel21 NoUScrLabel22 "
        "NoUFlexDoNotPrintLine11 NoUFlexDoNotPrintLine13 NoUCalc30 NoUCalc31 NoUCalc32 NoUScrLabel23 "
        "NoUCalc33 NoUScrLabel24 NoUScrLabel25 NoUCalc34 NoUScrLabel26 NoUScrLabel27; CondensedPage2 "
        "ashCalc765 ashCalc766 ashScrLabel752 ashCalc767 ashScrLabel753 ashScrLabel754 "
        "ashFlexDoNotPrintLine408 ashFlexDoNotPrintLine410 ashCalc768 ashCalc769 ashCalc770 ashScrLabel755 "
        "ashCalc771 ashScrLabel756 ashScrLabel757 ashCalc772 ashScrLabel758 ashScrLabel759; "
        "G100CompCondensed_1 GCondensed_1127; G1599 G1599_Inventories"},
      {"Prior_G1599_1127", "G100CompCondensed_1 Prior_GCondensed_1127; G1599 Prior_G1599_Inventories"},
      {"G1599_Inventories", "FS_Balancesheet FS_Balancesheet_Inventories; G1599 seeFunctionField6; G1599_1 G1599_1599"},
      {"Prior_G1599_Inventories", "G1599_1 Prior_G1599_1599"},
      {"G1599_1180",
        "CondensedPage1 NoUCalc21 NoUCalc26 NoUScrLabel14 NoUCalc35 NoUScrLabel19 NoUScrLabel28 "
        "NoUFlexDoNotPrintLine15 NoUFlexDoNotPrintLine17 NoUCalc36 NoUCalc37 NoUCalc38 NoUScrLabel29 "
        "NoUCalc39 NoUScrLabel30 NoUScrLabel31 NoUCalc40 NoUScrLabel32 NoUScrLabel33; CondensedPage2 "
        "ashCalc757 ashCalc758 ashScrLabel744 ashCalc759 ashScrLabel745 ashScrLabel746 "
        "ashFlexDoNotPrintLine404 ashFlexDoNotPrintLine406 ashCalc760 ashCalc761 ashCalc762 ashScrLabel747 "
        "ashCalc763 ashScrLabel748 ashScrLabel749 ashCalc764 ashScrLabel750 ashScrLabel751; "
        "G100CompCondensed_1 GCondensed_1180; G1599 G1599_ShortInvestments"},
      {"Prior_G1599_1180", "G100CompCondensed_1 Prior_GCondensed_1180; G1599 Prior_G1599_ShortInvestments"},
      {"G1599_1181",
        "CondensedPage1 NoUCalc21 NoUCalc26 NoUScrLabel14 NoUCalc35 NoUScrLabel19 NoUScrLabel28 "
        "NoUFlexDoNotPrintLine15 NoUFlexDoNotPrintLine17 NoUCalc36 NoUCalc37 NoUCalc38 NoUScrLabel29 "
        "NoUCalc39 NoUScrLabel30 NoUScrLabel31 NoUCalc40 NoUScrLabel32 NoUScrLabel33; CondensedPage2 "
        "ashCalc757 ashCalc758 ashScrLabel744 ashCalc759 ashScrLabel745 ashScrLabel746 "
        "ashFlexDoNotPrintLine404 ashFlexDoNotPrintLine406 ashCalc760 ashCalc761 ashCalc762 ashScrLabel747 "
        "ashCalc763 ashScrLabel748 ashScrLabel749 ashCalc764 ashScrLabel750 ashScrLabel751; "
        "G100CompCondensed_1 GCondensed_1181; G1599 G1599_ShortInvestments"},
      {"Prior_G1599_1181", "G100CompCondensed_1 Prior_GCondensed_1181; G1599 Prior_G1599_ShortInvestments"},
      {"G1599_1182",
        "CondensedPage1 NoUCalc21 NoUCalc26 NoUScrLabel14 NoUCalc35 NoUScrLabel19 NoUScrLabel28 "
        "NoUFlexDoNotPrintLine15 NoUFlexDoNotPrintLine17 NoUCalc36 NoUCalc37 NoUCalc38 NoUScrLabel29 "
        "NoUCalc39 NoUScrLabel30 NoUScrLabel31 NoUCalc40 NoUScrLabel32 NoUScrLabel33; CondensedPage2 "
        "ashCalc757 ashCalc758 ashScrLabel744 ashCalc759 ashScrLabel745 ashScrLabel746 "
        "ashFlexDoNotPrintLine404 ashFlexDoNotPrintLine406 ashCalc760 ashCalc761 ashCalc762 ashScrLabel747 "
        "ashCalc763 ashScrLabel748 ashScrLabel749 ashCalc764 ashScrLabel750 ashScrLabel751; "
        "G100CompCondensed_1 GCondensed_1182; G1599 G1599_ShortInvestments"},
      {"Prior_G1599_1182", "G100CompCondensed_1 Prior_GCondensed_1182; G1599 Prior_G1599_ShortInvestments"},
      {"G1599_1183",
        "CondensedPage1 NoUCalc21 NoUCalc26 NoUScrLabel14 NoUCalc35 NoUScrLabel19 NoUScrLabel28 "
        "NoUFlexDoNotPrintLine15 NoUFlexDoNotPrintLine17 NoUCalc36 NoUCalc37 NoUCalc38 NoUScrLabel29 "
        "NoUCalc39 NoUScrLabel30 NoUScrLabel31 NoUCalc40 NoUScrLabel32 NoUScrLabel33; CondensedPage2 "
        "ashCalc757 ashCalc758 ashScrLabel744 ashCalc759 ashScrLabel745 ashScrLabel746 "
        "ashFlexDoNotPrintLine404 ashFlexDoNotPrintLine406 ashCalc760 ashCalc761 ashCalc762 ashScrLabel747 "
        "ashCalc763 ashScrLabel748 ashScrLabel749 ashCalc764 ashScrLabel750 ashScrLabel751; "
        "G100CompCondensed_1 GCondensed_1183; G1599 G1599_ShortInvestments"},
      {"Prior_G1599_1183", "G100CompCondensed_1 Prior_GCondensed_1183; G1599 Prior_G1599_ShortInvestments"},
      {"G1599_1184",
        "CondensedPage1 NoUCalc21 NoUCalc26 NoUScrLabel14 NoUCalc35 NoUScrLabel19 NoUScrLabel28 "
        "NoUFlexDoNotPrintLine15 NoUFlexDoNotPrintLine17 NoUCalc36 NoUCalc37 NoUCalc38 NoUScrLabel29 "
        "NoUCalc39 NoUScrLabel30 NoUScrLabel31 NoUCalc40 NoUScrLabel32 NoUScrLabel33; CondensedPage2 "
        "ashCalc757 ashCalc758 ashScrLabel744 ashCalc759 ashScrLabel745 ashScrLabel746 "
        "ashFlexDoNotPrintLine404 ashFlexDoNotPrintLine406 ashCalc760 ashCalc761 ashCalc762 ashScrLabel747 "
        "ashCalc763 ashScrLabel748 ashScrLabel749 ashCalc764 ashScrLabel750 ashScrLabel751; "
        "G100CompCondensed_1 GCondensed_1184; G1599 G1599_ShortInvestments"},
      {"Prior_G1599_1184", "G100CompCondensed_1 Prior_GCondensed_1184; G1599 Prior_G1599_ShortInvestments"},
      {"G1599_1185",
        "CondensedPage1 NoUCalc21 NoUCalc26 NoUScrLabel14 NoUCalc35 NoUScrLabel19 NoUScrLabel28 "
        "NoUFlexDoNotPrintLine15 NoUFlexDoNotPrintLine17 NoUCalc36 NoUCalc37 NoUCalc38 NoUScrLabel29 "
        "NoUCalc39 NoUScrLabel30 NoUScrLabel31 NoUCalc40 NoUScrLabel32 NoUScrLabel33; CondensedPage2 "
        "ashCalc757 ashCalc758 ashScrLabel744 ashCalc759 ashScrLabel745 ashScrLabel746 "
        "ashFlexDoNotPrintLine404 ashFlexDoNotPrintLine406 ashCalc760 ashCalc761 ashCalc762 ashScrLabel747 "
        "ashCalc763 ashScrLabel748 ashScrLabel749 ashCalc764 ashScrLabel750 ashScrLabel751; "
        "G100CompCondensed_1 GCondensed_1185; G1599 G1599_ShortInvestments"},
      {"Prior_G1599_1185", "G100CompCondensed_1 Prior_GCondensed_1185; G1599 Prior_G1599_ShortInvestments"},
      {"G1599_1186",
        "CondensedPage1 NoUCalc21 NoUCalc26 NoUScrLabel14 NoUCalc35 NoUScrLabel19 NoUScrLabel28 "
        "NoUFlexDoNotPrintLine15 NoUFlexDoNotPrintLine17 NoUCalc36 NoUCalc37 NoUCalc38 NoUScrLabel29 "
        "NoUCalc39 NoUScrLabel30 NoUScrLabel31 NoUCalc40 NoUScrLabel32 NoUScrLabel33; CondensedPage2 "
        "ashCalc757 ashCalc758 ashScrLabel744 ashCalc759 ashScrLabel745 ashScrLabel746 "
        "ashFlexDoNotPrintLine404 ashFlexDoNotPrintLine406 ashCalc760 ashCalc761 ashCalc762 ashScrLabel747 "
        "ashCalc763 ashScrLabel748 ashScrLabel749 ashCalc764 ashScrLabel750 ashScrLabel751; "
        "G100CompCondensed_1 GCondensed_1186; G1599 G1599_ShortInvestments"},
      {"Prior_G1599_1186", "G100CompCondensed_1 Prior_GCondensed_1186; G1599 Prior_G1599_ShortInvestments"},
      {"G1599_1187",
        "CondensedPage1 NoUCalc21 NoUCalc26 NoUScrLabel14 NoUCalc35 NoUScrLabel19 NoUScrLabel28 "
        "NoUFlexDoNotPrintLine15 NoUFlexDoNotPrintLine17 NoUCalc36 NoUCalc37 NoUCalc38 NoUScrLabel29 "
        "NoUCalc39 NoUScrLabel30 NoUScrLabel31 NoUCalc40 NoUScrLabel32 NoUScrLabel33; CondensedPage2 "
        "ashCalc757 ashCalc758 ashScrLabel744 ashCalc759 ashScrLabel745 ashScrLabel746 "
        "ashFlexDoNotPrintLine404 ashFlexDoNotPrintLine406 ashCalc760 ashCalc761 ashCalc762 ashScrLabel747 "
        "ashCalc763 ashScrLabel748 ashScrLabel749 ashCalc764 ashScrLabel750 ashScrLabel751; "
        "G100CompCondensed_1 GCondensed_1187; G1599 G1599_ShortInvestments"},
      {"Prior_G1599_1187", "G100CompCondensed_1 Prior_GCondensed_1187; G1599 Prior_G1599_ShortInvestments"},
      {"G1599_ShortInvestments", "FS_Balancesheet FS_Balancesheet_ShortInvestments; G1599 seeFunctionField6; G1599_1 G1599_1599"},
      {"Prior_G1599_ShortInvestments", "G1599_1 Prior_G1599_1599"},
      {"Print1599", "G100 G100_NoPages; G100CondPage G100CondPrint"},
     }},
    {"G1599_1", 57, 165, 736, true,
     "G1599_1240 Prior_G1599_1240 G1599_1241 Prior_G1599_1241 G1599_1242 Prior_G1599_1242 G1599_1243 "
     "Prior_G1599_1243 G1599_1244 Prior_G1599_1244 G1599_LoanReceivable Prior_G1599_LoanReceivable "
     "G1599_1300 Prior_G1599_1300 G1599_1301 Prior_G1599_1301 G1599_1302 Prior_G1599_1302 G1599_1303 "
     "Prior_G1599_1303 G1599_DueShareholder Prior_G1599_DueShareholder G1599_1360 Prior_G1599_1360 "
     "G1599_1380 Prior_G1599_1380 G1599_1400 Prior_G1599_1400 G1599_1401 Prior_G1599_1401 G1599_1402 "
     "Prior_G1599_1402 G1599_1403 Prior_G1599_1403 G1599_DueRelated Prior_G1599_DueRelated G1599_1460 "
     "Prior_G1599_1460 G1599_1480 Prior_G1599_1480 G1599_1481 Prior_G1599_1481 G1599_1482 Prior_G1599_1482 "
     "G1599_1483 Prior_G1599_1483 G1599_1484 Prior_G1599_1484 G1599_1485 Prior_G1599_1485 G1599_1486 "
     "Prior_G1599_1486 G1599_OtherCurrent Prior_G1599_OtherCurrent G1599_1599 Prior_G1599_1599 Print1599_1",
     {
      {"G1599_1240",
        "CondensedPage1 ashFlexDoNotPrintLine4 ashCalc4 ashCalc5 ashCalc6 ashScrLabel4 ashCalc7 ashScrLabel5 "
        "ashScrLabel6 ashCalc8 ashScrLabel7 ashScrLabel8; CondensedPage2 ashFlexDoNotPrintLine402 ashCalc752 "
        "ashCalc753 ashCalc754 ashScrLabel739 ashCalc755 ashScrLabel740 ashScrLabel741 ashCalc756 "
        "ashScrLabel742 ashScrLabel743; G100CompCondensed_1 GCondensed_1240; G1599_1 G1599_LoanReceivable"},
      {"Prior_G1599_1240", "G100CompCondensed_1 Prior_GCondensed_1240; G1599_1 Prior_G1599_LoanReceivable"},
      {"G1599_1241",
        "CondensedPage1 ashFlexDoNotPrintLine4 ashCalc4 ashCalc5 ashCalc6 ashScrLabel4 ashCalc7 ashScrLabel5 "
        "ashScrLabel6 ashCalc8 ashScrLabel7 ashScrLabel8; CondensedPage2 ashFlexDoNotPrintLine402 ashCalc752 "
        "ashCalc753 ashCalc754 ashScrLabel739 ashCalc755 ashScrLabel740 ashScrLabel741 ashCalc756 "
        "ashScrLabel742 ashScrLabel743; G100CompCondensed_1 GCondensed_1241; G1599_1 G1599_LoanReceivable"},
      {"Prior_G1599_1241", "G100CompCondensed_1 Prior_GCondensed_1241; G1599_1 Prior_G1599_LoanReceivable"},
      {"G1599_1242",
        "CondensedPage1 ashFlexDoNotPrintLine4 ashCalc4 ashCalc5 ashCalc6 ashScrLabel4 ashCalc7 ashScrLabel5 "
        "ashScrLabel6 ashCalc8 ashScrLabel7 ashScrLabel8; CondensedPage2 ashFlexDoNotPrintLine402 ashCalc752 "
        "ashCalc753 ashCalc754 ashScrLabel739 ashCalc755 ashScrLabel740 ashScrLabel741 ashCalc756 "
        "ashScrLabel742 ashScrLabel743; G100CompCondensed_1 GCondensed_1242; G1599_1 G1599_LoanReceivable"},
      {"Prior_G1599_1242", "G100CompCondensed_1 Prior_GCondensed_1242; G1599_1 Prior_G1599_LoanReceivable"},
      {"G1599_1243",
        "CondensedPage1 ashFlexDoNotPrintLine4 ashCalc4 ashCalc5 ashCalc6 ashScrLabel4 ashCalc7 ashScrLabel5 "
        "ashScrLabel6 ashCalc8 ashScrLabel7 ashScrLabel8; CondensedPage2 ashFlexDoNotPrintLine402 ashCalc752 "
        "ashCalc753 ashCalc754 ashScrLabel739 ashCalc755 ashScrLabel740 ashScrLabel741 ashCalc756 "
        "ashScrLabel742 ashScrLabel743; G100CompCondensed_1 GCondensed_1243; G1599_1 G1599_LoanReceivable"},
      {"Prior_G1599_1243", "G100CompCondensed_1 Prior_GCondensed_1243; G1599_1 Prior_G1599_LoanReceivable"},
      {"G1599_1244",
        "CondensedPage1 ashFlexDoNotPrintLine4 ashCalc4 ashCalc5 ashCalc6 ashScrLabel4 ashCalc7 ashScrLabel5 "
        "ashScrLabel6 ashCalc8 ashScrLabel7 ashScrLabel8; CondensedPage2 ashFlexDoNotPrintLine402 ashCalc752 "
        "ashCalc753 ashCalc754 ashScrLabel739 ashCalc755 ashScrLabel740 ashScrLabel741 ashCalc756 "
        "ashScrLabel742 ashScrLabel743; G100CompCondensed_1 GCondensed_1244; G1599_1 G1599_LoanReceivable"},
      {"Prior_G1599_1244", "G100CompCondensed_1 Prior_GCondensed_1244; G1599_1 Prior_G1599_LoanReceivable"},
      {"G1599_LoanReceivable", "FS_Balancesheet FS_Balancesheet_OtherReceivables; G1599_1 G1599_1599"},
      {"Prior_G1599_LoanReceivable", "G1599_1 Prior_G1599_1599"},
      {"G1599_1300",
        "CondensedPage1 ashCalc11 ashScrLabel11 ashFlexDoNotPrintLine6 ashCalc9 ashCalc10 ashScrLabel9 "
        "ashScrLabel10 ashCalc1 ashCalc2 ashScrLabel1 ashCalc3 ashScrLabel2 ashScrLabel3 "
        "ashFlexDoNotPrintLine2; CondensedPage2 ashCalc746 ashScrLabel733 ashFlexDoNotPrintLine398 ashCalc747 "
        "ashCalc748 ashScrLabel734 ashScrLabel735 ashCalc749 ashCalc750 ashScrLabel736 ashCalc751 "
        "ashScrLabel737 ashScrLabel738 ashFlexDoNotPrintLine400; G100CompCondensed_1 GCondensed_1300; G1599_1 "
        "G1599_DueShareholder"},
      {"Prior_G1599_1300", "G100CompCondensed_1 Prior_GCondensed_1300; G1599_1 Prior_G1599_DueShareholder"},
      {"G1599_1301",
        "CondensedPage1 ashCalc11 ashScrLabel11 ashFlexDoNotPrintLine6 ashCalc9 ashCalc10 ashScrLabel9 "
        "ashScrLabel10 ashCalc1 ashCalc2 ashScrLabel1 ashCalc3 ashScrLabel2 ashScrLabel3 "
        "ashFlexDoNotPrintLine2; CondensedPage2 ashCalc746 ashScrLabel733 ashFlexDoNotPrintLine398 ashCalc747 "
        "ashCalc748 ashScrLabel734 ashScrLabel735 ashCalc749 ashCalc750 ashScrLabel736 ashCalc751 "
        "ashScrLabel737 ashScrLabel738 ashFlexDoNotPrintLine400; G100CompCondensed_1 GCondensed_1301; G1599_1 "
        "G1599_DueShareholder"},
      {"Prior_G1599_1301", "G100CompCondensed_1 Prior_GCondensed_1301; G1599_1 Prior_G1599_DueShareholder"},
      {"G1599_1302",
        "CondensedPage1 ashCalc11 ashScrLabel11 ashFlexDoNotPrintLine6 ashCalc9 ashCalc10 ashScrLabel9 "
        "ashScrLabel10 ashCalc1 ashCalc2 ashScrLabel1 ashCalc3 ashScrLabel2 ashScrLabel3 "
        "ashFlexDoNotPrintLine2; CondensedPage2 ashCalc746 ashScrLabel733 ashFlexDoNotPrintLine398 ashCalc747 "
        "ashCalc748 ashScrLabel734 ashScrLabel735 ashCalc749 ashCalc750 ashScrLabel736 ashCalc751 "
        "ashScrLabel737 ashScrLabel738 ashFlexDoNotPrintLine400; G100CompCondensed_1 GCondensed_1302; G1599_1 "
        "G1599_DueShareholder"},
      {"Prior_G1599_1302", "G100CompCondensed_1 Prior_GCondensed_1302; G1599_1 Prior_G1599_DueShareholder"},
      {"G1599_1303",
        "CondensedPage1 ashCalc11 ashScrLabel11 ashFlexDoNotPrintLine6 ashCalc9 ashCalc10 ashScrLabel9 "
        "ashScrLabel10 ashCalc1 ashCalc2 ashScrLabel1 ashCalc3 ashScrLabel2 ashScrLabel3 "
        "ashFlexDoNotPrintLine2; CondensedPage2 ashCalc746 ashScrLabel733 ashFlexDoNotPrintLine398 ashCalc747 "
        "ashCalc748 ashScrLabel734 ashScrLabel735 ashCalc749 ashCalc750 ashScrLabel736 ashCalc751 "
        "ashScrLabel737 ashScrLabel738 ashFlexDoNotPrintLine400; G100CompCondensed_1 GCondensed_1303; G1599_1 "
        "G1599_DueShareholder"},
      {"Prior_G1599_1303", "G100CompCondensed_1 Prior_GCondensed_1303; G1599_1 Prior_G1599_DueShareholder"},
      {"G1599_DueShareholder", "FS_Balancesheet FS_Balancesheet_OtherReceivables; G1599_1 G1599_1599"},
      {"Prior_G1599_DueShareholder", "G1599_1 Prior_G1599_1599"},
      {"G1599_1360",
        "CondensedPage1 ashCalc11 ashScrLabel11 ashFlexDoNotPrintLine6 ashCalc9 ashCalc10 ashScrLabel9 "
        "ashScrLabel10 ashCalc1 ashCalc2 ashScrLabel1 ashCalc3 ashScrLabel2 ashScrLabel3 "
        "ashFlexDoNotPrintLine2; CondensedPage2 ashCalc746 ashScrLabel733 ashFlexDoNotPrintLine398 ashCalc747 "
        "ashCalc748 ashScrLabel734 ashScrLabel735 ashCalc749 ashCalc750 ashScrLabel736 ashCalc751 "
        "ashScrLabel737 ashScrLabel738 ashFlexDoNotPrintLine400; FS_Balancesheet "
        "FS_Balancesheet_OtherReceivables; G100CompCondensed_1 GCondensed_1360; G1599_1 G1599_1599"},
      {"Prior_G1599_1360", "G100CompCondensed_1 Prior_GCondensed_1360; G1599_1 Prior_G1599_1599"},
      {"G1599_1380",
        "CondensedPage1 ashCalc11 ashScrLabel11 ashFlexDoNotPrintLine6 ashCalc9 ashCalc10 ashScrLabel9 "
        "ashScrLabel10 ashCalc1 ashCalc2 ashScrLabel1 ashCalc3 ashScrLabel2 ashScrLabel3 "
        "ashFlexDoNotPrintLine2; CondensedPage2 ashCalc746 ashScrLabel733 ashFlexDoNotPrintLine398 ashCalc747 "
        "ashCalc748 ashScrLabel734 ashScrLabel735 ashCalc749 ashCalc750 ashScrLabel736 ashCalc751 "
        "ashScrLabel737 ashScrLabel738 ashFlexDoNotPrintLine400; FS_Balancesheet "
        "FS_Balancesheet_OtherReceivables; G100CompCondensed_1 GCondensed_1380; G1599_1 G1599_1599"},
      {"Prior_G1599_1380", "G100CompCondensed_1 Prior_GCondensed_1380; G1599_1 Prior_G1599_1599"},
      {"G1599_1400",
        "CondensedPage1 ashFlexDoNotPrintLine8 ashCalc12 ashCalc13 ashCalc14 ashScrLabel12 ashCalc15 "
        "ashScrLabel13 ashScrLabel14 ashCalc16 ashScrLabel15 ashScrLabel16; CondensedPage2 "
        "ashFlexDoNotPrintLine396 ashCalc741 ashCalc742 ashCalc743 ashScrLabel728 ashCalc744 ashScrLabel729 "
        "ashScrLabel730 ashCalc745 ashScrLabel731 ashScrLabel732; G100CompCondensed_1 GCondensed_1400; "
        "G1599_1 G1599_DueRelated"},
      {"Prior_G1599_1400", "G100CompCondensed_1 Prior_GCondensed_1400; G1599_1 Prior_G1599_DueRelated"},
      {"G1599_1401",
        "CondensedPage1 ashFlexDoNotPrintLine8 ashCalc12 ashCalc13 ashCalc14 ashScrLabel12 ashCalc15 "
        "ashScrLabel13 ashScrLabel14 ashCalc16 ashScrLabel15 ashScrLabel16; CondensedPage2 "
        "ashFlexDoNotPrintLine396 ashCalc741 ashCalc742 ashCalc743 ashScrLabel728 ashCalc744 ashScrLabel729 "
        "ashScrLabel730 ashCalc745 ashScrLabel731 ashScrLabel732; G100CompCondensed_1 GCondensed_1401; "
        "G1599_1 G1599_DueRelated"},
      {"Prior_G1599_1401", "G100CompCondensed_1 Prior_GCondensed_1401; G1599_1 Prior_G1599_DueRelated"},
      {"G1599_1402",
        "CondensedPage1 ashFlexDoNotPrintLine8 ashCalc12 ashCalc13 ashCalc14 ashScrLabel12 ashCalc15 "
        "ashScrLabel13 ashScrLabel14 ashCalc16 ashScrLabel15 ashScrLabel16; CondensedPage2 "
        "ashFlexDoNotPrintLine396 ashCalc741 ashCalc742 ashCalc743 ashScrLabel728 ashCalc744 ashScrLabel729 "
        "ashScrLabel730 ashCalc745 ashScrLabel731 ashScrLabel732; G100CompCondensed_1 GCondensed_1402; "
        "G1599_1 G1599_DueRelated"},
      {"Prior_G1599_1402", "G100CompCondensed_1 Prior_GCondensed_1402; G1599_1 Prior_G1599_DueRelated"},
      {"G1599_1403",
        "CondensedPage1 ashFlexDoNotPrintLine8 ashCalc12 ashCalc13 ashCalc14 ashScrLabel12 ashCalc15 "
        "ashScrLabel13 ashScrLabel14 ashCalc16 ashScrLabel15 ashScrLabel16; CondensedPage2 "
        "ashFlexDoNotPrintLine396 ashCalc741 ashCalc742 ashCalc743 ashScrLabel728 ashCalc744 ashScrLabel729 "
        "ashScrLabel730 ashCalc745 ashScrLabel731 ashScrLabel732; G100CompCondensed_1 GCondensed_1403; "
        "G1599_1 G1599_DueRelated"},
      {"Prior_G1599_1403", "G100CompCondensed_1 Prior_GCondensed_1403; G1599_1 Prior_G1599_DueRelated"},
      {"G1599_DueRelated", "FS_Balancesheet FS_Balancesheet_OtherReceivables; G1599_1 G1599_1599"},
      {"Prior_G1599_DueRelated", "G1599_1 Prior_G1599_1599"},
      {"G1599_1460",
        "CondensedPage1 ashFlexDoNotPrintLine8 ashCalc12 ashCalc13 ashCalc14 ashScrLabel12 ashCalc15 "
        "ashScrLabel13 ashScrLabel14 ashCalc16 ashScrLabel15 ashScrLabel16; CondensedPage2 "
        "ashFlexDoNotPrintLine396 ashCalc741 ashCalc742 ashCalc743 ashScrLabel728 ashCalc744 ashScrLabel729 "
        "ashScrLabel730 ashCalc745 ashScrLabel731 ashScrLabel732; FS_Balancesheet "
        "FS_Balancesheet_OtherReceivables; G100CompCondensed_1 GCondensed_1460; G1599_1 G1599_1599"},
      {"Prior_G1599_1460", "G100CompCondensed_1 Prior_GCondensed_1460; G1599_1 Prior_G1599_1599"},
      {"G1599_1480",
        "CondensedPage1 ashCalc23 ashScrLabel23 ashCalc17 ashScrLabel17 ashFlexDoNotPrintLine10 ashCalc18 "
        "ashCalc19 ashScrLabel18 ashScrLabel19 ashCalc20 ashCalc21 ashScrLabel20 ashCalc22 ashScrLabel21 "
        "ashScrLabel22 ashFlexDoNotPrintLine12; CondensedPage2 ashCalc734 ashScrLabel721 ashCalc735 "
        "ashScrLabel722 ashFlexDoNotPrintLine392 ashCalc736 ashCalc737 ashScrLabel723 ashScrLabel724 "
        "ashCalc738 ashCalc739 ashScrLabel725 ashCalc740 ashScrLabel726 ashScrLabel727 "
        "ashFlexDoNotPrintLine394; G100CompCondensed_1 GCondensed_1480; G1599_1 G1599_OtherCurrent"},
      {"Prior_G1599_1480", "G100CompCondensed_1 Prior_GCondensed_1480; G1599_1 Prior_G1599_OtherCurrent"},
      {"G1599_1481",
        "CondensedPage1 ashCalc23 ashScrLabel23 ashCalc17 ashScrLabel17 ashFlexDoNotPrintLine10 ashCalc18 "
        "ashCalc19 ashScrLabel18 ashScrLabel19 ashCalc20 ashCalc21 ashScrLabel20 ashCalc22 ashScrLabel21 "
        "ashScrLabel22 ashFlexDoNotPrintLine12; CondensedPage2 ashCalc734 ashScrLabel721 ashCalc735 "
        "ashScrLabel722 ashFlexDoNotPrintLine392 ashCalc736 ashCalc737 ashScrLabel723 ashScrLabel724 "
        "ashCalc738 ashCalc739 ashScrLabel725 ashCalc740 ashScrLabel726 ashScrLabel727 "
        "ashFlexDoNotPrintLine394; G100CompCondensed_1 GCondensed_1481; G1599_1 G1599_OtherCurrent"},
      {"Prior_G1599_1481", "G100CompCondensed_1 Prior_GCondensed_1481; G1599_1 Prior_G1599_OtherCurrent"},
      {"G1599_1482",
        "CondensedPage1 ashCalc23 ashScrLabel23 ashCalc17 ashScrLabel17 ashFlexDoNotPrintLine10 ashCalc18 "
        "ashCalc19 ashScrLabel18 ashScrLabel19 ashCalc20 ashCalc21 ashScrLabel20 ashCalc22 ashScrLabel21 "
        "ashScrLabel22 ashFlexDoNotPrintLine12; CondensedPage2 ashCalc734 ashScrLabel721 ashCalc735 "
        "ashScrLabel722 ashFlexDoNotPrintLine392 ashCalc736 ashCalc737 ashScrLabel723 ashScrLabel724 "
        "ashCalc738 ashCalc739 ashScrLabel725 ashCalc740 ashScrLabel726 ashScrLabel727 "
        "ashFlexDoNotPrintLine394; G100CompCondensed_1 GCondensed_1482; G1599_1 G1599_OtherCurrent"},
      {"Prior_G1599_1482", "G100CompCondensed_1 Prior_GCondensed_1482; G1599_1 Prior_G1599_OtherCurrent"},
      {"G1599_1483",
        "CondensedPage1 ashCalc23 ashScrLabel23 ashCalc17 ashScrLabel17 ashFlexDoNotPrintLine10 ashCalc18 "
        "ashCalc19 ashScrLabel18 ashScrLabel19 ashCalc20 ashCalc21 ashScrLabel20 ashCalc22 ashScrLabel21 "
        "ashScrLabel22 ashFlexDoNotPrintLine12; CondensedPage2 ashCalc734 ashScrLabel721 ashCalc735 "
        "ashScrLabel722 ashFlexDoNotPrintLine392 ashCalc736 ashCalc737 ashScrLabel723 ashScrLabel724 "
        "ashCalc738 ashCalc739 ashScrLabel725 ashCalc740 ashScrLabel726 ashScrLabel727 "
        "ashFlexDoNotPrintLine394; G100CompCondensed_1 GCondensed_1483; G1599_1 G1599_OtherCurrent"},
      {"Prior_G1599_1483", "G100CompCondensed_1 Prior_GCondensed_1483; G1599_1 Prior_G1599_OtherCurrent"},
      {"G1599_1484",
        "CondensedPage1 ashCalc23 ashScrLabel23 ashCalc17 ashScrLabel17 ashFlexDoNotPrintLine10 ashCalc18 "
        "ashCalc19 ashScrLabel18 ashScrLabel19 ashCalc20 ashCalc21 ashScrLabel20 ashCalc22 ashScrLabel21 "
        "ashScrLabel22 ashFlexDoNotPrintLine12; CondensedPage2 ashCalc734 ashScrLabel721 ashCalc735 "
        "ashScrLabel722 ashFlexDoNotPrintLine392 ashCalc736 ashCalc737 ashScrLabel723 ashScrLabel724 "
        "ashCalc738 ashCalc739 ashScrLabel725 ashCalc740 ashScrLabel726 ashScrLabel727 "
        "ashFlexDoNotPrintLine394; G100CompCondensed_1 GCondensed_1484; G1599_1 G1599_OtherCurrent"},
      {"Prior_G1599_1484", "G100CompCondensed_1 Prior_GCondensed_1484; G1599_1 Prior_G1599_OtherCurrent"},
      {"G1599_1485",
        "CondensedPage1 ashCalc23 ashScrLabel23 ashCalc17 ashScrLabel17 ashFlexDoNotPrintLine10 ashCalc18 "
        "ashCalc19 ashScrLabel18 ashScrLabel19 ashCalc20 ashCalc21 ashScrLabel20 ashCalc22 ashScrLabel21 "
        "ashScrLabel22 ashFlexDoNotPrintLine12; CondensedPage2 ashCalc734 ashScrLabel721 ashCalc735 "
        "ashScrLabel722 ashFlexDoNotPrintLine392 ashCalc736 ashCalc737 ashScrLabel723 ashScrLabel724 "
        "ashCalc738 ashCalc739 ashScrLabel725 ashCalc740 ashScrLabel726 ashScrLabel727 "
        "ashFlexDoNotPrintLine394; G100CompCondensed_1 GCondensed_1485; G1599_1 G1599_OtherCurrent"},
      {"Prior_G1599_1485", "G100CompCondensed_1 Prior_GCondensed_1485; G1599_1 Prior_G1599_OtherCurrent"},
      {"G1599_1486",
        "CondensedPage1 ashCalc23 ashScrLabel23 ashCalc17 ashScrLabel17 ashFlexDoNotPrintLine10 ashCalc18 "
        "ashCalc19 ashScrLabel18 ashScrLabel19 ashCalc20 ashCalc21 ashScrLabel20 ashCalc22 ashScrLabel21 "
        "ashScrLabel22 ashFlexDoNotPrintLine12; CondensedPage2 ashCalc734 ashScrLabel721 ashCalc735 "
        "ashScrLabel722 ashFlexDoNotPrintLine392 ashCalc736 ashCalc737 ashScrLabel723 ashScrLabel724 "
        "ashCalc738 ashCalc739 ashScrLabel725 ashCalc740 ashScrLabel726 ashScrLabel727 "
        "ashFlexDoNotPrintLine394; G100CompCondensed_1 GCondensed_1486; G1599_1 G1599_OtherCurrent"},
      {"Prior_G1599_1486", "G100CompCondensed_1 Prior_GCondensed_1486; G1599_1 Prior_G1599_OtherCurrent"},
      {"G1599_OtherCurrent", "FS_Balancesheet FS_Balancesheet_ShortInvestments; G1599_1 G1599_1599"},
      {"Prior_G1599_OtherCurrent", "G1599_1 Prior_G1599_1599"},
      {"G1599_1599",
        "G100CondPage ashCalc820; CondensedPage1 ashFlexDoNotPrintLine14 ashCalc24 ashScrLabel24; "
        "CondensedPage2 ashFlexDoNotPrintLine390 ashCalc513 ashScrLabel505 ashFlexDoNotPrintLine420; "
        "FS_Balancesheet FS_Balancesheet_TotalCurrentAsset; G100 G100_1599; G100CompCondensed_1 "
        "GCondensed_1599; G1599_1 seeFunctionField7"},
      {"Prior_G1599_1599", "G100CondPage ashCalc818; G100 Prior_G100_1599; G100CompCondensed_1 Prior_GCondensed_1599"},
      {"Print1599_1", "G100 G100_NoPages; G100CondPage G100CondPrint"},
     }},
    {"G2008", 39, 118, 356, true,
     "G2008_1600 Prior_G2008_1600 G2008_1601 Prior_G2008_1601 G2008_1602 Prior_G2008_1602 G2008_Land "
     "G2008_LandDepreciation G2008_1620 Prior_G2008_1620 G2008_1621 Prior_G2008_1621 G2008_1622 "
     "Prior_G2008_1622 G2008_1623 Prior_G2008_1623 G2008_1624 Prior_G2008_1624 G2008_1625 Prior_G2008_1625 "
     "G2008_1626 Prior_G2008_1626 G2008_1627 Prior_G2008_1627 G2008_1628 Prior_G2008_1628 G2008_1629 "
     "Prior_G2008_1629 G2008_1630 Prior_G2008_1630 G2008_1631 Prior_G2008_1631 G2008_1632 Prior_G2008_1632 "
     "G2008_1633 Prior_G2008_1633 G2008_Depletable G2008_DepletableDepreciation PrintG2008",
     {
      {"G2008_1600",
        "G100 G100_2008; CondensedPage2 ashFlexDoNotPrintLine29 ashFlexDoNotPrintLine17 ashCalc104 "
        "ashScrLabel106 ashCalc103 ashScrLabel105; G100CompCondensed_1 GCondensed_1600; G2008 G2008_Land"},
      {"Prior_G2008_1600",
        "G100 Prior_G100_2008; G100CompCondensed_1 Prior_GCondensed_1600; G2008 Prior_G2008_Land; G2008_2 "
        "Prior_G2008_2008"},
      {"G2008_1601",
        "CondensedPage2 ashFlexDoNotPrintLine29 ashFlexDoNotPrintLine17 ashCalc104 ashScrLabel106 ashCalc103 "
        "ashScrLabel105; G100CompCondensed_1 GCondensed_1601; G2008 G2008_Land"},
      {"Prior_G2008_1601", "G100CompCondensed_1 Prior_GCondensed_1601; G2008 Prior_G2008_Land; G2008_2 Prior_G2008_2008"},
      {"G2008_1602",
        "G100 G100_2009; CondensedPage2 ashFlexDoNotPrintLine32 ashCalc102 ashScrLabel104; "
        "G100CompCondensed_1 GCondensed_1602; G2008 G2008_LandDepreciation"},
      {"Prior_G2008_1602",
        "G100 Prior_G100_2009; G100CompCondensed_1 Prior_GCondensed_1602; G2008 Prior_G2008_Land; G2008_2 "
        "Prior_G2008_2009"},
      {"G2008_Land", "FS_Balancesheet FS_Balancesheet_CapitalAssets; FS_Notes FS_LandCost; G2008_2 G2008_2008"},
      {"G2008_LandDepreciation", "FS_Notes FS_LandDep; G2008_2 G2008_2009"},
      {"G2008_1620",
        "CondensedPage2 ashFlexDoNotPrintLine431 ashFlexDoNotPrintLine27 ashCalc36 ashScrLabel36 ashCalc32 "
        "ashScrLabel32 ashCalc31 ashScrLabel31 ashCalc30 ashScrLabel30 ashFlexDoNotPrintLine16 ashCalc25 "
        "ashCalc27 ashScrLabel25 ashScrLabel27 ashCalc29 ashScrLabel29; G100CompCondensed_1 GCondensed_1620; "
        "G2008 S100S_Field1620 G2008_Depletable"},
      {"Prior_G2008_1620", "G100CompCondensed_1 Prior_GCondensed_1620; G2008 Prior_G2008_Depletable; G2008_2 Prior_G2008_2008"},
      {"G2008_1621",
        "CondensedPage2 ashFlexDoNotPrintLine434 ashFlexDoNotPrintLine27 ashFlexDoNotPrintLine25 ashCalc42 "
        "ashScrLabel42 ashCalc39 ashScrLabel39 ashCalc35 ashScrLabel35 ashCalc34 ashScrLabel34 ashCalc33 "
        "ashScrLabel33 ashCalc26 ashCalc28 ashScrLabel26 ashScrLabel28; G100CompCondensed_1 GCondensed_1621; "
        "G2008 S100S_Field1620 G2008_DepletableDepreciation"},
      {"Prior_G2008_1621", "G100CompCondensed_1 Prior_GCondensed_1621; G2008 Prior_G2008_Depletable; G2008_2 Prior_G2008_2009"},
      {"G2008_1622",
        "CondensedPage2 ashFlexDoNotPrintLine431 ashFlexDoNotPrintLine27 ashCalc36 ashScrLabel36 ashCalc32 "
        "ashScrLabel32 ashCalc31 ashScrLabel31 ashCalc30 ashScrLabel30 ashFlexDoNotPrintLine16 ashCalc25 "
        "ashCalc27 ashScrLabel25 ashScrLabel27 ashCalc29 ashScrLabel29; G100CompCondensed_1 GCondensed_1622; "
        "G2008 G2008_Depletable"},
      {"Prior_G2008_1622", "G100CompCondensed_1 Prior_GCondensed_1622; G2008 Prior_G2008_Depletable; G2008_2 Prior_G2008_2008"},
      {"G2008_1623",
        "CondensedPage2 ashFlexDoNotPrintLine434 ashFlexDoNotPrintLine27 ashFlexDoNotPrintLine25 ashCalc42 "
        "ashScrLabel42 ashCalc39 ashScrLabel39 ashCalc35 ashScrLabel35 ashCalc34 ashScrLabel34 ashCalc33 "
        "ashScrLabel33 ashCalc26 ashCalc28 ashScrLabel26 ashScrLabel28; G100CompCondensed_1 GCondensed_1623; "
        "G2008 G2008_DepletableDepreciation"},
      {"Prior_G2008_1623", "G100CompCondensed_1 Prior_GCondensed_1623; G2008 Prior_G2008_Depletable; G2008_2 Prior_G2008_2009"},
      {"G2008_1624",
        "CondensedPage2 ashFlexDoNotPrintLine431 ashFlexDoNotPrintLine27 ashCalc36 ashScrLabel36 ashCalc32 "
        "ashScrLabel32 ashCalc31 ashScrLabel31 ashCalc30 ashScrLabel30 ashFlexDoNotPrintLine16 ashCalc25 "
        "ashCalc27 ashScrLabel25 ashScrLabel27 ashCalc29 ashScrLabel29; G100CompCondensed_1 GCondensed_1624; "
        "G2008 G2008_Depletable"},
      {"Prior_G2008_1624", "G100CompCondensed_1 Prior_GCondensed_1624; G2008 Prior_G2008_Depletable; G2008_2 Prior_G2008_2008"},
      {"G2008_1625",
        "CondensedPage2 ashFlexDoNotPrintLine434 ashFlexDoNotPrintLine27 ashFlexDoNotPrintLine25 ashCalc42 "
        "ashScrLabel42 ashCalc39 ashScrLabel39 ashCalc35 ashScrLabel35 ashCalc34 ashScrLabel34 ashCalc33 "
        "ashScrLabel33 ashCalc26 ashCalc28 ashScrLabel26 ashScrLabel28; G100CompCondensed_1 GCondensed_1625; "
        "G2008 G2008_DepletableDepreciation"},
      {"Prior_G2008_1625", "G100CompCondensed_1 Prior_GCondensed_1625; G2008 Prior_G2008_Depletable; G2008_2 Prior_G2008_2009"},
      {"G2008_1626",
        "CondensedPage2 ashFlexDoNotPrintLine431 ashFlexDoNotPrintLine27 ashCalc36 ashScrLabel36 ashCalc32 "
        "ashScrLabel32 ashCalc31 ashScrLabel31 ashCalc30 ashScrLabel30 ashFlexDoNotPrintLine16 ashCalc25 "
        "ashCalc27 ashScrLabel25 ashScrLabel27 ashCalc29 ashScrLabel29; G100CompCondensed_1 GCondensed_1626; "
        "G2008 G2008_Depletable"},
      {"Prior_G2008_1626", "G100CompCondensed_1 Prior_GCondensed_1626; G2008 Prior_G2008_Depletable; G2008_2 Prior_G2008_2008"},
      {"G2008_1627",
        "CondensedPage2 ashFlexDoNotPrintLine434 ashFlexDoNotPrintLine27 ashFlexDoNotPrintLine25 ashCalc42 "
        "ashScrLabel42 ashCalc39 ashScrLabel39 ashCalc35 ashScrLabel35 ashCalc34 ashScrLabel34 ashCalc33 "
        "ashScrLabel33 ashCalc26 ashCalc28 ashScrLabel26 ashScrLabel28; G100CompCondensed_1 GCondensed_1627; "
        "G2008 G2008_DepletableDepreciation"},
      {"Prior_G2008_1627", "G100CompCondensed_1 Prior_GCondensed_1627; G2008 Prior_G2008_Depletable; G2008_2 Prior_G2008_2009"},
      {"G2008_1628",
        "CondensedPage2 ashFlexDoNotPrintLine431 ashFlexDoNotPrintLine27 ashCalc36 ashScrLabel36 ashCalc32 "
        "ashScrLabel32 ashCalc31 ashScrLabel31 ashCalc30 ashScrLabel30 ashFlexDoNotPrintLine16 ashCalc25 "
        "ashCalc27 ashScrLabel25 ashScrLabel27 ashCalc29 ashScrLabel29; G100CompCondensed_1 GCondensed_1628; "
        "G2008 G2008_Depletable"},
      {"Prior_G2008_1628", "G100CompCondensed_1 Prior_GCondensed_1628; G2008 Prior_G2008_Depletable; G2008_2 Prior_G2008_2008"},
      {"G2008_1629",
        "CondensedPage2 ashFlexDoNotPrintLine434 ashFlexDoNotPrintLine27 ashFlexDoNotPrintLine25 ashCalc42 "
        "ashScrLabel42 ashCalc39 ashScrLabel39 ashCalc35 ashScrLabel35 ashCalc34 ashScrLabel34 ashCalc33 "
        "ashScrLabel33 ashCalc26 ashCalc28 ashScrLabel26 ashScrLabel28; G100CompCondensed_1 GCondensed_1629; "
        "G2008 G2008_DepletableDepreciation"},
      {"Prior_G2008_1629", "G100CompCondensed_1 Prior_GCondensed_1629; G2008 Prior_G2008_Depletable; G2008_2 Prior_G2008_2009"},
      {"G2008_1630",
        "CondensedPage2 ashFlexDoNotPrintLine431 ashFlexDoNotPrintLine27 ashCalc36 ashScrLabel36 ashCalc32 "
        "ashScrLabel32 ashCalc31 ashScrLabel31 ashCalc30 ashScrLabel30 ashFlexDoNotPrintLine16 ashCalc25 "
        "ashCalc27 ashScrLabel25 ashScrLabel27 ashCalc29 ashScrLabel29; G100CompCondensed_1 GCondensed_1630; "
        "G2008 G2008_Depletable"},
      {"Prior_G2008_1630", "G100CompCondensed_1 Prior_GCondensed_1630; G2008 Prior_G2008_Depletable; G2008_2 Prior_G2008_2008"},
      {"G2008_1631",
        "CondensedPage2 ashFlexDoNotPrintLine434 ashFlexDoNotPrintLine27 ashFlexDoNotPrintLine25 ashCalc42 "
        "ashScrLabel42 ashCalc39 ashScrLabel39 ashCalc35 ashScrLabel35 ashCalc34 ashScrLabel34 ashCalc33 "
        "ashScrLabel33 ashCalc26 ashCalc28 ashScrLabel26 ashScrLabel28; G100CompCondensed_1 GCondensed_1631; "
        "G2008 G2008_DepletableDepreciation"},
      {"Prior_G2008_1631", "G100CompCondensed_1 Prior_GCondensed_1631; G2008 Prior_G2008_Depletable; G2008_2 Prior_G2008_2009"},
      {"G2008_1632",
        "CondensedPage2 ashFlexDoNotPrintLine431 ashFlexDoNotPrintLine27 ashCalc36 ashScrLabel36 ashCalc32 "
        "ashScrLabel32 ashCalc31 ashScrLabel31 ashCalc30 ashScrLabel30 ashFlexDoNotPrintLine16 ashCalc25 "
        "ashCalc27 ashScrLabel25 ashScrLabel27 ashCalc29 ashScrLabel29; G100CompCondensed_1 GCondensed_1632; "
        "G2008 G2008_Depletable"},
      {"Prior_G2008_1632", "G100CompCondensed_1 Prior_GCondensed_1632; G2008 Prior_G2008_Depletable; G2008_2 Prior_G2008_2008"},
      {"G2008_1633",
        "CondensedPage2 ashFlexDoNotPrintLine434 ashFlexDoNotPrintLine27 ashFlexDoNotPrintLine25 ashCalc42 "
        "ashScrLabel42 ashCalc39 ashScrLabel39 ashCalc35 ashScrLabel35 ashCalc34 ashScrLabel34 ashCalc33 "
        "ashScrLabel33 ashCalc26 ashCalc28 ashScrLabel26 ashScrLabel28; G100CompCondensed_1 GCondensed_1633; "
        "G2008 G2008_DepletableDepreciation"},
      {"Prior_G2008_1633", "G100CompCondensed_1 Prior_GCondensed_1633; G2008 Prior_G2008_Depletable; G2008_2 Prior_G2008_2009"},
      {"G2008_Depletable", "FS_Balancesheet FS_Balancesheet_CapitalAssets; FS_Notes FS_DepletableCost; G2008_2 G2008_2008"},
      {"G2008_DepletableDepreciation", "FS_Notes FS_DepletableDep; G2008_2 G2008_2009"},
      {"PrintG2008", "G100 G100_NoPages; G100CondPage G100CondPrint"},
     }},
    {"G2008_1", 111, 376, 3676, true,
     "G2008_1680 Prior_G2008_1680 G2008_1681 Prior_G2008_1681 G2008_1682 Prior_G2008_1682 G2008_1683 "
     "Prior_G2008_1683 G2008_1684 Prior_G2008_1684 G2008_1740 Prior_G2008_1740 G2008_1741 Prior_G2008_1741 "
     "G2008_1742 Prior_G2008_1742 G2008_1743 Prior_G2008_1743 G2008_1744 Prior_G2008_1744 G2008_1745 "
     "Prior_G2008_1745 G2008_1746 Prior_G2008_1746 G2008_1747 Prior_G2008_1747 G2008_1748 Prior_G2008_1748 "
     "G2008_1749 Prior_G2008_1749 G2008_1750 Prior_G2008_1750 G2008_1751 Prior_G2008_1751 G2008_1752 "
     "Prior_G2008_1752 G2008_1753 Prior_G2008_1753 G2008_1754 Prior_G2008_1754 G2008_1755 Prior_G2008_1755 "
     "G2008_1756 Prior_G2008_1756 G2008_1757 Prior_G2008_1757 G2008_1758 Prior_G2008_1758 G2008_1759 "
     "Prior_G2008_1759 G2008_1760 Prior_G2008_1760 G2008_1761 Prior_G2008_1761 G2008_1762 Prior_G2008_1762 "
     "G2008_1763 Prior_G2008_1763 G2008_1764 Prior_G2008_1764 G2008_1765 Prior_G2008_1765 G2008_1766 "
     "Prior_G2008_1766 G2008_1767 Prior_G2008_1767 G2008_1768 Prior_G2008_1768 G2008_1769 Prior_G2008_1769 "
     "G2008_1770 Prior_G2008_1770 G2008_1771 Prior_G2008_1771 G2008_1772 Prior_G2008_1772 G2008_1773 "
     "Prior_G2008_1773 G2008_1774 Prior_G2008_1774 G2008_1775 Prior_G2008_1775 G2008_1776 Prior_G2008_1776 "
     "G2008_1777 Prior_G2008_1777 G2008_1778 Prior_G2008_1778 G2008_1779 Prior_G2008_1779 G2008_1780 "
     "Prior_G2008_1780 G2008_1781 Prior_G2008_1781 G2008_1782 Prior_G2008_1782 G2008_1783 Prior_G2008_1783 "
     "G2008_1784 Prior_G2008_1784 G2008_1785 Prior_G2008_1785 G2008_1786 Prior_G2008_1786 G2008_1787 "
     "Prior_G2008_1787 G2008_1788 Prior_G2008_1788 G2008_Machinery G2008_MachineryDepreciation Print2008_1",
     {
      {"G2008_1680",
        "CondensedPage2 ashFlexDoNotPrintLine76 ashFlexDoNotPrintLine81 ashFlexDoNotPrintLine63 "
        "ashFlexDoNotPrintLine62 ashFlexDoNotPrintLine61 ashFlexDoNotPrintLine60 ashFlexDoNotPrintLine55 "
        "ashFlexDoNotPrintLine51 ashFlexDoNotPrintLine50 ashCalc73 ashScrLabel75 ashCalc60 ashScrLabel62 "
        "ashCalc61 ashScrLabel63 ashCalc62 ashScrLabel64 ashCalc63 ashScrLabel65 ashCalc64 ashScrLabel66 "
        "ashCalc65 ashScrLabel67 ashCalc66 ashCalc67 ashScrLabel68 ashScrLabel69 ashCalc68 ashScrLabel70 "
        "ashCalc51 ashScrLabel53 ashCalc52 ashScrLabel54 ashCalc53 ashScrLabel55 ashCalc54 ashScrLabel56 "
        "ashCalc55 ashScrLabel57 ashCalc56 ashScrLabel58 ashCalc57 ashCalc58 ashScrLabel59 ashScrLabel60 "
        "ashCalc59 ashScrLabel61 ashCalc40 ashScrLabel43 ashCalc41 ashScrLabel44 ashCalc43 ashScrLabel46 "
        "ashCalc44 ashScrLabel47 ashCalc46 ashScrLabel48 ashCalc47 ashScrLabel49 ashCalc48 ashCalc49 "
        "ashScrLabel50 ashScrLabel51 ashCalc50 ashScrLabel52; FS_Notes FS_BuildingCost; G100CompCondensed_1 "
        "GCondensed_1680; G2008 S100S_Field1680; G2008_1 G2008_Machinery"},
      {"Prior_G2008_1680", "G100CompCondensed_1 Prior_GCondensed_1680; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2008"},
      {"G2008_1681",
        "CondensedPage2 ashFlexDoNotPrintLine103 ashCalc176 ashScrLabel172 ashFlexDoNotPrintLine68 "
        "ashFlexDoNotPrintLine67 ashFlexDoNotPrintLine66 ashFlexDoNotPrintLine65 ashFlexDoNotPrintLine52 "
        "ashFlexDoNotPrintLine50 ashCalc92 ashScrLabel94 ashCalc93 ashScrLabel95 ashCalc95 ashScrLabel97 "
        "ashCalc96 ashScrLabel98 ashCalc97 ashScrLabel99 ashCalc98 ashScrLabel100 ashCalc85 ashScrLabel87 "
        "ashCalc86 ashScrLabel88 ashCalc87 ashScrLabel89 ashCalc89 ashScrLabel91 ashCalc90 ashScrLabel92 "
        "ashCalc78 ashScrLabel80 ashCalc79 ashScrLabel81 ashCalc80 ashScrLabel82 ashCalc82 ashScrLabel84 "
        "ashCalc83 ashScrLabel85 ashCalc84 ashScrLabel86 ashCalc77 ashScrLabel79 ashCalc76 ashScrLabel78 "
        "ashCalc75 ashScrLabel77 ashCalc74 ashScrLabel76 ashCalc69 ashScrLabel71 ashCalc70 ashScrLabel72 "
        "ashCalc71 ashCalc72 ashScrLabel73 ashScrLabel74; FS_Notes FS_BuildingDep; G100CompCondensed_1 "
        "GCondensed_1681; G2008 S100S_Field1680; G2008_1 G2008_MachineryDepreciation"},
      {"Prior_G2008_1681", "G100CompCondensed_1 Prior_GCondensed_1681; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2009"},
      {"G2008_1682",
        "CondensedPage2 ashFlexDoNotPrintLine76 ashFlexDoNotPrintLine81 ashFlexDoNotPrintLine63 "
        "ashFlexDoNotPrintLine62 ashFlexDoNotPrintLine61 ashFlexDoNotPrintLine60 ashFlexDoNotPrintLine55 "
        "ashFlexDoNotPrintLine51 ashFlexDoNotPrintLine50 ashCalc73 ashScrLabel75 ashCalc60 ashScrLabel62 "
        "ashCalc61 ashScrLabel63 ashCalc62 ashScrLabel64 ashCalc63 ashScrLabel65 ashCalc64 ashScrLabel66 "
        "ashCalc65 ashScrLabel67 ashCalc66 ashCalc67 ashScrLabel68 ashScrLabel69 ashCalc68 ashScrLabel70 "
        "ashCalc51 ashScrLabel53 ashCalc52 ashScrLabel54 ashCalc53 ashScrLabel55 ashCalc54 ashScrLabel56 "
        "ashCalc55 ashScrLabel57 ashCalc56 ashScrLabel58 ashCalc57 ashCalc58 ashScrLabel59 ashScrLabel60 "
        "ashCalc59 ashScrLabel61 ashCalc40 ashScrLabel43 ashCalc41 ashScrLabel44 ashCalc43 ashScrLabel46 "
        "ashCalc44 ashScrLabel47 ashCalc46 ashScrLabel48 ashCalc47 ashScrLabel49 ashCalc48 ashCalc49 "
        "ashScrLabel50 ashScrLabel51 ashCalc50 ashScrLabel52; FS_Notes FS_BuildingCost; G100CompCondensed_1 "
        "GCondensed_1682; G2008_1 G2008_Machinery"},
      {"Prior_G2008_1682", "G100CompCondensed_1 Prior_GCondensed_1682; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2008"},
      {"G2008_1683",
        "CondensedPage2 ashFlexDoNotPrintLine103 ashCalc176 ashScrLabel172 ashFlexDoNotPrintLine68 "
        "ashFlexDoNotPrintLine67 ashFlexDoNotPrintLine66 ashFlexDoNotPrintLine65 ashFlexDoNotPrintLine52 "
        "ashFlexDoNotPrintLine50 ashCalc92 ashScrLabel94 ashCalc93 ashScrLabel95 ashCalc95 ashScrLabel97 "
        "ashCalc96 ashScrLabel98 ashCalc97 ashScrLabel99 ashCalc98 ashScrLabel100 ashCalc85 ashScrLabel87 "
        "ashCalc86 ashScrLabel88 ashCalc87 ashScrLabel89 ashCalc89 ashScrLabel91 ashCalc90 ashScrLabel92 "
        "ashCalc78 ashScrLabel80 ashCalc79 ashScrLabel81 ashCalc80 ashScrLabel82 ashCalc82 ashScrLabel84 "
        "ashCalc83 ashScrLabel85 ashCalc84 ashScrLabel86 ashCalc77 ashScrLabel79 ashCalc76 ashScrLabel78 "
        "ashCalc75 ashScrLabel77 ashCalc74 ashScrLabel76 ashCalc69 ashScrLabel71 ashCalc70 ashScrLabel72 "
        "ashCalc71 ashCalc72 ashScrLabel73 ashScrLabel74; FS_Notes FS_BuildingDep; G100CompCondensed_1 "
        "GCondensed_1683; G2008_1 G2008_MachineryDepreciation"},
      {"Prior_G2008_1683", "G100CompCondensed_1 Prior_GCondensed_1683; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2009"},
      {"G2008_1684",
        "CondensedPage2 ashFlexDoNotPrintLine76 ashFlexDoNotPrintLine81 ashFlexDoNotPrintLine63 "
        "ashFlexDoNotPrintLine62 ashFlexDoNotPrintLine61 ashFlexDoNotPrintLine60 ashFlexDoNotPrintLine55 "
        "ashFlexDoNotPrintLine51 ashFlexDoNotPrintLine50 ashCalc73 ashScrLabel75 ashCalc60 ashScrLabel62 "
        "ashCalc61 ashScrLabel63 ashCalc62 ashScrLabel64 ashCalc63 ashScrLabel65 ashCalc64 ashScrLabel66 "
        "ashCalc65 ashScrLabel67 ashCalc66 ashCalc67 ashScrLabel68 ashScrLabel69 ashCalc68 ashScrLabel70 "
        "ashCalc51 ashScrLabel53 ashCalc52 ashScrLabel54 ashCalc53 ashScrLabel55 ashCalc54 ashScrLabel56 "
        "ashCalc55 ashScrLabel57 ashCalc56 ashScrLabel58 ashCalc57 ashCalc58 ashScrLabel59 ashScrLabel60 "
        "ashCalc59 ashScrLabel61 ashCalc40 ashScrLabel43 ashCalc41 ashScrLabel44 ashCalc43 ashScrLabel46 "
        "ashCalc44 ashScrLabel47 ashCalc46 ashScrLabel48 ashCalc47 ashScrLabel49 ashCalc48 ashCalc49 "
        "ashScrLabel50 ashScrLabel51 ashCalc50 ashScrLabel52; FS_Notes FS_BuildingCost; G100CompCondensed_1 "
        "GCondensed_1684; G2008_1 G2008_Machinery"},
      {"Prior_G2008_1684", "G100CompCondensed_1 Prior_GCondensed_1684; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2008"},
      {"G2008_1740",
        "CondensedPage2 ashFlexDoNotPrintLine76 ashFlexDoNotPrintLine81 ashFlexDoNotPrintLine63 "
        "ashFlexDoNotPrintLine62 ashFlexDoNotPrintLine61 ashFlexDoNotPrintLine60 ashFlexDoNotPrintLine55 "
        "ashFlexDoNotPrintLine51 ashFlexDoNotPrintLine50 ashCalc73 ashScrLabel75 ashCalc60 ashScrLabel62 "
        "ashCalc61 ashScrLabel63 ashCalc62 ashScrLabel64 ashCalc63 ashScrLabel65 ashCalc64 ashScrLabel66 "
        "ashCalc65 ashScrLabel67 ashCalc66 ashCalc67 ashScrLabel68 ashScrLabel69 ashCalc68 ashScrLabel70 "
        "ashCalc51 ashScrLabel53 ashCalc52 ashScrLabel54 ashCalc53 ashScrLabel55 ashCalc54 ashScrLabel56 "
        "ashCalc55 ashScrLabel57 ashCalc56 ashScrLabel58 ashCalc57 ashCalc58 ashScrLabel59 ashScrLabel60 "
        "ashCalc59 ashScrLabel61 ashCalc40 ashScrLabel43 ashCalc41 ashScrLabel44 ashCalc43 ashScrLabel46 "
        "ashCalc44 ashScrLabel47 ashCalc46 ashScrLabel48 ashCalc47 ashScrLabel49 ashCalc48 ashCalc49 "
        "ashScrLabel50 ashScrLabel51 ashCalc50 ashScrLabel52; FS_Notes FS_MachineryCost; G100CompCondensed_1 "
        "GCondensed_1740; G2008 S100S_Field1740; G2008_1 G2008_Machinery"},
      {"Prior_G2008_1740", "G100CompCondensed_1 Prior_GCondensed_1740; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2008"},
      {"G2008_1741",
        "CondensedPage2 ashFlexDoNotPrintLine103 ashCalc176 ashScrLabel172 ashFlexDoNotPrintLine68 "
        "ashFlexDoNotPrintLine67 ashFlexDoNotPrintLine66 ashFlexDoNotPrintLine65 ashFlexDoNotPrintLine52 "
        "ashFlexDoNotPrintLine50 ashCalc92 ashScrLabel94 ashCalc93 ashScrLabel95 ashCalc95 ashScrLabel97 "
        "ashCalc96 ashScrLabel98 ashCalc97 ashScrLabel99 ashCalc98 ashScrLabel100 ashCalc85 ashScrLabel87 "
        "ashCalc86 ashScrLabel88 ashCalc87 ashScrLabel89 ashCalc89 ashScrLabel91 ashCalc90 ashScrLabel92 "
        "ashCalc78 ashScrLabel80 ashCalc79 ashScrLabel81 ashCalc80 ashScrLabel82 ashCalc82 ashScrLabel84 "
        "ashCalc83 ashScrLabel85 ashCalc84 ashScrLabel86 ashCalc77 ashScrLabel79 ashCalc76 ashScrLabel78 "
        "ashCalc75 ashScrLabel77 ashCalc74 ashScrLabel76 ashCalc69 ashScrLabel71 ashCalc70 ashScrLabel72 "
        "ashCalc71 ashCalc72 ashScrLabel73 ashScrLabel74; FS_Notes FS_MachineryDep; G100CompCondensed_1 "
        "GCondensed_1741; G2008 S100S_Field1740; G2008_1 G2008_MachineryDepreciation"},
      {"Prior_G2008_1741", "G100CompCondensed_1 Prior_GCondensed_1741; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2009"},
      {"G2008_1742",
        "CondensedPage2 ashFlexDoNotPrintLine76 ashFlexDoNotPrintLine81 ashFlexDoNotPrintLine63 "
        "ashFlexDoNotPrintLine62 ashFlexDoNotPrintLine61 ashFlexDoNotPrintLine60 ashFlexDoNotPrintLine55 "
        "ashFlexDoNotPrintLine51 ashFlexDoNotPrintLine50 ashCalc73 ashScrLabel75 ashCalc60 ashScrLabel62 "
        "ashCalc61 ashScrLabel63 ashCalc62 ashScrLabel64 ashCalc63 ashScrLabel65 ashCalc64 ashScrLabel66 "
        "ashCalc65 ashScrLabel67 ashCalc66 ashCalc67 ashScrLabel68 ashScrLabel69 ashCalc68 ashScrLabel70 "
        "ashCalc51 ashScrLabel53 ashCalc52 ashScrLabel54 ashCalc53 ashScrLabel55 ashCalc54 ashScrLabel56 "
        "ashCalc55 ashScrLabel57 ashCalc56 ashScrLabel58 ashCalc57 ashCalc58 ashScrLabel59 ashScrLabel60 "
        "ashCalc59 ashScrLabel61 ashCalc40 ashScrLabel43 ashCalc41 ashScrLabel44 ashCalc43 ashScrLabel46 "
        "ashCalc44 ashScrLabel47 ashCalc46 ashScrLabel48 ashCalc47 ashScrLabel49 ashCalc48 ashCalc49 "
        "ashScrLabel50 ashScrLabel51 ashCalc50 ashScrLabel52; FS_Notes FS_VehicleCost; G100CompCondensed_1 "
        "GCondensed_1742; G2008_1 G2008_Machinery"},
      {"Prior_G2008_1742", "G100CompCondensed_1 Prior_GCondensed_1742; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2008"},
      {"G2008_1743",
        "CondensedPage2 ashFlexDoNotPrintLine103 ashCalc176 ashScrLabel172 ashFlexDoNotPrintLine68 "
        "ashFlexDoNotPrintLine67 ashFlexDoNotPrintLine66 ashFlexDoNotPrintLine65 ashFlexDoNotPrintLine52 "
        "ashFlexDoNotPrintLine50 ashCalc92 ashScrLabel94 ashCalc93 ashScrLabel95 ashCalc95 ashScrLabel97 "
        "ashCalc96 ashScrLabel98 ashCalc97 ashScrLabel99 ashCalc98 ashScrLabel100 ashCalc85 ashScrLabel87 "
        "ashCalc86 ashScrLabel88 ashCalc87 ashScrLabel89 ashCalc89 ashScrLabel91 ashCalc90 ashScrLabel92 "
        "ashCalc78 ashScrLabel80 ashCalc79 ashScrLabel81 ashCalc80 ashScrLabel82 ashCalc82 ashScrLabel84 "
        "ashCalc83 ashScrLabel85 ashCalc84 ashScrLabel86 ashCalc77 ashScrLabel79 ashCalc76 ashScrLabel78 "
        "ashCalc75 ashScrLabel77 ashCalc74 ashScrLabel76 ashCalc69 ashScrLabel71 ashCalc70 ashScrLabel72 "
        "ashCalc71 ashCalc72 ashScrLabel73 ashScrLabel74; FS_Notes FS_VehicleDep; G100CompCondensed_1 "
        "GCondensed_1743; G2008_1 G2008_MachineryDepreciation"},
      {"Prior_G2008_1743", "G100CompCondensed_1 Prior_GCondensed_1743; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2009"},
      {"G2008_1744",
        "CondensedPage2 ashFlexDoNotPrintLine76 ashFlexDoNotPrintLine81 ashFlexDoNotPrintLine63 "
        "ashFlexDoNotPrintLine62 ashFlexDoNotPrintLine61 ashFlexDoNotPrintLine60 ashFlexDoNotPrintLine55 "
        "ashFlexDoNotPrintLine51 ashFlexDoNotPrintLine50 ashCalc73 ashScrLabel75 ashCalc60 ashScrLabel62 "
        "ashCalc61 ashScrLabel63 ashCalc62 ashScrLabel64 ashCalc63 ashScrLabel65 ashCalc64 ashScrLabel66 "
        "ashCalc65 ashScrLabel67 ashCalc66 ashCalc67 ashScrLabel68 ashScrLabel69 ashCalc68 ashScrLabel70 "
        "ashCalc51 ashScrLabel53 ashCalc52 ashScrLabel54 ashCalc53 ashScrLabel55 ashCalc54 ashScrLabel56 "
        "ashCalc55 ashScrLabel57 ashCalc56 ashScrLabel58 ashCalc57 ashCalc58 ashScrLabel59 ashScrLabel60 "
        "ashCalc59 ashScrLabel61 ashCalc40 ashScrLabel43 ashCalc41 ashScrLabel44 ashCalc43 ashScrLabel46 "
        "ashCalc44 ashScrLabel47 ashCalc46 ashScrLabel48 ashCalc47 ashScrLabel49 ashCalc48 ashCalc49 "
        "ashScrLabel50 ashScrLabel51 ashCalc50 ashScrLabel52; FS_Notes FS_ToolsCost; G100CompCondensed_1 "
        "GCondensed_1744; G2008_1 G2008_Machinery"},
      {"Prior_G2008_1744", "G100CompCondensed_1 Prior_GCondensed_1744; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2008"},
      {"G2008_1745",
        "CondensedPage2 ashFlexDoNotPrintLine103 ashCalc176 ashScrLabel172 ashFlexDoNotPrintLine68 "
        "ashFlexDoNotPrintLine67 ashFlexDoNotPrintLine66 ashFlexDoNotPrintLine65 ashFlexDoNotPrintLine52 "
        "ashFlexDoNotPrintLine50 ashCalc92 ashScrLabel94 ashCalc93 ashScrLabel95 ashCalc95 ashScrLabel97 "
        "ashCalc96 ashScrLabel98 ashCalc97 ashScrLabel99 ashCalc98 ashScrLabel100 ashCalc85 ashScrLabel87 "
        "ashCalc86 ashScrLabel88 ashCalc87 ashScrLabel89 ashCalc89 ashScrLabel91 ashCalc90 ashScrLabel92 "
        "ashCalc78 ashScrLabel80 ashCalc79 ashScrLabel81 ashCalc80 ashScrLabel82 ashCalc82 ashScrLabel84 "
        "ashCalc83 ashScrLabel85 ashCalc84 ashScrLabel86 ashCalc77 ashScrLabel79 ashCalc76 ashScrLabel78 "
        "ashCalc75 ashScrLabel77 ashCalc74 ashScrLabel76 ashCalc69 ashScrLabel71 ashCalc70 ashScrLabel72 "
        "ashCalc71 ashCalc72 ashScrLabel73 ashScrLabel74; FS_Notes FS_ToolsDep; G100CompCondensed_1 "
        "GCondensed_1745; G2008_1 G2008_MachineryDepreciation"},
      {"Prior_G2008_1745", "G100CompCondensed_1 Prior_GCondensed_1745; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2009"},
      {"G2008_1746",
        "CondensedPage2 ashFlexDoNotPrintLine76 ashFlexDoNotPrintLine81 ashFlexDoNotPrintLine63 "
        "ashFlexDoNotPrintLine62 ashFlexDoNotPrintLine61 ashFlexDoNotPrintLine60 ashFlexDoNotPrintLine55 "
        "ashFlexDoNotPrintLine51 ashFlexDoNotPrintLine50 ashCalc73 ashScrLabel75 ashCalc60 ashScrLabel62 "
        "ashCalc61 ashScrLabel63 ashCalc62 ashScrLabel64 ashCalc63 ashScrLabel65 ashCalc64 ashScrLabel66 "
        "ashCalc65 ashScrLabel67 ashCalc66 ashCalc67 ashScrLabel68 ashScrLabel69 ashCalc68 ashScrLabel70 "
        "ashCalc51 ashScrLabel53 ashCalc52 ashScrLabel54 ashCalc53 ashScrLabel55 ashCalc54 ashScrLabel56 "
        "ashCalc55 ashScrLabel57 ashCalc56 ashScrLabel58 ashCalc57 ashCalc58 ashScrLabel59 ashScrLabel60 "
        "ashCalc59 ashScrLabel61 ashCalc40 ashScrLabel43 ashCalc41 ashScrLabel44 ashCalc43 ashScrLabel46 "
        "ashCalc44 ashScrLabel47 ashCalc46 ashScrLabel48 ashCalc47 ashScrLabel49 ashCalc48 ashCalc49 "
        "ashScrLabel50 ashScrLabel51 ashCalc50 ashScrLabel52; FS_Notes FS_MachineryCost; G100CompCondensed_1 "
        "GCondensed_1746; G2008_1 G2008_Machinery"},
      {"Prior_G2008_1746", "G100CompCondensed_1 Prior_GCondensed_1746; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2008"},
      {"G2008_1747",
        "CondensedPage2 ashFlexDoNotPrintLine103 ashCalc176 ashScrLabel172 ashFlexDoNotPrintLine68 "
        "ashFlexDoNotPrintLine67 ashFlexDoNotPrintLine66 ashFlexDoNotPrintLine65 ashFlexDoNotPrintLine52 "
        "ashFlexDoNotPrintLine50 ashCalc92 ashScrLabel94 ashCalc93 ashScrLabel95 ashCalc95 ashScrLabel97 "
        "ashCalc96 ashScrLabel98 ashCalc97 ashScrLabel99 ashCalc98 ashScrLabel100 ashCalc85 ashScrLabel87 "
        "ashCalc86 ashScrLabel88 ashCalc87 ashScrLabel89 ashCalc89 ashScrLabel91 ashCalc90 ashScrLabel92 "
        "ashCalc78 ashScrLabel80 ashCalc79 ashScrLabel81 ashCalc80 ashScrLabel82 ashCalc82 ashScrLabel84 "
        "ashCalc83 ashScrLabel85 ashCalc84 ashScrLabel86 ashCalc77 ashScrLabel79 ashCalc76 ashScrLabel78 "
        "ashCalc75 ashScrLabel77 ashCalc74 ashScrLabel76 ashCalc69 ashScrLabel71 ashCalc70 ashScrLabel72 "
        "ashCalc71 ashCalc72 ashScrLabel73 ashScrLabel74; G100CompCondensed_1 GCondensed_1747; G2008_1 "
        "G2008_MachineryDepreciation"},
      {"Prior_G2008_1747", "G100CompCondensed_1 Prior_GCondensed_1747; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2009"},
      {"G2008_1748",
        "CondensedPage2 ashFlexDoNotPrintLine76 ashFlexDoNotPrintLine81 ashFlexDoNotPrintLine63 "
        "ashFlexDoNotPrintLine62 ashFlexDoNotPrintLine61 ashFlexDoNotPrintLine60 ashFlexDoNotPrintLine55 "
        "ashFlexDoNotPrintLine51 ashFlexDoNotPrintLine50 ashCalc73 ashScrLabel75 ashCalc60 ashScrLabel62 "
        "ashCalc61 ashScrLabel63 ashCalc62 ashScrLabel64 ashCalc63 ashScrLabel65 ashCalc64 ashScrLabel66 "
        "ashCalc65 ashScrLabel67 ashCalc66 ashCalc67 ashScrLabel68 ashScrLabel69 ashCalc68 ashScrLabel70 "
        "ashCalc51 ashScrLabel53 ashCalc52 ashScrLabel54 ashCalc53 ashScrLabel55 ashCalc54 ashScrLabel56 "
        "ashCalc55 ashScrLabel57 ashCalc56 ashScrLabel58 ashCalc57 ashCalc58 ashScrLabel59 ashScrLabel60 "
        "ashCalc59 ashScrLabel61 ashCalc40 ashScrLabel43 ashCalc41 ashScrLabel44 ashCalc43 ashScrLabel46 "
        "ashCalc44 ashScrLabel47 ashCalc46 ashScrLabel48 ashCalc47 ashScrLabel49 ashCalc48 ashCalc49 "
        "ashScrLabel50 ashScrLabel51 ashCalc50 ashScrLabel52; FS_Notes FS_MachineryCost; G100CompCondensed_1 "
        "GCondensed_1748; G2008_1 G2008_Machinery"},
      {"Prior_G2008_1748", "G100CompCondensed_1 Prior_GCondensed_1748; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2008"},
      {"G2008_1749",
        "CondensedPage2 ashFlexDoNotPrintLine103 ashCalc176 ashScrLabel172 ashFlexDoNotPrintLine68 "
        "ashFlexDoNotPrintLine67 ashFlexDoNotPrintLine66 ashFlexDoNotPrintLine65 ashFlexDoNotPrintLine52 "
        "ashFlexDoNotPrintLine50 ashCalc92 ashScrLabel94 ashCalc93 ashScrLabel95 ashCalc95 ashScrLabel97 "
        "ashCalc96 ashScrLabel98 ashCalc97 ashScrLabel99 ashCalc98 ashScrLabel100 ashCalc85 ashScrLabel87 "
        "ashCalc86 ashScrLabel88 ashCalc87 ashScrLabel89 ashCalc89 ashScrLabel91 ashCalc90 ashScrLabel92 "
        "ashCalc78 ashScrLabel80 ashCalc79 ashScrLabel81 ashCalc80 ashScrLabel82 ashCalc82 ashScrLabel84 "
        "ashCalc83 ashScrLabel85 ashCalc84 ashScrLabel86 ashCalc77 ashScrLabel79 ashCalc76 ashScrLabel78 "
        "ashCalc75 ashScrLabel77 ashCalc74 ashScrLabel76 ashCalc69 ashScrLabel71 ashCalc70 ashScrLabel72 "
        "ashCalc71 ashCalc72 ashScrLabel73 ashScrLabel74; G100CompCondensed_1 GCondensed_1749; G2008_1 "
        "G2008_MachineryDepreciation"},
      {"Prior_G2008_1749", "G100CompCondensed_1 Prior_GCondensed_1749; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2009"},
      {"G2008_1750",
        "CondensedPage2 ashFlexDoNotPrintLine76 ashFlexDoNotPrintLine81 ashFlexDoNotPrintLine63 "
        "ashFlexDoNotPrintLine62 ashFlexDoNotPrintLine61 ashFlexDoNotPrintLine60 ashFlexDoNotPrintLine55 "
        "ashFlexDoNotPrintLine51 ashFlexDoNotPrintLine50 ashCalc73 ashScrLabel75 ashCalc60 ashScrLabel62 "
        "ashCalc61 ashScrLabel63 ashCalc62 ashScrLabel64 ashCalc63 ashScrLabel65 ashCalc64 ashScrLabel66 "
        "ashCalc65 ashScrLabel67 ashCalc66 ashCalc67 ashScrLabel68 ashScrLabel69 ashCalc68 ashScrLabel70 "
        "ashCalc51 ashScrLabel53 ashCalc52 ashScrLabel54 ashCalc53 ashScrLabel55 ashCalc54 ashScrLabel56 "
        "ashCalc55 ashScrLabel57 ashCalc56 ashScrLabel58 ashCalc57 ashCalc58 ashScrLabel59 ashScrLabel60 "
        "ashCalc59 ashScrLabel61 ashCalc40 ashScrLabel43 ashCalc41 ashScrLabel44 ashCalc43 ashScrLabel46 "
        "ashCalc44 ashScrLabel47 ashCalc46 ashScrLabel48 ashCalc47 ashScrLabel49 ashCalc48 ashCalc49 "
        "ashScrLabel50 ashScrLabel51 ashCalc50 ashScrLabel52; FS_Notes FS_MachineryCost; G100CompCondensed_1 "
        "GCondensed_1750; G2008_1 G2008_Machinery"},
      {"Prior_G2008_1750", "G100CompCondensed_1 Prior_GCondensed_1750; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2008"},
      {"G2008_1751",
        "CondensedPage2 ashFlexDoNotPrintLine103 ashCalc176 ashScrLabel172 ashFlexDoNotPrintLine68 "
        "ashFlexDoNotPrintLine67 ashFlexDoNotPrintLine66 ashFlexDoNotPrintLine65 ashFlexDoNotPrintLine52 "
        "ashFlexDoNotPrintLine50 ashCalc92 ashScrLabel94 ashCalc93 ashScrLabel95 ashCalc95 ashScrLabel97 "
        "ashCalc96 ashScrLabel98 ashCalc97 ashScrLabel99 ashCalc98 ashScrLabel100 ashCalc85 ashScrLabel87 "
        "ashCalc86 ashScrLabel88 ashCalc87 ashScrLabel89 ashCalc89 ashScrLabel91 ashCalc90 ashScrLabel92 "
        "ashCalc78 ashScrLabel80 ashCalc79 ashScrLabel81 ashCalc80 ashScrLabel82 ashCalc82 ashScrLabel84 "
        "ashCalc83 ashScrLabel85 ashCalc84 ashScrLabel86 ashCalc77 ashScrLabel79 ashCalc76 ashScrLabel78 "
        "ashCalc75 ashScrLabel77 ashCalc74 ashScrLabel76 ashCalc69 ashScrLabel71 ashCalc70 ashScrLabel72 "
        "ashCalc71 ashCalc72 ashScrLabel73 ashScrLabel74; G100CompCondensed_1 GCondensed_1751; G2008_1 "
        "G2008_MachineryDepreciation"},
      {"Prior_G2008_1751", "G100CompCondensed_1 Prior_GCondensed_1751; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2009"},
      {"G2008_1752",
        "CondensedPage2 ashFlexDoNotPrintLine76 ashFlexDoNotPrintLine81 ashFlexDoNotPrintLine63 "
        "ashFlexDoNotPrintLine62 ashFlexDoNotPrintLine61 ashFlexDoNotPrintLine60 ashFlexDoNotPrintLine55 "
        "ashFlexDoNotPrintLine51 ashFlexDoNotPrintLine50 ashCalc73 ashScrLabel75 ashCalc60 ashScrLabel62 "
        "ashCalc61 ashScrLabel63 ashCalc62 ashScrLabel64 ashCalc63 ashScrLabel65 ashCalc64 ashScrLabel66 "
        "ashCalc65 ashScrLabel67 ashCalc66 ashCalc67 ashScrLabel68 ashScrLabel69 ashCalc68 ashScrLabel70 "
        "ashCalc51 ashScrLabel53 ashCalc52 ashScrLabel54 ashCalc53 ashScrLabel55 ashCalc54 ashScrLabel56 "
        "ashCalc55 ashScrLabel57 ashCalc56 ashScrLabel58 ashCalc57 ashCalc58 ashScrLabel59 ashScrLabel60 "
        "ashCalc59 ashScrLabel61 ashCalc40 ashScrLabel43 ashCalc41 ashScrLabel44 ashCalc43 ashScrLabel46 "
        "ashCalc44 ashScrLabel47 ashCalc46 ashScrLabel48 ashCalc47 ashScrLabel49 ashCalc48 ashCalc49 "
        "ashScrLabel50 ashScrLabel51 ashCalc50 ashScrLabel52; FS_Notes FS_MachineryCost; G100CompCondensed_1 "
        "GCondensed_1752; G2008_1 G2008_Machinery"},
      {"Prior_G2008_1752", "G100CompCondensed_1 Prior_GCondensed_1752; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2008"},
      {"G2008_1753",
        "CondensedPage2 ashFlexDoNotPrintLine103 ashCalc176 ashScrLabel172 ashFlexDoNotPrintLine68 "
        "ashFlexDoNotPrintLine67 ashFlexDoNotPrintLine66 ashFlexDoNotPrintLine65 ashFlexDoNotPrintLine52 "
        "ashFlexDoNotPrintLine50 ashCalc92 ashScrLabel94 ashCalc93 ashScrLabel95 ashCalc95 ashScrLabel97 "
        "ashCalc96 ashScrLabel98 ashCalc97 ashScrLabel99 ashCalc98 ashScrLabel100 ashCalc85 ashScrLabel87 "
        "ashCalc86 ashScrLabel88 ashCalc87 ashScrLabel89 ashCalc89 ashScrLabel91 ashCalc90 ashScrLabel92 "
        "ashCalc78 ashScrLabel80 ashCalc79 ashScrLabel81 ashCalc80 ashScrLabel82 ashCalc82 ashScrLabel84 "
        "ashCalc83 ashScrLabel85 ashCalc84 ashScrLabel86 ashCalc77 ashScrLabel79 ashCalc76 ashScrLabel78 "
        "ashCalc75 ashScrLabel77 ashCalc74 ashScrLabel76 ashCalc69 ashScrLabel71 ashCalc70 ashScrLabel72 "
        "ashCalc71 ashCalc72 ashScrLabel73 ashScrLabel74; G100CompCondensed_1 GCondensed_1753; G2008_1 "
        "G2008_MachineryDepreciation"},
      {"Prior_G2008_1753", "G100CompCondensed_1 Prior_GCondensed_1753; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2009"},
      {"G2008_1754",
        "CondensedPage2 ashFlexDoNotPrintLine76 ashFlexDoNotPrintLine81 ashFlexDoNotPrintLine63 "
        "ashFlexDoNotPrintLine62 ashFlexDoNotPrintLine61 ashFlexDoNotPrintLine60 ashFlexDoNotPrintLine55 "
        "ashFlexDoNotPrintLine51 ashFlexDoNotPrintLine50 ashCalc73 ashScrLabel75 ashCalc60 ashScrLabel62 "
        "ashCalc61 ashScrLabel63 ashCalc62 ashScrLabel64 ashCalc63 ashScrLabel65 ashCalc64 ashScrLabel66 "
        "ashCalc65 ashScrLabel67 ashCalc66 ashCalc67 ashScrLabel68 ashScrLabel69 ashCalc68 ashScrLabel70 "
        "ashCalc51 ashScrLabel53 ashCalc52 ashScrLabel54 ashCalc53 ashScrLabel55 ashCalc54 ashScrLabel56 "
        "ashCalc55 ashScrLabel57 ashCalc56 ashScrLabel58 ashCalc57 ashCalc58 ashScrLabel59 ashScrLabel60 "
        "ashCalc59 ashScrLabel61 ashCalc40 ashScrLabel43 ashCalc41 ashScrLabel44 ashCalc43 ashScrLabel46 "
        "ashCalc44 ashScrLabel47 ashCalc46 ashScrLabel48 ashCalc47 ashScrLabel49 ashCalc48 ashCalc49 "
        "ashScrLabel50 ashScrLabel51 ashCalc50 ashScrLabel52; FS_Notes FS_MachineryCost; G100CompCondensed_1 "
        "GCondensed_1754; G2008_1 G2008_Machinery"},
      {"Prior_G2008_1754", "G100CompCondensed_1 Prior_GCondensed_1754; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2008"},
      {"G2008_1755",
        "CondensedPage2 ashFlexDoNotPrintLine103 ashCalc176 ashScrLabel172 ashFlexDoNotPrintLine68 "
        "ashFlexDoNotPrintLine67 ashFlexDoNotPrintLine66 ashFlexDoNotPrintLine65 ashFlexDoNotPrintLine52 "
        "ashFlexDoNotPrintLine50 ashCalc92 ashScrLabel94 ashCalc93 ashScrLabel95 ashCalc95 ashScrLabel97 "
        "ashCalc96 ashScrLabel98 ashCalc97 ashScrLabel99 ashCalc98 ashScrLabel100 ashCalc85 ashScrLabel87 "
        "ashCalc86 ashScrLabel88 ashCalc87 ashScrLabel89 ashCalc89 ashScrLabel91 ashCalc90 ashScrLabel92 "
        "ashCalc78 ashScrLabel80 ashCalc79 ashScrLabel81 ashCalc80 ashScrLabel82 ashCalc82 ashScrLabel84 "
        "ashCalc83 ashScrLabel85 ashCalc84 ashScrLabel86 ashCalc77 ashScrLabel79 ashCalc76 ashScrLabel78 "
        "ashCalc75 ashScrLabel77 ashCalc74 ashScrLabel76 ashCalc69 ashScrLabel71 ashCalc70 ashScrLabel72 "
        "ashCalc71 ashCalc72 ashScrLabel73 ashScrLabel74; G100CompCondensed_1 GCondensed_1755; G2008_1 "
        "G2008_MachineryDepreciation"},
      {"Prior_G2008_1755", "G100CompCondensed_1 Prior_GCondensed_1755; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2009"},
      {"G2008_1756",
        "CondensedPage2 ashFlexDoNotPrintLine76 ashFlexDoNotPrintLine81 ashFlexDoNotPrintLine63 "
        "ashFlexDoNotPrintLine62 ashFlexDoNotPrintLine61 ashFlexDoNotPrintLine60 ashFlexDoNotPrintLine55 "
        "ashFlexDoNotPrintLine51 ashFlexDoNotPrintLine50 ashCalc73 ashScrLabel75 ashCalc60 ashScrLabel62 "
        "ashCalc61 ashScrLabel63 ashCalc62 ashScrLabel64 ashCalc63 ashScrLabel65 ashCalc64 ashScrLabel66 "
        "ashCalc65 ashScrLabel67 ashCalc66 ashCalc67 ashScrLabel68 ashScrLabel69 ashCalc68 ashScrLabel70 "
        "ashCalc51 ashScrLabel53 ashCalc52 ashScrLabel54 ashCalc53 ashScrLabel55 ashCalc54 ashScrLabel56 "
        "ashCalc55 ashScrLabel57 ashCalc56 ashScrLabel58 ashCalc57 ashCalc58 ashScrLabel59 ashScrLabel60 "
        "ashCalc59 ashScrLabel61 ashCalc40 ashScrLabel43 ashCalc41 ashScrLabel44 ashCalc43 ashScrLabel46 "
        "ashCalc44 ashScrLabel47 ashCalc46 ashScrLabel48 ashCalc47 ashScrLabel49 ashCalc48 ashCalc49 "
        "ashScrLabel50 ashScrLabel51 ashCalc50 ashScrLabel52; FS_Notes FS_MachineryCost; G100CompCondensed_1 "
        "GCondensed_1756; G2008_1 G2008_Machinery"},
      {"Prior_G2008_1756", "G100CompCondensed_1 Prior_GCondensed_1756; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2008"},
      {"G2008_1757",
        "CondensedPage2 ashFlexDoNotPrintLine103 ashCalc176 ashScrLabel172 ashFlexDoNotPrintLine68 "
        "ashFlexDoNotPrintLine67 ashFlexDoNotPrintLine66 ashFlexDoNotPrintLine65 ashFlexDoNotPrintLine52 "
        "ashFlexDoNotPrintLine50 ashCalc92 ashScrLabel94 ashCalc93 ashScrLabel95 ashCalc95 ashScrLabel97 "
        "ashCalc96 ashScrLabel98 ashCalc97 ashScrLabel99 ashCalc98 ashScrLabel100 ashCalc85 ashScrLabel87 "
        "ashCalc86 ashScrLabel88 ashCalc87 ashScrLabel89 ashCalc89 ashScrLabel91 ashCalc90 ashScrLabel92 "
        "ashCalc78 ashScrLabel80 ashCalc79 ashScrLabel81 ashCalc80 ashScrLabel82 ashCalc82 ashScrLabel84 "
        "ashCalc83 ashScrLabel85 ashCalc84 ashScrLabel86 ashCalc77 ashScrLabel79 ashCalc76 ashScrLabel78 "
        "ashCalc75 ashScrLabel77 ashCalc74 ashScrLabel76 ashCalc69 ashScrLabel71 ashCalc70 ashScrLabel72 "
        "ashCalc71 ashCalc72 ashScrLabel73 ashScrLabel74; G100CompCondensed_1 GCondensed_1757; G2008_1 "
        "G2008_MachineryDepreciation"},
      {"Prior_G2008_1757", "G100CompCondensed_1 Prior_GCondensed_1757; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2009"},
      {"G2008_1758",
        "CondensedPage2 ashFlexDoNotPrintLine76 ashFlexDoNotPrintLine81 ashFlexDoNotPrintLine63 "
        "ashFlexDoNotPrintLine62 ashFlexDoNotPrintLine61 ashFlexDoNotPrintLine60 ashFlexDoNotPrintLine55 "
        "ashFlexDoNotPrintLine51 ashFlexDoNotPrintLine50 ashCalc73 ashScrLabel75 ashCalc60 ashScrLabel62 "
        "ashCalc61 ashScrLabel63 ashCalc62 ashScrLabel64 ashCalc63 ashScrLabel65 ashCalc64 ashScrLabel66 "
        "ashCalc65 ashScrLabel67 ashCalc66 ashCalc67 ashScrLabel68 ashScrLabel69 ashCalc68 ashScrLabel70 "
        "ashCalc51 ashScrLabel53 ashCalc52 ashScrLabel54 ashCalc53 ashScrLabel55 ashCalc54 ashScrLabel56 "
        "ashCalc55 ashScrLabel57 ashCalc56 ashScrLabel58 ashCalc57 ashCalc58 ashScrLabel59 ashScrLabel60 "
        "ashCalc59 ashScrLabel61 ashCalc40 ashScrLabel43 ashCalc41 ashScrLabel44 ashCalc43 ashScrLabel46 "
        "ashCalc44 ashScrLabel47 ashCalc46 ashScrLabel48 ashCalc47 ashScrLabel49 ashCalc48 ashCalc49 "
        "ashScrLabel50 ashScrLabel51 ashCalc50 ashScrLabel52; FS_Notes FS_MachineryCost; G100CompCondensed_1 "
        "GCondensed_1758; G2008_1 G2008_Machinery"},
      {"Prior_G2008_1758", "G100CompCondensed_1 Prior_GCondensed_1758; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2008"},
      {"G2008_1759",
        "CondensedPage2 ashFlexDoNotPrintLine103 ashCalc176 ashScrLabel172 ashFlexDoNotPrintLine68 "
        "ashFlexDoNotPrintLine67 ashFlexDoNotPrintLine66 ashFlexDoNotPrintLine65 ashFlexDoNotPrintLine52 "
        "ashFlexDoNotPrintLine50 ashCalc92 ashScrLabel94 ashCalc93 ashScrLabel95 ashCalc95 ashScrLabel97 "
        "ashCalc96 ashScrLabel98 ashCalc97 ashScrLabel99 ashCalc98 ashScrLabel100 ashCalc85 ashScrLabel87 "
        "ashCalc86 ashScrLabel88 ashCalc87 ashScrLabel89 ashCalc89 ashScrLabel91 ashCalc90 ashScrLabel92 "
        "ashCalc78 ashScrLabel80 ashCalc79 ashScrLabel81 ashCalc80 ashScrLabel82 ashCalc82 ashScrLabel84 "
        "ashCalc83 ashScrLabel85 ashCalc84 ashScrLabel86 ashCalc77 ashScrLabel79 ashCalc76 ashScrLabel78 "
        "ashCalc75 ashScrLabel77 ashCalc74 ashScrLabel76 ashCalc69 ashScrLabel71 ashCalc70 ashScrLabel72 "
        "ashCalc71 ashCalc72 ashScrLabel73 ashScrLabel74; G100CompCondensed_1 GCondensed_1759; G2008_1 "
        "G2008_MachineryDepreciation"},
      {"Prior_G2008_1759", "G100CompCondensed_1 Prior_GCondensed_1759; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2009"},
      {"G2008_1760",
        "CondensedPage2 ashFlexDoNotPrintLine76 ashFlexDoNotPrintLine81 ashFlexDoNotPrintLine63 "
        "ashFlexDoNotPrintLine62 ashFlexDoNotPrintLine61 ashFlexDoNotPrintLine60 ashFlexDoNotPrintLine55 "
        "ashFlexDoNotPrintLine51 ashFlexDoNotPrintLine50 ashCalc73 ashScrLabel75 ashCalc60 ashScrLabel62 "
        "ashCalc61 ashScrLabel63 ashCalc62 ashScrLabel64 ashCalc63 ashScrLabel65 ashCalc64 ashScrLabel66 "
        "ashCalc65 ashScrLabel67 ashCalc66 ashCalc67 ashScrLabel68 ashScrLabel69 ashCalc68 ashScrLabel70 "
        "ashCalc51 ashScrLabel53 ashCalc52 ashScrLabel54 ashCalc53 ashScrLabel55 ashCalc54 ashScrLabel56 "
        "ashCalc55 ashScrLabel57 ashCalc56 ashScrLabel58 ashCalc57 ashCalc58 ashScrLabel59 ashScrLabel60 "
        "ashCalc59 ashScrLabel61 ashCalc40 ashScrLabel43 ashCalc41 ashScrLabel44 ashCalc43 ashScrLabel46 "
        "ashCalc44 ashScrLabel47 ashCalc46 ashScrLabel48 ashCalc47 ashScrLabel49 ashCalc48 ashCalc49 "
        "ashScrLabel50 ashScrLabel51 ashCalc50 ashScrLabel52; FS_Notes FS_MachineryCost; G100CompCondensed_1 "
        "GCondensed_1760; G2008_1 G2008_Machinery"},
      {"Prior_G2008_1760", "G100CompCondensed_1 Prior_GCondensed_1760; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2008"},
      {"G2008_1761",
        "CondensedPage2 ashFlexDoNotPrintLine103 ashCalc176 ashScrLabel172 ashFlexDoNotPrintLine68 "
        "ashFlexDoNotPrintLine67 ashFlexDoNotPrintLine66 ashFlexDoNotPrintLine65 ashFlexDoNotPrintLine52 "
        "ashFlexDoNotPrintLine50 ashCalc92 ashScrLabel94 ashCalc93 ashScrLabel95 ashCalc95 ashScrLabel97 "
        "ashCalc96 ashScrLabel98 ashCalc97 ashScrLabel99 ashCalc98 ashScrLabel100 ashCalc85 ashScrLabel87 "
        "ashCalc86 ashScrLabel88 ashCalc87 ashScrLabel89 ashCalc89 ashScrLabel91 ashCalc90 ashScrLabel92 "
        "ashCalc78 ashScrLabel80 ashCalc79 ashScrLabel81 ashCalc80 ashScrLabel82 ashCalc82 ashScrLabel84 "
        "ashCalc83 ashScrLabel85 ashCalc84 ashScrLabel86 ashCalc77 ashScrLabel79 ashCalc76 ashScrLabel78 "
        "ashCalc75 ashScrLabel77 ashCalc74 ashScrLabel76 ashCalc69 ashScrLabel71 ashCalc70 ashScrLabel72 "
        "ashCalc71 ashCalc72 ashScrLabel73 ashScrLabel74; G100CompCondensed_1 GCondensed_1761; G2008_1 "
        "G2008_MachineryDepreciation"},
      {"Prior_G2008_1761", "G100CompCondensed_1 Prior_GCondensed_1761; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2009"},
      {"G2008_1762",
        "CondensedPage2 ashFlexDoNotPrintLine76 ashFlexDoNotPrintLine81 ashFlexDoNotPrintLine63 "
        "ashFlexDoNotPrintLine62 ashFlexDoNotPrintLine61 ashFlexDoNotPrintLine60 ashFlexDoNotPrintLine55 "
        "ashFlexDoNotPrintLine51 ashFlexDoNotPrintLine50 ashCalc73 ashScrLabel75 ashCalc60 ashScrLabel62 "
        "ashCalc61 ashScrLabel63 ashCalc62 ashScrLabel64 ashCalc63 ashScrLabel65 ashCalc64 ashScrLabel66 "
        "ashCalc65 ashScrLabel67 ashCalc66 ashCalc67 ashScrLabel68 ashScrLabel69 ashCalc68 ashScrLabel70 "
        "ashCalc51 ashScrLabel53 ashCalc52 ashScrLabel54 ashCalc53 ashScrLabel55 ashCalc54 ashScrLabel56 "
        "ashCalc55 ashScrLabel57 ashCalc56 ashScrLabel58 ashCalc57 ashCalc58 ashScrLabel59 ashScrLabel60 "
        "ashCalc59 ashScrLabel61 ashCalc40 ashScrLabel43 ashCalc41 ashScrLabel44 ashCalc43 ashScrLabel46 "
        "ashCalc44 ashScrLabel47 ashCalc46 ashScrLabel48 ashCalc47 ashScrLabel49 ashCalc48 ashCalc49 "
        "ashScrLabel50 ashScrLabel51 ashCalc50 ashScrLabel52; FS_Notes FS_MachineryCost; G100CompCondensed_1 "
        "GCondensed_1762; G2008_1 G2008_Machinery"},
      {"Prior_G2008_1762", "G100CompCondensed_1 Prior_GCondensed_1762; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2008"},
      {"G2008_1763",
        "CondensedPage2 ashFlexDoNotPrintLine103 ashCalc176 ashScrLabel172 ashFlexDoNotPrintLine68 "
        "ashFlexDoNotPrintLine67 ashFlexDoNotPrintLine66 ashFlexDoNotPrintLine65 ashFlexDoNotPrintLine52 "
        "ashFlexDoNotPrintLine50 ashCalc92 ashScrLabel94 ashCalc93 ashScrLabel95 ashCalc95 ashScrLabel97 "
        "ashCalc96 ashScrLabel98 ashCalc97 ashScrLabel99 ashCalc98 ashScrLabel100 ashCalc85 ashScrLabel87 "
        "ashCalc86 ashScrLabel88 ashCalc87 ashScrLabel89 ashCalc89 ashScrLabel91 ashCalc90 ashScrLabel92 "
        "ashCalc78 ashScrLabel80 ashCalc79 ashScrLabel81 ashCalc80 ashScrLabel82 ashCalc82 ashScrLabel84 "
        "ashCalc83 ashScrLabel85 ashCalc84 ashScrLabel86 ashCalc77 ashScrLabel79 ashCalc76 ashScrLabel78 "
        "ashCalc75 ashScrLabel77 ashCalc74 ashScrLabel76 ashCalc69 ashScrLabel71 ashCalc70 ashScrLabel72 "
        "ashCalc71 ashCalc72 ashScrLabel73 ashScrLabel74; G100CompCondensed_1 GCondensed_1763; G2008_1 "
        "G2008_MachineryDepreciation"},
      {"Prior_G2008_1763", "G100CompCondensed_1 Prior_GCondensed_1763; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2009"},
      {"G2008_1764",
        "CondensedPage2 ashFlexDoNotPrintLine76 ashFlexDoNotPrintLine81 ashFlexDoNotPrintLine63 "
        "ashFlexDoNotPrintLine62 ashFlexDoNotPrintLine61 ashFlexDoNotPrintLine60 ashFlexDoNotPrintLine55 "
        "ashFlexDoNotPrintLine51 ashFlexDoNotPrintLine50 ashCalc73 ashScrLabel75 ashCalc60 ashScrLabel62 "
        "ashCalc61 ashScrLabel63 ashCalc62 ashScrLabel64 ashCalc63 ashScrLabel65 ashCalc64 ashScrLabel66 "
        "ashCalc65 ashScrLabel67 ashCalc66 ashCalc67 ashScrLabel68 ashScrLabel69 ashCalc68 ashScrLabel70 "
        "ashCalc51 ashScrLabel53 ashCalc52 ashScrLabel54 ashCalc53 ashScrLabel55 ashCalc54 ashScrLabel56 "
        "ashCalc55 ashScrLabel57 ashCalc56 ashScrLabel58 ashCalc57 ashCalc58 ashScrLabel59 ashScrLabel60 "
        "ashCalc59 ashScrLabel61 ashCalc40 ashScrLabel43 ashCalc41 ashScrLabel44 ashCalc43 ashScrLabel46 "
        "ashCalc44 ashScrLabel47 ashCalc46 ashScrLabel48 ashCalc47 ashScrLabel49 ashCalc48 ashCalc49 "
        "ashScrLabel50 ashScrLabel51 ashCalc50 ashScrLabel52; FS_Notes FS_OtherAssetCost; G100CompCondensed_1 "
        "GCondensed_1764; G2008_1 G2008_Machinery"},
      {"Prior_G2008_1764", "G100CompCondensed_1 Prior_GCondensed_1764; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2008"},
      {"G2008_1765",
        "CondensedPage2 ashFlexDoNotPrintLine103 ashCalc176 ashScrLabel172 ashFlexDoNotPrintLine68 "
        "ashFlexDoNotPrintLine67 ashFlexDoNotPrintLine66 ashFlexDoNotPrintLine65 ashFlexDoNotPrintLine52 "
        "ashFlexDoNotPrintLine50 ashCalc92 ashScrLabel94 ashCalc93 ashScrLabel95 ashCalc95 ashScrLabel97 "
        "ashCalc96 ashScrLabel98 ashCalc97 ashScrLabel99 ashCalc98 ashScrLabel100 ashCalc85 ashScrLabel87 "
        "ashCalc86 ashScrLabel88 ashCalc87 ashScrLabel89 ashCalc89 ashScrLabel91 ashCalc90 ashScrLabel92 "
        "ashCalc78 ashScrLabel80 ashCalc79 ashScrLabel81 ashCalc80 ashScrLabel82 ashCalc82 ashScrLabel84 "
        "ashCalc83 ashScrLabel85 ashCalc84 ashScrLabel86 ashCalc77 ashScrLabel79 ashCalc76 ashScrLabel78 "
        "ashCalc75 ashScrLabel77 ashCalc74 ashScrLabel76 ashCalc69 ashScrLabel71 ashCalc70 ashScrLabel72 "
        "ashCalc71 ashCalc72 ashScrLabel73 ashScrLabel74; FS_Notes FS_OtherAssetDep; G100CompCondensed_1 "
        "GCondensed_1765; G2008_1 G2008_MachineryDepreciation"},
      {"Prior_G2008_1765", "G100CompCondensed_1 Prior_GCondensed_1765; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2009"},
      {"G2008_1766",
        "CondensedPage2 ashFlexDoNotPrintLine76 ashFlexDoNotPrintLine81 ashFlexDoNotPrintLine63 "
        "ashFlexDoNotPrintLine62 ashFlexDoNotPrintLine61 ashFlexDoNotPrintLine60 ashFlexDoNotPrintLine55 "
        "ashFlexDoNotPrintLine51 ashFlexDoNotPrintLine50 ashCalc73 ashScrLabel75 ashCalc60 ashScrLabel62 "
        "ashCalc61 ashScrLabel63 ashCalc62 ashScrLabel64 ashCalc63 ashScrLabel65 ashCalc64 ashScrLabel66 "
        "ashCalc65 ashScrLabel67 ashCalc66 ashCalc67 ashScrLabel68 ashScrLabel69 ashCalc68 ashScrLabel70 "
        "ashCalc51 ashScrLabel53 ashCalc52 ashScrLabel54 ashCalc53 ashScrLabel55 ashCalc54 ashScrLabel56 "
        "ashCalc55 ashScrLabel57 ashCalc56 ashScrLabel58 ashCalc57 ashCalc58 ashScrLabel59 ashScrLabel60 "
        "ashCalc59 ashScrLabel61 ashCalc40 ashScrLabel43 ashCalc41 ashScrLabel44 ashCalc43 ashScrLabel46 "
        "ashCalc44 ashScrLabel47 ashCalc46 ashScrLabel48 ashCalc47 ashScrLabel49 ashCalc48 ashCalc49 "
        "ashScrLabel50 ashScrLabel51 ashCalc50 ashScrLabel52; FS_Notes FS_OtherAssetCost; G100CompCondensed_1 "
        "GCondensed_1766; G2008_1 G2008_Machinery"},
      {"Prior_G2008_1766", "G100CompCondensed_1 Prior_GCondensed_1766; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2008"},
      {"G2008_1767",
        "CondensedPage2 ashFlexDoNotPrintLine103 ashCalc176 ashScrLabel172 ashFlexDoNotPrintLine68 "
        "ashFlexDoNotPrintLine67 ashFlexDoNotPrintLine66 ashFlexDoNotPrintLine65 ashFlexDoNotPrintLine52 "
        "ashFlexDoNotPrintLine50 ashCalc92 ashScrLabel94 ashCalc93 ashScrLabel95 ashCalc95 ashScrLabel97 "
        "ashCalc96 ashScrLabel98 ashCalc97 ashScrLabel99 ashCalc98 ashScrLabel100 ashCalc85 ashScrLabel87 "
        "ashCalc86 ashScrLabel88 ashCalc87 ashScrLabel89 ashCalc89 ashScrLabel91 ashCalc90 ashScrLabel92 "
        "ashCalc78 ashScrLabel80 ashCalc79 ashScrLabel81 ashCalc80 ashScrLabel82 ashCalc82 ashScrLabel84 "
        "ashCalc83 ashScrLabel85 ashCalc84 ashScrLabel86 ashCalc77 ashScrLabel79 ashCalc76 ashScrLabel78 "
        "ashCalc75 ashScrLabel77 ashCalc74 ashScrLabel76 ashCalc69 ashScrLabel71 ashCalc70 ashScrLabel72 "
        "ashCalc71 ashCalc72 ashScrLabel73 ashScrLabel74; FS_Notes FS_OtherAssetDep; G100CompCondensed_1 "
        "GCondensed_1767; G2008_1 G2008_MachineryDepreciation"},
      {"Prior_G2008_1767", "G100CompCondensed_1 Prior_GCondensed_1767; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2009"},
      {"G2008_1768",
        "CondensedPage2 ashFlexDoNotPrintLine76 ashFlexDoNotPrintLine81 ashFlexDoNotPrintLine63 "
        "ashFlexDoNotPrintLine62 ashFlexDoNotPrintLine61 ashFlexDoNotPrintLine60 ashFlexDoNotPrintLine55 "
        "ashFlexDoNotPrintLine51 ashFlexDoNotPrintLine50 ashCalc73 ashScrLabel75 ashCalc60 ashScrLabel62 "
        "ashCalc61 ashScrLabel63 ashCalc62 ashScrLabel64 ashCalc63 ashScrLabel65 ashCalc64 ashScrLabel66 "
        "ashCalc65 ashScrLabel67 ashCalc66 ashCalc67 ashScrLabel68 ashScrLabel69 ashCalc68 ashScrLabel70 "
        "ashCalc51 ashScrLabel53 ashCalc52 ashScrLabel54 ashCalc53 ashScrLabel55 ashCalc54 ashScrLabel56 "
        "ashCalc55 ashScrLabel57 ashCalc56 ashScrLabel58 ashCalc57 ashCalc58 ashScrLabel59 ashScrLabel60 "
        "ashCalc59 ashScrLabel61 ashCalc40 ashScrLabel43 ashCalc41 ashScrLabel44 ashCalc43 ashScrLabel46 "
        "ashCalc44 ashScrLabel47 ashCalc46 ashScrLabel48 ashCalc47 ashScrLabel49 ashCalc48 ashCalc49 "
        "ashScrLabel50 ashScrLabel51 ashCalc50 ashScrLabel52; FS_Notes FS_SignsCost; G100CompCondensed_1 "
        "GCondensed_1768; G2008_1 G2008_Machinery"},
      {"Prior_G2008_1768", "G100CompCondensed_1 Prior_GCondensed_1768; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2008"},
      {"G2008_1769",
        "CondensedPage2 ashFlexDoNotPrintLine103 ashCalc176 ashScrLabel172 ashFlexDoNotPrintLine68 "
        "ashFlexDoNotPrintLine67 ashFlexDoNotPrintLine66 ashFlexDoNotPrintLine65 ashFlexDoNotPrintLine52 "
        "ashFlexDoNotPrintLine50 ashCalc92 ashScrLabel94 ashCalc93 ashScrLabel95 ashCalc95 ashScrLabel97 "
        "ashCalc96 ashScrLabel98 ashCalc97 ashScrLabel99 ashCalc98 ashScrLabel100 ashCalc85 ashScrLabel87 "
        "ashCalc86 ashScrLabel88 ashCalc87 ashScrLabel89 ashCalc89 ashScrLabel91 ashCalc90 ashScrLabel92 "
        "ashCalc78 ashScrLabel80 ashCalc79 ashScrLabel81 ashCalc80 ashScrLabel82 ashCalc82 ashScrLabel84 "
        "ashCalc83 ashScrLabel85 ashCalc84 ashScrLabel86 ashCalc77 ashScrLabel79 ashCalc76 ashScrLabel78 "
        "ashCalc75 ashScrLabel77 ashCalc74 ashScrLabel76 ashCalc69 ashScrLabel71 ashCalc70 ashScrLabel72 "
        "ashCalc71 ashCalc72 ashScrLabel73 ashScrLabel74; FS_Notes FS_SignsDep; G100CompCondensed_1 "
        "GCondensed_1769; G2008_1 G2008_MachineryDepreciation"},
      {"Prior_G2008_1769", "G100CompCondensed_1 Prior_GCondensed_1769; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2009"},
      {"G2008_1770",
        "CondensedPage2 ashFlexDoNotPrintLine76 ashFlexDoNotPrintLine81 ashFlexDoNotPrintLine63 "
        "ashFlexDoNotPrintLine62 ashFlexDoNotPrintLine61 ashFlexDoNotPrintLine60 ashFlexDoNotPrintLine55 "
        "ashFlexDoNotPrintLine51 ashFlexDoNotPrintLine50 ashCalc73 ashScrLabel75 ashCalc60 ashScrLabel62 "
        "ashCalc61 ashScrLabel63 ashCalc62 ashScrLabel64 ashCalc63 ashScrLabel65 ashCalc64 ashScrLabel66 "
        "ashCalc65 ashScrLabel67 ashCalc66 ashCalc67 ashScrLabel68 ashScrLabel69 ashCalc68 ashScrLabel70 "
        "ashCalc51 ashScrLabel53 ashCalc52 ashScrLabel54 ashCalc53 ashScrLabel55 ashCalc54 ashScrLabel56 "
        "ashCalc55 ashScrLabel57 ashCalc56 ashScrLabel58 ashCalc57 ashCalc58 ashScrLabel59 ashScrLabel60 "
        "ashCalc59 ashScrLabel61 ashCalc40 ashScrLabel43 ashCalc41 ashScrLabel44 ashCalc43 ashScrLabel46 "
        "ashCalc44 ashScrLabel47 ashCalc46 ashScrLabel48 ashCalc47 ashScrLabel49 ashCalc48 ashCalc49 "
        "ashScrLabel50 ashScrLabel51 ashCalc50 ashScrLabel52; FS_Notes FS_ToolsCost; G100CompCondensed_1 "
        "GCondensed_1770; G2008_1 G2008_Machinery"},
      {"Prior_G2008_1770", "G100CompCondensed_1 Prior_GCondensed_1770; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2008"},
      {"G2008_1771",
        "CondensedPage2 ashFlexDoNotPrintLine103 ashCalc176 ashScrLabel172 ashFlexDoNotPrintLine68 "
        "ashFlexDoNotPrintLine67 ashFlexDoNotPrintLine66 ashFlexDoNotPrintLine65 ashFlexDoNotPrintLine52 "
        "ashFlexDoNotPrintLine50 ashCalc92 ashScrLabel94 ashCalc93 ashScrLabel95 ashCalc95 ashScrLabel97 "
        "ashCalc96 ashScrLabel98 ashCalc97 ashScrLabel99 ashCalc98 ashScrLabel100 ashCalc85 ashScrLabel87 "
        "ashCalc86 ashScrLabel88 ashCalc87 ashScrLabel89 ashCalc89 ashScrLabel91 ashCalc90 ashScrLabel92 "
        "ashCalc78 ashScrLabel80 ashCalc79 ashScrLabel81 ashCalc80 ashScrLabel82 ashCalc82 ashScrLabel84 "
        "ashCalc83 ashScrLabel85 ashCalc84 ashScrLabel86 ashCalc77 ashScrLabel79 ashCalc76 ashScrLabel78 "
        "ashCalc75 ashScrLabel77 ashCalc74 ashScrLabel76 ashCalc69 ashScrLabel71 ashCalc70 ashScrLabel72 "
        "ashCalc71 ashCalc72 ashScrLabel73 ashScrLabel74; FS_Notes FS_ToolsDep; G100CompCondensed_1 "
        "GCondensed_1771; G2008_1 G2008_MachineryDepreciation"},
      {"Prior_G2008_1771", "G100CompCondensed_1 Prior_GCondensed_1771; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2009"},
      {"G2008_1772",
        "CondensedPage2 ashFlexDoNotPrintLine76 ashFlexDoNotPrintLine81 ashFlexDoNotPrintLine63 "
        "ashFlexDoNotPrintLine62 ashFlexDoNotPrintLine61 ashFlexDoNotPrintLine60 ashFlexDoNotPrintLine55 "
        "ashFlexDoNotPrintLine51 ashFlexDoNotPrintLine50 ashCalc73 ashScrLabel75 ashCalc60 ashScrLabel62 "
        "ashCalc61 ashScrLabel63 ashCalc62 ashScrLabel64 ashCalc63 ashScrLabel65 ashCalc64 ashScrLabel66 "
        "ashCalc65 ashScrLabel67 ashCalc66 ashCalc67 ashScrLabel68 ashScrLabel69 ashCalc68 ashScrLabel70 "
        "ashCalc51 ashScrLabel53 ashCalc52 ashScrLabel54 ashCalc53 ashScrLabel55 ashCalc54 ashScrLabel56 "
        "ashCalc55 ashScrLabel57 ashCalc56 ashScrLabel58 ashCalc57 ashCalc58 ashScrLabel59 ashScrLabel60 "
        "ashCalc59 ashScrLabel61 ashCalc40 ashScrLabel43 ashCalc41 ashScrLabel44 ashCalc43 ashScrLabel46 "
        "ashCalc44 ashScrLabel47 ashCalc46 ashScrLabel48 ashCalc47 ashScrLabel49 ashCalc48 ashCalc49 "
        "ashScrLabel50 ashScrLabel51 ashCalc50 ashScrLabel52; FS_Notes FS_MachineryCost; G100CompCondensed_1 "
        "GCondensed_1772; G2008_1 G2008_Machinery"},
      {"Prior_G2008_1772", "G100CompCondensed_1 Prior_GCondensed_1772; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2008"},
      {"G2008_1773",
        "CondensedPage2 ashFlexDoNotPrintLine103 ashCalc176 ashScrLabel172 ashFlexDoNotPrintLine68 "
        "ashFlexDoNotPrintLine67 ashFlexDoNotPrintLine66 ashFlexDoNotPrintLine65 ashFlexDoNotPrintLine52 "
        "ashFlexDoNotPrintLine50 ashCalc92 ashScrLabel94 ashCalc93 ashScrLabel95 ashCalc95 ashScrLabel97 "
        "ashCalc96 ashScrLabel98 ashCalc97 ashScrLabel99 ashCalc98 ashScrLabel100 ashCalc85 ashScrLabel87 "
        "ashCalc86 ashScrLabel88 ashCalc87 ashScrLabel89 ashCalc89 ashScrLabel91 ashCalc90 ashScrLabel92 "
        "ashCalc78 ashScrLabel80 ashCalc79 ashScrLabel81 ashCalc80 ashScrLabel82 ashCalc82 ashScrLabel84 "
        "ashCalc83 ashScrLabel85 ashCalc84 ashScrLabel86 ashCalc77 ashScrLabel79 ashCalc76 ashScrLabel78 "
        "ashCalc75 ashScrLabel77 ashCalc74 ashScrLabel76 ashCalc69 ashScrLabel71 ashCalc70 ashScrLabel72 "
        "ashCalc71 ashCalc72 ashScrLabel73 ashScrLabel74; G100CompCondensed_1 GCondensed_1773; G2008_1 "
        "G2008_MachineryDepreciation"},
      {"Prior_G2008_1773", "G100CompCondensed_1 Prior_GCondensed_1773; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2009"},
      {"G2008_1774",
        "CondensedPage2 ashFlexDoNotPrintLine76 ashFlexDoNotPrintLine81 ashFlexDoNotPrintLine63 "
        "ashFlexDoNotPrintLine62 ashFlexDoNotPrintLine61 ashFlexDoNotPrintLine60 ashFlexDoNotPrintLine55 "
        "ashFlexDoNotPrintLine51 ashFlexDoNotPrintLine50 ashCalc73 ashScrLabel75 ashCalc60 ashScrLabel62 "
        "ashCalc61 ashScrLabel63 ashCalc62 ashScrLabel64 ashCalc63 ashScrLabel65 ashCalc64 ashScrLabel66 "
        "ashCalc65 ashScrLabel67 ashCalc66 ashCalc67 ashScrLabel68 ashScrLabel69 ashCalc68 ashScrLabel70 "
        "ashCalc51 ashScrLabel53 ashCalc52 ashScrLabel54 ashCalc53 ashScrLabel55 ashCalc54 ashScrLabel56 "
        "ashCalc55 ashScrLabel57 ashCalc56 ashScrLabel58 ashCalc57 ashCalc58 ashScrLabel59 ashScrLabel60 "
        "ashCalc59 ashScrLabel61 ashCalc40 ashScrLabel43 ashCalc41 ashScrLabel44 ashCalc43 ashScrLabel46 "
        "ashCalc44 ashScrLabel47 ashCalc46 ashScrLabel48 ashCalc47 ashScrLabel49 ashCalc48 ashCalc49 "
        "ashScrLabel50 ashScrLabel51 ashCalc50 ashScrLabel52; FS_Notes FS_ComputerCost; G100CompCondensed_1 "
        "GCondensed_1774; G2008_1 G2008_Machinery"},
      {"Prior_G2008_1774", "G100CompCondensed_1 Prior_GCondensed_1774; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2008"},
      {"G2008_1775",
        "CondensedPage2 ashFlexDoNotPrintLine103 ashCalc176 ashScrLabel172 ashFlexDoNotPrintLine68 "
        "ashFlexDoNotPrintLine67 ashFlexDoNotPrintLine66 ashFlexDoNotPrintLine65 ashFlexDoNotPrintLine52 "
        "ashFlexDoNotPrintLine50 ashCalc92 ashScrLabel94 ashCalc93 ashScrLabel95 ashCalc95 ashScrLabel97 "
        "ashCalc96 ashScrLabel98 ashCalc97 ashScrLabel99 ashCalc98 ashScrLabel100 ashCalc85 ashScrLabel87 "
        "ashCalc86 ashScrLabel88 ashCalc87 ashScrLabel89 ashCalc89 ashScrLabel91 ashCalc90 ashScrLabel92 "
        "ashCalc78 ashScrLabel80 ashCalc79 ashScrLabel81 ashCalc80 ashScrLabel82 ashCalc82 ashScrLabel84 "
        "ashCalc83 ashScrLabel85 ashCalc84 ashScrLabel86 ashCalc77 ashScrLabel79 ashCalc76 ashScrLabel78 "
        "ashCalc75 ashScrLabel77 ashCalc74 ashScrLabel76 ashCalc69 ashScrLabel71 ashCalc70 ashScrLabel72 "
        "ashCalc71 ashCalc72 ashScrLabel73 ashScrLabel74; FS_Notes FS_ComputersDep; G100CompCondensed_1 "
        "GCondensed_1775; G2008_1 G2008_MachineryDepreciation"},
      {"Prior_G2008_1775", "G100CompCondensed_1 Prior_GCondensed_1775; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2009"},
      {"G2008_1776",
        "CondensedPage2 ashFlexDoNotPrintLine76 ashFlexDoNotPrintLine81 ashFlexDoNotPrintLine63 "
        "ashFlexDoNotPrintLine62 ashFlexDoNotPrintLine61 ashFlexDoNotPrintLine60 ashFlexDoNotPrintLine55 "
        "ashFlexDoNotPrintLine51 ashFlexDoNotPrintLine50 ashCalc73 ashScrLabel75 ashCalc60 ashScrLabel62 "
        "ashCalc61 ashScrLabel63 ashCalc62 ashScrLabel64 ashCalc63 ashScrLabel65 ashCalc64 ashScrLabel66 "
        "ashCalc65 ashScrLabel67 ashCalc66 ashCalc67 ashScrLabel68 ashScrLabel69 ashCalc68 ashScrLabel70 "
        "ashCalc51 ashScrLabel53 ashCalc52 ashScrLabel54 ashCalc53 ashScrLabel55 ashCalc54 ashScrLabel56 "
        "ashCalc55 ashScrLabel57 ashCalc56 ashScrLabel58 ashCalc57 ashCalc58 ashScrLabel59 ashScrLabel60 "
        "ashCalc59 ashScrLabel61 ashCalc40 ashScrLabel43 ashCalc41 ashScrLabel44 ashCalc43 ashScrLabel46 "
        "ashCalc44 ashScrLabel47 ashCalc46 ashScrLabel48 ashCalc47 ashScrLabel49 ashCalc48 ashCalc49 "
        "ashScrLabel50 ashScrLabel51 ashCalc50 ashScrLabel52; FS_Notes FS_OtherAssetCost; G100CompCondensed_1 "
        "GCondensed_1776; G2008_1 G2008_Machinery"},
      {"Prior_G2008_1776", "G100CompCondensed_1 Prior_GCondensed_1776; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2008"},
      {"G2008_1777",
        "CondensedPage2 ashFlexDoNotPrintLine103 ashCalc176 ashScrLabel172 ashFlexDoNotPrintLine68 "
        "ashFlexDoNotPrintLine67 ashFlexDoNotPrintLine66 ashFlexDoNotPrintLine65 ashFlexDoNotPrintLine52 "
        "ashFlexDoNotPrintLine50 ashCalc92 ashScrLabel94 ashCalc93 ashScrLabel95 ashCalc95 ashScrLabel97 "
        "ashCalc96 ashScrLabel98 ashCalc97 ashScrLabel99 ashCalc98 ashScrLabel100 ashCalc85 ashScrLabel87 "
        "ashCalc86 ashScrLabel88 ashCalc87 ashScrLabel89 ashCalc89 ashScrLabel91 ashCalc90 ashScrLabel92 "
        "ashCalc78 ashScrLabel80 ashCalc79 ashScrLabel81 ashCalc80 ashScrLabel82 ashCalc82 ashScrLabel84 "
        "ashCalc83 ashScrLabel85 ashCalc84 ashScrLabel86 ashCalc77 ashScrLabel79 ashCalc76 ashScrLabel78 "
        "ashCalc75 ashScrLabel77 ashCalc74 ashScrLabel76 ashCalc69 ashScrLabel71 ashCalc70 ashScrLabel72 "
        "ashCalc71 ashCalc72 ashScrLabel73 ashScrLabel74; FS_Notes FS_OtherAssetDep; G100CompCondensed_1 "
        "GCondensed_1777; G2008_1 G2008_MachineryDepreciation"},
      {"Prior_G2008_1777", "G100CompCondensed_1 Prior_GCondensed_1777; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2009"},
      {"G2008_1778",
        "CondensedPage2 ashFlexDoNotPrintLine76 ashFlexDoNotPrintLine81 ashFlexDoNotPrintLine63 "
        "ashFlexDoNotPrintLine62 ashFlexDoNotPrintLine61 ashFlexDoNotPrintLine60 ashFlexDoNotPrintLine55 "
        "ashFlexDoNotPrintLine51 ashFlexDoNotPrintLine50 ashCalc73 ashScrLabel75 ashCalc60 ashScrLabel62 "
        "ashCalc61 ashScrLabel63 ashCalc62 ashScrLabel64 ashCalc63 ashScrLabel65 ashCalc64 ashScrLabel66 "
        "ashCalc65 ashScrLabel67 ashCalc66 ashCalc67 ashScrLabel68 ashScrLabel69 ashCalc68 ashScrLabel70 "
        "ashCalc51 ashScrLabel53 ashCalc52 ashScrLabel54 ashCalc53 ashScrLabel55 ashCalc54 ashScrLabel56 "
        "ashCalc55 ashScrLabel57 ashCalc56 ashScrLabel58 ashCalc57 ashCalc58 ashScrLabel59 ashScrLabel60 "
        "ashCalc59 ashScrLabel61 ashCalc40 ashScrLabel43 ashCalc41 ashScrLabel44 ashCalc43 ashScrLabel46 "
        "ashCalc44 ashScrLabel47 ashCalc46 ashScrLabel48 ashCalc47 ashScrLabel49 ashCalc48 ashCalc49 "
        "ashScrLabel50 ashScrLabel51 ashCalc50 ashScrLabel52; FS_Notes FS_OtherAssetCost; G100CompCondensed_1 "
        "GCondensed_1778; G2008_1 G2008_Machinery"},
      {"Prior_G2008_1778", "G100CompCondensed_1 Prior_GCondensed_1778; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2008"},
      {"G2008_1779",
        "CondensedPage2 ashFlexDoNotPrintLine103 ashCalc176 ashScrLabel172 ashFlexDoNotPrintLine68 "
        "ashFlexDoNotPrintLine67 ashFlexDoNotPrintLine66 ashFlexDoNotPrintLine65 ashFlexDoNotPrintLine52 "
        "ashFlexDoNotPrintLine50 ashCalc92 ashScrLabel94 ashCalc93 ashScrLabel95 ashCalc95 ashScrLabel97 "
        "ashCalc96 ashScrLabel98 ashCalc97 ashScrLabel99 ashCalc98 ashScrLabel100 ashCalc85 ashScrLabel87 "
        "ashCalc86 ashScrLabel88 ashCalc87 ashScrLabel89 ashCalc89 ashScrLabel91 ashCalc90 ashScrLabel92 "
        "ashCalc78 ashScrLabel80 ashCalc79 ashScrLabel81 ashCalc80 ashScrLabel82 ashCalc82 ashScrLabel84 "
        "ashCalc83 ashScrLabel85 ashCalc84 ashScrLabel86 ashCalc77 ashScrLabel79 ashCalc76 ashScrLabel78 "
        "ashCalc75 ashScrLabel77 ashCalc74 ashScrLabel76 ashCalc69 ashScrLabel71 ashCalc70 ashScrLabel72 "
        "ashCalc71 ashCalc72 ashScrLabel73 ashScrLabel74; FS_Notes FS_OtherAssetDep; G100CompCondensed_1 "
        "GCondensed_1779; G2008_1 G2008_MachineryDepreciation"},
      {"Prior_G2008_1779", "G100CompCondensed_1 Prior_GCondensed_1779; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2009"},
      {"G2008_1780",
        "CondensedPage2 ashFlexDoNotPrintLine76 ashFlexDoNotPrintLine81 ashFlexDoNotPrintLine63 "
        "ashFlexDoNotPrintLine62 ashFlexDoNotPrintLine61 ashFlexDoNotPrintLine60 ashFlexDoNotPrintLine55 "
        "ashFlexDoNotPrintLine51 ashFlexDoNotPrintLine50 ashCalc73 ashScrLabel75 ashCalc60 ashScrLabel62 "
        "ashCalc61 ashScrLabel63 ashCalc62 ashScrLabel64 ashCalc63 ashScrLabel65 ashCalc64 ashScrLabel66 "
        "ashCalc65 ashScrLabel67 ashCalc66 ashCalc67 ashScrLabel68 ashScrLabel69 ashCalc68 ashScrLabel70 "
        "ashCalc51 ashScrLabel53 ashCalc52 ashScrLabel54 ashCalc53 ashScrLabel55 ashCalc54 ashScrLabel56 "
        "ashCalc55 ashScrLabel57 ashCalc56 ashScrLabel58 ashCalc57 ashCalc58 ashScrLabel59 ashScrLabel60 "
        "ashCalc59 ashScrLabel61 ashCalc40 ashScrLabel43 ashCalc41 ashScrLabel44 ashCalc43 ashScrLabel46 "
        "ashCalc44 ashScrLabel47 ashCalc46 ashScrLabel48 ashCalc47 ashScrLabel49 ashCalc48 ashCalc49 "
        "ashScrLabel50 ashScrLabel51 ashCalc50 ashScrLabel52; FS_Notes FS_OtherAssetCost; G100CompCondensed_1 "
        "GCondensed_1780; G2008_1 G2008_Machinery"},
      {"Prior_G2008_1780", "G100CompCondensed_1 Prior_GCondensed_1780; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2008"},
      {"G2008_1781",
        "CondensedPage2 ashFlexDoNotPrintLine103 ashCalc176 ashScrLabel172 ashFlexDoNotPrintLine68 "
        "ashFlexDoNotPrintLine67 ashFlexDoNotPrintLine66 ashFlexDoNotPrintLine65 ashFlexDoNotPrintLine52 "
        "ashFlexDoNotPrintLine50 ashCalc92 ashScrLabel94 ashCalc93 ashScrLabel95 ashCalc95 ashScrLabel97 "
        "ashCalc96 ashScrLabel98 ashCalc97 ashScrLabel99 ashCalc98 ashScrLabel100 ashCalc85 ashScrLabel87 "
        "ashCalc86 ashScrLabel88 ashCalc87 ashScrLabel89 ashCalc89 ashScrLabel91 ashCalc90 ashScrLabel92 "
        "ashCalc78 ashScrLabel80 ashCalc79 ashScrLabel81 ashCalc80 ashScrLabel82 ashCalc82 ashScrLabel84 "
        "ashCalc83 ashScrLabel85 ashCalc84 ashScrLabel86 ashCalc77 ashScrLabel79 ashCalc76 ashScrLabel78 "
        "ashCalc75 ashScrLabel77 ashCalc74 ashScrLabel76 ashCalc69 ashScrLabel71 ashCalc70 ashScrLabel72 "
        "ashCalc71 ashCalc72 ashScrLabel73 ashScrLabel74; FS_Notes FS_OtherAssetDep; G100CompCondensed_1 "
        "GCondensed_1781; G2008_1 G2008_MachineryDepreciation"},
      {"Prior_G2008_1781", "G100CompCondensed_1 Prior_GCondensed_1781; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2009"},
      {"G2008_1782",
        "CondensedPage2 ashFlexDoNotPrintLine76 ashFlexDoNotPrintLine81 ashFlexDoNotPrintLine63 "
        "ashFlexDoNotPrintLine62 ashFlexDoNotPrintLine61 ashFlexDoNotPrintLine60 ashFlexDoNotPrintLine55 "
        "ashFlexDoNotPrintLine51 ashFlexDoNotPrintLine50 ashCalc73 ashScrLabel75 ashCalc60 ashScrLabel62 "
        "ashCalc61 ashScrLabel63 ashCalc62 ashScrLabel64 ashCalc63 ashScrLabel65 ashCalc64 ashScrLabel66 "
        "ashCalc65 ashScrLabel67 ashCalc66 ashCalc67 ashScrLabel68 ashScrLabel69 ashCalc68 ashScrLabel70 "
        "ashCalc51 ashScrLabel53 ashCalc52 ashScrLabel54 ashCalc53 ashScrLabel55 ashCalc54 ashScrLabel56 "
        "ashCalc55 ashScrLabel57 ashCalc56 ashScrLabel58 ashCalc57 ashCalc58 ashScrLabel59 ashScrLabel60 "
        "ashCalc59 ashScrLabel61 ashCalc40 ashScrLabel43 ashCalc41 ashScrLabel44 ashCalc43 ashScrLabel46 "
        "ashCalc44 ashScrLabel47 ashCalc46 ashScrLabel48 ashCalc47 ashScrLabel49 ashCalc48 ashCalc49 "
        "ashScrLabel50 ashScrLabel51 ashCalc50 ashScrLabel52; G100CompCondensed_1 GCondensed_1782; G2008_1 "
        "G2008_Machinery"},
      {"Prior_G2008_1782", "G100CompCondensed_1 Prior_GCondensed_1782; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2008"},
      {"G2008_1783",
        "CondensedPage2 ashFlexDoNotPrintLine76 ashFlexDoNotPrintLine81 ashFlexDoNotPrintLine63 "
        "ashFlexDoNotPrintLine62 ashFlexDoNotPrintLine61 ashFlexDoNotPrintLine60 ashFlexDoNotPrintLine55 "
        "ashFlexDoNotPrintLine51 ashFlexDoNotPrintLine50 ashCalc73 ashScrLabel75 ashCalc60 ashScrLabel62 "
        "ashCalc61 ashScrLabel63 ashCalc62 ashScrLabel64 ashCalc63 ashScrLabel65 ashCalc64 ashScrLabel66 "
        "ashCalc65 ashScrLabel67 ashCalc66 ashCalc67 ashScrLabel68 ashScrLabel69 ashCalc68 ashScrLabel70 "
        "ashCalc51 ashScrLabel53 ashCalc52 ashScrLabel54 ashCalc53 ashScrLabel55 ashCalc54 ashScrLabel56 "
        "ashCalc55 ashScrLabel57 ashCalc56 ashScrLabel58 ashCalc57 ashCalc58 ashScrLabel59 ashScrLabel60 "
        "ashCalc59 ashScrLabel61 ashCalc40 ashScrLabel43 ashCalc41 ashScrLabel44 ashCalc43 ashScrLabel46 "
        "ashCalc44 ashScrLabel47 ashCalc46 ashScrLabel48 ashCalc47 ashScrLabel49 ashCalc48 ashCalc49 "
        "ashScrLabel50 ashScrLabel51 ashCalc50 ashScrLabel52; FS_Notes FS_MachineryCost; G100CompCondensed_1 "
        "GCondensed_1783; G2008_1 G2008_Machinery"},
      {"Prior_G2008_1783", "G100CompCondensed_1 Prior_GCondensed_1783; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2008"},
      {"G2008_1784",
        "CondensedPage2 ashFlexDoNotPrintLine103 ashCalc176 ashScrLabel172 ashFlexDoNotPrintLine68 "
        "ashFlexDoNotPrintLine67 ashFlexDoNotPrintLine66 ashFlexDoNotPrintLine65 ashFlexDoNotPrintLine52 "
        "ashFlexDoNotPrintLine50 ashCalc92 ashScrLabel94 ashCalc93 ashScrLabel95 ashCalc95 ashScrLabel97 "
        "ashCalc96 ashScrLabel98 ashCalc97 ashScrLabel99 ashCalc98 ashScrLabel100 ashCalc85 ashScrLabel87 "
        "ashCalc86 ashScrLabel88 ashCalc87 ashScrLabel89 ashCalc89 ashScrLabel91 ashCalc90 ashScrLabel92 "
        "ashCalc78 ashScrLabel80 ashCalc79 ashScrLabel81 ashCalc80 ashScrLabel82 ashCalc82 ashScrLabel84 "
        "ashCalc83 ashScrLabel85 ashCalc84 ashScrLabel86 ashCalc77 ashScrLabel79 ashCalc76 ashScrLabel78 "
        "ashCalc75 ashScrLabel77 ashCalc74 ashScrLabel76 ashCalc69 ashScrLabel71 ashCalc70 ashScrLabel72 "
        "ashCalc71 ashCalc72 ashScrLabel73 ashScrLabel74; G100CompCondensed_1 GCondensed_1784; G2008_1 "
        "G2008_MachineryDepreciation"},
      {"Prior_G2008_1784", "G100CompCondensed_1 Prior_GCondensed_1784; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2009"},
      {"G2008_1785",
        "CondensedPage2 ashFlexDoNotPrintLine76 ashFlexDoNotPrintLine81 ashFlexDoNotPrintLine63 "
        "ashFlexDoNotPrintLine62 ashFlexDoNotPrintLine61 ashFlexDoNotPrintLine60 ashFlexDoNotPrintLine55 "
        "ashFlexDoNotPrintLine51 ashFlexDoNotPrintLine50 ashCalc73 ashScrLabel75 ashCalc60 ashScrLabel62 "
        "ashCalc61 ashScrLabel63 ashCalc62 ashScrLabel64 ashCalc63 ashScrLabel65 ashCalc64 ashScrLabel66 "
        "ashCalc65 ashScrLabel67 ashCalc66 ashCalc67 ashScrLabel68 ashScrLabel69 ashCalc68 ashScrLabel70 "
        "ashCalc51 ashScrLabel53 ashCalc52 ashScrLabel54 ashCalc53 ashScrLabel55 ashCalc54 ashScrLabel56 "
        "ashCalc55 ashScrLabel57 ashCalc56 ashScrLabel58 ashCalc57 ashCalc58 ashScrLabel59 ashScrLabel60 "
        "ashCalc59 ashScrLabel61 ashCalc40 ashScrLabel43 ashCalc41 ashScrLabel44 ashCalc43 ashScrLabel46 "
        "ashCalc44 ashScrLabel47 ashCalc46 ashScrLabel48 ashCalc47 ashScrLabel49 ashCalc48 ashCalc49 "
        "ashScrLabel50 ashScrLabel51 ashCalc50 ashScrLabel52; FS_Notes FS_MachineryCost; G100CompCondensed_1 "
        "GCondensed_1785; G2008_1 G2008_Machinery"},
      {"Prior_G2008_1785", "G100CompCondensed_1 Prior_GCondensed_1785; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2008"},
      {"G2008_1786",
        "CondensedPage2 ashFlexDoNotPrintLine103 ashCalc176 ashScrLabel172 ashFlexDoNotPrintLine68 "
        "ashFlexDoNotPrintLine67 ashFlexDoNotPrintLine66 ashFlexDoNotPrintLine65 ashFlexDoNotPrintLine52 "
        "ashFlexDoNotPrintLine50 ashCalc92 ashScrLabel94 ashCalc93 ashScrLabel95 ashCalc95 ashScrLabel97 "
        "ashCalc96 ashScrLabel98 ashCalc97 ashScrLabel99 ashCalc98 ashScrLabel100 ashCalc85 ashScrLabel87 "
        "ashCalc86 ashScrLabel88 ashCalc87 ashScrLabel89 ashCalc89 ashScrLabel91 ashCalc90 ashScrLabel92 "
        "ashCalc78 ashScrLabel80 ashCalc79 ashScrLabel81 ashCalc80 ashScrLabel82 ashCalc82 ashScrLabel84 "
        "ashCalc83 ashScrLabel85 ashCalc84 ashScrLabel86 ashCalc77 ashScrLabel79 ashCalc76 ashScrLabel78 "
        "ashCalc75 ashScrLabel77 ashCalc74 ashScrLabel76 ashCalc69 ashScrLabel71 ashCalc70 ashScrLabel72 "
        "ashCalc71 ashCalc72 ashScrLabel73 ashScrLabel74; G100CompCondensed_1 GCondensed_1786; G2008_1 "
        "G2008_MachineryDepreciation"},
      {"Prior_G2008_1786", "G100CompCondensed_1 Prior_GCondensed_1786; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2009"},
      {"G2008_1787",
        "CondensedPage2 ashFlexDoNotPrintLine76 ashFlexDoNotPrintLine81 ashFlexDoNotPrintLine63 "
        "ashFlexDoNotPrintLine62 ashFlexDoNotPrintLine61 ashFlexDoNotPrintLine60 ashFlexDoNotPrintLine55 "
        "ashFlexDoNotPrintLine51 ashFlexDoNotPrintLine50 ashCalc73 ashScrLabel75 ashCalc60 ashScrLabel62 "
        "ashCalc61 ashScrLabel63 ashCalc62 ashScrLabel64 ashCalc63 ashScrLabel65 ashCalc64 ashScrLabel66 "
        "ashCalc65 ashScrLabel67 ashCalc66 ashCalc67 ashScrLabel68 ashScrLabel69 ashCalc68 ashScrLabel70 "
        "ashCalc51 ashScrLabel53 ashCalc52 ashScrLabel54 ashCalc53 ashScrLabel55 ashCalc54 ashScrLabel56 "
        "ashCalc55 ashScrLabel57 ashCalc56 ashScrLabel58 ashCalc57 ashCalc58 ashScrLabel59 ashScrLabel60 "
        "ashCalc59 ashScrLabel61 ashCalc40 ashScrLabel43 ashCalc41 ashScrLabel44 ashCalc43 ashScrLabel46 "
        "ashCalc44 ashScrLabel47 ashCalc46 ashScrLabel48 ashCalc47 ashScrLabel49 ashCalc48 ashCalc49 "
        "ashScrLabel50 ashScrLabel51 ashCalc50 ashScrLabel52; FS_Notes FS_FurnitureCost; G100CompCondensed_1 "
        "GCondensed_1787; G2008 S100S_Field1788; G2008_1 G2008_Machinery"},
      {"Prior_G2008_1787", "G100CompCondensed_1 Prior_GCondensed_1787; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2008"},
      {"G2008_1788",
        "CondensedPage2 ashFlexDoNotPrintLine103 ashCalc176 ashScrLabel172 ashFlexDoNotPrintLine68 "
        "ashFlexDoNotPrintLine67 ashFlexDoNotPrintLine66 ashFlexDoNotPrintLine65 ashFlexDoNotPrintLine52 "
        "ashFlexDoNotPrintLine50 ashCalc92 ashScrLabel94 ashCalc93 ashScrLabel95 ashCalc95 ashScrLabel97 "
        "ashCalc96 ashScrLabel98 ashCalc97 ashScrLabel99 ashCalc98 ashScrLabel100 ashCalc85 ashScrLabel87 "
        "ashCalc86 ashScrLabel88 ashCalc87 ashScrLabel89 ashCalc89 ashScrLabel91 ashCalc90 ashScrLabel92 "
        "ashCalc78 ashScrLabel80 ashCalc79 ashScrLabel81 ashCalc80 ashScrLabel82 ashCalc82 ashScrLabel84 "
        "ashCalc83 ashScrLabel85 ashCalc84 ashScrLabel86 ashCalc77 ashScrLabel79 ashCalc76 ashScrLabel78 "
        "ashCalc75 ashScrLabel77 ashCalc74 ashScrLabel76 ashCalc69 ashScrLabel71 ashCalc70 ashScrLabel72 "
        "ashCalc71 ashCalc72 ashScrLabel73 ashScrLabel74; FS_Notes FS_FurnitureDep; G100CompCondensed_1 "
        "GCondensed_1788; G2008 S100S_Field1788; G2008_1 G2008_MachineryDepreciation"},
      {"Prior_G2008_1788", "G100CompCondensed_1 Prior_GCondensed_1788; G2008_1 Prior_G2008_Machinery; G2008_2 Prior_G2008_2009"},
      {"G2008_Machinery", "FS_Balancesheet FS_Balancesheet_CapitalAssets; G2008_2 G2008_2008"},
      {"G2008_MachineryDepreciation", "G2008_2 G2008_2009"},
      {"Print2008_1", "G100 G100_NoPages; G100CondPage G100CondPrint"},
     }},
    {"G2008_2", 53, 139, 718, true,
     "G2008_1900 Prior_G2008_1900 G2008_1901 Prior_G2008_1901 G2008_1902 Prior_G2008_1902 G2008_1903 "
     "Prior_G2008_1903 G2008_1904 Prior_G2008_1904 G2008_1905 Prior_G2008_1905 G2008_1906 Prior_G2008_1906 "
     "G2008_1907 Prior_G2008_1907 G2008_1908 Prior_G2008_1908 G2008_1909 Prior_G2008_1909 G2008_1910 "
     "Prior_G2008_1910 G2008_1911 Prior_G2008_1911 G2008_1912 Prior_G2008_1912 G2008_1913 Prior_G2008_1913 "
     "G2008_1914 Prior_G2008_1914 G2008_1915 Prior_G2008_1915 G2008_1916 Prior_G2008_1916 G2008_1917 "
     "Prior_G2008_1917 G2008_1918 Prior_G2008_1918 G2008_1919 Prior_G2008_1919 G2008_1920 Prior_G2008_1920 "
     "G2008_1921 Prior_G2008_1921 G2008_1922 Prior_G2008_1922 G2008_Tangible G2008_TangibleDepreciation "
     "G2008_2008 Prior_G2008_2008 G2008_2009 Prior_G2008_2009 Print2008_2",
     {
      {"G2008_1900",
        "CondensedPage2 ashFlexDoNotPrintLine24 ashFlexDoNotPrintLine84 ashCalc116 ashCalc117 ashScrLabel116 "
        "ashScrLabel117 ashCalc118 ashScrLabel118 ashCalc119 ashScrLabel119 ashCalc120 ashScrLabel120 "
        "ashCalc121 ashScrLabel121 ashCalc122 ashScrLabel122 ashCalc123 ashScrLabel123 ashCalc124 "
        "ashScrLabel124 ashCalc125 ashCalc126 ashScrLabel125 ashScrLabel126 ashCalc127 ashScrLabel127; "
        "G100CompCondensed_1 GCondensed_1900; G2008 S100S_Field1901; G2008_2 G2008_Tangible"},
      {"Prior_G2008_1900", "G100CompCondensed_1 Prior_GCondensed_1900; G2008_2 Prior_G2008_2008"},
      {"G2008_1901",
        "CondensedPage2 ashFlexDoNotPrintLine163 ashCalc182 ashScrLabel178 ashFlexDoNotPrintLine24 "
        "ashFlexDoNotPrintLine21 ashFlexDoNotPrintLine19 ashCalc81 ashScrLabel41 ashCalc88 ashScrLabel45 "
        "ashCalc91 ashScrLabel83 ashCalc94 ashScrLabel90 ashCalc99 ashScrLabel93 ashCalc38 ashScrLabel38 "
        "ashCalc45 ashScrLabel40 ashCalc113 ashScrLabel113 ashCalc114 ashScrLabel114 ashCalc115 "
        "ashScrLabel115; G100CompCondensed_1 GCondensed_1901; G2008 S100S_Field1901; G2008_2 "
        "G2008_TangibleDepreciation"},
      {"Prior_G2008_1901", "G100CompCondensed_1 Prior_GCondensed_1901; G2008_2 Prior_G2008_2009"},
      {"G2008_1902",
        "CondensedPage2 ashFlexDoNotPrintLine24 ashFlexDoNotPrintLine84 ashCalc116 ashCalc117 ashScrLabel116 "
        "ashScrLabel117 ashCalc118 ashScrLabel118 ashCalc119 ashScrLabel119 ashCalc120 ashScrLabel120 "
        "ashCalc121 ashScrLabel121 ashCalc122 ashScrLabel122 ashCalc123 ashScrLabel123 ashCalc124 "
        "ashScrLabel124 ashCalc125 ashCalc126 ashScrLabel125 ashScrLabel126 ashCalc127 ashScrLabel127; "
        "G100CompCondensed_1 GCondensed_1902; G2008_2 G2008_Tangible"},
      {"Prior_G2008_1902", "G100CompCondensed_1 Prior_GCondensed_1902; G2008_2 Prior_G2008_2008"},
      {"G2008_1903",
        "CondensedPage2 ashFlexDoNotPrintLine163 ashCalc182 ashScrLabel178 ashFlexDoNotPrintLine24 "
        "ashFlexDoNotPrintLine21 ashFlexDoNotPrintLine19 ashCalc81 ashScrLabel41 ashCalc88 ashScrLabel45 "
        "ashCalc91 ashScrLabel83 ashCalc94 ashScrLabel90 ashCalc99 ashScrLabel93 ashCalc38 ashScrLabel38 "
        "ashCalc45 ashScrLabel40 ashCalc113 ashScrLabel113 ashCalc114 ashScrLabel114 ashCalc115 "
        "ashScrLabel115; G100CompCondensed_1 GCondensed_1903; G2008_2 G2008_TangibleDepreciation"},
      {"Prior_G2008_1903", "G100CompCondensed_1 Prior_GCondensed_1903; G2008_2 Prior_G2008_2009"},
      {"G2008_1904",
        "CondensedPage2 ashFlexDoNotPrintLine24 ashFlexDoNotPrintLine84 ashCalc116 ashCalc117 ashScrLabel116 "
        "ashScrLabel117 ashCalc118 ashScrLabel118 ashCalc119 ashScrLabel119 ashCalc120 ashScrLabel120 "
        "ashCalc121 ashScrLabel121 ashCalc122 ashScrLabel122 ashCalc123 ashScrLabel123 ashCalc124 "
        "ashScrLabel124 ashCalc125 ashCalc126 ashScrLabel125 ashScrLabel126 ashCalc127 ashScrLabel127; "
        "G100CompCondensed_1 GCondensed_1904; G2008_2 G2008_Tangible"},
      {"Prior_G2008_1904", "G100CompCondensed_1 Prior_GCondensed_1904; G2008_2 Prior_G2008_2008"},
      {"G2008_1905",
        "CondensedPage2 ashFlexDoNotPrintLine163 ashCalc182 ashScrLabel178 ashFlexDoNotPrintLine24 "
        "ashFlexDoNotPrintLine21 ashFlexDoNotPrintLine19 ashCalc81 ashScrLabel41 ashCalc88 ashScrLabel45 "
        "ashCalc91 ashScrLabel83 ashCalc94 ashScrLabel90 ashCalc99 ashScrLabel93 ashCalc38 ashScrLabel38 "
        "ashCalc45 ashScrLabel40 ashCalc113 ashScrLabel113 ashCalc114 ashScrLabel114 ashCalc115 "
        "ashScrLabel115; G100CompCondensed_1 GCondensed_1905; G2008_2 G2008_TangibleDepreciation"},
      {"Prior_G2008_1905", "G100CompCondensed_1 Prior_GCondensed_1905; G2008_2 Prior_G2008_2009"},
      {"G2008_1906",
        "CondensedPage2 ashFlexDoNotPrintLine24 ashFlexDoNotPrintLine84 ashCalc116 ashCalc117 ashScrLabel116 "
        "ashScrLabel117 ashCalc118 ashScrLabel118 ashCalc119 ashScrLabel119 ashCalc120 ashScrLabel120 "
        "ashCalc121 ashScrLabel121 ashCalc122 ashScrLabel122 ashCalc123 ashScrLabel123 ashCalc124 "
        "ashScrLabel124 ashCalc125 ashCalc126 ashScrLabel125 ashScrLabel126 ashCalc127 ashScrLabel127; "
        "G100CompCondensed_1 GCondensed_1906; G2008_2 G2008_Tangible"},
      {"Prior_G2008_1906", "G100CompCondensed_1 Prior_GCondensed_1906; G2008_2 Prior_G2008_2008"},
      {"G2008_1907",
        "CondensedPage2 ashFlexDoNotPrintLine163 ashCalc182 ashScrLabel178 ashFlexDoNotPrintLine24 "
        "ashFlexDoNotPrintLine21 ashFlexDoNotPrintLine19 ashCalc81 ashScrLabel41 ashCalc88 ashScrLabel45 "
        "ashCalc91 ashScrLabel83 ashCalc94 ashScrLabel90 ashCalc99 ashScrLabel93 ashCalc38 ashScrLabel38 "
        "ashCalc45 ashScrLabel40 ashCalc113 ashScrLabel113 ashCalc114 ashScrLabel114 ashCalc115 "
        "ashScrLabel115; G100CompCondensed_1 GCondensed_1907; G2008_2 G2008_TangibleDepreciation"},
      {"Prior_G2008_1907", "G100CompCondensed_1 Prior_GCondensed_1907; G2008_2 Prior_G2008_2009"},
      {"G2008_1908",
        "CondensedPage2 ashFlexDoNotPrintLine24 ashFlexDoNotPrintLine84 ashCalc116 ashCalc117 ashScrLabel116 "
        "ashScrLabel117 ashCalc118 ashScrLabel118 ashCalc119 ashScrLabel119 ashCalc120 ashScrLabel120 "
        "ashCalc121 ashScrLabel121 ashCalc122 ashScrLabel122 ashCalc123 ashScrLabel123 ashCalc124 "
        "ashScrLabel124 ashCalc125 ashCalc126 ashScrLabel125 ashScrLabel126 ashCalc127 ashScrLabel127; "
        "G100CompCondensed_1 GCondensed_1908; G2008_2 G2008_Tangible"},
      {"Prior_G2008_1908", "G100CompCondensed_1 Prior_GCondensed_1908; G2008_2 Prior_G2008_2008"},
      {"G2008_1909",
        "CondensedPage2 ashFlexDoNotPrintLine163 ashCalc182 ashScrLabel178 ashFlexDoNotPrintLine24 "
        "ashFlexDoNotPrintLine21 ashFlexDoNotPrintLine19 ashCalc81 ashScrLabel41 ashCalc88 ashScrLabel45 "
        "ashCalc91 ashScrLabel83 ashCalc94 ashScrLabel90 ashCalc99 ashScrLabel93 ashCalc38 ashScrLabel38 "
        "ashCalc45 ashScrLabel40 ashCalc113 ashScrLabel113 ashCalc114 ashScrLabel114 ashCalc115 "
        "ashScrLabel115; G100CompCondensed_1 GCondensed_1909; G2008_2 G2008_TangibleDepreciation"},
      {"Prior_G2008_1909", "G100CompCondensed_1 Prior_GCondensed_1909; G2008_2 Prior_G2008_2009"},
      {"G2008_1910",
        "CondensedPage2 ashFlexDoNotPrintLine24 ashFlexDoNotPrintLine84 ashCalc116 ashCalc117 ashScrLabel116 "
        "ashScrLabel117 ashCalc118 ashScrLabel118 ashCalc119 ashScrLabel119 ashCalc120 ashScrLabel120 "
        "ashCalc121 ashScrLabel121 ashCalc122 ashScrLabel122 ashCalc123 ashScrLabel123 ashCalc124 "
        "ashScrLabel124 ashCalc125 ashCalc126 ashScrLabel125 ashScrLabel126 ashCalc127 ashScrLabel127; "
        "G100CompCondensed_1 GCondensed_1910; G2008_2 G2008_Tangible"},
      {"Prior_G2008_1910", "G100CompCondensed_1 Prior_GCondensed_1910; G2008_2 Prior_G2008_2008"},
      {"G2008_1911",
        "CondensedPage2 ashFlexDoNotPrintLine163 ashCalc182 ashScrLabel178 ashFlexDoNotPrintLine24 "
        "ashFlexDoNotPrintLine21 ashFlexDoNotPrintLine19 ashCalc81 ashScrLabel41 ashCalc88 ashScrLabel45 "
        "ashCalc91 ashScrLabel83 ashCalc94 ashScrLabel90 ashCalc99 ashScrLabel93 ashCalc38 ashScrLabel38 "
        "ashCalc45 ashScrLabel40 ashCalc113 ashScrLabel113 ashCalc114 ashScrLabel114 ashCalc115 "
        "ashScrLabel115; G100CompCondensed_1 GCondensed_1911; G2008_2 G2008_TangibleDepreciation"},
      {"Prior_G2008_1911", "G100CompCondensed_1 Prior_GCondensed_1911; G2008_2 Prior_G2008_2009"},
      {"G2008_1912",
        "CondensedPage2 ashFlexDoNotPrintLine24 ashFlexDoNotPrintLine84 ashCalc116 ashCalc117 ashScrLabel116 "
        "ashScrLabel117 ashCalc118 ashScrLabel118 ashCalc119 ashScrLabel119 ashCalc120 ashScrLabel120 "
        "ashCalc121 ashScrLabel121 ashCalc122 ashScrLabel122 ashCalc123 ashScrLabel123 ashCalc124 "
        "ashScrLabel124 ashCalc125 ashCalc126 ashScrLabel125 ashScrLabel126 ashCalc127 ashScrLabel127; "
        "G100CompCondensed_1 GCondensed_1912; G2008_2 G2008_Tangible"},
      {"Prior_G2008_1912", "G100CompCondensed_1 Prior_GCondensed_1912; G2008_2 Prior_G2008_2008"},
      {"G2008_1913",
        "CondensedPage2 ashFlexDoNotPrintLine163 ashCalc182 ashScrLabel178 ashFlexDoNotPrintLine24 "
        "ashFlexDoNotPrintLine21 ashFlexDoNotPrintLine19 ashCalc81 ashScrLabel41 ashCalc88 ashScrLabel45 "
        "ashCalc91 ashScrLabel83 ashCalc94 ashScrLabel90 ashCalc99 ashScrLabel93 ashCalc38 ashScrLabel38 "
        "ashCalc45 ashScrLabel40 ashCalc113 ashScrLabel113 ashCalc114 ashScrLabel114 ashCalc115 "
        "ashScrLabel115; G100CompCondensed_1 GCondensed_1913; G2008_2 G2008_TangibleDepreciation"},
      {"Prior_G2008_1913", "G100CompCondensed_1 Prior_GCondensed_1913; G2008_2 Prior_G2008_2009"},
      {"G2008_1914",
        "CondensedPage2 ashFlexDoNotPrintLine24 ashFlexDoNotPrintLine84 ashCalc116 ashCalc117 ashScrLabel116 "
        "ashScrLabel117 ashCalc118 ashScrLabel118 ashCalc119 ashScrLabel119 ashCalc120 ashScrLabel120 "
        "ashCalc121 ashScrLabel121 ashCalc122 ashScrLabel122 ashCalc123 ashScrLabel123 ashCalc124 "
        "ashScrLabel124 ashCalc125 ashCalc126 ashScrLabel125 ashScrLabel126 ashCalc127 ashScrLabel127; "
        "G100CompCondensed_1 GCondensed_1914; G2008_2 G2008_Tangible"},
      {"Prior_G2008_1914", "G100CompCondensed_1 Prior_GCondensed_1914; G2008_2 Prior_G2008_2008"},
      {"G2008_1915",
        "CondensedPage2 ashFlexDoNotPrintLine163 ashCalc182 ashScrLabel178 ashFlexDoNotPrintLine24 "
        "ashFlexDoNotPrintLine21 ashFlexDoNotPrintLine19 ashCalc81 ashScrLabel41 ashCalc88 ashScrLabel45 "
        "ashCalc91 ashScrLabel83 ashCalc94 ashScrLabel90 ashCalc99 ashScrLabel93 ashCalc38 ashScrLabel38 "
        "ashCalc45 ashScrLabel40 ashCalc113 ashScrLabel113 ashCalc114 ashScrLabel114 ashCalc115 "
        "ashScrLabel115; G100CompCondensed_1 GCondensed_1915; G2008_2 G2008_TangibleDepreciation"},
      {"Prior_G2008_1915", "G100CompCondensed_1 Prior_GCondensed_1915; G2008_2 Prior_G2008_2009"},
      {"G2008_1916",
        "CondensedPage2 ashFlexDoNotPrintLine24 ashFlexDoNotPrintLine84 ashCalc116 ashCalc117 ashScrLabel116 "
        "ashScrLabel117 ashCalc118 ashScrLabel118 ashCalc119 ashScrLabel119 ashCalc120 ashScrLabel120 "
        "ashCalc121 ashScrLabel121 ashCalc122 ashScrLabel122 ashCalc123 ashScrLabel123 ashCalc124 "
        "ashScrLabel124 ashCalc125 ashCalc126 ashScrLabel125 ashScrLabel126 ashCalc127 ashScrLabel127; "
        "G100CompCondensed_1 GCondensed_1916; G2008_2 G2008_Tangible"},
      {"Prior_G2008_1916", "G100CompCondensed_1 Prior_GCondensed_1916; G2008_2 Prior_G2008_2008"},
      {"G2008_1917",
        "CondensedPage2 ashFlexDoNotPrintLine163 ashCalc182 ashScrLabel178 ashFlexDoNotPrintLine24 "
        "ashFlexDoNotPrintLine21 ashFlexDoNotPrintLine19 ashCalc81 ashScrLabel41 ashCalc88 ashScrLabel45 "
        "ashCalc91 ashScrLabel83 ashCalc94 ashScrLabel90 ashCalc99 ashScrLabel93 ashCalc38 ashScrLabel38 "
        "ashCalc45 ashScrLabel40 ashCalc113 ashScrLabel113 ashCalc114 ashScrLabel114 ashCalc115 "
        "ashScrLabel115; G100CompCondensed_1 GCondensed_1917; G2008_2 G2008_TangibleDepreciation"},
      {"Prior_G2008_1917", "G100CompCondensed_1 Prior_GCondensed_1917; G2008_2 Prior_G2008_2009"},
      {"G2008_1918",
        "CondensedPage2 ashFlexDoNotPrintLine24 ashFlexDoNotPrintLine84 ashCalc116 ashCalc117 ashScrLabel116 "
        "ashScrLabel117 ashCalc118 ashScrLabel118 ashCalc119 ashScrLabel119 ashCalc120 ashScrLabel120 "
        "ashCalc121 ashScrLabel121 ashCalc122 ashScrLabel122 ashCalc123 ashScrLabel123 ashCalc124 "
        "ashScrLabel124 ashCalc125 ashCalc126 ashScrLabel125 ashScrLabel126 ashCalc127 ashScrLabel127; "
        "G100CompCondensed_1 GCondensed_1918; G2008_2 G2008_Tangible"},
      {"Prior_G2008_1918", "G100CompCondensed_1 Prior_GCondensed_1918; G2008_2 Prior_G2008_2008"},
      {"G2008_1919",
        "CondensedPage2 ashFlexDoNotPrintLine163 ashCalc182 ashScrLabel178 ashFlexDoNotPrintLine24 "
        "ashFlexDoNotPrintLine21 ashFlexDoNotPrintLine19 ashCalc81 ashScrLabel41 ashCalc88 ashScrLabel45 "
        "ashCalc91 ashScrLabel83 ashCalc94 ashScrLabel90 ashCalc99 ashScrLabel93 ashCalc38 ashScrLabel38 "
        "ashCalc45 ashScrLabel40 ashCalc113 ashScrLabel113 ashCalc114 ashScrLabel114 ashCalc115 "
        "ashScrLabel115; G100CompCondensed_1 GCondensed_1919; G2008_2 G2008_TangibleDepreciation"},
      {"Prior_G2008_1919", "G100CompCondensed_1 Prior_GCondensed_1919; G2008_2 Prior_G2008_2009"},
      {"G2008_1920",
        "CondensedPage2 ashFlexDoNotPrintLine24 ashFlexDoNotPrintLine84 ashCalc116 ashCalc117 ashScrLabel116 "
        "ashScrLabel117 ashCalc118 ashScrLabel118 ashCalc119 ashScrLabel119 ashCalc120 ashScrLabel120 "
        "ashCalc121 ashScrLabel121 ashCalc122 ashScrLabel122 ashCalc123 ashScrLabel123 ashCalc124 "
        "ashScrLabel124 ashCalc125 ashCalc126 ashScrLabel125 ashScrLabel126 ashCalc127 ashScrLabel127; "
        "G100CompCondensed_1 GCondensed_1920; G2008_2 G2008_Tangible"},
      {"Prior_G2008_1920", "G100CompCondensed_1 Prior_GCondensed_1920; G2008_2 Prior_G2008_2008"},
      {"G2008_1921",
        "CondensedPage2 ashFlexDoNotPrintLine24 ashFlexDoNotPrintLine84 ashCalc116 ashCalc117 ashScrLabel116 "
        "ashScrLabel117 ashCalc118 ashScrLabel118 ashCalc119 ashScrLabel119 ashCalc120 ashScrLabel120 "
        "ashCalc121 ashScrLabel121 ashCalc122 ashScrLabel122 ashCalc123 ashScrLabel123 ashCalc124 "
        "ashScrLabel124 ashCalc125 ashCalc126 ashScrLabel125 ashScrLabel126 ashCalc127 ashScrLabel127; "
        "G100CompCondensed_1 GCondensed_1921; G2008_2 G2008_Tangible"},
      {"Prior_G2008_1921", "G100CompCondensed_1 Prior_GCondensed_1921; G2008_2 Prior_G2008_2008"},
      {"G2008_1922",
        "CondensedPage2 ashFlexDoNotPrintLine163 ashCalc182 ashScrLabel178 ashFlexDoNotPrintLine24 "
        "ashFlexDoNotPrintLine21 ashFlexDoNotPrintLine19 ashCalc81 ashScrLabel41 ashCalc88 ashScrLabel45 "
        "ashCalc91 ashScrLabel83 ashCalc94 ashScrLabel90 ashCalc99 ashScrLabel93 ashCalc38 ashScrLabel38 "
        "ashCalc45 ashScrLabel40 ashCalc113 ashScrLabel113 ashCalc114 ashScrLabel114 ashCalc115 "
        "ashScrLabel115; G100CompCondensed_1 GCondensed_1922; G2008_2 G2008_TangibleDepreciation"},
      {"Prior_G2008_1922", "G100CompCondensed_1 Prior_GCondensed_1922; G2008_2 Prior_G2008_2009"},
      {"G2008_Tangible", "FS_Balancesheet FS_Balancesheet_CapitalAssets; G2008_2 G2008_2008"},
      {"G2008_TangibleDepreciation", "G2008_2 G2008_2009"},
      {"G2008_2008",
        "G100CondPage ashCalc816; CondensedPage2 ashFlexDoNotPrintLine337 ashFlexDoNotPrintLine33 ashCalc100; "
        "G100 G100_2008; G100CompCondensed_1 GCondensed_2008; G2008 S100S_Field2008"},
      {"Prior_G2008_2008", "G100CondPage ashCalc814; G100 Prior_G100_2008; G100CompCondensed_1 Prior_GCondensed_2008"},
      {"G2008_2009",
        "G100CondPage ashCalc810; CondensedPage2 ashFlexDoNotPrintLine337 ashFlexDoNotPrintLine35 ashCalc101; "
        "FS_Balancesheet FS_Balancesheet_CapitalAssets; G100 G100_2009; G100CompCondensed_1 GCondensed_2009; "
        "G2008 S100S_Field2008"},
      {"Prior_G2008_2009", "G100CondPage ashCalc809; G100 Prior_G100_2009; G100CompCondensed_1 Prior_GCondensed_2009"},
      {"Print2008_2", "G100 G100_NoPages; G100CondPage G100CondPrint"},
     }},
    {"G2178", 61, 179, 662, true,
     "G2178_2010 Prior_G2178_2010 G2178_2011 Prior_G2178_2011 G2178_2012 Prior_G2178_2012 G2178_2013 "
     "Prior_G2178_2013 G2178_2014 Prior_G2178_2014 G2178_2015 Prior_G2178_2015 G2178_2016 Prior_G2178_2016 "
     "G2178_2017 Prior_G2178_2017 G2178_2018 Prior_G2178_2018 G2178_2019 Prior_G2178_2019 G2178_2020 "
     "Prior_G2178_2020 G2178_2021 Prior_G2178_2021 G2178_2022 Prior_G2178_2022 G2178_2023 Prior_G2178_2023 "
     "G2178_2024 Prior_G2178_2024 G2178_2025 Prior_G2178_2025 G2178_2026 Prior_G2178_2026 G2178_2027 "
     "Prior_G2178_2027 G2178_Intangible G2178_IntangibleDepreciation G2178_2070 Prior_G2178_2070 "
     "G2178_2071 Prior_G2178_2071 G2178_2072 Prior_G2178_2072 G2178_2073 Prior_G2178_2073 G2178_2074 "
     "Prior_G2178_2074 G2178_2075 Prior_G2178_2075 G2178_2076 Prior_G2178_2076 G2178_2077 Prior_G2178_2077 "
     "G2178_Resource G2178_ResourceDepreciation G2178_2178 Prior_G2178_2178 G2178_2179 Prior_G2178_2179 "
     "PrintG2178",
     {
      {"G2178_2010",
        "G100 G100_2178; CondensedPage2 ashFlexDoNotPrintLine44 ashFlexDoNotPrintLine42 "
        "ashFlexDoNotPrintLine38 ashCalc105 ashScrLabel96 ashCalc106 ashScrLabel101 ashCalc107 ashScrLabel102 "
        "ashCalc108 ashScrLabel103 ashCalc109 ashScrLabel107 ashCalc110 ashScrLabel108 ashCalc111 "
        "ashScrLabel109 ashCalc112 ashScrLabel110 ashCalc128 ashScrLabel111 ashCalc129 ashScrLabel112; "
        "FS_Notes FS_OtherIntangibleAssetsCost; G100CompCondensed_1 GCondensed_2010; G2178 S100S_Field2010 "
        "G2178_Intangible"},
      {"Prior_G2178_2010",
        "G100 Prior_G100_2178; G100CompCondensed_1 Prior_GCondensed_2010; G2178 Prior_G2178_2178 "
        "Prior_G2178_Intangible"},
      {"G2178_2011",
        "G100 G100_2179; CondensedPage2 ashCalc131 ashScrLabel129 ashCalc132 ashScrLabel130 ashCalc133 "
        "ashScrLabel131 ashCalc134 ashScrLabel132 ashCalc135 ashScrLabel133 ashCalc136 ashScrLabel134 "
        "ashCalc137 ashScrLabel135 ashCalc138 ashScrLabel136 ashCalc139 ashScrLabel137 "
        "ashFlexDoNotPrintLine40; FS_Notes FS_OtherIntangibleAssetsDep; G100CompCondensed_1 GCondensed_2011; "
        "G2178 S100S_Field2010 G2178_IntangibleDepreciation"},
      {"Prior_G2178_2011",
        "G100 Prior_G100_2179; G100CompCondensed_1 Prior_GCondensed_2011; G2178 Prior_G2178_2179 "
        "Prior_G2178_Intangible"},
      {"G2178_2012",
        "CondensedPage2 ashFlexDoNotPrintLine44 ashFlexDoNotPrintLine42 ashFlexDoNotPrintLine38 ashCalc105 "
        "ashScrLabel96 ashCalc106 ashScrLabel101 ashCalc107 ashScrLabel102 ashCalc108 ashScrLabel103 "
        "ashCalc109 ashScrLabel107 ashCalc110 ashScrLabel108 ashCalc111 ashScrLabel109 ashCalc112 "
        "ashScrLabel110 ashCalc128 ashScrLabel111 ashCalc129 ashScrLabel112; FS_Notes "
        "FS_IntangibleAssetsCost; G100CompCondensed_1 GCondensed_2012; G2178 G2178_Intangible"},
      {"Prior_G2178_2012", "G100CompCondensed_1 Prior_GCondensed_2012; G2178 Prior_G2178_2178 Prior_G2178_Intangible"},
      {"G2178_2013",
        "CondensedPage2 ashCalc131 ashScrLabel129 ashCalc132 ashScrLabel130 ashCalc133 ashScrLabel131 "
        "ashCalc134 ashScrLabel132 ashCalc135 ashScrLabel133 ashCalc136 ashScrLabel134 ashCalc137 "
        "ashScrLabel135 ashCalc138 ashScrLabel136 ashCalc139 ashScrLabel137 ashFlexDoNotPrintLine40; FS_Notes "
        "FS_IntangibleAssetsDep; G100CompCondensed_1 GCondensed_2013; G2178 G2178_IntangibleDepreciation"},
      {"Prior_G2178_2013", "G100CompCondensed_1 Prior_GCondensed_2013; G2178 Prior_G2178_2179 Prior_G2178_Intangible"},
      {"G2178_2014",
        "CondensedPage2 ashFlexDoNotPrintLine44 ashFlexDoNotPrintLine42 ashFlexDoNotPrintLine38 ashCalc105 "
        "ashScrLabel96 ashCalc106 ashScrLabel101 ashCalc107 ashScrLabel102 ashCalc108 ashScrLabel103 "
        "ashCalc109 ashScrLabel107 ashCalc110 ashScrLabel108 ashCalc111 ashScrLabel109 ashCalc112 "
        "ashScrLabel110 ashCalc128 ashScrLabel111 ashCalc129 ashScrLabel112; FS_Notes "
        "FS_IntangibleAssetsCost; G100CompCondensed_1 GCondensed_2014; G2178 G2178_Intangible"},
      {"Prior_G2178_2014", "G100CompCondensed_1 Prior_GCondensed_2014; G2178 Prior_G2178_2178 Prior_G2178_Intangible"},
      {"G2178_2015",
        "CondensedPage2 ashCalc131 ashScrLabel129 ashCalc132 ashScrLabel130 ashCalc133 ashScrLabel131 "
        "ashCalc134 ashScrLabel132 ashCalc135 ashScrLabel133 ashCalc136 ashScrLabel134 ashCalc137 "
        "ashScrLabel135 ashCalc138 ashScrLabel136 ashCalc139 ashScrLabel137 ashFlexDoNotPrintLine40; FS_Notes "
        "FS_IntangibleAssetsDep; G100CompCondensed_1 GCondensed_2015; G2178 G2178_IntangibleDepreciation"},
      {"Prior_G2178_2015", "G100CompCondensed_1 Prior_GCondensed_2015; G2178 Prior_G2178_2179 Prior_G2178_Intangible"},
      {"G2178_2016",
        "CondensedPage2 ashFlexDoNotPrintLine44 ashFlexDoNotPrintLine42 ashFlexDoNotPrintLine38 ashCalc105 "
        "ashScrLabel96 ashCalc106 ashScrLabel101 ashCalc107 ashScrLabel102 ashCalc108 ashScrLabel103 "
        "ashCalc109 ashScrLabel107 ashCalc110 ashScrLabel108 ashCalc111 ashScrLabel109 ashCalc112 "
        "ashScrLabel110 ashCalc128 ashScrLabel111 ashCalc129 ashScrLabel112; FS_Notes "
        "FS_OtherIntangibleAssetsCost; G100CompCondensed_1 GCondensed_2016; G2178 G2178_Intangible"},
      {"Prior_G2178_2016", "G100CompCondensed_1 Prior_GCondensed_2016; G2178 Prior_G2178_2178 Prior_G2178_Intangible"},
      {"G2178_2017",
        "CondensedPage2 ashCalc131 ashScrLabel129 ashCalc132 ashScrLabel130 ashCalc133 ashScrLabel131 "
        "ashCalc134 ashScrLabel132 ashCalc135 ashScrLabel133 ashCalc136 ashScrLabel134 ashCalc137 "
        "ashScrLabel135 ashCalc138 ashScrLabel136 ashCalc139 ashScrLabel137 ashFlexDoNotPrintLine40; FS_Notes "
        "FS_OtherIntangibleAssetsDep; G100CompCondensed_1 GCondensed_2017; G2178 G2178_IntangibleDepreciation"},
      {"Prior_G2178_2017", "G100CompCondensed_1 Prior_GCondensed_2017; G2178 Prior_G2178_2179 Prior_G2178_Intangible"},
      {"G2178_2018",
        "CondensedPage2 ashFlexDoNotPrintLine44 ashFlexDoNotPrintLine42 ashFlexDoNotPrintLine38 ashCalc105 "
        "ashScrLabel96 ashCalc106 ashScrLabel101 ashCalc107 ashScrLabel102 ashCalc108 ashScrLabel103 "
        "ashCalc109 ashScrLabel107 ashCalc110 ashScrLabel108 ashCalc111 ashScrLabel109 ashCalc112 "
        "ashScrLabel110 ashCalc128 ashScrLabel111 ashCalc129 ashScrLabel112; FS_Notes FS_IncorporationCost; "
        "G100CompCondensed_1 GCondensed_2018; G2178 G2178_Intangible"},
      {"Prior_G2178_2018", "G100CompCondensed_1 Prior_GCondensed_2018; G2178 Prior_G2178_2178 Prior_G2178_Intangible"},
      {"G2178_2019",
        "CondensedPage2 ashCalc131 ashScrLabel129 ashCalc132 ashScrLabel130 ashCalc133 ashScrLabel131 "
        "ashCalc134 ashScrLabel132 ashCalc135 ashScrLabel133 ashCalc136 ashScrLabel134 ashCalc137 "
        "ashScrLabel135 ashCalc138 ashScrLabel136 ashCalc139 ashScrLabel137 ashFlexDoNotPrintLine40; FS_Notes "
        "FS_IncorporationDep; G100CompCondensed_1 GCondensed_2019; G2178 G2178_IntangibleDepreciation"},
      {"Prior_G2178_2019", "G100CompCondensed_1 Prior_GCondensed_2019; G2178 Prior_G2178_2179 Prior_G2178_Intangible"},
      {"G2178_2020",
        "CondensedPage2 ashFlexDoNotPrintLine44 ashFlexDoNotPrintLine42 ashFlexDoNotPrintLine38 ashCalc105 "
        "ashScrLabel96 ashCalc106 ashScrLabel101 ashCalc107 ashScrLabel102 ashCalc108 ashScrLabel103 "
        "ashCalc109 ashScrLabel107 ashCalc110 ashScrLabel108 ashCalc111 ashScrLabel109 ashCalc112 "
        "ashScrLabel110 ashCalc128 ashScrLabel111 ashCalc129 ashScrLabel112; FS_Notes "
        "FS_OtherIntangibleAssetsCost; G100CompCondensed_1 GCondensed_2020; G2178 G2178_Intangible"},
      {"Prior_G2178_2020", "G100CompCondensed_1 Prior_GCondensed_2020; G2178 Prior_G2178_2178 Prior_G2178_Intangible"},
      {"G2178_2021",
        "CondensedPage2 ashCalc131 ashScrLabel129 ashCalc132 ashScrLabel130 ashCalc133 ashScrLabel131 "
        "ashCalc134 ashScrLabel132 ashCalc135 ashScrLabel133 ashCalc136 ashScrLabel134 ashCalc137 "
        "ashScrLabel135 ashCalc138 ashScrLabel136 ashCalc139 ashScrLabel137 ashFlexDoNotPrintLine40; FS_Notes "
        "FS_OtherIntangibleAssetsDep; G100CompCondensed_1 GCondensed_2021; G2178 G2178_IntangibleDepreciation"},
      {"Prior_G2178_2021", "G100CompCondensed_1 Prior_GCondensed_2021; G2178 Prior_G2178_2179 Prior_G2178_Intangible"},
      {"G2178_2022",
        "CondensedPage2 ashFlexDoNotPrintLine44 ashFlexDoNotPrintLine42 ashFlexDoNotPrintLine38 ashCalc105 "
        "ashScrLabel96 ashCalc106 ashScrLabel101 ashCalc107 ashScrLabel102 ashCalc108 ashScrLabel103 "
        "ashCalc109 ashScrLabel107 ashCalc110 ashScrLabel108 ashCalc111 ashScrLabel109 ashCalc112 "
        "ashScrLabel110 ashCalc128 ashScrLabel111 ashCalc129 ashScrLabel112; FS_Notes "
        "FS_IntangibleAssetsCost; G100CompCondensed_1 GCondensed_2022; G2178 G2178_Intangible"},
      {"Prior_G2178_2022", "G100CompCondensed_1 Prior_GCondensed_2022; G2178 Prior_G2178_2178 Prior_G2178_Intangible"},
      {"G2178_2023",
        "CondensedPage2 ashCalc131 ashScrLabel129 ashCalc132 ashScrLabel130 ashCalc133 ashScrLabel131 "
        "ashCalc134 ashScrLabel132 ashCalc135 ashScrLabel133 ashCalc136 ashScrLabel134 ashCalc137 "
        "ashScrLabel135 ashCalc138 ashScrLabel136 ashCalc139 ashScrLabel137 ashFlexDoNotPrintLine40; FS_Notes "
        "FS_IntangibleAssetsDep; G100CompCondensed_1 GCondensed_2023; G2178 G2178_IntangibleDepreciation"},
      {"Prior_G2178_2023", "G100CompCondensed_1 Prior_GCondensed_2023; G2178 Prior_G2178_2179 Prior_G2178_Intangible"},
      {"G2178_2024",
        "CondensedPage2 ashFlexDoNotPrintLine44 ashFlexDoNotPrintLine42 ashFlexDoNotPrintLine38 ashCalc105 "
        "ashScrLabel96 ashCalc106 ashScrLabel101 ashCalc107 ashScrLabel102 ashCalc108 ashScrLabel103 "
        "ashCalc109 ashScrLabel107 ashCalc110 ashScrLabel108 ashCalc111 ashScrLabel109 ashCalc112 "
        "ashScrLabel110 ashCalc128 ashScrLabel111 ashCalc129 ashScrLabel112; FS_Notes "
        "FS_IntangibleAssetsCost; G100CompCondensed_1 GCondensed_2024; G2178 G2178_Intangible"},
      {"Prior_G2178_2024", "G100CompCondensed_1 Prior_GCondensed_2024; G2178 Prior_G2178_2178 Prior_G2178_Intangible"},
      {"G2178_2025",
        "CondensedPage2 ashCalc131 ashScrLabel129 ashCalc132 ashScrLabel130 ashCalc133 ashScrLabel131 "
        "ashCalc134 ashScrLabel132 ashCalc135 ashScrLabel133 ashCalc136 ashScrLabel134 ashCalc137 "
        "ashScrLabel135 ashCalc138 ashScrLabel136 ashCalc139 ashScrLabel137 ashFlexDoNotPrintLine40; FS_Notes "
        "FS_IntangibleAssetsDep; G100CompCondensed_1 GCondensed_2025; G2178 G2178_IntangibleDepreciation"},
      {"Prior_G2178_2025", "G100CompCondensed_1 Prior_GCondensed_2025; G2178 Prior_G2178_2179 Prior_G2178_Intangible"},
      {"G2178_2026",
        "CondensedPage2 ashFlexDoNotPrintLine44 ashFlexDoNotPrintLine42 ashFlexDoNotPrintLine38 ashCalc105 "
        "ashScrLabel96 ashCalc106 ashScrLabel101 ashCalc107 ashScrLabel102 ashCalc108 ashScrLabel103 "
        "ashCalc109 ashScrLabel107 ashCalc110 ashScrLabel108 ashCalc111 ashScrLabel109 ashCalc112 "
        "ashScrLabel110 ashCalc128 ashScrLabel111 ashCalc129 ashScrLabel112; FS_Notes "
        "FS_OtherIntangibleAssetsCost; G100CompCondensed_1 GCondensed_2026; G2178 G2178_Intangible"},
      {"Prior_G2178_2026", "G100CompCondensed_1 Prior_GCondensed_2026; G2178 Prior_G2178_2178 Prior_G2178_Intangible"},
      {"G2178_2027",
        "CondensedPage2 ashCalc131 ashScrLabel129 ashCalc132 ashScrLabel130 ashCalc133 ashScrLabel131 "
        "ashCalc134 ashScrLabel132 ashCalc135 ashScrLabel133 ashCalc136 ashScrLabel134 ashCalc137 "
        "ashScrLabel135 ashCalc138 ashScrLabel136 ashCalc139 ashScrLabel137 ashFlexDoNotPrintLine40; FS_Notes "
        "FS_OtherIntangibleAssetsDep; G100CompCondensed_1 GCondensed_2027; G2178 G2178_IntangibleDepreciation"},
      {"Prior_G2178_2027", "G100CompCondensed_1 Prior_GCondensed_2027; G2178 Prior_G2178_2179 Prior_G2178_Intangible"},
      {"G2178_Intangible", "FS_Balancesheet FS_Balancesheet_Intangible; G2178 G2178_2178"},
      {"G2178_IntangibleDepreciation", "G2178 G2178_2179"},
      {"G2178_2070",
        "CondensedPage2 ashFlexDoNotPrintLine45 ashFlexDoNotPrintLine77 ashCalc153 ashScrLabel151 ashCalc154 "
        "ashScrLabel152 ashCalc155 ashScrLabel153 ashCalc156 ashScrLabel154 ashCalc157 ashScrLabel155; "
        "G100CompCondensed_1 GCondensed_2070; G2178 S100S_Field2071 G2178_Resource"},
      {"Prior_G2178_2070", "G100CompCondensed_1 Prior_GCondensed_2070; G2178 Prior_G2178_2178 Prior_G2178_Resource"},
      {"G2178_2071",
        "CondensedPage2 ashFlexDoNotPrintLine45 ashFlexDoNotPrintLine49 ashCalc143 ashScrLabel141 ashCalc144 "
        "ashScrLabel142 ashCalc145 ashScrLabel143 ashCalc146 ashScrLabel144 ashCalc147 ashScrLabel145; "
        "G100CompCondensed_1 GCondensed_2071; G2178 S100S_Field2071 G2178_ResourceDepreciation"},
      {"Prior_G2178_2071", "G100CompCondensed_1 Prior_GCondensed_2071; G2178 Prior_G2178_2179 Prior_G2178_Resource"},
      {"G2178_2072",
        "CondensedPage2 ashFlexDoNotPrintLine45 ashFlexDoNotPrintLine77 ashCalc153 ashScrLabel151 ashCalc154 "
        "ashScrLabel152 ashCalc155 ashScrLabel153 ashCalc156 ashScrLabel154 ashCalc157 ashScrLabel155; "
        "G100CompCondensed_1 GCondensed_2072; G2178 G2178_Resource"},
      {"Prior_G2178_2072", "G100CompCondensed_1 Prior_GCondensed_2072; G2178 Prior_G2178_2178 Prior_G2178_Resource"},
      {"G2178_2073",
        "CondensedPage2 ashFlexDoNotPrintLine45 ashFlexDoNotPrintLine49 ashCalc143 ashScrLabel141 ashCalc144 "
        "ashScrLabel142 ashCalc145 ashScrLabel143 ashCalc146 ashScrLabel144 ashCalc147 ashScrLabel145; "
        "G100CompCondensed_1 GCondensed_2073; G2178 G2178_ResourceDepreciation"},
      {"Prior_G2178_2073", "G100CompCondensed_1 Prior_GCondensed_2073; G2178 Prior_G2178_2179 Prior_G2178_Resource"},
      {"G2178_2074",
        "CondensedPage2 ashFlexDoNotPrintLine45 ashFlexDoNotPrintLine77 ashCalc153 ashScrLabel151 ashCalc154 "
        "ashScrLabel152 ashCalc155 ashScrLabel153 ashCalc156 ashScrLabel154 ashCalc157 ashScrLabel155; "
        "G100CompCondensed_1 GCondensed_2074; G2178 G2178_Resource"},
      {"Prior_G2178_2074", "G100CompCondensed_1 Prior_GCondensed_2074; G2178 Prior_G2178_2178 Prior_G2178_Resource"},
      {"G2178_2075",
        "CondensedPage2 ashFlexDoNotPrintLine45 ashFlexDoNotPrintLine49 ashCalc143 ashScrLabel141 ashCalc144 "
        "ashScrLabel142 ashCalc145 ashScrLabel143 ashCalc146 ashScrLabel144 ashCalc147 ashScrLabel145; "
        "G100CompCondensed_1 GCondensed_2075; G2178 G2178_ResourceDepreciation"},
      {"Prior_G2178_2075", "G100CompCondensed_1 Prior_GCondensed_2075; G2178 Prior_G2178_2179 Prior_G2178_Resource"},
      {"G2178_2076",
        "CondensedPage2 ashFlexDoNotPrintLine45 ashFlexDoNotPrintLine77 ashCalc153 ashScrLabel151 ashCalc154 "
        "ashScrLabel152 ashCalc155 ashScrLabel153 ashCalc156 ashScrLabel154 ashCalc157 ashScrLabel155; "
        "G100CompCondensed_1 GCondensed_2076; G2178 G2178_Resource"},
      {"Prior_G2178_2076", "G100CompCondensed_1 Prior_GCondensed_2076; G2178 Prior_G2178_2178 Prior_G2178_Resource"},
      {"G2178_2077",
        "CondensedPage2 ashFlexDoNotPrintLine45 ashFlexDoNotPrintLine49 ashCalc143 ashScrLabel141 ashCalc144 "
        "ashScrLabel142 ashCalc145 ashScrLabel143 ashCalc146 ashScrLabel144 ashCalc147 ashScrLabel145; "
        "G100CompCondensed_1 GCondensed_2077; G2178 G2178_ResourceDepreciation"},
      {"Prior_G2178_2077", "G100CompCondensed_1 Prior_GCondensed_2077; G2178 Prior_G2178_2179 Prior_G2178_Resource"},
      {"G2178_Resource", "FS_Balancesheet FS_Balancesheet_Intangible; FS_Notes FS_ResourceCost; G2178 G2178_2178"},
      {"G2178_ResourceDepreciation", "FS_Notes FS_ResourceDep; G2178 G2178_2179"},
      {"G2178_2178",
        "CondensedPage2 ashFlexDoNotPrintLine339 ashFlexDoNotPrintLine82 ashCalc140; G100 G100_2178; "
        "G100CompCondensed_1 GCondensed_2178; G100CondPage ashCalc815; G2178 seeFunctionField9 "
        "S100S_Field2178"},
      {"Prior_G2178_2178", "G100 Prior_G100_2178; G100CompCondensed_1 Prior_GCondensed_2178; G100CondPage ashCalc813"},
      {"G2178_2179",
        "CondensedPage2 ashFlexDoNotPrintLine341 ashFlexDoNotPrintLine339 ashCalc130; FS_Balancesheet "
        "FS_Balancesheet_Intangible; G100 G100_2179; G100CompCondensed_1 GCondensed_2179; G100CondPage "
        "ashCalc812; G2178 S100S_Field2178"},
      {"Prior_G2178_2179", "G100 Prior_G100_2179; G100CompCondensed_1 Prior_GCondensed_2179; G100CondPage ashCalc811"},
      {"PrintG2178", "G100 G100_NoPages; G100CondPage G100CondPrint"},
     }},
    {"G2589", 99, 262, 1221, true,
     "G2589_2180 Prior_G2589_2180 G2589_2181 Prior_G2589_2181 G2589_2182 Prior_G2589_2182 G2589_2183 "
     "Prior_G2589_2183 G2589_DueShareholders Prior_G2589_DueShareholders G2589_2190 Prior_G2589_2190 "
     "G2589_2200 Prior_G2589_2200 G2589_2220 Prior_G2589_2220 G2589_2240 Prior_G2589_2240 G2589_2241 "
     "Prior_G2589_2241 G2589_2242 Prior_G2589_2242 G2589_2243 Prior_G2589_2243 G2589_2244 Prior_G2589_2244 "
     "G2589_2245 Prior_G2589_2245 G2589_2246 Prior_G2589_2246 G2589_2247 Prior_G2589_2247 G2589_2248 "
     "Prior_G2589_2248 G2589_2249 Prior_G2589_2249 G2589_2250 Prior_G2589_2250 G2589_DueInvestments "
     "Prior_G2589_DueInvestments G2589_2280 Prior_G2589_2280 G2589_2300 Prior_G2589_2300 G2589_2301 "
     "Prior_G2589_2301 G2589_2302 Prior_G2589_2302 G2589_2303 Prior_G2589_2303 G2589_2304 Prior_G2589_2304 "
     "G2589_2305 Prior_G2589_2305 G2589_2306 Prior_G2589_2306 G2589_2307 Prior_G2589_2307 G2589_2308 "
     "Prior_G2589_2308 G2589_2309 Prior_G2589_2309 G2589_2310 Prior_G2589_2310 G2589_2311 Prior_G2589_2311 "
     "G2589_LongInvestments Prior_G2589_LongInvestments G2589_2360 Prior_G2589_2360 G2589_2361 "
     "Prior_G2589_2361 G2589_2362 Prior_G2589_2362 G2589_2363 Prior_G2589_2363 G2589_2364 Prior_G2589_2364 "
     "G2589_LongtermLoans Prior_G2589_LongtermLoans G2589_2420 Prior_G2589_2420 G2589_2421 "
     "Prior_G2589_2421 G2589_2422 Prior_G2589_2422 G2589_2423 Prior_G2589_2423 G2589_2424 Prior_G2589_2424 "
     "G2589_2425 Prior_G2589_2425 G2589_2426 Prior_G2589_2426 G2589_2427 Prior_G2589_2427 "
     "G2589_LongtermAssets Prior_G2589_LongtermAssets PrintG2589",
     {
      {"G2589_2180",
        "G100 G100_2589; CondensedPage2 ashFlexDoNotPrintLine83 ashFlexDoNotPrintLine86 ashCalc149 "
        "ashScrLabel140 ashCalc150 ashScrLabel146 ashCalc151 ashScrLabel147 ashCalc152 ashScrLabel148 "
        "ashCalc158 ashScrLabel149 ashCalc159 ashScrLabel150 ashCalc160 ashScrLabel156 "
        "ashFlexDoNotPrintLine74; G100CompCondensed_1 GCondensed_2180; G2589 G2589_DueShareholders"},
      {"Prior_G2589_2180", "G100 Prior_G100_2589; G100CompCondensed_1 Prior_GCondensed_2180; G2589 Prior_G2589_DueShareholders"},
      {"G2589_2181",
        "CondensedPage2 ashFlexDoNotPrintLine83 ashFlexDoNotPrintLine86 ashCalc149 ashScrLabel140 ashCalc150 "
        "ashScrLabel146 ashCalc151 ashScrLabel147 ashCalc152 ashScrLabel148 ashCalc158 ashScrLabel149 "
        "ashCalc159 ashScrLabel150 ashCalc160 ashScrLabel156 ashFlexDoNotPrintLine74; G100CompCondensed_1 "
        "GCondensed_2181; G2589 G2589_DueShareholders"},
      {"Prior_G2589_2181", "G100CompCondensed_1 Prior_GCondensed_2181; G2589 Prior_G2589_DueShareholders"},
      {"G2589_2182",
        "CondensedPage2 ashFlexDoNotPrintLine83 ashFlexDoNotPrintLine86 ashCalc149 ashScrLabel140 ashCalc150 "
        "ashScrLabel146 ashCalc151 ashScrLabel147 ashCalc152 ashScrLabel148 ashCalc158 ashScrLabel149 "
        "ashCalc159 ashScrLabel150 ashCalc160 ashScrLabel156 ashFlexDoNotPrintLine74; G100CompCondensed_1 "
        "GCondensed_2182; G2589 G2589_DueShareholders"},
      {"Prior_G2589_2182", "G100CompCondensed_1 Prior_GCondensed_2182; G2589 Prior_G2589_DueShareholders"},
      {"G2589_2183",
        "CondensedPage2 ashFlexDoNotPrintLine83 ashFlexDoNotPrintLine86 ashCalc149 ashScrLabel140 ashCalc150 "
        "ashScrLabel146 ashCalc151 ashScrLabel147 ashCalc152 ashScrLabel148 ashCalc158 ashScrLabel149 "
        "ashCalc159 ashScrLabel150 ashCalc160 ashScrLabel156 ashFlexDoNotPrintLine74; G100CompCondensed_1 "
        "GCondensed_2183; G2589 G2589_DueShareholders"},
      {"Prior_G2589_2183", "G100CompCondensed_1 Prior_GCondensed_2183; G2589 Prior_G2589_DueShareholders"},
      {"G2589_DueShareholders", "FS_Balancesheet FS_Balancesheet_DueShareholders; G100 G100_2589; G100CondPage ashCalc808"},
      {"Prior_G2589_DueShareholders", "G100 Prior_G100_2589; G100CondPage ashCalc801"},
      {"G2589_2190",
        "CondensedPage2 ashFlexDoNotPrintLine83 ashFlexDoNotPrintLine86 ashCalc149 ashScrLabel140 ashCalc150 "
        "ashScrLabel146 ashCalc151 ashScrLabel147 ashCalc152 ashScrLabel148 ashCalc158 ashScrLabel149 "
        "ashCalc159 ashScrLabel150 ashCalc160 ashScrLabel156 ashFlexDoNotPrintLine74; FS_Balancesheet "
        "FS_Balancesheet_DueShareholders; G100 G100_2589; G100CompCondensed_1 GCondensed_2190; G100CondPage "
        "ashCalc808"},
      {"Prior_G2589_2190", "G100 Prior_G100_2589; G100CompCondensed_1 Prior_GCondensed_2190; G100CondPage ashCalc801"},
      {"G2589_2200",
        "CondensedPage2 ashFlexDoNotPrintLine83 ashFlexDoNotPrintLine86 ashCalc149 ashScrLabel140 ashCalc150 "
        "ashScrLabel146 ashCalc151 ashScrLabel147 ashCalc152 ashScrLabel148 ashCalc158 ashScrLabel149 "
        "ashCalc159 ashScrLabel150 ashCalc160 ashScrLabel156 ashFlexDoNotPrintLine74; FS_Balancesheet "
        "FS_Balancesheet_DueShareholders; G100 G100_2589; G100CompCondensed_1 GCondensed_2200; G100CondPage "
        "ashCalc808"},
      {"Prior_G2589_2200", "G100 Prior_G100_2589; G100CompCondensed_1 Prior_GCondensed_2200; G100CondPage ashCalc801"},
      {"G2589_2220",
        "CondensedPage2 ashFlexDoNotPrintLine83 ashFlexDoNotPrintLine86 ashCalc149 ashScrLabel140 ashCalc150 "
        "ashScrLabel146 ashCalc151 ashScrLabel147 ashCalc152 ashScrLabel148 ashCalc158 ashScrLabel149 "
        "ashCalc159 ashScrLabel150 ashCalc160 ashScrLabel156 ashFlexDoNotPrintLine74; FS_Balancesheet "
        "FS_Balancesheet_DueShareholders; G100 G100_2589; G100CompCondensed_1 GCondensed_2220; G100CondPage "
        "ashCalc808"},
      {"Prior_G2589_2220", "G100 Prior_G100_2589; G100CompCondensed_1 Prior_GCondensed_2220; G100CondPage ashCalc801"},
      {"G2589_2240",
        "CondensedPage2 ashFlexDoNotPrintLine92 ashCalc171 ashScrLabel167 ashCalc172 ashScrLabel168 "
        "ashCalc165 ashScrLabel161 ashCalc166 ashScrLabel162 ashCalc167 ashScrLabel163 "
        "ashFlexDoNotPrintLine88 ashFlexDoNotPrintLine90 ashCalc141 ashScrLabel128 ashCalc142 ashScrLabel138 "
        "ashCalc148 ashScrLabel139 ashCalc161 ashScrLabel157 ashCalc162 ashScrLabel158 ashCalc163 "
        "ashScrLabel159 ashCalc164 ashScrLabel160 ashFlexDoNotPrintLine74; G100CompCondensed_1 "
        "GCondensed_2240; G2589 G2589_DueInvestments"},
      {"Prior_G2589_2240", "G100CompCondensed_1 Prior_GCondensed_2240; G2589 Prior_G2589_DueInvestments"},
      {"G2589_2241",
        "CondensedPage2 ashFlexDoNotPrintLine92 ashCalc171 ashScrLabel167 ashCalc172 ashScrLabel168 "
        "ashCalc165 ashScrLabel161 ashCalc166 ashScrLabel162 ashCalc167 ashScrLabel163 "
        "ashFlexDoNotPrintLine88 ashFlexDoNotPrintLine90 ashCalc141 ashScrLabel128 ashCalc142 ashScrLabel138 "
        "ashCalc148 ashScrLabel139 ashCalc161 ashScrLabel157 ashCalc162 ashScrLabel158 ashCalc163 "
        "ashScrLabel159 ashCalc164 ashScrLabel160 ashFlexDoNotPrintLine74; G100CompCondensed_1 "
        "GCondensed_2241; G2589 G2589_DueInvestments"},
      {"Prior_G2589_2241", "G100CompCondensed_1 Prior_GCondensed_2241; G2589 Prior_G2589_DueInvestments"},
      {"G2589_2242",
        "CondensedPage2 ashFlexDoNotPrintLine92 ashCalc171 ashScrLabel167 ashCalc172 ashScrLabel168 "
        "ashCalc165 ashScrLabel161 ashCalc166 ashScrLabel162 ashCalc167 ashScrLabel163 "
        "ashFlexDoNotPrintLine88 ashFlexDoNotPrintLine90 ashCalc141 ashScrLabel128 ashCalc142 ashScrLabel138 "
        "ashCalc148 ashScrLabel139 ashCalc161 ashScrLabel157 ashCalc162 ashScrLabel158 ashCalc163 "
        "ashScrLabel159 ashCalc164 ashScrLabel160 ashFlexDoNotPrintLine74; G100CompCondensed_1 "
        "GCondensed_2242; G2589 G2589_DueInvestments"},
      {"Prior_G2589_2242", "G100CompCondensed_1 Prior_GCondensed_2242; G2589 Prior_G2589_DueInvestments"},
      {"G2589_2243",
        "CondensedPage2 ashFlexDoNotPrintLine92 ashCalc171 ashScrLabel167 ashCalc172 ashScrLabel168 "
        "ashCalc165 ashScrLabel161 ashCalc166 ashScrLabel162 ashCalc167 ashScrLabel163 "
        "ashFlexDoNotPrintLine88 ashFlexDoNotPrintLine90 ashCalc141 ashScrLabel128 ashCalc142 ashScrLabel138 "
        "ashCalc148 ashScrLabel139 ashCalc161 ashScrLabel157 ashCalc162 ashScrLabel158 ashCalc163 "
        "ashScrLabel159 ashCalc164 ashScrLabel160 ashFlexDoNotPrintLine74; G100CompCondensed_1 "
        "GCondensed_2243; G2589 G2589_DueInvestments"},
      {"Prior_G2589_2243", "G100CompCondensed_1 Prior_GCondensed_2243; G2589 Prior_G2589_DueInvestments"},
      {"G2589_2244",
        "CondensedPage2 ashFlexDoNotPrintLine92 ashCalc171 ashScrLabel167 ashCalc172 ashScrLabel168 "
        "ashCalc165 ashScrLabel161 ashCalc166 ashScrLabel162 ashCalc167 ashScrLabel163 "
        "ashFlexDoNotPrintLine88 ashFlexDoNotPrintLine90 ashCalc141 ashScrLabel128 ashCalc142 ashScrLabel138 "
        "ashCalc148 ashScrLabel139 ashCalc161 ashScrLabel157 ashCalc162 ashScrLabel158 ashCalc163 "
        "ashScrLabel159 ashCalc164 ashScrLabel160 ashFlexDoNotPrintLine74; G100CompCondensed_1 "
        "GCondensed_2244; G2589 G2589_DueInvestments"},
      {"Prior_G2589_2244", "G100CompCondensed_1 Prior_GCondensed_2244; G2589 Prior_G2589_DueInvestments"},
      {"G2589_2245",
        "CondensedPage2 ashFlexDoNotPrintLine92 ashCalc171 ashScrLabel167 ashCalc172 ashScrLabel168 "
        "ashCalc165 ashScrLabel161 ashCalc166 ashScrLabel162 ashCalc167 ashScrLabel163 "
        "ashFlexDoNotPrintLine88 ashFlexDoNotPrintLine90 ashCalc141 ashScrLabel128 ashCalc142 ashScrLabel138 "
        "ashCalc148 ashScrLabel139 ashCalc161 ashScrLabel157 ashCalc162 ashScrLabel158 ashCalc163 "
        "ashScrLabel159 ashCalc164 ashScrLabel160 ashFlexDoNotPrintLine74; G100CompCondensed_1 "
        "GCondensed_2245; G2589 G2589_DueInvestments"},
      {"Prior_G2589_2245", "G100CompCondensed_1 Prior_GCondensed_2245; G2589 Prior_G2589_DueInvestments"},
      {"G2589_2246",
        "CondensedPage2 ashFlexDoNotPrintLine92 ashCalc171 ashScrLabel167 ashCalc172 ashScrLabel168 "
        "ashCalc165 ashScrLabel161 ashCalc166 ashScrLabel162 ashCalc167 ashScrLabel163 "
        "ashFlexDoNotPrintLine88 ashFlexDoNotPrintLine90 ashCalc141 ashScrLabel128 ashCalc142 ashScrLabel138 "
        "ashCalc148 ashScrLabel139 ashCalc161 ashScrLabel157 ashCalc162 ashScrLabel158 ashCalc163 "
        "ashScrLabel159 ashCalc164 ashScrLabel160 ashFlexDoNotPrintLine74; G100CompCondensed_1 "
        "GCondensed_2246; G2589 G2589_DueInvestments"},
      {"Prior_G2589_2246", "G100CompCondensed_1 Prior_GCondensed_2246; G2589 Prior_G2589_DueInvestments"},
      {"G2589_2247",
        "CondensedPage2 ashFlexDoNotPrintLine92 ashCalc171 ashScrLabel167 ashCalc172 ashScrLabel168 "
        "ashCalc165 ashScrLabel161 ashCalc166 ashScrLabel162 ashCalc167 ashScrLabel163 "
        "ashFlexDoNotPrintLine88 ashFlexDoNotPrintLine90 ashCalc141 ashScrLabel128 ashCalc142 ashScrLabel138 "
        "ashCalc148 ashScrLabel139 ashCalc161 ashScrLabel157 ashCalc162 ashScrLabel158 ashCalc163 "
        "ashScrLabel159 ashCalc164 ashScrLabel160 ashFlexDoNotPrintLine74; G100CompCondensed_1 "
        "GCondensed_2247; G2589 G2589_DueInvestments"},
      {"Prior_G2589_2247", "G100CompCondensed_1 Prior_GCondensed_2247; G2589 Prior_G2589_DueInvestments"},
      {"G2589_2248",
        "CondensedPage2 ashFlexDoNotPrintLine92 ashCalc171 ashScrLabel167 ashCalc172 ashScrLabel168 "
        "ashCalc165 ashScrLabel161 ashCalc166 ashScrLabel162 ashCalc167 ashScrLabel163 "
        "ashFlexDoNotPrintLine88 ashFlexDoNotPrintLine90 ashCalc141 ashScrLabel128 ashCalc142 ashScrLabel138 "
        "ashCalc148 ashScrLabel139 ashCalc161 ashScrLabel157 ashCalc162 ashScrLabel158 ashCalc163 "
        "ashScrLabel159 ashCalc164 ashScrLabel160 ashFlexDoNotPrintLine74; G100CompCondensed_1 "
        "GCondensed_2248; G2589 G2589_DueInvestments"},
      {"Prior_G2589_2248", "G100CompCondensed_1 Prior_GCondensed_2248; G2589 Prior_G2589_DueInvestments"},
      {"G2589_2249",
        "CondensedPage2 ashFlexDoNotPrintLine92 ashCalc171 ashScrLabel167 ashCalc172 ashScrLabel168 "
        "ashCalc165 ashScrLabel161 ashCalc166 ashScrLabel162 ashCalc167 ashScrLabel163 "
        "ashFlexDoNotPrintLine88 ashFlexDoNotPrintLine90 ashCalc141 ashScrLabel128 ashCalc142 ashScrLabel138 "
        "ashCalc148 ashScrLabel139 ashCalc161 ashScrLabel157 ashCalc162 ashScrLabel158 ashCalc163 "
        "ashScrLabel159 ashCalc164 ashScrLabel160 ashFlexDoNotPrintLine74; G100CompCondensed_1 "
        "GCondensed_2249; G2589 G2589_DueInvestments"},
      {"Prior_G2589_2249", "G100CompCondensed_1 Prior_GCondensed_2249; G2589 Prior_G2589_DueInvestments"},
      {"G2589_2250",
        "CondensedPage2 ashFlexDoNotPrintLine92 ashCalc171 ashScrLabel167 ashCalc172 ashScrLabel168 "
        "ashCalc165 ashScrLabel161 ashCalc166 ashScrLabel162 ashCalc167 ashScrLabel163 "
        "ashFlexDoNotPrintLine88 ashFlexDoNotPrintLine90 ashCalc141 ashScrLabel128 ashCalc142 ashScrLabel138 "
        "ashCalc148 ashScrLabel139 ashCalc161 ashScrLabel157 ashCalc162 ashScrLabel158 ashCalc163 "
        "ashScrLabel159 ashCalc164 ashScrLabel160 ashFlexDoNotPrintLine74; G100CompCondensed_1 "
        "GCondensed_2250; G2589 G2589_DueInvestments"},
      {"Prior_G2589_2250", "G100CompCondensed_1 Prior_GCondensed_2250; G2589 Prior_G2589_DueInvestments"},
      {"G2589_DueInvestments", "FS_Balancesheet FS_Balancesheet_DueInvestments; G100 G100_2589; G100CondPage ashCalc808"},
      {"Prior_G2589_DueInvestments", "G100 Prior_G100_2589; G100CondPage ashCalc801"},
      {"G2589_2280",
        "CondensedPage2 ashFlexDoNotPrintLine92 ashCalc171 ashScrLabel167 ashCalc172 ashScrLabel168 "
        "ashCalc165 ashScrLabel161 ashCalc166 ashScrLabel162 ashCalc167 ashScrLabel163 "
        "ashFlexDoNotPrintLine88 ashFlexDoNotPrintLine90 ashCalc141 ashScrLabel128 ashCalc142 ashScrLabel138 "
        "ashCalc148 ashScrLabel139 ashCalc161 ashScrLabel157 ashCalc162 ashScrLabel158 ashCalc163 "
        "ashScrLabel159 ashCalc164 ashScrLabel160 ashFlexDoNotPrintLine74; FS_Balancesheet "
        "FS_Balancesheet_DueInvestments; G100 G100_2589; G100CompCondensed_1 GCondensed_2280; G100CondPage "
        "ashCalc808"},
      {"Prior_G2589_2280", "G100 Prior_G100_2589; G100CompCondensed_1 Prior_GCondensed_2280; G100CondPage ashCalc801"},
      {"G2589_2300",
        "CondensedPage2 ashCalc188 ashScrLabel184 ashCalc189 ashScrLabel185 ashCalc168 ashScrLabel164 "
        "ashCalc169 ashScrLabel165 ashCalc175 ashScrLabel171 ashFlexDoNotPrintLine97 ashCalc186 "
        "ashScrLabel182 ashCalc187 ashScrLabel183 ashFlexDoNotPrintLine94 ashCalc170 ashScrLabel166 "
        "ashCalc173 ashScrLabel169 ashCalc174 ashScrLabel170 ashFlexDoNotPrintLine96 ashCalc180 "
        "ashScrLabel176 ashCalc181 ashScrLabel177 ashFlexDoNotPrintLine74; G100CompCondensed_1 "
        "GCondensed_2300; G2589 G2589_LongInvestments"},
      {"Prior_G2589_2300", "G100CompCondensed_1 Prior_GCondensed_2300; G2589 Prior_G2589_LongInvestments"},
      {"G2589_2301",
        "CondensedPage2 ashCalc188 ashScrLabel184 ashCalc189 ashScrLabel185 ashCalc168 ashScrLabel164 "
        "ashCalc169 ashScrLabel165 ashCalc175 ashScrLabel171 ashFlexDoNotPrintLine97 ashCalc186 "
        "ashScrLabel182 ashCalc187 ashScrLabel183 ashFlexDoNotPrintLine94 ashCalc170 ashScrLabel166 "
        "ashCalc173 ashScrLabel169 ashCalc174 ashScrLabel170 ashFlexDoNotPrintLine96 ashCalc180 "
        "ashScrLabel176 ashCalc181 ashScrLabel177 ashFlexDoNotPrintLine74; G100CompCondensed_1 "
        "GCondensed_2301; G2589 G2589_LongInvestments"},
      {"Prior_G2589_2301", "G100CompCondensed_1 Prior_GCondensed_2301; G2589 Prior_G2589_LongInvestments"},
      {"G2589_2302",
        "CondensedPage2 ashCalc188 ashScrLabel184 ashCalc189 ashScrLabel185 ashCalc168 ashScrLabel164 "
        "ashCalc169 ashScrLabel165 ashCalc175 ashScrLabel171 ashFlexDoNotPrintLine97 ashCalc186 "
        "ashScrLabel182 ashCalc187 ashScrLabel183 ashFlexDoNotPrintLine94 ashCalc170 ashScrLabel166 "
        "ashCalc173 ashScrLabel169 ashCalc174 ashScrLabel170 ashFlexDoNotPrintLine96 ashCalc180 "
        "ashScrLabel176 ashCalc181 ashScrLabel177 ashFlexDoNotPrintLine74; G100CompCondensed_1 "
        "GCondensed_2302; G2589 G2589_LongInvestments"},
      {"Prior_G2589_2302", "G100CompCondensed_1 Prior_GCondensed_2302; G2589 Prior_G2589_LongInvestments"},
      {"G2589_2303",
        "CondensedPage2 ashCalc188 ashScrLabel184 ashCalc189 ashScrLabel185 ashCalc168 ashScrLabel164 "
        "ashCalc169 ashScrLabel165 ashCalc175 ashScrLabel171 ashFlexDoNotPrintLine97 ashCalc186 "
        "ashScrLabel182 ashCalc187 ashScrLabel183 ashFlexDoNotPrintLine94 ashCalc170 ashScrLabel166 "
        "ashCalc173 ashScrLabel169 ashCalc174 ashScrLabel170 ashFlexDoNotPrintLine96 ashCalc180 "
        "ashScrLabel176 ashCalc181 ashScrLabel177 ashFlexDoNotPrintLine74; G100CompCondensed_1 "
        "GCondensed_2303; G2589 G2589_LongInvestments"},
      {"Prior_G2589_2303", "G100CompCondensed_1 Prior_GCondensed_2303; G2589 Prior_G2589_LongInvestments"},
      {"G2589_2304",
        "CondensedPage2 ashCalc188 ashScrLabel184 ashCalc189 ashScrLabel185 ashCalc168 ashScrLabel164 "
        "ashCalc169 ashScrLabel165 ashCalc175 ashScrLabel171 ashFlexDoNotPrintLine97 ashCalc186 "
        "ashScrLabel182 ashCalc187 ashScrLabel183 ashFlexDoNotPrintLine94 ashCalc170 ashScrLabel166 "
        "ashCalc173 ashScrLabel169 ashCalc174 ashScrLabel170 ashFlexDoNotPrintLine96 ashCalc180 "
        "ashScrLabel176 ashCalc181 ashScrLabel177 ashFlexDoNotPrintLine74; G100CompCondensed_1 "
        "GCondensed_2304; G2589 G2589_LongInvestments"},
      {"Prior_G2589_2304", "G100CompCondensed_1 Prior_GCondensed_2304; G2589 Prior_G2589_LongInvestments"},
      {"G2589_2305",
        "CondensedPage2 ashCalc188 ashScrLabel184 ashCalc189 ashScrLabel185 ashCalc168 ashScrLabel164 "
        "ashCalc169 ashScrLabel165 ashCalc175 ashScrLabel171 ashFlexDoNotPrintLine97 ashCalc186 "
        "ashScrLabel182 ashCalc187 ashScrLabel183 ashFlexDoNotPrintLine94 ashCalc170 ashScrLabel166 "
        "ashCalc173 ashScrLabel169 ashCalc174 ashScrLabel170 ashFlexDoNotPrintLine96 ashCalc180 "
        "ashScrLabel176 ashCalc181 ashScrLabel177 ashFlexDoNotPrintLine74; G100CompCondensed_1 "
        "GCondensed_2305; G2589 G2589_LongInvestments"},
      {"Prior_G2589_2305", "G100CompCondensed_1 Prior_GCondensed_2305; G2589 Prior_G2589_LongInvestments"},
      {"G2589_2306",
        "CondensedPage2 ashCalc188 ashScrLabel184 ashCalc189 ashScrLabel185 ashCalc168 ashScrLabel164 "
        "ashCalc169 ashScrLabel165 ashCalc175 ashScrLabel171 ashFlexDoNotPrintLine97 ashCalc186 "
        "ashScrLabel182 ashCalc187 ashScrLabel183 ashFlexDoNotPrintLine94 ashCalc170 ashScrLabel166 "
        "ashCalc173 ashScrLabel169 ashCalc174 ashScrLabel170 ashFlexDoNotPrintLine96 ashCalc180 "
        "ashScrLabel176 ashCalc181 ashScrLabel177 ashFlexDoNotPrintLine74; G100CompCondensed_1 "
        "GCondensed_2306; G2589 G2589_LongInvestments"},
      {"Prior_G2589_2306", "G100CompCondensed_1 Prior_GCondensed_2306; G2589 Prior_G2589_LongInvestments"},
      {"G2589_2307",
        "CondensedPage2 ashCalc188 ashScrLabel184 ashCalc189 ashScrLabel185 ashCalc168 ashScrLabel164 "
        "ashCalc169 ashScrLabel165 ashCalc175 ashScrLabel171 ashFlexDoNotPrintLine97 ashCalc186 "
        "ashScrLabel182 ashCalc187 ashScrLabel183 ashFlexDoNotPrintLine94 ashCalc170 ashScrLabel166 "
        "ashCalc173 ashScrLabel169 ashCalc174 ashScrLabel170 ashFlexDoNotPrintLine96 ashCalc180 "
        "ashScrLabel176 ashCalc181 ashScrLabel177 ashFlexDoNotPrintLine74; G100CompCondensed_1 "
        "GCondensed_2307; G2589 G2589_LongInvestments"},
      {"Prior_G2589_2307", "G100CompCondensed_1 Prior_GCondensed_2307; G2589 Prior_G2589_LongInvestments"},
      {"G2589_2308",
        "CondensedPage2 ashCalc188 ashScrLabel184 ashCalc189 ashScrLabel185 ashCalc168 ashScrLabel164 "
        "ashCalc169 ashScrLabel165 ashCalc175 ashScrLabel171 ashFlexDoNotPrintLine97 ashCalc186 "
        "ashScrLabel182 ashCalc187 ashScrLabel183 ashFlexDoNotPrintLine94 ashCalc170 ashScrLabel166 "
        "ashCalc173 ashScrLabel169 ashCalc174 ashScrLabel170 ashFlexDoNotPrintLine96 ashCalc180 "
        "ashScrLabel176 ashCalc181 ashScrLabel177 ashFlexDoNotPrintLine74; G100CompCondensed_1 "
        "GCondensed_2308; G2589 G2589_LongInvestments"},
      {"Prior_G2589_2308", "G100CompCondensed_1 Prior_GCondensed_2308; G2589 Prior_G2589_LongInvestments"},
      {"G2589_2309",
        "CondensedPage2 ashCalc188 ashScrLabel184 ashCalc189 ashScrLabel185 ashCalc168 ashScrLabel164 "
        "ashCalc169 ashScrLabel165 ashCalc175 ashScrLabel171 ashFlexDoNotPrintLine97 ashCalc186 "
        "ashScrLabel182 ashCalc187 ashScrLabel183 ashFlexDoNotPrintLine94 ashCalc170 ashScrLabel166 "
        "ashCalc173 ashScrLabel169 ashCalc174 ashScrLabel170 ashFlexDoNotPrintLine96 ashCalc180 "
        "ashScrLabel176 ashCalc181 ashScrLabel177 ashFlexDoNotPrintLine74; G100CompCondensed_1 "
        "GCondensed_2309; G2589 G2589_LongInvestments"},
      {"Prior_G2589_2309", "G100CompCondensed_1 Prior_GCondensed_2309; G2589 Prior_G2589_LongInvestments"},
      {"G2589_2310",
        "CondensedPage2 ashCalc188 ashScrLabel184 ashCalc189 ashScrLabel185 ashCalc168 ashScrLabel164 "
        "ashCalc169 ashScrLabel165 ashCalc175 ashScrLabel171 ashFlexDoNotPrintLine97 ashCalc186 "
        "ashScrLabel182 ashCalc187 ashScrLabel183 ashFlexDoNotPrintLine94 ashCalc170 ashScrLabel166 "
        "ashCalc173 ashScrLabel169 ashCalc174 ashScrLabel170 ashFlexDoNotPrintLine96 ashCalc180 "
        "ashScrLabel176 ashCalc181 ashScrLabel177 ashFlexDoNotPrintLine74; G100CompCondensed_1 "
        "GCondensed_2310; G2589 G2589_LongInvestments"},
      {"Prior_G2589_2310", "G100CompCondensed_1 Prior_GCondensed_2310; G2589 Prior_G2589_LongInvestments"},
      {"G2589_2311",
        "CondensedPage2 ashCalc188 ashScrLabel184 ashCalc189 ashScrLabel185 ashCalc168 ashScrLabel164 "
        "ashCalc169 ashScrLabel165 ashCalc175 ashScrLabel171 ashFlexDoNotPrintLine97 ashCalc186 "
        "ashScrLabel182 ashCalc187 ashScrLabel183 ashFlexDoNotPrintLine94 ashCalc170 ashScrLabel166 "
        "ashCalc173 ashScrLabel169 ashCalc174 ashScrLabel170 ashFlexDoNotPrintLine96 ashCalc180 "
        "ashScrLabel176 ashCalc181 ashScrLabel177 ashFlexDoNotPrintLine74; G100CompCondensed_1 "
        "GCondensed_2311; G2589 G2589_LongInvestments"},
      {"Prior_G2589_2311", "G100CompCondensed_1 Prior_GCondensed_2311; G2589 Prior_G2589_LongInvestments"},
      {"G2589_LongInvestments", "FS_Balancesheet FS_Balancesheet_OtherLongTerm; G100 G100_2589; G100CondPage ashCalc808"},
      {"Prior_G2589_LongInvestments", "G100 Prior_G100_2589; G100CondPage ashCalc801"},
      {"G2589_2360",
        "CondensedPage2 ashCalc183 ashScrLabel179 ashCalc184 ashScrLabel180 ashCalc190 ashScrLabel186 "
        "ashFlexDoNotPrintLine102 ashCalc194 ashScrLabel190 ashCalc195 ashScrLabel191 "
        "ashFlexDoNotPrintLine74; G100CompCondensed_1 GCondensed_2360; G2589 G2589_LongtermLoans"},
      {"Prior_G2589_2360", "G100CompCondensed_1 Prior_GCondensed_2360; G2589 Prior_G2589_LongtermLoans"},
      {"G2589_2361",
        "CondensedPage2 ashCalc183 ashScrLabel179 ashCalc184 ashScrLabel180 ashCalc190 ashScrLabel186 "
        "ashFlexDoNotPrintLine102 ashCalc194 ashScrLabel190 ashCalc195 ashScrLabel191 "
        "ashFlexDoNotPrintLine74; G100CompCondensed_1 GCondensed_2361; G2589 G2589_LongtermLoans"},
      {"Prior_G2589_2361", "G100CompCondensed_1 Prior_GCondensed_2361; G2589 Prior_G2589_LongtermLoans"},
      {"G2589_2362",
        "CondensedPage2 ashCalc183 ashScrLabel179 ashCalc184 ashScrLabel180 ashCalc190 ashScrLabel186 "
        "ashFlexDoNotPrintLine102 ashCalc194 ashScrLabel190 ashCalc195 ashScrLabel191 "
        "ashFlexDoNotPrintLine74; G100CompCondensed_1 GCondensed_2362; G2589 G2589_LongtermLoans"},
      {"Prior_G2589_2362", "G100CompCondensed_1 Prior_GCondensed_2362; G2589 Prior_G2589_LongtermLoans"},
      {"G2589_2363",
        "CondensedPage2 ashCalc183 ashScrLabel179 ashCalc184 ashScrLabel180 ashCalc190 ashScrLabel186 "
        "ashFlexDoNotPrintLine102 ashCalc194 ashScrLabel190 ashCalc195 ashScrLabel191 "
        "ashFlexDoNotPrintLine74; G100CompCondensed_1 GCondensed_2363; G2589 G2589_LongtermLoans"},
      {"Prior_G2589_2363", "G100CompCondensed_1 Prior_GCondensed_2363; G2589 Prior_G2589_LongtermLoans"},
      {"G2589_2364",
        "CondensedPage2 ashCalc183 ashScrLabel179 ashCalc184 ashScrLabel180 ashCalc190 ashScrLabel186 "
        "ashFlexDoNotPrintLine102 ashCalc194 ashScrLabel190 ashCalc195 ashScrLabel191 "
        "ashFlexDoNotPrintLine74; G100CompCondensed_1 GCondensed_2364; G2589 G2589_LongtermLoans"},
      {"Prior_G2589_2364", "G100CompCondensed_1 Prior_GCondensed_2364; G2589 Prior_G2589_LongtermLoans"},
      {"G2589_LongtermLoans", "FS_Balancesheet FS_Balancesheet_OtherLongTerm; G100 G100_2589; G100CondPage ashCalc808"},
      {"Prior_G2589_LongtermLoans", "G100 Prior_G100_2589; G100CondPage ashCalc801"},
      {"G2589_2420",
        "CondensedPage2 ashFlexDoNotPrintLine107 ashCalc204 ashScrLabel200 ashCalc206 ashScrLabel202 "
        "ashCalc207 ashScrLabel203 ashCalc196 ashScrLabel192 ashCalc197 ashScrLabel193 ashCalc198 "
        "ashScrLabel194 ashFlexDoNotPrintLine105 ashCalc202 ashScrLabel198 ashCalc203 ashScrLabel199 "
        "ashFlexDoNotPrintLine74; G100CompCondensed_1 GCondensed_2420; G2589 G2589_LongtermAssets"},
      {"Prior_G2589_2420", "G100CompCondensed_1 Prior_GCondensed_2420; G2589 Prior_G2589_LongtermAssets"},
      {"G2589_2421",
        "CondensedPage2 ashFlexDoNotPrintLine107 ashCalc204 ashScrLabel200 ashCalc206 ashScrLabel202 "
        "ashCalc207 ashScrLabel203 ashCalc196 ashScrLabel192 ashCalc197 ashScrLabel193 ashCalc198 "
        "ashScrLabel194 ashFlexDoNotPrintLine105 ashCalc202 ashScrLabel198 ashCalc203 ashScrLabel199 "
        "ashFlexDoNotPrintLine74; G100CompCondensed_1 GCondensed_2421; G2589 G2589_LongtermAssets"},
      {"Prior_G2589_2421", "G100CompCondensed_1 Prior_GCondensed_2421; G2589 Prior_G2589_LongtermAssets"},
      {"G2589_2422",
        "CondensedPage2 ashFlexDoNotPrintLine107 ashCalc204 ashScrLabel200 ashCalc206 ashScrLabel202 "
        "ashCalc207 ashScrLabel203 ashCalc196 ashScrLabel192 ashCalc197 ashScrLabel193 ashCalc198 "
        "ashScrLabel194 ashFlexDoNotPrintLine105 ashCalc202 ashScrLabel198 ashCalc203 ashScrLabel199 "
        "ashFlexDoNotPrintLine74; G100CompCondensed_1 GCondensed_2422; G2589 G2589_LongtermAssets"},
      {"Prior_G2589_2422", "G100CompCondensed_1 Prior_GCondensed_2422; G2589 Prior_G2589_LongtermAssets"},
      {"G2589_2423",
        "CondensedPage2 ashFlexDoNotPrintLine107 ashCalc204 ashScrLabel200 ashCalc206 ashScrLabel202 "
        "ashCalc207 ashScrLabel203 ashCalc196 ashScrLabel192 ashCalc197 ashScrLabel193 ashCalc198 "
        "ashScrLabel194 ashFlexDoNotPrintLine105 ashCalc202 ashScrLabel198 ashCalc203 ashScrLabel199 "
        "ashFlexDoNotPrintLine74; G100CompCondensed_1 GCondensed_2423; G2589 G2589_LongtermAssets"},
      {"Prior_G2589_2423", "G100CompCondensed_1 Prior_GCondensed_2423; G2589 Prior_G2589_LongtermAssets"},
      {"G2589_2424",
        "CondensedPage2 ashFlexDoNotPrintLine107 ashCalc204 ashScrLabel200 ashCalc206 ashScrLabel202 "
        "ashCalc207 ashScrLabel203 ashCalc196 ashScrLabel192 ashCalc197 ashScrLabel193 ashCalc198 "
        "ashScrLabel194 ashFlexDoNotPrintLine105 ashCalc202 ashScrLabel198 ashCalc203 ashScrLabel199 "
        "ashFlexDoNotPrintLine74; G100CompCondensed_1 GCondensed_2424; G2589 G2589_LongtermAssets"},
      {"Prior_G2589_2424", "G100CompCondensed_1 Prior_GCondensed_2424; G2589 Prior_G2589_LongtermAssets"},
      {"G2589_2425",
        "CondensedPage2 ashFlexDoNotPrintLine107 ashCalc204 ashScrLabel200 ashCalc206 ashScrLabel202 "
        "ashCalc207 ashScrLabel203 ashCalc196 ashScrLabel192 ashCalc197 ashScrLabel193 ashCalc198 "
        "ashScrLabel194 ashFlexDoNotPrintLine105 ashCalc202 ashScrLabel198 ashCalc203 ashScrLabel199 "
        "ashFlexDoNotPrintLine74; G100CompCondensed_1 GCondensed_2425; G2589 G2589_LongtermAssets"},
      {"Prior_G2589_2425", "G100CompCondensed_1 Prior_GCondensed_2425; G2589 Prior_G2589_LongtermAssets"},
      {"G2589_2426",
        "CondensedPage2 ashFlexDoNotPrintLine107 ashCalc204 ashScrLabel200 ashCalc206 ashScrLabel202 "
        "ashCalc207 ashScrLabel203 ashCalc196 ashScrLabel192 ashCalc197 ashScrLabel193 ashCalc198 "
        "ashScrLabel194 ashFlexDoNotPrintLine105 ashCalc202 ashScrLabel198 ashCalc203 ashScrLabel199 "
        "ashFlexDoNotPrintLine74; G100CompCondensed_1 GCondensed_2426; G2589 G2589_LongtermAssets"},
      {"Prior_G2589_2426", "G100CompCondensed_1 Prior_GCondensed_2426; G2589 Prior_G2589_LongtermAssets"},
      {"G2589_2427",
        "CondensedPage2 ashFlexDoNotPrintLine107 ashCalc204 ashScrLabel200 ashCalc206 ashScrLabel202 "
        "ashCalc207 ashScrLabel203 ashCalc196 ashScrLabel192 ashCalc197 ashScrLabel193 ashCalc198 "
        "ashScrLabel194 ashFlexDoNotPrintLine105 ashCalc202 ashScrLabel198 ashCalc203 ashScrLabel199 "
        "ashFlexDoNotPrintLine74; G100CompCondensed_1 GCondensed_2427; G2589 G2589_LongtermAssets"},
      {"Prior_G2589_2427", "G100CompCondensed_1 Prior_GCondensed_2427; G2589 Prior_G2589_LongtermAssets"},
      {"G2589_LongtermAssets",
        "FS_Balancesheet FS_Balancesheet_OtherLongTerm; G100 G100_2589; G100CondPage ashCalc808; G2589 "
        "seeFunctionField10"},
      {"Prior_G2589_LongtermAssets", "G100 Prior_G100_2589; G100CondPage ashCalc801"},
      {"PrintG2589", "G100 G100_NoPages; G100CondPage G100CondPrint"},
     }},
    {"G3139", 103, 244, 1016, true,
     "G3139_G2600 Prior_G3139_G2600 G3139_G2620 Prior_G3139_G2620 G3139_G2621 Prior_G3139_G2621 "
     "G3139_G2622 Prior_G3139_G2622 G3139_G2623 Prior_G3139_G2623 G3139_G2624 Prior_G3139_G2624 "
     "G3139_G2625 Prior_G3139_G2625 WebG3139_G2680other Prior_WebG3139_G2680other G3139_G2626 "
     "Prior_G3139_G2626 WebG3139_G2680hst Prior_WebG3139_G2680hst G3139_G2627 Prior_G3139_G2627 "
     "WebG3139_G2680tax Prior_WebG3139_G2680tax G3139_G2628 Prior_G3139_G2628 G3139_G2629 "
     "Prior_G3139_G2629 WebG3139_G2680pay Prior_WebG3139_G2680pay G3139_G2630 Prior_G3139_G2630 "
     "WebG3139_G2680wsib Prior_WebG3139_G2680wsib G3139_AccountsPayable Prior_G3139_AccountsPayable "
     "G3139_G2680 Prior_G3139_G2680 G3139_G2700 Prior_G3139_G2700 G3139_G2701 Prior_G3139_G2701 "
     "G3139_G2702 Prior_G3139_G2702 G3139_G2703 Prior_G3139_G2703 G3139_G2704 Prior_G3139_G2704 "
     "G3139_G2705 Prior_G3139_G2705 G3139_G2706 Prior_G3139_G2706 G3139_G2707 Prior_G3139_G2707 "
     "G3139_Shortterm Prior_G3139_Shortterm G3139_G2770 Prior_G3139_G2770 G3139_G2780 Prior_G3139_G2780 "
     "G3139_G2781 Prior_G3139_G2781 G3139_G2782 Prior_G3139_G2782 G3139_G2783 Prior_G3139_G2783 "
     "G3139_DuetoShareholder Prior_G3139_DuetoShareholder G3139_G2840 Prior_G3139_G2840 G3139_G2860 "
     "Prior_G3139_G2860 G3139_G2861 Prior_G3139_G2861 G3139_G2862 Prior_G3139_G2862 G3139_G2863 "
     "Prior_G3139_G2863 G3139_DueRelated Prior_G3139_DueRelated G3139_G2920 Prior_G3139_G2920 G3139_G2940 "
     "Prior_G3139_G2940 G3139_G2960 Prior_G3139_G2960 G3139_G2961 Prior_G3139_G2961 G3139_G2962 "
     "Prior_G3139_G2962 G3139_G2963 Prior_G3139_G2963 G3139_G2964 Prior_G3139_G2964 G3139_G2965 "
     "Prior_G3139_G2965 G3139_G2966 Prior_G3139_G2966 G3139_CurrentLong Prior_G3139_CurrentLong "
     "G3139_G3139 Prior_G3139_G3139 PrintG3139",
     {
      {"G3139_G2600",
        "G100 G100_3139; CondensedPage2 ashCalc293 ashScrLabel288 ashCalc222 ashScrLabel218 ashCalc223 "
        "ashScrLabel219 ashFlexDoNotPrintLine115 ashCalc220 ashScrLabel216 ashCalc221 ashScrLabel217 "
        "ashFlexDoNotPrintLine110 ashCalc208 ashScrLabel204 ashCalc210 ashScrLabel206 ashCalc211 "
        "ashScrLabel207 ashCalc212 ashScrLabel208 ashCalc213 ashScrLabel209 ashCalc214 ashScrLabel210 "
        "ashFlexDoNotPrintLine112 ashCalc218 ashScrLabel214 ashCalc219 ashScrLabel215; FS_Balancesheet "
        "FS_Balancesheet_AccountsPayable; G100CompCondensed_1 GCondensed_2600; G3139 G3139_G3139"},
      {"Prior_G3139_G2600", "G100 Prior_G100_3139; G100CompCondensed_1 Prior_GCondensed_2600; G3139 Prior_G3139_G3139"},
      {"G3139_G2620",
        "CondensedPage2 ashCalc293 ashScrLabel288 ashCalc222 ashScrLabel218 ashCalc223 ashScrLabel219 "
        "ashFlexDoNotPrintLine115 ashCalc220 ashScrLabel216 ashCalc221 ashScrLabel217 "
        "ashFlexDoNotPrintLine110 ashCalc208 ashScrLabel204 ashCalc210 ashScrLabel206 ashCalc211 "
        "ashScrLabel207 ashCalc212 ashScrLabel208 ashCalc213 ashScrLabel209 ashCalc214 ashScrLabel210 "
        "ashFlexDoNotPrintLine112 ashCalc218 ashScrLabel214 ashCalc219 ashScrLabel215; G100CompCondensed_1 "
        "GCondensed_2620; G3139 G3139_AccountsPayable"},
      {"Prior_G3139_G2620", "G100CompCondensed_1 Prior_GCondensed_2620; G3139 Prior_G3139_AccountsPayable"},
      {"G3139_G2621",
        "CondensedPage2 ashCalc293 ashScrLabel288 ashCalc222 ashScrLabel218 ashCalc223 ashScrLabel219 "
        "ashFlexDoNotPrintLine115 ashCalc220 ashScrLabel216 ashCalc221 ashScrLabel217 "
        "ashFlexDoNotPrintLine110 ashCalc208 ashScrLabel204 ashCalc210 ashScrLabel206 ashCalc211 "
        "ashScrLabel207 ashCalc212 ashScrLabel208 ashCalc213 ashScrLabel209 ashCalc214 ashScrLabel210 "
        "ashFlexDoNotPrintLine112 ashCalc218 ashScrLabel214 ashCalc219 ashScrLabel215; G100CompCondensed_1 "
        "GCondensed_2621; G3139 G3139_AccountsPayable"},
      {"Prior_G3139_G2621", "G100CompCondensed_1 Prior_GCondensed_2621; G3139 Prior_G3139_AccountsPayable"},
      {"G3139_G2622",
        "CondensedPage2 ashCalc293 ashScrLabel288 ashCalc222 ashScrLabel218 ashCalc223 ashScrLabel219 "
        "ashFlexDoNotPrintLine115 ashCalc220 ashScrLabel216 ashCalc221 ashScrLabel217 "
        "ashFlexDoNotPrintLine110 ashCalc208 ashScrLabel204 ashCalc210 ashScrLabel206 ashCalc211 "
        "ashScrLabel207 ashCalc212 ashScrLabel208 ashCalc213 ashScrLabel209 ashCalc214 ashScrLabel210 "
        "ashFlexDoNotPrintLine112 ashCalc218 ashScrLabel214 ashCalc219 ashScrLabel215; G100CompCondensed_1 "
        "GCondensed_2622; G3139 G3139_AccountsPayable"},
      {"Prior_G3139_G2622", "G100CompCondensed_1 Prior_GCondensed_2622; G3139 Prior_G3139_AccountsPayable"},
      {"G3139_G2623",
        "CondensedPage2 ashCalc293 ashScrLabel288 ashCalc222 ashScrLabel218 ashCalc223 ashScrLabel219 "
        "ashFlexDoNotPrintLine115 ashCalc220 ashScrLabel216 ashCalc221 ashScrLabel217 "
        "ashFlexDoNotPrintLine110 ashCalc208 ashScrLabel204 ashCalc210 ashScrLabel206 ashCalc211 "
        "ashScrLabel207 ashCalc212 ashScrLabel208 ashCalc213 ashScrLabel209 ashCalc214 ashScrLabel210 "
        "ashFlexDoNotPrintLine112 ashCalc218 ashScrLabel214 ashCalc219 ashScrLabel215; G100CompCondensed_1 "
        "GCondensed_2623; G3139 G3139_AccountsPayable"},
      {"Prior_G3139_G2623", "G100CompCondensed_1 Prior_GCondensed_2623; G3139 Prior_G3139_AccountsPayable"},
      {"G3139_G2624",
        "CondensedPage2 ashCalc293 ashScrLabel288 ashCalc222 ashScrLabel218 ashCalc223 ashScrLabel219 "
        "ashFlexDoNotPrintLine115 ashCalc220 ashScrLabel216 ashCalc221 ashScrLabel217 "
        "ashFlexDoNotPrintLine110 ashCalc208 ashScrLabel204 ashCalc210 ashScrLabel206 ashCalc211 "
        "ashScrLabel207 ashCalc212 ashScrLabel208 ashCalc213 ashScrLabel209 ashCalc214 ashScrLabel210 "
        "ashFlexDoNotPrintLine112 ashCalc218 ashScrLabel214 ashCalc219 ashScrLabel215; G100CompCondensed_1 "
        "GCondensed_2624; G3139 G3139_AccountsPayable"},
      {"Prior_G3139_G2624", "G100CompCondensed_1 Prior_GCondensed_2624; G3139 Prior_G3139_AccountsPayable"},
      {"G3139_G2625",
        "CondensedPage2 ashCalc293 ashScrLabel288 ashCalc222 ashScrLabel218 ashCalc223 ashScrLabel219 "
        "ashFlexDoNotPrintLine115 ashCalc220 ashScrLabel216 ashCalc221 ashScrLabel217 "
        "ashFlexDoNotPrintLine110 ashCalc208 ashScrLabel204 ashCalc210 ashScrLabel206 ashCalc211 "
        "ashScrLabel207 ashCalc212 ashScrLabel208 ashCalc213 ashScrLabel209 ashCalc214 ashScrLabel210 "
        "ashFlexDoNotPrintLine112 ashCalc218 ashScrLabel214 ashCalc219 ashScrLabel215; G100CompCondensed_1 "
        "GCondensed_2625; G3139 G3139_AccountsPayable"},
      {"Prior_G3139_G2625", "G100CompCondensed_1 Prior_GCondensed_2625; G3139 Prior_G3139_AccountsPayable"},
      {"WebG3139_G2680other", "G3139 G3139_G2680"},
      {"Prior_WebG3139_G2680other", "G3139 Prior_G3139_G2680"},
      {"G3139_G2626",
        "CondensedPage2 ashCalc293 ashScrLabel288 ashCalc222 ashScrLabel218 ashCalc223 ashScrLabel219 "
        "ashFlexDoNotPrintLine115 ashCalc220 ashScrLabel216 ashCalc221 ashScrLabel217 "
        "ashFlexDoNotPrintLine110 ashCalc208 ashScrLabel204 ashCalc210 ashScrLabel206 ashCalc211 "
        "ashScrLabel207 ashCalc212 ashScrLabel208 ashCalc213 ashScrLabel209 ashCalc214 ashScrLabel210 "
        "ashFlexDoNotPrintLine112 ashCalc218 ashScrLabel214 ashCalc219 ashScrLabel215; G100CompCondensed_1 "
        "GCondensed_2626; G3139 G3139_AccountsPayable"},
      {"Prior_G3139_G2626", "G100CompCondensed_1 Prior_GCondensed_2626; G3139 Prior_G3139_AccountsPayable"},
      {"WebG3139_G2680hst", "G3139 G3139_G2680"},
      {"Prior_WebG3139_G2680hst", "G3139 Prior_G3139_G2680"},
      {"G3139_G2627",
        "CondensedPage2 ashCalc293 ashScrLabel288 ashCalc222 ashScrLabel218 ashCalc223 ashScrLabel219 "
        "ashFlexDoNotPrintLine115 ashCalc220 ashScrLabel216 ashCalc221 ashScrLabel217 "
        "ashFlexDoNotPrintLine110 ashCalc208 ashScrLabel204 ashCalc210 ashScrLabel206 ashCalc211 "
        "ashScrLabel207 ashCalc212 ashScrLabel208 ashCalc213 ashScrLabel209 ashCalc214 ashScrLabel210 "
        "ashFlexDoNotPrintLine112 ashCalc218 ashScrLabel214 ashCalc219 ashScrLabel215; G100CompCondensed_1 "
        "GCondensed_2627; G3139 G3139_AccountsPayable"},
      {"Prior_G3139_G2627", "G100CompCondensed_1 Prior_GCondensed_2627; G3139 Prior_G3139_AccountsPayable"},
      {"WebG3139_G2680tax", "G3139 G3139_G2680"},
      {"Prior_WebG3139_G2680tax", "G3139 Prior_G3139_G2680"},
      {"G3139_G2628",
        "CondensedPage2 ashCalc293 ashScrLabel288 ashCalc222 ashScrLabel218 ashCalc223 ashScrLabel219 "
        "ashFlexDoNotPrintLine115 ashCalc220 ashScrLabel216 ashCalc221 ashScrLabel217 "
        "ashFlexDoNotPrintLine110 ashCalc208 ashScrLabel204 ashCalc210 ashScrLabel206 ashCalc211 "
        "ashScrLabel207 ashCalc212 ashScrLabel208 ashCalc213 ashScrLabel209 ashCalc214 ashScrLabel210 "
        "ashFlexDoNotPrintLine112 ashCalc218 ashScrLabel214 ashCalc219 ashScrLabel215; G100CompCondensed_1 "
        "GCondensed_2628; G3139 G3139_AccountsPayable"},
      {"Prior_G3139_G2628", "G100CompCondensed_1 Prior_GCondensed_2628; G3139 Prior_G3139_AccountsPayable"},
      {"G3139_G2629",
        "CondensedPage2 ashCalc293 ashScrLabel288 ashCalc222 ashScrLabel218 ashCalc223 ashScrLabel219 "
        "ashFlexDoNotPrintLine115 ashCalc220 ashScrLabel216 ashCalc221 ashScrLabel217 "
        "ashFlexDoNotPrintLine110 ashCalc208 ashScrLabel204 ashCalc210 ashScrLabel206 ashCalc211 "
        "ashScrLabel207 ashCalc212 ashScrLabel208 ashCalc213 ashScrLabel209 ashCalc214 ashScrLabel210 "
        "ashFlexDoNotPrintLine112 ashCalc218 ashScrLabel214 ashCalc219 ashScrLabel215; G100CompCondensed_1 "
        "GCondensed_2629; G3139 G3139_AccountsPayable"},
      {"Prior_G3139_G2629", "G100CompCondensed_1 Prior_GCondensed_2629; G3139 Prior_G3139_AccountsPayable"},
      {"WebG3139_G2680pay", "G3139 G3139_G2680"},
      {"Prior_WebG3139_G2680pay", "G3139 Prior_G3139_G2680"},
      {"G3139_G2630",
        "CondensedPage2 ashCalc293 ashScrLabel288 ashCalc222 ashScrLabel218 ashCalc223 ashScrLabel219 "
        "ashFlexDoNotPrintLine115 ashCalc220 ashScrLabel216 ashCalc221 ashScrLabel217 "
        "ashFlexDoNotPrintLine110 ashCalc208 ashScrLabel204 ashCalc210 ashScrLabel206 ashCalc211 "
        "ashScrLabel207 ashCalc212 ashScrLabel208 ashCalc213 ashScrLabel209 ashCalc214 ashScrLabel210 "
        "ashFlexDoNotPrintLine112 ashCalc218 ashScrLabel214 ashCalc219 ashScrLabel215; G100CompCondensed_1 "
        "GCondensed_2630; G3139 G3139_AccountsPayable"},
      {"Prior_G3139_G2630", "G100CompCondensed_1 Prior_GCondensed_2630; G3139 Prior_G3139_AccountsPayable"},
      {"WebG3139_G2680wsib", "G3139 G3139_G2680"},
      {"Prior_WebG3139_G2680wsib", "G3139 Prior_G3139_G2680"},
      {"G3139_AccountsPayable", "FS_Balancesheet FS_Balancesheet_AccountsPayable; G3139 G3139_G3139"},
      {"Prior_G3139_AccountsPayable", "G3139 Prior_G3139_G3139"},
      {"G3139_G2680",
        "CondensedPage2 ashCalc293 ashScrLabel288 ashCalc222 ashScrLabel218 ashCalc223 ashScrLabel219 "
        "ashFlexDoNotPrintLine115 ashCalc220 ashScrLabel216 ashCalc221 ashScrLabel217 "
        "ashFlexDoNotPrintLine110 ashCalc208 ashScrLabel204 ashCalc210 ashScrLabel206 ashCalc211 "
        "ashScrLabel207 ashCalc212 ashScrLabel208 ashCalc213 ashScrLabel209 ashCalc214 ashScrLabel210 "
        "ashFlexDoNotPrintLine112 ashCalc218 ashScrLabel214 ashCalc219 ashScrLabel215; FS_Balancesheet "
        "FS_Balancesheet_G2680; G100CompCondensed_1 GCondensed_2680; G3139 G3139_G3139"},
      {"Prior_G3139_G2680", "G100CompCondensed_1 Prior_GCondensed_2680; G3139 Prior_G3139_G3139"},
      {"G3139_G2700",
        "CondensedPage2 ashFlexDoNotPrintLine124 ashCalc227 ashScrLabel223 ashFlexDoNotPrintLine119 "
        "ashCalc228 ashScrLabel224 ashCalc230 ashScrLabel226 ashCalc231 ashScrLabel227 ashCalc232 "
        "ashScrLabel228 ashCalc233 ashScrLabel229 ashCalc234 ashScrLabel230 ashFlexDoNotPrintLine121 "
        "ashCalc238 ashScrLabel234 ashCalc239 ashScrLabel235; G100CompCondensed_1 GCondensed_2700; G3139 "
        "G3139_Shortterm"},
      {"Prior_G3139_G2700", "G100CompCondensed_1 Prior_GCondensed_2700; G3139 Prior_G3139_Shortterm"},
      {"G3139_G2701",
        "CondensedPage2 ashFlexDoNotPrintLine124 ashCalc227 ashScrLabel223 ashFlexDoNotPrintLine119 "
        "ashCalc228 ashScrLabel224 ashCalc230 ashScrLabel226 ashCalc231 ashScrLabel227 ashCalc232 "
        "ashScrLabel228 ashCalc233 ashScrLabel229 ashCalc234 ashScrLabel230 ashFlexDoNotPrintLine121 "
        "ashCalc238 ashScrLabel234 ashCalc239 ashScrLabel235; G100CompCondensed_1 GCondensed_2701; G3139 "
        "G3139_Shortterm"},
      {"Prior_G3139_G2701", "G100CompCondensed_1 Prior_GCondensed_2701; G3139 Prior_G3139_Shortterm"},
      {"G3139_G2702",
        "CondensedPage2 ashFlexDoNotPrintLine124 ashCalc227 ashScrLabel223 ashFlexDoNotPrintLine119 "
        "ashCalc228 ashScrLabel224 ashCalc230 ashScrLabel226 ashCalc231 ashScrLabel227 ashCalc232 "
        "ashScrLabel228 ashCalc233 ashScrLabel229 ashCalc234 ashScrLabel230 ashFlexDoNotPrintLine121 "
        "ashCalc238 ashScrLabel234 ashCalc239 ashScrLabel235; G100CompCondensed_1 GCondensed_2702; G3139 "
        "G3139_Shortterm"},
      {"Prior_G3139_G2702", "G100CompCondensed_1 Prior_GCondensed_2702; G3139 Prior_G3139_Shortterm"},
      {"G3139_G2703",
        "CondensedPage2 ashFlexDoNotPrintLine124 ashCalc227 ashScrLabel223 ashFlexDoNotPrintLine119 "
        "ashCalc228 ashScrLabel224 ashCalc230 ashScrLabel226 ashCalc231 ashScrLabel227 ashCalc232 "
        "ashScrLabel228 ashCalc233 ashScrLabel229 ashCalc234 ashScrLabel230 ashFlexDoNotPrintLine121 "
        "ashCalc238 ashScrLabel234 ashCalc239 ashScrLabel235; G100CompCondensed_1 GCondensed_2703; G3139 "
        "G3139_Shortterm"},
      {"Prior_G3139_G2703", "G100CompCondensed_1 Prior_GCondensed_2703; G3139 Prior_G3139_Shortterm"},
      {"G3139_G2704",
        "CondensedPage2 ashFlexDoNotPrintLine124 ashCalc227 ashScrLabel223 ashFlexDoNotPrintLine119 "
        "ashCalc228 ashScrLabel224 ashCalc230 ashScrLabel226 ashCalc231 ashScrLabel227 ashCalc232 "
        "ashScrLabel228 ashCalc233 ashScrLabel229 ashCalc234 ashScrLabel230 ashFlexDoNotPrintLine121 "
        "ashCalc238 ashScrLabel234 ashCalc239 ashScrLabel235; G100CompCondensed_1 GCondensed_2704; G3139 "
        "G3139_Shortterm"},
      {"Prior_G3139_G2704", "G100CompCondensed_1 Prior_GCondensed_2704; G3139 Prior_G3139_Shortterm"},
      {"G3139_G2705",
        "CondensedPage2 ashFlexDoNotPrintLine124 ashCalc227 ashScrLabel223 ashFlexDoNotPrintLine119 "
        "ashCalc228 ashScrLabel224 ashCalc230 ashScrLabel226 ashCalc231 ashScrLabel227 ashCalc232 "
        "ashScrLabel228 ashCalc233 ashScrLabel229 ashCalc234 ashScrLabel230 ashFlexDoNotPrintLine121 "
        "ashCalc238 ashScrLabel234 ashCalc239 ashScrLabel235; G100CompCondensed_1 GCondensed_2705; G3139 "
        "G3139_Shortterm"},
      {"Prior_G3139_G2705", "G100CompCondensed_1 Prior_GCondensed_2705; G3139 Prior_G3139_Shortterm"},
      {"G3139_G2706",
        "CondensedPage2 ashFlexDoNotPrintLine124 ashCalc227 ashScrLabel223 ashFlexDoNotPrintLine119 "
        "ashCalc228 ashScrLabel224 ashCalc230 ashScrLabel226 ashCalc231 ashScrLabel227 ashCalc232 "
        "ashScrLabel228 ashCalc233 ashScrLabel229 ashCalc234 ashScrLabel230 ashFlexDoNotPrintLine121 "
        "ashCalc238 ashScrLabel234 ashCalc239 ashScrLabel235; G100CompCondensed_1 GCondensed_2706; G3139 "
        "G3139_Shortterm"},
      {"Prior_G3139_G2706", "G100CompCondensed_1 Prior_GCondensed_2706; G3139 Prior_G3139_Shortterm"},
      {"G3139_G2707",
        "CondensedPage2 ashFlexDoNotPrintLine124 ashCalc227 ashScrLabel223 ashFlexDoNotPrintLine119 "
        "ashCalc228 ashScrLabel224 ashCalc230 ashScrLabel226 ashCalc231 ashScrLabel227 ashCalc232 "
        "ashScrLabel228 ashCalc233 ashScrLabel229 ashCalc234 ashScrLabel230 ashFlexDoNotPrintLine121 "
        "ashCalc238 ashScrLabel234 ashCalc239 ashScrLabel235; G100CompCondensed_1 GCondensed_2707; G3139 "
        "G3139_Shortterm"},
      {"Prior_G3139_G2707", "G100CompCondensed_1 Prior_GCondensed_2707; G3139 Prior_G3139_Shortterm"},
      {"G3139_Shortterm", "FS_Balancesheet FS_Balancesheet_Shortterm; G3139 G3139_G3139"},
      {"Prior_G3139_Shortterm", "G3139 Prior_G3139_G3139"},
      {"G3139_G2770",
        "CondensedPage2 ashFlexDoNotPrintLine124 ashCalc227 ashScrLabel223 ashFlexDoNotPrintLine119 "
        "ashCalc228 ashScrLabel224 ashCalc230 ashScrLabel226 ashCalc231 ashScrLabel227 ashCalc232 "
        "ashScrLabel228 ashCalc233 ashScrLabel229 ashCalc234 ashScrLabel230 ashFlexDoNotPrintLine121 "
        "ashCalc238 ashScrLabel234 ashCalc239 ashScrLabel235; FS_Balancesheet FS_Balancesheet_Shortterm; "
        "G100CompCondensed_1 GCondensed_2770; G3139 G3139_G3139"},
      {"Prior_G3139_G2770", "G100CompCondensed_1 Prior_GCondensed_2770; G3139 Prior_G3139_G3139"},
      {"G3139_G2780",
        "CondensedPage2 ashCalc224 ashScrLabel220 ashCalc225 ashScrLabel221 ashCalc226 ashScrLabel222 "
        "ashFlexDoNotPrintLine123 ashCalc243 ashScrLabel239 ashCalc244 ashScrLabel240; G100CompCondensed_1 "
        "GCondensed_2780; G3139 G3139_DuetoShareholder"},
      {"Prior_G3139_G2780", "G100CompCondensed_1 Prior_GCondensed_2780; G3139 Prior_G3139_DuetoShareholder"},
      {"G3139_G2781",
        "CondensedPage2 ashCalc224 ashScrLabel220 ashCalc225 ashScrLabel221 ashCalc226 ashScrLabel222 "
        "ashFlexDoNotPrintLine123 ashCalc243 ashScrLabel239 ashCalc244 ashScrLabel240; G100CompCondensed_1 "
        "GCondensed_2781; G3139 G3139_DuetoShareholder"},
      {"Prior_G3139_G2781", "G100CompCondensed_1 Prior_GCondensed_2781; G3139 Prior_G3139_DuetoShareholder"},
      {"G3139_G2782",
        "CondensedPage2 ashCalc224 ashScrLabel220 ashCalc225 ashScrLabel221 ashCalc226 ashScrLabel222 "
        "ashFlexDoNotPrintLine123 ashCalc243 ashScrLabel239 ashCalc244 ashScrLabel240; G100CompCondensed_1 "
        "GCondensed_2782; G3139 G3139_DuetoShareholder"},
      {"Prior_G3139_G2782", "G100CompCondensed_1 Prior_GCondensed_2782; G3139 Prior_G3139_DuetoShareholder"},
      {"G3139_G2783",
        "CondensedPage2 ashCalc224 ashScrLabel220 ashCalc225 ashScrLabel221 ashCalc226 ashScrLabel222 "
        "ashFlexDoNotPrintLine123 ashCalc243 ashScrLabel239 ashCalc244 ashScrLabel240; G100CompCondensed_1 "
        "GCondensed_2783; G3139 G3139_DuetoShareholder"},
      {"Prior_G3139_G2783", "G100CompCondensed_1 Prior_GCondensed_2783; G3139 Prior_G3139_DuetoShareholder"},
      {"G3139_DuetoShareholder", "FS_Balancesheet FS_Balancesheet_LiabDuetoShareholder; G3139 G3139_G3139"},
      {"Prior_G3139_DuetoShareholder", "G3139 Prior_G3139_G3139"},
      {"G3139_G2840",
        "CondensedPage2 ashCalc224 ashScrLabel220 ashCalc225 ashScrLabel221 ashCalc226 ashScrLabel222 "
        "ashFlexDoNotPrintLine123 ashCalc243 ashScrLabel239 ashCalc244 ashScrLabel240; FS_Balancesheet "
        "FS_Balancesheet_LiabDuetoShareholder; G100CompCondensed_1 GCondensed_2840; G3139 "
        "G3139_DuetoShareholder"},
      {"Prior_G3139_G2840", "G100CompCondensed_1 Prior_GCondensed_2840; G3139 Prior_G3139_DuetoShareholder"},
      {"G3139_G2860",
        "CondensedPage2 ashFlexDoNotPrintLine106 ashCalc249 ashScrLabel245 ashCalc250 ashScrLabel246 "
        "ashCalc251 ashScrLabel247 ashCalc252 ashScrLabel248 ashFlexDoNotPrintLine116 ashCalc256 "
        "ashScrLabel252 ashCalc257 ashScrLabel253; G100CompCondensed_1 GCondensed_2860; G3139 "
        "G3139_DueRelated"},
      {"Prior_G3139_G2860", "G100CompCondensed_1 Prior_GCondensed_2860; G3139 Prior_G3139_DueRelated"},
      {"G3139_G2861",
        "CondensedPage2 ashFlexDoNotPrintLine106 ashCalc249 ashScrLabel245 ashCalc250 ashScrLabel246 "
        "ashCalc251 ashScrLabel247 ashCalc252 ashScrLabel248 ashFlexDoNotPrintLine116 ashCalc256 "
        "ashScrLabel252 ashCalc257 ashScrLabel253; G100CompCondensed_1 GCondensed_2861; G3139 "
        "G3139_DueRelated"},
      {"Prior_G3139_G2861", "G100CompCondensed_1 Prior_GCondensed_2861; G3139 Prior_G3139_DueRelated"},
      {"G3139_G2862",
        "CondensedPage2 ashFlexDoNotPrintLine106 ashCalc249 ashScrLabel245 ashCalc250 ashScrLabel246 "
        "ashCalc251 ashScrLabel247 ashCalc252 ashScrLabel248 ashFlexDoNotPrintLine116 ashCalc256 "
        "ashScrLabel252 ashCalc257 ashScrLabel253; G100CompCondensed_1 GCondensed_2862; G3139 "
        "G3139_DueRelated"},
      {"Prior_G3139_G2862", "G100CompCondensed_1 Prior_GCondensed_2862; G3139 Prior_G3139_DueRelated"},
      {"G3139_G2863",
        "CondensedPage2 ashFlexDoNotPrintLine106 ashCalc249 ashScrLabel245 ashCalc250 ashScrLabel246 "
        "ashCalc251 ashScrLabel247 ashCalc252 ashScrLabel248 ashFlexDoNotPrintLine116 ashCalc256 "
        "ashScrLabel252 ashCalc257 ashScrLabel253; G100CompCondensed_1 GCondensed_2863; G3139 "
        "G3139_DueRelated"},
      {"Prior_G3139_G2863", "G100CompCondensed_1 Prior_GCondensed_2863; G3139 Prior_G3139_DueRelated"},
      {"G3139_DueRelated", "FS_Balancesheet FS_Balancesheet_LiabDuetoShareholder; G3139 G3139_G3139"},
      {"Prior_G3139_DueRelated", "G3139 Prior_G3139_G3139"},
      {"G3139_G2920",
        "CondensedPage2 ashFlexDoNotPrintLine106 ashCalc249 ashScrLabel245 ashCalc250 ashScrLabel246 "
        "ashCalc251 ashScrLabel247 ashCalc252 ashScrLabel248 ashFlexDoNotPrintLine116 ashCalc256 "
        "ashScrLabel252 ashCalc257 ashScrLabel253; FS_Balancesheet FS_Balancesheet_LiabDuetoShareholder; "
        "G100CompCondensed_1 GCondensed_2920; G3139 G3139_G3139"},
      {"Prior_G3139_G2920", "G100CompCondensed_1 Prior_GCondensed_2920; G3139 Prior_G3139_G3139"},
      {"G3139_G2940",
        "CondensedPage2 ashFlexDoNotPrintLine106 ashCalc249 ashScrLabel245 ashCalc250 ashScrLabel246 "
        "ashCalc251 ashScrLabel247 ashCalc252 ashScrLabel248 ashFlexDoNotPrintLine116 ashCalc256 "
        "ashScrLabel252 ashCalc257 ashScrLabel253; FS_Balancesheet FS_Balancesheet_LiabDuetoShareholder; "
        "G100CompCondensed_1 GCondensed_2940; G3139 G3139_G3139"},
      {"Prior_G3139_G2940", "G100CompCondensed_1 Prior_GCondensed_2940; G3139 Prior_G3139_G3139"},
      {"G3139_G2960",
        "CondensedPage2 ashCalc248 ashScrLabel244 ashCalc258 ashScrLabel254 ashCalc259 ashScrLabel255 "
        "ashCalc260 ashScrLabel256 ashCalc261 ashScrLabel257 ashFlexDoNotPrintLine126 ashCalc265 "
        "ashScrLabel261 ashCalc266 ashScrLabel262; G100CompCondensed_1 GCondensed_2960; G3139 "
        "G3139_CurrentLong"},
      {"Prior_G3139_G2960", "G100CompCondensed_1 Prior_GCondensed_2960; G3139 Prior_G3139_CurrentLong"},
      {"G3139_G2961",
        "CondensedPage2 ashCalc248 ashScrLabel244 ashCalc258 ashScrLabel254 ashCalc259 ashScrLabel255 "
        "ashCalc260 ashScrLabel256 ashCalc261 ashScrLabel257 ashFlexDoNotPrintLine126 ashCalc265 "
        "ashScrLabel261 ashCalc266 ashScrLabel262; G100CompCondensed_1 GCondensed_2961; G3139 "
        "G3139_CurrentLong"},
      {"Prior_G3139_G2961", "G100CompCondensed_1 Prior_GCondensed_2961; G3139 Prior_G3139_CurrentLong"},
      {"G3139_G2962",
        "CondensedPage2 ashCalc248 ashScrLabel244 ashCalc258 ashScrLabel254 ashCalc259 ashScrLabel255 "
        "ashCalc260 ashScrLabel256 ashCalc261 ashScrLabel257 ashFlexDoNotPrintLine126 ashCalc265 "
        "ashScrLabel261 ashCalc266 ashScrLabel262; G100CompCondensed_1 GCondensed_2962; G3139 "
        "G3139_CurrentLong"},
      {"Prior_G3139_G2962", "G100CompCondensed_1 Prior_GCondensed_2962; G3139 Prior_G3139_CurrentLong"},
      {"G3139_G2963",
        "CondensedPage2 ashCalc248 ashScrLabel244 ashCalc258 ashScrLabel254 ashCalc259 ashScrLabel255 "
        "ashCalc260 ashScrLabel256 ashCalc261 ashScrLabel257 ashFlexDoNotPrintLine126 ashCalc265 "
        "ashScrLabel261 ashCalc266 ashScrLabel262; G100CompCondensed_1 GCondensed_2963; G3139 "
        "G3139_CurrentLong"},
      {"Prior_G3139_G2963", "G100CompCondensed_1 Prior_GCondensed_2963; G3139 Prior_G3139_CurrentLong"},
      {"G3139_G2964",
        "CondensedPage2 ashCalc248 ashScrLabel244 ashCalc258 ashScrLabel254 ashCalc259 ashScrLabel255 "
        "ashCalc260 ashScrLabel256 ashCalc261 ashScrLabel257 ashFlexDoNotPrintLine126 ashCalc265 "
        "ashScrLabel261 ashCalc266 ashScrLabel262; G100CompCondensed_1 GCondensed_2964; G3139 "
        "G3139_CurrentLong"},
      {"Prior_G3139_G2964", "G100CompCondensed_1 Prior_GCondensed_2964; G3139 Prior_G3139_CurrentLong"},
      {"G3139_G2965",
        "CondensedPage2 ashCalc248 ashScrLabel244 ashCalc258 ashScrLabel254 ashCalc259 ashScrLabel255 "
        "ashCalc260 ashScrLabel256 ashCalc261 ashScrLabel257 ashFlexDoNotPrintLine126 ashCalc265 "
        "ashScrLabel261 ashCalc266 ashScrLabel262; G100CompCondensed_1 GCondensed_2965; G3139 "
        "G3139_CurrentLong"},
      {"Prior_G3139_G2965", "G100CompCondensed_1 Prior_GCondensed_2965; G3139 Prior_G3139_CurrentLong"},
      {"G3139_G2966",
        "CondensedPage2 ashCalc248 ashScrLabel244 ashCalc258 ashScrLabel254 ashCalc259 ashScrLabel255 "
        "ashCalc260 ashScrLabel256 ashCalc261 ashScrLabel257 ashFlexDoNotPrintLine126 ashCalc265 "
        "ashScrLabel261 ashCalc266 ashScrLabel262; G100CompCondensed_1 GCondensed_2966; G3139 "
        "G3139_CurrentLong"},
      {"Prior_G3139_G2966", "G100CompCondensed_1 Prior_GCondensed_2966; G3139 Prior_G3139_CurrentLong"},
      {"G3139_CurrentLong", "FS_Balancesheet FS_Balancesheet_LiabCurrentLong; G3139 G3139_G3139"},
      {"Prior_G3139_CurrentLong", "G3139 Prior_G3139_G3139"},
      {"G3139_G3139",
        "G100CondPage ashCalc807; CondensedPage2 ashFlexDoNotPrintLine343 ashFlexDoNotPrintLine165 "
        "ashCalc294; FS_Balancesheet FS_Balancesheet_TotalCurrentLiabilities; G100 G100_3139; "
        "G100CompCondensed_1 GCondensed_3139; G3139 seeFunctionField11"},
      {"Prior_G3139_G3139", "G100CondPage ashCalc800; G100 Prior_G100_3139; G100CompCondensed_1 Prior_GCondensed_3139"},
      {"PrintG3139", "G100 G100_NoPages; G100CondPage G100CondPrint"},
     }},
    {"G3450", 81, 204, 1104, true,
     "G3450_G3140 Prior_G3450_G3140 G3450_G3141 Prior_G3450_G3141 G3450_G3142 Prior_G3450_G3142 "
     "G3450_G3143 Prior_G3450_G3143 G3450_G3144 Prior_G3450_G3144 G3450_G3145 Prior_G3450_G3145 "
     "G3450_G3146 Prior_G3450_G3146 G3450_G3147 Prior_G3450_G3147 G3450_G3148 Prior_G3450_G3148 "
     "G3450_G3149 Prior_G3450_G3149 G3450_G3150 Prior_G3450_G3150 G3450_G3151 Prior_G3450_G3151 "
     "G3450_G3152 Prior_G3450_G3152 G3450_Longterm Prior_G3450_Longterm G3450_G3200 Prior_G3450_G3200 "
     "G3450_G3210 Prior_G3450_G3201 G3450_G3220 Prior_G3450_G3220 G3450_G3240 Prior_G3450_G3240 "
     "G3450_G3260 Prior_G3450_G3260 G3450_G3261 Prior_G3450_G3261 G3450_G3262 Prior_G3450_G3262 "
     "G3450_G3263 Prior_G3450_G3263 G3450_G3270 Prior_G3450_G3270 G3450_G3280 Prior_G3450_G3280 "
     "G3450_DuetoShareholder Prior_G3450_DuetoShareholder G3450_G3300 Prior_G3450_G3300 G3450_G3301 "
     "Prior_G3450_G3301 G3450_G3302 Prior_G3450_G3302 G3450_DueRelated Prior_G3450_DueRelated G3450_G3320 "
     "Prior_G3450_G3320 G3450_G3321 Prior_G3450_G3321 G3450_G3322 Prior_G3450_G3322 G3450_G3323 "
     "Prior_G3450_G3323 G3450_G3324 Prior_G3450_G3324 G3450_G3325 Prior_G3450_G3325 G3450_G3326 "
     "Prior_G3450_G3326 G3450_G3327 Prior_G3450_G3327 G3450_G3328 Prior_G3450_G3328 G3450_OtherLong "
     "Prior_G3450_OtherLong G3450_G3450 Prior_G3450_G3450 PrintG3450",
     {
      {"G3450_G3140",
        "G100 G100_3450; CondensedPage2 ashCalc287 ashScrLabel283 ashCalc288 ashScrLabel284 "
        "ashFlexDoNotPrintLine138 ashCalc285 ashScrLabel281 ashCalc286 ashScrLabel282 ashCalc275 "
        "ashScrLabel271 ashCalc185 ashScrLabel181 ashCalc205 ashScrLabel201 ashFlexDoNotPrintLine128 "
        "ashCalc209 ashScrLabel205 ashCalc229 ashScrLabel225 ashFlexDoNotPrintLine130 ashCalc245 "
        "ashScrLabel241 ashCalc246 ashScrLabel242 ashCalc247 ashScrLabel243 ashCalc267 ashScrLabel263 "
        "ashCalc268 ashScrLabel264 ashCalc269 ashScrLabel265 ashFlexDoNotPrintLine132 ashCalc273 "
        "ashScrLabel269 ashCalc274 ashScrLabel270; G100CompCondensed_1 GCondensed_3140; G3450 G3450_Longterm"},
      {"Prior_G3450_G3140", "G100 Prior_G100_3450; G100CompCondensed_1 Prior_GCondensed_3140; G3450 Prior_G3450_Longterm"},
      {"G3450_G3141",
        "CondensedPage2 ashCalc287 ashScrLabel283 ashCalc288 ashScrLabel284 ashFlexDoNotPrintLine138 "
        "ashCalc285 ashScrLabel281 ashCalc286 ashScrLabel282 ashCalc275 ashScrLabel271 ashCalc185 "
        "ashScrLabel181 ashCalc205 ashScrLabel201 ashFlexDoNotPrintLine128 ashCalc209 ashScrLabel205 "
        "ashCalc229 ashScrLabel225 ashFlexDoNotPrintLine130 ashCalc245 ashScrLabel241 ashCalc246 "
        "ashScrLabel242 ashCalc247 ashScrLabel243 ashCalc267 ashScrLabel263 ashCalc268 ashScrLabel264 "
        "ashCalc269 ashScrLabel265 ashFlexDoNotPrintLine132 ashCalc273 ashScrLabel269 ashCalc274 "
        "ashScrLabel270; G100CompCondensed_1 GCondensed_3141; G3450 G3450_Longterm"},
      {"Prior_G3450_G3141", "G100CompCondensed_1 Prior_GCondensed_3141; G3450 Prior_G3450_Longterm"},
      {"G3450_G3142",
        "CondensedPage2 ashCalc287 ashScrLabel283 ashCalc288 ashScrLabel284 ashFlexDoNotPrintLine138 "
        "ashCalc285 ashScrLabel281 ashCalc286 ashScrLabel282 ashCalc275 ashScrLabel271 ashCalc185 "
        "ashScrLabel181 ashCalc205 ashScrLabel201 ashFlexDoNotPrintLine128 ashCalc209 ashScrLabel205 "
        "ashCalc229 ashScrLabel225 ashFlexDoNotPrintLine130 ashCalc245 ashScrLabel241 ashCalc246 "
        "ashScrLabel242 ashCalc247 ashScrLabel243 ashCalc267 ashScrLabel263 ashCalc268 ashScrLabel264 "
        "ashCalc269 ashScrLabel265 ashFlexDoNotPrintLine132 ashCalc273 ashScrLabel269 ashCalc274 "
        "ashScrLabel270; G100CompCondensed_1 GCondensed_3142; G3450 G3450_Longterm"},
      {"Prior_G3450_G3142", "G100CompCondensed_1 Prior_GCondensed_3142; G3450 Prior_G3450_Longterm"},
      {"G3450_G3143",
        "CondensedPage2 ashCalc287 ashScrLabel283 ashCalc288 ashScrLabel284 ashFlexDoNotPrintLine138 "
        "ashCalc285 ashScrLabel281 ashCalc286 ashScrLabel282 ashCalc275 ashScrLabel271 ashCalc185 "
        "ashScrLabel181 ashCalc205 ashScrLabel201 ashFlexDoNotPrintLine128 ashCalc209 ashScrLabel205 "
        "ashCalc229 ashScrLabel225 ashFlexDoNotPrintLine130 ashCalc245 ashScrLabel241 ashCalc246 "
        "ashScrLabel242 ashCalc247 ashScrLabel243 ashCalc267 ashScrLabel263 ashCalc268 ashScrLabel264 "
        "ashCalc269 ashScrLabel265 ashFlexDoNotPrintLine132 ashCalc273 ashScrLabel269 ashCalc274 "
        "ashScrLabel270; G100CompCondensed_1 GCondensed_3143; G3450 G3450_Longterm"},
      {"Prior_G3450_G3143", "G100CompCondensed_1 Prior_GCondensed_3143; G3450 Prior_G3450_Longterm"},
      {"G3450_G3144",
        "CondensedPage2 ashCalc287 ashScrLabel283 ashCalc288 ashScrLabel284 ashFlexDoNotPrintLine138 "
        "ashCalc285 ashScrLabel281 ashCalc286 ashScrLabel282 ashCalc275 ashScrLabel271 ashCalc185 "
        "ashScrLabel181 ashCalc205 ashScrLabel201 ashFlexDoNotPrintLine128 ashCalc209 ashScrLabel205 "
        "ashCalc229 ashScrLabel225 ashFlexDoNotPrintLine130 ashCalc245 ashScrLabel241 ashCalc246 "
        "ashScrLabel242 ashCalc247 ashScrLabel243 ashCalc267 ashScrLabel263 ashCalc268 ashScrLabel264 "
        "ashCalc269 ashScrLabel265 ashFlexDoNotPrintLine132 ashCalc273 ashScrLabel269 ashCalc274 "
        "ashScrLabel270; G100CompCondensed_1 GCondensed_3144; G3450 G3450_Longterm"},
      {"Prior_G3450_G3144", "G100CompCondensed_1 Prior_GCondensed_3144; G3450 Prior_G3450_Longterm"},
      {"G3450_G3145",
        "CondensedPage2 ashCalc287 ashScrLabel283 ashCalc288 ashScrLabel284 ashFlexDoNotPrintLine138 "
        "ashCalc285 ashScrLabel281 ashCalc286 ashScrLabel282 ashCalc275 ashScrLabel271 ashCalc185 "
        "ashScrLabel181 ashCalc205 ashScrLabel201 ashFlexDoNotPrintLine128 ashCalc209 ashScrLabel205 "
        "ashCalc229 ashScrLabel225 ashFlexDoNotPrintLine130 ashCalc245 ashScrLabel241 ashCalc246 "
        "ashScrLabel242 ashCalc247 ashScrLabel243 ashCalc267 ashScrLabel263 ashCalc268 ashScrLabel264 "
        "ashCalc269 ashScrLabel265 ashFlexDoNotPrintLine132 ashCalc273 ashScrLabel269 ashCalc274 "
        "ashScrLabel270; G100CompCondensed_1 GCondensed_3145; G3450 G3450_Longterm"},
      {"Prior_G3450_G3145", "G100CompCondensed_1 Prior_GCondensed_3145; G3450 Prior_G3450_Longterm"},
      {"G3450_G3146",
        "CondensedPage2 ashCalc287 ashScrLabel283 ashCalc288 ashScrLabel284 ashFlexDoNotPrintLine138 "
        "ashCalc285 ashScrLabel281 ashCalc286 ashScrLabel282 ashCalc275 ashScrLabel271 ashCalc185 "
        "ashScrLabel181 ashCalc205 ashScrLabel201 ashFlexDoNotPrintLine128 ashCalc209 ashScrLabel205 "
        "ashCalc229 ashScrLabel225 ashFlexDoNotPrintLine130 ashCalc245 ashScrLabel241 ashCalc246 "
        "ashScrLabel242 ashCalc247 ashScrLabel243 ashCalc267 ashScrLabel263 ashCalc268 ashScrLabel264 "
        "ashCalc269 ashScrLabel265 ashFlexDoNotPrintLine132 ashCalc273 ashScrLabel269 ashCalc274 "
        "ashScrLabel270; G100CompCondensed_1 GCondensed_3146; G3450 G3450_Longterm"},
      {"Prior_G3450_G3146", "G100CompCondensed_1 Prior_GCondensed_3146; G3450 Prior_G3450_Longterm"},
      {"G3450_G3147",
        "CondensedPage2 ashCalc287 ashScrLabel283 ashCalc288 ashScrLabel284 ashFlexDoNotPrintLine138 "
        "ashCalc285 ashScrLabel281 ashCalc286 ashScrLabel282 ashCalc275 ashScrLabel271 ashCalc185 "
        "ashScrLabel181 ashCalc205 ashScrLabel201 ashFlexDoNotPrintLine128 ashCalc209 ashScrLabel205 "
        "ashCalc229 ashScrLabel225 ashFlexDoNotPrintLine130 ashCalc245 ashScrLabel241 ashCalc246 "
        "ashScrLabel242 ashCalc247 ashScrLabel243 ashCalc267 ashScrLabel263 ashCalc268 ashScrLabel264 "
        "ashCalc269 ashScrLabel265 ashFlexDoNotPrintLine132 ashCalc273 ashScrLabel269 ashCalc274 "
        "ashScrLabel270; G100CompCondensed_1 GCondensed_3147; G3450 G3450_Longterm"},
      {"Prior_G3450_G3147", "G100CompCondensed_1 Prior_GCondensed_3147; G3450 Prior_G3450_Longterm"},
      {"G3450_G3148",
        "CondensedPage2 ashCalc287 ashScrLabel283 ashCalc288 ashScrLabel284 ashFlexDoNotPrintLine138 "
        "ashCalc285 ashScrLabel281 ashCalc286 ashScrLabel282 ashCalc275 ashScrLabel271 ashCalc185 "
        "ashScrLabel181 ashCalc205 ashScrLabel201 ashFlexDoNotPrintLine128 ashCalc209 ashScrLabel205 "
        "ashCalc229 ashScrLabel225 ashFlexDoNotPrintLine130 ashCalc245 ashScrLabel241 ashCalc246 "
        "ashScrLabel242 ashCalc247 ashScrLabel243 ashCalc267 ashScrLabel263 ashCalc268 ashScrLabel264 "
        "ashCalc269 ashScrLabel265 ashFlexDoNotPrintLine132 ashCalc273 ashScrLabel269 ashCalc274 "
        "ashScrLabel270; G100CompCondensed_1 GCondensed_3148; G3450 G3450_Longterm"},
      {"Prior_G3450_G3148", "G100CompCondensed_1 Prior_GCondensed_3148; G3450 Prior_G3450_Longterm"},
      {"G3450_G3149",
        "CondensedPage2 ashCalc287 ashScrLabel283 ashCalc288 ashScrLabel284 ashFlexDoNotPrintLine138 "
        "ashCalc285 ashScrLabel281 ashCalc286 ashScrLabel282 ashCalc275 ashScrLabel271 ashCalc185 "
        "ashScrLabel181 ashCalc205 ashScrLabel201 ashFlexDoNotPrintLine128 ashCalc209 ashScrLabel205 "
        "ashCalc229 ashScrLabel225 ashFlexDoNotPrintLine130 ashCalc245 ashScrLabel241 ashCalc246 "
        "ashScrLabel242 ashCalc247 ashScrLabel243 ashCalc267 ashScrLabel263 ashCalc268 ashScrLabel264 "
        "ashCalc269 ashScrLabel265 ashFlexDoNotPrintLine132 ashCalc273 ashScrLabel269 ashCalc274 "
        "ashScrLabel270; G100CompCondensed_1 GCondensed_3149; G3450 G3450_Longterm"},
      {"Prior_G3450_G3149", "G100CompCondensed_1 Prior_GCondensed_3149; G3450 Prior_G3450_Longterm"},
      {"G3450_G3150",
        "CondensedPage2 ashCalc287 ashScrLabel283 ashCalc288 ashScrLabel284 ashFlexDoNotPrintLine138 "
        "ashCalc285 ashScrLabel281 ashCalc286 ashScrLabel282 ashCalc275 ashScrLabel271 ashCalc185 "
        "ashScrLabel181 ashCalc205 ashScrLabel201 ashFlexDoNotPrintLine128 ashCalc209 ashScrLabel205 "
        "ashCalc229 ashScrLabel225 ashFlexDoNotPrintLine130 ashCalc245 ashScrLabel241 ashCalc246 "
        "ashScrLabel242 ashCalc247 ashScrLabel243 ashCalc267 ashScrLabel263 ashCalc268 ashScrLabel264 "
        "ashCalc269 ashScrLabel265 ashFlexDoNotPrintLine132 ashCalc273 ashScrLabel269 ashCalc274 "
        "ashScrLabel270; G100CompCondensed_1 GCondensed_3150; G3450 G3450_Longterm"},
      {"Prior_G3450_G3150", "G100CompCondensed_1 Prior_GCondensed_3150; G3450 Prior_G3450_Longterm"},
      {"G3450_G3151",
        "CondensedPage2 ashCalc287 ashScrLabel283 ashCalc288 ashScrLabel284 ashFlexDoNotPrintLine138 "
        "ashCalc285 ashScrLabel281 ashCalc286 ashScrLabel282 ashCalc275 ashScrLabel271 ashCalc185 "
        "ashScrLabel181 ashCalc205 ashScrLabel201 ashFlexDoNotPrintLine128 ashCalc209 ashScrLabel205 "
        "ashCalc229 ashScrLabel225 ashFlexDoNotPrintLine130 ashCalc245 ashScrLabel241 ashCalc246 "
        "ashScrLabel242 ashCalc247 ashScrLabel243 ashCalc267 ashScrLabel263 ashCalc268 ashScrLabel264 "
        "ashCalc269 ashScrLabel265 ashFlexDoNotPrintLine132 ashCalc273 ashScrLabel269 ashCalc274 "
        "ashScrLabel270; G100CompCondensed_1 GCondensed_3151; G3450 G3450_Longterm"},
      {"Prior_G3450_G3151", "G100CompCondensed_1 Prior_GCondensed_3151; G3450 Prior_G3450_Longterm"},
      {"G3450_G3152",
        "CondensedPage2 ashCalc287 ashScrLabel283 ashCalc288 ashScrLabel284 ashFlexDoNotPrintLine138 "
        "ashCalc285 ashScrLabel281 ashCalc286 ashScrLabel282 ashCalc275 ashScrLabel271 ashCalc185 "
        "ashScrLabel181 ashCalc205 ashScrLabel201 ashFlexDoNotPrintLine128 ashCalc209 ashScrLabel205 "
        "ashCalc229 ashScrLabel225 ashFlexDoNotPrintLine130 ashCalc245 ashScrLabel241 ashCalc246 "
        "ashScrLabel242 ashCalc247 ashScrLabel243 ashCalc267 ashScrLabel263 ashCalc268 ashScrLabel264 "
        "ashCalc269 ashScrLabel265 ashFlexDoNotPrintLine132 ashCalc273 ashScrLabel269 ashCalc274 "
        "ashScrLabel270; G100CompCondensed_1 GCondensed_3152; G3450 G3450_Longterm"},
      {"Prior_G3450_G3152", "G100CompCondensed_1 Prior_GCondensed_3152; G3450 Prior_G3450_Longterm"},
      {"G3450_Longterm", "FS_Balancesheet FS_Balancesheet_LongtermLiab; G3450 G3450_G3450"},
      {"Prior_G3450_Longterm", "G3450 Prior_G3450_G3450"},
      {"G3450_G3200",
        "CondensedPage2 ashCalc287 ashScrLabel283 ashCalc288 ashScrLabel284 ashFlexDoNotPrintLine138 "
        "ashCalc285 ashScrLabel281 ashCalc286 ashScrLabel282 ashCalc275 ashScrLabel271 ashCalc185 "
        "ashScrLabel181 ashCalc205 ashScrLabel201 ashFlexDoNotPrintLine128 ashCalc209 ashScrLabel205 "
        "ashCalc229 ashScrLabel225 ashFlexDoNotPrintLine130 ashCalc245 ashScrLabel241 ashCalc246 "
        "ashScrLabel242 ashCalc247 ashScrLabel243 ashCalc267 ashScrLabel263 ashCalc268 ashScrLabel264 "
        "ashCalc269 ashScrLabel265 ashFlexDoNotPrintLine132 ashCalc273 ashScrLabel269 ashCalc274 "
        "ashScrLabel270; FS_Balancesheet FS_Balancesheet_LongtermLiab; G100CompCondensed_1 GCondensed_3200; "
        "G3450 G3450_G3450"},
      {"Prior_G3450_G3200", "G100CompCondensed_1 Prior_GCondensed_3200; G3450 Prior_G3450_G3450"},
      {"G3450_G3210",
        "CondensedPage2 ashCalc287 ashScrLabel283 ashCalc288 ashScrLabel284 ashFlexDoNotPrintLine138 "
        "ashCalc285 ashScrLabel281 ashCalc286 ashScrLabel282 ashCalc275 ashScrLabel271 ashCalc185 "
        "ashScrLabel181 ashCalc205 ashScrLabel201 ashFlexDoNotPrintLine128 ashCalc209 ashScrLabel205 "
        "ashCalc229 ashScrLabel225 ashFlexDoNotPrintLine130 ashCalc245 ashScrLabel241 ashCalc246 "
        "ashScrLabel242 ashCalc247 ashScrLabel243 ashCalc267 ashScrLabel263 ashCalc268 ashScrLabel264 "
        "ashCalc269 ashScrLabel265 ashFlexDoNotPrintLine132 ashCalc273 ashScrLabel269 ashCalc274 "
        "ashScrLabel270; FS_Balancesheet FS_Balancesheet_LongtermLiab; G100CompCondensed_1 GCondensed_3210; "
        "G3450 G3450_G3450"},
      {"Prior_G3450_G3201", "G100CompCondensed_1 Prior_GCondensed_3201; G3450 Prior_G3450_G3450"},
      {"G3450_G3220",
        "CondensedPage2 ashCalc287 ashScrLabel283 ashCalc288 ashScrLabel284 ashFlexDoNotPrintLine138 "
        "ashCalc285 ashScrLabel281 ashCalc286 ashScrLabel282 ashCalc275 ashScrLabel271 ashCalc185 "
        "ashScrLabel181 ashCalc205 ashScrLabel201 ashFlexDoNotPrintLine128 ashCalc209 ashScrLabel205 "
        "ashCalc229 ashScrLabel225 ashFlexDoNotPrintLine130 ashCalc245 ashScrLabel241 ashCalc246 "
        "ashScrLabel242 ashCalc247 ashScrLabel243 ashCalc267 ashScrLabel263 ashCalc268 ashScrLabel264 "
        "ashCalc269 ashScrLabel265 ashFlexDoNotPrintLine132 ashCalc273 ashScrLabel269 ashCalc274 "
        "ashScrLabel270; FS_Balancesheet FS_Balancesheet_LongtermLiab; G100CompCondensed_1 GCondensed_3220; "
        "G3450 G3450_G3450"},
      {"Prior_G3450_G3220", "G100CompCondensed_1 Prior_GCondensed_3220; G3450 Prior_G3450_G3450"},
      {"G3450_G3240",
        "CondensedPage2 ashCalc287 ashScrLabel283 ashCalc288 ashScrLabel284 ashFlexDoNotPrintLine138 "
        "ashCalc285 ashScrLabel281 ashCalc286 ashScrLabel282 ashCalc275 ashScrLabel271 ashCalc185 "
        "ashScrLabel181 ashCalc205 ashScrLabel201 ashFlexDoNotPrintLine128 ashCalc209 ashScrLabel205 "
        "ashCalc229 ashScrLabel225 ashFlexDoNotPrintLine130 ashCalc245 ashScrLabel241 ashCalc246 "
        "ashScrLabel242 ashCalc247 ashScrLabel243 ashCalc267 ashScrLabel263 ashCalc268 ashScrLabel264 "
        "ashCalc269 ashScrLabel265 ashFlexDoNotPrintLine132 ashCalc273 ashScrLabel269 ashCalc274 "
        "ashScrLabel270; FS_Balancesheet FS_Balancesheet_LongtermLiab; G100CompCondensed_1 GCondensed_3240; "
        "G3450 G3450_G3450"},
      {"Prior_G3450_G3240", "G100CompCondensed_1 Prior_GCondensed_3240; G3450 Prior_G3450_G3450"},
      {"G3450_G3260",
        "CondensedPage2 ashFlexDoNotPrintLine136 ashCalc284 ashScrLabel280 ashCalc276 ashScrLabel272 "
        "ashCalc277 ashScrLabel273 ashCalc278 ashScrLabel274 ashFlexDoNotPrintLine134 ashCalc282 "
        "ashScrLabel278 ashCalc283 ashScrLabel279; G100CompCondensed_1 GCondensed_3260; G3450 "
        "G3450_DuetoShareholder"},
      {"Prior_G3450_G3260", "G100CompCondensed_1 Prior_GCondensed_3260; G3450 Prior_G3450_DuetoShareholder"},
      {"G3450_G3261",
        "CondensedPage2 ashFlexDoNotPrintLine136 ashCalc284 ashScrLabel280 ashCalc276 ashScrLabel272 "
        "ashCalc277 ashScrLabel273 ashCalc278 ashScrLabel274 ashFlexDoNotPrintLine134 ashCalc282 "
        "ashScrLabel278 ashCalc283 ashScrLabel279; G100CompCondensed_1 GCondensed_3261; G3450 "
        "G3450_DuetoShareholder"},
      {"Prior_G3450_G3261", "G100CompCondensed_1 Prior_GCondensed_3261; G3450 Prior_G3450_DuetoShareholder"},
      {"G3450_G3262",
        "CondensedPage2 ashFlexDoNotPrintLine136 ashCalc284 ashScrLabel280 ashCalc276 ashScrLabel272 "
        "ashCalc277 ashScrLabel273 ashCalc278 ashScrLabel274 ashFlexDoNotPrintLine134 ashCalc282 "
        "ashScrLabel278 ashCalc283 ashScrLabel279; G100CompCondensed_1 GCondensed_3262; G3450 "
        "G3450_DuetoShareholder"},
      {"Prior_G3450_G3262", "G100CompCondensed_1 Prior_GCondensed_3262; G3450 Prior_G3450_DuetoShareholder"},
      {"G3450_G3263",
        "CondensedPage2 ashFlexDoNotPrintLine136 ashCalc284 ashScrLabel280 ashCalc276 ashScrLabel272 "
        "ashCalc277 ashScrLabel273 ashCalc278 ashScrLabel274 ashFlexDoNotPrintLine134 ashCalc282 "
        "ashScrLabel278 ashCalc283 ashScrLabel279; G100CompCondensed_1 GCondensed_3263; G3450 "
        "G3450_DuetoShareholder"},
      {"Prior_G3450_G3263", "G100CompCondensed_1 Prior_GCondensed_3263; G3450 Prior_G3450_DuetoShareholder"},
      {"G3450_G3270",
        "CondensedPage2 ashFlexDoNotPrintLine136 ashCalc284 ashScrLabel280 ashCalc276 ashScrLabel272 "
        "ashCalc277 ashScrLabel273 ashCalc278 ashScrLabel274 ashFlexDoNotPrintLine134 ashCalc282 "
        "ashScrLabel278 ashCalc283 ashScrLabel279; G100CompCondensed_1 GCondensed_3270; G3450 "
        "G3450_DuetoShareholder"},
      {"Prior_G3450_G3270", "G100CompCondensed_1 Prior_GCondensed_3270; G3450 Prior_G3450_DuetoShareholder"},
      {"G3450_G3280",
        "CondensedPage2 ashFlexDoNotPrintLine136 ashCalc284 ashScrLabel280 ashCalc276 ashScrLabel272 "
        "ashCalc277 ashScrLabel273 ashCalc278 ashScrLabel274 ashFlexDoNotPrintLine134 ashCalc282 "
        "ashScrLabel278 ashCalc283 ashScrLabel279; G100CompCondensed_1 GCondensed_3280; G3450 "
        "G3450_DuetoShareholder"},
      {"Prior_G3450_G3280", "G100CompCondensed_1 Prior_GCondensed_3280; G3450 Prior_G3450_DuetoShareholder"},
      {"G3450_DuetoShareholder", "FS_Balancesheet FS_Balancesheet_DuetoShareholderLiab; G3450 G3450_G3450"},
      {"Prior_G3450_DuetoShareholder", "G3450 Prior_G3450_G3450"},
      {"G3450_G3300",
        "CondensedPage2 ashFlexDoNotPrintLine345 ashCalc291 ashScrLabel287 ashFlexDoNotPrintLine140 "
        "ashCalc295 ashScrLabel291 ashCalc296 ashScrLabel292; G100CompCondensed_1 GCondensed_3300; G3450 "
        "G3450_DueRelated"},
      {"Prior_G3450_G3300", "G100CompCondensed_1 Prior_GCondensed_3300; G3450 Prior_G3450_DueRelated"},
      {"G3450_G3301",
        "CondensedPage2 ashFlexDoNotPrintLine345 ashCalc291 ashScrLabel287 ashFlexDoNotPrintLine140 "
        "ashCalc295 ashScrLabel291 ashCalc296 ashScrLabel292; G100CompCondensed_1 GCondensed_3301; G3450 "
        "G3450_DueRelated"},
      {"Prior_G3450_G3301", "G100CompCondensed_1 Prior_GCondensed_3301; G3450 Prior_G3450_DueRelated"},
      {"G3450_G3302",
        "CondensedPage2 ashFlexDoNotPrintLine345 ashCalc291 ashScrLabel287 ashFlexDoNotPrintLine140 "
        "ashCalc295 ashScrLabel291 ashCalc296 ashScrLabel292; G100CompCondensed_1 GCondensed_3302; G3450 "
        "G3450_DueRelated"},
      {"Prior_G3450_G3302", "G100CompCondensed_1 Prior_GCondensed_3302; G3450 Prior_G3450_DueRelated"},
      {"G3450_DueRelated", "FS_Balancesheet FS_Balancesheet_DuetoShareholderLiab; G3450 G3450_G3450"},
      {"Prior_G3450_DueRelated", "G3450 Prior_G3450_G3450"},
      {"G3450_G3320",
        "CondensedPage2 ashCalc177 ashScrLabel173 ashFlexDoNotPrintLine142 ashCalc178 ashScrLabel174 "
        "ashCalc179 ashScrLabel175 ashCalc191 ashScrLabel187 ashCalc192 ashScrLabel188 ashCalc193 "
        "ashScrLabel189 ashCalc199 ashScrLabel195 ashFlexDoNotPrintLine144 ashCalc200 ashScrLabel196 "
        "ashCalc201 ashScrLabel197; G100CompCondensed_1 GCondensed_3320; G3450 G3450_OtherLong"},
      {"Prior_G3450_G3320", "G100CompCondensed_1 Prior_GCondensed_3320; G3450 Prior_G3450_OtherLong"},
      {"G3450_G3321",
        "CondensedPage2 ashCalc177 ashScrLabel173 ashFlexDoNotPrintLine142 ashCalc178 ashScrLabel174 "
        "ashCalc179 ashScrLabel175 ashCalc191 ashScrLabel187 ashCalc192 ashScrLabel188 ashCalc193 "
        "ashScrLabel189 ashCalc199 ashScrLabel195 ashFlexDoNotPrintLine144 ashCalc200 ashScrLabel196 "
        "ashCalc201 ashScrLabel197; G100CompCondensed_1 GCondensed_3321; G3450 G3450_OtherLong"},
      {"Prior_G3450_G3321", "G100CompCondensed_1 Prior_GCondensed_3321; G3450 Prior_G3450_OtherLong"},
      {"G3450_G3322",
        "CondensedPage2 ashCalc177 ashScrLabel173 ashFlexDoNotPrintLine142 ashCalc178 ashScrLabel174 "
        "ashCalc179 ashScrLabel175 ashCalc191 ashScrLabel187 ashCalc192 ashScrLabel188 ashCalc193 "
        "ashScrLabel189 ashCalc199 ashScrLabel195 ashFlexDoNotPrintLine144 ashCalc200 ashScrLabel196 "
        "ashCalc201 ashScrLabel197; G100CompCondensed_1 GCondensed_3322; G3450 G3450_OtherLong"},
      {"Prior_G3450_G3322", "G100CompCondensed_1 Prior_GCondensed_3322; G3450 Prior_G3450_OtherLong"},
      {"G3450_G3323",
        "CondensedPage2 ashCalc177 ashScrLabel173 ashFlexDoNotPrintLine142 ashCalc178 ashScrLabel174 "
        "ashCalc179 ashScrLabel175 ashCalc191 ashScrLabel187 ashCalc192 ashScrLabel188 ashCalc193 "
        "ashScrLabel189 ashCalc199 ashScrLabel195 ashFlexDoNotPrintLine144 ashCalc200 ashScrLabel196 "
        "ashCalc201 ashScrLabel197; G100CompCondensed_1 GCondensed_3323; G3450 G3450_OtherLong"},
      {"Prior_G3450_G3323", "G100CompCondensed_1 Prior_GCondensed_3323; G3450 Prior_G3450_OtherLong"},
      {"G3450_G3324",
        "CondensedPage2 ashCalc177 ashScrLabel173 ashFlexDoNotPrintLine142 ashCalc178 ashScrLabel174 "
        "ashCalc179 ashScrLabel175 ashCalc191 ashScrLabel187 ashCalc192 ashScrLabel188 ashCalc193 "
        "ashScrLabel189 ashCalc199 ashScrLabel195 ashFlexDoNotPrintLine144 ashCalc200 ashScrLabel196 "
        "ashCalc201 ashScrLabel197; G100CompCondensed_1 GCondensed_3324; G3450 G3450_OtherLong"},
      {"Prior_G3450_G3324", "G100CompCondensed_1 Prior_GCondensed_3324; G3450 Prior_G3450_OtherLong"},
      {"G3450_G3325",
        "CondensedPage2 ashCalc177 ashScrLabel173 ashFlexDoNotPrintLine142 ashCalc178 ashScrLabel174 "
        "ashCalc179 ashScrLabel175 ashCalc191 ashScrLabel187 ashCalc192 ashScrLabel188 ashCalc193 "
        "ashScrLabel189 ashCalc199 ashScrLabel195 ashFlexDoNotPrintLine144 ashCalc200 ashScrLabel196 "
        "ashCalc201 ashScrLabel197; G100CompCondensed_1 GCondensed_3325; G3450 G3450_OtherLong"},
      {"Prior_G3450_G3325", "G100CompCondensed_1 Prior_GCondensed_3325; G3450 Prior_G3450_OtherLong"},
      {"G3450_G3326",
        "CondensedPage2 ashCalc177 ashScrLabel173 ashFlexDoNotPrintLine142 ashCalc178 ashScrLabel174 "
        "ashCalc179 ashScrLabel175 ashCalc191 ashScrLabel187 ashCalc192 ashScrLabel188 ashCalc193 "
        "ashScrLabel189 ashCalc199 ashScrLabel195 ashFlexDoNotPrintLine144 ashCalc200 ashScrLabel196 "
        "ashCalc201 ashScrLabel197; G100CompCondensed_1 GCondensed_3326; G3450 G3450_OtherLong"},
      {"Prior_G3450_G3326", "G100CompCondensed_1 Prior_GCondensed_3326; G3450 Prior_G3450_OtherLong"},
      {"G3450_G3327",
        "CondensedPage2 ashCalc177 ashScrLabel173 ashFlexDoNotPrintLine142 ashCalc178 ashScrLabel174 "
        "ashCalc179 ashScrLabel175 ashCalc191 ashScrLabel187 ashCalc192 ashScrLabel188 ashCalc193 "
        "ashScrLabel189 ashCalc199 ashScrLabel195 ashFlexDoNotPrintLine144 ashCalc200 ashScrLabel196 "
        "ashCalc201 ashScrLabel197; G100CompCondensed_1 GCondensed_3327; G3450 G3450_OtherLong"},
      {"Prior_G3450_G3327", "G100CompCondensed_1 Prior_GCondensed_3327; G3450 Prior_G3450_OtherLong"},
      {"G3450_G3328",
        "CondensedPage2 ashCalc177 ashScrLabel173 ashFlexDoNotPrintLine142 ashCalc178 ashScrLabel174 "
        "ashCalc179 ashScrLabel175 ashCalc191 ashScrLabel187 ashCalc192 ashScrLabel188 ashCalc193 "
        "ashScrLabel189 ashCalc199 ashScrLabel195 ashFlexDoNotPrintLine144 ashCalc200 ashScrLabel196 "
        "ashCalc201 ashScrLabel197; G100CompCondensed_1 GCondensed_3328; G3450 G3450_OtherLong"},
      {"Prior_G3450_G3328", "G100CompCondensed_1 Prior_GCondensed_3328; G3450 Prior_G3450_OtherLong"},
      {"G3450_OtherLong", "FS_Balancesheet FS_Balancesheet_OtherLongLiabilites; G3450 G3450_G3450"},
      {"Prior_G3450_OtherLong", "G3450 Prior_G3450_G3450"},
      {"G3450_G3450",
        "G100CondPage ashCalc819; CondensedPage2 ashFlexDoNotPrintLine148 ashCalc215; FS_Balancesheet "
        "FS_Balancesheet_LLT; G100 G100_3450; G100CompCondensed_1 GCondensed_3450; G3450 seeFunctionField12"},
      {"Prior_G3450_G3450", "G100CondPage ashCalc817; G100 Prior_G100_3450; G100CompCondensed_1 Prior_GCondensed_3450"},
      {"PrintG3450", "G100 G100_NoPages; G100CondPage G100CondPrint"},
     }},
    {"G3620", 23, 63, 217, true,
     "G3620_G3500 Prior_G3620_G3500 G3620_G3520 Prior_G3620_G3520 G3620_G3540 Prior_G3620_G3540 "
     "G3620_G3541 Prior_G3620_G3541 G3620_G3542 Prior_G3620_G3542 G3620_G3543 Prior_G3620_G3543 "
     "G3620_Contributed Prior_G3620_Contributed G3620_G3570 Prior_G3620_G3570 G3620_G3580 "
     "Prior_G3620_G3580 G3620_G3600 Prior_G3620_G3600 G3620_G3620 Prior_G3620_G3620 PrintG3620",
     {
      {"G3620_G3500",
        "G100 G100_3620; CondensedPage2 ashFlexDoNotPrintLine347 ashFlexDoNotPrintLine146 ashCalc217 "
        "ashScrLabel213 ashCalc235 ashScrLabel231; FS_Notes FS_NotesShare; G100CompCondensed_1 "
        "GCondensed_3500; G3620 G3620_G3620"},
      {"Prior_G3620_G3500", "G100 Prior_G100_3620; G100CompCondensed_1 Prior_GCondensed_3500; G3620 Prior_G3620_G3620"},
      {"G3620_G3520",
        "CondensedPage2 ashFlexDoNotPrintLine347 ashFlexDoNotPrintLine146 ashCalc217 ashScrLabel213 "
        "ashCalc235 ashScrLabel231; FS_Notes FS_NotesShare; G100CompCondensed_1 GCondensed_3520; G3620 "
        "G3620_G3620"},
      {"Prior_G3620_G3520", "G100CompCondensed_1 Prior_GCondensed_3520; G3620 Prior_G3620_G3620"},
      {"G3620_G3540",
        "CondensedPage2 ashFlexDoNotPrintLine347 ashFlexDoNotPrintLine150 ashCalc236 ashScrLabel212 "
        "ashCalc237 ashScrLabel232 ashCalc240 ashScrLabel233 ashCalc241 ashScrLabel236 ashCalc242 "
        "ashScrLabel237 ashCalc253 ashScrLabel238 ashFlexDoNotPrintLine152 ashCalc254 ashScrLabel249 "
        "ashCalc255 ashScrLabel250; G100CompCondensed_1 GCondensed_3540; G3620 G3620_Contributed"},
      {"Prior_G3620_G3540", "G100CompCondensed_1 Prior_GCondensed_3540; G3620 Prior_G3620_Contributed"},
      {"G3620_G3541",
        "CondensedPage2 ashFlexDoNotPrintLine347 ashFlexDoNotPrintLine150 ashCalc236 ashScrLabel212 "
        "ashCalc237 ashScrLabel232 ashCalc240 ashScrLabel233 ashCalc241 ashScrLabel236 ashCalc242 "
        "ashScrLabel237 ashCalc253 ashScrLabel238 ashFlexDoNotPrintLine152 ashCalc254 ashScrLabel249 "
        "ashCalc255 ashScrLabel250; G100CompCondensed_1 GCondensed_3541; G3620 G3620_Contributed"},
      {"Prior_G3620_G3541", "G100CompCondensed_1 Prior_GCondensed_3541; G3620 Prior_G3620_Contributed"},
      {"G3620_G3542",
        "CondensedPage2 ashFlexDoNotPrintLine347 ashFlexDoNotPrintLine150 ashCalc236 ashScrLabel212 "
        "ashCalc237 ashScrLabel232 ashCalc240 ashScrLabel233 ashCalc241 ashScrLabel236 ashCalc242 "
        "ashScrLabel237 ashCalc253 ashScrLabel238 ashFlexDoNotPrintLine152 ashCalc254 ashScrLabel249 "
        "ashCalc255 ashScrLabel250; G100CompCondensed_1 GCondensed_3542; G3620 G3620_Contributed"},
      {"Prior_G3620_G3542", "G100CompCondensed_1 Prior_GCondensed_3542; G3620 Prior_G3620_Contributed"},
      {"G3620_G3543",
        "CondensedPage2 ashFlexDoNotPrintLine347 ashFlexDoNotPrintLine150 ashCalc236 ashScrLabel212 "
        "ashCalc237 ashScrLabel232 ashCalc240 ashScrLabel233 ashCalc241 ashScrLabel236 ashCalc242 "
        "ashScrLabel237 ashCalc253 ashScrLabel238 ashFlexDoNotPrintLine152 ashCalc254 ashScrLabel249 "
        "ashCalc255 ashScrLabel250; G100CompCondensed_1 GCondensed_3543; G3620 G3620_Contributed"},
      {"Prior_G3620_G3543", "G100CompCondensed_1 Prior_GCondensed_3543; G3620 Prior_G3620_Contributed"},
      {"G3620_Contributed", "G3620 G3620_G3620"},
      {"Prior_G3620_Contributed", "G3620 Prior_G3620_G3620"},
      {"G3620_G3570",
        "CondensedPage2 ashFlexDoNotPrintLine347 ashFlexDoNotPrintLine150 ashCalc236 ashScrLabel212 "
        "ashCalc237 ashScrLabel232 ashCalc240 ashScrLabel233 ashCalc241 ashScrLabel236 ashCalc242 "
        "ashScrLabel237 ashCalc253 ashScrLabel238 ashFlexDoNotPrintLine152 ashCalc254 ashScrLabel249 "
        "ashCalc255 ashScrLabel250; G100CompCondensed_1 GCondensed_3570; G3620 G3620_G3620"},
      {"Prior_G3620_G3570", "G100CompCondensed_1 Prior_GCondensed_3570; G3620 Prior_G3620_G3620"},
      {"G3620_G3580",
        "CondensedPage2 ashFlexDoNotPrintLine347 ashFlexDoNotPrintLine150 ashCalc236 ashScrLabel212 "
        "ashCalc237 ashScrLabel232 ashCalc240 ashScrLabel233 ashCalc241 ashScrLabel236 ashCalc242 "
        "ashScrLabel237 ashCalc253 ashScrLabel238 ashFlexDoNotPrintLine152 ashCalc254 ashScrLabel249 "
        "ashCalc255 ashScrLabel250; G100CompCondensed_1 GCondensed_3580; G3620 G3620_G3620"},
      {"Prior_G3620_G3580", "G100CompCondensed_1 Prior_GCondensed_3580; G3620 Prior_G3620_G3620"},
      {"G3620_G3600",
        "CondensedPage2 ashFlexDoNotPrintLine347 ashFlexDoNotPrintLine150 ashCalc236 ashScrLabel212 "
        "ashCalc237 ashScrLabel232 ashCalc240 ashScrLabel233 ashCalc241 ashScrLabel236 ashCalc242 "
        "ashScrLabel237 ashCalc253 ashScrLabel238 ashFlexDoNotPrintLine152 ashCalc254 ashScrLabel249 "
        "ashCalc255 ashScrLabel250; G100CompCondensed_1 GCondensed_3600; G3620 G3620_G3620; SCH33 S33Line104"},
      {"Prior_G3620_G3600", "G100CompCondensed_1 Prior_GCondensed_3600; G3620 Prior_G3620_G3620"},
      {"G3620_G3620",
        "G100CondPage ashCalc806; CondensedPage2 ashFlexDoNotPrintLine347 ashFlexDoNotPrintLine150 ashCalc236 "
        "ashScrLabel212 ashCalc237 ashScrLabel232 ashCalc240 ashScrLabel233 ashCalc241 ashScrLabel236 "
        "ashCalc242 ashScrLabel237 ashCalc253 ashScrLabel238 ashFlexDoNotPrintLine152 ashCalc254 "
        "ashScrLabel249 ashCalc255 ashScrLabel250; FS_Balancesheet FS_Balancesheet_G3620; G100 G100_3620; "
        "G100CompCondensed_1 GCondensed_3620; G3620 seeFunctionField13"},
      {"Prior_G3620_G3620", "G100CondPage ashCalc799; G100 Prior_G100_3620; G100CompCondensed_1 Prior_GCondensed_3620"},
      {"PrintG3620", "G100 G100_NoPages; G100CondPage G100CondPrint"},
     }},
    {"G3849", 31, 87, 220, true,
     "G3849_G3660 Prior_G3849_G3660 G3849_G3680 Prior_G3849_G3680 G3849_G3700 Prior_G3849_G3700 "
     "G3849_G3701 Prior_G3849_G3701 G3849_G3702 Prior_G3849_G3702 G3849_Dividend Prior_G3849_Dividend "
     "G3849_G3720 Prior_G3849_G3720 G3849_G3740 Prior_G3849_G3740 G3849_G3741 Prior_G3849_G3741 "
     "G3849_G3742 Prior_G3849_G3742 G3849_G3743 Prior_G3849_G3743 G3849_G3744 Prior_G3849_G3744 "
     "G3849_G3745 Prior_G3849_G3745 G3849_Otheritems Prior_G3849_Otheritems G3849_G3849 Prior_G3849_G3849 "
     "PrintG3849",
     {
      {"G3849_G3660",
        "G100 G100_3849; CondensedPage2 ashFlexDoNotPrintLine349 ashFlexDoNotPrintLine154 ashCalc216 "
        "ashScrLabel211 ashCalc262 ashScrLabel251; FS_Income FS_Income_RetainedOpening; G100CompCondensed_1 "
        "GCondensed_3660; G3849 G3849_G3849"},
      {"Prior_G3849_G3660", "G100 Prior_G100_3849; G100CompCondensed_1 Prior_GCondensed_3660; G3849 Prior_G3849_G3849"},
      {"G3849_G3680",
        "CondensedPage2 ashFlexDoNotPrintLine349 ashFlexDoNotPrintLine154 ashCalc216 ashScrLabel211 "
        "ashCalc262 ashScrLabel251; FS_Income FS_Income_RetainedEarnings; G100CompCondensed_1 "
        "GCondensed_3680; G3849 G3849_G3849"},
      {"Prior_G3849_G3680", "G100CompCondensed_1 Prior_GCondensed_3680; G3849 Prior_G3849_G3849"},
      {"G3849_G3700",
        "CondensedPage2 ashFlexDoNotPrintLine349 ashCalc271 ashScrLabel267 ashCalc270 ashScrLabel260 "
        "ashFlexDoNotPrintLine156 ashCalc263 ashScrLabel258 ashCalc264 ashScrLabel259; G100CompCondensed_1 "
        "GCondensed_3700; G3849 G3849_Dividend; S3B BlankS3B"},
      {"Prior_G3849_G3700", "G100CompCondensed_1 Prior_GCondensed_3700; G3849 Prior_G3849_Dividend"},
      {"G3849_G3701",
        "CondensedPage2 ashFlexDoNotPrintLine349 ashCalc271 ashScrLabel267 ashCalc270 ashScrLabel260 "
        "ashFlexDoNotPrintLine156 ashCalc263 ashScrLabel258 ashCalc264 ashScrLabel259; G100CompCondensed_1 "
        "GCondensed_3701; G3849 G3849_Dividend; S3B BlankS3B"},
      {"Prior_G3849_G3701", "G100CompCondensed_1 Prior_GCondensed_3701; G3849 Prior_G3849_Dividend"},
      {"G3849_G3702",
        "CondensedPage2 ashFlexDoNotPrintLine349 ashCalc271 ashScrLabel267 ashCalc270 ashScrLabel260 "
        "ashFlexDoNotPrintLine156 ashCalc263 ashScrLabel258 ashCalc264 ashScrLabel259; G100CompCondensed_1 "
        "GCondensed_3702; G3849 G3849_Dividend"},
      {"Prior_G3849_G3702", "G100CompCondensed_1 Prior_GCondensed_3702; G3849 Prior_G3849_Dividend"},
      {"G3849_Dividend", "FS_Income FS_Income_Dividends; G3849 seePageFunctionField4 G3849_G3849"},
      {"Prior_G3849_Dividend", "G3849 Prior_G3849_G3849"},
      {"G3849_G3720",
        "CondensedPage2 ashFlexDoNotPrintLine349 ashCalc271 ashScrLabel267 ashCalc270 ashScrLabel260 "
        "ashFlexDoNotPrintLine156 ashCalc263 ashScrLabel258 ashCalc264 ashScrLabel259; FS_Income "
        "FS_Income_Dividends; G100CompCondensed_1 GCondensed_3720; G3849 G3849_G3849"},
      {"Prior_G3849_G3720", "G100CompCondensed_1 Prior_GCondensed_3720; G3849 Prior_G3849_G3849"},
      {"G3849_G3740",
        "CondensedPage2 ashFlexDoNotPrintLine349 ashFlexDoNotPrintLine159 ashCalc292 ashScrLabel286 "
        "ashCalc289 ashScrLabel285 ashCalc272 ashScrLabel268 ashCalc279 ashScrLabel275 "
        "ashFlexDoNotPrintLine158 ashCalc280 ashScrLabel276 ashCalc281 ashScrLabel277; G100CompCondensed_1 "
        "GCondensed_3740; G3849 G3849_Otheritems"},
      {"Prior_G3849_G3740", "G100CompCondensed_1 Prior_GCondensed_3740; G3849 Prior_G3849_Otheritems"},
      {"G3849_G3741",
        "CondensedPage2 ashFlexDoNotPrintLine349 ashFlexDoNotPrintLine159 ashCalc292 ashScrLabel286 "
        "ashCalc289 ashScrLabel285 ashCalc272 ashScrLabel268 ashCalc279 ashScrLabel275 "
        "ashFlexDoNotPrintLine158 ashCalc280 ashScrLabel276 ashCalc281 ashScrLabel277; G100CompCondensed_1 "
        "GCondensed_3741; G3849 G3849_Otheritems"},
      {"Prior_G3849_G3741", "G100CompCondensed_1 Prior_GCondensed_3741; G3849 Prior_G3849_Otheritems"},
      {"G3849_G3742",
        "CondensedPage2 ashFlexDoNotPrintLine349 ashFlexDoNotPrintLine159 ashCalc292 ashScrLabel286 "
        "ashCalc289 ashScrLabel285 ashCalc272 ashScrLabel268 ashCalc279 ashScrLabel275 "
        "ashFlexDoNotPrintLine158 ashCalc280 ashScrLabel276 ashCalc281 ashScrLabel277; G100CompCondensed_1 "
        "GCondensed_3742; G3849 G3849_Otheritems"},
      {"Prior_G3849_G3742", "G100CompCondensed_1 Prior_GCondensed_3742; G3849 Prior_G3849_Otheritems"},
      {"G3849_G3743",
        "CondensedPage2 ashFlexDoNotPrintLine349 ashFlexDoNotPrintLine159 ashCalc292 ashScrLabel286 "
        "ashCalc289 ashScrLabel285 ashCalc272 ashScrLabel268 ashCalc279 ashScrLabel275 "
        "ashFlexDoNotPrintLine158 ashCalc280 ashScrLabel276 ashCalc281 ashScrLabel277; G100CompCondensed_1 "
        "GCondensed_3743; G3849 G3849_Otheritems"},
      {"Prior_G3849_G3743", "G100CompCondensed_1 Prior_GCondensed_3743; G3849 Prior_G3849_Otheritems"},
      {"G3849_G3744",
        "CondensedPage2 ashFlexDoNotPrintLine349 ashFlexDoNotPrintLine159 ashCalc292 ashScrLabel286 "
        "ashCalc289 ashScrLabel285 ashCalc272 ashScrLabel268 ashCalc279 ashScrLabel275 "
        "ashFlexDoNotPrintLine158 ashCalc280 ashScrLabel276 ashCalc281 ashScrLabel277; G100CompCondensed_1 "
        "GCondensed_3744; G3849 G3849_Otheritems"},
      {"Prior_G3849_G3744", "G100CompCondensed_1 Prior_GCondensed_3744; G3849 Prior_G3849_Otheritems"},
      {"G3849_G3745",
        "CondensedPage2 ashFlexDoNotPrintLine349 ashFlexDoNotPrintLine159 ashCalc292 ashScrLabel286 "
        "ashCalc289 ashScrLabel285 ashCalc272 ashScrLabel268 ashCalc279 ashScrLabel275 "
        "ashFlexDoNotPrintLine158 ashCalc280 ashScrLabel276 ashCalc281 ashScrLabel277; G100CompCondensed_1 "
        "GCondensed_3745; G3849 G3849_Otheritems"},
      {"Prior_G3849_G3745", "G100CompCondensed_1 Prior_GCondensed_3745; G3849 Prior_G3849_Otheritems"},
      {"G3849_Otheritems", "FS_Income FS_Income_RetainedEarningsOtherItems; G3849 G3849_G3849"},
      {"Prior_G3849_Otheritems", "G3849 Prior_G3849_G3849"},
      {"G3849_G3849",
        "G100CondPage ashCalc802; G3620 G3620_G3600; CondensedPage2 ashFlexDoNotPrintLine446 ashCalc622; "
        "FS_Balancesheet FS_Balancesheet_G3849 FS_Balancesheet_G3620; FS_Income seeCalc1201; G100 G100_3849; "
        "G100CompCondensed_1 GCondensed_3849; G3849 seeFunctionField14"},
      {"Prior_G3849_G3849",
        "G100CondPage ashCalc795; G3620 Prior_G3620_G3600; G100 Prior_G100_3849; G100CompCondensed_1 "
        "Prior_GCondensed_3849"},
      {"PrintG3849", "G100 G100_NoPages; G100CondPage G100CondPrint"},
     }},
  };
}
// clang-format on

}  // namespace dependents_testing
