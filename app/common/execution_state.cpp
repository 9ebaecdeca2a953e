// The loading bracket as a nesting counter of the main thread.
#include "common/execution_state.h"

#include <cassert>

namespace orvanta {
namespace {
int& openBrackets() {
  static int count = 0;
  return count;
}
}  // namespace

void ExecutionState::creatingNewHostFromFile() { ++openBrackets(); }

void ExecutionState::endOperation() {
  assert(openBrackets() > 0 && "endOperation without an open loading bracket");
  if (openBrackets() > 0) --openBrackets();
}

bool ExecutionState::isCreatingNewHostFromFile() { return openBrackets() > 0; }

}  // namespace orvanta
