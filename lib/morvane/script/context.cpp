// Execution context: the store that ends a script, and the reads of fields,
// system values, page functions and GIFI schedule lists.
#include "morvane/script/context.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "morvane/registry/service_container.h"

namespace morvane {
namespace {

const Value kBlank;

// Whole copy index from a double; anything not a small whole number is no copy.
int copyIndex(double copy) {
  if (!std::isfinite(copy) || copy < -1 || copy > std::numeric_limits<int>::max()) return -1;
  return static_cast<int>(copy);
}

int copyIndex(const Decimal& copy) { return copyIndex(copy.toDouble()); }

constexpr int kDisplayTextCopy = 10000;

}  // namespace

ExecutionContext::ExecutionContext(ReturnServices& services, ScriptBinding binding)
    : services_(services), binding_(std::move(binding)) {
  if (binding_.reads != nullptr) binding_.reads->holdTo(*services_.document);
}

std::string_view ExecutionContext::boundPageId() const {
  return binding_.page ? std::string_view(binding_.page->id()) : std::string_view();
}

std::string_view ExecutionContext::boundElementName() const {
  return binding_.element ? std::string_view(binding_.element->name()) : std::string_view();
}

// --- A. Copy index and results

ExecutionContext::i32 ExecutionContext::CurrentMultiple() { return binding_.copy; }

void ExecutionContext::store(morvane::Value v) {
  result_ = std::move(v);
  hasResult_ = true;
}

void ExecutionContext::storeCopyOf(sv page, sv field) { store(plainRead(page, field)); }

// The names and the copy passed never choose the target: the result goes to
// what the running script is bound to.
void ExecutionContext::Assign(sv, sv, double, const Decimal& v) { store(morvane::Value(v)); }
void ExecutionContext::AssignBool(sv, sv, double, bool v) { store(morvane::Value(v)); }
void ExecutionContext::AssignStr(sv, sv, double, sv v) { store(morvane::Value(v)); }
void ExecutionContext::AssignNum(sv, sv, double, double v) { store(morvane::Value(Decimal(v))); }

// No profile can be selected in this edition.
bool ExecutionContext::SelectedProfileNil() { return true; }

// --- Field access

void ExecutionContext::noteRead(sv page, sv field) const {
  if (services_.tracer != nullptr && services_.tracer->tracesReads()) {
    services_.tracer->recordRead(boundPageId(), boundElementName(), page, field);
  }
}

FieldSlot ExecutionContext::slotOf(sv page, sv field) {
  const Form* readersForm = binding_.page ? &binding_.page->form() : nullptr;
  if (binding_.reads == nullptr) return services_.document->resolve(page, field, readersForm);
  return binding_.reads->slot(*services_.document, readPosition_++, page, field, readersForm);
}

namespace {
const Value& valueAt(const FieldSlot& slot, int copy) {
  const Cell* cell = slot.page ? slot.page->cell(slot.element, copy) : nullptr;
  return cell ? cell->value : kBlank;
}
}  // namespace

int ExecutionContext::plainReadCopy(const FieldSlot& target) const {
  if (binding_.sameCopyEverywhere || target.readersForm) return binding_.copy;
  // Another form: its last copy, where running totals and instance strings are complete.
  return target.page->copyCount() - 1;
}

int ExecutionContext::relatedCopy(const PageInstance& target) const {
  if (target.copyCount() == 1) return 0;
  return binding_.relatedCopy.value_or(binding_.copy);
}

const Value& ExecutionContext::plainRead(sv page, sv field) {
  noteRead(page, field);
  const FieldSlot target = slotOf(page, field);
  if (target.page == nullptr) return kBlank;
  return valueAt(target, plainReadCopy(target));
}

const Value& ExecutionContext::copyRead(sv page, int copy, sv field) {
  noteRead(page, field);
  return valueAt(slotOf(page, field), copy);
}

const Value& ExecutionContext::relatedRead(sv page, sv field) {
  noteRead(page, field);
  const FieldSlot target = slotOf(page, field);
  if (target.page == nullptr) return kBlank;
  return valueAt(target, relatedCopy(*target.page));
}

const Value& ExecutionContext::previousRead(sv page, sv field) {
  if (binding_.copy <= 0) return kBlank;
  return copyRead(page, binding_.copy - 1, field);
}

// --- B. Field reads

Decimal ExecutionContext::GetValue(sv page, sv field) { return plainRead(page, field).asDecimal(); }
Decimal ExecutionContext::GetValue(sv page, double copy, sv field) {
  return copyRead(page, copyIndex(copy), field).asDecimal();
}
Decimal ExecutionContext::GetValue(sv page, const Decimal& copy, sv field) {
  return copyRead(page, copyIndex(copy), field).asDecimal();
}

std::string ExecutionContext::GetValueStr(sv page, sv field) { return plainRead(page, field).asText(); }

std::string ExecutionContext::GetValueStr(sv page, double copy, sv field) {
  const int index = copyIndex(copy);
  if (index < kDisplayTextCopy) return copyRead(page, index, field).asText();
  // Copy 10000 + n: the displayed text of the combo item chosen on copy n.
  noteRead(page, field);
  const FieldSlot target = slotOf(page, field);
  const std::string code = valueAt(target, index - kDisplayTextCopy).asText();
  const Element* element = target.elementDescription();
  const auto* combo = element ? element->argsAs<ComboboxArgs>() : nullptr;
  if (combo == nullptr || services_.comboTexts == nullptr || code.empty()) return code;
  return services_.comboTexts->displayText(combo->CollectionName, code);
}

std::string ExecutionContext::GetValueStr(sv page, const Decimal& copy, sv field) {
  return GetValueStr(page, static_cast<double>(copyIndex(copy)), field);
}

bool ExecutionContext::GetValueBool(sv page, sv field) { return plainRead(page, field).asBool(); }
bool ExecutionContext::GetValueBool(sv page, i32 copy, sv field) {
  return copyRead(page, copy, field).asBool();
}
bool ExecutionContext::GetValueBool(sv page, const Decimal& copy, sv field) {
  return copyRead(page, copyIndex(copy), field).asBool();
}

Decimal ExecutionContext::GetRelatedValue(sv page, sv field) { return relatedRead(page, field).asDecimal(); }
std::string ExecutionContext::GetRelatedValueStr(sv page, sv field) {
  return relatedRead(page, field).asText();
}
bool ExecutionContext::GetRelatedValueBool(sv page, sv field) { return relatedRead(page, field).asBool(); }

Decimal ExecutionContext::GetPrevious(sv page, sv field) { return previousRead(page, field).asDecimal(); }
std::string ExecutionContext::GetPreviousStr(sv page, sv field) { return previousRead(page, field).asText(); }
bool ExecutionContext::GetPreviousBool(sv page, sv field) { return previousRead(page, field).asBool(); }

// Page N of a multi-page form is its copy N - 1.
Decimal ExecutionContext::MultiPageRef(sv page, sv field, const Decimal& pageNumber) {
  return copyRead(page, copyIndex(pageNumber) - 1, field).asDecimal();
}
Decimal ExecutionContext::MultiPageRef(sv page, sv field, double pageNumber) {
  return copyRead(page, copyIndex(pageNumber) - 1, field).asDecimal();
}
std::string ExecutionContext::MultiPageRefStr(sv page, sv field, const Decimal& pageNumber) {
  return copyRead(page, copyIndex(pageNumber) - 1, field).asText();
}
std::string ExecutionContext::MultiPageRefStr(sv page, sv field, double pageNumber) {
  return copyRead(page, copyIndex(pageNumber) - 1, field).asText();
}

namespace {

// A condition of SumAllCondionally; an operator it does not know matches nothing.
bool conditionHolds(const Decimal& left, std::string_view op, std::int32_t right) {
  const Decimal r(right);
  if (op == "=" || op == "==") return left == r;
  if (op == "<>" || op == "!=") return left != r;
  if (op == ">") return left > r;
  if (op == "<") return left < r;
  if (op == ">=") return left >= r;
  if (op == "<=") return left <= r;
  return false;
}

}  // namespace

Decimal ExecutionContext::SumAllCondionally(sv page, sv field, sv conditionField, sv op, i32 value) {
  noteRead(page, field);
  if (!conditionField.empty()) noteRead(page, conditionField);
  Decimal total = Decimal::zero();
  const FieldSlot summed = slotOf(page, field);
  const FieldSlot condition = conditionField.empty() ? FieldSlot{} : slotOf(page, conditionField);
  if (summed.page == nullptr) return total;
  for (int copy = 0; copy < summed.page->copyCount(); ++copy) {
    if (!conditionField.empty()) {
      const Cell* conditionCell = condition.page ? condition.page->cell(condition.element, copy) : nullptr;
      const Decimal left = conditionCell ? conditionCell->value.asDecimal() : Decimal();
      if (!conditionHolds(left, op, value)) continue;
    }
    if (const Cell* cell = summed.page->cell(summed.element, copy)) total += cell->value.asDecimal();
  }
  return total;
}

ExecutionContext::i32 ExecutionContext::GetFormInstanceCount(sv page) {
  const FieldSlot target = slotOf(page, {});
  return target.form ? target.form->copyCount() : 0;
}

bool ExecutionContext::IfForm(sv pageOrForm) { return slotOf(pageOrForm, {}).form != nullptr; }

// A cell of a table of a form: the element of the table's group at that row
// (counted from 1) and column.
Decimal ExecutionContext::Data(sv form, sv table, const Decimal& row, const Decimal& column) {
  const Form* target = services_.document->findForm(form);
  if (target == nullptr) return Decimal();
  const int record = copyIndex(row) - 1;
  const int fieldIndex = copyIndex(column);
  for (const auto& page : target->pages()) {
    if (page->description() == nullptr) continue;
    for (const Element& element : page->description()->elements()) {
      const TableCell* cell = element.tableCell();
      if (cell && cell->DataGroupName == table && cell->RecordNumber == record &&
          cell->FieldIndex == fieldIndex) {
        noteRead(page->id(), element.name());
        const bool readersForm = binding_.page != nullptr && &binding_.page->form() == &page->form();
        const FieldSlot slot{page.get(), element.index(), &page->form(), readersForm};
        const Cell* stored = page->cell(element.index(), plainReadCopy(slot));
        return stored ? stored->value.asDecimal() : Decimal();
      }
    }
  }
  return Decimal();
}

// --- C. System values

Decimal ExecutionContext::GetSystemValue(sv key) {
  return services_.document->systemValue(key).asDecimal();
}
std::string ExecutionContext::GetSystemText(sv key) { return services_.document->systemValue(key).asText(); }

// --- D. Page functions

Value ExecutionContext::callFunction(sv page, sv function, std::vector<morvane::Value> args) {
  noteRead(page, function);
  const FieldSlot slot = slotOf(page, function);
  PageInstance* target = slot.page;
  const Element* element = slot.elementDescription();
  if (element == nullptr || !element->hasScript()) return kBlank;
  // The function reads at the caller's copy when its page has it.
  const int copy = binding_.copy < target->copyCount() ? binding_.copy : 0;
  const ActiveCall call{target, element->index(), copy};
  if (std::find(services_.activeCalls.begin(), services_.activeCalls.end(), call) !=
      services_.activeCalls.end()) {
    // A function that reaches itself again answers its last value instead of looping.
    services_.recursionReports.push_back(std::string(page) + "." + std::string(function));
    const Cell* cell = target->cell(element->index(), copy);
    return cell ? cell->value : kBlank;
  }
  services_.activeCalls.push_back(call);
  ScriptBinding binding{target, element, copy, std::nullopt, std::move(args)};
  if (binding_.reads != nullptr) binding.reads = &target->resolvedReads(element->index());
  ExecutionContext callee = runScript(services_, std::move(binding), element->scriptFunction());
  services_.activeCalls.pop_back();
  services_.document->store(*target, *element, copy, callee.result());
  return callee.result();
}

namespace {
std::vector<Value> toValues(std::initializer_list<Arg> args) {
  std::vector<Value> values;
  values.reserve(args.size());
  for (const Arg& arg : args) values.push_back(arg.value());
  return values;
}
}  // namespace

Decimal ExecutionContext::GetFunctionValueDouble(sv page, sv function, list<Arg> args) {
  return callFunction(page, function, toValues(args)).asDecimal();
}
std::string ExecutionContext::GetFunctionValueString(sv page, sv function, const Decimal& a) {
  return callFunction(page, function, {morvane::Value(a)}).asText();
}
std::string ExecutionContext::GetFunctionValueString(sv page, sv function, const Decimal& a, sv b) {
  return callFunction(page, function, {morvane::Value(a), morvane::Value(b)}).asText();
}
std::string ExecutionContext::GetFunctionValueString(sv page, sv function, const Decimal& a, double b) {
  return callFunction(page, function, {morvane::Value(a), morvane::Value(Decimal(b))}).asText();
}
std::string ExecutionContext::GetFunctionValueString(sv page, sv function, const Decimal& a,
                                                     const Decimal& b) {
  return callFunction(page, function, {morvane::Value(a), morvane::Value(b)}).asText();
}
std::string ExecutionContext::GetFunctionValueString(sv page, sv function, sv a, sv b, sv c) {
  return callFunction(page, function, {morvane::Value(a), morvane::Value(b), morvane::Value(c)}).asText();
}
std::string ExecutionContext::GetFunctionValueString(sv page, sv function, sv a, sv b, sv c, double d) {
  return callFunction(page, function,
                      {morvane::Value(a), morvane::Value(b), morvane::Value(c), morvane::Value(Decimal(d))})
      .asText();
}

Decimal ExecutionContext::Argument(double index) {
  const int i = copyIndex(index);
  if (i < 0 || i >= static_cast<int>(binding_.arguments.size())) return Decimal();
  return binding_.arguments[static_cast<std::size_t>(i)].asDecimal();
}

std::string ExecutionContext::ArgumentStr(double index) {
  const int i = copyIndex(index);
  if (i < 0 || i >= static_cast<int>(binding_.arguments.size())) return {};
  return binding_.arguments[static_cast<std::size_t>(i)].asText();
}

// --- E. GIFI schedule reads

// The slot-th item of a list among those whose amount is not zero (filled
// items close up), with its amount; no item past the last filled one.
ExecutionContext::FilledItem ExecutionContext::filledScheduleItem(sv listKey, int slot) {
  if (services_.scheduleLists == nullptr || slot < 0) return {};
  auto list = services_.scheduleLists->find(listKey);
  if (list == services_.scheduleLists->end()) return {};
  int filled = 0;
  for (const ScheduleItem& item : list->second) {
    Decimal amount = plainRead(item.page, item.element).asDecimal();
    if (amount.isZero()) continue;
    if (filled++ == slot) return {&item, amount.withoutPayload()};
  }
  return {};
}

Decimal ExecutionContext::GetSchValue(sv listKey, double slot) {
  FilledItem found = filledScheduleItem(listKey, copyIndex(slot));
  return found.item ? found.amount : Decimal::zero();
}

std::string ExecutionContext::GetSchText(sv listKey, double slot) {
  FilledItem found = filledScheduleItem(listKey, copyIndex(slot));
  if (found.item == nullptr) return {};
  const bool english = ServiceContainer::container().language() == "English";
  return english ? found.item->engText : found.item->frText;
}

// The amount the return's GIFI statements report under a code: the schedule
// item of that code, else a field named after it on a GIFI page.
Decimal ExecutionContext::GIFINameDouble(double, sv code, double) {
  if (services_.scheduleLists != nullptr) {
    for (const auto& [key, items] : *services_.scheduleLists) {
      for (const ScheduleItem& item : items) {
        if (item.engText == code) return plainRead(item.page, item.element).asDecimal().withoutPayload();
      }
    }
  }
  for (const auto& form : services_.document->forms()) {
    for (const auto& page : form->pages()) {
      const std::string& id = page->id();
      if (id.empty() || id.front() != 'G' || page->description() == nullptr) continue;
      for (const std::string& name : {id + "_G" + std::string(code), id + "_" + std::string(code)}) {
        if (page->description()->find(name)) return plainRead(id, name).asDecimal().withoutPayload();
      }
    }
  }
  return Decimal::zero();
}

// --- L. Pages and copies of the return

bool ExecutionContext::requestInclusion(bool include, std::string formOrPage) {
  if (!formOrPage.empty()) {
    services_.pendingInclusions.push_back(
        {include ? InclusionRequest::Kind::Include : InclusionRequest::Kind::Exclude, std::move(formOrPage), 1});
  }
  return include;
}

namespace {
std::string pageForNumber(const ReturnServices& services, const Decimal& number) {
  if (services.packageData == nullptr) return {};
  return services.packageData->pageIdForNumber(static_cast<int>(number.truncated()));
}
}  // namespace

bool ExecutionContext::IncludePage(bool flag, sv formOrPage) { return requestInclusion(flag, std::string(formOrPage)); }
bool ExecutionContext::IncludePage(const Decimal& flag, sv formOrPage) {
  return requestInclusion(!flag.isZero(), std::string(formOrPage));
}
bool ExecutionContext::IncludePageNum(double flag, sv formOrPage) {
  return requestInclusion(flag != 0, std::string(formOrPage));
}
bool ExecutionContext::IncludePage(bool flag, const Decimal& pageNumber) {
  return requestInclusion(flag, pageForNumber(services_, pageNumber));
}
bool ExecutionContext::IncludePage(const Decimal& flag, const Decimal& pageNumber) {
  return requestInclusion(!flag.isZero(), pageForNumber(services_, pageNumber));
}
bool ExecutionContext::IncludePageNum(double flag, const Decimal& pageNumber) {
  return requestInclusion(flag != 0, pageForNumber(services_, pageNumber));
}

// The number of copies is the whole part of the count, at least one.
bool ExecutionContext::IncludeMultiples(sv form, const Decimal& count) {
  const std::int64_t whole = count.truncated();
  if (!form.empty()) {
    const int copies = static_cast<int>(std::clamp<std::int64_t>(whole, 1, 999));
    services_.pendingInclusions.push_back({InclusionRequest::Kind::SetCopies, std::string(form), copies});
  }
  return whole >= 1;
}

bool ExecutionContext::IncludeMultiples(const Decimal& pageNumber, const Decimal& count) {
  return IncludeMultiples(pageForNumber(services_, pageNumber), count);
}

// Every existing copy of the income statement counts as valid.
bool ExecutionContext::ValidateG125(i32 copy) {
  const PageInstance* statement = services_.document->findPage("G125");
  return statement != nullptr && copy >= 0 && copy < statement->copyCount();
}

// --- Running a script

ExecutionContext runScript(ReturnServices& services, ScriptBinding binding, ScriptFn fn) {
  if (services.tracer != nullptr && binding.page != nullptr && binding.element != nullptr) {
    services.tracer->record(binding.page->id(), binding.element->name(), binding.copy);
  }
  ExecutionContext ctx(services, std::move(binding));
  if (fn != nullptr) fn(ctx);
  return ctx;
}

}  // namespace morvane
