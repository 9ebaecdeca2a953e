// The values a page builder passes for a page and for each kind of element.
// Member names and order follow the construction keywords exactly, so that
// designated initialisers keep the keyword order; defaults are each kind's
// most common values. `CopyOf`, last where it stands, is no keyword: it
// declares an element whose value copies another field.
#pragma once

#include <optional>
#include <string>

#include "morvane/document/selector.h"
#include "morvane/document/style.h"

namespace morvane {

using OptText = std::optional<std::string>;

/// The page description.
struct PageDocumentArgs {
  bool Visible = true;
  bool SplitPage = false;
  int Width = 816;
  int Height = 1056;
  int PrnDepth = 1056;
  OptText PrintSelector;
  std::string Name;
  OptText PdfFile;
  int PdfIndex = 0;
  OptText FrPdfFile;
  int frPdfIndex = 0;
  OptText Title;
  OptText FTitle;
  OptText Tooltip;
  OptText FTooltip;
  OptText ValidityCell;
  OptText HelpID;
};

/// Inserted before TaxFormat on elements that are cells of a table.
struct TableCell {
  std::string DataGroupName;
  int FieldIndex = 0;     // column 0..24
  bool GroupOrigin = false;
  int RecordNumber = 0;   // row 0..29
};

/// Inserted before TaxFormat on a visible field that totals the copies of
/// another page.
struct RefSum {
  std::string RefPageName;
  std::string RefOpr = "Sum";
};

struct UserEntryFieldArgs {
  Selector ScriptSel;
  bool Visible = true;
  int TabIndex = 0;
  bool TabStop = false;
  int Width = 0;
  int Height = 16;
  int FrWidth = 0;
  int FrHeight = 16;
  const Font* TaxFont = nullptr;
  int X = 0;
  int Y = 0;
  int frX = 0;
  int frY = 0;
  bool DataEntry = false;
  bool Legtimate = false;
  bool IMMUTABLE = false;
  bool ZSuppress = false;
  std::string Language = "Both";
  int Kerning = 0;
  std::string Name;
  bool HasScript = false;
  bool IsCalculated = false;
  int ExtendedDays = 0;
  OptText MinDate;
  OptText MaxDate;
  int HAlign = 3;
  int VAlign = 3;
  OptText JumpPageName;
  int ExtraSpaceWidth = -1;
  int DecimalSpaceWidth = -1;
  bool UseExtraSpace = false;
  bool MultiLine = false;
  bool HasMesh = false;
  std::optional<TableCell> cell;
  std::optional<RefSum> ref;
  const Formatter* TaxFormat = nullptr;
  /// A declared copy: "Page.Field", the field whose value this element
  /// holds (see GenHelper). Unset for an element with a script of its own.
  OptText CopyOf;
};

/// Hidden field: one position for both languages.
struct NullArgs {
  Selector ScriptSel;
  int Width = 30;
  int Height = 16;
  int X = 0;
  int Y = 0;
  std::string Name;
  std::optional<TableCell> cell;
  std::optional<bool> Legtimate;
  const Formatter* TaxFormat = nullptr;
  /// A declared copy: "Page.Field", the field whose value this element
  /// holds (see GenHelper). Unset for an element with a script of its own.
  OptText CopyOf;
};

struct PageFunctionArgs {
  Selector ScriptSel;
  int Width = 30;
  int Height = 16;
  int X = 0;
  int Y = 0;
  std::string Name;
  bool Register = true;
  const Formatter* TaxFormat = nullptr;
};

struct LabelArgs {
  int Width = 0;
  int Height = 16;
  int FrWidth = 0;
  int FrHeight = 16;
  const Font* TaxFont = nullptr;
  bool Inverted = false;
  int X = 0;
  int Y = 0;
  int frX = 0;
  int frY = 0;
  std::string Name;
  std::string Text;
  std::string FrText;
  int HAlign = 1;
  int VAlign = 2;
  bool UnderLine = false;
  bool PdfText = false;
};

struct ScriptLabelArgs {
  int Width = 0;
  int Height = 16;
  int FrWidth = 0;
  int FrHeight = 16;
  const Font* TaxFont = nullptr;
  bool Inverted = false;
  int X = 0;
  int Y = 0;
  int frX = 0;
  int frY = 0;
  std::string Name;
  std::string Text;
  std::string FrText;
  int HAlign = 1;
  int VAlign = 2;
  bool UnderLine = false;
  bool PdfText = false;
  Selector ScriptSel;
  Selector FrScriptSel;
  const Formatter* TaxFormat = nullptr;
};

struct CheckBoxArgs {
  Selector Script;
  const Font* TaxFont = nullptr;
  int TabIndex = 0;
  bool TabStop = false;
  int Width = 16;
  int Height = 16;
  int X = 0;
  int Y = 0;
  int frX = 0;
  int frY = 0;
  bool IsCalculated = false;
  bool Legtimate = false;
  bool IMMUTABLE = false;
  std::string Language = "Both";
  bool DataEntry = false;
  std::string Name;
  OptText JumpPageName;
  std::optional<TableCell> cell;
  const Formatter* TaxFormat = nullptr;
  /// A declared copy: "Page.Field", the field whose value this element
  /// holds (see GenHelper). Unset for an element with a script of its own.
  OptText CopyOf;
};

struct RadioButtonArgs {
  Selector Script;
  const Font* TaxFont = nullptr;
  int TabIndex = 0;
  std::string Displayability = "DisplayAndPrint";
  bool TabStop = false;
  bool IsCalculated = false;
  int Width = 16;
  int Height = 16;
  int X = 0;
  int Y = 0;
  int frX = 0;
  int frY = 0;
  std::string GroupName;
  bool DataEntry = false;
  bool Legtimate = false;
  bool IMMUTABLE = false;
  std::string Name;
  std::optional<TableCell> cell;
  const Formatter* TaxFormat = nullptr;
  /// A declared copy: "Page.Field", the field whose value this element
  /// holds (see GenHelper). Unset for an element with a script of its own.
  OptText CopyOf;
};

struct ComboboxArgs {
  Selector Script;
  Selector ComboScript;
  int TabIndex = 0;
  int Width = 0;
  int Height = 16;
  int FrWidth = 0;
  int FrHeight = 16;
  const Font* TaxFont = nullptr;
  int X = 0;
  int Y = 0;
  int frX = 0;
  int frY = 0;
  int ValueIndex = 0;
  int DisplayIndex = 1;
  int Kerning = 0;
  bool IsComboScript = false;
  std::string CollectionName;
  std::string Name;
  std::optional<TableCell> cell;
  const Formatter* TaxFormat = nullptr;
};

struct LineArgs {
  int Linetype = 1;
  int X = 0;
  int Y = 0;
  int X1 = 0;
  int Y1 = 0;
  int fX = 0;
  int fY = 0;
  int fX1 = 0;
  int fY1 = 0;
};

/// Framed box with a caption band.
struct RectangleArgs {
  int X = 0;
  int Y = 0;
  int W = 0;
  int H = 0;
  int fX = 0;
  int fY = 0;
  int fW = 0;
  int fH = 0;
  int arcRadius = 0;
  std::string eCaption;
  std::string fCaption;
  const Font* CaptionFont = nullptr;
  const Colour* captionTextColor = nullptr;
  const Colour* captionFillColor = nullptr;
  const Colour* bodyFillColor = nullptr;
  int lineWidth = 1;
  int rectType = 2;
};

struct FilledRectangleArgs {
  int fillType = 1;
  int X = 0;
  int Y = 0;
  int W = 0;
  int H = 0;
  int fX = 0;
  int fY = 0;
  int fW = 0;
  int fH = 0;
};

struct ImageArgs {
  std::string Image;
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
};

struct Pdf417Args {
  int Pdf417Index = 2000;
  int Width = 343;
  int Height = 192;
  int X = 0;
  int Y = 0;
  int frX = 0;
  int frY = 0;
  std::string Name;
  const Formatter* TaxFormat = nullptr;
};

/// A band boundary; its name comes from its script's selector.
struct DoNotPrintLineArgs {
  int Y = 0;
  int fY = 0;
  Selector Script;
};

}  // namespace morvane
