// Schedule 9, "S9 Related": the identification band, the column headings, the
// fifteen rows of related and associated corporations, the notes and the
// hidden counts, checks and page functions of each copy.
#include "federal/S9T22025.h"

#include <optional>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = S9T22025;

namespace {

// What a cell of a row is: the visible row number and grid columns, or a
// hidden cell derived from them.
enum class Slot {
  RowFilled, RowNumber, Name, NameAndNumber, Country, Number, Code, CommonShares, CommonPercent,
  PreferredShares, PreferredPercent, BookValue, CommonRounded, PreferredRounded, CountryText,
  ValidatedNumber, ParentFlag,
};

// One cell of a row: its element and script, row (1 to 15), kind, position,
// tab index (visible cells) and jump target.
struct RowCell {
  std::string_view name;
  morvane::ScriptFn script;
  int row;
  Slot slot;
  At at;
  int tabIndex;
  std::optional<std::string_view> jump;
};

// One of the five checks of a row, hidden beside the grid or in the notes band.
struct CheckCell {
  std::string_view name;
  morvane::ScriptFn script;
  At at;
};

// clang-format off
constexpr RowCell kRowCells[] = {
  // Row 1
  { "S9_4", &S::S9_S9_4_Script, 1, Slot::RowFilled, {8, 213}, 0, {} },
  { "S9_5", &S::S9_S9_5_Script, 1, Slot::RowNumber, {31, 216}, 83, {} },
  { "Related11", &S::S9_RelatedName_Script, 1, Slot::Name, {51, 215}, 84, {"AssociateWorkchart.Associate_CorpName"} },
  { "S9_7", &S::S9_S9_7_Script, 1, Slot::NameAndNumber, {8, 227}, 0, {} },
  { "Related12", &S::S9_RelatedCountry_Script, 1, Slot::Country, {295, 215}, 88, {} },
  { "Related13", &S::S9_RelatedNumber_Script, 1, Slot::Number, {416, 215}, 89, {"AssociateWorkchart.Associate_FedBN"} },
  { "Related14", &S::S9_RelatedCode_Script, 1, Slot::Code, {571, 215}, 91, {} },
  { "Related15", &S::S9_RelatedCommonShares_Script, 1, Slot::CommonShares, {620, 215}, 93, {} },
  { "Related16", &S::S9_RelatedCommonPercent_Script, 1, Slot::CommonPercent, {712, 215}, 95, {} },
  { "Related17", &S::S9_RelatedPreferredShares_Script, 1, Slot::PreferredShares, {783, 215}, 96, {} },
  { "Related18", &S::S9_RelatedPreferredPercent_Script, 1, Slot::PreferredPercent, {875, 215}, 98, {} },
  { "Related19", &S::S9_RelatedBookValue_Script, 1, Slot::BookValue, {944, 215}, 99, {} },
  { "S9_16", &S::S9_S9_16_Script, 1, Slot::CommonRounded, {702, 213}, 0, {} },
  { "S9_17", &S::S9_S9_17_Script, 1, Slot::PreferredRounded, {862, 215}, 0, {} },
  { "S9_18", &S::S9_S9_18_Script, 1, Slot::CountryText, {283, 216}, 0, {} },
  { "S9_19", &S::S9_S9_19_Script, 1, Slot::ValidatedNumber, {554, 216}, 0, {} },
  { "S9_20", &S::S9_S9_20_Script, 1, Slot::ParentFlag, {603, 215}, 0, {} },
  // Row 2
  { "S9_21", &S::S9_S9_21_Script, 2, Slot::RowFilled, {10, 247}, 0, {} },
  { "S9_22", &S::S9_S9_22_Script, 2, Slot::RowNumber, {31, 248}, 104, {} },
  { "Related21", &S::S9_RelatedName_Script, 2, Slot::Name, {51, 247}, 105, {} },
  { "S9_24", &S::S9_S9_24_Script, 2, Slot::NameAndNumber, {10, 260}, 0, {} },
  { "Related22", &S::S9_RelatedCountry_Script, 2, Slot::Country, {295, 247}, 107, {} },
  { "Related23", &S::S9_RelatedNumber_Script, 2, Slot::Number, {416, 247}, 108, {} },
  { "Related24", &S::S9_RelatedCode_Script, 2, Slot::Code, {571, 247}, 110, {} },
  { "Related25", &S::S9_RelatedCommonShares_Script, 2, Slot::CommonShares, {620, 247}, 112, {} },
  { "Related26", &S::S9_RelatedCommonPercent_Script, 2, Slot::CommonPercent, {712, 247}, 114, {} },
  { "Related27", &S::S9_RelatedPreferredShares_Script, 2, Slot::PreferredShares, {783, 247}, 115, {} },
  { "Related28", &S::S9_RelatedPreferredPercent_Script, 2, Slot::PreferredPercent, {875, 247}, 117, {} },
  { "Related29", &S::S9_RelatedBookValue_Script, 2, Slot::BookValue, {944, 247}, 118, {} },
  { "S9_33", &S::S9_S9_33_Script, 2, Slot::CommonRounded, {702, 248}, 0, {} },
  { "S9_34", &S::S9_S9_34_Script, 2, Slot::PreferredRounded, {862, 247}, 0, {} },
  { "S9_35", &S::S9_S9_35_Script, 2, Slot::CountryText, {283, 247}, 0, {} },
  { "S9_36", &S::S9_S9_36_Script, 2, Slot::ValidatedNumber, {554, 247}, 0, {} },
  { "S9_37", &S::S9_S9_37_Script, 2, Slot::ParentFlag, {603, 248}, 0, {} },
  // Row 3
  { "S9_38", &S::S9_S9_38_Script, 3, Slot::RowFilled, {10, 280}, 0, {} },
  { "S9_39", &S::S9_S9_39_Script, 3, Slot::RowNumber, {31, 280}, 124, {} },
  { "Related31", &S::S9_RelatedName_Script, 3, Slot::Name, {51, 279}, 125, {} },
  { "S9_41", &S::S9_S9_41_Script, 3, Slot::NameAndNumber, {10, 292}, 0, {} },
  { "Related32", &S::S9_RelatedCountry_Script, 3, Slot::Country, {295, 279}, 128, {} },
  { "Related33", &S::S9_RelatedNumber_Script, 3, Slot::Number, {416, 279}, 129, {} },
  { "Related34", &S::S9_RelatedCode_Script, 3, Slot::Code, {571, 279}, 131, {} },
  { "Related35", &S::S9_RelatedCommonShares_Script, 3, Slot::CommonShares, {620, 279}, 133, {} },
  { "Related36", &S::S9_RelatedCommonPercent_Script, 3, Slot::CommonPercent, {712, 279}, 135, {} },
  { "Related37", &S::S9_RelatedPreferredShares_Script, 3, Slot::PreferredShares, {783, 279}, 136, {} },
  { "Related38", &S::S9_RelatedPreferredPercent_Script, 3, Slot::PreferredPercent, {875, 279}, 138, {} },
  { "Related39", &S::S9_RelatedBookValue_Script, 3, Slot::BookValue, {944, 279}, 139, {} },
  { "S9_50", &S::S9_S9_50_Script, 3, Slot::CommonRounded, {702, 280}, 0, {} },
  { "S9_51", &S::S9_S9_51_Script, 3, Slot::PreferredRounded, {862, 279}, 0, {} },
  { "S9_52", &S::S9_S9_52_Script, 3, Slot::CountryText, {283, 280}, 0, {} },
  { "S9_53", &S::S9_S9_53_Script, 3, Slot::ValidatedNumber, {554, 279}, 0, {} },
  { "S9_54", &S::S9_S9_54_Script, 3, Slot::ParentFlag, {603, 280}, 0, {} },
  // Row 4
  { "S9_55", &S::S9_S9_55_Script, 4, Slot::RowFilled, {8, 313}, 0, {} },
  { "S9_56", &S::S9_S9_56_Script, 4, Slot::RowNumber, {31, 312}, 145, {} },
  { "Related41", &S::S9_RelatedName_Script, 4, Slot::Name, {51, 311}, 146, {} },
  { "S9_58", &S::S9_S9_58_Script, 4, Slot::NameAndNumber, {8, 326}, 0, {} },
  { "Related42", &S::S9_RelatedCountry_Script, 4, Slot::Country, {295, 311}, 149, {} },
  { "Related43", &S::S9_RelatedNumber_Script, 4, Slot::Number, {416, 311}, 150, {} },
  { "Related44", &S::S9_RelatedCode_Script, 4, Slot::Code, {571, 311}, 152, {} },
  { "Related45", &S::S9_RelatedCommonShares_Script, 4, Slot::CommonShares, {620, 311}, 154, {} },
  { "Related46", &S::S9_RelatedCommonPercent_Script, 4, Slot::CommonPercent, {712, 311}, 156, {} },
  { "Related47", &S::S9_RelatedPreferredShares_Script, 4, Slot::PreferredShares, {783, 311}, 157, {} },
  { "Related48", &S::S9_RelatedPreferredPercent_Script, 4, Slot::PreferredPercent, {875, 311}, 159, {} },
  { "Related49", &S::S9_RelatedBookValue_Script, 4, Slot::BookValue, {944, 311}, 160, {} },
  { "S9_67", &S::S9_S9_67_Script, 4, Slot::CommonRounded, {702, 311}, 0, {} },
  { "S9_68", &S::S9_S9_68_Script, 4, Slot::PreferredRounded, {862, 312}, 0, {} },
  { "S9_69", &S::S9_S9_69_Script, 4, Slot::CountryText, {283, 312}, 0, {} },
  { "S9_70", &S::S9_S9_70_Script, 4, Slot::ValidatedNumber, {554, 312}, 0, {} },
  { "S9_71", &S::S9_S9_71_Script, 4, Slot::ParentFlag, {603, 311}, 0, {} },
  // Row 5
  { "S9_72", &S::S9_S9_72_Script, 5, Slot::RowFilled, {8, 347}, 0, {} },
  { "S9_73", &S::S9_S9_73_Script, 5, Slot::RowNumber, {31, 344}, 166, {} },
  { "Related51", &S::S9_RelatedName_Script, 5, Slot::Name, {51, 343}, 167, {} },
  { "S9_75", &S::S9_S9_75_Script, 5, Slot::NameAndNumber, {8, 360}, 0, {} },
  { "Related52", &S::S9_RelatedCountry_Script, 5, Slot::Country, {295, 343}, 169, {} },
  { "Related53", &S::S9_RelatedNumber_Script, 5, Slot::Number, {416, 343}, 170, {} },
  { "Related54", &S::S9_RelatedCode_Script, 5, Slot::Code, {571, 343}, 172, {} },
  { "Related55", &S::S9_RelatedCommonShares_Script, 5, Slot::CommonShares, {620, 343}, 174, {} },
  { "Related56", &S::S9_RelatedCommonPercent_Script, 5, Slot::CommonPercent, {712, 343}, 176, {} },
  { "Related57", &S::S9_RelatedPreferredShares_Script, 5, Slot::PreferredShares, {783, 343}, 177, {} },
  { "Related58", &S::S9_RelatedPreferredPercent_Script, 5, Slot::PreferredPercent, {875, 343}, 179, {} },
  { "Related59", &S::S9_RelatedBookValue_Script, 5, Slot::BookValue, {944, 343}, 180, {} },
  { "S9_84", &S::S9_S9_84_Script, 5, Slot::CommonRounded, {702, 343}, 0, {} },
  { "S9_85", &S::S9_S9_85_Script, 5, Slot::PreferredRounded, {862, 343}, 0, {} },
  { "S9_86", &S::S9_S9_86_Script, 5, Slot::CountryText, {283, 343}, 0, {} },
  { "S9_87", &S::S9_S9_87_Script, 5, Slot::ValidatedNumber, {554, 343}, 0, {} },
  { "S9_88", &S::S9_S9_88_Script, 5, Slot::ParentFlag, {603, 343}, 0, {} },
  // Row 6
  { "S9_89", &S::S9_S9_89_Script, 6, Slot::RowFilled, {8, 378}, 0, {} },
  { "S9_90", &S::S9_S9_90_Script, 6, Slot::RowNumber, {31, 376}, 186, {} },
  { "Related61", &S::S9_RelatedName_Script, 6, Slot::Name, {51, 375}, 187, {} },
  { "S9_92", &S::S9_S9_92_Script, 6, Slot::NameAndNumber, {8, 393}, 0, {} },
  { "Related62", &S::S9_RelatedCountry_Script, 6, Slot::Country, {295, 375}, 190, {} },
  { "Related63", &S::S9_RelatedNumber_Script, 6, Slot::Number, {416, 375}, 191, {} },
  { "Related64", &S::S9_RelatedCode_Script, 6, Slot::Code, {571, 375}, 193, {} },
  { "Related65", &S::S9_RelatedCommonShares_Script, 6, Slot::CommonShares, {620, 375}, 195, {} },
  { "Related66", &S::S9_RelatedCommonPercent_Script, 6, Slot::CommonPercent, {712, 375}, 197, {} },
  { "Related67", &S::S9_RelatedPreferredShares_Script, 6, Slot::PreferredShares, {783, 375}, 198, {} },
  { "Related68", &S::S9_RelatedPreferredPercent_Script, 6, Slot::PreferredPercent, {875, 375}, 200, {} },
  { "Related69", &S::S9_RelatedBookValue_Script, 6, Slot::BookValue, {944, 375}, 201, {} },
  { "S9_101", &S::S9_S9_101_Script, 6, Slot::CommonRounded, {702, 376}, 0, {} },
  { "S9_102", &S::S9_S9_102_Script, 6, Slot::PreferredRounded, {862, 375}, 0, {} },
  { "S9_103", &S::S9_S9_103_Script, 6, Slot::CountryText, {283, 375}, 0, {} },
  { "S9_104", &S::S9_S9_104_Script, 6, Slot::ValidatedNumber, {554, 375}, 0, {} },
  { "S9_105", &S::S9_S9_105_Script, 6, Slot::ParentFlag, {603, 375}, 0, {} },
  // Row 7
  { "S9_106", &S::S9_S9_106_Script, 7, Slot::RowFilled, {8, 411}, 0, {} },
  { "S9_107", &S::S9_S9_107_Script, 7, Slot::RowNumber, {31, 408}, 207, {} },
  { "Related71", &S::S9_RelatedName_Script, 7, Slot::Name, {51, 407}, 208, {} },
  { "S9_109", &S::S9_S9_109_Script, 7, Slot::NameAndNumber, {8, 424}, 0, {} },
  { "Related72", &S::S9_RelatedCountry_Script, 7, Slot::Country, {295, 407}, 211, {} },
  { "Related73", &S::S9_RelatedNumber_Script, 7, Slot::Number, {416, 407}, 212, {} },
  { "Related74", &S::S9_RelatedCode_Script, 7, Slot::Code, {571, 407}, 214, {} },
  { "Related75", &S::S9_RelatedCommonShares_Script, 7, Slot::CommonShares, {620, 407}, 216, {} },
  { "Related76", &S::S9_RelatedCommonPercent_Script, 7, Slot::CommonPercent, {712, 407}, 218, {} },
  { "Related77", &S::S9_RelatedPreferredShares_Script, 7, Slot::PreferredShares, {783, 407}, 219, {} },
  { "Related78", &S::S9_RelatedPreferredPercent_Script, 7, Slot::PreferredPercent, {875, 407}, 221, {} },
  { "Related79", &S::S9_RelatedBookValue_Script, 7, Slot::BookValue, {944, 407}, 222, {} },
  { "S9_118", &S::S9_S9_118_Script, 7, Slot::CommonRounded, {702, 408}, 0, {} },
  { "S9_119", &S::S9_S9_119_Script, 7, Slot::PreferredRounded, {862, 408}, 0, {} },
  { "S9_120", &S::S9_S9_120_Script, 7, Slot::CountryText, {283, 407}, 0, {} },
  { "S9_121", &S::S9_S9_121_Script, 7, Slot::ValidatedNumber, {554, 407}, 0, {} },
  { "S9_122", &S::S9_S9_122_Script, 7, Slot::ParentFlag, {603, 407}, 0, {} },
  // Row 8
  { "S9_123", &S::S9_S9_123_Script, 8, Slot::RowFilled, {8, 442}, 0, {} },
  { "S9_124", &S::S9_S9_124_Script, 8, Slot::RowNumber, {31, 440}, 228, {} },
  { "Related81", &S::S9_RelatedName_Script, 8, Slot::Name, {51, 439}, 229, {} },
  { "S9_126", &S::S9_S9_126_Script, 8, Slot::NameAndNumber, {8, 454}, 0, {} },
  { "Related82", &S::S9_RelatedCountry_Script, 8, Slot::Country, {295, 439}, 231, {} },
  { "Related83", &S::S9_RelatedNumber_Script, 8, Slot::Number, {416, 439}, 232, {} },
  { "Related84", &S::S9_RelatedCode_Script, 8, Slot::Code, {571, 439}, 234, {} },
  { "Related85", &S::S9_RelatedCommonShares_Script, 8, Slot::CommonShares, {620, 439}, 236, {} },
  { "Related86", &S::S9_RelatedCommonPercent_Script, 8, Slot::CommonPercent, {712, 439}, 238, {} },
  { "Related87", &S::S9_RelatedPreferredShares_Script, 8, Slot::PreferredShares, {783, 439}, 239, {} },
  { "Related88", &S::S9_RelatedPreferredPercent_Script, 8, Slot::PreferredPercent, {875, 439}, 241, {} },
  { "Related89", &S::S9_RelatedBookValue_Script, 8, Slot::BookValue, {944, 439}, 242, {} },
  { "S9_135", &S::S9_S9_135_Script, 8, Slot::CommonRounded, {702, 440}, 0, {} },
  { "S9_136", &S::S9_S9_136_Script, 8, Slot::PreferredRounded, {862, 440}, 0, {} },
  { "S9_137", &S::S9_S9_137_Script, 8, Slot::CountryText, {283, 439}, 0, {} },
  { "S9_138", &S::S9_S9_138_Script, 8, Slot::ValidatedNumber, {554, 439}, 0, {} },
  { "S9_139", &S::S9_S9_139_Script, 8, Slot::ParentFlag, {603, 439}, 0, {} },
  // Row 9
  { "S9_140", &S::S9_S9_140_Script, 9, Slot::RowFilled, {8, 475}, 0, {} },
  { "S9_141", &S::S9_S9_141_Script, 9, Slot::RowNumber, {31, 472}, 248, {} },
  { "Related91", &S::S9_RelatedName_Script, 9, Slot::Name, {51, 471}, 249, {} },
  { "S9_143", &S::S9_S9_143_Script, 9, Slot::NameAndNumber, {8, 487}, 0, {} },
  { "Related92", &S::S9_RelatedCountry_Script, 9, Slot::Country, {295, 471}, 251, {} },
  { "Related93", &S::S9_RelatedNumber_Script, 9, Slot::Number, {416, 471}, 252, {} },
  { "Related94", &S::S9_RelatedCode_Script, 9, Slot::Code, {571, 471}, 254, {} },
  { "Related95", &S::S9_RelatedCommonShares_Script, 9, Slot::CommonShares, {620, 471}, 256, {} },
  { "Related96", &S::S9_RelatedCommonPercent_Script, 9, Slot::CommonPercent, {712, 471}, 258, {} },
  { "Related97", &S::S9_RelatedPreferredShares_Script, 9, Slot::PreferredShares, {783, 471}, 259, {} },
  { "Related98", &S::S9_RelatedPreferredPercent_Script, 9, Slot::PreferredPercent, {875, 471}, 261, {} },
  { "Related99", &S::S9_RelatedBookValue_Script, 9, Slot::BookValue, {944, 471}, 262, {} },
  { "S9_152", &S::S9_S9_152_Script, 9, Slot::CommonRounded, {702, 471}, 0, {} },
  { "S9_153", &S::S9_S9_153_Script, 9, Slot::PreferredRounded, {862, 472}, 0, {} },
  { "S9_154", &S::S9_S9_154_Script, 9, Slot::CountryText, {283, 472}, 0, {} },
  { "S9_155", &S::S9_S9_155_Script, 9, Slot::ValidatedNumber, {554, 471}, 0, {} },
  { "S9_156", &S::S9_S9_156_Script, 9, Slot::ParentFlag, {603, 471}, 0, {} },
  // Row 10
  { "S9_157", &S::S9_S9_157_Script, 10, Slot::RowFilled, {8, 501}, 0, {} },
  { "S9_158", &S::S9_S9_158_Script, 10, Slot::RowNumber, {31, 504}, 268, {} },
  { "Related101", &S::S9_RelatedName_Script, 10, Slot::Name, {51, 503}, 269, {} },
  { "S9_160", &S::S9_S9_160_Script, 10, Slot::NameAndNumber, {8, 513}, 0, {} },
  { "Related102", &S::S9_RelatedCountry_Script, 10, Slot::Country, {295, 503}, 272, {} },
  { "Related103", &S::S9_RelatedNumber_Script, 10, Slot::Number, {416, 503}, 273, {} },
  { "Related104", &S::S9_RelatedCode_Script, 10, Slot::Code, {571, 503}, 275, {} },
  { "Related105", &S::S9_RelatedCommonShares_Script, 10, Slot::CommonShares, {620, 503}, 277, {} },
  { "Related106", &S::S9_RelatedCommonPercent_Script, 10, Slot::CommonPercent, {712, 503}, 279, {} },
  { "Related107", &S::S9_RelatedPreferredShares_Script, 10, Slot::PreferredShares, {783, 503}, 280, {} },
  { "Related108", &S::S9_RelatedPreferredPercent_Script, 10, Slot::PreferredPercent, {875, 503}, 282, {} },
  { "Related109", &S::S9_RelatedBookValue_Script, 10, Slot::BookValue, {944, 503}, 283, {} },
  { "S9_169", &S::S9_S9_169_Script, 10, Slot::CommonRounded, {702, 504}, 0, {} },
  { "S9_170", &S::S9_S9_170_Script, 10, Slot::PreferredRounded, {862, 503}, 0, {} },
  { "S9_171", &S::S9_S9_171_Script, 10, Slot::CountryText, {283, 503}, 0, {} },
  { "S9_172", &S::S9_S9_172_Script, 10, Slot::ValidatedNumber, {554, 503}, 0, {} },
  { "S9_173", &S::S9_S9_173_Script, 10, Slot::ParentFlag, {603, 504}, 0, {} },
  // Row 11
  { "S9_174", &S::S9_S9_174_Script, 11, Slot::RowFilled, {8, 535}, 0, {} },
  { "S9_175", &S::S9_S9_175_Script, 11, Slot::RowNumber, {31, 536}, 289, {} },
  { "Related111", &S::S9_RelatedName_Script, 11, Slot::Name, {51, 535}, 290, {} },
  { "S9_177", &S::S9_S9_177_Script, 11, Slot::NameAndNumber, {8, 547}, 0, {} },
  { "Related112", &S::S9_RelatedCountry_Script, 11, Slot::Country, {295, 535}, 293, {} },
  { "Related113", &S::S9_RelatedNumber_Script, 11, Slot::Number, {416, 535}, 294, {} },
  { "Related114", &S::S9_RelatedCode_Script, 11, Slot::Code, {571, 535}, 296, {} },
  { "Related115", &S::S9_RelatedCommonShares_Script, 11, Slot::CommonShares, {620, 535}, 298, {} },
  { "Related116", &S::S9_RelatedCommonPercent_Script, 11, Slot::CommonPercent, {712, 535}, 300, {} },
  { "Related117", &S::S9_RelatedPreferredShares_Script, 11, Slot::PreferredShares, {783, 535}, 301, {} },
  { "Related118", &S::S9_RelatedPreferredPercent_Script, 11, Slot::PreferredPercent, {875, 535}, 303, {} },
  { "Related119", &S::S9_RelatedBookValue_Script, 11, Slot::BookValue, {944, 535}, 304, {} },
  { "S9_186", &S::S9_S9_186_Script, 11, Slot::CommonRounded, {702, 535}, 0, {} },
  { "S9_187", &S::S9_S9_187_Script, 11, Slot::PreferredRounded, {862, 536}, 0, {} },
  { "S9_188", &S::S9_S9_188_Script, 11, Slot::CountryText, {283, 536}, 0, {} },
  { "S9_189", &S::S9_S9_189_Script, 11, Slot::ValidatedNumber, {554, 535}, 0, {} },
  { "S9_190", &S::S9_S9_190_Script, 11, Slot::ParentFlag, {603, 535}, 0, {} },
  // Row 12
  { "S9_191", &S::S9_S9_191_Script, 12, Slot::RowFilled, {8, 568}, 0, {} },
  { "S9_192", &S::S9_S9_192_Script, 12, Slot::RowNumber, {31, 568}, 309, {} },
  { "Related121", &S::S9_RelatedName_Script, 12, Slot::Name, {51, 567}, 310, {} },
  { "S9_194", &S::S9_S9_194_Script, 12, Slot::NameAndNumber, {9, 578}, 0, {} },
  { "Related122", &S::S9_RelatedCountry_Script, 12, Slot::Country, {295, 567}, 313, {} },
  { "Related123", &S::S9_RelatedNumber_Script, 12, Slot::Number, {416, 567}, 314, {} },
  { "Related124", &S::S9_RelatedCode_Script, 12, Slot::Code, {571, 567}, 316, {} },
  { "Related125", &S::S9_RelatedCommonShares_Script, 12, Slot::CommonShares, {620, 567}, 318, {} },
  { "Related126", &S::S9_RelatedCommonPercent_Script, 12, Slot::CommonPercent, {712, 567}, 320, {} },
  { "Related127", &S::S9_RelatedPreferredShares_Script, 12, Slot::PreferredShares, {783, 567}, 321, {} },
  { "Related128", &S::S9_RelatedPreferredPercent_Script, 12, Slot::PreferredPercent, {875, 567}, 323, {} },
  { "Related129", &S::S9_RelatedBookValue_Script, 12, Slot::BookValue, {944, 567}, 324, {} },
  { "S9_203", &S::S9_S9_203_Script, 12, Slot::CommonRounded, {702, 567}, 0, {} },
  { "S9_204", &S::S9_S9_204_Script, 12, Slot::PreferredRounded, {862, 567}, 0, {} },
  { "S9_205", &S::S9_S9_205_Script, 12, Slot::CountryText, {283, 568}, 0, {} },
  { "S9_206", &S::S9_S9_206_Script, 12, Slot::ValidatedNumber, {554, 568}, 0, {} },
  { "S9_207", &S::S9_S9_207_Script, 12, Slot::ParentFlag, {603, 567}, 0, {} },
  // Row 13
  { "S9_208", &S::S9_S9_208_Script, 13, Slot::RowFilled, {10, 599}, 0, {} },
  { "S9_209", &S::S9_S9_209_Script, 13, Slot::RowNumber, {31, 600}, 330, {} },
  { "Related131", &S::S9_RelatedName_Script, 13, Slot::Name, {51, 599}, 331, {} },
  { "S9_211", &S::S9_S9_211_Script, 13, Slot::NameAndNumber, {10, 612}, 0, {} },
  { "Related132", &S::S9_RelatedCountry_Script, 13, Slot::Country, {295, 599}, 334, {} },
  { "Related133", &S::S9_RelatedNumber_Script, 13, Slot::Number, {416, 599}, 335, {} },
  { "Related134", &S::S9_RelatedCode_Script, 13, Slot::Code, {571, 599}, 337, {} },
  { "Related135", &S::S9_RelatedCommonShares_Script, 13, Slot::CommonShares, {620, 599}, 339, {} },
  { "Related136", &S::S9_RelatedCommonPercent_Script, 13, Slot::CommonPercent, {712, 599}, 341, {} },
  { "Related137", &S::S9_RelatedPreferredShares_Script, 13, Slot::PreferredShares, {783, 599}, 342, {} },
  { "Related138", &S::S9_RelatedPreferredPercent_Script, 13, Slot::PreferredPercent, {875, 599}, 344, {} },
  { "Related139", &S::S9_RelatedBookValue_Script, 13, Slot::BookValue, {944, 599}, 345, {} },
  { "S9_220", &S::S9_S9_220_Script, 13, Slot::CommonRounded, {702, 599}, 0, {} },
  { "S9_221", &S::S9_S9_221_Script, 13, Slot::PreferredRounded, {862, 599}, 0, {} },
  { "S9_222", &S::S9_S9_222_Script, 13, Slot::CountryText, {283, 600}, 0, {} },
  { "S9_223", &S::S9_S9_223_Script, 13, Slot::ValidatedNumber, {554, 599}, 0, {} },
  { "S9_224", &S::S9_S9_224_Script, 13, Slot::ParentFlag, {603, 599}, 0, {} },
  // Row 14
  { "S9_225", &S::S9_S9_225_Script, 14, Slot::RowFilled, {8, 634}, 0, {} },
  { "S9_226", &S::S9_S9_226_Script, 14, Slot::RowNumber, {31, 632}, 351, {} },
  { "Related141", &S::S9_RelatedName_Script, 14, Slot::Name, {51, 631}, 352, {} },
  { "S9_228", &S::S9_S9_228_Script, 14, Slot::NameAndNumber, {8, 645}, 0, {} },
  { "Related142", &S::S9_RelatedCountry_Script, 14, Slot::Country, {295, 631}, 355, {} },
  { "Related143", &S::S9_RelatedNumber_Script, 14, Slot::Number, {416, 631}, 356, {} },
  { "Related144", &S::S9_RelatedCode_Script, 14, Slot::Code, {571, 631}, 358, {} },
  { "Related145", &S::S9_RelatedCommonShares_Script, 14, Slot::CommonShares, {620, 631}, 360, {} },
  { "Related146", &S::S9_RelatedCommonPercent_Script, 14, Slot::CommonPercent, {712, 631}, 362, {} },
  { "Related147", &S::S9_RelatedPreferredShares_Script, 14, Slot::PreferredShares, {783, 631}, 363, {} },
  { "Related148", &S::S9_RelatedPreferredPercent_Script, 14, Slot::PreferredPercent, {875, 631}, 365, {} },
  { "Related149", &S::S9_RelatedBookValue_Script, 14, Slot::BookValue, {944, 631}, 366, {} },
  { "S9_237", &S::S9_S9_237_Script, 14, Slot::CommonRounded, {702, 631}, 0, {} },
  { "S9_238", &S::S9_S9_238_Script, 14, Slot::PreferredRounded, {862, 631}, 0, {} },
  { "S9_239", &S::S9_S9_239_Script, 14, Slot::CountryText, {283, 632}, 0, {} },
  { "S9_240", &S::S9_S9_240_Script, 14, Slot::ValidatedNumber, {554, 631}, 0, {} },
  { "S9_241", &S::S9_S9_241_Script, 14, Slot::ParentFlag, {603, 631}, 0, {} },
  // Row 15
  { "S9_242", &S::S9_S9_242_Script, 15, Slot::RowFilled, {10, 668}, 0, {} },
  { "RowID9", &S::S9_RowID9_Script, 15, Slot::RowNumber, {31, 664}, 371, {} },
  { "Related151", &S::S9_RelatedName_Script, 15, Slot::Name, {51, 663}, 372, {} },
  { "S9_245", &S::S9_S9_245_Script, 15, Slot::NameAndNumber, {10, 682}, 0, {} },
  { "Related152", &S::S9_RelatedCountry_Script, 15, Slot::Country, {295, 663}, 375, {} },
  { "Related153", &S::S9_RelatedNumber_Script, 15, Slot::Number, {416, 663}, 376, {} },
  { "Related154", &S::S9_RelatedCode_Script, 15, Slot::Code, {571, 663}, 378, {} },
  { "Related155", &S::S9_RelatedCommonShares_Script, 15, Slot::CommonShares, {620, 663}, 380, {} },
  { "Related156", &S::S9_RelatedCommonPercent_Script, 15, Slot::CommonPercent, {712, 663}, 382, {} },
  { "Related157", &S::S9_RelatedPreferredShares_Script, 15, Slot::PreferredShares, {783, 663}, 383, {} },
  { "Related158", &S::S9_RelatedPreferredPercent_Script, 15, Slot::PreferredPercent, {875, 663}, 385, {} },
  { "Related159", &S::S9_RelatedBookValue_Script, 15, Slot::BookValue, {944, 663}, 386, {} },
  { "S9_254", &S::S9_S9_254_Script, 15, Slot::CommonRounded, {702, 663}, 0, {} },
  { "S9_255", &S::S9_S9_255_Script, 15, Slot::PreferredRounded, {862, 663}, 0, {} },
  { "S9_256", &S::S9_S9_256_Script, 15, Slot::CountryText, {283, 663}, 0, {} },
  { "S9_257", &S::S9_S9_257_Script, 15, Slot::ValidatedNumber, {554, 663}, 0, {} },
  { "S9_258", &S::S9_S9_258_Script, 15, Slot::ParentFlag, {603, 663}, 0, {} },
};

constexpr CheckCell kCheckCells[] = {
  { "S9_266", &S::S9_S9_266_Script, {359, 735} },
  { "S9_267", &S::S9_S9_267_Script, {908, 719} },
  { "S9_268", &S::S9_S9_268_Script, {837, 719} },
  { "S9_269", &S::S9_S9_269_Script, {772, 720} },
  { "S9_270", &S::S9_S9_270_Script, {980, 720} },
  { "S9_272", &S::S9_S9_272_Script, {597, 720} },
  { "S9_273", &S::S9_S9_273_Script, {869, 695} },
  { "S9_274", &S::S9_S9_274_Script, {806, 695} },
  { "S9_275", &S::S9_S9_275_Script, {747, 695} },
  { "S9_276", &S::S9_S9_276_Script, {684, 695} },
  { "S9_278", &S::S9_S9_278_Script, {554, 695} },
  { "S9_279", &S::S9_S9_279_Script, {483, 695} },
  { "S9_280", &S::S9_S9_280_Script, {422, 695} },
  { "S9_281", &S::S9_S9_281_Script, {65, 5} },
  { "S9_282", &S::S9_S9_282_Script, {65, 22} },
  { "S9_284", &S::S9_S9_284_Script, {65, 56} },
  { "S9_285", &S::S9_S9_285_Script, {65, 73} },
  { "S9_286", &S::S9_S9_286_Script, {65, 90} },
  { "S9_287", &S::S9_S9_287_Script, {65, 107} },
  { "S9_288", &S::S9_S9_288_Script, {65, 124} },
  { "S9_290", &S::S9_S9_290_Script, {65, 158} },
  { "S9_291", &S::S9_S9_291_Script, {65, 175} },
  { "S9_292", &S::S9_S9_292_Script, {65, 192} },
  { "S9_293", &S::S9_S9_293_Script, {69, 209} },
  { "S9_294", &S::S9_S9_294_Script, {69, 226} },
  { "S9_296", &S::S9_S9_296_Script, {69, 260} },
  { "S9_297", &S::S9_S9_297_Script, {69, 277} },
  { "S9_298", &S::S9_S9_298_Script, {69, 294} },
  { "S9_299", &S::S9_S9_299_Script, {69, 311} },
  { "S9_300", &S::S9_S9_300_Script, {69, 328} },
  { "S9_302", &S::S9_S9_302_Script, {69, 362} },
  { "S9_303", &S::S9_S9_303_Script, {69, 379} },
  { "S9_304", &S::S9_S9_304_Script, {69, 396} },
  { "S9_305", &S::S9_S9_305_Script, {69, 413} },
  { "S9_306", &S::S9_S9_306_Script, {69, 430} },
  { "S9_308", &S::S9_S9_308_Script, {69, 464} },
  { "S9_309", &S::S9_S9_309_Script, {69, 481} },
  { "S9_310", &S::S9_S9_310_Script, {69, 498} },
  { "S9_311", &S::S9_S9_311_Script, {69, 515} },
  { "S9_312", &S::S9_S9_312_Script, {69, 532} },
  { "S9_314", &S::S9_S9_314_Script, {69, 566} },
  { "S9_315", &S::S9_S9_315_Script, {69, 583} },
  { "S9_316", &S::S9_S9_316_Script, {69, 600} },
  { "S9_317", &S::S9_S9_317_Script, {69, 617} },
  { "S9_318", &S::S9_S9_318_Script, {69, 634} },
  { "S9_320", &S::S9_S9_320_Script, {65, 668} },
  { "S9_321", &S::S9_S9_321_Script, {65, 685} },
  { "S9_322", &S::S9_S9_322_Script, {65, 702} },
  { "S9_323", &S::S9_S9_323_Script, {65, 719} },
  { "S9_324", &S::S9_S9_324_Script, {65, 736} },
  { "S9_326", &S::S9_S9_326_Script, {65, 770} },
  { "S9_327", &S::S9_S9_327_Script, {494, 736} },
  { "S9_328", &S::S9_S9_328_Script, {462, 738} },
  { "S9_329", &S::S9_S9_329_Script, {430, 738} },
  { "S9_330", &S::S9_S9_330_Script, {391, 735} },
  { "S9_332", &S::S9_S9_332_Script, {869, 719} },
  { "S9_333", &S::S9_S9_333_Script, {804, 720} },
  { "S9_334", &S::S9_S9_334_Script, {738, 720} },
  { "S9_335", &S::S9_S9_335_Script, {698, 720} },
  { "S9_336", &S::S9_S9_336_Script, {629, 720} },
  { "S9_338", &S::S9_S9_338_Script, {838, 695} },
  { "S9_339", &S::S9_S9_339_Script, {779, 695} },
  { "S9_340", &S::S9_S9_340_Script, {716, 695} },
  { "S9_341", &S::S9_S9_341_Script, {653, 695} },
  { "S9_342", &S::S9_S9_342_Script, {585, 695} },
  { "S9_344", &S::S9_S9_344_Script, {454, 695} },
  { "S9_345", &S::S9_S9_345_Script, {99, 5} },
  { "S9_346", &S::S9_S9_346_Script, {97, 22} },
  { "S9_347", &S::S9_S9_347_Script, {97, 39} },
  { "S9_348", &S::S9_S9_348_Script, {97, 56} },
  { "S9_350", &S::S9_S9_350_Script, {97, 90} },
  { "S9_351", &S::S9_S9_351_Script, {97, 107} },
  { "S9_352", &S::S9_S9_352_Script, {97, 124} },
  { "S9_353", &S::S9_S9_353_Script, {97, 141} },
  { "S9_354", &S::S9_S9_354_Script, {97, 158} },
};

// Left end and height of the separator line above each row.
constexpr At kRowSeparators[] = { {28, 207}, {28, 242}, {29, 273}, {28, 305}, {29, 337}, {29, 369}, {28, 401}, {28, 434}, {28, 466}, {28, 498}, {28, 529}, {28, 562}, {28, 594}, {28, 626}, {28, 658} };
// clang-format on

constexpr int rowY(int row) { return 215 + 32 * (row - 1); }

// The row table "S9Related": the column of each cell that belongs to it.
std::optional<morvane::TableCell> tableCell(const RowCell& cell) {
  int index = 0;
  switch (cell.slot) {
    case Slot::RowFilled: index = 1; break;
    case Slot::RowNumber: index = 2; break;
    case Slot::Name: index = 3; break;
    case Slot::NameAndNumber: index = 4; break;
    case Slot::Country: index = 5; break;
    case Slot::Number: index = 6; break;
    case Slot::Code: index = 7; break;
    case Slot::CommonShares: index = 8; break;
    case Slot::CommonPercent: index = 9; break;
    case Slot::PreferredShares: index = 10; break;
    case Slot::PreferredPercent: index = 11; break;
    case Slot::BookValue: index = 12; break;
    case Slot::CommonRounded: index = 13; break;
    default: return std::nullopt;
  }
  return morvane::TableCell{"S9Related", index, cell.slot == Slot::RowFilled, cell.row - 1};
}

void addRowCell(PageBuilder& g, const RowCell& cell) {
  const auto tc = tableCell(cell);
  switch (cell.slot) {
    case Slot::RowNumber:
      g.field({.name = cell.name, .at = cell.at, .size = {20, 15}, .font = Fonts::Font7(), .script = cell.script,
               .tabIndex = cell.tabIndex, .zeroSuppress = false, .hAlign = 1, .vAlign = 3, .cell = tc,
               .format = Formats::NumericFormatter9()});
      break;
    case Slot::Name:
      g.field({.name = cell.name, .at = cell.at, .size = {227, 16}, .script = cell.script, .tabIndex = cell.tabIndex,
               .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .jump = cell.jump, .cell = tc, .format = Formats::TextFormatter1()});
      break;
    case Slot::Country:
      g.combo({.name = cell.name, .collection = "Countries", .at = cell.at, .size = {107, 23}, .script = cell.script,
               .tabIndex = cell.tabIndex, .displayIndex = 1, .cell = tc, .format = Formats::DefaultFormatter1()});
      break;
    case Slot::Number:
      g.field({.name = cell.name, .at = cell.at, .size = {133, 16}, .script = cell.script, .tabIndex = cell.tabIndex,
               .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .jump = cell.jump, .cell = tc,
               .format = Formats::FederalBusinessNumberFormatter1()});
      break;
    case Slot::Code:
      g.combo({.name = cell.name, .collection = "Relationships", .at = cell.at, .size = {cell.row == 1 ? 29 : 27, 23},
               .script = cell.script, .tabIndex = cell.tabIndex, .displayIndex = 0, .cell = tc,
               .format = Formats::DefaultFormatter1()});
      break;
    case Slot::CommonShares:
    case Slot::PreferredShares:
      g.field({.name = cell.name, .at = cell.at, .size = {81, 16}, .script = cell.script, .tabIndex = cell.tabIndex,
               .hAlign = 2, .vAlign = 3, .cell = tc, .format = Formats::NumericFormatter3()});
      break;
    case Slot::CommonPercent:
    case Slot::PreferredPercent:
      g.field({.name = cell.name, .at = cell.at, .size = {60, 16}, .script = cell.script, .tabIndex = cell.tabIndex,
               .hAlign = 2, .vAlign = 3, .cell = tc, .format = Formats::PercentWithoutSignFormatter1()});
      break;
    case Slot::BookValue:
      g.field({.name = cell.name, .at = cell.at, .size = {81, 16}, .script = cell.script, .tabIndex = cell.tabIndex,
               .hAlign = 3, .vAlign = 2, .cell = tc, .format = Formats::CurrencyFormatter2()});
      break;
    case Slot::RowFilled:
      g.hidden({.name = cell.name, .at = cell.at, .size = {10, 10}, .script = cell.script, .cell = tc,
                .format = Formats::NumericFormatter2()});
      break;
    case Slot::NameAndNumber:
      g.hidden({.name = cell.name, .at = cell.at, .size = {10, 10}, .script = cell.script, .cell = tc,
                .format = Formats::TextFormatter1()});
      break;
    case Slot::CountryText:
    case Slot::ValidatedNumber:
      g.hidden({.name = cell.name, .at = cell.at, .size = {cell.slot == Slot::ValidatedNumber ? 14 : 10, 16},
                .script = cell.script, .format = Formats::TextFormatter1()});
      break;
    default:
      g.hidden({.name = cell.name, .at = cell.at, .size = {10, 16}, .script = cell.script, .cell = tc,
                .format = Formats::NumericFormatter2()});
      break;
  }
}

// The grid: each row's separator, its cells, and the underlines of the row
// number and of columns 500, 600 and 700.
void addRows(PageBuilder& g) {
  int row = 0;
  for (const RowCell& cell : kRowCells) {
    if (cell.row != row) {
      row = cell.row;
      const At from = kRowSeparators[row - 1];
      g.line({.from = from, .to = {from.x + 999, from.y}});
      const int underY = 230 + 32 * (row - 1);
      g.line({.from = {31, underY}, .to = {51, underY}});
      g.line({.from = {620, underY}, .to = {701, underY}});
      g.line({.from = {783, underY}, .to = {864, underY}});
      g.line({.from = {944, underY}, .to = {1025, underY}});
    }
    addRowCell(g, cell);
  }
  g.line({.from = {28, 690}, .to = {1027, 690}});
  for (const CheckCell& check : kCheckCells) {
    g.hidden({.name = check.name, .at = check.at, .script = check.script, .format = Formats::NumericFormatter2()});
  }
}

// Counts and last year's row flags kept off the page: the roll-forward
// writes the fifteen row flags, the two totals add them up.
void addOffPageFields(PageBuilder& g) {
  g.field({.name = "CurValidRowTot", .at = {1022, -64}, .size = {10, 16}, .script = &S::S9_CurValidRowTot_Script, .tabIndex = 1, .dataEntry = true, .calculated = false, .zeroSuppress = false, .vAlign = 2, .format = Formats::NumericFormatter2()});
  g.field({.name = "prevValidRowTot", .at = {1022, -32}, .size = {10, 16}, .script = &S::S9_prevValidRowTot_Script, .tabIndex = 2, .dataEntry = true, .calculated = false, .zeroSuppress = false, .vAlign = 2, .format = Formats::NumericFormatter2()});
  g.field({.name = "prevValidRow1", .at = {1013, -20}, .size = {10, 16}, .tabIndex = 3, .dataEntry = true, .calculated = false, .zeroSuppress = false, .vAlign = 2, .format = Formats::NumericFormatter2()});
  g.field({.name = "prevValidRow2", .at = {1023, -20}, .size = {10, 16}, .tabIndex = 4, .dataEntry = true, .calculated = false, .zeroSuppress = false, .vAlign = 2, .format = Formats::NumericFormatter2()});
  g.field({.name = "prevValidRow3", .at = {1033, -20}, .size = {10, 16}, .tabIndex = 5, .dataEntry = true, .calculated = false, .zeroSuppress = false, .vAlign = 2, .format = Formats::NumericFormatter2()});
  g.field({.name = "prevValidRow4", .at = {1043, -20}, .size = {10, 16}, .tabIndex = 6, .dataEntry = true, .calculated = false, .zeroSuppress = false, .vAlign = 2, .format = Formats::NumericFormatter2()});
  g.field({.name = "prevValidRow5", .at = {1053, 5}, .frAt = At{1013, 5}, .size = {10, 16}, .tabIndex = 13, .dataEntry = true, .calculated = false, .zeroSuppress = false, .vAlign = 2, .format = Formats::NumericFormatter2()});
  g.field({.name = "prevValidRow6", .at = {1063, 5}, .frAt = At{1013, 5}, .size = {10, 16}, .tabIndex = 14, .dataEntry = true, .calculated = false, .zeroSuppress = false, .vAlign = 2, .format = Formats::NumericFormatter2()});
  g.field({.name = "prevValidRow7", .at = {1073, 5}, .frAt = At{1013, 5}, .size = {10, 16}, .tabIndex = 15, .dataEntry = true, .calculated = false, .zeroSuppress = false, .vAlign = 2, .format = Formats::NumericFormatter2()});
  g.field({.name = "prevValidRow8", .at = {1083, 5}, .frAt = At{1013, 5}, .size = {10, 16}, .tabIndex = 16, .dataEntry = true, .calculated = false, .zeroSuppress = false, .vAlign = 2, .format = Formats::NumericFormatter2()});
  g.field({.name = "prevValidRow9", .at = {1093, 5}, .frAt = At{1013, 5}, .size = {10, 16}, .tabIndex = 17, .dataEntry = true, .calculated = false, .zeroSuppress = false, .vAlign = 2, .format = Formats::NumericFormatter2()});
  g.field({.name = "prevValidRow10", .at = {10103, 5}, .frAt = At{1013, 5}, .size = {10, 16}, .tabIndex = 18, .dataEntry = true, .calculated = false, .zeroSuppress = false, .vAlign = 2, .format = Formats::NumericFormatter2()});
  g.field({.name = "prevValidRow11", .at = {10113, 5}, .frAt = At{1013, 5}, .size = {10, 16}, .tabIndex = 19, .dataEntry = true, .calculated = false, .zeroSuppress = false, .vAlign = 2, .format = Formats::NumericFormatter2()});
  g.field({.name = "prevValidRow12", .at = {10123, 5}, .frAt = At{1013, 5}, .size = {10, 16}, .tabIndex = 20, .dataEntry = true, .calculated = false, .zeroSuppress = false, .vAlign = 2, .format = Formats::NumericFormatter2()});
  g.field({.name = "prevValidRow13", .at = {10133, 5}, .frAt = At{1013, 5}, .size = {10, 16}, .tabIndex = 21, .dataEntry = true, .calculated = false, .zeroSuppress = false, .vAlign = 2, .format = Formats::NumericFormatter2()});
  g.field({.name = "prevValidRow14", .at = {10143, 5}, .frAt = At{1013, 5}, .size = {10, 16}, .tabIndex = 22, .dataEntry = true, .calculated = false, .zeroSuppress = false, .vAlign = 2, .format = Formats::NumericFormatter2()});
  g.field({.name = "prevValidRow15", .at = {10153, 5}, .frAt = At{1013, 5}, .size = {10, 16}, .tabIndex = 23, .dataEntry = true, .calculated = false, .zeroSuppress = false, .vAlign = 2, .format = Formats::NumericFormatter2()});
}

// Counts, flags and page functions of the copy.
void addPageFields(PageBuilder& g) {
  g.hidden({.name = "S9_1", .at = {1, 5}, .script = &S::S9_S9_1_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "nRelateds", .at = {173, 5}, .script = &S::S9_nRelateds_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "IncludeT2S9", .at = {205, 5}, .script = &S::S9_IncludeT2S9_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "AssociatedS9", .at = {237, 5}, .script = &S::S9_AssociatedS9_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S9_2", .at = {1, 22}, .script = &S::S9_S9_2_Script, .format = Formats::TextFormatter5()});
  g.function({.name = "FuncIsUniqueBN", .at = {694, 23}, .size = {34, 16}, .script = &S::S9_FuncIsUniqueBN_Script,
              .registered = false, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "DiagnosticS9DupBN", .at = {772, 22}, .size = {14, 16}, .script = &S::S9_DiagnosticS9DupBN_Script,
            .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "T2S9Page", .at = {907, 23}, .script = &S::S9_T2S9Page_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "InvalidS9700", .at = {259, 39}, .script = &S::S9_InvalidS9700_Script, .format = Formats::NumericFormatter2()});
  g.function({.name = "S9MultiplePageInclude", .at = {1, 72}, .size = {30, 20}, .script = &S::S9_S9MultiplePageInclude_Script,
              .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "InvalidS9300", .at = {10, 175}, .script = &S::S9_InvalidS9300_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "InvalidS9400", .at = {97, 192}, .script = &S::S9_InvalidS9400_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "InvalidS9500", .at = {101, 209}, .script = &S::S9_InvalidS9500_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "PrintS9", .at = {1006, 781}, .script = &S::S9_PrintS9_Script, .format = Formats::NumericFormatter2()});
}

// Title, identification band and the headings of columns 100 to 700.
void addHeadings(PageBuilder& g) {
  g.label({.name = "S9_363", .at = {32, 23}, .size = {291, 16}, .font = Fonts::Font4(), .text = "Related And Associated Corporations",
           .frText = "SOCIETES LIEES ET SOCIETES ASSOCIEES"});
  g.label({.name = "S9_364", .at = {959, 17}, .size = {68, 30}, .font = Fonts::Font36(), .text = "Schedule 9\nCode 1101",
           .frText = "Annexe 9", .hAlign = 3});
  g.box({.at = {28, 49}, .size = {1000, 730}, .rectType = 1});
  g.label({.name = "seeLabel188", .at = {34, 55}, .size = {200, 16}, .text = "Name of corporation", .frText = ""});
  g.label({.name = "seeLabel187", .at = {715, 55}, .size = {170, 16}, .text = "Business Number", .frText = "", .hAlign = 2});
  g.label({.name = "seeLabel186", .at = {920, 55}, .size = {96, 16}, .text = "Tax year end", .frText = "", .hAlign = 2});
  g.field({.name = "seeCalc44", .at = {34, 80}, .size = {680, 16}, .font = Fonts::Font2(), .script = &S::S9_seeCalc44_Script,
           .tabIndex = 41, .zeroSuppress = false, .hAlign = 1, .vAlign = 3, .format = Formats::TextFormatter1()});
  g.scriptLabel({.name = "seeScrLabel10", .at = {715, 76}, .size = {170, 16}, .font = Fonts::Font2(), .text = "{0}",
                 .frText = "{0}", .hAlign = 2, .script = &S::S9_seeScrLabel10_Script, .format = Formats::DefaultFormatter1()});
  g.field({.name = "seeCalc43", .at = {920, 80}, .size = {103, 16}, .font = Fonts::Font2(), .script = &S::S9_seeCalc43_Script,
           .tabIndex = 44, .hAlign = 2, .vAlign = 3, .format = Formats::DateFormatter2()});
  g.line({.from = {920, 95}, .to = {1023, 95}});
  g.line({.from = {28, 100}, .to = {1027, 100}});
  g.label({.name = "S9_370", .at = {616, 103}, .size = {81, 80}, .font = Fonts::Font2(), .text = "No of common shares you own ",
           .frText = "Nombre d'actions ordinaires détenues ", .hAlign = 2});
  g.label({.name = "S9_371", .at = {703, 103}, .size = {74, 80}, .font = Fonts::Font2(), .text = "% of common shares you own ",
           .frText = "% des actions ordinaires détenues ", .hAlign = 2});
  g.label({.name = "S9_372", .at = {783, 103}, .size = {77, 80}, .font = Fonts::Font2(), .text = "Preferred shares you own ",
           .frText = "Nombre d'actions privilégiées détenues ", .hAlign = 2});
  g.label({.name = "S9_373", .at = {870, 103}, .size = {66, 80}, .font = Fonts::Font2(), .text = "% of preferred shares you own ",
           .frText = "% des actions privilégiées détenues ", .hAlign = 2});
  g.label({.name = "S9_367", .at = {291, 119}, .size = {107, 48}, .font = Fonts::Font2(), .text = "Country of residence (other than Canada) ",
           .frText = "Pays de résidence (si autre "});
  g.label({.name = "S9_369", .at = {543, 118}, .size = {76, 48}, .font = Fonts::Font2(), .text = "Relationship Code  (see note 2) ",
           .frText = "Code de lien (Remarque 2)  \u00a0 ", .hAlign = 2});
  g.label({.name = "S9_374", .at = {942, 118}, .size = {81, 48}, .font = Fonts::Font2(), .text = "Book value of capital stock ",
           .frText = "Valeur aux livres du ", .hAlign = 2});
  g.label({.name = "S9_368", .at = {422, 130}, .size = {109, 32}, .font = Fonts::Font2(), .text = "Business number  (see note 1) ",
           .frText = "Numéro d'entreprise  (Remarque 1) "});
  g.label({.name = "S9_366", .at = {147, 132}, .size = {39, 16}, .frSize = Size{90, 16}, .font = Fonts::Font2(), .text = "Name",
           .frText = "Raison sociale"});
  g.label({.name = "S9_390", .at = {978, 135}, .frAt = At{958, 135}, .size = {6, 15}, .frSize = Size{46, 15}, .text = "\u00a0",
           .frText = "capital-", .hAlign = 2});
  g.label({.name = "S9_391", .at = {291, 151}, .size = {6, 15}, .frSize = Size{78, 15}, .text = "\u00a0", .frText = "que Canada)"});
  g.label({.name = "S9_397", .at = {978, 151}, .frAt = At{958, 151}, .size = {6, 15}, .frSize = Size{46, 15}, .text = "\u00a0",
           .frText = "actions", .hAlign = 2});
  g.label({.name = "S9_399", .at = {147, 183}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = "100", .frText = "100"});
  g.label({.name = "S9_400", .at = {328, 183}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = "200", .frText = "200"});
  g.label({.name = "S9_401", .at = {462, 183}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = "300", .frText = "300"});
  g.label({.name = "S9_402", .at = {565, 183}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = "400", .frText = "400", .hAlign = 2});
  g.label({.name = "S9_403", .at = {641, 183}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = "500", .frText = "500", .hAlign = 2});
  g.label({.name = "S9_404", .at = {722, 183}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = "550", .frText = "550", .hAlign = 2});
  g.label({.name = "S9_405", .at = {804, 183}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = "600", .frText = "600", .hAlign = 2});
  g.label({.name = "S9_406", .at = {885, 183}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = "650", .frText = "650", .hAlign = 2});
  g.label({.name = "S9_407", .at = {966, 183}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = "700", .frText = "700", .hAlign = 2});
}

// Notes under the grid and the version line below the box.
void addNotes(PageBuilder& g) {
  g.label({.name = "S9_410", .at = {33, 696}, .size = {331, 15}, .frSize = Size{388, 15},
           .text = "Note:  An entry is required in each of columns 100 and 700.",
           .frText = "Remarque :  Les données sont exigées dans les colonnes 100 et 700."});
  g.label({.name = "S9_411", .at = {33, 712}, .size = {548, 15}, .frSize = Size{722, 15},
           .text = "When present, a value is required in each of columns 500 and 550; and/or in columns 600 and 650.",
           .frText = "Lors de la présence, une donnée est exigée dans les deux colonnes 500 et 550, et selon le cas dans les deux colonnes 600 et 650."});
  g.line({.from = {28, 735}, .to = {1027, 735}});
  g.label({.name = "S9_413", .at = {33, 744}, .size = {292, 15}, .frSize = Size{347, 15},
           .text = "Note 1: Enter \"NR\" if the corporation is unregistered.",
           .frText = "Remarque 1 : Inscrire «PE» si la société n'est pas enregistrée."});
  g.label({.name = "S9_414", .at = {33, 759}, .size = {749, 15}, .frSize = Size{695, 15},
           .text = "Note 2:  Enter the code number of the relationship that applies:  1 - Parent  2 - Subsidiary  3 - Associated  4 - Related, but not associated",
           .frText = "Remarque 2 :  Inscrire le numéro du code du lien qui s'applique : 1 - Mère  2 - Filiale  3 - Associée  4 - Liée, mais non associée"});
  g.label({.name = "S9_415", .at = {28, 787}, .size = {130, 15}, .font = Fonts::Font7(), .text = "Orvanta T2S(9) E (11)",
           .frText = "Orvanta T2S(9) F (04)"});
  g.field({.name = "S9_263", .at = {401, 787}, .size = {282, 16}, .font = Fonts::Font7(), .script = &S::S9_S9_263_Script,
           .tabIndex = 429, .zeroSuppress = false, .hAlign = 2, .vAlign = 3, .format = Formats::TextFormatter2()});
}

}  // namespace

morvane::Page* S9T22025::S9_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 1054, .Height = 814, .PrnDepth = 816,
                      .PrintSelector = "PrintS9", .Name = "S9", .Title = "S9 Related", .FTitle = "A9 Reliée",
                      .Tooltip = "S9 Related", .FTooltip = "A9 Reliée", .HelpID = "87000008"});
  addOffPageFields(g);
  addPageFields(g);
  addHeadings(g);
  addRows(g);
  addNotes(g);
  return g.page();
}

}  // namespace sabrenix
