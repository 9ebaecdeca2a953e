// Private to the io layer: whether a database holds exactly the tables of a
// return file, as plain tables of the expected columns.
#pragma once

#include <sqlite3.h>

#include <optional>
#include <string>

namespace morvane::format {

/// What is wrong with the schema of `db` ("table meta is missing", "cells is
/// not a plain table" ...); nullopt when it is the schema a return file is
/// written with. Reads sqlite_schema and the column lists of our own tables
/// only, so no virtual table, view or trigger of a hostile file is run.
std::optional<std::string> schemaProblem(sqlite3* db);

}  // namespace morvane::format
