// The return header's decisions on the fixture return: the electronic
// signature, the address blocks, the telephone numbers, the corporation
// type, the statements standard, the language and the time of day.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "cif_fixture.h"

namespace cif_header_tests {

using sabrenix::cif_testing::CifReturn;

struct Case {
  const char* name;
  std::function<void(CifReturn&)> key;
  // Line -> expected value; nullopt: the line is not written.
  std::vector<std::pair<const char*, std::optional<const char*>>> lines;
};

void runCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CifReturn r;
    r.keySmallBusiness();
    c.key(r);
    r.calc->fullCalculation();
    const auto records = r.records();
    ASSERT_FALSE(records.empty());
    for (const auto& [line, value] : c.lines) {
      const auto it = records.find(line);
      if (!value) {
        EXPECT_EQ(it, records.end()) << "line " << line << " is written";
      } else {
        ASSERT_NE(it, records.end()) << "line " << line << " is missing";
        EXPECT_EQ(it->second, *value) << "line " << line;
      }
    }
  }
}

TEST(CifHeader, ElectronicSignatureAndAddresses) {
  runCases({
      {"no electronic signature: lines 930 to 932 are left out",
       [](CifReturn&) {},
       {{"930", std::nullopt}, {"931", std::nullopt}, {"932", std::nullopt}}},
      {"signed electronically: the answer, the date and the time's digits",
       [](CifReturn& r) {
         r.flag("ID", "ESignature_yes", true);
         r.amount("ID", "ESignatureDate", "2026.061");
         r.text("ID", "ESignatureTime", "14:05:09");
       },
       {{"930", "1"}, {"931", "20260302"}, {"932", "140509"}}},
      {"only the mailing address changed: its block alone carries text",
       [](CifReturn& r) {
         r.flag("ID", "AddressChanged", false);
         r.flag("ID", "Line020", true);
         r.text("T2_1", "T2Line021", "PO Box 12");
         r.text("T2_1", "T2Line028", "K1A 0B1");
       },
       {{"011", ""}, {"018", ""}, {"021", "PO Box 12"}, {"028", "K1A0B1"}, {"031", ""}, {"038", ""}}},
  });
}

TEST(CifHeader, TelephoneNumbers) {
  runCases({
      {"seven digits are filled out with zeros to ten",
       [](CifReturn& r) { r.text("ID", "Line956", "555-0199"); },
       {{"956", "5550199000"}}},
      {"eleven digits are kept",
       [](CifReturn& r) { r.text("ID", "Line956", "1 (416) 555-0199"); },
       {{"956", "14165550199"}}},
      {"no digit gives an empty line", [](CifReturn& r) { r.text("ID", "Line956", "n/a"); }, {{"956", ""}}},
      {"the contact's number is empty when the contact is the signing officer",
       [](CifReturn& r) { r.text("ID", "Line959", "416 555 0100"); },
       {{"959", ""}}},
      {"the contact's own number when another person",
       [](CifReturn& r) {
         r.flag("ID", "Line957", false);
         r.text("ID", "Line959", "416 555 0100");
       },
       {{"959", "4165550100"}, {"957", "2"}}},
  });
}

TEST(CifHeader, CodedAnswers) {
  runCases({
      {"type 6 files as 1", [](CifReturn& r) { r.system("CompanyType", "6"); }, {{"040", "1"}}},
      {"type 4 files as 5", [](CifReturn& r) { r.system("CompanyType", "4"); }, {{"040", "5"}}},
      {"type 5 files as 4", [](CifReturn& r) { r.system("CompanyType", "5"); }, {{"040", "4"}}},
      {"type 3 files unchanged", [](CifReturn& r) { r.system("CompanyType", "3"); }, {{"040", "3"}}},
      {"neither statements box: 270 is 0",
       [](CifReturn& r) {
         r.flag("ID", "Line270Yes", false);
         r.flag("ID", "Line270No", false);
       },
       {{"270", "0"}}},
      {"statements under the international standards: 1",
       [](CifReturn& r) { r.flag("ID", "Line270Yes", true); },
       {{"270", "1"}}},
      {"English interface, second language chosen: French",
       [](CifReturn& r) { r.flag("T2_8", "Tongue", true); },
       {{"990", "2"}}},
      {"French interface, no choice: French", [](CifReturn& r) { r.system("Language", "1"); }, {{"990", "2"}}},
      {"French interface, second language chosen: English",
       [](CifReturn& r) {
         r.system("Language", "1");
         r.flag("T2_8", "Tongue", true);
       },
       {{"990", "1"}}},
      {"percentages are rounded to five decimals",
       [](CifReturn& r) { r.amount("ID", "PPercent1", "33.3333349"); },
       {{"285", "33.33333"}}},
  });
}

TEST(CifHeader, TimeOfDay) {
  runCases({
      {"no time of day: dates alone, no acquisition of control",
       [](CifReturn&) {},
       {{"060", "20250101"}, {"061", "20251231"}, {"065", std::nullopt}}},
      {"time of day reported: times, and line 065 without a change of control",
       [](CifReturn& r) {
         r.flag("T2_1", "DateAndTimeReport", true);
         r.systemText("FYStartTime", "08:30");
         r.systemText("FYEndTime", "23:59");
         r.text("ID", "L65Time", "10:15");
       },
       {{"060", "20250101 0830"}, {"061", "20251231 2359"}, {"065", "0 1015"}}},
      {"change of control on a day",
       [](CifReturn& r) {
         r.flag("T2_1", "DateAndTimeReport", true);
         r.flag("ID", "ControlChanged", true);
         r.amount("ID", "ControlChange", "2025.152");
         r.text("ID", "L65Time", "00:00");
       },
       {{"065", "20250601 0000"}, {"063", "1"}}},
  });
}

}  // namespace cif_header_tests
