// Calculator: forms loaded through their page classes, user entries and
// overrides, and the rounds of recalculation with the page inclusions that
// scripts ask for.
#include "morvane/recalc/calculator.h"

#include <algorithm>
#include <cassert>
#include <functional>
#include <string>
#include <unordered_set>

#include "pass.h"

namespace morvane {
namespace {

// Page inclusions may ask for further inclusions; past this many rounds the
// return is taken as settled and the loop reported.
constexpr int kMaxInclusionRounds = 8;

// Keeps the first mention of each element and copy.
void removeRepeats(std::vector<ElementRef>& refs) {
  std::unordered_set<std::string> seen;
  std::vector<ElementRef> unique;
  unique.reserve(refs.size());
  for (ElementRef& ref : refs) {
    std::string key = ref.pageId + '\x1F' + ref.element + '\x1F' + std::to_string(ref.copy);
    if (seen.insert(std::move(key)).second) unique.push_back(std::move(ref));
  }
  refs = std::move(unique);
}

}  // namespace

Calculator::Calculator(Document& document, const ClassRegistry& registry, const PackageData* packageData)
    : document_(document), registry_(registry) {
  services_.document = &document;
  services_.packageData = packageData;
  diagnostics_ = std::make_unique<DiagnosticsEvaluator>(services_, registry_);
}

Calculator::~Calculator() = default;

// --- Forms

Form& Calculator::loadForm(std::string_view formId, std::vector<std::string> pageIds, bool multipleCopies) {
  std::string id(formId);
  if (pageIds.empty()) {
    const FormCatalogueEntry* entry =
        services_.packageData ? services_.packageData->catalogueEntry(formId) : nullptr;
    if (entry != nullptr) {
      id = entry->name;
      pageIds = entry->pages;
      multipleCopies = entry->multipleCopies;
    } else {
      pageIds = {id};
    }
  }
  if (Form* held = document_.findForm(id)) return *held;
  Form& form = document_.addForm(id, multipleCopies);
  for (const std::string& pageId : pageIds) {
    PageBuilderFn builder = registry_.pageBuilder(pageId);
    form.addPage(pageId, builder ? builder(document_) : nullptr);
  }
  document_.indexPages(form);
  return form;
}

bool Calculator::removeForm(std::string_view formId) {
  const Form* form = document_.findForm(formId);
  if (form == nullptr) return false;
  std::vector<Source> changed;
  for (const auto& page : form->pages()) {
    std::vector<Source> rows = tableSources(page->id());
    changed.insert(changed.end(), rows.begin(), rows.end());
  }
  const std::string id = form->id();
  // Observers hear of the removal while the form still exists, so that views
  // of its pages can let go of them first.
  for (EventObserver* observer : std::vector(document_.observers())) {
    observer->formChanged(document_, id, 0, FormChange::FormRemoved);
  }
  document_.removeForm(id);
  recalculate(std::move(changed), {});
  return true;
}

RecalcResult Calculator::setCopyCount(std::string_view formId, int copies) {
  Form* form = document_.findForm(formId);
  if (form == nullptr) return {};
  const int before = form->copyCount();
  const int after = std::max(1, copies);
  if (after == before) return {};
  notifyCopiesRemoved(*form, after);
  form->setCopyCount(after);
  std::vector<Source> changed;
  for (const auto& page : form->pages()) {
    std::vector<Source> rows = tableSources(page->id());
    changed.insert(changed.end(), rows.begin(), rows.end());
  }
  return recalculate(std::move(changed), scriptedNodes(*form));
}

// Observers hear of each copy about to go, last first, while it still exists.
void Calculator::notifyCopiesRemoved(const Form& form, int keptCopies) {
  for (int removed = form.copyCount() - 1; removed >= std::max(1, keptCopies); --removed) {
    for (EventObserver* observer : std::vector(document_.observers())) {
      observer->formChanged(document_, form.id(), removed, FormChange::InstanceRemoved);
    }
  }
}

// --- Calculation entry points

RecalcResult Calculator::fullCalculation() { return recalculate({}, {}, {}, true); }

RecalcResult Calculator::executePageFunctions() {
  std::vector<Node> toRun;
  for (const auto& form : document_.forms()) {
    for (const auto& page : form->pages()) {
      if (page->description() == nullptr) continue;
      for (int index : page->description()->scriptedElements()) {
        const auto* function = page->description()->elements()[index].argsAs<PageFunctionArgs>();
        if (function && function->Register) toRun.push_back({page.get(), index});
      }
    }
  }
  return recalculate({}, std::move(toRun));
}

RecalcResult Calculator::setValue(std::string_view pageId, std::string_view elementName, int copy, Value value) {
  PageInstance* page = document_.findPage(pageId);
  const Element* element = page && page->description() ? page->description()->find(elementName) : nullptr;
  Cell* cell = element ? page->cell(element->index(), copy) : nullptr;
  if (cell == nullptr || !element->holdsValue()) return {};

  const bool newOverride = element->hasScript() && !cell->overridden;
  if (element->hasScript()) cell->overridden = true;
  std::vector<ElementRef> stored;
  if (document_.store(*page, *element, copy, value)) stored.push_back({page->id(), element->name(), copy});

  // Radio buttons of one group on a page exclude each other.
  const auto* radio = element->argsAs<RadioButtonArgs>();
  if (radio != nullptr && cell->value.asBool()) {
    for (const Element& other : page->description()->elements()) {
      const auto* sibling = other.argsAs<RadioButtonArgs>();
      if (&other == element || sibling == nullptr || sibling->GroupName != radio->GroupName) continue;
      // A calculated button the user's choice turned off stays off until the override is cleared.
      if (other.hasScript()) page->cell(other.index(), copy)->overridden = true;
      if (document_.store(*page, other, copy, Value(false))) stored.push_back({page->id(), other.name(), copy});
    }
  }
  if (stored.empty() && !newOverride) return {};

  std::vector<Source> changed;
  for (const ElementRef& ref : stored) changed.push_back({ref.pageId, ref.element});
  return recalculate(std::move(changed), {}, std::move(stored));
}

RecalcResult Calculator::clearOverride(std::string_view pageId, std::string_view elementName, int copy) {
  PageInstance* page = document_.findPage(pageId);
  const Element* element = page && page->description() ? page->description()->find(elementName) : nullptr;
  Cell* cell = element ? page->cell(element->index(), copy) : nullptr;
  if (cell == nullptr || !cell->overridden) return {};
  cell->overridden = false;
  return recalculate({}, {Node{page, element->index()}});
}

RecalcResult Calculator::recalculateFrom(const std::vector<ElementRef>& changedSources) {
  std::vector<Source> changed;
  for (const ElementRef& ref : changedSources) changed.push_back({ref.pageId, ref.element});
  return recalculate(std::move(changed), {});
}

// --- Dependents

const DependentsTable* Calculator::dependentsTable(std::string_view pageId) {
  auto cached = tables_.find(pageId);
  if (cached != tables_.end()) return cached->second.get();
  std::unique_ptr<DependentsTable> table;
  if (const ClassEntry* entry = registry_.find(kDependentsClass)) {
    const std::string selector = std::string(pageId) + "_References";
    if (auto fn = entry->operation<DependentsTableFn>(selector)) {
      table = std::make_unique<DependentsTable>(fn());
    } else if (auto pageFn = entry->operation<PageDependentsTableFn>(selector)) {
      table = std::make_unique<DependentsTable>(pageFn(pageId));
    }
  }
  return tables_.emplace(std::string(pageId), std::move(table)).first->second.get();
}

void Calculator::numberNodes() {
  if (numbered_ && numberedGeneration_ == document_.pagesGeneration()) return;
  numbered_ = true;
  numberedGeneration_ = document_.pagesGeneration();
  nodes_.clear();
  nodeFacts_.clear();
  firstNodeOf_.clear();
  dependents_.clear();
  for (const auto& form : document_.forms()) {
    for (const auto& page : form->pages()) {
      if (page->description() == nullptr) continue;
      firstNodeOf_.emplace(page.get(), static_cast<int>(nodes_.size()));
      for (const Element& element : page->description()->elements()) {
        nodes_.push_back({page.get(), element.index()});
        nodeFacts_.push_back({&element, element.scriptFunction(), element.valueKind(), element.refSum() != nullptr});
      }
    }
  }
  nodeDependents_.assign(nodes_.size(), nullptr);
  passIndex_.assign(nodes_.size(), 0);
  passStamp_.assign(nodes_.size(), 0);
  passNumber_ = 0;
}

int Calculator::idOf(const Node& node) {
  const auto first = firstNodeOf_.find(node.page);
  assert(first != firstNodeOf_.end() && "a node is an element of a described page of the return");
  return first->second + node.element;
}

const std::vector<int>& Calculator::dependentsOf(std::string_view pageId, std::string_view field) {
  numberNodes();
  std::string key;
  key.reserve(pageId.size() + field.size() + 1);
  key.append(pageId).push_back('\x1F');
  key.append(field);
  auto cached = dependents_.find(key);
  if (cached != dependents_.end()) return cached->second;

  std::vector<int> nodes;
  const DependentsTable* table = dependentsTable(pageId);
  if (const DependentsList* row = table ? table->find(field) : nullptr) {
    for (const DependentsGroup& group : *row) {
      // Groups naming a page the return does not hold (or no page class) are skipped.
      PageInstance* page = document_.findPage(group.pageId);
      if (page == nullptr || page->description() == nullptr) continue;
      const int first = firstNodeOf_.at(page);
      for (const std::string& name : group.fields) {
        if (const Element* element = page->description()->find(name)) nodes.push_back(first + element->index());
      }
    }
  }
  return dependents_.emplace(std::move(key), std::move(nodes)).first->second;
}

const std::vector<int>& Calculator::dependentsOf(int node) {
  const std::size_t id = static_cast<std::size_t>(node);
  if (const std::vector<int>* known = nodeDependents_[id]) return *known;
  const Node n = nodes_[id];
  const Element& element = n.page->description()->elements()[static_cast<std::size_t>(n.element)];
  const std::vector<int>* found = &dependentsOf(n.page->id(), element.name());
  nodeDependents_[id] = found;
  return *found;
}

std::vector<Calculator::Source> Calculator::tableSources(std::string_view pageId) {
  std::vector<Source> sources;
  if (const DependentsTable* table = dependentsTable(pageId)) {
    for (const auto& [field, list] : table->rows()) sources.push_back({std::string(pageId), field});
  }
  return sources;
}

// Every element with a script but the page functions, which run when called
// or in the page-function pass.
std::vector<Calculator::Node> Calculator::scriptedNodes(const Form& form) const {
  std::vector<Node> nodes;
  for (const auto& page : form.pages()) {
    if (page->description() == nullptr) continue;
    for (int index : page->description()->scriptedElements()) {
      if (page->description()->elements()[index].kind() != ElementKind::PageFunction) {
        nodes.push_back({page.get(), index});
      }
    }
  }
  return nodes;
}

// --- Rounds

RecalcResult Calculator::recalculate(std::vector<Source> changed, std::vector<Node> toRun,
                                     std::vector<ElementRef> stored, bool everything) {
  RecalcResult result;
  result.changed = std::move(stored);
  services_.pendingInclusions.clear();
  for (int round = 0;; ++round) {
    if (round == 0 && everything) {
      Pass(*this, result).runEverything();
    } else {
      Pass(*this, result).run(changed, toRun);
    }
    changed.clear();
    toRun.clear();
    if (!applyInclusions(changed, toRun)) break;
    if (round + 1 == kMaxInclusionRounds) {
      result.cycles.push_back({{"page inclusions kept changing the return's forms"}});
      services_.pendingInclusions.clear();
      break;
    }
  }
  removeRepeats(result.changed);
  // Observers hear of the changes once the diagnostics reflect them.
  if (everything) {
    diagnostics_->evaluateAll();
  } else {
    diagnostics_->update(result.changed);
  }
  publish(result);
  return result;
}

bool Calculator::applyInclusions(std::vector<Source>& changed, std::vector<Node>& toRun) {
  std::vector<InclusionRequest> requests;
  requests.swap(services_.pendingInclusions);
  bool anyChange = false;
  std::vector<const PageInstance*> removedPages;
  auto heldForm = [this](const std::string& id) -> Form* {
    if (Form* form = document_.findForm(id)) return form;
    PageInstance* page = document_.findPage(id);
    return page ? &page->form() : nullptr;
  };
  auto addSources = [&](const Form& form) {
    for (const auto& page : form.pages()) {
      std::vector<Source> rows = tableSources(page->id());
      changed.insert(changed.end(), rows.begin(), rows.end());
    }
  };
  // Scripts may ask to add and to remove the same form in one pass: the
  // last request about a form (or about its copies) is the one that stands.
  auto formKey = [this](const InclusionRequest& request) {
    const FormCatalogueEntry* entry =
        services_.packageData ? services_.packageData->catalogueEntry(request.formOrPageId) : nullptr;
    std::string key = entry ? entry->name : request.formOrPageId;
    if (request.kind == InclusionRequest::Kind::SetCopies) key += "\x1F" "copies";
    return key;
  };
  std::vector<std::string> keys;
  for (const InclusionRequest& request : requests) keys.push_back(formKey(request));
  for (std::size_t i = 0; i < requests.size(); ++i) {
    const InclusionRequest& request = requests[i];
    if (std::find(keys.begin() + static_cast<std::ptrdiff_t>(i) + 1, keys.end(), keys[i]) != keys.end()) continue;
    switch (request.kind) {
      case InclusionRequest::Kind::Include: {
        // Only a form of the catalogue can be added.
        const FormCatalogueEntry* entry =
            services_.packageData ? services_.packageData->catalogueEntry(request.formOrPageId) : nullptr;
        if (entry == nullptr || document_.findForm(entry->name)) break;
        Form& form = loadForm(entry->name, entry->pages, entry->multipleCopies);
        std::vector<Node> nodes = scriptedNodes(form);
        toRun.insert(toRun.end(), nodes.begin(), nodes.end());
        addSources(form);
        anyChange = true;
        break;
      }
      case InclusionRequest::Kind::Exclude: {
        Form* form = heldForm(request.formOrPageId);
        if (form == nullptr) break;
        // A form every return of the jurisdiction must hold is never taken out.
        const FormCatalogueEntry* entry =
            services_.packageData ? services_.packageData->catalogueEntry(form->id()) : nullptr;
        if (entry != nullptr && entry->isRequired) break;
        // Nor is one the preparer added or keyed values into: a calculation
        // that stops asking for it must not lose their work.
        if (form->addedByPreparer() || form->holdsEntries()) break;
        addSources(*form);
        for (const auto& page : form->pages()) removedPages.push_back(page.get());
        const std::string id = form->id();
        for (EventObserver* observer : std::vector(document_.observers())) {
          observer->formChanged(document_, id, 0, FormChange::FormRemoved);
        }
        document_.removeForm(id);
        anyChange = true;
        break;
      }
      case InclusionRequest::Kind::SetCopies: {
        Form* form = heldForm(request.formOrPageId);
        if (form == nullptr || form->copyCount() == request.copies) break;
        notifyCopiesRemoved(*form, request.copies);
        form->setCopyCount(request.copies);
        addSources(*form);
        std::vector<Node> nodes = scriptedNodes(*form);
        toRun.insert(toRun.end(), nodes.begin(), nodes.end());
        anyChange = true;
        break;
      }
    }
  }
  // A removed form's pages may still be named by nodes queued before it went.
  std::erase_if(toRun, [&](const Node& node) {
    return std::find(removedPages.begin(), removedPages.end(), node.page) != removedPages.end();
  });
  return anyChange;
}

void Calculator::publish(const RecalcResult& result) {
  if (result.changed.empty()) return;
  const std::vector<EventObserver*> observers = document_.observers();
  if (observers.empty()) return;
  std::vector<std::pair<std::string, int>> pages;
  for (const ElementRef& ref : result.changed) {
    for (EventObserver* observer : observers) observer->elementUpdated(document_, ref);
    std::pair<std::string, int> page{ref.pageId, ref.copy};
    if (std::find(pages.begin(), pages.end(), page) == pages.end()) pages.push_back(std::move(page));
  }
  for (const auto& [pageId, copy] : pages) {
    for (EventObserver* observer : observers) observer->pageUpdated(document_, pageId, copy);
  }
  for (EventObserver* observer : observers) observer->documentUpdated(document_);
}

}  // namespace morvane
