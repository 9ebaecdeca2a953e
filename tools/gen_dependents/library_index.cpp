// Indexing the scanned sources: page classes, builders and the elements they
// describe, designated source fields, the scripts bound to elements and the
// helper calls, followed by qualified name, through which scripts read.
#include "library_index.h"

#include <algorithm>
#include <limits>

#include "kept_entries.h"
#include "row_tables.h"

namespace gen_dependents {
namespace {

constexpr std::string_view kScriptEnding = "_Script";
constexpr std::string_view kBuilderEnding = "_Func";

bool isAnonymous(const std::string& name) { return name == kAnonymousNamespace; }

// The scope a name is looked up in: an unnamed namespace's members are also
// members of the namespace around it.
std::vector<std::string> lookupScope(const std::vector<std::string>& scope) {
  std::vector<std::string> names;
  for (const std::string& name : scope) {
    if (!isAnonymous(name)) names.push_back(name);
  }
  return names;
}

bool endsWith(const std::vector<std::string>& whole, const std::vector<std::string>& tail) {
  return whole.size() >= tail.size() && std::equal(tail.rbegin(), tail.rend(), whole.rbegin());
}

}  // namespace

LibraryIndex::LibraryIndex(const std::vector<SourceFile>& sources, std::string suffix)
    : sources_(sources), suffix_(std::move(suffix)) {
  scans_.reserve(sources.size());
  for (const SourceFile& source : sources) scans_.push_back(scanSource(source.text));
  for (std::size_t file = 0; file < scans_.size(); ++file) {
    for (const ScannedFunction& function : scans_[file].functions) {
      functions_.push_back({&function, file});
      functionsByName_.emplace(function.name, LocatedFunction{&function, file});
    }
  }
  indexPages();
  indexDesignated();
  indexScripts();
}

std::string LibraryIndex::pageOfClass(const std::string& className) const {
  if (className.size() <= suffix_.size() || !className.ends_with(suffix_)) return {};
  return className.substr(0, className.size() - suffix_.size());
}

void LibraryIndex::indexPages() {
  std::vector<std::pair<std::string, LocatedFunction>> builders;
  for (const LocatedFunction& located : functions_) {
    const std::string page = pageOfClass(located.function->className);
    if (!page.empty() && located.function->name == page + std::string(kBuilderEnding)) {
      builtPages_.insert(page);
      builders.emplace_back(page, located);
    }
  }
  for (const auto& [page, builder] : builders) indexElements(page, builder);
}

// A page's elements are those its class's functions describe and those of
// the helpers its builder calls, in the order of the files and their text.
void LibraryIndex::indexElements(const std::string& page, const LocatedFunction& builder) {
  const std::set<const ScannedFunction*> reachable = reachableFrom(builder);
  for (std::size_t file = 0; file < scans_.size(); ++file) {
    for (const ScannedElement& described : scans_[file].elements) {
      const ScannedFunction* function = &scans_[file].functions[described.function];
      if (pageOfClass(described.className) != page && !reachable.contains(function)) continue;
      for (ScannedElement& element : expandRows(described, file)) {
        if (element.namedAtRunTime && !element.namePrefix.empty()) runTimePrefixes_[page].insert(element.namePrefix);
        if (!element.name.empty()) {
          const std::size_t next = elementOrder_.size();
          elementOrder_.emplace(ElementRef{page, element.name}, next);
        }
        elements_.push_back({std::move(element), page, &sources_[file].path});
      }
    }
  }
}

std::set<const ScannedFunction*> LibraryIndex::reachableFrom(const LocatedFunction& start) const {
  std::set<const ScannedFunction*> reached{start.function};
  std::vector<LocatedFunction> pending{start};
  while (!pending.empty()) {
    const LocatedFunction current = pending.back();
    pending.pop_back();
    for (const CalledName& called : current.function->callees) {
      for (const LocatedFunction& callee : resolve(current, called)) {
        // Another page's builder describes that page's elements, not these.
        const std::string calleePage = pageOfClass(callee.function->className);
        if (!calleePage.empty() && callee.function->name == calleePage + std::string(kBuilderEnding)) continue;
        if (reached.insert(callee.function).second) pending.push_back(callee);
      }
    }
  }
  return reached;
}

std::vector<ScannedElement> LibraryIndex::expandRows(const ScannedElement& element, std::size_t file) const {
  if (!element.takesRowMembers()) return {element};
  const std::vector<std::string> wanted = [&] {
    std::vector<std::string> members;
    for (const std::string* member : {&element.nameMember, &element.scriptMember, &element.jumpMember}) {
      if (!member->empty()) members.push_back(*member);
    }
    return members;
  }();
  // The struct of the row: of the file first, else one another file shares.
  const StructShape* shape = nullptr;
  std::size_t shapeFile = file;
  auto fits = [&](const StructShape& candidate) {
    if (!element.rowType.empty()) return candidate.name == element.rowType;
    return std::all_of(wanted.begin(), wanted.end(), [&](const std::string& member) {
      return std::find(candidate.members.begin(), candidate.members.end(), member) != candidate.members.end();
    });
  };
  for (const StructShape& candidate : scans_[file].structs) {
    if (!shape && fits(candidate)) shape = &candidate;
  }
  for (std::size_t other = 0; other < scans_.size() && !shape && !element.rowType.empty(); ++other) {
    for (const StructShape& candidate : scans_[other].structs) {
      if (!shape && !candidate.local && fits(candidate)) {
        shape = &candidate;
        shapeFile = other;
      }
    }
  }
  std::vector<const RowTable*> tables;
  if (shape) {
    for (std::size_t other = 0; other < scans_.size(); ++other) {
      if (other != shapeFile && shape->local) continue;
      for (const RowTable& table : scans_[other].tables) {
        if (table.type == shape->name && (other == shapeFile || !table.local)) tables.push_back(&table);
      }
    }
  }
  if (tables.empty()) {
    // A helper describing the element its caller passes: the caller's own
    // initialiser list is the element.
    if (element.rowIsParameter) return {};
    return {element};
  }
  std::vector<ScannedElement> rows;
  for (const RowTable* table : tables) {
    for (const TableRow& row : table->rows) {
      ScannedElement expanded = element;
      expanded.rowVariable.clear();
      expanded.line = row.line;
      if (!element.nameMember.empty()) {
        const std::optional<RowItem> name = rowValue(row, shape->members, element.nameMember);
        expanded.name = name && name->text ? *name->text : std::string();
      }
      if (!element.scriptMember.empty()) {
        if (const std::optional<RowItem> script = rowValue(row, shape->members, element.scriptMember)) {
          expanded.scripts.insert(expanded.scripts.end(), script->scripts.begin(), script->scripts.end());
        }
      }
      if (!element.jumpMember.empty()) {
        const std::optional<RowItem> jump = rowValue(row, shape->members, element.jumpMember);
        expanded.hasJump = jump && jump->text;
        expanded.jump = expanded.hasJump ? Spelling::literal(*jump->text) : Spelling{};
        expanded.jumpLine = row.line;
      }
      rows.push_back(std::move(expanded));
    }
  }
  return rows;
}

void LibraryIndex::indexDesignated() {
  std::map<std::string, std::string> firstAt;  // page -> "file:line" of its declaration
  for (std::size_t file = 0; file < scans_.size(); ++file) {
    for (const DesignatedDeclaration& declaration : scans_[file].designated) {
      const std::string page = pageOfClass(declaration.className);
      if (page.empty()) continue;
      const std::string& path = sources_[file].path;
      if (!isPlainName(declaration.field)) {
        problems_.push_back({path, declaration.line, "\"" + declaration.field + "\" is not a field name"});
        continue;
      }
      const auto [earlier, first] = firstAt.emplace(page, path + ":" + std::to_string(declaration.line));
      if (!first) {
        problems_.push_back({path, declaration.line,
                             "page " + page + " declares its designated source field twice (first at " +
                                 earlier->second + ")"});
        continue;
      }
      designated_[page] = declaration.field;
    }
  }
}

void LibraryIndex::indexScripts() {
  std::multimap<std::string, ElementRef> bindings;
  for (const LocatedElement& located : elements_) {
    if (located.element.name.empty()) continue;
    for (const std::string& script : located.element.scripts) {
      bindings.emplace(script, ElementRef{located.page, located.element.name});
    }
  }
  for (const LocatedFunction& located : functions_) {
    const ScannedFunction& function = *located.function;
    const std::string page = pageOfClass(function.className);
    if (!isBuilt(page) || !function.name.ends_with(kScriptEnding)) continue;
    BoundScript script{located, {}};
    const auto [first, last] = bindings.equal_range(function.name);
    for (auto it = first; it != last; ++it) {
      if (std::find(script.elements.begin(), script.elements.end(), it->second) == script.elements.end()) {
        script.elements.push_back(it->second);
      }
    }
    const std::string prefix = page + "_";
    if (script.elements.empty() && function.name.starts_with(prefix) &&
        function.name.size() > prefix.size() + kScriptEnding.size()) {
      script.elements.push_back(
          {page, function.name.substr(prefix.size(), function.name.size() - prefix.size() - kScriptEnding.size())});
    }
    if (!script.elements.empty()) scripts_.push_back(std::move(script));
  }
}

std::size_t LibraryIndex::elementOrder(const std::string& page, const std::string& element) const {
  const auto it = elementOrder_.find(ElementRef{page, element});
  return it == elementOrder_.end() ? std::numeric_limits<std::size_t>::max() : it->second;
}

bool LibraryIndex::declares(const std::string& page, const std::string& element) const {
  if (elementOrder_.contains(ElementRef{page, element})) return true;
  const auto prefixes = runTimePrefixes_.find(page);
  if (prefixes == runTimePrefixes_.end()) return false;
  return std::any_of(prefixes->second.begin(), prefixes->second.end(), [&](const std::string& prefix) {
    return element.size() > prefix.size() && element.starts_with(prefix);
  });
}

std::string LibraryIndex::designatedField(const std::string& page) const {
  const auto it = designated_.find(page);
  return it == designated_.end() ? std::string() : it->second;
}

std::vector<LocatedFunction> LibraryIndex::resolve(const LocatedFunction& caller, const CalledName& called) const {
  const auto [first, last] = functionsByName_.equal_range(called.name);
  auto matching = [&](auto&& scopeFits) {
    std::vector<LocatedFunction> found;
    for (auto it = first; it != last; ++it) {
      const LocatedFunction& candidate = it->second;
      const std::vector<std::string>& scope = candidate.function->scope;
      const bool fileLocal = std::any_of(scope.begin(), scope.end(), isAnonymous);
      if (fileLocal && candidate.file != caller.file) continue;
      if (scopeFits(lookupScope(scope))) found.push_back(candidate);
    }
    return found;
  };
  if (called.global) {
    return matching([&](const std::vector<std::string>& scope) { return scope == called.qualifier; });
  }
  // From the caller's scope outwards; the first scope holding the name hides the outer ones.
  const std::vector<std::string> callerScope = lookupScope(caller.function->scope);
  for (std::size_t kept = callerScope.size() + 1; kept-- > 0;) {
    std::vector<std::string> wanted(callerScope.begin(), callerScope.begin() + static_cast<std::ptrdiff_t>(kept));
    wanted.insert(wanted.end(), called.qualifier.begin(), called.qualifier.end());
    std::vector<LocatedFunction> found =
        matching([&](const std::vector<std::string>& scope) { return scope == wanted; });
    if (!found.empty()) return found;
  }
  // Names brought in by using-declarations and using-directives.
  return matching([&](const std::vector<std::string>& scope) {
    if (called.qualifier.empty()) {
      for (const std::vector<std::string>& used : caller.function->usingNames) {
        if (used.back() == called.name && endsWith(scope, {used.begin(), used.end() - 1})) return true;
      }
    }
    for (std::vector<std::string> space : caller.function->usingNamespaces) {
      space.insert(space.end(), called.qualifier.begin(), called.qualifier.end());
      if (endsWith(scope, space)) return true;
    }
    return false;
  });
}

std::vector<LocatedRead> LibraryIndex::readsOf(const LocatedFunction& start) const {
  std::vector<LocatedRead> reads;
  std::set<const ScannedFunction*> visited{start.function};
  std::vector<LocatedFunction> pending{start};
  while (!pending.empty()) {
    const LocatedFunction current = pending.back();
    pending.pop_back();
    for (const ScannedRead& read : current.function->reads) reads.push_back({&read, &sources_[current.file].path});
    for (const CalledName& called : current.function->callees) {
      for (const LocatedFunction& callee : resolve(current, called)) {
        if (visited.insert(callee.function).second) pending.push_back(callee);
      }
    }
  }
  return reads;
}

}  // namespace gen_dependents
