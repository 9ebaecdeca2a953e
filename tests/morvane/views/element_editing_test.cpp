// Editing rules of elements: who may be changed, and where jumps lead.
#include "morvane/views/element_editing.h"

#include <gtest/gtest.h>

#include "morvane/document/element.h"

namespace morvane::views {
namespace {

TEST(ElementEditing, EntryAndOverridableElementsAreEditable) {
  const ScriptFn script = +[](ExecutionContext&) {};
  struct Row {
    const char* name;
    ElementArgs args;
    PageLanguage language;
    bool editable;
    bool tabStop;
  };
  // clang-format off
  const std::vector<Row> rows = {
    {"entry field",                  UserEntryFieldArgs{.TabStop = true, .DataEntry = true},                       PageLanguage::English, true,  true},
    {"entry field with a default",   UserEntryFieldArgs{.ScriptSel = {"s", script}, .TabStop = true, .DataEntry = true, .HasScript = true}, PageLanguage::English, true, true},
    {"calculated field",             UserEntryFieldArgs{.ScriptSel = {"s", script}, .IsCalculated = true},          PageLanguage::English, false, false},
    {"legitimate override",          UserEntryFieldArgs{.ScriptSel = {"s", script}, .Legtimate = true, .IsCalculated = true}, PageLanguage::English, true, false},
    {"immutable entry field",        UserEntryFieldArgs{.TabStop = true, .DataEntry = true, .IMMUTABLE = true},    PageLanguage::English, false, false},
    {"English-only field in French", UserEntryFieldArgs{.TabStop = true, .DataEntry = true, .Language = "English"}, PageLanguage::French, false, false},
    {"entry check box",              CheckBoxArgs{.TabStop = true, .DataEntry = true},                             PageLanguage::English, true,  true},
    {"calculated check box",         CheckBoxArgs{.Script = {"s", script}, .IsCalculated = true},                  PageLanguage::English, false, false},
    {"entry radio button",           RadioButtonArgs{.TabStop = true, .DataEntry = true},                          PageLanguage::English, true,  true},
    {"combo box",                    ComboboxArgs{},                                                               PageLanguage::English, true,  true},
    {"calculated combo box",         ComboboxArgs{.Script = {"s", script}},                                        PageLanguage::English, false, false},
    {"hidden field",                 NullArgs{},                                                                   PageLanguage::English, false, false},
    {"label",                        LabelArgs{},                                                                  PageLanguage::English, false, false},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Element element(row.args, 0);
    EXPECT_EQ(isEditable(element, row.language), row.editable);
    EXPECT_EQ(isTabStop(element, row.language), row.tabStop);
  }
}

TEST(ElementEditing, JumpTargetsAreReadFromTheirText) {
  struct Row {
    const char* name;
    OptText jump;
    std::vector<JumpTarget> targets;
  };
  // clang-format off
  const std::vector<Row> rows = {
    {"no jump",            std::nullopt,                                  {}},
    {"one field",          "ID.Line950",                                  {{"ID", "Line950"}}},
    {"several, spaced",    "G8299_1.G8299_8234, G8299_1.G8299_8235",      {{"G8299_1", "G8299_8234"}, {"G8299_1", "G8299_8235"}}},
    {"a page alone",       "T2_1",                                        {{"T2_1", ""}}},
    {"empty entries",      ",ID.A,,",                                     {{"ID", "A"}}},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(jumpTargetsOf(Element(UserEntryFieldArgs{.JumpPageName = row.jump}, 0)), row.targets);
  }
}

}  // namespace
}  // namespace morvane::views
