// Schedule 130 page 9, drawn over page 9 of the form image: amount C of Part 2 section E and line 470.
#include "federal/S130_9T22025.h"

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

morvane::Page* S130_9T22025::S130_9_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 1054, .Height = 814, .PrnDepth = 816, .PrintSelector = "S130_print9",
                      .Name = "S130_9", .PdfFile = "S130E.pdf", .PdfIndex = 9});
  g.field({.name = "S130Part2E_VarC_Line1", .at = {913, 77}, .frAt = At{686, 232}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_6.S130Part2D_VarB_Line469",
           .tabIndex = 1, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2E_VarC_Line2", .at = {913, 97}, .frAt = At{686, 252}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 2,
           .format = Formats::CurrencyFormatter6()});
  g.field({.name = "S130Part2E_VarC_Line3", .at = {913, 117}, .frAt = At{686, 272}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 3,
           .format = Formats::CurrencyFormatter6()});
  g.field({.name = "S130Part2E_VarC_Line4", .at = {913, 137}, .frAt = At{686, 292}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 4,
           .format = Formats::CurrencyFormatter6()});
  g.field({.name = "S130Part2E_VarC_Line5", .at = {913, 157}, .frAt = At{686, 324}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 5,
           .format = Formats::CurrencyFormatter6()});
  g.field({.name = "S130Part2E_VarC_Line5_1", .at = {913, 177}, .frAt = At{686, 324}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 6,
           .format = Formats::CurrencyFormatter6()});
  g.field({.name = "S130Part2E_VarC_Line6", .at = {913, 209}, .frAt = At{686, 356}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 7,
           .format = Formats::CurrencyFormatter6()});
  g.field({.name = "S130Part2E_VarC_Line7", .at = {913, 228}, .frAt = At{686, 376}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 8,
           .format = Formats::CurrencyFormatter6()});
  g.field({.name = "S130Part2E_VarC_LineK", .at = {913, 260}, .frAt = At{686, 428}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_2.S130Part1_LineC",
           .tabIndex = 9, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2E_VarC_Line8", .at = {913, 289}, .frAt = At{686, 460}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 10,
           .format = Formats::CurrencyFormatter6()});
  g.field({.name = "S130Part2E_VarC_LineC", .at = {913, 312}, .frAt = At{686, 484}, .size = {81, 16}, .font = Fonts::Font1(),
           .script = &S130_9_S130Part2E_VarC_LineC_Script, .tabIndex = 11, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2E_VarC_Line470", .at = {913, 348}, .frAt = At{686, 504}, .size = {81, 16}, .font = Fonts::Font1(),
           .script = &S130_9_S130Part2E_VarC_Line470_Script, .tabIndex = 12, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.hidden({.name = "S130_print9", .at = {967, 718}, .size = {27, 16}, .copyOf = "S130_1.S130_print1", .format = Formats::DefaultFormatter1()});
  return g.page();
}

}  // namespace sabrenix
