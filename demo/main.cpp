// morvane_demo: builds a small return from the demonstration pages, fills
// and calculates it, prints its values, then shows what one change recalculates.
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "demo_classes.h"
#include "morvane/recalc/calculator.h"
#include "morvane/registry/registry.h"

namespace {

using morvane::Decimal;
using morvane::Value;

Value amount(std::string_view text) {
  const std::optional<Decimal> parsed = Decimal::parse(text);
  if (!parsed) throw std::invalid_argument("not an amount: " + std::string(text));
  return Value(*parsed);
}

// An element's value at a copy as text; a script label shows the texts its
// script put in its placeholders.
std::string shown(const morvane::PageInstance& page, const morvane::Element& element, int copy) {
  if (element.kind() == morvane::ElementKind::ScriptLabel) {
    std::string text;
    for (const std::string& argument : page.labelArguments(element.index(), copy)) {
      text += (text.empty() ? "" : ", ") + argument;
    }
    return "{" + text + "}";
  }
  const morvane::Cell* cell = page.cell(element.index(), copy);
  if (cell == nullptr) return "(none)";
  return cell->value.isBlank() ? "(blank)" : cell->value.asText();
}

void printPage(const morvane::PageInstance& page) {
  const morvane::Page* description = page.description();
  if (description == nullptr) return;
  for (int copy = 0; copy < page.copyCount(); ++copy) {
    std::cout << page.id();
    if (page.form().multipleCopies()) std::cout << " copy " << copy + 1;
    std::cout << "\n";
    for (const morvane::Element& element : description->elements()) {
      if (!element.holdsValue() || element.name().empty()) continue;
      std::cout << "  " << element.name() << " = " << shown(page, element, copy) << "\n";
    }
  }
}

void printReturn(const morvane::Document& document) {
  for (const auto& form : document.forms()) {
    for (const auto& page : form->pages()) printPage(*page);
  }
}

void printChanges(const morvane::Document& document, const morvane::RecalcResult& result) {
  for (const morvane::ElementRef& ref : result.changed) {
    const morvane::PageInstance* page = document.findPage(ref.pageId);
    const morvane::Element* element =
        page && page->description() ? page->description()->find(ref.element) : nullptr;
    std::cout << "  " << ref.pageId << "." << ref.element << " copy " << ref.copy + 1 << " = "
              << (element ? shown(*page, *element, ref.copy) : "(none)") << "\n";
  }
  for (const morvane::CycleReport& cycle : result.cycles) {
    std::cout << "  cycle:";
    for (const std::string& link : cycle.chain) std::cout << " " << link;
    std::cout << "\n";
  }
}

void runDemo() {
  morvane::ClassRegistry registry;
  registerDemoClasses(registry);
  morvane::Document document("demo");
  morvane::Calculator calculator(document, registry);

  calculator.loadForm("Demo");
  calculator.loadForm("DemoCopy", {"DemoCopy"}, true);
  calculator.setCopyCount("DemoCopy", 3);

  calculator.setValue("Demo", "Line100", 0, amount("1000"));
  calculator.setValue("Demo", "Line110", 0, amount("250.50"));
  calculator.setValue("Demo", "IsSmall", 0, Value(true));
  calculator.setValue("DemoCopy", "Amount", 0, amount("100"));
  calculator.setValue("DemoCopy", "Amount", 2, amount("40.25"));
  calculator.fullCalculation();

  std::cout << "After the full calculation:\n";
  printReturn(document);

  std::cout << "\nLine100 changed to 2000; what changed:\n";
  printChanges(document, calculator.setValue("Demo", "Line100", 0, amount("2000")));
}

}  // namespace

int main() {
  try {
    runDemo();
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "morvane_demo: " << error.what() << "\n";
    return 1;
  }
}
