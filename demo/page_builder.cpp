// The terse page builder of the demonstration pages.
#include "page_builder.h"

#include <string>

#include "demo_styles.h"
#include "morvane/script/genhelper.h"

namespace demo {

using morvane::GenHelper;

PageBuilder::PageBuilder(morvane::Document& doc, morvane::PageDocumentArgs description)
    : doc_(doc), page_(GenHelper::initPageDocument(doc, std::move(description))) {}

morvane::Selector PageBuilder::selector(std::string_view element, morvane::ScriptFn script) const {
  if (script == nullptr) return {};
  return {page_->id() + "_" + std::string(element) + "_Script:", script};
}

void PageBuilder::field(const Field& item) {
  const bool calculated = item.script != nullptr;
  const At fr = item.frAt.value_or(item.at);
  const morvane::Formatter* format =
      item.format ? item.format : calculated ? &amountFormat() : &amountEntryFormat();
  GenHelper::initUserEntryFieldDocument(page_, doc_, {
      .ScriptSel = selector(item.name, item.script),
      .TabIndex = item.tabIndex,
      .TabStop = !calculated,
      .Width = item.width,
      .FrWidth = item.width,
      .TaxFont = &bodyFont(),
      .X = item.at.x, .Y = item.at.y, .frX = fr.x, .frY = fr.y,
      .DataEntry = !calculated,
      .ZSuppress = true,
      .Name = std::string(item.name),
      .HasScript = calculated,
      .IsCalculated = calculated,
      .TaxFormat = format,
  });
}

void PageBuilder::hidden(const HiddenField& item) {
  GenHelper::initNullDocument(page_, doc_, {
      .ScriptSel = selector(item.name, item.script),
      .X = item.at.x, .Y = item.at.y,
      .Name = std::string(item.name),
      .TaxFormat = item.format ? item.format : &numberFormat(),
  });
}

void PageBuilder::function(const PageFunction& item) {
  GenHelper::initPageFunctionDocument(page_, doc_, {
      .ScriptSel = selector(item.name, item.script),
      .X = item.at.x, .Y = item.at.y,
      .Name = std::string(item.name),
      .Register = item.registered,
      .TaxFormat = &numberFormat(),
  });
}

void PageBuilder::label(const Label& item) {
  const At fr = item.frAt.value_or(item.at);
  GenHelper::initLabel(page_, doc_, {
      .Width = item.width,
      .FrWidth = item.frWidth.value_or(item.width),
      .TaxFont = &bodyFont(),
      .X = item.at.x, .Y = item.at.y, .frX = fr.x, .frY = fr.y,
      .Name = std::string(item.name),
      .Text = std::string(item.text),
      .FrText = std::string(item.frText),
  });
}

void PageBuilder::scriptLabel(const ScriptLabel& item) {
  const At fr = item.frAt.value_or(item.at);
  GenHelper::initScriptLabel(page_, doc_, {
      .Width = item.width,
      .FrWidth = item.frWidth.value_or(item.width),
      .TaxFont = &bodyFont(),
      .X = item.at.x, .Y = item.at.y, .frX = fr.x, .frY = fr.y,
      .Name = std::string(item.name),
      .Text = std::string(item.text),
      .FrText = std::string(item.frText),
      .ScriptSel = selector(item.name, item.script),
      .TaxFormat = &textFormat(),
  });
}

void PageBuilder::check(const CheckBox& item) {
  const bool calculated = item.script != nullptr;
  const At fr = item.frAt.value_or(item.at);
  GenHelper::initCheckBox(page_, doc_, {
      .Script = selector(item.name, item.script),
      .TaxFont = &bodyFont(),
      .TabIndex = item.tabIndex,
      .TabStop = !calculated,
      .X = item.at.x, .Y = item.at.y, .frX = fr.x, .frY = fr.y,
      .IsCalculated = calculated,
      .DataEntry = !calculated,
      .Name = std::string(item.name),
      .TaxFormat = &flagFormat(),
  });
}

void PageBuilder::band(const Band& item) {
  GenHelper::initDoNotPrintLine(page_, doc_, {
      .Y = item.y,
      .fY = item.frY.value_or(item.y),
      .Script = selector(item.name, item.script),
  });
}

}  // namespace demo
