// Rows in which the catalogue tables write their form entries, and the
// making of catalogue entries from them.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "morvane/document/tables.h"

namespace forms::package {

/// A cell that holds no value (nil), never an empty text.
inline constexpr const char* kNone = nullptr;

/// Flags, category, jump, titles and pages of a form.
struct TitleRow {
  std::string_view formId;
  /// Multiple copies, federal, required, visible: "M", "F", "R", "V" for
  /// yes and "-" for no ("-FRV").
  std::string_view flags;
  /// The English text of the category pair, or kNone.
  const char* category;
  const char* jump;
  std::string_view title;
  std::string_view frTitle;
  /// Page ids in stored order, separated by ", ".
  std::string_view pages;
};

/// Descriptions and search words of a form.
struct TextRow {
  std::string_view formId;
  std::string_view description;
  const char* keyWords;
  std::string_view frDescription;
  const char* frKeyWords;
};

/// The four flags of an entry read from their notation.
struct EntryFlags {
  bool multipleCopies = false;
  bool federal = false;
  bool isRequired = false;
  bool visible = false;
};
EntryFlags readFlags(std::string_view notation);

/// One entry per title row, with the text row of the same form id. The
/// Province is "Federal" for a form with the federal flag and
/// `ownJurisdiction` (none for the federal tables) for the others.
std::vector<morvane::FormCatalogueEntry> makeEntries(std::span<const TitleRow> titles,
                                                     std::span<const TextRow> texts,
                                                     std::optional<std::string_view> ownJurisdiction);

}  // namespace forms::package
