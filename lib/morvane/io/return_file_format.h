// Private to the io layer: the layout of a return file (tables, identifiers,
// limits) and how a value is written into its columns.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "morvane/values/value.h"

namespace morvane::format {

/// PRAGMA application_id of a return file ("MRVT").
inline constexpr std::int32_t kApplicationId = 0x4D525654;

/// The tables of a return file, created in one transaction. Every value a
/// file carries is data in these columns, never SQL text.
inline constexpr const char* kSchema = R"sql(
CREATE TABLE meta(key TEXT NOT NULL PRIMARY KEY, value TEXT NOT NULL) STRICT, WITHOUT ROWID;
CREATE TABLE returns(rid INTEGER NOT NULL PRIMARY KEY, doc_id TEXT NOT NULL) STRICT;
CREATE TABLE header(rid INTEGER NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,
  PRIMARY KEY(rid, key)) STRICT, WITHOUT ROWID;
CREATE TABLE system_values(rid INTEGER NOT NULL, key TEXT NOT NULL, kind INTEGER NOT NULL,
  value TEXT NOT NULL, payload TEXT, PRIMARY KEY(rid, key)) STRICT, WITHOUT ROWID;
CREATE TABLE forms(rid INTEGER NOT NULL, ord INTEGER NOT NULL, form_id TEXT NOT NULL,
  multiple INTEGER NOT NULL, copies INTEGER NOT NULL, shown INTEGER NOT NULL,
  PRIMARY KEY(rid, ord), UNIQUE(rid, form_id)) STRICT, WITHOUT ROWID;
CREATE TABLE pages(rid INTEGER NOT NULL, form_ord INTEGER NOT NULL, ord INTEGER NOT NULL,
  page_id TEXT NOT NULL, PRIMARY KEY(rid, form_ord, ord)) STRICT, WITHOUT ROWID;
CREATE TABLE cells(rid INTEGER NOT NULL, form_ord INTEGER NOT NULL, page_ord INTEGER NOT NULL,
  element TEXT NOT NULL, copy INTEGER NOT NULL, kind INTEGER NOT NULL, value TEXT NOT NULL,
  payload TEXT, overridden INTEGER NOT NULL,
  PRIMARY KEY(rid, form_ord, page_ord, element, copy)) STRICT, WITHOUT ROWID;
)sql";

/// The tables of kSchema.
inline constexpr std::string_view kTables[] = {"meta", "returns", "header", "system_values",
                                               "forms", "pages", "cells"};

inline constexpr std::string_view kMetaFormsVersion = "formsVersion";
inline constexpr std::string_view kMetaTaxYear = "taxYear";
inline constexpr std::string_view kMetaWriter = "writer";

// Limits that keep a hostile file from exhausting memory.
inline constexpr std::int64_t kMaxFileBytes = 256LL * 1024 * 1024;
inline constexpr int kMaxTextBytes = 1024 * 1024;
inline constexpr std::int64_t kMaxReturns = 16;
inline constexpr std::int64_t kMaxRows = 4'000'000;  // the rows of every table together
/// What a return's pages take once loaded as stored (the earlier release or
/// prior year a roll-forward reads), summed over the file: an element for
/// each distinct element name of a page, and that many cells for each of
/// its form's copies. A full return stores some thousands of names.
inline constexpr std::int64_t kMaxStoredNames = 250'000;
inline constexpr std::int64_t kMaxValueSlots = 1'000'000;
inline constexpr int kMaxCopies = 999;

/// What kind of value a row holds.
enum class StoredKind : std::int64_t { Blank = 0, Amount = 1, Text = 2, Flag = 3 };

/// A value as its three columns: kind, value text and the payload text of
/// an amount that came from a text.
struct EncodedValue {
  StoredKind kind = StoredKind::Blank;
  std::string text;
  std::optional<std::string> payload;
};

/// A value written exactly: an amount as its coefficient and exponent
/// ("2025010E-3", so 2025.010 keeps its scale), a blank amount as "", a flag
/// as "1" or "0".
EncodedValue encodeValue(const Value& value);
/// The value of three columns; nullopt when they spell no value.
std::optional<Value> decodeValue(std::int64_t kind, std::string_view text,
                                 const std::optional<std::string>& payload);

}  // namespace morvane::format
