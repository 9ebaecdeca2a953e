// The CIF filing text of a return: the description that the mapping class
// T2CIFT22025 declares, walked against the return and written as records.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "morvane/registry/registry.h"
#include "morvane/script/services.h"
#include "zorlith/cif_walker.h"
#include "zorlith/mapping_description.h"

namespace zorlith {

inline constexpr std::string_view kT2CifClass = "T2CIFT22025";

/// The filing text, or no text and the problems that stop it.
struct CifFiling {
  std::optional<std::string> text;
  std::vector<CifProblem> problems;
  /// Scripts of forms not built yet; their forms are left out of the text.
  std::vector<std::string> unresolvedScripts;
};

/// The description a mapping class declares, asked of the class anew;
/// nullptr when the registry has no such class or it declares nothing.
std::unique_ptr<MappingGroup> loadDescription(const morvane::ClassRegistry& registry, std::string_view className);

/// The records as text (layout beside the writer).
std::string writeCifText(const std::vector<CifRecord>& records);

class T2CIFData {
 public:
  /// The return whose scripts run (its document and services) and the
  /// registry that holds the mapping class.
  T2CIFData(morvane::ReturnServices& services, const morvane::ClassRegistry& registry)
      : services_(services), registry_(registry) {}

  /// Builds the filing text; any value that cannot be written stops it.
  CifFiling dotCorString() const;

 private:
  morvane::ReturnServices& services_;
  const morvane::ClassRegistry& registry_;
};

}  // namespace zorlith
