// The GIFI page pattern: rows, headings, header block and foot of the GIFI
// workcharts and statements, with the rules drawn last.
#include "frame/gifi_page_builder.h"

#include <algorithm>
#include <string>

#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix::gifi {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

constexpr int kAmountWidth = 116;
constexpr int kRuleDrop = 15;  // a rule runs 15 below the top of its field

// Rough widths in layout units of the description font: enough to fit the
// leader to the label without running into the code box.
constexpr double kCharacterWidth = 5.6;
constexpr double kLeaderPairWidth = 6.0;  // " ."

// The last line of a description that may hold a line break.
std::string_view lastLine(std::string_view text) {
  const std::size_t breakAt = text.rfind('\n');
  return breakAt == std::string_view::npos ? text : text.substr(breakAt + 1);
}

}  // namespace

std::string describedWithLeader(std::string_view text, int width, int gap) {
  const std::string_view last = lastLine(text);
  const double used = static_cast<double>(last.size()) * kCharacterWidth;
  // A label of several lines shows a leader that runs over as one more line.
  const double margin = last.size() == text.size() ? 6 : 24;
  const int pairs = std::max(3, static_cast<int>((width - used - margin) / kLeaderPairWidth));
  std::string out(text);
  out.append(static_cast<std::size_t>(std::max(0, gap - 1)), ' ');
  // withDotLeader writes one blank before each full stop.
  if (gap == 0) return out + "." + withDotLeader("", pairs - 1);
  return out + withDotLeader("", pairs);
}

void GifiPage::heading(std::string_view text, At at, Size size, int hAlign, const morvane::Font* font, int vAlign,
                       std::string_view frText) {
  g_.label({.at = at, .size = size, .font = font ? font : Fonts::Font2(), .text = text, .frText = frText,
            .hAlign = hAlign, .vAlign = vAlign});
}

void GifiPage::header(const HeaderPlacement& where, const HeaderItem& name, const HeaderItem& businessNumber,
                      const HeaderItem& yearEnd, const Amount& sequence) {
  // The French text of a header label: its English text repeated, or none.
  const auto french = [&where](std::string_view english) { return where.frenchRepeatsEnglish ? english : ""; };
  const std::string_view gifiTitle = "General Index Of Financial Information - GIFI";
  g_.image({.image = "canada_flag", .at = where.flag, .size = {32, 32}});
  g_.label({.at = where.agency, .size = {105, 32}, .text = "Canada Revenue\nAgency", .frText = french("Canada Revenue\nAgency")});
  g_.label({.at = where.scheduleTitle, .size = {106, 16}, .font = Fonts::Font4(), .text = where.scheduleText,
            .frText = french(where.scheduleText), .hAlign = 3});
  if (!sequence.name.empty()) {
    g_.field({.name = sequence.name, .at = where.sequence, .size = {50, 16}, .font = Fonts::Font1(),
              .script = sequence.script, .copyOf = sequence.copyOf, .tabIndex = sequence.tabIndex, .calculated = true,
              .zeroSuppress = false, .vAlign = 2, .format = Formats::NumericFormatter2()});
    rules_.push_back({where.sequence, 50});
  }
  g_.label({.at = where.formCode, .size = {148, 30}, .font = Fonts::Font36(), .text = where.formCodeText,
            .frText = french(where.formCodeText), .hAlign = 3});
  g_.label({.at = where.gifiTitle, .size = {where.gifiTitleWidth, 16}, .font = Fonts::Font4(), .text = gifiTitle,
            .frText = french(gifiTitle), .hAlign = 2});
  g_.label({.at = {where.nameX, where.captionsY}, .size = {200, 16}, .text = "Name of corporation",
            .frText = where.frNameCaption.empty() ? french("Name of corporation") : where.frNameCaption});
  g_.label({.at = {where.businessNumberX, where.captionsY}, .size = {170, 16}, .text = "Business Number",
            .frText = french("Business Number"), .hAlign = 2});
  g_.label({.at = {where.yearEndX, where.captionsY}, .size = {103, 16}, .text = "Tax year end",
            .frText = french("Tax year end"), .hAlign = 2});
  g_.field({.name = name.name, .at = {where.nameX, where.valuesY}, .size = {361, 16}, .font = Fonts::Font2(),
            .script = name.script, .tabIndex = name.tabIndex, .zeroSuppress = false, .hAlign = 1,
            .format = Formats::TextFormatter1()});
  g_.scriptLabel({.name = businessNumber.name, .at = {where.businessNumberX, where.valuesY}, .size = {170, 16},
                  .font = Fonts::Font2(), .text = "{0}", .frText = "{0}", .hAlign = 2,
                  .script = businessNumber.script});
  g_.field({.name = yearEnd.name, .at = {where.yearEndX, where.valuesY}, .size = {103, 16}, .font = Fonts::Font2(),
            .script = yearEnd.script, .tabIndex = yearEnd.tabIndex, .hAlign = 2, .format = Formats::DateFormatter2()});
  rules_.push_back({{where.yearEndX, where.valuesY}, 103});
}

