// Tests of the construction operations: pages and elements as builders make
// them, dependents lists, formatters, table records and page loading.
#include "morvane/script/genhelper.h"

#include <gtest/gtest.h>

#include <functional>

#include "demo_classes.h"
#include "morvane/registry/registry.h"
#include "morvane/registry/service_container.h"
#include "morvane/script/declared_copy.h"

namespace morvane {
namespace {

void noScript(ExecutionContext&) {}

// --- The demonstration page, built through its class found by name.

TEST(GenHelperDemoPage, BuilderFoundByNameDescribesEveryElementWithItsScript) {
  ClassRegistry registry;
  registerDemoClasses(registry);
  Document doc;
  const PageBuilderFn build = registry.pageBuilder("Demo");
  ASSERT_NE(build, nullptr);
  const Page* page = build(doc);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->id(), "Demo");
  EXPECT_EQ(doc.lastCreatedPage(), page);

  struct Row {
    const char* name;
    ElementKind kind;
    const char* selector;  // "" when the element has no script
  };
  const Row rows[] = {
      {"Line100", ElementKind::UserEntryField, ""},
      {"Line110", ElementKind::UserEntryField, ""},
      {"Line120", ElementKind::UserEntryField, "Demo_Line120_Script:"},
      {"IsSmall", ElementKind::CheckBox, ""},
      {"Summary", ElementKind::ScriptLabel, "Demo_Summary_Script:"},
      {"seeFlexDoNotPrintLine1", ElementKind::DoNotPrintLine, "Demo_seeFlexDoNotPrintLine1_Script:"},
      {"Line150", ElementKind::HiddenField, "Demo_Line150_Script:"},
      {"FuncDouble", ElementKind::PageFunction, "Demo_FuncDouble_Script:"},
      {"PrintDemo", ElementKind::HiddenField, "Demo_PrintDemo_Script:"},
      {"Demo_1", ElementKind::Label, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Element* element = page->find(row.name);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->kind(), row.kind);
    EXPECT_EQ(element->script().name, row.selector);
    EXPECT_EQ(element->hasScript(), *row.selector != '\0');
  }

  // Entered amounts: no script, HasScript 0, keyed in and in tab order.
  const auto* line100 = page->find("Line100")->argsAs<UserEntryFieldArgs>();
  ASSERT_NE(line100, nullptr);
  EXPECT_FALSE(line100->HasScript);
  EXPECT_TRUE(line100->DataEntry);
  EXPECT_TRUE(line100->TabStop);
  EXPECT_EQ(line100->TaxFormat->kind, FormatterKind::Currency);
  EXPECT_EQ(page->printFlag(), page->find("PrintDemo"));
  EXPECT_FALSE(page->find("FuncDouble")->argsAs<PageFunctionArgs>()->Register);
}

TEST(GenHelperDemoPage, EveryScriptTheBuilderBindsIsNamedFromItsPageAndElement) {
  ClassRegistry registry;
  registerDemoClasses(registry);
  for (const char* pageId : {"Demo", "DemoCopy"}) {
    SCOPED_TRACE(pageId);
    Document doc;
    const Page* page = registry.pageBuilder(pageId)(doc);
    ASSERT_FALSE(page->scriptedElements().empty());
    for (int index : page->scriptedElements()) {
      const Element& element = page->elements()[static_cast<std::size_t>(index)];
      const Selector& script = element.script();
      SCOPED_TRACE(script.name);
      EXPECT_EQ(script.name, std::string(pageId) + "_" + element.name() + "_Script:");
      EXPECT_NE(script.fn, nullptr);
      // A declared copy runs the one copy script; every other element its own.
      EXPECT_EQ(script.fn == &copyDeclaredSource, !element.copySource().empty());
    }
  }
}

// --- Element constructors.

class GenHelperElements : public ::testing::Test {
 protected:
  Document doc;
  Page* page = GenHelper::initPageDocument(doc, {.Name = "P"});

