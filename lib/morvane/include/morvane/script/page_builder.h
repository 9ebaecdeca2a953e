// The terse page builder: one call per element with designated initialisers,
// each element kind's usual values filled in from the library's page style.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "morvane/document/document.h"
#include "morvane/document/element_args.h"
#include "morvane/document/tables.h"

namespace morvane::builder {

/// A position in layout units (96 to the inch) from the page's top-left corner.
struct At {
  int x = 0;
  int y = 0;
};

/// A width and height in layout units.
struct Size {
  int width = 0;
  int height = 16;
};

/// The usual fonts, formatters and colours of a library's pages: what an
/// element gets where its page names none. A library supplies its own.
struct PageStyle {
  const Font* text = nullptr;                   // labels, fields, boxes, combo boxes
  const Formatter* keyedAmount = nullptr;       // a visible field keyed in
  const Formatter* calculatedAmount = nullptr;  // a visible field calculated
  const Formatter* number = nullptr;            // hidden fields and page functions
  const Formatter* scriptLabel = nullptr;       // texts a script fills
  const Formatter* flag = nullptr;              // check boxes and radio buttons
  const Formatter* plain = nullptr;             // combo boxes and bar codes
  const Font* caption = nullptr;                // a framed box's caption band
  const Colour* captionText = nullptr;
  const Colour* captionFill = nullptr;
  const Colour* boxBody = nullptr;              // a framed box's body
};

// Every element below takes its English position and size; the French ones
// are given only where they differ and otherwise equal the English ones.
// A font or formatter left null is the style's one for the kind, named at
// each member.
//
// A field, hidden field, check box or radio button given `copyOf`
// ("Page.Field") in place of a script is a declared copy: it holds the value
// of that field, and counts as calculated. Write the name and the source as
// literals, so that the dependents generator sees the read.

/// A fixed text in both languages.
struct Label {
  std::string_view name;
  At at;
  std::optional<At> frAt;
  Size size;
  std::optional<Size> frSize;
  const Font* font = nullptr;  // style: text
  bool inverted = false;
  std::string_view text;
  std::string_view frText;
  int hAlign = 1;
  int vAlign = 2;
  bool underline = false;
  bool pdfText = false;
};

/// A text whose placeholders ({0}, {1}) its script fills, in both languages.
struct ScriptLabel {
  std::string_view name;
  At at;
  std::optional<At> frAt;
  Size size;
  std::optional<Size> frSize;
  const Font* font = nullptr;  // style: text
  std::string_view text;
  std::string_view frText;
  int hAlign = 1;
  int vAlign = 2;
  bool underline = false;
  bool pdfText = false;
  ScriptFn script = nullptr;
  const Formatter* format = nullptr;  // style: scriptLabel
};

/// A visible field. Without `dataEntry` and `calculated`, a field with a
/// script is calculated and one without is keyed in; an entry field that
/// also has a script (its value a proposal) sets both.
struct Field {
  std::string_view name;
  At at;
  std::optional<At> frAt;
  Size size;
  std::optional<Size> frSize;
  const Font* font = nullptr;  // style: text
  ScriptFn script = nullptr;
  std::optional<std::string_view> copyOf;  // "Page.Field"
  int tabIndex = 0;
  std::optional<bool> dataEntry;
  std::optional<bool> calculated;
  bool zeroSuppress = true;
  bool legitimate = false;
  bool immutable = false;
  std::string_view language = "Both";
  int kerning = 0;
  int extendedDays = 0;
  std::optional<std::string_view> minDate;  // "yyyy/MM/dd"
  std::optional<std::string_view> maxDate;
  int hAlign = 3;
  int vAlign = 3;
  std::optional<std::string_view> jump;  // "Page.Field", several joined by commas
  int extraSpaceWidth = -1;
  bool useExtraSpace = false;
  bool multiLine = false;
  bool mesh = false;
  std::optional<TableCell> cell;
  std::optional<RefSum> ref;
  const Formatter* format = nullptr;  // style: keyedAmount or calculatedAmount
};

/// A hidden field: one position for both languages.
struct Hidden {
  std::string_view name;
  At at;
  Size size = {30, 16};
  ScriptFn script = nullptr;
  std::optional<std::string_view> copyOf;  // "Page.Field"
  std::optional<TableCell> cell;
  std::optional<bool> legitimate;
  const Formatter* format = nullptr;  // style: number
};

/// A page function: a hidden element whose script other pages call by name.
struct PageFunction {
  std::string_view name;
  At at;
  Size size = {30, 16};
  ScriptFn script = nullptr;
  bool registered = true;  // also runs in the page-function pass
  const Formatter* format = nullptr;  // style: number
};

/// A check box; keyed in or calculated as a field is.
struct CheckBox {
  std::string_view name;
  At at;
  std::optional<At> frAt;
  Size size = {16, 16};
  const Font* font = nullptr;  // style: text
  ScriptFn script = nullptr;
  std::optional<std::string_view> copyOf;  // "Page.Field"
  int tabIndex = 0;
  std::optional<bool> dataEntry;
  std::optional<bool> calculated;
  bool legitimate = false;
  bool immutable = false;
  std::string_view language = "Both";
  std::optional<std::string_view> jump;
  std::optional<TableCell> cell;
};

/// A radio button; the buttons of one group on a page form one choice.
struct RadioButton {
  std::string_view name;
  std::string_view group;
  At at;
  std::optional<At> frAt;
  Size size = {16, 16};
  const Font* font = nullptr;  // style: text
  ScriptFn script = nullptr;
  std::optional<std::string_view> copyOf;  // "Page.Field"
  int tabIndex = 0;
  std::optional<bool> dataEntry;
  std::optional<bool> calculated;
  bool immutable = false;
  std::optional<TableCell> cell;
};

/// A combo box listing the items of a combo definition.
struct Combo {
  std::string_view name;
  std::string_view collection;
  At at;
  std::optional<At> frAt;
  Size size;
  std::optional<Size> frSize;
  const Font* font = nullptr;  // style: text
  ScriptFn script = nullptr;
  int tabIndex = 0;
  int valueIndex = 0;    // part of an item stored
  int displayIndex = 1;  // part of an item shown
  int kerning = 0;
  std::optional<TableCell> cell;
  const Formatter* format = nullptr;  // style: plain
};

/// A straight line (always line type 1).
struct Line {
  At from;
  At to;
  std::optional<At> frFrom;
  std::optional<At> frTo;
};

/// A framed box with a caption band ("" for no caption).
struct Box {
  At at;
  Size size;
  std::optional<At> frAt;
  std::optional<Size> frSize;
  std::string_view caption;
  std::string_view frCaption;
  const Colour* bodyColour = nullptr;  // style: boxBody
  int rectType = 2;
};

/// A filled box (fill type 1).
struct FilledBox {
  At at;
  Size size;
  std::optional<At> frAt;
  std::optional<Size> frSize;
};

/// An image resource of the library, one position for both languages.
struct Image {
  std::string_view image;
  At at;
  Size size;
};

/// A PDF417 bar-code symbol.
struct BarCode {
  std::string_view name;
  int index = 2000;
  At at;
  std::optional<At> frAt;
  Size size = {343, 192};
  const Formatter* format = nullptr;  // style: plain
};

/// A do-not-print line: the band below it prints only when its script
/// stores YES. Its name is the one its script's selector carries.
struct Band {
  std::string_view name;
  int y = 0;
  std::optional<int> frY;
  ScriptFn script = nullptr;
};

/// Describes one page to the engine. Each element's script selector is
/// named from the page id and the element ("Sum_Sum_2_Script:"), so a page
/// reads with its element names only; an element without a script gets the
/// null selector. Elements are added in the order of the calls.
class PageBuilder {
 public:
  /// Makes the page description; asserts that it names the page. The style
  /// must outlive the builder.
  PageBuilder(Document& doc, const PageStyle& style, PageDocumentArgs description);

  /// The page object the description call returned, to be returned by the
  /// page's builder.
  Page* page() const { return page_; }

  void label(const Label& item);
  void scriptLabel(const ScriptLabel& item);
  void field(const Field& item);
  void hidden(const Hidden& item);
  void function(const PageFunction& item);
  void check(const CheckBox& item);
  void radio(const RadioButton& item);
  void combo(const Combo& item);
  void line(const Line& item);
  void box(const Box& item);
  void filledBox(const FilledBox& item);
  void image(const Image& item);
  void barCode(const BarCode& item);
  void band(const Band& item);
  /// Registers the page's diagnostics list; an empty list registers too.
  void registerDiagnostics(DiagnosticList diagnostics);

 private:
  /// The selector of an element's script; null when there is no script.
  Selector selector(std::string_view element, ScriptFn script) const;

  Document& doc_;
  const PageStyle& style_;
  Page* page_;
};

/// The caption followed by a dot leader: the pair " ." `pairs` times
/// ("Fees paid", 2 gives "Fees paid . ."). No pairs give the caption alone.
std::string withDotLeader(std::string_view caption, int pairs);

}  // namespace morvane::builder
