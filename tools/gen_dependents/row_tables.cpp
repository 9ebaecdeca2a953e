// Reading struct members and row tables: enough of declarations to tell which
// value of a braced row initialises which member.
#include "row_tables.h"

#include <algorithm>
#include <set>
#include <string_view>

namespace gen_dependents {
namespace {

bool isOpening(const Token& token) { return token.is("(") || token.is("[") || token.is("{"); }

// Words that open a member declaration holding no data member.
bool opensNoDataMember(const Token& token) {
  static const std::set<std::string_view> kWords = {"static",  "using", "friend", "typedef", "enum",
                                                    "struct",  "class", "union",  "template", "static_assert"};
  return token.isIdentifier() && kWords.contains(token.text);
}

bool isAccessSpecifier(const Token& token) {
  return token.isIdentifier("public") || token.isIdentifier("private") || token.isIdentifier("protected");
}

// Words that can stand before "name[" without being its type.
bool isStatementWord(const Token& token) {
  static const std::set<std::string_view> kWords = {"return", "delete", "throw", "case", "goto", "co_return",
                                                    "co_yield", "else", "do"};
  return kWords.contains(token.text);
}

// The index past the member declaration starting at `i`, ending at "}" at `close`.
std::size_t declarationEnd(const TokenView& view, std::size_t i, std::size_t close) {
  while (i < close) {
    const Token& token = view.at(i);
    if (token.is(";")) return i + 1;
    if (token.is("{")) {
      // A function body ends at its brace; an initialiser goes on to its ";".
      const std::size_t end = view.closing(i);
      if (view.at(end + 1).is(";") || view.at(end + 1).is(",")) {
        i = end + 1;
        continue;
      }
      return end + 1;
    }
    i = isOpening(token) ? view.closing(i) + 1 : i + 1;
  }
  return close;
}

// The declarator names of one data-member declaration [begin, end):
// `int a, b = 1;`, `std::map<K, V> m;`, `At at{};`.
std::vector<std::string> declaredNames(const TokenView& view, std::size_t begin, std::size_t end) {
  std::vector<std::string> names;
  std::string last;
  int angles = 0;
  bool inInitialiser = false;
  for (std::size_t i = begin; i < end; ++i) {
    const Token& token = view.at(i);
    if (token.is(";")) break;
    if (!inInitialiser) {
      if (token.is("<")) ++angles;
      if (token.is(">") && angles > 0) --angles;
      if (token.isIdentifier()) last = token.text;
    }
    if (angles > 0) continue;
    if (token.is("=") || token.is("{") || token.is("[") || token.is(":")) {
      if (!inInitialiser && !last.empty()) names.push_back(last);
      inInitialiser = true;
    }
    if (token.is(",")) {
      if (!inInitialiser && !last.empty()) names.push_back(last);
      inInitialiser = false;
      last.clear();
    }
    if (isOpening(token)) i = view.closing(i);
  }
  if (!inInitialiser && !last.empty()) names.push_back(last);
  return names;
}

// Whether the declaration [begin, end) declares a function: a "(" at its top
// level before any initialiser.
bool declaresFunction(const TokenView& view, std::size_t begin, std::size_t end) {
  for (std::size_t i = begin; i < end; ++i) {
    const Token& token = view.at(i);
    if (token.is("(")) return true;
    if (token.is("=") || token.is("{") || token.is(";")) return false;
    if (isOpening(token)) i = view.closing(i);
  }
  return false;
}

RowItem rowItem(const TokenView& view, TokenRange range) {
  RowItem item;
  // A value braced for its member's type (`{"ID.Line950"}` for an optional
  // jump target) reads as the value inside; `{}` gives none.
  TokenRange value = range;
  if (range.end > range.begin + 1 && view.at(range.begin).is("{") && view.closing(range.begin) == range.end - 1) {
    value = {range.begin + 1, range.end - 1};
  }
  const Spelling spelling = value.begin < value.end ? view.spell(value) : Spelling{};
  if (spelling.isLiteral() && spelling.choices.size() == 1) item.text = spelling.literals().front();
  for (std::size_t i = range.begin; i < range.end; ++i) {
    if (!view.at(i).is("&") || !view.at(i + 1).isIdentifier()) continue;
    std::size_t last = i + 1;
    while (view.at(last + 1).is("::") && view.at(last + 2).isIdentifier()) last += 2;
    item.scripts.push_back(view.at(last).text);
  }
  return item;
}

}  // namespace

std::vector<std::string> structMembers(const TokenView& view, std::size_t open) {
  const std::size_t close = view.closing(open);
  std::vector<std::string> members;
  std::size_t i = open + 1;
  while (i < close) {
    if (isAccessSpecifier(view.at(i)) && view.at(i + 1).is(":")) {
      i += 2;
      continue;
    }
    const std::size_t end = declarationEnd(view, i, close);
    if (!opensNoDataMember(view.at(i)) && !declaresFunction(view, i, end)) {
      for (std::string& name : declaredNames(view, i, end)) members.push_back(std::move(name));
    }
    i = std::max(end, i + 1);
  }
  return members;
}

std::optional<ReadTable> readRowTable(const TokenView& view, std::size_t at) {
  const Token& type = view.at(at);
  if (!type.isIdentifier() || isStatementWord(type) || !view.at(at + 1).isIdentifier() || !view.at(at + 2).is("[")) {
    return std::nullopt;
  }
  if (at > 0 && (view.at(at - 1).is(".") || view.at(at - 1).is("->"))) return std::nullopt;
  std::size_t brace = view.closing(at + 2) + 1;
  if (view.at(brace).is("=")) ++brace;
  if (!view.at(brace).is("{")) return std::nullopt;
  ReadTable read;
  read.table.type = type.text;
  read.table.name = view.at(at + 1).text;
  read.end = view.closing(brace) + 1;
  for (const TokenRange& part : view.arguments(brace)) {
    if (!view.at(part.begin).is("{") || view.closing(part.begin) != part.end - 1) return std::nullopt;
    TableRow row;
    row.line = view.at(part.begin).line;
    for (const TokenRange& value : view.arguments(part.begin)) {
      if (view.at(value.begin).is(".") && view.at(value.begin + 1).isIdentifier() && view.at(value.begin + 2).is("=")) {
        row.designated.emplace_back(view.at(value.begin + 1).text, rowItem(view, {value.begin + 3, value.end}));
      } else {
        row.positional.push_back(rowItem(view, value));
      }
    }
    read.table.rows.push_back(std::move(row));
  }
  if (read.table.rows.empty()) return std::nullopt;
  return read;
}

std::optional<RowItem> rowValue(const TableRow& row, const std::vector<std::string>& members,
                                const std::string& member) {
  for (const auto& [designator, item] : row.designated) {
    if (designator == member) return item;
  }
  const auto position = std::find(members.begin(), members.end(), member);
  if (position == members.end()) return std::nullopt;
  const auto index = static_cast<std::size_t>(position - members.begin());
  if (!row.designated.empty() || index >= row.positional.size()) return std::nullopt;
  return row.positional[index];
}

}  // namespace gen_dependents
