// The mapping description tree: declaration in order and property lookups.
#include "zorlith/mapping_description.h"

namespace zorlith {

std::string_view MappingElement::property(std::string_view key) const {
  const auto it = properties.find(key);
  return it == properties.end() ? std::string_view() : std::string_view(it->second);
}

MappingGroup& MappingGroup::addGroup(std::string_view name, std::optional<Properties> properties) {
  auto group = std::make_unique<MappingGroup>(std::string(name), std::move(properties));
  MappingGroup& added = *group;
  children_.emplace_back(std::move(group));
  return added;
}

void MappingGroup::addElement(std::string_view name, Properties properties) {
  children_.emplace_back(MappingElement{std::string(name), std::move(properties)});
}

std::string_view MappingGroup::property(std::string_view key) const {
  if (!properties_) return {};
  const auto it = properties_->find(key);
  return it == properties_->end() ? std::string_view() : std::string_view(it->second);
}

}  // namespace zorlith
