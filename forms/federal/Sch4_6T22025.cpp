// Schedule 4 page 6, Part 7: the grid of current-year limited partnership
// losses and the grid of losses of earlier years that may be applied.
#include "federal/Sch4_6T22025.h"

#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

// Left edges and widths of the row number and the seven columns.
constexpr int kColumnX[] = {50, 78, 174, 250, 350, 450, 560, 670};
constexpr int kColumnWidth[] = {25, 93, 67, 81, 81, 81, 81, 81};

struct Caption {
  std::string_view text;
  std::string_view frText;
};

// clang-format off
constexpr Caption kCurrentYearCaptions[] = {
  { "Partnership account number", "No d'identification de la société " },
  { "Tax year ending YYYY/MM/DD", "Fin de l'exercice " },
  { "Corporation's share of limited  partnership loss ", "Part de la société dans la perte de la societé " },
  { "Corporation's at risk amount ", "Fraction à risques de la " },
  { "Total of corporation's share of partnership investment tax credit, clean economy tax credit, farming losses, and resource expenses 15",
    "Total des parts de la soc. dans le CII, pertes agri. et les frais relatifs à des ress. de la soc de pers " },
  { "Column 4 minus column 5 (if negative, enter \"0\")", "Col. 4 - 5" },
  { "Current-year limited partnership losses (column 3 minus column 6)", "Pertes comme commanditaire de l'année cour. Colonne 3 - 6 " },
};

constexpr Caption kEarlierYearsCaptions[] = {
  { "Partnership account number", "No d'identification de la société " },
  { "Tax year ending YYYY/MM/DD", "Fin de l'exercice " },
  { "Limited partnership losses at the end of the previous tax year and amounts transferred on an amalgamation or on the wind-up of a subsidiary",
    "Pertes comme commanditaire à la fin de l'année précédente " },
  { "Corporation's at risk amount ", "Fraction à risques de la " },
  { "Total of corporation's share of partnership investment tax credit, clean economy tax credit, business or property losses, and resource expenses 15",
    "Total des parts de la soc. dans le CII, pertes agri. et les frais relatifs à des ress. de la soc de pers " },
  { "Column 4 minus column 5 (if negative, enter \"0\")", "Col. 4 - 5" },
  { "Limited partnership losses that may be applied in the year (the lesser of column 3 and 6)",
    "Pertes comme comm. qui peuvent être appliquées Le moindre des colonnes 3 et 6 " },
};

constexpr std::string_view kCurrentYearLines[] = {"600", "602", "604", "606", "608", "", "620"};
constexpr std::string_view kEarlierYearsLines[] = {"630", "632", "634", "636", "638", "", "650"};
// clang-format on

// A grid's column numbers, line-number boxes and captions, from `y` down.
void addGridHeadings(PageBuilder& g, int y, const Caption (&captions)[7], const std::string_view (&lines)[7]) {
  constexpr std::string_view kNumbers[] = {"1", "2", "3", "4", "5", "6", "7"};
  for (int column = 1; column <= 7; ++column) {
    const int x = kColumnX[column];
    const int width = column >= 3 ? 96 : kColumnWidth[column];
    g.label({.at = {x, y}, .size = {width, 14}, .font = Fonts::Font2(), .text = kNumbers[column - 1], .frText = kNumbers[column - 1], .hAlign = 2});
    if (!lines[column - 1].empty()) {
      g.label({.at = {x + (kColumnWidth[column] - 31) / 2, y + 16}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = lines[column - 1],
               .frText = lines[column - 1], .hAlign = 2});
    }
    g.label({.at = {x, y + 34}, .size = {width, 130}, .font = Fonts::Font7(), .text = captions[column - 1].text, .frText = captions[column - 1].frText,
             .hAlign = 2, .vAlign = 1});
  }
}

void addFooter(PageBuilder& g) {
  g.label({.at = {44, 1023}, .size = {300, 15}, .font = Fonts::Font7(), .text = "T2 SCH 4 E (24)", .frText = "Perte autre qu'une perte en capital de l'année courante"});
  g.label({.at = {470, 1023}, .size = {300, 15}, .font = Fonts::Font7(), .text = "Page 6 of 7", .frText = "Perte autre qu'une perte en capital de l'année courante", .hAlign = 3});
}

