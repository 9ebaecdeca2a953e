// The preferences window on three panels (general, files, print). Nothing is
// written while it is open except the filer's password; closing it saves.
#include "preferences/preferences_controller.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/main_ui.h"
#include "common/tax_localization.h"
#include "common/tax_message_box.h"
#include "kelsira/kelsira.h"
#include "kelsira/preference_notifier.h"
#include "kelsira/preference_options.h"
#include "kelsira/type_of_organization_mapping.h"
#include "preferences/color_well.h"
#include "preferences/folder_chooser.h"
#include "preferences/pref_view_controller.h"
#include "preferences/preference_window_frames.h"

namespace orvanta {
namespace {

using Options = kelsira::PreferenceOptions;
using kelsira::Kelsira;

constexpr double kDefaultFontSize = 11;
constexpr int kResizeMilliseconds = 2000;
const char* const kPanelIdentifiers[] = {"1", "2", "3"};

QWidget* scrolled(QWidget* content) {
  auto* area = new QScrollArea;
  area->setWidgetResizable(true);
  area->setFrameShape(QFrame::NoFrame);
  area->setWidget(content);
  return area;
}

// A stored text the list does not hold selects nothing, so that closing the
// window keeps the stored setting rather than putting the first item in its
// place.
void selectText(QComboBox* combo, const QString& text) { combo->setCurrentIndex(combo->findText(text)); }

void saveSelected(const QComboBox* combo, void (*setter)(const QString&)) {
  if (combo->currentIndex() >= 0) setter(combo->currentText());
}

// The type of organization is stored as its neutral value; the list shows it
// in the interface language.
void selectOrganizationType(QComboBox* combo, const QString& neutralValue) {
  combo->setCurrentIndex(-1);
  for (int index = 0; index < combo->count(); ++index) {
    if (kelsira::TypeOfOrganizationMapping::organizationTypeNeutralValue(combo->itemText(index)) == neutralValue) {
      combo->setCurrentIndex(index);
      return;
    }
  }
}

}  // namespace

PreferencesController::PreferencesController(PrefViewController& owner, QWidget* parent)
    : QWidget(parent, Qt::Window),
      owner_(owner),
      tabView_(new QTabWidget(this)),
      headerSize_(new QDoubleSpinBox),
      footerSize_(new QDoubleSpinBox),
      prepPwd_(new QLineEdit),
      rePrepPwd_(new QLineEdit) {
  resize(PreferenceWindowFrames::kWidth, PreferenceWindowFrames::kFirstHeight);
  targetFrame_ = geometry();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabView_);
  tabView_->addTab(scrolled(buildGeneralPanel()), QString());
  tabView_->addTab(scrolled(buildFilesPanel()), QString());
  tabView_->addTab(scrolled(buildPrintPanel()), QString());

  loadPreferences();
  retranslate();
  tabView_->setCurrentIndex(0);
  connect(tabView_, &QTabWidget::currentChanged, this, &PreferencesController::panelChosen);
  connect(Kelsira::notifier(), &kelsira::PreferenceNotifier::preferenceChanged, this,
          &PreferencesController::retranslate);
}

// --- Building the panels.

QLabel* PreferencesController::label(const char* property) {
  auto* text = new QLabel;
  texts_.push_back({text, property, true});
  return text;
}

QLabel* PreferencesController::extraLabel(const char* id) {
  auto* text = new QLabel;
  texts_.push_back({text, id, false});
  return text;
}

QLabel* PreferencesController::unavailableNote(const char* id) {
  QLabel* note = extraLabel(id);
  note->setWordWrap(true);
  note->setObjectName(id);
  note->setEnabled(false);
  return note;
}

QCheckBox* PreferencesController::addCheckBox(const QString& setting, const char* property) {
  auto* box = new QCheckBox;
  texts_.push_back({box, property, true});
  checkBoxes_[setting] = box;
  return box;
}

QLineEdit* PreferencesController::addTextField(const QString& setting) {
  auto* field = new QLineEdit;
  textFields_[setting] = field;
  return field;
}

QComboBox* PreferencesController::addComboBox(const QString& setting, const QStringList& items) {
  auto* combo = new QComboBox;
  combo->addItems(items);
  comboBoxes_[setting] = combo;
  return combo;
}

QWidget* PreferencesController::folderRow(const QString& setting) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  QLineEdit* field = addTextField(setting);
  auto* button = new QPushButton;
  texts_.push_back({button, "browseTxt", false});
  folderButtons_[setting] = button;
  connect(button, &QPushButton::clicked, this, [this, button] { openPathDialog(button); });
  layout->addWidget(field);
  layout->addWidget(button);
  return row;
}

