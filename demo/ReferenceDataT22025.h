// Field-dependents tables of the demonstration pages: for each source field
// of a page, the elements whose scripts read it.
#pragma once

#include "morvane/document/tables.h"

namespace demo {

struct ReferenceDataT22025 {
  static morvane::DependentsTable Demo_References();
  static morvane::DependentsTable DemoCopy_References();
};

}  // namespace demo
