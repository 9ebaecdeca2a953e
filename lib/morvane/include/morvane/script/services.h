// What a running script may consult beyond the document: the package data,
// the GIFI schedule lists, combo texts and bar-code segments; and what it
// leaves behind for the calculation to apply (page inclusion requests).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "morvane/document/document.h"
#include "morvane/document/tables.h"
#include "morvane/values/decimal.h"

namespace morvane {

/// The package data of the edition, as the engine asks for it.
class PackageData {
 public:
  virtual ~PackageData() = default;
  /// The catalogue entry of the form that a form id or page id names in the
  /// return's catalogue; nullptr when it names no catalogue form.
  virtual const FormCatalogueEntry* catalogueEntry(std::string_view formOrPageId) const = 0;
  /// The page id of a number of the page-number table; "" for a number of no
  /// page.
  virtual std::string pageIdForNumber(int number) const = 0;
  /// Rate-table lookup; a miss, an unknown table or a negative key gives 0.
  virtual Decimal lookUp(const Decimal& key, double tableId) const = 0;
};

/// The displayed text of a combo item by its stored code.
class ComboTexts {
 public:
  virtual ~ComboTexts() = default;
  virtual std::string displayText(std::string_view collectionName, std::string_view code) const = 0;
};

/// Texts of the segments of the return's 2D bar-code data.
class BarcodeSegments {
 public:
  virtual ~BarcodeSegments() = default;
  virtual std::string segment(int number, int kind) const = 0;
};

/// A field a script read, by page id and field name, and who read it.
struct TracedRead {
  std::string readerPage;
  std::string readerElement;
  std::string page;
  std::string field;
};

/// Records which scripts ran, in order, and, when asked, what they read.
class Tracer {
 public:
  explicit Tracer(bool tracesReads = false) : tracesReads_(tracesReads) {}

  void record(std::string_view pageId, std::string_view element, int copy);
  const std::vector<ElementRef>& runs() const { return runs_; }
  /// How many times a script of that element ran (any copy).
  int count(std::string_view pageId, std::string_view element) const;

  bool tracesReads() const { return tracesReads_; }
  void recordRead(std::string_view readerPage, std::string_view readerElement, std::string_view page,
                  std::string_view field);
  const std::vector<TracedRead>& reads() const { return reads_; }

  void clear() {
    runs_.clear();
    reads_.clear();
  }

 private:
  bool tracesReads_;
  std::vector<ElementRef> runs_;
  std::vector<TracedRead> reads_;
};

/// A request of IncludePage… or IncludeMultiples…, applied after the script
/// that made it returns.
struct InclusionRequest {
  enum class Kind { Include, Exclude, SetCopies };
  Kind kind = Kind::Include;
  std::string formOrPageId;  // already resolved from a page number
  int copies = 1;            // SetCopies only
};

/// A page-function call in progress (guards against recursion).
struct ActiveCall {
  const PageInstance* page;
  int element;
  int copy;
  friend bool operator==(const ActiveCall&, const ActiveCall&) = default;
};

/// Everything scripts of one return share while they run.
struct ReturnServices {
  Document* document = nullptr;
  const PackageData* packageData = nullptr;
  const ScheduleLists* scheduleLists = nullptr;
  const ComboTexts* comboTexts = nullptr;
  const BarcodeSegments* barcode = nullptr;
  Tracer* tracer = nullptr;

  std::vector<InclusionRequest> pendingInclusions;
  std::vector<ActiveCall> activeCalls;
  /// Page-function recursions cut short, as "Page.Function" texts.
  std::vector<std::string> recursionReports;
};

}  // namespace morvane
