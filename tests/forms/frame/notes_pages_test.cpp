// The notes page (numbered copies, version stamp, printing only with text)
// and the do-not-submit banner that follows the mandatory Internet filing flag.
#include <gtest/gtest.h>

#include "frame_fixture.h"

namespace sabrenix {
namespace {

using morvane::Value;

class NotesPage : public ::testing::Test {
 protected:
  void SetUp() override {
    r.doc.setSystemValue("FormsVersion", Value("1.0"));
    r.doc.setSystemValue("FormsBuild", Value("23"));
    r.doc.setSystemValue("FederalApprovalNo", Value("RC-25-117"));
    r.calc.loadForm("Notes", {"Notes"}, true);
  }

  void write(int copy, const char* notes) { r.calc.setValue("Notes", "gifiNotes", copy, Value(notes)); }

  testing::FrameReturn r;
};

TEST_F(NotesPage, ACopyWithNotesShowsPageOneAndTheVersionStamp) {
  write(0, "Inventory valued at cost.");
  r.calc.fullCalculation();
  EXPECT_EQ(r.amount("Notes", "NotesPage"), morvane::Decimal(1));
  EXPECT_EQ(r.text("Notes", "Notes_204"), "Version: 1.0-23 RC-25-117");
  EXPECT_TRUE(r.prints("Notes"));
}

TEST_F(NotesPage, CopiesNumberThemselvesAndOnlyCopiesWithTextPrint) {
  r.calc.setCopyCount("Notes", 3);
  write(0, "First page of notes.");
  write(2, "Third page of notes.");
  r.calc.fullCalculation();
  for (int copy = 0; copy < 3; ++copy) {
    SCOPED_TRACE(copy);
    EXPECT_EQ(r.amount("Notes", "NotesPage", copy), morvane::Decimal(copy + 1));
  }
  EXPECT_TRUE(r.prints("Notes", 0));
  EXPECT_FALSE(r.prints("Notes", 1));
  EXPECT_TRUE(r.prints("Notes", 2));
}

TEST_F(NotesPage, OnlyAnEmptyTextKeepsACopyFromPrinting) {
  struct Row {
    const char* name;
    const char* notes;
    bool prints;
  };
  // clang-format off
  const Row rows[] = {
    { "empty",                  "",                 false },
    { "blanks only",            "   ",              true  },
    { "empty lines only",       "\n\n",             true  },
    { "a line over 78 chars",   "0123456789012345678901234567890123456789012345678901234567890123456789012345678901", true },
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    write(0, row.notes);
    r.calc.fullCalculation();
    EXPECT_EQ(r.prints("Notes"), row.prints);
  }
}

class DoNotSubmitPage : public ::testing::Test {
 protected:
  void SetUp() override {
    r.loadSource("T2_1");
    r.calc.loadForm("DoNotSubmit", {"DoNotSubmit"});
  }
  testing::FrameReturn r;
};

TEST_F(DoNotSubmitPage, TheBannerAndThePrintFlagFollowMandatoryInternetFiling) {
  const std::string banner =
      "Do not submit. You are required to file your T2 Corporation Income Tax Return by Corporation Internet Filing "
      "service, as identified under section 150.1 of the Income Tax Act. Otherwise you will have to pay a mandatory "
      "Internet filing penalty of $500.00 under subsection 162(7.2) of the Income Tax Act.";
  struct Row {
    const char* name;
    const char* mandatoryCIF;  // nullptr: never set
    bool prints;
  };
  // clang-format off
  const Row rows[] = {
    { "blank",         nullptr, false },
    { "mandatory",     "1",     true  },
    { "not mandatory", "0",     false },
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.mandatoryCIF) r.key("T2_1", "mandatoryCIF", row.mandatoryCIF);
    r.calc.fullCalculation();
    EXPECT_EQ(r.prints("DoNotSubmit"), row.prints);
    const std::vector<std::string> expected = {row.prints ? banner : ""};
    EXPECT_EQ(r.labelArguments("DoNotSubmit", "seeScrLabel29"), expected);
  }
}

}  // namespace
}  // namespace sabrenix
