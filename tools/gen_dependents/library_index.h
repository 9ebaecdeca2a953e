// The scanned sources of the forms library, indexed: built pages, the
// elements their builders describe, the elements each script serves, the
// designated source fields, and the reads through helpers.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "problem.h"
#include "script_scan.h"

namespace gen_dependents {

/// An element of a page, by page id and element name.
struct ElementRef {
  std::string page;
  std::string element;
  friend auto operator<=>(const ElementRef&, const ElementRef&) = default;
};

/// A read with the file it stands in.
struct LocatedRead {
  const ScannedRead* read = nullptr;
  const std::string* file = nullptr;
};

/// A function definition with the file it stands in.
struct LocatedFunction {
  const ScannedFunction* function = nullptr;
  std::size_t file = 0;
};

/// A script of a built page and the elements it is bound to.
struct BoundScript {
  LocatedFunction definition;
  std::vector<ElementRef> elements;
};

/// An element a builder describes (a loop over a row table gives one per
/// row), with its page and the file it stands in.
struct LocatedElement {
  ScannedElement element;
  std::string page;
  const std::string* file = nullptr;
};

class LibraryIndex {
 public:
  /// Scans every source. A page class is a class whose name is its page id
  /// followed by `suffix`; its builder is the function "<page>_Func".
  LibraryIndex(const std::vector<SourceFile>& sources, std::string suffix);

  bool isBuilt(const std::string& page) const { return builtPages_.contains(page); }
  const std::set<std::string>& builtPages() const { return builtPages_; }
  /// Whether the builder of a built page describes an element of that name,
  /// itself or through the functions it calls: by a literal, a row of a
  /// table, or a name built at run time from a literal prefix it starts with.
  bool declares(const std::string& page, const std::string& element) const;
  /// The element's place among its page's builder calls; past every element
  /// for a name the builder does not describe.
  std::size_t elementOrder(const std::string& page, const std::string& element) const;
  /// The designated source field the page's class declares; "" for none.
  std::string designatedField(const std::string& page) const;

  /// The scripts of built pages, each with its elements: those a builder
  /// binds it to, else the element its name gives ("<page>_<element>_Script").
  const std::vector<BoundScript>& scripts() const { return scripts_; }
  /// The elements of built pages.
  const std::vector<LocatedElement>& elements() const { return elements_; }
  /// Every function definition of the library.
  const std::vector<LocatedFunction>& functions() const { return functions_; }
  const std::string& path(std::size_t file) const { return sources_[file].path; }
  /// Faults of the page classes' declarations.
  const std::vector<Problem>& problems() const { return problems_; }

  /// The definitions a call in `caller` names, looked up as the compiler
  /// does: by qualified name from the caller's scope outwards, then through
  /// the using-declarations and directives in force. A function of an
  /// unnamed namespace is seen only from its own file.
  std::vector<LocatedFunction> resolve(const LocatedFunction& caller, const CalledName& called) const;
  /// The reads of a function and of every function it calls, transitively.
  std::vector<LocatedRead> readsOf(const LocatedFunction& function) const;

 private:
  /// The page of a page class; "" for another class.
  std::string pageOfClass(const std::string& className) const;
  void indexPages();
  void indexElements(const std::string& page, const LocatedFunction& builder);
  /// The elements a described element stands for: one per row of the
  /// tables it loops over, none for a helper's parameter, else itself.
  std::vector<ScannedElement> expandRows(const ScannedElement& element, std::size_t file) const;
  void indexDesignated();
  void indexScripts();
  /// The functions a builder's elements may stand in: the builder and what it calls.
  std::set<const ScannedFunction*> reachableFrom(const LocatedFunction& start) const;

  const std::vector<SourceFile>& sources_;
  std::string suffix_;
  std::vector<FileScan> scans_;
  std::vector<LocatedFunction> functions_;
  std::multimap<std::string, LocatedFunction> functionsByName_;
  std::set<std::string> builtPages_;
  std::map<ElementRef, std::size_t> elementOrder_;
  std::map<std::string, std::set<std::string>> runTimePrefixes_;  // by page
  std::vector<LocatedElement> elements_;
  std::map<std::string, std::string> designated_;
  std::vector<BoundScript> scripts_;
  std::vector<Problem> problems_;
};

}  // namespace gen_dependents
