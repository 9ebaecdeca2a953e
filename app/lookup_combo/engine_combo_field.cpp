// A page's combo box as a lookup combo's field.
#include "lookup_combo/engine_combo_field.h"

#include "lookup_combo/combo_manager_item_source.h"
#include "morvane/document/document.h"
#include "morvane/recalc/calculator.h"
#include "morvane/views/combo_item_source.h"
#include "morvane/views/page_language.h"

namespace orvanta {

EngineComboField::EngineComboField(morvane::Calculator& calculator, morvane::PageInstance& page,
                                   const morvane::Element& element, int copy,
                                   const morvane::views::ComboItemSource& items)
    : calculator_(calculator), page_(page), element_(element), copy_(copy), items_(items) {}

const morvane::ComboboxArgs& EngineComboField::combo() const { return *element_.argsAs<morvane::ComboboxArgs>(); }

std::string EngineComboField::stored() const {
  const morvane::Cell* cell = page_.cell(element_.index(), copy_);
  return cell ? cell->value.asText() : std::string();
}

std::string EngineComboField::shownPart(int part) const {
  const morvane::views::PageLanguage language = morvane::views::pageLanguageOf(calculator_.document());
  return morvane::views::comboDisplayText(combo().ValueIndex, part, stored(),
                                          items_.items(combo().CollectionName, language));
}

std::optional<QString> EngineComboField::currentComboValue() const {
  if (stored().empty()) return std::nullopt;
  return QString::fromStdString(shownPart(1));
}

int EngineComboField::displayIndex() const { return combo().DisplayIndex; }

std::optional<QString> EngineComboField::displayString() const {
  return QString::fromStdString(shownPart(combo().DisplayIndex));
}

void EngineComboField::setMultiLevelValue(const morvane::ComboItem& item) {
  const std::string value = ComboManagerItemSource::storedPart(item, combo().ValueIndex);
  calculator_.setValue(page_.id(), element_.name(), copy_, morvane::Value(value));
}

morvane::Document* EngineComboField::taxDocument() const { return &calculator_.document(); }
QString EngineComboField::updatePageName() const { return QString::fromStdString(page_.id()); }
QString EngineComboField::updateElementName() const { return QString::fromStdString(element_.name()); }
int EngineComboField::kerning() const { return combo().Kerning; }

}  // namespace orvanta
