// A mapping description: the ordered tree of named groups and elements with
// text properties that a mapping class declares for a filing format.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zorlith {

/// Text keys to text values; a key a node does not declare is absent.
using Properties = std::map<std::string, std::string, std::less<>>;

class MappingGroup;

struct MappingElement {
  std::string name;
  Properties properties;

  /// The value of `key`, "" when the element does not declare it.
  std::string_view property(std::string_view key) const;
  bool has(std::string_view key) const { return properties.contains(key); }
};

/// A group of the tree (the root is a group without name or properties).
/// Children keep their declaration order, groups and elements mixed.
class MappingGroup {
 public:
  using Child = std::variant<std::unique_ptr<MappingGroup>, MappingElement>;

  MappingGroup() = default;
  MappingGroup(std::string name, std::optional<Properties> properties)
      : name_(std::move(name)), properties_(std::move(properties)) {}

  /// Adds a group after the children declared so far and returns it, for
  /// its own children to be declared on.
  MappingGroup& addGroup(std::string_view name, std::optional<Properties> properties);
  void addElement(std::string_view name, Properties properties);

  const std::string& name() const { return name_; }
  /// Whether the group was declared with a property dictionary at all.
  bool hasProperties() const { return properties_.has_value(); }
  /// The value of `key`, "" when the group does not declare it.
  std::string_view property(std::string_view key) const;
  bool has(std::string_view key) const { return properties_ && properties_->contains(key); }
  const std::vector<Child>& children() const { return children_; }

 private:
  std::string name_;
  std::optional<Properties> properties_;
  std::vector<Child> children_;
};

/// The operation of a mapping class that declares its description on the
/// root it is handed (selector "loadMappingInfo:").
using LoadMappingInfoFn = void (*)(MappingGroup& root);
inline constexpr std::string_view kLoadMappingInfo = "loadMappingInfo:";

}  // namespace zorlith
