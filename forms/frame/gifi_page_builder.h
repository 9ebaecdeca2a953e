// The GIFI page pattern shared by the balance-sheet and income-statement
// workcharts: line rows by GIFI code, group headings and totals, the header
// block, version stamp, page-count label and the rule under every amount.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "frame/page_builder.h"

namespace sabrenix::gifi {

/// The x of a page's columns. A three-column page also has the accumulated
/// depreciation column, where its "-" lines put their current-year amount.
struct Columns {
  int description = 0;
  int descriptionWidth = 347;
  int code = 0;
  int sign = 0;             // the sign label before the current-year column
  int current = 0;
  int prior = 0;
  int depreciation = 0;     // 0 on a two-column page
  int depreciationSign = 0;  // the sign label before the depreciation column
};

/// The labels of one row: its description (with a dot leader), its code box
/// and its sign. Members left unset take the page's columns.
struct Row {
  int y = 0;                    // the row of the code box, sign and fields
  std::string_view text;        // without its leader; "" for a total's empty label
  std::string_view code;        // "" for no code box
  std::string_view sign = "+";  // "" for none
  bool depreciation = false;    // the current-year amount stands in the depreciation column
  bool bold = false;            // Font2, as on total rows
  const morvane::Font* font = nullptr;  // another description font (Font7, Font8)
  int lines = 1;                // a two-line description starts 16 higher
  bool leader = true;
  int leaderGap = 1;            // blanks between the description and its first full stop
  std::optional<int> textY;     // a description off the row's y
  std::optional<int> descriptionX;
  std::optional<int> descriptionWidth;
  std::optional<int> codeX;
  std::optional<int> codeY;
  std::optional<int> signX;
  std::optional<int> signY;
  std::string_view secondSign;  // a sign before the depreciation column too ("=" then "-")
  bool frenchCode = false;      // the code box reads the same in French (else empty)
  bool frenchSign = false;      // the sign label reads the same in French (else empty)
  bool frenchDescription = false;      // the description reads the same in French (else empty)
  std::string_view frenchTranslation;  // a French description of its own, with its leader
  int hAlign = 1;
  int vAlign = 2;
};

/// One amount field of a row: an entry without a script or copy, calculated
/// with one. Where the field stands is the row's business, unless given.
struct Amount {
  std::string_view name;        // "" for no field in that column
  int tabIndex = 0;
  morvane::ScriptFn script = nullptr;
  std::optional<std::string_view> copyOf;  // "Page.Field"
  std::optional<std::string_view> jump;    // "Page.Field"
  const morvane::Formatter* format = nullptr;  // CurrencyFormatter21 entered, 18 calculated
  bool entryWithScript = false;  // keyed in, its script a proposal
  std::optional<bool> zeroSuppress;
  std::optional<int> x;
  std::optional<int> y;
};

/// A calculated header element (name, Business Number, tax year end).
struct HeaderItem {
  std::string_view name;
  morvane::ScriptFn script = nullptr;
  int tabIndex = 0;
};

/// Where a header block stands: the flag, the agency, the schedule title, the
/// form code, the GIFI title and the identification captions and values.
struct HeaderPlacement {
  At flag;
  At agency;
  At scheduleTitle;
  std::string_view scheduleText;  // "Schedule 100"
  At formCode;
  std::string_view formCodeText;  // "Code 0801\nProtected B when complete"
  At gifiTitle;
  int gifiTitleWidth = 717;
  int captionsY = 0;
  int valuesY = 0;
  int nameX = 0;
  int businessNumberX = 0;
  int yearEndX = 0;
  At sequence;                        // the copy's sequence number, on the income statement's pages
  bool frenchRepeatsEnglish = false;  // every label of the block reads the same in French
  std::string_view frNameCaption;     // a French "Name of corporation", when it has one
};

/// The page-count label at the foot, "Page 2 of 12".
struct PageCount {
  std::string_view name;
  At at;
  Size size = {75, 15};
  std::string_view text;
  std::string_view frText;
  int hAlign = 3;
};

/// Describes a GIFI page row by row; the rules under the amounts are kept
/// and drawn last, by `finish`, as the pattern wants them.
class GifiPage {
 public:
  GifiPage(PageBuilder& g, Columns columns) : g_(g), columns_(columns) {}

  PageBuilder& builder() { return g_; }

  /// A Font4 title or column heading, or a Font2 group heading.
  void heading(std::string_view text, At at, Size size, int hAlign = 1, const morvane::Font* font = nullptr,
               int vAlign = 2, std::string_view frText = "");
  /// The header block of a schedule's first page; a page of a form with a copy
  /// per operation shows the copy's sequence number under the schedule title.
  void header(const HeaderPlacement& where, const HeaderItem& name, const HeaderItem& businessNumber,
              const HeaderItem& yearEnd, const Amount& sequence = {});

  /// A line row with its current-year and prior-year amount.
  void line(const Row& row, const Amount& current, const Amount& prior);
  /// A row of a three-column page with its cost, accumulated depreciation
  /// and prior-year amounts (any left unnamed is not drawn).
  void line(const Row& row, const Amount& cost, const Amount& depreciation, const Amount& prior);
  /// One amount field at a given place.
  void amount(const Amount& field, At at);

  /// The version stamp field at the foot.
  void versionStamp(const Amount& stamp, At at, const morvane::Font* font = nullptr);
  void pageCount(const PageCount& label);

  /// A rule under a field the page draws itself (`width` long).
  void rule(At fieldAt, int width) { rules_.push_back({fieldAt, width}); }

  /// Draws the rules under every amount field, in the order of the fields.
  void finish();

 private:
  void rowLabels(const Row& row);

  PageBuilder& g_;
  Columns columns_;
  struct Rule {
    At at;  // the top-left corner of the field it underlines
    int width;
  };
  std::vector<Rule> rules_;
};

/// A description followed by its dot leader, fitted to a label `width` wide.
std::string describedWithLeader(std::string_view text, int width, int gap = 1);

}  // namespace sabrenix::gifi
