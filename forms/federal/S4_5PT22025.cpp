// Printed Schedule 4, page 5: Part 5 and the balances of losses by year of
// origin (Part 6) laid over page 5 of the agency's schedule.
#include "federal/S4_5PT22025.h"

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

morvane::Page* S4_5PT22025::S4_5P_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056, .PrintSelector = "S4_5Print", .Name = "S4_5P",
                      .PdfFile = "S4.pdf", .PdfIndex = 5, .FrPdfFile = std::nullopt, .frPdfIndex = 0});
  const morvane::Formatter* date = Formats::DateFormatter2();
  const morvane::Formatter* wholeDollars = Formats::CurrencyFormatter3();

  // --- Part 5: listed personal property losses.
  // clang-format off
  g.field({.name = "S4_5P_sanCalc225", .at = {554, 80}, .frAt = At{562, 80}, .size = {81, 16}, .copyOf = "Sch4_5.SCH4_3_21", .tabIndex = 1, .vAlign = 2});  // amount 5A
  g.field({.name = "S4_5P_sanCalc226", .at = {554, 104}, .frAt = At{562, 104}, .size = {81, 16}, .copyOf = "Sch4_5.S4Line500", .tabIndex = 2, .vAlign = 2});  // line 500
  g.field({.name = "S4_5P_sanCalc222", .at = {554, 128}, .frAt = At{562, 128}, .size = {81, 16}, .copyOf = "Sch4_5.S4Line502", .tabIndex = 3, .vAlign = 2});  // line 502
  g.field({.name = "S4_5P_sanCalc221", .at = {678, 128}, .frAt = At{686, 128}, .size = {81, 16}, .copyOf = "Sch4_5.S4Line502", .tabIndex = 4, .vAlign = 2});  // amount A
  g.field({.name = "S4_5P_sanCalc223", .at = {678, 152}, .frAt = At{686, 152}, .size = {81, 16}, .copyOf = "Sch4_5.S4Line510", .tabIndex = 5, .vAlign = 2});  // line 510
  g.field({.name = "S4_5P_sanCalc224", .at = {678, 176}, .frAt = At{686, 176}, .size = {81, 16}, .script = &S4_5P_S4_5P_sanCalc224_Script, .tabIndex = 6, .vAlign = 2});  // amount 5B
  g.field({.name = "S4_5P_sanCalc227", .at = {554, 220}, .frAt = At{562, 220}, .size = {81, 16}, .copyOf = "Sch4_5.S4Line530", .tabIndex = 7, .vAlign = 2});  // line 530
  g.field({.name = "S4_5P_sanCalc235", .at = {554, 256}, .frAt = At{562, 256}, .size = {81, 16}, .copyOf = "Sch4_5.S4Line550", .tabIndex = 8, .vAlign = 2});  // line 550
  g.field({.name = "S4_5P_sanCalc229", .at = {554, 280}, .frAt = At{562, 280}, .size = {81, 16}, .copyOf = "Sch4_5.SCH4_3_28", .tabIndex = 9, .vAlign = 2});  // subtotal, line 530 plus line 550
  g.field({.name = "S4_5P_sanCalc228", .at = {678, 280}, .frAt = At{686, 280}, .size = {81, 16}, .copyOf = "Sch4_5.SCH4_3_28", .tabIndex = 10, .vAlign = 2});  // amount 5C
  g.field({.name = "S4_5P_sanCalc230", .at = {678, 304}, .frAt = At{686, 304}, .size = {81, 16}, .script = &S4_5P_S4_5P_sanCalc230_Script, .tabIndex = 11, .vAlign = 2});  // amount 5D
  g.field({.name = "S4_5P_sanCalc239", .at = {554, 340}, .frAt = At{562, 340}, .size = {81, 16}, .copyOf = "Sch4_5.S4Line961", .tabIndex = 12, .vAlign = 2});  // line 961
  g.field({.name = "S4_5P_sanCalc240", .at = {554, 364}, .frAt = At{562, 364}, .size = {81, 16}, .copyOf = "Sch4_5.S4Line962", .tabIndex = 13, .vAlign = 2});  // line 962
  g.field({.name = "S4_5P_sanCalc241", .at = {554, 388}, .frAt = At{562, 387}, .size = {81, 16}, .copyOf = "Sch4_5.S4Line963", .tabIndex = 14, .vAlign = 2});  // line 963
  g.field({.name = "S4_5P_sanCalc237", .at = {554, 412}, .frAt = At{562, 411}, .size = {81, 16}, .copyOf = "Sch4_5.SCH4_3_33", .tabIndex = 15, .vAlign = 2});  // subtotal, total of lines 961 to 963
  g.field({.name = "S4_5P_sanCalc236", .at = {678, 412}, .frAt = At{686, 411}, .size = {81, 16}, .copyOf = "Sch4_5.SCH4_3_33", .tabIndex = 16, .vAlign = 2});  // amount 5E
  g.field({.name = "S4_5P_sanCalc238", .at = {678, 436}, .frAt = At{686, 435}, .size = {81, 16}, .copyOf = "Sch4_5.S4Line580", .tabIndex = 17, .zeroSuppress = false, .vAlign = 2, .format = Formats::CurrencyFormatter11()});  // line 580

  // --- Part 6: closing balances by year of origin, then the totals.
  g.field({.name = "seeCalc1037", .at = {42, 580}, .size = {74, 16}, .script = &S4_5P_seeCalc1037_Script, .tabIndex = 18, .calculated = true, .zeroSuppress = false, .hAlign = 2, .format = date});
  g.field({.name = "seeCalc701", .at = {156, 580}, .size = {81, 16}, .copyOf = "S4N.NC_Ending1", .tabIndex = 19, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "seeCalc1038", .at = {310, 580}, .size = {81, 16}, .copyOf = "FarmLosses.Farm_Ending1", .tabIndex = 20, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "seeCalc1196", .at = {490, 580}, .size = {81, 16}, .copyOf = "RestrictedFarmLosses.RestrictedFarm_Ending1", .tabIndex = 21, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "S4_5P_sanCalc256", .at = {42, 596}, .size = {74, 16}, .script = &S4_5P_S4_5P_sanCalc256_Script, .tabIndex = 22, .calculated = true, .zeroSuppress = false, .hAlign = 2, .format = date});
  g.field({.name = "sanCalc295", .at = {156, 596}, .size = {81, 16}, .copyOf = "S4N.NC_Ending2", .tabIndex = 23, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "sanCalc307", .at = {310, 596}, .size = {81, 16}, .copyOf = "FarmLosses.Farm_Ending2", .tabIndex = 24, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "sanCalc320", .at = {490, 596}, .size = {81, 16}, .copyOf = "RestrictedFarmLosses.RestrictedFarm_Ending2", .tabIndex = 25, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "S4_5P_sanCalc253", .at = {42, 612}, .size = {74, 16}, .script = &S4_5P_S4_5P_sanCalc253_Script, .tabIndex = 26, .calculated = true, .zeroSuppress = false, .hAlign = 2, .format = date});
  g.field({.name = "sanCalc300", .at = {156, 612}, .size = {81, 16}, .copyOf = "S4N.NC_Ending3", .tabIndex = 27, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "sanCalc312", .at = {310, 612}, .size = {81, 16}, .copyOf = "FarmLosses.Farm_Ending3", .tabIndex = 28, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "sanCalc325", .at = {490, 612}, .size = {81, 16}, .copyOf = "RestrictedFarmLosses.RestrictedFarm_Ending3", .tabIndex = 29, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "S4_5P_sanCalc250", .at = {42, 628}, .size = {74, 16}, .script = &S4_5P_S4_5P_sanCalc250_Script, .tabIndex = 30, .calculated = true, .zeroSuppress = false, .hAlign = 2, .format = date});
  g.field({.name = "S4_5P_sanCalc248", .at = {156, 628}, .size = {81, 16}, .copyOf = "S4N.NC_Ending4", .tabIndex = 31, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "sanCalc301", .at = {310, 628}, .size = {81, 16}, .copyOf = "FarmLosses.Farm_Ending4", .tabIndex = 32, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "sanCalc316", .at = {490, 628}, .size = {81, 16}, .copyOf = "RestrictedFarmLosses.RestrictedFarm_Ending4", .tabIndex = 33, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "S4_5P_sanCalc246", .at = {42, 644}, .size = {74, 16}, .script = &S4_5P_S4_5P_sanCalc246_Script, .tabIndex = 34, .calculated = true, .zeroSuppress = false, .hAlign = 2, .format = date});
  g.field({.name = "sanCalc302", .at = {156, 644}, .size = {81, 16}, .copyOf = "S4N.NC_Ending5", .tabIndex = 35, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "sanCalc314", .at = {310, 644}, .size = {81, 16}, .copyOf = "FarmLosses.Farm_Ending5", .tabIndex = 36, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "sanCalc327", .at = {490, 644}, .size = {81, 16}, .copyOf = "RestrictedFarmLosses.RestrictedFarm_Ending5", .tabIndex = 37, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "S4_5P_sanCalc249", .at = {42, 660}, .size = {74, 16}, .script = &S4_5P_S4_5P_sanCalc249_Script, .tabIndex = 38, .calculated = true, .zeroSuppress = false, .hAlign = 2, .format = date});
  g.field({.name = "sanCalc293", .at = {156, 660}, .size = {81, 16}, .copyOf = "S4N.NC_Ending6", .tabIndex = 39, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "sanCalc305", .at = {310, 660}, .size = {81, 16}, .copyOf = "FarmLosses.Farm_Ending6", .tabIndex = 40, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "sanCalc318", .at = {490, 660}, .size = {81, 16}, .copyOf = "RestrictedFarmLosses.RestrictedFarm_Ending6", .tabIndex = 41, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "S4_5P_sanCalc244", .at = {42, 676}, .size = {74, 16}, .script = &S4_5P_S4_5P_sanCalc244_Script, .tabIndex = 42, .calculated = true, .zeroSuppress = false, .hAlign = 2, .format = date});
  g.field({.name = "sanCalc298", .at = {156, 676}, .size = {81, 16}, .copyOf = "S4N.NC_Ending7", .tabIndex = 43, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "sanCalc310", .at = {310, 676}, .size = {81, 16}, .copyOf = "FarmLosses.Farm_Ending7", .tabIndex = 44, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "sanCalc323", .at = {490, 676}, .size = {81, 16}, .copyOf = "RestrictedFarmLosses.RestrictedFarm_Ending7", .tabIndex = 45, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "S4_5P_sanCalc259", .at = {42, 692}, .size = {74, 16}, .script = &S4_5P_S4_5P_sanCalc259_Script, .tabIndex = 46, .calculated = true, .zeroSuppress = false, .hAlign = 2, .format = date});
  g.field({.name = "S4_5P_sanCalc243", .at = {156, 692}, .size = {81, 16}, .copyOf = "S4N.NC_Ending8", .tabIndex = 47, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "sanCalc297", .at = {310, 692}, .size = {81, 16}, .copyOf = "FarmLosses.Farm_Ending8", .tabIndex = 48, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "sanCalc311", .at = {490, 692}, .size = {81, 16}, .copyOf = "RestrictedFarmLosses.RestrictedFarm_Ending8", .tabIndex = 49, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "S4_5P_sanCalc254", .at = {42, 708}, .size = {74, 16}, .script = &S4_5P_S4_5P_sanCalc254_Script, .tabIndex = 50, .calculated = true, .zeroSuppress = false, .hAlign = 2, .format = date});
  g.field({.name = "sanCalc296", .at = {156, 708}, .size = {81, 16}, .copyOf = "S4N.NC_Ending9", .tabIndex = 51, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "sanCalc308", .at = {310, 708}, .size = {81, 16}, .copyOf = "FarmLosses.Farm_Ending9", .tabIndex = 52, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "sanCalc321", .at = {490, 708}, .size = {81, 16}, .copyOf = "RestrictedFarmLosses.RestrictedFarm_Ending9", .tabIndex = 53, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "S4_5P_sanCalc252", .at = {42, 724}, .size = {74, 16}, .script = &S4_5P_S4_5P_sanCalc252_Script, .tabIndex = 54, .calculated = true, .zeroSuppress = false, .hAlign = 2, .format = date});
  g.field({.name = "S4_5P_sanCalc242", .at = {156, 724}, .size = {81, 16}, .copyOf = "S4N.NC_Ending10", .tabIndex = 55, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "S4_5P_sanCalc251", .at = {310, 724}, .size = {81, 16}, .copyOf = "FarmLosses.Farm_Ending10", .tabIndex = 56, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "sanCalc304", .at = {490, 724}, .size = {81, 16}, .copyOf = "RestrictedFarmLosses.RestrictedFarm_Ending10", .tabIndex = 57, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "S4_5P_sanCalc245", .at = {42, 740}, .size = {74, 16}, .script = &S4_5P_S4_5P_sanCalc245_Script, .tabIndex = 58, .calculated = true, .zeroSuppress = false, .hAlign = 2, .format = date});
  g.field({.name = "sanCalc303", .at = {156, 740}, .size = {81, 16}, .copyOf = "S4N.NC_Ending11", .tabIndex = 59, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "sanCalc315", .at = {310, 740}, .size = {81, 16}, .copyOf = "FarmLosses.Farm_Ending11", .tabIndex = 60, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "sanCalc328", .at = {490, 740}, .size = {81, 16}, .copyOf = "RestrictedFarmLosses.RestrictedFarm_Ending11", .tabIndex = 61, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "S4_5P_sanCalc255", .at = {42, 756}, .size = {74, 16}, .script = &S4_5P_S4_5P_sanCalc255_Script, .tabIndex = 62, .calculated = true, .zeroSuppress = false, .hAlign = 2, .format = date});
  g.field({.name = "sanCalc294", .at = {156, 756}, .size = {81, 16}, .copyOf = "S4N.NC_Ending12", .tabIndex = 63, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "sanCalc306", .at = {310, 756}, .size = {81, 16}, .copyOf = "FarmLosses.Farm_Ending12", .tabIndex = 64, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "sanCalc319", .at = {490, 756}, .size = {81, 16}, .copyOf = "RestrictedFarmLosses.RestrictedFarm_Ending12", .tabIndex = 65, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "seeCalc1010", .at = {42, 772}, .size = {74, 16}, .script = &S4_5P_seeCalc1010_Script, .tabIndex = 66, .calculated = true, .zeroSuppress = false, .hAlign = 2, .format = date});
  g.field({.name = "seeCalc1012", .at = {156, 772}, .size = {81, 16}, .copyOf = "S4N.NC_Ending13", .tabIndex = 67, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "seeCalc1018", .at = {310, 772}, .size = {81, 16}, .copyOf = "FarmLosses.Farm_Ending13", .tabIndex = 68, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "seeCalc1024", .at = {490, 772}, .size = {81, 16}, .copyOf = "RestrictedFarmLosses.RestrictedFarm_Ending13", .tabIndex = 69, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "seeCalc1005", .at = {42, 788}, .size = {74, 16}, .script = &S4_5P_seeCalc1005_Script, .tabIndex = 70, .calculated = true, .zeroSuppress = false, .hAlign = 2, .format = date});
  g.field({.name = "seeCalc1015", .at = {156, 788}, .size = {81, 16}, .copyOf = "S4N.NC_Ending14", .tabIndex = 71, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "seeCalc1021", .at = {310, 788}, .size = {81, 16}, .copyOf = "FarmLosses.Farm_Ending14", .tabIndex = 72, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "seeCalc1027", .at = {490, 788}, .size = {81, 16}, .copyOf = "RestrictedFarmLosses.RestrictedFarm_Ending14", .tabIndex = 73, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "seeCalc1007", .at = {42, 804}, .size = {74, 16}, .script = &S4_5P_seeCalc1007_Script, .tabIndex = 74, .calculated = true, .zeroSuppress = false, .hAlign = 2, .format = date});
  g.field({.name = "seeCalc1013", .at = {156, 804}, .size = {81, 16}, .copyOf = "S4N.NC_Ending15", .tabIndex = 75, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "seeCalc1019", .at = {310, 804}, .size = {81, 16}, .copyOf = "FarmLosses.Farm_Ending15", .tabIndex = 76, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "seeCalc1025", .at = {490, 804}, .size = {81, 16}, .copyOf = "RestrictedFarmLosses.RestrictedFarm_Ending15", .tabIndex = 77, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "seeCalc1008", .at = {42, 820}, .size = {74, 16}, .script = &S4_5P_seeCalc1008_Script, .tabIndex = 78, .calculated = true, .zeroSuppress = false, .hAlign = 2, .format = date});
  g.field({.name = "seeCalc1016", .at = {156, 820}, .size = {81, 16}, .copyOf = "S4N.NC_Ending16", .tabIndex = 79, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "seeCalc1022", .at = {310, 820}, .size = {81, 16}, .copyOf = "FarmLosses.Farm_Ending16", .tabIndex = 80, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "seeCalc1028", .at = {490, 820}, .size = {81, 16}, .copyOf = "RestrictedFarmLosses.RestrictedFarm_Ending16", .tabIndex = 81, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "seeCalc1009", .at = {42, 836}, .size = {74, 16}, .script = &S4_5P_seeCalc1009_Script, .tabIndex = 82, .calculated = true, .zeroSuppress = false, .hAlign = 2, .format = date});
  g.field({.name = "seeCalc1011", .at = {156, 836}, .size = {81, 16}, .copyOf = "S4N.NC_Ending17", .tabIndex = 83, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "seeCalc1017", .at = {310, 836}, .size = {81, 16}, .copyOf = "FarmLosses.Farm_Ending17", .tabIndex = 84, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "seeCalc1023", .at = {490, 836}, .size = {81, 16}, .copyOf = "RestrictedFarmLosses.RestrictedFarm_Ending17", .tabIndex = 85, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "seeCalc1006", .at = {42, 852}, .size = {74, 16}, .script = &S4_5P_seeCalc1006_Script, .tabIndex = 86, .calculated = true, .zeroSuppress = false, .hAlign = 2, .format = date});
  g.field({.name = "seeCalc1014", .at = {156, 852}, .size = {81, 16}, .copyOf = "S4N.NC_Ending18", .tabIndex = 87, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "seeCalc1020", .at = {310, 852}, .size = {81, 16}, .copyOf = "FarmLosses.Farm_Ending18", .tabIndex = 88, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "seeCalc1026", .at = {490, 852}, .size = {81, 16}, .copyOf = "RestrictedFarmLosses.RestrictedFarm_Ending18", .tabIndex = 89, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "seeCalc1029", .at = {42, 868}, .size = {74, 16}, .script = &S4_5P_seeCalc1029_Script, .tabIndex = 90, .calculated = true, .zeroSuppress = false, .hAlign = 2, .format = date});
  g.field({.name = "seeCalc1030", .at = {156, 868}, .size = {81, 16}, .copyOf = "S4N.NC_Ending19", .tabIndex = 91, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "seeCalc1031", .at = {310, 868}, .size = {81, 16}, .copyOf = "FarmLosses.Farm_Ending19", .tabIndex = 92, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "seeCalc1032", .at = {490, 868}, .size = {81, 16}, .copyOf = "RestrictedFarmLosses.RestrictedFarm_Ending19", .tabIndex = 93, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "seeCalc1036", .at = {42, 884}, .size = {74, 16}, .script = &S4_5P_seeCalc1036_Script, .tabIndex = 94, .calculated = true, .zeroSuppress = false, .hAlign = 2, .format = date});
  g.field({.name = "seeCalc1035", .at = {156, 884}, .size = {81, 16}, .copyOf = "S4N.NC_Ending20", .tabIndex = 95, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "seeCalc1034", .at = {310, 884}, .size = {81, 16}, .copyOf = "FarmLosses.Farm_Ending20", .tabIndex = 96, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "seeCalc1033", .at = {490, 884}, .size = {81, 16}, .copyOf = "RestrictedFarmLosses.RestrictedFarm_Ending20", .tabIndex = 97, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "seeCalc1039", .at = {156, 900}, .size = {81, 16}, .copyOf = "S4N.NC_EndingTotal", .tabIndex = 98, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "seeCalc1040", .at = {310, 900}, .size = {81, 16}, .copyOf = "FarmLosses.Farm_EndingTotal", .tabIndex = 99, .vAlign = 2, .format = wholeDollars});
  g.field({.name = "seeCalc1041", .at = {490, 900}, .size = {81, 16}, .copyOf = "RestrictedFarmLosses.RestrictedFarm_EndingTotal", .tabIndex = 100, .vAlign = 2, .format = wholeDollars});
  // clang-format on
  g.hidden({.name = "S4_5Print", .at = {737, 1017}, .script = &S4_5P_S4_5Print_Script});
  g.field({.name = "sanCalc450", .at = {42, 1036}, .frAt = At{47, 1036}, .size = {725, 16}, .font = Fonts::Font7(), .script = &S4_5P_sanCalc450_Script,
           .tabIndex = 102, .calculated = true, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
