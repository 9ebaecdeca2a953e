// The return's view: identification line, jurisdiction choice, forms list and
// the page views of the selected form.
#include "tax_return_view_controller.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

#include "event_manager.h"
#include "execution_state.h"
#include "kelsira/option_keys.h"
#include "morvane/views/page_view.h"
#include "tax_documents.h"
#include "tax_localization.h"

namespace orvanta {
namespace {

// The jurisdictions of the catalogues, by their neutral names.
const char* const kJurisdictions[] = {
    "",        "Alberta",      "British Columbia", "Manitoba", "New Brunswick", "Newfoundland and Labrador",
    "Northwest Territories", "Nova Scotia", "Nunavut", "Ontario", "Prince Edward Island", "Quebec",
    "Saskatchewan", "Yukon", "Non-Resident", "Multiple Jurisdiction",
};

QString text(const char* id) { return TaxLocalization::textForId(id, "TaxReturnViewController"); }

}  // namespace

TaxReturnViewController::TaxReturnViewController(TaxDocuments& documents, QWidget* parent)
    : QWidget(parent),
      documents_(documents),
      identification_(new QLabel),
      jurisdiction_(new QComboBox),
      forms_(new QListWidget),
      pages_(new QScrollArea) {
  setObjectName("TaxReturnViewController");
  for (const char* name : kJurisdictions) jurisdiction_->addItem(name);
  auto* header = new QFormLayout;
  header->addRow(identification_);
  header->addRow(text("titleJurisdiction"), jurisdiction_);
  auto* splitter = new QSplitter;
  splitter->addWidget(forms_);
  splitter->addWidget(pages_);
  splitter->setStretchFactor(1, 1);
  pages_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(header);
  layout->addWidget(splitter, 1);
  connect(jurisdiction_, &QComboBox::textActivated, this, &TaxReturnViewController::chooseJurisdiction);
  connect(forms_, &QListWidget::currentTextChanged, this, [this](const QString& name) {
    if (!ExecutionState::isCreatingNewHostFromFile()) showFormPages(name.section(' ', 0, 0));
  });
}

TaxReturnViewController::~TaxReturnViewController() = default;

void TaxReturnViewController::setTaxDocument(morvane::Document* document) { document_ = document; }

QString TaxReturnViewController::documentID() const {
  return document_ ? QString::fromStdString(document_->id()) : QString();
}

QString TaxReturnViewController::taxReturnDisplayText() const {
  if (document_ == nullptr) return {};
  const std::string name = document_->systemValue(kelsira::keys::T2CompanyName).asText();
  if (!name.empty()) return QString::fromStdString(name);
  const std::string fileName = documents_.collection().fileName(*document_);
  if (!fileName.empty()) return QString::fromStdString(fileName);
  return text("titleNewReturn");
}

void TaxReturnViewController::loadFormManagerData() {
  if (document_ == nullptr) return;
  const QString selected = currentForm();
  forms_->clear();
  for (const auto& form : document_->forms()) {
    const bool tabbed = std::find(tabbedForms_.begin(), tabbedForms_.end(), form->id()) != tabbedForms_.end();
    forms_->addItem(QString::fromStdString(form->id()) + (tabbed ? " *" : ""));
  }
  if (!selected.isEmpty()) selectFormInTabs(selected);
}

void TaxReturnViewController::loadIdentification(morvane::Document* document) {
  if (document == nullptr || document != document_) return;
  identification_->setText(taxReturnDisplayText());
  jurisdiction_->setCurrentText(QString::fromStdString(TaxDocuments::province(*document)));
}

void TaxReturnViewController::unLoadIdentification(morvane::Document* document) {
  if (document == document_) identification_->clear();
}

void TaxReturnViewController::addForm(const std::string& formId) {
  if (std::find(tabbedForms_.begin(), tabbedForms_.end(), formId) == tabbedForms_.end()) tabbedForms_.push_back(formId);
  loadFormManagerData();
}

bool TaxReturnViewController::isFormVisibleInTabs(const QString& formName) const {
  return std::find(tabbedForms_.begin(), tabbedForms_.end(), formName.toStdString()) != tabbedForms_.end();
}

void TaxReturnViewController::selectFormInTabs(const QString& formName) {
  for (int row = 0; row < forms_->count(); ++row) {
    if (forms_->item(row)->text().section(' ', 0, 0) == formName) {
      forms_->setCurrentRow(row);
      return;
    }
  }
}

QString TaxReturnViewController::currentForm() const {
  const QListWidgetItem* item = forms_->currentItem();
  return item ? item->text().section(' ', 0, 0) : QString();
}

void TaxReturnViewController::updateCurrentActiveForm() {
  if (ExecutionState::isCreatingNewHostFromFile()) return;
  identification_->setText(taxReturnDisplayText());
  for (auto* view : pages_->findChildren<morvane::views::PageView*>()) view->updateView();
}

void TaxReturnViewController::setFocusToForm(const QString& formName, const QString& /*pageName*/,
                                             const QString& elementName) {
  if (ExecutionState::isCreatingNewHostFromFile()) return;
  selectFormInTabs(formName);
  for (auto* view : pages_->findChildren<morvane::views::PageView*>()) {
    if (view->focusElement(elementName.toStdString())) return;
  }
}

void TaxReturnViewController::unregisterForEvent() { delete pages_->takeWidget(); }

void TaxReturnViewController::showFormPages(const QString& formName) {
  delete pages_->takeWidget();
  if (document_ == nullptr) return;
  morvane::Form* form = document_->findForm(formName.toStdString());
  if (form == nullptr) return;
  auto* stack = new QWidget;
  auto* layout = new QVBoxLayout(stack);
  morvane::Calculator& calculator = documents_.calculatorFor(*document_);
  for (const auto& page : form->pages()) {
    if (page->description() == nullptr) continue;
    layout->addWidget(new morvane::views::PageView(calculator, *page, 0));
  }
  pages_->setWidget(stack);
}

void TaxReturnViewController::chooseJurisdiction(const QString& jurisdiction) {
  if (document_ == nullptr) return;
  document_->setSystemValue(kelsira::keys::ProvinceText, morvane::Value(jurisdiction.toStdString()));
  documents_.loadJurisdictionForms(*document_);
  documents_.forceExecution(*document_);
  documents_.executePageFunctions(*document_);
  documents_.collection().setDirty(*document_);
  loadFormManagerData();
  EventManager::raiseUpdateEvent(document_);
  emit jurisdictionChanged(document_);
}

}  // namespace orvanta
