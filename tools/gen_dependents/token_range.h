// Helpers over a run of tokens: matching brackets, splitting call arguments
// and working out what names or numbers an argument expression spells.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "script_scan.h"
#include "source_tokens.h"

namespace gen_dependents {

/// A half-open run [begin, end) of a token vector.
struct TokenRange {
  std::size_t begin = 0;
  std::size_t end = 0;
  bool empty() const { return begin >= end; }
};

class TokenView {
 public:
  explicit TokenView(const std::vector<Token>& tokens) : tokens_(tokens) {}

  const Token& at(std::size_t i) const;
  std::size_t size() const { return tokens_.size(); }

  /// The index of the bracket closing the one at `open` ("(", "[" or "{");
  /// the end of the tokens when it is never closed.
  std::size_t closing(std::size_t open) const;
  /// The top-level comma-separated parts of the brackets opening at `open`.
  std::vector<TokenRange> arguments(std::size_t open) const;

  /// The names an expression may spell: a literal; a condition choosing
  /// between such expressions (`c ? a : b`, `ctx.If(c, a, b)`); a page
  /// function's text argument (`ctx.ArgumentStr(1)`); or literals and text
  /// arguments joined by `ctx.Concatenate({...})`. Anything else is unknown.
  Spelling spell(TokenRange range) const;
  /// The whole numbers an expression may give: a number literal, bare or
  /// made a decimal (`Decimal(10)`, `Decimal{10}`, `ctx.ToDecimal(10)`), or
  /// a condition choosing between such; nullopt for anything else.
  std::optional<std::vector<int>> numbers(TokenRange range) const;

 private:
  TokenRange withoutParentheses(TokenRange range) const;
  /// The '?' and ':' of a conditional expression at the top level of range.
  std::optional<std::pair<std::size_t, std::size_t>> conditional(TokenRange range) const;
  /// For `object.method(...)` filling the whole range: the method's name
  /// token index and the index of its opening parenthesis.
  std::optional<std::size_t> methodCall(TokenRange range, std::size_t& nameIndex) const;

  const std::vector<Token>& tokens_;
};

}  // namespace gen_dependents
