// The misspelling checks: names read against the elements builders describe,
// names written against the element a script serves.
#include "name_checks.h"

#include <algorithm>

namespace gen_dependents {

std::optional<std::string> undeclaredName(const LibraryIndex& index, const std::string& page,
                                          const std::string& field) {
  if (!index.isBuilt(page) || field.empty() || index.declares(page, field)) return std::nullopt;
  return "page " + page + " has no element \"" + field + "\": write a name its builder describes";
}

std::vector<Problem> undeclaredReads(const LibraryIndex& index) {
  std::vector<Problem> problems;
  for (const LocatedFunction& located : index.functions()) {
    for (const ScannedRead& read : located.function->reads) {
      if (read.kind != ReadKind::Field && read.kind != ReadKind::PageFunction) continue;
      if (!read.page.isLiteral() || !read.field.isLiteral()) continue;
      for (const std::string& page : read.page.literals()) {
        for (const std::string& field : read.field.literals()) {
          if (const std::optional<std::string> fault = undeclaredName(index, page, field)) {
            problems.push_back({index.path(located.file), read.line, read.operation + " reads " + page + "." + field +
                                                                          ", but " + *fault});
          }
        }
      }
    }
  }
  return problems;
}

std::vector<Problem> foreignAssignments(const LibraryIndex& index) {
  std::vector<Problem> problems;
  for (const BoundScript& script : index.scripts()) {
    const std::vector<ElementRef>& own = script.elements;
    for (const ScannedAssignment& assignment : script.definition.function->assignments) {
      if (!assignment.page.isLiteral() || !assignment.field.isLiteral()) continue;
      for (const std::string& page : assignment.page.literals()) {
        for (const std::string& field : assignment.field.literals()) {
          if (std::find(own.begin(), own.end(), ElementRef{page, field}) != own.end()) continue;
          std::string serves;
          for (const ElementRef& element : own) {
            serves += (serves.empty() ? "" : ", ") + element.page + "." + element.element;
          }
          problems.push_back({index.path(script.definition.file), assignment.line,
                              assignment.operation + " writes " + page + "." + field + ", but " +
                                  script.definition.function->name + " serves " + serves +
                                  ": write the element the script is bound to"});
        }
      }
    }
  }
  return problems;
}

}  // namespace gen_dependents
