// Rows of a generated class registration: constant tables of (class,
// selector, function) that `ClassRegistry::addTable` reads in a loop.
#pragma once

#include <span>

#include "morvane/registry/registry.h"

namespace morvane {

// Names are plain C strings: a table of thousands of rows then costs the
// compiler no constant evaluation of their lengths.

/// The page builder of a page class; the compiler checks its type.
struct BuilderRow {
  const char* className;
  const char* selector;
  PageBuilderFn fn;
};

/// An operation of any function type, found again by
/// `ClassEntry::operation<Fn>` only with that very type.
struct OperationRow {
  const char* className;
  const char* selector;
  OperationRef operation;
};

/// The row of an operation held in the constant `slot`, which must have
/// static storage: `constexpr auto kFont1 = &TaxFontsT22025::Font1;` then
/// `operationRow("TaxFontsT22025", "Font1", kFont1)`. Evaluated while
/// compiling; it emits no code.
template <FunctionPointer Fn>
consteval OperationRow operationRow(const char* className, const char* selector, const Fn& slot) {
  return OperationRow{className, selector, OperationRef{&typeid(Fn), &slot}};
}

/// The rows of one generated registration file.
struct RegistrationTable {
  std::span<const BuilderRow> builders;
  std::span<const OperationRow> operations;
};

}  // namespace morvane
