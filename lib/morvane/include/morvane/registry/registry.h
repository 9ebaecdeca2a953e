// Classes of the forms library found by name: page classes with their page
// builders and scripts, and table classes with their operations, keyed by
// the selector text of each operation.
#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "morvane/document/selector.h"

namespace morvane {

class Document;
class Page;
using PageBuilderFn = Page* (*)(Document&);

/// One class of the forms library: its operations by selector text
/// ("S1_Func:", "S1_S1Line101_Script:", "S1_References").
class ClassEntry {
 public:
  explicit ClassEntry(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

  /// Registers an operation. Scripts and page builders are kept apart so
  /// that they can be found without knowing their type.
  template <class Fn>
    requires std::is_pointer_v<Fn>
  void addOperation(std::string selector, Fn fn) {
    if constexpr (std::is_same_v<Fn, ScriptFn>) {
      scripts_[std::move(selector)] = fn;
    } else if constexpr (std::is_same_v<Fn, PageBuilderFn>) {
      builders_[std::move(selector)] = fn;
    } else {
      operations_[std::move(selector)] = fn;
    }
  }

  /// The script with that selector; nullptr when there is none.
  ScriptFn script(std::string_view selector) const;
  /// The page builder with that selector; nullptr when there is none.
  PageBuilderFn builder(std::string_view selector) const;
  /// Any other operation, when registered with exactly that function type;
  /// nullptr otherwise.
  template <class Fn>
  Fn operation(std::string_view selector) const {
    auto it = operations_.find(selector);
    if (it == operations_.end()) return nullptr;
    const Fn* fn = std::any_cast<Fn>(&it->second);
    return fn ? *fn : nullptr;
  }
  const std::map<std::string, ScriptFn, std::less<>>& scripts() const { return scripts_; }

 private:
  std::string name_;
  std::map<std::string, ScriptFn, std::less<>> scripts_;
  std::map<std::string, PageBuilderFn, std::less<>> builders_;
  std::map<std::string, std::any, std::less<>> operations_;
};

/// Class name -> class entry. Lookups by unknown names give nullptr; only
/// registered classes are ever reached.
class ClassRegistry {
 public:
  /// The entry of that class, created empty when new.
  ClassEntry& add(std::string_view className);
  const ClassEntry* find(std::string_view className) const;
  /// The builder of a page: class `pageId`+"T22025", selector `pageId`+"_Func:".
  PageBuilderFn pageBuilder(std::string_view pageId) const;
  /// A script of a class by selector text; nullptr when either is unknown.
  ScriptFn script(std::string_view className, std::string_view selector) const;
  std::size_t size() const { return classes_.size(); }

 private:
  std::map<std::string, ClassEntry, std::less<>> classes_;
};

/// The tax year's suffix of every class name of the forms library.
inline constexpr std::string_view kClassSuffix = "T22025";

}  // namespace morvane
