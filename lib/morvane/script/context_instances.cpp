// Execution context: instance strings, the lists of qualifying copies that a
// multi-copy form builds copy by copy, one three-digit entry ("000"-"999") per copy.
#include "morvane/script/context.h"

#include <cstdint>
#include <optional>
#include <string>

namespace morvane {
namespace {

constexpr std::size_t kEntryLength = 3;
constexpr int kLastEntryCopy = 999;

// The entry of a copy, or nothing for a copy three digits cannot write.
std::optional<std::string> entryOf(int copy) {
  if (copy < 0 || copy > kLastEntryCopy) return std::nullopt;
  std::string entry = std::to_string(copy);
  entry.insert(0, kEntryLength - entry.size(), '0');
  return entry;
}

// The copy an entry names; nothing for an entry that is not three digits.
std::optional<int> copyOf(std::string_view entry) {
  int copy = 0;
  for (char c : entry) {
    if (c < '0' || c > '9') return std::nullopt;
    copy = copy * 10 + (c - '0');
  }
  return copy;
}

std::size_t entryCount(std::string_view list) { return list.size() / kEntryLength; }

}  // namespace

// A copy beyond 999 has no entry and leaves the base unchanged.
ExecutionContext::str ExecutionContext::InstanceString(sv base) {
  const auto entry = entryOf(binding_.copy);
  return entry ? str(base) + *entry : str(base);
}

// The copy at a 1-based position; -1 below 1, past the last entry, or for an
// entry that names no copy.
double ExecutionContext::InstanceFromString(sv entries, const Decimal& position) {
  const std::int64_t index = position.truncated() - 1;
  if (index < 0 || static_cast<std::uint64_t>(index) >= entryCount(entries)) return -1;
  const auto copy = copyOf(entries.substr(static_cast<std::size_t>(index) * kEntryLength, kEntryLength));
  return copy ? *copy : -1;
}

// The 0-based position of a copy's entry; -1 when the list does not hold it.
ExecutionContext::i32 ExecutionContext::IndexFromInstanceString(sv entries, i32 copy) {
  const auto entry = entryOf(copy);
  if (!entry) return -1;
  for (std::size_t i = 0; i < entryCount(entries); ++i) {
    if (entries.substr(i * kEntryLength, kEntryLength) == *entry) return static_cast<i32>(i);
  }
  return -1;
}

}  // namespace morvane
