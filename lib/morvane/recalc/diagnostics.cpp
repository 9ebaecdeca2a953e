// Diagnostics evaluator: the registered lists of the return's pages, their
// conditions run per copy, and the reruns a changed field calls for.
#include "morvane/recalc/diagnostics.h"

#include <algorithm>
#include <cctype>

#include "morvane/script/context.h"

namespace morvane {
namespace {

bool sameWithoutCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

}  // namespace

bool countsForFiling(std::string_view category, FilingKind kind) {
  switch (kind) {
    case FilingKind::FederalT2:
      return category == "General" || category == "FederalOnlyT2" || category.empty();
    case FilingKind::AlbertaT2:
      return category == "General" || category == "AlbertaOnlyT2" || category.empty();
    case FilingKind::T1135:
      return category == "T1135";
    case FilingKind::UnderusedHousing:
      return category == "UHTOnly";
    case FilingKind::BusinessConsent:
      return category == "RC59Only";
    case FilingKind::T2054:
      return category == "T2054Only";
    case FilingKind::Schedule89:
      return category == "S89Only";
    case FilingKind::EFileOnline:
      return category == "EOL" || category == "EOL_and_MRQ";
    case FilingKind::Any:
      return true;
  }
  return false;
}

DiagnosticTexts diagnosticTexts(const DiagnosticInfo& info, bool french) {
  auto pick = [french](const std::optional<std::string>& english, const std::optional<std::string>& other) {
    if (french && other) return *other;
    return english.value_or(std::string());
  };
  DiagnosticTexts texts;
  texts.text = pick(info.desc, info.fDesc);
  texts.title = pick(info.title, info.fTitle);
  if (!info.title && !(french && info.fTitle)) texts.title = texts.text;
  if (!info.targets.empty()) {
    const TargetInfo& target = info.targets.front();
    texts.action = pick(target.suggestedAction, target.frSuggestedAction);
    texts.jumpPage = target.page;
    if (!target.page.empty()) texts.jumpElement = target.element;
  }
  return texts;
}

/// One diagnostic of one page of the return: whether it is raised, by copy.
struct DiagnosticsEvaluator::Entry {
  PageInstance* page = nullptr;
  const DiagnosticInfo* info = nullptr;
  std::vector<char> raised;  // by copy
  ResolvedReads reads;       // the condition's reads, kept resolved between runs
  bool dirty = false;
};

DiagnosticsEvaluator::DiagnosticsEvaluator(ReturnServices& services, const ClassRegistry& registry)
    : services_(services), registry_(registry) {}

DiagnosticsEvaluator::~DiagnosticsEvaluator() = default;

bool DiagnosticsEvaluator::refreshEntries() {
  const Document& document = *services_.document;
  if (known_ && generation_ == document.pagesGeneration()) return false;
  known_ = true;
  generation_ = document.pagesGeneration();
  entries_.clear();
  byId_.clear();
  for (const auto& form : document.forms()) {
    for (const auto& page : form->pages()) {
      if (page->description() == nullptr) continue;
      for (const std::shared_ptr<DiagnosticInfo>& info : page->description()->diagnostics()) {
        auto entry = std::make_unique<Entry>();
        entry->page = page.get();
        entry->info = info.get();
        byId_[info->id].push_back(entry.get());
        entries_.push_back(std::move(entry));
      }
    }
  }
  return true;
}

// A condition that stores nothing, or has no script, leaves its diagnostic
// inactive; reads of pages or copies the return lacks read blank.
void DiagnosticsEvaluator::evaluate(Entry& entry) {
  entry.dirty = false;
  const int copies = entry.page->copyCount();
  entry.raised.assign(static_cast<std::size_t>(copies), 0);
  if (!entry.info->script) return;
  for (int copy = 0; copy < copies; ++copy) {
    ScriptBinding binding{.page = entry.page, .copy = copy, .reads = &entry.reads};
    ExecutionContext context(services_, std::move(binding));
    entry.info->script.fn(context);
    ++runs_;
    entry.raised[static_cast<std::size_t>(copy)] = context.hasResult() && context.result().asBool();
  }
}

void DiagnosticsEvaluator::evaluateAll() {
  refreshEntries();
  for (const auto& entry : entries_) evaluate(*entry);
}

void DiagnosticsEvaluator::update(const std::vector<ElementRef>& changed) {
  if (refreshEntries()) {
    evaluateAll();
    return;
  }
  for (const ElementRef& ref : changed) {
    const DependentsTable* found = table(ref.pageId);
    const DependentsList* row = found ? found->find(ref.element) : nullptr;
    if (row == nullptr) continue;
    for (const DependentsGroup& group : *row) {
      if (group.pageId != kDiagnosticConditionsPage) continue;
      for (const std::string& id : group.fields) {
        const auto held = byId_.find(id);
        if (held == byId_.end()) continue;
        for (Entry* entry : held->second) entry->dirty = true;
      }
    }
  }
  for (const auto& entry : entries_) {
    if (entry->dirty || entry->raised.size() != static_cast<std::size_t>(entry->page->copyCount())) {
      evaluate(*entry);
    }
  }
}

const DependentsTable* DiagnosticsEvaluator::table(std::string_view pageId) {
  auto cached = tables_.find(pageId);
  if (cached != tables_.end()) return cached->second.get();
  std::unique_ptr<DependentsTable> made;
  if (const ClassEntry* entry = registry_.find(kDiagnosticDependentsClass)) {
    const std::string selector = std::string(pageId) + std::string(kDiagnosticDependentsSuffix);
    if (auto fn = entry->operation<DependentsTable (*)()>(selector)) made = std::make_unique<DependentsTable>(fn());
  }
  return tables_.emplace(std::string(pageId), std::move(made)).first->second.get();
}

std::vector<RaisedDiagnostic> DiagnosticsEvaluator::raised() const {
  std::vector<RaisedDiagnostic> found;
  for (const auto& entry : entries_) {
    for (std::size_t copy = 0; copy < entry->raised.size(); ++copy) {
      if (entry->raised[copy]) found.push_back({entry->info, entry->page->id(), static_cast<int>(copy)});
    }
  }
  return found;
}

bool DiagnosticsEvaluator::isRaised(std::string_view id, int copy) const {
  const auto held = byId_.find(std::string(id));
  if (held == byId_.end() || copy < 0) return false;
  return std::any_of(held->second.begin(), held->second.end(), [&](const Entry* entry) {
    return static_cast<std::size_t>(copy) < entry->raised.size() && entry->raised[static_cast<std::size_t>(copy)];
  });
}

int DiagnosticsEvaluator::count(std::string_view severity, FilingKind kind) const {
  int total = 0;
  for (const auto& entry : entries_) {
    if (!sameWithoutCase(entry->info->severity, severity) || !countsForFiling(entry->info->category, kind)) continue;
    total += static_cast<int>(std::count(entry->raised.begin(), entry->raised.end(), 1));
  }
  return total;
}

}  // namespace morvane
