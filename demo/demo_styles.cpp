// The shared fonts and formatters of the demonstration pages.
#include "demo_styles.h"

#include "morvane/script/genhelper.h"

namespace demo {

using morvane::GenHelper;

const morvane::Font& bodyFont() {
  static const morvane::Font font = GenHelper::initFont("Microsoft Sans Serif", 8.25f, false, false);
  return font;
}

const morvane::Formatter& amountEntryFormat() {
  static const morvane::Formatter format = GenHelper::initCurrencyFormatterFormatter(
      "CurrencyFormatter", false, false, true, 2, "#,##0;(#,##0)", std::nullopt, "0", 3, "", 12, true);
  return format;
}

const morvane::Formatter& amountFormat() {
  static const morvane::Formatter format = GenHelper::initCurrencyFormatterFormatter(
      "CurrencyFormatter", false, false, false, 2, "#,##0;(#,##0)", std::nullopt, "0", 3, "", 12, true);
  return format;
}

const morvane::Formatter& numberFormat() {
  static const morvane::Formatter format = GenHelper::initNumericFormatterFormatter(
      "NumericFormatter", false, false, 2, "#,##0;(#,##0)", std::nullopt, "0", 3);
  return format;
}

const morvane::Formatter& textFormat() {
  static const morvane::Formatter format =
      GenHelper::initTextFormatterFormatter("TextFormatter", std::nullopt, 1);
  return format;
}

const morvane::Formatter& flagFormat() {
  static const morvane::Formatter format = GenHelper::initDefaultFormatterFormatter("DefaultFormatter", 1);
  return format;
}

const morvane::builder::PageStyle& pageStyle() {
  static const morvane::builder::PageStyle style{
      .text = &bodyFont(),
      .keyedAmount = &amountEntryFormat(),
      .calculatedAmount = &amountFormat(),
      .number = &numberFormat(),
      .scriptLabel = &textFormat(),
      .flag = &flagFormat(),
      .plain = &flagFormat(),
  };
  return style;
}

}  // namespace demo