  const Element& last() const { return page->elements().back(); }
};

TEST_F(GenHelperElements, EachConstructorAddsItsKindInDrawingOrder) {
  GenHelper::initUserEntryFieldDocument(page, doc, {.Name = "Field"});
  GenHelper::initNullDocument(page, doc, {.Name = "Hidden"});
  GenHelper::initPageFunctionDocument(page, doc, {.Name = "Function"});
  GenHelper::initLabel(page, doc, {.Name = "Label"});
  GenHelper::initScriptLabel(page, doc, {.Name = "ScriptLabel"});
  GenHelper::initCheckBox(page, doc, {.Name = "Check"});
  GenHelper::initRadioButton(page, doc, {.Name = "Radio"});
  GenHelper::initCombobox(page, doc, {.Name = "Combo"});
  GenHelper::initLine(page, doc, {});
  GenHelper::initRectangle(page, doc, RectangleArgs{});
  GenHelper::initRectangle(page, doc, FilledRectangleArgs{});
  GenHelper::initImage(page, doc, {.Image = "canada_flag"});
  GenHelper::initPdf417(page, doc, {.Name = "bcSymbol1"});
  GenHelper::initDoNotPrintLine(page, doc, {});

  const ElementKind expected[] = {
      ElementKind::UserEntryField, ElementKind::HiddenField, ElementKind::PageFunction,
      ElementKind::Label,          ElementKind::ScriptLabel, ElementKind::CheckBox,
      ElementKind::RadioButton,    ElementKind::Combobox,    ElementKind::Line,
      ElementKind::FramedBox,      ElementKind::FilledBox,   ElementKind::Image,
      ElementKind::Pdf417,         ElementKind::DoNotPrintLine};
  ASSERT_EQ(page->elements().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(page->elements()[i].kind(), expected[i]);
    EXPECT_EQ(page->elements()[i].index(), static_cast<int>(i));
  }
}

TEST_F(GenHelperElements, FrenchLayoutIsKeptApartFromTheEnglishOne) {
  GenHelper::initUserEntryFieldDocument(
      page, doc, {.Width = 73, .FrWidth = 90, .FrHeight = 18, .X = 280, .Y = 181, .frX = 300, .frY = 190,
                  .Name = "Field"});
  const auto* field = last().argsAs<UserEntryFieldArgs>();
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(std::tie(field->Width, field->Height, field->X, field->Y), std::tuple(73, 16, 280, 181));
  EXPECT_EQ(std::tie(field->FrWidth, field->FrHeight, field->frX, field->frY), std::tuple(90, 18, 300, 190));

  GenHelper::initLine(page, doc, {.X = 1, .Y = 2, .X1 = 3, .Y1 = 4, .fX = 5, .fY = 6, .fX1 = 7, .fY1 = 8});
  const auto* line = last().argsAs<LineArgs>();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(std::tie(line->fX, line->fY, line->fX1, line->fY1), std::tuple(5, 6, 7, 8));
}

TEST_F(GenHelperElements, VariantsInsertedBeforeTheFormatterAreKept) {
  GenHelper::initUserEntryFieldDocument(
      page, doc,
      {.Name = "Cell",
       .cell = TableCell{.DataGroupName = "S8CCA", .FieldIndex = 24, .GroupOrigin = true, .RecordNumber = 29}});
  const TableCell* cell = last().tableCell();
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->DataGroupName, "S8CCA");
  EXPECT_EQ(std::tie(cell->FieldIndex, cell->GroupOrigin, cell->RecordNumber), std::tuple(24, true, 29));
  EXPECT_EQ(last().refSum(), nullptr);

  GenHelper::initUserEntryFieldDocument(
      page, doc,
      {.ScriptSel = {"P_Total_Script:", &noScript}, .Name = "Total", .ref = RefSum{.RefPageName = "T5_1"}});
  const RefSum* sum = last().refSum();
  ASSERT_NE(sum, nullptr);
  EXPECT_EQ(sum->RefPageName, "T5_1");
  EXPECT_EQ(sum->RefOpr, "Sum");
  EXPECT_EQ(last().tableCell(), nullptr);

