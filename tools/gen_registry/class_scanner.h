// Finds the classes of the forms library in C++ header text: every class
// whose name ends in the tax year's suffix, with its public static functions.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace gen_registry {

struct ScannedFunction {
  std::string name;
  int parameterCount = 0;
  friend bool operator==(const ScannedFunction&, const ScannedFunction&) = default;
};

struct ScannedClass {
  std::string name;           // "S1T22025"
  std::string qualifiedName;  // "forms::S1T22025"
  std::vector<ScannedFunction> functions;  // in declaration order
  friend bool operator==(const ScannedClass&, const ScannedClass&) = default;
};

/// A header the registration cannot be generated from.
class ScanError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The classes defined at namespace scope whose names end in `suffix`, with
/// the public static functions each declares (not function templates, not
/// deleted ones). Comments, string literals and preprocessor lines are
/// ignored; forward declarations and other classes give nothing. A class
/// declaring two static functions of one name throws ScanError, since a
/// selector must name one function.
std::vector<ScannedClass> scanClasses(std::string_view source, std::string_view suffix);

/// The page builder of a page class: the class `<Id>` + suffix declares
/// `<Id>_Func` taking one parameter (the document). nullptr for any other
/// class.
const ScannedFunction* pageBuilderOf(const ScannedClass& scanned, std::string_view suffix);

/// The selector text of a function: its name followed by one ":" per
/// parameter ("S1_Func:" for one parameter, "S1_References" for none).
std::string selectorOf(const ScannedFunction& function);

}  // namespace gen_registry
