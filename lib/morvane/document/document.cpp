// Document, forms, pages of the return and their stored values.
#include "morvane/document/document.h"

#include <algorithm>
#include <cassert>

namespace morvane {

// --- PageInstance

PageInstance::PageInstance(Form& form, std::string id, const Page* description)
    : form_(&form), id_(std::move(id)), description_(description) {
  resizeCopies(form.copyCount());
}

int PageInstance::copyCount() const { return form_->copyCount(); }

void PageInstance::resizeCopies(int copies) {
  const std::size_t elements = description_ ? description_->elements().size() : 0;
  copies_.resize(static_cast<std::size_t>(copies), std::vector<Cell>(elements));
  std::erase_if(labelArguments_, [copies](const auto& entry) { return entry.first.second >= copies; });
}

Cell* PageInstance::cell(int elementIndex, int copy) {
  if (copy < 0 || copy >= static_cast<int>(copies_.size())) return nullptr;
  auto& cells = copies_[static_cast<std::size_t>(copy)];
  if (elementIndex < 0 || elementIndex >= static_cast<int>(cells.size())) return nullptr;
  return &cells[static_cast<std::size_t>(elementIndex)];
}

const Cell* PageInstance::cell(int elementIndex, int copy) const {
  return const_cast<PageInstance*>(this)->cell(elementIndex, copy);
}

Cell* PageInstance::cell(std::string_view element, int copy) {
  if (description_ == nullptr) return nullptr;
  const Element* found = description_->find(element);
  return found ? cell(found->index(), copy) : nullptr;
}

const Cell* PageInstance::cell(std::string_view element, int copy) const {
  return const_cast<PageInstance*>(this)->cell(element, copy);
}

const std::vector<std::string>& PageInstance::labelArguments(int elementIndex, int copy) const {
  static const std::vector<std::string> kNone;
  auto it = labelArguments_.find({elementIndex, copy});
  return it == labelArguments_.end() ? kNone : it->second;
}

void PageInstance::setLabelArguments(int elementIndex, int copy, std::vector<std::string> arguments) {
  labelArguments_[{elementIndex, copy}] = std::move(arguments);
}

ResolvedReads& PageInstance::resolvedReads(int elementIndex) {
  assert(description_ != nullptr && elementIndex >= 0 &&
         elementIndex < static_cast<int>(description_->elements().size()) && "reads are kept for an element of the page");
  if (resolvedReads_.empty()) resolvedReads_.resize(description_->elements().size());
  return resolvedReads_[static_cast<std::size_t>(elementIndex)];
}

// --- Form

Form::Form(std::string id, bool multipleCopies) : id_(std::move(id)), multipleCopies_(multipleCopies) {}

void Form::setCopyCount(int copies) {
  copyCount_ = std::max(1, copies);
  for (auto& page : pages_) page->resizeCopies(copyCount_);
}

void Form::removeCopy(int copy) {
  if (copy < 0 || copy >= copyCount_) return;
  if (copyCount_ == 1) {
    // A form keeps at least one copy: removing the only one empties it.
    for (auto& page : pages_) {
      page->copies_.front().assign(page->copies_.front().size(), Cell{});
      std::erase_if(page->labelArguments_, [](const auto& entry) { return entry.first.second == 0; });
    }
    return;
  }
  for (auto& page : pages_) {
    page->copies_.erase(page->copies_.begin() + copy);
    std::map<std::pair<int, int>, std::vector<std::string>> shifted;
    for (auto& [key, texts] : page->labelArguments_) {
      if (key.second == copy) continue;
      shifted[{key.first, key.second > copy ? key.second - 1 : key.second}] = std::move(texts);
    }
    page->labelArguments_ = std::move(shifted);
  }
  --copyCount_;
}

namespace {

bool isEntryKind(ElementKind kind) {
  return kind == ElementKind::UserEntryField || kind == ElementKind::Combobox || kind == ElementKind::CheckBox ||
         kind == ElementKind::RadioButton;
}

}  // namespace

bool Form::holdsEntries() const {
  for (const auto& page : pages_) {
    const Page* description = page->description();
    if (description == nullptr) continue;
    for (const Element& element : description->elements()) {
      if (!isEntryKind(element.kind())) continue;
      for (int copy = 0; copy < copyCount_; ++copy) {
        const Cell* cell = page->cell(element.index(), copy);
        if (cell == nullptr || cell->value.isBlank()) continue;
        if (!element.hasScript() || cell->overridden) return true;
      }
    }
  }
  return false;
}

PageInstance& Form::addPage(std::string pageId, const Page* description) {
  return *pages_.emplace_back(std::make_unique<PageInstance>(*this, std::move(pageId), description));
}

// --- Document

Document::Document(std::string id) : id_(std::move(id)) {}

const Value& Document::systemValue(std::string_view key) const {
  static const Value kBlank;
  auto it = systemValues_.find(key);
  return it == systemValues_.end() ? kBlank : it->second;
}

void Document::setSystemValue(std::string_view key, Value value) {
  systemValues_.insert_or_assign(std::string(key), std::move(value));
}

Page& Document::createPage(PageDocumentArgs description) {
  lastCreated_ = pages_.emplace_back(std::make_unique<Page>(std::move(description))).get();
  return *lastCreated_;
}

Form& Document::addForm(std::string_view formId, bool multipleCopies) {
  if (Form* existing = findForm(formId)) return *existing;
  ++pagesGeneration_;
  return *forms_.emplace_back(std::make_unique<Form>(std::string(formId), multipleCopies));
}

void Document::indexPages(Form& form) {
  for (const auto& page : form.pages()) pageIndex_.insert_or_assign(page->id(), page.get());
  ++pagesGeneration_;
}

bool Document::removeForm(std::string_view formId) {
  auto it = std::find_if(forms_.begin(), forms_.end(), [&](const auto& f) { return f->id() == formId; });
  if (it == forms_.end()) return false;
  for (const auto& page : (*it)->pages()) {
    auto indexed = pageIndex_.find(page->id());
    if (indexed != pageIndex_.end() && indexed->second == page.get()) pageIndex_.erase(indexed);
  }
  forms_.erase(it);
  ++pagesGeneration_;
  return true;
}

Form* Document::findForm(std::string_view formId) const {
  for (const auto& form : forms_) {
    if (form->id() == formId) return form.get();
  }
  return nullptr;
}

PageInstance* Document::findPage(std::string_view pageId) const {
  auto it = pageIndex_.find(pageId);
  return it == pageIndex_.end() ? nullptr : it->second;
}

FieldSlot Document::resolve(std::string_view pageId, std::string_view field, const Form* readersForm) const {
  FieldSlot slot;
  slot.page = findPage(pageId);
  if (slot.page == nullptr) {
    slot.form = findForm(pageId);
    return slot;
  }
  slot.form = &slot.page->form();
  slot.readersForm = readersForm == slot.form;
  const Page* description = slot.page->description();
  const Element* element = description && !field.empty() ? description->find(field) : nullptr;
  if (element != nullptr) slot.element = element->index();
  return slot;
}

Value convertForElement(ValueKind kind, const Value& value) {
  switch (kind) {
    case ValueKind::None:
      return Value();
    case ValueKind::Amount: {
      if (value.isBlank()) return Value();
      // A text that spells a number becomes that number; any other text is
      // kept with the amount so that it reads back unchanged.
      Decimal amount = value.asDecimal();
      return Value(amount.isBlank() ? amount : amount.withoutPayload());
    }
    case ValueKind::Text:
      return value.isBlank() ? Value() : Value(value.asText());
    case ValueKind::Flag:
      return Value(value.asBool());
    case ValueKind::Any:
      return value;
  }
  return value;
}

namespace {
// Whether converting the value for an element of that kind would give the
// value itself (what scripts store nearly always).
bool isHeldAsIs(ValueKind kind, const Value& value) {
  switch (kind) {
    case ValueKind::None:
      return false;
    case ValueKind::Amount: {
      const Decimal* amount = value.heldDecimal();
      return amount != nullptr && !amount->isBlank() && !amount->payload();
    }
    case ValueKind::Text: {
      const std::string* text = value.heldText();
      return text != nullptr && !text->empty();
    }
    case ValueKind::Flag:
      return value.holdsBool();
    case ValueKind::Any:
      return true;
  }
  return false;
}
}  // namespace

bool Document::store(PageInstance& page, const Element& element, int copy, const Value& value) {
  return store(page, element.index(), element.valueKind(), copy, value);
}

bool Document::store(PageInstance& page, int elementIndex, ValueKind kind, int copy, const Value& value) {
  Cell* target = page.cell(elementIndex, copy);
  if (target == nullptr || kind == ValueKind::None) return false;
  if (isHeldAsIs(kind, value)) {
    if (target->value.sameAs(value)) return false;
    target->value = value;
    return true;
  }
  Value converted = convertForElement(kind, value);
  if (target->value.sameAs(converted)) return false;
  target->value = std::move(converted);
  return true;
}

std::vector<ElementRef> Document::overriddenElements(bool legitimate) const {
  std::vector<ElementRef> found;
  for (const auto& form : forms_) {
    for (const auto& page : form->pages()) {
      const Page* description = page->description();
      if (description == nullptr) continue;
      for (int copy = 0; copy < page->copyCount(); ++copy) {
        for (const Element& element : description->elements()) {
          const Cell* cell = page->cell(element.index(), copy);
          if (cell && cell->overridden && element.isLegitimate() == legitimate) {
            found.push_back({page->id(), element.name(), copy});
          }
        }
      }
    }
  }
  return found;
}

void Document::addObserver(EventObserver* observer) {
  assert(observer && "an observer must not be null");
  if (std::find(observers_.begin(), observers_.end(), observer) == observers_.end()) {
    observers_.push_back(observer);
  }
}

void Document::removeObserver(EventObserver* observer) { std::erase(observers_, observer); }

}  // namespace morvane
