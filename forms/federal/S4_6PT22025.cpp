// Printed Schedule 4, page 6: Part 7, limited partnership losses, laid over
// page 6 of the agency's schedule; every amount copies pages 6 and 7 of the
// entry pages.
#include "federal/S4_6PT22025.h"

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

morvane::Page* S4_6PT22025::S4_6P_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056, .PrintSelector = "S4_6Print", .Name = "S4_6P",
                      .PdfFile = "S4.pdf", .PdfIndex = 6, .FrPdfFile = std::nullopt, .frPdfIndex = 0});
  const morvane::Formatter* text = Formats::TextFormatter1();
  const morvane::Formatter* date = Formats::DateFormatter1();
  const morvane::Formatter* amount = Formats::CurrencyFormatter2();
  const morvane::Formatter* wholeDollars = Formats::CurrencyFormatter3();
  // clang-format off
  // --- Current-year limited partnership losses (lines 600 to 620).
  g.field({.name = "sanCalc365", .at = {29, 268}, .frAt = At{48, 570}, .size = {145, 16}, .script = &S4_6P_sanCalc365_Script, .tabIndex = 1, .calculated = true, .kerning = 9, .hAlign = 1, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = text});
  g.field({.name = "sanCalc366", .at = {206, 268}, .frAt = At{225, 570}, .size = {62, 16}, .script = &S4_6P_sanCalc366_Script, .tabIndex = 2, .calculated = true, .kerning = 4, .hAlign = 1, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = text});
  g.field({.name = "sanCalc375", .at = {273, 268}, .frAt = At{293, 570}, .size = {68, 16}, .frSize = Size{60, 16}, .copyOf = "Sch4_6.S4_4_6", .tabIndex = 3, .hAlign = 1, .vAlign = 2, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = date});
  g.field({.name = "seeCalc69", .at = {348, 268}, .frAt = At{360, 570}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_7", .tabIndex = 4, .vAlign = 2, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = amount});
  g.field({.name = "seeCalc80", .at = {435, 268}, .frAt = At{446, 570}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_8", .tabIndex = 5, .vAlign = 2, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = amount});
  g.field({.name = "seeCalc106", .at = {525, 268}, .frAt = At{532, 570}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_9", .tabIndex = 6, .vAlign = 2, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = amount});
  g.field({.name = "seeCalc988", .at = {613, 268}, .frAt = At{620, 570}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_10", .tabIndex = 7, .vAlign = 2, .cell = morvane::TableCell{"S4Part7B", 7, false, 0}, .format = amount});
  g.field({.name = "seeCalc987", .at = {701, 268}, .frAt = At{705, 570}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_11", .tabIndex = 8, .vAlign = 2, .cell = morvane::TableCell{"S4Part7B", 8, false, 0}, .format = amount});
  g.field({.name = "sanCalc368", .at = {29, 284}, .frAt = At{48, 586}, .size = {145, 16}, .script = &S4_6P_sanCalc368_Script, .tabIndex = 9, .calculated = true, .kerning = 9, .hAlign = 1, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = text});
  g.field({.name = "sanCalc370", .at = {206, 284}, .frAt = At{225, 586}, .size = {62, 16}, .script = &S4_6P_sanCalc370_Script, .tabIndex = 10, .calculated = true, .kerning = 4, .hAlign = 1, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = text});
  g.field({.name = "sanCalc376", .at = {273, 284}, .frAt = At{293, 586}, .size = {68, 16}, .frSize = Size{60, 16}, .copyOf = "Sch4_6.S4_4_17", .tabIndex = 11, .hAlign = 1, .vAlign = 2, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = date});
  g.field({.name = "seeCalc72", .at = {348, 284}, .frAt = At{360, 586}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_18", .tabIndex = 12, .vAlign = 2, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = amount});
  g.field({.name = "seeCalc99", .at = {435, 284}, .frAt = At{446, 586}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_19", .tabIndex = 13, .vAlign = 2, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = amount});
  g.field({.name = "seeCalc109", .at = {525, 284}, .frAt = At{532, 586}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_20", .tabIndex = 14, .vAlign = 2, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = amount});
  g.field({.name = "seeCalc413", .at = {613, 284}, .frAt = At{620, 586}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_21", .tabIndex = 15, .vAlign = 2, .cell = morvane::TableCell{"S4Part7B", 7, false, 0}, .format = amount});
  g.field({.name = "seeCalc381", .at = {701, 284}, .frAt = At{705, 586}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_22", .tabIndex = 16, .vAlign = 2, .cell = morvane::TableCell{"S4Part7B", 8, false, 0}, .format = amount});
  g.field({.name = "sanCalc367", .at = {29, 300}, .frAt = At{48, 602}, .size = {145, 16}, .script = &S4_6P_sanCalc367_Script, .tabIndex = 17, .calculated = true, .kerning = 9, .hAlign = 1, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = text});
  g.field({.name = "sanCalc369", .at = {206, 300}, .frAt = At{225, 602}, .size = {62, 16}, .script = &S4_6P_sanCalc369_Script, .tabIndex = 18, .calculated = true, .kerning = 4, .hAlign = 1, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = text});
  g.field({.name = "sanCalc377", .at = {273, 300}, .frAt = At{293, 602}, .size = {68, 16}, .frSize = Size{60, 16}, .copyOf = "Sch4_6.S4_4_28", .tabIndex = 19, .hAlign = 1, .vAlign = 2, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = date});
  g.field({.name = "seeCalc245", .at = {348, 300}, .frAt = At{360, 602}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_29", .tabIndex = 20, .vAlign = 2, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = amount});
  g.field({.name = "seeCalc246", .at = {435, 300}, .frAt = At{446, 602}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_30", .tabIndex = 21, .vAlign = 2, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = amount});
  g.field({.name = "seeCalc247", .at = {525, 300}, .frAt = At{532, 602}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_31", .tabIndex = 22, .vAlign = 2, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = amount});
  g.field({.name = "seeCalc311", .at = {613, 300}, .frAt = At{620, 602}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_32", .tabIndex = 23, .vAlign = 2, .cell = morvane::TableCell{"S4Part7B", 7, false, 0}, .format = amount});
  g.field({.name = "seeCalc288", .at = {701, 300}, .frAt = At{705, 602}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_33", .tabIndex = 24, .vAlign = 2, .cell = morvane::TableCell{"S4Part7B", 8, false, 0}, .format = amount});
  g.field({.name = "sanCalc371", .at = {29, 316}, .frAt = At{48, 618}, .size = {145, 16}, .script = &S4_6P_sanCalc371_Script, .tabIndex = 25, .calculated = true, .kerning = 9, .hAlign = 1, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = text});
  g.field({.name = "sanCalc372", .at = {206, 316}, .frAt = At{225, 618}, .size = {62, 16}, .script = &S4_6P_sanCalc372_Script, .tabIndex = 26, .calculated = true, .kerning = 4, .hAlign = 1, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = text});
  g.field({.name = "sanCalc378", .at = {273, 316}, .frAt = At{293, 618}, .size = {68, 16}, .frSize = Size{60, 16}, .copyOf = "Sch4_6.S4_4_39", .tabIndex = 27, .hAlign = 1, .vAlign = 2, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = date});
  g.field({.name = "seeCalc248", .at = {348, 316}, .frAt = At{360, 618}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_40", .tabIndex = 28, .vAlign = 2, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = amount});
  g.field({.name = "seeCalc279", .at = {435, 316}, .frAt = At{446, 618}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_41", .tabIndex = 29, .vAlign = 2, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = amount});
  g.field({.name = "seeCalc280", .at = {525, 316}, .frAt = At{532, 618}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_42", .tabIndex = 30, .vAlign = 2, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = amount});
  g.field({.name = "seeCalc287", .at = {613, 316}, .frAt = At{620, 618}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_43", .tabIndex = 31, .vAlign = 2, .cell = morvane::TableCell{"S4Part7B", 7, false, 0}, .format = amount});
  g.field({.name = "seeCalc286", .at = {701, 316}, .frAt = At{705, 618}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_44", .tabIndex = 32, .vAlign = 2, .cell = morvane::TableCell{"S4Part7B", 8, false, 0}, .format = amount});
  g.field({.name = "sanCalc373", .at = {29, 332}, .frAt = At{48, 634}, .size = {145, 16}, .script = &S4_6P_sanCalc373_Script, .tabIndex = 33, .calculated = true, .kerning = 9, .hAlign = 1, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = text});
  g.field({.name = "sanCalc374", .at = {206, 332}, .frAt = At{225, 634}, .size = {62, 16}, .script = &S4_6P_sanCalc374_Script, .tabIndex = 34, .calculated = true, .kerning = 4, .hAlign = 1, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = text});
  g.field({.name = "sanCalc379", .at = {273, 332}, .frAt = At{293, 634}, .size = {68, 16}, .frSize = Size{60, 16}, .copyOf = "Sch4_6.S4_4_50", .tabIndex = 35, .hAlign = 1, .vAlign = 2, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = date});
  g.field({.name = "seeCalc281", .at = {348, 332}, .frAt = At{360, 634}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_51", .tabIndex = 36, .vAlign = 2, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = amount});
  g.field({.name = "seeCalc282", .at = {435, 332}, .frAt = At{446, 634}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_52", .tabIndex = 37, .vAlign = 2, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = amount});
  g.field({.name = "seeCalc283", .at = {525, 332}, .frAt = At{532, 634}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_53", .tabIndex = 38, .vAlign = 2, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = amount});
  g.field({.name = "seeCalc285", .at = {613, 332}, .frAt = At{620, 634}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_54", .tabIndex = 39, .vAlign = 2, .cell = morvane::TableCell{"S4Part7B", 7, false, 0}, .format = amount});
  g.field({.name = "seeCalc284", .at = {701, 332}, .frAt = At{705, 634}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_55", .tabIndex = 40, .vAlign = 2, .cell = morvane::TableCell{"S4Part7B", 8, false, 0}, .format = amount});
  g.field({.name = "seeCalc989", .at = {701, 348}, .frAt = At{705, 634}, .size = {81, 16}, .copyOf = "Sch4_6.LPLosses", .tabIndex = 41, .vAlign = 2, .cell = morvane::TableCell{"S4Part7B", 8, false, 0}, .format = amount});

  // --- Limited partnership losses of earlier years that may be applied (lines 630 to 650).
  g.field({.name = "seeCalc991", .at = {29, 588}, .frAt = At{48, 570}, .size = {145, 16}, .script = &S4_6P_seeCalc991_Script, .tabIndex = 42, .calculated = true, .kerning = 9, .hAlign = 1, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = text});
  g.field({.name = "seeCalc992", .at = {206, 588}, .frAt = At{225, 570}, .size = {62, 16}, .script = &S4_6P_seeCalc992_Script, .tabIndex = 43, .calculated = true, .kerning = 4, .hAlign = 1, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = text});
  g.field({.name = "seeCalc990", .at = {274, 588}, .frAt = At{293, 570}, .size = {68, 16}, .frSize = Size{60, 16}, .copyOf = "Sch4_6.S4_4_6", .tabIndex = 44, .hAlign = 1, .vAlign = 2, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = date});
  g.field({.name = "sanCalc390", .at = {348, 589}, .frAt = At{360, 570}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_65", .tabIndex = 45, .vAlign = 2, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = amount});
  g.field({.name = "sanCalc395", .at = {434, 588}, .frAt = At{446, 570}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_66", .tabIndex = 46, .vAlign = 2, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = amount});
  g.field({.name = "sanCalc400", .at = {521, 588}, .frAt = At{532, 570}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_67", .tabIndex = 47, .vAlign = 2, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = amount});
  g.field({.name = "sanCalc380", .at = {610, 588}, .frAt = At{620, 570}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_68", .tabIndex = 48, .vAlign = 2, .cell = morvane::TableCell{"S4Part7B", 7, false, 0}, .format = amount});
  g.field({.name = "sanCalc381", .at = {701, 588}, .frAt = At{705, 570}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_69", .tabIndex = 49, .vAlign = 2, .cell = morvane::TableCell{"S4Part7B", 8, false, 0}, .format = amount});
  g.field({.name = "seeCalc994", .at = {29, 604}, .frAt = At{48, 586}, .size = {145, 16}, .script = &S4_6P_seeCalc994_Script, .tabIndex = 50, .calculated = true, .kerning = 9, .hAlign = 1, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = text});
  g.field({.name = "seeCalc996", .at = {206, 604}, .frAt = At{225, 586}, .size = {62, 16}, .script = &S4_6P_seeCalc996_Script, .tabIndex = 51, .calculated = true, .kerning = 4, .hAlign = 1, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = text});
  g.field({.name = "seeCalc1001", .at = {274, 604}, .frAt = At{293, 586}, .size = {68, 16}, .frSize = Size{60, 16}, .copyOf = "Sch4_6.S4_4_17", .tabIndex = 52, .hAlign = 1, .vAlign = 2, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = date});
  g.field({.name = "sanCalc391", .at = {348, 605}, .frAt = At{360, 586}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_76", .tabIndex = 53, .vAlign = 2, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = amount});
  g.field({.name = "sanCalc396", .at = {434, 604}, .frAt = At{446, 586}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_77", .tabIndex = 54, .vAlign = 2, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = amount});
  g.field({.name = "sanCalc401", .at = {521, 604}, .frAt = At{532, 586}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_78", .tabIndex = 55, .vAlign = 2, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = amount});
  g.field({.name = "sanCalc382", .at = {610, 604}, .frAt = At{620, 586}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_79", .tabIndex = 56, .vAlign = 2, .cell = morvane::TableCell{"S4Part7B", 7, false, 0}, .format = amount});
  g.field({.name = "sanCalc383", .at = {701, 604}, .frAt = At{705, 586}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_80", .tabIndex = 57, .vAlign = 2, .cell = morvane::TableCell{"S4Part7B", 8, false, 0}, .format = amount});
  g.field({.name = "seeCalc993", .at = {29, 620}, .frAt = At{48, 602}, .size = {145, 16}, .script = &S4_6P_seeCalc993_Script, .tabIndex = 58, .calculated = true, .kerning = 9, .hAlign = 1, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = text});
  g.field({.name = "seeCalc995", .at = {206, 620}, .frAt = At{225, 602}, .size = {62, 16}, .script = &S4_6P_seeCalc995_Script, .tabIndex = 59, .calculated = true, .kerning = 4, .hAlign = 1, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = text});
  g.field({.name = "seeCalc1002", .at = {274, 620}, .frAt = At{293, 602}, .size = {68, 16}, .frSize = Size{60, 16}, .copyOf = "Sch4_6.S4_4_28", .tabIndex = 60, .hAlign = 1, .vAlign = 2, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = date});
  g.field({.name = "sanCalc392", .at = {348, 621}, .frAt = At{360, 602}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_87", .tabIndex = 61, .vAlign = 2, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = amount});
  g.field({.name = "sanCalc397", .at = {434, 620}, .frAt = At{446, 602}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_88", .tabIndex = 62, .vAlign = 2, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = amount});
  g.field({.name = "sanCalc402", .at = {521, 620}, .frAt = At{532, 602}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_89", .tabIndex = 63, .vAlign = 2, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = amount});
  g.field({.name = "sanCalc384", .at = {610, 620}, .frAt = At{620, 602}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_90", .tabIndex = 64, .vAlign = 2, .cell = morvane::TableCell{"S4Part7B", 7, false, 0}, .format = amount});
  g.field({.name = "sanCalc385", .at = {701, 620}, .frAt = At{705, 602}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_91", .tabIndex = 65, .vAlign = 2, .cell = morvane::TableCell{"S4Part7B", 8, false, 0}, .format = amount});
  g.field({.name = "seeCalc997", .at = {29, 636}, .frAt = At{48, 618}, .size = {145, 16}, .script = &S4_6P_seeCalc997_Script, .tabIndex = 66, .calculated = true, .kerning = 9, .hAlign = 1, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = text});
  g.field({.name = "seeCalc998", .at = {206, 636}, .frAt = At{225, 618}, .size = {62, 16}, .script = &S4_6P_seeCalc998_Script, .tabIndex = 67, .calculated = true, .kerning = 4, .hAlign = 1, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = text});
  g.field({.name = "seeCalc1003", .at = {274, 636}, .frAt = At{293, 618}, .size = {68, 16}, .frSize = Size{60, 16}, .copyOf = "Sch4_6.S4_4_39", .tabIndex = 68, .hAlign = 1, .vAlign = 2, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = date});
  g.field({.name = "sanCalc393", .at = {348, 637}, .frAt = At{360, 618}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_98", .tabIndex = 69, .vAlign = 2, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = amount});
  g.field({.name = "sanCalc398", .at = {434, 636}, .frAt = At{446, 618}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_99", .tabIndex = 70, .vAlign = 2, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = amount});
  g.field({.name = "sanCalc403", .at = {521, 636}, .frAt = At{532, 618}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_100", .tabIndex = 71, .vAlign = 2, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = amount});
  g.field({.name = "sanCalc386", .at = {610, 636}, .frAt = At{620, 618}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_101", .tabIndex = 72, .vAlign = 2, .cell = morvane::TableCell{"S4Part7B", 7, false, 0}, .format = amount});
  g.field({.name = "sanCalc387", .at = {701, 636}, .frAt = At{705, 618}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_102", .tabIndex = 73, .vAlign = 2, .cell = morvane::TableCell{"S4Part7B", 8, false, 0}, .format = amount});
  g.field({.name = "seeCalc999", .at = {29, 652}, .frAt = At{48, 634}, .size = {145, 16}, .script = &S4_6P_seeCalc999_Script, .tabIndex = 74, .calculated = true, .kerning = 9, .hAlign = 1, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = text});
  g.field({.name = "seeCalc1000", .at = {206, 652}, .frAt = At{225, 634}, .size = {62, 16}, .script = &S4_6P_seeCalc1000_Script, .tabIndex = 75, .calculated = true, .kerning = 4, .hAlign = 1, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = text});
  g.field({.name = "seeCalc1004", .at = {274, 652}, .frAt = At{293, 634}, .size = {68, 16}, .frSize = Size{60, 16}, .copyOf = "Sch4_6.S4_4_50", .tabIndex = 76, .hAlign = 1, .vAlign = 2, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = date});
  g.field({.name = "sanCalc394", .at = {348, 653}, .frAt = At{360, 634}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_109", .tabIndex = 77, .vAlign = 2, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = amount});
  g.field({.name = "sanCalc399", .at = {434, 652}, .frAt = At{446, 634}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_110", .tabIndex = 78, .vAlign = 2, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = amount});
  g.field({.name = "sanCalc404", .at = {521, 652}, .frAt = At{532, 634}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_111", .tabIndex = 79, .vAlign = 2, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = amount});
  g.field({.name = "sanCalc388", .at = {610, 652}, .frAt = At{620, 634}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_112", .tabIndex = 80, .vAlign = 2, .cell = morvane::TableCell{"S4Part7B", 7, false, 0}, .format = amount});
  g.field({.name = "sanCalc389", .at = {701, 652}, .frAt = At{705, 634}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_113", .tabIndex = 81, .vAlign = 2, .cell = morvane::TableCell{"S4Part7B", 8, false, 0}, .format = amount});

  // --- Continuity of limited partnership losses (lines 660 to 680).
  g.field({.name = "sanCalc434", .at = {29, 856}, .frAt = At{34, 276}, .size = {145, 16}, .script = &S4_6P_sanCalc434_Script, .tabIndex = 82, .calculated = true, .kerning = 9, .hAlign = 1, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = text});
  g.field({.name = "sanCalc405", .at = {205, 856}, .frAt = At{210, 276}, .size = {62, 16}, .script = &S4_6P_sanCalc405_Script, .tabIndex = 83, .calculated = true, .kerning = 4, .hAlign = 1, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = text});
  g.field({.name = "sanCalc406", .at = {281, 856}, .frAt = At{300, 276}, .size = {81, 16}, .copyOf = "Sch4_7.S4_4_120", .tabIndex = 84, .vAlign = 2, .cell = morvane::TableCell{"S4Part7C", 3, false, 0}, .format = wholeDollars});
  g.field({.name = "sanCalc439", .at = {383, 856}, .frAt = At{396, 276}, .size = {81, 16}, .copyOf = "Sch4_7.S4_4_121", .tabIndex = 85, .vAlign = 2, .cell = morvane::TableCell{"S4Part7C", 3, false, 0}, .format = wholeDollars});
  g.field({.name = "sanCalc407", .at = {488, 856}, .frAt = At{490, 276}, .size = {81, 16}, .copyOf = "Sch4_7.S4_4_122", .tabIndex = 86, .vAlign = 2, .cell = morvane::TableCell{"S4Part7C", 5, false, 0}, .format = wholeDollars});
  g.field({.name = "sanCalc408", .at = {588, 856}, .frAt = At{586, 276}, .size = {81, 16}, .copyOf = "Sch4_7.S4_4_123", .tabIndex = 87, .vAlign = 2, .cell = morvane::TableCell{"S4Part7C", 6, false, 0}, .format = wholeDollars});
  g.field({.name = "sanCalc409", .at = {693, 856}, .frAt = At{693, 276}, .size = {81, 16}, .copyOf = "Sch4_7.LPLCB1", .tabIndex = 88, .vAlign = 2, .cell = morvane::TableCell{"S4Part7C", 7, false, 0}, .format = wholeDollars});
  g.field({.name = "sanCalc432", .at = {29, 872}, .frAt = At{34, 292}, .size = {145, 16}, .script = &S4_6P_sanCalc432_Script, .tabIndex = 89, .calculated = true, .kerning = 9, .hAlign = 1, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = text});
  g.field({.name = "sanCalc415", .at = {205, 872}, .frAt = At{210, 292}, .size = {62, 16}, .script = &S4_6P_sanCalc415_Script, .tabIndex = 90, .calculated = true, .kerning = 4, .hAlign = 1, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = text});
  g.field({.name = "sanCalc411", .at = {281, 872}, .frAt = At{300, 292}, .size = {81, 16}, .copyOf = "Sch4_7.S4_4_129", .tabIndex = 91, .vAlign = 2, .cell = morvane::TableCell{"S4Part7C", 3, false, 0}, .format = wholeDollars});
  g.field({.name = "sanCalc438", .at = {383, 872}, .frAt = At{396, 292}, .size = {81, 16}, .copyOf = "Sch4_7.S4_4_130", .tabIndex = 92, .vAlign = 2, .cell = morvane::TableCell{"S4Part7C", 3, false, 0}, .format = wholeDollars});
  g.field({.name = "sanCalc412", .at = {488, 872}, .frAt = At{490, 292}, .size = {81, 16}, .copyOf = "Sch4_6.S4_4_22", .tabIndex = 93, .vAlign = 2, .cell = morvane::TableCell{"S4Part7C", 5, false, 0}, .format = wholeDollars});
  g.field({.name = "sanCalc413", .at = {588, 872}, .frAt = At{586, 292}, .size = {81, 16}, .copyOf = "Sch4_7.S4_4_132", .tabIndex = 94, .vAlign = 2, .cell = morvane::TableCell{"S4Part7C", 6, false, 0}, .format = wholeDollars});
  g.field({.name = "sanCalc414", .at = {693, 872}, .frAt = At{693, 292}, .size = {81, 16}, .copyOf = "Sch4_7.LPLCB2", .tabIndex = 95, .vAlign = 2, .cell = morvane::TableCell{"S4Part7C", 7, false, 0}, .format = wholeDollars});
  g.field({.name = "sanCalc431", .at = {29, 888}, .frAt = At{34, 308}, .size = {145, 16}, .script = &S4_6P_sanCalc431_Script, .tabIndex = 96, .calculated = true, .kerning = 3, .hAlign = 1, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = text});
  g.field({.name = "sanCalc433", .at = {205, 888}, .frAt = At{210, 308}, .size = {62, 16}, .script = &S4_6P_sanCalc433_Script, .tabIndex = 97, .calculated = true, .kerning = 4, .hAlign = 1, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = text});
  g.field({.name = "sanCalc416", .at = {281, 888}, .frAt = At{300, 308}, .size = {81, 16}, .copyOf = "Sch4_7.S4_4_138", .tabIndex = 98, .vAlign = 2, .cell = morvane::TableCell{"S4Part7C", 3, false, 0}, .format = wholeDollars});
  g.field({.name = "sanCalc437", .at = {383, 888}, .frAt = At{396, 308}, .size = {81, 16}, .copyOf = "Sch4_7.S4_4_139", .tabIndex = 99, .vAlign = 2, .cell = morvane::TableCell{"S4Part7C", 3, false, 0}, .format = wholeDollars});
  g.field({.name = "sanCalc417", .at = {488, 888}, .frAt = At{490, 308}, .size = {81, 16}, .copyOf = "Sch4_7.S4_4_140", .tabIndex = 100, .vAlign = 2, .cell = morvane::TableCell{"S4Part7C", 5, false, 0}, .format = wholeDollars});
  g.field({.name = "sanCalc418", .at = {588, 888}, .frAt = At{586, 308}, .size = {81, 16}, .copyOf = "Sch4_7.S4_4_141", .tabIndex = 101, .vAlign = 2, .cell = morvane::TableCell{"S4Part7C", 6, false, 0}, .format = wholeDollars});
  g.field({.name = "sanCalc419", .at = {693, 888}, .frAt = At{693, 308}, .size = {81, 16}, .copyOf = "Sch4_7.LPLCB3", .tabIndex = 102, .vAlign = 2, .cell = morvane::TableCell{"S4Part7C", 7, false, 0}, .format = wholeDollars});
  g.field({.name = "sanCalc420", .at = {29, 904}, .frAt = At{34, 324}, .size = {145, 16}, .script = &S4_6P_sanCalc420_Script, .tabIndex = 103, .calculated = true, .kerning = 3, .hAlign = 1, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = text});
  g.field({.name = "sanCalc430", .at = {205, 904}, .frAt = At{210, 324}, .size = {62, 16}, .script = &S4_6P_sanCalc430_Script, .tabIndex = 104, .calculated = true, .kerning = 4, .hAlign = 1, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = text});
  g.field({.name = "sanCalc421", .at = {281, 904}, .frAt = At{300, 324}, .size = {81, 16}, .copyOf = "Sch4_7.S4_4_147", .tabIndex = 105, .vAlign = 2, .cell = morvane::TableCell{"S4Part7C", 3, false, 0}, .format = wholeDollars});
  g.field({.name = "sanCalc436", .at = {383, 904}, .frAt = At{396, 324}, .size = {81, 16}, .copyOf = "Sch4_7.S4_4_148", .tabIndex = 106, .vAlign = 2, .cell = morvane::TableCell{"S4Part7C", 3, false, 0}, .format = wholeDollars});
  g.field({.name = "sanCalc422", .at = {488, 904}, .frAt = At{490, 324}, .size = {81, 16}, .copyOf = "Sch4_7.S4_4_149", .tabIndex = 107, .vAlign = 2, .cell = morvane::TableCell{"S4Part7C", 5, false, 0}, .format = wholeDollars});
  g.field({.name = "sanCalc423", .at = {588, 904}, .frAt = At{586, 324}, .size = {81, 16}, .copyOf = "Sch4_7.S4_4_150", .tabIndex = 108, .vAlign = 2, .cell = morvane::TableCell{"S4Part7C", 6, false, 0}, .format = wholeDollars});
  g.field({.name = "sanCalc424", .at = {693, 904}, .frAt = At{693, 324}, .size = {81, 16}, .copyOf = "Sch4_7.LPLCB4", .tabIndex = 109, .vAlign = 2, .cell = morvane::TableCell{"S4Part7C", 7, false, 0}, .format = wholeDollars});
  g.field({.name = "sanCalc410", .at = {29, 920}, .frAt = At{34, 340}, .size = {145, 16}, .script = &S4_6P_sanCalc410_Script, .tabIndex = 110, .calculated = true, .kerning = 3, .hAlign = 1, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = text});
  g.field({.name = "sanCalc425", .at = {205, 920}, .frAt = At{210, 340}, .size = {62, 16}, .script = &S4_6P_sanCalc425_Script, .tabIndex = 111, .calculated = true, .kerning = 4, .hAlign = 1, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = text});
  g.field({.name = "sanCalc426", .at = {281, 920}, .frAt = At{300, 340}, .size = {81, 16}, .copyOf = "Sch4_7.S4_4_156", .tabIndex = 112, .vAlign = 2, .cell = morvane::TableCell{"S4Part7C", 3, false, 0}, .format = wholeDollars});
  g.field({.name = "sanCalc435", .at = {383, 920}, .frAt = At{396, 340}, .size = {81, 16}, .copyOf = "Sch4_7.S4_4_157", .tabIndex = 113, .vAlign = 2, .cell = morvane::TableCell{"S4Part7C", 3, false, 0}, .format = wholeDollars});
  g.field({.name = "sanCalc427", .at = {488, 920}, .frAt = At{490, 340}, .size = {81, 16}, .copyOf = "Sch4_7.S4_4_158", .tabIndex = 114, .vAlign = 2, .cell = morvane::TableCell{"S4Part7C", 5, false, 0}, .format = wholeDollars});
  g.field({.name = "sanCalc428", .at = {588, 920}, .frAt = At{586, 340}, .size = {81, 16}, .copyOf = "Sch4_7.S4_4_159", .tabIndex = 115, .vAlign = 2, .cell = morvane::TableCell{"S4Part7C", 6, false, 0}, .format = wholeDollars});
  g.field({.name = "sanCalc429", .at = {693, 920}, .frAt = At{693, 340}, .size = {81, 16}, .copyOf = "Sch4_7.LPLCB5", .tabIndex = 116, .vAlign = 2, .cell = morvane::TableCell{"S4Part7C", 7, false, 0}, .format = wholeDollars});
  g.field({.name = "sanCalc440", .at = {588, 936}, .frAt = At{586, 356}, .size = {81, 16}, .copyOf = "Sch4_7.S4LPLosses", .tabIndex = 117, .zeroSuppress = false, .vAlign = 2, .format = Formats::CurrencyFormatter8()});
  // clang-format on
  g.hidden({.name = "S4_6Print", .at = {739, 1002}, .script = &S4_6P_S4_6Print_Script});
  g.field({.name = "sanCalc451", .at = {49, 1033}, .frAt = At{47, 1036}, .size = {725, 16}, .font = Fonts::Font7(), .script = &S4_6P_sanCalc451_Script,
           .tabIndex = 119, .calculated = true, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
