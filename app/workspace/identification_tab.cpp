// The identification tab binds its fields to the return's identification:
// each finished edit goes to the controller, then every field is shown again
// from the return, so a normalized value shows as stored. An entry the tab
// refuses stays in its field, with the focus, until corrected or left.
#include "workspace/identification_tab.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolTip>

#include "authorization/online_mail_authorization.h"
#include "common/tax_localization.h"
#include "identification/data_entry_text_field.h"
#include "identification/date_field.h"
#include "identification/id_error_view.h"
#include "identification/identification_error_messages.h"
#include "identification/t2_id_controller.h"
#include "kelsira/kelsira.h"
#include "kelsira/preference_notifier.h"
#include "kelsira/province_code_mapping.h"

namespace orvanta {
namespace {

namespace messages = identification_messages;
using Items = IdentificationItemLists::Items;

/// A field with its marker to the right, as one row of the form.
QWidget* withMarker(QWidget* field, IDErrorView* errorView) {
  if (errorView == nullptr) return field;
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(field, 1);
  layout->addWidget(errorView);
  return row;
}

void fill(QComboBox* combo, const Items& items, const std::string& (morvane::ComboItem::*column)() const) {
  const QSignalBlocker blocker(combo);
  combo->clear();
  for (const morvane::ComboItem& item : items) combo->addItem(QString::fromStdString((item.*column)()));
  combo->setCurrentIndex(-1);
}

void showText(QLineEdit* field, const QString& value) {
  const QSignalBlocker blocker(field);
  if (field->text() != value) field->setText(value);
}

/// Index of the selected item in its list; -1 for none.
int indexOf(const Items& items, const std::optional<morvane::ComboItem>& selected) {
  if (!selected) return -1;
  for (std::size_t index = 0; index < items.size(); ++index) {
    if (items[index].values == selected->values) return static_cast<int>(index);
  }
  return -1;
}

void select(QComboBox* combo, int index) {
  const QSignalBlocker blocker(combo);
  combo->setCurrentIndex(index);
}

}  // namespace

IdentificationTab::IdentificationTab(QWidget* parent)
    : QWidget(parent),
      controller_(new T2IDController(IdentificationItemLists(), this)),
      layout_(new QFormLayout(this)),
      name_(new QLabel),
      errName_(addMarker("errName", messages::idErrorCorpName)),
      errAddressLine1_(addMarker("errAddressLine1", messages::idErrorAddress)),
      errCity_(addMarker("errCity", messages::idErrorCity)),
      errPostalCode_(addMarker("errPostalCode", messages::idErrorPostalCode)),
      errBusinessNo_(addMarker("errBusinessNo", messages::idErrorFedBusNo)),
      errFiscalYear_(addMarker("errFiscalYear", messages::idErrorFiscalYear)),
      errCorpType_(addMarker("errCorpType", messages::idErrorCorpType)),
      errProvOfAddress_(addMarker("errProvOfAddress", messages::idErrorProvOfAddress)),
      errProvOfRet_(addMarker("errProvOfRet", messages::idErrorProvOfRet)),
      errAlbertaBusNo_(addMarker("errAlbertaBusNo", messages::idErrorAlbertaBusNo)) {
  using C = T2IDController;
  layout_->addRow(name_);
  corpName_ = addLineEdit("corpName", {"idCorpName"}, &C::setCorpName, errName_);
  corpNameChanged_ = addCheckBox("isCorpNameChanged", "idCorpNameChanged", &C::setIsCorpNameChanged);
  addressLine1_ = addLineEdit("addressLine1", {"idAddressLine1"}, &C::setAddressLine1, errAddressLine1_);
  addressLine2_ = addLineEdit("addressLine2", {"idAddressLine2"}, &C::setAddressLine2);
  city_ = addLineEdit("city", {"idCity"}, &C::setCity, errCity_);
  provinceAddress_ = addCombo("provinceAddress", {"idProvinceAddress"}, errProvOfAddress_);
  country_ = addCombo("country", {"idCountry"});
  postalCode_ = addLineEdit("postalCode", {"idPostalCode"}, &C::setPostalCode, errPostalCode_);
  zipCode_ = addLineEdit("zipCode", {"idZipCode"}, &C::setZipCode);
  phone_ = addLineEdit("phone", {"idPhone"}, &C::setPhone);
  fax_ = addLineEdit("fax", {"idFax"}, &C::setFax);
  email_ = addLineEdit("email", {"idEmail"}, &C::setEmail);
  emailAuthorized_ = new QCheckBox;
  emailAuthorized_->setObjectName("isEmailAuthorized");
  boxTexts_.emplace_back(emailAuthorized_, "idEmailAuthorized");
  layout_->addRow(QString(), emailAuthorized_);
  companyType_ = addCombo("companyType", {"idCompanyType"}, errCorpType_);
  jurisdiction_ = addCombo("provinceOfReturn", {"titleJurisdiction", "TaxReturnViewController"}, errProvOfRet_);
  federalBusNoMain_ = addLineEdit("federalBusNoMain", {"idFederalBusNo"}, &C::setFederalBusNoMain, errBusinessNo_,
                                  nullptr, &IdentificationEntries::checkBusinessNumber);
  federalBusNoRC_ = addLineEdit("federalBusNoRC", {"idFederalBusNoRC"}, &C::setFederalBusNoRC);
  albertaCAN_ = addLineEdit("albertaCAN", {"idAlbertaCAN"}, &C::setAlbertaCAN, errAlbertaBusNo_);
  ontarioCTN_ = addLineEdit("ontarioCTN", {"idOntarioCTN"}, &C::setOntarioCTN);
  quebecNEQ_ = addLineEdit("quebecNEQ", {"idQuebecNEQ"}, &C::setQuebecNEQ);
  const EntryCheck date = [this](const QString& typed) { return checkDate(typed); };
  fromFiscal_ = addLineEdit("fromFiscal", {"idFromFiscal"}, &C::setFromFiscal, errFiscalYear_, new DateField(QString()),
                            date);
  fromTo_ = addLineEdit("fromTo", {"idFromTo"}, &C::setFromTo, nullptr, new DateField(QString()), date);
  language_ = addCombo("languageOfReturn", {"idLanguageOfReturn"});
  language_->addItems({QString(), QString()});
  corpAmended_ = addCheckBox("isCorpAmended", "idCorpAmended", &C::setIsCorpAmended);
  taxPlanner_ = addCheckBox("isItTaxPlanner", "idTaxPlanner", &C::setIsItTaxPlanner);
  fillCombos();
  connectChoices();
  retranslate();
  connect(kelsira::Kelsira::notifier(), &kelsira::PreferenceNotifier::preferenceChanged, this, [this] {
    for (QLineEdit* field : findChildren<QLineEdit*>()) showAsDataEntry(*field);
    retranslate();
  });
}

void IdentificationTab::retranslate() {
  for (const auto& [shown, label] : rowLabels_) shown->setText(TaxLocalization::textForId(label.id, label.page));
  for (const auto& [box, id] : boxTexts_) box->setText(text(id));
  language_->setItemText(0, text("idEnglish"));
  language_->setItemText(1, text("idFrench"));
  for (DateField* field : {static_cast<DateField*>(fromFiscal_), static_cast<DateField*>(fromTo_)}) {
    field->setPlaceholderString(text("idDateHint"));
  }
  for (const auto& [marker, message] : markerMessages_) marker->setToolTip(messages::inInterfaceLanguage(*message));
  refreshMarkers();
}

QString IdentificationTab::text(const char* id) { return TaxLocalization::textForId(id, "ID"); }

void IdentificationTab::addLabelledRow(QWidget* row, LabelText label) {
  auto* shown = new QLabel;
  layout_->addRow(shown, row);
  rowLabels_.emplace_back(shown, label);
}

IDErrorView* IdentificationTab::addMarker(const char* name, const messages::IdMessage& message) {
  auto* view = new IDErrorView;
  view->setObjectName(name);
  view->setVisible(false);
  markerMessages_.emplace_back(view, &message);
  return view;
}

QLineEdit* IdentificationTab::addLineEdit(const char* name, LabelText label,
                                          void (T2IDController::*setter)(const QString&), IDErrorView* errorView,
                                          QLineEdit* field, EntryCheck check) {
  if (field == nullptr) field = new QLineEdit;
  field->setObjectName(name);
  showAsDataEntry(*field);
  addLabelledRow(withMarker(field, errorView), label);
  connect(field, &QLineEdit::editingFinished, this, [this, field, setter, check] {
    if (!controller_->hasDocument()) return;
    // Passing through a field without typing stores nothing: it is no change.
    if (!field->isModified()) return;
    // Left again without a correction: the refused text is dropped, not refused twice.
    if (holdsRefusedText(field)) return;
    if (refusedField_ == field) refusedField_ = nullptr;
    if (check) {
      const IdentificationRefusal refusal = check(field->text());
      if (refusal != IdentificationRefusal::None) {
        refuse(field, refusal);
        return;
      }
    }
    (controller_->*setter)(field->text());
    field->setModified(false);
    refresh();
  });
  if (check) field->installEventFilter(this);
  return field;
}

bool IdentificationTab::holdsRefusedText(const QLineEdit* field) const {
  return field != nullptr && field == refusedField_ && field->text() == refusedText_;
}

IdentificationRefusal IdentificationTab::checkDate(const QString& typed) const {
  return IdentificationEntries::checkDate(typed, kelsira::Kelsira::yor(), controller_->isItTaxPlanner());
}

void IdentificationTab::refuse(QLineEdit* field, IdentificationRefusal refusal) {
  const QString message =
      IdentificationEntries::message(refusal, kelsira::Kelsira::yor(), controller_->isItTaxPlanner());
  refusedField_ = field;
  refusedText_ = field->text();
  // The focus comes back once the focus change that ended the edit is over;
  // the message shows after it (a focus change hides a tooltip).
  QTimer::singleShot(0, field, [field, message] {
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), message, field, {}, 5000);
  });
  emit entryRefused(field->objectName(), message);
}

