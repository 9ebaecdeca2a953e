// English descriptions of some fields, keyed by page id and field name, that
// the engine loads for language code 1.
#pragma once

#include <map>
#include <string>

namespace sabrenix {

/// Field name -> description.
using FieldDescriptions = std::map<std::string, std::string, std::less<>>;
/// Page id -> the descriptions of its fields.
using ElementDescriptions = std::map<std::string, FieldDescriptions, std::less<>>;

struct EleDescriptionLoaderT22025 {
  /// For language code 1, files the descriptions of 51 fields of 15 pages:
  /// each page's entry is replaced by a fresh one holding only its rows;
  /// other pages stay. Any other code leaves `descriptions` unchanged.
  static void loadDesc(ElementDescriptions& descriptions, int languageCode);
};

}  // namespace sabrenix
