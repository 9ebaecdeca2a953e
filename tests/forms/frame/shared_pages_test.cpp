// The shared pages as the engine finds them: each builder runs by name, each
// scripted element's script is the one its selector names, and every visible
// element lies on the page in both languages.
#include <gtest/gtest.h>

#include <set>

#include "frame_fixture.h"
#include "morvane/script/declared_copy.h"

namespace sabrenix {
namespace {

using morvane::Element;
using morvane::ElementKind;
using morvane::Page;

struct PageRow {
  const char* id;
  int width;
  int height;
  int printDepth;
  std::optional<std::string> printSelector;
  std::optional<std::string> title;
  std::optional<std::string> frTitle;
  std::size_t elements;
};

// clang-format off
const PageRow kPages[] = {
  { "Notes",         816, 1056, 1056, "Notes_PrintSelector", "S100 Notes",          "A100 Commentaires", 11  },
  { "DoNotSubmit",   814, 1054, 1056, "PrintDoNotSubmit",    std::nullopt,          std::nullopt,        2   },
  { "Sum",           814, 1054, 5000, "PrintSum1",           "Tax Summary",         "Sommaire",          64  },
  { "Sched",         816, 1056, 1056, "Sched_1",             "Schedule",            "Annexe",            165 },
  { "Email",         814, 1054, 1056, std::nullopt,          "Online email",        "Online email",      14  },
  { "Preferences_1", 814, 316,  1056, "PrintPreferences",    "Company Preferences", std::nullopt,        22  },
};
// clang-format on

// Builds a page through its class found by name.
const Page* buildByName(morvane::ClassRegistry& registry, morvane::Document& doc, std::string_view pageId) {
  const morvane::PageBuilderFn builder = registry.pageBuilder(pageId);
  EXPECT_NE(builder, nullptr) << pageId;
  return builder ? builder(doc) : nullptr;
}

class SharedPages : public ::testing::Test {
 protected:
  void SetUp() override { registerSabrenixClasses(registry); }
  morvane::ClassRegistry registry;
  morvane::Document doc;
};

TEST_F(SharedPages, EachBuilderDescribesItsPage) {
  for (const PageRow& row : kPages) {
    SCOPED_TRACE(row.id);
    const Page* page = buildByName(registry, doc, row.id);
    ASSERT_NE(page, nullptr);
    const morvane::PageDocumentArgs& description = page->description();
    EXPECT_EQ(description.Name, row.id);
    EXPECT_TRUE(description.Visible);
    EXPECT_TRUE(description.SplitPage);
    EXPECT_EQ(description.Width, row.width);
    EXPECT_EQ(description.Height, row.height);
    EXPECT_EQ(description.PrnDepth, row.printDepth);
    EXPECT_EQ(description.PrintSelector, row.printSelector);
    EXPECT_EQ(description.Title, row.title);
    EXPECT_EQ(description.FTitle, row.frTitle);
    EXPECT_EQ(description.Tooltip, row.title);
    EXPECT_EQ(description.FTooltip, row.frTitle);
    EXPECT_EQ(description.PdfFile, std::nullopt);
    EXPECT_EQ(description.HelpID, std::nullopt);
    EXPECT_EQ(page->elements().size(), row.elements);
    EXPECT_FALSE(page->hasDiagnostics());
    if (row.printSelector) {
      EXPECT_NE(page->printFlag(), nullptr);
    }
  }
}

TEST_F(SharedPages, EveryScriptIsBoundToOneElementThroughItsSelector) {
  for (const PageRow& row : kPages) {
    SCOPED_TRACE(row.id);
    const Page* page = buildByName(registry, doc, row.id);
    ASSERT_NE(page, nullptr);
    std::set<std::string> bound;
    for (int index : page->scriptedElements()) {
      const Element& element = page->elements()[static_cast<std::size_t>(index)];
      const std::string& selector = element.script().name;
      SCOPED_TRACE(selector);
      EXPECT_EQ(selector, std::string(row.id) + "_" + element.name() + "_Script:");
      // A declared copy runs the one copy script; every other element its own.
      EXPECT_EQ(element.script().fn == &morvane::copyDeclaredSource, !element.copySource().empty());
      EXPECT_NE(element.script().fn, nullptr);
      EXPECT_TRUE(bound.insert(selector).second);
    }
  }
}

// The English and the French layout of a visible element.
struct Layout {
  int x, y, width, height;
};

template <class A>
std::vector<Layout> sized(const A& a) {
  return {{a.X, a.Y, a.Width, a.Height}, {a.frX, a.frY, a.FrWidth, a.FrHeight}};
}

struct LayoutVisitor {
  std::vector<Layout> operator()(const morvane::UserEntryFieldArgs& a) const { return sized(a); }
  std::vector<Layout> operator()(const morvane::LabelArgs& a) const { return sized(a); }
  std::vector<Layout> operator()(const morvane::ScriptLabelArgs& a) const { return sized(a); }
  std::vector<Layout> operator()(const morvane::ComboboxArgs& a) const { return sized(a); }
  std::vector<Layout> operator()(const morvane::CheckBoxArgs& a) const {
    return {{a.X, a.Y, a.Width, a.Height}, {a.frX, a.frY, a.Width, a.Height}};
  }
  std::vector<Layout> operator()(const morvane::LineArgs& a) const {
    return {{a.X, a.Y, a.X1 - a.X, a.Y1 - a.Y}, {a.fX, a.fY, a.fX1 - a.fX, a.fY1 - a.fY}};
  }
  std::vector<Layout> operator()(const morvane::RectangleArgs& a) const {
    return {{a.X, a.Y, a.W, a.H}, {a.fX, a.fY, a.fW, a.fH}};
  }
  // Hidden fields and the kinds these pages do not draw.
  template <class A>
  std::vector<Layout> operator()(const A&) const {
    return {};
  }
};

std::vector<Layout> layoutsOf(const Element& element) { return std::visit(LayoutVisitor{}, element.args()); }

TEST_F(SharedPages, VisibleElementsLieOnThePageWithUniqueNames) {
  for (const PageRow& row : kPages) {
    SCOPED_TRACE(row.id);
    const Page* page = buildByName(registry, doc, row.id);
    ASSERT_NE(page, nullptr);
    std::set<std::string> names;
    for (const Element& element : page->elements()) {
      SCOPED_TRACE(element.name());
      if (!element.name().empty()) {
        EXPECT_TRUE(names.insert(element.name()).second);
      }
      for (const Layout& layout : layoutsOf(element)) {
        EXPECT_GE(layout.x, 0);
        EXPECT_GE(layout.y, 0);
        EXPECT_GE(layout.width, 0);
        EXPECT_GE(layout.height, 0);
        EXPECT_LE(layout.x + layout.width, row.width);
        EXPECT_LE(layout.y + layout.height, row.height);
      }
    }
  }
}

TEST_F(SharedPages, EveryValueElementHasAFormat) {
  for (const PageRow& row : kPages) {
    SCOPED_TRACE(row.id);
    const Page* page = buildByName(registry, doc, row.id);
    ASSERT_NE(page, nullptr);
    for (const Element& element : page->elements()) {
      SCOPED_TRACE(element.name());
      if (element.holdsValue() && element.kind() != ElementKind::DoNotPrintLine) {
        EXPECT_NE(element.formatter(), nullptr);
      }
    }
  }
}

TEST_F(SharedPages, TheFreeFormGridRunsAcrossEachLineAndDown) {
  const Page* page = buildByName(registry, doc, "Sched");
  ASSERT_NE(page, nullptr);
  struct Row {
    const char* name;
    int x, y, width, tabIndex;
  };
  // clang-format off
  const Row rows[] = {
    { "Sched_1",   201, 71,  81,  5   },
    { "Sched_2",   87,  119, 333, 7   },
    { "Sched_3",   479, 119, 81,  8   },
    { "Sched_4",   587, 119, 81,  9   },
    { "Sched_5",   87,  135, 333, 10  },
    { "Sched_158", 87,  951, 333, 163 },
    { "Sched_160", 587, 951, 81,  165 },
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Element* element = page->find(row.name);
    ASSERT_NE(element, nullptr);
    const auto* field = element->argsAs<morvane::UserEntryFieldArgs>();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(std::tie(field->X, field->Y, field->Width, field->TabIndex),
              std::tie(row.x, row.y, row.width, row.tabIndex));
    EXPECT_TRUE(field->DataEntry);
    EXPECT_FALSE(field->HasScript);
  }
}

}  // namespace
}  // namespace sabrenix
