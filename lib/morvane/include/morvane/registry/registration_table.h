// Rows of a generated class registration: constant tables of (class,
// selector, function) that `ClassRegistry::addTable` reads in a loop. Light
// on purpose: every generated table file includes it.
#pragma once

#include <span>
#include <typeinfo>

namespace morvane {

class Document;
class Page;
using PageBuilderFn = Page* (*)(Document&);

/// A function pointer of any type: the type, and the address of a constant
/// of static storage that holds the pointer. A generated table writes
/// `constexpr auto kOperation1 = &TaxFontsT22025::Font1;` and then
/// `{&typeid(kOperation1), &kOperation1}`, evaluated while compiling.
struct OperationRef {
  const std::type_info* type = nullptr;
  const void* slot = nullptr;
};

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

/// The rows of one generated registration file.
struct RegistrationTable {
  std::span<const BuilderRow> builders;
  std::span<const OperationRow> operations;
};

}  // namespace morvane
