// Taking a return's values for a file and putting stored values back.
#include "morvane/io/return_snapshot.h"

#include <algorithm>
#include <set>

#include "morvane/document/element_args.h"

namespace morvane {
namespace {

// A cell never set holds nothing; blank texts and amounts are values of their own.
bool holdsNothing(const Value& value) { return !value.holdsDecimal() && !value.holdsText() && !value.holdsBool(); }

StoredPage capturePage(const PageInstance& page) {
  StoredPage stored{.id = page.id()};
  const Page* description = page.description();
  if (description == nullptr) return stored;
  for (const Element& element : description->elements()) {
    // Only the element its name finds can take a value back: an unnamed
    // element, or a later one of a name already used, is not stored.
    if (!element.holdsValue() || description->find(element.name()) != &element) continue;
    for (int copy = 0; copy < page.copyCount(); ++copy) {
      const Cell* cell = page.cell(element.index(), copy);
      if (cell == nullptr || (holdsNothing(cell->value) && !cell->overridden)) continue;
      stored.cells.push_back({element.name(), copy, cell->value, cell->overridden});
    }
  }
  return stored;
}

PageInstance* pageOfForm(Form& form, std::string_view pageId) {
  for (const auto& page : form.pages()) {
    if (page->id() == pageId) return page.get();
  }
  return nullptr;
}

void restorePage(Document& document, PageInstance& page, const StoredPage& stored, LoadReport& report) {
  const Page* description = page.description();
  if (description == nullptr) {
    if (!stored.cells.empty()) report.add(LoadIssue::Kind::PageNotBuilt, stored.id);
    return;
  }
  for (const StoredCell& storedCell : stored.cells) {
    const Element* element = description->find(storedCell.element);
    if (element == nullptr) {
      report.add(LoadIssue::Kind::ElementUnknown, stored.id, storedCell.element, storedCell.copy);
      continue;
    }
    if (!element->holdsValue()) {
      report.add(LoadIssue::Kind::ElementHoldsNoValue, stored.id, storedCell.element, storedCell.copy);
      continue;
    }
    Cell* cell = page.cell(element->index(), storedCell.copy);
    if (cell == nullptr) {
      report.add(LoadIssue::Kind::CopyOutOfRange, stored.id, storedCell.element, storedCell.copy);
      continue;
    }
    document.store(page, *element, storedCell.copy, storedCell.value);
    cell->overridden = storedCell.overridden;
  }
}

}  // namespace

StoredReturn captureReturn(const Document& document, const std::vector<std::string>& shownForms,
                           std::map<std::string, std::string, std::less<>> header) {
  StoredReturn stored{.documentId = document.id(), .header = std::move(header)};
  for (const auto& [key, value] : document.systemValues()) {
    if (!isTransientSystemValue(key)) stored.systemValues.emplace(key, value);
  }
  for (const auto& form : document.forms()) {
    StoredForm storedForm{.id = form->id(),
                          .multipleCopies = form->multipleCopies(),
                          .copies = form->copyCount(),
                          .shown = std::find(shownForms.begin(), shownForms.end(), form->id()) != shownForms.end()};
    for (const auto& page : form->pages()) storedForm.pages.push_back(capturePage(*page));
    stored.forms.push_back(std::move(storedForm));
  }
  return stored;
}

void restoreSystemValues(Document& document, const StoredReturn& stored) {
  for (const auto& [key, value] : stored.systemValues) {
    if (!isTransientSystemValue(key)) document.setSystemValue(key, value);
  }
}

void restoreForm(Document& document, Form& form, const StoredForm& stored, LoadReport& report) {
  if (form.multipleCopies() && stored.copies > form.copyCount()) form.setCopyCount(stored.copies);
  for (const StoredPage& storedPage : stored.pages) {
    PageInstance* page = pageOfForm(form, storedPage.id);
    if (page == nullptr) {
      report.add(LoadIssue::Kind::PageUnknown, storedPage.id);
      continue;
    }
    restorePage(document, *page, storedPage, report);
  }
}

LoadReport restoreReturn(Calculator& calculator, const StoredReturn& stored) {
  LoadReport report;
  Document& document = calculator.document();
  restoreSystemValues(document, stored);
  const PackageData* package = calculator.services().packageData;
  for (const StoredForm& storedForm : stored.forms) {
    Form* form = nullptr;
    if (package != nullptr) {
      if (package->catalogueEntry(storedForm.id) == nullptr) {
        report.add(LoadIssue::Kind::FormUnknown, storedForm.id);
        continue;
      }
      form = &calculator.loadForm(storedForm.id);
    } else {
      std::vector<std::string> pageIds;
      for (const StoredPage& page : storedForm.pages) pageIds.push_back(page.id);
      form = &calculator.loadForm(storedForm.id, std::move(pageIds), storedForm.multipleCopies);
    }
    restoreForm(document, *form, storedForm, report);
  }
  return report;
}

std::unique_ptr<Document> storedDocument(const StoredReturn& stored) {
  auto document = std::make_unique<Document>(stored.documentId);
  for (const auto& [key, value] : stored.systemValues) document->setSystemValue(key, value);
  for (const StoredForm& storedForm : stored.forms) {
    if (document->findForm(storedForm.id) != nullptr) continue;
    Form& form = document->addForm(storedForm.id, storedForm.multipleCopies);
    form.setCopyCount(storedForm.copies);
    for (const StoredPage& storedPage : storedForm.pages) {
      Page& description = document->createPage({.Name = storedPage.id});
      std::set<std::string, std::less<>> declared;
      for (const StoredCell& cell : storedPage.cells) {
        if (!cell.element.empty() && declared.insert(cell.element).second) {
          description.add(NullArgs{.Name = cell.element});
        }
      }
      PageInstance& page = form.addPage(storedPage.id, &description);
      for (const StoredCell& cell : storedPage.cells) {
        // A cell whose name declares no element (an empty name) holds nothing to read.
        const Element* element = description.find(cell.element);
        if (element == nullptr) continue;
        if (Cell* target = page.cell(element->index(), cell.copy)) {
          target->value = cell.value;
          target->overridden = cell.overridden;
        }
      }
    }
    document->indexPages(form);
  }
  return document;
}

}  // namespace morvane
