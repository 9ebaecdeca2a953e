// The CIF walk on small descriptions of its own: conditions, repeated
// groups over copies, numbered lines, literal and scripted line numbers,
// scripts the class lacks, and the records it collects.
#include "zorlith/cif_walker.h"

#include <gtest/gtest.h>

#include "morvane/script/context.h"
#include "test_return.h"
#include "zorlith/t2_cif_data.h"

namespace cif_walker_tests {

using morvane::Decimal;
using morvane::ExecutionContext;
using morvane::Value;
using zorlith::CifRecord;
using zorlith::MappingGroup;
using zorlith::Properties;

// A page "W" of entered fields, held in as many copies as a test asks.
morvane::Page* buildW(morvane::Document& doc) {
  morvane::Page* page = morvane::GenHelper::initPageDocument(doc, {.Name = "W"});
  morvane::testing::field(page, doc, "Amount");
  morvane::testing::field(page, doc, "Flag");
  morvane::testing::field(page, doc, "Name", nullptr, morvane::testing::textFormat());
  return page;
}

struct Walk : morvane::testing::TestReturn {
  morvane::ClassEntry* mapping = nullptr;
  MappingGroup root;

  Walk() {
    page("W", &buildW);
    package.addForm("W", {"W"}, true);
    mapping = &registry.add("TestCIF");
  }
  void copies(int count) {
    calc.loadForm("W", {}, true);
    calc.setCopyCount("W", count);
  }
  void script(const char* selector, morvane::ScriptFn fn) { mapping->addOperation(selector, fn); }
  zorlith::CifWalk run() { return zorlith::walkCif(root, *mapping, calc.services()); }
};

Properties line(const char* number, const char* type = "Integral", Properties more = {}) {
  more["LineNumber"] = number;
  more["LineType"] = type;
  more["Length"] = "0";
  return more;
}

void answer(ExecutionContext& ctx, const Value& v) {
  if (v.holdsBool()) return ctx.AssignBool("P", "E", ctx.CurrentMultiple(), v.asBool());
  if (v.holdsText()) return ctx.AssignStr("P", "E", ctx.CurrentMultiple(), v.asText());
  ctx.Assign("P", "E", ctx.CurrentMultiple(), v.asDecimal());
}

TEST(CifWalker, FormNumbersLiteralsAndGroupsWithoutProperties) {
  Walk w;
  MappingGroup& first = w.root.addGroup("F1", Properties{{"Jurisdiction", "Federal"}});
  first.addElement("Form", line("200", "Integral", {{"SegmentType", "FormSegment"}}));
  MappingGroup& plain = first.addGroup("Plain", std::nullopt);
  plain.addElement("Key", line("STC*55*1", "Integral", {{"LiteralValue", "1"}}));
  MappingGroup& second = w.root.addGroup("F2", std::nullopt);  // no form segment of its own
  second.addElement("Unscripted", line("100"));                // neither script nor literal: not written
  second.addElement("Text", line("950", "Text", {{"ProcessScript", "Text:"}}));
  w.script("Text:", [](ExecutionContext& ctx) { answer(ctx, Value("Tremblay")); });

  const zorlith::CifWalk walk = w.run();
  const std::vector<CifRecord> expected = {
      {"200", "200", 0, "1"}, {"200", "STC*55*1", 0, "1"}, {"200", "950", 0, "Tremblay"}};
  EXPECT_EQ(walk.records, expected);
  EXPECT_TRUE(walk.problems.empty());
}

TEST(CifWalker, PreScriptAnswersLeaveNodesOutWithEverythingBelow) {
  struct Case {
    const char* name;
    morvane::ScriptFn pre;
    bool written;
  };
  const Case cases[] = {
      {"false", [](ExecutionContext& ctx) { answer(ctx, Value(false)); }, false},
      {"0", [](ExecutionContext& ctx) { answer(ctx, Value(Decimal(0))); }, false},
      {"blank text", [](ExecutionContext& ctx) { answer(ctx, Value("  ")); }, false},
      {"no answer at all", [](ExecutionContext&) {}, false},
      {"true", [](ExecutionContext& ctx) { answer(ctx, Value(true)); }, true},
      {"1", [](ExecutionContext& ctx) { answer(ctx, Value(Decimal(1))); }, true},
      {"a class number", [](ExecutionContext& ctx) { answer(ctx, Value("10.1")); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Walk w;
    MappingGroup& form = w.root.addGroup("F", std::nullopt);
    MappingGroup& row = form.addGroup("Row", Properties{{"PreScript", "Pre:"}, {"GroupType", "LoopTableRow"}});
    row.addGroup("Inner", std::nullopt).addElement("Deep", line("101", "Integral", {{"LiteralValue", "7"}}));
    form.addElement("After", line("102", "Integral", {{"LiteralValue", "8"}, {"PreScript", "Pre:"}}));
    form.addElement("Always", line("103", "Integral", {{"LiteralValue", "9"}}));
    w.script("Pre:", c.pre);
    const zorlith::CifWalk walk = w.run();
    EXPECT_EQ(walk.records.size(), c.written ? 3u : 1u);
    EXPECT_EQ(walk.records.back().line, "103");
  }
}

// A repeated group is written once per copy, its reads at that copy, its
// numbered lines counted over the copies; rows left out take no number.
TEST(CifWalker, RepeatedGroupsOverCopies) {
  Walk w;
  w.copies(3);
  for (int copy = 0; copy < 3; ++copy) {
    w.key("W", "Amount", copy == 1 ? "0" : std::to_string(100 * (copy + 1)).c_str(), copy);
  }
  MappingGroup& form = w.root.addGroup("F", std::nullopt);
  form.addElement("Form", line("008", "Integral", {{"SegmentType", "FormSegment"}}));
  MappingGroup& each = form.addGroup("Each", Properties{{"PostScript", "More:"}, {"PreScript", "Filled:"}});
  each.addElement("Amount", line("201", "Integral", {{"ProcessScript", "Amount:"}, {"Sequenced", "True"}}));
  each.addElement("Copy", line("202", "Integral", {{"ProcessScript", "Copy:"}}));
  w.script("More:", [](ExecutionContext& ctx) {
    answer(ctx, Value(ctx.lt(ctx.ToDecimal(ctx.CurrentMultiple()), ctx.ToDecimal(ctx.GetFormInstanceCount("W")))));
  });
  w.script("Filled:",
           [](ExecutionContext& ctx) { answer(ctx, Value(ctx.gt(ctx.GetRelatedValue("W", "Amount"), 0.0))); });
  w.script("Amount:", [](ExecutionContext& ctx) { answer(ctx, Value(ctx.GetRelatedValue("W", "Amount"))); });
  w.script("Copy:", [](ExecutionContext& ctx) { answer(ctx, Value(Decimal(ctx.CurrentMultiple()))); });

  const std::vector<CifRecord> expected = {{"008", "008", 0, "1"},
                                           {"008", "201", 1, "100"},
                                           {"008", "202", 0, "0"},
                                           {"008", "201", 2, "300"},
                                           {"008", "202", 0, "2"}};
  EXPECT_EQ(w.run().records, expected);
}

TEST(CifWalker, RepeatedGroupOverAnAbsentPageIsNotWritten) {
  Walk w;
  MappingGroup& each = w.root.addGroup("Each", Properties{{"PostScript", "More:"}});
  each.addElement("One", line("201", "Integral", {{"LiteralValue", "1"}}));
  w.script("More:", [](ExecutionContext& ctx) {
    answer(ctx, Value(ctx.lt(ctx.ToDecimal(ctx.CurrentMultiple()), ctx.ToDecimal(ctx.GetFormInstanceCount("W")))));
  });
  EXPECT_TRUE(w.run().records.empty());
}

TEST(CifWalker, LineNumbersFromScriptsAndScriptsTheClassLacks) {
  Walk w;
  MappingGroup& form = w.root.addGroup("F", std::nullopt);
  form.addElement("Numbered",
                  Properties{{"LineNumberScript", "Number:"}, {"LineType", "Integral"}, {"LiteralValue", "5"}});
  form.addElement("Unnumbered",
                  Properties{{"LineNumberScript", "Blank:"}, {"LineType", "Integral"}, {"LiteralValue", "6"}});
  form.addElement("Missing", line("300", "Integral", {{"ProcessScript", "Later:"}}));
  form.addGroup("Pending", Properties{{"PreScript", "Later:"}})
      .addElement("X", line("301", "Integral", {{"LiteralValue", "1"}}));
  w.script("Number:", [](ExecutionContext& ctx) { answer(ctx, Value("706*55")); });
  w.script("Blank:", [](ExecutionContext& ctx) { answer(ctx, Value("")); });

  const zorlith::CifWalk walk = w.run();
  const std::vector<CifRecord> expected = {{"", "706*55", 0, "5"}};
  EXPECT_EQ(walk.records, expected);
  EXPECT_EQ(walk.unresolvedScripts, std::vector<std::string>{"Later:"});
}

TEST(CifWalker, BadValuesAreNamedAndStopTheText) {
  Walk w;
  MappingGroup& form = w.root.addGroup("F", std::nullopt);
  form.addElement("Form", line("001", "Integral", {{"SegmentType", "FormSegment"}}));
  form.addGroup("G", std::nullopt)
      .addElement("Name",
                  Properties{{"LineNumber", "2L"}, {"LineType", "Text"}, {"Length", "3"}, {"LiteralValue", "long"}});
  const zorlith::CifWalk walk = w.run();
  ASSERT_EQ(walk.problems.size(), 1u);
  EXPECT_EQ(walk.problems[0].form, "001");
  EXPECT_EQ(walk.problems[0].line, "2L");
  EXPECT_EQ(walk.problems[0].node, "F_G_Name");

  // Through T2CIFData: the same class under the CIF class's name gives no text.
  morvane::ClassEntry& cif = w.registry.add(zorlith::kT2CifClass);
  cif.addOperation(
      zorlith::kLoadMappingInfo, zorlith::LoadMappingInfoFn{[](MappingGroup& root) {
        root.addGroup("F", std::nullopt)
            .addElement(
                "Name",
                Properties{{"LineNumber", "002"}, {"LineType", "Text"}, {"Length", "3"}, {"LiteralValue", "long"}});
      }});
  const zorlith::CifFiling filing = zorlith::T2CIFData(w.calc.services(), w.registry).dotCorString();
  EXPECT_FALSE(filing.text.has_value());
  EXPECT_EQ(filing.problems.size(), 1u);
}

TEST(CifWalker, WriterLayout) {
  const std::vector<CifRecord> records = {{"200", "001", 0, "123456782RC0001"}, {"200", "490", 2, "a|b"}};
  EXPECT_EQ(zorlith::writeCifText(records), "200|001||123456782RC0001\n200|490|2|a|b\n");
}

}  // namespace cif_walker_tests
