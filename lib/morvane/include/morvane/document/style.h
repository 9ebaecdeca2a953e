// Fonts, field formatters and colours that page descriptions refer to.
#pragma once

#include <optional>
#include <string>

namespace morvane {

struct Font {
  std::string family;  // "Microsoft Sans Serif", "Arial", "Times New Roman", "Courier New"
  float size = 8.25f;  // points
  bool bold = false;
  bool underline = false;
  bool italic = false;
};

/// RGBA colour, components 0..255.
struct Colour {
  int red = 0;
  int green = 0;
  int blue = 0;
  int alpha = 255;
};

enum class FormatterKind {
  Default,
  Text,
  NumericText,
  Currency,
  Numeric,
  Percent,
  PercentWithoutSign,
  Date,
  DateYear,
  DateYearMonth,
  DateTime,
  Telephone,
  IntTelephone,
  SIN,
  FederalBusinessNumber,
  AlbertaBusinessNumber,
  Name,
  AlphaNumeric,
  Email,
  CharityNumber,
  CanadianPostalCode,
  URL,
};

/// "CurrencyFormatter" and so on; nullopt for a name of no formatter kind.
std::optional<FormatterKind> formatterKindFromName(std::string_view kindName);
const char* formatterKindName(FormatterKind kind);
/// True for the kinds whose fields hold amounts or date values.
bool holdsAmount(FormatterKind kind);
/// True for the kinds whose fields hold texts.
bool holdsText(FormatterKind kind);

/// How a field shows its value and accepts keyed input. One record serves
/// all kinds; each kind uses the members its constructor passes.
struct Formatter {
  FormatterKind kind = FormatterKind::Default;
  int HAlign = 1;                          // 1 left, 2 centre, 3 right
  std::string Separator;                   // "", "/", "-"
  std::optional<std::string> FormatString; // n x "&": at most n characters
  std::string NumericFormatString;         // n x "9"
  bool AllowNegative = false;
  bool AllowNegativeOnly = false;
  bool DataEntry = false;
  int NDecimals = 0;
  std::string StringForDisplay;            // "#,##0;(#,##0)"
  std::optional<std::string> LowerBound;
  std::optional<std::string> UpperBound;   // "0" = none, or a run of 9s
  int MaxChars = 0;
  bool ZSuppress = false;
};

}  // namespace morvane
