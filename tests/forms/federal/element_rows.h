// The value elements of a built page checked row by row: kind, tab, jump
// and formatter, for the page tests of the federal schedules.
#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "morvane/document/page.h"

namespace federal_page_rows {

using morvane::Element;
using morvane::ElementKind;

inline const Element* find(const morvane::Page& page, std::string_view name) {
  for (const Element& element : page.elements()) {
    if (element.name() == name) return &element;
  }
  return nullptr;
}

// An element: kind (C calculated, E entry, D entry with default, H hidden,
// F page function, X check box), tab, jump and formatter.
struct Row {
  const char* name;
  char kind;
  int tab;
  const char* jump;
  const morvane::Formatter* format;
};

inline void expectElements(const morvane::Page& page, const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Element* element = find(page, row.name);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->jumpTargets(), row.jump);
    EXPECT_EQ(element->formatter(), row.format);
    if (const auto* field = element->argsAs<morvane::UserEntryFieldArgs>()) {
      const char kind = field->DataEntry ? (field->HasScript ? 'D' : 'E') : 'C';
      EXPECT_EQ(kind, row.kind);
      EXPECT_EQ(field->TabIndex, row.tab);
      EXPECT_EQ(field->TabStop, field->DataEntry);
    } else if (element->argsAs<morvane::PageFunctionArgs>() != nullptr) {
      EXPECT_EQ(row.kind, 'F');
    } else if (element->argsAs<morvane::CheckBoxArgs>() != nullptr) {
      EXPECT_EQ(row.kind, 'X');
    } else {
      EXPECT_EQ(element->kind(), ElementKind::HiddenField);
      EXPECT_EQ(row.kind, 'H');
    }
  }
}

}  // namespace federal_page_rows
