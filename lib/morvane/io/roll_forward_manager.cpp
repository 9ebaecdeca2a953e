// Roll-forward manager: the map of the forms library applied target by
// target, copy by copy, from the return of an earlier file.
#include "morvane/io/roll_forward_manager.h"

#include <algorithm>
#include <ctime>

#include "morvane/io/return_snapshot.h"
#include "morvane/script/context.h"

namespace morvane {
namespace {

std::string today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

bool isScriptSource(const RollForwardSource& source) { return !source.script.name.empty() || source.script.fn; }
bool isPriorYearSource(const RollForwardSource& source) {
  return !source.page.empty() && !source.sourceElement.empty();
}
bool isOpenReturnSource(const RollForwardSource& source) { return !source.openSourceElement.empty(); }

// The page and element a copying source reads; an open-return source that
// names no page reads the target's own page. Empty for other sources.
struct SourceField {
  std::string_view page;
  std::string_view element;
};
SourceField sourceField(const RollForwardSource& source, std::string_view targetPage) {
  if (isScriptSource(source)) return {};
  if (isPriorYearSource(source)) return {source.page, source.sourceElement};
  if (isOpenReturnSource(source)) {
    return {source.openSourcePage.empty() ? targetPage : std::string_view(source.openSourcePage),
            source.openSourceElement};
  }
  return {};
}

}  // namespace

std::string RollForwardManager::fileVersion(const durneth::LoadedFile& file) { return file.formsVersion(); }

RollForwardManager::RollForwardManager(const durneth::LoadedFile& file, bool isFileOpen,
                                       const ClassRegistry& registry, std::string rollForwardDate)
    : file_(file),
      isFileOpen_(isFileOpen),
      version_(file.formsVersion()),
      rollForwardDate_(rollForwardDate.empty() ? today() : std::move(rollForwardDate)) {
  const ClassEntry* loader = registry.find(kRollForwardLoaderClass);
  if (loader == nullptr) return;
  if (auto load = loader->operation<LoadEnvironmentVarFn>(kLoadEnvironmentVar)) load(environment_);
  if (auto load = loader->operation<LoadOldToNewFormFn>(kLoadOldToNewForm)) load(oldToNew_, version_);
  if (auto load = loader->operation<LoadTargetPageEleToSourcePageEleFn>(kLoadTargetPageEleToSourcePageEle)) {
    load(map_, formLists_, version_);
    hasMap_ = true;
  }
}

bool RollForwardManager::startNextReturn() {
  const std::vector<StoredReturn>& returns = file_.contents().returns;
  if (next_ >= returns.size()) {
    current_ = nullptr;
    source_.reset();
    return false;
  }
  current_ = &returns[next_++];
  source_ = storedDocument(*current_);
  return true;
}

std::map<std::string, Value, std::less<>> RollForwardManager::environmentValues() const {
  std::map<std::string, Value, std::less<>> values;
  if (current_ == nullptr) return values;
  if (isFileOpen_) return current_->systemValues;
  for (const auto& [key, placeholder] : environment_) {
    auto stored = current_->systemValues.find(key);
    if (stored != current_->systemValues.end()) values.emplace(key, stored->second);
  }
  values.insert_or_assign(std::string(kRollForwardFlag), Value(Decimal(1)));
  values.insert_or_assign(std::string(kRollForwardDate), Value(rollForwardDate_));
  return values;
}

std::string RollForwardManager::thisYearsFormId(const std::string& storedId) const {
  auto renamed = oldToNew_.find(storedId);
  return renamed == oldToNew_.end() ? storedId : renamed->second;
}

std::vector<std::string> RollForwardManager::formNames(bool shownOnly) const {
  std::vector<std::string> names;
  if (current_ == nullptr) return names;
  for (const StoredForm& form : current_->forms) {
    if (!shownOnly || form.shown) names.push_back(thisYearsFormId(form.id));
  }
  return names;
}

const StoredForm* RollForwardManager::storedForm(std::string_view formId) const {
  if (current_ == nullptr) return nullptr;
  for (const StoredForm& form : current_->forms) {
    if (thisYearsFormId(form.id) == formId) return &form;
  }
  return nullptr;
}

void RollForwardManager::loadForm(Calculator& calculator, Form& form, LoadReport& report) {
  if (current_ == nullptr) return;
  const StoredForm* stored = storedForm(form.id());
  if (isFileOpen_) {
    if (stored != nullptr) restoreForm(calculator.document(), form, *stored, report);
  } else if (stored != nullptr && stored->multipleCopies && form.multipleCopies()) {
    form.setCopyCount(stored->copies);
  }
  if (!hasMap_) {
    // Opening an earlier release needs no map: the stored values are all there.
    if (!isFileOpen_) report.add(LoadIssue::Kind::NoMap, form.id());
    return;
  }
  applyFormList(calculator.document(), form.id(), report);
}

LoadReport RollForwardManager::fillReturn(Calculator& calculator) {
  LoadReport report;
  if (current_ == nullptr) return report;
  Document& target = calculator.document();
  for (const auto& [key, value] : environmentValues()) target.setSystemValue(key, value);

  const PackageData* package = calculator.services().packageData;
  for (const StoredForm& stored : current_->forms) {
    const std::string formId = thisYearsFormId(stored.id);
    if (package != nullptr) {
      if (package->catalogueEntry(formId) == nullptr) {
        report.add(LoadIssue::Kind::FormUnknown, formId);
        continue;
      }
      calculator.loadForm(formId);
    } else {
      std::vector<std::string> pageIds;
      for (const StoredPage& page : stored.pages) pageIds.push_back(page.id);
      calculator.loadForm(formId, std::move(pageIds), stored.multipleCopies);
    }
  }
  std::vector<Form*> forms;
  for (const auto& form : target.forms()) forms.push_back(form.get());
  for (Form* form : forms) loadForm(calculator, *form, report);
  // Lists of forms the return does not hold may still name its pages.
  for (const auto& [formId, targets] : formLists_) {
    if (target.findForm(formId) == nullptr) applyFormList(target, formId, report);
  }
  return report;
}

void RollForwardManager::applyFormList(Document& target, std::string_view formId, LoadReport& report) const {
  auto list = formLists_.find(formId);
  if (list == formLists_.end()) return;
  for (const std::string& key : list->second) applyTarget(target, key, report);
}

void RollForwardManager::applyTarget(Document& target, const std::string& key, LoadReport& report) const {
  const std::size_t dot = key.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == key.size()) {
    report.add(LoadIssue::Kind::TargetMalformed, key);
    return;
  }
  const std::string pageId = key.substr(0, dot);
  const std::string elementName = key.substr(dot + 1);
  // Opening an earlier release applies only the entries of its own version.
  auto entry = isFileOpen_ ? map_.find(key + "." + version_) : map_.find(key);
  if (entry == map_.end()) {
    if (!isFileOpen_) report.add(LoadIssue::Kind::NoSource, pageId, elementName);
    return;
  }
  PageInstance* page = target.findPage(pageId);
  if (page == nullptr) {
    report.add(LoadIssue::Kind::TargetPageAbsent, pageId, elementName);
    return;
  }
  if (page->description() == nullptr) {
    report.add(LoadIssue::Kind::PageNotBuilt, pageId, elementName);
    return;
  }
  const Element* element = page->description()->find(elementName);
  if (element == nullptr || !element->holdsValue()) {
    report.add(element ? LoadIssue::Kind::ElementHoldsNoValue : LoadIssue::Kind::ElementUnknown, pageId,
               elementName);
    return;
  }

