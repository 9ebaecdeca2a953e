// The active income workchart of Schedule 7: its sections of amounts, the
// five blocks of corporations that assigned business limit, and the
// underline of each amount.
#include "federal/S7_WorkChartT22025.h"

#include <optional>
#include <string_view>
#include <vector>

#include "diagnostics/TaxDiagnosticsT22025.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using W = S7_WorkChartT22025;

namespace {

enum class Kind { Unsigned, Signed };  // two decimals, without or with negatives
enum class FieldFont { Font1, Font11 };

// A caption and the amount it asks for. French positions move by the given
// offsets; a French caption height of 0 keeps the English one.
struct AmountRow {
  std::string_view label;
  At labelAt;
  Size labelSize;
  bool headingFont;  // Font4 in place of Font3
  int vAlign;
  std::string_view text;
  int frLabelDy;
  int frLabelHeight;
  std::string_view field;
  At fieldAt;
  FieldFont font;
  Kind kind;
  std::optional<std::string_view> jump;
  morvane::ScriptFn script;
  int frFieldDy;
  // The French caption where the French layout has no room for the English one.
  std::string_view frText = {};
};

constexpr int kInner = 562;
constexpr int kRight = 662;

// clang-format off
constexpr AmountRow kInvestmentRows[] = {
  { "ashLabel266",  {58, 331}, {595, 32}, false, 2, "Total Income from property (include income form  a specified investment business  carried on in Canada other than income from a source outside Canada) . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", 0, 0,
    "S7Line032DE", {kRight, 342}, FieldFont::Font11, Kind::Unsigned, "G8299.G125_Investment", &W::S7_WorkChart_S7Line032DE_Script, 0 },
  { "ashLabel269",  {58, 371}, {498, 16}, false, 1, "Exempt Income . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", 0, 0,
    "S7Line042DE", {kInner, 371}, FieldFont::Font1, Kind::Unsigned, std::nullopt, nullptr, 0 },
  { "ashLabel267",  {58, 396}, {498, 32}, false, 1, "Amounts received from Agrilnvest Found No.2 that were included in computing the corporation's income for the year . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", 0, 0,
    "S7Line052DE", {kInner, 405}, FieldFont::Font1, Kind::Unsigned, std::nullopt, nullptr, 0 },
  { "seeLabel1121", {58, 436}, {498, 48}, false, 1, "Taxable dividends deductible (amount deductible under paragraph 113(1)(c) plus total of column F on Schedule 3, Dividends Received, Taxable Dividends Paid, and Part IV Tax Calculation minus related expenses)  . . . . . . . . . . . . . . . . . . . . . . . . . . ", 0, 16,
    "S7Line062DE", {kInner, 468}, FieldFont::Font1, Kind::Signed, "S3A.S3Line1C", &W::S7_WorkChart_S7Line062DE_Script, -32, "Dividendes imposables déductibles (alinéa 113(1)c) et colonne F de l'annexe 3) moins les dépenses connexes" },
  { "seeLabel1110", {58, 492}, {498, 32}, false, 1, "Business income from an interest in a trust that is considered property income under paragraph 108(5)(a) . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", -32, 0,
    "S7Line072DE", {kInner, 499}, FieldFont::Font1, Kind::Signed, "S3A.S3Line1C", nullptr, -32 },
  { "ashLabel268",  {58, 532}, {595, 32}, false, 2, "Total losses from property (Include losses from specified investment business carried in Canada other than a loss from a source outside Canada) . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", -32, 0,
    "S7Line082DE", {kRight, 544}, FieldFont::Font1, Kind::Unsigned, std::nullopt, &W::S7_WorkChart_S7Line082DE_Script, -32 },
};

constexpr AmountRow kAdjustedRows[] = {
  { "seeLabel6",  {58, 629}, {595, 32}, false, 2, "Eligible portion of taxable capital gains for the year(other than taxable capital gains from the disposition of an active asset note 13 )  . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", -11, 0,
    "S7_705DE", {kRight, 639}, FieldFont::Font11, Kind::Unsigned, std::nullopt, &W::S7_WorkChart_S7_705DE_Script, -11 },
  { "seeLabel7",  {58, 670}, {595, 32}, false, 2, "Eligible portion of allowable capital losses for the year (including allowable business investment losses)(other than allowable capital losses from the disposition of an active asset note 13) . . . . . . . . . . . . . . . . . . . .", -11, 0,
    "S7_710DE", {kRight, 686}, FieldFont::Font11, Kind::Unsigned, std::nullopt, &W::S7_WorkChart_S7_710DE_Script, -11 },
  { "seeLabel13", {58, 710}, {595, 15}, false, 2, "Total income from property . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", -11, 0,
    "S7_715DE", {kRight, 710}, FieldFont::Font11, Kind::Unsigned, std::nullopt, &W::S7_WorkChart_S7_715DE_Script, -11 },
  { "seeLabel12", {58, 733}, {498, 25}, false, 1, "Exempt Income . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", -11, 0,
    "S7_720DE", {kInner, 737}, FieldFont::Font1, Kind::Unsigned, std::nullopt, &W::S7_WorkChart_S7_720DE_Script, -11 },
  { "seeLabel11", {58, 761}, {498, 32}, false, 1, "Amounts received from Agrilnvest Fund No.2 that were included in computing the corporation's income for the year . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", -11, 0,
    "S7_725DE", {kInner, 769}, FieldFont::Font1, Kind::Unsigned, std::nullopt, &W::S7_WorkChart_S7_725DE_Script, -11 },
  { "seeLabel8",  {58, 794}, {498, 15}, false, 1, "Dividends from connected corporations  . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", -11, 0,
    "S7_730DE", {kInner, 794}, FieldFont::Font1, Kind::Signed, std::nullopt, &W::S7_WorkChart_S7_730DE_Script, -11 },
  { "seeLabel9",  {58, 817}, {498, 32}, false, 1, "Business income from an interest in a trust that is considered property income under paragraph 108(5)(a) . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", -11, 0,
    "S7_735DE", {kInner, 829}, FieldFont::Font1, Kind::Signed, std::nullopt, nullptr, -11 },
  { "seeLabel10", {58, 853}, {595, 16}, false, 2, "Total losses from property note 14 . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", -11, 0,
    "S7_740DE", {kRight, 852}, FieldFont::Font1, Kind::Unsigned, std::nullopt, nullptr, -11 },
  { "seeLabel14", {58, 877}, {597, 16}, false, 2, "Amount, if any, deducted under subsection 91(4) in computing the corporation's income for the year . . . . . .", -11, 0,
    "S7_741DE", {kRight, 876}, FieldFont::Font1, Kind::Unsigned, std::nullopt, nullptr, -11 },
};

constexpr AmountRow kForeignRows[] = {
  { "ashLabel270",  {58, 999},  {591, 16}, false, 3, "Eligible portion of taxable capital for the year . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", 25, 0,
    "S7Line001DE", {kRight, 999},  FieldFont::Font1, Kind::Unsigned, std::nullopt, nullptr, 25 },
  { "ashLabel271",  {58, 1023}, {591, 16}, false, 2, "Eligible portion of allowable capital losses for the year (including allowable business investment losses) . . .", 25, 0,
    "S7Line009DE", {kRight, 1023}, FieldFont::Font1, Kind::Unsigned, std::nullopt, nullptr, 25 },
  { "ashLabel278",  {58, 1047}, {591, 16}, false, 2, "Total income from property from a source outside Canada (net of related expenses)  . . . . . . . . . . . . . . . . . . .", 25, 0,
    "S7Line019DE", {kRight, 1047}, FieldFont::Font1, Kind::Unsigned, std::nullopt, &W::S7_WorkChart_S7Line019DE_Script, 25 },
  { "ashLabel272",  {58, 1071}, {591, 16}, false, 2, "Exempt Icome . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", 25, 0,
    "S7Line029DE", {kRight, 1071}, FieldFont::Font1, Kind::Unsigned, std::nullopt, nullptr, 25 },
  { "ashLabel273",  {58, 1095}, {591, 48}, false, 2, "Taxable dividends deductible (amount deductible under paragraph 113(1)(c) plus total of column F on Schedule 3, Dividends Received, Taxable Dividends Paid, and Part IV Tax Calculation minus related expenses) .", 25, 16,
    "ForDividendIncomeDE", {kRight, 1127}, FieldFont::Font1, Kind::Unsigned, "S3A.S3Line1C", nullptr, -7, "Dividendes imposables déductibles (alinéa 113(1)c) et colonne F de l'annexe 3) moins les dépenses connexes" },
  { "seeLabel1122", {58, 1151}, {591, 16}, false, 2, "Business income from an interest in a trust that is considered property income under paragraph 108(5)(a)  .", -7, 0,
    "S7Line059DE", {kRight, 1151}, FieldFont::Font1, Kind::Signed, "S3A.S3Line1C", nullptr, -7 },
  { "ashLabel274",  {58, 1175}, {591, 16}, false, 2, "Total losses from property from a source outside Canada . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", -7, 0,
    "S7Line069DE", {kRight, 1175}, FieldFont::Font1, Kind::Unsigned, std::nullopt, &W::S7_WorkChart_S7Line069DE_Script, -7 },
};

constexpr AmountRow kActiveBusinessRows[] = {
  { "seeLabel1136", {58, 1275}, {591, 16}, false, 2, "Foreign business income after deducting related expenses . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", 0, 0,
    "ForeignIncomeDE", {kRight, 1275}, FieldFont::Font1, Kind::Signed, "S3A.S3Line1C", nullptr, 0 },
  { "seeLabel1139", {58, 1299}, {591, 16}, false, 2, "Personal services business income and other income after deducting related expenses . . . . . . . . . . . . . . . .", 0, 0,
    "S7Line520DE", {kRight, 1299}, FieldFont::Font1, Kind::Signed, "S3A.S3Line1C", nullptr, 0 },
  { "seeLabel1140", {58, 1323}, {591, 16}, false, 2, "Partnership income allocated to your corporation under subsection 96(1.1) . . . . . . . . . . . . . . . . . . . . . . . . . .", 0, 0,
    "S7Line530DE", {kRight, 1323}, FieldFont::Font1, Kind::Unsigned, std::nullopt, &W::S7_WorkChart_S7Line530DE_Script, 0 },
  { "seeLabel1142", {58, 1347}, {591, 16}, false, 2, "Income referred to in clause 125(1)(a)(i)(C) . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", 0, 0,
    "S7Line540DE", {kRight, 1347}, FieldFont::Font1, Kind::Unsigned, std::nullopt, &W::S7_WorkChart_S7Line540DE_Script, 0 },
};

// One block of a corporation that assigned business limit.
struct AssigningBlock {
  int number;
  At box;
  std::string_view question;  At questionAt;
  std::string_view yes;       At yesAt;    morvane::ScriptFn yesScript;
  std::string_view yesLabel;  At yesLabelAt;
  std::string_view no;        At noAt;     morvane::ScriptFn noScript;
  std::string_view noLabel;   At noLabelAt;
  std::string_view counts;    At countsAt; morvane::ScriptFn countsScript;
  std::string_view partly;    At partlyAt; morvane::ScriptFn partlyScript;
  std::string_view nameLabel; At nameLabelAt;
  std::string_view name;      At nameAt;
  std::string_view numberLabel; At numberLabelAt; morvane::ScriptFn numberLabelScript;
  std::string_view businessNumber; At businessNumberAt;
  std::string_view incomeLabel; At incomeLabelAt; morvane::ScriptFn incomeLabelScript;
  std::string_view income;    At incomeAt;
  std::string_view limitLabel; At limitLabelAt; morvane::ScriptFn limitLabelScript;
  std::string_view limit;     At limitAt;
  std::string_view group;
};

constexpr AssigningBlock kBlocks[] = {
  { 1, {67, 1484}, "seeLabel1144", {78, 1512}, "S7CCPCChk1Yes", {547, 1512}, &W::S7_WorkChart_S7CCPCChk1Yes_Script, "seeLabel1170", {564, 1512},
    "S7CCPCChk1No", {603, 1512}, &W::S7_WorkChart_S7CCPCChk1No_Script, "seeLabel1171", {621, 1512},
    "ValidS7CCPC1", {770, 1512}, &W::S7_WorkChart_ValidS7CCPC1_Script, "ErrS7CCPC1", {770, 1530}, &W::S7_WorkChart_ErrS7CCPC1_Script,
    "seeLabel1145", {78, 1542}, "S7CCPCName1", {352, 1542}, "seeScrLabel52", {78, 1566}, &W::S7_WorkChart_seeScrLabel52_Script, "S7CCPCBN1", {543, 1566},
    "seeScrLabel53", {79, 1591}, &W::S7_WorkChart_seeScrLabel53_Script, "S7CCPCInkm1", {602, 1610},
    "seeScrLabel51", {79, 1634}, &W::S7_WorkChart_seeScrLabel51_Script, "S7CCPCLimit1", {602, 1649}, "S7CCPCChk1" },
  { 2, {68, 1702}, "seeLabel1178", {79, 1730}, "S7CCPCChk2Yes", {548, 1730}, &W::S7_WorkChart_S7CCPCChk2Yes_Script, "seeLabel1172", {565, 1730},
    "S7CCPCChk2No", {604, 1730}, &W::S7_WorkChart_S7CCPCChk2No_Script, "seeLabel1176", {622, 1730},
    "ValidS7CCPC2", {724, 1715}, &W::S7_WorkChart_ValidS7CCPC2_Script, "ErrS7CCPC2", {724, 1746}, &W::S7_WorkChart_ErrS7CCPC2_Script,
    "seeLabel1177", {79, 1760}, "S7CCPCName2", {353, 1760}, "seeScrLabel58", {79, 1784}, &W::S7_WorkChart_seeScrLabel58_Script, "S7CCPCBN2", {543, 1784},
    "seeScrLabel54", {80, 1809}, &W::S7_WorkChart_seeScrLabel54_Script, "S7CCPCInkm2", {602, 1828},
    "seeScrLabel57", {80, 1852}, &W::S7_WorkChart_seeScrLabel57_Script, "S7CCPCLimit2", {602, 1867}, "S7CCPCChk2" },
  { 3, {67, 1919}, "seeLabel1205", {78, 1947}, "S7CCPCChk3Yes", {547, 1947}, &W::S7_WorkChart_S7CCPCChk3Yes_Script, "seeLabel1179", {564, 1947},
    "S7CCPCChk3No", {603, 1947}, &W::S7_WorkChart_S7CCPCChk3No_Script, "seeLabel1183", {621, 1947},
    "ValidS7CCPC3", {711, 1932}, &W::S7_WorkChart_ValidS7CCPC3_Script, "ErrS7CCPC3", {711, 1962}, &W::S7_WorkChart_ErrS7CCPC3_Script,
    "seeLabel1204", {78, 1977}, "S7CCPCName3", {352, 1977}, "seeScrLabel61", {78, 2001}, &W::S7_WorkChart_seeScrLabel61_Script, "S7CCPCBN3", {543, 2001},
    "seeScrLabel59", {79, 2026}, &W::S7_WorkChart_seeScrLabel59_Script, "S7CCPCInkm3", {600, 2045},
    "seeScrLabel60", {79, 2069}, &W::S7_WorkChart_seeScrLabel60_Script, "S7CCPCLimit3", {600, 2084}, "S7CCPCChk3" },
  { 4, {65, 2136}, "seeLabel1209", {76, 2163}, "S7CCPCChk4Yes", {545, 2163}, &W::S7_WorkChart_S7CCPCChk4Yes_Script, "seeLabel1206", {562, 2163},
    "S7CCPCChk4No", {601, 2163}, &W::S7_WorkChart_S7CCPCChk4No_Script, "seeLabel1207", {619, 2163},
    "ValidS7CCPC4", {721, 2147}, &W::S7_WorkChart_ValidS7CCPC4_Script, "ErrS7CCPC4", {721, 2177}, &W::S7_WorkChart_ErrS7CCPC4_Script,
    "seeLabel1208", {76, 2193}, "S7CCPCName4", {350, 2193}, "seeScrLabel98", {76, 2217}, &W::S7_WorkChart_seeScrLabel98_Script, "S7CCPCBN4", {541, 2217},
    "seeScrLabel62", {77, 2242}, &W::S7_WorkChart_seeScrLabel62_Script, "S7CCPCInkm4", {600, 2261},
    "seeScrLabel63", {77, 2285}, &W::S7_WorkChart_seeScrLabel63_Script, "S7CCPCLimit4", {600, 2300}, "S7CCPCChk4" },
  { 5, {65, 2356}, "seeLabel1214", {74, 2380}, "S7CCPCChk5Yes", {543, 2380}, nullptr, "seeLabel1210", {560, 2380},
    "S7CCPCChk5No", {599, 2380}, &W::S7_WorkChart_S7CCPCChk5No_Script, "seeLabel1211", {617, 2380},
    "ValidS7CCPC5", {707, 2376}, &W::S7_WorkChart_ValidS7CCPC5_Script, "ErrS7CCPC5", {707, 2406}, &W::S7_WorkChart_ErrS7CCPC5_Script,
    "seeLabel1212", {74, 2410}, "S7CCPCName5", {348, 2410}, "seeScrLabel101", {74, 2434}, &W::S7_WorkChart_seeScrLabel101_Script, "S7CCPCBN5", {539, 2434},
    "seeScrLabel99", {75, 2459}, &W::S7_WorkChart_seeScrLabel99_Script, "S7CCPCInkm5", {598, 2478},
    "seeScrLabel100", {75, 2502}, &W::S7_WorkChart_seeScrLabel100_Script, "S7CCPCLimit5", {598, 2517}, "S7CCPCChk5" },
};
// clang-format on

// The English and French positions of an amount, for its underline.
struct AmountSpot {
  At at;
  At frAt;
};

// The running position of the elements drawn so far (an entry field or a
// radio button takes its position as tab index), and the amounts to underline.
struct Layout {
  int position = 0;
  std::vector<AmountSpot> amounts;
};

int next(Layout& layout) { return ++layout.position; }

void label(PageBuilder& g, Layout& layout, const morvane::builder::Label& item) {
  next(layout);
  g.label(item);
}

void box(PageBuilder& g, Layout& layout, const morvane::builder::Box& item) {
  next(layout);
  g.box(item);
}

void addAmountRow(PageBuilder& g, Layout& layout, const AmountRow& row) {
  const At frLabelAt{row.labelAt.x, row.labelAt.y + row.frLabelDy};
  const Size frLabelSize{row.labelSize.width, row.frLabelHeight != 0 ? row.frLabelHeight : row.labelSize.height};
  label(g, layout, {.name = row.label, .at = row.labelAt, .frAt = frLabelAt, .size = row.labelSize, .frSize = frLabelSize,
                    .font = row.headingFont ? Fonts::Font4() : Fonts::Font3(), .text = row.text, .frText = row.frText, .vAlign = row.vAlign});
  const At frFieldAt{row.fieldAt.x, row.fieldAt.y + row.frFieldDy};
  const int tab = next(layout);
  g.field({.name = row.field, .at = row.fieldAt, .frAt = frFieldAt, .size = {81, 16},
           .font = row.font == FieldFont::Font11 ? Fonts::Font11() : Fonts::Font1(), .script = row.script, .tabIndex = tab,
           .dataEntry = true, .calculated = false, .zeroSuppress = false, .hAlign = 3, .vAlign = 3, .jump = row.jump,
           .format = row.kind == Kind::Signed ? Formats::CurrencyFormatter19() : Formats::CurrencyFormatter4()});
  layout.amounts.push_back({row.fieldAt, frFieldAt});
}

void addCountsFlag(PageBuilder& g, Layout& layout, const AssigningBlock& b) {
  next(layout);
  g.hidden({.name = b.counts, .at = b.countsAt, .script = b.countsScript, .format = Formats::DefaultFormatter1()});
}

void addPartlyFilledFlag(PageBuilder& g, Layout& layout, const AssigningBlock& b) {
  next(layout);
  g.hidden({.name = b.partly, .at = b.partlyAt, .script = b.partlyScript, .format = Formats::DefaultFormatter1()});
}

void addBlock(PageBuilder& g, Layout& layout, const AssigningBlock& b) {
  box(g, layout, {.at = b.box, .size = {625, 200}, .caption = "CCPC Information", .frCaption = ""});
  // Blocks 2 to 4 place their counts flag before the question and their
  // partly-filled flag after the No answer; block 5 its partly-filled flag
  // after the name.
  const bool middleBlock = b.number >= 2 && b.number <= 4;
  if (middleBlock) addCountsFlag(g, layout, b);
  label(g, layout, {.name = b.question, .at = b.questionAt, .size = {450, 16}, .font = Fonts::Font8(),
                    .text = "Does CCPC's tax year include March 21, 2016", .frText = "", .vAlign = 2});
  const int yesTab = next(layout);
  const bool proposesYes = b.yesScript != nullptr;
  g.radio({.name = b.yes, .group = b.group, .at = b.yesAt, .script = b.yesScript, .tabIndex = yesTab, .dataEntry = true,
           .calculated = proposesYes, .cell = morvane::TableCell{std::string(b.group), 0, false, 0}});
  label(g, layout, {.name = b.yesLabel, .at = b.yesLabelAt, .size = {38, 16}, .text = "Yes", .frText = "Oui", .vAlign = 2});
  const int noTab = next(layout);
  g.radio({.name = b.no, .group = b.group, .at = b.noAt, .size = {21, 16}, .script = b.noScript, .tabIndex = noTab,
           .dataEntry = false, .calculated = true, .immutable = true, .cell = morvane::TableCell{std::string(b.group), 0, false, 0}});
  label(g, layout, {.name = b.noLabel, .at = b.noLabelAt, .size = {32, 16}, .text = "No", .frText = "Non", .vAlign = 2});
  if (!middleBlock) addCountsFlag(g, layout, b);
  if (b.number != 5) addPartlyFilledFlag(g, layout, b);
  label(g, layout, {.name = b.nameLabel, .at = b.nameLabelAt, .size = {250, 16}, .text = "Name of the corporation",
                    .frText = "Nom de la société", .vAlign = 2});
  const int nameTab = next(layout);
  g.field({.name = b.name, .at = b.nameAt, .size = {331, 16}, .font = Fonts::Font3(), .tabIndex = nameTab, .dataEntry = true,
           .calculated = false, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  if (b.number == 5) addPartlyFilledFlag(g, layout, b);
  next(layout);
  g.scriptLabel({.name = b.numberLabel, .at = b.numberLabelAt, .size = {450, 17}, .text = "Business number of {0}",
                 .frText = "Numéro d'entreprise de {0}", .vAlign = 2, .script = b.numberLabelScript});
  const int numberTab = next(layout);
  g.field({.name = b.businessNumber, .at = b.businessNumberAt, .size = {140, 16}, .font = Fonts::Font3(), .tabIndex = numberTab,
           .dataEntry = true, .calculated = false, .hAlign = 2, .vAlign = 3, .cell = morvane::TableCell{"S50List", 2, false, 0},
           .format = Formats::FederalBusinessNumberFormatter2()});
  next(layout);
  g.scriptLabel({.name = b.incomeLabel, .at = b.incomeLabelAt, .size = {450, 35},
                 .text = "Income described under clause 125(1)(a)(i)(B) from {0}",
                 .frText = "Revenu visé à la division 125(1)a)(i)(B) provenant de {0}", .vAlign = 3, .script = b.incomeLabelScript});
  const int incomeTab = next(layout);
  g.field({.name = b.income, .at = b.incomeAt, .size = {81, 16}, .font = Fonts::Font3(), .tabIndex = incomeTab, .dataEntry = true,
           .calculated = false, .hAlign = 3, .vAlign = 3, .format = Formats::CurrencyFormatter6()});
  layout.amounts.push_back({b.incomeAt, b.incomeAt});
  next(layout);
  g.scriptLabel({.name = b.limitLabel, .at = b.limitLabelAt, .size = {450, 31}, .text = "Business limit assigned from {0}",
                 .frText = "Plafond des affaires attribué par {0}", .vAlign = 3, .script = b.limitLabelScript});
  const int limitTab = next(layout);
  g.field({.name = b.limit, .at = b.limitAt, .size = {81, 16}, .font = Fonts::Font3(), .tabIndex = limitTab, .dataEntry = true,
           .calculated = false, .hAlign = 3, .vAlign = 3, .format = Formats::CurrencyFormatter6()});
  layout.amounts.push_back({b.limitAt, b.limitAt});
}

// The last box: the print flag, the link to the partnerships and line 370.
void addLastBox(PageBuilder& g, Layout& layout) {
  box(g, layout, {.at = {49, 2605}, .size = {716, 95}, .caption = "", .frCaption = ""});
  next(layout);
  g.hidden({.name = "PrintS7Workchart", .at = {773, 2605}, .script = &W::S7_WorkChart_PrintS7Workchart_Script,
            .format = Formats::DefaultFormatter1()});
  label(g, layout, {.name = "seeLabel1123", .at = {67, 2629}, .size = {502, 16},
                    .text = "Double click on arrow symbol to enter partner's details . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", .frText = "", .vAlign = 2});
  const int linkTab = next(layout);
  g.field({.name = "seeCalc229", .at = {575, 2626}, .size = {120, 19}, .font = Fonts::Font1(), .script = &W::S7_WorkChart_seeCalc229_Script,
           .tabIndex = linkTab, .dataEntry = false, .calculated = true, .zeroSuppress = false, .immutable = true, .hAlign = 2, .vAlign = 3,
           .jump = "SpecifiedPartnerIncome_workchart.Partnership_Name", .format = Formats::TextFormatter2()});
  label(g, layout, {.name = "seeLabel1124", .at = {67, 2653}, .size = {502, 32},
                    .text = "Corporation's losses for the year from an active business carried on in Canada (other than as a member of a partnership) – enter as a positive amount . . . . . . . . . . .. ",
                    .frText = "", .vAlign = 2});
  const int lossTab = next(layout);
  g.field({.name = "S7Line370DE", .at = {602, 2669}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = lossTab, .dataEntry = true,
           .calculated = false, .zeroSuppress = false, .hAlign = 3, .vAlign = 3, .format = Formats::CurrencyFormatter4()});
  layout.amounts.push_back({{602, 2669}, {602, 2669}});
}

// One rule under each amount, in both languages.
void addUnderlines(PageBuilder& g, const Layout& layout) {
  for (const AmountSpot& spot : layout.amounts) {
    g.line({.from = {spot.at.x, spot.at.y + 15}, .to = {spot.at.x + 81, spot.at.y + 15},
            .frFrom = At{spot.frAt.x, spot.frAt.y + 15}, .frTo = At{spot.frAt.x + 81, spot.frAt.y + 15}});
  }
}

}  // namespace

morvane::Page* S7_WorkChartT22025::S7_WorkChart_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 2798, .PrnDepth = 3100,
                      .PrintSelector = "PrintS7Workchart", .Name = "S7_WorkChart",
                      .Title = "S7 Active Income", .FTitle = "A7 Revenus actifs",
                      .Tooltip = "S7 Active Income", .FTooltip = "A7 Revenus actifs"});
  Layout layout;

  // --- Heading.
  label(g, layout, {.name = "ashLabel277", .at = {49, 26}, .size = {716, 16}, .font = Fonts::Font4(),
           .text = "Aggregate Investment Income and Active Business Income (2019 and later tax years)", .frText = "", .vAlign = 2});
  label(g, layout, {.name = "sanLabel3700", .at = {49, 77}, .size = {716, 39}, .font = Fonts::Font8(),
           .text = "The small business deduction is a reduction in corporate taxes for Canadian controlled private corporations, or CCPCs.  "
                   "The reduced rate of tax is available on active business income up to the corporation's business limit for the year. ",
           .frText = "", .vAlign = 2});
  label(g, layout, {.name = "sanLabel3699", .at = {49, 122}, .size = {716, 133}, .font = Fonts::Font8(),
           .text = "Active business income. Generally, active business income is income earned from a business source, including any "
                   "income incidental to the business.\n\nIncome from a specified investment business or from a personal services "
                   "business is generally not considered active business income and is not eligible for the SBD .\n\nIt is important "
                   "to enter property income, including, other non-deductible dividends, interest, rental income, royalties as well as "
                   "the income or losses from a specific investment business to calculate active business income. ",
           .frText = "", .vAlign = 2});

  // --- Aggregate investment income.
  box(g, layout, {.at = {49, 278}, .size = {716, 300}, .frSize = Size{716, 277}, .caption = "Aggregate investment income", .frCaption = ""});
  label(g, layout, {.name = "sanLabel3698", .at = {58, 303}, .size = {585, 16}, .font = Fonts::Font4(),
           .text = "Enter investment income from Canadian sources below:", .frText = "", .vAlign = 2});
  for (const AmountRow& row : kInvestmentRows) addAmountRow(g, layout, row);

  // --- Adjusted aggregate investment income.
  box(g, layout, {.at = {49, 595}, .size = {716, 325}, .frAt = At{49, 584}, .caption = "Adjusted aggregate investment income", .frCaption = ""});
  for (const AmountRow& row : kAdjustedRows) addAmountRow(g, layout, row);

  // --- Foreign investment income.
  box(g, layout, {.at = {49, 937}, .size = {716, 282}, .frAt = At{49, 960}, .frSize = Size{716, 250}, .caption = "Foreign investment income", .frCaption = ""});
  label(g, layout, {.name = "ashLabel275", .at = {58, 974}, .frAt = At{58, 988}, .size = {585, 16}, .font = Fonts::Font4(),
           .text = "Enter foreign investment income from sources outside of Canada below:", .frText = "", .vAlign = 2});
  for (const AmountRow& row : kForeignRows) addAmountRow(g, layout, row);

  // --- Income from an active business carried on in Canada.
  box(g, layout, {.at = {49, 1244}, .size = {716, 140}, .caption = "Income from active business carried in Canada", .frCaption = ""});
  for (const AmountRow& row : kActiveBusinessRows) addAmountRow(g, layout, row);

  // --- Corporations that assigned business limit.
  box(g, layout, {.at = {49, 1427}, .size = {716, 1148}, .caption = "CCPC making an assignment of business limit to you.", .frCaption = ""});
  label(g, layout, {.name = "seeLabel1143", .at = {58, 1453}, .size = {480, 16}, .font = Fonts::Font8(),
           .text = "Applies only if your tax year starts after March 21, 2016.", .frText = "", .vAlign = 2});
  for (const AssigningBlock& b : kBlocks) addBlock(g, layout, b);

  addLastBox(g, layout);
  g.registerDiagnostics(TaxDiagnosticsT22025::Diags_S7_WorkChart());
  addUnderlines(g, layout);
  return g.page();
}

}  // namespace sabrenix
