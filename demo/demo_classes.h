// Registration of the demonstration classes; its definition is generated at
// build time from the page class headers.
#pragma once

namespace morvane {
class ClassRegistry;
}

/// Adds the page classes DemoT22025 and DemoCopyT22025 with their builders
/// (their scripts are bound by pointer when a page is built) and the class
/// ReferenceDataT22025 with its tables. Adding them twice changes nothing.
void registerDemoClasses(morvane::ClassRegistry& registry);
