// A real return for the CIF tests: the forms library's classes and package
// data, the identification form and the T2 pages (with Schedule 1 for net
// income), keyed as a small Ontario CCPC files it, and its CIF filing text.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "morvane/recalc/calculator.h"
#include "morvane/script/package_data.h"
#include "sabrenix.h"
#include "zorlith/t2_cif_data.h"

namespace sabrenix::cif_testing {

/// A hand-worked expected filing text of the folder "data" beside the tests.
inline std::string expectedFile(const char* name) {
  std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "data" / name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

using morvane::Decimal;
using morvane::Value;

struct CifReturn {
  morvane::ClassRegistry registry;
  std::shared_ptr<const morvane::PackageDataLoader> loader;
  std::unique_ptr<morvane::CataloguePackageData> package;
  morvane::Document doc{"cif fixture"};
  std::unique_ptr<morvane::Calculator> calc;

  CifReturn() {
    registerSabrenixClasses(registry);
    loader = morvane::makePackageDataLoader(registry);
    package = std::make_unique<morvane::CataloguePackageData>(loader, "Ontario");
    calc = std::make_unique<morvane::Calculator>(doc, registry, package.get());
    system("FYStart", "2025.001");
    system("FYEnd", "2025.365");
    system("DaysinFY", "365");
    system("CompanyType", "1");  // Canadian-controlled private corporation
    system("Language", "0");
    systemText("BN", "123456782");
    systemText("RCAccountNumber", "0001");
    systemText("CompanyName", "Maple Leaf Widgets Inc.");
    systemText("FederalApprovalNo", "T999");
    systemText("FormsVersion", "2025.1");
    systemText("FormsBuild", "17");
    calc->loadForm("ID");
    calc->loadForm("T2_1");
    calc->loadForm("S1");
  }

  void system(std::string_view key, const char* amount) { doc.setSystemValue(key, Value(*Decimal::parse(amount))); }
  void systemText(std::string_view key, std::string_view text) { doc.setSystemValue(key, Value(text)); }
  void amount(std::string_view page, std::string_view field, const char* value) {
    calc->setValue(page, field, 0, Value(*Decimal::parse(value)));
  }
  void text(std::string_view page, std::string_view field, std::string_view value) {
    calc->setValue(page, field, 0, Value(value));
  }
  void flag(std::string_view page, std::string_view field, bool on) { calc->setValue(page, field, 0, Value(on)); }

  /// The small business of the expected filing text: head office address
  /// changed, a signing officer who is also the contact, one main product,
  /// and net income of $150,000 (earnings of $145,000 and $5,000 of
  /// amortization added back), all from active business in Canada.
  void keySmallBusiness() {
    flag("ID", "AddressChanged", true);
    text("ID", "IDLine011", "100 King Street West");
    text("ID", "IDLine012", "Suite 400");
    text("ID", "IDLine015", "Toronto");
    text("ID", "IDLine016", "ON");
    text("ID", "IDLine017", "CA");
    text("ID", "IDLine018", "M5X 1A9");
    text("ID", "Product1", "Widgets");
    amount("ID", "PPercent1", "100");
    text("ID", "Line950", "Tremblay");
    text("ID", "Line951", "Marie");
    text("ID", "Line954", "President");
    amount("ID", "Line955", "2026.060");
    text("ID", "Line956", "(416) 555-0199");
    flag("ID", "Line957", true);
    amount("S1", "NetEarnings", "145000");
    amount("S1", "S1Line104", "5000");  // amortization added back
    calc->fullCalculation();
  }

  zorlith::CifFiling filing() { return zorlith::T2CIFData(calc->services(), registry).dotCorString(); }

  /// The records of the header and the T2 jacket (form 200) as "LINE" or
  /// "LINE#SEQUENCE" -> value; empty when the text is not produced.
  std::map<std::string, std::string> records() { return recordsOf("200"); }

  /// The same for one form of the filing text: the schedules reuse the
  /// jacket's line numbers, so each form is keyed apart.
  std::map<std::string, std::string> recordsOf(std::string_view form) {
    std::map<std::string, std::string> out;
    const zorlith::CifFiling built = filing();
    if (!built.text) return out;
    std::istringstream text(*built.text);
    for (std::string line; std::getline(text, line);) {
      const std::size_t first = line.find('|');
      if (std::string_view(line).substr(0, first) != form) continue;
      const std::size_t second = line.find('|', first + 1);
      const std::size_t third = line.find('|', second + 1);
      std::string key = line.substr(first + 1, second - first - 1);
      const std::string sequence = line.substr(second + 1, third - second - 1);
      if (!sequence.empty()) key += "#" + sequence;
      out[key] = line.substr(third + 1);
    }
    return out;
  }
};

}  // namespace sabrenix::cif_testing
