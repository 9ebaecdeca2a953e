// Records the forms library hands to the engine through the construction
// operations: dependents lists, diagnostics, catalogue entries, application
// constants, form groups, GIFI schedule items and roll-forward sources.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "morvane/document/selector.h"

namespace morvane {

/// A page id and the fields of that page named in a dependents list.
struct DependentsGroup {
  std::string pageId;
  std::vector<std::string> fields;
  friend bool operator==(const DependentsGroup&, const DependentsGroup&) = default;
};

/// The engine's list object made from a dependents list: groups read
/// positionally (a page id first and after every "" separator).
using DependentsList = std::vector<DependentsGroup>;

/// A field-dependents table of one page: rows in the table's own order (the
/// first row's key is the page's designated source field) and an index by key.
class DependentsTable {
 public:
  void add(std::string sourceField, DependentsList dependents);
  /// The dependents of a source field; nullptr when it has no row.
  const DependentsList* find(std::string_view sourceField) const;
  /// Key of the first row; "" for an empty table.
  const std::string& designatedSourceField() const;
  const std::vector<std::pair<std::string, DependentsList>>& rows() const { return rows_; }

 private:
  std::vector<std::pair<std::string, DependentsList>> rows_;
  std::map<std::string, std::size_t, std::less<>> index_;
};

/// A jump target of a diagnostic.
struct TargetInfo {
  std::string page;
  std::string element;  // "" jumps to the page only
  std::optional<std::string> suggestedAction;
  std::optional<std::string> frSuggestedAction;
};

struct DiagnosticInfo {
  std::string id;
  std::string form;
  std::string page;
  std::string category;
  std::string severity;  // "Error", "Caution", "Information"
  std::optional<std::string> title;
  std::optional<std::string> desc;
  std::optional<std::string> fTitle;
  std::optional<std::string> fDesc;
  Selector script;       // condition script: YES or non-zero raises the diagnostic
  std::vector<TargetInfo> targets;
};
using DiagnosticList = std::vector<std::shared_ptr<DiagnosticInfo>>;

struct ApplicationConstant {
  std::string name;
  std::string type;      // "String", "Numeric", "Application", "Script"
  std::string value;     // default text; "" for a script constant
  Selector script;       // set for type "Script"
};

struct FormCatalogueEntry {
  bool multipleCopies = false;
  bool federal = true;
  bool isRequired = false;
  bool visible = true;
  std::string name;
  std::vector<std::string> pages;
  std::optional<std::string> category;
  std::optional<std::string> frCategory;
  std::optional<std::string> province;
  std::optional<std::string> keyWords;
  std::string description;
  std::string title;
  std::optional<std::string> frKeyWords;
  std::string frDescription;
  std::string frTitle;
  std::optional<std::string> formJump;

  const std::string& formName() const { return name; }
  const std::vector<std::string>& allPageNames() const { return pages; }
  /// True when a key word (English or French) starts with `prefix`, case-free,
  /// and the entry is federal or belongs to `province`.
  bool anyKeyWordStartsWith(std::string_view prefix, std::string_view province) const;
};

/// A jurisdiction's catalogue: form id -> entry.
using ProvincialCatalogue = std::map<std::string, std::shared_ptr<FormCatalogueEntry>, std::less<>>;

struct FormGroup {
  std::string id;
  std::string exclusiveWith;
  std::vector<std::string> memberForms;
};

/// One item of a GIFI schedule list.
struct ScheduleItem {
  std::string itemNumber;
  std::string page;
  std::string element;
  std::string engText;
  std::string frText;
  std::string showDot = "False";
  std::string engDesc = "EngDescription";
  std::string frDesc = "FrDescription";
  std::string dntShowRF = "False";
  std::optional<std::string> format;
};
/// GIFI schedule lists by key, items in list order.
using ScheduleLists = std::map<std::string, std::vector<ScheduleItem>, std::less<>>;

/// Where a roll-forward target takes its value: a prior-year element, an
/// element of the open return, or a script.
struct RollForwardSource {
  std::string page;
  std::string sourceElement;
  std::string openSourcePage;
  std::string openSourceElement;
  Selector script;
};

}  // namespace morvane
