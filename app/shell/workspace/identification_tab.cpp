// The identification tab: name line and jurisdiction choice.
#include "identification_tab.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

#include "tax_localization.h"

namespace orvanta {
namespace {

// The jurisdictions of the catalogues, by their neutral names.
const char* const kJurisdictions[] = {
    "",        "Alberta",      "British Columbia", "Manitoba", "New Brunswick", "Newfoundland and Labrador",
    "Northwest Territories", "Nova Scotia", "Nunavut", "Ontario", "Prince Edward Island", "Quebec",
    "Saskatchewan", "Yukon", "Non-Resident", "Multiple Jurisdiction",
};

}  // namespace

IdentificationTab::IdentificationTab(QWidget* parent)
    : QWidget(parent), name_(new QLabel), jurisdiction_(new QComboBox) {
  for (const char* name : kJurisdictions) jurisdiction_->addItem(name);
  auto* layout = new QFormLayout(this);
  layout->addRow(name_);
  layout->addRow(TaxLocalization::textForId("titleJurisdiction", "TaxReturnViewController"), jurisdiction_);
  connect(jurisdiction_, &QComboBox::textActivated, this, &IdentificationTab::jurisdictionChosen);
}

void IdentificationTab::setDisplayText(const QString& text) { name_->setText(text); }
void IdentificationTab::setJurisdiction(const QString& jurisdiction) { jurisdiction_->setCurrentText(jurisdiction); }
QString IdentificationTab::jurisdiction() const { return jurisdiction_->currentText(); }

}  // namespace orvanta