bool IdentificationTab::eventFilter(QObject* watched, QEvent* event) {
  // Leaving the field again without correcting it: the refused text goes.
  // A window or popup taking the focus for a while is no leaving.
  const auto leaves = [](const QEvent* focus) {
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(focus)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
  };
  if (event->type() == QEvent::FocusOut && watched == refusedField_ && holdsRefusedText(refusedField_) &&
      leaves(event)) {
    const QLineEdit* left = refusedField_;
    QTimer::singleShot(0, this, [this, left] {
      if (!holdsRefusedText(left) || QApplication::focusWidget() == left) return;
      refusedField_ = nullptr;
      refresh();
    });
  }
  return QWidget::eventFilter(watched, event);
}

QCheckBox* IdentificationTab::addCheckBox(const char* name, const char* textId, void (T2IDController::*setter)(bool)) {
  auto* box = new QCheckBox;
  box->setObjectName(name);
  boxTexts_.emplace_back(box, textId);
  layout_->addRow(QString(), box);
  connect(box, &QCheckBox::toggled, this, [this, setter](bool on) {
    (controller_->*setter)(on);
    refresh();
  });
  return box;
}

QComboBox* IdentificationTab::addCombo(const char* name, LabelText label, IDErrorView* errorView) {
  auto* combo = new QComboBox;
  combo->setObjectName(name);
  addLabelledRow(withMarker(combo, errorView), label);
  return combo;
}

