// Brackets, call arguments and the names or numbers an argument spells.
#include "token_range.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace gen_dependents {
namespace {

bool isOpening(const Token& token) { return token.is("(") || token.is("[") || token.is("{"); }
bool isClosing(const Token& token) { return token.is(")") || token.is("]") || token.is("}"); }

Spelling unite(Spelling first, const Spelling& second) {
  if (!first.known || !second.known) return Spelling::unknown();
  for (const NameSpelling& choice : second.choices) {
    if (std::find(first.choices.begin(), first.choices.end(), choice) == first.choices.end()) {
      first.choices.push_back(choice);
    }
  }
  return first;
}

// Every way of joining one choice of each piece, in order; neighbouring
// literal parts are merged so that a joined literal stays one literal.
Spelling join(const std::vector<Spelling>& pieces) {
  Spelling joined{true, {{}}};
  for (const Spelling& piece : pieces) {
    if (!piece.known) return Spelling::unknown();
    std::vector<NameSpelling> next;
    for (const NameSpelling& head : joined.choices) {
      for (const NameSpelling& tail : piece.choices) {
        NameSpelling combined = head;
        for (const NamePart& part : tail) {
          if (part.argument < 0 && !combined.empty() && combined.back().argument < 0) {
            combined.back().text += part.text;
          } else {
            combined.push_back(part);
          }
        }
        next.push_back(std::move(combined));
      }
    }
    joined.choices = std::move(next);
  }
  return joined;
}

// "10", "10.0" and "10." are the whole number 10; other texts are not whole.
std::optional<int> wholeNumber(const std::string& text) {
  int value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc{}) return std::nullopt;
  std::string_view rest(end, static_cast<std::size_t>(last - end));
  if (!rest.empty() && rest.front() == '.') rest.remove_prefix(1);
  for (char c : rest) {
    if (c != '0') return std::nullopt;
  }
  return value;
}

}  // namespace

bool Spelling::isLiteral() const {
  if (!known) return false;
  for (const NameSpelling& choice : choices) {
    if (choice.size() > 1 || (choice.size() == 1 && choice.front().argument >= 0)) return false;
  }
  return true;
}

std::vector<std::string> Spelling::literals() const {
  std::vector<std::string> texts;
  for (const NameSpelling& choice : choices) texts.push_back(choice.empty() ? std::string() : choice.front().text);
  return texts;
}

const Token& TokenView::at(std::size_t i) const {
  static const Token kEnd;
  return i < tokens_.size() ? tokens_[i] : kEnd;
}

std::size_t TokenView::closing(std::size_t open) const {
  int depth = 0;
  for (std::size_t i = open; i < tokens_.size(); ++i) {
    if (isOpening(tokens_[i])) ++depth;
    if (isClosing(tokens_[i]) && --depth == 0) return i;
  }
  return tokens_.size();
}

std::vector<TokenRange> TokenView::arguments(std::size_t open) const {
  const std::size_t close = closing(open);
  std::vector<TokenRange> parts;
  std::size_t start = open + 1;
  int depth = 0;
  for (std::size_t i = open + 1; i < close; ++i) {
    if (isOpening(tokens_[i])) ++depth;
    if (isClosing(tokens_[i])) --depth;
    if (depth == 0 && tokens_[i].is(",")) {
      parts.push_back({start, i});
      start = i + 1;
    }
  }
  if (start < close) parts.push_back({start, close});
  return parts;
}

TokenRange TokenView::withoutParentheses(TokenRange range) const {
  while (!range.empty() && at(range.begin).is("(") && closing(range.begin) == range.end - 1) {
    range = {range.begin + 1, range.end - 1};
  }
  return range;
}

std::optional<std::pair<std::size_t, std::size_t>> TokenView::conditional(TokenRange range) const {
  int depth = 0;
  std::optional<std::size_t> question;
  int nested = 0;
  for (std::size_t i = range.begin; i < range.end; ++i) {
    const Token& token = at(i);
    if (isOpening(token)) ++depth;
    if (isClosing(token)) --depth;
    if (depth != 0) continue;
    if (token.is("?")) {
      if (!question) {
        question = i;
      } else {
        ++nested;
      }
    } else if (token.is(":") && question) {
      if (nested == 0) return std::make_pair(*question, i);
      --nested;
    }
  }
  return std::nullopt;
}

