// The forms library's entry point: registers every class of the library in
// a class registry, so that the engine and the application find them by name.
#pragma once

#include "morvane/registry/registry.h"

/// Registers every page class and table class of the forms library, with the
/// field-dependents tables (class "ReferenceDataT22025"). Registering twice
/// changes nothing.
void registerSabrenixClasses(morvane::ClassRegistry& registry);
