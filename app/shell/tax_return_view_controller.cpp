// The return workspace: builds its panes, keeps the form tabs in step with
// the engine, runs the form list and turns focus requests into a field.
#include "shell/tax_return_view_controller.h"

#include <QDebug>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollArea>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "common/event_manager.h"
#include "common/execution_state.h"
#include "common/tax_localization.h"
#include "common/tax_message_box.h"
#include "documents/tax_documents.h"
#include "kelsira/kelsira.h"
#include "kelsira/option_keys.h"
#include "kelsira/preference_notifier.h"
#include "morvane/views/page_view.h"
#include "workspace/diagnostics_pane.h"
#include "workspace/form_change_observer.h"
#include "workspace/form_groups.h"
#include "workspace/form_instance_view_controller.h"
#include "workspace/form_list_model.h"
#include "workspace/form_list_pane.h"
#include "workspace/form_view_controller.h"
#include "workspace/identification_tab.h"
#include "workspace/page_view_controller.h"
#include "workspace/summary_table_data_source.h"
#include "workspace/zoom_notifier.h"

namespace orvanta {
namespace {

QString text(const char* id) { return TaxLocalization::textForId(id, "TaxReturnViewController"); }

// A form absent from the display sequence goes after every form it holds.
constexpr std::size_t kAfterSequence = 10000;

std::size_t sequenceIndex(const std::vector<std::string>& sequence, const std::string& formName) {
  const auto found = std::find(sequence.begin(), sequence.end(), formName);
  return found == sequence.end() ? kAfterSequence : static_cast<std::size_t>(found - sequence.begin());
}

}  // namespace

TaxReturnViewController::TaxReturnViewController(TaxDocuments& documents, QWidget* parent)
    : QWidget(parent),
      documents_(documents),
      zoom_(new ZoomNotifier(this)),
      formObserver_(std::make_unique<FormChangeObserver>(
          [this](const std::string& formName, int instance, morvane::FormChange change) {
            formChanged(formName, instance, static_cast<int>(change));
          })),
      formListModel_(new FormListModel(
          [this](const std::string& formName) { return document_ != nullptr && document_->findForm(formName); },
          this)),
      formListPane_(new FormListPane(formListModel_)),
      stDataSource_(new SummaryTableDataSource(&SummaryAmounts::ofCorporationReturn, this)),
      summaryTable_(new QTableView),
      formsTabView_(new QTabWidget),
      diagsViewManager_(new DiagnosticsPane),
      idcT2_(nullptr),
      idPageViewController_(nullptr),
      splitView_(new QSplitter(Qt::Vertical)) {
  setObjectName("TaxReturnViewController");
  summaryTable_->setModel(stDataSource_);
  summaryTable_->horizontalHeader()->hide();
  summaryTable_->verticalHeader()->hide();
  summaryTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  formsTabView_->setTabsClosable(false);
  formsTabView_->setMovable(false);

  auto* leftSplit = new QSplitter(Qt::Vertical);
  leftSplit->addWidget(formListPane_);
  leftSplit->addWidget(summaryTable_);
  leftSplit->setStretchFactor(0, 1);
  splitView_->addWidget(formsTabView_);
  splitView_->addWidget(diagsViewManager_);
  splitView_->setStretchFactor(0, 1);
  auto* mainSplit = new QSplitter(Qt::Horizontal);
  mainSplit->addWidget(leftSplit);
  mainSplit->addWidget(splitView_);
  mainSplit->setStretchFactor(1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(mainSplit);

  connect(formsTabView_, &QTabWidget::currentChanged, this, [this] {
    if (!ExecutionState::isCreatingNewHostFromFile()) updateCurrentActiveForm();
  });
  connect(formListPane_, &FormListPane::addSelectedForm, this, &TaxReturnViewController::addSelectedForm);
  connect(formListPane_, &FormListPane::removeSelectedForm, this, &TaxReturnViewController::removeSelectedForm);
  connect(formListPane_, &FormListPane::searchFilterChanged, this, &TaxReturnViewController::searchFilterChanged);
  connect(formListPane_, &FormListPane::selectionChanged, this, &TaxReturnViewController::tableViewSelectionDidChange);
  diagsViewManager_->setFocusHandler([this](const FocusRequest& request) { return setFocusToElement(request); });
  connect(kelsira::Kelsira::notifier(), &kelsira::PreferenceNotifier::preferenceChanged, this,
          &TaxReturnViewController::languageChanged);
  EventManager::addUpdateEventObserver(stDataSource_);
  tableViewSelectionDidChange();
}

TaxReturnViewController::~TaxReturnViewController() {
  EventManager::removeUpdateEventObserver(stDataSource_);
  LoadingBracket bracket;
  for (const std::string& formName : tabbedForms()) removeFormView(QString::fromStdString(formName));
  if (document_ != nullptr) document_->removeObserver(formObserver_.get());
  diagsViewManager_->setTaxDocument(nullptr, {});
}

// --- The return ----------------------------------------------------------------

void TaxReturnViewController::setTaxDocument(morvane::Document* document) {
  if (document_ != document) {
    if (document_ != nullptr) document_->removeObserver(formObserver_.get());
    if (document != nullptr) document->addObserver(formObserver_.get());
  }
  document_ = document;
  if (updateSummary_) stDataSource_->setTaxDocument(document);
  if (document == nullptr) {
    diagsViewManager_->setTaxDocument(nullptr, {});
    return;
  }
  diagsViewManager_->setTaxDocument(
      document, {.raised = [this, document] { return documents_.calculatorFor(*document).diagnostics().raised(); },
                 .formOfPage = [this, document](const std::string& pageId) {
                   const morvane::FormCatalogueEntry* entry = documents_.packageData(*document).catalogueEntry(pageId);
                   return entry != nullptr ? QString::fromStdString(entry->name) : QString();
                 }});
}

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

void TaxReturnViewController::loadIdentification(morvane::Document* document) {
  if (document == nullptr) return;
  const bool hadSummary = stDataSource_->taxDocument() != nullptr;
  updateSummary_ = hadSummary;
  setTaxDocument(document);
  if (idcT2_ == nullptr) {
    idcT2_ = new IdentificationTab;
    connect(idcT2_, &IdentificationTab::jurisdictionChosen, this, &TaxReturnViewController::chooseJurisdiction);
    connect(idcT2_, &IdentificationTab::languageChosen, this, &TaxReturnViewController::answerCorrespondenceLanguage);
    idPageViewController_ = new PageViewController;
    idPageViewController_->addPage(idcT2_, nullptr);
    formsTabView_->insertTab(0, idPageViewController_, "ID");
    formsTabView_->setTabToolTip(0, text("identificationToolTip"));
  }
  idcT2_->setTaxDocument(document, [this, document](bool byUser) {
    // The engine does not track system values: the user's edit is marked here.
    if (byUser) documents_.collection().setDirty(*document);
    documents_.forceExecution(*document);
    documents_.executePageFunctions(*document);
    EventManager::raiseUpdateEvent(document);
  });
  idcT2_->setDisplayText(taxReturnDisplayText());
  idcT2_->setJurisdiction(QString::fromStdString(TaxDocuments::province(*document)));
  // A return whose jurisdiction is known (an opened file) shows its summary at once.
  if (!TaxDocuments::province(*document).empty()) {
    updateSummary_ = true;
    stDataSource_->setTaxDocument(document);
  }
}

void TaxReturnViewController::unLoadIdentification(morvane::Document* document) {
  (void)document;  // the identification tab belongs to this workspace's return
  if (idcT2_ != nullptr) idcT2_->setDisplayText(QString());
}

void TaxReturnViewController::setShowDiagView(bool show) {
  showDiagView_ = show;
  diagsViewManager_->setVisible(show);
}

void TaxReturnViewController::unregisterForEvent() {
  stDataSource_->setTaxDocument(nullptr);
  EventManager::removeUpdateEventObserver(stDataSource_);
  diagsViewManager_->setTaxDocument(nullptr, {});
  // Page views must not outlive the pages of the return they show. The
  // engine's form changes are still followed until the workspace goes.
  LoadingBracket bracket;
  for (const std::string& formName : tabbedForms()) removeFormView(QString::fromStdString(formName));
}

// --- Form tabs -----------------------------------------------------------------

QString TaxReturnViewController::formTitle(const std::string& formName) const {
  const morvane::FormCatalogueEntry* entry = document_ ? documents_.formCat(*document_, formName) : nullptr;
  if (entry == nullptr) return QString::fromStdString(formName);
  const bool english = kelsira::Kelsira::isEnglish() || entry->frTitle.empty();
  const std::string& title = english ? entry->title : entry->frTitle;
  return QString::fromStdString(title.empty() ? formName : title);
}

QString TaxReturnViewController::formTooltip(const std::string& formName) const {
  const morvane::FormCatalogueEntry* entry = document_ ? documents_.formCat(*document_, formName) : nullptr;
  if (entry == nullptr) return formTitle(formName);
  const bool english = kelsira::Kelsira::isEnglish() || entry->frDescription.empty();
  const std::string& description = english ? entry->description : entry->frDescription;
  return description.empty() ? formTitle(formName) : QString::fromStdString(description);
}

FormViewController* TaxReturnViewController::formView(const QString& formName) const {
  for (int index = 0; index < formsTabView_->count(); ++index) {
    auto* view = qobject_cast<FormViewController*>(formsTabView_->widget(index));
    if (view != nullptr && QString::fromStdString(view->formName()) == formName) return view;
  }
  return nullptr;
}

FormViewController* TaxReturnViewController::makeFormView(const QString& formName) {
  const std::string name = formName.toStdString();
  const morvane::Form* form = document_ ? document_->findForm(name) : nullptr;
  if (form == nullptr) return nullptr;
  const morvane::FormCatalogueEntry* entry = documents_.formCat(*document_, name);
  auto* view = new FormViewController(documents_, *document_, zoom_);
  view->setupWith(name, formTitle(name), formTooltip(name), entry ? entry->multipleCopies : form->multipleCopies(),
                  entry ? entry->visible : true);
  view->loadPages();
  connect(view, &FormViewController::jumpRequested, this, &TaxReturnViewController::jumpTo);
  return view;
}

void TaxReturnViewController::addForm(const QString& formName) {
  if (document_ == nullptr || formView(formName) != nullptr) return;
  if (FormViewController* view = makeFormView(formName)) addFormView(view);
}

void TaxReturnViewController::addFormView(FormViewController* view) {
  const std::vector<std::string>& sequence = documents_.packageData(*document_).displaySequence();
  const std::size_t place = sequenceIndex(sequence, view->formName());
  int position = formsTabView_->count();
  if (place != kAfterSequence) {
    for (int index = 0; index < formsTabView_->count(); ++index) {
      const auto* shown = qobject_cast<FormViewController*>(formsTabView_->widget(index));
      if (shown != nullptr && sequenceIndex(sequence, shown->formName()) > place) {
        position = index;
        break;
      }
    }
  }
  const int index = formsTabView_->insertTab(position, view, view->icon(), view->title());
  formsTabView_->setTabToolTip(index, view->title());
}

std::vector<std::string> TaxReturnViewController::tabbedForms() const {
  std::vector<std::string> names;
  for (int index = 0; index < formsTabView_->count(); ++index) {
    if (const auto* view = qobject_cast<FormViewController*>(formsTabView_->widget(index))) {
      names.push_back(view->formName());
    }
  }
  return names;
}

bool TaxReturnViewController::isFormVisibleInTabs(const QString& formName) const {
  return formView(formName) != nullptr;
}

void TaxReturnViewController::selectFormInTabs(const QString& formName) {
  if (kelsira::Kelsira::isStepsMode()) return;
  FormViewController* view = formView(formName);
  if (view == nullptr) {
    addForm(formName);
    view = formView(formName);
  }
  if (view != nullptr) formsTabView_->setCurrentWidget(view);
}

QString TaxReturnViewController::currentForm() const {
  const auto* view = qobject_cast<FormViewController*>(formsTabView_->currentWidget());
  return view ? QString::fromStdString(view->formName()) : QString();
}

void TaxReturnViewController::updateCurrentActiveForm() {
  if (ExecutionState::isCreatingNewHostFromFile() || document_ == nullptr) return;
  try {
    if (idcT2_ != nullptr) idcT2_->setDisplayText(taxReturnDisplayText());
    if (auto* view = qobject_cast<FormViewController*>(formsTabView_->currentWidget())) {
      document_->setSystemValue("LastSelectedForm", morvane::Value(view->formName()));
      view->updateView();
      formsTabView_->setTabIcon(formsTabView_->currentIndex(), view->icon());
    }
    diagsViewManager_->updateDiagsView();
  } catch (const std::exception& error) {
    qWarning() << "The active form could not be refreshed:" << error.what();
  }
}

bool TaxReturnViewController::removeFormView(const QString& formName) {
  FormViewController* view = formView(formName);
  if (view == nullptr) return false;
  LoadingBracket bracket;
  view->removePages();
  formsTabView_->removeTab(formsTabView_->indexOf(view));
  delete view;
  tableViewSelectionDidChange();
  formListModel_->statusChanged();
  return true;
}

void TaxReturnViewController::formChanged(const std::string& formName, int instance, int change) {
  FormViewController* view = formView(QString::fromStdString(formName));
  if (change == static_cast<int>(morvane::FormChange::InstanceRemoved)) {
    if (view != nullptr) view->removeFormInstance(instance);
    return;
  }
  // The engine tells its observers of a removed form while it still walks
  // them: the tab's page views stop following the return now and go later.
  if (view != nullptr) {
    LoadingBracket bracket;
    for (int copy = 0; copy < view->copyCount(); ++copy) view->instanceView(copy)->releasePagesLater();
    formsTabView_->removeTab(formsTabView_->indexOf(view));
    view->hide();
    view->deleteLater();
  }
  tableViewSelectionDidChange();
  formListModel_->statusChanged();
}

void TaxReturnViewController::removeFormFromReturn(const std::string& formName, bool runPageFunctions) {
  if (document_ == nullptr || document_->findForm(formName) == nullptr) return;
  removeFormView(QString::fromStdString(formName));
  documents_.calculatorFor(*document_).removeForm(formName);
  if (runPageFunctions) documents_.executePageFunctions(*document_);
}

void TaxReturnViewController::answerCorrespondenceLanguage() {
  if (document_ == nullptr) return;
  const morvane::PageInstance* identification = document_->findPage("ID");
  if (identification == nullptr) return;
  auto isSet = [identification](std::string_view button) {
    const morvane::Cell* cell = identification->cell(button, 0);
    return cell != nullptr && cell->value.asBool();
  };
  if (isSet("seeRadio1") || isSet("seeRadio2")) return;
  documents_.calculatorFor(*document_).setValue("ID", "seeRadio1", 0, morvane::Value(true));
  EventManager::raiseUpdateEvent(document_);
}

void TaxReturnViewController::chooseJurisdiction(const QString& jurisdiction) {
  if (document_ == nullptr) return;
  document_->setSystemValue(kelsira::keys::ProvinceText, morvane::Value(jurisdiction.toStdString()));
  loadReturn(document_, jurisdiction);
}

void TaxReturnViewController::loadReturn(morvane::Document* document, const QString& lastProvince) {
  (void)lastProvince;  // only the steps view would read it, and returns here have no steps
  if (document == nullptr || document != document_) return;
  documents_.calculatorFor(*document);  // takes the new jurisdiction's package data
  std::vector<std::string> required = documents_.requiredFormIds(*document);
  std::vector<std::string> loaded;
  for (const auto& form : document->forms()) loaded.push_back(form->id());
  for (const std::string& formName : loaded) {
    const morvane::FormCatalogueEntry* entry = documents_.formCat(*document, formName);
    const morvane::Form* form = document->findForm(formName);
    bool samePages = entry != nullptr && form->pages().size() == entry->pages.size();
    for (const auto& page : form->pages()) {
      samePages = samePages && std::find(entry->pages.begin(), entry->pages.end(), page->id()) != entry->pages.end();
    }
    if (!samePages) {
      removeFormFromReturn(formName, false);
      continue;
    }
    if (const auto kept = std::find(required.begin(), required.end(), formName); kept != required.end()) {
      required.erase(kept);
    }
  }
  documents_.loadForms(*document, required);
  documents_.forceExecution(*document);
  documents_.executePageFunctions(*document);
  documents_.collection().setDirty(*document);
  loadFormManagerData();
  updateSummary_ = true;
  stDataSource_->setTaxDocument(document);
  stDataSource_->updateYourSelf(document, {}, {});
  EventManager::raiseUpdateEvent(document);
  emit jurisdictionChanged(document);
}

// --- Focus ---------------------------------------------------------------------

void TaxReturnViewController::jumpTo(const QString& pageId, const QString& elementName) {
  const morvane::PageInstance* page = document_ ? document_->findPage(pageId.toStdString()) : nullptr;
  if (page == nullptr) return;
  setFocusToForm(QString::fromStdString(page->form().id()), pageId, elementName);
}

bool TaxReturnViewController::focusField(FormViewController* view, const QString& pageName,
                                         const QString& elementName, int copy) {
  if (copy < 0 || copy >= view->copyCount()) copy = view->copyCount() - 1;
  FormInstanceViewController* instance = view->instanceView(copy);
  morvane::views::PageView* page = instance ? instance->pageViewFor(pageName) : nullptr;
  if (page == nullptr) return false;
  if (elementName.isEmpty()) return true;
  if (!page->focusElement(elementName.toStdString())) return false;
  for (int index = 0; index < instance->formInstanceTabView()->count(); ++index) {
    PageViewController* stack = instance->pageStack(index);
    if (stack == nullptr || stack->pageView() != page) continue;
    QWidget* editor = page->focusWidget();
    stack->scrollView()->ensureWidgetVisible(editor != nullptr ? editor : page);
  }
  return true;
}

void TaxReturnViewController::setFocusToForm(const QString& formName, const QString& pageName,
                                             const QString& elementName) {
  if (ExecutionState::isCreatingNewHostFromFile() || formName == "Identification") return;
  selectFormInTabs(formName);
  FormViewController* view = formView(formName);
  if (view == nullptr) return;
  view->selectFormInstance(-1, pageName);
  focusField(view, pageName, elementName, -1);
}

bool TaxReturnViewController::setFocusToElement(const FocusRequest& request) {
  if (ExecutionState::isCreatingNewHostFromFile() || document_ == nullptr) return false;
  if (request.formName == "Identification" || request.formName == "ID") {
    selectFormInTabs(request.formName);
    return true;
  }
  if (request.addForm && document_->findForm(request.formName.toStdString()) == nullptr) {
    documents_.loadForms(*document_, {request.formName.toStdString()});
    formListModel_->statusChanged();
  }
  selectFormInTabs(request.formName);
  FormViewController* view = formView(request.formName);
  if (view == nullptr) return false;
  view->selectFormInstance(request.instance, request.pageName);
  return focusField(view, request.pageName, request.elementName, request.instance);
}

// --- Form list -----------------------------------------------------------------

void TaxReturnViewController::loadFormManagerData() {
  if (document_ == nullptr) return;
  std::vector<FormListModel::Entry> entries;
  for (const auto& [name, entry] : documents_.packageData(*document_).catalogue()) {
    if (entry->visible) entries.push_back(entry);
  }
  formListModel_->setFullList(std::move(entries));
  searchFilterChanged();
}

void TaxReturnViewController::searchFilterChanged() {
  const std::string province = document_ ? TaxDocuments::province(*document_) : std::string();
  formListModel_->searchFilterChanged(formListPane_->searchField()->text(), province);
}

void TaxReturnViewController::addSelectedForm() {
  const morvane::FormCatalogueEntry* entry = formListModel_->entryAt(formListPane_->selectedRow());
  if (entry == nullptr || document_ == nullptr) return;
  const std::string name = entry->name;
  const bool held = !entry->pages.empty() && document_->findPage(entry->pages.front()) != nullptr;
  if (!held) {
    const std::vector<morvane::Form*> loaded = documents_.loadForms(*document_, {name});
    for (morvane::Form* form : loaded) form->setAddedByPreparer(true);
    // A form joins the return uncalculated: its calculated fields and its
    // headings (name, business number, year end) are worked out now, not at
    // the first entry that happens to reach them.
    documents_.forceExecution(*document_);
    documents_.executePageFunctions(*document_);
    documents_.collection().setDirty(*document_);
    if (!loaded.empty()) addForm(QString::fromStdString(name));
    EventManager::raiseUpdateEvent(document_);
  }
  selectFormInTabs(QString::fromStdString(name));
  tableViewSelectionDidChange();
  formListModel_->statusChanged();
}

void TaxReturnViewController::removeSelectedForm() {
  const morvane::FormCatalogueEntry* entry = formListModel_->entryAt(formListPane_->selectedRow());
  if (entry == nullptr) return;
  removeFormWithGroup(QString::fromStdString(entry->name), false);
}

bool TaxReturnViewController::removeFormWithGroup(const QString& formName, bool ask) {
  if (document_ == nullptr) return false;
  const std::string name = formName.toStdString();
  const std::vector<std::string> others = FormGroups::otherGroupMembers(documents_.registry(), name);
  if (ask && !others.empty()) {
    QString lines;
    for (const std::string& other : others) {
      if (documents_.formCat(*document_, other) == nullptr) continue;
      lines += formTitle(other) + "-" + formTooltip(other) + "\n";
    }
    const QString question = text("removeGroupQuestion") + "\n" + lines;
    if (TaxMessageBox::showMessageWithOkCancel(question) != kFirstButton) return false;
  }
  for (const std::string& other : others) {
    try {
      removeFormFromReturn(other, false);
    } catch (const std::exception& error) {
      qWarning() << "A grouped form could not be removed:" << error.what();
      TaxMessageBox::showError(text("removeGroupError"));
    }
  }
  removeFormFromReturn(name, true);
  documents_.collection().setDirty(*document_);
  EventManager::raiseUpdateEvent(document_);
  tableViewSelectionDidChange();
  formListModel_->statusChanged();
  return true;
}

void TaxReturnViewController::tableViewSelectionDidChange() {
  const morvane::FormCatalogueEntry* entry = formListModel_->entryAt(formListPane_->selectedRow());
  if (entry == nullptr || document_ == nullptr) {
    canAddSelectedForm_ = false;
    canRemoveSelectedForm_ = false;
  } else {
    const bool held = !entry->pages.empty() && document_->findPage(entry->pages.front()) != nullptr;
    canAddSelectedForm_ = !held;
    canRemoveSelectedForm_ = held && !entry->isRequired;
  }
  formListPane_->setCanAddSelectedForm(canAddSelectedForm_);
  formListPane_->setCanRemoveSelectedForm(canRemoveSelectedForm_);
}

void TaxReturnViewController::handleExclusive(morvane::Document* document, const QString& formName) {
  if (document == nullptr || document != document_) return;
  formListModel_->removeFromFullList(formName.toStdString());
  searchFilterChanged();
}

// --- Zoom and language -----------------------------------------------------------

void TaxReturnViewController::zoomFactorChanged(float zoomFactor) { emit zoom_->zoomFactorChanged(zoomFactor); }

void TaxReturnViewController::languageChanged() {
  for (int index = 0; index < formsTabView_->count(); ++index) {
    auto* view = qobject_cast<FormViewController*>(formsTabView_->widget(index));
    if (view == nullptr) continue;
    view->setTitle(formTitle(view->formName()), formTooltip(view->formName()));
    formsTabView_->setTabText(index, view->title());
    formsTabView_->setTabToolTip(index, view->title());
  }
  formListPane_->retitle();
  diagsViewManager_->languageChanged();
  loadFormManagerData();
  stDataSource_->updateYourSelf(stDataSource_->taxDocument(), {}, {});
}

}  // namespace orvanta
