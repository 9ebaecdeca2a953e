// The construction operations: page descriptions and their elements, fonts
// and formatters, the records of the library's tables, and page loading.
#include "morvane/script/genhelper.h"

#include <cassert>
#include <utility>

#include "morvane/registry/service_container.h"
#include "morvane/script/declared_copy.h"

namespace morvane {
namespace {

const Element& addElement(Page* page, ElementArgs args) {
  assert(page != nullptr && "an element needs the page that initPageDocument returned");
  return page->add(std::move(args));
}

// A declared copy is bound to the one copy script, under the selector its own
// script would have: stored files, tracing and the recalculation see an
// element with a script. Returns whether the element is a declared copy.
template <class Args>
bool bindDeclaredCopy(const Page* page, Args& args, Selector& script) {
  if (!args.CopyOf) return false;
  assert(!script && "a declared copy has no script of its own");
  assert(splitFieldPath(*args.CopyOf) && "a declared copy names its source as \"Page.Field\"");
  assert(!args.Name.empty() && "a declared copy has a name");
  if (page != nullptr) script = {page->id() + "_" + args.Name + "_Script:", &copyDeclaredSource};
  return true;
}

// A formatter of the kind its constructor makes; the kind name passed must
// name that kind.
Formatter formatterOf(std::string_view kindName, FormatterKind expected, int hAlign) {
  const std::optional<FormatterKind> kind = formatterKindFromName(kindName);
  assert(kind && "unknown formatter kind name");
  assert(*kind == expected && "formatter kind name does not match its constructor");
  Formatter formatter;
  formatter.kind = kind.value_or(expected);
  formatter.HAlign = hAlign;
  return formatter;
}

// Positional reading of a dependents list: a page id opens the list and
// follows every "" separator; every other text is a field, even one spelled
// like a page id.
template <class Texts>
DependentsList readDependents(const Texts& texts) {
  DependentsList groups;
  bool expectPageId = true;
  for (std::string_view text : texts) {
    if (text.empty()) {
      assert(!expectPageId && "a dependents list has a separator at its start or two in a row");
      assert(!groups.back().fields.empty() && "a dependents group names a page and no field");
      expectPageId = true;
    } else if (expectPageId) {
      groups.push_back(DependentsGroup{std::string(text), {}});
      expectPageId = false;
    } else {
      groups.back().fields.emplace_back(text);
    }
  }
  assert(!groups.empty() && "a dependents list names at least one dependent");
  assert(!expectPageId && "a dependents list ends with a separator");
  assert(!groups.back().fields.empty() && "a dependents group names a page and no field");
  return groups;
}

}  // namespace

// --- Page description and elements.

Page* GenHelper::initPageDocument(Document& doc, PageDocumentArgs args) {
  return &doc.createPage(std::move(args));
}

const Element& GenHelper::initUserEntryFieldDocument(Page* page, Document&, UserEntryFieldArgs args) {
  if (bindDeclaredCopy(page, args, args.ScriptSel)) args.HasScript = true;
  return addElement(page, std::move(args));
}

const Element& GenHelper::initNullDocument(Page* page, Document&, NullArgs args) {
  bindDeclaredCopy(page, args, args.ScriptSel);
  return addElement(page, std::move(args));
}

const Element& GenHelper::initPageFunctionDocument(Page* page, Document&, PageFunctionArgs args) {
  return addElement(page, std::move(args));
}

const Element& GenHelper::initLabel(Page* page, Document&, LabelArgs args) {
  return addElement(page, std::move(args));
}

const Element& GenHelper::initScriptLabel(Page* page, Document&, ScriptLabelArgs args) {
  return addElement(page, std::move(args));
}

const Element& GenHelper::initCheckBox(Page* page, Document&, CheckBoxArgs args) {
  bindDeclaredCopy(page, args, args.Script);
  return addElement(page, std::move(args));
}

const Element& GenHelper::initRadioButton(Page* page, Document&, RadioButtonArgs args) {
  bindDeclaredCopy(page, args, args.Script);
  return addElement(page, std::move(args));
}

const Element& GenHelper::initCombobox(Page* page, Document&, ComboboxArgs args) {
  return addElement(page, std::move(args));
}

const Element& GenHelper::initLine(Page* page, Document&, LineArgs args) {
  return addElement(page, std::move(args));
}

const Element& GenHelper::initRectangle(Page* page, Document&, RectangleArgs args) {
  return addElement(page, std::move(args));
}

const Element& GenHelper::initRectangle(Page* page, Document&, FilledRectangleArgs args) {
  return addElement(page, std::move(args));
}

const Element& GenHelper::initImage(Page* page, Document&, ImageArgs args) {
  return addElement(page, std::move(args));
}

const Element& GenHelper::initPdf417(Page* page, Document&, Pdf417Args args) {
  return addElement(page, std::move(args));
}

const Element& GenHelper::initDoNotPrintLine(Page* page, Document&, DoNotPrintLineArgs args) {
  return addElement(page, std::move(args));
}

void GenHelper::RegisterPageDiagnostics(Document& doc, sv pageId, DiagnosticList diagnostics) {
  // Builders register right after describing their page, so the page is the
  // one the document described last.
  Page* page = doc.lastCreatedPage();
  assert(page != nullptr && page->id() == pageId &&
         "diagnostics are registered by the builder of that page, after its description");
  if (page == nullptr || page->id() != pageId) return;
  page->registerDiagnostics(std::move(diagnostics));
}

// --- Fonts and formatters.

Font GenHelper::initFont(sv family, float size, bool bold, bool underline) {
  return initFont(family, size, bold, underline, false);
}

Font GenHelper::initFont(sv family, float size, bool bold, bool underline, bool italic) {
  return Font{.family = std::string(family), .size = size, .bold = bold, .underline = underline,
              .italic = italic};
}

Formatter GenHelper::initDefaultFormatterFormatter(sv kind, int HAlign) {
  return formatterOf(kind, FormatterKind::Default, HAlign);
}

Formatter GenHelper::initTextFormatterFormatter(sv kind, std::optional<std::string> FormatString,
                                                int HAlign) {
  Formatter formatter = formatterOf(kind, FormatterKind::Text, HAlign);
  formatter.FormatString = std::move(FormatString);
  return formatter;
}

Formatter GenHelper::initNumericTextFormatterFormatter(sv kind, sv NumericFormatString, int HAlign) {
  Formatter formatter = formatterOf(kind, FormatterKind::NumericText, HAlign);
  formatter.NumericFormatString = std::string(NumericFormatString);
  return formatter;
}

Formatter GenHelper::initCurrencyFormatterFormatter(sv kind, bool AllowNegative, bool AllowNegativeOnly,
                                                    bool DataEntry, int NDecimals, sv StringForDisplay,
                                                    std::optional<std::string> LowerBound,
                                                    std::optional<std::string> UpperBound, int HAlign,
                                                    sv Separator, int MaxChars, bool ZSuppress) {
  Formatter formatter = formatterOf(kind, FormatterKind::Currency, HAlign);
  formatter.AllowNegative = AllowNegative;
  formatter.AllowNegativeOnly = AllowNegativeOnly;
  formatter.DataEntry = DataEntry;
  formatter.NDecimals = NDecimals;
  formatter.StringForDisplay = std::string(StringForDisplay);
  formatter.LowerBound = std::move(LowerBound);
  formatter.UpperBound = std::move(UpperBound);
  formatter.Separator = std::string(Separator);
  formatter.MaxChars = MaxChars;
  formatter.ZSuppress = ZSuppress;
  return formatter;
}

Formatter GenHelper::initNumericFormatterFormatter(sv kind, bool AllowNegative, bool AllowNegativeOnly,
                                                   int NDecimals, sv StringForDisplay,
                                                   std::optional<std::string> LowerBound,
                                                   std::optional<std::string> UpperBound, int HAlign) {
  Formatter formatter = formatterOf(kind, FormatterKind::Numeric, HAlign);
  formatter.AllowNegative = AllowNegative;
  formatter.AllowNegativeOnly = AllowNegativeOnly;
  formatter.NDecimals = NDecimals;
  formatter.StringForDisplay = std::string(StringForDisplay);
  formatter.LowerBound = std::move(LowerBound);
  formatter.UpperBound = std::move(UpperBound);
  return formatter;
}

Formatter GenHelper::initPercentFormatterFormatter(sv kind, int NDecimals, sv StringForDisplay,
                                                   int HAlign) {
  Formatter formatter = formatterOf(kind, FormatterKind::Percent, HAlign);
  formatter.NDecimals = NDecimals;
  formatter.StringForDisplay = std::string(StringForDisplay);
  return formatter;
}

Formatter GenHelper::initPercentWithoutSignFormatterFormatter(sv kind, int NDecimals,
                                                              sv StringForDisplay, int HAlign) {
  Formatter formatter = formatterOf(kind, FormatterKind::PercentWithoutSign, HAlign);
  formatter.NDecimals = NDecimals;
  formatter.StringForDisplay = std::string(StringForDisplay);
  return formatter;
}

Formatter GenHelper::initDateFormatterFormatter(sv kind, int HAlign, sv Separator) {
  Formatter formatter = formatterOf(kind, FormatterKind::Date, HAlign);
  formatter.Separator = std::string(Separator);
  return formatter;
}

Formatter GenHelper::initDateYearFormatterFormatter(sv kind, int HAlign) {
  return formatterOf(kind, FormatterKind::DateYear, HAlign);
}

Formatter GenHelper::initDateYearMonthFormatterFormatter(sv kind, int HAlign, sv Separator) {
  Formatter formatter = formatterOf(kind, FormatterKind::DateYearMonth, HAlign);
  formatter.Separator = std::string(Separator);
  return formatter;
}

Formatter GenHelper::initDateTimeFormatterFormatter(sv kind, int HAlign) {
  return formatterOf(kind, FormatterKind::DateTime, HAlign);
}

Formatter GenHelper::initTelephoneFormatterFormatter(sv kind, int HAlign, sv Separator) {
  Formatter formatter = formatterOf(kind, FormatterKind::Telephone, HAlign);
  formatter.Separator = std::string(Separator);
  return formatter;
}

Formatter GenHelper::initIntTelephoneFormatterFormatter(sv kind, int HAlign, sv Separator) {
  Formatter formatter = formatterOf(kind, FormatterKind::IntTelephone, HAlign);
  formatter.Separator = std::string(Separator);
  return formatter;
}

Formatter GenHelper::initSINFormatterFormatter(sv kind, int HAlign) {
  return formatterOf(kind, FormatterKind::SIN, HAlign);
}

Formatter GenHelper::initFederalBusinessNumberFormatterFormatter(sv kind, int HAlign) {
  return formatterOf(kind, FormatterKind::FederalBusinessNumber, HAlign);
}

Formatter GenHelper::initAlbertaBusinessNumberFormatterFormatter(sv kind, int HAlign) {
  return formatterOf(kind, FormatterKind::AlbertaBusinessNumber, HAlign);
}

Formatter GenHelper::initNameFormatterFormatter(sv kind, int HAlign) {
  return formatterOf(kind, FormatterKind::Name, HAlign);
}

Formatter GenHelper::initAlphaNumericFormatterFormatter(sv kind, int HAlign) {
  return formatterOf(kind, FormatterKind::AlphaNumeric, HAlign);
}

Formatter GenHelper::initEmailFormatterFormatter(sv kind, int HAlign) {
  return formatterOf(kind, FormatterKind::Email, HAlign);
}

Formatter GenHelper::initCharityNumberFormatterFormatter(sv kind, int HAlign) {
  return formatterOf(kind, FormatterKind::CharityNumber, HAlign);
}

Formatter GenHelper::initCanadianPostalCodeFormatterFormatter(sv kind, int HAlign, sv Separator) {
  Formatter formatter = formatterOf(kind, FormatterKind::CanadianPostalCode, HAlign);
  formatter.Separator = std::string(Separator);
  return formatter;
}

Formatter GenHelper::initURLFormatterFormatter(sv kind, int HAlign) {
  return formatterOf(kind, FormatterKind::URL, HAlign);
}

// --- Records of the library's tables.

DependentsList GenHelper::makeList(std::initializer_list<sv> texts) {
  return readDependents(texts);
}

DependentsList GenHelper::makeList(const std::vector<std::string>& texts) {
  return readDependents(texts);
}

ApplicationConstant GenHelper::initApplicationConstant(sv name, sv type, sv value) {
  return ApplicationConstant{.name = std::string(name), .type = std::string(type),
                             .value = std::string(value), .script = {}};
}

ApplicationConstant GenHelper::initApplicationConstant(sv name, sv type, Selector script) {
  return ApplicationConstant{.name = std::string(name), .type = std::string(type), .value = {},
                             .script = std::move(script)};
}

std::shared_ptr<FormCatalogueEntry> GenHelper::initFormCatalogue(FormCatalogueEntry entry) {
  return std::make_shared<FormCatalogueEntry>(std::move(entry));
}

std::shared_ptr<ProvincialCatalogue> GenHelper::initProvincialCatalogue(ProvincialCatalogue forms) {
  return std::make_shared<ProvincialCatalogue>(std::move(forms));
}

std::shared_ptr<DiagnosticInfo> GenHelper::initDiagnosticInfo(sv id, sv form, sv page, sv category,
                                                              sv severity, OptText title, OptText desc,
                                                              OptText fTitle, OptText fDesc,
                                                              Selector script) {
  auto info = std::make_shared<DiagnosticInfo>();
  info->id = std::string(id);
  info->form = std::string(form);
  info->page = std::string(page);
  info->category = std::string(category);
  info->severity = std::string(severity);
  info->title = std::move(title);
  info->desc = std::move(desc);
  info->fTitle = std::move(fTitle);
  info->fDesc = std::move(fDesc);
  info->script = std::move(script);
  return info;
}

TargetInfo GenHelper::initTargetInfo(sv page, sv element, OptText suggestedAction,
                                     OptText frSuggestedAction) {
  return TargetInfo{.page = std::string(page), .element = std::string(element),
                    .suggestedAction = std::move(suggestedAction),
                    .frSuggestedAction = std::move(frSuggestedAction)};
}

FormGroup GenHelper::initGroup(sv id, sv exclusiveWith, std::vector<std::string> memberForms) {
  return FormGroup{.id = std::string(id), .exclusiveWith = std::string(exclusiveWith),
                   .memberForms = std::move(memberForms)};
}

ScheduleItem GenHelper::initScheduleData(sv itemNumber, sv page, sv element, sv engText, sv frText,
                                         sv showDot, sv engDesc, sv frDesc, sv dntShowRF,
                                         OptText format) {
  return ScheduleItem{.itemNumber = std::string(itemNumber), .page = std::string(page),
                      .element = std::string(element), .engText = std::string(engText),
                      .frText = std::string(frText), .showDot = std::string(showDot),
                      .engDesc = std::string(engDesc), .frDesc = std::string(frDesc),
                      .dntShowRF = std::string(dntShowRF), .format = std::move(format)};
}

RollForwardSource GenHelper::initPageElement(sv page, sv sourceElement, sv openSourcePage,
                                             sv openSourceElement) {
  return RollForwardSource{.page = std::string(page), .sourceElement = std::string(sourceElement),
                           .openSourcePage = std::string(openSourcePage),
                           .openSourceElement = std::string(openSourceElement), .script = {}};
}

RollForwardSource GenHelper::initPageElement(Selector script) {
  return RollForwardSource{.page = {}, .sourceElement = {}, .openSourcePage = {},
                           .openSourceElement = {}, .script = std::move(script)};
}

// --- Engine state.

std::string GenHelper::language() { return ServiceContainer::container().language(); }

void GenHelper::startPageViewLoading(sv pageId, int instance, Document& doc) {
  ServiceContainer::container().startPageLoading(pageId, instance, doc);
}

void GenHelper::startStepViewLoading(sv pageId, int instance, Document& doc) {
  ServiceContainer::container().startPageLoading(pageId, instance, doc);
}

Page* GenHelper::sundaryPageView() { return ServiceContainer::container().loadedPage(); }

void GenHelper::endPageLoading() { ServiceContainer::container().endPageLoading(); }

}  // namespace morvane
