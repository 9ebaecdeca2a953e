// Tokens of C++ source text as the dependents generator reads it: names,
// numbers, string literals (their text kept) and punctuation, each with its line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gen_dependents {

struct Token {
  enum class Kind { Identifier, Number, String, Character, Punctuation };
  Kind kind = Kind::Punctuation;
  /// The identifier, the number as written, the text of a string literal
  /// (adjacent literals joined, simple escapes undone) or the punctuation
  /// ("::" and "->" are one token, any other character is its own).
  std::string text;
  int line = 0;

  bool is(std::string_view punctuation) const { return kind == Kind::Punctuation && text == punctuation; }
  bool isIdentifier() const { return kind == Kind::Identifier; }
  bool isIdentifier(std::string_view name) const { return kind == Kind::Identifier && text == name; }
};

/// The tokens of a source text. Comments and preprocessor lines are dropped;
/// raw string literals keep their text as written.
std::vector<Token> tokenize(std::string_view source);

}  // namespace gen_dependents