void IdentificationTab::fillCombos() {
  const IdentificationItemLists& lists = controller_->lists();
  fill(provinceAddress_, lists.provinceAndStatesItems(), &morvane::ComboItem::col3);
  fill(country_, lists.countryItems(), &morvane::ComboItem::col3);
  fill(companyType_, lists.companyTypeItems(), &morvane::ComboItem::col2);
  fill(jurisdiction_, lists.provinceItems(), &morvane::ComboItem::col3);
}

void IdentificationTab::connectChoices() {
  const IdentificationItemLists& lists = controller_->lists();
  auto chosen = [](const Items& items, int index) {
    return index >= 0 && index < static_cast<int>(items.size()) ? &items[static_cast<std::size_t>(index)] : nullptr;
  };
  connect(provinceAddress_, &QComboBox::activated, this, [this, &lists, chosen](int index) {
    controller_->setProvinceSelectedItem(chosen(lists.provinceAndStatesItems(), index));
    refresh();
  });
  connect(companyType_, &QComboBox::activated, this, [this, &lists, chosen](int index) {
    controller_->setCorpTypeRetSelectedItem(chosen(lists.companyTypeItems(), index));
    refresh();
  });
  connect(jurisdiction_, &QComboBox::activated, this, [this, &lists, chosen](int index) {
    controller_->setProvinceOfRetSelectedItem(chosen(lists.provinceItems(), index));
    refresh();
  });
  connect(country_, &QComboBox::activated, this, [this](int index) {
    controller_->setCountrySelectedItem(index < 0 ? std::nullopt : std::optional<QString>(country_->itemText(index)));
    refresh();
  });
  connect(language_, &QComboBox::activated, this, [this](int index) {
    controller_->setIsLangOfRetEnglish(index == 0);
    refresh();
    emit languageChosen(index == 0);
  });
  connect(emailAuthorized_, &QCheckBox::clicked, this, [this](bool on) {
    controller_->setIsEmailAuthorized(on);
    refresh();
  });
  connect(controller_, &T2IDController::jurisdictionChosen, this, &IdentificationTab::jurisdictionChosen);
  connect(controller_, &T2IDController::flagsChanged, this, &IdentificationTab::refreshMarkers);
}

void IdentificationTab::setTaxDocument(morvane::Document* document, IdentificationValues::Recalculation recalculate) {
  controller_->setTaxDocument(document, std::move(recalculate));
  refresh();
}

