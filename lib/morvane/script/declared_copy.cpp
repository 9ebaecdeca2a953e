// The script of declared copies.
#include "morvane/script/declared_copy.h"

#include <cassert>
#include <optional>

#include "morvane/script/context.h"

namespace morvane {

void copyDeclaredSource(ExecutionContext& ctx) {
  const Element* element = ctx.binding().element;
  assert(element != nullptr && "a declared copy runs bound to its element");
  if (element == nullptr) return;
  const std::optional<FieldPath> source = splitFieldPath(element->copySource());
  assert(source && "a declared copy names its source as \"Page.Field\"");
  if (!source) return;
  ctx.storeCopyOf(source->page, source->field);
}

}  // namespace morvane
