// The schema check of a return file: the file's tables compared, object by
// object and column by column, with those our own schema creates.
#include "return_file_schema.h"

#include <map>
#include <string_view>
#include <vector>

#include "return_file_format.h"
#include "sqlite_statement.h"

namespace morvane::format {
namespace {

using sqlite::Statement;

struct SchemaObject {
  std::string type;
  std::int64_t rootPage = 0;
  std::optional<std::string> sql;
};
using SchemaObjects = std::map<std::string, SchemaObject, std::less<>>;  // by name

SchemaObjects schemaObjects(sqlite3* db) {
  SchemaObjects objects;
  Statement rows(db, "SELECT name, type, rootpage, sql FROM sqlite_schema");
  while (rows.step()) {
    objects[rows.text(0)] = {rows.text(1), rows.integer(2), rows.optionalText(3)};
  }
  return objects;
}

// The columns of a plain table, one text per column. Never asked of a table
// that is not plain: a virtual table's column list would call into its module.
std::vector<std::string> columns(sqlite3* db, std::string_view table) {
  std::vector<std::string> shape;
  Statement rows(db,
                 "SELECT cid || '|' || name || '|' || type || '|' || \"notnull\" || '|' || "
                 "ifnull(dflt_value, '-') || '|' || pk || '|' || hidden FROM pragma_table_xinfo(?1)");
  rows.bind(1, table);
  while (rows.step()) shape.push_back(rows.text(0));
  return shape;
}

bool startsWithCreateTable(const std::optional<std::string>& sql) {
  static constexpr std::string_view kCreateTable = "CREATE TABLE ";
  if (!sql || sql->size() < kCreateTable.size()) return false;
  for (std::size_t i = 0; i < kCreateTable.size(); ++i) {
    const char c = (*sql)[i];
    if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != kCreateTable[i]) return false;
  }
  return true;
}

// The objects and columns our own schema creates, built once per check in
// an empty database.
struct Reference {
  SchemaObjects objects;
  std::map<std::string, std::vector<std::string>, std::less<>> tableColumns;
};
Reference reference() {
  const sqlite::Connection db = sqlite::openMemory();
  sqlite::execute(db.get(), kSchema);
  Reference expected{.objects = schemaObjects(db.get())};
  for (const auto& [name, object] : expected.objects) {
    if (object.type == "table") expected.tableColumns[name] = columns(db.get(), name);
  }
  return expected;
}

}  // namespace

std::optional<std::string> schemaProblem(sqlite3* db) {
  const Reference expected = reference();
  const SchemaObjects found = schemaObjects(db);
  for (const auto& [name, object] : expected.objects) {
    if (!found.contains(name)) return (object.type == "table" ? "table " : "index ") + name + " is missing";
  }
  for (const auto& [name, object] : found) {
    auto want = expected.objects.find(name);
    // The name is the file's own text: the message leaves it out.
    if (want == expected.objects.end()) return "the file holds an unexpected " + object.type;
    if (object.type != want->second.type || object.rootPage <= 0) return name + " is not a plain " + want->second.type;
    if (object.type != "table") continue;
    if (!startsWithCreateTable(object.sql)) return name + " is not a plain table";
    if (columns(db, name) != expected.tableColumns.at(name)) return "table " + name + " has unexpected columns";
  }
  return std::nullopt;
}

}  // namespace morvane::format
