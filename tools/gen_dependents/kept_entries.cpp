// Reading the hand-kept entries: entries of a line and its indented
// continuations, "kind head: body because reason".
#include "kept_entries.h"

#include <cctype>
#include <optional>
#include <sstream>

namespace gen_dependents {
namespace {

struct RawEntry {
  std::string text;
  int line = 0;
};

bool isBlankOrComment(std::string_view line) {
  for (char c : line) {
    if (c == '#') return true;
    if (!std::isspace(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// An entry starts at a line that begins with a letter; indented lines go on
// with it.
std::vector<RawEntry> splitEntries(const std::string& text) {
  std::vector<RawEntry> entries;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (isBlankOrComment(line)) continue;
    if (std::isspace(static_cast<unsigned char>(line.front())) && !entries.empty()) {
      entries.back().text += " " + line;
    } else {
      entries.push_back({line, number});
    }
  }
  return entries;
}

std::vector<std::string> words(std::string_view text) {
  std::vector<std::string> out;
  std::string current;
  for (char c : text) {
    if (std::isspace(static_cast<unsigned char>(c)) || c == ';') {
      if (!current.empty()) out.push_back(std::move(current));
      current.clear();
      if (c == ';') out.emplace_back(";");
    } else {
      current += c;
    }
  }
  if (!current.empty()) out.push_back(std::move(current));
  return out;
}

// "P f f; Q g" as groups; every group a page and at least one name.
bool readGroups(const std::vector<std::string>& body, std::vector<NamedGroup>& groups, std::string& fault) {
  NamedGroup group;
  auto close = [&]() {
    if (group.page.empty() || group.names.empty()) {
      fault = "a group needs a page id and at least one name";
      return false;
    }
    groups.push_back(std::move(group));
    group = {};
    return true;
  };
  for (const std::string& word : body) {
    if (word == ";") {
      if (!close()) return false;
    } else if (group.page.empty()) {
      group.page = word;
    } else {
      group.names.push_back(word);
    }
  }
  return close();
}

std::optional<KeptEntry::Kind> kindOf(std::string_view word) {
  if (word == "row") return KeptEntry::Kind::Row;
  if (word == "reader") return KeptEntry::Kind::Reader;
  if (word == "list") return KeptEntry::Kind::List;
  return std::nullopt;
}

std::size_t headSize(KeptEntry::Kind kind) {
  return kind == KeptEntry::Kind::Row || kind == KeptEntry::Kind::Reader ? 2 : 1;
}

// The entry, or a fault text.
std::optional<KeptEntry> readEntry(const RawEntry& raw, const std::string& file, std::string& fault) {
  const std::size_t colon = raw.text.find(':');
  const std::size_t because = raw.text.find(" because ");
  if (colon == std::string::npos || because == std::string::npos || because < colon) {
    fault = "an entry reads \"kind head: body because reason\"";
    return std::nullopt;
  }
  std::vector<std::string> head = words(raw.text.substr(0, colon));
  const std::optional<KeptEntry::Kind> kind = head.empty() ? std::nullopt : kindOf(head.front());
  if (!kind) {
    fault = "an entry starts with row, reader or list";
    return std::nullopt;
  }
  head.erase(head.begin());
  if (head.size() != headSize(*kind)) {
    fault = "this kind of entry names " + std::to_string(headSize(*kind)) + " name(s) before the colon";
    return std::nullopt;
  }
  KeptEntry entry{*kind, head, {}, {}, file, raw.line};
  std::string reason = raw.text.substr(because + 9);
  while (!reason.empty() && std::isspace(static_cast<unsigned char>(reason.back()))) reason.pop_back();
  if (reason.find_first_not_of(' ') == std::string::npos) {
    fault = "the reason after \"because\" is missing";
    return std::nullopt;
  }
  entry.reason = reason;
  const std::vector<std::string> body = words(raw.text.substr(colon + 1, because - colon - 1));
  if (!readGroups(body, entry.groups, fault)) {
    return std::nullopt;
  }
  for (const std::string& name : entry.head) {
    if (!isPlainName(name)) fault = "\"" + name + "\" is not a page id or name";
  }
  for (const NamedGroup& group : entry.groups) {
    if (!isPlainName(group.page)) fault = "\"" + group.page + "\" is not a page id";
    for (const std::string& name : group.names) {
      if (!isPlainName(name)) fault = "\"" + name + "\" is not a name";
    }
  }
  if (!fault.empty()) return std::nullopt;
  return entry;
}

}  // namespace

bool isPlainName(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  }
  return true;
}

std::vector<KeptEntry> parseKeptEntries(const SourceFile& file, std::vector<Problem>& problems) {
  std::vector<KeptEntry> entries;
  for (const RawEntry& raw : splitEntries(file.text)) {
    std::string fault;
    std::optional<KeptEntry> entry = readEntry(raw, file.path, fault);
    if (entry) {
      entries.push_back(std::move(*entry));
    } else {
      problems.push_back({file.path, raw.line, fault});
    }
  }
  return entries;
}

}  // namespace gen_dependents
