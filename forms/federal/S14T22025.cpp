// Schedule 14, "S14 Payments": the heading, four recipient rows of the table
// "S14Payments" with their hidden filing cells, and the footer.
#include "federal/S14T22025.h"

#include <optional>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = S14T22025;

namespace {

using FormatFn = const morvane::Formatter* (*)();

enum class Kind { Entry, Amount, Postal, Province, Country };

// An entry cell of a payment row: its kind, script (the first row's postal
// code only), place, width, column of the table, row, formatter, alignment
// and tab index.
struct EntryCell {
  std::string_view name;
  Kind kind;
  morvane::ScriptFn script;
  At at;
  int width;
  int fieldIndex;
  int row;
  FormatFn format;
  int hAlign;
  int vAlign;
  int tabIndex;
};

// A hidden cell of a payment row: its script, column of the table (0
// outside it), row and formatter.
struct HiddenCell {
  std::string_view name;
  morvane::ScriptFn script;
  int fieldIndex;
  int row;
  FormatFn format;
};

// The labels beside the city, province, country and postal code of a row.
struct RowLabels {
  std::string_view city;
  std::string_view province;
  std::string_view country;
  std::string_view postal;
  std::string_view postalText;
};

// clang-format off
constexpr EntryCell kEntryCells[] = {
  { "S14_7", Kind::Entry, nullptr, {272, 244}, 267, 3, 1, &Formats::TextFormatter1, 1, 2, 20 },
  { "S14_14", Kind::Entry, nullptr, {272, 262}, 267, 10, 1, &Formats::TextFormatter1, 1, 2, 21 },
  { "S14_5", Kind::Entry, nullptr, {50, 280}, 213, 1, 1, &Formats::TextFormatter1, 1, 2, 22 },
  { "S14_17", Kind::Entry, nullptr, {353, 280}, 185, 13, 1, &Formats::TextFormatter1, 1, 2, 23 },
  { "S14_8", Kind::Amount, nullptr, {554, 280}, 81, 4, 1, &Formats::CurrencyFormatter1, 3, 3, 24 },
  { "S14_9", Kind::Amount, nullptr, {650, 280}, 81, 5, 1, &Formats::CurrencyFormatter1, 3, 3, 25 },
  { "S14_10", Kind::Amount, nullptr, {745, 280}, 81, 6, 1, &Formats::CurrencyFormatter1, 3, 3, 26 },
  { "S14_11", Kind::Amount, nullptr, {838, 280}, 81, 7, 1, &Formats::CurrencyFormatter1, 3, 3, 27 },
  { "S14_12", Kind::Amount, nullptr, {926, 280}, 81, 8, 1, &Formats::CurrencyFormatter1, 3, 3, 28 },
  { "S14_21", Kind::Province, nullptr, {353, 298}, 120, 17, 1, &Formats::DefaultFormatter1, 1, 2, 29 },
  { "S14_25", Kind::Country, nullptr, {353, 321}, 120, 21, 1, &Formats::DefaultFormatter1, 1, 2, 30 },
  { "S14_22", Kind::Postal, &S::S14_S14_22_Script, {433, 346}, 80, 18, 1, &Formats::CanadianPostalCodeFormatter1, 1, 2, 31 },
  { "S14_39", Kind::Entry, nullptr, {272, 374}, 267, 3, 2, &Formats::TextFormatter1, 1, 2, 37 },
  { "S14_46", Kind::Entry, nullptr, {272, 392}, 267, 10, 2, &Formats::TextFormatter1, 1, 2, 38 },
  { "S14_37", Kind::Entry, nullptr, {50, 410}, 213, 1, 2, &Formats::TextFormatter1, 1, 2, 39 },
  { "S14_49", Kind::Entry, nullptr, {353, 410}, 185, 13, 2, &Formats::TextFormatter1, 1, 2, 40 },
  { "S14_53", Kind::Province, nullptr, {353, 428}, 120, 17, 2, &Formats::DefaultFormatter1, 1, 2, 41 },
  { "S14_40", Kind::Amount, nullptr, {554, 410}, 81, 4, 2, &Formats::CurrencyFormatter1, 3, 3, 42 },
  { "S14_41", Kind::Amount, nullptr, {649, 410}, 81, 5, 2, &Formats::CurrencyFormatter1, 3, 3, 43 },
  { "S14_42", Kind::Amount, nullptr, {745, 410}, 81, 6, 2, &Formats::CurrencyFormatter1, 3, 3, 44 },
  { "S14_43", Kind::Amount, nullptr, {837, 410}, 81, 7, 2, &Formats::CurrencyFormatter1, 3, 3, 45 },
  { "S14_44", Kind::Amount, nullptr, {926, 410}, 81, 8, 2, &Formats::CurrencyFormatter1, 3, 3, 46 },
  { "S14_57", Kind::Country, nullptr, {353, 451}, 120, 21, 2, &Formats::DefaultFormatter1, 1, 2, 47 },
  { "S14_54", Kind::Entry, nullptr, {433, 476}, 80, 18, 2, &Formats::CanadianPostalCodeFormatter1, 1, 2, 48 },
  { "S14_71", Kind::Entry, nullptr, {272, 503}, 267, 3, 3, &Formats::TextFormatter1, 1, 2, 54 },
  { "S14_78", Kind::Entry, nullptr, {272, 521}, 267, 10, 3, &Formats::TextFormatter1, 1, 2, 55 },
  { "S14_69", Kind::Entry, nullptr, {50, 539}, 213, 1, 3, &Formats::TextFormatter1, 1, 2, 56 },
  { "S14_81", Kind::Entry, nullptr, {353, 539}, 185, 13, 3, &Formats::TextFormatter1, 1, 2, 57 },
  { "S14_72", Kind::Amount, nullptr, {554, 539}, 81, 4, 3, &Formats::CurrencyFormatter1, 3, 3, 58 },
  { "S14_73", Kind::Amount, nullptr, {650, 539}, 81, 5, 3, &Formats::CurrencyFormatter1, 3, 3, 59 },
  { "S14_74", Kind::Amount, nullptr, {745, 539}, 81, 6, 3, &Formats::CurrencyFormatter1, 3, 3, 60 },
  { "S14_75", Kind::Amount, nullptr, {838, 539}, 81, 7, 3, &Formats::CurrencyFormatter1, 3, 3, 61 },
  { "S14_76", Kind::Amount, nullptr, {926, 539}, 81, 8, 3, &Formats::CurrencyFormatter1, 3, 3, 62 },
  { "S14_85", Kind::Province, nullptr, {353, 557}, 120, 17, 3, &Formats::DefaultFormatter1, 1, 2, 63 },
  { "S14_89", Kind::Country, nullptr, {353, 580}, 120, 21, 3, &Formats::DefaultFormatter1, 1, 2, 64 },
  { "S14_86", Kind::Entry, nullptr, {433, 605}, 80, 18, 3, &Formats::CanadianPostalCodeFormatter1, 1, 2, 65 },
  { "S14_103", Kind::Entry, nullptr, {272, 634}, 267, 3, 4, &Formats::TextFormatter1, 1, 2, 71 },
  { "S14_110", Kind::Entry, nullptr, {272, 652}, 267, 10, 4, &Formats::TextFormatter1, 1, 2, 72 },
  { "S14_113", Kind::Entry, nullptr, {353, 670}, 185, 13, 4, &Formats::TextFormatter1, 1, 2, 73 },
  { "S14_101", Kind::Entry, nullptr, {50, 670}, 213, 1, 4, &Formats::TextFormatter1, 1, 2, 74 },
  { "S14_117", Kind::Province, nullptr, {353, 688}, 120, 17, 4, &Formats::DefaultFormatter1, 1, 2, 75 },
  { "S14_104", Kind::Amount, nullptr, {554, 670}, 81, 4, 4, &Formats::CurrencyFormatter1, 3, 3, 76 },
  { "S14_105", Kind::Amount, nullptr, {649, 670}, 81, 5, 4, &Formats::CurrencyFormatter1, 3, 3, 77 },
  { "S14_106", Kind::Amount, nullptr, {745, 670}, 81, 6, 4, &Formats::CurrencyFormatter1, 3, 3, 78 },
  { "S14_107", Kind::Amount, nullptr, {837, 670}, 81, 7, 4, &Formats::CurrencyFormatter1, 3, 3, 79 },
  { "S14_108", Kind::Amount, nullptr, {926, 670}, 81, 8, 4, &Formats::CurrencyFormatter1, 3, 3, 80 },
  { "S14_121", Kind::Country, nullptr, {353, 711}, 120, 21, 4, &Formats::DefaultFormatter1, 1, 2, 81 },
  { "S14_118", Kind::Entry, nullptr, {433, 736}, 80, 18, 4, &Formats::CanadianPostalCodeFormatter1, 1, 2, 82 },
};

constexpr HiddenCell kHiddenCells[] = {
  { "S14_6", &S::S14_S14_6_Script, 2, 1, &Formats::NumericFormatter2 },
  { "S14_13", &S::S14_S14_13_Script, 9, 1, &Formats::TextFormatter1 },
  { "S14_15", &S::S14_S14_15_Script, 11, 1, &Formats::TextFormatter1 },
  { "S14_16", &S::S14_S14_16_Script, 12, 1, &Formats::TextFormatter1 },
  { "S14_18", &S::S14_S14_18_Script, 14, 1, &Formats::TextFormatter1 },
  { "S14_19", &S::S14_S14_19_Script, 15, 1, &Formats::TextFormatter1 },
  { "S14_20", &S::S14_S14_20_Script, 16, 1, &Formats::TextFormatter1 },
  { "S14_23", &S::S14_S14_23_Script, 19, 1, &Formats::TextFormatter1 },
  { "S14_24", &S::S14_S14_24_Script, 20, 1, &Formats::TextFormatter1 },
  { "S14_4", &S::S14_S14_4_Script, 0, 1, &Formats::NumericFormatter2 },
  { "S14_26", &S::S14_S14_26_Script, 0, 1, &Formats::TextFormatter1 },
  { "S14_27", &S::S14_S14_27_Script, 0, 1, &Formats::DefaultFormatter2 },
  { "S14_28", &S::S14_S14_28_Script, 0, 1, &Formats::DefaultFormatter2 },
  { "S14_29", &S::S14_S14_29_Script, 0, 1, &Formats::DefaultFormatter2 },
  { "S14_30", &S::S14_S14_30_Script, 0, 1, &Formats::DefaultFormatter2 },
  { "S14_31", &S::S14_S14_31_Script, 0, 1, &Formats::DefaultFormatter2 },
  { "S14_34", &S::S14_S14_34_Script, 0, 1, &Formats::TextFormatter1 },
  { "S14_35", &S::S14_S14_35_Script, 0, 1, &Formats::TextFormatter1 },
  { "S14_136", &S::S14_S14_136_Script, 0, 1, &Formats::NumericFormatter2 },
  { "S14ZipCode1", nullptr, 0, 1, &Formats::TextFormatter1 },
  { "S14_38", &S::S14_S14_38_Script, 2, 2, &Formats::NumericFormatter2 },
  { "S14_45", &S::S14_S14_45_Script, 9, 2, &Formats::TextFormatter1 },
  { "S14_47", &S::S14_S14_47_Script, 11, 2, &Formats::TextFormatter1 },
  { "S14_48", &S::S14_S14_48_Script, 12, 2, &Formats::TextFormatter1 },
  { "S14_50", &S::S14_S14_50_Script, 14, 2, &Formats::TextFormatter1 },
  { "S14_51", &S::S14_S14_51_Script, 15, 2, &Formats::TextFormatter1 },
  { "S14_52", &S::S14_S14_52_Script, 16, 2, &Formats::TextFormatter1 },
  { "S14_55", &S::S14_S14_55_Script, 19, 2, &Formats::TextFormatter1 },
  { "S14_56", &S::S14_S14_56_Script, 20, 2, &Formats::TextFormatter1 },
  { "S14_36", &S::S14_S14_36_Script, 0, 2, &Formats::NumericFormatter2 },
  { "S14_58", &S::S14_S14_58_Script, 0, 2, &Formats::TextFormatter1 },
  { "S14_59", &S::S14_S14_59_Script, 0, 2, &Formats::DefaultFormatter2 },
  { "S14_60", &S::S14_S14_60_Script, 0, 2, &Formats::DefaultFormatter2 },
  { "S14_61", &S::S14_S14_61_Script, 0, 2, &Formats::DefaultFormatter2 },
  { "S14_62", &S::S14_S14_62_Script, 0, 2, &Formats::DefaultFormatter2 },
  { "S14_63", &S::S14_S14_63_Script, 0, 2, &Formats::DefaultFormatter2 },
  { "S14_66", &S::S14_S14_66_Script, 0, 2, &Formats::TextFormatter1 },
  { "S14_67", &S::S14_S14_67_Script, 0, 2, &Formats::TextFormatter1 },
  { "S14_137", &S::S14_S14_137_Script, 0, 2, &Formats::NumericFormatter2 },
  { "S14ZipCode2", nullptr, 0, 2, &Formats::TextFormatter1 },
  { "S14_70", &S::S14_S14_70_Script, 2, 3, &Formats::NumericFormatter2 },
  { "S14_77", &S::S14_S14_77_Script, 9, 3, &Formats::TextFormatter1 },
  { "S14_79", &S::S14_S14_79_Script, 11, 3, &Formats::TextFormatter1 },
  { "S14_80", &S::S14_S14_80_Script, 12, 3, &Formats::TextFormatter1 },
  { "S14_82", &S::S14_S14_82_Script, 14, 3, &Formats::TextFormatter1 },
  { "S14_83", &S::S14_S14_83_Script, 15, 3, &Formats::TextFormatter1 },
  { "S14_84", &S::S14_S14_84_Script, 16, 3, &Formats::TextFormatter1 },
  { "S14_87", &S::S14_S14_87_Script, 19, 3, &Formats::TextFormatter1 },
  { "S14_88", &S::S14_S14_88_Script, 20, 3, &Formats::TextFormatter1 },
  { "S14_68", &S::S14_S14_68_Script, 0, 3, &Formats::NumericFormatter2 },
  { "S14_90", &S::S14_S14_90_Script, 0, 3, &Formats::TextFormatter1 },
  { "S14_91", &S::S14_S14_91_Script, 0, 3, &Formats::DefaultFormatter2 },
  { "S14_92", &S::S14_S14_92_Script, 0, 3, &Formats::DefaultFormatter2 },
  { "S14_93", &S::S14_S14_93_Script, 0, 3, &Formats::DefaultFormatter2 },
  { "S14_94", &S::S14_S14_94_Script, 0, 3, &Formats::DefaultFormatter2 },
  { "S14_95", &S::S14_S14_95_Script, 0, 3, &Formats::DefaultFormatter2 },
  { "S14_98", &S::S14_S14_98_Script, 0, 3, &Formats::TextFormatter1 },
  { "S14_99", &S::S14_S14_99_Script, 0, 3, &Formats::TextFormatter1 },
  { "S14_138", &S::S14_S14_138_Script, 0, 3, &Formats::NumericFormatter2 },
  { "S14ZipCode3", nullptr, 0, 3, &Formats::TextFormatter1 },
  { "S14_102", &S::S14_S14_102_Script, 2, 4, &Formats::NumericFormatter2 },
  { "S14_109", &S::S14_S14_109_Script, 9, 4, &Formats::TextFormatter1 },
  { "S14_111", &S::S14_S14_111_Script, 11, 4, &Formats::TextFormatter1 },
  { "S14_112", &S::S14_S14_112_Script, 12, 4, &Formats::TextFormatter1 },
  { "S14_114", &S::S14_S14_114_Script, 14, 4, &Formats::TextFormatter1 },
  { "S14_115", &S::S14_S14_115_Script, 15, 4, &Formats::TextFormatter1 },
  { "S14_116", &S::S14_S14_116_Script, 16, 4, &Formats::TextFormatter1 },
  { "S14_119", &S::S14_S14_119_Script, 19, 4, &Formats::TextFormatter1 },
  { "S14_120", &S::S14_S14_120_Script, 20, 4, &Formats::TextFormatter1 },
  { "S14_100", &S::S14_S14_100_Script, 0, 4, &Formats::NumericFormatter2 },
  { "S14_122", &S::S14_S14_122_Script, 0, 4, &Formats::TextFormatter1 },
  { "S14_123", &S::S14_S14_123_Script, 0, 4, &Formats::DefaultFormatter2 },
  { "S14_124", &S::S14_S14_124_Script, 0, 4, &Formats::DefaultFormatter2 },
  { "S14_125", &S::S14_S14_125_Script, 0, 4, &Formats::DefaultFormatter2 },
  { "S14_126", &S::S14_S14_126_Script, 0, 4, &Formats::DefaultFormatter2 },
  { "S14_127", &S::S14_S14_127_Script, 0, 4, &Formats::DefaultFormatter2 },
  { "S14_130", &S::S14_S14_130_Script, 0, 4, &Formats::TextFormatter1 },
  { "S14_131", &S::S14_S14_131_Script, 0, 4, &Formats::TextFormatter1 },
  { "S14_139", &S::S14_S14_139_Script, 0, 4, &Formats::NumericFormatter2 },
  { "S14ZipCode4", nullptr, 0, 4, &Formats::TextFormatter1 },
};

constexpr RowLabels kRowLabels[] = {
  { "S14_175", "S14_176", "S14_178", "S14_177", "Postal Code or Zip Code" },
  { "S14_179", "S14_180", "S14_182", "S14_181", "Postal Code" },
  { "S14_183", "S14_184", "S14_186", "S14_185", "Postal Code" },
  { "S14_187", "S14_188", "S14_190", "S14_189", "Postal Code" },
};
// clang-format on

constexpr int kRowTop[] = {240, 370, 499, 630};
constexpr int kColumnRules[] = {265, 546, 641, 738, 831, 921};

std::optional<morvane::TableCell> tableCell(int fieldIndex, int row) {
  if (fieldIndex == 0) return std::nullopt;
  return morvane::TableCell{"S14Payments", fieldIndex, fieldIndex == 1, row - 1};
}

void heading(PageBuilder& g) {
  g.scriptLabel({.name = "S14_145", .at = {47, 20}, .size = {500, 15}, .font = Fonts::Font3(), .text = "Corporation:  {0}",
                 .frText = "Raison sociale :  {0}", .script = &S::S14_S14_145_Script, .format = Formats::DefaultFormatter1()});
  g.scriptLabel({.name = "S14_144", .at = {710, 20}, .size = {300, 15}, .font = Fonts::Font3(), .text = "Business No:  {0}",
                 .frText = "No d'entreprise :  {0}", .hAlign = 3, .script = &S::S14_S14_144_Script, .format = Formats::DefaultFormatter1()});
  g.scriptLabel({.name = "S14_146", .at = {710, 37}, .size = {300, 15}, .font = Fonts::Font3(), .text = "Year-End:  {0}",
                 .frText = "L'année d'imposition :  {0}", .hAlign = 3, .script = &S::S14_S14_146_Script, .format = Formats::DefaultFormatter1()});
  g.label({.name = "S14_143", .at = {47, 56}, .size = {963, 22}, .font = Fonts::Font5(),
           .text = "SCHEDULE 14 - Miscellaneous Payments To Residents (1998 and later taxation years)",
           .frText = "ANNEXE 14 - PAIEMENTS DIVERSES A DES RESIDENTS", .hAlign = 2});
  g.label({.name = "S14_148", .at = {50, 84}, .size = {950, 40}, .font = Fonts::Font3(),
           .text = "•  This schedule must be completed by all corporations who made the following payments to residents of Canada: "
                   "Royalties for which the corporation has not filed a T5 slip;  research and development fees; management fees; "
                   "technical assistance fees; and similar  payments.  ",
           .frText = "•  Cette annexe doit être remplie par toutes les sociétés qui ont versé les paiements suivants à des résidents du "
                     "Canada : des redevances pour lesquelles la société n'a produit aucun feuillet T5, des honoraires de recherche et "
                     "de développement, des honoraires de gestion, des  honoraires d'aide technique et des paiements semblables.  "});
  g.label({.name = "S14_151", .at = {50, 126}, .size = {950, 44}, .font = Fonts::Font3(),
           .text = "•  Please enter the name and address of the recipient and the amount of the payment in the applicable column.  "
                   "If several payments of the same type  (i.e. management fees) were made to the same person, enter the total amount "
                   "paid.  If similar types of payments have been made , but do not fit into  any of the categories, enter these "
                   "amounts in the column entitled \"Similar payments\".  ",
           .frText = "•  Inscrire le nom et l'adresse du bénéficiaire ainsi que la somme versée dans la colonne appropriée.  Si "
                     "plusieurs paiements du même genre ont été faits par  exemple des honoraires de gestion) à la même personne "
                     "inscrire le montant total payé.  Si des paiements semblables ont été faits, mais qu'ils ne peuvent être  "
                     "attribués à une catégorie spécifique, inscrivez-les dans la colonne intitulée «Paiements semblables».  "});
}

void columnTitles(PageBuilder& g) {
  g.label({.name = "S14_155", .at = {52, 180}, .size = {208, 40}, .font = Fonts::Font2(), .text = "Name of recipient",
           .frText = "Nom du bénéficiaire"});
  g.label({.name = "S14_156", .at = {272, 180}, .size = {268, 40}, .font = Fonts::Font2(), .text = "Address of recipient",
           .frText = "Adresse du bénéficiaire"});
  g.label({.name = "S14_157", .at = {548, 176}, .size = {91, 48}, .font = Fonts::Font2(), .text = "Royalties", .frText = "Redevances",
           .hAlign = 2});
  g.label({.name = "S14_158", .at = {643, 176}, .size = {93, 48}, .font = Fonts::Font2(), .text = "Research and development fees ",
           .frText = "Honoraires de recherche et de développement ", .hAlign = 2});
  g.label({.name = "S14_159", .at = {740, 176}, .size = {89, 48}, .font = Fonts::Font2(), .text = "Management fees ",
           .frText = "Honoraires de gestion ", .hAlign = 2});
  g.label({.name = "S14_160", .at = {833, 176}, .size = {86, 48}, .font = Fonts::Font2(), .text = "Technical assistance fees ",
           .frText = "Honoraires d'aide technique ", .hAlign = 2});
  g.label({.name = "S14_161", .at = {923, 176}, .size = {85, 48}, .font = Fonts::Font2(), .text = "Similar payments ",
           .frText = "Paiements semblables ", .hAlign = 2});
  g.label({.name = "S14_168", .at = {140, 226}, .size = {30, 12}, .font = Fonts::Font2(), .inverted = true, .text = "100", .frText = "100", .hAlign = 2});
  g.label({.name = "S14_169", .at = {391, 226}, .size = {30, 12}, .font = Fonts::Font2(), .inverted = true, .text = "200", .frText = "200", .hAlign = 2});
  g.label({.name = "S14_170", .at = {579, 226}, .size = {30, 12}, .font = Fonts::Font2(), .inverted = true, .text = "300", .frText = "300", .hAlign = 2});
  g.label({.name = "S14_171", .at = {675, 226}, .size = {30, 12}, .font = Fonts::Font2(), .inverted = true, .text = "400", .frText = "400", .hAlign = 2});
  g.label({.name = "S14_172", .at = {770, 226}, .size = {30, 12}, .font = Fonts::Font2(), .inverted = true, .text = "500", .frText = "500", .hAlign = 2});
  g.label({.name = "S14_173", .at = {861, 226}, .size = {30, 12}, .font = Fonts::Font2(), .inverted = true, .text = "600", .frText = "600", .hAlign = 2});
  g.label({.name = "S14_174", .at = {951, 226}, .size = {30, 12}, .font = Fonts::Font2(), .inverted = true, .text = "700", .frText = "700", .hAlign = 2});
}

void tableRules(PageBuilder& g) {
  g.line({.from = {47, 173}, .to = {1010, 173}});
  g.line({.from = {47, 764}, .to = {1010, 764}});
  g.line({.from = {47, 173}, .to = {47, 764}});
  g.line({.from = {1010, 173}, .to = {1010, 764}});
  for (int x : kColumnRules) g.line({.from = {x, 173}, .to = {x, 764}});
  for (int y : {366, 495, 626}) g.line({.from = {47, y}, .to = {1010, y}});
}

void rowLabels(PageBuilder& g) {
  for (int row = 0; row < 4; ++row) {
    const RowLabels& labels = kRowLabels[row];
    const int top = kRowTop[row];
    g.label({.name = labels.city, .at = {272, top + 40}, .size = {78, 16}, .font = Fonts::Font3(), .text = "City", .frText = "Ville"});
    g.label({.name = labels.province, .at = {272, top + 61}, .size = {78, 16}, .font = Fonts::Font3(), .text = "Province", .frText = "Province"});
    g.label({.name = labels.country, .at = {272, top + 84}, .size = {78, 16}, .font = Fonts::Font3(), .text = "Country", .frText = "Pays"});
    g.label({.name = labels.postal, .at = {272, top + 106}, .size = {158, 16}, .font = Fonts::Font3(), .text = labels.postalText,
             .frText = "Code postal"});
  }
}

void paymentRows(PageBuilder& g) {
  for (const EntryCell& cell : kEntryCells) {
    const auto tc = tableCell(cell.fieldIndex, cell.row);
    switch (cell.kind) {
      case Kind::Province:
        g.combo({.name = cell.name, .collection = "ProvincesAndStates", .at = cell.at, .size = {cell.width, 20}, .font = Fonts::Font3(),
                 .tabIndex = cell.tabIndex, .cell = tc, .format = cell.format()});
        break;
      case Kind::Country:
        g.combo({.name = cell.name, .collection = "Countries", .at = cell.at, .size = {cell.width, 20}, .font = Fonts::Font3(),
                 .tabIndex = cell.tabIndex, .cell = tc, .format = cell.format()});
        break;
      case Kind::Postal:
        g.field({.name = cell.name, .at = cell.at, .size = {cell.width, 16}, .font = Fonts::Font3(), .script = cell.script,
                 .tabIndex = cell.tabIndex, .dataEntry = true, .calculated = false, .zeroSuppress = false, .hAlign = cell.hAlign,
                 .vAlign = cell.vAlign, .cell = tc, .format = cell.format()});
        break;
      case Kind::Amount:
        g.field({.name = cell.name, .at = cell.at, .size = {cell.width, 16}, .font = Fonts::Font3(), .tabIndex = cell.tabIndex,
                 .hAlign = cell.hAlign, .vAlign = cell.vAlign, .cell = tc, .format = cell.format()});
        g.line({.from = {cell.at.x, cell.at.y + 16}, .to = {cell.at.x + cell.width, cell.at.y + 16}});
        break;
      case Kind::Entry:
        g.field({.name = cell.name, .at = cell.at, .size = {cell.width, 16}, .font = Fonts::Font3(), .tabIndex = cell.tabIndex,
                 .zeroSuppress = false, .hAlign = cell.hAlign, .vAlign = cell.vAlign, .cell = tc, .format = cell.format()});
        break;
    }
  }
  for (const HiddenCell& cell : kHiddenCells) {
    const int index = static_cast<int>(&cell - kHiddenCells);
    g.hidden({.name = cell.name, .at = {index < 40 ? 1 : 1016, 5 + 17 * (index % 40)}, .size = {30, 16}, .script = cell.script,
              .cell = tableCell(cell.fieldIndex, cell.row), .format = cell.format()});
  }
}

void pageFlags(PageBuilder& g) {
  g.hidden({.name = "S14_1", .at = {1016, 690}, .size = {30, 16}, .script = &S::S14_S14_1_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S14_2", .at = {1016, 707}, .size = {30, 16}, .script = &S::S14_S14_2_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "InvalidS14", .at = {1016, 724}, .size = {30, 16}, .script = &S::S14_InvalidS14_Script,
            .format = Formats::NumericFormatter2()});
  g.hidden({.name = "IncludeT2S14", .at = {1016, 741}, .size = {30, 16}, .script = &S::S14_IncludeT2S14_Script,
            .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S14_135", .at = {1016, 758}, .size = {30, 16}, .script = &S::S14_S14_135_Script,
            .format = Formats::NumericFormatter2()});
}

void footer(PageBuilder& g) {
  g.label({.name = "S14_192", .at = {47, 786}, .size = {200, 15}, .font = Fonts::Font7(), .text = "Orvanta T2S(14) E (04)",
           .frText = "Orvanta T2S(14) F (04)"});
  g.field({.name = "S14_132", .at = {392, 786}, .size = {190, 16}, .font = Fonts::Font7(), .script = &S::S14_S14_132_Script,
           .tabIndex = 200, .dataEntry = false, .calculated = true, .zeroSuppress = false, .hAlign = 2, .vAlign = 3,
           .format = Formats::TextFormatter2()});
  g.label({.name = "S14_193", .at = {920, 786}, .size = {40, 15}, .font = Fonts::Font7(), .text = "Page", .frText = "Page", .hAlign = 3});
  g.field({.name = "S14PageNo", .at = {965, 786}, .size = {30, 16}, .font = Fonts::Font7(), .script = &S::S14_S14PageNo_Script,
           .tabIndex = 201, .dataEntry = false, .calculated = true, .zeroSuppress = false, .vAlign = 3,
           .format = Formats::NumericFormatter2()});
  g.line({.from = {965, 802}, .to = {995, 802}});
}

}  // namespace

morvane::Page* S14T22025::S14_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 1054, .Height = 814, .PrnDepth = 816,
                      .PrintSelector = "S14_135", .Name = "S14", .Title = "S14 Payments", .FTitle = "A14 Paiements",
                      .Tooltip = "S14 Payments", .FTooltip = "A14 Paiements", .HelpID = "87000010"});
  heading(g);
  columnTitles(g);
  tableRules(g);
  rowLabels(g);
  paymentRows(g);
  pageFlags(g);
  footer(g);
  return g.page();
}

}  // namespace sabrenix
