// The element descriptions of language code 1, the only language that has any.
#include "frame/tables/EleDescriptionLoaderT22025.h"

#include <iterator>
#include <string_view>

namespace sabrenix {
namespace {

struct DescriptionRow {
  std::string_view page;
  std::string_view field;
  std::string_view description;
};

// Rows of one page stand together, the pages in the order they are filed.
// Texts are kept as written, with their mixed capitals.
// clang-format off
constexpr DescriptionRow kDescriptions[] = {
  { "AT13",  "AT13_17",                "Cost of additions" },
  { "AT13",  "AT13_18",                "Net adjustments" },
  { "AT13",  "AT13_19",                "Proceeds of dispositions" },
  { "G100",  "G100_1599",              "Current assets" },
  { "G100",  "Prior_G100_1599",        "Current assets" },
  { "G100",  "G100_2008",              "Total tangible assets" },
  { "G100",  "Prior_G100_2008",        "Total tangible assets" },
  { "G100",  "G100_2009",              "Accumulated amortization" },
  { "G100",  "Prior_G100_2009",        "Accumulated amortization" },
  { "G100",  "G100_3139",              "Current liabilities" },
  { "G100",  "Prior_G100_3139",        "Current liabilities" },
  { "G100",  "G100_3450",              "Long term liabilities" },
  { "G100",  "Prior_G100_3450",        "Long term liabilities" },
  { "G100",  "G100_3620",              "Shareholder's equity" },
  { "G100",  "Prior_G100_3620",        "Shareholder's equity" },
  { "G100",  "G100_3849",              "Ending Retained Earnings" },
  { "G100",  "Prior_G100_3849",        "Ending Retained Earnings" },
  { "G125",  "G125_8089",              "Total sales of goods and services" },
  { "G125",  "Prior_G125_8089",        "Total sales of goods and services" },
  { "G125",  "G125_8299",              "Total revenue" },
  { "G125",  "Prior_G125_8299",        "Total revenue" },
  { "G125",  "G125_8518",              "Cost of sales" },
  { "G125",  "Prior_G125_8518",        "Cost of sales" },
  { "G125",  "Prior_G125_CostofSales", "Cost of sales" },
  { "G125",  "G125_9367",              "Operating expenses" },
  { "G125",  "Prior_G125_9367",        "Operating expenses" },
  { "G125",  "G125_9659",              "Farming Income" },
  { "G125",  "Prior_G125_9659",        "Farming Income" },
  { "G125",  "G125_9898",              "Total farm expenses" },
  { "G125",  "Prior_G125_9898",        "Total farm expenses" },
  { "G125",  "Prior_G125_Operating",   "Total expenses" },
  { "G3620", "G3620_G3600",            "Retained Earnings (Deficit)" },
  { "G3620", "Prior_G3620_G3600",      "Retained Earnings (Deficit)" },
  { "G8299", "G8299_8096_A",           "T5Summary_1.T5_8096,T3Summary_1.T3_8096" },
  { "ID",    "sanCalc44",              "T2 Return" },
  { "S1",    "S1Line101",              "Provision for income taxes" },
  { "S1",    "S1Line102",              "Provision for income taxes-deferred" },
  { "S564",  "S564_7",                 "S564_7" },
  { "S6W1",  "Shares1a",               "T5008" },
  { "S8",    "CCAClass1",              "Class Number" },
  { "S8",    "CCAUCC1",                "Opening UCC" },
  { "S8",    "CCAAddition1",           "Cost of additions" },
  { "S8",    "CCAAdjustment1",         "CCA Adjustments" },
  { "S8",    "CCAProceeds1",           "Proceeds of Dispositions" },
  { "S8",    "S8_18",                  "UCC" },
  { "T2_1",  "T2_1_6",                 "{0}" },
  { "T2_4",  "Line400",                "Active business income" },
  { "T2_5",  "T2_5_2",                 "Taxable Income" },
  { "T2_6",  "T2_6_seeCalc450",        "Subtotal (Line B - Line C)" },
  { "T2_6",  "T2_6_6",                 "Line B - Line C" },
  { "T2_8",  "Line712",                "Part IV tax payable" },
};
// clang-format on
static_assert(std::size(kDescriptions) == 51);

constexpr int kEnglish = 1;

}  // namespace

void EleDescriptionLoaderT22025::loadDesc(ElementDescriptions& descriptions, int languageCode) {
  if (languageCode != kEnglish) return;
  std::string_view currentPage;
  FieldDescriptions* fields = nullptr;
  for (const DescriptionRow& row : kDescriptions) {
    if (fields == nullptr || row.page != currentPage) {
      currentPage = row.page;
      fields = &(descriptions[std::string(row.page)] = FieldDescriptions());
    }
    fields->emplace(row.field, row.description);
  }
}

}  // namespace sabrenix