  const RollForwardSource& source = entry->second;
  if (isScriptSource(source) && source.script.fn == nullptr) {
    report.add(LoadIssue::Kind::ScriptMissing, pageId, elementName);
    return;
  }
  const SourceField field = sourceField(source, pageId);
  if (!field.page.empty() && source_->findPage(field.page) == nullptr) {
    report.add(LoadIssue::Kind::SourcePageAbsent, std::string(field.page), elementName);
    return;
  }
  for (int copy = 0; copy < page->copyCount(); ++copy) fillCopy(target, *page, *element, copy, source);
}

void RollForwardManager::fillCopy(Document& target, PageInstance& page, const Element& element, int copy,
                                  const RollForwardSource& source) const {
  if (isScriptSource(source)) {
    runScript(target, page, element, copy, source.script.fn);
    return;
  }
  const SourceField field = sourceField(source, page.id());
  const PageInstance* sourcePage = field.page.empty() ? nullptr : source_->findPage(field.page);
  const Cell* cell = sourcePage ? sourcePage->cell(field.element, copy) : nullptr;
  // A value the file does not hold leaves the target as it is.
  if (cell == nullptr || cell->value.isBlank()) return;
  target.store(page, element, copy, cell->value);
}

void RollForwardManager::runScript(Document& target, PageInstance& page, const Element& element, int copy,
                                   ScriptFn script) const {
  ReturnServices services;
  services.document = source_.get();
  ScriptBinding binding{.page = &page, .element = &element, .copy = copy, .sameCopyEverywhere = true};
  const ExecutionContext context = morvane::runScript(services, std::move(binding), script);
  if (context.hasResult()) target.store(page, element, copy, context.result());
}

}  // namespace morvane
