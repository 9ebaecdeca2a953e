// Script label texts: placeholders filled from the script's arguments.
#include "morvane/views/label_text.h"

#include <gtest/gtest.h>

namespace morvane::views {
namespace {

TEST(LabelText, PlaceholdersTakeTheScriptsArguments) {
  const std::string nbsp = "\xC2\xA0";
  struct Row {
    const char* name;
    std::string text;
    std::vector<std::string> arguments;
    PageLanguage language;
    std::string shown;
  };
  // clang-format off
  const std::vector<Row> rows = {
    {"no script ran: text unchanged", "Corporation:  {0}",  {},                  PageLanguage::English, "Corporation:  {0}"},
    {"texts in order",                "{0} and {1}",        {"A", "B"},          PageLanguage::English, "A and B"},
    {"argument used twice",           "{0}-{0}",            {"X"},               PageLanguage::English, "X-X"},
    {"whole dollars, halves up",      "Owing {0:C0}",       {"1234.50"},         PageLanguage::English, "Owing $1,235"},
    {"whole dollars in French",       "Solde {0:C0}",       {"1234567.4"},       PageLanguage::French,  "Solde 1" + nbsp + "234" + nbsp + "567" + nbsp + "$"},
    {"negative whole dollars",        "{0:C0}",             {"-12.5"},           PageLanguage::English, "-$13"},
    {"blank amount shows nothing",    "Total {0:C0}",       {""},                PageLanguage::English, "Total "},
    {"not a number shown as it is",   "{0:C0}",             {"n/a"},             PageLanguage::English, "n/a"},
    {"missing argument stays",        "{0} {2}",            {"A", "B"},          PageLanguage::English, "A {2}"},
    {"unknown placeholders stay",     "{YAR} {0:N2} {}",    {"A"},               PageLanguage::English, "{YAR} {0:N2} {}"},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(fillPlaceholders(row.text, row.arguments, row.language), row.shown);
  }
}

}  // namespace
}  // namespace morvane::views