  GenHelper::initNullDocument(page, doc, {.Name = "Plain"});
  EXPECT_FALSE(last().isLegitimate());
  GenHelper::initNullDocument(page, doc, {.Name = "Overridable", .Legtimate = true});
  EXPECT_TRUE(last().isLegitimate());
}

TEST_F(GenHelperElements, DoNotPrintLineIsNamedFromItsSelector) {
  GenHelper::initDoNotPrintLine(page, doc, {.Y = 300, .Script = {"P_seeFlexDoNotPrintLine1646_Script:", &noScript}});
  EXPECT_EQ(last().name(), "seeFlexDoNotPrintLine1646");
  EXPECT_EQ(page->find("seeFlexDoNotPrintLine1646"), &last());

  GenHelper::initDoNotPrintLine(page, doc, {.Y = 400});
  EXPECT_EQ(last().name(), "");
  EXPECT_FALSE(last().hasScript());
}

TEST_F(GenHelperElements, ADeclaredCopyIsBoundToTheCopyScriptUnderItsOwnSelector) {
  GenHelper::initUserEntryFieldDocument(page, doc, {.Name = "Field", .CopyOf = "T2_4.Line410"});
  GenHelper::initNullDocument(page, doc, {.Name = "Hidden", .CopyOf = "ID.Line950"});
  GenHelper::initCheckBox(page, doc, {.Name = "Check", .CopyOf = "ID.Canadian"});
  GenHelper::initRadioButton(page, doc, {.Name = "Radio", .CopyOf = "ID.CCPC"});
  GenHelper::initNullDocument(page, doc, {.Name = "Plain"});

  struct Row {
    const char* name;
    const char* source;
  };
  const Row rows[] = {{"Field", "T2_4.Line410"}, {"Hidden", "ID.Line950"}, {"Check", "ID.Canadian"}, {"Radio", "ID.CCPC"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Element* element = page->find(row.name);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->copySource(), row.source);
    EXPECT_EQ(element->script().name, std::string("P_") + row.name + "_Script:");
    EXPECT_EQ(element->script().fn, &copyDeclaredSource);
  }
  EXPECT_TRUE(page->find("Field")->argsAs<UserEntryFieldArgs>()->HasScript);
  EXPECT_EQ(page->scriptedElements().size(), std::size(rows));
  EXPECT_EQ(page->find("Plain")->copySource(), "");
}

TEST_F(GenHelperElements, ADeclaredCopyNamesOneFieldAndHasNoScriptOfItsOwn) {
  for (const char* source : {"Line410", "T2_4.", ".Line410", "T2_4.Line400,T2_4.Line405", "T2_4.Line 410"}) {
    SCOPED_TRACE(source);
    EXPECT_DEATH(GenHelper::initNullDocument(page, doc, {.Name = "Copy", .CopyOf = source}), "Page.Field");
  }
  EXPECT_DEATH(GenHelper::initNullDocument(
                   page, doc, {.ScriptSel = {"P_Copy_Script:", &noScript}, .Name = "Copy", .CopyOf = "A.B"}),
               "no script of its own");
}

