// The test pages "Sample" and "Tall", their scripts and dependents tables.
#include "sample_pages.h"

#include "morvane/script/context.h"
#include "morvane/script/genhelper.h"

namespace morvane::views::testing {
namespace {

using G = GenHelper;

const Font& bodyFont() {
  static const Font font = G::initFont("Microsoft Sans Serif", 8.25f, false, false);
  return font;
}
const Font& captionFont() {
  static const Font font = G::initFont("Arial", 9.75f, true, false);
  return font;
}
const Formatter& entryAmount() {
  static const Formatter f = G::initCurrencyFormatterFormatter("CurrencyFormatter", false, false, true, 2,
                                                               "#,##0;(#,##0)", std::nullopt, "0", 3, "", 12, true);
  return f;
}
const Formatter& calculatedAmount() {
  static const Formatter f = G::initCurrencyFormatterFormatter("CurrencyFormatter", false, false, false, 2,
                                                               "#,##0;(#,##0)", std::nullopt, "0", 3, "", 12, true);
  return f;
}
const Formatter& number() {
  static const Formatter f =
      G::initNumericFormatterFormatter("NumericFormatter", false, false, 2, "#,##0.00;(#,##0.00)", std::nullopt, "0", 3);
  return f;
}
const Formatter& text() {
  static const Formatter f = G::initTextFormatterFormatter("TextFormatter", std::nullopt, 1);
  return f;
}
const Formatter& flag() {
  static const Formatter f = G::initDefaultFormatterFormatter("DefaultFormatter", 1);
  return f;
}
const Formatter& date() {
  static const Formatter f = G::initDateFormatterFormatter("DateFormatter", 1, "");
  return f;
}
const Colour kCaptionText{0, 0, 128, 255};
const Colour kCaptionFill{215, 228, 242, 255};
const Colour kClearBody{255, 255, 255, 0};

Selector script(std::string_view page, std::string_view element, ScriptFn fn) {
  return {std::string(page) + "_" + std::string(element) + "_Script:", fn};
}

// A visible field of the sample page.
UserEntryFieldArgs field(std::string name, int x, int y, int tabIndex, const Formatter& format) {
  return {.TabIndex = tabIndex, .TabStop = true, .Width = 100, .FrWidth = 100, .TaxFont = &bodyFont(),
          .X = x, .Y = y, .frX = x, .frY = y, .DataEntry = true, .ZSuppress = true, .Name = std::move(name),
          .HAlign = 3, .VAlign = 2, .TaxFormat = &format};
}

UserEntryFieldArgs calculated(std::string name, int x, int y, ScriptFn fn, const Formatter& format) {
  UserEntryFieldArgs args = field(name, x, y, 0, format);
  args.ScriptSel = script("Sample", name, fn);
  args.TabStop = false;
  args.DataEntry = false;
  args.HasScript = true;
  args.IsCalculated = true;
  return args;
}

LabelArgs label(std::string name, int x, int y, int frX, std::string text, std::string frText) {
  return {.Width = 220, .FrWidth = 220, .TaxFont = &bodyFont(), .X = x, .Y = y, .frX = frX, .frY = y,
          .Name = std::move(name), .Text = std::move(text), .FrText = std::move(frText)};
}

struct Sample {
  static void Total(ExecutionContext& ctx) {
    const Decimal income = ctx.GetValue("Sample", "Income");
    const Decimal other = ctx.GetValue("Sample", "Other");
    ctx.Assign("Sample", "Total", ctx.CurrentMultiple(), ctx.add(income, other));
  }
  static void Rate(ExecutionContext& ctx) { ctx.AssignNum("Sample", "Rate", ctx.CurrentMultiple(), 10.0); }
  static void Summary(ExecutionContext& ctx) {
    const Decimal total = ctx.GetValue("Sample", "Total");
    ctx.FormatLabel(total, {});
  }
  static void PrintSample(ExecutionContext& ctx) {
    const Decimal total = ctx.GetValue("Sample", "Total");
    ctx.AssignBool("Sample", "PrintSample", ctx.CurrentMultiple(), ctx.notEquals(total, 0.0));
  }
  static void Band(ExecutionContext& ctx) {
    const bool small = ctx.GetValueBool("Sample", "IsSmall");
    ctx.AssignBool("Sample", "seeFlexDoNotPrintLine1", ctx.CurrentMultiple(), small);
  }

