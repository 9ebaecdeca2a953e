// The reference field-dependents tables of the forms: each page's size, source
// fields in order and rows written out as "Page field field; Page field".
#pragma once

#include <string_view>
#include <vector>

namespace dependents_testing {

struct GivenRow {
  std::string_view key;
  std::string_view dependents;  // groups separated by "; ", each a page id and its fields
};

struct GivenTable {
  std::string_view page;
  int sourceFields = 0;
  int groups = 0;
  int dependents = 0;
  bool everyRowGiven = false;   // the rows below are the whole table
  std::string_view sourceOrder;  // the source fields, the designated one first
  std::vector<GivenRow> rows;
};

std::vector<GivenTable> identificationTables();
std::vector<GivenTable> schedule1Tables();
std::vector<GivenTable> t2PagesTables();
std::vector<GivenTable> schedule2Tables();
std::vector<GivenTable> schedule3Tables();
std::vector<GivenTable> schedule4Tables();
std::vector<GivenTable> schedule5Tables();
std::vector<GivenTable> schedule6Tables();
std::vector<GivenTable> schedule7Tables();
std::vector<GivenTable> gifiBalanceSheetTables();
std::vector<GivenTable> schedule8Tables();
std::vector<GivenTable> gifiIncomeStatementTables();
std::vector<GivenTable> gifiIncomeWorkchartTables();
std::vector<GivenTable> schedule12Tables();
std::vector<GivenTable> schedule9Tables();
std::vector<GivenTable> schedule11Tables();
std::vector<GivenTable> schedule13Tables();
std::vector<GivenTable> schedule14Tables();
std::vector<GivenTable> schedule15Tables();
std::vector<GivenTable> schedule16Tables();
std::vector<GivenTable> schedule21Tables();
std::vector<GivenTable> schedule23Tables();
std::vector<GivenTable> schedule49Tables();
std::vector<GivenTable> schedule31Tables();
std::vector<GivenTable> schedule28Tables();
std::vector<GivenTable> schedule27Tables();
std::vector<GivenTable> schedule33Tables();
std::vector<GivenTable> schedule130Tables();
std::vector<GivenTable> dividendPoolTables();
std::vector<GivenTable> schedule18Tables();
std::vector<GivenTable> schedule50Tables();
std::vector<GivenTable> schedule141Tables();

/// Where the library's scripts read otherwise than a reference table says,
/// with the reason: dependents the scripts add to the row of that key, and
/// dependents the reference row lists that no script gives.
struct ScriptDeviation {
  std::string_view page;
  std::string_view key;
  std::string_view added;    // "Page field; Page field", or ""
  std::string_view dropped;  // the same notation, or ""
  std::string_view reason;
};
std::vector<ScriptDeviation> scriptDeviations();

/// Every table above, in that order.
inline std::vector<GivenTable> allGivenTables() {
  std::vector<GivenTable> all;
  for (auto tables : {identificationTables, schedule1Tables, t2PagesTables, schedule2Tables, schedule3Tables,
                      schedule4Tables, schedule5Tables, schedule6Tables, schedule7Tables,
                      schedule12Tables,
                      gifiBalanceSheetTables, schedule8Tables, gifiIncomeStatementTables,
                      schedule9Tables, schedule11Tables, schedule13Tables,
                      schedule14Tables,
                      schedule15Tables, schedule16Tables,
                      schedule21Tables,
                      schedule23Tables,
                      schedule49Tables,
                      schedule31Tables,
                      schedule28Tables,
                      schedule27Tables, schedule33Tables,
                      schedule130Tables,
                      dividendPoolTables,
                      schedule18Tables,
                      schedule50Tables,
                      schedule141Tables,
                      gifiIncomeWorkchartTables}) {
    for (GivenTable& table : tables()) all.push_back(std::move(table));
  }
  return all;
}

}  // namespace dependents_testing