QWidget* PreferencesController::buildGeneralPanel() {
  auto* panel = new QWidget;
  auto* layout = new QVBoxLayout(panel);

  auto* colours = new QGroupBox;
  texts_.push_back({colours, "backColorTxt", true});
  auto* colourForm = new QFormLayout(colours);
  const std::pair<const char*, const char*> wells[] = {
      {"mainBackColor", "mainBkColorTxt"},           {"spouseBackColor", "spouseBkColorTxt"},
      {"dataEntryCellBackColor", "dataEntryCellTxt"}, {"calculatedCellBackColor", "calculatedCellTxt"},
      {"legtimateOverridenBackColor", "accOvrCellTxt"}, {"illegtimateOverridenBackColor", "unaccOvrCellTxt"},
  };
  for (const auto& [setting, property] : wells) {
    auto* well = new ColorWell;
    colorWells_[setting] = well;
    colourForm->addRow(label(property), well);
  }
  layout->addWidget(colours);

  auto* general = new QGroupBox;
  texts_.push_back({general, "generalHdrTxt", true});
  auto* form = new QFormLayout(general);
  form->addRow(label("langOfRetTxt"), addComboBox("language", {"English", "French"}));
  form->addRow(label("langOfCorrTxt"), addComboBox("languageOfCorrespondance", {"English", "French"}));
  form->addRow(addCheckBox("zsupress", "suppZeroTxt"));
  form->addRow(addCheckBox("allowOverriding", "allowOverTxt"));
  form->addRow(addCheckBox("useDefaultLegacyFileName", "useDefaultFileNameTxt"));
  // Two settings are kept but cannot act here: shown off, with the reason.
  QCheckBox* encrypt = addCheckBox("encryptXml", "");
  texts_.back() = {encrypt, "encryptXmlTxt", false};
  encrypt->setEnabled(false);
  form->addRow(encrypt);
  form->addRow(unavailableNote("encryptXmlUnavailableTxt"));
  QLineEdit* autoSave = addTextField("autoSaveAfter");
  autoSave->setValidator(new QIntValidator(0, 24 * 60, autoSave));
  form->addRow(label("autoSaveAfterTxt"), autoSave);
  QLabel* autoSaveNote = extraLabel("autoSaveNoteTxt");
  autoSaveNote->setWordWrap(true);
  form->addRow(autoSaveNote);
  QCheckBox* password = addCheckBox("pwdProtectionEnabled", "pwdProtTxt");
  password->setEnabled(false);
  form->addRow(password);
  form->addRow(unavailableNote("pwdProtUnavailableTxt"));
  layout->addWidget(general);
  layout->addStretch();
  return panel;
}

QWidget* PreferencesController::buildFilesPanel() {
  auto* panel = new QWidget;
  auto* layout = new QVBoxLayout(panel);

  auto* folders = new QGroupBox;
  texts_.push_back({folders, "pathSettHdrTxt", true});
  auto* folderForm = new QFormLayout(folders);
  folderForm->addRow(label("folderTpFilesTxt"), folderRow("t2ClientFileFolder"));
  folderForm->addRow(label("folderLastYrTxt"), folderRow("lastYrFileFolder"));
  folderForm->addRow(label("folderDotTaxTxt"), folderRow("cifFileFolder"));
  folderForm->addRow(label("folderPdfFilesTxt"), folderRow("pdfFileFolder"));
  folderForm->addRow(label("efileDBFolderTxt"), folderRow("efileDataBaseFiles"));
  folderForm->addRow(label("mrqDataFolderTxt"), folderRow("mrqDataBaseFiles"));
  layout->addWidget(folders);

  auto* contact = new QGroupBox;
  texts_.push_back({contact, "albertaContactHdrTxt", false});
  auto* contactForm = new QFormLayout(contact);
  contactForm->addRow(label("nameTxt"), addTextField("alberta_FirstName"));
  contactForm->addRow(label("lstNameTxt"), addTextField("alberta_LastName"));
  contactForm->addRow(extraLabel("positionTxt"), addTextField("alberta_Position"));
  contactForm->addRow(extraLabel("orgTypeTxt"), addComboBox("alberta_OrganizationType", {}));
  contactForm->addRow(label("telTxt"), addTextField("preparerPhone"));
  contactForm->addRow(label("faxTxt"), addTextField("preparerFax"));
  contactForm->addRow(label("emailTxt"), addTextField("preparerEmail"));
  prepPwd_->setEchoMode(QLineEdit::Password);
  rePrepPwd_->setEchoMode(QLineEdit::Password);
  contactForm->addRow(label("efilerPwdTxt"), prepPwd_);
  contactForm->addRow(label("efilerRePwdTxt"), rePrepPwd_);
  connect(rePrepPwd_, &QLineEdit::editingFinished, this, [this] {
    if (rePrepPwd_->isModified()) setRe_prep_pwd(rePrepPwd_->text());
  });
  layout->addWidget(contact);
  layout->addStretch();
  return panel;
}

