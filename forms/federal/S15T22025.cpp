// Schedule 15, "S15 Deferred plans": the heading, four plan rows of the
// table "S15Deferred" with their hidden filing cells, and lines A to C.
#include "federal/S15T22025.h"

#include <optional>
#include <string>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = S15T22025;

namespace {

using FormatFn = const morvane::Formatter* (*)();

enum class Kind { Entry, Postal, Province, Country };

// An entry cell of a plan row: its kind, place, width, column of the table
// (0 outside it), row, formatter, alignment and tab index.
struct EntryCell {
  std::string_view name;
  Kind kind;
  At at;
  int width;
  int fieldIndex;
  int row;
  FormatFn format;
  int hAlign;
  int vAlign;
  int tabIndex;
};

// A hidden cell of a plan row: its script, column of the table (0 outside
// it), row and formatter.
struct HiddenCell {
  std::string_view name;
  morvane::ScriptFn script;
  int fieldIndex;
  int row;
  FormatFn format;
};

// clang-format off
constexpr EntryCell kEntryCells[] = {
  { "S15Line1001", Kind::Entry, {40, 200}, 40, 1, 1, &Formats::NumericFormatter3, 2, 3, 20 },
  { "S15Line2001", Kind::Entry, {88, 200}, 81, 2, 1, &Formats::CurrencyFormatter1, 3, 3, 21 },
  { "S15Line3001", Kind::Entry, {176, 200}, 81, 4, 1, &Formats::TextFormatter2, 2, 3, 22 },
  { "S15Line4001", Kind::Entry, {264, 200}, 160, 5, 1, &Formats::TextFormatter1, 1, 2, 23 },
  { "S15Line5001", Kind::Entry, {432, 200}, 320, 7, 1, &Formats::TextFormatter1, 1, 2, 24 },
  { "S15Line6001", Kind::Entry, {780, 200}, 27, 8, 1, &Formats::NumericFormatter3, 2, 3, 25 },
  { "S15Line5001a", Kind::Entry, {432, 222}, 320, 13, 1, &Formats::TextFormatter1, 1, 2, 26 },
  { "S15Line5001b", Kind::Entry, {432, 244}, 159, 16, 1, &Formats::TextFormatter1, 1, 2, 27 },
  { "S15Line5001c", Kind::Province, {600, 241}, 120, 21, 1, &Formats::DefaultFormatter1, 1, 2, 28 },
  { "S15Line5001e", Kind::Country, {728, 241}, 120, 0, 1, &Formats::DefaultFormatter1, 1, 2, 29 },
  { "S15Line5001d", Kind::Postal, {856, 244}, 80, 22, 1, &Formats::CanadianPostalCodeFormatter1, 1, 2, 30 },
  { "S15Line1002", Kind::Entry, {40, 288}, 40, 1, 2, &Formats::NumericFormatter3, 2, 3, 40 },
  { "S15Line2002", Kind::Entry, {88, 288}, 81, 2, 2, &Formats::CurrencyFormatter1, 3, 3, 41 },
  { "S15Line3002", Kind::Entry, {176, 288}, 81, 4, 2, &Formats::TextFormatter2, 2, 3, 42 },
  { "S15Line4002", Kind::Entry, {264, 288}, 160, 5, 2, &Formats::TextFormatter1, 1, 2, 43 },
  { "S15Line5002", Kind::Entry, {432, 288}, 320, 7, 2, &Formats::TextFormatter1, 1, 2, 44 },
  { "S15Line6002", Kind::Entry, {780, 288}, 27, 8, 2, &Formats::NumericFormatter3, 2, 3, 45 },
  { "S15Line5002a", Kind::Entry, {432, 310}, 320, 13, 2, &Formats::TextFormatter1, 1, 2, 46 },
  { "S15Line5002b", Kind::Entry, {432, 332}, 159, 16, 2, &Formats::TextFormatter1, 1, 2, 47 },
  { "S15Line5002c", Kind::Province, {600, 329}, 120, 21, 2, &Formats::DefaultFormatter1, 1, 2, 48 },
  { "S15Line5002e", Kind::Country, {728, 329}, 120, 0, 2, &Formats::DefaultFormatter1, 1, 2, 49 },
  { "S15Line5002d", Kind::Postal, {856, 332}, 80, 22, 2, &Formats::CanadianPostalCodeFormatter1, 1, 2, 50 },
  { "S15Line1003", Kind::Entry, {40, 376}, 40, 1, 3, &Formats::NumericFormatter3, 2, 3, 60 },
  { "S15Line2003", Kind::Entry, {88, 376}, 81, 2, 3, &Formats::CurrencyFormatter1, 3, 3, 61 },
  { "S15Line3003", Kind::Entry, {176, 376}, 81, 4, 3, &Formats::TextFormatter2, 2, 3, 62 },
  { "S15Line4003", Kind::Entry, {264, 376}, 160, 5, 3, &Formats::TextFormatter1, 1, 2, 63 },
  { "S15Line5003", Kind::Entry, {432, 376}, 320, 7, 3, &Formats::TextFormatter1, 1, 2, 64 },
  { "S15Line6003", Kind::Entry, {780, 376}, 27, 8, 3, &Formats::NumericFormatter3, 2, 3, 65 },
  { "S15Line5003a", Kind::Entry, {432, 398}, 320, 13, 3, &Formats::TextFormatter1, 1, 2, 66 },
  { "S15Line5003b", Kind::Entry, {432, 420}, 159, 16, 3, &Formats::TextFormatter1, 1, 2, 67 },
  { "S15Line5003c", Kind::Province, {600, 417}, 120, 21, 3, &Formats::DefaultFormatter1, 1, 2, 68 },
  { "S15Line5003e", Kind::Country, {728, 417}, 120, 0, 3, &Formats::DefaultFormatter1, 1, 2, 69 },
  { "S15Line5003d", Kind::Postal, {856, 420}, 80, 22, 3, &Formats::CanadianPostalCodeFormatter1, 1, 2, 70 },
  { "S15Line1004", Kind::Entry, {40, 464}, 40, 1, 4, &Formats::NumericFormatter3, 2, 3, 80 },
  { "S15Line2004", Kind::Entry, {88, 464}, 81, 2, 4, &Formats::CurrencyFormatter1, 3, 3, 81 },
  { "S15Line3004", Kind::Entry, {176, 464}, 81, 4, 4, &Formats::TextFormatter2, 2, 3, 82 },
  { "S15Line4004", Kind::Entry, {264, 464}, 160, 5, 4, &Formats::TextFormatter1, 1, 2, 83 },
  { "S15Line5004", Kind::Entry, {432, 464}, 320, 7, 4, &Formats::TextFormatter1, 1, 2, 84 },
  { "S15Line6004", Kind::Entry, {780, 464}, 27, 8, 4, &Formats::NumericFormatter3, 2, 3, 85 },
  { "S15Line5004a", Kind::Entry, {432, 486}, 320, 13, 4, &Formats::TextFormatter1, 1, 2, 86 },
  { "S15Line5004b", Kind::Entry, {432, 508}, 159, 16, 4, &Formats::TextFormatter1, 1, 2, 87 },
  { "S15Line5004c", Kind::Province, {600, 505}, 120, 21, 4, &Formats::DefaultFormatter1, 1, 2, 88 },
  { "S15Line5004e", Kind::Country, {728, 505}, 120, 0, 4, &Formats::DefaultFormatter1, 1, 2, 89 },
  { "S15Line5004d", Kind::Postal, {856, 508}, 80, 22, 4, &Formats::CanadianPostalCodeFormatter1, 1, 2, 90 },
};

constexpr HiddenCell kHiddenCells[] = {
  { "S15_7", &S::S15_S15_7_Script, 3, 1, &Formats::NumericFormatter2 },
  { "S15_10", &S::S15_S15_10_Script, 6, 1, &Formats::NumericFormatter2 },
  { "S15_13", &S::S15_S15_13_Script, 9, 1, &Formats::TextFormatter1 },
  { "S15_14", &S::S15_S15_14_Script, 10, 1, &Formats::NumericFormatter2 },
  { "S15_15", &S::S15_S15_15_Script, 11, 1, &Formats::NumericFormatter2 },
  { "S15_16", &S::S15_S15_16_Script, 12, 1, &Formats::NumericFormatter2 },
  { "S15_18", &S::S15_S15_18_Script, 14, 1, &Formats::TextFormatter1 },
  { "S15_19", &S::S15_S15_19_Script, 15, 1, &Formats::TextFormatter1 },
  { "S15_21", &S::S15_S15_21_Script, 17, 1, &Formats::TextFormatter1 },
  { "S15_22", &S::S15_S15_22_Script, 18, 1, &Formats::TextFormatter1 },
  { "S15_23", &S::S15_S15_23_Script, 19, 1, &Formats::NumericFormatter2 },
  { "S15_24", &S::S15_S15_24_Script, 20, 1, &Formats::TextFormatter1 },
  { "S15_27", &S::S15_S15_27_Script, 23, 1, &Formats::TextFormatter1 },
  { "S15_28", &S::S15_S15_28_Script, 24, 1, &Formats::TextFormatter1 },
  { "S15_4", &S::S15_S15_4_Script, 0, 1, &Formats::NumericFormatter2 },
  { "S15_29", &S::S15_S15_29_Script, 0, 1, &Formats::TextFormatter1 },
  { "S15_31", &S::S15_S15_31_Script, 0, 1, &Formats::TextFormatter1 },
  { "S15_32", &S::S15_S15_32_Script, 0, 1, &Formats::NumericFormatter2 },
  { "S15_33", &S::S15_S15_33_Script, 0, 1, &Formats::NumericFormatter2 },
  { "S15_34", &S::S15_S15_34_Script, 0, 1, &Formats::NumericFormatter2 },
  { "S15_35", &S::S15_S15_35_Script, 0, 1, &Formats::TextFormatter1 },
  { "S15_36", &S::S15_S15_36_Script, 0, 1, &Formats::TextFormatter1 },
  { "S15_37", &S::S15_S15_37_Script, 0, 1, &Formats::TextFormatter1 },
  { "S15_38", &S::S15_S15_38_Script, 0, 1, &Formats::TextFormatter1 },
  { "S15_42", &S::S15_S15_42_Script, 3, 2, &Formats::NumericFormatter2 },
  { "S15_45", &S::S15_S15_45_Script, 6, 2, &Formats::NumericFormatter2 },
  { "S15_48", &S::S15_S15_48_Script, 9, 2, &Formats::TextFormatter1 },
  { "S15_49", &S::S15_S15_49_Script, 10, 2, &Formats::NumericFormatter2 },
  { "S15_50", &S::S15_S15_50_Script, 11, 2, &Formats::NumericFormatter2 },
  { "S15_51", &S::S15_S15_51_Script, 12, 2, &Formats::NumericFormatter2 },
  { "S15_53", &S::S15_S15_53_Script, 14, 2, &Formats::TextFormatter1 },
  { "S15_54", &S::S15_S15_54_Script, 15, 2, &Formats::TextFormatter1 },
  { "S15_56", &S::S15_S15_56_Script, 17, 2, &Formats::TextFormatter1 },
  { "S15_57", &S::S15_S15_57_Script, 18, 2, &Formats::TextFormatter1 },
  { "S15_58", &S::S15_S15_58_Script, 19, 2, &Formats::NumericFormatter2 },
  { "S15_59", &S::S15_S15_59_Script, 20, 2, &Formats::TextFormatter1 },
  { "S15_62", &S::S15_S15_62_Script, 23, 2, &Formats::TextFormatter1 },
  { "S15_63", &S::S15_S15_63_Script, 24, 2, &Formats::TextFormatter1 },
  { "S15_39", &S::S15_S15_39_Script, 0, 2, &Formats::NumericFormatter2 },
  { "S15_64", &S::S15_S15_64_Script, 0, 2, &Formats::TextFormatter1 },
  { "S15_66", &S::S15_S15_66_Script, 0, 2, &Formats::TextFormatter1 },
  { "S15_67", &S::S15_S15_67_Script, 0, 2, &Formats::NumericFormatter2 },
  { "S15_68", &S::S15_S15_68_Script, 0, 2, &Formats::NumericFormatter2 },
  { "S15_69", &S::S15_S15_69_Script, 0, 2, &Formats::NumericFormatter2 },
  { "S15_70", &S::S15_S15_70_Script, 0, 2, &Formats::TextFormatter1 },
  { "S15_71", &S::S15_S15_71_Script, 0, 2, &Formats::TextFormatter1 },
  { "S15_72", &S::S15_S15_72_Script, 0, 2, &Formats::TextFormatter1 },
  { "S15_73", &S::S15_S15_73_Script, 0, 2, &Formats::TextFormatter1 },
  { "S15_77", &S::S15_S15_77_Script, 3, 3, &Formats::NumericFormatter2 },
  { "S15_80", &S::S15_S15_80_Script, 6, 3, &Formats::NumericFormatter2 },
  { "S15_83", &S::S15_S15_83_Script, 9, 3, &Formats::TextFormatter1 },
  { "S15_84", &S::S15_S15_84_Script, 10, 3, &Formats::NumericFormatter2 },
  { "S15_85", &S::S15_S15_85_Script, 11, 3, &Formats::NumericFormatter2 },
  { "S15_86", &S::S15_S15_86_Script, 12, 3, &Formats::NumericFormatter2 },
  { "S15_88", &S::S15_S15_88_Script, 14, 3, &Formats::TextFormatter1 },
  { "S15_89", &S::S15_S15_89_Script, 15, 3, &Formats::TextFormatter1 },
  { "S15_91", &S::S15_S15_91_Script, 17, 3, &Formats::TextFormatter1 },
  { "S15_92", &S::S15_S15_92_Script, 18, 3, &Formats::TextFormatter1 },
  { "S15_93", &S::S15_S15_93_Script, 19, 3, &Formats::NumericFormatter2 },
  { "S15_94", &S::S15_S15_94_Script, 20, 3, &Formats::TextFormatter1 },
  { "S15_97", &S::S15_S15_97_Script, 23, 3, &Formats::TextFormatter1 },
  { "S15_98", &S::S15_S15_98_Script, 24, 3, &Formats::TextFormatter1 },
  { "S15_74", &S::S15_S15_74_Script, 0, 3, &Formats::NumericFormatter2 },
  { "S15_99", &S::S15_S15_99_Script, 0, 3, &Formats::TextFormatter1 },
  { "S15_101", &S::S15_S15_101_Script, 0, 3, &Formats::TextFormatter1 },
  { "S15_102", &S::S15_S15_102_Script, 0, 3, &Formats::NumericFormatter2 },
  { "S15_103", &S::S15_S15_103_Script, 0, 3, &Formats::NumericFormatter2 },
  { "S15_104", &S::S15_S15_104_Script, 0, 3, &Formats::NumericFormatter2 },
  { "S15_105", &S::S15_S15_105_Script, 0, 3, &Formats::TextFormatter1 },
  { "S15_106", &S::S15_S15_106_Script, 0, 3, &Formats::TextFormatter1 },
  { "S15_107", &S::S15_S15_107_Script, 0, 3, &Formats::TextFormatter1 },
  { "S15_108", &S::S15_S15_108_Script, 0, 3, &Formats::TextFormatter1 },
  { "S15_112", &S::S15_S15_112_Script, 3, 4, &Formats::NumericFormatter2 },
  { "S15_115", &S::S15_S15_115_Script, 6, 4, &Formats::NumericFormatter2 },
  { "S15_118", &S::S15_S15_118_Script, 9, 4, &Formats::TextFormatter1 },
  { "S15_119", &S::S15_S15_119_Script, 10, 4, &Formats::NumericFormatter2 },
  { "S15_120", &S::S15_S15_120_Script, 11, 4, &Formats::NumericFormatter2 },
  { "S15_121", &S::S15_S15_121_Script, 12, 4, &Formats::NumericFormatter2 },
  { "S15_123", &S::S15_S15_123_Script, 14, 4, &Formats::TextFormatter1 },
  { "S15_124", &S::S15_S15_124_Script, 15, 4, &Formats::TextFormatter1 },
  { "S15_126", &S::S15_S15_126_Script, 17, 4, &Formats::TextFormatter1 },
  { "S15_127", &S::S15_S15_127_Script, 18, 4, &Formats::TextFormatter1 },
  { "S15_128", &S::S15_S15_128_Script, 19, 4, &Formats::NumericFormatter2 },
  { "S15_129", &S::S15_S15_129_Script, 20, 4, &Formats::TextFormatter1 },
  { "S15_132", &S::S15_S15_132_Script, 23, 4, &Formats::TextFormatter1 },
  { "S15_133", &S::S15_S15_133_Script, 24, 4, &Formats::TextFormatter1 },
  { "S15_109", &S::S15_S15_109_Script, 0, 4, &Formats::NumericFormatter2 },
  { "S15_134", &S::S15_S15_134_Script, 0, 4, &Formats::TextFormatter1 },
  { "S15_136", &S::S15_S15_136_Script, 0, 4, &Formats::TextFormatter1 },
  { "S15_137", &S::S15_S15_137_Script, 0, 4, &Formats::NumericFormatter2 },
  { "S15_138", &S::S15_S15_138_Script, 0, 4, &Formats::NumericFormatter2 },
  { "S15_139", &S::S15_S15_139_Script, 0, 4, &Formats::NumericFormatter2 },
  { "S15_140", &S::S15_S15_140_Script, 0, 4, &Formats::TextFormatter1 },
  { "S15_141", &S::S15_S15_141_Script, 0, 4, &Formats::TextFormatter1 },
  { "S15_142", &S::S15_S15_142_Script, 0, 4, &Formats::TextFormatter1 },
  { "S15_143", &S::S15_S15_143_Script, 0, 4, &Formats::TextFormatter1 },
};
// clang-format on

std::optional<morvane::TableCell> tableCell(int fieldIndex, int row) {
  if (fieldIndex == 0) return std::nullopt;
  return morvane::TableCell{"S15Deferred", fieldIndex, fieldIndex == 1, row - 1};
}

void heading(PageBuilder& g) {
  g.scriptLabel({.name = "S15_158", .at = {40, 20}, .size = {420, 15}, .font = Fonts::Font36(), .text = "Corporation:  {0}",
                 .frText = "Raison sociale :  {0}", .script = &S::S15_S15_158_Script, .format = Formats::DefaultFormatter1()});
  g.scriptLabel({.name = "S15_157", .at = {470, 20}, .size = {260, 15}, .font = Fonts::Font36(), .text = "Business No:  {0}",
                 .frText = "No d'entreprise :  {0}", .hAlign = 3, .script = &S::S15_S15_157_Script, .format = Formats::DefaultFormatter1()});
  g.scriptLabel({.name = "S15_159", .at = {740, 20}, .size = {260, 15}, .font = Fonts::Font36(), .text = "Year-End:  {0}",
                 .frText = "L'année d'imposition :  {0}", .hAlign = 3, .script = &S::S15_S15_159_Script, .format = Formats::DefaultFormatter1()});
  g.label({.name = "S15_160", .at = {40, 50}, .size = {960, 24}, .font = Fonts::Font5(), .text = "Schedule 15 - Deferred Income Plans",
           .frText = "Annexe 15 - Régimes de revenu différé", .hAlign = 2});
  g.label({.name = "S15_161", .at = {40, 80}, .size = {960, 30},
           .text = "Complete this schedule to deduct payments made to registered pension plans, registered supplementary unemployment benefit plans, "
                   "deferred profit-sharing plans, employee profit-sharing plans and pooled registered pension plans.",
           .frText = "Remplissez cette annexe pour déduire les paiements faits aux régimes de pension agréés, aux régimes de prestations "
                     "supplémentaires de chômage, aux régimes de participation différée aux bénéfices et aux régimes de participation des employés."});
  g.label({.name = "S15_162", .at = {36, 130}, .size = {50, 48}, .font = Fonts::Font2(), .text = "Type of plan\n100", .frText = "Type de régime\n100", .hAlign = 2});
  g.label({.name = "S15_163", .at = {88, 130}, .size = {81, 48}, .font = Fonts::Font2(), .text = "Amount of contribution\n200", .frText = "Montant de la cotisation\n200", .hAlign = 2});
  g.label({.name = "S15_164", .at = {176, 130}, .size = {81, 48}, .font = Fonts::Font2(), .text = "Registration number\n300", .frText = "Numéro d'agrément\n300", .hAlign = 2});
  g.label({.name = "S15_165", .at = {264, 130}, .size = {160, 48}, .font = Fonts::Font2(), .text = "Name of the trust (EPSP)\n400", .frText = "Nom de la fiducie (RPEB)\n400", .hAlign = 2});
  g.label({.name = "S15_166", .at = {432, 130}, .size = {320, 48}, .font = Fonts::Font2(), .text = "Address of the trust (EPSP)\n500", .frText = "Adresse de la fiducie (RPEB)\n500", .hAlign = 2});
  g.label({.name = "S15_167", .at = {760, 130}, .size = {70, 48}, .font = Fonts::Font2(), .text = "T4PS filed by\n600", .frText = "T4PS produit par\n600", .hAlign = 2});
  g.line({.from = {36, 180}, .to = {1018, 180}});
}

// The caption under an address sub-cell, chosen by the letter that ends the
// sub-cell's name; empty for the other cells.
struct AddressCaption {
  char suffix;
  std::string_view text;
  std::string_view frText;
};

constexpr AddressCaption kAddressCaptions[] = {
    {'b', "City", "Ville"}, {'c', "Province", "Province"}, {'e', "Country", "Pays"}, {'d', "Postal Code", "Code postal"}};

// Labels the city, province, country and postal-code cells of every row,
// named from S15_188 on in the order the cells stand.
void addressCaptions(PageBuilder& g) {
  int number = 188;
  for (const EntryCell& cell : kEntryCells) {
    for (const AddressCaption& caption : kAddressCaptions) {
      if (cell.name.back() != caption.suffix) continue;
      const std::string name = "S15_" + std::to_string(number++);
      const int fieldY = cell.kind == Kind::Province || cell.kind == Kind::Country ? cell.at.y + 3 : cell.at.y;
      g.label({.name = name, .at = {cell.at.x, fieldY + 21}, .size = {cell.width, 15}, .text = caption.text, .frText = caption.frText});
    }
  }
}

void planRows(PageBuilder& g) {
  for (const EntryCell& cell : kEntryCells) {
    const auto tc = tableCell(cell.fieldIndex, cell.row);
    switch (cell.kind) {
      case Kind::Province:
        g.combo({.name = cell.name, .collection = "ProvincesAndStates", .at = cell.at, .size = {cell.width, 23}, .tabIndex = cell.tabIndex,
                 .valueIndex = 1, .displayIndex = 1, .cell = tc, .format = cell.format()});
        break;
      case Kind::Country:
        g.combo({.name = cell.name, .collection = "Countries", .at = cell.at, .size = {cell.width, 23}, .tabIndex = cell.tabIndex,
                 .valueIndex = 1, .displayIndex = 1, .cell = tc, .format = cell.format()});
        break;
      default:
        g.field({.name = cell.name, .at = cell.at, .size = {cell.width, 16}, .tabIndex = cell.tabIndex, .hAlign = cell.hAlign,
                 .vAlign = cell.vAlign, .cell = tc, .format = cell.format()});
        g.line({.from = {cell.at.x, cell.at.y + 16}, .to = {cell.at.x + cell.width, cell.at.y + 16}});
        break;
    }
  }
  addressCaptions(g);
  for (int row = 1; row <= 4; ++row) g.line({.from = {36, 195 + 88 * row}, .to = {1018, 195 + 88 * row}});
  for (const HiddenCell& cell : kHiddenCells) {
    const int index = static_cast<int>(&cell - kHiddenCells);
    g.hidden({.name = cell.name, .at = {index < 48 ? 1 : 1006, 5 + 17 * (index % 48)}, .script = cell.script,
              .cell = tableCell(cell.fieldIndex, cell.row), .format = cell.format()});
  }
}

void totals(PageBuilder& g) {
  g.label({.name = "S15_170", .at = {40, 560}, .size = {700, 15}, .text = "Total contributions of all pages (column 200)",
           .frText = "Total des cotisations de toutes les pages (colonne 200)"});
  g.field({.name = "DIP15", .at = {870, 560}, .size = {81, 16}, .script = &S::S15_DIP15_Script, .tabIndex = 110, .vAlign = 2,
           .format = Formats::CurrencyFormatter2()});
  g.label({.name = "S15_171", .at = {955, 560}, .size = {15, 15}, .text = "A", .frText = "A"});
  g.label({.name = "S15_172", .at = {40, 584}, .size = {700, 15}, .text = "Contributions deducted in the financial statements (GIFI code 8623)",
           .frText = "Cotisations déduites dans les états financiers (code IGRF 8623)"});
  g.field({.name = "S15LineB", .at = {870, 584}, .size = {81, 16}, .script = &S::S15_S15LineB_Script, .tabIndex = 111, .vAlign = 2,
           .jump = "G9367.G9367_8623", .format = Formats::CurrencyFormatter2()});
  g.label({.name = "S15_173", .at = {955, 584}, .size = {15, 15}, .text = "B", .frText = "B"});
  g.label({.name = "S15_174", .at = {40, 608}, .size = {800, 15},
           .text = "Deductible amount (amount A minus amount B, if positive): enter on line 417 of Schedule 1",
           .frText = "Montant déductible (montant A moins montant B, s'il est positif) : à la ligne 417 de l'annexe 1"});
  g.field({.name = "DPSP15", .at = {870, 608}, .size = {81, 16}, .script = &S::S15_DPSP15_Script, .tabIndex = 112, .vAlign = 2,
           .format = Formats::CurrencyFormatter2()});
  g.label({.name = "S15_175", .at = {955, 608}, .size = {15, 15}, .text = "C", .frText = "C"});
  for (int y : {560, 584, 608}) g.line({.from = {870, y + 16}, .to = {951, y + 16}});
  g.label({.name = "S15_176", .at = {40, 650}, .size = {960, 60},
           .text = "Type of plan: 1 - Registered pension plan   2 - Registered supplementary unemployment benefit plan   "
                   "3 - Deferred profit-sharing plan\n4 - Employee profit-sharing plan   5 - Pooled registered pension plan\n"
                   "T4PS filed by: 1 - Trustee   2 - Employer",
           .frText = "Type de régime : 1 - Régime de pension agréé   2 - Régime de prestations supplémentaires de chômage   "
                     "3 - Régime de participation différée aux bénéfices\n4 - Régime de participation des employés aux bénéfices   "
                     "5 - Régime de pension agréé collectif\nT4PS produit par : 1 - Fiduciaire   2 - Employeur"});
}

void pageFlags(PageBuilder& g) {
  g.hidden({.name = "S15_1", .at = {1027, 5}, .script = &S::S15_S15_1_Script});
  g.hidden({.name = "S15_2", .at = {1027, 22}, .script = &S::S15_S15_2_Script});
  g.hidden({.name = "S15_149", .at = {1027, 39}, .script = &S::S15_S15_149_Script});
  g.hidden({.name = "S15_150", .at = {1027, 56}, .script = &S::S15_S15_150_Script});
  g.hidden({.name = "S15_151", .at = {1027, 73}, .script = &S::S15_S15_151_Script});
  g.hidden({.name = "IncludeT2S15", .at = {1027, 90}, .script = &S::S15_IncludeT2S15_Script});
  g.hidden({.name = "S15_153", .at = {1027, 107}, .script = &S::S15_S15_153_Script});
  g.hidden({.name = "InvalidS15", .at = {1027, 124}, .script = &S::S15_InvalidS15_Script});
}

void footer(PageBuilder& g) {
  g.label({.name = "S15_177", .at = {40, 890}, .size = {160, 15}, .font = Fonts::Font7(), .text = "Orvanta T2 SCH 15 E", .frText = "Orvanta T2 SCH 15 F"});
  g.field({.name = "S15_147", .at = {363, 890}, .size = {328, 16}, .font = Fonts::Font7(), .script = &S::S15_S15_147_Script, .tabIndex = 113,
           .zeroSuppress = false, .hAlign = 2, .vAlign = 3, .format = Formats::TextFormatter2()});
  g.label({.name = "S15_178", .at = {900, 890}, .size = {40, 15}, .font = Fonts::Font7(), .text = "Page", .frText = "Page", .hAlign = 3});
  g.field({.name = "S15PageNo", .at = {945, 890}, .size = {30, 16}, .font = Fonts::Font7(), .script = &S::S15_S15PageNo_Script,
           .tabIndex = 114, .zeroSuppress = false, .vAlign = 3, .format = Formats::NumericFormatter2()});
}

}  // namespace

morvane::Page* S15T22025::S15_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 1054, .Height = 918, .PrnDepth = 1056,
                      .PrintSelector = "S15_153", .Name = "S15", .Title = "S15 Deferred plans", .FTitle = "A15 Plans différés",
                      .Tooltip = "S15 Deferred plans", .FTooltip = "A15 Plans différés"});
  pageFlags(g);
  heading(g);
  planRows(g);
  totals(g);
  footer(g);
  return g.page();
}

}  // namespace sabrenix
