// The field-dependents tables of the forms library, generated at build time
// from the page scripts and the hand-kept entries of this folder.
#pragma once

namespace morvane {
class ClassRegistry;
}

/// Adds the class "ReferenceDataT22025" with one operation "<page>_References"
/// (a `morvane::DependentsTableFn`) per page that has a field with a
/// dependent. Registering twice changes nothing.
void registerDependentsTables(morvane::ClassRegistry& registry);

/// Adds the class "DiagnosticReferenceDataT22025" with one operation
/// "<page>_DiagnosticReferences" per page that has a field some diagnostic's
/// condition reads: for that field, the ids of those conditions.
void registerDiagnosticDependentsTables(morvane::ClassRegistry& registry);
