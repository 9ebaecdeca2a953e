// The pages of the forms library and their registered dependents tables, as
// the tests find them.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "given_tables.h"
#include "morvane/document/document.h"
#include "morvane/document/tables.h"
#include "morvane/registry/registry.h"
#include "package/catalogue_forms.h"
#include "package/page_numbers.h"
#include "package/sequences.h"
#include "read_coverage.h"
#include "sabrenix.h"

namespace dependents_testing {

/// Pages that have a builder and no table: no field of theirs has a dependent.
inline constexpr std::string_view kPagesWithoutTable[] = {
    "AFR_ActBal",      "BCD",          "BCR_3",           "Comp5_1",          "CondensedPage2",
    "CondensedPage3",  "CustomLetter1_1", "CustomLetter1_2", "CustomLetter2_1", "Diags2",
    "Diags3",          "DirectorResolutionC_1", "DirectorResolutionC_2", "DirectorResolution_1",
    "DirectorResolution_2", "DoNotSubmit", "EFileInfo_S89_1", "EFileInfo_T2054_1", "EFileInfo_UHT_1",
    "FS_Compliation",  "FS_Cover",     "G125CondPage",    "Letter_Eng",       "Letter_NoticeReader",
    "RC59EfileInformation", "S27_9",  "S31_2",           "S444_2",           "S4_2P",
    "S4_3P",           "S4_4P",        "S4_5P",           "S4_6P",            "S4_7P",
    "S510_6",          "S570_3",       "S58_3",           "S5Front",          "S75_0",
    "S7_5",            "S7_6",         "S8_3",            "S8_4",             "Sched",
    "Sum",             "T1135_3",      "T1135_4",         "T1135_5",          "T1135_6",
    "T1235_1",         "T1236_1",      "T1240_1",         "T1441_1",          "T183_UHT_2",
    "T2081_1",         "T2081_2",      "T2183_S89_2",     "T2183_T2054_1",    "T2183_T2054_2",
    "T3010_1",         "T3010_2",      "T3010_3",         "T3010_5",          "T3010_6",
    "T3010_7",         "T3010_8"};

/// A dependents list in the notation "Page field field; Page field".
inline std::vector<std::pair<std::string, std::vector<std::string>>> parseGroups(std::string_view text) {
  std::vector<std::pair<std::string, std::vector<std::string>>> groups;
  std::vector<std::string> words;
  auto close = [&]() {
    if (words.empty()) return;
    groups.push_back({words.front(), {words.begin() + 1, words.end()}});
    words.clear();
  };
  std::string word;
  for (char c : std::string(text) + " ") {
    if (c == ' ' || c == ';') {
      if (!word.empty()) words.push_back(word);
      word.clear();
      if (c == ';') close();
    } else {
      word += c;
    }
  }
  close();
  return groups;
}

inline std::vector<std::string> splitNames(std::string_view text) {
  std::vector<std::string> names;
  for (const auto& group : parseGroups(text)) {
    names.push_back(group.first);
    names.insert(names.end(), group.second.begin(), group.second.end());
  }
  return names;
}

/// The library's classes and tables, with the pages found and their tables.
/// The registry cannot list its classes, so the pages are sought among every
/// page id the library's data names: page numbers, print sequence, catalogues,
/// the reference tables and the groups of the tables found.
class LibraryTables {
 public:
  LibraryTables() {
    registerSabrenixClasses(registry);
    std::set<std::string> candidates;
    for (int number = 1; number <= forms::package::kLastPageNumber; ++number) {
      candidates.insert(std::string(forms::package::pageIdOfNumber(number)));
    }
    for (std::string_view id : forms::package::printSequence()) candidates.insert(std::string(id));
    for (auto entries : {forms::package::federalReturnForms, forms::package::federalWorksheets,
                         forms::package::federalMiscellaneousForms, forms::package::federalFormsWithoutCategory,
                         forms::package::professionalForms, forms::package::albertaForms,
                         forms::package::ontarioForms, forms::package::britishColumbiaForms,
                         forms::package::yukonForms, forms::package::northwestTerritoriesForms,
                         forms::package::nunavutForms, forms::package::novaScotiaForms,
                         forms::package::princeEdwardIslandForms, forms::package::newfoundlandAndLabradorForms,
                         forms::package::newBrunswickForms, forms::package::manitobaForms,
                         forms::package::saskatchewanForms}) {
      for (const morvane::FormCatalogueEntry& entry : entries()) candidates.insert(entry.pages.begin(), entry.pages.end());
    }
    for (std::string_view id : kPagesWithoutTable) candidates.insert(std::string(id));
    for (const GivenTable& table : allGivenTables()) {
      candidates.insert(std::string(table.page));
      for (const GivenRow& row : table.rows) {
        for (const auto& group : parseGroups(row.dependents)) candidates.insert(group.first);
      }
    }
    // The pages the tables found name may lead to more pages with tables.
    std::vector<std::string> pending(candidates.begin(), candidates.end());
    while (!pending.empty()) {
      const std::string page = pending.back();
      pending.pop_back();
      if (const morvane::PageBuilderFn builder = registry.pageBuilder(page)) {
        builtPages.insert(page);
        morvane::Document document(page);
        for (const morvane::Element& element : builder(document)->elements()) {
          if (!element.name().empty()) elements[page].insert(element.name());
        }
      }
      if (tables.contains(page)) continue;
      morvane::DependentsTable table = tableOf(registry, page);
      if (table.rows().empty()) continue;
      for (const auto& [key, list] : table.rows()) {
        for (const morvane::DependentsGroup& group : list) {
          if (candidates.insert(group.pageId).second) pending.push_back(group.pageId);
        }
      }
      tables.emplace(page, std::move(table));
    }
  }

  bool isBuilt(std::string_view page) const { return builtPages.contains(std::string(page)); }
  /// Whether a built page describes the element (pages are written a part at a time).
  bool hasElement(const std::string& page, const std::string& element) const {
    const auto found = elements.find(page);
    return found != elements.end() && found->second.contains(element);
  }

  morvane::ClassRegistry registry;
  std::set<std::string> builtPages;
  std::map<std::string, std::set<std::string>> elements;  // of each built page
  std::map<std::string, morvane::DependentsTable> tables;
};

}  // namespace dependents_testing