void addUnderline(PageBuilder& g, int column, int y) {
  g.line({.from = {kColumnX[column], y + 15}, .to = {kColumnX[column] + kColumnWidth[column], y + 15}});
}

}  // namespace

morvane::Page* Sch4_6T22025::Sch4_6_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056, .PrintSelector = "PrintS4_6", .Name = "Sch4_6",
                      .Title = "Corporation loss continuity", .Tooltip = "Corporation loss continuity", .HelpID = "87000003"});
  const morvane::Formatter* rowNumber = Formats::NumericFormatter3();
  const morvane::Formatter* text = Formats::TextFormatter1();
  const morvane::Formatter* date = Formats::DateFormatter2();
  const morvane::Formatter* shown = Formats::CurrencyFormatter2();
  g.box({.at = {44, 36}, .size = {725, 700}, .caption = "Part 7 - Limited partnership losses", .frCaption = ""});

  // --- Current-year limited partnership losses.
  g.label({.at = {50, 58}, .size = {700, 16}, .font = Fonts::Font2(), .text = "Current year limited partnership losses",
           .frText = "Pertes comme commanditaire de l'année courante"});
  g.hidden({.name = "CumLPLoss", .at = {1, 58}, .script = &Sch4_6_CumLPLoss_Script});
  addGridHeadings(g, 76, kCurrentYearCaptions, kCurrentYearLines);
  g.field({.name = "S4_4_4", .at = {50, 248}, .size = {25, 16}, .script = &Sch4_6_S4_4_4_Script, .tabIndex = 35, .zeroSuppress = false, .hAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7A", 1, true, 0}, .format = rowNumber});
  g.field({.name = "LossPartner1", .at = {78, 248}, .size = {93, 16}, .tabIndex = 36, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7A", 2, false, 0}, .format = text});
  g.field({.name = "S4_4_6", .at = {174, 248}, .size = {67, 16}, .tabIndex = 37, .hAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7A", 3, false, 0}, .format = date});
  g.field({.name = "S4_4_7", .at = {250, 248}, .size = {81, 16}, .tabIndex = 38, .mesh = true, .cell = morvane::TableCell{"S4Part7A", 4, false, 0}});
  g.field({.name = "S4_4_8", .at = {350, 248}, .size = {81, 16}, .tabIndex = 39, .mesh = true, .cell = morvane::TableCell{"S4Part7A", 5, false, 0}});
  g.field({.name = "S4_4_9", .at = {450, 248}, .size = {81, 16}, .tabIndex = 40, .mesh = true, .cell = morvane::TableCell{"S4Part7A", 6, false, 0}});
  g.field({.name = "S4_4_10", .at = {560, 248}, .size = {81, 16}, .script = &Sch4_6_S4_4_10_Script, .tabIndex = 41, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7A", 7, false, 0}, .format = shown});
  g.field({.name = "S4_4_11", .at = {670, 248}, .size = {81, 16}, .script = &Sch4_6_S4_4_11_Script, .tabIndex = 42, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7A", 8, false, 0}, .format = shown});
  g.field({.name = "S4_4_15", .at = {50, 272}, .size = {25, 16}, .script = &Sch4_6_S4_4_15_Script, .tabIndex = 43, .zeroSuppress = false, .hAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7A", 1, true, 1}, .format = rowNumber});
  g.field({.name = "LossPartner2", .at = {78, 272}, .size = {93, 16}, .tabIndex = 44, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7A", 2, false, 1}, .format = text});
  g.field({.name = "S4_4_17", .at = {174, 272}, .size = {67, 16}, .tabIndex = 45, .hAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7A", 3, false, 1}, .format = date});
  g.field({.name = "S4_4_18", .at = {250, 272}, .size = {81, 16}, .tabIndex = 46, .mesh = true, .cell = morvane::TableCell{"S4Part7A", 4, false, 1}});
  g.field({.name = "S4_4_19", .at = {350, 272}, .size = {81, 16}, .tabIndex = 47, .mesh = true, .cell = morvane::TableCell{"S4Part7A", 5, false, 1}});
  g.field({.name = "S4_4_20", .at = {450, 272}, .size = {81, 16}, .tabIndex = 48, .mesh = true, .cell = morvane::TableCell{"S4Part7A", 6, false, 1}});
  g.field({.name = "S4_4_21", .at = {560, 272}, .size = {81, 16}, .script = &Sch4_6_S4_4_21_Script, .tabIndex = 49, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7A", 7, false, 1}, .format = shown});
  g.field({.name = "S4_4_22", .at = {670, 272}, .size = {81, 16}, .script = &Sch4_6_S4_4_22_Script, .tabIndex = 50, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7A", 8, false, 1}, .format = shown});
  g.hidden({.name = "InvalidS4604", .at = {1, 272}, .script = &Sch4_6_InvalidS4604_Script});
  g.field({.name = "S4_4_26", .at = {50, 296}, .size = {25, 16}, .script = &Sch4_6_S4_4_26_Script, .tabIndex = 52, .zeroSuppress = false, .hAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7A", 1, true, 2}, .format = rowNumber});
  g.field({.name = "LossPartner3", .at = {78, 296}, .size = {93, 16}, .tabIndex = 53, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7A", 2, false, 2}, .format = text});
  g.field({.name = "S4_4_28", .at = {174, 296}, .size = {67, 16}, .tabIndex = 54, .hAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7A", 3, false, 2}, .format = date});
  g.field({.name = "S4_4_29", .at = {250, 296}, .size = {81, 16}, .tabIndex = 55, .mesh = true, .cell = morvane::TableCell{"S4Part7A", 4, false, 2}});
  g.field({.name = "S4_4_30", .at = {350, 296}, .size = {81, 16}, .tabIndex = 56, .mesh = true, .cell = morvane::TableCell{"S4Part7A", 5, false, 2}});
  g.field({.name = "S4_4_31", .at = {450, 296}, .size = {81, 16}, .tabIndex = 57, .mesh = true, .cell = morvane::TableCell{"S4Part7A", 6, false, 2}});
  g.field({.name = "S4_4_32", .at = {560, 296}, .size = {81, 16}, .script = &Sch4_6_S4_4_32_Script, .tabIndex = 58, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7A", 7, false, 2}, .format = shown});
  g.field({.name = "S4_4_33", .at = {670, 296}, .size = {81, 16}, .script = &Sch4_6_S4_4_33_Script, .tabIndex = 59, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7A", 8, false, 2}, .format = shown});
  g.hidden({.name = "InvalidS4675", .at = {1, 296}, .script = &Sch4_6_InvalidS4675_Script});
  g.field({.name = "S4_4_37", .at = {50, 320}, .size = {25, 16}, .script = &Sch4_6_S4_4_37_Script, .tabIndex = 61, .zeroSuppress = false, .hAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7A", 1, true, 3}, .format = rowNumber});
  g.field({.name = "LossPartner4", .at = {78, 320}, .size = {93, 16}, .tabIndex = 62, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7A", 2, false, 3}, .format = text});
  g.field({.name = "S4_4_39", .at = {174, 320}, .size = {67, 16}, .tabIndex = 63, .hAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7A", 3, false, 3}, .format = date});
  g.field({.name = "S4_4_40", .at = {250, 320}, .size = {81, 16}, .tabIndex = 64, .mesh = true, .cell = morvane::TableCell{"S4Part7A", 4, false, 3}});
  g.field({.name = "S4_4_41", .at = {350, 320}, .size = {81, 16}, .tabIndex = 65, .mesh = true, .cell = morvane::TableCell{"S4Part7A", 5, false, 3}});
  g.field({.name = "S4_4_42", .at = {450, 320}, .size = {81, 16}, .tabIndex = 66, .mesh = true, .cell = morvane::TableCell{"S4Part7A", 6, false, 3}});
  g.field({.name = "S4_4_43", .at = {560, 320}, .size = {81, 16}, .script = &Sch4_6_S4_4_43_Script, .tabIndex = 67, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7A", 7, false, 3}, .format = shown});
  g.field({.name = "S4_4_44", .at = {670, 320}, .size = {81, 16}, .script = &Sch4_6_S4_4_44_Script, .tabIndex = 68, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7A", 8, false, 3}, .format = shown});
  g.hidden({.name = "InvalidS4630", .at = {1, 320}, .script = &Sch4_6_InvalidS4630_Script});
  g.field({.name = "LPNo", .at = {50, 344}, .size = {25, 16}, .script = &Sch4_6_LPNo_Script, .tabIndex = 70, .zeroSuppress = false, .hAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7A", 1, true, 4}, .format = rowNumber});
  g.field({.name = "LossPartner5", .at = {78, 344}, .size = {93, 16}, .tabIndex = 71, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7A", 2, false, 4}, .format = text});
  g.field({.name = "S4_4_50", .at = {174, 344}, .size = {67, 16}, .tabIndex = 72, .hAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7A", 3, false, 4}, .format = date});
  g.field({.name = "S4_4_51", .at = {250, 344}, .size = {81, 16}, .tabIndex = 73, .mesh = true, .cell = morvane::TableCell{"S4Part7A", 4, false, 4}});
  g.field({.name = "S4_4_52", .at = {350, 344}, .size = {81, 16}, .tabIndex = 74, .mesh = true, .cell = morvane::TableCell{"S4Part7A", 5, false, 4}});
  g.field({.name = "S4_4_53", .at = {450, 344}, .size = {81, 16}, .tabIndex = 75, .mesh = true, .cell = morvane::TableCell{"S4Part7A", 6, false, 4}});
  g.field({.name = "S4_4_54", .at = {560, 344}, .size = {81, 16}, .script = &Sch4_6_S4_4_54_Script, .tabIndex = 76, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7A", 7, false, 4}, .format = shown});
  g.field({.name = "S4_4_55", .at = {670, 344}, .size = {81, 16}, .script = &Sch4_6_S4_4_55_Script, .tabIndex = 77, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7A", 8, false, 4}, .format = shown});
  g.hidden({.name = "InvalidS4660", .at = {1, 344}, .script = &Sch4_6_InvalidS4660_Script});
  g.label({.at = {250, 372}, .size = {400, 16}, .text = "TOTAL (enter this amount on line 222 of Schedule 1)",
           .frText = "TOTAL (inscrivez ce montant à la ligne 222 de l'annexe 1)", .hAlign = 3});
  g.field({.name = "LPLosses", .at = {670, 372}, .size = {81, 16}, .script = &Sch4_6_LPLosses_Script, .tabIndex = 80, .zeroSuppress = false, .vAlign = 2,
           .mesh = true, .format = Formats::CurrencyFormatter11()});

  // --- Limited partnership losses of earlier years that may be applied.
  g.label({.at = {50, 404}, .size = {700, 16}, .font = Fonts::Font2(), .text = "Limited partnership losses from previous years that may be applied in the current year",
           .frText = "Pertes comme commanditaire des années antérieures applicables à l'année courante"});
  addGridHeadings(g, 424, kEarlierYearsCaptions, kEarlierYearsLines);
  g.field({.name = "S4_4_62", .at = {50, 596}, .size = {25, 16}, .copyOf = "Sch4_6.S4_4_4", .tabIndex = 115, .zeroSuppress = false, .hAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7B", 1, true, 0}, .format = rowNumber});
  g.field({.name = "S4_4_63", .at = {78, 596}, .size = {93, 16}, .copyOf = "Sch4_6.LossPartner1", .tabIndex = 116, .zeroSuppress = false, .hAlign = 1, .mesh = true, .cell = morvane::TableCell{"S4Part7B", 2, false, 0}, .format = text});
  g.field({.name = "S4_4_64", .at = {174, 596}, .size = {67, 16}, .copyOf = "Sch4_6.S4_4_6", .tabIndex = 117, .hAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7B", 3, false, 0}, .format = date});
  g.field({.name = "S4_4_65", .at = {250, 596}, .size = {81, 16}, .tabIndex = 118, .mesh = true, .cell = morvane::TableCell{"S4Part7B", 4, false, 0}});
  g.field({.name = "S4_4_66", .at = {350, 596}, .size = {81, 16}, .tabIndex = 119, .mesh = true, .cell = morvane::TableCell{"S4Part7B", 5, false, 0}});
  g.field({.name = "S4_4_67", .at = {450, 596}, .size = {81, 16}, .tabIndex = 120, .mesh = true, .cell = morvane::TableCell{"S4Part7B", 6, false, 0}});
  g.field({.name = "S4_4_68", .at = {560, 596}, .size = {81, 16}, .script = &Sch4_6_S4_4_68_Script, .tabIndex = 121, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7B", 7, false, 0}, .format = shown});
  g.field({.name = "S4_4_69", .at = {670, 596}, .size = {81, 16}, .script = &Sch4_6_S4_4_69_Script, .tabIndex = 122, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7B", 8, false, 0}, .format = shown});
  g.field({.name = "S4_4_73", .at = {50, 620}, .size = {25, 16}, .script = &Sch4_6_S4_4_73_Script, .tabIndex = 123, .zeroSuppress = false, .hAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7B", 1, true, 1}, .format = rowNumber});
  g.field({.name = "S4_4_74", .at = {78, 620}, .size = {93, 16}, .copyOf = "Sch4_6.LossPartner2", .tabIndex = 124, .zeroSuppress = false, .hAlign = 1, .mesh = true, .cell = morvane::TableCell{"S4Part7B", 2, false, 1}, .format = text});
  g.field({.name = "S4_4_75", .at = {174, 620}, .size = {67, 16}, .copyOf = "Sch4_6.S4_4_17", .tabIndex = 125, .hAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7B", 3, false, 1}, .format = date});
  g.field({.name = "S4_4_76", .at = {250, 620}, .size = {81, 16}, .tabIndex = 126, .mesh = true, .cell = morvane::TableCell{"S4Part7B", 4, false, 1}});
  g.field({.name = "S4_4_77", .at = {350, 620}, .size = {81, 16}, .tabIndex = 127, .mesh = true, .cell = morvane::TableCell{"S4Part7B", 5, false, 1}});
  g.field({.name = "S4_4_78", .at = {450, 620}, .size = {81, 16}, .tabIndex = 128, .mesh = true, .cell = morvane::TableCell{"S4Part7B", 6, false, 1}});
  g.field({.name = "S4_4_79", .at = {560, 620}, .size = {81, 16}, .script = &Sch4_6_S4_4_79_Script, .tabIndex = 129, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7B", 7, false, 1}, .format = shown});
  g.field({.name = "S4_4_80", .at = {670, 620}, .size = {81, 16}, .script = &Sch4_6_S4_4_80_Script, .tabIndex = 130, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7B", 8, false, 1}, .format = shown});
  g.field({.name = "S4_4_84", .at = {50, 644}, .size = {25, 16}, .script = &Sch4_6_S4_4_84_Script, .tabIndex = 131, .zeroSuppress = false, .hAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7B", 1, true, 2}, .format = rowNumber});
  g.field({.name = "S4_4_85", .at = {78, 644}, .size = {93, 16}, .copyOf = "Sch4_6.LossPartner3", .tabIndex = 132, .zeroSuppress = false, .hAlign = 1, .mesh = true, .cell = morvane::TableCell{"S4Part7B", 2, false, 2}, .format = text});
  g.field({.name = "S4_4_86", .at = {174, 644}, .size = {67, 16}, .copyOf = "Sch4_6.S4_4_28", .tabIndex = 133, .hAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7B", 3, false, 2}, .format = date});
  g.field({.name = "S4_4_87", .at = {250, 644}, .size = {81, 16}, .tabIndex = 134, .mesh = true, .cell = morvane::TableCell{"S4Part7B", 4, false, 2}});
  g.field({.name = "S4_4_88", .at = {350, 644}, .size = {81, 16}, .tabIndex = 135, .mesh = true, .cell = morvane::TableCell{"S4Part7B", 5, false, 2}});
  g.field({.name = "S4_4_89", .at = {450, 644}, .size = {81, 16}, .tabIndex = 136, .mesh = true, .cell = morvane::TableCell{"S4Part7B", 6, false, 2}});
  g.field({.name = "S4_4_90", .at = {560, 644}, .size = {81, 16}, .script = &Sch4_6_S4_4_90_Script, .tabIndex = 137, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7B", 7, false, 2}, .format = shown});
  g.field({.name = "S4_4_91", .at = {670, 644}, .size = {81, 16}, .script = &Sch4_6_S4_4_91_Script, .tabIndex = 138, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7B", 8, false, 2}, .format = shown});
  g.field({.name = "S4_4_95", .at = {50, 668}, .size = {25, 16}, .script = &Sch4_6_S4_4_95_Script, .tabIndex = 139, .zeroSuppress = false, .hAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7B", 1, true, 3}, .format = rowNumber});
  g.field({.name = "S4_4_96", .at = {78, 668}, .size = {93, 16}, .copyOf = "Sch4_6.LossPartner4", .tabIndex = 140, .zeroSuppress = false, .hAlign = 1, .mesh = true, .cell = morvane::TableCell{"S4Part7B", 2, false, 3}, .format = text});
  g.field({.name = "S4_4_97", .at = {174, 668}, .size = {67, 16}, .copyOf = "Sch4_6.S4_4_39", .tabIndex = 141, .hAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7B", 3, false, 3}, .format = date});
  g.field({.name = "S4_4_98", .at = {250, 668}, .size = {81, 16}, .tabIndex = 142, .mesh = true, .cell = morvane::TableCell{"S4Part7B", 4, false, 3}});
  g.field({.name = "S4_4_99", .at = {350, 668}, .size = {81, 16}, .tabIndex = 143, .mesh = true, .cell = morvane::TableCell{"S4Part7B", 5, false, 3}});
  g.field({.name = "S4_4_100", .at = {450, 668}, .size = {81, 16}, .tabIndex = 144, .mesh = true, .cell = morvane::TableCell{"S4Part7B", 6, false, 3}});
  g.field({.name = "S4_4_101", .at = {560, 668}, .size = {81, 16}, .script = &Sch4_6_S4_4_101_Script, .tabIndex = 145, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7B", 7, false, 3}, .format = shown});
  g.field({.name = "S4_4_102", .at = {670, 668}, .size = {81, 16}, .script = &Sch4_6_S4_4_102_Script, .tabIndex = 146, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7B", 8, false, 3}, .format = shown});
  g.hidden({.name = "S4_4_188", .at = {776, 668}, .copyOf = "S4.PrintS4"});
  g.field({.name = "S4_4_106", .at = {50, 692}, .size = {25, 16}, .script = &Sch4_6_S4_4_106_Script, .tabIndex = 148, .zeroSuppress = false, .hAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7B", 1, true, 4}, .format = rowNumber});
  g.field({.name = "S4_4_107", .at = {78, 692}, .size = {93, 16}, .copyOf = "Sch4_6.LossPartner5", .tabIndex = 149, .zeroSuppress = false, .hAlign = 1, .mesh = true, .cell = morvane::TableCell{"S4Part7B", 2, false, 4}, .format = text});
  g.field({.name = "S4_4_108", .at = {174, 692}, .size = {67, 16}, .copyOf = "Sch4_6.S4_4_50", .tabIndex = 150, .hAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7B", 3, false, 4}, .format = date});
  g.field({.name = "S4_4_109", .at = {250, 692}, .size = {81, 16}, .tabIndex = 151, .mesh = true, .cell = morvane::TableCell{"S4Part7B", 4, false, 4}});
  g.field({.name = "S4_4_110", .at = {350, 692}, .size = {81, 16}, .tabIndex = 152, .mesh = true, .cell = morvane::TableCell{"S4Part7B", 5, false, 4}});
  g.field({.name = "S4_4_111", .at = {450, 692}, .size = {81, 16}, .tabIndex = 153, .mesh = true, .cell = morvane::TableCell{"S4Part7B", 6, false, 4}});
  g.field({.name = "S4_4_112", .at = {560, 692}, .size = {81, 16}, .script = &Sch4_6_S4_4_112_Script, .tabIndex = 154, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7B", 7, false, 4}, .format = shown});
  g.field({.name = "S4_4_113", .at = {670, 692}, .size = {81, 16}, .script = &Sch4_6_S4_4_113_Script, .tabIndex = 155, .vAlign = 2, .mesh = true, .cell = morvane::TableCell{"S4Part7B", 8, false, 4}, .format = shown});
  g.hidden({.name = "PrintS4_6", .at = {776, 692}, .script = &Sch4_6_PrintS4_6_Script});
  addFooter(g);

  // --- Rules under every cell and the total.
  for (int y : {248, 272, 296, 320, 344}) {
    for (int column = 0; column <= 7; ++column) addUnderline(g, column, y);
  }
  addUnderline(g, 7, 372);
  for (int y : {596, 620, 644, 668, 692}) {
    for (int column = 0; column <= 7; ++column) addUnderline(g, column, y);
  }
  return g.page();
}

}  // namespace sabrenix
