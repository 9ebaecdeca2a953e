// The fonts and formatters the demonstration pages share: each made once, on
// first use, and the same object ever after.
#pragma once

#include "morvane/document/style.h"
#include "morvane/script/page_builder.h"

namespace demo {

/// Microsoft Sans Serif 8.25, the text of fields and labels.
const morvane::Font& bodyFont();
/// Amounts keyed in: cents kept, negatives refused, zero shown blank.
const morvane::Formatter& amountEntryFormat();
/// Calculated amounts: cents kept, zero shown blank.
const morvane::Formatter& amountFormat();
/// Hidden values and counts: plain numbers.
const morvane::Formatter& numberFormat();
/// Texts of any length.
const morvane::Formatter& textFormat();
/// Check boxes and flags.
const morvane::Formatter& flagFormat();
/// The page style of the demonstration pages: the body font and the formats
/// above for each kind of element.
const morvane::builder::PageStyle& pageStyle();

}  // namespace demo
