// Classes of the forms library found by name: page classes with their page
// builders, and table classes with their operations, keyed by the selector
// text of each operation.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "morvane/document/selector.h"
#include "morvane/registry/registration_table.h"

namespace morvane {

template <class Fn>
concept FunctionPointer = std::is_pointer_v<Fn> && std::is_function_v<std::remove_pointer_t<Fn>>;

/// One class of the forms library: its operations by selector text
/// ("S1_Func:", "ScrConstIsLeapYear:", "S1_References").
class ClassEntry {
 public:
  explicit ClassEntry(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

  /// Registers an operation, replacing any of the same selector; the entry
  /// keeps its own copy of the pointer.
  template <FunctionPointer Fn>
  void addOperation(std::string_view selector, Fn fn) {
    auto owned = std::make_shared<const Fn>(fn);
    const OperationRef operation{&typeid(Fn), owned.get()};
    put(selector, operation, std::move(owned));
  }
  /// Registers an operation whose pointer stays in static storage (a row of
  /// a generated table), replacing any of the same selector.
  void addOperation(std::string_view selector, OperationRef operation) { put(selector, operation, nullptr); }

  /// The operation with that selector when it was registered with exactly
  /// the function type `Fn`; nullptr for an unknown selector or another type.
  template <FunctionPointer Fn>
  Fn operation(std::string_view selector) const {
    const OperationRef* found = find(selector);
    if (found == nullptr || *found->type != typeid(Fn)) return nullptr;
    return *static_cast<const Fn*>(found->slot);
  }
  /// The script with that selector; nullptr when there is none.
  ScriptFn script(std::string_view selector) const { return operation<ScriptFn>(selector); }
  /// The page builder with that selector; nullptr when there is none.
  PageBuilderFn builder(std::string_view selector) const { return operation<PageBuilderFn>(selector); }
  /// How many operations the class has, of any type.
  std::size_t size() const { return operations_.size(); }

 private:
  struct Stored {
    OperationRef operation;
    std::shared_ptr<const void> owned;  // null for a pointer in static storage
  };
  const OperationRef* find(std::string_view selector) const;
  void put(std::string_view selector, OperationRef operation, std::shared_ptr<const void> owned);

  std::string name_;
  std::map<std::string, Stored, std::less<>> operations_;
};

/// Class name -> class entry. Lookups by unknown names give nullptr; only
/// registered classes are ever reached.
class ClassRegistry {
 public:
  /// The entry of that class, created empty when new.
  ClassEntry& add(std::string_view className);
  /// Adds every row of a generated table, in a loop; a row replaces an
  /// operation of the same class and selector. The rows must stay alive as
  /// long as the registry (they are constants of static storage).
  void addTable(const RegistrationTable& table);
  const ClassEntry* find(std::string_view className) const;
  /// The builder of a page: class `pageId`+"T22025", selector `pageId`+"_Func:".
  PageBuilderFn pageBuilder(std::string_view pageId) const;
  /// The ids of every page a class of the registry builds (class
  /// `pageId`+"T22025" with the builder `pageId`+"_Func:"), in the order of
  /// their class names.
  std::vector<std::string> pageIds() const;
  /// A script of a class by selector text; nullptr when either is unknown.
  ScriptFn script(std::string_view className, std::string_view selector) const;
  std::size_t size() const { return classes_.size(); }

 private:
  std::map<std::string, ClassEntry, std::less<>> classes_;
};

/// The tax year's suffix of every class name of the forms library.
inline constexpr std::string_view kClassSuffix = "T22025";

}  // namespace morvane