QWidget* PreferencesController::buildPrintPanel() {
  auto* panel = new QWidget;
  auto* layout = new QVBoxLayout(panel);
  auto* form = new QFormLayout;
  form->addRow(addCheckBox("showPrintDia", "prnShowPrnDiaTxt"));
  form->addRow(addCheckBox("bDisclaimer", "includeDisclaimerTxt"));
  form->addRow(extraLabel("disclaimerTextTxt"), addTextField("disclaimerText"));
  form->addRow(label("defualyPrnTxt"), addComboBox("printerNameChosen", QPrinterInfo::availablePrinterNames()));
  form->addRow(addCheckBox("printWaterMark", "prnWaterMarkTxt"));
  form->addRow(addCheckBox("donotShowPDFValidityPage", "dontPdfValidityTxt"));
  form->addRow(addCheckBox("printBarCode", "prnBarCodeTxt"));
  layout->addLayout(form);

  auto* headerFooter = new QGroupBox;
  texts_.push_back({headerFooter, "footAndHeaderHdrTxt", true});
  auto* hfForm = new QFormLayout(headerFooter);
  const QStringList families = QFontDatabase::families();
  for (QDoubleSpinBox* size : {headerSize_, footerSize_}) {
    size->setRange(1, 1000);
    size->setDecimals(1);
  }
  hfForm->addRow(addCheckBox("printHeaderOption", "prnHeaderTxt"));
  hfForm->addRow(label("hdTypeTxt"), addComboBox("printHeaderUserHeader", {"Firm name", "Corporation name"}));
  hfForm->addRow(label("hdFontTxt"), addComboBox("printFontForHeader", families));
  hfForm->addRow(label("hdSizeTxt"), headerSize_);
  hfForm->addRow(addCheckBox("printFooterOption", "ftDetailsTxt"));
  hfForm->addRow(label("ftFontTxt"), addComboBox("printFontFotFooter", families));
  hfForm->addRow(extraLabel("ftSizeTxt"), footerSize_);
  layout->addWidget(headerFooter);
  layout->addStretch();
  return panel;
}

// --- Texts.

void PreferencesController::retranslate() {
  for (const TextBinding& binding : texts_) {
    const QString text = binding.isProperty ? owner_.text(binding.key)
                                            : TaxLocalization::textForId(binding.key, "PreferencesController");
    if (auto* labelWidget = qobject_cast<QLabel*>(binding.widget)) labelWidget->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(binding.widget)) button->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(binding.widget)) group->setTitle(text);
  }
  const char* const panelTitles[] = {"genSettingsTxt", "fileSettingsTxt", "printSettingsTxt"};
  for (int i = 0; i < tabView_->count(); ++i) tabView_->setTabText(i, owner_.text(panelTitles[i]));
  setWindowTitle(owner_.text("genSettingsTxt"));
}

// --- Loading and saving.

void PreferencesController::loadFont(QComboBox* family, QDoubleSpinBox* size, const std::optional<QFont>& font) {
  if (font) {
    selectText(family, font->family());
    size->setValue(font->pointSizeF() > 0 ? font->pointSizeF() : kDefaultFontSize);
  } else {
    family->setCurrentIndex(0);
    size->setValue(kDefaultFontSize);
  }
}

std::optional<QFont> PreferencesController::fontFrom(const QComboBox* family, const QDoubleSpinBox* size) {
  if (family->currentText().isEmpty() || size->value() <= 0) return std::nullopt;
  QFont font(family->currentText());
  font.setPointSizeF(size->value());
  return font;
}

