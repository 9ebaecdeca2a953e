// The form catalogue of a jurisdiction name: which forms it holds, and the
// entries that it holds with flags of its own.
#pragma once

#include <memory>
#include <string_view>

#include "morvane/document/tables.h"

namespace forms::package {

/// A new catalogue of the forms of a jurisdiction name, compared exactly
/// (case included, no trimming); nullptr for any other text.
std::shared_ptr<morvane::ProvincialCatalogue> buildCatalogue(std::string_view jurisdiction);

}  // namespace forms::package
