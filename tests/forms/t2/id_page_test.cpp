// The identification form's page description: the elements other pages read
// by name, their entry rules, date limits and combos, the scripts bound by
// selector, the section boxes, rules and line-number boxes.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <variant>

#include "frame/styles/TaxFormatsT22025.h"
#include "id_fixture.h"
#include "page_checks.h"

namespace sabrenix {
namespace {

using morvane::Element;
using morvane::ElementKind;
using testing::IdReturn;

std::vector<std::string> words(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::vector<std::string> out;
  for (std::string word; in >> word;) out.push_back(word);
  return out;
}

struct EntryTraits {
  int tab = 0;
  bool dataEntry = false;
  bool calculated = false;
  bool immutable = false;
  bool hasScript = false;
};

EntryTraits traitsOf(const Element& element) {
  EntryTraits traits{0, element.isDataEntry(), element.isCalculated(), false, element.hasScript()};
  std::visit(
      [&](const auto& args) {
        if constexpr (requires { args.TabIndex; }) traits.tab = args.TabIndex;
        if constexpr (requires { args.IMMUTABLE; }) traits.immutable = args.IMMUTABLE;
      },
      element.args());
  return traits;
}

class IdentificationPage : public ::testing::Test {
 protected:
  const Element& element(std::string_view name) {
    const Element* found = r.idPage().find(name);
    EXPECT_NE(found, nullptr) << name;
    static const Element kNone(morvane::LabelArgs{}, -1);
    return found ? *found : kNone;
  }
  IdReturn r;
};

TEST_F(IdentificationPage, DescribesTheHubPage) {
  const morvane::PageDocumentArgs& description = r.idPage().description();
  EXPECT_EQ(description.Name, "ID");
  EXPECT_TRUE(description.Visible);
  EXPECT_TRUE(description.SplitPage);
  EXPECT_EQ(description.Width, 814);
  EXPECT_EQ(description.Height, 3286);
  EXPECT_EQ(description.PrnDepth, 3288);
  EXPECT_EQ(description.PrintSelector, "PrintID");
  EXPECT_EQ(description.Title, "Corporation Identification");
  EXPECT_EQ(description.Tooltip, "Corporation Identification");
  EXPECT_FALSE(description.PdfFile.has_value());
  EXPECT_FALSE(description.FTitle.has_value());
  EXPECT_TRUE(r.idPage().hasDiagnostics());
}

TEST_F(IdentificationPage, EveryElementOtherPagesReadIsThereWithItsKind) {
  struct Row {
    ElementKind kind;
    std::string_view names;
  };
  // clang-format off
  const Row rows[] = {
    { ElementKind::PageFunction,
      "ValidBNFunc seePageFunctionField5 seePageFunctionField47 S89PGI seePageFunctionField52 seePageFunctionField53 "
      "seePageFunctionField48 S6PGI" },
    { ElementKind::HiddenField,
      "ValidG125SeqCond WebonlyNill S7Error S2Error FYSTime FYEndJune24 FYETime Error_RMI ID_HeadofficePostal "
      "WebcontrolChangeDate WebcontrolChangeTime ControlChange L65Time Diag_Currency L079Report ValidExchangeRate "
      "ExemptCorporation T2_4TypeCorp Certifier WebT183Date WebT183Time PrintID" },
    { ElementKind::UserEntryField,
      "PreparerName Internal_Other InternalNotes sanCalc105 sanCalc48 sanCalc49 NoofDaysi CorpOther DateChanged "
      "IDLine011 IDLine012 IDLine015 IDLine016 IDLine017 IDLine018 AddressDate Mail1 Mail2 Line023 Mail3 Line028 "
      "MailDate Books1 Books1a Line035 BookCode BooksDate ControlChangeDateAndTime IncorporationDate "
      "IncorporationDate71 exchangeRate Product1 PPercent1 Product2 PPercent2 Product3 PPercent3 Line294 sanUser36 "
      "Line951 ID_MiddleName Line950 Line954 Line955 Line956 Line958 Line959 ClientEmail sanCalc44 "
      "ESignatureDateAndTime ESignatureDate ESignatureTime WebLastYRProfile" },
    { ElementKind::RadioButton,
      "CCPC T2_1_53 T2_1_56 T2_1_57 T2_1_58 typeCheckYes typeCheckNo InvestCorpYes InvestCorpNo AddressChanged "
      "T2_1_9 Line020 T2_1_21 RMI Line030 T2_1_39 ID_Preparer_Yes ID_Preparer_No ID_HeadofficeYes ID_Headoffice_No "
      "FYAfter18Yes FYAfter18No ControlChanged T2_1_11 Line066 T2_1_17 Line067 T2_1_19 T2BeforeYes T2BeforeNo "
      "Line070 T2_1_23 Line071 T2_1_26 Line072 T2_1_33 FinalYear T2_1_37 FinalReturn T2_1_41 Canadian Nonresident "
      "Line82 T2_1_55 Exempt1491e Exempt1491j Exempt149Other CharityYes CharityNo Line270Yes Line270No Inactive "
      "T2_3_29 T2Line290Yes T2Line290No Line291 T2_3_42 Line292 T2_3_44 T2_3_45 T2_3_46 T2_3_49 T2_3_50 Line957 "
      "T2_8_48 seeRadio1 seeRadio2 ESignature_yes ESignature_no" },
    { ElementKind::Combobox, "Mail4 MailCountry Line036 BookCountry L079 RCountry Line299" },
  };
  // clang-format on
  for (const Row& row : rows) {
    for (const std::string& name : words(row.names)) {
      SCOPED_TRACE(name);
      EXPECT_EQ(element(name).kind(), row.kind);
    }
  }
}

TEST_F(IdentificationPage, EntryRulesOfEachKindOfAnswer) {
  struct Row {
    const char* name;
    EntryTraits expected;
  };
  // Entered (E), entered with a proposal (E+S), calculated (C), calculated and
  // open to change (D); "!" marks an element that cannot be changed.
  // clang-format off
  const Row rows[] = {
    //                          tab  entry  calc   immut. script
    { "PreparerName",           { 4,   true,  false, false, false } },  // E
    { "CCPC",                   { 31,  false, true,  true,  true  } },  // C!
    { "T2_1_58",                { 44,  false, true,  true,  true  } },  // C!
    { "typeCheckYes",           { 48,  true,  false, false, false } },  // E
    { "typeCheckNo",            { 50,  true,  true,  false, true  } },  // D
    { "T2_1_9",                 { 66,  false, true,  true,  true  } },  // C!
    { "ID_Preparer_No",         { 133, false, true,  false, true  } },  // C
    { "ID_HeadofficeYes",       { 136, true,  true,  false, true  } },  // D
    { "ID_Headoffice_No",       { 138, true,  false, true,  false } },  // E!
    { "ControlChangeDateAndTime", { 181, true, false, false, true } },  // E+S
    { "Canadian",               { 248, false, true,  false, true  } },  // C
    { "Nonresident",            { 250, true,  true,  false, true  } },  // D
    { "T2_3_45",                { 331, true,  false, false, false } },  // E
    { "T2_3_46",                { 333, true,  false, false, false } },  // E
    { "Line955",                { 363, true,  false, false, true  } },  // E+S
    { "seeRadio1",              { 384, true,  false, false, false } },  // E
    { "sanCalc44",              { 388, false, true,  true,  true  } },  // C!
    { "ESignatureDate",         { 401, false, true,  false, true  } },  // C
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const EntryTraits traits = traitsOf(element(row.name));
    EXPECT_EQ(traits.tab, row.expected.tab);
    EXPECT_EQ(traits.dataEntry, row.expected.dataEntry);
    EXPECT_EQ(traits.calculated, row.expected.calculated);
    EXPECT_EQ(traits.immutable, row.expected.immutable);
    EXPECT_EQ(traits.hasScript, row.expected.hasScript);
  }
}

TEST_F(IdentificationPage, TabOrderFollowsTheDrawingOrder) {
  int previous = 0;
  for (const Element& item : r.idPage().elements()) {
    const EntryTraits traits = traitsOf(item);
    if (traits.tab == 0) continue;
    SCOPED_TRACE(item.name());
    EXPECT_GT(traits.tab, previous);
    previous = traits.tab;
  }
}

TEST_F(IdentificationPage, DateLimits) {
  struct Row {
    const char* name;
    std::optional<std::string> minDate;
    std::optional<std::string> maxDate;
  };
  // clang-format off
  const Row rows[] = {
    { "AddressDate",         "1800/01/01",  "2050/12/31" },
    { "MailDate",            "1800/01/01",  "2050/12/31" },
    { "BooksDate",           "1800/01/01",  "2050/12/31" },
    { "IncorporationDate",   "1850/01/01",  "2050/12/31" },
    { "Line955",             std::nullopt,  "2100/01/01" },
    { "IncorporationDate71", std::nullopt,  std::nullopt },
    { "Line294",             std::nullopt,  std::nullopt },
    { "DateChanged",         std::nullopt,  std::nullopt },
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto* args = element(row.name).argsAs<morvane::UserEntryFieldArgs>();
    ASSERT_NE(args, nullptr);
    EXPECT_EQ(args->MinDate, row.minDate);
    EXPECT_EQ(args->MaxDate, row.maxDate);
  }
}

TEST_F(IdentificationPage, CombosStoreTheirCodes) {
  struct Row {
    const char* name;
    const char* collection;
    int valueIndex;
    int displayIndex;
  };
  // clang-format off
  const Row rows[] = {
    { "Mail4",       "ProvincesAndStates", 1, 1 },
    { "MailCountry", "Countries",          1, 1 },
    { "Line036",     "ProvincesAndStates", 1, 1 },
    { "BookCountry", "Countries",          1, 1 },
    { "L079",        "FunctionalCurrency", 0, 0 },
    { "RCountry",    "Countries",          1, 1 },
    { "Line299",     "NAICS",              0, 0 },
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto* args = element(row.name).argsAs<morvane::ComboboxArgs>();
    ASSERT_NE(args, nullptr);
    EXPECT_EQ(args->CollectionName, row.collection);
    EXPECT_EQ(args->ValueIndex, row.valueIndex);
    EXPECT_EQ(args->DisplayIndex, row.displayIndex);
    EXPECT_EQ(args->Height, 17);
  }
}

TEST_F(IdentificationPage, FormattersOfValuesOtherPagesTakeAsTheyStand) {
  using Formats = TaxFormatsT22025;
  struct Row {
    const char* name;
    const morvane::Formatter* format;
  };
  const Row rows[] = {
      {"NoofDaysi", Formats::NumericFormatter1()},
      {"ValidExchangeRate", Formats::NumericFormatter7()},
      {"exchangeRate", Formats::NumericFormatter7()},
      {"ControlChangeDateAndTime", Formats::DateTimeFormatter1()},
      {"IDLine018", Formats::CanadianPostalCodeFormatter1()},
      {"ValidBNFunc", Formats::NumericFormatter2()},
      {"ESignatureTime", Formats::TextFormatter14()},
      {"Line956", Formats::IntTelephoneFormatter1()},
      {"Line959", Formats::IntTelephoneFormatter2()},
      {"PPercent1", Formats::PercentWithoutSignFormatter2()},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(element(row.name).formatter(), row.format);
  }
}

TEST_F(IdentificationPage, EveryScriptIsFoundByItsSelector) {
  EXPECT_EQ(morvane::testing::expectScriptsFoundBySelector(r.registry, r.idPage()), 84u);
}

TEST_F(IdentificationPage, PageFunctionsRunInThePassExceptTheBusinessNumberTest) {
  for (const char* name : {"seePageFunctionField5", "seePageFunctionField47", "S89PGI", "seePageFunctionField52",
                           "seePageFunctionField53", "seePageFunctionField48", "S6PGI"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(element(name).argsAs<morvane::PageFunctionArgs>()->Register);
  }
  EXPECT_FALSE(element("ValidBNFunc").argsAs<morvane::PageFunctionArgs>()->Register);
}

TEST_F(IdentificationPage, TheReviewLinkJumpsToTheFirstPageOfTheReturn) {
  EXPECT_EQ(element("sanCalc44").jumpTargets(), "T2_1.T2_1_6");
}

TEST_F(IdentificationPage, SectionBoxesRulesAndLineNumberBoxes) {
  std::vector<std::string> captions;
  int rules = 0;
  int labels = 0;
  int lineBoxes = 0;
  for (const Element& item : r.idPage().elements()) {
    if (const auto* box = item.argsAs<morvane::RectangleArgs>()) {
      captions.push_back(box->eCaption);
      EXPECT_EQ(box->X, 46);
      EXPECT_EQ(box->W, 725);
    }
    if (item.kind() == ElementKind::Line) ++rules;
    if (const auto* label = item.argsAs<morvane::LabelArgs>()) {
      ++labels;
      if (label->Inverted) ++lineBoxes;
    }
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"Internal Information", "Identification", "Address Info",
                                                "Other Information", "Additional Information", "Certification"}));
  EXPECT_EQ(rules, 13);
  EXPECT_EQ(labels, 238);
  EXPECT_EQ(lineBoxes, 65);
  // The rules come last, after every other element.
  const auto& elements = r.idPage().elements();
  for (std::size_t i = elements.size() - 13; i < elements.size(); ++i) EXPECT_EQ(elements[i].kind(), ElementKind::Line);
}

}  // namespace
}  // namespace sabrenix