  static Page* build(Document& doc) {
    Page* p = G::initPageDocument(doc, {.PrintSelector = "PrintSample", .Name = "Sample",
                                        .Tooltip = "Sample page", .FTooltip = "Page exemple"});
    G::initRectangle(p, doc, RectangleArgs{.X = 30, .Y = 20, .W = 740, .H = 300, .fX = 30, .fY = 20, .fW = 740,
                                           .fH = 300, .eCaption = "Identification", .fCaption = "Section A",
                                           .CaptionFont = &captionFont(), .captionTextColor = &kCaptionText,
                                           .captionFillColor = &kCaptionFill, .bodyFillColor = &kClearBody});
    G::initLabel(p, doc, label("Sample_1", 40, 40, 60, "Business income", "Revenu d'entreprise"));
    G::initLabel(p, doc, {.Width = 24, .FrWidth = 24, .TaxFont = &bodyFont(), .Inverted = true, .X = 270, .Y = 40,
                          .frX = 270, .frY = 40, .Name = "Sample_2", .Text = "001", .FrText = "001", .HAlign = 2});
    G::initUserEntryFieldDocument(p, doc, field("Income", 300, 40, 2, entryAmount()));
    G::initLabel(p, doc, label("Sample_3", 40, 64, 40, "Other income", "Autres revenus"));
    UserEntryFieldArgs other = field("Other", 300, 64, 1, entryAmount());
    other.JumpPageName = "Tall.Keep, Sample.Total";
    G::initUserEntryFieldDocument(p, doc, other);
    UserEntryFieldArgs total = calculated("Total", 300, 88, &Total, calculatedAmount());
    total.JumpPageName = "Sample.Income";
    G::initUserEntryFieldDocument(p, doc, total);
    UserEntryFieldArgs rate = calculated("Rate", 300, 112, &Rate, number());
    rate.Legtimate = true;
    G::initUserEntryFieldDocument(p, doc, rate);
    G::initScriptLabel(p, doc, {.Width = 300, .FrWidth = 300, .TaxFont = &bodyFont(), .X = 40, .Y = 140, .frX = 40,
                                .frY = 140, .Name = "Summary", .Text = "Total: {0:C0}", .FrText = "Total : {0:C0}",
                                .ScriptSel = script("Sample", "Summary", &Summary), .TaxFormat = &text()});
    G::initCheckBox(p, doc, {.TaxFont = &bodyFont(), .TabIndex = 3, .TabStop = true, .X = 300, .Y = 164,
                             .frX = 300, .frY = 164, .DataEntry = true, .Name = "IsSmall", .TaxFormat = &flag()});
    G::initRadioButton(p, doc, {.TaxFont = &bodyFont(), .TabIndex = 4, .TabStop = true, .X = 300, .Y = 188,
                                .frX = 300, .frY = 188, .GroupName = "Choice", .DataEntry = true, .Name = "ChoiceA",
                                .TaxFormat = &flag()});
    G::initRadioButton(p, doc, {.TaxFont = &bodyFont(), .TabIndex = 5, .TabStop = true, .X = 340, .Y = 188,
                                .frX = 340, .frY = 188, .GroupName = "Choice", .DataEntry = true, .Name = "ChoiceB",
                                .TaxFormat = &flag()});
    G::initCombobox(p, doc, {.TabIndex = 6, .Width = 120, .FrWidth = 120, .TaxFont = &bodyFont(), .X = 300,
                             .Y = 212, .frX = 300, .frY = 212, .CollectionName = "Provinces", .Name = "Province",
                             .TaxFormat = &flag()});
    G::initLine(p, doc, {.X = 40, .Y = 240, .X1 = 760, .Y1 = 240, .fX = 40, .fY = 240, .fX1 = 760, .fY1 = 240});
    G::initRectangle(p, doc, FilledRectangleArgs{.X = 40, .Y = 250, .W = 100, .H = 10, .fX = 40, .fY = 250,
                                                 .fW = 100, .fH = 10});
    G::initImage(p, doc, {.Image = "logo", .X = 600, .Y = 40, .Width = 32, .Height = 32});
    G::initNullDocument(p, doc, {.ScriptSel = script("Sample", "PrintSample", &PrintSample), .X = 600, .Y = 280,
                                 .Name = "PrintSample", .TaxFormat = &flag()});
    G::initPdf417(p, doc, {.X = 420, .Y = 330, .frX = 420, .frY = 330, .Name = "Symbol", .TaxFormat = &text()});
    G::initDoNotPrintLine(p, doc, {.Y = 560, .fY = 560, .Script = script("Sample", "seeFlexDoNotPrintLine1", &Band)});
    G::initLabel(p, doc, label("Sample_4", 40, 600, 40, "Small business part", "Partie petite entreprise"));
    G::initDoNotPrintLine(p, doc, {.Y = 660, .fY = 660});
    UserEntryFieldArgs started = field("Started", 40, 700, 7, date());
    started.Width = started.FrWidth = 160;
    started.Kerning = 8;
    G::initUserEntryFieldDocument(p, doc, started);
    UserEntryFieldArgs englishOnly = field("EnglishOnly", 40, 730, 8, text());
    englishOnly.Language = "English";
    G::initUserEntryFieldDocument(p, doc, englishOnly);
    G::initLabel(p, doc, label("Sample_5", 40, 1000, 40, "Footer", "Pied de page"));
    return p;
  }