void PreferencesController::loadPreferences() {
  colorWells_["mainBackColor"]->setColor(Options::mainBackColor());
  colorWells_["spouseBackColor"]->setColor(Options::spouseBackColor());
  colorWells_["dataEntryCellBackColor"]->setColor(Options::dataEntryCellBackColor());
  colorWells_["calculatedCellBackColor"]->setColor(Options::calculatedCellBackColor());
  colorWells_["legtimateOverridenBackColor"]->setColor(Options::legtimateOverridenBackColor());
  colorWells_["illegtimateOverridenBackColor"]->setColor(Options::illegtimateOverridenBackColor());

  selectText(comboBoxes_["language"], Kelsira::language());
  selectText(comboBoxes_["languageOfCorrespondance"], Options::languageOfCorrespondance());
  checkBoxes_["zsupress"]->setChecked(Options::zsupress());
  checkBoxes_["allowOverriding"]->setChecked(Options::allowOverriding());
  checkBoxes_["useDefaultLegacyFileName"]->setChecked(Options::useDefaultLegacyFileName());
  checkBoxes_["showPrintDia"]->setChecked(Options::showPrintDia());
  checkBoxes_["encryptXml"]->setChecked(Options::encryptXml());
  checkBoxes_["bDisclaimer"]->setChecked(Options::bDisclaimer());
  textFields_["disclaimerText"]->setText(Options::disclaimerText());
  checkBoxes_["printHeaderOption"]->setChecked(Options::printHeaderOption());
  selectText(comboBoxes_["printHeaderUserHeader"], Options::printHeaderUserHeader());
  loadFont(comboBoxes_["printFontForHeader"], headerSize_, Options::printFontForHeader());
  checkBoxes_["printFooterOption"]->setChecked(Options::printFooterOption());
  loadFont(comboBoxes_["printFontFotFooter"], footerSize_, Options::printFontFotFooter());
  selectText(comboBoxes_["printerNameChosen"], Options::printerNameChosen());
  checkBoxes_["printWaterMark"]->setChecked(Options::printWaterMark());
  checkBoxes_["donotShowPDFValidityPage"]->setChecked(Options::donotShowPDFValidityPage());
  checkBoxes_["printBarCode"]->setChecked(Options::printBarCode());

  textFields_["t2ClientFileFolder"]->setText(Kelsira::t2ClientFileFolder());
  textFields_["lastYrFileFolder"]->setText(Kelsira::lastYrFileFolder());
  textFields_["cifFileFolder"]->setText(Options::cifFileFolder());
  textFields_["pdfFileFolder"]->setText(Kelsira::pdfFileFolder());
  textFields_["autoSaveAfter"]->setText(QString::number(Options::autoSaveAfter()));
  checkBoxes_["pwdProtectionEnabled"]->setChecked(Options::pwdProtectionEnabled());

  textFields_["alberta_FirstName"]->setText(Options::alberta_FirstName());
  textFields_["alberta_LastName"]->setText(Options::alberta_LastName());
  textFields_["alberta_Position"]->setText(Options::alberta_Position());
  QComboBox* organization = comboBoxes_["alberta_OrganizationType"];
  organization->clear();
  organization->addItems(kelsira::TypeOfOrganizationMapping::typesOfOrganizationOptions());
  selectOrganizationType(organization, Options::alberta_OrganizationType());
  textFields_["preparerPhone"]->setText(Options::preparerPhone());
  textFields_["preparerFax"]->setText(Options::preparerFax());
  textFields_["preparerEmail"]->setText(Options::preparerEmail());
  prepPwd_->setText(Options::preparerPassword());
}

