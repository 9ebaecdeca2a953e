// The construction operations a page builder and the library's tables call:
// page descriptions and elements, fonts and formatters, and the records of
// the library's tables.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "morvane/document/document.h"
#include "morvane/document/element_args.h"
#include "morvane/document/style.h"
#include "morvane/document/tables.h"

namespace morvane {

class GenHelper {
 public:
  using sv = std::string_view;

  // --- Page description and elements (each element is added to `page`).
  // A field, hidden field, check box or radio button given `CopyOf` is a
  // declared copy: it is bound to copyDeclaredSource under its own selector
  // and must have no script of its own.
  static Page* initPageDocument(Document& doc, PageDocumentArgs args);
  static const Element& initUserEntryFieldDocument(Page* page, Document& doc, UserEntryFieldArgs args);
  static const Element& initNullDocument(Page* page, Document& doc, NullArgs args);
  static const Element& initPageFunctionDocument(Page* page, Document& doc, PageFunctionArgs args);
  static const Element& initLabel(Page* page, Document& doc, LabelArgs args);
  static const Element& initScriptLabel(Page* page, Document& doc, ScriptLabelArgs args);
  static const Element& initCheckBox(Page* page, Document& doc, CheckBoxArgs args);
  static const Element& initRadioButton(Page* page, Document& doc, RadioButtonArgs args);
  static const Element& initCombobox(Page* page, Document& doc, ComboboxArgs args);
  static const Element& initLine(Page* page, Document& doc, LineArgs args);
  static const Element& initRectangle(Page* page, Document& doc, RectangleArgs args);
  static const Element& initRectangle(Page* page, Document& doc, FilledRectangleArgs args);
  static const Element& initImage(Page* page, Document& doc, ImageArgs args);
  static const Element& initPdf417(Page* page, Document& doc, Pdf417Args args);
  static const Element& initDoNotPrintLine(Page* page, Document& doc, DoNotPrintLineArgs args);
  /// Registers a page's diagnostics list (an empty list registers too).
  static void RegisterPageDiagnostics(Document& doc, sv pageId, DiagnosticList diagnostics);

  // --- Fonts and formatters.
  static Font initFont(sv family, float size, bool bold, bool underline);
  static Font initFont(sv family, float size, bool bold, bool underline, bool italic);
  static Formatter initDefaultFormatterFormatter(sv kind, int HAlign);
  static Formatter initTextFormatterFormatter(sv kind, std::optional<std::string> FormatString, int HAlign);
  static Formatter initNumericTextFormatterFormatter(sv kind, sv NumericFormatString, int HAlign);
  static Formatter initCurrencyFormatterFormatter(sv kind, bool AllowNegative, bool AllowNegativeOnly,
                                                  bool DataEntry, int NDecimals, sv StringForDisplay,
                                                  std::optional<std::string> LowerBound,
                                                  std::optional<std::string> UpperBound, int HAlign,
                                                  sv Separator, int MaxChars, bool ZSuppress);
  static Formatter initNumericFormatterFormatter(sv kind, bool AllowNegative, bool AllowNegativeOnly,
                                                 int NDecimals, sv StringForDisplay,
                                                 std::optional<std::string> LowerBound,
                                                 std::optional<std::string> UpperBound, int HAlign);
  static Formatter initPercentFormatterFormatter(sv kind, int NDecimals, sv StringForDisplay, int HAlign);
  static Formatter initPercentWithoutSignFormatterFormatter(sv kind, int NDecimals, sv StringForDisplay,
                                                            int HAlign);
  static Formatter initDateFormatterFormatter(sv kind, int HAlign, sv Separator);
  static Formatter initDateYearFormatterFormatter(sv kind, int HAlign);
  static Formatter initDateYearMonthFormatterFormatter(sv kind, int HAlign, sv Separator);
  static Formatter initDateTimeFormatterFormatter(sv kind, int HAlign);
  static Formatter initTelephoneFormatterFormatter(sv kind, int HAlign, sv Separator);
  static Formatter initIntTelephoneFormatterFormatter(sv kind, int HAlign, sv Separator);
  static Formatter initSINFormatterFormatter(sv kind, int HAlign);
  static Formatter initFederalBusinessNumberFormatterFormatter(sv kind, int HAlign);
  static Formatter initAlbertaBusinessNumberFormatterFormatter(sv kind, int HAlign);
  static Formatter initNameFormatterFormatter(sv kind, int HAlign);
  static Formatter initAlphaNumericFormatterFormatter(sv kind, int HAlign);
  static Formatter initEmailFormatterFormatter(sv kind, int HAlign);
  static Formatter initCharityNumberFormatterFormatter(sv kind, int HAlign);
  static Formatter initCanadianPostalCodeFormatterFormatter(sv kind, int HAlign, sv Separator);
  static Formatter initURLFormatterFormatter(sv kind, int HAlign);

  // --- Records of the library's tables.
  /// A dependents list read positionally: a page id first and after every
  /// "" separator, field names otherwise.
  static DependentsList makeList(std::initializer_list<sv> texts);
  static DependentsList makeList(const std::vector<std::string>& texts);
  static ApplicationConstant initApplicationConstant(sv name, sv type, sv value);
  static ApplicationConstant initApplicationConstant(sv name, sv type, Selector script);
  static std::shared_ptr<FormCatalogueEntry> initFormCatalogue(FormCatalogueEntry entry);
  static std::shared_ptr<ProvincialCatalogue> initProvincialCatalogue(ProvincialCatalogue forms);
  static std::shared_ptr<DiagnosticInfo> initDiagnosticInfo(sv id, sv form, sv page, sv category,
                                                            sv severity, OptText title, OptText desc,
                                                            OptText fTitle, OptText fDesc,
                                                            Selector script);
  static TargetInfo initTargetInfo(sv page, sv element, OptText suggestedAction,
                                   OptText frSuggestedAction);
  static FormGroup initGroup(sv id, sv exclusiveWith, std::vector<std::string> memberForms);
  static ScheduleItem initScheduleData(sv itemNumber, sv page, sv element, sv engText, sv frText,
                                       sv showDot, sv engDesc, sv frDesc, sv dntShowRF, OptText format);
  static RollForwardSource initPageElement(sv page, sv sourceElement, sv openSourcePage,
                                           sv openSourceElement);
  static RollForwardSource initPageElement(Selector script);

  // --- Engine state.
  /// The interface language ("English" or another text meaning French).
  static std::string language();
  /// Loading of a page outside the tabs: start, then the page builder runs,
  /// then the page built is taken, then the bracket ends.
  static void startPageViewLoading(sv pageId, int instance, Document& doc);
  static void startStepViewLoading(sv pageId, int instance, Document& doc);
  static Page* sundaryPageView();
  static void endPageLoading();
};

}  // namespace morvane
