// The one script every declared copy runs: an element built with
// `CopyOf = "Page.Field"` holds the value of that field.
#pragma once

namespace morvane {

class ExecutionContext;

/// Stores the value of the field that the running element's `CopyOf` names,
/// found as a plain read finds it (the script's own form: the current copy;
/// another form: its last copy) and kept in its kind: an amount stays an
/// amount, a text a text, YES/NO a flag; the element then holds it as it
/// holds any stored value. A page or field that does not exist gives blank.
/// Bound by GenHelper under the selector the element's own script would
/// have ("<page>_<element>_Script:").
void copyDeclaredSource(ExecutionContext& ctx);

}  // namespace morvane
