// Print formats: copying, bringing the items in line with the printable
// forms, and the print options that printing reads.
#include "print/print_format.h"

#include <algorithm>

#include "print/print_choice.h"

namespace orvanta {

bool isAlwaysPredefined(const QString& formatName) {
  static const QStringList kPredefined = {"Record Keeping", "Non Resi. Print Submission", "Client Copy",
                                          "MRQ Submission", "MRQ Client Copy"};
  return kPredefined.contains(formatName);
}

PrintFormat::PrintFormat(QString formatName, bool isUserDefined, std::vector<PrintFormatItem> items)
    : formatName_(std::move(formatName)), isUserDefined_(isUserDefined), items_(std::move(items)) {}

PrintFormat PrintFormat::copyFormat(const QString& newName) const { return PrintFormat(newName, true, items_); }

void PrintFormat::verifyItems(const std::set<QString>& printableForms) {
  std::map<QString, PrintFormatItem> byForm;
  for (const PrintFormatItem& item : items_) {
    if (item.formName().isEmpty() || !printableForms.contains(item.formName())) continue;
    byForm.insert_or_assign(item.formName(), item);
  }
  for (const QString& form : printableForms) {
    if (!byForm.contains(form)) byForm.emplace(form, PrintFormatItem::addedFor(form));
  }
  items_.clear();
  for (auto& [form, item] : byForm) items_.push_back(std::move(item));
  sortItems();
}

void PrintFormat::sortItems() { std::ranges::stable_sort(items_, {}, &PrintFormatItem::formName); }

std::map<QString, PrintChoiceInf> PrintFormat::printableFormsWithPrintOption() const {
  std::map<QString, PrintChoiceInf> options;
  for (const PrintFormatItem& item : items_) {
    options.insert_or_assign(item.formName(), PrintChoiceInf{item.printChoice(), leadingInteger(item.copies())});
  }
  return options;
}

void PrintFormat::selectUnSelectAll(bool select) {
  for (PrintFormatItem& item : items_) item.setPrintChoice(select ? kPrintIfSelected : kPrintNever);
}

}  // namespace orvanta