void PreferencesController::savePreferences() {
  Options::setMainBackColor(colorWells_["mainBackColor"]->color());
  Options::setSpouseBackColor(colorWells_["spouseBackColor"]->color());
  Options::setDataEntryCellBackColor(colorWells_["dataEntryCellBackColor"]->color());
  Options::setCalculatedCellBackColor(colorWells_["calculatedCellBackColor"]->color());
  Options::setLegtimateOverridenBackColor(colorWells_["legtimateOverridenBackColor"]->color());
  Options::setIllegtimateOverridenBackColor(colorWells_["illegtimateOverridenBackColor"]->color());

  saveSelected(comboBoxes_["languageOfCorrespondance"], &Options::setLanguageOfCorrespondance);
  Options::setZsupress(checkBoxes_["zsupress"]->isChecked());
  Options::setAllowOverriding(checkBoxes_["allowOverriding"]->isChecked());
  Options::setUseDefaultLegacyFileName(checkBoxes_["useDefaultLegacyFileName"]->isChecked());
  Options::setShowPrintDia(checkBoxes_["showPrintDia"]->isChecked());
  Options::setEncryptXml(checkBoxes_["encryptXml"]->isChecked());
  Options::setBDisclaimer(checkBoxes_["bDisclaimer"]->isChecked());
  Options::setDisclaimerText(textFields_["disclaimerText"]->text());
  Options::setPrintHeaderOption(checkBoxes_["printHeaderOption"]->isChecked());
  saveSelected(comboBoxes_["printHeaderUserHeader"], &Options::setPrintHeaderUserHeader);
  if (const auto font = fontFrom(comboBoxes_["printFontForHeader"], headerSize_)) Options::setPrintFontForHeader(*font);
  Options::setPrintFooterOption(checkBoxes_["printFooterOption"]->isChecked());
  if (const auto font = fontFrom(comboBoxes_["printFontFotFooter"], footerSize_)) Options::setPrintFontFotFooter(*font);
  saveSelected(comboBoxes_["printerNameChosen"], &Options::setPrinterNameChosen);
  Options::setPrintWaterMark(checkBoxes_["printWaterMark"]->isChecked());
  Options::setDonotShowPDFValidityPage(checkBoxes_["donotShowPDFValidityPage"]->isChecked());
  Options::setPrintBarCode(checkBoxes_["printBarCode"]->isChecked());

  Kelsira::setT2ClientFileFolder(textFields_["t2ClientFileFolder"]->text());
  Kelsira::setLastYrFileFolder(textFields_["lastYrFileFolder"]->text());
  Options::setCifFileFolder(textFields_["cifFileFolder"]->text());
  Kelsira::setPdfFileFolder(textFields_["pdfFileFolder"]->text());
  bool isNumber = false;
  const int autoSave = textFields_["autoSaveAfter"]->text().toInt(&isNumber);
  if (isNumber) Options::setAutoSaveAfter(autoSave);
  Options::setPwdProtectionEnabled(checkBoxes_["pwdProtectionEnabled"]->isChecked());

  Options::setAlberta_FirstName(textFields_["alberta_FirstName"]->text());
  Options::setAlberta_LastName(textFields_["alberta_LastName"]->text());
  Options::setAlberta_Position(textFields_["alberta_Position"]->text());
  if (const QComboBox* organization = comboBoxes_["alberta_OrganizationType"]; organization->currentIndex() >= 0) {
    Options::setAlberta_OrganizationType(
        kelsira::TypeOfOrganizationMapping::organizationTypeNeutralValue(organization->currentText()));
  }
  Options::setPreparerPhone(textFields_["preparerPhone"]->text());
  Options::setPreparerFax(textFields_["preparerFax"]->text());
  Options::setPreparerEmail(textFields_["preparerEmail"]->text());

  // The language last: changing it tells every view, this window included,
  // to read its texts again.
  saveSelected(comboBoxes_["language"], &Kelsira::setLanguage);
  Kelsira::saveOptions();
  if (MainUI* mainUI = owner_.mainUI()) mainUI->updateCurrentActiveForm();
}

// --- Folders, password, panels, closing.

void PreferencesController::openPathDialog(QPushButton* button) {
  for (const auto& [setting, folderButton] : folderButtons_) {
    if (folderButton != button) continue;
    QLineEdit* field = textFields_[setting];
    const std::optional<QString> chosen = owner_.folderChooser().chooseFolder(this, field->text());
    if (chosen && !chosen->isEmpty()) field->setText(*chosen);
    return;
  }
}

void PreferencesController::setRe_prep_pwd(const QString& password) {
  const bool english = Kelsira::isEnglish();
  if (password == prepPwd_->text()) {
    const bool wasProtected = Options::isPreparerPasswordProtected();
    Options::setPreparerPassword(password);
    TaxMessageBox::showMessage(english ? "Confirmed and Password updated!" : "Mot de passe confirmé et mis à jour!");
    // Told when the password first falls back to memory; while it stays
    // there, storing it again has nothing new to say.
    if (wasProtected && !Options::isPreparerPasswordProtected()) {
      TaxMessageBox::showMessage(english ? "No protected password storage is available: the password is kept only "
                                           "until the program closes."
                                         : "Aucun stockage protégé des mots de passe n'est disponible : le mot de "
                                           "passe est conservé jusqu'à la fermeture du programme.");
    }
    rePrepPwd_->setModified(false);
  } else {
    TaxMessageBox::showError(english ? "Password does not match!" : "Le mot de passe ne correspond pas!");
    rePrepPwd_->clear();
  }
}

void PreferencesController::panelChosen(int index) {
  if (index < 0 || index >= static_cast<int>(std::size(kPanelIdentifiers))) return;
  targetFrame_ = PreferenceWindowFrames::frameForPanel(geometry(), kPanelIdentifiers[index]);
  auto* animation = new QPropertyAnimation(this, "geometry", this);
  animation->setDuration(kResizeMilliseconds);
  animation->setEndValue(targetFrame_);
  animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void PreferencesController::closeEvent(QCloseEvent* event) {
  savePreferences();
  event->accept();
}

}  // namespace orvanta
