// The forms library's one entry point: the classes found in its headers and
// the field-dependents tables, both generated at build time.
#include "sabrenix.h"

#include "dependents/dependents_tables.h"

// Generated from the headers of the library (every class ending in "T22025"):
// page classes with their builders, other classes with every operation.
void registerSabrenixPageClasses(morvane::ClassRegistry& registry);

void registerSabrenixClasses(morvane::ClassRegistry& registry) {
  registerSabrenixPageClasses(registry);
  registerDependentsTables(registry);
  registerDiagnosticDependentsTables(registry);
}