void IdentificationTab::setDisplayText(const QString& text) { name_->setText(text); }

void IdentificationTab::setJurisdiction(const QString& jurisdiction) {
  const QString neutral = kelsira::ProvinceCodeMapping::getNeutralProvinceName(jurisdiction);
  const Items& items = controller_->lists().provinceItems();
  int found = -1;
  for (std::size_t index = 0; index < items.size() && found < 0; ++index) {
    const QString name = QString::fromStdString(items[index].col3());
    if (kelsira::ProvinceCodeMapping::getNeutralProvinceName(name) == neutral) found = static_cast<int>(index);
  }
  select(jurisdiction_, found);
}

QString IdentificationTab::jurisdiction() const { return jurisdiction_->currentText(); }

void IdentificationTab::refresh() {
  const T2IDController& c = *controller_;
  showText(corpName_, c.corpName());
  showText(addressLine1_, c.addressLine1());
  showText(addressLine2_, c.addressLine2());
  showText(city_, c.city());
  showText(postalCode_, c.postalCode());
  showText(zipCode_, c.zipCode());
  showText(phone_, c.phone());
  showText(fax_, c.fax());
  showText(email_, c.email());
  showText(federalBusNoMain_, c.federalBusNoMain());
  showText(federalBusNoRC_, c.federalBusNoRC());
  showText(albertaCAN_, c.albertaCAN());
  showText(ontarioCTN_, c.ontarioCTN());
  showText(quebecNEQ_, c.quebecNEQ());
  showText(fromFiscal_, c.fromFiscal());
  showText(fromTo_, c.fromTo());
  postalCode_->setEnabled(c.isPostalCodeEnabled());
  zipCode_->setEnabled(!c.isPostalCodeEnabled());
  // A field with a marker sits in a row widget of its own.
  auto rowOf = [this](QWidget* field) { return field->parentWidget() != this ? field->parentWidget() : field; };
  layout_->setRowVisible(rowOf(albertaCAN_), !c.hideAlbertaNumber());
  layout_->setRowVisible(rowOf(ontarioCTN_), !c.hideOntarioNumber());
  const IdentificationItemLists& lists = c.lists();
  select(provinceAddress_, indexOf(lists.provinceAndStatesItems(), c.provinceSelectedItem()));
  select(companyType_, indexOf(lists.companyTypeItems(), c.corpTypeRetSelectedItem()));
  select(jurisdiction_, indexOf(lists.provinceItems(), c.provinceOfRetSelectedItem()));
  select(country_, c.countrySelectedItem() ? country_->findText(*c.countrySelectedItem()) : -1);
  if (c.hasDocument()) select(language_, controller_->isLangOfRetEnglish() ? 0 : 1);
  for (auto [box, on] : {std::pair{corpNameChanged_, c.isCorpNameChanged()}, std::pair{corpAmended_, c.isCorpAmended()},
                         std::pair{taxPlanner_, c.isItTaxPlanner()}}) {
    const QSignalBlocker blocker(box);
    box->setChecked(on);
  }
  {
    const QSignalBlocker blocker(emailAuthorized_);
    emailAuthorized_->setChecked(c.mailAuthorization() != nullptr && c.mailAuthorization()->isEmailAuthorized());
  }
  refreshMarkers();
}

void IdentificationTab::refreshMarkers() {
  const IdentificationFlags& flags = controller_->flags();
  const bool shown = controller_->hasDocument();
  errName_->setVisible(shown && !flags.isNameValid);
  errAddressLine1_->setVisible(shown && !flags.isAddressValid);
  errCity_->setVisible(shown && !flags.isCityValid);
  errPostalCode_->setVisible(shown && !(flags.isPostalCodeVaild && flags.isZipCodeVaild));
  errBusinessNo_->setVisible(shown && !(flags.isFedBusNoValid && flags.isFedBusNoExtValid));
  const bool onlySuffixFails = flags.isFedBusNoValid && !flags.isFedBusNoExtValid;
  errBusinessNo_->setToolTip(
      messages::inInterfaceLanguage(onlySuffixFails ? messages::idErrorFedBusNoExt : messages::idErrorFedBusNo));
  errFiscalYear_->setVisible(shown && !flags.isFinancialYearValid);
  errCorpType_->setVisible(shown && !flags.isCorpTypeVaild);
  errProvOfAddress_->setVisible(shown && !flags.isProvOfAddressValid);
  errProvOfRet_->setVisible(shown && !flags.isProvOfRetValid);
  errAlbertaBusNo_->setVisible(shown && !flags.isAlbertaBusNoValid);
}

}  // namespace orvanta