TEST(FieldPaths, SplitAtTheirOneDot) {
  struct Row {
    const char* text;
    const char* page;  // nullptr: no field path
    const char* field;
  };
  const Row rows[] = {
      {"T2_4.Line410", "T2_4", "Line410"},
      {"S7_WorkChart.S7Line032DE", "S7_WorkChart", "S7Line032DE"},
      {"T2_4", nullptr, nullptr},
      {"", nullptr, nullptr},
      {"T2_4.", nullptr, nullptr},
      {"A.B.C", nullptr, nullptr},
      {"A,B.C", nullptr, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    const std::optional<FieldPath> path = splitFieldPath(row.text);
    ASSERT_EQ(path.has_value(), row.page != nullptr);
    if (!path) continue;
    EXPECT_EQ(path->page, row.page);
    EXPECT_EQ(path->field, row.field);
  }
}

TEST_F(GenHelperElements, ElementWithoutAPageIsAProgrammerError) {
  EXPECT_DEATH(GenHelper::initLabel(nullptr, doc, {.Name = "Lost"}), "needs the page");
}

// --- Diagnostics registration.

TEST(GenHelperDiagnostics, RegistersOnThePageJustDescribed) {
  Document doc;
  Page* first = GenHelper::initPageDocument(doc, {.Name = "S1"});
  Page* second = GenHelper::initPageDocument(doc, {.Name = "S2"});
  GenHelper::RegisterPageDiagnostics(doc, "S2", {});
  EXPECT_TRUE(second->hasDiagnostics());  // an empty list registers too
  EXPECT_FALSE(first->hasDiagnostics());

  Page* third = GenHelper::initPageDocument(doc, {.Name = "S3"});
  auto diagnostic = GenHelper::initDiagnosticInfo("S3_1", "S3", "S3", "Form", "Error", "Title", std::nullopt,
                                                  std::nullopt, std::nullopt, {});
  GenHelper::RegisterPageDiagnostics(doc, "S3", {diagnostic});
  ASSERT_EQ(third->diagnostics().size(), 1u);
  EXPECT_EQ(third->diagnostics().front(), diagnostic);
}

TEST(GenHelperDiagnostics, RegisteringForAnotherPageIsAProgrammerError) {
  Document doc;
  GenHelper::initPageDocument(doc, {.Name = "S1"});
  GenHelper::initPageDocument(doc, {.Name = "S2"});
  EXPECT_DEATH(GenHelper::RegisterPageDiagnostics(doc, "S1", {}), "registered by the builder of that page");
}

// --- Dependents lists.

TEST(GenHelperMakeList, ReadsGroupsPositionally) {
  struct Row {
    const char* name;
    std::vector<std::string> texts;
    DependentsList expected;
  };
  const Row rows[] = {
      {"one group, no separator", {"AT1_2", "AT1_105"}, {{"AT1_2", {"AT1_105"}}}},
      {"three groups and five dependents",
       {"Diags", "SCCPCNotCdn", "SCCPCNotprivate", "Diags_8", "", "ID", "T2Line290No", "", "T2_4", "substantive"},
       {{"Diags", {"SCCPCNotCdn", "SCCPCNotprivate", "Diags_8"}}, {"ID", {"T2Line290No"}}, {"T2_4", {"substantive"}}}},
      {"a field spelled like a page id stays a field",
       {"T1044", "T1044_2", "sanCalc74", "", "S1", "S1_2"},
       {{"T1044", {"T1044_2", "sanCalc74"}}, {"S1", {"S1_2"}}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(GenHelper::makeList(row.texts), row.expected);
  }
  EXPECT_EQ(GenHelper::makeList({"Demo", "Line120", "", "DemoCopy", "Amount"}),
            (DependentsList{{"Demo", {"Line120"}}, {"DemoCopy", {"Amount"}}}));
}

TEST(GenHelperMakeList, MalformedListsAreProgrammerErrors) {
  struct Row {
    const char* name;
    std::vector<std::string> texts;
    const char* message;
  };
  const Row rows[] = {
      {"empty list", {}, "at least one dependent"},
      {"leading separator", {"", "S1", "F"}, "separator at its start or two in a row"},
      {"doubled separator", {"S1", "F", "", "", "S2", "G"}, "separator at its start or two in a row"},
      {"trailing separator", {"S1", "F", ""}, "ends with a separator"},
      {"group without a field inside", {"S1", "", "S2", "G"}, "names a page and no field"},
      {"group without a field at the end", {"S1", "F", "", "S2"}, "names a page and no field"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_DEATH(GenHelper::makeList(row.texts), row.message);
  }
}

// --- Fonts and formatters.

TEST(GenHelperFormatters, EachConstructorMakesTheKindItsNameGives) {
  using G = GenHelper;
  struct Row {
    const char* name;
    std::function<Formatter()> make;
    FormatterKind kind;
    int hAlign;
  };
  const Row rows[] = {
      {"DefaultFormatter", [] { return G::initDefaultFormatterFormatter("DefaultFormatter", 3); }, FormatterKind::Default, 3},
      {"TextFormatter", [] { return G::initTextFormatterFormatter("TextFormatter", "&&", 2); }, FormatterKind::Text, 2},
      {"NumericTextFormatter", [] { return G::initNumericTextFormatterFormatter("NumericTextFormatter", "999", 1); }, FormatterKind::NumericText, 1},
      {"CurrencyFormatter", [] { return G::initCurrencyFormatterFormatter("CurrencyFormatter", false, false, true, 2, "#,##0;(#,##0)", std::nullopt, "0", 3, "", 12, true); }, FormatterKind::Currency, 3},
      {"NumericFormatter", [] { return G::initNumericFormatterFormatter("NumericFormatter", false, false, 2, "#,##0;(#,##0)", std::nullopt, "0", 3); }, FormatterKind::Numeric, 3},
      {"PercentFormatter", [] { return G::initPercentFormatterFormatter("PercentFormatter", 5, "#,##0.00000;(#,##0.00000)", 2); }, FormatterKind::Percent, 2},
      {"PercentWithoutSignFormatter", [] { return G::initPercentWithoutSignFormatterFormatter("PercentWithoutSignFormatter", 2, "#,##0.00;(#,##0.00)", 2); }, FormatterKind::PercentWithoutSign, 2},
      {"DateFormatter", [] { return G::initDateFormatterFormatter("DateFormatter", 1, "/"); }, FormatterKind::Date, 1},
      {"DateYearFormatter", [] { return G::initDateYearFormatterFormatter("DateYearFormatter", 2); }, FormatterKind::DateYear, 2},
      {"DateYearMonthFormatter", [] { return G::initDateYearMonthFormatterFormatter("DateYearMonthFormatter", 1, ""); }, FormatterKind::DateYearMonth, 1},
      {"DateTimeFormatter", [] { return G::initDateTimeFormatterFormatter("DateTimeFormatter", 1); }, FormatterKind::DateTime, 1},
      {"TelephoneFormatter", [] { return G::initTelephoneFormatterFormatter("TelephoneFormatter", 2, ""); }, FormatterKind::Telephone, 2},
      {"IntTelephoneFormatter", [] { return G::initIntTelephoneFormatterFormatter("IntTelephoneFormatter", 1, ""); }, FormatterKind::IntTelephone, 1},
      {"SINFormatter", [] { return G::initSINFormatterFormatter("SINFormatter", 2); }, FormatterKind::SIN, 2},
      {"FederalBusinessNumberFormatter", [] { return G::initFederalBusinessNumberFormatterFormatter("FederalBusinessNumberFormatter", 1); }, FormatterKind::FederalBusinessNumber, 1},
      {"AlbertaBusinessNumberFormatter", [] { return G::initAlbertaBusinessNumberFormatterFormatter("AlbertaBusinessNumberFormatter", 2); }, FormatterKind::AlbertaBusinessNumber, 2},
      {"NameFormatter", [] { return G::initNameFormatterFormatter("NameFormatter", 1); }, FormatterKind::Name, 1},
      {"AlphaNumericFormatter", [] { return G::initAlphaNumericFormatterFormatter("AlphaNumericFormatter", 1); }, FormatterKind::AlphaNumeric, 1},
      {"EmailFormatter", [] { return G::initEmailFormatterFormatter("EmailFormatter", 1); }, FormatterKind::Email, 1},
      {"CharityNumberFormatter", [] { return G::initCharityNumberFormatterFormatter("CharityNumberFormatter", 1); }, FormatterKind::CharityNumber, 1},
      {"CanadianPostalCodeFormatter", [] { return G::initCanadianPostalCodeFormatterFormatter("CanadianPostalCodeFormatter", 2, ""); }, FormatterKind::CanadianPostalCode, 2},
      {"URLFormatter", [] { return G::initURLFormatterFormatter("URLFormatter", 1); }, FormatterKind::URL, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Formatter formatter = row.make();
    EXPECT_EQ(formatter.kind, row.kind);
    EXPECT_EQ(formatter.HAlign, row.hAlign);
    EXPECT_STREQ(formatterKindName(row.kind), row.name);
  }
}

TEST(GenHelperFormatters, LongConstructorsKeepEachValueInItsPlace) {
  // The amount formatter that shows negatives with a minus sign and a separator.
  const Formatter currency = GenHelper::initCurrencyFormatterFormatter(
      "CurrencyFormatter", true, false, true, 5, "#,##0;-#,##0", std::nullopt, "99999999", 2, "/", 12, false);
  EXPECT_TRUE(currency.AllowNegative);
  EXPECT_FALSE(currency.AllowNegativeOnly);
  EXPECT_TRUE(currency.DataEntry);
  EXPECT_EQ(currency.NDecimals, 5);
  EXPECT_EQ(currency.StringForDisplay, "#,##0;-#,##0");
  EXPECT_EQ(currency.LowerBound, std::nullopt);
  EXPECT_EQ(currency.UpperBound, "99999999");
  EXPECT_EQ(currency.HAlign, 2);
  EXPECT_EQ(currency.Separator, "/");
  EXPECT_EQ(currency.MaxChars, 12);
  EXPECT_FALSE(currency.ZSuppress);

  const Formatter number = GenHelper::initNumericFormatterFormatter(
      "NumericFormatter", true, false, 25, "#,##0.00000;(#,##0.00000)", std::nullopt, "9999", 1);
  EXPECT_EQ(std::tie(number.AllowNegative, number.NDecimals, number.HAlign), std::tuple(true, 25, 1));
  EXPECT_EQ(number.UpperBound, "9999");

  // No format string: text of any length.
  EXPECT_EQ(GenHelper::initTextFormatterFormatter("TextFormatter", std::nullopt, 1).FormatString, std::nullopt);
  EXPECT_EQ(GenHelper::initNumericTextFormatterFormatter("NumericTextFormatter", "9999999999", 3).NumericFormatString,
            "9999999999");

  const Font italic = GenHelper::initFont("Times New Roman", 10.5f, true, false, true);
  EXPECT_EQ(italic.family, "Times New Roman");
  EXPECT_EQ(std::tie(italic.size, italic.bold, italic.underline, italic.italic), std::tuple(10.5f, true, false, true));
  EXPECT_FALSE(GenHelper::initFont("Arial", 8.25f, false, true).italic);
}

TEST(GenHelperFormatters, KindNamesAndWhatEachKindHolds) {
  for (int i = 0; i <= static_cast<int>(FormatterKind::URL); ++i) {
    const auto kind = static_cast<FormatterKind>(i);
    SCOPED_TRACE(formatterKindName(kind));
    EXPECT_EQ(formatterKindFromName(formatterKindName(kind)), kind);
    EXPECT_FALSE(holdsAmount(kind) && holdsText(kind));
    EXPECT_EQ(holdsAmount(kind) || holdsText(kind), kind != FormatterKind::Default);
  }
  EXPECT_EQ(formatterKindFromName("Formatter"), std::nullopt);
  EXPECT_EQ(formatterKindFromName("currencyformatter"), std::nullopt);

  struct Row {
    FormatterKind kind;
    bool amount;
  };
  // Date fields hold date values, which are decimals; digit codes are texts.
  const Row rows[] = {{FormatterKind::Date, true},        {FormatterKind::DateYear, true},
                      {FormatterKind::DateYearMonth, true}, {FormatterKind::DateTime, true},
                      {FormatterKind::PercentWithoutSign, true}, {FormatterKind::NumericText, false},
                      {FormatterKind::SIN, false},         {FormatterKind::CanadianPostalCode, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(formatterKindName(row.kind));
    EXPECT_EQ(holdsAmount(row.kind), row.amount);
  }
}

TEST(GenHelperFormatters, UnknownOrMismatchedKindNameIsAProgrammerError) {
  EXPECT_DEATH(GenHelper::initSINFormatterFormatter("SocialInsuranceFormatter", 1), "unknown formatter kind");
  EXPECT_DEATH(GenHelper::initDateFormatterFormatter("DateTimeFormatter", 1, "/"), "does not match");
}

// --- Records of the library's tables.

TEST(GenHelperRecords, EachValueLandsInItsOwnMember) {
  const auto diagnostic = GenHelper::initDiagnosticInfo("T2_1_3", "T2", "T2_1", "Identification", "Caution",
                                                        "title", "desc", "titre", "texte",
                                                        {"T2_1_3_Script:", &noScript});
  EXPECT_EQ(std::tie(diagnostic->id, diagnostic->form, diagnostic->page, diagnostic->category, diagnostic->severity),
            std::tie("T2_1_3", "T2", "T2_1", "Identification", "Caution"));
  EXPECT_EQ(std::tie(diagnostic->title, diagnostic->desc, diagnostic->fTitle, diagnostic->fDesc),
            std::make_tuple(OptText("title"), OptText("desc"), OptText("titre"), OptText("texte")));
  EXPECT_EQ(diagnostic->script.name, "T2_1_3_Script:");
  EXPECT_TRUE(diagnostic->targets.empty());

  const TargetInfo target = GenHelper::initTargetInfo("ID", "Line950", "Enter it", std::nullopt);
  EXPECT_EQ(std::tie(target.page, target.element), std::tie("ID", "Line950"));
  EXPECT_EQ(target.suggestedAction, "Enter it");
  EXPECT_EQ(target.frSuggestedAction, std::nullopt);

  const ScheduleItem item = GenHelper::initScheduleData("1", "G100", "G100_1001", "1001", "1002", "False",
                                                        "EngDescription", "FrDescription", "True", std::nullopt);
  EXPECT_EQ(std::tie(item.itemNumber, item.page, item.element, item.engText, item.frText),
            std::tie("1", "G100", "G100_1001", "1001", "1002"));
  EXPECT_EQ(std::tie(item.showDot, item.engDesc, item.frDesc, item.dntShowRF),
            std::tie("False", "EngDescription", "FrDescription", "True"));

  const RollForwardSource source = GenHelper::initPageElement("S8", "Line200", "S8_2", "Line100");
  EXPECT_EQ(std::tie(source.page, source.sourceElement, source.openSourcePage, source.openSourceElement),
            std::tie("S8", "Line200", "S8_2", "Line100"));
  EXPECT_FALSE(source.script);
  EXPECT_TRUE(GenHelper::initPageElement(Selector{"S8_Line200_All_Script:", &noScript}).script);

  const ApplicationConstant text = GenHelper::initApplicationConstant("ProductCode", "String", "T2");
  EXPECT_EQ(std::tie(text.name, text.type, text.value), std::tie("ProductCode", "String", "T2"));
  const ApplicationConstant scripted =
      GenHelper::initApplicationConstant("GSTProvinces", "Script", Selector{"ScrConstGSTProvinces:", &noScript});
  EXPECT_EQ(scripted.value, "");
  EXPECT_EQ(scripted.script.name, "ScrConstGSTProvinces:");

  const FormGroup group = GenHelper::initGroup("Slips", "", {"T5", "T3"});
  EXPECT_EQ(group.memberForms, (std::vector<std::string>{"T5", "T3"}));
}

// --- Page loading outside the tabs.

TEST(GenHelperPageLoading, TheLoadedPageIsTheOneBuiltInsideTheBracket) {
  ClassRegistry registry;
  registerDemoClasses(registry);
  Document doc;
  registry.pageBuilder("DemoCopy")(doc);  // built before: never the loaded page

  GenHelper::startPageViewLoading("Demo", 0, doc);
  EXPECT_EQ(GenHelper::sundaryPageView(), nullptr);
  const Page* built = registry.pageBuilder("Demo")(doc);
  EXPECT_EQ(GenHelper::sundaryPageView(), built);
  GenHelper::endPageLoading();
  EXPECT_EQ(GenHelper::sundaryPageView(), nullptr);
  EXPECT_FALSE(ServiceContainer::container().isLoadingPage());

  GenHelper::startStepViewLoading("DemoCopy", 2, doc);
  EXPECT_TRUE(ServiceContainer::container().isLoadingPage());
  EXPECT_EQ(GenHelper::sundaryPageView(), nullptr);
  GenHelper::endPageLoading();
}

}  // namespace
}  // namespace morvane
