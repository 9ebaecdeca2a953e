// The GIFI schedule table: 85 lists of GIFI codes, each code tied to the
// amount field of the GIFI workchart page named beside it. Codes are written
// as the list holds them, in ascending order: single codes and runs "a-b",
// every second code where a run says "step 2".
#include "frame/tables/gifi_schedule_rows.h"

#include <iterator>

namespace sabrenix {
namespace {

// clang-format off
constexpr ScheduleListRow kScheduleLists[] = {
  // list key       page       items codes                                                        what it holds
  { "G1599",         "G1599",   8,  "1000-1007"                                                },  // cash and deposits
  { "G1599_ACCR",    "G1599",   14, "1060-1073"                                                },  // accounts receivable
  { "G1599_INV",     "G1599",   8,  "1120-1127"                                                },  // inventories
  { "G1599_STI",     "G1599",   8,  "1180-1187"                                                },  // short-term investments
  { "G1599_1",       "G1599_1", 5,  "1240-1244"                                                },  // loans and notes receivable
  { "G1599_1_DFS",   "G1599_1", 6,  "1300-1303, 1360, 1380"                                    },  // due from shareholders or directors
  { "G1599_1_DIR",   "G1599_1", 5,  "1400-1403, 1460"                                          },  // due from or investment in related parties
  { "G1599_1_OCA",   "G1599_1", 7,  "1480-1486"                                                },  // other current assets
  { "G1599_1_TOT",   "G1599_1", 1,  "1599"                                                     },  // total current assets
  { "G2008_Land",    "G2008",   2,  "1600, 1601"                                               },  // land, at cost
  { "G2008_LandDep", "G2008",   1,  "1602"                                                     },  // land, accumulated depreciation
  { "G2008",         "G2008",   7,  "1620-1632 step 2"                                         },  // depletable assets, at cost
  { "G2008_DA",      "G2008",   7,  "1621-1633 step 2"                                         },  // depletable assets, accumulated depreciation
  { "G2008_1",       "G2008_1", 28, "1680-1684 step 2, 1740-1782 step 2, 1783-1787 step 2"     },  // buildings, machinery and equipment, at cost
  { "G2008_1_AD",    "G2008_1", 26, "1681, 1683, 1741-1781 step 2, 1784-1788 step 2"           },  // buildings, machinery and equipment, accumulated depreciation
  { "G2008_2",       "G2008_2", 12, "1900-1920 step 2, 1921"                                   },  // other tangible capital assets, at cost
  { "G2008_2_AD",    "G2008_2", 11, "1901-1919 step 2, 1922"                                   },  // other tangible capital assets, accumulated depreciation
  { "G2178",         "G2178",   9,  "2010-2026 step 2"                                         },  // intangible assets, at cost
  { "G2178_AD",      "G2178",   9,  "2011-2027 step 2"                                         },  // intangible assets, accumulated depreciation
  { "G2178_RR",      "G2178",   4,  "2070-2076 step 2"                                         },  // resource rights, at cost
  { "G2178_RR_AD",   "G2178",   4,  "2071-2077 step 2"                                         },  // resource rights, accumulated depreciation
  { "G2589_DFS",     "G2589",   7,  "2180-2183, 2190, 2200, 2220"                              },  // long-term: due from shareholders or directors
  { "G2589_DFI",     "G2589",   12, "2240-2250, 2280"                                          },  // long-term: due from or investment in related parties
  { "G2589_LTI",     "G2589",   12, "2300-2311"                                                },  // long-term investments
  { "G2589_LTL",     "G2589",   5,  "2360-2364"                                                },  // long-term loans
  { "G2589_OLTA",    "G2589",   8,  "2420-2427"                                                },  // other long-term assets
  { "G3139_APAL",    "G3139",   13, "2600, 2620-2630, 2680"                                    },  // bank overdraft, amounts payable and accrued liabilities
  { "G3139_STD",     "G3139",   9,  "2700-2707, 2770"                                          },  // short-term debt
  { "G3139_DTS",     "G3139",   5,  "2780-2783, 2840"                                          },  // due to shareholders or directors
  { "G3139_DRP",     "G3139",   6,  "2860-2863, 2920, 2940"                                    },  // due to related parties
  { "G3139_CPLT",    "G3139",   7,  "2960-2966"                                                },  // current portion of long-term liability
  { "G3450_G1",      "G3450",   17, "3140-3152, 3200, 3210, 3220, 3240"                        },  // long-term debt
  { "G3450_G2",      "G3450",   6,  "3260-3263, 3270, 3280"                                    },  // long-term: due to shareholders or directors
  { "G3450_G3",      "G3450",   3,  "3300-3302"                                                },  // long-term: due to related parties
  { "G3450_G4",      "G3450",   9,  "3320-3328"                                                },  // other long-term liabilities
  { "G3620_G1",      "G3620",   2,  "3500, 3520"                                               },  // common and preferred shares
  { "G3620_G2",      "G3620",   8,  "3540-3543, 3570, 3580, 3600, 3620"                        },  // contributed and other surplus
  { "G3849_G1",      "G3849",   2,  "3660, 3680"                                               },  // retained earnings or deficit at the start, net income or loss
  { "G3849_G2",      "G3849",   4,  "3700-3702, 3720"                                          },  // dividends declared
  { "G3849_G3",      "G3849",   6,  "3740-3745"                                                },  // other items affecting retained earnings
  { "G8299_G1",      "G8299",   3,  "8000, 8020, 8030"                                         },  // sales of goods and services
  { "G8299_G2",      "G8299",   14, "8040-8053"                                                },  // sales from resource properties
  { "G8299_G3",      "G8299",   8,  "8090-8097"                                                },  // investment income
  { "G8299_G4",      "G8299",   4,  "8100-8103"                                                },  // interest income
  { "G8299_G5",      "G8299",   2,  "8120, 8121"                                               },  // commission revenue
  { "G8299_G6",      "G8299",   4,  "8140-8142, 8150"                                          },  // rental revenue
  { "G8299_1_G1",    "G8299_1", 7,  "8160-8166"                                                },  // fishing revenue
  { "G8299_1_G2",    "G8299_1", 3,  "8210-8212"                                                },  // realized gains and losses on disposal of assets
  { "G8299_1_G3",    "G8299_1", 5,  "8220-8224"                                                },  // amounts received by non-profit organizations
  { "G8299_1_G4",    "G8299_1", 21, "8230-8250"                                                },  // other revenue
  { "G8518_G1",      "G8518",   9,  "8300-8303, 8320, 8340, 8350, 8360, 8370"                  },  // opening inventory, purchases and direct production costs
  { "G8518_G2",      "G8518",   13, "8400-8412"                                                },  // resource production costs
  { "G8518_G3",      "G8518",   7,  "8435-8441"                                                },  // crown charges
  { "G8518_G4",      "G8518",   12, "8450-8461"                                                },  // other direct costs
  { "G8518_G5",      "G8518",   4,  "8500-8503"                                                },  // closing inventory
  { "G9367_G1",      "G9367",   8,  "8520-8524, 8570, 8571, 8590"                              },  // advertising and promotion
  { "G9367_G2",      "G9367",   2,  "8610, 8611"                                               },  // loan losses
  { "G9367_G3",      "G9367",   6,  "8620-8623, 8650, 8670"                                    },  // employee benefits
  { "G9367_G4",      "G9367",   2,  "8690, 8691"                                               },  // insurance
  { "G9367_G5",      "G9367",   8,  "8710-8717"                                                },  // interest and bank charges
  { "G9367_G6",      "G9367",   3,  "8740-8742"                                                },  // interest paid to financial institutions
  { "G9367_G7",      "G9367",   6,  "8760-8764, 8790"                                          },  // business taxes, licences and memberships
  { "G9367_1_G1",    "G9367_1", 4,  "8810-8813"                                                },  // office expenses
  { "G9367_1_G2",    "G9367_1", 18, "8860-8877"                                                },  // professional fees
  { "G9367_1_G3",    "G9367_1", 9,  "8910-8918"                                                },  // rental
  { "G9367_1_G4",    "G9367_1", 5,  "8960-8964"                                                },  // repairs and maintenance
  { "G9367_1_G5",    "G9367_1", 5,  "9010-9014"                                                },  // other repairs and maintenance
  { "G9367_2_G1",    "G9367_2", 8,  "9060-9066, 9110"                                          },  // salaries and wages
  { "G9367_2_G2",    "G9367_2", 10, "9130-9139"                                                },  // supplies
  { "G9367_2_G3",    "G9367_2", 4,  "9150-9152, 9180"                                          },  // computer-related expenses
  { "G9367_2_G4",    "G9367_2", 2,  "9200, 9201"                                               },  // travel expenses
  { "G9367_2_G5",    "G9367_2", 6,  "9220-9225"                                                },  // utilities
  { "G9367_2_G6",    "G9367_2", 17, "9270-9286"                                                },  // other expenses
  { "G9659_G1",      "G9659",   10, "9370-9379"                                                },  // grains and oilseeds
  { "G9659_G2",      "G9659",   7,  "9420-9426"                                                },  // other crop revenues
  { "G9659_G3",      "G9659",   11, "9470-9480"                                                },  // livestock and animal products revenue
  { "G9659_G4",      "G9659",   5,  "9520-9524"                                                },  // other commodities
  { "G9659_1_G1",    "G9659_1", 6,  "9540-9542, 9544-9546"                                     },  // program payment revenues
  { "G9659_1_G2",    "G9659_1", 4,  "9570-9573"                                                },  // rebates
  { "G9659_1_G3",    "G9659_1", 19, "9600-9617, 9650"                                          },  // other farm revenues or losses
  { "G9898_G1",      "G9898",   5,  "9660-9664"                                                },  // crop expenses
  { "G9898_G2",      "G9898",   5,  "9710-9714"                                                },  // livestock expenses
  { "G9898_G3",      "G9898",   6,  "9760-9765"                                                },  // machinery expenses
  { "G9898_1_G1",    "G9898_1", 49, "9790-9836, 9850, 9870"                                    },  // general farm expenses
  { "G9998_G1",      "G9998",   7,  "7000-7010 step 2, 7020"                                   },  // other comprehensive income
};
// clang-format on

static_assert(std::size(kScheduleLists) == 85);

}  // namespace

std::span<const ScheduleListRow> scheduleListRows() { return kScheduleLists; }

}  // namespace sabrenix
