// Writes a few valid return files into a folder, as the fuzz target's first
// inputs: one return, two returns, a form of many copies, every value kind.
#include <cstdio>
#include <filesystem>
#include <string>

#include "morvane/io/return_file.h"

namespace {

using morvane::Decimal;
using morvane::ReturnFileContents;
using morvane::StoredForm;
using morvane::StoredReturn;
using morvane::Value;

StoredReturn oneReturn(const std::string& documentId) {
  StoredReturn stored{.documentId = documentId};
  stored.header["EFileStatus"] = "ACCEPTED";
  stored.systemValues["CompanyName"] = Value(std::string("Seed Ltd"));
  stored.systemValues["Province"] = Value(Decimal::parse("8").value());
  StoredForm identification{.id = "T2", .shown = true};
  identification.pages.push_back({.id = "T2_1",
                                  .cells = {{"Name", 0, Value(std::string("Seed Ltd")), false},
                                            {"Amount", 0, Value(Decimal::parse("-1234.50").value()), true},
                                            {"Date", 0, Value(Decimal::parse("2025.0630").value()), false},
                                            {"Typed", 0, Value(Decimal::fromText("1,234")), false},
                                            {"Blank", 0, Value(Decimal::blank()), true},
                                            {"Flag", 0, Value(true), false}}});
  stored.forms.push_back(identification);
  StoredForm shareholders{.id = "S50", .multipleCopies = true, .copies = 4, .shown = true};
  shareholders.pages.push_back({.id = "S50", .cells = {{"Holder", 0, Value(std::string("A")), false},
                                                      {"Holder", 3, Value(std::string("D")), false},
                                                      {"Percent", 1, Value(Decimal::parse("12.5").value()), false}}});
  stored.forms.push_back(shareholders);
  return stored;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  const ReturnFileContents seeds[] = {
      {.formsVersion = "2025_1", .taxYear = 2025, .returns = {oneReturn("doc-1")}},
      {.formsVersion = "2025_0", .taxYear = 2025, .returns = {oneReturn("doc-1"), oneReturn("doc-2")}},
      {.formsVersion = "2024_2", .taxYear = 2024, .returns = {{.documentId = "empty"}}},
  };
  int n = 0;
  for (const ReturnFileContents& seed : seeds) {
    morvane::writeReturnFile(folder / ("seed" + std::to_string(n++) + ".t2"), seed);
  }
  std::printf("%d seeds written to %s\n", n, folder.c_str());
  return 0;
}
