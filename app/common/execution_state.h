// The loading bracket: open while a return file is being loaded, so that tab
// selections, focus moves and form refreshes wait until the return is whole.
#pragma once

namespace orvanta {

class ExecutionState {
 public:
  static void creatingNewHostFromFile();
  static void endOperation();
  /// True while at least one bracket is open (brackets nest).
  static bool isCreatingNewHostFromFile();
};

/// Opens the bracket for its lifetime, so that every path closes it.
class LoadingBracket {
 public:
  LoadingBracket() { ExecutionState::creatingNewHostFromFile(); }
  ~LoadingBracket() { ExecutionState::endOperation(); }
  LoadingBracket(const LoadingBracket&) = delete;
  LoadingBracket& operator=(const LoadingBracket&) = delete;
};

}  // namespace orvanta
