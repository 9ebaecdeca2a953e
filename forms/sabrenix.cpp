// The forms library's one entry point: the classes found in its headers and
// the field-dependents tables, both generated at build time.
#include "sabrenix.h"

#include "dependents/dependents_tables.h"

// Generated from the headers of the library (every class ending in "T22025").
void registerSabrenixPageClasses(morvane::ClassRegistry& registry);

void registerSabrenixClasses(morvane::ClassRegistry& registry) {
  registerSabrenixPageClasses(registry);
  registerDependentsTables(registry);
}
