// T2 page 1 page functions and diagnostic conditions: which pages the
// answers add to the return or take out (asked of a small catalogue of
// stand-in forms), and when each error condition is raised.
#include <gtest/gtest.h>

#include "t2_1_fixture.h"

namespace sabrenix {
namespace {

using morvane::Decimal;
using testing::T2Page1Return;

using Arrange = void (*)(T2Page1Return&);

// --- Page functions.

TEST(T2Page1Functions, AnswersAddTheirSchedules) {
  struct Row {
    const char* name;
    Arrange arrange;
    const char* form;
    bool held;
  };
  // clang-format off
  const Row rows[] = {
    {"treaty exemption adds S91",   [](T2Page1Return& r) { r.keyFlag("ID", "Line82", true); },      "S91", true },
    {"no treaty exemption",         [](T2Page1Return&) {},                                           "S91", false},
    {"non-resident adds S97",       [](T2Page1Return& r) { r.keyFlag("ID", "Nonresident", true); }, "S97", true },
    {"incorporation adds S24",      [](T2Page1Return& r) { r.keyFlag("ID", "Line070", true); },     "S24", true },
    {"amalgamation adds S24",       [](T2Page1Return& r) { r.keyFlag("ID", "Line071", true); },     "S24", true },
    {"section 88 wind-up adds S24", [](T2Page1Return& r) { r.keyFlag("ID", "Line072", true); },     "S24", true },
    {"no first-return event",       [](T2Page1Return& r) { r.keyFlag("ID", "FinalYear", true); },   "S24", false},
    {"H1: multiple jurisdictions with Ontario income", [](T2Page1Return& r) {
        r.systemAmount("Province", "12"); r.systemAmount("FYEnd", "2025.365");
        r.load("S5"); r.keyFlag("S5", "S5Line013", true); },                                        "H1",  true },
    {"H1: no Ontario income",       [](T2Page1Return& r) {
        r.systemAmount("Province", "12"); r.systemAmount("FYEnd", "2025.365"); },                   "H1",  false},
    {"H1: Ontario alone",           [](T2Page1Return& r) {
        r.systemAmount("Province", "5"); r.systemAmount("FYEnd", "2025.365");
        r.load("S5"); r.keyFlag("S5", "S5Line013", true); },                                        "H1",  false},
    {"H1: year ending in 2007",     [](T2Page1Return& r) {
        r.systemAmount("Province", "12"); r.systemAmount("FYEnd", "2007.365");
        r.load("S5"); r.keyFlag("S5", "S5Line013", true); },                                        "H1",  false},
    {"S524: Ontario year spanning 1 January 2009", [](T2Page1Return& r) {
        r.systemAmount("Province", "5"); r.systemAmount("FYStart", "2008.200");
        r.systemAmount("FYEnd", "2009.199"); },                                                    "S524", true },
    {"S524: Ontario 2025 year",     [](T2Page1Return& r) {
        r.systemAmount("Province", "5"); r.systemAmount("FYStart", "2025.001");
        r.systemAmount("FYEnd", "2025.365"); },                                                    "S524", false},
    {"S524: Ontario 2025 first year after amalgamation", [](T2Page1Return& r) {
        r.systemAmount("Province", "5"); r.systemAmount("FYStart", "2025.001");
        r.systemAmount("FYEnd", "2025.365"); r.keyFlag("ID", "Line071", true); },                  "S524", true },
    {"S524: Ontario income of a multiple-jurisdiction first year", [](T2Page1Return& r) {
        r.systemAmount("Province", "12"); r.systemAmount("FYStart", "2025.001");
        r.systemAmount("FYEnd", "2025.365"); r.keyFlag("ID", "Line070", true);
        r.load("S5"); r.keyFlag("S5", "S5Line013", true); },                                        "S524", true },
    {"S524: not harmonized (Quebec)", [](T2Page1Return& r) {
        r.systemAmount("Province", "9"); r.systemAmount("FYStart", "2025.001");
        r.systemAmount("FYEnd", "2025.365"); r.keyFlag("ID", "Line070", true);
        r.load("S5"); r.keyFlag("S5", "S5Line013", true); },                                        "S524", false},
    {"BC page from 2018",           [](T2Page1Return& r) { r.systemAmount("FYStart", "2018.001"); }, "S427_After", true },
    {"BC page not before 2018",     [](T2Page1Return& r) { r.systemAmount("FYStart", "2017.365"); }, "S427_After", false},
    {"do-not-submit always",        [](T2Page1Return&) {},                                           "DoNotSubmit", true},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    T2Page1Return r;
    row.arrange(r);
    r.calculate();
    EXPECT_EQ(r.holds(row.form), row.held);
  }
}

TEST(T2Page1Functions, ChangedAnswersTakeSchedulesOut) {
  T2Page1Return r;
  for (const char* form : {"S91", "S97", "S24", "H1", "S524"}) r.calc.loadForm(form);
  r.calculate();
  for (const char* form : {"S91", "S97", "S24", "H1", "S524"}) {
    SCOPED_TRACE(form);
    EXPECT_FALSE(r.holds(form));
  }
  EXPECT_FALSE(r.flag("T2_1_87"));
}

TEST(T2Page1Functions, TheBusinessConsentPagesNeedAProfessionalWebProduct) {
  struct Row {
    const char* name;
    const char* professional;
    const char* webProduct;
    bool held;
  };
  // clang-format off
  const Row rows[] = {
    {"professional web product", "1", "1", true },
    {"professional desktop",     "1", "0", false},
    {"self-filing web product",  "0", "1", false},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    T2Page1Return r;
    for (const char* form : {"AuthPaperData", "RC59x"}) r.calc.loadForm(form);
    r.systemAmount("bProfessional", row.professional);
    r.systemAmount("bT2WebProduct", row.webProduct);
    r.calculate();
    for (const char* form : {"AuthPaperData", "RC59x", "RC59EfileInformation"}) {
      EXPECT_EQ(r.holds(form), row.held) << form;
    }
    EXPECT_EQ(r.flag("ashPageFunctionField1"), row.held);
  }
}

// Before 2018 the page function names "S427", which no form bears: nothing
// is added, nothing else changes, and the request is stored as made.
TEST(T2Page1Functions, BritishColumbiaPageIsNeverTakenOut) {
  T2Page1Return r;
  r.calc.loadForm("S427_After");
  r.systemAmount("FYStart", "2017.182");
  r.calculate();
  EXPECT_TRUE(r.holds("S427_After"));
  EXPECT_FALSE(r.holds("S427"));
  EXPECT_TRUE(r.flag("IncludeS427"));
}

TEST(T2Page1Functions, PageFunctionsStoreTheirAnswers) {
  T2Page1Return r;
  r.keyFlag("ID", "Nonresident", true);
  r.calculate();
  EXPECT_TRUE(r.flag("T2_1_77"));
  EXPECT_FALSE(r.flag("T2_1_67"));
  EXPECT_TRUE(r.flag("PIDonotsubmit"));
}

// --- Diagnostic conditions.

struct ConditionRow {
  const char* name;
  Arrange arrange;
  const char* field;
  bool raised;
};

void expectConditions(const ConditionRow* begin, const ConditionRow* end) {
  for (const ConditionRow* row = begin; row != end; ++row) {
    SCOPED_TRACE(row->name);
    T2Page1Return r;
    row->arrange(r);
    r.calc.fullCalculation();
    EXPECT_EQ(r.flag(row->field), row->raised) << row->field;
  }
}

TEST(T2Page1Diagnostics, AddressConditions) {
  // clang-format off
  const ConditionRow rows[] = {
    {"020 yes, mailing country and province blank", [](T2Page1Return& r) {
        r.keyFlag("ID", "Line020", true); },                                                  "T2_1_78", true },
    {"020 no, province blank", [](T2Page1Return& r) {
        r.keyFlag("ID", "T2_1_21", true); },                                                  "T2_1_78", false},
    {"Canada with a province code", [](T2Page1Return& r) {
        r.keyText("ID", "MailCountry", "CA"); r.keyText("ID", "Mail4", "QC"); },               "T2_1_78", false},
    {"Canada with a state code", [](T2Page1Return& r) {
        r.keyText("ID", "MailCountry", "CA"); r.keyText("ID", "Mail4", "NY"); },               "T2_1_78", true },
    {"code in lower case", [](T2Page1Return& r) {
        r.keyText("ID", "Mail4", "on"); },                                                    "T2_1_78", true },
    {"foreign country, any province", [](T2Page1Return& r) {
        r.keyText("ID", "MailCountry", "FR"); },                                              "T2_1_78", false},
    {"books changed, province blank", [](T2Page1Return& r) {
        r.keyFlag("ID", "Line030", true); },                                                  "T2_1_80", true },
    {"books changed, province entered", [](T2Page1Return& r) {
        r.keyFlag("ID", "Line030", true); r.keyText("ID", "Line036", "NS"); },                 "T2_1_80", false},
    {"books changed, province from the head office", [](T2Page1Return& r) {
        r.keyFlag("ID", "Line030", true); r.keyFlag("ID", "ID_HeadofficeYes", true);
        r.system("POProv", "AB"); },                                                          "T2_1_80", false},
    {"books unchanged", [](T2Page1Return&) {},                                                "T2_1_80", false},
    {"books abroad", [](T2Page1Return& r) {
        r.keyFlag("ID", "Line030", true); r.keyText("ID", "BookCountry", "US"); },             "T2_1_80", false},
    {"address change under mandatory filing", [](T2Page1Return& r) {
        r.keyFlag("ID", "AddressChanged", true); },                          "mandatoryFilingandAddChanged", true },
    {"mailing change under mandatory filing", [](T2Page1Return& r) {
        r.keyFlag("ID", "Line020", true); },                                 "mandatoryFilingandAddChanged", true },
    {"no change", [](T2Page1Return&) {},                                     "mandatoryFilingandAddChanged", false},
    {"filing is always mandatory", [](T2Page1Return& r) {
        r.keyFlag("ID", "AddressChanged", true); },                                           "AddressChange_Diag", false},
    {"name changed", [](T2Page1Return& r) {
        r.systemAmount("bCorpNameChanged", "1"); },                         "mandatoryFilingandNameChanged", true },
    {"name unchanged", [](T2Page1Return&) {},                               "mandatoryFilingandNameChanged", false},
  };
  // clang-format on
  expectConditions(std::begin(rows), std::end(rows));
}

TEST(T2Page1Diagnostics, StatusAndDateConditions) {
  // clang-format off
  const ConditionRow rows[] = {
    {"two exemptions", [](T2Page1Return& r) {
        r.keyFlag("ID", "Exempt1491j", true); r.keyFlag("ID", "Exempt149Other", true); },      "T2_1_82", true },
    {"one exemption", [](T2Page1Return& r) { r.keyFlag("ID", "Exempt1491e", true); },          "T2_1_82", false},
    {"incorporated, no date", [](T2Page1Return& r) { r.keyFlag("ID", "Line070", true); },     "T2_1_83", true },
    {"incorporated with date", [](T2Page1Return& r) {
        r.keyFlag("ID", "Line070", true); r.keyAmount("ID", "IncorporationDate", "2025.074"); }, "T2_1_83", false},
    {"non-resident without country", [](T2Page1Return& r) {
        r.keyFlag("ID", "Nonresident", true); },                                               "T2_1_84", true },
    {"resident without country", [](T2Page1Return&) {},                                       "T2_1_84", false},
    {"year starts before incorporation", [](T2Page1Return& r) {
        r.systemAmount("FYStart", "2025.001"); r.keyAmount("ID", "IncorporationDate", "2025.074"); },
                                                                                   "dateofIncorporationDiag", true },
    {"year starts before amalgamation", [](T2Page1Return& r) {
        r.systemAmount("FYStart", "2025.001"); r.keyAmount("ID", "IncorporationDate71", "2025.002"); },
                                                                                   "dateofIncorporationDiag", true },
    {"year starts on incorporation", [](T2Page1Return& r) {
        r.systemAmount("FYStart", "2025.074"); r.keyAmount("ID", "IncorporationDate", "2025.074"); },
                                                                                   "dateofIncorporationDiag", false},
    {"no dates", [](T2Page1Return& r) { r.systemAmount("FYStart", "2025.001"); },  "dateofIncorporationDiag", false},
    {"amalgamated, no date", [](T2Page1Return& r) { r.keyFlag("ID", "Line071", true); }, "AmalgamationDateError", true},
    {"amalgamated with date", [](T2Page1Return& r) {
        r.keyFlag("ID", "Line071", true); r.keyAmount("ID", "IncorporationDate71", "2025.001"); },
                                                                                   "AmalgamationDateError", false},
    {"type changed, no date", [](T2Page1Return& r) { r.keyFlag("ID", "typeCheckYes", true); },
                                                                                   "typeOfIncorporationDiag", true },
    {"type changed with date", [](T2Page1Return& r) {
        r.keyFlag("ID", "typeCheckYes", true); r.keyAmount("ID", "DateChanged", "2025.200"); },
                                                                                   "typeOfIncorporationDiag", false},
  };
  // clang-format on
  expectConditions(std::begin(rows), std::end(rows));
}

TEST(T2Page1Diagnostics, ConditionsOnOtherSchedules) {
  // clang-format off
  const ConditionRow rows[] = {
    {"first year, no opening balance sheet", [](T2Page1Return& r) {
        r.keyFlag("ID", "Line070", true); },                                                   "S101Diag", true },
    {"first year with opening balance sheet", [](T2Page1Return& r) {
        r.keyFlag("ID", "Line070", true); r.load("S101S"); r.keyAmount("S101S", "Include101S", "1"); },
                                                                                               "S101Diag", false},
    {"opening assets in a later year", [](T2Page1Return& r) {
        r.load("S101S"); r.keyAmount("S101S", "S101L2599", "250000"); },                        "S101_1Error", true },
    {"opening assets after amalgamation", [](T2Page1Return& r) {
        r.keyFlag("ID", "Line071", true); r.load("S101S"); r.keyAmount("S101S", "S101L2599", "250000"); },
                                                                                               "S101_1Error", false},
    {"dividend refund, Schedule 3 absent", [](T2Page1Return& r) {
        r.load("T2_6_2"); r.keyAmount("T2_6_2", "RDTOHLineJJ", "3833"); },                      "DividendrefundDiag", true },
    {"dividend refund with dividends paid", [](T2Page1Return& r) {
        r.load("T2_6_2"); r.keyAmount("T2_6_2", "RDTOHLineJJ", "3833");
        r.load("S3B"); r.keyAmount("S3B", "S3ColumnD", "10000"); },                             "DividendrefundDiag", false},
    {"no dividend refund", [](T2Page1Return&) {},                                              "DividendrefundDiag", false},
    {"Part III.1 tax, no Schedule 53 or 54", [](T2Page1Return& r) {
        r.load("T2_8"); r.keyAmount("T2_8", "Line710", "120"); },                               "Diag_0550070", true },
    {"Part III.1 tax with Schedule 54", [](T2Page1Return& r) {
        r.load("T2_8"); r.keyAmount("T2_8", "Line710", "120");
        r.load("S54"); r.keyAmount("S54", "IncludeS54", "1"); },                                "Diag_0550070", false},
    {"Schedule 97 line 300, Schedule 91 empty", [](T2Page1Return& r) {
        r.load("S97"); r.keyFlag("S97", "S97_14", true); },                                    "Diag_0910001", true },
    {"treaty exemption with Schedule 91 completed", [](T2Page1Return& r) {
        r.keyFlag("ID", "Line82", true); r.load("S91"); r.keyAmount("S91", "IncludeS91", "1"); }, "Diag_0910001", false},
    {"no treaty exemption", [](T2Page1Return&) {},                                             "Diag_0910001", false},
  };
  // clang-format on
  expectConditions(std::begin(rows), std::end(rows));
}

// Line 081 of a first return is kept as 1 or 0, and an amended return is spared.
TEST(T2Page1Diagnostics, BooksAndRecordsOfAFirstReturn) {
  struct Row {
    const char* name;
    Arrange arrange;
    const char* expected;
  };
  // clang-format off
  const Row rows[] = {
    {"first year, line 030 no", [](T2Page1Return& r) { r.keyFlag("ID", "Line070", true); },   "1"},
    {"after amalgamation, books incomplete", [](T2Page1Return& r) {
        r.keyFlag("ID", "Line071", true); r.keyFlag("ID", "Line030", true);
        r.load("Diags"); r.keyFlag("Diags", "Diags_3", true); },                              "1"},
    {"first year, books given", [](T2Page1Return& r) {
        r.keyFlag("ID", "Line070", true); r.keyFlag("ID", "Line030", true); },                 "0"},
    {"amended return", [](T2Page1Return& r) {
        r.keyFlag("ID", "Line070", true); r.load("Amendment");
        r.keyText("Amendment", "Amend1", "Corrected the tax year-end."); },                    "0"},
    {"not a first year", [](T2Page1Return&) {},                                                "0"},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    T2Page1Return r;
    row.arrange(r);
    r.calc.fullCalculation();
    EXPECT_EQ(r.amount("T2_1", "T2_1_81"), *Decimal::parse(row.expected));
  }
}

}  // namespace
}  // namespace sabrenix