void GifiPage::rowLabels(const Row& row) {
  const int height = 16 * row.lines;
  const int labelY = row.textY.value_or(row.y) - 16 * (row.lines - 1);
  const int width = row.descriptionWidth.value_or(columns_.descriptionWidth);
  const std::string text =
      row.text.empty() || !row.leader ? std::string(row.text) : describedWithLeader(row.text, width, row.leaderGap);
  const morvane::Font* font = row.font ? row.font : row.bold ? Fonts::Font2() : Fonts::Font3();
  const std::string frText = !row.frenchTranslation.empty() ? describedWithLeader(row.frenchTranslation, width, row.leaderGap)
                             : row.frenchDescription       ? text
                                                           : std::string();
  g_.label({.at = {row.descriptionX.value_or(columns_.description), labelY}, .size = {width, height}, .font = font,
            .text = text, .frText = frText, .hAlign = row.hAlign, .vAlign = row.vAlign});
  if (!row.code.empty()) {
    g_.label({.at = {row.codeX.value_or(columns_.code), row.codeY.value_or(row.y)}, .size = {36, 16},
              .inverted = true, .text = row.code, .frText = row.frenchCode ? row.code : "", .hAlign = 2});
  }
  if (!row.sign.empty()) {
    const int signX = row.signX.value_or(row.depreciation ? columns_.depreciationSign : columns_.sign);
    g_.label({.at = {signX, row.signY.value_or(row.y)}, .size = {15, 16}, .text = row.sign,
              .frText = row.frenchSign ? row.sign : ""});
  }
  if (!row.secondSign.empty()) {
    g_.label({.at = {columns_.depreciationSign, row.y}, .size = {15, 16}, .text = row.secondSign, .frText = ""});
  }
}

void GifiPage::amount(const Amount& field, At at) {
  if (field.name.empty()) return;
  const bool calculated = !field.entryWithScript && (field.script != nullptr || field.copyOf.has_value());
  const At where{field.x.value_or(at.x), field.y.value_or(at.y)};
  const morvane::Formatter* format =
      field.format ? field.format : calculated ? Formats::CurrencyFormatter18() : Formats::CurrencyFormatter21();
  g_.field({.name = field.name, .at = where, .size = {kAmountWidth, 16}, .font = Fonts::Font1(),
            .script = field.script, .copyOf = field.copyOf, .tabIndex = field.tabIndex,
            .dataEntry = !calculated, .calculated = calculated,
            .zeroSuppress = field.zeroSuppress.value_or(calculated), .vAlign = calculated ? 2 : 3, .jump = field.jump,
            .mesh = true, .format = format});
  rules_.push_back({where, kAmountWidth});
}

void GifiPage::line(const Row& row, const Amount& current, const Amount& prior) {
  rowLabels(row);
  amount(current, {row.depreciation ? columns_.depreciation : columns_.current, row.y});
  amount(prior, {columns_.prior, row.y});
}

void GifiPage::line(const Row& row, const Amount& cost, const Amount& depreciation, const Amount& prior) {
  rowLabels(row);
  amount(cost, {columns_.current, row.y});
  amount(depreciation, {columns_.depreciation, row.y});
  amount(prior, {columns_.prior, row.y});
}

void GifiPage::versionStamp(const Amount& stamp, At at, const morvane::Font* font) {
  g_.field({.name = stamp.name, .at = at, .size = {284, 16}, .font = font ? font : Fonts::Font3(),
            .script = stamp.script, .tabIndex = stamp.tabIndex, .zeroSuppress = false, .hAlign = 2,
            .format = Formats::TextFormatter2()});
}

void GifiPage::pageCount(const PageCount& label) {
  g_.label({.name = label.name, .at = label.at, .size = label.size, .text = label.text, .frText = label.frText,
            .hAlign = label.hAlign});
}

void GifiPage::finish() {
  // The rules follow the fields they underline: row by row, left to right,
  // a field set a few units off its row keeping its row's place.
  for (const Rule& rule : rules_) {
    g_.line({.from = {rule.at.x, rule.at.y + kRuleDrop}, .to = {rule.at.x + rule.width, rule.at.y + kRuleDrop}});
  }
  rules_.clear();
}

}  // namespace sabrenix::gifi
