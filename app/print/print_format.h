// A named print format: for each printable form, its print choice and copies.
#pragma once

#include <QString>
#include <map>
#include <set>
#include <vector>

#include "print/print_choice_inf.h"
#include "print/print_format_item.h"

namespace orvanta {

class PrintFormat {
 public:
  PrintFormat(QString formatName, bool isUserDefined, std::vector<PrintFormatItem> items = {});

  const QString& formatName() const { return formatName_; }
  void setFormatName(const QString& name) { formatName_ = name; }
  bool isUserDefined() const { return isUserDefined_; }
  void setIsUserDefined(bool userDefined) { isUserDefined_ = userDefined; }
  const std::vector<PrintFormatItem>& formatItems() const { return items_; }
  std::vector<PrintFormatItem>& formatItems() { return items_; }

  /// A user-defined copy under `newName` with the same items in the same order.
  PrintFormat copyFormat(const QString& newName) const;
  /// Drops items of forms not in `printableForms` (and items without a form
  /// id), keeps the last item of a repeated form id, and adds an
  /// "IfSelected" item for each printable form the format does not list.
  /// The items come out sorted by form id.
  void verifyItems(const std::set<QString>& printableForms);
  /// Orders the items by form id (plain code-point order).
  void sortItems();
  /// Form id to choice and copies, one entry per item; a later item of the
  /// same form id replaces an earlier one.
  std::map<QString, PrintChoiceInf> printableFormsWithPrintOption() const;
  /// Every item becomes "IfSelected" (select) or "Never" (unselect).
  void selectUnSelectAll(bool select);

 private:
  QString formatName_;
  bool isUserDefined_;
  std::vector<PrintFormatItem> items_;
};

/// The five formats that always read as predefined, whatever the archive says.
bool isAlwaysPredefined(const QString& formatName);

}  // namespace orvanta
