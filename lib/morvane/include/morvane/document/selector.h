// A script's selector: its name, which is part of the contract (tables and
// descriptions bind scripts by it), and the function it calls.
#pragma once

#include <string>

namespace morvane {

class ExecutionContext;
using ScriptFn = void (*)(ExecutionContext&);

/// A script selector such as "S1_S1Line101_Script:". Null (no script) when
/// `fn` is null.
struct Selector {
  std::string name;
  ScriptFn fn = nullptr;

  explicit operator bool() const { return fn != nullptr; }
};

}  // namespace morvane