  static DependentsTable references() {
    DependentsTable table;
    table.add("Income", G::makeList({"Sample", "Total"}));
    table.add("Other", G::makeList({"Sample", "Total"}));
    table.add("Total", G::makeList({"Sample", "Summary", "PrintSample"}));
    table.add("IsSmall", G::makeList({"Sample", "seeFlexDoNotPrintLine1"}));
    return table;
  }
};

struct Tall {
  static void Band(ExecutionContext& ctx) {
    const bool keep = ctx.GetValueBool("Tall", "Keep");
    ctx.AssignBool("Tall", "seeFlexDoNotPrintLine2", ctx.CurrentMultiple(), keep);
  }

  static Page* build(Document& doc) {
    Page* p = G::initPageDocument(doc, {.SplitPage = true, .Height = 2112, .PrnDepth = 1056, .Name = "Tall"});
    G::initCheckBox(p, doc, {.TaxFont = &bodyFont(), .TabIndex = 1, .TabStop = true, .X = 40, .Y = 40, .frX = 40,
                             .frY = 40, .DataEntry = true, .Name = "Keep", .TaxFormat = &flag()});
    G::initDoNotPrintLine(p, doc, {.Y = 100, .fY = 100, .Script = script("Tall", "seeFlexDoNotPrintLine2", &Band)});
    G::initLabel(p, doc, label("Tall_1", 40, 500, 40, "Kept only when asked", "Gardé sur demande"));
    G::initDoNotPrintLine(p, doc, {.Y = 1300, .fY = 1300});
    G::initLabel(p, doc, label("Tall_2", 40, 1500, 40, "Always printed", "Toujours imprimé"));
    return p;
  }

  static DependentsTable references() {
    DependentsTable table;
    table.add("Keep", G::makeList({"Tall", "seeFlexDoNotPrintLine2"}));
    return table;
  }
};

}  // namespace

SampleReturn::SampleReturn() {
  page("Sample", &Sample::build);
  table("Sample", &Sample::references);
  page("Tall", &Tall::build);
  table("Tall", &Tall::references);
  calc.loadForm("Sample", {"Sample"});
  calc.loadForm("Tall", {"Tall"});
  calc.fullCalculation();
}

std::vector<ComboItem> ProvinceItems::items(std::string_view collectionName, PageLanguage language) const {
  if (collectionName != "Provinces") return {};
  if (language == PageLanguage::French) return {{"ON", "Ontario"}, {"QC", "Québec"}};
  return {{"ON", "Ontario"}, {"QC", "Quebec"}};
}

QImage RedLogo::image(const std::string& name) const {
  if (name != "logo") return {};
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::red);
  return image;
}

}  // namespace morvane::views::testing
