// The terse page builder: each call turned into its element's construction.
#include "morvane/script/page_builder.h"

#include <cassert>
#include <string>
#include <utility>

#include "morvane/script/genhelper.h"

namespace morvane::builder {

namespace {

std::string text(std::string_view value) { return std::string(value); }

OptText optText(std::optional<std::string_view> value) {
  if (!value) return std::nullopt;
  return std::string(*value);
}

// Keyed in unless it has a script (or is a declared copy), calculated when it
// has one, as the element does not say otherwise.
struct EntryFlags {
  bool dataEntry;
  bool calculated;
};

EntryFlags entryFlags(bool hasScript, std::optional<bool> dataEntry, std::optional<bool> calculated) {
  return {dataEntry.value_or(!hasScript), calculated.value_or(hasScript)};
}

template <class Item>
bool hasScript(const Item& item) {
  assert(!(item.script && item.copyOf) && "a declared copy has no script of its own");
  return item.script != nullptr || item.copyOf.has_value();
}

}  // namespace

PageBuilder::PageBuilder(Document& doc, const PageStyle& style, PageDocumentArgs description)
    : doc_(doc), style_(style), page_(nullptr) {
  assert(!description.Name.empty() && "a page description names its page");
  page_ = GenHelper::initPageDocument(doc, std::move(description));
}

Selector PageBuilder::selector(std::string_view element, ScriptFn script) const {
  if (script == nullptr) return {};
  assert(!element.empty() && "a scripted element has a name");
  return {page_->id() + "_" + std::string(element) + "_Script:", script};
}

void PageBuilder::label(const Label& item) {
  const At fr = item.frAt.value_or(item.at);
  const Size frSize = item.frSize.value_or(item.size);
  GenHelper::initLabel(page_, doc_, {
      .Width = item.size.width, .Height = item.size.height,
      .FrWidth = frSize.width, .FrHeight = frSize.height,
      .TaxFont = item.font ? item.font : style_.text,
      .Inverted = item.inverted,
      .X = item.at.x, .Y = item.at.y, .frX = fr.x, .frY = fr.y,
      .Name = text(item.name),
      .Text = text(item.text),
      .FrText = text(item.frText),
      .HAlign = item.hAlign,
      .VAlign = item.vAlign,
      .UnderLine = item.underline,
      .PdfText = item.pdfText,
  });
}

void PageBuilder::scriptLabel(const ScriptLabel& item) {
  const At fr = item.frAt.value_or(item.at);
  const Size frSize = item.frSize.value_or(item.size);
  GenHelper::initScriptLabel(page_, doc_, {
      .Width = item.size.width, .Height = item.size.height,
      .FrWidth = frSize.width, .FrHeight = frSize.height,
      .TaxFont = item.font ? item.font : style_.text,
      .Inverted = false,
      .X = item.at.x, .Y = item.at.y, .frX = fr.x, .frY = fr.y,
      .Name = text(item.name),
      .Text = text(item.text),
      .FrText = text(item.frText),
      .HAlign = item.hAlign,
      .VAlign = item.vAlign,
      .UnderLine = item.underline,
      .PdfText = item.pdfText,
      .ScriptSel = selector(item.name, item.script),
      .FrScriptSel = {},
      .TaxFormat = item.format ? item.format : style_.scriptLabel,
  });
}

void PageBuilder::field(const Field& item) {
  const At fr = item.frAt.value_or(item.at);
  const Size frSize = item.frSize.value_or(item.size);
  const EntryFlags flags = entryFlags(hasScript(item), item.dataEntry, item.calculated);
  const Formatter* amount = flags.dataEntry ? style_.keyedAmount : style_.calculatedAmount;
  GenHelper::initUserEntryFieldDocument(page_, doc_, {
      .ScriptSel = selector(item.name, item.script),
      .Visible = true,
      .TabIndex = item.tabIndex,
      .TabStop = flags.dataEntry,
      .Width = item.size.width, .Height = item.size.height,
      .FrWidth = frSize.width, .FrHeight = frSize.height,
      .TaxFont = item.font ? item.font : style_.text,
      .X = item.at.x, .Y = item.at.y, .frX = fr.x, .frY = fr.y,
      .DataEntry = flags.dataEntry,
      .Legtimate = item.legitimate,
      .IMMUTABLE = item.immutable,
      .ZSuppress = item.zeroSuppress,
      .Language = text(item.language),
      .Kerning = item.kerning,
      .Name = text(item.name),
      .HasScript = hasScript(item),
      .IsCalculated = flags.calculated,
      .ExtendedDays = item.extendedDays,
      .MinDate = optText(item.minDate),
      .MaxDate = optText(item.maxDate),
      .HAlign = item.hAlign,
      .VAlign = item.vAlign,
      .JumpPageName = optText(item.jump),
      .ExtraSpaceWidth = item.extraSpaceWidth,
      .DecimalSpaceWidth = -1,
      .UseExtraSpace = item.useExtraSpace,
      .MultiLine = item.multiLine,
      .HasMesh = item.mesh,
      .cell = item.cell,
      .ref = item.ref,
      .TaxFormat = item.format ? item.format : amount,
      .CopyOf = optText(item.copyOf),
  });
}

void PageBuilder::hidden(const Hidden& item) {
  GenHelper::initNullDocument(page_, doc_, {
      .ScriptSel = selector(item.name, item.script),
      .Width = item.size.width, .Height = item.size.height,
      .X = item.at.x, .Y = item.at.y,
      .Name = text(item.name),
      .cell = item.cell,
      .Legtimate = item.legitimate,
      .TaxFormat = item.format ? item.format : style_.number,
      .CopyOf = optText(item.copyOf),
  });
}

void PageBuilder::function(const PageFunction& item) {
  GenHelper::initPageFunctionDocument(page_, doc_, {
      .ScriptSel = selector(item.name, item.script),
      .Width = item.size.width, .Height = item.size.height,
      .X = item.at.x, .Y = item.at.y,
      .Name = text(item.name),
      .Register = item.registered,
      .TaxFormat = item.format ? item.format : style_.number,
  });
}

void PageBuilder::check(const CheckBox& item) {
  const At fr = item.frAt.value_or(item.at);
  const EntryFlags flags = entryFlags(hasScript(item), item.dataEntry, item.calculated);
  GenHelper::initCheckBox(page_, doc_, {
      .Script = selector(item.name, item.script),
      .TaxFont = item.font ? item.font : style_.text,
      .TabIndex = item.tabIndex,
      .TabStop = flags.dataEntry,
      .Width = item.size.width, .Height = item.size.height,
      .X = item.at.x, .Y = item.at.y, .frX = fr.x, .frY = fr.y,
      .IsCalculated = flags.calculated,
      .Legtimate = item.legitimate,
      .IMMUTABLE = item.immutable,
      .Language = text(item.language),
      .DataEntry = flags.dataEntry,
      .Name = text(item.name),
      .JumpPageName = optText(item.jump),
      .cell = item.cell,
      .TaxFormat = style_.flag,
      .CopyOf = optText(item.copyOf),
  });
}

void PageBuilder::radio(const RadioButton& item) {
  const At fr = item.frAt.value_or(item.at);
  const EntryFlags flags = entryFlags(hasScript(item), item.dataEntry, item.calculated);
  GenHelper::initRadioButton(page_, doc_, {
      .Script = selector(item.name, item.script),
      .TaxFont = item.font ? item.font : style_.text,
      .TabIndex = item.tabIndex,
      .Displayability = "DisplayAndPrint",
      .TabStop = flags.dataEntry,
      .IsCalculated = flags.calculated,
      .Width = item.size.width, .Height = item.size.height,
      .X = item.at.x, .Y = item.at.y, .frX = fr.x, .frY = fr.y,
      .GroupName = text(item.group),
      .DataEntry = flags.dataEntry,
      .Legtimate = false,
      .IMMUTABLE = item.immutable,
      .Name = text(item.name),
      .cell = item.cell,
      .TaxFormat = style_.flag,
      .CopyOf = optText(item.copyOf),
  });
}

void PageBuilder::combo(const Combo& item) {
  const At fr = item.frAt.value_or(item.at);
  const Size frSize = item.frSize.value_or(item.size);
  GenHelper::initCombobox(page_, doc_, {
      .Script = selector(item.name, item.script),
      .ComboScript = {},
      .TabIndex = item.tabIndex,
      .Width = item.size.width, .Height = item.size.height,
      .FrWidth = frSize.width, .FrHeight = frSize.height,
      .TaxFont = item.font ? item.font : style_.text,
      .X = item.at.x, .Y = item.at.y, .frX = fr.x, .frY = fr.y,
      .ValueIndex = item.valueIndex,
      .DisplayIndex = item.displayIndex,
      .Kerning = item.kerning,
      .IsComboScript = false,
      .CollectionName = text(item.collection),
      .Name = text(item.name),
      .cell = item.cell,
      .TaxFormat = item.format ? item.format : style_.plain,
  });
}

void PageBuilder::line(const Line& item) {
  const At frFrom = item.frFrom.value_or(item.from);
  const At frTo = item.frTo.value_or(item.to);
  GenHelper::initLine(page_, doc_, {
      .Linetype = 1,
      .X = item.from.x, .Y = item.from.y, .X1 = item.to.x, .Y1 = item.to.y,
      .fX = frFrom.x, .fY = frFrom.y, .fX1 = frTo.x, .fY1 = frTo.y,
  });
}

void PageBuilder::box(const Box& item) {
  const At fr = item.frAt.value_or(item.at);
  const Size frSize = item.frSize.value_or(item.size);
  GenHelper::initRectangle(page_, doc_, RectangleArgs{
      .X = item.at.x, .Y = item.at.y, .W = item.size.width, .H = item.size.height,
      .fX = fr.x, .fY = fr.y, .fW = frSize.width, .fH = frSize.height,
      .arcRadius = 0,
      .eCaption = text(item.caption),
      .fCaption = text(item.frCaption),
      .CaptionFont = style_.caption,
      .captionTextColor = style_.captionText,
      .captionFillColor = style_.captionFill,
      .bodyFillColor = item.bodyColour ? item.bodyColour : style_.boxBody,
      .lineWidth = 1,
      .rectType = item.rectType,
  });
}

void PageBuilder::filledBox(const FilledBox& item) {
  const At fr = item.frAt.value_or(item.at);
  const Size frSize = item.frSize.value_or(item.size);
  GenHelper::initRectangle(page_, doc_, FilledRectangleArgs{
      .fillType = 1,
      .X = item.at.x, .Y = item.at.y, .W = item.size.width, .H = item.size.height,
      .fX = fr.x, .fY = fr.y, .fW = frSize.width, .fH = frSize.height,
  });
}

void PageBuilder::image(const Image& item) {
  GenHelper::initImage(page_, doc_, {
      .Image = text(item.image),
      .X = item.at.x, .Y = item.at.y, .Width = item.size.width, .Height = item.size.height,
  });
}

void PageBuilder::barCode(const BarCode& item) {
  const At fr = item.frAt.value_or(item.at);
  GenHelper::initPdf417(page_, doc_, {
      .Pdf417Index = item.index,
      .Width = item.size.width, .Height = item.size.height,
      .X = item.at.x, .Y = item.at.y, .frX = fr.x, .frY = fr.y,
      .Name = text(item.name),
      .TaxFormat = item.format ? item.format : style_.plain,
  });
}

void PageBuilder::band(const Band& item) {
  GenHelper::initDoNotPrintLine(page_, doc_, {
      .Y = item.y,
      .fY = item.frY.value_or(item.y),
      .Script = selector(item.name, item.script),
  });
}

void PageBuilder::registerDiagnostics(DiagnosticList diagnostics) {
  GenHelper::RegisterPageDiagnostics(doc_, page_->id(), std::move(diagnostics));
}

std::string withDotLeader(std::string_view caption, int pairs) {
  std::string out(caption);
  for (int i = 0; i < pairs; ++i) out += " .";
  return out;
}

}  // namespace morvane::builder
