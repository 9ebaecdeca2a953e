// A fault the dependents generator found in its inputs, with the file and
// line to fix.
#pragma once

#include <string>

namespace gen_dependents {

struct Problem {
  std::string file;
  int line = 0;
  std::string message;

  /// "file:line: error: message", as compilers write it.
  std::string text() const { return file + ":" + std::to_string(line) + ": error: " + message; }
  friend bool operator==(const Problem&, const Problem&) = default;
};

/// A file given to the generator: its path (for messages) and its text.
struct SourceFile {
  std::string path;
  std::string text;
};

}  // namespace gen_dependents