std::optional<std::size_t> TokenView::methodCall(TokenRange range, std::size_t& nameIndex) const {
  // object . method ( ... ) or object -> method ( ... ), nothing after.
  const std::size_t b = range.begin;
  if (range.end - range.begin < 5) return std::nullopt;
  if (!at(b).isIdentifier() || !(at(b + 1).is(".") || at(b + 1).is("->")) || !at(b + 2).isIdentifier() ||
      !at(b + 3).is("(") || closing(b + 3) != range.end - 1) {
    return std::nullopt;
  }
  nameIndex = b + 2;
  return b + 3;
}

Spelling TokenView::spell(TokenRange range) const {
  range = withoutParentheses(range);
  if (range.empty()) return Spelling::unknown();
  if (const auto parts = conditional(range)) {
    return unite(spell({parts->first + 1, parts->second}), spell({parts->second + 1, range.end}));
  }
  if (range.end - range.begin == 1 && at(range.begin).kind == Token::Kind::String) {
    return Spelling::literal(at(range.begin).text);
  }
  std::size_t nameIndex = 0;
  const std::optional<std::size_t> open = methodCall(range, nameIndex);
  if (!open) return Spelling::unknown();
  const std::string& method = at(nameIndex).text;
  const std::vector<TokenRange> args = arguments(*open);
  if ((method == "If" || method == "IfNum") && args.size() == 3) {
    return unite(spell(args[1]), spell(args[2]));
  }
  if (method == "ArgumentStr" && args.size() == 1) {
    const TokenRange index = withoutParentheses(args[0]);
    if (index.end - index.begin != 1 || at(index.begin).kind != Token::Kind::Number) return Spelling::unknown();
    const std::optional<int> number = wholeNumber(at(index.begin).text);
    if (!number || *number < 0) return Spelling::unknown();
    return Spelling{true, {{{std::string(), *number}}}};
  }
  if (method == "Concatenate" && args.size() == 1 && at(args[0].begin).is("{") &&
      closing(args[0].begin) == args[0].end - 1) {
    std::vector<Spelling> pieces;
    for (const TokenRange& piece : arguments(args[0].begin)) pieces.push_back(spell(piece));
    return join(pieces);
  }
  return Spelling::unknown();
}

std::optional<std::vector<int>> TokenView::numbers(TokenRange range) const {
  range = withoutParentheses(range);
  if (range.empty()) return std::nullopt;
  if (const auto parts = conditional(range)) {
    auto first = numbers({parts->first + 1, parts->second});
    auto second = numbers({parts->second + 1, range.end});
    if (!first || !second) return std::nullopt;
    std::set<int> both(first->begin(), first->end());
    both.insert(second->begin(), second->end());
    return std::vector<int>(both.begin(), both.end());
  }
  if (range.end - range.begin == 1) {
    if (at(range.begin).kind != Token::Kind::Number) return std::nullopt;
    const std::optional<int> number = wholeNumber(at(range.begin).text);
    if (!number) return std::nullopt;
    return std::vector<int>{*number};
  }
  // [namespace ::]* Decimal ( x ) or Decimal { x }
  std::size_t i = range.begin;
  while (at(i).isIdentifier() && at(i + 1).is("::")) i += 2;
  if (at(i).isIdentifier("Decimal") && (at(i + 1).is("(") || at(i + 1).is("{")) &&
      closing(i + 1) == range.end - 1) {
    return numbers({i + 2, range.end - 1});
  }
  std::size_t nameIndex = 0;
  if (const std::optional<std::size_t> open = methodCall(range, nameIndex);
      open && at(nameIndex).text == "ToDecimal") {
    const std::vector<TokenRange> args = arguments(*open);
    if (args.size() == 1) return numbers(args[0]);
  }
  return std::nullopt;
}

}  // namespace gen_dependents
