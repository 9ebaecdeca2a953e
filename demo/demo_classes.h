// Registration of the demonstration classes; its definition is generated at
// build time from the page class headers.
#pragma once

namespace morvane {
class ClassRegistry;
}

/// Adds the classes DemoT22025, DemoCopyT22025 and ReferenceDataT22025 with
/// every operation under its selector. Adding them twice changes nothing.
void registerDemoClasses(morvane::ClassRegistry& registry);
