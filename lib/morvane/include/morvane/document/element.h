// One element of a page description: its kind, the values its constructor
// received, and the facts the engine derives from them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "morvane/document/element_args.h"

namespace morvane {

enum class ElementKind {
  UserEntryField,  // visible field, entered or calculated
  HiddenField,
  PageFunction,
  Label,
  ScriptLabel,
  CheckBox,
  RadioButton,
  Combobox,
  Line,
  FramedBox,
  FilledBox,
  Image,
  Pdf417,
  DoNotPrintLine,
};

/// What a value-bearing element holds once a value is stored in it.
enum class ValueKind {
  None,    // no value: lines, boxes, images, plain labels
  Amount,  // decimals (amounts, rates, date values); a text stored is read as an amount
  Text,    // texts (combo boxes hold the chosen code)
  Flag,    // check boxes, radio buttons, do-not-print lines
  Any,     // kept as stored: page functions, script labels, fields without a typed formatter
};

using ElementArgs =
    std::variant<UserEntryFieldArgs, NullArgs, PageFunctionArgs, LabelArgs, ScriptLabelArgs,
                 CheckBoxArgs, RadioButtonArgs, ComboboxArgs, LineArgs, RectangleArgs,
                 FilledRectangleArgs, ImageArgs, Pdf417Args, DoNotPrintLineArgs>;

class Element {
 public:
  Element(ElementArgs args, int index);

  ElementKind kind() const { return kind_; }
  const ElementArgs& args() const { return args_; }
  template <class A>
  const A* argsAs() const { return std::get_if<A>(&args_); }

  /// Position within its page's element list.
  int index() const { return index_; }
  /// The name passed to the constructor; for a do-not-print line the part of
  /// its selector between the page id and "_Script:"; "" for unnamed kinds.
  const std::string& name() const { return name_; }
  /// The element's script (null when it has none).
  const Selector& script() const;
  /// The function of the element's script (null when it has none).
  ScriptFn scriptFunction() const { return scriptFn_; }
  bool hasScript() const { return scriptFn_ != nullptr; }
  ValueKind valueKind() const { return valueKind_; }
  bool holdsValue() const { return valueKind_ != ValueKind::None; }
  bool isDataEntry() const;
  bool isCalculated() const;
  /// An override of this element counts as a legitimate override.
  bool isLegitimate() const;
  const Formatter* formatter() const;
  /// "Page.Field" targets separated by commas; "" when none.
  std::string_view jumpTargets() const;
  /// The field a declared copy holds the value of, "Page.Field"; "" for an
  /// element that is no declared copy.
  std::string_view copySource() const;
  const TableCell* tableCell() const;
  const RefSum* refSum() const;

  /// Names a do-not-print line after its script, once its page is known.
  void nameFromScript(std::string_view pageId);

 private:
  ElementArgs args_;
  ElementKind kind_;
  int index_;
  std::string name_;
  ValueKind valueKind_;
  ScriptFn scriptFn_ = nullptr;  // script().fn, kept: every run asks for it
};

/// A field named by page id and field name.
struct FieldPath {
  std::string_view page;
  std::string_view field;
};

/// "Page.Field" split at its dot; nullopt unless the text holds exactly one
/// dot with a name on each side ("T2_4.Line410" gives "T2_4" and "Line410").
std::optional<FieldPath> splitFieldPath(std::string_view text);

/// The name a do-not-print line's script assigns under: the selector text
/// between the page id and "_Script:" ("FS_Notes_seeFlexDoNotPrintLine1646_Script:"
/// on page "FS_Notes" gives "seeFlexDoNotPrintLine1646").
std::string nameFromSelector(std::string_view pageId, std::string_view selector);

}  // namespace morvane
